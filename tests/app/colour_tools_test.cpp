/*
 * Exercises the main window's colour tools through Qt's test events and direct calls, checking
 * what each pick changes. The ColourToolsWindow fixture settles the window so the palette fill has
 * finished, and lists every design colour picker in a fixed order so a test can compare all picker
 * colours before and after an action. A colour reaches the pickers by one path: the pick-target
 * list, rebuilt for the design tab in view, chooses which picker of the current page receives it,
 * and each such change repaints the preview and adds one undo step. The palette grid, shade strip,
 * sample swatch and eyedropper are all sources feeding that path, and the platform fixture's
 * screen and colour answers supply what the screen or a colour choice returns.
 */
#include "app/background_page.h"
#include "app/click_page.h"
#include "app/pick_targets.h"
#include "app/ripple_page.h"
#include "colour/colour_tools.h"
#include "support/window_fixture.h"
#include "widgets/canvas_widget.h"
#include "widgets/colour_picker.h"
#include "widgets/status_bar.h"
#include "widgets/tab_control.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>

namespace {

// Returns the box's item texts in index order, so a whole list can be compared with one
// expectation.
QStringList Items(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

// Fixture whose setup runs the event loop until the window is settled, so the palette grid is
// fully filled before any of its tests start.
class ColourToolsWindow : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        settle();
    }
    // Every picker a pick may reach, so a test sees which one changed.
    std::vector<ColourPicker*> designPickers() const
    {
        // The order here fixes the order of pickerColours(), so an index into one list names the
        // same picker in the other.
        const MainControls& c = window->c;
        return {c.background->startColour,  c.background->centreColour, c.background->endColour,
                c.background->borderColour, c.background->shadowColour, c.click->normalStart,
                c.click->normalCentre,      c.click->normalEnd,         c.click->pressedStart,
                c.click->pressedCentre,     c.click->pressedEnd,        c.click->normalBorder,
                c.click->pressedBorder,     c.ripple->backgroundColour, c.ripple->rippleColour};
    }
    // Snapshot of every picker's colour, taken in designPickers() order, for before-and-after
    // comparisons.
    std::vector<ColourValue> pickerColours() const
    {
        std::vector<ColourValue> colours;
        for (ColourPicker* picker : designPickers())
            colours.push_back(picker->colour());
        return colours;
    }
    // Clicks at the centre of the cell's visual rectangle, given in viewport coordinates, so the
    // grid handles it as a real mouse click rather than a direct slot call.
    void clickCell(int row, int column)
    {
        QTableWidget& grid = *window->c.paletteGrid;
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(row, column)).center());
    }
    // A move with no button held, sent where the eyedropper's grab sends it.
    static void moveWithoutButton(QWidget& widget, QPoint at)
    {
        // Both the local and the global position are given, and sendEvent delivers the move at
        // once, without waiting for the event loop.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget.mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&widget, &move);
    }
    // Marks the preview canvas so that a repaint shows.
    void dirtyPreview() { window->c.preview->canvas().setPixel(80, 100, 0x123456); }
    // The preview follows within the pass of the event loop that made the change.
    bool previewRepainted() const
    {
        // Runs pending events first so a repaint queued by the change has happened before the
        // marker pixel is read.
        QCoreApplication::processEvents();
        return window->c.preview->canvas().pixel(80, 100) != 0x123456;
    }
};

} // namespace

TEST_F(ColourToolsWindow, PickTargetsFollowThePageInView)
{
    // The list is shared by all pages; switching the design tab replaces its items and resets the
    // selection.
    QComboBox& targets = *window->c.pickTargetList;
    window->c.designTabs->setCurrentIndex(1);
    // The recorded items keep their places; the border colours follow them.
    EXPECT_EQ(Items(targets),
              QStringList({"通常-渐变颜色一", "通常-渐变颜色二", "通常-渐变颜色三", "-", "点击-渐变颜色一",
                           "点击-渐变颜色二", "点击-渐变颜色三", "通常-边框颜色", "点击-边框颜色"}));
    // The list starts on the first item of the new page.
    EXPECT_EQ(targets.currentIndex(), 0);
    targets.setCurrentIndex(5);
    window->c.designTabs->setCurrentIndex(0);
    // The background page's five targets come back and the selection goes back to index 0,
    // although index 5 was chosen before.
    EXPECT_EQ(Items(targets), QStringList({"渐变颜色一", "渐变颜色二", "渐变颜色三", "边框颜色", "阴影颜色"}));
    EXPECT_EQ(targets.currentIndex(), 0);
    window->c.designTabs->setCurrentIndex(1);
    EXPECT_EQ(targets.currentIndex(), 0); // the earlier choice of index 5 is not remembered
    window->c.designTabs->setCurrentIndex(2);
    // The ripple page lists its ripple colour first and its background colour second.
    EXPECT_EQ(Items(targets), QStringList({"水波颜色", "背景颜色"}));
    EXPECT_EQ(targets.currentIndex(), 0);
}

