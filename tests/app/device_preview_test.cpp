// The device preview window: made on first use, opened by its button, kept
// between runs, following the page, and pressed as a phone's view is.
#include "app/device_preview.h"
#include "app/live_feedback.h"
#include "app/tool_window_memory.h"
#include "app/toolbar_dispatch.h"
#include "design/colour_names.h"
#include "support/preview_fixture.h"
#include "widgets/colour_picker.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

class DevicePreviewTest : public PreviewTest {
protected:
    // The view's settings are the user's, kept from run to run: each test
    // starts from none.
    void SetUp() override
    {
        UserSettings().remove(QLatin1String(DevicePreview::SettingsGroup));
        PreviewTest::SetUp();
    }
    void TearDown() override
    {
        PreviewTest::TearDown();
        UserSettings().remove(QLatin1String(DevicePreview::SettingsGroup));
    }

    void pass() { QCoreApplication::processEvents(); }

    DevicePreview* open()
    {
        window->runToolbarAction(ToolbarAction::DevicePreview);
        pass();
        return window->live->devicePreview();
    }

    static ColourValue Centre(const DevicePreview& preview)
    {
        const QImage& image = preview.picture().image;
        return FromQColor(image.pixelColor(image.width() / 2, image.height() / 2));
    }

    // A press where the user would press: the widget found there must be the picture.
    static void pressPicture(DevicePreview& preview, QPoint at)
    {
        const QPoint inWindow = preview.pictureView->mapTo(&preview, at);
        ASSERT_EQ(preview.childAt(inWindow), preview.pictureView);
        QTest::mousePress(preview.pictureView, Qt::LeftButton, {}, at);
    }
};

TEST_F(DevicePreviewTest, MadeOnFirstUseAndOpenedAndClosedByItsButton)
{
    EXPECT_EQ(window->live->devicePreview(), nullptr);
    EXPECT_TRUE(window->findChildren<DevicePreview*>().isEmpty());
    QAction* button = c().toolbar->actions().value(12);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->icon().isNull());
    button->trigger();
    DevicePreview* preview = window->live->devicePreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    button->trigger();
    EXPECT_FALSE(preview->isVisible());
    button->trigger();
    EXPECT_EQ(window->live->devicePreview(), preview);
    EXPECT_EQ(window->findChildren<DevicePreview*>().size(), 1);
}

TEST_F(DevicePreviewTest, FollowsAChangeMadeOnThePage)
{
    showPage(2);
    DevicePreview* preview = open();
    ASSERT_NE(preview, nullptr);
    c().ripple->backgroundColour->chooseColour(0x3366CC);
    pass();
    EXPECT_EQ(Centre(*preview), 0x3366CC);
    c().ripple->backgroundColour->chooseColour(0x123456);
    pass();
    EXPECT_EQ(Centre(*preview), 0x123456);
    // Another page on show: its design.
    c().background->startColour->chooseColour(0x00FF00);
    c().background->endColour->chooseColour(0x00FF00);
    showPage(0);
    pass();
    EXPECT_EQ(Centre(*preview), 0x00FF00);
}

// The size and density chosen make the picture's pixels; the custom size
// takes the boxes' values.
TEST_F(DevicePreviewTest, SizeAndDensityMakeThePicturesPixels)
{
    DevicePreview* preview = open();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->findChild<QComboBox*>(QStringLiteral("设备预览_尺寸")), preview->sizeList);
    EXPECT_EQ(preview->findChild<QComboBox*>(QStringLiteral("设备预览_密度")), preview->densityList);
    const struct {
        int size, density;
        QSize pixels;
    } table[] = {{0, 0, {88, 36}}, {0, 1, {132, 54}}, {2, 3, {1080, 168}}, {1, 4, {640, 928}}, {3, 2, {96, 96}}};
    for (const auto& row : table) {
        preview->sizeList->setCurrentIndex(row.size);
        preview->densityList->setCurrentIndex(row.density);
        EXPECT_EQ(preview->picture().image.size(), row.pixels) << row.size << " " << row.density;
        EXPECT_EQ(preview->pictureView->size(), row.pixels);
    }
    EXPECT_FALSE(preview->customWidth->isEnabled());
    preview->sizeList->setCurrentIndex(4);
    EXPECT_TRUE(preview->customWidth->isEnabled());
    preview->densityList->setCurrentIndex(1);
    preview->customWidth->setValue(35);
    preview->customHeight->setValue(21);
    EXPECT_EQ(preview->picture().image.size(), QSize(53, 32));
}

