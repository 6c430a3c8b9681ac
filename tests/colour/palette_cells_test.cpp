/*
 * Checks the palette grid's cell painting and cell storage against Qt's own behaviour. PaletteGrid
 * builds the grid from PaletteRows(PaletteText()): row 0 stays empty and each later row holds six
 * PaletteCell items, each coloured by its own hex text. The first test grabs the viewport once
 * with a plain QStyledItemDelegate and once with PaletteCellPainter, then compares the two images
 * pixel by pixel for several scroll positions, column widths, a selection and a disabled grid. The
 * other tests check the frame drawn around the keyboard's cell, and that a PaletteCell keeps
 * values set after construction and reports each change through itemChanged.
 */
#include "colour/palette_cells.h"
#include "colour/palette_text.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// The palette grid as the main window holds it: hidden headers, fixed 60 by 20
// cells, the empty first row, then every palette row.
std::unique_ptr<QTableWidget> PaletteGrid()
{
    auto grid = std::make_unique<QTableWidget>();
    grid->resize(384, 348);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setDefaultSectionSize(60);
    grid->verticalHeader()->setDefaultSectionSize(20);
    const std::vector<QStringList> rows = PaletteRows(PaletteText());
    grid->setColumnCount(6);
    // One row more than the palette has, because row 0 stays empty; palette row k goes into grid
    // row k + 1, which is why the loop reads index row - 1.
    grid->setRowCount(static_cast<int>(rows.size()) + 1);
    for (int row = 1; row <= static_cast<int>(rows.size()); ++row)
        for (int column = 0; column < 6; ++column) {
            const QString text = rows[static_cast<std::size_t>(row - 1)][column];
            // The background is the text read as "#rrggbb"; QColor accepts either case, so the
            // lower-case rows from 71 on parse as well.
            grid->setItem(row, column, new PaletteCell(text, QColor(QStringLiteral("#") + text)));
        }
    return grid;
}

// Each delegate passed in is parented to the grid, so it is deleted along with the grid when the
// test case ends.
QImage Painted(QTableWidget& grid, QAbstractItemDelegate* painter)
{
    grid.setItemDelegate(painter);
    return grid.viewport()->grab().toImage();
}

