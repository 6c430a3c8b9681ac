#include "app/toolbar_dispatch.h"

ToolbarAction ToolbarActionFor(int buttonIndex)
{
    switch (buttonIndex) {
    case 0:
        return ToolbarAction::NewProject;
    case 1:
        return ToolbarAction::OpenProject;
    case 2:
        return ToolbarAction::ListProjects;
    case 4:
        return ToolbarAction::SaveProject;
    case 6:
        return ToolbarAction::Preview;
    case 7:
        return ToolbarAction::Export;
    case 9:
        return ToolbarAction::VersionPage;
    case 10:
        return ToolbarAction::Help;
    case 11:
        return ToolbarAction::XmlView;
    case 12:
        return ToolbarAction::DevicePreview;
    default: // separators 3, 5 and 8
        return ToolbarAction::None;
    }
}
