/*
 * Tests the design pages' controls: what each option enables, what reaches each page's `design()`,
 * and what repaints the preview. Each of `BackgroundPage`, `ClickPage` and `RipplePage` holds a
 * design, returns it from `design()`, takes one with `setDesign` and emits `changed`. Here every
 * user change repaints, but only once `QCoreApplication::processEvents` runs, so each pixel check
 * comes after it. A design shown with `setDesign` applies the enable rules but repaints nothing
 * and emits no `changed`. Each user change emits exactly one `changed`, from its own page only.
 */
#include "app/background_page.h"
#include "support/colour_near.h"
#include "support/preview_fixture.h"
#include "support/shape_dialog_answers.h"

#include <QPushButton>
#include <QSignalSpy>

#include <QTest>
#include <functional>

// An empty subclass, so the tests share the `PreviewTest` window with its `c()`, `choose`,
// `showPage` and canvas marking.
class DesignOptionsWindow : public PreviewTest {};

TEST_F(DesignOptionsWindow, EachOptionEnablesWhatNeedsIt)
{
    using Step = std::function<void(MainControls&)>;
    // The cases run in order on one window and depend on the state the ones before left; each
    // "off" case clicks the same box as its "on" case to toggle it back.
    const struct {
        const char* name;
        Step act;
        std::function<QWidget*(MainControls&)> target;
        bool enabled;
    } cases[] = {
        {"corner set 左上 withdraws the shadow", [](MainControls& c) { choose(c.background->cornerSetList, 5); },
         [](MainControls& c) { return c.background->shadowCheck; }, false},
        {"corner set 四角 offers it again", [](MainControls& c) { choose(c.background->cornerSetList, 0); },
         [](MainControls& c) { return c.background->shadowCheck; }, true},
        {"corner set 右下 withdraws it", [](MainControls& c) { choose(c.background->cornerSetList, 8); },
         [](MainControls& c) { return c.background->shadowCheck; }, false},
        {"border on", [](MainControls& c) { c.background->borderCheck->click(); },
         [](MainControls& c) { return c.background->borderColour; }, true},
        {"border off", [](MainControls& c) { c.background->borderCheck->click(); },
         [](MainControls& c) { return c.background->borderColour; }, false},
        {"shadow on",
         [](MainControls& c) {
             // Corner set 8 from the case before greys the shadow box, and `click()` does nothing
             // on a disabled button, so all four corners are chosen first.
             choose(c.background->cornerSetList, 0);
             c.background->shadowCheck->click();
         },
         [](MainControls& c) { return c.background->shadowColour; }, true},
        {"shadow off", [](MainControls& c) { c.background->shadowCheck->click(); },
         [](MainControls& c) { return c.background->shadowColour; }, false},
        {"middle colour on keeps its picker", [](MainControls& c) { c.background->centreCheck->click(); },
         [](MainControls& c) { return c.background->centreColour; }, true},
        {"middle colour off keeps its picker", [](MainControls& c) { c.background->centreCheck->click(); },
         [](MainControls& c) { return c.background->centreColour; }, true},
        {"click border on: normal colour", [](MainControls& c) { c.click->borderCheck->click(); },
         [](MainControls& c) { return c.click->normalBorder; }, true},
        {"... and pressed colour", [](MainControls&) {}, [](MainControls& c) { return c.click->pressedBorder; }, true},
        {"click border off: normal colour", [](MainControls& c) { c.click->borderCheck->click(); },
         [](MainControls& c) { return c.click->normalBorder; }, false},
        {"... and pressed colour", [](MainControls&) {}, [](MainControls& c) { return c.click->pressedBorder; }, false},
    };
    for (const auto& step : cases) {
        step.act(c());
        EXPECT_EQ(step.target(c())->isEnabled(), step.enabled) << step.name;
    }
}

// Greying disables only the box: it stays checked, and its colour picker stays enabled because
// that follows the check.
TEST_F(DesignOptionsWindow, ACornerSetOtherThanAllFourGreysTheShadowButKeepsItsState)
{
    c().background->shadowCheck->click();
    ASSERT_TRUE(c().background->shadowColour->isEnabled());
    choose(c().background->cornerSetList, 5);
    EXPECT_FALSE(c().background->shadowCheck->isEnabled());
    EXPECT_TRUE(c().background->shadowCheck->isChecked());
    EXPECT_TRUE(c().background->shadowColour->isEnabled());
}

