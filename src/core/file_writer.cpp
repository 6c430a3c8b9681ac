#include "core/file_writer.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

namespace {

// Why the file could not be replaced, or nothing when it was.
std::optional<QString> WriteWholeFile(const QString& path, QByteArrayView bytes)
{
    // QFileInfo follows a symbolic link, so a link to a regular file passes.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        return QStringLiteral("not a regular file");
    if (!QFileInfo(existing.absolutePath()).isDir())
        return QStringLiteral("no such folder");

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // Each step is checked on its own: commit() alone can report success after
    // its own flush failed on a full disk, and an empty file then replaces the
    // old one.
    const bool allWritten =
        file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush() && file.error() == QFileDevice::NoError;
    if (!allWritten) {
        const QString reason =
            file.error() == QFileDevice::NoError ? QStringLiteral("short write") : file.errorString();
        // A cancelled save removes its temporary file and leaves the old one.
        file.cancelWriting();
        file.commit();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace

FileWriteResult ReplaceFile(const QString& path, QByteArrayView bytes)
{
    std::optional<QString> reason = WriteWholeFile(path, bytes);
    if (!reason)
        return {true, {}, path};
    if (reason->isEmpty())
        reason = QStringLiteral("write failed");
    return {false, *reason, path};
}

FileWriteResult ReplaceFileWithPng(const QString& path, const QImage& image)
{
    // Encoded in memory first, so that the bytes reach the file through the
    // one checked write.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {false, QStringLiteral("cannot encode the image as PNG"), path};
    return ReplaceFile(path, png);
}