TEST_F(ColourToolsWindow, RoutingTable)
{
    // Each row picks one colour on one page with one target index and checks that only the
    // expected picker changes; the row with the "-" item and the rows with no selection reach no
    // picker.
    MainControls& c = window->c;
    const struct {
        int page;
        int index; // -1 for no selection
        ColourPicker* target;
        bool repaints; // only a colour that changes the design repaints
    } table[] = {
        {0, 0, c.background->startColour, true},
        {0, 1, c.background->centreColour, true},
        {0, 2, c.background->endColour, true},
        {0, 3, c.background->borderColour, true},
        {0, 4, c.background->shadowColour, true},
        {0, -1, nullptr, false},
        {1, 0, c.click->normalStart, true},
        {1, 1, c.click->normalCentre, true},
        {1, 2, c.click->normalEnd, true},
        {1, 3, nullptr, false},
        {1, 4, c.click->pressedStart, true},
        {1, 5, c.click->pressedCentre, true},
        {1, 6, c.click->pressedEnd, true},
        {1, 7, c.click->normalBorder, true},
        {1, 8, c.click->pressedBorder, true},
        {1, -1, nullptr, false},
        {2, 0, c.ripple->rippleColour, true},
        {2, 1, c.ripple->backgroundColour, true},
        {2, -1, nullptr, false},
    };
    // One fixed colour is picked in every row so the expected value is the same throughout.
    const ColourValue picked = 0x3366CC;
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << "page " << row.page << " index " << row.index);
        c.designTabs->setCurrentIndex(row.page);
        // The list is rebuilt explicitly because setting the tab that is already current may not
        // replace the list; on the first row page 0 is in view and the list still holds the start
        // items.
        RebuildPickTargets(*window->c.pickTargetList, static_cast<DesignKind>(row.page));
        c.pickTargetList->setCurrentIndex(row.index);
        QCoreApplication::processEvents(); // the page switch's own repaint
        const std::vector<ColourValue> before = pickerColours();
        // Clearing the note pane first lets the check below see only what this pick wrote.
        c.statusBar->setPaneText(1, QString());
        // Marked after the page switch's repaint and before the pick, so previewRepainted()
        // reports only the pick's own repaint.
        dirtyPreview();
        window->pickColour(picked);
        const std::vector<ColourValue> after = pickerColours();
        const std::vector<ColourPicker*> pickers = designPickers();
        // Every picker other than the row's target must keep its colour; the object name in the
        // message tells which picker went wrong.
        for (std::size_t i = 0; i < pickers.size(); ++i)
            EXPECT_EQ(after[i], pickers[i] == row.target ? picked : before[i])
                << pickers[i]->objectName().toStdString();
        EXPECT_EQ(previewRepainted(), row.repaints);
        // A pick that reaches no colour says so; one that does leaves the notes alone.
        EXPECT_EQ(c.statusBar->paneText(1).isEmpty(), row.target != nullptr) << c.statusBar->paneText(1).toStdString();
        // Each pick is one step of the page's history, so undoing it puts the colour back.
        if (row.target)
            window->live->undoAction->trigger();
        EXPECT_EQ(pickerColours(), before);
    }
}

