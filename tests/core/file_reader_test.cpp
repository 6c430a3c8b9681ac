/*
 * Tests ReadRegularFile, which reads at most a given number of bytes from a path and reports a
 * FileProblem rather than open anything but a regular file. The fixture gives each test a
 * temporary folder and a helper that writes bytes into it. One test reads a plain file and a
 * symbolic link to it at limits above, at and below the file's size. The other checks absent
 * paths, dangling links and every special file the system can make, both directly and through a
 * link, using a FifoWatch to tell whether the pipe was ever opened.
 */
#include "core/file_reader.h"
#include "support/fifo_watch.h"
#include "support/non_regular_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Fault = FileProblem;

class FileReader : public ::testing::Test {
protected:
    QString path(const char* name) const { return QDir(temp.path()).filePath(QString::fromUtf8(name)); }
    // Writes the bytes whole or fails the test; an ASSERT here returns only from this helper, so
    // the calling test goes on.
    void put(const char* name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QTemporaryDir temp;
};

TEST_F(FileReader, ReadsTheFirstBytesAskedForThroughLinks)
{
    // 100 KiB with a marker at the end, so a read that stops early or drops the tail shows.
    const QByteArray text = QByteArray(100 * 1024, 'a') + "end";
    put("plain.xml", text);
    ASSERT_TRUE(QFile::link(path("plain.xml"), path("link.xml")));
    // Limits one past, at and under the size: past or at the end the whole file comes back, 70 *
    // 1024 gives just that prefix, and zero gives nothing without a failure.
    const struct {
        const char* name;
        qint64 maxBytes;
        QByteArray expected;
    } rows[] = {
        {"plain.xml", text.size() + 1, text},
        {"plain.xml", text.size(), text},
        {"plain.xml", 70 * 1024, text.first(70 * 1024)},
        {"plain.xml", 0, {}},
        {"link.xml", 5, "aaaaa"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.maxBytes);
        const FileReadResult read = ReadRegularFile(path(row.name), row.maxBytes);
        EXPECT_EQ(read.failure.problem, Fault::None) << read.failure.detail.toStdString();
        EXPECT_EQ(read.bytes, row.expected);
    }
}

TEST_F(FileReader, OpensNothingButARegularFile)
{
    // A link to a name that does not exist counts as missing, just as an absent file does.
    ASSERT_TRUE(QFile::link(path("nowhere"), path("dangling.xml")));
    const FileReadResult missing = ReadRegularFile(path("absent.xml"), 10);
    EXPECT_EQ(missing.failure.problem, Fault::Missing);
    EXPECT_EQ(ReadRegularFile(path("dangling.xml"), 10).failure.problem, Fault::Missing);

    for (const SpecialFile kind : MakeableSpecialFiles()) {
        const char* name = SpecialFileName(kind);
        SCOPED_TRACE(name);
        const QString target = path(name);
        ASSERT_TRUE(MakeSpecialFile(kind, target));
        const QString link = target + QStringLiteral("-link.xml");
        ASSERT_TRUE(QFile::link(target, link));
        // A pipe that were opened would hang the read until a writer came.
        std::unique_ptr<FifoWatch> watch;
        // Only the pipe gets a watch, which records whether anyone opened it.
        if (kind == SpecialFile::Fifo)
            watch = std::make_unique<FifoWatch>(target);
        for (const QString& read : {target, link}) {
            const FileReadResult result = ReadRegularFile(read, 10);
            EXPECT_EQ(result.failure.problem, Fault::NotRegularFile);
            EXPECT_TRUE(result.bytes.isEmpty());
        }
        if (watch) {
            // The pipe was refused by its type alone, without being opened.
            EXPECT_FALSE(watch->opened());
        }
    }
}

} // namespace
