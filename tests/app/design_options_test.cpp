/*
 * Tests how the design options map list positions to stored values, and when those choices enable
 * controls, change the window's state and repaint the preview. The mappings `DirectionDegrees` and
 * `GradientTypeFor` are checked against tables that include out-of-range indexes. The window tests
 * drive `MainControls` through `choose` and `click()` on a `PreviewTest` window. They read
 * `isEnabled()`, `window->state` and the canvas, which `markCanvas` flags so `canvasStillMarked`
 * can show whether anything repainted. Values set with setters run no handler until
 * `RefreshDesignOptions` applies them together.
 */
#include "app/design_options.h"
#include "preview/preview_fixture.h"

#include <QTest>
#include <functional>

TEST(DesignOptions, DirectionDegreesAsAndroidTakesThem)
{
    // Positions 0 to 3 give 0, 180, 270 and 90 degrees; any other index, negative or past the end,
    // gives 0.
    const std::pair<int, int> table[] = {{0, 0}, {1, 180}, {2, 270}, {3, 90}, {-1, 0}, {4, 0}, {99, 0}};
    for (const auto& [index, degrees] : table)
        EXPECT_EQ(DirectionDegrees(index), degrees) << index;
}

TEST(DesignOptions, GradientTypeWords)
{
    // Only positions 0, 1 and 2 have their own words; -1 and 3 both come out as "radial", the same
    // as position 1.
    const std::pair<int, const char*> table[] = {
        {0, "linear"}, {1, "radial"}, {2, "sweep"}, {-1, "radial"}, {3, "radial"},
    };
    for (const auto& [index, word] : table)
        EXPECT_EQ(GradientTypeFor(index), QString::fromLatin1(word)) << index;
}

// An empty subclass, so these tests share the `PreviewTest` window, its `c()` controls, `choose`
// and the canvas marking.
class DesignOptionsWindow : public PreviewTest {};

TEST_F(DesignOptionsWindow, EachOptionEnablesWhatNeedsIt)
{
    using Step = std::function<void(MainControls&)>;
    // The cases run in order on one window, so each starts from the state the ones before left;
    // "border off" clicks the same box as "border on" again to toggle it back.
    const struct {
        const char* name;
        Step act;
        std::function<QWidget*(MainControls&)> target;
        bool enabled;
    } cases[] = {
        {"corner set 左上 withdraws the shadow", [](MainControls& c) { choose(c.组合框_xml边角, 5); },
         [](MainControls& c) { return c.选择框9; }, false},
        {"corner set 四角 offers it again", [](MainControls& c) { choose(c.组合框_xml边角, 0); },
         [](MainControls& c) { return c.选择框9; }, true},
        {"corner set 右下 withdraws it", [](MainControls& c) { choose(c.组合框_xml边角, 8); },
         [](MainControls& c) { return c.选择框9; }, false},
        {"border on", [](MainControls& c) { c.选择框6->click(); }, [](MainControls& c) { return c.颜色选择器_xml_4; },
         true},
        {"border off", [](MainControls& c) { c.选择框6->click(); }, [](MainControls& c) { return c.颜色选择器_xml_4; },
         false},
        {"shadow on",
         [](MainControls& c) {
             // The case before left corner set 8, which greys the shadow box, and `click()` does
             // nothing on a disabled button, so all four corners are chosen first.
             choose(c.组合框_xml边角, 0);
             c.选择框9->click();
         },
         [](MainControls& c) { return c.颜色选择器_xml_5; }, true},
        {"shadow off", [](MainControls& c) { c.选择框9->click(); }, [](MainControls& c) { return c.颜色选择器_xml_5; },
         false},
        {"middle colour on keeps its picker", [](MainControls& c) { c.选择框5->click(); },
         [](MainControls& c) { return c.颜色选择器_xml_2; }, true},
        {"middle colour off keeps its picker", [](MainControls& c) { c.选择框5->click(); },
         [](MainControls& c) { return c.颜色选择器_xml_2; }, true},
        {"click border on: normal colour", [](MainControls& c) { c.选择框_点击边框->click(); },
         [](MainControls& c) { return c.颜色选择器_b1; }, true},
        {"... and pressed colour", [](MainControls&) {}, [](MainControls& c) { return c.颜色选择器_b2; }, true},
        {"click border off: normal colour", [](MainControls& c) { c.选择框_点击边框->click(); },
         [](MainControls& c) { return c.颜色选择器_b1; }, false},
        {"... and pressed colour", [](MainControls&) {}, [](MainControls& c) { return c.颜色选择器_b2; }, false},
    };
    for (const auto& step : cases) {
        step.act(c());
        EXPECT_EQ(step.target(c())->isEnabled(), step.enabled) << step.name;
    }
}

// Greying only disables the shadow box itself: it stays checked, and its picker stays enabled
// because that follows the check, not the box's enabled state.
TEST_F(DesignOptionsWindow, ACornerSetOtherThanAllFourGreysTheShadowButKeepsItsState)
{
    c().选择框9->click();
    ASSERT_TRUE(c().颜色选择器_xml_5->isEnabled());
    choose(c().组合框_xml边角, 5);
    EXPECT_FALSE(c().选择框9->isEnabled());
    EXPECT_TRUE(c().选择框9->isChecked());
    EXPECT_TRUE(c().颜色选择器_xml_5->isEnabled());
}

// Position 3 gives 90 degrees and position 2 gives 270, as in the table above; the click angle
// stays at 0 and the canvas is not repainted.
TEST_F(DesignOptionsWindow, TheBackgroundDirectionSetsItsAngleWithoutRepainting)
{
    markCanvas();
    choose(c().组合框_渐变角度, 3); // "从下到上"
    EXPECT_EQ(window->state.BackgroundGradientAngle, 90);
    EXPECT_EQ(window->state.ClickGradientAngle, 0);
    EXPECT_TRUE(canvasStillMarked());
    choose(c().组合框_渐变角度, 2);
    EXPECT_EQ(window->state.BackgroundGradientAngle, 270);
}

