/*
 * Checks the notes an export adds to the status line and to a headless command run: warnings about
 * drawable file names, the drawable-v21 folder a ripple needs, and app colours the export changed.
 * Each window test queues a destination path in the scripted platform, calls an export helper,
 * then reads status pane 1. In that pane the line of written paths comes first and each note
 * follows on a line of its own. The last test runs the program itself and checks that the same
 * notes reach stderr while the export still exits with code zero.
 */
#include "app/live_feedback.h"
#include "support/program.h"
#include "support/window_actions.h"
#include "support/window_fixture.h"
#include "widgets/status_bar.h"

#include "design/colour_names.h"
#include "design/design_document.h"
#include "design/resource_name.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QToolTip>

namespace {

// Needs no members of its own: the window, the scripted platform and the temporary folder all come
// from WindowTest.
class ExportNotesTest : public WindowTest {};

TEST_F(ExportNotesTest, TheStatusLineWarnsOfANameAndTheRippleVersionAndTheFilesAreWritten)
{
    // Lets the window finish its start-up work, so the pane text captured next is the settled
    // text.
    settle();
    // Kept only to show at the end that the ripple export replaced what the pane said.
    const QString done = window->c.statusBar->paneText(1);
    const QString bad = temp.filePath(QStringLiteral("Btn-Bg.xml"));
    // The export helper takes its destination from this queued answer instead of a real file
    // dialog; "Btn-Bg" has capitals and a hyphen, so the note is expected to suggest "btn_bg.xml".
    platform.fileDialogAnswers.push_back(bad);
    ExportBackground(*window);
    EXPECT_TRUE(QFileInfo(bad).isFile());
    const QString warned = window->c.statusBar->paneText(1);
    // Streaming the pane text makes a failure show what the line actually said.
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
    // That phrase belongs to the rename warning; "wave.xml" is already a valid name, so only the
    // ripple folder note may appear.
    EXPECT_FALSE(ripple.contains(QStringLiteral("建议改名"))) << ripple.toStdString();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_NE(done, ripple);
}

// A colour the app already had, changed by the export, is told in the status
// line with its file and both values.
TEST_F(ExportNotesTest, TheStatusLineListsTheAppsColoursTheExportChanged)
{
    settle();
    ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("app/res/drawable")));
    ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("app/res/values")));
    const QString colours = temp.filePath(QStringLiteral("app/res/values/colors.xml"));
    QFile file(colours);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<resources>\n    <color name=\"brand_primary\">#FF3366CC</color>\n</resources>\n");
    file.close();
    // Binds colour slot 0 to the app's named colour and then gives that slot red, so the export
    // has to rewrite colors.xml, which currently holds #FF3366CC.
    AnyDesign d = WithColourBound(BackgroundDesign{}, 0, QStringLiteral("brand_primary"));
    d = WithSlotColour(d, 0, ColourFromRgb(0xFF, 0, 0));
    window->document->edit(d);

    const QString drawable = temp.filePath(QStringLiteral("app/res/drawable/bg.xml"));
    platform.fileDialogAnswers.push_back(drawable);
    ExportBackground(*window);
    EXPECT_TRUE(platform.messages.empty());
    const QStringList lines = window->c.statusBar->paneText(1).split(QLatin1Char('\n'));
    // Exactly two lines: the written files, then the single changed-colour note.
    ASSERT_EQ(lines.size(), 2) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lines[0], WrittenText({drawable, colours}));
    // The note must give the colour's name, its file in native separators, its old value and the
    // new one, which is expected without alpha as #FF0000.
    for (const QString& part : {QStringLiteral("brand_primary"), QDir::toNativeSeparators(colours),
                                QStringLiteral("#FF3366CC"), QStringLiteral("#FF0000")})
        EXPECT_TRUE(lines[1].contains(part)) << lines[1].toStdString();
}

