// The shape options beyond the classic lists: diagonal directions, the
// gradient type and radius, custom corners and the border style, as the user
// reaches them on the background and click pages.
#include "app/background_page.h"
#include "app/click_page.h"
#include "app/live_feedback.h"
#include "app/toolbar_dispatch.h"
#include "app/xml_view.h"
#include "design/drawable_document.h"
#include "support/preview_fixture.h"
#include "support/shape_dialog_answers.h"
#include "widgets/fitting_combo_box.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QUndoStack>
#include <algorithm>
#include <type_traits>
#include <vector>

namespace {

// Texts of all items in order, for comparing whole lists.
QStringList Items(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// The position of "自定义" in the radius lists, after the eleven radii.
constexpr int CustomRadiusItem = 11;
// The position of 自定义 in the corner set lists.
constexpr int CustomCornerItem = 9;

// The same checks on the two pages whose corners and border can be styled.
template <typename Page> class StyledPage : public PreviewTest {
protected:
    // Shows page 0 for the background type and page 1 for click before the spy is made, so the
    // page switch itself is never counted.
    void SetUp() override
    {
        PreviewTest::SetUp();
        showPage(std::is_same_v<Page, BackgroundPage> ? 0 : 1);
        changes = std::make_unique<QSignalSpy>(page(), &Page::changed);
    }

    Page* page()
    {
        if constexpr (std::is_same_v<Page, BackgroundPage>)
            return c().background;
        else
            return c().click;
    }

    // What a change counts as on this page since the last look.
    int newChanges()
    {
        // Tests call this once to throw away the changes their setup caused, so later counts cover
        // only the step being checked.
        const int count = static_cast<int>(changes->count());
        changes->clear();
        return count;
    }

    std::unique_ptr<QSignalSpy> changes;
};

using StyledPages = ::testing::Types<BackgroundPage, ClickPage>;
// Each TYPED_TEST below runs once with BackgroundPage and once with ClickPage.
TYPED_TEST_SUITE(StyledPage, StyledPages);

} // namespace

TYPED_TEST(StyledPage, TheDirectionListOffersTheFourDiagonalsAfterTheRecordedFour)
{
    QComboBox* list = this->page()->directionList;
    EXPECT_EQ(Items(list), (QStringList{"从左到右", "从右到左", "从上到下", "从下到上", "左上到右下", "左下到右上",
                                        "右上到左下", "右下到左上"}));
    // The diagonals sit at indices 4 to 7, in the order the list shows them.
    const Direction diagonals[] = {Direction::TopLeftToBottomRight, Direction::BottomLeftToTopRight,
                                   Direction::TopRightToBottomLeft, Direction::BottomRightToTopLeft};
    for (int i = 0; i < 4; ++i) {
        this->choose(list, 4 + i);
        EXPECT_EQ(this->page()->design().direction, diagonals[i]) << i;
        // Each choice by the user emits changed exactly once.
        EXPECT_EQ(this->newChanges(), 1) << i;
    }
    // And shown back from a design.
    auto design = this->page()->design();
    design.direction = Direction::BottomLeftToTopRight;
    // Showing a design selects the matching item, here index 5, without emitting changed.
    this->page()->setDesign(design);
    EXPECT_EQ(list->currentIndex(), 5);
    EXPECT_EQ(this->newChanges(), 0);
}

// The recorded boxes are narrow; a diagonal still shows whole when chosen.
TYPED_TEST(StyledPage, TheClosedDirectionBoxShowsEachItemWhole)
{
    // The cast fails, and the test stops, if the direction list is not a FittingComboBox.
    auto* list = qobject_cast<FittingComboBox*>(this->page()->directionList);
    ASSERT_NE(list, nullptr);
    this->window->show();
    QCoreApplication::processEvents();
    for (int i = 0; i < list->count(); ++i) {
        list->setCurrentIndex(i);
        // labelFont is the font the closed box draws its text in. The check is that the current
        // text's width in that font fits the label rectangle.
        const QFont font = list->labelFont();
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(list->currentText()), list->labelRect().width())
            << list->currentText().toStdString();
        // Items that fit keep the font of every other list.
        if (QFontMetrics(list->font()).horizontalAdvance(list->currentText()) <= list->labelRect().width()) {
            EXPECT_EQ(font, list->font()) << i;
        }
    }
}

