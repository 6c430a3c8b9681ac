/*
 * Checks the background preview by reading pixels of the canvas it paints into. Covered are the
 * start-up gradient, each direction, corner radius and corner set, the optional middle colour, the
 * border and the shadow, and how the preview-shape list resizes the canvas and repaints it. Each
 * test changes controls reached through c(), paints with PaintBackgroundPreview or a preview
 * button, and then reads canvas().pixel(x, y) as a ColourValue. Tests that paint several cases in
 * a loop set again every control the checks depend on, because the window keeps whatever the
 * previous case left.
 */
#include "support/colour_near.h"
#include "support/window_actions.h"
#include "support/preview_fixture.h"

#include <QAction>
#include <QPushButton>
#include <QToolBar>
#include <functional>
#include <utility>

namespace {

// Expected wherever the shape leaves the canvas unpainted, such as outside a rounded corner or
// beyond the shadow layers.
constexpr ColourValue White = 0xFFFFFF;

} // namespace

// Adds nothing to PreviewTest; it only groups these tests under one name.
class BackgroundPreview : public PreviewTest {};

TEST_F(BackgroundPreview, StartUpValuesGiveASquareTwoColourGradientAcross)
{
    // The canvas is marked before painting, so the pixels read below come from this paint and not
    // from an earlier one.
    markCanvas();
    PaintBackgroundPreview(*window);
    // Column 159 and row 231, read below, are the last column and row of this canvas.
    ASSERT_EQ(canvas().width(), 160);
    ASSERT_EQ(canvas().height(), 232);
    // Rows 0, 100 and 231 are the top, a middle row and the bottom. A horizontal gradient must
    // give the same colour all the way down each edge column.
    for (int y : {0, 100, 231}) {
        EXPECT_EQ(canvas().pixel(0, y), ColourFromRgb(0x00, 0xFF, 0x00)) << y;
        EXPECT_EQ(canvas().pixel(159, y), ColourFromRgb(0x00, 0xE0, 0x80)) << y;
    }
    // (80, 116) is the centre of the 160 by 232 canvas. It must differ from both end colours,
    // which shows a blend and not a flat fill.
    const ColourValue middle = canvas().pixel(80, 116);
    EXPECT_NE(middle, ColourFromRgb(0x00, 0xFF, 0x00));
    EXPECT_NE(middle, ColourFromRgb(0x00, 0xE0, 0x80));
}

