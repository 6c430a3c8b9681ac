/*
 * Tests the writer: ReplaceFile and ReplaceFileWithPng for one file, ReplaceFiles for a set that
 * is written whole or not at all, and EditFiles, which locks files, hands their current contents
 * to a callback and writes what it returns. Each test works in a temporary folder and compares
 * FolderSnapshot maps, which show folders, links and bytes, before and after, so any hidden file,
 * lock or folder left behind is a difference. ReplaceOptions drive the harder cases: beforeMove
 * runs with a file's index before that file takes its place, letting a test put an obstacle there,
 * start a rival write or kill the process. lockWaitMs bounds the wait for a lock, and readLimit
 * caps what an edit reads. Cases that could hang or die run in a child process through
 * InChildProcess.
 */
#include "core/file_writer.h"
#include "support/file_size_limit.h"
#include "support/folder_snapshot.h"
#include "support/non_regular_files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <map>
#include <thread>
#include <tuple>

namespace {

// Gives a marker that no content in these tests equals when the file cannot be opened, so a failed
// read makes a comparison fail instead of matching an empty file.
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
    // Lists every entry, hidden and system ones too, sorted by name, so that a hidden temporary or
    // lock left beside a target shows up in comparisons.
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
    // 5000 old bytes replaced by three: the file must not keep the old tail, and nothing may be
    // left beside it.
    Put(path("a.xml"), QByteArray(5000, 'x'));
    const FileWriteResult result = ReplaceFile(path("a.xml"), "new");
    EXPECT_TRUE(result.written);
    EXPECT_EQ(result.failure.problem, FileProblem::None);
    EXPECT_EQ(Read(path("a.xml")), QByteArray("new"));
    EXPECT_EQ(entries(), QStringList{"a.xml"});
}

TEST_F(FileWriter, RefusesWhatIsNotARegularFileAndLeavesItAlone)
{
    for (const SpecialFile kind : MakeableSpecialFiles()) {
        const char* name = SpecialFileName(kind);
        const QString target = path(name);
        ASSERT_TRUE(MakeSpecialFile(kind, target)) << name;
        // Taken after the special file is made, so the check after the write shows that nothing
        // was added or removed.
        const QStringList before = entries();

        const FileWriteResult result = ReplaceFile(target, "<a/>");
        EXPECT_FALSE(result) << name;
        EXPECT_EQ(result.failure.problem, FileProblem::NotRegularFile) << name;
        // The special file still exists with its kind: the writer did not put a regular file in
        // its place.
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

    // The write goes to the target: the link stays a link to the same path, and the target's
    // folder holds only a.xml, with no temporary left there.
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
    // ReplaceFile makes no missing folder, so the temporary folder stays empty.
    const FileWriteResult result = ReplaceFile(path("missing/a.xml"), "new");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.failure.problem, FileProblem::NoSuchFolder);
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(FileWriter, PngIsEncodedAndWritten)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(ReplaceFileWithPng(path("a.png"), image));
    EXPECT_TRUE(Read(path("a.png")).startsWith("\x89PNG"));
    EXPECT_EQ(QImage(path("a.png")).pixelColor(2, 1), QColor(Qt::red));
    // A null image cannot be encoded, and the failure leaves neither b.png nor a temporary behind.
    EXPECT_FALSE(ReplaceFileWithPng(path("b.png"), QImage()));
    EXPECT_EQ(entries(), QStringList{"a.png"});
}

TEST_F(FileWriter, ResultNamesTheFileAndWhyItWasNotWritten)
{
    // A folder with the third case's name makes that write fail as not a regular file.
    ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("taken.xml")));
    const struct {
        QString path;
        bool written;
        FileProblem problem;
    } cases[] = {
        {path("fine.xml"), true, FileProblem::None},
        {path("missing/a.xml"), false, FileProblem::NoSuchFolder},
        {path("taken.xml"), false, FileProblem::NotRegularFile},
    };
    for (const auto& c : cases) {
        const FileWriteResult result = ReplaceFile(c.path, "x");
        EXPECT_EQ(result.written, c.written) << qPrintable(c.path);
        // The result names the path as it was passed, on success as well as on failure.
        EXPECT_EQ(result.path, c.path);
        EXPECT_EQ(result.failure.problem, c.problem) << qPrintable(c.path);
    }
}

namespace {

class ReplaceSet : public FileWriter {
protected:
    // Each set test starts from two existing files, so a set can replace one while the snapshot
    // shows whether the other was touched.
    void SetUp() override
    {
        Put(path("one.xml"), "old one");
        Put(path("two.xml"), "old two");
    }
};

} // namespace