TYPED_TEST(StyledPage, CustomCornersAreAskedForRememberedAndShownInBothLists)
{
    std::vector<CornerRadii> cornerRadiiAsked; // the radii each dialog started from
    auto* page = this->page();
    ScriptedPlatform& platform = this->platform;
    this->choose(page->radiusList, 4); // 20 dp
    this->newChanges();
    ASSERT_EQ(page->cornerSetList->itemText(CustomCornerItem), QStringLiteral("自定义"));
    ASSERT_EQ(page->radiusList->itemText(CustomRadiusItem), QStringLiteral("自定义"));
    ASSERT_EQ(page->radiusList->count(), CustomRadiusItem + 1);

    // The first time, the dialog starts from the radius shown, on all four corners.
    AnswerCornerRadii(platform, CornerRadii{5, 10, 15, 20}, &cornerRadiiAsked);
    this->choose(page->cornerSetList, CustomCornerItem);
    ASSERT_EQ(cornerRadiiAsked.size(), 1u);
    // Radius index 4 is 20 dp, so the first dialog starts with 20 on every corner.
    EXPECT_EQ(cornerRadiiAsked.back(), (CornerRadii{20, 20, 20, 20}));
    EXPECT_EQ(page->design().corners, CornerSet::Custom);
    EXPECT_EQ(page->design().customRadii, (CornerRadii{5, 10, 15, 20}));
    // radiusDp keeps 20 behind the custom corners, while the radius list shows 自定义 instead.
    EXPECT_EQ(page->design().radiusDp, 20);
    EXPECT_EQ(page->radiusList->currentText(), QStringLiteral("自定义"));
    EXPECT_EQ(page->cornerSetList->currentIndex(), CustomCornerItem);
    EXPECT_EQ(this->newChanges(), 1);

    // Chosen again, it starts from the remembered radii; a cancel changes nothing.
    const auto custom = page->design();
    AnswerCornerRadii(platform, std::nullopt, &cornerRadiiAsked);
    this->choose(page->cornerSetList, CustomCornerItem);
    ASSERT_EQ(cornerRadiiAsked.size(), 2u);
    EXPECT_EQ(cornerRadiiAsked.back(), (CornerRadii{5, 10, 15, 20}));
    // The cancel leaves the design equal and emits nothing, and both lists stay on 自定义.
    EXPECT_EQ(page->design(), custom);
    EXPECT_EQ(page->cornerSetList->currentIndex(), CustomCornerItem);
    EXPECT_EQ(page->radiusList->currentIndex(), CustomRadiusItem);
    EXPECT_EQ(this->newChanges(), 0);

    // "自定义" in the radius list edits them too.
    AnswerCornerRadii(platform, CornerRadii{8, 8, 8, 8}, &cornerRadiiAsked);
    this->choose(page->radiusList, CustomRadiusItem);
    ASSERT_EQ(cornerRadiiAsked.size(), 3u);
    // The dialog is seeded again from the remembered 5, 10, 15, 20, not from the 20 dp radius.
    EXPECT_EQ(cornerRadiiAsked.back(), (CornerRadii{5, 10, 15, 20}));
    EXPECT_EQ(page->design().customRadii, (CornerRadii{8, 8, 8, 8}));
    EXPECT_EQ(this->newChanges(), 1);

    // A numeric radius rounds all four corners alike: the set becomes 四角.
    this->choose(page->radiusList, 3); // 10 dp
    EXPECT_EQ(page->design().corners, CornerSet::All);
    EXPECT_EQ(page->design().radiusDp, 10);
    // customRadii keeps the last dialog's 8s although the set is no longer Custom. The counts of 3
    // show that the numeric choice opened no dialog.
    EXPECT_EQ(page->design().customRadii, (CornerRadii{8, 8, 8, 8}));
    EXPECT_EQ(page->cornerSetList->currentIndex(), 0);
    EXPECT_EQ(page->radiusList->currentIndex(), 3);
    EXPECT_EQ(this->newChanges(), 1);
    EXPECT_EQ(cornerRadiiAsked.size(), 3u);
    EXPECT_EQ(platform.dialogsShown.size(), 3u);

    // From another set, the dialog starts from the corners drawn, not the
    // remembered radii, and a cancel puts both lists back as they were.
    this->choose(page->cornerSetList, 5); // 左上
    this->newChanges();
    const auto topLeft = page->design();
    AnswerCornerRadii(platform, std::nullopt, &cornerRadiiAsked);
    this->choose(page->cornerSetList, CustomCornerItem);
    ASSERT_EQ(cornerRadiiAsked.size(), 4u);
    // With set 左上 at 10 dp only the top left corner is drawn rounded, so the dialog starts from
    // 10, 0, 0, 0 rather than the remembered 8s.
    EXPECT_EQ(cornerRadiiAsked.back(), (CornerRadii{10, 0, 0, 0}));
    EXPECT_EQ(page->cornerSetList->currentIndex(), 5);
    EXPECT_EQ(page->radiusList->currentIndex(), 3);
    EXPECT_EQ(page->design(), topLeft);
    EXPECT_EQ(this->newChanges(), 0);
    AnswerCornerRadii(platform, std::nullopt, &cornerRadiiAsked);
    this->choose(page->radiusList, CustomRadiusItem);
    EXPECT_EQ(page->radiusList->currentIndex(), 3);
    EXPECT_EQ(page->design(), topLeft);
    EXPECT_EQ(this->newChanges(), 0);
    // Every scripted reply was used up.
    EXPECT_TRUE(platform.dialogScripts.empty());
}

