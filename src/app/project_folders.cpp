/*
 * Lays out the working folders under the run directory: a root folder with one subfolder per
 * design kind, whose paths are stored in the design state and looked up by kind. Project names
 * become .ini paths inside those folders.
 */
#include "app/project_folders.h"

#include <QDir>
#include <QFileInfo>

QString RootWorkingFolder(const QString& runDirectory)
{
    return QDir(runDirectory).filePath(QStringLiteral("Tinterra"));
}

static QString EnsureFolder(const QString& path)
{
    // Only a missing path is made, with a single-level mkdir, so the root must be made before its
    // subfolders; the path is returned whether or not mkdir succeeds.
    if (!QFileInfo::exists(path))
        QDir().mkdir(path);
    return path;
}

void CreateWorkingFolders(DesignState& state, const QString& runDirectory)
{
    const QDir root(EnsureFolder(RootWorkingFolder(runDirectory)));
    state.BackgroundFolder = EnsureFolder(root.filePath(QStringLiteral("xml背景")));
    state.ClickFolder = EnsureFolder(root.filePath(QStringLiteral("xml点击")));
    state.RippleFolder = EnsureFolder(root.filePath(QStringLiteral("xml水波")));
}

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
    return {};
}

bool IsProjectName(const QString& folder, const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    // The resolved parent must still be the folder itself: folder /w with name a gives /w/a.ini,
    // whose parent is /w.
    return QFileInfo(ProjectPath(folder, name)).absolutePath() == QDir(folder).absolutePath();
}

QString ProjectPath(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name + QStringLiteral(".ini"));
}

bool LinksOutside(const QString& folder, const QString& path)
{
    const QFileInfo link(path);
    if (!link.isSymLink())
        return false;
    // A link that leads nowhere (or round in a loop) has no project to keep.
    const QString target = link.canonicalFilePath();
    const QString root = QFileInfo(folder).canonicalFilePath();
    // An empty canonical path for the target or the folder counts as outside, like a target in
    // another folder.
    return target.isEmpty() || root.isEmpty() || QFileInfo(target).absolutePath() != root;
}
