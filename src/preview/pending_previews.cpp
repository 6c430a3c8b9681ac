// Previews the toolbar reaches that are still to be built.
#include "app/main_window.h"
#include "preview/background_preview.h"
#include "preview/click_ripple_preview.h"

void PaintBackgroundPreview(MainWindow&) {}
void ChangePreviewShape(MainWindow&) {}
void PaintClickPreview(MainWindow&, bool) {}
void PaintRipplePreview(MainWindow&) {}
