#include "app/open_project.h"

#include "app/design_controls.h"
#include "app/design_options.h"
#include "app/main_window.h"
#include "app/start_up.h"
#include "colour/pick_targets.h"
#include "design/project_format.h"
#include "platform/common_file_dialog.h"
#include "platform/profile_file.h"
#include "platform/tab_control.h"
#include "preview/background_preview.h"
#include "preview/click_ripple_preview.h"

#include <QSignalBlocker>
#include <algorithm>
#include <climits>
#include <optional>

namespace {

int ReadKind(const ProfileFile& file)
{
    return int(std::clamp<long long>(ReadProjectKind(file), INT_MIN, INT_MAX));
}

ProfileFile LoadOrEmpty(const QString& path)
{
    // An unreadable file opens like one with every entry missing.
    return ProfileFile::load(path).value_or(ProfileFile());
}

void PaintPreviewOf(MainWindow& window, int kind)
{
    if (kind == 0)
        PaintBackgroundPreview(window);
    else if (kind == 1)
        PaintClickPreview(window, false);
    else
        PaintRipplePreview(window);
}

} // namespace

void ShowDesignTab(MainWindow& window, int kind)
{
    {
        // The explicit rebuild below serves whether the page changes or not.
        const QSignalBlocker quiet(window.c.高级选择夹6);
        window.c.高级选择夹6->setCurrentIndex(kind);
    }
    RebuildPickTargets(window, kind);
}

// Opens the project at path; `loaded` is its file when the caller has read it
// already, so that the open command reads the file once.
static void OpenProjectFrom(MainWindow& window, int kind, const QString& path, const ProfileFile* loaded)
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
    const std::optional<DesignKind> design = DesignKindFromNumber(kind);
    if (!design)
        return;

    std::optional<ProfileFile> readHere;
    const ProfileFile& file = loaded ? *loaded : readHere.emplace(LoadOrEmpty(path));
    switch (*design) {
    case DesignKind::Background:
        ApplyBackgroundDesign(window.c, ReadBackgroundProject(file));
        break;
    case DesignKind::Click:
        ApplyClickDesign(window.c, ReadClickProject(file));
        break;
    case DesignKind::Ripple:
        ApplyRippleDesign(window.c, ReadRippleProject(file));
        break;
    }
    // Enable rules and the kept gradient angles follow the loaded controls.
    RefreshDesignOptions(window);
    // The tab first: the preview's border goes by the page on show.
    ShowDesignTab(window, kind);
    PaintPreviewOf(window, kind);
}

void OpenProject(MainWindow& window, int kind, const QString& path)
{
    OpenProjectFrom(window, kind, path, nullptr);
}

void RunOpenProjectCommand(MainWindow& window)
{
    CommonFileDialog& dialog = *window.c.通用对话框1;
    dialog.settings.kind = FileDialogKind::Open;
    dialog.settings.filter = QStringLiteral("xml配置文件（*.ini）|*.ini");
    dialog.settings.initialFolder = RootWorkingFolder(window.platform.runDirectory());
    dialog.settings.defaultExtension = QStringLiteral("ini");
    const std::optional<QString> path = dialog.show();
    if (!path)
        return;
    const ProfileFile file = LoadOrEmpty(*path);
    OpenProjectFrom(window, ReadKind(file), *path, &file);
    window.setWindowTitle(window.state.TitlePrefix + *path);
}
