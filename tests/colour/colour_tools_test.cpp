/*
 * Drives the main window's colour tools through WindowTest. These are the pick-target list,
 * routing a picked colour to one of the design pickers, the shade strip and swatch after
 * ShowSample, the palette grid and its background fill, the eyedropper drag, and the window's own
 * colour picker. Tests act through the free functions RebuildPickTargets, RoutePickedColour,
 * ShowSample and the On... handlers, or by sending Qt mouse and key events to the canvases. They
 * then read back picker colours, canvas pixels and the marker's place. platform.screen sets what a
 * screen read returns, and platform.colourAnswers sets what a colour request gets.
 */
#include "colour/eyedropper.h"
#include "colour/palette_grid.h"
#include "colour/pick_targets.h"
#include "platform/canvas_widget.h"
#include "platform/colour_picker.h"
#include "platform/status_bar.h"
#include "platform/tab_control.h"
#include "support/window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

namespace {

// Item texts in list order, so a whole list compares in one check.
QStringList Items(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

class ColourTools : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // settle() lets the palette fill run to its end, so tests in this fixture start with the
        // grid full and the status pane done.
        settle();
    }
    // Every picker a pick may reach, so a test sees which one changed.
    std::vector<ColourPicker*> designPickers() const
    {
        const MainControls& c = window->c;
        return {c.颜色选择器_xml_1, c.颜色选择器_xml_2,      c.颜色选择器_xml_3, c.颜色选择器_xml_4,
                c.颜色选择器_xml_5, c.颜色选择器_t1,         c.颜色选择器_t2,    c.颜色选择器_t3,
                c.颜色选择器_a1,    c.颜色选择器_a2,         c.颜色选择器_a3,    c.颜色选择器_b1,
                c.颜色选择器_b2,    c.颜色选择器_水波背景色, c.颜色选择器_水波色};
    }
    std::vector<ColourValue> pickerColours() const
    {
        // Colours come in designPickers order, so two snapshots compare picker by picker.
        std::vector<ColourValue> colours;
        for (ColourPicker* picker : designPickers())
            colours.push_back(picker->colour());
        return colours;
    }
    // Marks the preview canvas so that a repaint shows.
    void dirtyPreview() { window->c.画板_xml->canvas().setPixel(80, 100, 0x123456); }
    // Any repaint that writes a different colour at (80, 100) clears the mark. One that paints
    // 0x123456 there would read as no repaint.
    bool previewRepainted() const { return window->c.画板_xml->canvas().pixel(80, 100) != 0x123456; }
};

} // namespace

TEST_F(ColourTools, PickTargetsFollowThePageInView)
{
    QComboBox& targets = *window->c.组合框12;
    // Page 1 lists seven targets with a "-" separator at index 3. Each page change rebuilds the
    // list and selects index 0, and page 2 has no targets, which leaves the index at -1.
    window->c.高级选择夹6->setCurrentIndex(1);
    EXPECT_EQ(Items(targets), QStringList({"通常-渐变颜色一", "通常-渐变颜色二", "通常-渐变颜色三", "-",
                                           "点击-渐变颜色一", "点击-渐变颜色二", "点击-渐变颜色三"}));
    EXPECT_EQ(targets.currentIndex(), 0);
    targets.setCurrentIndex(5);
    window->c.高级选择夹6->setCurrentIndex(0);
    EXPECT_EQ(Items(targets), QStringList({"渐变颜色一", "渐变颜色二", "渐变颜色三"}));
    EXPECT_EQ(targets.currentIndex(), 0);
    window->c.高级选择夹6->setCurrentIndex(1);
    EXPECT_EQ(targets.currentIndex(), 0); // the earlier choice of index 5 is not remembered
    window->c.高级选择夹6->setCurrentIndex(2);
    EXPECT_EQ(targets.count(), 0);
    EXPECT_EQ(targets.currentIndex(), -1);
}

