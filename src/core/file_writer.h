#pragma once

#include "core/file_failure.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// The outcome of a write: the file at `path` holds the bytes, or it is as it
// was before and `failure` says why the write did not happen.
struct FileWriteResult {
    bool written = false;
    FileFailure failure;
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
// A read-only file (one without its owner's write permission, or one the
// program may not write) is refused as ReadOnly, whoever runs it.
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
    // The most bytes EditFiles reads of one file; a larger file is not read.
    qint64 readLimit = 8 * 1024 * 1024;
};

// The same, with options. While a set of more than one file is written, each
// file is locked (a hidden ".NAME.lock" beside it, gone afterwards; a missing
// folder is made first for a file that makes its folder), so that two
// programs writing the same set one after the other never leave one file of
// each. A lock is held by a running program: one left by a program that was
// killed is taken over at once, and one whose holder runs is waited for, then
// reported as LockHeld; a lock that is not a regular file (a pipe, say) is
// refused without waiting. What a killed write
// left hidden beside a locked file (its new files, copies of old ones) is
// removed. Hidden names too long for the system take a hash of the file's name.
[[nodiscard]] FileWriteResult ReplaceFiles(const std::vector<FileContent>& files, const ReplaceOptions& options);

// A file an edit may change, locked before it is read.
struct FileToEdit {
    QString path;
    bool read = true;        // its bytes are handed to the edit
    bool makeFolder = false; // a missing folder is made for its lock, and removed if nothing is written there
};

// A file as the edit found it, under its lock.
struct FoundFile {
    QString path;                    // as the caller named it
    std::optional<QByteArray> bytes; // nothing when there is no file, or it could not be read
    // None when read whole or not there; else NotRegularFile (links
    // followed), TooLarge (beyond the options' read limit) or System.
    FileFailure failure;
};

// What an edit makes of the files it found.
struct FilesEdit {
    // The files to write, each one of the files locked; the others stay as they are.
    std::vector<FileContent> files;
    // When not empty nothing is written, and the result is Refused with this
    // reason as its detail, naming refusedPath.
    QString refusal;
    QString refusedPath;
};

// Reads, edits and writes the files as one step that no other edit or set of
// them can come between: every file is locked as ReplaceFiles locks a set,
// then the files marked read are read (opened without waiting, and only a
// regular file, links followed, is read: a pipe cannot hold the edit), then
// edit says what to write, which is written all or nothing as ReplaceFiles
// writes.
[[nodiscard]] FileWriteResult EditFiles(const std::vector<FileToEdit>& files,
                                        const std::function<FilesEdit(const std::vector<FoundFile>&)>& edit,
                                        const ReplaceOptions& options = {});