TEST_F(ReplaceSet, ReplacesEveryFileAndMakesTheNewOnes)
{
    ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("values")));
    // The third field, true, lets the writer make a missing folder: values-night is made, while
    // values exists already.
    const FileWriteResult result = ReplaceFiles({{path("one.xml"), "new one"},
                                                 {path("three.xml"), "new three"},
                                                 {path("values/colors.xml"), "<resources/>"},
                                                 {path("values-night/colors.xml"), "<resources/>", true}});
    ASSERT_TRUE(result) << EnglishReason(result.failure).toStdString();
    // two.xml is not in the set and keeps its old content; made folders show as folder markers.
    EXPECT_EQ(FolderSnapshot(temp.path()),
              (std::map<QString, QByteArray>{{"one.xml", "new one"},
                                             {"three.xml", "new three"},
                                             {"two.xml", "old two"},
                                             {"values", "<folder>"},
                                             {"values/colors.xml", "<resources/>"},
                                             {"values-night", "<folder>"},
                                             {"values-night/colors.xml", "<resources/>"}}));
}

TEST_F(ReplaceSet, RefusedSecondFileLeavesEverythingAsItWas)
{
    const struct {
        const char* name;
        std::function<void()> arrange; // puts the obstacle in the second file's way
        const char* second;
        // When set, the last entry may have its folder made; in the not-a-folder case that folder
        // would be two.xml, which is a file.
        bool makeFolder;
        FileProblem problem;
        QString detail;
    } cases[] = {
        {"a folder",
         [this] { ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("folder.xml"))); },
         "folder.xml",
         false,
         FileProblem::NotRegularFile,
         {}},
        {"a missing folder", [] {}, "missing/two.xml", false, FileProblem::NoSuchFolder, {}},
        // A folder cannot be made where a file is, whoever runs the test.
        {"a folder in the way of a file", [] {}, "two.xml/colors.xml", true, FileProblem::NotAFolder,
         QDir::toNativeSeparators(path("two.xml"))},
        {"the first file again, through a link",
         [this] { ASSERT_TRUE(QFile::link(path("one.xml"), path("again.xml"))); },
         "again.xml",
         false,
         FileProblem::NamedTwice,
         {}},
#ifdef Q_OS_UNIX
        {"a pipe",
         [this] { ASSERT_TRUE(MakeSpecialFile(SpecialFile::Fifo, path("pipe.xml"))); },
         "pipe.xml",
         false,
         FileProblem::NotRegularFile,
         {}},
        {"a link to a pipe",
         [this] {
             ASSERT_TRUE(MakeSpecialFile(SpecialFile::Fifo, path("pipe2")));
             ASSERT_TRUE(QFile::link(path("pipe2"), path("pipe-link.xml")));
         },
         "pipe-link.xml",
         false,
         FileProblem::NotRegularFile,
         {}},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Obstacles from earlier cases stay in place, so each snapshot is taken after its case's
        // own obstacle is added.
        c.arrange();
        const std::map<QString, QByteArray> before = FolderSnapshot(temp.path());
        // A file that is new, one that is replaced, then the refused one, made
        // after both: nothing of the first two may stay.
        const FileWriteResult result = ReplaceFiles({{path("new/fresh.xml"), "fresh", true},
                                                     {path("one.xml"), "new one"},
                                                     {path(c.second), "x", c.makeFolder}});
        EXPECT_FALSE(result);
        // The failure names the refused file, not the first file of the set.
        EXPECT_EQ(result.path, path(c.second));
        EXPECT_EQ(result.failure.problem, c.problem);
        // Only the not-a-folder case carries a detail: the native path of the file in the way.
        EXPECT_EQ(result.failure.detail.toStdString(), c.detail.toStdString());
        // fresh.xml and the new folder are gone and one.xml has its old content back, even though
        // both came before the refused file.
        EXPECT_EQ(FolderSnapshot(temp.path()), before);
    }
}

