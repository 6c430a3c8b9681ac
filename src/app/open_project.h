#pragma once

#include "design/design_kind.h"

#include <optional>

class MainWindow;
class ProfileFile;
class QString;

// Toolbar "打开工程": the open dialog, then the project with the file's own kind.
void RunOpenProjectCommand(MainWindow& window);
// Opens the project file at path with its own kind, as the open command does.
void OpenProjectFile(MainWindow& window, const QString& path);
// Opens a project already read into file, as if it had been read from path.
void OpenLoadedProject(MainWindow& window, const QString& path, const ProfileFile& file);
// Loads the project file at path into the page of the given kind.
void OpenProject(MainWindow& window, DesignKind kind, const QString& path);

// Shows design tab kind and gives the colour tools the targets of that page.
void ShowDesignTab(MainWindow& window, DesignKind kind);
