#include "core/file_writer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <system_error>

namespace {

constexpr int StaleLockMs = 3000;

// Why the path cannot be replaced by a regular file, or nothing when it can.
std::optional<QString> CheckTarget(const QString& path)
{
    // QFileInfo follows a symbolic link, so a link to a regular file passes.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        return QStringLiteral("not a regular file");
    if (!QFileInfo(existing.absolutePath()).isDir())
        return QStringLiteral("no such folder");
    return std::nullopt;
}

// A save that will not be committed: its temporary file goes, the old file stays.
void Discard(QSaveFile& file)
{
    file.cancelWriting();
    file.commit();
}

// Opens the save and puts every byte in its temporary file; why not, or
// nothing when all are there.
std::optional<QString> WriteTemporary(QSaveFile& file, QByteArrayView bytes)
{
    // Unbuffered: the bytes go straight to the file in one call, whose failure
    // keeps the system's reason (a buffered flush cut short reports "Unknown error").
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // Each step is checked on its own: commit() alone can report success after
    // its own flush failed on a full disk, and an empty file then replaces the
    // old one.
    // A short write is tried again with the rest: the system says why only
    // when a write puts nothing at all (a full disk, a file-size limit).
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            break;
        done += written;
    }
    const bool allWritten = done == bytes.size() && file.flush() && file.error() == QFileDevice::NoError;
    if (!allWritten) {
        const QString reason =
            file.error() == QFileDevice::NoError ? QStringLiteral("short write") : file.errorString();
        Discard(file);
        return reason;
    }
    return std::nullopt;
}

FileWriteResult Result(const QString& path, std::optional<QString> reason)
{
    if (!reason)
        return {true, {}, path};
    if (reason->isEmpty())
        reason = QStringLiteral("write failed");
    return {false, *reason, path};
}

// The file a write to path reaches: path itself, or the end of its chain of
// symbolic links (which need not exist yet). Nothing for a chain that loops.
std::optional<QString> WrittenFile(const QString& path)
{
    QString file = QFileInfo(path).absoluteFilePath();
    for (int links = 0; links < 40; ++links) {
        const QFileInfo info(file);
        if (!info.isSymbolicLink())
            return QDir::cleanPath(file);
        file = info.symLinkTarget();
    }
    return std::nullopt;
}

// The same file however its folder is reached, so that a set cannot name one
// file twice.
QString FileKey(const QString& file)
{
    const QFileInfo info(file);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(file) : QDir(folder).filePath(info.fileName());
}

// A name beside file that nothing has yet, for a hidden file of the given
// kind ("old" for a copy of it, "new" for what is to take its place).
QString FreeNameBeside(const QString& file, QLatin1StringView kind)
{
    const QFileInfo info(file);
    QString name;
    do {
        name = info.dir().filePath(QStringLiteral(".%1.%2.%3")
                                       .arg(info.fileName())
                                       .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
                                       .arg(kind));
    } while (QFileInfo(name).exists() || QFileInfo(name).isSymbolicLink());
    return name;
}

