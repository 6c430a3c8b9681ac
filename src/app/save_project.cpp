/*
 * Saves the current design as a project file. The folder comes from the kind of the design mode,
 * and the file name is the typed name with ".ini" appended. A name that would leave that folder is
 * refused. Otherwise the kind's page design is written into the file. SaveProject prompts for the
 * name, runs these steps in that order, reports a save to the live feedback and shows the outcome
 * in a message box.
 */
#include "app/save_project.h"

#include "app/background_page.h"
#include "app/click_page.h"
#include "app/live_feedback.h"
#include "app/main_window.h"
#include "app/ripple_page.h"
#include "core/profile_file.h"
#include "design/project_format.h"
#include "desktop/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString ProjectFolder(const DesignState& state, DesignKind kind)
{
    switch (kind) {
    case DesignKind::Background:
        return state.BackgroundFolder;
    case DesignKind::Click:
        return state.ClickFolder;
    case DesignKind::Ripple:
        return state.RippleFolder;
    }
    // A value outside the three enumerators gives an empty folder.
    return {};
}

bool IsProjectName(const QString& folder, const QString& name)
{
    // Names with separators and the two dot names are refused before any path is built.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    // Comparing absolute folders also holds for a relative folder. For example, the name "p" in
    // folder F gives F/p.ini, whose folder is F.
    return QFileInfo(ProjectPath(folder, name)).absolutePath() == QDir(folder).absolutePath();
}

QString ProjectPath(const QString& folder, const QString& name)
{
    // For example, the name "a.b" gives "a.b.ini", and a name already ending in ".ini" gets a
    // second ".ini".
    return QDir(folder).filePath(name + QStringLiteral(".ini"));
}

bool WriteProject(MainWindow& window, DesignKind kind, const QString& path)
{
    // All entries go into one copy of the file, which then replaces it in one
    // step: the same content as writing them one by one, and no half-written
    // project when a write fails.
    std::optional<ProfileFile> file = ProfileFile::load(path);
    // Without a loaded file nothing is written and the save counts as failed.
    if (!file)
        return false;
    bool written = false;
    switch (kind) {
    case DesignKind::Background:
        written = WriteProject(*file, window.c.background->design());
        break;
    case DesignKind::Click:
        written = WriteProject(*file, window.c.click->design());
        break;
    case DesignKind::Ripple:
        written = WriteProject(*file, window.c.ripple->design());
        break;
    }
    // save runs only after every entry was written, so a failed write leaves the file on disk as
    // it was.
    return written && file->save(path);
}

void SaveProject(MainWindow& window)
{
    const std::optional<QString> name =
        window.platform.inputText(&window, QCoreApplication::translate("SaveProject", "请输入xml文件名~"),
                                  QCoreApplication::translate("SaveProject", "保存工程"), QString());
    // A cancelled or empty name ends the save silently, with no message.
    if (!name || name->isEmpty())
        return;
    const std::optional<DesignKind> kind = window.state.DesignMode;
    // With no design mode set, nothing is saved and no message is shown.
    if (!kind)
        return;
    const QString folder = ProjectFolder(window.state, *kind);
    const QString path = ProjectPath(folder, *name);
    // The check short-circuits: a refused name never reaches WriteProject and ends in the failure
    // message.
    const bool saved = IsProjectName(folder, *name) && WriteProject(window, *kind, path);
    if (saved)
        window.live->reportWritten({path});
    const QString title = QCoreApplication::translate("SaveProject", "温馨提示:");
    // A background save gets the one-line success message; the other two kinds get a second line
    // pointing to the xml工程 window.
    if (!saved)
        window.platform.showMessage(&window, title, QCoreApplication::translate("SaveProject", "导出xml失败！"),
                                    MessageIcon::Error);
    else if (kind == DesignKind::Background)
        window.platform.showMessage(&window, title, QCoreApplication::translate("SaveProject", "导出xml成功！"),
                                    MessageIcon::Information);
    else
        window.platform.showMessage(
            &window, title, QCoreApplication::translate("SaveProject", "导出xml成功！\r\n请在-xml工程-里查看！"),
            MessageIcon::Information);
}
