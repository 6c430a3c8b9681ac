#include "app/toolbar_dispatch.h"

#include "app/exports.h"
#include "app/help.h"
#include "app/live_feedback.h"
#include "app/main_window.h"
#include "app/new_project_dialog.h"
#include "app/open_project.h"
#include "app/previews.h"
#include "app/projects_window.h"
#include "app/save_project.h"

ToolbarAction ToolbarActionFor(int buttonIndex, std::optional<DesignKind> designMode)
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
        // A project whose kind names no design previews like a ripple.
        return designMode == DesignKind::Background ? ToolbarAction::PreviewBackground
               : designMode == DesignKind::Click    ? ToolbarAction::PreviewClick
                                                    : ToolbarAction::PreviewRipple;
    case 7:
        return designMode == DesignKind::Background ? ToolbarAction::ExportBackground
               : designMode == DesignKind::Click    ? ToolbarAction::ExportClick
               : designMode == DesignKind::Ripple   ? ToolbarAction::ExportRipple
                                                    : ToolbarAction::None;
    case 9:
        return ToolbarAction::VersionPage;
    case 10:
        return ToolbarAction::Help;
    case 11:
        return ToolbarAction::XmlView;
    default: // separators 3, 5 and 8
        return ToolbarAction::None;
    }
}

void RunToolbarAction(MainWindow& window, ToolbarAction action)
{
    switch (action) {
    case ToolbarAction::None:
        break;
    case ToolbarAction::NewProject:
        ShowNewProjectDialog(window);
        break;
    case ToolbarAction::OpenProject:
        RunOpenProjectCommand(window);
        break;
    case ToolbarAction::ListProjects:
        ShowProjectsWindow(window);
        break;
    case ToolbarAction::SaveProject:
        SaveProject(window);
        break;
    case ToolbarAction::PreviewBackground:
        PaintBackgroundPreview(window);
        break;
    case ToolbarAction::PreviewClick:
        PaintClickPreview(window, false);
        break;
    case ToolbarAction::PreviewRipple:
        PaintRipplePreview(window);
        break;
    case ToolbarAction::ExportBackground:
        ExportBackground(window);
        break;
    case ToolbarAction::ExportClick:
        ExportClick(window);
        break;
    case ToolbarAction::ExportRipple:
        ExportRipple(window);
        break;
    case ToolbarAction::VersionPage:
        OpenVersionPage(window);
        break;
    case ToolbarAction::Help:
        ShowHelp(window);
        break;
    case ToolbarAction::XmlView:
        window.live->toggleXmlView();
        break;
    }
}

void ToolbarButtonClicked(MainWindow& window, int buttonIndex)
{
    RunToolbarAction(window, ToolbarActionFor(buttonIndex, window.state.DesignMode));
}
