#pragma once

#include "core/file_failure.h"

#include <QByteArray>
#include <QString>

// The outcome of reading a file: its first bytes, or why there are none:
// Missing, NotRegularFile (never opened) or System.
struct FileReadResult {
    FileFailure failure;
    QByteArray bytes; // at most the bytes asked for

    explicit operator bool() const { return failure.problem == FileProblem::None; }
};

// The first maxBytes bytes of the regular file at path, links followed. What
// is not a regular file is not opened at all, and the open never waits: a
// pipe put in a folder of files, or a link to one, cannot hang a reader. Ask
// for one byte past a limit to learn that a file exceeds it without reading
// all of it.
FileReadResult ReadRegularFile(const QString& path, qint64 maxBytes);
