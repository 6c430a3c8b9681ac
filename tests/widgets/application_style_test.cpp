/*
 * Checks that ApplicationStyle gives the same standard icons as the style the application started
 * with, and that a crowded toolbar's overflow button looks the same before and after
 * UseApplicationStyle. Icons are compared by their rendered pixels at several sizes, device pixel
 * ratios and modes, and by their reported sizes. The fixture reads the starting style's name
 * before each test. Both the reference style and the restore in TearDown are built from that name.
 */
#include "widgets/application_style.h"

#include <QAction>
#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The style the application had, back after each test.
class ApplicationStyleTest : public ::testing::Test {
protected:
    // QApplication takes the newly created style, and setting it by name undoes any
    // UseApplicationStyle a test made, so the next test starts from the base style.
    void TearDown() override { QApplication::setStyle(QStyleFactory::create(previous)); }

    // Read when the fixture is constructed, which happens before any test body can change the
    // application style.
    const QString previous = QApplication::style()->name();
};

// Renders the icon into an image so that two icons compare by their pixels rather than by
// identity.
QImage Shown(const QIcon& icon, QSize size, qreal ratio, QIcon::Mode mode)
{
    return icon.pixmap(size, ratio, mode).toImage();
}

TEST_F(ApplicationStyleTest, StandardIconsAreTheBaseStylesOnes)
{
    ApplicationStyle ours;
    // A fresh instance of the previous style serves as the reference; it is never installed, so
    // the unique_ptr deletes it.
    const std::unique_ptr<QStyle> base(QStyleFactory::create(previous));
    QStyleOption rightToLeft;
    rightToLeft.direction = Qt::RightToLeft;
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton}) {
        // A null option and a right-to-left option cover both ways a caller asks, because the
        // layout direction can change which pixmap comes back.
        for (const QStyleOption* option : std::initializer_list<const QStyleOption*>{nullptr, &rightToLeft}) {
            SCOPED_TRACE(testing::Message() << "icon " << which << (option ? ", right to left" : ""));
            const QIcon icon = ours.standardIcon(which, option, nullptr);
            const QIcon expected = base->standardIcon(which, option);
            EXPECT_FALSE(icon.isNull());
            EXPECT_EQ(icon.availableSizes(), expected.availableSizes());
            for (const QSize size : {QSize(8, 8), QSize(16, 16), QSize(24, 24)})
                for (const qreal ratio : {1.0, 2.0})
                    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                        EXPECT_EQ(Shown(icon, size, ratio, mode), Shown(expected, size, ratio, mode))
                            << size.width() << " px at " << ratio << ", mode " << mode;
                        // Equal pixels do not prove an equal reported size, and layouts use the
                        // reported size, so it is checked separately.
                        EXPECT_EQ(icon.actualSize(size, mode), expected.actualSize(size, mode));
                    }
        }
    }
}

// A toolbar too narrow for its buttons, as the window's may be in a longer language.
std::unique_ptr<QToolBar> CrowdedToolbar()
{
    auto toolbar = std::make_unique<QToolBar>();
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const char* caption : {"New project", "Open", "Save", "Generate XML", "Help"})
        toolbar->addAction(QString::fromLatin1(caption));
    // 120 px is narrower than the five text-only captions need, so the toolbar must hide some
    // actions behind its extension button.
    toolbar->resize(120, 32);
    toolbar->show();
    // Runs the pending show and layout events so the extension button exists and is placed before
    // a caller grabs or searches the toolbar.
    QCoreApplication::processEvents();
    return toolbar;
}

TEST_F(ApplicationStyleTest, AToolbarsOverflowArrowLooksAsBefore)
{
    // Grabbed under the previous style, before UseApplicationStyle; this temporary toolbar is
    // destroyed at the end of the statement.
    const QImage before = CrowdedToolbar()->grab().toImage();
    UseApplicationStyle();
    const std::unique_ptr<QToolBar> toolbar = CrowdedToolbar();
    // qt_toolbar_ext_button is the object name Qt gives a toolbar's extension button, so this
    // finds the overflow arrow.
    auto* arrow = toolbar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_FALSE(arrow->icon().isNull());
    // Pixel equality with the earlier grab is the real check that the arrow is unchanged.
    EXPECT_EQ(toolbar->grab().toImage(), before);
}

} // namespace
