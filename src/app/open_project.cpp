#include "app/open_project.h"

#include "app/background_page.h"
#include "app/click_page.h"
#include "app/live_feedback.h"
#include "app/main_window.h"
#include "app/open_drawable.h"
#include "app/pick_routing.h"
#include "app/previews.h"
#include "app/ripple_page.h"
#include "app/start_up.h"
#include "core/profile_file.h"
#include "design/project_format.h"
#include "desktop/common_file_dialog.h"
#include "widgets/tab_control.h"

#include <QCoreApplication>
#include <QSignalBlocker>

namespace {

ProfileFile LoadOrEmpty(const QString& path)
{
    // An unreadable file opens like one with every entry missing.
    return ProfileFile::load(path).value_or(ProfileFile());
}

// Opens the project at path; `loaded` is its file when the caller has read it
// already, so that the open command reads the file once. A kind that names no
// design only sets the title and the design mode.
void OpenProjectFrom(MainWindow& window, std::optional<DesignKind> kind, const QString& path, const ProfileFile* loaded)
{
    if (QWidget* projects = window.projectsWindow) {
        // Opening may run inside the projects window's own double-click, so
        // it goes once that event is done.
        window.projectsWindow = nullptr;
        projects->hide();
        projects->deleteLater();
    }
    window.setWindowTitle(window.state.TitlePrefix + path);
    window.state.DesignMode = kind;
    window.state.ProjectFile = path;
    window.live->showProject();
    if (!kind)
        return;

    std::optional<ProfileFile> readHere;
    const ProfileFile& file = loaded ? *loaded : readHere.emplace(LoadOrEmpty(path));
    switch (*kind) {
    case DesignKind::Background:
        window.c.background->setDesign(ReadBackgroundProject(file));
        break;
    case DesignKind::Click:
        window.c.click->setDesign(ReadClickProject(file));
        break;
    case DesignKind::Ripple:
        window.c.ripple->setDesign(ReadRippleProject(file));
        break;
    }
    // The tab first: the preview's border goes by the page on show.
    ShowDesignTab(window, *kind);
    switch (*kind) {
    case DesignKind::Background:
        PaintBackgroundPreview(window);
        break;
    case DesignKind::Click:
        PaintClickPreview(window, false);
        break;
    case DesignKind::Ripple:
        PaintRipplePreview(window);
        break;
    }
    // Opening is one step of the page's history.
    window.live->recordShownDesign(*kind);
}

} // namespace

void ShowDesignTab(MainWindow& window, DesignKind kind)
{
    {
        // The explicit rebuild below serves whether the page changes or not.
        const QSignalBlocker quiet(window.c.designTabs);
        window.c.designTabs->setCurrentIndex(DesignKindNumber(kind));
    }
    RebuildPickTargets(window, kind);
    window.live->refresh();
}

void OpenProject(MainWindow& window, DesignKind kind, const QString& path)
{
    OpenProjectFrom(window, kind, path, nullptr);
}

void RunOpenProjectCommand(MainWindow& window)
{
    CommonFileDialog& dialog = *window.c.fileDialog;
    dialog.settings.kind = FileDialogKind::Open;
    dialog.settings.filter =
        QCoreApplication::translate("OpenProject", "xml配置文件（*.ini）|*.ini|Android drawable（*.xml）|*.xml");
    dialog.settings.initialFolder = RootWorkingFolder(window.platform.runDirectory());
    dialog.settings.defaultExtension = QStringLiteral("ini");
    const std::optional<QString> path = dialog.show();
    if (path)
        OpenChosenFile(window, *path);
}

void OpenProjectFile(MainWindow& window, const QString& path)
{
    OpenLoadedProject(window, path, LoadOrEmpty(path));
}

void OpenLoadedProject(MainWindow& window, const QString& path, const ProfileFile& file)
{
    OpenProjectFrom(window, DesignKindFromNumber(ReadProjectKind(file)), path, &file);
}