TEST_F(ColourToolsWindow, TheStartTargetsRouteLikePageZero)
{
    // Before any page change the layout's "选中-" items are in the list.
    QComboBox& targets = *window->c.pickTargetList;
    // Before any tab change the list holds the layout's own items, not the rebuilt page-0 list.
    ASSERT_EQ(Items(targets),
              QStringList({"选中-渐变颜色一", "选中-渐变颜色二", "选中-渐变颜色三", "选中-边框颜色", "选中-阴影颜色"}));
    const BackgroundPage& page = *window->c.background;
    // These are the background page's pickers, in the same order the page-0 rows of the routing
    // table use.
    const std::vector<ColourPicker*> routed = {page.startColour, page.centreColour, page.endColour, page.borderColour,
                                               page.shadowColour};
    for (int index = 0; index < targets.count(); ++index) {
        targets.setCurrentIndex(index);
        // A distinct colour for each index, so a pick sent to the wrong picker shows: index 0
        // gives 0x010203 and index 4 gives 0x050A0F.
        const ColourValue picked = 0x010203 * static_cast<ColourValue>(index + 1);
        window->pickColour(picked);
        EXPECT_EQ(routed[static_cast<std::size_t>(index)]->colour(), picked) << index;
    }
}

TEST_F(ColourToolsWindow, ShowSampleShadesTheStripAndColoursTheSwatch)
{
    const ColourValue sample = 0x2080E0; // red E0, green 80, blue 20
    window->colourTools->showSample(sample);
    const Canvas& strip = window->c.shadeStrip->canvas();
    // The strip is 312 pixels wide, so its columns run from 0 to 311 and the middle column is 156.
    ASSERT_EQ(strip.width(), 312);
    // The left end of the strip is white.
    EXPECT_EQ(strip.pixel(0, 20), 0xFFFFFF);
    // The middle column matches the sample to within 3 in each of the three bytes.
    const ColourValue middle = strip.pixel(156, 20);
    for (int shift : {0, 8, 16})
        EXPECT_NEAR((middle >> shift) & 0xFF, (sample >> shift) & 0xFF, 3);
    const ColourValue right = strip.pixel(311, 20);
    // Each byte at the right end is at most 3, so the strip ends at or near black.
    for (int shift : {0, 8, 16})
        EXPECT_LE((right >> shift) & 0xFF, 3);
    // The swatch shows the sample both in its painted pixels and in its background colour.
    EXPECT_EQ(window->c.sampleSwatch->canvas().pixel(28, 21), sample);
    EXPECT_EQ(window->c.sampleSwatch->canvas().background(), sample);
}

TEST_F(ColourToolsWindow, ChoosingAPaletteCellShowsAndRoutesItsColour)
{
    QTableWidget& grid = *window->c.paletteGrid;
    // Cell text is written red first, so "0000FF" is a colour with the byte order reversed from
    // ColourValue's, where red is the low byte; it arrives as 0xFF0000.
    ASSERT_EQ(grid.item(1, 5)->text(), QStringLiteral("0000FF"));
    dirtyPreview();
    clickCell(1, 5);
    // On start-up the target list is at index 0, which routes to the background start colour.
    EXPECT_EQ(window->c.background->startColour->colour(), 0xFF0000);
    EXPECT_TRUE(previewRepainted());
    EXPECT_EQ(window->c.sampleSwatch->canvas().background(), 0xFF0000);
    EXPECT_EQ(window->c.shadeStrip->canvas().pixel(0, 0), 0xFFFFFF);
    // The right end of the strip keeps the top byte no higher than 3, that is, close to black.
    EXPECT_EQ(window->c.shadeStrip->canvas().pixel(311, 0) & 0xFF0000,
              window->c.shadeStrip->canvas().pixel(311, 0) & 0x030000);

    // A click sends the cell's colour to the target now chosen; the sample stays.
    window->c.pickTargetList->setCurrentIndex(2);
    window->colourTools->showSample(0x00FF00);
    // Called directly with the same cell as the click above; it routes the cell's colour but does
    // not change the shown sample.
    window->colourTools->onPaletteCellClicked(1, 5);
    EXPECT_EQ(window->c.background->endColour->colour(), 0xFF0000);
    EXPECT_EQ(window->c.sampleSwatch->canvas().background(), 0x00FF00);
}

TEST_F(ColourToolsWindow, RowZeroHoldsNoColour)
{
    const std::vector<ColourValue> before = pickerColours();
    // Row 0 is checked both through a mouse click and through the slot called directly; neither
    // selects a row or changes a colour.
    clickCell(0, 2);
    window->colourTools->onPaletteCellClicked(0, 2);
    EXPECT_EQ(window->c.paletteGrid->currentRow(), -1);
    EXPECT_EQ(pickerColours(), before);
    // The swatch keeps its white starting background.
    EXPECT_EQ(window->c.sampleSwatch->canvas().background(), 0xFFFFFF);
}

