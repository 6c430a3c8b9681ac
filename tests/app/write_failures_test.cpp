#include "app/project_folders.h"
#include "support/file_size_limit.h"
#include "support/non_regular_files.h"
#include "support/program.h"
#include "support/window_actions.h"
#include "support/window_fixture.h"
#include "widgets/canvas_widget.h"
#include "widgets/canvas_widget.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>

// Every way the program writes a file, made to fail the way a full disk makes
// it fail, or pointed at something that is not a regular file: the old file
// keeps every byte, the failure is reported the way that path reports
// failures, and no temporary file is left behind.
namespace {

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Everything in the folder, hidden temporary files included.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// A command's failure as scripts see it: exit code 1 and one line on stderr
// that names the file.
void ExpectOneLineNaming(const ProgramRun& run, const QString& path)
{
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith("tinterra: cannot write " + QDir::toNativeSeparators(path).toUtf8() + ": "))
        << run.err.toStdString();
}

} // namespace

class WriteFailures : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        settle();
        program = temp.filePath(QStringLiteral("program"));
        out = temp.filePath(QStringLiteral("out"));
        ASSERT_TRUE(QDir().mkpath(program));
        ASSERT_TRUE(QDir().mkpath(out));
        ASSERT_TRUE(QDir().mkpath(platform.desktop));
        backgroundProject = saveProject(DesignKind::Background, "background");
        rippleProject = saveProject(DesignKind::Ripple, "ripple");
        ShowPage(*window, DesignKind::Background);
        platform.messages.clear();
    }

    QString saveProject(DesignKind kind, const char* name)
    {
        ShowPage(*window, kind);
        platform.inputAnswers.push_back(QString::fromUtf8(name));
        SaveProject(*window);
        return ProjectPath(ProjectFolder(window->state, kind), QString::fromUtf8(name));
    }

    QString output(const char* name) const { return QDir(out).filePath(QString::fromUtf8(name)); }
    QString onDesktop(const QString& name) const { return QDir(platform.desktop).filePath(name); }

    // Runs a window operation; false when it showed its failure message.
    bool showsNoError(const std::function<void()>& operation)
    {
        platform.messages.clear();
        operation();
        return std::none_of(platform.messages.begin(), platform.messages.end(), [](const auto& message) {
            return message.icon == MessageIcon::Error && message.text.startsWith(QStringLiteral("导出xml失败！\n"));
        });
    }

    ProgramRun run(const QStringList& arguments, bool diskFull = false)
    {
#ifdef Q_OS_UNIX
        if (diskFull)
            return RunProgramIn(program, arguments, 60000, LimitFileSize);
#endif
        return RunProgramIn(program, arguments, 60000);
    }

    QString program;
    QString out;
    QString backgroundProject;
    QString rippleProject;
};

#ifdef Q_OS_UNIX
TEST_F(WriteFailures, FullDiskLeavesEveryOldFileWholeAndIsReported)
{
    // One way of writing: the files it replaces, and a run that answers
    // whether it reported success; nothing when the run itself went wrong.
    struct Writer {
        const char* name;
        QStringList targets;
        std::function<std::optional<bool>(bool diskFull)> run;
    };
    // A window operation runs in a forked copy of the test when the disk is full.
    const auto inWindow = [this](std::function<void()> operation) {
        return [this, operation](bool diskFull) -> std::optional<bool> {
            const auto work = [&] { return showsNoError(operation); };
            return diskFull ? InProcessWithFullDisk(work) : std::optional<bool>(work());
        };
    };
    const auto command = [this](QStringList arguments, QString named) {
        return [this, arguments, named](bool diskFull) -> std::optional<bool> {
            const ProgramRun result = run(arguments, diskFull);
            if (diskFull)
                ExpectOneLineNaming(result, named);
            return result.exitCode == 0;
        };
    };
    const QString project = ProjectPath(window->state.BackgroundFolder, QStringLiteral("old"));
    const Writer writers[] = {
        {"project save", {project}, inWindow([this] {
             platform.inputAnswers = {QStringLiteral("old")};
             platform.questionAnswers = {Answer::Yes}; // replace the existing project
             SaveProject(*window);
         })},
        {"background export", {output("background.xml")}, inWindow([this] {
             platform.fileDialogAnswers = {output("background.xml")};
             ExportBackground(*window);
         })},
        {"click export", {output("click.xml")}, inWindow([this] {
             platform.fileDialogAnswers = {output("click.xml")};
             ExportClick(*window);
         })},
        {"ripple pair",
         {onDesktop(QStringLiteral("wave.xml")), onDesktop(QStringLiteral("wave2.xml"))},
         inWindow([this] {
             platform.fileDialogAnswers = {onDesktop(QStringLiteral("wave.xml"))};
             ExportRipple(*window);
         })},
        {"preview PNG",
         {output("preview.png")},
         [this](bool diskFull) -> std::optional<bool> {
             const auto work = [this] { return bool(window->c.preview->canvas().savePng(output("preview.png"))); };
             return diskFull ? InProcessWithFullDisk(work) : std::optional<bool>(work());
         }},
        {"export command",
         {output("command.xml")},
         command({QStringLiteral("export"), backgroundProject, output("command.xml")}, output("command.xml"))},
        {"ripple export command",
         {output("pair.xml"), output("pair2.xml")},
         command({QStringLiteral("export"), rippleProject, output("pair.xml")}, output("pair.xml"))},
        {"render command",
         {output("render.png")},
         command({QStringLiteral("render"), backgroundProject, output("render.png")}, output("render.png"))},
        {"screenshot command",
         {output("screenshot.png")},
         command({QStringLiteral("screenshot"), output("screenshot.png")}, output("screenshot.png"))},
    };

    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.name);
        std::map<QString, QByteArray> old;
        std::map<QString, QStringList> folders;
        for (const QString& target : writer.targets) {
            // A comment line is a project file too, so every writer starts from one.
            old[target] = QByteArray("; the old ") + writer.name + " file, which must survive\r\n";
            old[target] = old[target].repeated(4);
            ASSERT_TRUE(Put(target, old[target]));
        }
        for (const QString& target : writer.targets)
            folders[QFileInfo(target).absolutePath()] = Entries(QFileInfo(target).absolutePath());

        EXPECT_EQ(writer.run(true), std::optional<bool>(false)) << "the failure is reported";
        for (const QString& target : writer.targets)
            EXPECT_EQ(Read(target), old[target]) << target.toStdString();
        for (const auto& [folder, entries] : folders)
            EXPECT_EQ(Entries(folder), entries) << "no temporary file is left";

        // The same writer with room on the disk: the limit was the only obstacle.
        EXPECT_EQ(writer.run(false), std::optional<bool>(true));
        for (const QString& target : writer.targets)
            EXPECT_NE(Read(target), old[target]) << target.toStdString();
        for (const auto& [folder, entries] : folders)
            EXPECT_EQ(Entries(folder), entries);
    }
}
#endif

