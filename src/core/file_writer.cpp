#include "core/file_writer.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThread>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <system_error>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QLockFile>
#endif

namespace {

// The longest name a folder entry can have on the systems we run on (bytes
// on Unix, UTF-16 units on Windows; the bytes are never fewer).
constexpr qsizetype NameLimit = 255;
// What the longest hidden name adds to a file's: a leading dot, a random
// part and kind (".0123abcd.new"), and the ".XXXXXX" of the temporary file
// QSaveFile makes beside it.
constexpr qsizetype HiddenExtra = 1 + 13 + 7;

// The file's name as its hidden companions carry it: as it is, or, where that
// would make them longer than a name can be, its start and a hash of it all.
QString HiddenStem(const QString& fileName)
{
    const QByteArray bytes = fileName.toUtf8();
    if (bytes.size() + HiddenExtra <= NameLimit)
        return fileName;
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16));
    const qsizetype room = NameLimit - HiddenExtra - 1 - hash.size();
    qsizetype kept = fileName.size();
    while (kept > 0 && fileName.left(kept).toUtf8().size() > room)
        --kept;
    if (kept > 0 && fileName[kept - 1].isHighSurrogate())
        --kept;
    return fileName.left(kept) + QLatin1Char('~') + hash;
}

QString LockPath(const QString& file)
{
    const QFileInfo info(file);
    return info.dir().filePath(QLatin1Char('.') + HiddenStem(info.fileName()) + QStringLiteral(".lock"));
}

// The system's own reason; a failure it gave no words for is a failed write.
FileFailure SystemFailure(const QString& detail)
{
    return detail.isEmpty() ? FileFailure(FileProblem::WriteFailed) : FileFailure(FileProblem::System, detail);
}

#ifdef Q_OS_UNIX
QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::generic_category().message(error));
}

// The lock of one file, held while this lives. The system's own lock on the
// open lock file says whether its holder still runs: it goes when its
// process ends, however it ends, so a lock left by a killed write is free at
// once and a running one is never taken.
class WriteLock {
public:
    explicit WriteLock(const QString& path) : path_(QFile::encodeName(path)) {}
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;
    ~WriteLock()
    {
        if (fd_ < 0)
            return;
        // Removed while still held, and only if it is still the file locked,
        // so that the next writer makes a fresh one.
        struct stat now {};
        if (::lstat(path_.constData(), &now) == 0 && S_ISREG(now.st_mode) && now.st_dev == device_ &&
            now.st_ino == inode_)
            ::unlink(path_.constData());
        ::close(fd_);
    }

    // Nothing once held, else why not.
    std::optional<FileFailure> take(int waitMs)
    {
        QElapsedTimer waited;
        waited.start();
        while (true) {
            // Only a regular file is opened, so that a pipe cannot hold the
            // open; a link that leads nowhere would make a file elsewhere.
            struct stat found {};
            if (::stat(path_.constData(), &found) == 0) {
                if (!S_ISREG(found.st_mode))
                    return FileFailure(FileProblem::LockNotRegular);
            } else if (errno != ENOENT) {
                return SystemFailure(SystemReason(errno));
            } else if (::lstat(path_.constData(), &found) == 0) {
                if (S_ISLNK(found.st_mode))
                    return FileFailure(FileProblem::LockNotRegular);
                continue; // made by another write just now: looked at again
            }
            const int fd = ::open(path_.constData(), O_RDONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
            if (fd < 0)
                return SystemFailure(SystemReason(errno));
            struct stat opened {};
            if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
                ::close(fd);
                return FileFailure(FileProblem::LockNotRegular);
            }
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                struct stat now {};
                if (::stat(path_.constData(), &now) == 0 && now.st_dev == opened.st_dev &&
                    now.st_ino == opened.st_ino) {
                    fd_ = fd;
                    device_ = opened.st_dev;
                    inode_ = opened.st_ino;
                    return std::nullopt;
                }
                // Its last holder removed it as we opened it: a new one is made.
                ::close(fd);
                continue;
            }
            const int error = errno;
            ::close(fd);
            if (error != EWOULDBLOCK && error != EINTR)
                return SystemFailure(SystemReason(error));
            if (waited.elapsed() >= waitMs)
                return FileFailure(FileProblem::LockHeld);
            QThread::msleep(10);
        }
    }

private:
    QByteArray path_;
    int fd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};