TEST_F(ColourToolsWindow, TheFilledGrid)
{
    QTableWidget& grid = *window->c.paletteGrid;
    // 158 rows with six cells each: row 0 is empty and the rest hold colours.
    ASSERT_EQ(grid.rowCount(), 158);
    EXPECT_EQ(grid.columnCount(), 6);
    const struct {
        int row;
        const char* first;
        const char* last;
    } rows[] = {{1, "000000", "0000FF"},   {12, "00FF00", "00FFFF"}, {20, "888800", "8888FF"}, {52, "FFFF00", "FFFFFF"},
                {53, "FF1000", "FF10FF"},  {70, "908090", "9090FF"}, {71, "f9f4dc", "fed71a"}, {72, "f7de98", "f6dead"},
                {156, "e2d849", "f8f4ed"}, {157, "fffef9", "bbb5ac"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(grid.item(r.row, 0)->text(), QString::fromLatin1(r.first));
        EXPECT_EQ(grid.item(r.row, 5)->text(), QString::fromLatin1(r.last));
        for (int column = 0; column < 6; ++column) {
            const QTableWidgetItem* cell = grid.item(r.row, column);
            ASSERT_NE(cell, nullptr);
            const QString text = cell->text();
            // Each cell's background is the colour its own text names, so text and fill always
            // agree.
            EXPECT_EQ(cell->background().color(), QColor(QStringLiteral("#") + text));
            // The foreground colour is white in every cell.
            EXPECT_EQ(cell->foreground().color(), QColor(255, 255, 255));
        }
    }
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(grid.item(0, column)->text(), QString());
        // Row 0 holds no text and is not enabled, so it cannot be chosen.
        EXPECT_FALSE(grid.item(0, column)->flags() & Qt::ItemIsEnabled);
    }
    // Once the fill is over the note pane shows its done message.
    EXPECT_EQ(window->c.statusBar->paneText(1), QStringLiteral("完毕！"));
}

// Uses the plain WindowTest fixture because ColourToolsWindow's setup settles the window, which
// would finish the fill before the signals below are connected.
TEST_F(WindowTest, DoneAppearsOnlyAfterTheLastRow)
{
    // Rows arrive only through the event loop, so none has arrived yet.
    QTableWidget& grid = *window->c.paletteGrid;
    std::vector<int> rowsWhenDone;
    int rowsSeen = 0;
    // Rows go in a batch at a time.
    QObject::connect(grid.model(), &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int last) {
        // Adds up the rows of each batch, since one signal may carry several rows.
        rowsSeen += last - first + 1;
        EXPECT_EQ(window->c.statusBar->paneText(1), QString()) << "rows up to " << rowsSeen;
    });
    // Records the row count each time the fill reports it is done, so a second report or an early
    // one shows in the list.
    QObject::connect(window.get(), &MainWindow::paletteFilled, [&] { rowsWhenDone.push_back(grid.rowCount()); });
    settle();
    // 157 rows are inserted; together with row 0, which already exists, that makes the 158 the
    // done signal sees.
    EXPECT_EQ(rowsSeen, 157);
    EXPECT_EQ(window->c.statusBar->paneText(1), QStringLiteral("完毕！"));
    EXPECT_EQ(rowsWhenDone, std::vector<int>{158});
}

TEST_F(WindowTest, ClosingDuringTheFillEndsCleanly)
{
    // Each run closes a fresh window after a different number of event passes, from none to 19, so
    // the close lands at different points of the fill.
    for (int run = 0; run < 20; ++run) {
        auto other = std::make_unique<MainWindow>(platform);
        for (int i = 0; i < run; ++i)
            QCoreApplication::processEvents();
        const int rowsIn = other->c.paletteGrid->rowCount();
        other->close();
        // The fill is over as soon as close() returns, before the window is destroyed.
        EXPECT_TRUE(other->paletteFill->finished());
        // Closing stopped the fill where it was.
        EXPECT_LE(other->c.paletteGrid->rowCount(), rowsIn + 1);
        // Destroying the window right after the close must not fail while the fill is being
        // stopped.
        other.reset();
    }
}