TEST_F(WriteFailures, WhatIsNotARegularFileIsRefusedAndLeftAlone)
{
    QStringList answeredNodes;
    for (const SpecialFile kind : MakeableSpecialFiles()) {
        const QString name = QString::fromUtf8(SpecialFileName(kind));
        SCOPED_TRACE(name.toStdString());

        // The export's save dialog answered with it.
        const QString answered = output("answered-") + name;
        ASSERT_TRUE(MakeSpecialFile(kind, answered));
        EXPECT_FALSE(showsNoError([&] {
            platform.fileDialogAnswers = {answered};
            ExportBackground(*window);
        }));
        EXPECT_TRUE(IsSpecialFile(kind, answered));

        // The project file of the typed name.
        const QString projectName = QStringLiteral("project-") + name;
        const QString project = ProjectPath(window->state.BackgroundFolder, projectName);
        ASSERT_TRUE(MakeSpecialFile(kind, project));
        EXPECT_FALSE(showsNoError([&] {
            platform.inputAnswers = {projectName};
            SaveProject(*window);
        }));
        EXPECT_TRUE(IsSpecialFile(kind, project));

        // The second file of a ripple pair: the pair is written whole or not
        // at all, so the first is not written either.
        const QString pair = QStringLiteral("pair-") + name;
        const QString second = onDesktop(pair + QStringLiteral("2.xml"));
        ASSERT_TRUE(MakeSpecialFile(kind, second));
        EXPECT_FALSE(showsNoError([&] {
            platform.fileDialogAnswers = {onDesktop(pair + QStringLiteral(".xml"))};
            ExportRipple(*window);
        }));
        EXPECT_TRUE(IsSpecialFile(kind, second));
        EXPECT_FALSE(QFileInfo::exists(onDesktop(pair + QStringLiteral(".xml"))));
        answeredNodes << QFileInfo(answered).fileName();
    }
    // Nothing was written beside them either.
    answeredNodes.sort();
    EXPECT_EQ(Entries(out), answeredNodes);
}

TEST_F(WriteFailures, CommandsRefuseWhatIsNotARegularFileInOneLine)
{
    for (const SpecialFile kind : MakeableSpecialFiles()) {
        const QString name = QString::fromUtf8(SpecialFileName(kind));
        SCOPED_TRACE(name.toStdString());
        const QString node = output("node-") + name;
        ASSERT_TRUE(MakeSpecialFile(kind, node));
        const QStringList before = Entries(out);
        ExpectOneLineNaming(run({QStringLiteral("export"), backgroundProject, node}), node);
        ExpectOneLineNaming(run({QStringLiteral("render"), backgroundProject, node}), node);
        ExpectOneLineNaming(run({QStringLiteral("screenshot"), node}), node);
        EXPECT_TRUE(IsSpecialFile(kind, node));
        EXPECT_EQ(Entries(out), before);
    }
}

TEST_F(WriteFailures, RippleCommandNamesTheSecondFileAndWritesNeither)
{
    ASSERT_TRUE(QDir().mkdir(output("wave2.xml")));
    ASSERT_TRUE(Put(output("wave.xml"), "old"));
    const ProgramRun failed = run({QStringLiteral("export"), rippleProject, output("wave.xml")});
    ExpectOneLineNaming(failed, output("wave2.xml"));
    EXPECT_TRUE(failed.err.endsWith(": not a regular file\n")) << failed.err.toStdString();
    EXPECT_EQ(Read(output("wave.xml")), QByteArray("old"));
    EXPECT_TRUE(QFileInfo(output("wave2.xml")).isDir());
    EXPECT_EQ(Entries(out), (QStringList{"wave.xml", "wave2.xml"}));
}