// The dialog starts from what the preview draws, whichever list opens it and
// whatever custom radii were remembered from before.
TYPED_TEST(StyledPage, TheCustomCornersDialogStartsFromTheCornersDrawn)
{
    auto* page = this->page();
    const struct {
        int radiusDp;
        CornerSet corners;
        CornerRadii drawn;
    } cases[] = {
        {20, CornerSet::TopLeftTopRight, {20, 20, 0, 0}},
        {20, CornerSet::BottomLeftBottomRight, {0, 0, 20, 20}},
        {30, CornerSet::TopLeftBottomLeft, {30, 0, 0, 30}},
        {30, CornerSet::TopRightBottomRight, {0, 30, 30, 0}},
        {5, CornerSet::TopRight, {0, 5, 0, 0}},
        {5, CornerSet::BottomLeft, {0, 0, 0, 5}},
        {50, CornerSet::All, {50, 50, 50, 50}},
        {0, CornerSet::All, {0, 0, 0, 0}},
    };
    for (const auto& test : cases) {
        auto design = page->design();
        design.radiusDp = test.radiusDp;
        design.corners = test.corners;
        design.customRadii = {7, 8, 9, 10}; // remembered, not drawn
        page->setDesign(design);
        this->newChanges();
        for (QComboBox* list : {page->cornerSetList, page->radiusList}) {
            std::vector<CornerRadii> asked;
            AnswerCornerRadii(this->platform, std::nullopt, &asked);
            this->choose(list, list == page->cornerSetList ? CustomCornerItem : CustomRadiusItem);
            ASSERT_EQ(asked.size(), 1u);
            // Both lists seed the dialog the same way: the radius goes only to the corners the set
            // rounds. For example, 30 dp with TopLeftBottomLeft starts as 30, 0, 0, 30.
            EXPECT_EQ(asked.front(), test.drawn) << test.radiusDp << " dp, set " << CornerSetIndex(test.corners);
            // Cancelling from either list leaves the shown design unchanged.
            EXPECT_EQ(page->design(), design);
        }
        // Chosen from the list rather than shown from a design, the same.
        this->choose(page->cornerSetList, CornerSetIndex(test.corners));
        std::vector<CornerRadii> asked;
        AnswerCornerRadii(this->platform, std::nullopt, &asked);
        this->choose(page->cornerSetList, CustomCornerItem);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked.front(), test.drawn) << "chosen set " << CornerSetIndex(test.corners);
    }
}