TEST_F(ColourToolsWindow, EyedropperDragSamplesTheScreen)
{
    CanvasWidget& dropper = *window->c.eyedropper;
    const std::vector<ColourValue> before = pickerColours();
    const QImage idle = dropper.picture();
    ColourValue screen = 0x112233;
    // The lambda reads the variable by reference, so changing screen later changes what the next
    // sample returns.
    platform.screen = [&screen] { return screen; };

    // A press starts picking: the eyedropper swaps its picture, changes its cursor and grabs the
    // mouse.
    QTest::mousePress(&dropper, Qt::LeftButton, {}, {5, 5});
    EXPECT_TRUE(window->colourTools->eyedropperActive());
    EXPECT_NE(dropper.picture(), idle);
    EXPECT_EQ(dropper.cursor().hotSpot(), QPoint(8, 22));
    EXPECT_EQ(QWidget::mouseGrabber(), &dropper);

    // Each move while picking samples the screen and shows the result in the swatch.
    QTest::mouseMove(&dropper, {40, 40});
    EXPECT_EQ(window->c.sampleSwatch->canvas().background(), 0x112233);
    screen = 0x445566;
    QTest::mouseMove(&dropper, {300, 60});
    EXPECT_EQ(window->c.sampleSwatch->canvas().background(), 0x445566);

    // A second press while dragging changes nothing.
    window->colourTools->onEyedropperPressed();
    EXPECT_TRUE(window->colourTools->eyedropperActive());

    // The release ends picking and puts back the idle picture, the arrow cursor and an ungrabbed
    // mouse.
    QTest::mouseRelease(&dropper, Qt::LeftButton, {}, {300, 60});
    EXPECT_FALSE(window->colourTools->eyedropperActive());
    EXPECT_EQ(dropper.picture(), idle);
    EXPECT_EQ(dropper.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    // The release routes nothing; the last sample stays in the swatch.
    EXPECT_EQ(pickerColours(), before);
    EXPECT_EQ(window->c.sampleSwatch->canvas().background(), 0x445566);

    // Moves and releases while idle are ignored.
    screen = 0x778899;
    // Called directly while idle: the new screen colour must not reach the swatch.
    window->colourTools->onEyedropperMoved({300, 60});
    window->colourTools->onEyedropperReleased({300, 60});
    EXPECT_EQ(window->c.sampleSwatch->canvas().background(), 0x445566);
}

TEST_F(ColourToolsWindow, APlainClickOnTheEyedropperPicksUntilTheNextClick)
{
    CanvasWidget& dropper = *window->c.eyedropper;
    const QImage idle = dropper.picture();
    const std::vector<ColourValue> before = pickerColours();
    ColourValue screen = 0x112233;
    platform.screen = [&screen] { return screen; };

    // A full click without a drag also starts picking, and the mouse stays grabbed after the
    // release.
    QTest::mouseClick(&dropper, Qt::LeftButton, {}, {5, 5});
    EXPECT_TRUE(window->colourTools->eyedropperActive());
    EXPECT_EQ(QWidget::mouseGrabber(), &dropper);
    EXPECT_NE(dropper.picture(), idle);
    // With no button held, each move still samples the screen.
    moveWithoutButton(dropper, {200, 60});
    EXPECT_EQ(window->c.sampleSwatch->canvas().background(), 0x112233);

    // The next click, wherever the grab brings it from, takes the colour under it.
    screen = 0x8515C7;
    // Because of the grab the second click is delivered to the eyedropper; it ends picking and
    // leaves the colour from the screen in the swatch.
    QTest::mouseClick(&dropper, Qt::LeftButton, {}, {200, 60});
    EXPECT_FALSE(window->colourTools->eyedropperActive());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(dropper.picture(), idle);
    EXPECT_EQ(window->c.sampleSwatch->canvas().background(), 0x8515C7);
    // Ending a pick by click shows the colour but routes it to no picker.
    EXPECT_EQ(pickerColours(), before);
    // The tooltip mentions the Esc key.
    EXPECT_TRUE(dropper.toolTip().contains(QStringLiteral("Esc")));
}

// The eyedropper is reached and started from the keyboard as a button is,
// and shows when it has the keyboard.
TEST_F(ColourToolsWindow, TheKeyboardReachesTheEyedropperAndSeesWhereItIs)
{
    window->show();
    window->activateWindow();
    CanvasWidget& dropper = *window->c.eyedropper;
    // The eyedropper accepts Tab focus, as a button does.
    EXPECT_NE(dropper.focusPolicy() & Qt::TabFocus, 0);
    // Captured before the focus change, so the next grab can show that focus is drawn.
    const QImage unfocused = dropper.grab().toImage();
    // As Tab moves the focus: the style marks focus that the keyboard moved.
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    dropper.setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(dropper.hasFocus());
    EXPECT_NE(dropper.grab().toImage(), unfocused);

    // Space starts picking and Escape stops it; Return starts it the same way as Space.
    QTest::keyClick(&dropper, Qt::Key_Space);
    EXPECT_TRUE(window->colourTools->eyedropperActive());
    QTest::keyClick(&dropper, Qt::Key_Escape);
    EXPECT_FALSE(window->colourTools->eyedropperActive());
    QTest::keyClick(&dropper, Qt::Key_Return);
    EXPECT_TRUE(window->colourTools->eyedropperActive());
    QTest::keyClick(&dropper, Qt::Key_Escape);
    EXPECT_FALSE(window->colourTools->eyedropperActive());
}

TEST_F(ColourToolsWindow, CancelledPickingPutsTheSampleBack)
{
    CanvasWidget& dropper = *window->c.eyedropper;
    // Showing a blue sample first sets up the strip and swatch that a cancelled pick must restore.
    window->colourTools->showSample(0x0000FF);
    QTest::mouseClick(window->c.shadeStrip, Qt::LeftButton, {}, {60, 20}); // the swatch now differs from the strip
    const ColourValue swatch = window->c.sampleSwatch->canvas().background();
    // copy() takes a deep copy, so later painting of the strip cannot change this snapshot.
    const QImage strip = window->c.shadeStrip->canvas().image().copy();
    const std::vector<ColourValue> before = pickerColours();
    // Every sample during these cases returns green, so a cancel that fails to restore shows as
    // green in the swatch.
    platform.screen = [] { return ColourValue{0x00FF00}; };

    enum class Start { Drag, Click };
    enum class Cancel { Escape, LostGrab, ClickOnTheEyedropper };
    const struct {
        Start start;
        Cancel cancel;
    } cases[] = {{Start::Drag, Cancel::Escape},
                 {Start::Drag, Cancel::LostGrab},
                 {Start::Click, Cancel::Escape},
                 {Start::Click, Cancel::LostGrab},
                 {Start::Click, Cancel::ClickOnTheEyedropper}};
    // Each case starts picking by drag or by click, moves so the swatch shows the screen colour,
    // cancels, and then expects the swatch, the strip and all pickers to be as they were before.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << int(c.start) << " cancel " << int(c.cancel));
        if (c.start == Start::Drag) {
            QTest::mousePress(&dropper, Qt::LeftButton, {}, {5, 5});
            QTest::mouseMove(&dropper, {250, 80});
        } else {
            QTest::mouseClick(&dropper, Qt::LeftButton, {}, {5, 5});
            moveWithoutButton(dropper, {250, 80});
        }
        ASSERT_TRUE(window->colourTools->eyedropperActive());
        ASSERT_EQ(window->c.sampleSwatch->canvas().background(), 0x00FF00);
        switch (c.cancel) {
        case Cancel::Escape:
            QTest::keyClick(&dropper, Qt::Key_Escape);
            break;
        case Cancel::LostGrab: {
            // Sends the event Qt delivers when a widget loses the mouse grab.
            QEvent ungrab(QEvent::UngrabMouse);
            QCoreApplication::sendEvent(&dropper, &ungrab);
            break;
        }
        case Cancel::ClickOnTheEyedropper:
            // The pointer is brought back onto the eyedropper before the click that ends picking
            // there.
            moveWithoutButton(dropper, {10, 10});
            QTest::mouseClick(&dropper, Qt::LeftButton, {}, {10, 10});
            break;
        }
        EXPECT_FALSE(window->colourTools->eyedropperActive());
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        EXPECT_EQ(window->c.sampleSwatch->canvas().background(), swatch);
        EXPECT_EQ(window->c.shadeStrip->canvas().image(), strip);
        EXPECT_EQ(pickerColours(), before);
        // A drag still ends only at its release.
        if (c.start == Start::Drag)
            QTest::mouseRelease(&dropper, Qt::LeftButton, {}, {250, 80});
        EXPECT_FALSE(window->colourTools->eyedropperActive());
    }
}