// Position 3 stores `BottomToTop` on the background page only; the click page keeps its
// `LeftToRight` default.
TEST_F(DesignOptionsWindow, TheBackgroundDirectionReachesTheDesignAndRepaints)
{
    markCanvas();
    choose(c().background->directionList, 3); // "从下到上"
    EXPECT_EQ(c().background->design().direction, Direction::BottomToTop);
    EXPECT_EQ(c().click->design().direction, Direction::LeftToRight);
    // The repaint is queued, so events run before the pixels are read; with bottom to top, the
    // bottom row shows the start colour and the top row the end colour.
    QCoreApplication::processEvents();
    // The start colour along the bottom edge, the end colour along the top.
    EXPECT_EQ(canvas().pixel(80, canvas().height() - 1), c().background->startColour->colour());
    EXPECT_EQ(canvas().pixel(80, 0), c().background->endColour->colour());
}

TEST_F(DesignOptionsWindow, TheClickDirectionReachesTheDesignAndRepaintsTheNormalClickState)
{
    markCanvas();
    // The click page is put on show so that the preview paints the click design; `ColoursNear`
    // lets the edge pixels differ slightly from the pickers' colours.
    showPage(1);
    choose(c().click->directionList, 3); // "从下到上"
    EXPECT_EQ(c().click->design().direction, Direction::BottomToTop);
    QCoreApplication::processEvents();
    EXPECT_EQ(c().background->design().direction, Direction::LeftToRight);
    // The normal colours, starting at the bottom edge.
    EXPECT_TRUE(ColoursNear(canvas().pixel(80, canvas().height() - 1), c().click->normalStart->colour()));
    EXPECT_TRUE(ColoursNear(canvas().pixel(80, 0), c().click->normalEnd->colour()));
}

// The type list starts on what the export writes without a type: linear.
TEST_F(DesignOptionsWindow, TheGradientTypeListStartsOnLinearAndCanBeUsed)
{
    // The list is enabled, shows position 0, and the design holds `Linear` to match it.
    EXPECT_TRUE(c().background->gradientTypeList->isEnabled());
    EXPECT_EQ(c().background->gradientTypeList->currentIndex(), 0);
    EXPECT_EQ(c().background->design().gradientType, GradientType::Linear);
}

TEST_F(DesignOptionsWindow, TheMiddleColourBoxRepaintsTheBackgroundBothWays)
{
    // Green at both ends and blue in the middle: with the box on, the low byte of the pixel at
    // (80, 100) above 200 shows blue reaches it; off, the pixel is exactly green again.
    c().background->startColour->setColour(0x00FF00);
    c().background->centreColour->setColour(0x0000FF);
    c().background->endColour->setColour(0x00FF00);
    markCanvas();
    c().background->centreCheck->click();
    QCoreApplication::processEvents();
    EXPECT_GT(canvas().pixel(80, 100) & 0xFF, 200);
    markCanvas();
    c().background->centreCheck->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(canvas().pixel(80, 100), 0x00FF00);
}

// Each of these shows in the preview at once, like every other change.
TEST_F(DesignOptionsWindow, TheBorderShadowAndCornerControlsRepaint)
{
    // Each act is checked on its own: the canvas is marked before it and must have been repainted
    // after events run.
    const std::function<void(MainControls&)> acts[] = {
        [](MainControls& m) { m.background->borderCheck->click(); },
        [](MainControls& m) { m.background->shadowCheck->click(); },
        [](MainControls& m) { choose(m.background->cornerSetList, 3); },
    };
    for (const auto& act : acts) {
        markCanvas();
        act(c());
        QCoreApplication::processEvents();
        EXPECT_FALSE(canvasStillMarked());
    }
    // The border drawn: the canvas's corner pixel takes the border colour.
    c().background->setDesign(BackgroundDesign());
    c().background->borderCheck->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(canvas().pixel(80, 0), c().background->borderColour->colour());
}

