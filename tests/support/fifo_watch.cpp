/*
 * A background thread polls the pipe about every 5 ms, opening it for writing without blocking and
 * closing it at once, so a reader blocked on the other end returns. The destructor stops and joins
 * it.
 */
#include "support/fifo_watch.h"

#include <QFile>
#include <chrono>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

FifoWatch::FifoWatch(const QString& fifoPath)
{
#ifdef Q_OS_UNIX
    watcher_ = std::thread([this, name = QFile::encodeName(fifoPath)] {
        while (!stop_) {
            // A non-blocking open for writing succeeds only while a reader has the pipe open.
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                // Stays set once any reader was seen.
                opened_ = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
#else
    Q_UNUSED(fifoPath);
#endif
}

FifoWatch::~FifoWatch()
{
    stop_ = true;
    if (watcher_.joinable())
        watcher_.join();
}