TEST_F(ColourToolsWindow, ClickingTheSampleAppliesItsExactColour)
{
    MainControls& c = window->c;
    CanvasWidget& swatch = *c.sampleSwatch;
    // A colour the strip's cells only come near.
    const ColourValue exact = ColourFromRgb(0xC7, 0x15, 0x85);
    platform.screen = [exact] { return exact; };
    const struct {
        int page;
        int index;
        ColourPicker* target;
    } cases[] = {{0, 0, c.background->startColour},
                 {0, 4, c.background->shadowColour},
                 {1, 8, c.click->pressedBorder},
                 {2, 1, c.ripple->backgroundColour}};
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "page " << row.page << " index " << row.index);
        c.designTabs->setCurrentIndex(row.page);
        c.pickTargetList->setCurrentIndex(row.index);
        // A drag off the window sets the swatch to the screen colour without routing it anywhere.
        QTest::mousePress(c.eyedropper, Qt::LeftButton, {}, {5, 5});
        QTest::mouseMove(c.eyedropper, {-200, 70});
        QTest::mouseRelease(c.eyedropper, Qt::LeftButton, {}, {-200, 70});
        // The target must not already hold the colour, or the check after the click would prove
        // nothing.
        ASSERT_NE(row.target->colour(), exact);
        // History of the page in view, so its step count can be compared after the click.
        const QUndoStack& history = *window->live->history(static_cast<DesignKind>(row.page));
        const int steps = history.count();

        // A press dragged off the swatch applies nothing.
        QTest::mousePress(&swatch, Qt::LeftButton, {}, {20, 20});
        QTest::mouseRelease(&swatch, Qt::LeftButton, {}, {80, 20});
        EXPECT_NE(row.target->colour(), exact);

        // A full click on the swatch sends its exact colour to the target and adds one undo step.
        QTest::mouseClick(&swatch, Qt::LeftButton, {}, {20, 20});
        EXPECT_EQ(row.target->colour(), exact);
        EXPECT_EQ(history.count(), steps + 1);
    }
    // The swatch has a tooltip.
    EXPECT_FALSE(swatch.toolTip().isEmpty());
}

