/*
 * Turns a FileFailure into the English reason the command line prints. Each problem kind maps to a
 * fixed phrase; some phrases take the failure's detail or limit, and a kept copy's path is added
 * at the end.
 */
#include "core/file_failure.h"

QString EnglishReason(const FileFailure& failure)
{
    QString reason;
    // There is no default case, so a problem kind with no case here gives an empty reason.
    switch (failure.problem) {
    // An empty reason, to which only a kept copy's note can be added.
    case FileProblem::None:
        break;
    case FileProblem::Missing:
        reason = QStringLiteral("no such file");
        break;
    case FileProblem::NotRegularFile:
        reason = QStringLiteral("not a regular file");
        break;
    case FileProblem::NoSuchFolder:
        reason = QStringLiteral("no such folder");
        break;
    case FileProblem::NotAFolder:
        reason = QStringLiteral("not a folder: %1").arg(failure.detail);
        break;
    case FileProblem::CannotMakeFolder:
        reason = QStringLiteral("cannot make the folder %1").arg(failure.detail);
        break;
    case FileProblem::ReadOnly:
        reason = QStringLiteral("read-only");
        break;
    case FileProblem::LinkLoop:
        reason = QStringLiteral("too many levels of symbolic links");
        break;
    case FileProblem::NamedTwice:
        reason = QStringLiteral("named twice in one write");
        break;
    case FileProblem::NotLocked:
        reason = QStringLiteral("not locked for the write");
        break;
    case FileProblem::LockNotRegular:
        reason = QStringLiteral("its lock file is not a regular file");
        break;
    case FileProblem::LockHeld:
        reason = QStringLiteral("another export of this file is running");
        break;
    case FileProblem::CannotMakeLock:
        reason = QStringLiteral("cannot make its lock");
        break;
    case FileProblem::ShortWrite:
        reason = QStringLiteral("short write");
        break;
    case FileProblem::WriteFailed:
        reason = QStringLiteral("write failed");
        break;
    case FileProblem::CannotKeepOldCopy:
        reason = QStringLiteral("cannot keep a copy of the old file: ") + failure.detail;
        break;
    case FileProblem::CannotTakePlace:
        reason = QStringLiteral("cannot take the file's place: ") + failure.detail;
        break;
    case FileProblem::CannotEncodePng:
        reason = QStringLiteral("cannot encode the image as PNG");
        break;
    case FileProblem::TooLarge:
        // The limit is in bytes and is divided down to whole MiB, rounding down. For example, a
        // limit of 1572864 bytes (1.5 MiB) prints "larger than 1 MiB".
        reason = QStringLiteral("larger than %1 MiB").arg(failure.limit / (1024 * 1024));
        break;
    case FileProblem::ProfileWouldBeTooLarge:
        reason = QStringLiteral("would be larger than the 1 MiB a project file can be");
        break;
    case FileProblem::Refused:
        reason = QStringLiteral("refused: ") + failure.detail;
        break;
    case FileProblem::System:
        // The system's words stand alone, with no phrase of this program's own around them.
        reason = failure.detail;
        break;
    }
    // This is added whatever the problem kind, so a failed set that could not restore an old file
    // still says where that file's content now is.
    if (!failure.keptCopy.isEmpty())
        reason += QStringLiteral("; its old content is kept in %1").arg(failure.keptCopy);
    return reason;
}
