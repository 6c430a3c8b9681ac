// Design-panel option handlers still to be built.
#include "app/design_options.h"
#include "app/main_window.h"

void RefreshDesignOptions(MainWindow&) {}