// The notes are longer than the status line: it shows what fits, the tooltip
// and a click on the line show them whole.
TEST_F(ExportNotesTest, EveryNoteCanBeReadWholeFromTheStatusLine)
{
    window->show();
    // Pane geometry, the tooltip and the popup placement below all need a window that is really
    // exposed on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    settle();
    StatusBar& bar = *window->c.statusBar;
    const QString named = temp.filePath(QStringLiteral("Btn-Bg.xml"));
    platform.fileDialogAnswers.push_back(named);
    ExportBackground(*window);
    const QStringList namedNotes = ExportNotes(QStringLiteral("Btn-Bg.xml"), false);
    ASSERT_EQ(namedNotes.size(), 1);
    // The expected pane text is the written-files line followed by each note, joined with
    // newlines.
    const QString namedText = (QStringList(WrittenText({named})) + namedNotes).join(QLatin1Char('\n'));
    EXPECT_EQ(bar.paneText(1), namedText);

    ShowPage(*window, DesignKind::Ripple);
    platform.fileDialogAnswers.push_back(temp.filePath(QStringLiteral("wave.xml")));
    ExportRipple(*window);
    const QString rippleText = bar.paneText(1);
    const QStringList rippleNotes = ExportNotes(QStringLiteral("wave.xml"), true);
    ASSERT_EQ(rippleNotes.size(), 1);
    EXPECT_TRUE(rippleText.endsWith(QLatin1Char('\n') + rippleNotes.front())) << rippleText.toStdString();

    // The line is cut where it must be, visibly, and stays in its pane.
    const QString shown = bar.shownText(1);
    // The ellipsis proves the cut is visible, and the width check proves the drawn text stays
    // inside pane 1.
    EXPECT_TRUE(shown.endsWith(QStringLiteral("…"))) << shown.toStdString();
    EXPECT_LE(bar.fontMetrics().horizontalAdvance(shown), bar.paneRect(1).width());

    // Hovering the line shows the whole text.
    const QPoint onNotes = bar.paneRect(1).center();
    // Guards against another widget covering the pane, which would make the hover and the click
    // below miss the bar.
    ASSERT_EQ(window->childAt(bar.mapTo(window.get(), onNotes)), &bar);
    QHelpEvent hover(QEvent::ToolTip, onNotes, bar.mapToGlobal(onNotes));
    QApplication::sendEvent(&bar, &hover);
    ASSERT_TRUE(QToolTip::isVisible());
    // Only a prefix is required, so the tooltip may add to the pane text but must show all of it.
    EXPECT_TRUE(QToolTip::text().startsWith(rippleText)) << QToolTip::text().toStdString();
    QToolTip::hideText();

    // A click lists the recent notes, newest first, each wrapped to be seen whole.
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, onNotes);
    QFrame* recent = bar.recentWindow();
    ASSERT_NE(recent, nullptr);
    EXPECT_TRUE(recent->isVisible());
    auto* list = recent->findChild<QListWidget*>(QStringLiteral("最近的提示_列表"));
    ASSERT_NE(list, nullptr);
    // Two exports ran, so at least two notes exist, with the newer ripple text at index 0.
    ASSERT_GE(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), rippleText);
    EXPECT_EQ(list->item(1)->text(), namedText);
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(recent->frameGeometry())) << "popup off screen";
    const int room = list->viewport()->width();
    for (int i = 0; i < 2; ++i) {
        const QRect item = list->visualItemRect(list->item(i));
        // A very tall bounding rectangle lets boundingRect report the full wrapped height at the
        // item's width; the item must be at least that tall, and more than two lines of height
        // shows wrapping was really exercised.
        const QRect whole = list->fontMetrics().boundingRect(QRect(0, 0, item.width(), 100000), Qt::TextWordWrap,
                                                             list->item(i)->text());
        EXPECT_LE(item.right(), room) << i;
        EXPECT_GE(item.height(), whole.height()) << i;
        EXPECT_GT(whole.height(), list->fontMetrics().height() * 2) << i << ": several lines, wrapped";
    }
    QTest::keyClick(list, Qt::Key_Escape);
    // Escape may delete the popup or only hide it; either outcome passes.
    EXPECT_TRUE(bar.recentWindow() == nullptr || !bar.recentWindow()->isVisible());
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
        // A small project file with one section and one entry, written as raw bytes with CRLF line
        // ends.
        file.write("[\xC0\xE0\xD0\xCD]\r\n1=2\r\n");
    }
    const ProgramRun run = RunProgramIn(
        temp.path(), {QStringLiteral("export"), project, QDir(temp.path()).filePath(QStringLiteral("My-Wave.xml"))});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFileInfo(QDir(temp.path()).filePath(QStringLiteral("My-Wave2.xml"))).isFile());
    const QString err = QString::fromUtf8(run.err);
    // Two notes are expected: the rename note quoting "my_wave.xml" and the ripple folder note.
    EXPECT_EQ(err.count(QStringLiteral("tinterra: note: ")), 2) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("\"my_wave.xml\""))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("drawable-v21/"))) << err.toStdString();
}

} // namespace
