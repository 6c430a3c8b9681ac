#include "app/save_project.h"

#include "app/design_controls.h"
#include "app/main_window.h"
#include "platform/platform.h"
#include "platform/profile_file.h"

#include <QDir>
#include <QFileInfo>

QString ProjectFolder(const DesignState& state, int kind)
{
    switch (kind) {
    case 0:
        return state.BackgroundFolder;
    case 1:
        return state.ClickFolder;
    case 2:
        return state.RippleFolder;
    default:
        return {};
    }
}

bool IsProjectName(const QString& folder, const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    return QFileInfo(ProjectPath(folder, name)).absolutePath() == QDir(folder).absolutePath();
}

QString ProjectPath(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name + QStringLiteral(".ini"));
}

bool WriteProject(MainWindow& window, int kind, const QString& path)
{
    const std::optional<DesignKind> design = DesignKindFromNumber(kind);
    if (!design)
        return false;
    // All entries go into one copy of the file, which then replaces it in one
    // step: the same content as writing them one by one, and no half-written
    // project when a write fails.
    std::optional<ProfileFile> file = ProfileFile::load(path);
    if (!file)
        return false;
    bool written = false;
    switch (*design) {
    case DesignKind::Background:
        written = WriteProject(*file, ReadBackgroundDesign(window.c));
        break;
    case DesignKind::Click:
        written = WriteProject(*file, ReadClickDesign(window.c));
        break;
    case DesignKind::Ripple:
        written = WriteProject(*file, ReadRippleDesign(window.c));
        break;
    }
    return written && file->save(path);
}

void SaveProject(MainWindow& window)
{
    const std::optional<QString> name =
        window.platform.inputText(&window, QStringLiteral("请输入xml文件名~"), QStringLiteral("保存工程"), QString());
    if (!name || name->isEmpty())
        return;
    const int kind = window.state.DesignMode;
    if (!DesignKindFromNumber(kind))
        return;
    const QString folder = ProjectFolder(window.state, kind);
    const bool saved = IsProjectName(folder, *name) && WriteProject(window, kind, ProjectPath(folder, *name));
    const QString title = QStringLiteral("温馨提示:");
    if (!saved)
        window.platform.showMessage(&window, title, QStringLiteral("导出xml失败！"), MessageIcon::Error);
    else if (kind == 0)
        window.platform.showMessage(&window, title, QStringLiteral("导出xml成功！"), MessageIcon::Information);
    else
        window.platform.showMessage(&window, title, QStringLiteral("导出xml成功！\r\n请在-xml工程-里查看！"),
                                    MessageIcon::Information);
}
