// Outputs that would lose what the user has: a link that loops, the input
// itself, a project grown past what can be read again, a report that cannot
// be printed. Each is refused with one line, and every file stays as it was.
#include "core/profile_file.h"
#include "support/folder_snapshot.h"
#include "support/program.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Short form for the UTF-8 literals used throughout the argument lists.
QString S(const char* text)
{
    return QString::fromUtf8(text);
}

class HostileOutputs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        // A minimal project, exported in SetUp so every test has d.xml to import from. A failed
        // assert here stops the test before its body runs.
        put("p.ini", "[类型]\r\n1=0\r\n");
        const ProgramRun exported = run({S("export"), path("p.ini"), path("d.xml")});
        ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    }
    // childSetUp is handed on to RunProgramIn. The Unix test uses it to point the child's standard
    // output at /dev/full.
    ProgramRun run(const QStringList& arguments, const std::function<void()>& childSetUp = {})
    {
        return RunProgramIn(temp.path(), arguments, 30000, childSetUp);
    }
    QString path(const char* name) const { return QDir(temp.path()).filePath(S(name)); }
    void put(const char* name, const QByteArray& bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QTemporaryDir temp;
};

} // namespace

TEST_F(HostileOutputs, RefusedOutputsLeaveEveryFileAsItWas)
{
    // Two links naming each other, so following either one never reaches a file.
    ASSERT_TRUE(QFile::link(path("loop_b"), path("loop_a")));
    ASSERT_TRUE(QFile::link(path("loop_a"), path("loop_b")));
    // A link whose target is the project, so the refusal has to look through links rather than
    // only compare paths.
    ASSERT_TRUE(QFile::link(path("p.ini"), path("to_project.xml")));
    // A project file so near the limit that an import would push it over.
    QByteArray nearlyFull = "[x]\r\n";
    // Appends lines of the form k<size>=v\r\n until within 8 bytes of the limit. left() then trims
    // the result to exactly MaxFileSize - 8 bytes, so an import that adds more than 8 bytes goes
    // past the limit.
    while (nearlyFull.size() < ProfileFile::MaxFileSize - 8)
        nearlyFull += "k" + QByteArray::number(nearlyFull.size()) + "=v\r\n";
    put("full.ini", nearlyFull.left(ProfileFile::MaxFileSize - 8));

    const struct {
        const char* name;
        QStringList arguments;
        const char* message;
    } cases[] = {
        {"export to a link loop", {S("export"), path("p.ini"), path("loop_a")}, "too many levels of symbolic links"},
        {"render to a link loop", {S("render"), path("p.ini"), path("loop_a")}, "too many levels of symbolic links"},
        {"import to a link loop", {S("import"), path("d.xml"), path("loop_a")}, "loop_a"},
        {"export over its project", {S("export"), path("p.ini"), path("p.ini")}, "is the project being read"},
        {"export through a link to its project",
         {S("export"), path("p.ini"), path("to_project.xml")},
         "is the project being read"},
        {"render over its project", {S("render"), path("p.ini"), path("p.ini")}, "is the project being read"},
        {"import over its drawable", {S("import"), path("d.xml"), path("d.xml")}, "is the drawable being read"},
        {"import past the size a project can be",
         {S("import"), path("d.xml"), path("full.ini")},
         "larger than the 1 MiB a project file can be"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A snapshot is taken before and after each run, so a refused command may not create,
        // change or remove any file in the folder.
        const std::map<QString, QByteArray> before = FolderSnapshot(temp.path());
        const ProgramRun refused = run(c.arguments);
        // Refusals exit with exactly 1, unlike the 2 that the language tests expect for an unknown
        // --lang.
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_EQ(refused.err.count('\n'), 1) << refused.err.toStdString();
        EXPECT_TRUE(refused.err.contains(c.message)) << refused.err.toStdString();
        EXPECT_EQ(FolderSnapshot(temp.path()), before);
    }
}

#ifdef Q_OS_UNIX
TEST_F(HostileOutputs, AReportThatCannotBePrintedFails)
{
    // Runs in the child. /dev/full accepts the open but fails every write for lack of space, so
    // printing the report fails. If the open fails, standard output is left as it was.
    const auto fullStdout = [] {
        const int full = open("/dev/full", O_WRONLY);
        if (full >= 0)
            dup2(full, STDOUT_FILENO);
    };
    for (const QStringList& arguments : {QStringList{S("export"), path("p.ini"), path("e.xml")},
                                         QStringList{S("--version")}, QStringList{S("--help")}}) {
        const ProgramRun run_ = run(arguments, fullStdout);
        EXPECT_NE(run_.exitCode, 0) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run_.err.contains("cannot print to standard output")) << run_.err.toStdString();
    }
}
#endif
