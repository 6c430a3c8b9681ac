/*
 * Tests DesignDocument's undo history and saved state. Each design kind has its own QUndoStack,
 * reached through history(kind). An edit takes a whole design value and pushes at most one step
 * onto its kind's stack, and all edits between beginDrag and endDrag collapse into one step. Edits
 * that change nothing push no step, and each step's text names what changed with before and after
 * values. markSaved, open and startProject decide what counts as modified, which file each design
 * belongs to and which kind is the project's.
 */
#include "design/design_document.h"

#include <QUndoStack>
#include <gtest/gtest.h>
#include <vector>

namespace {

class DesignDocumentTest : public ::testing::Test {
protected:
    // A palette click: a press and a release around one pick.
    void click(ColourValue colour)
    {
        // The pick is bracketed by a drag so the step is closed at release and the next click
        // cannot merge into it.
        document.beginDrag();
        pick(colour);
        document.endDrag();
    }
    void pick(ColourValue colour)
    {
        // edit replaces the whole design, so the current value is read first and only the start
        // colour is changed.
        BackgroundDesign design = document.get<BackgroundDesign>();
        design.startColour = colour;
        document.edit(design);
    }
    // click and pick only touch the Background design, so this is the only stack most tests look
    // at.
    QUndoStack& history() { return *document.history(DesignKind::Background); }

    DesignDocument document;
};

TEST_F(DesignDocumentTest, TwoPaletteClicksAreTwoSteps)
{
    click(0x112233);
    click(0x445566);
    EXPECT_EQ(history().count(), 2);
    history().undo();
    EXPECT_EQ(document.get<BackgroundDesign>().startColour, 0x112233u);
    history().undo();
    // The second undo returns to the default-constructed value, the state a fresh document begins
    // in.
    EXPECT_EQ(document.get<BackgroundDesign>().startColour, BackgroundDesign().startColour);
}

TEST_F(DesignDocumentTest, ADragIsOneStepFromWhereItBeganToWhereItEnded)
{
    document.beginDrag();
    for (const ColourValue colour : {0x000001u, 0x000002u, 0x000003u})
        pick(colour);
    document.endDrag();
    ASSERT_EQ(history().count(), 1);
    // The text shows the colour before the drag began and the last pick; the in-between picks
    // leave no trace.
    EXPECT_EQ(history().text(0), QStringLiteral("渐变颜色一 #00FF00 → #030000"));
    // Edits outside any drag never merge, even with the drag's own step.
    pick(0x000004);
    pick(0x000005);
    // One drag step plus two separate picks gives three steps.
    EXPECT_EQ(history().count(), 3);
}

TEST_F(DesignDocumentTest, ADragThatEndsOnItsStartColourLeavesNoStep)
{
    const ColourValue start = document.get<BackgroundDesign>().startColour;
    document.beginDrag();
    pick(0x000001);
    pick(0x000002);
    // Returning to the start colour makes the drag's net change empty, so endDrag pushes nothing
    // and the document stays unmodified.
    pick(start);
    document.endDrag();
    EXPECT_EQ(history().count(), 0);
    EXPECT_FALSE(document.isModified());
}

TEST_F(DesignDocumentTest, AnEditThatChangesNothingIsNoStep)
{
    // Passing back the current value is an edit with no change.
    document.edit(document.get<ClickDesign>());
    EXPECT_EQ(document.history(DesignKind::Click)->count(), 0);
    EXPECT_FALSE(document.isModified());
}

TEST_F(DesignDocumentTest, EachStepSaysWhatItChanged)
{
    // Builds a default background with one change applied; since each case edits a fresh document,
    // every before value in the text is a default.
    const auto background = [](void (*change)(BackgroundDesign&)) {
        BackgroundDesign design;
        change(design);
        return AnyDesign(design);
    };
    const struct {
        AnyDesign after;
        const char* text;
    } cases[] = {
        {background([](auto& d) { d.radiusDp = 30; }), "半径 0 → 30"},
        {background([](auto& d) { d.corners = CornerSet::TopLeft; }), "圆角 四角 → 左上"},
        {background([](auto& d) { d.border = true; }), "边框 关 → 开"},
        {background([](auto& d) {
             // These three numbers appear in the text as a 3dp width and a 9/4 pair.
             d.borderStyle = {3, 9, 4};
         }),
         "边框样式 1dp 实线 → 3dp 虚线 9/4"},
        {background([](auto& d) { d.gradientType = GradientType::Sweep; }), "渐变类型 线性 → 扫描"},
        {background([](auto& d) {
             // Two fields changed in one edit make a single step whose text lists both changes,
             // joined by a comma.
             d.direction = Direction::TopToBottom;
             d.shadow = true;
         }),
         "方向 从左到右 → 从上到下，阴影 关 → 开"},
        {[] {
             ClickDesign d;
             d.pressed.border = 0x0000FF;
             return AnyDesign(d);
         }(),
         "按下边框颜色 #0000FF → #FF0000"},
        {RippleDesign{10, ColourFromRgb(0, 0, 0), ColourFromRgb(0xC0, 0xC0, 0xC0), {}}, "半径 0 → 10"},
    };
    for (const auto& c : cases) {
        // A fresh document per case keeps each stack at exactly one step.
        DesignDocument fresh;
        fresh.edit(c.after);
        // KindOf picks the stack that matches the design held in the AnyDesign.
        QUndoStack& stack = *fresh.history(KindOf(c.after));
        ASSERT_EQ(stack.count(), 1) << c.text;
        EXPECT_EQ(stack.text(0).toStdString(), c.text);
    }
}

TEST_F(DesignDocumentTest, UndoingBackToTheSavedStateIsUnmodified)
{
    int changed = 0;
    // The click, save, second click, two undos and redo give six chances to emit; the test asks
    // for at least five.
    QObject::connect(&document, &DesignDocument::documentChanged, [&changed] { ++changed; });
    click(0x112233);
    EXPECT_TRUE(document.isModified());
    // markSaved makes the current point of the Background stack the unmodified one and names the
    // project after the file's base name, so /p/a.ini gives "a".
    document.markSaved(DesignKind::Background, QStringLiteral("/p/a.ini"));
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.projectName(), QStringLiteral("a"));
    click(0x445566);
    EXPECT_TRUE(document.isModified());
    history().undo();
    EXPECT_FALSE(document.isModified());
    // Undoing past the saved point makes the document modified again, and redo returns to it.
    history().undo();
    EXPECT_TRUE(document.isModified());
    history().redo();
    EXPECT_FALSE(document.isModified());
    EXPECT_GE(changed, 5);
}

