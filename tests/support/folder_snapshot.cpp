/*
 * Records a folder tree as a map from each entry's path, relative to the root, to its bytes or a
 * kind marker; two snapshots compare equal only when every entry's name, kind and content match.
 */
#include "support/folder_snapshot.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::map<QString, QByteArray> FolderSnapshot(const QString& root)
{
    std::map<QString, QByteArray> found;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = QDir(root).relativeFilePath(path);
        // The link test comes first because isDir and isFile follow links, so a link to a folder
        // would otherwise be recorded as a folder.
        if (info.isSymbolicLink()) {
            found[name] = "<link to " + info.symLinkTarget().toUtf8() + ">";
        } else if (info.isDir()) {
            found[name] = "<folder>";
        } else if (info.isFile()) {
            found[name] = QFileInfo(path).isReadable() ? ReadFileBytes(path) : QByteArray("<unreadable>");
        } else {
            found[name] = "<special>";
        }
    }
    return found;
}
