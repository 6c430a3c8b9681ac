#include "app/live_feedback.h"
#include "support/program.h"
#include "support/window_actions.h"
#include "support/window_fixture.h"
#include "widgets/status_bar.h"

#include <QFileInfo>

namespace {

class ExportNotesTest : public WindowTest {};

TEST_F(ExportNotesTest, TheStatusLineWarnsOfANameAndTheRippleVersionAndTheFilesAreWritten)
{
    settle();
    const QString done = window->c.statusBar->paneText(1);
    const QString bad = temp.filePath(QStringLiteral("Btn-Bg.xml"));
    platform.fileDialogAnswers.push_back(bad);
    ExportBackground(*window);
    EXPECT_TRUE(QFileInfo(bad).isFile());
    const QString warned = window->c.statusBar->paneText(1);
    EXPECT_TRUE(warned.contains(QStringLiteral("\"btn_bg.xml\""))) << warned.toStdString();

    // A good name: the line says what was written, with no warning.
    const QString good = temp.filePath(QStringLiteral("btn_bg.xml"));
    platform.fileDialogAnswers.push_back(good);
    ExportClick(*window);
    EXPECT_EQ(window->c.statusBar->paneText(1), WrittenText({good}));

    platform.fileDialogAnswers.push_back(temp.filePath(QStringLiteral("wave.xml")));
    ExportRipple(*window);
    const QString ripple = window->c.statusBar->paneText(1);
    EXPECT_TRUE(ripple.contains(QStringLiteral("drawable-v21/"))) << ripple.toStdString();
    EXPECT_FALSE(ripple.contains(QStringLiteral("建议改名"))) << ripple.toStdString();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_NE(done, ripple);
}

TEST_F(ExportNotesTest, AValidNameIsReportedWithoutANote)
{
    settle();
    const QString path = temp.filePath(QStringLiteral("ok_name.xml"));
    platform.fileDialogAnswers.push_back(path);
    ExportBackground(*window);
    EXPECT_EQ(window->c.statusBar->paneText(1), WrittenText({path}));
}

TEST(ExportNotesCommand, HeadlessExportNotesOnStderrAndStillSucceeds)
{
    QTemporaryDir temp;
    const QString project = QDir(temp.path()).filePath(QStringLiteral("p.ini"));
    {
        QFile file(project);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[\xC0\xE0\xD0\xCD]\r\n1=2\r\n");
    }
    const ProgramRun run = RunProgramIn(
        temp.path(), {QStringLiteral("export"), project, QDir(temp.path()).filePath(QStringLiteral("My-Wave.xml"))});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFileInfo(QDir(temp.path()).filePath(QStringLiteral("My-Wave2.xml"))).isFile());
    const QString err = QString::fromUtf8(run.err);
    EXPECT_EQ(err.count(QStringLiteral("tinterra: note: ")), 2) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("\"my_wave.xml\""))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("drawable-v21/"))) << err.toStdString();
}

} // namespace
