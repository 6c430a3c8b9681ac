#include "colour/palette_grid.h"

#include "colour/palette_text.h"
#include "colour/palette_worker.h"

#include <QMetaObject>
#include <QTableWidget>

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

} // namespace

void FillPaletteGrid(QTableWidget& grid, PaletteWorker& worker, const std::function<void()>& firstPreview,
                     const std::function<void()>& filled)
{
    if (!worker.runOnGui(firstPreview))
        return;
    const std::vector<QStringList> rows = PaletteRows(PaletteText());
    // The rows arrive far faster than a screen refreshes, and repainting the
    // visible cells after each one would cost most of the start-up time: the
    // grid is painted once the rows are in. Clicks reach the rows meanwhile.
    worker.runOnGui([&grid] { grid.setUpdatesEnabled(false); });
    // One waiting call per row, at a fraction of the cost of a call per cell.
    bool complete = true;
    for (std::size_t n = 0; n < rows.size() && complete; ++n) {
        const int row = static_cast<int>(n) + 1;
        complete = worker.runOnGui([&grid, row, &pieces = rows[n]] { AddPaletteRow(grid, row, pieces); });
    }
    const auto finish = [&grid, complete, filled] {
        grid.setUpdatesEnabled(true);
        if (complete)
            filled();
    };
    // A stopped fill still gives the grid its painting back.
    if (!worker.runOnGui(finish))
        QMetaObject::invokeMethod(&grid, finish, Qt::QueuedConnection);
}