TEST_F(ColourToolsWindow, TheKeyboardWalksThePalettePickingOnlyWithEnterOrSpace)
{
    window->show();
    // The window must be active for key clicks to move focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTableWidget& grid = *window->c.paletteGrid;
    QComboBox& targets = *window->c.pickTargetList;
    const QUndoStack& history = *window->live->history(DesignKind::Background);
    const std::vector<ColourValue> before = pickerColours();
    // Reads a cell's fill back as a ColourValue to compare with pickers and the swatch.
    const auto cellColour = [&grid](int row, int column) {
        return FromQColor(grid.item(row, column)->background().color());
    };

    targets.setFocus(Qt::OtherFocusReason);
    QTest::keyClick(&targets, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &grid);
    // Tab into the grid makes row 1 current, since row 0 is not enabled.
    EXPECT_EQ(grid.currentRow(), 1); // the empty row 0 takes no focus
    // Walking picks nothing, and row 0 is never reached.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_PageUp})
        QTest::keyClick(&grid, key);
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.currentColumn(), 2);
    EXPECT_EQ(pickerColours(), before);
    EXPECT_EQ(window->c.sampleSwatch->canvas().background(), 0xFFFFFF);
    // No undo step was added while walking.
    EXPECT_EQ(history.count(), 0);

    // Enter and Space each pick the current cell: its colour is shown and routed, one step each.
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(window->c.background->startColour->colour(), cellColour(1, 2));
    EXPECT_EQ(window->c.sampleSwatch->canvas().background(), cellColour(1, 2));
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(window->c.background->startColour->colour(), cellColour(2, 2));
    // Each keyboard pick is one step of the background page's history.
    EXPECT_EQ(history.count(), 2);

    // Tab and Shift+Tab leave the grid, and passing through it picks nothing.
    QTest::keyClick(&grid, Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    EXPECT_NE(next, &grid);
    QTest::keyClick(next, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &grid);
    QTest::keyClick(&grid, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &targets);
    EXPECT_EQ(history.count(), 2);
    EXPECT_EQ(window->c.background->startColour->colour(), cellColour(2, 2));
}

