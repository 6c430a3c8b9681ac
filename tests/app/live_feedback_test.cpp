// The preview, the XML view, the histories and the status texts follow what the user does.
#include "app/device_preview.h"
#include "app/live_feedback.h"
#include "app/pick_targets.h"
#include "app/toolbar_dispatch.h"
#include "app/xml_view.h"
#include "core/profile_file.h"
#include "design/drawable_document.h"
#include "design/painter_input.h"
#include "design/project_format.h"
#include "support/palette_drag.h"
#include "support/preview_fixture.h"
#include "support/window_actions.h"
#include "widgets/status_bar.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QUndoStack>
#include <functional>

namespace {

// Returns the whole file, or an empty array when the file cannot be opened, so a missing export
// compares unequal to any non-empty view text.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Adds helpers that drive the main window's controls as a user would and that repaint the page on
// show independently, so a test can tell whether the on-screen canvas matches the current design.
class LiveFeedbackTest : public PreviewTest {
public: // the table's steps act through the fixture
    // Lets the coalesced repaint run.
    void pass() { QCoreApplication::processEvents(); }

    // The preview of the page on show, painted afresh from its design.
    QImage freshPreview()
    {
        // Built at the same size as the on-screen canvas so the two images compare pixel for
        // pixel. The switch picks the shape function for whichever page the window shows.
        Canvas fresh(canvas().width(), canvas().height());
        const QSize size(canvas().width(), canvas().height());
        switch (window->pageOnShow()) {
        case DesignKind::Background:
            PaintPreview(fresh, BackgroundShape(c().background->design(), size));
            break;
        case DesignKind::Click:
            PaintPreview(fresh, ClickShape(c().click->design(), size, false));
            break;
        case DesignKind::Ripple:
            PaintPreview(fresh, RippleShape(c().ripple->design(), size));
            break;
        }
        // A deep copy, so the returned image does not depend on the local canvas that is about to
        // go out of scope.
        return fresh.image().copy();
    }
    // Exact image equality: any stale pixel left from an earlier design makes this false.
    bool previewIsCurrent() { return canvas().image() == freshPreview(); }

    struct Designs {
        BackgroundDesign background;
        ClickDesign click;
        RippleDesign ripple;
        // Defaulted equality compares all three designs, so a step that changes any page counts as
        // a change.
        bool operator==(const Designs&) const = default;
    };
    Designs designs() { return {c().background->design(), c().click->design(), c().ripple->design()}; }

    void pickInChooser(ColourPicker* picker, ColourValue colour)
    {
        // Queues the answer the fake platform gives to the colour dialog, then clicks the picker
        // so it opens the dialog and takes that colour.
        platform.colourAnswers.push_back(colour);
        QTest::mouseClick(picker, Qt::LeftButton);
    }
    void clickPalette(int row, int column)
    {
        QTableWidget& grid = *c().paletteGrid;
        // Clicks the centre of the cell's rectangle in viewport coordinates, which is where the
        // grid receives mouse input.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(row, column)).center());
    }
    void pickTarget(int index) { choose(c().pickTargetList, index); }