TYPED_TEST(StyledPage, ADesignWithCustomCornersShowsThemWithoutAsking)
{
    auto design = this->page()->design();
    design.radiusDp = 30;
    design.corners = CornerSet::Custom;
    design.customRadii = {0, 12, 500, 28};
    this->page()->setDesign(design);
    // Both lists show 自定义 straight from the design, with no dialog and no change signal.
    EXPECT_EQ(this->page()->radiusList->currentText(), QStringLiteral("自定义"));
    EXPECT_EQ(this->page()->cornerSetList->currentText(), QStringLiteral("自定义"));
    EXPECT_EQ(this->page()->design(), design);
    EXPECT_TRUE(this->platform.dialogsShown.empty());
    EXPECT_EQ(this->newChanges(), 0);

    // Back to a classic set: the radius list shows the radius again.
    design.corners = CornerSet::TopRight;
    this->page()->setDesign(design);
    // radiusDp 30 was kept through the custom design and reappears once a classic set is shown.
    EXPECT_EQ(this->page()->radiusList->currentText(), QStringLiteral("30"));
    EXPECT_EQ(this->page()->design(), design);
}

TYPED_TEST(StyledPage, TheBorderStyleIsAskedForBesideTheBorderBox)
{
    std::vector<BorderStyle> borderStylesAsked; // the style each dialog started from
    auto* page = this->page();
    ScriptedPlatform& platform = this->platform;
    // The style button stays disabled until the border box is checked.
    EXPECT_FALSE(page->borderStyleButton->isEnabled());
    page->borderCheck->click();
    this->newChanges();
    ASSERT_TRUE(page->borderStyleButton->isEnabled());

    AnswerBorderStyle(platform, BorderStyle{3, 4, 2}, &borderStylesAsked);
    page->borderStyleButton->click();
    ASSERT_EQ(borderStylesAsked.size(), 1u);
    // A page that never had a style seeds the dialog with BorderStyle{}.
    EXPECT_EQ(borderStylesAsked.back(), BorderStyle{});
    EXPECT_EQ(page->design().borderStyle, (BorderStyle{3, 4, 2}));
    EXPECT_EQ(this->newChanges(), 1);

    // A cancel, or the same style again, is no change.
    AnswerBorderStyle(platform, std::nullopt, &borderStylesAsked);
    page->borderStyleButton->click();
    AnswerBorderStyle(platform, BorderStyle{3, 4, 2}, &borderStylesAsked);
    page->borderStyleButton->click();
    ASSERT_EQ(borderStylesAsked.size(), 3u);
    EXPECT_EQ(borderStylesAsked.back(), (BorderStyle{3, 4, 2}));
    EXPECT_EQ(page->design().borderStyle, (BorderStyle{3, 4, 2}));
    // Neither the cancel nor choosing 3, 4, 2 again emitted changed.
    EXPECT_EQ(this->newChanges(), 0);

    // A shown design's style is where the next dialog starts.
    auto design = page->design();
    design.borderStyle = {20, 50, 0};
    page->setDesign(design);
    EXPECT_EQ(page->design(), design);
    AnswerBorderStyle(platform, std::nullopt, &borderStylesAsked);
    page->borderStyleButton->click();
    // A style shown through setDesign seeds the next dialog, even though showing it emitted
    // nothing.
    EXPECT_EQ(borderStylesAsked.back(), (BorderStyle{20, 50, 0}));
    EXPECT_EQ(this->newChanges(), 0);
    EXPECT_TRUE(platform.dialogScripts.empty());
}