TEST_F(ColourToolsWindow, AShadePickMovesTheMarkerAndRoutesTheShade)
{
    // The shade comes from the strip as painted, not from a fresh screen read.
    platform.screen = [] { return ColourValue{0x0A0B0C}; };
    window->colourTools->showSample(ColourFromRgb(0x20, 0x80, 0xC0));
    const Canvas& strip = window->c.shadeStrip->canvas();
    dirtyPreview();
    QTest::mouseClick(window->c.shadeStrip, Qt::LeftButton, {}, {0, 20});
    // The marker is 10 by 10 and its left edge sits at the strip's column plus 382 minus 4, so a
    // click at column 0 puts it at x 378.
    EXPECT_EQ(window->c.shadeMarker->geometry(), QRect(382 - 4, 74, 10, 10));
    EXPECT_EQ(window->c.sampleSwatch->canvas().background(), 0xFFFFFF);
    EXPECT_EQ(window->c.background->startColour->colour(), 0xFFFFFF);
    EXPECT_TRUE(previewRepainted());

    // With the "-" target on the click page: marker and swatch move, no picker changes.
    window->c.designTabs->setCurrentIndex(1);
    // Index 3 on the click page is the "-" item, which receives no colour.
    window->c.pickTargetList->setCurrentIndex(3);
    const std::vector<ColourValue> before = pickerColours();
    // The expected shade is read from the painted strip, and it must differ from white so this
    // pick is told apart from the one above.
    const ColourValue shade = strip.pixel(100, 20);
    ASSERT_NE(shade, 0xFFFFFF);
    QTest::mouseClick(window->c.shadeStrip, Qt::LeftButton, {}, {100, 20});
    // Column 100 places the marker at 382 + 100 - 4 = 478.
    EXPECT_EQ(window->c.shadeMarker->x(), 382 + 100 - 4);
    EXPECT_EQ(window->c.sampleSwatch->canvas().background(), shade);
    EXPECT_EQ(pickerColours(), before);
    // ... and the status line says why nothing changed.
    EXPECT_EQ(window->c.statusBar->paneText(1), QStringLiteral("“-”不接收颜色：请在目标列表中选一个颜色"));
}

TEST_F(ColourToolsWindow, APressOnTheStripReleasedElsewherePicksNothing)
{
    window->colourTools->showSample(ColourFromRgb(0x20, 0x80, 0xC0));
    QTest::mouseClick(window->c.shadeStrip, Qt::LeftButton, {}, {50, 20});
    // Marker, swatch and pickers are recorded after one real pick, so any later change shows.
    const QRect marker = window->c.shadeMarker->geometry();
    const ColourValue swatch = window->c.sampleSwatch->canvas().background();
    const std::vector<ColourValue> before = pickerColours();
    // Qt delivers the release to the strip that got the press, wherever the pointer is.
    for (const QPoint outside : {QPoint(-30, 20), QPoint(400, 20), QPoint(50, -5), QPoint(50, 42), QPoint(312, 41)}) {
        QTest::mousePress(window->c.shadeStrip, Qt::LeftButton, {}, {50, 20});
        QTest::mouseRelease(window->c.shadeStrip, Qt::LeftButton, {}, outside);
        EXPECT_EQ(window->c.shadeMarker->geometry(), marker) << outside.x() << "," << outside.y();
        EXPECT_EQ(window->c.sampleSwatch->canvas().background(), swatch);
        EXPECT_EQ(pickerColours(), before);
    }
    // The last pixel of the strip is still on it.
    QTest::mouseClick(window->c.shadeStrip, Qt::LeftButton, {}, {311, 41});
    // The marker goes to 382 + 311 - 4 = 689.
    EXPECT_EQ(window->c.shadeMarker->x(), 382 + 311 - 4);
}

TEST_F(ColourToolsWindow, TheWindowColourPickerRecoloursTheWindow)
{
    for (int page = 0; page < 3; ++page) {
        window->c.designTabs->setCurrentIndex(page);
        // One answer is added before each click, a different value for each page, so each page's
        // check sees its own colour.
        platform.colourAnswers.push_back(ColourValue{0x204060 + page});
        QTest::mouseClick(window->c.windowColour, Qt::LeftButton);
        // The window's palette takes the answered colour whichever design page is in view.
        EXPECT_EQ(window->palette().color(QPalette::Window), ToQColor(0x204060 + page));
    }
}