TEST_F(ReplaceSet, ReadOnlyFolderIsRefusedWhenTheSystemEnforcesIt)
{
    ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("locked")));
    Put(path("locked/two.xml"), "old two");
    // Read and search without write, so no file can be added in the folder or replaced there.
    ASSERT_TRUE(QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QFile probe(path("locked/probe"));
    // A probe tells whether the system enforces the mode; a user who can still write, as root can,
    // would make the check meaningless, so the test is skipped.
    const bool enforced = !probe.open(QIODevice::WriteOnly);
    probe.remove();
    if (!enforced) {
        // Write is given back before skipping so that the temporary folder can delete what it
        // holds.
        QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "this user writes into read-only folders (root)";
    }
    const std::map<QString, QByteArray> before = FolderSnapshot(temp.path());
    const FileWriteResult result = ReplaceFiles({{path("one.xml"), "new one"}, {path("locked/two.xml"), "new two"}});
    // Write is given back right after the write, before any check, so that cleanup works whatever
    // the checks find.
    QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.path, path("locked/two.xml"));
    // Any problem is accepted, since the system chooses which one to report, but it must come with
    // words.
    EXPECT_NE(result.failure.problem, FileProblem::None);
    EXPECT_FALSE(EnglishReason(result.failure).isEmpty());
    EXPECT_EQ(FolderSnapshot(temp.path()), before);
}

TEST_F(ReplaceSet, FailedMovePutsBackTheFilesAlreadyReplaced)
{
    // The move of the last file meets a folder that took its place after the
    // checks: the files before it were already replaced, and must come back.
    struct Case {
        const char* name;
        std::vector<FileContent> files;
    };
    const Case cases[] = {
        {"replaced files", {{path("one.xml"), "new one"}, {path("two.xml"), "new two"}}},
        {"new files and a made folder",
         {{path("fresh.xml"), "fresh"}, {path("made/deeper/colors.xml"), "c", true}, {path("two.xml"), "new two"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<QString, QByteArray> before = FolderSnapshot(temp.path());
        // Each case has at least two files, so last is the index of the file whose move the hook
        // spoils.
        const std::size_t last = c.files.size() - 1;
        ReplaceOptions options;
        // The hook runs before each file's move with that file's index, and acts only before the
        // last one.
        options.beforeMove = [&](std::size_t index) {
            if (index != last)
                return;
            // Every earlier file is in place when the last one moves.
            for (std::size_t i = 0; i < last; ++i)
                EXPECT_EQ(Read(c.files[i].path), c.files[i].bytes);
            // two.xml becomes a folder with something inside, so the last file's move fails with
            // CannotTakePlace and the files moved before it must be put back.
            ASSERT_TRUE(QFile::remove(path("two.xml")));
            ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("two.xml/inside")));
        };
        const FileWriteResult result = ReplaceFiles(c.files, options);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.path, path("two.xml"));
        EXPECT_EQ(result.failure.problem, FileProblem::CannotTakePlace) << EnglishReason(result.failure).toStdString();
        EXPECT_FALSE(result.failure.detail.isEmpty());
        // All as it was, but for the obstacle.
        before.erase("two.xml");
        before["two.xml"] = "<folder>";
        before["two.xml/inside"] = "<folder>";
        EXPECT_EQ(FolderSnapshot(temp.path()), before);
        // The obstacle is cleared and two.xml rebuilt, so the next case starts from the fixture's
        // files.
        ASSERT_TRUE(QDir(path("two.xml")).removeRecursively());
        Put(path("two.xml"), "old two");
    }
}

#ifdef Q_OS_UNIX
TEST_F(ReplaceSet, WritesThroughALinkToItsTarget)
{
    ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("real")));
    Put(path("real/colors.xml"), "old");
    ASSERT_TRUE(QFile::link(path("real/colors.xml"), path("link.xml")));
    // A link to a file not there yet makes the file.
    ASSERT_TRUE(QFile::link(path("real/new.xml"), path("dangling.xml")));

    ASSERT_TRUE(
        ReplaceFiles({{path("one.xml"), "new one"}, {path("link.xml"), "new"}, {path("dangling.xml"), "made"}}));
    const std::map<QString, QByteArray> expected{
        {"dangling.xml", "<link to " + path("real/new.xml").toUtf8() + ">"},
        {"link.xml", "<link to " + path("real/colors.xml").toUtf8() + ">"},
        {"one.xml", "new one"},
        {"real", "<folder>"},
        {"real/colors.xml", "new"},
        {"real/new.xml", "made"},
        {"two.xml", "old two"},
    };
    EXPECT_EQ(FolderSnapshot(temp.path()), expected);
}
#endif

