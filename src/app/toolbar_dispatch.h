#pragma once

// What a toolbar button does. Save, preview and generate act on the design
// on show.
enum class ToolbarAction {
    None,
    NewProject,
    OpenProject,
    ListProjects,
    SaveProject,
    Preview,
    Export,
    VersionPage,
    Help,
    XmlView,
    DevicePreview,
};

// The action of the button at the index, as the toolbar's table gives it;
// the index counts separators.
ToolbarAction ToolbarActionFor(int buttonIndex);
