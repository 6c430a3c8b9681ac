/*
 * Tests WriteUtf8Document against real files in a fresh temporary folder for each test. The cases
 * check for UTF-8 bytes with no byte-order mark, non-ASCII file names, full replacement of longer
 * or existing files, and an empty document producing an empty file. They also check for failure
 * when the folder is missing or the target is a directory, with nothing created, left over or
 * damaged.
 */
#include "xmlgen/utf8_writer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray Read(const QString& path)
{
    QFile file(path);
    // Returning a marker instead of empty bytes keeps a failed open from matching an expected
    // empty result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed ASSERT here only leaves Put; the calling test goes on and fails at its own checks.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class Utf8Writer : public ::testing::Test {
protected:
    QString path(const char* name) const { return QDir(temp.path()).filePath(QString::fromUtf8(name)); }
    QTemporaryDir temp;
};

} // namespace

TEST_F(Utf8Writer, ChineseAsThreeByteUtf8WithoutBom)
{
    ASSERT_TRUE(WriteUtf8Document(path("a.xml"), QStringLiteral("<x n=\"按钮\"/>")));
    // Each of the two Chinese characters takes three bytes, and the expected bytes begin with '<',
    // so any byte-order mark would fail the comparison.
    EXPECT_EQ(Read(path("a.xml")), QByteArray("<x n=\"\xE6\x8C\x89\xE9\x92\xAE\"/>"));
}

TEST_F(Utf8Writer, ChineseFileName)
{
    ASSERT_TRUE(WriteUtf8Document(path("水波.xml"), QStringLiteral("<a/>")));
    EXPECT_EQ(Read(path("水波.xml")), QByteArray("<a/>"));
}

TEST_F(Utf8Writer, ReplacesALongerFileWhole)
{
    // 5000 old bytes exceed the new content, so any leftover tail would show in the read-back.
    Put(path("a.xml"), QByteArray(5000, 'x'));
    ASSERT_TRUE(WriteUtf8Document(path("a.xml"), QStringLiteral("<short/>")));
    EXPECT_EQ(Read(path("a.xml")), QByteArray("<short/>"));
}

TEST_F(Utf8Writer, EmptyDocumentGivesAnEmptyFile)
{
    Put(path("a.xml"), "old");
    ASSERT_TRUE(WriteUtf8Document(path("a.xml"), QString()));
    EXPECT_EQ(QFileInfo(path("a.xml")).size(), 0);
}

TEST_F(Utf8Writer, MissingFolderFailsAndWritesNothing)
{
    EXPECT_FALSE(WriteUtf8Document(path("missing/a.xml"), QStringLiteral("<a/>")));
    // The writer must not create missing parent folders.
    EXPECT_FALSE(QFileInfo::exists(path("missing")));
}

TEST_F(Utf8Writer, FailedWriteLeavesTheOldFileIntact)
{
    // The target is a folder: nothing can replace it, whoever runs the test.
    QDir(temp.path()).mkdir(QStringLiteral("taken.xml"));
    Put(path("taken.xml/keep.txt"), "old");
    EXPECT_FALSE(WriteUtf8Document(path("taken.xml"), QStringLiteral("<a/>")));
    EXPECT_EQ(Read(path("taken.xml/keep.txt")), QByteArray("old"));
    EXPECT_TRUE(QFileInfo(path("taken.xml")).isDir());
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"taken.xml"});
}