#else
// Elsewhere a lock file stays open while held, and the system does not let
// another program remove it meanwhile: a lock is taken over only from a
// program that no longer runs.
class WriteLock {
public:
    explicit WriteLock(const QString& path) : lock_(path) {}

    std::optional<FileFailure> take(int waitMs)
    {
        const QFileInfo found(lock_.fileName());
        if ((found.exists() && !found.isFile()) || (!found.exists() && found.isSymbolicLink()))
            return FileFailure(FileProblem::LockNotRegular);
        // A lock whose holder was killed while making it holds no process to
        // ask about; a set takes milliseconds to write.
        lock_.setStaleLockTime(3000);
        if (lock_.tryLock(waitMs))
            return std::nullopt;
        return FileFailure(lock_.error() == QLockFile::LockFailedError ? FileProblem::LockHeld
                                                                       : FileProblem::CannotMakeLock);
    }

private:
    QLockFile lock_;
};
#endif

// A save that will not be committed: its temporary file goes, the old file stays.
void Discard(QSaveFile& file)
{
    file.cancelWriting();
    file.commit();
}

// Opens the save and puts every byte in its temporary file; why not, or
// nothing when all are there.
std::optional<FileFailure> WriteTemporary(QSaveFile& file, QByteArrayView bytes)
{
    // Unbuffered: the bytes go straight to the file in one call, whose failure
    // keeps the system's reason (a buffered flush cut short reports "Unknown error").
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return SystemFailure(file.errorString());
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
        const FileFailure failure = file.error() == QFileDevice::NoError ? FileFailure(FileProblem::ShortWrite)
                                                                         : SystemFailure(file.errorString());
        Discard(file);
        return failure;
    }
    return std::nullopt;
}

FileWriteResult Result(const QString& path, std::optional<FileFailure> failure)
{
    if (!failure)
        return {true, {}, path};
    return {false, std::move(*failure), path};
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
// kind ("old" for a copy of it, "new" for what is to take its place, "kept"
// for a copy named to the user).
QString FreeNameBeside(const QString& file, QLatin1StringView kind)
{
    const QFileInfo info(file);
    const QString stem = HiddenStem(info.fileName());
    QString name;
    do {
        name = info.dir().filePath(QStringLiteral(".%1.%2.%3")
                                       .arg(stem)
                                       .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
                                       .arg(kind));
    } while (QFileInfo(name).exists() || QFileInfo(name).isSymbolicLink());
    return name;
}

// What a killed write of file left hidden beside it: its new files (with
// the temporary files they were made through) and the copies of its old
// content. A copy named to the user is kept under another kind.
void RemoveLeftovers(const QString& file)
{
    const QFileInfo info(file);
    const QDir folder = info.dir();
    const QRegularExpression form(QStringLiteral("^\\.%1\\.[0-9a-f]{8}\\.(new|old)(\\.[A-Za-z0-9]{6})?$")
                                      .arg(QRegularExpression::escape(HiddenStem(info.fileName()))));
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        if (form.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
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
std::optional<FileFailure> MakeFolder(const QString& folder, QStringList& made)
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
        return FileFailure(FileProblem::NotAFolder, QDir::toNativeSeparators(at));
    for (const QString& each : missing) {
        if (QDir().mkdir(each))
            made << each;
        else if (!QFileInfo(each).isDir()) // another write may have made it meanwhile
            return FileFailure(FileProblem::CannotMakeFolder, QDir::toNativeSeparators(each));
    }
    return std::nullopt;
}

// Whether the file is read-only: for its owner, which a program run by an
// administrator would otherwise overrule, or for this program.
bool ReadOnly(const QFileInfo& info)
{
    return info.exists() && (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner));
}

// The file's bytes, read without waiting on anything that is not a regular file.
FoundFile ReadFound(const QString& path, const QString& target, qint64 limit)
{
    FoundFile found{path, std::nullopt, {}};
    QFile file;
#ifdef Q_OS_UNIX
    // Opened without waiting, then looked at: a pipe put in its place after
    // any earlier look cannot hold the read.
    const int fd = ::open(QFile::encodeName(target).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            found.failure = FileFailure(FileProblem::System, SystemReason(errno));
        return found;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        found.failure = FileFailure(FileProblem::NotRegularFile);
        return found;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        found.failure = FileFailure(FileProblem::System, file.errorString());
        return found;
    }
#else
    const QFileInfo info(target);
    if (!info.exists())
        return found;
    if (!info.isFile()) {
        found.failure = FileFailure(FileProblem::NotRegularFile);
        return found;
    }
    file.setFileName(target);
    if (!file.open(QIODevice::ReadOnly)) {
        found.failure = FileFailure(FileProblem::System, file.errorString());
        return found;
    }
#endif
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) {
        found.failure = FileFailure(FileProblem::System, file.errorString());
    } else if (bytes.size() > limit) {
        found.failure = {FileProblem::TooLarge, {}, limit};
    } else {
        found.bytes = std::move(bytes);
    }
    return found;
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
// back (newest first), new ones go, temporary files and copies are removed.
// Where an old file's content is kept when it could not be put back.
QString Undo(std::vector<Pending>& pending)
{
    QString kept;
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
            // Under a name the next write of the file does not clear.
            const QString keptName = FreeNameBeside(it->target, QLatin1StringView("kept"));
            kept = QDir::toNativeSeparators(MoveOnto(it->backup, keptName) ? it->backup : keptName);
            it->backup.clear();
        }
    }
    for (const Pending& each : pending)
        if (!each.backup.isEmpty())
            QFile::remove(each.backup);
    return kept;
}