// Each row selects a page and a target, routes 0x3366CC and checks that only that row's picker
// took it. The "-" separator and no selection change no picker, and page 2 leaves the preview
// unrepainted.
TEST_F(ColourTools, RoutingTable)
{
    MainControls& c = window->c;
    const struct {
        int page;
        int index; // -1 for no selection
        ColourPicker* target;
        bool repaints;
    } table[] = {
        {0, 0, c.颜色选择器_xml_1, true}, {0, 1, c.颜色选择器_xml_2, true},
        {0, 2, c.颜色选择器_xml_3, true}, {0, -1, nullptr, true},
        {1, 0, c.颜色选择器_t1, true},    {1, 1, c.颜色选择器_t2, true},
        {1, 2, c.颜色选择器_t3, true},    {1, 3, nullptr, true},
        {1, 4, c.颜色选择器_a1, true},    {1, 5, c.颜色选择器_a2, true},
        {1, 6, c.颜色选择器_a3, true},    {1, -1, nullptr, true},
        {2, -1, nullptr, false},
    };
    const ColourValue picked = 0x3366CC;
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << "page " << row.page << " index " << row.index);
        c.高级选择夹6->setCurrentIndex(row.page);
        // Rebuilt for every row, since consecutive rows share a page.
        RebuildPickTargets(*window, row.page);
        c.组合框12->setCurrentIndex(row.index);
        const std::vector<ColourValue> before = pickerColours();
        dirtyPreview();
        RoutePickedColour(*window, picked);
        const std::vector<ColourValue> after = pickerColours();
        const std::vector<ColourPicker*> pickers = designPickers();
        for (std::size_t i = 0; i < pickers.size(); ++i)
            EXPECT_EQ(after[i], pickers[i] == row.target ? picked : before[i])
                << pickers[i]->objectName().toStdString();
        EXPECT_EQ(previewRepainted(), row.repaints);
        if (row.target)
            row.target->setColour(before[std::find(pickers.begin(), pickers.end(), row.target) - pickers.begin()]);
    }
}

TEST_F(ColourTools, TheStartTargetsRouteLikePageZero)
{
    // Before any page change the layout's "选中-" items are in the list.
    QComboBox& targets = *window->c.组合框12;
    // Index 1 holds the layout's own item text until a page change rebuilds the list, and it
    // routes to the second picker just as on page 0.
    ASSERT_EQ(targets.itemText(1), QStringLiteral("选中-渐变颜色二"));
    targets.setCurrentIndex(1);
    RoutePickedColour(*window, 0x010203);
    EXPECT_EQ(window->c.颜色选择器_xml_2->colour(), 0x010203);
}

TEST_F(ColourTools, ShowSampleShadesTheStripAndColoursTheSwatch)
{
    const ColourValue sample = 0x2080E0; // red E0, green 80, blue 20
    ShowSample(*window, sample);
    const Canvas& strip = window->c.画板2->canvas();
    // The strip is 312 pixels wide: white at x 0, the sample near x 156 and near black at x 311,
    // with each channel within 3.
    ASSERT_EQ(strip.width(), 312);
    EXPECT_EQ(strip.pixel(0, 20), 0xFFFFFF);
    const ColourValue middle = strip.pixel(156, 20);
    for (int shift : {0, 8, 16})
        EXPECT_NEAR((middle >> shift) & 0xFF, (sample >> shift) & 0xFF, 3);
    const ColourValue right = strip.pixel(311, 20);
    for (int shift : {0, 8, 16})
        EXPECT_LE((right >> shift) & 0xFF, 3);
    EXPECT_EQ(window->c.画板4->canvas().pixel(28, 21), sample);
    EXPECT_EQ(window->c.画板4->canvas().background(), sample);
}