// The hidden new files (FreeNameBeside's "new") beside file.
void RemoveLeftNewFiles(const QString& file)
{
    const QFileInfo info(file);
    const QDir folder = info.dir();
    static const QRegularExpression form(QStringLiteral("^\\.(.+)\\.[0-9a-f]{8}\\.new$"));
    for (const QString& name : folder.entryList({QLatin1Char('.') + info.fileName() + QStringLiteral(".*.new")},
                                                QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch m = form.match(name);
        if (m.hasMatch() && m.captured(1) == info.fileName())
            QFile::remove(folder.filePath(name));
    }
}

// Commits the save, which is then done with: nothing when its file took its
// place, else why not.
std::optional<QString> Commit(std::unique_ptr<QSaveFile>& save)
{
    const bool committed = save->commit();
    const QString reason = save->errorString();
    save.reset();
    return committed ? std::nullopt : std::optional<QString>(reason);
}

// Moves from onto to in one step, replacing to if it is there: nothing when
// done, else why not.
std::optional<QString> MoveOnto(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::rename(QFileInfo(from).filesystemAbsoluteFilePath(), QFileInfo(to).filesystemAbsoluteFilePath(),
                            error);
    if (!error)
        return std::nullopt;
    return QString::fromLocal8Bit(error.message());
}

// The folder and every missing folder above it are made; the ones made,
// outermost first, are added to made. Why not, when one could not be.
std::optional<QString> MakeFolder(const QString& folder, QStringList& made)
{
    QStringList missing;
    QString at = QDir::cleanPath(folder);
    while (!QFileInfo(at).exists()) {
        missing.prepend(at);
        const QString parent = QFileInfo(at).absolutePath();
        if (parent == at)
            break;
        at = parent;
    }
    if (QFileInfo(at).exists() && !QFileInfo(at).isDir())
        return QStringLiteral("not a folder: %1").arg(QDir::toNativeSeparators(at));
    for (const QString& each : missing) {
        if (!QDir().mkdir(each))
            return QStringLiteral("cannot make the folder %1").arg(QDir::toNativeSeparators(each));
        made << each;
    }
    return std::nullopt;
}

// One file of a set on its way.
struct Pending {
    QString path;   // as the caller named it
    QString target; // the file written: path, or where its links lead
    bool existed = false;
    std::unique_ptr<QSaveFile> save;
    QString staging; // all the new bytes, hidden beside the file until it takes its place
    QString backup;  // a copy of the old file while it may have to come back
    bool moved = false;
};

// Everything a failed set did, undone: replaced files get their old content
// back (newest first), new ones go, temporary files, copies and made folders
// are removed. A note when an old file could not be put back.
QString Undo(std::vector<Pending>& pending, const QStringList& madeFolders)
{
    QString note;
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
        if (it->save)
            Discard(*it->save);
        if (!it->moved) {
            if (!it->staging.isEmpty())
                QFile::remove(it->staging);
            continue;
        }
        if (!it->existed) {
            QFile::remove(it->target);
        } else if (MoveOnto(it->backup, it->target)) {
            note = QStringLiteral("; its old content is kept in %1").arg(QDir::toNativeSeparators(it->backup));
            it->backup.clear();
        }
    }
    for (const Pending& each : pending)
        if (!each.backup.isEmpty())
            QFile::remove(each.backup);
    for (auto it = madeFolders.rbegin(); it != madeFolders.rend(); ++it)
        QDir().rmdir(*it);
    return note;
}

} // namespace

FileWriteResult ReplaceFile(const QString& path, QByteArrayView bytes)
{
    // One file takes the same checks as a set: a link that loops is refused
    // rather than replaced by a regular file.
    return ReplaceFiles({{path, QByteArray(bytes.data(), bytes.size())}});
}

FileWriteResult ReplaceFiles(const std::vector<FileContent>& files)
{
    return ReplaceFiles(files, ReplaceOptions{});
}

