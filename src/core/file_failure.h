#pragma once

#include <QString>
#include <QtGlobal>
#include <utility>

// What went wrong with a file. The words are chosen where the user is told:
// EnglishReason for the command line, the window's own for its messages.
// A new value needs a text in each of them, and goes before System, which
// stays last so that a walk up to it meets every value.
enum class FileProblem {
    None,
    Missing,                // nothing is at the path, or a link leads nowhere
    NotRegularFile,         // a folder, pipe, socket or device, links followed
    NoSuchFolder,           // the folder the file is to be in
    NotAFolder,             // something else stands where a folder is to be made; detail names it
    CannotMakeFolder,       // detail names the folder
    ReadOnly,               // for its owner, or for this program
    LinkLoop,               // a chain of symbolic links that comes back on itself
    NamedTwice,             // one file twice in one write, however named
    NotLocked,              // an edit wrote a file it had not locked
    LockNotRegular,         // the file's lock is something other than a regular file
    LockHeld,               // another running write of the file holds its lock
    CannotMakeLock,         // the lock could not be made, for no reason the system gave
    ShortWrite,             // not every byte reached the file, and the system said nothing
    WriteFailed,            // the write failed, and the system said nothing
    CannotKeepOldCopy,      // the copy that would put the old file back; detail says why
    CannotTakePlace,        // the new file could not replace the old; detail says why
    CannotEncodePng,        // the image
    TooLarge,               // beyond the most that is read of it (limit)
    ProfileWouldBeTooLarge, // a profile larger than a profile may be would not be read again
    Refused,                // the edit of a set refused it; detail is its reason
    System,                 // detail is the system's own reason
};

// The last value, for walking them all.
inline constexpr FileProblem LastFileProblem = FileProblem::System;

// Why a file was not read or written: the kind, and what the system or the
// refusing step said. A failed set of writes that could not put an old file
// back says where its content is kept instead.
struct FileFailure {
    FileFailure(FileProblem problem = FileProblem::None, QString detail = {}, qint64 limit = 0)
        : problem(problem), detail(std::move(detail)), limit(limit)
    {
    }

    FileProblem problem;
    QString detail;   // the system's words (QFile::errorString, errno's text), or the path a problem names
    qint64 limit;     // for TooLarge, in bytes
    QString keptCopy; // native path of an old file's content that could not be put back
};

// The reason as the command line prints it, after "cannot write PATH: ".
QString EnglishReason(const FileFailure& failure);