TEST_F(DesignDocumentTest, OpeningStartsAFreshUnmodifiedHistory)
{
    click(0x112233);
    ClickDesign other;
    other.radiusDp = 20;
    document.edit(other);
    std::vector<DesignKind> designs;
    QObject::connect(&document, &DesignDocument::designChanged,
                     [&designs](DesignKind kind) { designs.push_back(kind); });
    BackgroundDesign opened;
    opened.radiusDp = 45;
    // open replaces only the named kind's design, empties every stack and emits designChanged
    // once, for that kind.
    document.open(QStringLiteral("/p/b.ini"), DesignKind::Background, AnyDesign(opened));
    EXPECT_EQ(document.get<BackgroundDesign>(), opened);
    // The other designs keep what they held; only the histories go.
    EXPECT_EQ(document.get<ClickDesign>().radiusDp, 20);
    for (const DesignKind kind : {DesignKind::Background, DesignKind::Click, DesignKind::Ripple})
        EXPECT_EQ(document.history(kind)->count(), 0);
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.projectKind(), DesignKind::Background);
    EXPECT_EQ(designs, std::vector<DesignKind>{DesignKind::Background});

    // A file that names no kind changes only the open project.
    document.open(QStringLiteral("/p/seven.ini"), std::nullopt, std::nullopt);
    EXPECT_EQ(document.projectKind(), std::nullopt);
    EXPECT_EQ(document.get<BackgroundDesign>(), opened);
}

TEST_F(DesignDocumentTest, ANewProjectStartsUnmodifiedWithAFreshHistory)
{
    click(0x112233);
    // startProject empties the Background stack even though the project kind is Click, and records
    // the file for the Click design.
    document.startProject(DesignKind::Click, QStringLiteral("/p/c.ini"));
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.projectKind(), DesignKind::Click);
    EXPECT_EQ(document.designFile(DesignKind::Click), QStringLiteral("/p/c.ini"));
    EXPECT_EQ(history().count(), 0);
}

TEST_F(DesignDocumentTest, OpeningAfterANewProjectLeavesNothingModified)
{
    document.startProject(DesignKind::Click, QStringLiteral("/p/c.ini"));
    click(0x112233);
    ASSERT_TRUE(document.isModified());
    // After open, the Background edit made under the earlier project no longer counts as modified
    // anywhere.
    document.open(QStringLiteral("/p/b.ini"), DesignKind::Background, AnyDesign(BackgroundDesign{}));
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(document.isProjectModified());
    EXPECT_TRUE(document.modifiedDesigns().empty());
}

// Saving one design keeps the others' changes: they are not in its file.
TEST_F(DesignDocumentTest, EachDesignIsModifiedAndSavedOnItsOwn)
{
    ClickDesign click;
    click.radiusDp = 20;
    document.open(QStringLiteral("/p/btn.ini"), DesignKind::Click, AnyDesign(click));
    RippleDesign ripple;
    ripple.radiusDp = 10;
    // Ripple is not the project's kind, so its edit makes the document modified but not the
    // project.
    document.edit(ripple);
    EXPECT_TRUE(document.isModified());
    EXPECT_FALSE(document.isProjectModified());
    EXPECT_EQ(document.modifiedDesigns(), std::vector<DesignKind>{DesignKind::Ripple});

    click.radiusDp = 45;
    document.edit(click);
    EXPECT_TRUE(document.isProjectModified());
    // Click is listed before Ripple although Ripple was edited first.
    EXPECT_EQ(document.modifiedDesigns(), (std::vector<DesignKind>{DesignKind::Click, DesignKind::Ripple}));

    document.markSaved(DesignKind::Click, QStringLiteral("/p/btn.ini"));
    EXPECT_FALSE(document.isProjectModified());
    EXPECT_EQ(document.modifiedDesigns(), std::vector<DesignKind>{DesignKind::Ripple});
    // A design that was never opened or saved has no file yet.
    EXPECT_EQ(document.designFile(DesignKind::Ripple), QString());

    document.markSaved(DesignKind::Ripple, QStringLiteral("/p/wave.ini"));
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.designFile(DesignKind::Click), QStringLiteral("/p/btn.ini"));
    // Saving Ripple to its own file leaves Click's file as it was and makes the saved file the
    // project file.
    EXPECT_EQ(document.projectFile(), QStringLiteral("/p/wave.ini"));
}

} // namespace
