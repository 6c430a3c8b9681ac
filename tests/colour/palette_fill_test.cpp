#include "colour/palette_fill.h"
#include "colour/palette_text.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTableWidget>
#include <QThread>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int PaletteRowCount = 157;

// Runs passes of the event loop until `done` holds or half a minute is over:
// a fill that never ends fails the test instead of hanging it.
bool PassUntil(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(30000);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::yieldCurrentThread();
    }
    return done();
}

// Enough passes for anything already posted, and anything that posts itself
// again, to show.
void RunPasses(int passes = 20)
{
    for (int i = 0; i < passes; ++i)
        QCoreApplication::processEvents();
}

// A grid as the palette panel holds it, with its empty first row, and a fill
// beside it under the same owner; the grid goes first when the owner does.
class PaletteFillTest : public ::testing::Test {
protected:
    void SetUp() override { makePanel(); }
    void TearDown() override { delete owner; }

    void makePanel()
    {
        delete owner;
        owner = new QWidget;
        grid = new QTableWidget(1, 6, owner);
        fill = new PaletteFill(*grid, owner);
        filledCount = 0;
        QObject::connect(fill, &PaletteFill::filled, [this] { ++filledCount; });
    }

    QPointer<QWidget> owner;
    QPointer<QTableWidget> grid;
    QPointer<PaletteFill> fill;
    int filledCount = 0;
};

TEST_F(PaletteFillTest, EveryPaletteRowLandsInItsGridRowAndFilledComesOnce)
{
    bool paintedWhileFilling = false;
    QObject::connect(grid->model(), &QAbstractItemModel::rowsInserted,
                     [this, &paintedWhileFilling] { paintedWhileFilling |= grid->updatesEnabled(); });
    int rowsWhenFilled = 0;
    QObject::connect(fill, &PaletteFill::filled, [this, &rowsWhenFilled] { rowsWhenFilled = grid->rowCount(); });
    EXPECT_TRUE(fill->finished()) << "nothing under way before the start";
    fill->start();
    EXPECT_FALSE(fill->finished());
    EXPECT_FALSE(grid->updatesEnabled());
    ASSERT_TRUE(PassUntil([this] { return fill->finished(); }));
    RunPasses();

    EXPECT_EQ(filledCount, 1);
    EXPECT_EQ(rowsWhenFilled, PaletteRowCount + 1);
    EXPECT_FALSE(paintedWhileFilling);
    EXPECT_TRUE(grid->updatesEnabled());
    ASSERT_EQ(grid->rowCount(), PaletteRowCount + 1);
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(grid->item(0, column), nullptr) << "the first row stays empty";

    const struct {
        int row;
        const char* cells;
    } listed[] = {
        {1, "000000 000033 000066 000099 0000CC 0000FF"},   {20, "888800 888888 888888 888888 8888CC 8888FF"},
        {70, "908090 909033 909066 909090 9090CC 9090FF"},  {71, "f9f4dc f7e8aa f8df72 f8df70 fbda41 fed71a"},
        {157, "fffef9 f7f4ed e4dfd7 dad4cb bbb5ac bbb5ac"},
    };
    for (const auto& l : listed) {
        QStringList texts;
        for (int column = 0; column < 6; ++column)
            texts << grid->item(l.row, column)->text();
        EXPECT_EQ(texts.join(' ').toStdString(), l.cells) << "row " << l.row;
    }
    const std::vector<QStringList> rows = PaletteRows(PaletteText());
    for (int row = 1; row <= PaletteRowCount; ++row) {
        for (int column = 0; column < 6; ++column) {
            SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
            const QTableWidgetItem* cell = grid->item(row, column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->text(), rows[static_cast<std::size_t>(row - 1)][column]);
            EXPECT_EQ(cell->background().color(), QColor(QStringLiteral("#") + cell->text()));
            EXPECT_EQ(cell->foreground().color(), QColor(255, 255, 255));
        }
    }

    // The grid takes the palette once.
    fill->start();
    RunPasses();
    EXPECT_EQ(grid->rowCount(), PaletteRowCount + 1);
    EXPECT_EQ(filledCount, 1);
}

TEST_F(PaletteFillTest, RowsArriveOverSeveralPassesOfTheEventLoop)
{
    fill->start();
    // The grid's row count after each pass that changed it.
    std::vector<int> counts;
    QString firstCellSeenPartway;
    ASSERT_TRUE(PassUntil([&] {
        const int count = grid->rowCount();
        if (count != (counts.empty() ? 1 : counts.back())) {
            counts.push_back(count);
            if (count < PaletteRowCount + 1 && firstCellSeenPartway.isEmpty())
                firstCellSeenPartway = grid->item(1, 0)->text();
        }
        return fill->finished();
    }));
    ASSERT_GE(counts.size(), 3u);
    EXPECT_GT(counts.front(), 1);
    EXPECT_LT(counts.front(), PaletteRowCount + 1);
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
    EXPECT_EQ(counts.back(), PaletteRowCount + 1);
    // The rows in so far are whole while the rest are still to come.
    EXPECT_EQ(firstCellSeenPartway, QStringLiteral("000000"));
    EXPECT_EQ(filledCount, 1);
}

