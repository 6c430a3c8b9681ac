#pragma once

#include <span>
#include <variant>

class ColourPicker;
class MainWindow;
class QCheckBox;
class QComboBox;
class QString;
struct DesignState;
struct MainControls;

// Toolbar "保存工程": asks for a name and writes the design of the current
// design mode into a project file in that kind's folder.
void SaveProject(MainWindow& window);

// One entry of a project file and the control whose value it stores: a list's
// selected index, a check mark as "1" or "0", or a picker's colour in decimal.
struct ProjectEntry {
    const char* section;
    const char* key;
    std::variant<QComboBox * MainControls::*, QCheckBox * MainControls::*, ColourPicker * MainControls::*> control;
};

// The entries of a kind after its "类型" entry, in the order they are written;
// empty for a kind outside 0..2. Opening reads the same table.
std::span<const ProjectEntry> ProjectEntries(int kind);

// The folder of a kind's project files; empty for a kind outside 0..2.
QString ProjectFolder(const DesignState& state, int kind);

// A typed name that would put the file outside the folder ("a/b", "..", a
// drive-relative "C:x" on Windows) is refused, as is an empty one.
bool IsProjectName(const QString& folder, const QString& name);

// The file of project name in folder: the name as typed, ".ini" appended.
QString ProjectPath(const QString& folder, const QString& name);

// Writes the kind entry and the kind's table into the file at path, keeping
// its other entries; false when the file could not be read or replaced.
bool WriteProject(MainWindow& window, int kind, const QString& path);
