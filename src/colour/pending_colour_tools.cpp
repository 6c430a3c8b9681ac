// Colour tools still to be built.
#include "app/main_window.h"
#include "colour/palette_grid.h"
#include "colour/pick_targets.h"

void FillPaletteGrid(MainWindow&, PaletteWorker&) {}
void RebuildPickTargets(MainWindow&, int) {}
void RoutePickedColour(MainWindow&, ColourValue) {}
void ShowSample(MainWindow&, ColourValue) {}
