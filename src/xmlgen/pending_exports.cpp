// Exports the toolbar reaches that are still to be built.
#include "app/main_window.h"
#include "xmlgen/background_export.h"
#include "xmlgen/click_export.h"
#include "xmlgen/ripple_export.h"

void ExportBackground(MainWindow&) {}
void ExportClick(MainWindow&) {}
void ExportRipple(MainWindow&) {}