TEST_F(BackgroundPreview, ReadsTheBackgroundPageWhenItRuns)
{
    // Start and end differ in every channel, so a reversed direction shows at either edge.
    const ColourValue start = 0x0000FF;
    const ColourValue end = 0xFF0000;
    // w and h match the 160 by 232 canvas that the first test asserts.
    const int w = 160;
    const int h = 232;
    // name labels the trace, set applies the case's changes on top of the reset below, and
    // expected lists the (x, y, colour) points to check.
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
        {"radius 20, all corners: quarter circles of 20 pixels",
         [](MainControls& c) {
             // Taking pixel centres, the 20-pixel circle centred at (20, 20) crosses row 0 at
             // about x = 20 − √(400 − 19.5²) ≈ 15.6. So column 15 stays white and column 16 is
             // filled. On the diagonal, (5, 5) lies about 20.5 from the centre and (6, 6) about
             // 19.1.
             c.background->radiusList->setCurrentIndex(4);
             c.background->endColour->setColour(start); // one colour, so that any gradient pixel is known
         },
         {{0, 0, White},
          {w - 1, h - 1, White},
          {15, 0, White},
          {5, 5, White},
          {16, 0, start},
          {6, 6, start},
          {w / 2, 0, start},
          {0, h / 2, start}}},
        {"radius 20, top-left only",
         [](MainControls& c) {
             c.background->radiusList->setCurrentIndex(4);
             // Only the top-left corner is rounded here, so the three other corners keep the
             // gradient: end colour in the right column, start colour in the left.
             c.background->cornerSetList->setCurrentIndex(5);
         },
         {{0, 0, White}, {15, 0, White}, {w - 1, 0, end}, {w - 1, h - 1, end}, {0, h - 1, start}}},
        {"no radius selected counts as 0",
         [](MainControls& c) { c.background->radiusList->setCurrentIndex(-1); },
         {{0, 0, start}, {w - 1, h - 1, end}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Every case starts from the same controls: index 0 in each list and blue to red. The
        // window keeps what the previous case set, so without this reset the cases would depend on
        // their order.
        c().background->radiusList->setCurrentIndex(0);
        c().background->cornerSetList->setCurrentIndex(0);
        c().background->directionList->setCurrentIndex(0);
        c().background->startColour->setColour(start);
        c().background->endColour->setColour(end);
        // The case's own changes come after the reset, so they override it.
        test.set(c());
        PaintBackgroundPreview(*window);
        for (const auto& [x, y, colour] : test.expected)
            EXPECT_TRUE(ColoursNear(canvas().pixel(x, y), colour)) << "at " << x << "," << y;
    }
}

TEST_F(BackgroundPreview, TheMiddleColourShowsOnlyWhileItsBoxIsChecked)
{
    // Green at both ends and blue in the middle, so any blue seen at the centre can only come from
    // the middle colour.
    c().background->startColour->setColour(0x00FF00);
    c().background->centreColour->setColour(0x0000FF);
    c().background->endColour->setColour(0x00FF00);
    c().background->centreCheck->setChecked(true);
    PaintBackgroundPreview(*window);
    // Only the blue byte is tested. At the centre column it must be above 200 of 255 while the
    // middle colour is on.
    EXPECT_GT(canvas().pixel(80, 100) & 0xFF, 200);
    c().background->centreCheck->setChecked(false);
    PaintBackgroundPreview(*window);
    // With the box cleared the middle colour is ignored, and the green-to-green gradient is
    // exactly green.
    EXPECT_EQ(canvas().pixel(80, 100), 0x00FF00);
}

TEST_F(BackgroundPreview, TheBorderFollowsTheDesignWhicheverPageIsOnShow)
{
    // As the export draws it: the other page's border box has no say.
    const ColourValue border = 0x123456;
    // page is the design page on show. backgroundBorder and clickBorder are the two pages' border
    // boxes, and cornerSet is the background's corner-set index.
    const struct {
        int page;
        bool backgroundBorder; // 选择框6
        bool clickBorder;      // 选择框_点击边框
        int cornerSet;
    } cases[] = {
        {0, true, false, 0}, {0, false, true, 0}, {1, true, false, 0},
        {1, false, true, 1}, {2, false, true, 2}, {2, true, false, 3},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << "page " << test.page << ", corner set " << test.cornerSet);
        // Every field is set again for each case, so no case inherits the last one's border state.
        c().background->borderColour->setColour(border);
        c().background->borderCheck->setChecked(test.backgroundBorder);
        c().click->borderCheck->setChecked(test.clickBorder);
        c().background->cornerSetList->setCurrentIndex(test.cornerSet);
        showPage(test.page);
        PaintBackgroundPreview(*window);
        // The top, left and bottom edge midpoints take the border colour exactly when the
        // background page's box is checked. This holds whichever page is shown and whatever the
        // click page's box or the corner set says.
        EXPECT_EQ(canvas().pixel(80, 0) == border, test.backgroundBorder);
        EXPECT_EQ(canvas().pixel(0, 116) == border, test.backgroundBorder);
        EXPECT_EQ(canvas().pixel(80, 231) == border, test.backgroundBorder);
    }
}

TEST_F(BackgroundPreview, WithoutTheBorderNoCornerSetIsOutlined)
{
    // The exported per-corner shapes have no stroke unless the border is chosen.
    c().background->startColour->setColour(0x00FF00);
    c().background->endColour->setColour(0x00FF00);
    c().background->radiusList->setCurrentIndex(4);
    // Nine corner sets, indexes 0 to 8. With both ends green, every edge midpoint must stay plain
    // green, which would not happen if any outline were drawn.
    for (int cornerSet = 0; cornerSet < 9; ++cornerSet) {
        c().background->cornerSetList->setCurrentIndex(cornerSet);
        PaintBackgroundPreview(*window);
        for (const auto& [x, y] : {std::pair{80, 0}, {0, 116}, {159, 116}, {80, 231}})
            EXPECT_EQ(canvas().pixel(x, y), 0x00FF00) << "corner set " << cornerSet << " at " << x << "," << y;
    }
}

