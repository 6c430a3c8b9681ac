#pragma once

#include <functional>

class PaletteWorker;
class QTableWidget;

// The palette worker's body: the first preview, then the grid's rows one after
// another, then `filled` once the last row is in. Each step runs on the GUI
// thread while the worker waits.
void FillPaletteGrid(QTableWidget& grid, PaletteWorker& worker, const std::function<void()>& firstPreview,
                     const std::function<void()>& filled);