FileWriteResult ReplaceFiles(const std::vector<FileContent>& files, const ReplaceOptions& options)
{
    std::vector<Pending> pending;
    QStringList madeFolders;
    const auto fail = [&](const QString& path, const QString& reason) {
        return Result(path, reason + Undo(pending, madeFolders));
    };

    // Where each file's bytes go, and no file twice.
    std::map<QString, std::size_t> keys; // sorted: the order in which files are locked
    for (const FileContent& file : files) {
        const std::optional<QString> target = WrittenFile(file.path);
        if (!target)
            return fail(file.path, QStringLiteral("too many levels of symbolic links"));
        if (!keys.emplace(FileKey(*target), pending.size()).second)
            return fail(file.path, QStringLiteral("named twice in one write"));
        pending.push_back({file.path, *target, false, nullptr, {}, {}, false});
    }

    // A lone file takes its place in one rename, which nothing can split. A set
    // is locked file by file, always in one order so that two sets sharing files
    // cannot wait for each other, and before the files are looked at, which
    // another set may still be changing.
    const bool set = files.size() > 1;
    std::vector<std::unique_ptr<QLockFile>> locks;
    if (set) {
        for (const auto& [key, index] : keys) {
            const QFileInfo info(key);
            if (!QFileInfo(info.absolutePath()).isDir())
                continue; // a folder still to be made: no one else can be writing there yet
            auto lock = std::make_unique<QLockFile>(
                info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".lock")));
            // A set takes milliseconds to write. A lock left by a program that
            // was killed is taken over once it is this old, even when it holds
            // no process to ask about (killed while making it).
            lock->setStaleLockTime(StaleLockMs);
            if (!lock->tryLock(options.lockWaitMs))
                return fail(pending[index].path,
                            (lock->error() == QLockFile::LockFailedError
                                 ? QStringLiteral("another program is writing it (its lock: %1; a lock no program "
                                                  "holds any more goes by itself within a minute)")
                                 : QStringLiteral("cannot make its lock %1"))
                                .arg(QDir::toNativeSeparators(lock->fileName())));
            locks.push_back(std::move(lock));
        }
    }

    // A set's files whose lock is held cannot be on their way from anyone
    // else: new files hidden beside them are what a killed write left.
    for (std::size_t i = 0; set && i < files.size(); ++i)
        RemoveLeftNewFiles(pending[i].target);

    // Every file is checked before anything is made.
    for (std::size_t i = 0; i < files.size(); ++i) {
        Pending& each = pending[i];
        const QFileInfo info(each.target);
        if (info.exists() && !info.isFile())
            return fail(each.path, QStringLiteral("not a regular file"));
        if (!files[i].makeFolder && !QFileInfo(info.absolutePath()).isDir())
            return fail(each.path, QStringLiteral("no such folder"));
        each.existed = info.exists();
    }

    // Then every temporary file, each with all its bytes, and a copy of each
    // old file to put back should a later move fail.
    for (std::size_t i = 0; i < files.size(); ++i) {
        Pending& each = pending[i];
        if (files[i].makeFolder) {
            if (std::optional<QString> failed = MakeFolder(QFileInfo(each.target).absolutePath(), madeFolders))
                return fail(each.path, *failed);
        }
        if (std::optional<QString> refused = CheckTarget(each.target))
            return fail(each.path, *refused);
        // A lone file's commit is its only step. A set's files are each
        // committed under a hidden name first, which makes them whole and
        // lasting; what is left is one rename per file, done back to back, so
        // that a program killed in the middle has the least chance of leaving
        // one file of each.
        if (set)
            each.staging = FreeNameBeside(each.target, QLatin1StringView("new"));
        each.save = std::make_unique<QSaveFile>(set ? each.staging : each.target);
        if (std::optional<QString> failed = WriteTemporary(*each.save, files[i].bytes)) {
            each.save.reset();
            each.staging.clear();
            return fail(each.path, failed->isEmpty() ? QStringLiteral("write failed") : *failed);
        }
        if (set) {
            if (std::optional<QString> failed = Commit(each.save)) {
                each.staging.clear();
                return fail(each.path, *failed);
            }
            // The new file keeps the old one's permissions, as a lone file's commit does.
            if (each.existed)
                QFile::setPermissions(each.staging, QFileInfo(each.target).permissions());
        }
        if (each.existed && set) {
            const QString backup = FreeNameBeside(each.target, QLatin1StringView("old"));
            QFile old(each.target);
            if (!old.copy(backup))
                return fail(each.path, QStringLiteral("cannot keep a copy of the old file: ") + old.errorString());
            each.backup = backup;
        }
    }

    // Only now do the files take their places.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        Pending& each = pending[i];
        if (options.beforeMove)
            options.beforeMove(i);
        const std::optional<QString> failed = each.save ? Commit(each.save) : MoveOnto(each.staging, each.target);
        if (failed)
            return fail(each.path, QStringLiteral("cannot take the file's place: ") + *failed);
        each.moved = true;
    }
    for (const Pending& each : pending)
        if (!each.backup.isEmpty())
            QFile::remove(each.backup);
    return {true, {}, files.empty() ? QString() : files.front().path};
}

bool SameFile(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    if (!canonicalA.isEmpty())
        return canonicalA == QFileInfo(b).canonicalFilePath();
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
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
