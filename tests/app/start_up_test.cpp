/*
 * Tests how the main window starts up. They check the working folders made under the platform's
 * run folder, the folder paths stored in the design state, the starting design on each page, and
 * that design state is not shared between windows. The WindowTest fixture supplies `platform` and
 * `window`. A restart is played by destroying `window` and building a new one on the same
 * platform. The free tests call CreateWorkingFolders and ChooseRunDirectory directly on temporary
 * folders, covering a blocked root and installed or portable copies.
 */
#include "app/project_folders.h"
#include "desktop/qt_platform.h"
#include "desktop/qt_platform.h"
#include "support/window_actions.h"
#include "support/window_fixture.h"
#include "widgets/colour_picker.h"
#include "widgets/colour_picker.h"

#include <QComboBox>
#include <QFile>

TEST_F(WindowTest, FirstStartCreatesTheWorkingFolders)
{
    const QDir run(platform.runFolder);
    // Every folder must exist as a directory; streaming the name shows which one failed.
    for (const char* folder : {"Tinterra", "Tinterra/xml背景", "Tinterra/xml点击", "Tinterra/xml水波"})
        EXPECT_TRUE(QFileInfo(run.filePath(QString::fromUtf8(folder))).isDir()) << folder;
    // The state keeps full paths, the run folder joined with each relative name, not the bare
    // names.
    EXPECT_EQ(window->state.BackgroundFolder, run.filePath(QStringLiteral("Tinterra/xml背景")));
    EXPECT_EQ(window->state.ClickFolder, run.filePath(QStringLiteral("Tinterra/xml点击")));
    EXPECT_EQ(window->state.RippleFolder, run.filePath(QStringLiteral("Tinterra/xml水波")));
}

TEST_F(WindowTest, SecondStartKeepsFoldersAndTheirFiles)
{
    // The file goes inside a working folder, so a second start that recreated or emptied that
    // folder would lose it.
    const QString project = QDir(window->state.ClickFolder).filePath(QStringLiteral("b.ini"));
    {
        QFile file(project);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The raw CRLF bytes are compared byte for byte below, so any rewrite, even of line
        // endings, fails the test.
        file.write("[x]\r\n1=2\r\n");
    }
    // The old window is destroyed before the new one is built, as in a real restart; both use the
    // same platform and run folder.
    window.reset();
    window = std::make_unique<MainWindow>(platform);
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[x]\r\n1=2\r\n"));
}

TEST_F(WindowTest, CreationSetsTheDesignState)
{
    // The shown title is the stored prefix without its trailing hyphen.
    EXPECT_EQ(ShownTitle(*window), QStringLiteral("TinterraV2.0.1"));
    EXPECT_EQ(window->state.TitlePrefix, QStringLiteral("TinterraV2.0.1-"));
    EXPECT_EQ(window->document->projectKind(), DesignKind::Background);
    // Each page starts with the design a fresh window shows.
    EXPECT_EQ(window->c.background->design(), BackgroundDesign());
    EXPECT_EQ(window->c.click->design(), ClickDesign());
    EXPECT_EQ(window->c.ripple->design(), RippleDesign());
    // The window-colour picker starts at the window's own dark grey.
    EXPECT_EQ(window->c.windowColour->colour(), ColourFromRgb(96, 96, 96));
}

TEST_F(WindowTest, EachWindowHasItsOwnDesignState)
{
    // The edit is made on the first window only, and its document must then report a change.
    window->c.click->directionList->setCurrentIndex(3);
    TakeControlsAsEdited(*window);
    ASSERT_TRUE(window->document->isModified());
    // A second window on the same platform must start unmodified and with the default direction in
    // both its document and its page, so nothing is shared between windows.
    MainWindow other(platform);
    EXPECT_FALSE(other.document->isModified());
    EXPECT_EQ(other.document->get<ClickDesign>().direction, Direction::LeftToRight);
    EXPECT_EQ(other.c.click->design().direction, Direction::LeftToRight);
}

TEST(WorkingFolders, AnUncreatableRootDoesNotStopStartUp)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // A file where the root folder should go: no folder can be made under it.
    QFile blocker(temp.filePath(QStringLiteral("Tinterra")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    DesignState state;
    // It must return normally; the paths are still filled in although no folder could be made.
    CreateWorkingFolders(state, temp.path());
    EXPECT_EQ(state.BackgroundFolder, QDir(temp.path()).filePath(QStringLiteral("Tinterra/xml背景")));
    EXPECT_FALSE(QFileInfo(state.BackgroundFolder).exists());
    // The blocking file is left as it was, not replaced by a folder.
    EXPECT_TRUE(QFileInfo(blocker.fileName()).isFile());
}

TEST(RunDirectory, TheExecutableFolderWhenWritableElseApplicationData)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QDir root(temp.path());
    root.mkdir(QStringLiteral("bin"));
    const QString fallback = root.filePath(QStringLiteral("data/Tinterra"));
    // A writable executable folder wins, and the fallback is not created in that case.
    EXPECT_EQ(ChooseRunDirectory(root.filePath(QStringLiteral("bin")), fallback), root.filePath(QStringLiteral("bin")));
    EXPECT_FALSE(QFileInfo::exists(fallback));

    // A path that is a file stands for a folder nobody may write to, root included.
    QFile notAFolder(root.filePath(QStringLiteral("installed")));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    // A file path cannot be written into, so the fallback is returned and made as a directory.
    EXPECT_EQ(ChooseRunDirectory(notAFolder.fileName(), fallback), fallback);
    EXPECT_TRUE(QFileInfo(fallback).isDir());
    // Probing leaves nothing behind.
    EXPECT_EQ(QDir(root.filePath(QStringLiteral("bin"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList());
}

TEST(RunDirectory, AnInstalledCopyKeepsItsProjectsInApplicationData)
{
    struct Case {
        const char* madeInPrefix; // a file made in the prefix that holds bin, or none
        const char* entryId;      // the program's desktop entry id
        bool installed;
    };
    // Only a desktop entry named after the given id, under share/applications in bin's parent,
    // marks an installed copy; a missing entry, another id, a metainfo file or an empty id all
    // keep bin.
    const Case cases[] = {
        {"share/applications/io.example.Tool.desktop", "io.example.Tool", true},
        {nullptr, "io.example.Tool", false},
        {"share/applications/io.example.Other.desktop", "io.example.Tool", false},
        {"share/metainfo/io.example.Tool.metainfo.xml", "io.example.Tool", false},
        {"share/applications/io.example.Tool.desktop", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.madeInPrefix ? c.madeInPrefix : "(none)") + ", id '" + c.entryId + "'");
        QTemporaryDir temp;
        ASSERT_TRUE(temp.isValid());
        const QDir root(temp.path());
        ASSERT_TRUE(root.mkpath(QStringLiteral("prefix/bin")));
        if (c.madeInPrefix) {
            const QString made = root.filePath(QStringLiteral("prefix/") + QLatin1String(c.madeInPrefix));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(made).absolutePath()));
            QFile entry(made);
            // The entry only needs to exist; it is closed empty when it leaves scope.
            ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        }
        const QString bin = root.filePath(QStringLiteral("prefix/bin"));
        const QString fallback = root.filePath(QStringLiteral("data/Tinterra"));
        EXPECT_EQ(ChooseRunDirectory(bin, fallback, QLatin1String(c.entryId)), c.installed ? fallback : bin);
        // The fallback folder is created only when it is chosen.
        EXPECT_EQ(QFileInfo(fallback).isDir(), c.installed);
    }
}
