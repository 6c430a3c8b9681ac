#include "widgets/art.h"

#include "widgets/art_drawing.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <array>

namespace {

// Each picture is parsed once and kept for the program's life: Qt's own SVG
// icons parse their file again for every size and state they are asked for,
// which at start-up alone came to dozens of parses of a handful of files.
// The renderers belong to the application, so a second application in one
// process (the tests) parses afresh rather than touching a renderer of the first.
QSvgRenderer& Renderer(const QString& file)
{
    static QHash<QString, QPointer<QSvgRenderer>> renderers;
    QPointer<QSvgRenderer>& renderer = renderers[file];
    if (!renderer)
        renderer = new QSvgRenderer(file, QCoreApplication::instance());
    return *renderer;
}

QString ArtFile(const QString& name)
{
    return QStringLiteral(":/art/%1.svg").arg(name);
}

// Draws a picture at whatever size an icon is shown, at any device pixel
// ratio, the way Qt's SVG icons do (aspect kept, the style's look for the
// disabled, active and selected modes), from the one parse of its file.
class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(QString file) : file_(std::move(file)) {}

    QIconEngine* clone() const override { return new SvgIconEngine(*this); }
    QString key() const override { return QStringLiteral("tinterra-art"); }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const quint64 key =
            quint64(quint32(size.width())) << 40 | quint64(quint32(size.height())) << 8 | mode << 1 | state;
        if (const auto found = pixmaps_.constFind(key); found != pixmaps_.constEnd())
            return *found;
        QPixmap drawn = draw(size, mode);
        pixmaps_.insert(key, drawn);
        return drawn;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        QSize size = rect.size();
        if (painter->device())
            size *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

private:
    QPixmap draw(const QSize& size, QIcon::Mode mode) const
    {
        // The start-up pictures at their usual sizes were drawn when the program was built.
        QImage image = PrerenderedImage(file_, size);
        if (image.isNull()) {
            QSvgRenderer& renderer = Renderer(file_);
            if (!renderer.isValid())
                return {};
            QSize drawn = renderer.defaultSize();
            if (!drawn.isNull())
                drawn.scale(size, Qt::KeepAspectRatio);
            if (drawn.isEmpty())
                return {};
            image = DrawSvgPicture(renderer, drawn);
        }
        QPixmap pixmap = QPixmap::fromImage(image);
        if (mode != QIcon::Normal) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
            if (!generated.isNull())
                pixmap = generated;
        }
        return pixmap;
    }

    QString file_;
    // Per icon, like Qt's cache of icon pixmaps: a size once shown is shown again.
    QHash<quint64, QPixmap> pixmaps_;
};

} // namespace

QImage ArtImage(const QString& name, int width, int height)
{
    const QString file = ArtFile(name);
    if (QImage image = PrerenderedImage(file, {width, height}); !image.isNull())
        return image;
    return DrawSvgPicture(Renderer(file), {width, height});
}

QIcon SvgFileIcon(const QString& file)
{
    return QIcon(new SvgIconEngine(file));
}

QIcon ArtIcon(const QString& name)
{
    return SvgFileIcon(ArtFile(name));
}

QIcon ToolbarImage(int index)
{
    static const std::array<const char*, ToolbarImageCount> names = {
        "tool-help",     "tool-recent", "tool-open", "tool-preview",
        "tool-generate", "tool-new",    "tool-save", "tool-version",
    };
    if (index < 0 || index >= ToolbarImageCount)
        return {};
    return ArtIcon(QString::fromLatin1(names[static_cast<std::size_t>(index)]));
}
