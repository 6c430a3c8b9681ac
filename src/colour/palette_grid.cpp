#include "colour/palette_grid.h"

#include "app/main_window.h"
#include "colour/palette_text.h"
#include "colour/palette_worker.h"
#include "colour/pick_targets.h"
#include "platform/status_bar.h"
#include "preview/background_preview.h"

#include <QMetaObject>
#include <QTableWidget>
#include <optional>

namespace {

void AddPaletteRow(QTableWidget& grid, int row, const QStringList& pieces)
{
    grid.insertRow(row);
    for (int column = 0; column < 6; ++column) {
        auto* cell = new QTableWidgetItem(pieces[column]);
        cell->setBackground(ToQColor(ParseColourHex(pieces[column])));
        cell->setForeground(QColor(255, 255, 255));
        grid.setItem(row, column, cell);
    }
}

// The colour of a palette cell; row 0 and empty cells hold none.
std::optional<ColourValue> CellColour(const QTableWidget& grid, int row, int column)
{
    const QTableWidgetItem* cell = grid.item(row, column);
    if (row < 1 || !cell || cell->background().style() == Qt::NoBrush)
        return std::nullopt;
    return FromQColor(cell->background().color());
}

} // namespace

void FillPaletteGrid(MainWindow& window, PaletteWorker& worker)
{
    if (!worker.runOnGui([&window] { PaintBackgroundPreview(window); }))
        return;
    const std::vector<QStringList> rows = PaletteRows(PaletteText());
    QTableWidget& grid = *window.c.高级表格1;
    // The rows arrive far faster than a screen refreshes, and repainting the
    // visible cells after each one would cost most of the start-up time: the
    // grid is painted once the rows are in. Clicks reach the rows meanwhile.
    worker.runOnGui([&grid] { grid.setUpdatesEnabled(false); });
    // One waiting call per row, at a fraction of the cost of a call per cell.
    bool filled = true;
    for (std::size_t n = 0; n < rows.size() && filled; ++n) {
        const int row = static_cast<int>(n) + 1;
        filled = worker.runOnGui([&grid, row, &pieces = rows[n]] { AddPaletteRow(grid, row, pieces); });
    }
    const auto finish = [&window, &grid, filled] {
        grid.setUpdatesEnabled(true);
        if (filled)
            window.c.状态条1->setPaneText(1, QStringLiteral("完毕！"));
    };
    // A stopped fill still gives the grid its painting back.
    if (!worker.runOnGui(finish))
        QMetaObject::invokeMethod(&grid, finish, Qt::QueuedConnection);
}

void OnPaletteCurrentCellChanged(MainWindow& window)
{
    const QTableWidget& grid = *window.c.高级表格1;
    const std::optional<ColourValue> colour = CellColour(grid, grid.currentRow(), grid.currentColumn());
    if (!colour)
        return;
    ShowSample(window, *colour);
    RoutePickedColour(window, *colour);
}

void OnPaletteCellClicked(MainWindow& window, int row, int column)
{
    if (const std::optional<ColourValue> colour = CellColour(*window.c.高级表格1, row, column))
        RoutePickedColour(window, *colour);
}