TEST_F(PaletteFillTest, StopEndsTheFillWhereItIs)
{
    // Stopped before any pass (the worker may not have posted yet), after the
    // first rows, and further on.
    for (const int passesWithRows : {0, 1, 2, 4}) {
        SCOPED_TRACE(passesWithRows);
        makePanel();
        fill->start();
        int passesSeen = 0;
        int lastCount = 1;
        ASSERT_TRUE(PassUntil([&] {
            if (grid->rowCount() != lastCount) {
                lastCount = grid->rowCount();
                ++passesSeen;
            }
            return passesSeen >= passesWithRows;
        }));
        ASSERT_LT(grid->rowCount(), PaletteRowCount + 1);
        const int rowsIn = grid->rowCount();
        fill->stop();
        EXPECT_TRUE(fill->finished());
        EXPECT_TRUE(grid->updatesEnabled());
        RunPasses();
        EXPECT_EQ(grid->rowCount(), rowsIn);
        EXPECT_EQ(filledCount, 0);
        EXPECT_TRUE(fill->finished());
        EXPECT_TRUE(grid->updatesEnabled());
    }
}

TEST_F(PaletteFillTest, StoppedByAHandlerOfTheGridItLeavesOnlyWholeRows)
{
    // Stopped from a cell's arrival: in the first batch, in its last row, and
    // in the middle of a later batch.
    for (const int stopRow : {1, 3, 16, 21}) {
        SCOPED_TRACE(stopRow);
        makePanel();
        QObject::connect(grid->model(), &QAbstractItemModel::dataChanged, fill,
                         [this, stopRow](const QModelIndex& cell) {
                             if (cell.row() == stopRow && cell.column() == 2)
                                 fill->stop();
                         });
        fill->start();
        ASSERT_TRUE(PassUntil([&] { return fill->finished(); }));
        RunPasses();
        EXPECT_EQ(filledCount, 0);
        // The row being filled is finished; none after it was begun.
        EXPECT_EQ(grid->rowCount(), stopRow + 1);
        for (int row = 1; row < grid->rowCount(); ++row)
            for (int column = 0; column < 6; ++column)
                EXPECT_NE(grid->item(row, column), nullptr) << row << "," << column;
    }
}

TEST_F(PaletteFillTest, AHandlerOfFilledMayEndEverything)
{
    const struct {
        const char* what;
        std::function<void()> act;
        bool gridStays;
    } handlers[] = {
        {"stops the fill", [this] { fill->stop(); }, true},
        {"starts it again", [this] { fill->start(); }, true},
        {"deletes the fill", [this] { delete fill; }, true},
        {"deletes the grid", [this] { delete grid; }, false},
        {"deletes the grid's owner", [this] { delete owner; }, false},
    };
    for (const auto& h : handlers) {
        SCOPED_TRACE(h.what);
        makePanel();
        int calls = 0;
        QObject::connect(
            fill, &PaletteFill::filled, fill,
            [&h, &calls] {
                ++calls;
                h.act();
            },
            Qt::DirectConnection);
        fill->start();
        ASSERT_TRUE(PassUntil([&] { return calls > 0; }));
        RunPasses();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(filledCount, 1);
        EXPECT_EQ(!grid.isNull(), h.gridStays);
        if (grid) {
            EXPECT_EQ(grid->rowCount(), PaletteRowCount + 1);
            EXPECT_TRUE(grid->updatesEnabled());
        }
        if (fill) {
            EXPECT_TRUE(fill->finished());
        }
    }
}

TEST_F(PaletteFillTest, DestroyedMidFillItLeavesTheGridAlone)
{
    // Early runs destroy the fill while its worker is still preparing rows;
    // later ones while the rows go in. Odd runs destroy the whole panel.
    for (int run = 0; run < 24; ++run) {
        SCOPED_TRACE(run);
        makePanel();
        fill->start();
        RunPasses(run / 2);
        const bool wholePanel = run % 2 == 1;
        const int rowsIn = grid->rowCount();
        const int filledBefore = filledCount;
        if (wholePanel)
            delete owner;
        else
            delete fill;
        RunPasses();
        EXPECT_EQ(filledCount, filledBefore);
        if (wholePanel) {
            EXPECT_TRUE(grid.isNull());
        } else {
            EXPECT_EQ(grid->rowCount(), rowsIn);
            EXPECT_TRUE(grid->updatesEnabled());
        }
    }
}

} // namespace
