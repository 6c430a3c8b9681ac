#include "colour/palette_grid.h"

#include "app/main_window.h"
#include "colour/palette_text.h"
#include "colour/palette_worker.h"
#include "colour/pick_targets.h"
#include "platform/status_bar.h"
#include "preview/background_preview.h"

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
    // One waiting call per row: the rows still appear one after another, at a
    // fraction of the cost of a call per cell.
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const int row = static_cast<int>(n) + 1;
        if (!worker.runOnGui([&grid, row, &pieces = rows[n]] { AddPaletteRow(grid, row, pieces); }))
            return;
    }
    worker.runOnGui([&window] { window.c.状态条1->setPaneText(1, QStringLiteral("完毕！")); });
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