// Unlike the background list, this list repaints: the bottom row takes the first normal colour and
// the top row the third.
TEST_F(DesignOptionsWindow, TheClickDirectionSetsItsAngleAndRepaintsTheNormalClickState)
{
    markCanvas();
    choose(c().组合框_渐变方向, 3); // "从下到上"
    EXPECT_EQ(window->state.ClickGradientAngle, 90);
    EXPECT_EQ(window->state.BackgroundGradientAngle, 0);
    // The normal colours, starting at the bottom edge.
    EXPECT_EQ(canvas().pixel(80, canvas().height() - 1), c().颜色选择器_t1->colour());
    EXPECT_EQ(canvas().pixel(80, 0), c().颜色选择器_t3->colour());
}

TEST_F(DesignOptionsWindow, TheGradientTypeKeepsItsWordForTheExport)
{
    // Before any choice the stored word is "radial".
    EXPECT_EQ(window->state.GradientTypeName, QStringLiteral("radial"));
    markCanvas();
    choose(c().组合框_渐变类型, 0);
    EXPECT_EQ(window->state.GradientTypeName, QStringLiteral("linear"));
    choose(c().组合框_渐变类型, 2);
    EXPECT_EQ(window->state.GradientTypeName, QStringLiteral("sweep"));
    EXPECT_TRUE(canvasStillMarked());
}

// Green at both ends and blue in the middle: with the box on, the low byte of the pixel at (80,
// 100) above 200 shows the middle colour reaches it; off, the pixel is exactly green again.
TEST_F(DesignOptionsWindow, TheMiddleColourBoxRepaintsTheBackgroundBothWays)
{
    c().颜色选择器_xml_1->setColour(0x00FF00);
    c().颜色选择器_xml_2->setColour(0x0000FF);
    c().颜色选择器_xml_3->setColour(0x00FF00);
    markCanvas();
    c().选择框5->click();
    EXPECT_GT(canvas().pixel(80, 100) & 0xFF, 200);
    markCanvas();
    c().选择框5->click();
    EXPECT_EQ(canvas().pixel(80, 100), 0x00FF00);
}

TEST_F(DesignOptionsWindow, TheBorderAndShadowBoxesRepaintNothing)
{
    markCanvas();
    c().选择框6->click();
    c().选择框9->click();
    c().选择框_点击边框->click();
    choose(c().组合框_xml边角, 3);
    EXPECT_TRUE(canvasStillMarked());
}

// `colourAnswers` queues the colour the platform's dialog returns for the click; the picker takes
// it without a repaint.
TEST_F(DesignOptionsWindow, AColourChosenInAPickerRepaintsNothing)
{
    markCanvas();
    platform.colourAnswers.push_back(0x0000FF);
    QTest::mouseClick(c().颜色选择器_xml_1, Qt::LeftButton);
    ASSERT_EQ(c().颜色选择器_xml_1->colour(), 0x0000FF);
    EXPECT_TRUE(canvasStillMarked());
}

// Setters such as `setCurrentIndex` and `setChecked` leave every enable state and angle as it was
// until the refresh.
TEST_F(DesignOptionsWindow, ValuesSetByTheProgramWaitForTheRefresh)
{
    markCanvas();
    c().组合框_xml边角->setCurrentIndex(4);
    c().选择框6->setChecked(true);
    c().选择框9->setChecked(true);
    c().选择框_点击边框->setChecked(true);
    c().组合框_渐变角度->setCurrentIndex(2);
    c().组合框_渐变方向->setCurrentIndex(1);
    c().组合框_渐变类型->setCurrentIndex(0);
    // No handler ran.
    EXPECT_TRUE(c().选择框9->isEnabled());
    EXPECT_FALSE(c().颜色选择器_xml_4->isEnabled());
    EXPECT_EQ(window->state.BackgroundGradientAngle, 0);
    EXPECT_EQ(window->state.ClickGradientAngle, 0);

    // After the refresh, corner set 4 greys the shadow box while its check still enables the
    // shadow picker; position 2 gives 270 and position 1 gives 180.
    RefreshDesignOptions(*window);
    EXPECT_FALSE(c().选择框9->isEnabled());
    EXPECT_TRUE(c().颜色选择器_xml_4->isEnabled());
    EXPECT_TRUE(c().颜色选择器_xml_5->isEnabled());
    EXPECT_TRUE(c().颜色选择器_b1->isEnabled());
    EXPECT_TRUE(c().颜色选择器_b2->isEnabled());
    EXPECT_EQ(window->state.BackgroundGradientAngle, 270);
    EXPECT_EQ(window->state.ClickGradientAngle, 180);
    // The refresh leaves the word "radial" as it was, although the type list now shows position 0.
    EXPECT_EQ(window->state.GradientTypeName, QStringLiteral("radial"));
    EXPECT_TRUE(canvasStillMarked());

    // And back: unchecked boxes disable their pickers again.
    c().组合框_xml边角->setCurrentIndex(0);
    c().选择框6->setChecked(false);
    c().选择框9->setChecked(false);
    c().选择框_点击边框->setChecked(false);
    RefreshDesignOptions(*window);
    EXPECT_TRUE(c().选择框9->isEnabled());
    EXPECT_FALSE(c().颜色选择器_xml_4->isEnabled());
    EXPECT_FALSE(c().颜色选择器_xml_5->isEnabled());
    EXPECT_FALSE(c().颜色选择器_b1->isEnabled());
    EXPECT_FALSE(c().颜色选择器_b2->isEnabled());
}