TEST_F(ColourTools, ChoosingAPaletteCellShowsAndRoutesItsColour)
{
    QTableWidget& grid = *window->c.高级表格1;
    // Cell text is RGB hex, while ColourValue keeps red in the low byte, so text 0000FF arrives as
    // 0xFF0000.
    ASSERT_EQ(grid.item(1, 5)->text(), QStringLiteral("0000FF"));
    dirtyPreview();
    grid.setCurrentCell(1, 5);
    EXPECT_EQ(window->c.颜色选择器_xml_1->colour(), 0xFF0000);
    EXPECT_TRUE(previewRepainted());
    EXPECT_EQ(window->c.画板4->canvas().background(), 0xFF0000);
    EXPECT_EQ(window->c.画板2->canvas().pixel(0, 0), 0xFFFFFF);
    // Masks the high byte two ways, and the two results agree only when that byte is at most 3.
    // For example, 0x02 gives 0x020000 both times, while 0x04 gives 0x040000 against 0.
    EXPECT_EQ(window->c.画板2->canvas().pixel(311, 0) & 0xFF0000, window->c.画板2->canvas().pixel(311, 0) & 0x030000);

    // A click sends the cell's colour to the target now chosen; the sample stays.
    window->c.组合框12->setCurrentIndex(2);
    ShowSample(*window, 0x00FF00);
    OnPaletteCellClicked(*window, 1, 5);
    EXPECT_EQ(window->c.颜色选择器_xml_3->colour(), 0xFF0000);
    EXPECT_EQ(window->c.画板4->canvas().background(), 0x00FF00);
}

TEST_F(ColourTools, RowZeroHoldsNoColour)
{
    const std::vector<ColourValue> before = pickerColours();
    // Row 0 has no items, as TheFilledGrid checks, so choosing it changes no picker and the swatch
    // stays white.
    window->c.高级表格1->setCurrentCell(0, 2);
    OnPaletteCellClicked(*window, 0, 2);
    EXPECT_EQ(pickerColours(), before);
    EXPECT_EQ(window->c.画板4->canvas().background(), 0xFFFFFF);
}

TEST_F(ColourTools, TheFilledGrid)
{
    QTableWidget& grid = *window->c.高级表格1;
    // 158 rows: row 0 is left empty and 157 are filled, matching the rowsInserted count in the
    // next test.
    ASSERT_EQ(grid.rowCount(), 158);
    EXPECT_EQ(grid.columnCount(), 6);
    const struct {
        int row;
        const char* first;
        const char* last;
    } rows[] = {{1, "000000", "0000FF"},   {12, "00FF00", "00FFFF"}, {20, "888800", "8888FF"}, {52, "FFFF00", "FFFFFF"},
                {53, "FF1000", "FF10FF"},  {70, "908090", "9090FF"}, {71, "f9f4dc", "fed71a"}, {72, "f7de98", "f6dead"},
                {156, "e2d849", "f8f4ed"}, {157, "fffef9", "bbb5ac"}};
    // Spot checks each listed row's first and last cell texts, and that every cell's background
    // matches its own hex text with white lettering.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(grid.item(r.row, 0)->text(), QString::fromLatin1(r.first));
        EXPECT_EQ(grid.item(r.row, 5)->text(), QString::fromLatin1(r.last));
        for (int column = 0; column < 6; ++column) {
            const QTableWidgetItem* cell = grid.item(r.row, column);
            ASSERT_NE(cell, nullptr);
            const QString text = cell->text();
            EXPECT_EQ(cell->background().color(), QColor(QStringLiteral("#") + text));
            EXPECT_EQ(cell->foreground().color(), QColor(255, 255, 255));
        }
    }
    EXPECT_EQ(grid.item(0, 0), nullptr);
    EXPECT_EQ(window->c.状态条1->paneText(1), QStringLiteral("完毕！"));
}

// Uses WindowTest itself, whose SetUp does not settle, so these connections are in place before
// any row arrives.
TEST_F(WindowTest, DoneAppearsOnlyAfterTheLastRow)
{
    // The worker waits on the GUI thread for every row, so nothing has arrived yet.
    QTableWidget& grid = *window->c.高级表格1;
    std::vector<int> rowsWhenDone;
    int rowsSeen = 0;
    QObject::connect(grid.model(), &QAbstractItemModel::rowsInserted, [&] {
        ++rowsSeen;
        EXPECT_EQ(window->c.状态条1->paneText(1), QString()) << "row " << rowsSeen;
    });
    // paletteFilled must fire exactly once, with all 158 rows present.
    QObject::connect(window.get(), &MainWindow::paletteFilled, [&] { rowsWhenDone.push_back(grid.rowCount()); });
    settle();
    EXPECT_EQ(rowsSeen, 157);
    EXPECT_EQ(window->c.状态条1->paneText(1), QStringLiteral("完毕！"));
    EXPECT_EQ(rowsWhenDone, std::vector<int>{158});
}