TEST_F(ReplaceSet, TwoWritesOfOneSetNeverInterleave)
{
    // A second write of the same files starts while the first is between its
    // two moves. Unlocked, it would run whole in that gap and the first one's
    // last move would leave one file of each.
    std::future<FileWriteResult> second;
    ReplaceOptions first;
    // At index 1, one.xml has taken its place but two.xml has not.
    first.beforeMove = [&](std::size_t index) {
        if (index != 1)
            return;
        // launch::async runs the second write on its own thread, where it can compete with the
        // first for the two files' locks.
        second = std::async(std::launch::async, [&] {
            return ReplaceFiles({{path("one.xml"), "second one"}, {path("two.xml"), "second two"}});
        });
        // The second write either waits for the first or is done by now.
        second.wait_for(std::chrono::milliseconds(300));
    };
    ASSERT_TRUE(ReplaceFiles({{path("one.xml"), "first one"}, {path("two.xml"), "first two"}}, first));
    ASSERT_TRUE(second.valid());
    // get() waits for the second write to end; both files must then hold its text, not one of
    // each.
    const FileWriteResult result = second.get();
    ASSERT_TRUE(result) << EnglishReason(result.failure).toStdString();
    EXPECT_EQ(FolderSnapshot(temp.path()),
              (std::map<QString, QByteArray>{{"one.xml", "second one"}, {"two.xml", "second two"}}));
}

