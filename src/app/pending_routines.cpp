// Project routines the toolbar reaches that are still to be built.
#include "app/design_options.h"
#include "app/main_window.h"
#include "app/new_project_dialog.h"
#include "app/open_project.h"
#include "app/projects_window.h"
#include "app/save_project.h"

void RunOpenProjectCommand(MainWindow&) {}
void OpenProject(MainWindow&, int, const QString&) {}
void SaveProject(MainWindow&) {}
void ListProjects(MainWindow&) {}
void CreateProject(MainWindow&) {}
