/*
 * Runs the program's help, version and screenshot commands with no display, and checks exit codes,
 * printed text and the pictures written. Each test works in a temporary folder through the
 * fixture: run starts the program in that folder, and path names files inside it.
 */
#include "support/program.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class HeadlessCommands : public ::testing::Test {
protected:
    ProgramRun run(const QStringList& arguments) { return RunProgramIn(temp.path(), arguments); }
    QString path(const char* name) const { return QDir(temp.path()).filePath(QString::fromUtf8(name)); }
    QTemporaryDir temp;
};

TEST_F(HeadlessCommands, HelpAndVersion)
{
    const ProgramRun help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("screenshot OUTPUT.png"));
    const ProgramRun version = run({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    // Compared byte for byte with the trailing newline included, so any change to the printed
    // version line fails here.
    EXPECT_EQ(version.out, QByteArray("Tinterra 2.0.1\n"));
}

TEST_F(HeadlessCommands, ScreenshotOfEachDesignTabWithoutADisplay)
{
    const char* names[] = {"tab0.png", "tab1.png", "tab2.png"};
    // Kept past the loop so the design panel region can be compared between tabs afterwards.
    QImage pictures[3];
    for (int tab = 0; tab < 3; ++tab) {
        const ProgramRun shot =
            run({QStringLiteral("screenshot"), path(names[tab]), QStringLiteral("--tab"), QString::number(tab)});
        ASSERT_EQ(shot.exitCode, 0) << shot.err.toStdString();
        ASSERT_TRUE(pictures[tab].load(path(names[tab])));
        EXPECT_EQ(pictures[tab].size(), QSize(698, 501));
        // The window's dark grey shows beside the preview.
        EXPECT_EQ(pictures[tab].pixelColor(40, 200), QColor(96, 96, 96));
    }
    // The design panel differs between the tabs.
    const QRect panel(0, 312, 311, 168);
    EXPECT_NE(pictures[0].copy(panel), pictures[1].copy(panel));
    EXPECT_NE(pictures[1].copy(panel), pictures[2].copy(panel));
    // A run creates the working folders beside the program.
    EXPECT_TRUE(QFileInfo(path("Tinterra/xml背景")).isDir());
}

TEST_F(HeadlessCommands, ScreenshotOptionsStandAnywhere)
{
    // The same request twice: once with options after the command and spaced values, once with
    // options before it and = values. Both runs must give identical pictures.
    const QStringList lines[] = {
        {QStringLiteral("screenshot"), QStringLiteral("--lang"), QStringLiteral("zh"), QStringLiteral("--tab"),
         QStringLiteral("1"), path("a.png")},
        {QStringLiteral("--tab=1"), QStringLiteral("screenshot"), path("b.png"), QStringLiteral("--lang=zh")},
    };
    for (const QStringList& arguments : lines) {
        const ProgramRun shot = run(arguments);
        ASSERT_EQ(shot.exitCode, 0) << arguments.join(' ').toStdString() << shot.err.toStdString();
    }
    QImage first, second, tabZero;
    ASSERT_TRUE(first.load(path("a.png")));
    ASSERT_TRUE(second.load(path("b.png")));
    // A third shot without --tab gives the default tab, which shows that --tab 1 changed what was
    // drawn.
    ASSERT_EQ(
        run({QStringLiteral("screenshot"), path("c.png"), QStringLiteral("--lang"), QStringLiteral("zh")}).exitCode, 0);
    ASSERT_TRUE(tabZero.load(path("c.png")));
    EXPECT_EQ(first, second);
    // The tab asked for is the one shown.
    EXPECT_NE(first, tabZero);
}

TEST_F(HeadlessCommands, BadArgumentsGiveOneLineAndAFailure)
{
    // Each line is malformed in one way: an unknown command, a missing output, a tab past the
    // three there are, --tab without a value, an output in a folder that doesn't exist, an option
    // screenshot doesn't take, a second output, an option with no command, and an unknown option.
    const QStringList cases[] = {
        {QStringLiteral("frobnicate")},
        {QStringLiteral("screenshot")},
        {QStringLiteral("screenshot"), QStringLiteral("x.png"), QStringLiteral("--tab"), QStringLiteral("5")},
        {QStringLiteral("screenshot"), QStringLiteral("x.png"), QStringLiteral("--tab")},
        {QStringLiteral("screenshot"), path("missing/x.png")},
        {QStringLiteral("screenshot"), QStringLiteral("x.png"), QStringLiteral("--shape"), QStringLiteral("1")},
        {QStringLiteral("screenshot"), QStringLiteral("x.png"), QStringLiteral("y.png")},
        {QStringLiteral("--tab"), QStringLiteral("1")},
        {QStringLiteral("--frobnicate")},
    };
    for (const QStringList& arguments : cases) {
        const ProgramRun failed = run(arguments);
        EXPECT_NE(failed.exitCode, 0) << arguments.join(' ').toStdString();
        // Exactly one newline on standard error, so every refusal is a single line with the
        // program's prefix.
        EXPECT_EQ(failed.err.count('\n'), 1) << failed.err.toStdString();
        EXPECT_TRUE(failed.err.startsWith("tinterra: "));
    }
}
