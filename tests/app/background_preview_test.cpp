#include "app/previews.h"
#include "support/preview_fixture.h"

#include <QAction>
#include <QPushButton>
#include <QToolBar>
#include <functional>

namespace {

constexpr ColourValue White = 0xFFFFFF;

} // namespace

class BackgroundPreview : public PreviewTest {};

TEST_F(BackgroundPreview, StartUpValuesGiveASquareTwoColourGradientAcross)
{
    markCanvas();
    PaintBackgroundPreview(*window);
    ASSERT_EQ(canvas().width(), 160);
    ASSERT_EQ(canvas().height(), 232);
    for (int y : {0, 100, 231}) {
        EXPECT_EQ(canvas().pixel(0, y), ColourFromRgb(0x00, 0xFF, 0x00)) << y;
        EXPECT_EQ(canvas().pixel(159, y), ColourFromRgb(0x00, 0xE0, 0x80)) << y;
    }
    const ColourValue middle = canvas().pixel(80, 116);
    EXPECT_NE(middle, ColourFromRgb(0x00, 0xFF, 0x00));
    EXPECT_NE(middle, ColourFromRgb(0x00, 0xE0, 0x80));
}

TEST_F(BackgroundPreview, ReadsTheBackgroundPageWhenItRuns)
{
    const ColourValue start = 0x0000FF;
    const ColourValue end = 0xFF0000;
    const int w = 160;
    const int h = 232;
    const struct {
        const char* name;
        std::function<void(MainControls&)> set;
        std::vector<std::tuple<int, int, ColourValue>> expected;
    } cases[] = {
        {"left to right", [](MainControls&) {}, {{0, h / 2, start}, {w - 1, h / 2, end}}},
        {"right to left",
         [](MainControls& c) { c.background->directionList->setCurrentIndex(1); },
         {{w - 1, h / 2, start}, {0, h / 2, end}}},
        {"top to bottom",
         [](MainControls& c) { c.background->directionList->setCurrentIndex(2); },
         {{w / 2, 0, start}, {w / 2, h - 1, end}}},
        {"bottom to top",
         [](MainControls& c) { c.background->directionList->setCurrentIndex(3); },
         {{w / 2, h - 1, start}, {w / 2, 0, end}}},
        {"radius 20, all corners",
         [](MainControls& c) {
             c.background->radiusList->setCurrentIndex(4);
             c.background->endColour->setColour(start); // one colour, so that any gradient pixel is known
         },
         {{0, 0, White}, {w - 1, h - 1, White}, {w / 2, 0, White}, {1, h / 2, start}, {4, 4, start}}},
        {"radius 20, top-left only",
         [](MainControls& c) {
             c.background->radiusList->setCurrentIndex(4);
             c.background->cornerSetList->setCurrentIndex(5);
         },
         {{0, 0, White}, {w / 2, 0, White}, {w - 1, h - 1, end}, {w - 1, h / 2, end}}},
        {"no radius selected counts as 0",
         [](MainControls& c) { c.background->radiusList->setCurrentIndex(-1); },
         {{0, 0, start}, {w - 1, h - 1, end}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        c().background->radiusList->setCurrentIndex(0);
        c().background->cornerSetList->setCurrentIndex(0);
        c().background->directionList->setCurrentIndex(0);
        c().background->startColour->setColour(start);
        c().background->endColour->setColour(end);
        test.set(c());
        PaintBackgroundPreview(*window);
        for (const auto& [x, y, colour] : test.expected)
            EXPECT_EQ(canvas().pixel(x, y), colour) << "at " << x << "," << y;
    }
}

TEST_F(BackgroundPreview, TheMiddleColourShowsOnlyWhileItsBoxIsChecked)
{
    c().background->startColour->setColour(0x00FF00);
    c().background->centreColour->setColour(0x0000FF);
    c().background->endColour->setColour(0x00FF00);
    c().background->centreCheck->setChecked(true);
    PaintBackgroundPreview(*window);
    EXPECT_GT(canvas().pixel(80, 100) & 0xFF, 200);
    c().background->centreCheck->setChecked(false);
    PaintBackgroundPreview(*window);
    EXPECT_EQ(canvas().pixel(80, 100), 0x00FF00);
}

TEST_F(BackgroundPreview, TheBorderFollowsThePageOnShowNotTheDesign)
{
    const ColourValue border = 0x123456;
    const struct {
        int page;
        bool backgroundBorder; // 选择框6
        bool clickBorder;      // 选择框_点击边框
        bool drawn;
    } cases[] = {
        {0, true, false, true}, {0, false, true, false}, {1, true, false, false},
        {1, false, true, true}, {2, false, true, true},  {2, true, false, false},
    };
    for (const auto& test : cases) {
        c().background->borderColour->setColour(border);
        c().background->borderCheck->setChecked(test.backgroundBorder);
        c().click->borderCheck->setChecked(test.clickBorder);
        // The unchecked background border still passes its colour for a corner set other than 0.
        c().background->cornerSetList->setCurrentIndex(test.backgroundBorder ? 0 : 1);
        showPage(test.page);
        PaintBackgroundPreview(*window);
        EXPECT_EQ(canvas().pixel(80, 0) == border, test.drawn) << "page " << test.page;
        EXPECT_EQ(canvas().pixel(0, 116) == border, test.drawn) << "page " << test.page;
    }
}

TEST_F(BackgroundPreview, AnUncheckedBorderPassesBlackForAllFourCorners)
{
    // Only another page's border box can show it.
    c().background->borderColour->setColour(0x123456);
    c().click->borderCheck->setChecked(true);
    showPage(1);
    PaintBackgroundPreview(*window);
    EXPECT_EQ(canvas().pixel(80, 0), 0x000000);
    c().background->cornerSetList->setCurrentIndex(2);
    PaintBackgroundPreview(*window);
    EXPECT_EQ(canvas().pixel(80, 0), 0x123456);
}

TEST_F(BackgroundPreview, GradientTypeAndShadowChangeNothing)
{
    c().background->radiusList->setCurrentIndex(5);
    PaintBackgroundPreview(*window);
    const QImage before = canvas().image().copy();
    c().background->gradientTypeList->setCurrentIndex(2);
    c().background->shadowCheck->setChecked(true);
    c().background->shadowColour->setColour(0x0000FF);
    PaintBackgroundPreview(*window);
    EXPECT_EQ(canvas().image(), before);
}

TEST_F(BackgroundPreview, PreviewShapesMoveTheCanvasAndRepaintThePageOnShow)
{
    const ColourValue background = 0x00FF00;  // 颜色选择器_xml_1 at start
    const ColourValue clickNormal = 0xFF0000; // 颜色选择器_t1 at start
    const ColourValue ripple = 0x000000;      // 颜色选择器_水波背景色 at start
    const struct {
        int page;
        int index;
        QRect geometry;
        ColourValue leftEdge;
    } cases[] = {
        {0, 1, {65, 110, 176, 96}, background},  {0, 2, {65, 155, 176, 32}, background},
        {0, 3, {98, 155, 105, 32}, background},  {0, 0, {65, 70, 176, 232}, background},
        {1, 2, {65, 155, 176, 32}, clickNormal}, {2, 1, {65, 110, 176, 96}, ripple},
        {2, -1, {98, 155, 105, 32}, ripple},
    };
    for (const auto& test : cases) {
        showPage(test.page);
        markCanvas();
        c().previewShapeList->setCurrentIndex(test.index);
        EXPECT_EQ(c().preview->geometry(), test.geometry) << test.index;
        ASSERT_EQ(canvas().width(), test.geometry.width());
        ASSERT_EQ(canvas().height(), test.geometry.height());
        EXPECT_EQ(canvas().pixel(0, test.geometry.height() / 2), test.leftEdge) << test.index;
    }
    EXPECT_EQ(PreviewShapeGeometry(7), QRect(98, 155, 105, 32));
}

TEST_F(BackgroundPreview, ARadiusTallerThanTheButtonShape)
{
    c().background->radiusList->setCurrentIndex(10); // "50" on a canvas 32 pixels high
    c().background->borderCheck->setChecked(true);
    c().background->borderColour->setColour(0x123456);
    c().previewShapeList->setCurrentIndex(3);
    ASSERT_EQ(canvas().height(), 32);
    EXPECT_EQ(canvas().pixel(0, 0), White);
    EXPECT_EQ(canvas().pixel(104, 31), White);
    EXPECT_EQ(canvas().pixel(52, 0), 0x123456);
    EXPECT_EQ(canvas().pixel(52, 31), 0x123456);
    EXPECT_NE(canvas().pixel(52, 16), White);
}

TEST_F(BackgroundPreview, ThePreviewButtonsRunThePreviews)
{
    markCanvas();
    c().background->previewButton->click();
    EXPECT_EQ(canvas().pixel(0, 100), 0x00FF00);
    c().click->previewButton->click();
    EXPECT_EQ(canvas().pixel(0, 100), 0xFF0000);
}