// Each of these edits is one step of the page's history, and the XML view
// shows the design of the step the history is at.
TYPED_TEST(StyledPage, CustomCornersAndBorderStyleAreUndoneAndRedoneStepByStep)
{
    auto* page = this->page();
    // The XML view is opened first, so it exists to follow the undo and redo steps.
    this->window->runToolbarAction(ToolbarAction::XmlView);
    XmlView* view = this->window->live->xmlView();
    ASSERT_NE(view, nullptr);
    // Builds the expected XML text from a design, with the document function for the page's kind.
    const auto documentOf = [](const auto& design) {
        if constexpr (std::is_same_v<TypeParam, BackgroundPage>)
            return BackgroundDocument(design);
        else
            return ClickDocument(design);
    };
    const auto start = page->design();
    AnswerCornerRadii(this->platform, CornerRadii{4, 0, 4, 0});
    this->choose(page->cornerSetList, CustomCornerItem);
    page->borderCheck->click();
    AnswerBorderStyle(this->platform, BorderStyle{2, 6, 3});
    page->borderStyleButton->click();
    QCoreApplication::processEvents();
    const auto end = page->design();
    ASSERT_EQ(end.borderStyle, (BorderStyle{2, 6, 3}));
    ASSERT_EQ(end.customRadii, (CornerRadii{4, 0, 4, 0}));

    const QUndoStack& history = *this->window->live->history(
        std::is_same_v<TypeParam, BackgroundPage> ? DesignKind::Background : DesignKind::Click);
    // Three edits, each one history entry: custom corners, the border check and the border style.
    ASSERT_EQ(history.count(), 3);
    this->window->live->undoAction->trigger();
    QCoreApplication::processEvents();
    // One undo removes only the style; the border box stays checked.
    EXPECT_EQ(page->design().borderStyle, BorderStyle{});
    EXPECT_TRUE(page->design().border);
    EXPECT_EQ(view->text(), documentOf(page->design()));
    this->window->live->undoAction->trigger();
    this->window->live->undoAction->trigger();
    QCoreApplication::processEvents();
    // Two more undos return to the start, with both lists back at index 0.
    EXPECT_EQ(page->design(), start);
    EXPECT_EQ(page->cornerSetList->currentIndex(), 0);
    EXPECT_EQ(page->radiusList->currentIndex(), 0);
    EXPECT_EQ(view->text(), documentOf(start));

    this->window->live->redoAction->trigger();
    QCoreApplication::processEvents();
    // The first redo restores the custom corners, so the radius list shows 自定义 again.
    EXPECT_EQ(page->design().corners, CornerSet::Custom);
    EXPECT_EQ(page->radiusList->currentText(), QStringLiteral("自定义"));
    this->window->live->redoAction->trigger();
    this->window->live->redoAction->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(page->design(), end);
    EXPECT_EQ(view->text(), documentOf(end));
    // Undo and redo show designs; they ask nothing.
    const std::vector<QString>& shown = this->platform.dialogsShown;
    // Each dialog's object name appears exactly once among the dialogs shown.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), QStringLiteral("对话框_自定义圆角")), 1);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), QStringLiteral("对话框_边框样式")), 1);
}

class BackgroundOptions : public PreviewTest {};

// The radius list follows the type on every switch, including going back from Radial to Linear.
// Each choice emits changed once.
TEST_F(BackgroundOptions, TheGradientTypeListIsUsableAndItsRadiusOnlyForRadial)
{
    BackgroundPage& page = *c().background;
    QSignalSpy changes(&page, &BackgroundPage::changed);
    EXPECT_TRUE(page.gradientTypeList->isEnabled());
    EXPECT_EQ(page.gradientTypeList->currentIndex(), 0);
    EXPECT_FALSE(page.gradientRadiusList->isEnabled());
    EXPECT_EQ(page.gradientRadiusCaption->text(), QStringLiteral("半径"));
    const struct {
        int index;
        GradientType type;
        bool radiusOffered;
    } cases[] = {
        {1, GradientType::Radial, true},
        {2, GradientType::Sweep, false},
        {1, GradientType::Radial, true},
        {0, GradientType::Linear, false},
    };
    for (const auto& step : cases) {
        const int before = static_cast<int>(changes.count());
        choose(page.gradientTypeList, step.index);
        EXPECT_EQ(page.design().gradientType, step.type) << step.index;
        EXPECT_EQ(page.gradientRadiusList->isEnabled(), step.radiusOffered) << step.index;
        EXPECT_EQ(changes.count(), before + 1) << step.index;
    }
}

