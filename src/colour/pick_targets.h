#pragma once

#include "platform/colour_value.h"

class MainWindow;

// Fills the pick-target list with the pickers of the page now in view.
void RebuildPickTargets(MainWindow& window, int page);
// Puts a picked colour into the chosen picker and repaints the page's preview.
void RoutePickedColour(MainWindow& window, ColourValue colour);
// Shows the colour in the swatch and paints the shade strip from it.
void ShowSample(MainWindow& window, ColourValue colour);
