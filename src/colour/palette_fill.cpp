#include "colour/palette_fill.h"

#include "colour/palette_cells.h"
#include "colour/palette_text.h"

#include <QAbstractItemModel>
#include <QMetaObject>
#include <QTableWidget>
#include <algorithm>
#include <array>

struct PaletteFill::Row {
    std::array<QString, 6> texts;
    std::array<QColor, 6> colours;
};

namespace {

// Enough rows to fill the visible part of the grid in the first pass, few
// enough that a pass stays far below a frame.
constexpr std::size_t BatchRows = 16;

} // namespace

PaletteFill::PaletteFill(QTableWidget& grid, QObject* parent) : QObject(parent), grid_(&grid) {}

PaletteFill::~PaletteFill()
{
    // After the join nothing more is posted, and what is posted but not yet
    // delivered goes with this object.
    stop();
}

void PaletteFill::start()
{
    if (started_ || !grid_)
        return;
    started_ = true;
    finished_ = false;
    // The rows arrive far faster than a screen refreshes, and repainting the
    // visible cells after each one would cost most of the start-up time: the
    // grid is painted once the rows are in. Clicks reach the rows meanwhile.
    grid_->setUpdatesEnabled(false);
    worker_ = std::thread([this] {
        std::vector<Row> rows;
        for (const QStringList& pieces : PaletteRows(PaletteText())) {
            Row& row = rows.emplace_back();
            for (std::size_t column = 0; column < 6; ++column) {
                row.texts[column] = pieces[static_cast<qsizetype>(column)];
                row.colours[column] = ToQColor(ParseColourHex(row.texts[column]));
            }
        }
        if (stopRequested_)
            return;
        QMetaObject::invokeMethod(
            this, [this, rows = std::move(rows)]() mutable { receive(std::move(rows)); }, Qt::QueuedConnection);
    });
}

void PaletteFill::stop()
{
    stopRequested_ = true;
    if (worker_.joinable())
        worker_.join();
    if (finished_)
        return;
    // The rows stay until this object goes: a batch being added may still read them.
    finished_ = true;
    if (grid_)
        grid_->setUpdatesEnabled(true);
}

void PaletteFill::receive(std::vector<Row> rows)
{
    if (finished_)
        return;
    rows_ = std::move(rows);
    addBatch();
}

void PaletteFill::addBatch()
{
    if (finished_)
        return;
    if (!grid_) {
        stop();
        return;
    }
    const std::size_t last = std::min(rowsIn_ + BatchRows, rows_.size());
    // The batch's rows go in at once: a row at a time, the view and its
    // headers would make room for each.
    grid_->model()->insertRows(static_cast<int>(rowsIn_) + 1, static_cast<int>(last - rowsIn_));
    // A handler of the grid's own signals may stop the fill at any row.
    for (; rowsIn_ < last && !finished_; ++rowsIn_) {
        const Row& cells = rows_[rowsIn_];
        const int row = static_cast<int>(rowsIn_) + 1;
        for (std::size_t column = 0; column < 6; ++column) {
            grid_->setItem(row, static_cast<int>(column), new PaletteCell(cells.texts[column], cells.colours[column]));
        }
    }
    if (finished_) {
        // Stopped partway through the batch: the rows made for the rest go again.
        if (grid_ && rowsIn_ < last)
            grid_->model()->removeRows(static_cast<int>(rowsIn_) + 1, static_cast<int>(last - rowsIn_));
        return;
    }
    if (rowsIn_ < rows_.size()) {
        // The next batch waits for the next pass, so that input and painting get theirs in between.
        QMetaObject::invokeMethod(
            this, [this] { addBatch(); }, Qt::QueuedConnection);
        return;
    }
    end();
}

void PaletteFill::end()
{
    if (worker_.joinable())
        worker_.join(); // it ended with its post
    finished_ = true;
    grid_->setUpdatesEnabled(true);
    // The last thing done here: a handler may destroy this object.
    emit filled();
}