TEST_F(DevicePreviewTest, PressingAClickDesignShowsItsPressedState)
{
    c().click->normalStart->setColour(0x000011);
    c().click->normalCentre->setColour(0x000011);
    c().click->normalEnd->setColour(0x000011);
    c().click->pressedStart->setColour(0x003300);
    c().click->pressedCentre->setColour(0x003300);
    c().click->pressedEnd->setColour(0x003300);
    showPage(1);
    DevicePreview* preview = open();
    ASSERT_NE(preview, nullptr);
    preview->densityList->setCurrentIndex(3);
    pass();
    EXPECT_EQ(Centre(*preview), 0x000011);
    pressPicture(*preview, {100, 50});
    EXPECT_EQ(Centre(*preview), 0x003300);
    QTest::mouseRelease(preview->pictureView, Qt::LeftButton, {}, {100, 50});
    EXPECT_EQ(Centre(*preview), 0x000011);
    EXPECT_FALSE(preview->ripplePlaying());
}

// A ripple grows from the press to the farthest corner, inside the shape,
// and fades after the release; the test steps it.
TEST_F(DevicePreviewTest, PressingARippleDesignPlaysTheRipple)
{
    c().ripple->backgroundColour->setColour(0x202020);
    c().ripple->rippleColour->setColour(0xE0E0E0);
    c().ripple->radiusList->setCurrentIndex(0); // square: every pixel of the view is the shape's
    showPage(2);
    DevicePreview* preview = open();
    ASSERT_NE(preview, nullptr);
    preview->sizeList->setCurrentIndex(0);    // 88 x 36
    preview->densityList->setCurrentIndex(2); // 176 x 72 px
    pass();
    EXPECT_GE(preview->frameIntervalMs(), 1);
    EXPECT_LE(preview->frameIntervalMs(), 50);
    const auto pixel = [preview](int x, int y) { return FromQColor(preview->picture().image.pixelColor(x, y)); };

    // The opaque ripple colour is laid on at 50 % (0x80), as Android 9 on draws it.
    const auto rippled = [&pixel](int x, int y) {
        const ColourValue p = pixel(x, y);
        const int expected = static_cast<int>(std::lround((0xE0 * 0x80 + 0x20 * (255 - 0x80)) / 255.0));
        return std::abs(int(p & 0xFF) - expected) <= 1 && std::abs(int((p >> 8) & 0xFF) - expected) <= 1 &&
               std::abs(int((p >> 16) & 0xFF) - expected) <= 1;
    };
    EXPECT_TRUE(preview->pictureView->toolTip().contains(QStringLiteral("50%")));

    pressPicture(*preview, {20, 36});
    ASSERT_TRUE(preview->ripplePlaying());
    preview->advanceRipple(0);
    EXPECT_EQ(pixel(150, 36), 0x202020);
    // Half way: about 78 px out of the 157 to the far corner.
    preview->advanceRipple(RippleGrowMs / 2);
    EXPECT_TRUE(rippled(30, 36));
    EXPECT_TRUE(rippled(20 + 70, 36));
    EXPECT_EQ(pixel(20 + 86, 36), 0x202020);
    preview->advanceRipple(RippleGrowMs);
    EXPECT_TRUE(rippled(175, 36));
    // Held, it stays; let go, it fades and ends.
    preview->advanceRipple(RippleGrowMs * 3);
    EXPECT_TRUE(rippled(100, 36));
    QTest::mouseRelease(preview->pictureView, Qt::LeftButton, {}, {20, 36});
    preview->advanceRipple(RippleGrowMs * 3 + RippleFadeMs / 2);
    // Half faded: at alpha 0x40.
    EXPECT_NEAR(qRed(preview->picture().image.pixel(100, 36)), (0xE0 * 0x40 + 0x20 * (255 - 0x40)) / 255, 2);
    preview->advanceRipple(RippleGrowMs * 3 + RippleFadeMs);
    EXPECT_FALSE(preview->ripplePlaying());
    EXPECT_EQ(pixel(100, 36), 0x202020);
}

