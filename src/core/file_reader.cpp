#include "core/file_reader.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

FileReadResult Failed(FileProblem problem, QString detail = {})
{
    return {{problem, std::move(detail)}, {}};
}

// Opens the file for reading, or says why not. On Unix the type is checked
// before the open and again on the descriptor, so that a pipe swapped in
// between is still refused, and the open itself cannot wait for a writer.
FileReadResult Open(const QString& path, QFile& file)
{
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    struct stat before {};
    if (::stat(native.constData(), &before) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Failed(FileProblem::Missing)
                                                   : Failed(FileProblem::System, qt_error_string(errno));
    if (!S_ISREG(before.st_mode))
        return Failed(FileProblem::NotRegularFile);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Failed(FileProblem::Missing) : Failed(FileProblem::System, qt_error_string(errno));
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return Failed(FileProblem::NotRegularFile);
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Failed(FileProblem::System, file.errorString());
    }
#else
    // Windows keeps its pipes out of the folders a program lists.
    const QFileInfo info(path);
    if (!info.exists())
        return Failed(FileProblem::Missing);
    if (!info.isFile())
        return Failed(FileProblem::NotRegularFile);
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failed(FileProblem::System, file.errorString());
#endif
    return {};
}

} // namespace

FileReadResult ReadRegularFile(const QString& path, qint64 maxBytes)
{
    QFile file;
    FileReadResult result = Open(path, file);
    if (!result)
        return result;
    // Read in pieces: a small file under a large limit takes only its size.
    char piece[64 * 1024];
    while (result.bytes.size() < maxBytes) {
        const qint64 wanted = std::min<qint64>(sizeof piece, maxBytes - result.bytes.size());
        const qint64 got = file.read(piece, wanted);
        if (got < 0)
            return Failed(FileProblem::System, file.errorString());
        if (got == 0)
            break;
        result.bytes.append(piece, got);
    }
    return result;
}
