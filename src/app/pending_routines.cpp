// Routines the toolbar and the worker reach that are still to be built.
#include "app/main_window.h"
#include "app/new_project_dialog.h"
#include "app/open_project.h"
#include "app/projects_window.h"
#include "app/save_project.h"
#include "colour/palette_grid.h"
#include "preview/background_preview.h"
#include "preview/click_ripple_preview.h"
#include "xmlgen/background_export.h"
#include "xmlgen/click_export.h"
#include "xmlgen/ripple_export.h"

void RunOpenProjectCommand(MainWindow&) {}
void OpenProject(MainWindow&, int, const QString&) {}
void SaveProject(MainWindow&) {}
void ListProjects(MainWindow&) {}
void CreateProject(MainWindow&) {}
void PaintBackgroundPreview(MainWindow&) {}
void ChangePreviewShape(MainWindow&) {}
void PaintClickPreview(MainWindow&, bool) {}
void PaintRipplePreview(MainWindow&) {}
void ExportBackground(MainWindow&) {}
void ExportClick(MainWindow&) {}
void ExportRipple(MainWindow&) {}
void FillPaletteGrid(MainWindow&, PaletteWorker&) {}
