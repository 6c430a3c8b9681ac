/*
 * Makes and recognizes folders, named pipes, Unix sockets and character devices at a path.
 * MakeableSpecialFiles lists the kinds this process can create, MakeSpecialFile creates one with
 * the matching system call, and IsSpecialFile later checks that the path still has that kind. Off
 * Unix, only folders are made or recognized.
 */
#include "support/non_regular_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

const char* SpecialFileName(SpecialFile kind)
{
    switch (kind) {
    case SpecialFile::Folder:
        return "folder";
    case SpecialFile::Fifo:
        return "fifo";
    case SpecialFile::Socket:
        return "socket";
    case SpecialFile::Device:
        return "device";
    }
    return "?";
}

std::vector<SpecialFile> MakeableSpecialFiles()
{
    std::vector<SpecialFile> kinds{SpecialFile::Folder};
#ifdef Q_OS_UNIX
    kinds.push_back(SpecialFile::Fifo);
    kinds.push_back(SpecialFile::Socket);
    // Creating a character device with mknod needs root, so Device is offered only when the
    // effective user id is 0.
    if (geteuid() == 0)
        kinds.push_back(SpecialFile::Device);
#endif
    return kinds;
}

bool MakeSpecialFile(SpecialFile kind, const QString& path)
{
    if (kind == SpecialFile::Folder)
        return QDir().mkdir(path);
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case SpecialFile::Fifo:
        return mkfifo(name.constData(), 0644) == 0;
    case SpecialFile::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // sun_path is a fixed array that needs room for the terminating zero, which the zeroed
        // address already holds, so a path that long or longer is refused rather than cut short.
        if (name.size() >= qsizetype(sizeof address.sun_path))
            return false;
        std::copy(name.begin(), name.end(), address.sun_path);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0)
            return false;
        // Binding creates the socket file, which stays after the descriptor is closed.
        const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        close(fd);
        return bound;
    }
    case SpecialFile::Device:
        // The same device as /dev/null: nothing is lost if a write got through.
        return mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    default:
        break;
    }
#endif
    return false;
}

bool IsSpecialFile(SpecialFile kind, const QString& path)
{
    if (kind == SpecialFile::Folder)
        return QFileInfo(path).isDir() && !QFileInfo(path).isSymLink();
#ifdef Q_OS_UNIX
    struct stat status {};
    // lstat rather than stat, so a link to a fifo is seen as a link and fails every check.
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    switch (kind) {
    case SpecialFile::Fifo:
        return S_ISFIFO(status.st_mode);
    case SpecialFile::Socket:
        return S_ISSOCK(status.st_mode);
    case SpecialFile::Device:
        return S_ISCHR(status.st_mode);
    default:
        break;
    }
#endif
    return false;
}
