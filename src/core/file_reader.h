#pragma once

#include <QByteArray>
#include <QString>

// The outcome of reading a file: its first bytes, or why there are none.
struct FileReadResult {
    enum class Fault {
        None,
        Missing,    // nothing is at the path, or a link leads nowhere
        NotRegular, // a folder, pipe, socket or device: never opened
        Unreadable, // detail holds the system's reason
    };
    Fault fault = Fault::None;
    QString detail;
    QByteArray bytes; // at most the bytes asked for

    explicit operator bool() const { return fault == Fault::None; }
};

// The first maxBytes bytes of the regular file at path, links followed. What
// is not a regular file is not opened at all, and the open never waits: a
// pipe put in a folder of files, or a link to one, cannot hang a reader. Ask
// for one byte past a limit to learn that a file exceeds it without reading
// all of it.
FileReadResult ReadRegularFile(const QString& path, qint64 maxBytes);
