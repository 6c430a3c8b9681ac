/*
 * Checks how each file failure reads in English and how reading and saving a profile report their
 * failures. The first test pairs every problem with the exact text EnglishReason must give,
 * including the failure's detail, size limit and a kept copy's path. It then checks that
 * EveryProblem returns nothing without a row. The second test sets up a temporary folder holding a
 * folder named like a profile and a file one byte past MaxFileSize. It reads each with
 * ProfileFile::readFile, then checks that a profile too large to read back is refused before any
 * file is made.
 */
#include "core/file_failure.h"
#include "core/profile_file.h"
#include "support/file_problems.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

// The command line's words are the ones scripts have always read.
TEST(FileFailure, EnglishReasonsAreTheCommandLinesWords)
{
    // Each row is a failure, built from its problem and, where given, a detail and a limit in
    // bytes, with the text it must read as; the TooLarge rows show the limit printed in MiB, so 8
    // * 1024 * 1024 reads as 8 MiB.
    const struct {
        FileFailure failure;
        const char* text;
    } cases[] = {
        {{FileProblem::None}, ""},
        {{FileProblem::Missing}, "no such file"},
        {{FileProblem::NotRegularFile}, "not a regular file"},
        {{FileProblem::NoSuchFolder}, "no such folder"},
        {{FileProblem::NotAFolder, "/a/b"}, "not a folder: /a/b"},
        {{FileProblem::CannotMakeFolder, "/a/b"}, "cannot make the folder /a/b"},
        {{FileProblem::ReadOnly}, "read-only"},
        {{FileProblem::LinkLoop}, "too many levels of symbolic links"},
        {{FileProblem::NamedTwice}, "named twice in one write"},
        {{FileProblem::NotLocked}, "not locked for the write"},
        {{FileProblem::LockNotRegular}, "its lock file is not a regular file"},
        {{FileProblem::LockHeld}, "another export of this file is running"},
        {{FileProblem::CannotMakeLock}, "cannot make its lock"},
        {{FileProblem::ShortWrite}, "short write"},
        {{FileProblem::WriteFailed}, "write failed"},
        {{FileProblem::CannotKeepOldCopy, "Permission denied"},
         "cannot keep a copy of the old file: Permission denied"},
        {{FileProblem::CannotTakePlace, "Is a directory"}, "cannot take the file's place: Is a directory"},
        {KeptCopy({FileProblem::CannotTakePlace, "Is a directory"}, "/r/.a.xml.1.kept"),
         "cannot take the file's place: Is a directory; its old content is kept in /r/.a.xml.1.kept"},
        {{FileProblem::CannotEncodePng}, "cannot encode the image as PNG"},
        {{FileProblem::TooLarge, {}, 1024 * 1024}, "larger than 1 MiB"},
        {{FileProblem::TooLarge, {}, 8 * 1024 * 1024}, "larger than 8 MiB"},
        {{FileProblem::ProfileWouldBeTooLarge}, "would be larger than the 1 MiB a project file can be"},
        {{FileProblem::Refused, "the colours do not fit"}, "refused: the colours do not fit"},
        {{FileProblem::System, "No space left on device"}, "No space left on device"},
    };
    // Gathers the problem of each row, so that the loop below can catch a problem that has no row
    // here.
    std::set<FileProblem> covered;
    for (const auto& c : cases) {
        // The problem's number is streamed so that a failing row can be found in the test output.
        EXPECT_EQ(EnglishReason(c.failure).toStdString(), c.text) << int(c.failure.problem);
        covered.insert(c.failure.problem);
    }
    for (const FileProblem problem : EveryProblem())
        EXPECT_TRUE(covered.count(problem)) << "no case for problem " << int(problem);
}

TEST(FileFailure, AProfileThatCannotBeReadSaysWhy)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QDir dir(temp.path());
    // A folder with a profile's name, to show that a read refuses anything that is not a regular
    // file.
    ASSERT_TRUE(dir.mkdir(QStringLiteral("folder.ini")));
    QFile large(dir.filePath(QStringLiteral("large.ini")));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // One byte past MaxFileSize: the smallest file the read must refuse as too large.
    ASSERT_EQ(large.write(QByteArray(ProfileFile::MaxFileSize + 1, ';')), ProfileFile::MaxFileSize + 1);
    large.close();

    // A missing profile is no failure: the read still yields a file and reports problem None.
    const ProfileRead missing = ProfileFile::readFile(dir.filePath(QStringLiteral("missing.ini")));
    EXPECT_TRUE(missing.file.has_value());
    EXPECT_EQ(missing.failure.problem, FileProblem::None);

    const ProfileRead folder = ProfileFile::readFile(dir.filePath(QStringLiteral("folder.ini")));
    EXPECT_FALSE(folder.file.has_value());
    EXPECT_EQ(folder.failure.problem, FileProblem::NotRegularFile);

    const ProfileRead tooLarge = ProfileFile::readFile(large.fileName());
    EXPECT_FALSE(tooLarge.file.has_value());
    EXPECT_EQ(tooLarge.failure.problem, FileProblem::TooLarge);
    // The failure carries the limit it broke, which EnglishReason prints as a size in MiB.
    EXPECT_EQ(tooLarge.failure.limit, ProfileFile::MaxFileSize);

    // A profile that would be too large to read again is not saved.
    ProfileFile huge;
    // One value of MaxFileSize characters, so the text to save, with its other two strings, is
    // over the limit and the save must refuse.
    ASSERT_TRUE(
        huge.write(QStringLiteral("a"), QStringLiteral("b"), QString(ProfileFile::MaxFileSize, QLatin1Char('x'))));
    const FileWriteResult saved = huge.save(dir.filePath(QStringLiteral("huge.ini")));
    EXPECT_FALSE(saved);
    EXPECT_EQ(saved.failure.problem, FileProblem::ProfileWouldBeTooLarge);
    // The refusal comes before anything is written, so no huge.ini is left behind.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("huge.ini"))));
}