TEST_F(DesignOptionsWindow, AColourChosenInAPickerRepaintsThePreview)
{
    markCanvas();
    // The queued answer is what the colour dialog returns for the click; in the default
    // left-to-right direction, the left edge pixel at (0, 100) shows the start colour.
    platform.colourAnswers.push_back(0x0000FF);
    QTest::mouseClick(c().background->startColour, Qt::LeftButton);
    ASSERT_EQ(c().background->startColour->colour(), 0x0000FF);
    QCoreApplication::processEvents();
    // Left to right: the left edge is the start colour.
    EXPECT_TRUE(ColoursNear(canvas().pixel(0, 100), 0x0000FF));
}

TEST_F(DesignOptionsWindow, AShownDesignBringsTheEnableRulesInLineAndRepaintsNothing)
{
    // The canvas is marked and both pages' `changed` signals are counted, so the test can show
    // that `setDesign` neither repaints nor reports.
    markCanvas();
    QSignalSpy backgroundChanges(c().background, &BackgroundPage::changed);
    QSignalSpy clickChanges(c().click, &ClickPage::changed);
    BackgroundDesign background;
    background.corners = CornerSet::BottomLeftBottomRight;
    background.border = true;
    background.shadow = true;
    background.direction = Direction::TopToBottom;
    ClickDesign click;
    click.border = true;
    click.direction = Direction::RightToLeft;
    c().background->setDesign(background);
    c().click->setDesign(click);
    // `BottomLeftBottomRight` is not all four corners, so the shadow box greys; the checked border
    // and shadow still enable their pickers, and on the click page the border enables both
    // pickers.
    EXPECT_FALSE(c().background->shadowCheck->isEnabled());
    EXPECT_TRUE(c().background->borderColour->isEnabled());
    EXPECT_TRUE(c().background->shadowColour->isEnabled());
    EXPECT_TRUE(c().click->normalBorder->isEnabled());
    EXPECT_TRUE(c().click->pressedBorder->isEnabled());
    // Both designs come back from `design()` equal to the ones given, so showing a design does not
    // alter it.
    EXPECT_EQ(c().background->design(), background);
    EXPECT_EQ(c().click->design(), click);
    QCoreApplication::processEvents();
    EXPECT_TRUE(canvasStillMarked());
    // Shown by the program, not changed by the user.
    EXPECT_EQ(backgroundChanges.count(), 0);
    EXPECT_EQ(clickChanges.count(), 0);

    // And back: unchecked boxes disable their pickers again.
    c().background->setDesign(BackgroundDesign());
    c().click->setDesign(ClickDesign());
    EXPECT_TRUE(c().background->shadowCheck->isEnabled());
    EXPECT_FALSE(c().background->borderColour->isEnabled());
    EXPECT_FALSE(c().background->shadowColour->isEnabled());
    EXPECT_FALSE(c().click->normalBorder->isEnabled());
    EXPECT_FALSE(c().click->pressedBorder->isEnabled());
}