TEST_F(ReplaceSet, AWriteUnderWayElsewhereIsWaitedForThenRefused)
{
    // Another program holds the lock of the second file for longer than the
    // wait, and has held it long enough to look forgotten: while it runs, its
    // lock is its own.
    QLockFile other(path(".two.xml.lock"));
    // The lock is taken under the name the writer uses beside two.xml.
    ASSERT_TRUE(other.tryLock());
    {
        QFile lock(path(".two.xml.lock"));
        // Append opens the lock file without changing what QLockFile wrote into it; only its time
        // is moved back.
        ASSERT_TRUE(lock.open(QIODevice::Append));
        ASSERT_TRUE(
            lock.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    ReplaceOptions options;
    // 50 ms keeps the test short; the lock is held throughout the wait.
    options.lockWaitMs = 50;
    const FileWriteResult result = ReplaceFiles({{path("one.xml"), "new one"}, {path("two.xml"), "new two"}}, options);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.path, path("two.xml"));
    EXPECT_EQ(result.failure.problem, FileProblem::LockHeld);
    // Unlocking removes the lock file, so the snapshot holds only the two untouched files.
    other.unlock();
    EXPECT_EQ(FolderSnapshot(temp.path()),
              (std::map<QString, QByteArray>{{"one.xml", "old one"}, {"two.xml", "old two"}}));
}

TEST_F(ReplaceSet, AnotherWriteOfTheSameProcessIsWaitedForToo)
{
    // A write that meets a set under way in another thread is told the truth.
    std::optional<FileWriteResult> second;
    ReplaceOptions first;
    first.beforeMove = [&](std::size_t index) {
        // At index 0 the first write is under way on both of its files.
        if (index != 0)
            return;
        ReplaceOptions impatient;
        // No wait: this thread blocks on the second write inside the first write's hook, so a
        // second write that waited for the first's lock would never end.
        impatient.lockWaitMs = 0;
        second = std::async(std::launch::async, [&] {
                     return ReplaceFiles({{path("two.xml"), "second two"}, {path("three.xml"), "three"}}, impatient);
                 }).get();
    };
    ASSERT_TRUE(ReplaceFiles({{path("one.xml"), "first one"}, {path("two.xml"), "first two"}}, first));
    ASSERT_TRUE(second);
    EXPECT_FALSE(*second);
    EXPECT_EQ(second->failure.problem, FileProblem::LockHeld);
    // three.xml was never made: the refused set wrote none of its files.
    EXPECT_EQ(FolderSnapshot(temp.path()),
              (std::map<QString, QByteArray>{{"one.xml", "first one"}, {"two.xml", "first two"}}));
}

TEST_F(ReplaceSet, ClearsWhatAKilledWriteOfItsFilesLeftHidden)
{
    // A write killed after making its new files whole, before they took their
    // places, leaves them hidden beside the files, with copies of the old
    // ones; a copy named to the user after a failed write is kept.
    Put(path(".one.xml.0123abcd.new"), "killed one");
    // A half-made new file, with a further suffix, is cleared along with the others.
    Put(path(".one.xml.0123abcd.new.AbC123"), "killed while being made");
    Put(path(".two.xml.89abcdef.new"), "killed two");
    // A copy of an old file left by a killed write is cleared too.
    Put(path(".one.xml.0123abcd.old"), "copy of a killed write");
    // A kept copy is one the user was told of, so it stays.
    Put(path(".one.xml.456789ab.kept"), "kept copy");
    // Hidden files of other.xml belong to no file in this set and stay.
    Put(path(".other.xml.0123abcd.new"), "another file's");
    Put(path(".other.xml.0123abcd.old"), "another file's copy");
    // After the write, only the kept copy and other.xml's files stay beside the two new files.
    ASSERT_TRUE(ReplaceFiles({{path("one.xml"), "new one"}, {path("two.xml"), "new two"}}));
    EXPECT_EQ(FolderSnapshot(temp.path()),
              (std::map<QString, QByteArray>{{".one.xml.456789ab.kept", "kept copy"},
                                             {".other.xml.0123abcd.new", "another file's"},
                                             {".other.xml.0123abcd.old", "another file's copy"},
                                             {"one.xml", "new one"},
                                             {"two.xml", "new two"}}));
}

namespace {

// A name of the given length in bytes, in Chinese where it can be: three
// bytes a character, so that a cut in the middle of one would show.
QString LongName(int bytes, const char* end)
{
    QString name;
    // Adds three-byte characters while one more still leaves room for the ending; for 255 bytes
    // and .xml, 83 characters make 249 bytes, as an 84th would make 252 + 4 = 256.
    while (name.toUtf8().size() + 3 + int(strlen(end)) <= bytes)
        name += QString::fromUtf8("色");
    // Fills the rest with one-byte letters: 249 grows to 251, and the ending brings it to 255.
    while (name.toUtf8().size() + int(strlen(end)) < bytes)
        name += QLatin1Char('a');
    return name + QString::fromLatin1(end);
}

} // namespace

TEST_F(ReplaceSet, LongNamesTakeHiddenNamesThatFit)
{
    // Names at and near the longest a folder entry can have: their locks and
    // hidden new files take a shortened name.
    const QString longest = LongName(255, ".xml");
    const QString near = LongName(248, ".xml");
    ASSERT_EQ(longest.toUtf8().size(), 255);
    // near already exists and is replaced; longest is made new.
    Put(temp.filePath(near), "old");
    const FileWriteResult result = ReplaceFiles(
        {{temp.filePath(near), "new near"}, {temp.filePath(longest), "new longest"}, {path("one.xml"), "1"}});
    ASSERT_TRUE(result) << EnglishReason(result.failure).toStdString();
    // Only the named files stay: every shortened hidden file and lock is gone.
    EXPECT_EQ(FolderSnapshot(temp.path()),
              (std::map<QString, QByteArray>{
                  {near, "new near"}, {longest, "new longest"}, {"one.xml", "1"}, {"two.xml", "old two"}}));
}

TEST_F(ReplaceSet, ReadOnlyFilesAreRefusedAsALoneFileIs)
{
    // Whoever runs the program: a file its owner made read-only is not replaced.
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // Readable by everyone and writable by no one.
    ASSERT_TRUE(QFile::setPermissions(path("two.xml"), readOnly));
    const struct {
        const char* name;
        std::vector<FileContent> files;
    } cases[] = {
        {"a lone file", {{path("two.xml"), "new two"}}},
        {"a pair", {{path("one.xml"), "new one"}, {path("two.xml"), "new two"}}},
        {"a drawable and its colours",
         {{path("bg.xml"), "bg"}, {path("values/colors.xml"), "c", true}, {path("two.xml"), "t"}}},
    };
    const std::map<QString, QByteArray> before = FolderSnapshot(temp.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FileWriteResult result = ReplaceFiles(c.files);
        EXPECT_FALSE(result);
        // Every case fails on two.xml, even when it comes last, and the snapshot shows that
        // bg.xml, values and one.xml were left as they were.
        EXPECT_EQ(result.path, path("two.xml"));
        EXPECT_EQ(result.failure.problem, FileProblem::ReadOnly);
        EXPECT_EQ(FolderSnapshot(temp.path()), before);
        // The writer did not change the file's mode to get past it.
        EXPECT_FALSE(QFile::permissions(path("two.xml")) & QFileDevice::WriteOwner);
    }
    // Owner write is given back for cleanup.
    ASSERT_TRUE(QFile::setPermissions(path("two.xml"), readOnly | QFileDevice::WriteOwner));
}

#ifdef Q_OS_UNIX
TEST_F(ReplaceSet, AWriteKilledHalfWayIsClearedByTheNext)
{
    // A copy of the program is killed between its moves: one file replaced,
    // the other not, its lock files, new files and copies left behind.
    const QString longName = LongName(250, ".xml");
    Put(temp.filePath(longName), "old long");
    const std::vector<FileContent> files{
        {path("one.xml"), "killed one"}, {temp.filePath(longName), "killed long"}, {path("two.xml"), "killed two"}};
    // The child kills itself with SIGKILL before the second move, so no destructor or handler
    // runs, and InChildProcess returns no value.
    const std::optional<bool> killed = InChildProcess([&] {
        ReplaceOptions options;
        // At index 1 the first file has taken its place and the other two have not.
        options.beforeMove = [](std::size_t index) {
            if (index == 1)
                ::raise(SIGKILL);
        };
        return bool(ReplaceFiles(files, options));
    });
    ASSERT_FALSE(killed);
    const std::map<QString, QByteArray> left = FolderSnapshot(temp.path());
    ASSERT_GT(left.size(), 3u + 3u); // the files, and what the killed write hid beside them
    // one.xml's lock file is still on disk, but its holder is dead.
    EXPECT_TRUE(left.count(".one.xml.lock"));

    // Its locks are free at once: the next write does not wait.
    ReplaceOptions impatient;
    // No wait at all, so a lock still seen as held would make this write fail at once.
    impatient.lockWaitMs = 0;
    const FileWriteResult result = ReplaceFiles(
        {{path("one.xml"), "new one"}, {temp.filePath(longName), "new long"}, {path("two.xml"), "new two"}}, impatient);
    ASSERT_TRUE(result) << EnglishReason(result.failure).toStdString();
    // The set is finished with the new content, and every leftover, the long name's too, is
    // cleared.
    EXPECT_EQ(FolderSnapshot(temp.path()),
              (std::map<QString, QByteArray>{{longName, "new long"}, {"one.xml", "new one"}, {"two.xml", "new two"}}));
}

TEST_F(ReplaceSet, ALockThatIsNotARegularFileIsRefusedWithoutWaiting)
{
    const struct {
        const char* name;
        std::function<bool()> arrange;
    } cases[] = {
        {"a pipe", [this] { return MakeSpecialFile(SpecialFile::Fifo, path(".two.xml.lock")); }},
        {"a link to a pipe",
         [this] {
             return MakeSpecialFile(SpecialFile::Fifo, path("pipe")) &&
                    QFile::link(path("pipe"), path(".two.xml.lock"));
         }},
        {"a link to nothing", [this] { return QFile::link(path("nowhere/lock"), path(".two.xml.lock")); }},
        {"a folder", [this] { return QDir(temp.path()).mkdir(QStringLiteral(".two.xml.lock")); }},
    };
    // Each case puts something at two.xml's lock path that is not a regular file; the writer must
    // refuse it with LockNotRegular rather than wait on it or open it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.arrange());
        const std::map<QString, QByteArray> before = FolderSnapshot(temp.path());
        // In a copy of the program, which a hang cannot hold for more than a minute.
        const std::optional<bool> refused = InChildProcess([&] {
            const FileWriteResult result = ReplaceFiles({{path("one.xml"), "new one"}, {path("two.xml"), "new two"}});
            // The child answers true only for a failure on two.xml with LockNotRegular; a hang or
            // a crash gives no true.
            return !result && result.path == path("two.xml") && result.failure.problem == FileProblem::LockNotRegular;
        });
        EXPECT_EQ(refused, std::optional<bool>(true));
        EXPECT_EQ(FolderSnapshot(temp.path()), before);
        // Each possible leftover is removed; a removal that finds nothing just returns false, so
        // every case starts clean.
        QFile::remove(path(".two.xml.lock"));
        QFile::remove(path("pipe"));
        QDir(temp.path()).rmdir(QStringLiteral(".two.xml.lock"));
    }
}
#endif
#ifdef Q_OS_UNIX
TEST_F(ReplaceSet, KeepsEachFilesPermissions)
{
    const auto privateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // two.xml is private to its owner, while one.xml keeps the mode it was made with.
    ASSERT_TRUE(QFile::setPermissions(path("two.xml"), privateFile));
    ASSERT_TRUE(ReplaceFiles({{path("one.xml"), "new one"}, {path("two.xml"), "new two"}}));
    // The user bits are masked off, since Qt reports them for the current user alongside the owner
    // bits.
    EXPECT_EQ(QFile::permissions(path("two.xml")) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), privateFile);
    // one.xml still reads for others, so no file's mode was taken from another.
    EXPECT_TRUE(QFile::permissions(path("one.xml")) & QFileDevice::ReadOther);
}
#endif

