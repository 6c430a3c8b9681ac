#pragma once

#include "design/design_kind.h"

class MainWindow;
class QString;
struct DesignState;

// Toolbar "保存工程": asks for a name and writes the design of the current
// design mode into a project file in that kind's folder.
void SaveProject(MainWindow& window);

// The folder of a kind's project files.
QString ProjectFolder(const DesignState& state, DesignKind kind);

// A typed name that would put the file outside the folder ("a/b", "..", a
// drive-relative "C:x" on Windows) is refused, as is an empty one.
bool IsProjectName(const QString& folder, const QString& name);

// The file of project name in folder: the name as typed, ".ini" appended.
QString ProjectPath(const QString& folder, const QString& name);

// Writes the design of the kind's page into the file at path, keeping its
// other entries; false when the file could not be read or replaced.
bool WriteProject(MainWindow& window, DesignKind kind, const QString& path);
