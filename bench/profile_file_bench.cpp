// Opening a project file of the largest size the reader accepts, in the shapes
// that cost the most per byte: time per read, and the peak memory one read
// adds to the process (counter peak_MiB, Linux only).
#include "core/code_page.h"
#include "core/profile_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#ifdef Q_OS_LINUX
#include <malloc.h>
#endif

namespace {

// line repeated until the file is exactly MaxFileSize bytes.
QByteArray FillWith(const QByteArray& head, const QByteArray& line)
{
    QByteArray bytes = head;
    while (bytes.size() + line.size() <= ProfileFile::MaxFileSize)
        bytes += line;
    bytes += QByteArray(ProfileFile::MaxFileSize - bytes.size(), ';');
    return bytes;
}

QByteArray Shape(int shape)
{
    const QByteArray kind = ToGbk(QStringLiteral("[类型]\r\n1=0\r\n")).value_or(QByteArray());
    switch (shape) {
    case 0: // the entries of a background project, over and over
        return FillWith(kind, ToGbk(QStringLiteral("[角度]\r\n1=3\r\n2=0\r\n[xml_1]\r\n1=16711680\r\n")).value_or(""));
    case 1: // empty lines: the most lines a file of this size can have
        return FillWith(kind, "\n");
    case 2: // the shortest entries
        return FillWith(kind, "=\n");
    case 3: // one line
        return kind + QByteArray(ProfileFile::MaxFileSize - kind.size(), 'x');
    default:
        return {};
    }
}

const char* ShapeName(int shape)
{
    static const char* const names[] = {"project entries", "empty lines", "shortest entries", "one line"};
    return names[shape];
}

#ifdef Q_OS_LINUX
// A "Vm…:" line of /proc/self/status, in KiB, or -1.
long StatusKiB(QByteArrayView field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// The memory one read adds to the process at its peak, in KiB, or -1. The
// allocator first hands back what earlier reads freed, and the kernel's
// high-water mark is reset, so that neither hides this read's peak.
long PeakOfOneRead(const QString& path)
{
    malloc_trim(0);
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1)
        return -1;
    clearRefs.close();
    const long before = StatusKiB("VmRSS:");
    if (!ProfileFile::load(path))
        return -1;
    const long peak = StatusKiB("VmHWM:");
    return before < 0 || peak < 0 ? -1 : peak - before;
}
#endif

void ReadLargestProjectFile(benchmark::State& state)
{
    const int shape = int(state.range(0));
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("large.ini"));
    QFile file(path);
    const QByteArray bytes = Shape(shape);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("cannot write the file");
        return;
    }
    file.close();
    state.SetLabel(ShapeName(shape));
    for (auto _ : state) {
        const std::optional<ProfileFile> read = ProfileFile::load(path);
        if (!read || read->read(QStringLiteral("类型"), QStringLiteral("1"), QString()) != QLatin1String("0")) {
            state.SkipWithError("the file was not read");
            return;
        }
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
#ifdef Q_OS_LINUX
    state.counters["peak_MiB"] = double(PeakOfOneRead(path)) / 1024;
#endif
}

} // namespace

BENCHMARK(ReadLargestProjectFile)->ArgName("shape")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