TEST_F(BackgroundOptions, TheGradientRadiusListOffersEveryTenDpAndStartsAtFifty)
{
    BackgroundPage& page = *c().background;
    QStringList expected;
    // Expected items 10, 20 and so on up to 200, twenty in all.
    for (int dp = 10; dp <= 200; dp += 10)
        expected << QString::number(dp);
    EXPECT_EQ(Items(page.gradientRadiusList), expected);
    EXPECT_EQ(page.gradientRadiusList->currentText(), QStringLiteral("50"));
    EXPECT_EQ(page.design().gradientRadiusDp, 50);

    QSignalSpy changes(&page, &BackgroundPage::changed);
    choose(page.gradientTypeList, 1);
    // Radial is chosen first so that the radius list is enabled. Index 11 is 120 dp.
    choose(page.gradientRadiusList, 11);
    EXPECT_EQ(page.design().gradientRadiusDp, 120);
    EXPECT_EQ(changes.count(), 2);
}

// A radius from a file or an imported drawable that the list lacks is shown
// and kept as it is, never rounded to a neighbour.
TEST_F(BackgroundOptions, AGradientRadiusTheListLacksIsShownAndKeptExactly)
{
    BackgroundPage& page = *c().background;
    QComboBox& list = *page.gradientRadiusList;
    const auto offersEveryTenDp = [&list] {
        for (int dp = 10; dp <= 200; dp += 10)
            if (list.findText(QString::number(dp)) < 0)
                return false;
        return true;
    };
    const struct {
        int shown;
        int kept;
    } cases[] = {{55, 55}, {200, 200}, {11, 11}, {199, 199}, {70, 70}, {5, 10}, {900, 200}, {123, 123}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.shown);
        BackgroundDesign design;
        design.gradientType = GradientType::Radial;
        design.gradientRadiusDp = test.shown;
        page.setDesign(design);
        EXPECT_EQ(list.currentText(), QString::number(test.kept));
        EXPECT_EQ(page.design().gradientRadiusDp, test.kept);
        // At most one radius besides the offered ones, in order among them.
        EXPECT_TRUE(offersEveryTenDp());
        // Twenty offered radii plus at most one extra, and the loop below checks ascending order.
        EXPECT_LE(list.count(), 21);
        for (int i = 1; i < list.count(); ++i)
            EXPECT_LT(list.itemText(i - 1).toInt(), list.itemText(i).toInt());
    }
    // The extra 55 from the first case is gone once other designs were shown, so an extra item
    // lasts only while a design needs it.
    EXPECT_EQ(list.findText(QStringLiteral("55")), -1);

    // The user may move away from it and back.
    BackgroundDesign design;
    design.gradientRadiusDp = 55;
    page.setDesign(design);
    choose(&list, list.findText(QStringLiteral("60")));
    EXPECT_EQ(page.design().gradientRadiusDp, 60);
    // 55 is still in the list because the design shown carries it, so the user can choose it
    // again.
    choose(&list, list.findText(QStringLiteral("55")));
    EXPECT_EQ(page.design().gradientRadiusDp, 55);
}

TEST_F(BackgroundOptions, CustomCornersOfferTheShadowOnlyWhenAllFourAreEqual)
{
    BackgroundPage& page = *c().background;
    const struct {
        CornerRadii radii;
        bool offered;
    } cases[] = {
        {{12, 12, 12, 12}, true}, {{12, 12, 12, 13}, false},    {{0, 0, 0, 0}, true},
        {{30, 0, 30, 0}, false},  {{500, 500, 500, 500}, true},
    };
    for (const auto& test : cases) {
        AnswerCornerRadii(platform, test.radii);
        choose(page.cornerSetList, CustomCornerItem);
        // The shadow box is enabled only when all four custom radii match, 0, 0, 0, 0 and 500 on
        // every corner included.
        EXPECT_EQ(page.shadowCheck->isEnabled(), test.offered) << test.radii.topLeft << "," << test.radii.bottomLeft;
        // And the same when shown from a design.
        BackgroundDesign design;
        design.corners = CornerSet::Custom;
        design.customRadii = test.radii;
        // Showing a default design in between means the enabled state below comes from showing the
        // custom design, not from the dialog step.
        page.setDesign(BackgroundDesign{});
        page.setDesign(design);
        EXPECT_EQ(page.shadowCheck->isEnabled(), test.offered) << test.radii.topLeft << "," << test.radii.bottomLeft;
    }
}

