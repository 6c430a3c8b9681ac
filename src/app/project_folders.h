#pragma once

#include "app/design_state.h"
#include "design/design_kind.h"

#include <QString>

// The folder that holds the three kind folders.
QString RootWorkingFolder(const QString& runDirectory);

// "Tinterra" and its three kind folders under the run directory. A folder that
// cannot be created is not reported; saving into it fails later and says so.
void CreateWorkingFolders(DesignState& state, const QString& runDirectory);

// The folder of a kind's project files.
QString ProjectFolder(const DesignState& state, DesignKind kind);

// A typed name that would put the file outside the folder ("a/b", "..", a
// drive-relative "C:x" on Windows) is refused, as is an empty one.
bool IsProjectName(const QString& folder, const QString& name);

// Whether the project file at path is a link that leads outside folder (or
// nowhere): a save there would write outside the working folders.
bool LinksOutside(const QString& folder, const QString& path);

// The file of project name in folder: the name as typed, ".ini" appended.
QString ProjectPath(const QString& folder, const QString& name);
