#pragma once

#include "core/colour_value.h"
#include "design/design_kind.h"

class MainWindow;

// Fills the pick-target list with the pickers of the page now in view.
void RebuildPickTargets(MainWindow& window, DesignKind page);
// Puts a colour picked in the palette panel into the chosen picker of the
// page on show, and repaints that page's preview.
void RoutePickedColour(MainWindow& window, ColourValue colour);