TEST_F(ReplaceSet, NothingToWriteIsSuccess)
{
    const std::map<QString, QByteArray> before = FolderSnapshot(temp.path());
    // An empty set succeeds and leaves no lock or folder.
    EXPECT_TRUE(ReplaceFiles({}));
    EXPECT_EQ(FolderSnapshot(temp.path()), before);
}

#ifdef Q_OS_UNIX
// A write cut short by the file-size limit says so in the system's words,
// and leaves the old file whole.
TEST_F(FileWriter, AShortWriteGivesTheSystemsReason)
{
    Put(path("a.xml"), "old");
    // Four times FileSizeLimit, so the write cannot fit within the limit the child runs under.
    const QByteArray big(4 * FileSizeLimit, 'x');
    const std::optional<bool> reasonShown = InProcessWithFullDisk([&] {
        const FileWriteResult result = ReplaceFile(path("a.xml"), big);
        // The problem is System, and its detail is the system's own message, not an unknown error.
        return !result && result.failure.problem == FileProblem::System &&
               result.failure.detail.contains(QStringLiteral("too large"), Qt::CaseInsensitive) &&
               !result.failure.detail.contains(QStringLiteral("Unknown"));
    });
    EXPECT_EQ(reasonShown, std::optional<bool>(true));
    // Back in this process, the old file is whole and nothing hidden is left.
    EXPECT_EQ(Read(path("a.xml")), QByteArray("old"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("a.xml")});

    // A set too: its locks take no room, and the reason is the system's.
    Put(path("b.xml"), "old");
    const std::optional<bool> setReasonShown = InProcessWithFullDisk([&] {
        // b.xml is the big file, so it is the one that must fail, not a.xml and not a lock.
        const FileWriteResult result = ReplaceFiles({{path("a.xml"), "a"}, {path("b.xml"), big}});
        return !result && result.path == path("b.xml") && result.failure.problem == FileProblem::System &&
               result.failure.detail.contains(QStringLiteral("too large"), Qt::CaseInsensitive) &&
               !result.failure.detail.contains(QStringLiteral("lock"));
    });
    EXPECT_EQ(setReasonShown, std::optional<bool>(true));
    // Only the two files stay: no lock, hidden file or copy is left.
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("a.xml"), QStringLiteral("b.xml")}));
}
#endif

