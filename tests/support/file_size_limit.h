#pragma once

#include <QtGlobal>
#include <functional>
#include <optional>

// A file may not grow beyond this many bytes in a limited process: writes past
// it fail as they do on a full disk. Smaller than any document the program
// writes, larger than nothing, so that a write fails part-way.
constexpr qint64 FileSizeLimit = 64;

#ifdef Q_OS_UNIX
// Limits the calling process's file size as above, with the signal that would
// kill it ignored, so that the write returns its error instead.
void LimitFileSize();

// Runs work in a forked copy of this process under that limit: the work's
// answer, or nothing when the copy crashed or did not finish within a minute.
std::optional<bool> InProcessWithFullDisk(const std::function<bool()>& work);

// The same without the limit: for work that may hang (killed after a
// minute) or that kills itself.
std::optional<bool> InChildProcess(const std::function<bool()>& work);
#endif
