#include "core/file_writer.h"
#include "support/non_regular_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class FileWriter : public ::testing::Test {
protected:
    QString path(const char* name) const { return QDir(temp.path()).filePath(QString::fromUtf8(name)); }
    QStringList entries() const
    {
        return QDir(temp.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    }
    QTemporaryDir temp;
};

} // namespace

TEST_F(FileWriter, ReplacesTheWholeFile)
{
    Put(path("a.xml"), QByteArray(5000, 'x'));
    const FileWriteResult result = ReplaceFile(path("a.xml"), "new");
    EXPECT_TRUE(result.written);
    EXPECT_TRUE(result.reason.isEmpty());
    EXPECT_EQ(Read(path("a.xml")), QByteArray("new"));
    EXPECT_EQ(entries(), QStringList{"a.xml"});
}

TEST_F(FileWriter, RefusesWhatIsNotARegularFileAndLeavesItAlone)
{
    for (const SpecialFile kind : MakeableSpecialFiles()) {
        const char* name = SpecialFileName(kind);
        const QString target = path(name);
        ASSERT_TRUE(MakeSpecialFile(kind, target)) << name;
        const QStringList before = entries();

        const FileWriteResult result = ReplaceFile(target, "<a/>");
        EXPECT_FALSE(result) << name;
        EXPECT_EQ(result.reason, QStringLiteral("not a regular file")) << name;
        EXPECT_TRUE(IsSpecialFile(kind, target)) << name;
        EXPECT_EQ(entries(), before) << name;
    }
}

#ifdef Q_OS_UNIX
TEST_F(FileWriter, WritesThroughALinkToItsTarget)
{
    ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("real")));
    const QString target = path("real/a.xml");
    Put(target, "old");
    ASSERT_TRUE(QFile::link(target, path("link.xml")));

    ASSERT_TRUE(ReplaceFile(path("link.xml"), "new"));
    EXPECT_TRUE(QFileInfo(path("link.xml")).isSymLink());
    EXPECT_EQ(QFileInfo(path("link.xml")).symLinkTarget(), target);
    EXPECT_EQ(Read(target), QByteArray("new"));
    EXPECT_EQ(entries(), (QStringList{"link.xml", "real"}));
    EXPECT_EQ(QDir(path("real")).entryList(QDir::Files | QDir::Hidden), QStringList{"a.xml"});

    // A link to something that is not a regular file is refused like the thing.
    ASSERT_TRUE(MakeSpecialFile(SpecialFile::Fifo, path("real/pipe")));
    ASSERT_TRUE(QFile::link(path("real/pipe"), path("pipe-link")));
    EXPECT_FALSE(ReplaceFile(path("pipe-link"), "new"));
    EXPECT_TRUE(IsSpecialFile(SpecialFile::Fifo, path("real/pipe")));
    EXPECT_TRUE(QFileInfo(path("pipe-link")).isSymLink());
}
#endif

TEST_F(FileWriter, MissingFolderIsReportedAndNothingIsMade)
{
    const FileWriteResult result = ReplaceFile(path("missing/a.xml"), "new");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.reason, QStringLiteral("no such folder"));
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(FileWriter, PngIsEncodedAndWritten)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(ReplaceFileWithPng(path("a.png"), image));
    EXPECT_TRUE(Read(path("a.png")).startsWith("\x89PNG"));
    EXPECT_EQ(QImage(path("a.png")).pixelColor(2, 1), QColor(Qt::red));
    EXPECT_FALSE(ReplaceFileWithPng(path("b.png"), QImage()));
    EXPECT_EQ(entries(), QStringList{"a.png"});
}

TEST_F(FileWriter, ResultNamesTheFileAndWhyItWasNotWritten)
{
    ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("taken.xml")));
    const struct {
        QString path;
        bool written;
        QString reason;
    } cases[] = {
        {path("fine.xml"), true, QString()},
        {path("missing/a.xml"), false, QStringLiteral("no such folder")},
        {path("taken.xml"), false, QStringLiteral("not a regular file")},
    };
    for (const auto& c : cases) {
        const FileWriteResult result = ReplaceFile(c.path, "x");
        EXPECT_EQ(result.written, c.written) << qPrintable(c.path);
        EXPECT_EQ(result.path, c.path);
        EXPECT_EQ(result.reason, c.reason) << qPrintable(c.path);
    }
}