namespace {

using EditFiles_ = FileWriter;

// Appends a line to the file, as an edit that reads it first.
FileWriteResult AppendLine(const QString& path, const QByteArray& line)
{
    // The second flag asks for the file's bytes, and the third lets its missing folder be made, as
    // made/list.txt needs.
    return EditFiles({{path, true, true}}, [&](const std::vector<FoundFile>& found) {
        // A missing file has no bytes, so the first edit starts from empty.
        const QByteArray before = found.at(0).bytes.value_or(QByteArray());
        // The old text plus the line; the empty reason and path mean the edit is not refused.
        return FilesEdit{{{path, before + line + '\n', true}}, {}, {}};
    });
}

} // namespace

TEST_F(EditFiles_, EditsAtTheSameTimeEachSeeTheOthersWork)
{
    // Every edit reads the file after the one before it wrote it: none is lost.
    std::vector<std::future<FileWriteResult>> edits;
    // Twelve threads append at once; an edit that read before another's write would overwrite that
    // line and lose it.
    for (int i = 0; i < 12; ++i)
        edits.push_back(std::async(std::launch::async,
                                   [&, i] { return AppendLine(path("made/list.txt"), QByteArray::number(i)); }));
    for (std::future<FileWriteResult>& edit : edits) {
        const FileWriteResult result = edit.get();
        EXPECT_TRUE(result) << EnglishReason(result.failure).toStdString();
    }
    // The last newline leaves an empty last piece, which is taken off and checked.
    QList<QByteArray> lines = Read(path("made/list.txt")).split('\n');
    ASSERT_EQ(lines.takeLast(), QByteArray());
    // The order the edits ran in is not fixed, so lines are sorted by number before the
    // comparison.
    std::sort(lines.begin(), lines.end(),
              [](const QByteArray& a, const QByteArray& b) { return a.toInt() < b.toInt(); });
    QList<QByteArray> expected;
    for (int i = 0; i < 12; ++i)
        expected << QByteArray::number(i);
    EXPECT_EQ(lines, expected);
    // Only the made folder is at the top, with no lock left beside it.
    EXPECT_EQ(entries(), QStringList{QStringLiteral("made")});
}