// The label's worst contrast is shown, and the light or dark window lies
// around a rounded shape.
TEST_F(DevicePreviewTest, TheLabelsContrastAndTheWindowsBackground)
{
    c().ripple->backgroundColour->setColour(0x000000);
    c().ripple->radiusList->setCurrentIndex(3); // 10 dp
    showPage(2);
    DevicePreview* preview = open();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->contrastText().isEmpty());
    preview->labelText->setText(QStringLiteral("确定"));
    preview->labelColour->chooseColour(0xFFFFFF);
    EXPECT_TRUE(preview->contrastText().startsWith(QStringLiteral("对比度 21.0:1（最差处 ")))
        << preview->contrastText().toStdString();
    preview->labelColour->chooseColour(0x777777);
    EXPECT_TRUE(preview->contrastText().startsWith(QStringLiteral("对比度 4.7:1")))
        << preview->contrastText().toStdString();
    preview->labelText->clear();
    EXPECT_TRUE(preview->contrastText().isEmpty());

    const auto corner = [preview] { return FromQColor(preview->picture().image.pixelColor(0, 0)); };
    preview->backgroundList->setCurrentIndex(0);
    EXPECT_EQ(corner(), LightWindowBackground);
    preview->backgroundList->setCurrentIndex(1);
    EXPECT_EQ(corner(), DarkWindowBackground);
    // Around the view as well.
    EXPECT_EQ(FromQColor(preview->scroller->viewport()->palette().color(QPalette::Window)), DarkWindowBackground);
    preview->backgroundList->setCurrentIndex(0);
    EXPECT_EQ(FromQColor(preview->scroller->viewport()->palette().color(QPalette::Window)), LightWindowBackground);
}

// The dark window is the phone's night configuration: a colour bound to a
// name shows its night value there, its day value on the light window; the
// main window's night switch turns the window dark.
TEST_F(DevicePreviewTest, TheDarkWindowShowsTheNightValues)
{
    c().ripple->radiusList->setCurrentIndex(0); // square: the view's centre is the background's
    showPage(2);
    DevicePreview* preview = open();
    ASSERT_NE(preview, nullptr);
    const ColourValue day = ColourFromRgb(0x20, 0x40, 0x60), night = ColourFromRgb(0xC0, 0xA0, 0x80);
    AnyDesign design = RippleDesign{};
    design = WithSlotColour(design, 1, day);
    design = WithColourBound(design, 1, QStringLiteral("surface"));
    design = WithNightColour(design, QStringLiteral("surface"), night);
    preview->showDesign(design);
    preview->backgroundList->setCurrentIndex(0);
    EXPECT_EQ(Centre(*preview), day);
    preview->backgroundList->setCurrentIndex(1);
    EXPECT_EQ(Centre(*preview), night);
    EXPECT_TRUE(preview->darkWindow());
    preview->setDarkWindow(false);
    EXPECT_EQ(Centre(*preview), day);

    c().nightPreview->setChecked(true);
    pass();
    EXPECT_TRUE(preview->darkWindow());
    c().nightPreview->setChecked(false);
    pass();
    EXPECT_FALSE(preview->darkWindow());
}

// The label and the window's colour come back in the next run's window.
TEST_F(DevicePreviewTest, TheLabelAndTheWindowColourAreKeptForTheNextRun)
{
    DevicePreview* preview = open();
    ASSERT_NE(preview, nullptr);
    preview->labelText->setText(QStringLiteral("登录"));
    preview->labelColour->chooseColour(ColourFromRgb(0x12, 0x34, 0x56));
    preview->labelSize->setValue(22);
    preview->backgroundList->setCurrentIndex(1);

    DevicePreview next(platform, nullptr);
    EXPECT_EQ(next.labelText->text(), QStringLiteral("登录"));
    EXPECT_EQ(next.labelColour->colour(), ColourFromRgb(0x12, 0x34, 0x56));
    EXPECT_EQ(next.labelSize->value(), 22);
    EXPECT_TRUE(next.darkWindow());

    // Cleared and light again: so it is next time too.
    preview->labelText->clear();
    preview->backgroundList->setCurrentIndex(0);
    DevicePreview after(platform, nullptr);
    EXPECT_TRUE(after.labelText->text().isEmpty());
    EXPECT_FALSE(after.darkWindow());
    EXPECT_EQ(after.labelSize->value(), 22);
}

} // namespace