// The folders made, innermost first, removed again where nothing is left in them.
void RemoveEmptyFolders(const QStringList& made)
{
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        QDir().rmdir(*it);
}

// Writes the files, all or nothing, each to be found at its target; a set's
// files are already locked. On failure every file is as it was.
FileWriteResult WriteAll(const std::vector<FileContent>& files, const std::vector<QString>& targets, bool set,
                         const ReplaceOptions& options, QStringList& madeFolders)
{
    std::vector<Pending> pending;
    for (std::size_t i = 0; i < files.size(); ++i)
        pending.push_back({files[i].path, targets[i], false, nullptr, {}, {}, false});
    const auto fail = [&](const QString& path, FileFailure failure) {
        failure.keptCopy = Undo(pending);
        return Result(path, std::move(failure));
    };

    // Every file is checked before anything is made.
    for (std::size_t i = 0; i < files.size(); ++i) {
        Pending& each = pending[i];
        const QFileInfo info(each.target);
        if (info.exists() && !info.isFile())
            return fail(each.path, FileFailure(FileProblem::NotRegularFile));
        if (!files[i].makeFolder && !QFileInfo(info.absolutePath()).isDir())
            return fail(each.path, FileFailure(FileProblem::NoSuchFolder));
        // The move would replace it where the folder allows: refused as a lone save refuses it.
        if (ReadOnly(info))
            return fail(each.path, FileFailure(FileProblem::ReadOnly));
        each.existed = info.exists();
    }

    // Then every temporary file, each with all its bytes, and a copy of each
    // old file to put back should a later move fail.
    for (std::size_t i = 0; i < files.size(); ++i) {
        Pending& each = pending[i];
        if (files[i].makeFolder) {
            if (std::optional<FileFailure> failed = MakeFolder(QFileInfo(each.target).absolutePath(), madeFolders))
                return fail(each.path, *failed);
        }
        const QFileInfo existing(each.target);
        if (existing.exists() && !existing.isFile())
            return fail(each.path, FileFailure(FileProblem::NotRegularFile));
        if (!QFileInfo(existing.absolutePath()).isDir())
            return fail(each.path, FileFailure(FileProblem::NoSuchFolder));
        // A lone file's commit is its only step. A set's files are each
        // committed under a hidden name first, which makes them whole and
        // lasting; what is left is one rename per file, done back to back, so
        // that a program killed in the middle has the least chance of leaving
        // one file of each.
        if (set)
            each.staging = FreeNameBeside(each.target, QLatin1StringView("new"));
        each.save = std::make_unique<QSaveFile>(set ? each.staging : each.target);
        if (std::optional<FileFailure> failed = WriteTemporary(*each.save, files[i].bytes)) {
            each.save.reset();
            each.staging.clear();
            return fail(each.path, *failed);
        }
        if (set) {
            if (std::optional<QString> failed = Commit(each.save)) {
                each.staging.clear();
                return fail(each.path, SystemFailure(*failed));
            }
            // The new file keeps the old one's permissions, as a lone file's commit does.
            if (each.existed)
                QFile::setPermissions(each.staging, QFileInfo(each.target).permissions());
        }
        if (each.existed && set) {
            const QString backup = FreeNameBeside(each.target, QLatin1StringView("old"));
            QFile old(each.target);
            if (!old.copy(backup))
                return fail(each.path, FileFailure(FileProblem::CannotKeepOldCopy, old.errorString()));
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
            return fail(each.path, FileFailure(FileProblem::CannotTakePlace, *failed));
        each.moved = true;
    }
    for (const Pending& each : pending)
        if (!each.backup.isEmpty())
            QFile::remove(each.backup);
    return {true, {}, files.empty() ? QString() : files.front().path};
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
    if (files.size() > 1) {
        std::vector<FileToEdit> locked;
        for (const FileContent& file : files)
            locked.push_back({file.path, false, file.makeFolder});
        return EditFiles(
            locked,
            [&files](const std::vector<FoundFile>&) {
                return FilesEdit{files, {}, {}};
            },
            options);
    }
    // A lone file takes its place in one rename, which nothing can split: it needs no lock.
    if (files.empty())
        return {true, {}, {}};
    const std::optional<QString> target = WrittenFile(files.front().path);
    if (!target)
        return Result(files.front().path, FileFailure(FileProblem::LinkLoop));
    QStringList madeFolders;
    const FileWriteResult result = WriteAll(files, {*target}, false, options, madeFolders);
    if (!result)
        RemoveEmptyFolders(madeFolders);
    return result;
}

FileWriteResult EditFiles(const std::vector<FileToEdit>& files,
                          const std::function<FilesEdit(const std::vector<FoundFile>&)>& edit,
                          const ReplaceOptions& options)
{
    QStringList madeFolders;
    std::vector<std::unique_ptr<WriteLock>> locks;
    // Locks go before the folders made for them, which are then empty unless written to.
    const auto finish = [&](FileWriteResult result) {
        locks.clear();
        RemoveEmptyFolders(madeFolders);
        return result;
    };

    // Where each file's bytes go, and no file twice.
    std::vector<QString> targets;
    std::map<QString, std::size_t> keys; // sorted: the order in which files are locked
    for (const FileToEdit& file : files) {
        const std::optional<QString> target = WrittenFile(file.path);
        if (!target)
            return finish(Result(file.path, FileFailure(FileProblem::LinkLoop)));
        if (!keys.emplace(FileKey(*target), targets.size()).second)
            return finish(Result(file.path, FileFailure(FileProblem::NamedTwice)));
        targets.push_back(*target);
    }

    // Locked file by file, always in one order so that two sets sharing files
    // cannot wait for each other, and before the files are looked at, which
    // another set may still be changing.
    for (const auto& [key, index] : keys) {
        const QString folder = QFileInfo(key).absolutePath();
        std::optional<FileFailure> failed;
        // A folder made here can be removed by another write that made it
        // too and failed, before the lock is in it: it is made again.
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (!QFileInfo(folder).isDir()) {
                if (!files[index].makeFolder)
                    break; // refused below, as a folder no one is writing in
                if ((failed = MakeFolder(folder, madeFolders)))
                    break;
            }
            auto lock = std::make_unique<WriteLock>(LockPath(key));
            failed = lock->take(options.lockWaitMs);
            if (!failed) {
                locks.push_back(std::move(lock));
                break;
            }
            if (QFileInfo(folder).isDir())
                break;
        }
        if (failed)
            return finish(Result(files[index].path, *failed));
    }

    // Nothing else can be writing the files now: whatever is hidden beside
    // them was left by a write that was killed.
    for (const QString& target : targets)
        RemoveLeftovers(target);

    std::vector<FoundFile> found;
    for (std::size_t i = 0; i < files.size(); ++i)
        if (files[i].read)
            found.push_back(ReadFound(files[i].path, targets[i], options.readLimit));
    const FilesEdit edited = edit(found);
    if (!edited.refusal.isEmpty())
        return finish(Result(edited.refusedPath, FileFailure(FileProblem::Refused, edited.refusal)));

    // Only files that were locked are written, each once.
    std::vector<QString> written;
    std::set<std::size_t> seen;
    for (const FileContent& file : edited.files) {
        const std::optional<QString> target = WrittenFile(file.path);
        const auto known = target ? keys.find(FileKey(*target)) : keys.end();
        if (known == keys.end())
            return finish(Result(file.path, FileFailure(FileProblem::NotLocked)));
        if (!seen.insert(known->second).second)
            return finish(Result(file.path, FileFailure(FileProblem::NamedTwice)));
        written.push_back(targets[known->second]);
    }
    return finish(WriteAll(edited.files, written, true, options, madeFolders));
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
        return {false, {FileProblem::CannotEncodePng}, path};
    return ReplaceFile(path, png);
}
