#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <vector>

// The outcome of a write: the file at `path` holds the bytes, or it is as it
// was before and `reason` says why the write did not happen.
struct FileWriteResult {
    bool written = false;
    QString reason;
    QString path;

    explicit operator bool() const { return written; }
};

// Replaces the whole content of the file at path with bytes, in one step: the
// bytes go to a temporary file beside it, which takes the file's place only
// once every byte has reached it. On any failure the temporary file is removed
// and the old file keeps every byte. A path that names something other than a
// regular file (a folder, a device, a pipe, a socket) is refused: the swap
// would put a regular file in its place. A symbolic link is written through to
// its target. The folder must exist.
[[nodiscard]] FileWriteResult ReplaceFile(const QString& path, QByteArrayView bytes);

// The image as a PNG file, written as ReplaceFile writes.
[[nodiscard]] FileWriteResult ReplaceFileWithPng(const QString& path, const QImage& image);