// Every control a user changes reports one change of its page's design, and
// the design then holds the new value.
TEST_F(DesignOptionsWindow, EachUserChangeIsOneChangeOfItsPage)
{
    // One spy per page lets each case check that only its own page reported a change.
    QSignalSpy background(c().background, &BackgroundPage::changed);
    QSignalSpy click(c().click, &ClickPage::changed);
    QSignalSpy ripple(c().ripple, &RipplePage::changed);
    const struct {
        const char* what;
        std::function<void(MainControls&)> act;
        QSignalSpy* page;
        std::function<bool(MainControls&)> holds;
    } cases[] = {
        {"background radius", [](MainControls& m) { choose(m.background->radiusList, 4); }, &background,
         [](MainControls& m) { return m.background->design().radiusDp == 20; }},
        {"background corners", [](MainControls& m) { choose(m.background->cornerSetList, 6); }, &background,
         [](MainControls& m) { return m.background->design().corners == CornerSet::BottomLeft; }},
        {"background direction", [](MainControls& m) { choose(m.background->directionList, 1); }, &background,
         [](MainControls& m) { return m.background->design().direction == Direction::RightToLeft; }},
        {"border box", [](MainControls& m) { m.background->borderCheck->click(); }, &background,
         [](MainControls& m) { return m.background->design().border; }},
        {"centre box", [](MainControls& m) { m.background->centreCheck->click(); }, &background,
         [](MainControls& m) { return m.background->design().centre; }},
        {"end colour chosen", [](MainControls& m) { m.background->endColour->chooseColour(0x123456); }, &background,
         [](MainControls& m) { return m.background->design().endColour == 0x123456; }},
        {"gradient type", [](MainControls& m) { choose(m.background->gradientTypeList, 1); }, &background,
         [](MainControls& m) { return m.background->design().gradientType == GradientType::Radial; }},
        {"gradient radius", [](MainControls& m) { choose(m.background->gradientRadiusList, 0); }, &background,
         [](MainControls& m) { return m.background->design().gradientRadiusDp == 10; }},
        {"background custom corners",
         [this](MainControls& m) {
             // `AnswerCornerRadii` queues the radii the dialog will return, and it must come
             // before position 9 is chosen, which is the choice that asks for them.
             AnswerCornerRadii(platform, CornerRadii{1, 2, 3, 4});
             choose(m.background->cornerSetList, 9);
         },
         &background,
         [](MainControls& m) {
             return m.background->design().customRadii == CornerRadii{1, 2, 3, 4};
         }},
        {"background border style",
         [this](MainControls& m) {
             // `AnswerBorderStyle` queues the style the border style dialog returns when the
             // button opens it; its first field becomes `widthDp`, 2 here.
             AnswerBorderStyle(platform, BorderStyle{2, 0, 0});
             m.background->borderStyleButton->click();
         },
         &background, [](MainControls& m) { return m.background->design().borderStyle.widthDp == 2; }},
        {"click radius", [](MainControls& m) { choose(m.click->radiusList, 10); }, &click,
         [](MainControls& m) { return m.click->design().radiusDp == 50; }},
        {"click corners", [](MainControls& m) { choose(m.click->cornerSetList, 2); }, &click,
         [](MainControls& m) { return m.click->design().corners == CornerSet::TopLeftBottomLeft; }},
        {"click border box", [](MainControls& m) { m.click->borderCheck->click(); }, &click,
         [](MainControls& m) { return m.click->design().border; }},
        {"click custom corners",
         [this](MainControls& m) {
             // On the click page, position 11 of the radius list, not the corner-set list, is what
             // asks for custom radii and sets the corners to `Custom`.
             AnswerCornerRadii(platform, CornerRadii{9, 9, 0, 0});
             choose(m.click->radiusList, 11);
         },
         &click, [](MainControls& m) { return m.click->design().corners == CornerSet::Custom; }},
        {"click border style",
         [this](MainControls& m) {
             // The third field of `BorderStyle` is what the design holds as `dashGapDp`, checked
             // as 5 below.
             AnswerBorderStyle(platform, BorderStyle{1, 5, 5});
             m.click->borderStyleButton->click();
         },
         &click, [](MainControls& m) { return m.click->design().borderStyle.dashGapDp == 5; }},
        {"pressed centre chosen", [](MainControls& m) { m.click->pressedCentre->chooseColour(0x0000AA); }, &click,
         [](MainControls& m) { return m.click->design().pressed.centre == 0x0000AA; }},
        {"ripple radius", [](MainControls& m) { choose(m.ripple->radiusList, 1); }, &ripple,
         [](MainControls& m) { return m.ripple->design().radiusDp == 1; }},
        {"ripple colour chosen", [](MainControls& m) { m.ripple->rippleColour->chooseColour(0x00AA00); }, &ripple,
         [](MainControls& m) { return m.ripple->design().rippleColour == 0x00AA00; }},
    };
    for (const auto& test : cases) {
        // The three counts are taken before each act, because the spies accumulate across all the
        // cases.
        const int before[] = {int(background.count()), int(click.count()), int(ripple.count())};
        test.act(c());
        // The case's spy is matched by address to the count taken for that same page, which must
        // rise by exactly one.
        EXPECT_EQ(test.page->count(), (test.page == &background ? before[0]
                                       : test.page == &click    ? before[1]
                                                                : before[2]) +
                                          1)
            << test.what;
        // The total over all three pages must also rise by only one, so no other page reported the
        // same change.
        EXPECT_EQ(background.count() + click.count() + ripple.count(), before[0] + before[1] + before[2] + 1)
            << test.what;
        // The case's check then confirms that the page's design holds the new value.
        EXPECT_TRUE(test.holds(c())) << test.what;
    }
}