TEST_F(EditFiles_, TheEditSeesEachFileAsItIs)
{
    Put(path("plain.xml"), "plain");
    Put(path("large.xml"), QByteArray(101, 'x'));
    Put(path("linked"), "linked");
    ASSERT_TRUE(QFile::link(path("linked"), path("link.xml")));
    ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("folder.xml")));
    // unread.xml is listed without asking for its bytes, so the edit is not shown it.
    std::vector<FileToEdit> files{{path("plain.xml")}, {path("missing.xml")}, {path("large.xml")},
                                  {path("link.xml")},  {path("folder.xml")},  {path("unread.xml"), false}};
#ifdef Q_OS_UNIX
    ASSERT_TRUE(MakeSpecialFile(SpecialFile::Fifo, path("pipe.xml")));
    ASSERT_TRUE(MakeSpecialFile(SpecialFile::Fifo, path("pipe")));
    ASSERT_TRUE(QFile::link(path("pipe"), path("pipe-link.xml")));
    files.push_back({path("pipe.xml")});
    files.push_back({path("pipe-link.xml")});
#endif
    const std::map<QString, QByteArray> before = FolderSnapshot(temp.path());
    ReplaceOptions options;
    // large.xml is 101 bytes, one past this limit, so it is seen as TooLarge with no bytes.
    options.readLimit = 100;
    std::vector<FoundFile> seen;
    // In a copy of the program where a pipe can be, which a hang cannot hold for long.
    const auto edit = [&] {
        const FileWriteResult result = EditFiles(
            files,
            [&](const std::vector<FoundFile>& found) {
                seen = found;
                return FilesEdit{};
            },
            options);
        return bool(result);
    };
#ifdef Q_OS_UNIX
    // The edit first runs in a child on Unix, so a pipe opened by mistake fails here instead of
    // hanging the test; seen is then filled by the run below.
    EXPECT_EQ(InChildProcess(edit), std::optional<bool>(true));
#endif
    ASSERT_TRUE(edit());
    using P = FileProblem;
    // A missing file is no failure: it has no bytes and problem None; a link is read through to
    // its target.
    const std::vector<std::tuple<QString, std::optional<QByteArray>, P>> expected{
        {path("plain.xml"), QByteArray("plain"), P::None},     {path("missing.xml"), std::nullopt, P::None},
        {path("large.xml"), std::nullopt, P::TooLarge},        {path("link.xml"), QByteArray("linked"), P::None},
        {path("folder.xml"), std::nullopt, P::NotRegularFile},
#ifdef Q_OS_UNIX
        {path("pipe.xml"), std::nullopt, P::NotRegularFile},   {path("pipe-link.xml"), std::nullopt, P::NotRegularFile},
#endif
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(seen[i].path.toStdString());
        EXPECT_EQ(seen[i].path, std::get<0>(expected[i]));
        EXPECT_EQ(seen[i].bytes, std::get<1>(expected[i]));
        EXPECT_EQ(seen[i].failure.problem, std::get<2>(expected[i]));
    }
    // Nothing to write: nothing changes, and no lock is left.
    EXPECT_EQ(FolderSnapshot(temp.path()), before);
}

TEST_F(EditFiles_, ARefusedEditWritesNothingAndLeavesNoFolderItMade)
{
    Put(path("one.xml"), "old one");
    const std::map<QString, QByteArray> before = FolderSnapshot(temp.path());
    // The edit gives one.xml new text but refuses, naming colors.xml: nothing may be written, and
    // the values folder, which that file allowed to be made, must not stay.
    const FileWriteResult refused =
        EditFiles({{path("one.xml")}, {path("values/colors.xml"), true, true}}, [&](const std::vector<FoundFile>&) {
            return FilesEdit{
                {{path("one.xml"), "new one"}}, QStringLiteral("cannot take the colours"), path("values/colors.xml")};
        });
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.failure.problem, FileProblem::Refused);
    EXPECT_EQ(refused.failure.detail, QStringLiteral("cannot take the colours"));
    EXPECT_EQ(refused.path, path("values/colors.xml"));
    EXPECT_EQ(FolderSnapshot(temp.path()), before);

    // A file the edit did not lock is not written either.
    const FileWriteResult stray = EditFiles({{path("one.xml")}}, [&](const std::vector<FoundFile>&) {
        return FilesEdit{{{path("one.xml"), "new one"}, {path("two.xml"), "two"}}, {}, {}};
    });
    EXPECT_FALSE(stray);
    // The failure names the file the edit was not given, not one.xml.
    EXPECT_EQ(stray.path, path("two.xml"));
    EXPECT_EQ(FolderSnapshot(temp.path()), before);
}