    // A project file of the kind numbered kindNumber holding the design.
    template <typename Design> QString writeProject(const QString& name, const char* kindNumber, const Design& design)
    {
        ProfileFile file;
        EXPECT_TRUE(WriteProject(file, design));
        // Written after WriteProject, this sets key 1 of the kind section last. A test can
        // therefore pair any design with any kind number, including one that no page uses.
        file.write(QStringLiteral("类型"), QStringLiteral("1"), QString::fromLatin1(kindNumber));
        const QString path = temp.filePath(name);
        EXPECT_TRUE(file.save(path));
        return path;
    }
};

// Every control of each page, changed as the user changes it, shows at once.
TEST_F(LiveFeedbackTest, EveryChangeOfThePageOnShowRepaintsItsDesign)
{
    using Act = std::function<void(LiveFeedbackTest&, MainControls&)>;
    // Rows run in order on one window, so each starts from the state the earlier rows left. Every
    // row must change some design, or the before/after comparison fails. The page is the tab
    // index: 0 background, 1 click, 2 ripple.
    const struct {
        const char* what;
        int page;
        Act act;
    } cases[] = {
        {"background radius", 0, [](auto&, MainControls& m) { choose(m.background->radiusList, 8); }},
        {"background corners", 0, [](auto&, MainControls& m) { choose(m.background->cornerSetList, 1); }},
        {"background direction", 0, [](auto&, MainControls& m) { choose(m.background->directionList, 2); }},
        {"background border box", 0, [](auto&, MainControls& m) { m.background->borderCheck->click(); }},
        {"background border colour", 0,
         [](auto& t, MainControls& m) { t.pickInChooser(m.background->borderColour, 0x0000FF); }},
        {"corners back to all four", 0, [](auto&, MainControls& m) { choose(m.background->cornerSetList, 0); }},
        {"background shadow box", 0, [](auto&, MainControls& m) { m.background->shadowCheck->click(); }},
        {"background shadow colour", 0,
         [](auto& t, MainControls& m) { t.pickInChooser(m.background->shadowColour, 0x202020); }},
        {"background centre box", 0, [](auto&, MainControls& m) { m.background->centreCheck->click(); }},
        {"background start colour", 0,
         [](auto& t, MainControls& m) { t.pickInChooser(m.background->startColour, 0x112233); }},
        {"background centre colour", 0,
         [](auto& t, MainControls& m) { t.pickInChooser(m.background->centreColour, 0x445566); }},
        {"background end colour", 0,
         [](auto& t, MainControls& m) { t.pickInChooser(m.background->endColour, 0x778899); }},
        {"palette pick to the end colour", 0,
         [](auto& t, MainControls&) {
             // The pick target is chosen before the palette click so the click's colour goes to
             // target 2, the end colour.
             t.pickTarget(2);
             t.clickPalette(3, 2);
         }},
        {"shade strip pick to the start colour", 0,
         [](auto& t, MainControls& m) {
             t.pickTarget(0);
             // The point at x 250, y 20 lies in the shade strip, and the colour under it goes to
             // target 0, the start colour.
             QTest::mouseClick(m.shadeStrip, Qt::LeftButton, {}, {250, 20});
         }},
        {"click radius", 1, [](auto&, MainControls& m) { choose(m.click->radiusList, 6); }},
        {"click corners", 1, [](auto&, MainControls& m) { choose(m.click->cornerSetList, 4); }},
        {"click direction", 1, [](auto&, MainControls& m) { choose(m.click->directionList, 1); }},
        {"click border box", 1, [](auto&, MainControls& m) { m.click->borderCheck->click(); }},
        {"normal border colour", 1, [](auto& t, MainControls& m) { t.pickInChooser(m.click->normalBorder, 0x00FFFF); }},
        {"pressed border colour", 1,
         [](auto& t, MainControls& m) { t.pickInChooser(m.click->pressedBorder, 0xFF00FF); }},
        {"normal start colour", 1, [](auto& t, MainControls& m) { t.pickInChooser(m.click->normalStart, 0x010101); }},
        {"normal centre colour", 1, [](auto& t, MainControls& m) { t.pickInChooser(m.click->normalCentre, 0x020202); }},
        {"normal end colour", 1, [](auto& t, MainControls& m) { t.pickInChooser(m.click->normalEnd, 0x030303); }},
        {"pressed start colour", 1, [](auto& t, MainControls& m) { t.pickInChooser(m.click->pressedStart, 0x040404); }},
        {"pressed centre colour", 1,
         [](auto& t, MainControls& m) { t.pickInChooser(m.click->pressedCentre, 0x050505); }},
        {"pressed end colour", 1, [](auto& t, MainControls& m) { t.pickInChooser(m.click->pressedEnd, 0x060606); }},
        {"palette pick to the normal centre", 1,
         [](auto& t, MainControls&) {
             t.pickTarget(1);
             t.clickPalette(7, 4);
         }},
        {"ripple radius", 2, [](auto&, MainControls& m) { choose(m.ripple->radiusList, 10); }},
        {"ripple background colour", 2,
         [](auto& t, MainControls& m) { t.pickInChooser(m.ripple->backgroundColour, 0x336699); }},
        {"ripple colour", 2, [](auto& t, MainControls& m) { t.pickInChooser(m.ripple->rippleColour, 0x996633); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // Shows the row's page and lets the switch repaint before the snapshot, so only the
        // action's own change is measured.
        showPage(test.page);
        pass();
        const Designs before = designs();
        markCanvas();
        test.act(*this, c());
        // The repaint is coalesced, so one pass of the event loop must run before the canvas is
        // compared.
        pass();
        EXPECT_FALSE(designs() == before) << "the action changed nothing";
        EXPECT_TRUE(previewIsCurrent());
    }
}

TEST_F(LiveFeedbackTest, ATabSwitchShowsThatPagesDesign)
{
    choose(c().background->directionList, 3);
    c().click->normalStart->chooseColour(0x0000FF);
    c().ripple->backgroundColour->chooseColour(0x00FF00);
    // The order 1, 2, 0, 2, 1 makes switches in both directions between the pages. Each page keeps
    // the distinct value set above.
    for (int page : {1, 2, 0, 2, 1}) {
        SCOPED_TRACE(page);
        markCanvas();
        showPage(page);
        pass();
        EXPECT_TRUE(previewIsCurrent());
    }
    // The ripple page shows its background colour, not another page's design.
    showPage(2);
    pass();
    // 0x00FF00 is the ripple background colour set above, so the centre pixel shows that the
    // ripple page's own design is painted.
    EXPECT_EQ(canvas().pixel(canvas().width() / 2, canvas().height() / 2), 0x00FF00);
}

TEST_F(LiveFeedbackTest, APreviewShapeChangeRepaintsThePageOnShow)
{
    showPage(2);
    c().ripple->backgroundColour->chooseColour(0x00FF00);
    choose(c().previewShapeList, 3);
    EXPECT_TRUE(previewIsCurrent());
    EXPECT_EQ(canvas().pixel(canvas().width() / 2, canvas().height() / 2), 0x00FF00);
}

TEST_F(LiveFeedbackTest, ABurstOfChangesInOnePassRepaintsOnce)
{
    pass();
    // Fifty colour picks in one pass must not repaint until the event loop runs, and then exactly
    // once. The colours step from 0x010101 at i = 0 to 0x323232 at i = 49, each one different, so
    // every pick changes the design.
    const long long before = window->live->refreshCount();
    pickTarget(0);
    for (int i = 0; i < 50; ++i)
        window->pickColour(static_cast<ColourValue>(0x010101 * (i + 1)));
    EXPECT_EQ(window->live->refreshCount(), before);
    pass();
    EXPECT_EQ(window->live->refreshCount(), before + 1);
    EXPECT_TRUE(previewIsCurrent());
}

// The count is of the lines a reader sees: a document of ten lines is ten
// lines, whether or not its last line ends with a newline.
TEST(XmlViewLines, AFinalNewlineEndsTheLastLineAndStartsNone)
{
    // Each of the ten lines ends in a newline. Dropping the last newline still gives 10, and an
    // extra newline adds an empty eleventh line. Empty text gives 0, a lone newline is one empty
    // line, CRLF counts like LF, and a blank line between two others counts.
    QString tenLines;
    for (int i = 0; i < 10; ++i)
        tenLines += QStringLiteral("<line%1/>\n").arg(i);
    const struct {
        QString text;
        int lines;
    } cases[] = {
        {tenLines, 10},
        {tenLines.chopped(1), 10},
        {tenLines + QStringLiteral("\n"), 11}, // an empty eleventh line, written out
        {QString(), 0},
        {QStringLiteral("\n"), 1},
        {QStringLiteral("<a/>\r\n<b/>\r\n"), 2},
        {QStringLiteral("<a/>\n\n<b/>"), 3},
    };
    XmlView view(nullptr);
    for (const auto& test : cases) {
        view.showFiles({{QStringLiteral("a.xml"), test.text}});
        EXPECT_EQ(view.lineCount->text(), QStringLiteral("共 %1 行").arg(test.lines)) << test.text.toStdString();
    }
}

// The view shows the bytes the export writes, from the same code, after a change.
TEST_F(LiveFeedbackTest, TheXmlViewShowsWhatEachExportWrites)
{
    // The view must open as a separate, non-modal window owned by the main window, with a
    // read-only editor.
    window->runToolbarAction(ToolbarAction::XmlView);
    XmlView* view = window->live->xmlView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(view->isWindow());
    EXPECT_FALSE(view->isModal());
    EXPECT_EQ(view->parentWidget(), window.get());
    EXPECT_TRUE(view->editor->isReadOnly());

    choose(c().background->cornerSetList, 2);
    c().background->centreCheck->click();
    pass();
    const QString background = temp.filePath(QStringLiteral("bg.xml"));
    platform.fileDialogAnswers.push_back(background);
    ExportBackground(*window);
    ASSERT_EQ(view->fileCount(), 1);
    // The view's text, as UTF-8, must equal the bytes the export just wrote to disk.
    EXPECT_EQ(view->text().toUtf8(), ReadBytes(background));
    EXPECT_EQ(view->editor->toPlainText(), view->text());
    // Each line ends with a newline, and that final newline opens no line.
    ASSERT_TRUE(view->text().endsWith(QLatin1Char('\n')));
    // Because the text ends in a newline, the number of newline characters equals the number of
    // lines shown.
    EXPECT_EQ(view->lineCount->text(), QStringLiteral("共 %1 行").arg(view->text().count(QLatin1Char('\n'))));

    showPage(1);
    c().click->borderCheck->click();
    c().click->pressedEnd->chooseColour(0x123456);
    pass();
    const QString click = temp.filePath(QStringLiteral("click.xml"));
    platform.fileDialogAnswers.push_back(click);
    ExportClick(*window);
    EXPECT_EQ(view->text().toUtf8(), ReadBytes(click));

    view->copyButton->click();
    // The copy button puts exactly the shown text on the system clipboard.
    EXPECT_EQ(QApplication::clipboard()->text(), view->text());

    showPage(2);
    choose(c().ripple->radiusList, 5);
    pass();
    // Before any ripple export the files take the default name.
    ASSERT_EQ(view->fileCount(), 2);
    EXPECT_EQ(view->fileName(0), ProjectActions::DefaultRippleName() + QStringLiteral(".xml"));
    platform.fileDialogAnswers.push_back(QDir(platform.desktop).filePath(QStringLiteral("btn_ripple.xml")));
    ExportRipple(*window);
    pass();
    ASSERT_EQ(view->fileCount(), 2);
    // After the export the pair is named from the chosen file: btn_ripple.xml, and btn_ripple2.xml
    // with a 2 before the extension.
    EXPECT_EQ(view->fileName(0), QStringLiteral("btn_ripple.xml"));
    EXPECT_EQ(view->fileName(1), QStringLiteral("btn_ripple2.xml"));
    EXPECT_EQ(view->text().toUtf8(), ReadBytes(QDir(platform.desktop).filePath(QStringLiteral("btn_ripple.xml"))));
    // Choosing file 1 switches both the text and the editor to the second file's contents.
    view->chooseFile(1);
    EXPECT_EQ(view->text().toUtf8(), ReadBytes(QDir(platform.desktop).filePath(QStringLiteral("btn_ripple2.xml"))));
    EXPECT_EQ(view->editor->toPlainText(), view->text());
}

// The ripple's files are shown under the name they were last written as; an
// export that writes nothing leaves the name as it was.
TEST_F(LiveFeedbackTest, TheXmlViewNamesTheRippleAsItWasLastWritten)
{
    showPage(2);
    window->runToolbarAction(ToolbarAction::XmlView);
    XmlView* view = window->live->xmlView();
    platform.fileDialogAnswers.push_back(temp.filePath(QStringLiteral("ok.xml")));
    ExportRipple(*window);
    pass();
    EXPECT_EQ(view->fileName(0), QStringLiteral("ok.xml"));
    // The shown ripple text is the document generated for the current design under the base name
    // ok.
    EXPECT_EQ(view->text(), RippleDocumentsFor(c().ripple->design(), QStringLiteral("ok")).ripple);
    // Both answers make the export fail: one is only an extension, the other lies in a folder that
    // does not exist. Each time the name stays ok.xml and the copy button stays enabled.
    for (const char* failing : {".xml", "missing/later.xml"}) {
        platform.fileDialogAnswers.push_back(temp.filePath(QString::fromUtf8(failing)));
        ExportRipple(*window);
        pass();
        EXPECT_EQ(view->fileName(0), QStringLiteral("ok.xml")) << failing;
        EXPECT_TRUE(view->copyButton->isEnabled());
    }
    EXPECT_EQ(platform.messages.size(), 2u); // the exports' own error boxes
}

TEST_F(LiveFeedbackTest, TheXmlViewButtonOpensAndClosesIt)
{
    QToolBar* toolbar = c().toolbar;
    // QList::value gives a null pointer when there is no twelfth action, so the assertion catches
    // a shorter toolbar instead of crashing. Index 11 is the XML view button.
    QAction* button = toolbar->actions().value(11);
    ASSERT_NE(button, nullptr);
    button->trigger();
    ASSERT_NE(window->live->xmlView(), nullptr);
    EXPECT_TRUE(window->live->xmlView()->isVisible());
    button->trigger();
    EXPECT_FALSE(window->live->xmlView()->isVisible());
}

// Open or closed, and where: each tool window kept between runs in the user's settings.
TEST_F(LiveFeedbackTest, ToolWindowsComeBackAsTheyWereLeft)
{
    const struct {
        const char* name;
        ToolbarAction action;
        std::function<QWidget*(const LiveFeedback&)> window;
        QRect place;
    } cases[] = {
        {"XML view", ToolbarAction::XmlView, [](const LiveFeedback& l) -> QWidget* { return l.xmlView(); },
         QRect(300, 100, 380, 410)},
        {"device preview", ToolbarAction::DevicePreview,
         [](const LiveFeedback& l) -> QWidget* { return l.devicePreview(); }, QRect(320, 90, 400, 380)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Shown, whether an earlier run of the window left it open or not.
        window->show();
        pass();
        pass();
        // An earlier row or a stored setting may already have left the tool open. Running the
        // toggle then would close it, so the action runs only when the tool is absent or hidden.
        if (!c.window(*window->live) || !c.window(*window->live)->isVisible())
            window->runToolbarAction(c.action);
        QWidget* tool = c.window(*window->live);
        ASSERT_NE(tool, nullptr);
        ASSERT_TRUE(tool->isVisible());
        tool->setGeometry(c.place);
        const QRect place = tool->geometry();
        // Destroys the window and builds a new one on the same fake platform, so only what the
        // window stored in the settings carries over.
        const auto reopen = [this] {
            window->close();
            window.reset();
            window = std::make_unique<MainWindow>(platform);
            window->show();
            pass();
            pass();
        };
        reopen();
        ASSERT_NE(c.window(*window->live), nullptr);
        EXPECT_TRUE(c.window(*window->live)->isVisible());
        // The expected geometry is what the tool took after setGeometry, not the requested
        // rectangle, since a window manager may adjust it.
        EXPECT_EQ(c.window(*window->live)->geometry(), place);

        // Closed as the application quits, after the main window, it comes back too.
        window->close();
        // Closing the tool after the main window counts as quitting, so the tool is remembered as
        // open.
        c.window(*window->live)->close();
        reopen();
        ASSERT_NE(c.window(*window->live), nullptr);
        EXPECT_TRUE(c.window(*window->live)->isVisible());

        // Closed by the user, it stays closed the next time.
        c.window(*window->live)->close();
        reopen();
        // A tool the user closed while the main window was open is not created at all on the next
        // start. settle() then lets pending work finish before the next row.
        EXPECT_EQ(c.window(*window->live), nullptr);
        settle();
    }
}

// A sequence of user actions, undone to the start and redone to the end.
TEST_F(LiveFeedbackTest, UndoAndRedoWalkTheWholeSequence)
{
    pass();
    const Designs start = designs();
    const QImage startPreview = canvas().image().copy();
    // The background page's own history is taken so its count and entry texts can be checked
    // directly.
    QUndoStack& history = *window->live->history(DesignKind::Background);

    choose(c().background->radiusList, 4);
    c().background->borderCheck->click();
    pickTarget(2);
    DragThroughPalette(*c().paletteGrid, {{2, 0}, {2, 1}, {2, 2}, {3, 2}, {4, 2}});
    // The drag ends on row 4, column 2, so the end colour becomes that cell's background colour.
    EXPECT_EQ(c().background->design().endColour, FromQColor(c().paletteGrid->item(4, 2)->background().color()));
    pickInChooser(c().background->startColour, 0x00AAFF);
    choose(c().background->directionList, 1);
    pass();
    // Radius, border, one step for the whole drag, the chooser, the direction.
    EXPECT_EQ(history.count(), 5);
    // Entry texts give the old and new value: radius index 4 is 20 dp, up from the default 0.
    EXPECT_EQ(history.text(0), QStringLiteral("半径 0 → 20"));
    EXPECT_EQ(history.text(4), QStringLiteral("方向 从左到右 → 从右到左"));
    const Designs end = designs();
    const QImage endPreview = canvas().image().copy();

    std::vector<BackgroundDesign> seen;
    // Undo runs until the stack is empty, checking after every step that the canvas matches the
    // design just restored. Exactly five steps must be taken.
    while (history.canUndo()) {
        window->live->undoAction->trigger();
        pass();
        EXPECT_TRUE(previewIsCurrent());
        seen.push_back(c().background->design());
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_TRUE(designs() == start);
    EXPECT_EQ(canvas().image(), startPreview);

    // Redoing to the end must restore both the designs and the exact pixels recorded before the
    // undo walk.
    while (history.canRedo()) {
        window->live->redoAction->trigger();
        pass();
    }
    EXPECT_TRUE(designs() == end);
    EXPECT_EQ(canvas().image(), endPreview);
}

// Undo never goes back into the design that was open before a project was opened.
TEST_F(LiveFeedbackTest, OpeningAProjectStartsAFreshHistory)
{
    // Changes on two pages fill two histories, which opening a project must clear.
    choose(c().background->radiusList, 4);
    showPage(1);
    choose(c().click->radiusList, 2);
    BackgroundDesign opened;
    opened.direction = Direction::TopToBottom;
    opened.radiusDp = 45;
    // Answers the question about unsaved changes with Discard, so the open goes ahead.
    platform.questionAnswers.push_back(Answer::Discard);
    OpenProject(*window, DesignKind::Background, writeProject(QStringLiteral("p.ini"), "0", opened));
    ASSERT_EQ(c().background->design(), opened);
    // All three histories are emptied, not only the history of the opened page.
    for (const DesignKind kind : {DesignKind::Background, DesignKind::Click, DesignKind::Ripple})
        EXPECT_EQ(window->live->history(kind)->count(), 0);
    EXPECT_FALSE(window->live->undoAction->isEnabled());
    choose(c().background->directionList, 1);
    // Undoing the one new step returns exactly to the opened design and to an unmodified document,
    // and leaves nothing more to undo.
    window->live->undoAction->trigger();
    EXPECT_EQ(c().background->design(), opened);
    EXPECT_FALSE(window->document->isModified());
    EXPECT_FALSE(window->live->undoAction->isEnabled());
}

TEST_F(LiveFeedbackTest, EachPageHasItsOwnHistoryAndUndoActsOnThePageOnShow)
{
    // Radius index 3 is 10 dp on the background page, and the click change is undone to 0 without
    // touching it. The undo action follows the page on show: disabled on the click page with its
    // empty history, enabled again on the background page.
    choose(c().background->radiusList, 3);
    showPage(1);
    choose(c().click->radiusList, 5);
    window->live->undoAction->trigger();
    EXPECT_EQ(c().click->design().radiusDp, 0);
    EXPECT_EQ(c().background->design().radiusDp, 10);
    EXPECT_FALSE(window->live->undoAction->isEnabled());
    showPage(0);
    EXPECT_TRUE(window->live->undoAction->isEnabled());
}

TEST_F(LiveFeedbackTest, UndoNeverTouchesFiles)
{
    // Exporting after a change and then undoing it must leave the written file byte for byte as it
    // was, while the design goes back to radius 0.
    const QString path = temp.filePath(QStringLiteral("bg.xml"));
    choose(c().background->radiusList, 3);
    platform.fileDialogAnswers.push_back(path);
    ExportBackground(*window);
    const QByteArray written = ReadBytes(path);
    ASSERT_FALSE(written.isEmpty());
    window->live->undoAction->trigger();
    pass();
    EXPECT_EQ(c().background->design().radiusDp, 0);
    EXPECT_EQ(ReadBytes(path), written);
}

TEST_F(LiveFeedbackTest, TheShortcutsRunTheirButtons)
{
    window->show();
    window->activateWindow();
    // Key clicks reach the window's shortcuts only while it is active, so the test waits for
    // activation before sending any.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    // Ctrl+S saves the project, and the status bar says where.
    platform.inputAnswers.push_back(QStringLiteral("mine"));
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    // The queued input answer names the project, so it is saved as mine.ini in the background
    // folder. Pane 1 shows the path with native separators.
    const QString saved = QDir(window->state.BackgroundFolder).filePath(QStringLiteral("mine.ini"));
    ASSERT_TRUE(QFileInfo::exists(saved));
    EXPECT_EQ(c().statusBar->paneText(1), QStringLiteral("已写入 ") + QDir::toNativeSeparators(saved));

    // Ctrl+E generates as the design mode says.
    const QString exported = temp.filePath(QStringLiteral("out.xml"));
    platform.fileDialogAnswers.push_back(exported);
    // Ctrl+E writes to the path given by the queued file dialog answer.
    QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(QFileInfo::exists(exported));
    EXPECT_EQ(c().statusBar->paneText(1), QStringLiteral("已写入 ") + QDir::toNativeSeparators(exported));

    // Ctrl+O asks for a project; Ctrl+N opens the new-project dialog.
    const std::size_t dialogs = platform.fileDialogs.size();
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    // Ctrl+O is checked by counting the dialogs the fake platform recorded and reading the kind of
    // the last one.
    ASSERT_EQ(platform.fileDialogs.size(), dialogs + 1);
    EXPECT_EQ(platform.fileDialogs.back().settings.kind, FileDialogKind::Open);
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_NE(window->newProjectDialog.data(), nullptr);
    if (window->newProjectDialog)
        window->newProjectDialog->close();

    // Ctrl+Z and Ctrl+Shift+Z / Ctrl+Y.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    choose(c().background->radiusList, 2);
    // Radius index 2 is 5 dp. Ctrl+Z undoes to 0, Ctrl+Shift+Z redoes to 5, and Ctrl+Z followed by
    // Ctrl+Y gives 5 again.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(c().background->design().radiusDp, 0);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(c().background->design().radiusDp, 5);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(c().background->design().radiusDp, 5);
}

TEST_F(LiveFeedbackTest, TheRipplePairIsReportedWhenWritten)
{
    ShowPage(*window, DesignKind::Ripple);
    platform.fileDialogAnswers.push_back(QDir(platform.desktop).filePath(QStringLiteral("wave.xml")));
    ExportRipple(*window);
    const QDir desktop(platform.desktop);
    // What was written, then the ripple's note on the Android version it needs.
    const QString written =
        QStringLiteral("已写入 ") + QDir::toNativeSeparators(desktop.absoluteFilePath(QStringLiteral("wave.xml"))) +
        QStringLiteral("、") + QDir::toNativeSeparators(desktop.absoluteFilePath(QStringLiteral("wave2.xml")));
    // The first line lists both written ripple files, each with native separators. The note on the
    // Android version follows after the newline and names the drawable-v21 folder.
    EXPECT_TRUE(c().statusBar->paneText(1).startsWith(written + QLatin1Char('\n')))
        << c().statusBar->paneText(1).toStdString();
    EXPECT_TRUE(c().statusBar->paneText(1).contains(QStringLiteral("drawable-v21/")));
    // A failed write says nothing there and keeps its error box.
    c().statusBar->setPaneText(1, QStringLiteral("完毕！"));
    platform.fileDialogAnswers.push_back(temp.filePath(QStringLiteral("missing/folder/x.xml")));
    ExportBackground(*window);
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(c().statusBar->paneText(1), QStringLiteral("完毕！"));
}

TEST_F(LiveFeedbackTest, TheStatusBarNamesTheProjectTheToolbarActsOn)
{
    // Pane 2 shows the project kind and the file's base name. A new window starts as a background
    // project with no name.
    EXPECT_EQ(c().statusBar->paneText(2), QStringLiteral("工程：xml背景 · 未命名"));
    const QString project = writeProject(QStringLiteral("buttons.ini"), "1", ClickDesign());
    platform.fileDialogAnswers.push_back(project);
    window->runToolbarAction(ToolbarAction::OpenProject);
    EXPECT_EQ(c().statusBar->paneText(2), QStringLiteral("工程：xml点击渐变 · buttons"));
    // Kind 7 matches no page, so the pane shows its no-kind label whatever design the file holds.
    // The name shown is the base name without .ini.
    const QString odd = writeProject(QStringLiteral("odd.ini"), "7", RippleDesign());
    platform.fileDialogAnswers.push_back(odd);
    window->runToolbarAction(ToolbarAction::OpenProject);
    EXPECT_EQ(c().statusBar->paneText(2), QStringLiteral("工程：无类型 · odd"));
}

} // namespace
