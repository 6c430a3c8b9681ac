#include "widgets/art.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <gtest/gtest.h>

// The program draws its icons from one parse of each picture; what they show
// must be what Qt's own SVG icons showed, pixel for pixel, at every size, device
// pixel ratio, mode and state a control may ask for.
TEST(Art, IconsShowWhatQtsSvgIconsShow)
{
    const QStringList files = QDir(QStringLiteral(":/art")).entryList({QStringLiteral("*.svg")});
    ASSERT_GE(files.size(), ToolbarImageCount);
    const QList<QSize> sizes = {{16, 16}, {22, 22}, {24, 24}, {32, 32}, {40, 24}, {10, 30}};
    for (const QString& file : files) {
        const QString name = file.chopped(4);
        const QIcon ours = ArtIcon(name);
        const QIcon qts(QStringLiteral(":/art/") + file);
        for (const QSize& size : sizes)
            for (const qreal ratio : {1.0, 2.0})
                for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
                    for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
                        const QPixmap expected = qts.pixmap(size, ratio, mode, state);
                        // Asked twice: the second answer comes from what the first drew.
                        for (int time = 0; time < 2; ++time) {
                            const QPixmap shown = ours.pixmap(size, ratio, mode, state);
                            ASSERT_FALSE(shown.isNull()) << name.toStdString();
                            EXPECT_EQ(shown.devicePixelRatio(), expected.devicePixelRatio());
                            EXPECT_EQ(shown.toImage(), expected.toImage())
                                << name.toStdString() << " " << size.width() << "x" << size.height() << " at " << ratio
                                << ", mode " << mode << ", state " << state;
                        }
                        EXPECT_EQ(ours.actualSize(size, mode, state), qts.actualSize(size, mode, state));
                    }
    }
}

// The pictures the window opens with are drawn when the program is built; they
// must be what drawing their file now gives, and so must every other size.
TEST(Art, PicturesAreWhatTheirFilesDraw)
{
    const QStringList files = QDir(QStringLiteral(":/art")).entryList({QStringLiteral("*.svg")});
    for (const QString& file : files)
        for (const QSize size : {QSize(10, 10), QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48)}) {
            QSvgRenderer renderer(QStringLiteral(":/art/") + file);
            QImage expected(size, QImage::Format_ARGB32_Premultiplied);
            expected.fill(Qt::transparent);
            QPainter painter(&expected);
            renderer.render(&painter);
            painter.end();
            EXPECT_EQ(ArtImage(file.chopped(4), size.width(), size.height()), expected)
                << file.toStdString() << " at " << size.width() << " px";
        }
}
