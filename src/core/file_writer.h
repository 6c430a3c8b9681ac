#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <cstddef>
#include <functional>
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
// its target; a chain of links that loops is refused. The folder must exist.
[[nodiscard]] FileWriteResult ReplaceFile(const QString& path, QByteArrayView bytes);

// Whether two paths name one file, however they are written: links and
// relative parts resolved. A path to nothing is compared as written.
bool SameFile(const QString& a, const QString& b);

// The image as a PNG file, written as ReplaceFile writes.
[[nodiscard]] FileWriteResult ReplaceFileWithPng(const QString& path, const QImage& image);

// One file of a set written together.
struct FileContent {
    QString path;
    QByteArray bytes;
    // A missing folder is made for it, and removed again if the set is not written.
    bool makeFolder = false;
};

// Replaces every file of the set, all or nothing. Each file is checked and
// written as ReplaceFile does, to a temporary file beside it; only when every
// temporary file holds all its bytes do they take their files' places, one
// after another. If one of those moves fails, the files already replaced get
// their old content back and the files that did not exist are removed again.
// On failure every file is as it was, no temporary file is left, and the
// result names the file that failed. A file named twice (through a link, say)
// is refused.
[[nodiscard]] FileWriteResult ReplaceFiles(const std::vector<FileContent>& files);

// How a set is written. beforeMove is called before each file takes its place
// (its index in files): how a test puts an obstacle in the way of a later move.
struct ReplaceOptions {
    std::function<void(std::size_t)> beforeMove;
    // How long to wait for another write of one of the files to finish.
    int lockWaitMs = 10000;
};

// The same, with options. While a set of more than one file is written, each
// file whose folder exists is locked (a hidden ".NAME.lock" beside it, gone
// afterwards), so that two programs writing the same set one after the other
// never leave one file of each.
[[nodiscard]] FileWriteResult ReplaceFiles(const std::vector<FileContent>& files, const ReplaceOptions& options);