TEST(PaletteCellPainter, PaintsEveryCellAsTheStyleDoes)
{
    const struct {
        const char* name;
        int scrolledTo; // top row
        int columnWidth;
        int selectedRow; // -1: none
        bool enabled;
    } cases[] = {
        {"the first rows, as at start-up", 0, 60, -1, true},
        {"the middle rows", 60, 60, -1, true},
        {"the last rows, lower-case texts", 157, 60, -1, true},
        {"a selected current cell among plain ones", 70, 60, 75, true},
        {"a disabled grid", 100, 60, -1, false},
        {"columns too narrow for the texts", 0, 30, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QTableWidget> grid = PaletteGrid();
        grid->horizontalHeader()->setDefaultSectionSize(c.columnWidth);
        grid->setEnabled(c.enabled);
        grid->show();
        if (c.selectedRow >= 0) {
            grid->setFocus();
            grid->setCurrentCell(c.selectedRow, 2);
        }
        // Row 0 has no item, so a start at 0 scrolls to row 1 instead.
        grid->scrollToItem(grid->item(c.scrolledTo == 0 ? 1 : c.scrolledTo, 0), QAbstractItemView::PositionAtTop);
        QCoreApplication::processEvents();

        // Both images come from the same grid in the same state; the delegate is the only thing
        // that changes between the two grabs.
        const QImage byStyle = Painted(*grid, new QStyledItemDelegate(grid.get()));
        const QImage byPalette = Painted(*grid, new PaletteCellPainter(grid.get()));
        ASSERT_FALSE(byStyle.isNull());
        ASSERT_EQ(byStyle.size(), byPalette.size());
        // The keyboard's cell alone differs: it is framed (see below).
        const QRect focused = c.selectedRow >= 0 ? grid->visualItemRect(grid->currentItem()) : QRect();
        int differing = 0;
        for (int y = 0; y < byStyle.height(); ++y)
            for (int x = 0; x < byStyle.width(); ++x)
                differing += !focused.contains(x, y) && byStyle.pixel(x, y) != byPalette.pixel(x, y);
        EXPECT_EQ(differing, 0);
        // Something was painted: white text on the cells' colours.
        EXPECT_NE(byPalette.pixel(5, 5), byPalette.pixel(byPalette.width() / 2, byPalette.height() / 2));
    }
}

// The style's dotted focus line is lost on a coloured cell; the palette's
// keyboard cell has a frame two pixels wide that stands out from its colour.
TEST(PaletteCellPainter, TheKeyboardsCellIsFramedInAContrastingColour)
{
    const std::unique_ptr<QTableWidget> grid = PaletteGrid();
    grid->setItemDelegate(new PaletteCellPainter(grid.get()));
    grid->show();
    grid->activateWindow();
    grid->setFocus();
    // The first cell, the cell in the last column, and a row that needs scrolling, so the frame is
    // checked at the grid's edges and after a scroll.
    for (const auto& [row, column] : {std::pair{1, 0}, std::pair{1, 5}, std::pair{40, 2}}) {
        grid->setCurrentCell(row, column);
        grid->scrollToItem(grid->currentItem());
        QCoreApplication::processEvents();
        const QImage painted = grid->viewport()->grab().toImage();
        const QRect cell = grid->visualItemRect(grid->currentItem());
        const QColor under = grid->currentItem()->background().color();
        // The frame is white on a dark cell and black on a light one; for example "000000" in row
        // 1 column 0 has grey 0, below 128, so white is expected.
        const QRgb expected = qGray(under.rgb()) < 128 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        // The outer corner and the pixel diagonally inside it prove the frame is two pixels wide;
        // the edge midpoints show the frame runs along the sides and is not only at the corners.
        for (const QPoint at : {cell.topLeft(), cell.topLeft() + QPoint(1, 1), cell.bottomRight(),
                                QPoint(cell.center().x(), cell.top() + 1), QPoint(cell.left(), cell.center().y())})
            EXPECT_EQ(painted.pixel(at) & 0xFFFFFF, expected & 0xFFFFFF)
                << row << "," << column << " at " << at.x() << "," << at.y();
    }
}

TEST(PaletteCell, AValueSetLaterIsKeptAndAnnounced)
{
    QTableWidget grid(2, 1);
    auto* cell = new PaletteCell(QStringLiteral("0000ff"), QColor(0, 0, 255));
    grid.setItem(1, 0, cell);
    EXPECT_EQ(cell->text(), QStringLiteral("0000ff"));
    EXPECT_EQ(cell->background().color(), QColor(0, 0, 255));
    EXPECT_EQ(cell->foreground().color(), QColor(255, 255, 255));

    QSignalSpy changed(&grid, &QTableWidget::itemChanged);
    cell->setText(QStringLiteral("ff0000"));
    cell->setBackground(QColor(255, 0, 0));
    // A change of the edit role counts as a change of the text too, so this third change replaces
    // "ff0000".
    cell->setData(Qt::EditRole, QStringLiteral("00ff00"));
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(cell->text(), QStringLiteral("00ff00")) << "text and edit value are one";
    EXPECT_EQ(cell->background().color(), QColor(255, 0, 0));
    EXPECT_EQ(cell->foreground().color(), QColor(255, 255, 255)) << "what was not set stays";

    // The clone is not in any table, so the unique_ptr owns it and frees it.
    const std::unique_ptr<QTableWidgetItem> copy(cell->clone());
    EXPECT_EQ(copy->text(), QStringLiteral("00ff00"));
    EXPECT_EQ(copy->background().color(), QColor(255, 0, 0));
    EXPECT_EQ(copy->foreground().color(), QColor(255, 255, 255));
}

} // namespace