TEST_F(BackgroundPreview, TheShadowShowsItsLayersUnderTheShape)
{
    // The shape is 3 pixels short on the right and bottom; the shadow colour
    // shows from 2 pixels in to 1 pixel short, the translucent black beyond it.
    c().background->startColour->setColour(0x00FF00);
    c().background->endColour->setColour(0x00FF00);
    c().background->shadowColour->setColour(0x0000FF);
    PaintBackgroundPreview(*window);
    // copy() detaches the saved image from the canvas, so the repaint below cannot change it
    // before the comparison.
    const QImage before = canvas().image().copy();
    c().background->shadowCheck->setChecked(true);
    PaintBackgroundPreview(*window);
    EXPECT_NE(canvas().image(), before);
    // Columns 157–158 and rows 229–230 carry the shadow colour. Column 159 and row 231 carry the
    // translucent black, which over white gives 0xAAAAAA: 255 × (1 − a) = 170, so a = 85/255.
    // (159, 2) and (1, 231) stay white, so neither layer reaches those ends of the edges.
    const struct {
        int x, y;
        ColourValue colour;
    } points[] = {
        {156, 116, 0x00FF00}, {157, 116, 0x0000FF}, {158, 116, 0x0000FF}, {159, 116, 0xAAAAAA}, {80, 228, 0x00FF00},
        {80, 229, 0x0000FF},  {80, 230, 0x0000FF},  {80, 231, 0xAAAAAA},  {159, 2, White},      {1, 231, White},
    };
    for (const auto& p : points)
        EXPECT_EQ(canvas().pixel(p.x, p.y), p.colour) << "at " << p.x << "," << p.y;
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
    // Selecting a shape alone must move the preview and repaint it; no paint call is made. A
    // canvas still marked would fail the left-edge check.
    for (const auto& test : cases) {
        showPage(test.page);
        markCanvas();
        c().previewShapeList->setCurrentIndex(test.index);
        EXPECT_EQ(c().preview->geometry(), test.geometry) << test.index;
        ASSERT_EQ(canvas().width(), test.geometry.width());
        ASSERT_EQ(canvas().height(), test.geometry.height());
        // The left-middle pixel shows the start colour of the page on show, which tells which
        // design was repainted.
        EXPECT_TRUE(ColoursNear(canvas().pixel(0, test.geometry.height() / 2), test.leftEdge)) << test.index;
    }
    // Index 7, like −1 in the cases above, gives the 105 by 32 geometry of index 3.
    EXPECT_EQ(PreviewShapeGeometry(7), QRect(98, 155, 105, 32));
}

TEST_F(BackgroundPreview, ARadiusTallerThanTheButtonShape)
{
    c().background->radiusList->setCurrentIndex(10); // "50" on a canvas 32 pixels high
    c().background->borderCheck->setChecked(true);
    c().background->borderColour->setColour(0x123456);
    // The edited controls are taken first, so switching to the button shape below repaints with
    // radius 50 and the border.
    TakeControlsAsEdited(*window);
    c().previewShapeList->setCurrentIndex(3);
    // Even with radius 50 on a 32-pixel height, the corners stay white, the border still lies
    // along the top and bottom at column 52, and the centre (52, 16) is filled.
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
    // Each page's preview button paints its own design: green for the background's start colour,
    // red for the click page's normal start colour.
    c().background->previewButton->click();
    EXPECT_TRUE(ColoursNear(canvas().pixel(0, 100), 0x00FF00));
    c().click->previewButton->click();
    EXPECT_TRUE(ColoursNear(canvas().pixel(0, 100), 0xFF0000));
}
