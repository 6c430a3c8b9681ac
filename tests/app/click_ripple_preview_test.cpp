/*
 * Drives the click-button and ripple previews through mouse events, direct paint calls and the
 * toolbar. ClickPreview gives each of the click page's six gradient colours and two border colours
 * a distinct value on the 105 by 32 button shape, so a single pixel tells which state and which
 * colour stop was painted. pressOnCanvas takes the controls as edited before pressing, and the
 * tests read the gradient after each press or release. RipplePreview collects every distinct
 * colour on the canvas, to show that the ripple background is one flat colour whatever the ripple
 * colour or the pages' border boxes say.
 */
#include "support/colour_near.h"
#include "support/window_actions.h"
#include "app/toolbar_dispatch.h"
#include "support/preview_fixture.h"

#include <QTest>
#include <set>

namespace {

constexpr ColourValue White = 0xFFFFFF;

} // namespace

class ClickPreview : public PreviewTest {
protected:
    // The normal colours vary only the low byte, the pressed colours the middle byte and the
    // borders the high byte. This keeps all eight values distinct, so a mix-up between states or
    // stops cannot pass.
    void SetUp() override
    {
        PreviewTest::SetUp();
        // The button shape: 105 columns put the middle colour exactly on column 52.
        c().previewShapeList->setCurrentIndex(3);
        c().click->normalStart->setColour(0x000011);
        c().click->normalCentre->setColour(0x000022);
        c().click->normalEnd->setColour(0x000033);
        c().click->pressedStart->setColour(0x001100);
        c().click->pressedCentre->setColour(0x002200);
        c().click->pressedEnd->setColour(0x003300);
        c().click->normalBorder->setColour(0x440000);
        c().click->pressedBorder->setColour(0x550000);
        // Page 1 is the click page; the press handling is tested against it.
        showPage(1);
    }

    // The three gradient colours along the middle row: left edge, middle, right edge.
    std::vector<ColourValue> gradient()
    {
        // Row 16 is the middle of the 32 rows. Columns 0, 52 and 104 are the first, middle and
        // last of the 105 columns.
        return {canvas().pixel(0, 16), canvas().pixel(52, 16), canvas().pixel(104, 16)};
    }
    // Row 0 is where the border, when drawn, covers the gradient.
    ColourValue topMiddle() { return canvas().pixel(52, 0); }

    void pressOnCanvas()
    {
        TakeControlsAsEdited(*window);
        // (50, 10) lies inside the 105 by 32 canvas.
        QTest::mousePress(c().preview, Qt::LeftButton, {}, {50, 10});
    }
    void releaseOnCanvas() { QTest::mouseRelease(c().preview, Qt::LeftButton, {}, {50, 10}); }
};

TEST_F(ClickPreview, HoldingTheButtonShowsThePressedStateUntilReleased)
{
    PaintClickPreview(*window, false);
    EXPECT_EQ(gradient(), (std::vector<ColourValue>{0x000011, 0x000022, 0x000033}));
    pressOnCanvas();
    EXPECT_EQ(gradient(), (std::vector<ColourValue>{0x001100, 0x002200, 0x003300}));
    releaseOnCanvas();
    EXPECT_EQ(gradient(), (std::vector<ColourValue>{0x000011, 0x000022, 0x000033}));
}

TEST_F(ClickPreview, EachStateHasItsOwnBorderColour)
{
    c().click->borderCheck->setChecked(true);
    pressOnCanvas();
    EXPECT_EQ(topMiddle(), 0x550000);
    releaseOnCanvas();
    EXPECT_EQ(topMiddle(), 0x440000);
    c().click->borderCheck->setChecked(false);
    pressOnCanvas();
    EXPECT_EQ(topMiddle(), 0x002200); // the pressed middle colour, no border over it
    releaseOnCanvas();
}

TEST_F(ClickPreview, OnTheOtherPagesPressAndReleaseChangeNothing)
{
    for (int page : {0, 2}) {
        showPage(page);
        markCanvas();
        pressOnCanvas();
        // Off the click page, pressing and releasing leave the marked canvas untouched, so neither
        // one repaints.
        EXPECT_TRUE(canvasStillMarked()) << page;
        releaseOnCanvas();
        EXPECT_TRUE(canvasStillMarked()) << page;
    }
}

TEST_F(ClickPreview, AReleaseOutsideTheCanvasStillRestoresTheNormalState)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QWindow* handle = window->windowHandle();
    // Events go to the window handle, so the canvas point is mapped into window coordinates first.
    const QPoint onCanvas = c().preview->mapTo(window.get(), QPoint(50, 10));
    const QPoint elsewhere(20, 250); // left of the canvas, over the window's own background
    ASSERT_FALSE(c().preview->geometry().contains(elsewhere));
    QTest::mousePress(handle, Qt::LeftButton, {}, onCanvas);
    EXPECT_EQ(gradient()[0], 0x001100);
    // The release lands off the canvas, yet the normal state returns.
    QTest::mouseRelease(handle, Qt::LeftButton, {}, elsewhere);
    EXPECT_EQ(gradient()[0], 0x000011);
}

