#pragma once

#include "design/design_kind.h"

#include <optional>

class MainWindow;

// What a toolbar button does. Preview and generate follow the design mode of
// the project last opened or created, not the design page on show.
enum class ToolbarAction {
    None,
    NewProject,
    OpenProject,
    ListProjects,
    SaveProject,
    PreviewBackground,
    PreviewClick,
    PreviewRipple,
    ExportBackground,
    ExportClick,
    ExportRipple,
    VersionPage,
    Help,
    XmlView,
};

ToolbarAction ToolbarActionFor(int buttonIndex, std::optional<DesignKind> designMode);
void RunToolbarAction(MainWindow& window, ToolbarAction action);

// The toolbar's button-clicked handler; the index counts separators.
void ToolbarButtonClicked(MainWindow& window, int buttonIndex);
