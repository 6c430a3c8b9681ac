#include "support/file_size_limit.h"

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

void LimitFileSize()
{
    // Only async-signal-safe calls: this also runs between fork and exec.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{FileSizeLimit, FileSizeLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
}

namespace {

std::optional<bool> InForkedCopy(const std::function<bool()>& work, bool limited)
{
    // Exit codes no crash or sanitizer report gives.
    constexpr int Succeeded = 70;
    constexpr int Failed = 71;
    const pid_t child = fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        if (limited)
            LimitFileSize();
        // _exit: the copy must not run this process's exit handlers.
        _exit(work() ? Succeeded : Failed);
    }
    int status = 0;
    for (int waited = 0; waited < 600; ++waited) {
        if (waitpid(child, &status, WNOHANG) == child) {
            if (WIFEXITED(status) && WEXITSTATUS(status) == Succeeded)
                return true;
            if (WIFEXITED(status) && WEXITSTATUS(status) == Failed)
                return false;
            return std::nullopt;
        }
        usleep(100 * 1000);
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return std::nullopt;
}

} // namespace

std::optional<bool> InProcessWithFullDisk(const std::function<bool()>& work)
{
    return InForkedCopy(work, true);
}

std::optional<bool> InChildProcess(const std::function<bool()>& work)
{
    return InForkedCopy(work, false);
}
#endif
