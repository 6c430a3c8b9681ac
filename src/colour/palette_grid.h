#pragma once

class MainWindow;
class PaletteWorker;

// The palette worker's body: the first background preview, then the grid's
// rows one after another, then "完毕！" in the status bar.
void FillPaletteGrid(MainWindow& window, PaletteWorker& worker);

// The grid's current cell changed: show its colour as the sample and route it.
void OnPaletteCurrentCellChanged(MainWindow& window);
// A cell was clicked: route its colour; the sample stays as it is.
void OnPaletteCellClicked(MainWindow& window, int row, int column);