// What hovering the shadow box shows: its tooltip, or nothing.
static QString ShadowToolTip(MainWindow& window, QCheckBox& shadowCheck)
{
    // Hides any tip left over from the previous case first.
    QToolTip::hideText();
    const QPoint centre = shadowCheck.rect().center();
    // The box itself is what the pointer is over, greyed or not.
    EXPECT_EQ(window.childAt(shadowCheck.mapTo(&window, centre)), &shadowCheck);
    // Sends the same ToolTip help event that hovering would, at the box's centre.
    QHelpEvent hover(QEvent::ToolTip, centre, shadowCheck.mapToGlobal(centre));
    QApplication::sendEvent(&shadowCheck, &hover);
    // A box without a tooltip lets the event pass; an earlier tip may still be fading.
    return hover.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST_F(BackgroundOptions, TheGreyedShadowBoxSaysItNeedsFourCornersRoundedAlike)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    BackgroundPage& page = *c().background;
    const QString why = QStringLiteral("阴影要四个角圆得一样：选“四角”，或四个角一样大的自定义圆角");
    const struct {
        CornerSet corners;
        CornerRadii custom;
        bool greyed;
    } cases[] = {
        {CornerSet::All, {}, false},
        {CornerSet::TopLeftTopRight, {}, true},
        {CornerSet::BottomRight, {}, true},
        {CornerSet::Custom, {9, 9, 9, 9}, false},
        {CornerSet::Custom, {9, 9, 9, 0}, true},
        {CornerSet::All, {9, 9, 9, 0}, false},
    };
    // The last case shows remembered radii count only when the set is Custom: All with uneven
    // radii keeps the shadow.
    for (const auto& test : cases) {
        BackgroundDesign design;
        design.radiusDp = 20;
        design.corners = test.corners;
        design.customRadii = test.custom;
        page.setDesign(design);
        const std::string label =
            std::to_string(CornerSetIndex(test.corners)) + "/" + std::to_string(test.custom.bottomLeft);
        EXPECT_EQ(page.shadowCheck->isEnabled(), !test.greyed) << label;
        // A greyed box must explain itself on hover, and an enabled one shows no tip.
        EXPECT_EQ(ShadowToolTip(*window, *page.shadowCheck), test.greyed ? why : QString()) << label;
    }
    // Greyed by the user's own choice in the list, the same.
    choose(page.cornerSetList, CornerSetIndex(CornerSet::TopLeft));
    // Choosing a one-corner set from the list greys the box with the same explanation.
    EXPECT_EQ(ShadowToolTip(*window, *page.shadowCheck), why);
    choose(page.cornerSetList, CornerSetIndex(CornerSet::All));
    EXPECT_EQ(ShadowToolTip(*window, *page.shadowCheck), QString());
    QToolTip::hideText();
}

TEST_F(BackgroundOptions, ANewDesignShowsTheClassicChoices)
{
    BackgroundPage& page = *c().background;
    AnswerCornerRadii(platform, CornerRadii{1, 2, 3, 4});
    choose(page.cornerSetList, CustomCornerItem);
    page.borderCheck->click();
    AnswerBorderStyle(platform, BorderStyle{5, 6, 7});
    page.borderStyleButton->click();
    choose(page.gradientTypeList, 2);
    page.setDesign(BackgroundDesign{});
    // After custom corners, a border style and the sweep type, a default design resets every list
    // and disables the radius list and the style button.
    EXPECT_EQ(page.design(), BackgroundDesign{});
    EXPECT_EQ(page.radiusList->currentText(), QStringLiteral("0"));
    EXPECT_EQ(page.cornerSetList->currentText(), QStringLiteral("四角"));
    EXPECT_EQ(page.gradientTypeList->currentIndex(), 0);
    EXPECT_FALSE(page.gradientRadiusList->isEnabled());
    EXPECT_FALSE(page.borderStyleButton->isEnabled());
}
