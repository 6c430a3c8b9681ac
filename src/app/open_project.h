#pragma once

class MainWindow;
class QString;

// Toolbar "打开工程": the open dialog, then OpenProject with the file's own kind.
void RunOpenProjectCommand(MainWindow& window);
// Loads the project file at path into the controls of the given kind.
void OpenProject(MainWindow& window, int kind, const QString& path);

// Shows design tab kind and gives the colour tools the targets of that page.
void ShowDesignTab(MainWindow& window, int kind);
