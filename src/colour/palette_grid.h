#pragma once

class MainWindow;
class PaletteWorker;

// The palette worker's body: the first background preview, then the grid's
// rows one after another, then "完毕！" in the status bar.
void FillPaletteGrid(MainWindow& window, PaletteWorker& worker);