TEST_F(ClickPreview, ReadsRadiusCornerSetAndDirectionForBothStates)
{
    c().click->radiusList->setCurrentIndex(4);    // "20"
    c().click->cornerSetList->setCurrentIndex(8); // bottom-right only
    c().click->directionList->setCurrentIndex(2); // top to bottom
    for (bool pressed : {false, true}) {
        PaintClickPreview(*window, pressed);
        // Square corners where the outline was pushed off the canvas, so the start colour reaches them.
        EXPECT_TRUE(ColoursNear(canvas().pixel(0, 0), pressed ? 0x001100 : 0x000011));
        EXPECT_TRUE(ColoursNear(canvas().pixel(103, 0), pressed ? 0x001100 : 0x000011));
        // Column 0 is a square corner, so the bottom rows on the left are still filled.
        EXPECT_NE(canvas().pixel(0, 30), White);
        // Only the rounded corner turns white, along a circle of 20 pixels.
        EXPECT_TRUE(ColoursNear(canvas().pixel(0, 31), pressed ? 0x003300 : 0x000033));
        // The circle tangent to the right and bottom edges has its centre at (85, 12). At column
        // 104 (centre 104.5, 19.5 from it), row 15 at 15.5 falls inside the 20-pixel circle (√(400
        // − 3.5²) ≈ 19.7) and row 16 at 16.5 falls outside (≈ 19.49). (102, 29) lies about 24.7
        // away.
        EXPECT_EQ(canvas().pixel(104, 31), White);
        EXPECT_EQ(canvas().pixel(104, 16), White);
        EXPECT_NE(canvas().pixel(104, 15), White);
        EXPECT_EQ(canvas().pixel(102, 29), White);
    }
}

class RipplePreview : public PreviewTest {
protected:
    // Every distinct pixel value on the canvas. Only these two colours may appear for a flat shape
    // with rounded corners.
    std::set<ColourValue> colours()
    {
        std::set<ColourValue> seen;
        for (int y = 0; y < canvas().height(); ++y)
            for (int x = 0; x < canvas().width(); ++x)
                seen.insert(canvas().pixel(x, y));
        return seen;
    }
};

TEST_F(RipplePreview, IsOneFlatColourThatTheRippleColourNeverChanges)
{
    c().ripple->backgroundColour->setColour(0x336699);
    c().ripple->radiusList->setCurrentIndex(4); // "20"
    showPage(2);
    PaintRipplePreview(*window);
    // Exactly the background colour and white: one flat fill, with white only outside the corners.
    EXPECT_EQ(colours(), (std::set<ColourValue>{0x336699, White}));
    EXPECT_EQ(canvas().pixel(0, 0), White);
    // Saved so that a change of the ripple colour can be shown to leave every pixel as it was.
    const QImage before = canvas().image().copy();
    c().ripple->rippleColour->setColour(0x0000FF);
    PaintRipplePreview(*window);
    EXPECT_EQ(canvas().image(), before);
}

TEST_F(RipplePreview, HasNoBorderOnAnyPage)
{
    // The exported ripple shape has no stroke, whatever the pages' border boxes say.
    c().ripple->backgroundColour->setColour(0x336699);
    c().ripple->radiusList->setCurrentIndex(4);
    for (int page : {0, 1, 2}) {
        for (bool border : {false, true}) {
            c().background->borderCheck->setChecked(border);
            c().click->borderCheck->setChecked(border);
            showPage(page);
            PaintRipplePreview(*window);
            EXPECT_EQ(colours(), (std::set<ColourValue>{0x336699, White})) << page;
            // The top-middle pixel keeps the fill colour, so no stroke covers the edge even when a
            // border box is checked.
            EXPECT_EQ(canvas().pixel(80, 0), 0x336699) << page;
        }
    }
}

TEST_F(RipplePreview, TheToolbarPreviewPaintsTheDesignOnShow)
{
    c().ripple->backgroundColour->setColour(0x336699);
    TakeControlsAsEdited(*window);
    const struct {
        int mode;
        ColourValue leftEdge;
    } cases[] = {{2, 0x336699}, {1, 0xFF0000}, {0, 0x00FF00}};
    for (const auto& test : cases) {
        ShowPage(*window, static_cast<DesignKind>(test.mode));
        markCanvas();
        window->runToolbarAction(ToolbarActionFor(6));
        EXPECT_TRUE(ColoursNear(canvas().pixel(0, 100), test.leftEdge)) << test.mode;
    }
}