TEST_F(WindowTest, ClosingDuringTheFillEndsCleanly)
{
    // Closes a fresh window after 0 to 19 rounds of event processing, which catches the fill at
    // many points. Each close must leave the worker finished.
    for (int run = 0; run < 20; ++run) {
        auto other = std::make_unique<MainWindow>(platform);
        for (int i = 0; i < run; ++i)
            QCoreApplication::processEvents();
        const int rowsIn = other->c.高级表格1->rowCount();
        other->close();
        EXPECT_TRUE(other->paletteWorker.finished());
        // Closing stopped the fill where it was.
        EXPECT_LE(other->c.高级表格1->rowCount(), rowsIn + 1);
        other.reset();
    }
}

TEST_F(ColourTools, EyedropperDragSamplesTheScreen)
{
    CanvasWidget& dropper = *window->c.画板5;
    const std::vector<ColourValue> before = pickerColours();
    const QImage idle = dropper.picture();
    ColourValue screen = 0x112233;
    platform.screen = [&screen] { return screen; };

    // The press starts the drag: the dropper's picture changes, the cursor takes hot spot (8, 22)
    // and the widget grabs the mouse.
    QTest::mousePress(&dropper, Qt::LeftButton, {}, {5, 5});
    EXPECT_TRUE(window->EyedropperActive);
    EXPECT_NE(dropper.picture(), idle);
    EXPECT_EQ(dropper.cursor().hotSpot(), QPoint(8, 22));
    EXPECT_EQ(QWidget::mouseGrabber(), &dropper);

    // Each move samples platform.screen into the swatch, so changing screen between moves shows up
    // as a new swatch colour.
    QTest::mouseMove(&dropper, {40, 40});
    EXPECT_EQ(window->c.画板4->canvas().background(), 0x112233);
    screen = 0x445566;
    QTest::mouseMove(&dropper, {300, 60});
    EXPECT_EQ(window->c.画板4->canvas().background(), 0x445566);

    // A second press while dragging changes nothing.
    OnEyedropperPressed(*window);
    EXPECT_TRUE(window->EyedropperActive);

    QTest::mouseRelease(&dropper, Qt::LeftButton, {}, {300, 60});
    EXPECT_FALSE(window->EyedropperActive);
    EXPECT_EQ(dropper.picture(), idle);
    EXPECT_EQ(dropper.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    // The release routes nothing; the last sample stays in the swatch.
    EXPECT_EQ(pickerColours(), before);
    EXPECT_EQ(window->c.画板4->canvas().background(), 0x445566);

    // Moves and releases while idle are ignored.
    screen = 0x778899;
    OnEyedropperMoved(*window);
    OnEyedropperReleased(*window);
    EXPECT_EQ(window->c.画板4->canvas().background(), 0x445566);
}

TEST_F(ColourTools, ALostGrabEndsTheDrag)
{
    CanvasWidget& dropper = *window->c.画板5;
    // Both an UngrabMouse event and Escape must end the drag and release the grab.
    for (QEvent::Type lost : {QEvent::UngrabMouse, QEvent::KeyPress}) {
        OnEyedropperPressed(*window);
        ASSERT_TRUE(window->EyedropperActive);
        if (lost == QEvent::KeyPress)
            QTest::keyClick(&dropper, Qt::Key_Escape);
        else {
            QEvent ungrab(QEvent::UngrabMouse);
            QCoreApplication::sendEvent(&dropper, &ungrab);
        }
        EXPECT_FALSE(window->EyedropperActive) << lost;
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        // The next press starts a new drag.
        OnEyedropperPressed(*window);
        EXPECT_TRUE(window->EyedropperActive);
        // Ends the second drag so the next round of the loop begins idle.
        OnEyedropperReleased(*window);
    }
}

TEST_F(ColourTools, AShadePickMovesTheMarkerAndRoutesTheShade)
{
    // The shade comes from the strip as painted, not from a fresh screen read.
    platform.screen = [] { return ColourValue{0x0A0B0C}; };
    ShowSample(*window, ColourFromRgb(0x20, 0x80, 0xC0));
    const Canvas& strip = window->c.画板2->canvas();
    dirtyPreview();
    // At x 0 the strip is white, and with target index 0 the pick lands in 颜色选择器_xml_1. The marker
    // is 10 wide and sits at 382 + x - 4, so x 0 gives 378.
    QTest::mouseClick(window->c.画板2, Qt::LeftButton, {}, {0, 20});
    EXPECT_EQ(window->c.图片框_倒三角->geometry(), QRect(382 - 4, 74, 10, 10));
    EXPECT_EQ(window->c.画板4->canvas().background(), 0xFFFFFF);
    EXPECT_EQ(window->c.颜色选择器_xml_1->colour(), 0xFFFFFF);
    EXPECT_TRUE(previewRepainted());

    // With the "-" target on the click page: marker and swatch move, no picker changes.
    window->c.高级选择夹6->setCurrentIndex(1);
    window->c.组合框12->setCurrentIndex(3);
    const std::vector<ColourValue> before = pickerColours();
    // Read from the painted strip before the click, and asserted not white so that the swatch
    // change is visible.
    const ColourValue shade = strip.pixel(100, 20);
    ASSERT_NE(shade, 0xFFFFFF);
    QTest::mouseClick(window->c.画板2, Qt::LeftButton, {}, {100, 20});
    EXPECT_EQ(window->c.图片框_倒三角->x(), 382 + 100 - 4);
    EXPECT_EQ(window->c.画板4->canvas().background(), shade);
    EXPECT_EQ(pickerColours(), before);
}

TEST_F(ColourTools, APressOnTheStripReleasedElsewherePicksNothing)
{
    ShowSample(*window, ColourFromRgb(0x20, 0x80, 0xC0));
    QTest::mouseClick(window->c.画板2, Qt::LeftButton, {}, {50, 20});
    const QRect marker = window->c.图片框_倒三角->geometry();
    const ColourValue swatch = window->c.画板4->canvas().background();
    const std::vector<ColourValue> before = pickerColours();
    // Qt delivers the release to the strip that got the press, wherever the pointer is.
    for (const QPoint outside : {QPoint(-30, 20), QPoint(400, 20), QPoint(50, -5), QPoint(50, 42), QPoint(312, 41)}) {
        // x 312 and y 42 are one past the strip's last column and row, while -30, 400 and -5 are
        // well outside it.
        QTest::mousePress(window->c.画板2, Qt::LeftButton, {}, {50, 20});
        QTest::mouseRelease(window->c.画板2, Qt::LeftButton, {}, outside);
        EXPECT_EQ(window->c.图片框_倒三角->geometry(), marker) << outside.x() << "," << outside.y();
        EXPECT_EQ(window->c.画板4->canvas().background(), swatch);
        EXPECT_EQ(pickerColours(), before);
    }
    // The last pixel of the strip is still on it.
    QTest::mouseClick(window->c.画板2, Qt::LeftButton, {}, {311, 41});
    // At (311, 41), the last pixel, the pick still happens and the marker moves to 382 + 311 - 4 =
    // 689.
    EXPECT_EQ(window->c.图片框_倒三角->x(), 382 + 311 - 4);
}

TEST_F(ColourTools, TheWindowColourPickerRecoloursTheWindow)
{
    for (int page = 0; page < 3; ++page) {
        window->c.高级选择夹6->setCurrentIndex(page);
        // Queues the colour that platform answers when 颜色选择器_xml_6 asks for one: 0x204060 plus the
        // page, so each page's pick can be told apart.
        platform.colourAnswers.push_back(ColourValue{0x204060 + page});
        QTest::mouseClick(window->c.颜色选择器_xml_6, Qt::LeftButton);
        // The window's palette follows the pick on every page, not only the first.
        EXPECT_EQ(window->palette().color(QPalette::Window), ToQColor(0x204060 + page));
    }
}
