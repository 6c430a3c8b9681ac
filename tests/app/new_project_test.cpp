/*
 * Tests the new-project dialog the toolbar opens. A name and a kind index create an ini file in
 * that kind's folder, switch the design tab and document kind to match, and put the path in the
 * window title. The dialog closes and is deleted later once a project is made or Esc is pressed.
 * Empty or path-escaping names keep it open with focus back on the name field. Files are written
 * as GBK text with CRLF lines, and an existing file keeps its other sections.
 */
#include "app/new_project_dialog.h"
#include "core/code_page.h"
#include "core/profile_file.h"
#include "support/window_fixture.h"
#include "widgets/colour_picker.h"
#include "widgets/tab_control.h"

#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class NewProjectTest : public WindowTest {
protected:
    NewProjectDialog* open()
    {
        window->runToolbarAction(ToolbarAction::NewProject);
        // Returns null when the action leaves no dialog, or a dialog of another class.
        return qobject_cast<NewProjectDialog*>(window->newProjectDialog.data());
    }

    // Types the name, picks the kind and presses "新建工程" as a user would.
    void create(NewProjectDialog* dialog, const QString& name, int kind)
    {
        dialog->nameEdit->setText(name);
        dialog->kindList->setCurrentIndex(kind);
        // Focus is moved off the name field so the tests can see a rejected name put focus back
        // there.
        dialog->kindList->setFocus();
        QTest::mouseClick(dialog->createButton, Qt::LeftButton);
    }

    static QByteArray bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(NewProjectTest, ClickProjectHoldsOnlyItsKind)
{
    window->c.click->normalStart->setColour(0x123456);
    const QPointer<NewProjectDialog> dialog = open();
    ASSERT_TRUE(dialog);
    create(dialog, QStringLiteral("b"), 1);

    const QString path = QDir(window->state.ClickFolder).filePath(QStringLiteral("b.ini"));
    // A new click project holds only the kind section with kind 1, GBK-encoded with CRLF line
    // ends. Kind index 1 picks the click folder.
    EXPECT_EQ(bytes(path), *ToGbk(QStringLiteral("[类型]\r\n1=1\r\n")));
    EXPECT_EQ(window->c.designTabs->currentIndex(), 1);
    EXPECT_EQ(window->document->projectKind(), DesignKind::Click);
    EXPECT_EQ(ShownTitle(*window), QStringLiteral("TinterraV2.0.1-") + path);
    // The design itself is left as it was, for the next save to write.
    EXPECT_EQ(window->c.click->normalStart->colour(), 0x123456);
    // The dialog goes once its own click is over.
    EXPECT_FALSE(window->newProjectDialog);
    EXPECT_FALSE(dialog->isVisible());
    // The dialog is removed through a deferred delete, so the guarded pointer turns null only
    // after those events are delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog);
}

TEST_F(NewProjectTest, EmptyOrEscapingNamesKeepTheDialogOpen)
{
    NewProjectDialog* dialog = open();
    ASSERT_TRUE(dialog);
    // Empty, dot and dot-dot names, and any name with a slash or backslash, are rejected. Each
    // attempt must keep the same dialog open, write no file anywhere under the temporary folder,
    // and leave the project kind and the bare title unchanged.
    const char* names[] = {"", "..", ".", "../b", "a/b", "a\\b"};
    for (const char* name : names) {
        create(dialog, QString::fromUtf8(name), 2);
        EXPECT_EQ(window->newProjectDialog, dialog) << name;
        EXPECT_TRUE(dialog->isVisible()) << name;
        EXPECT_EQ(dialog->focusWidget(), dialog->nameEdit) << name;
    }
    QDirIterator files(temp.path(), QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(files.hasNext()) << files.next().toStdString();
    EXPECT_EQ(window->document->projectKind(), DesignKind::Background);
    EXPECT_EQ(ShownTitle(*window), QStringLiteral("TinterraV2.0.1"));
}

TEST_F(NewProjectTest, ExistingFileKeepsItsOtherEntries)
{
    const QString path = QDir(window->state.RippleFolder).filePath(QStringLiteral("r.ini"));
    // The file is pre-filled with kind 0 and an unrelated section. Creating it as a ripple
    // rewrites only the kind, to 2, and keeps the xml_1 entry after it.
    ASSERT_TRUE(WriteProfileString(path, QStringLiteral("类型"), QStringLiteral("1"), QStringLiteral("0")));
    ASSERT_TRUE(WriteProfileString(path, QStringLiteral("xml_1"), QStringLiteral("1"), QStringLiteral("255")));
    create(open(), QStringLiteral("r"), 2);
    EXPECT_EQ(bytes(path), *ToGbk(QStringLiteral("[类型]\r\n1=2\r\n[xml_1]\r\n1=255\r\n")));
    EXPECT_EQ(window->c.designTabs->currentIndex(), 2);
    EXPECT_EQ(window->document->projectKind(), DesignKind::Ripple);
}

TEST_F(NewProjectTest, EnterCreatesAndEscCloses)
{
    const QPointer<NewProjectDialog> dialog = open();
    ASSERT_TRUE(dialog);
    dialog->show();
    dialog->nameEdit->setFocus();
    QTest::keyClicks(dialog->nameEdit, QStringLiteral("typed"));
    // Return in the name field creates the project with the kind list's default, which puts it in
    // the background folder.
    QTest::keyClick(dialog->nameEdit, Qt::Key_Return);
    const QString path = QDir(window->state.BackgroundFolder).filePath(QStringLiteral("typed.ini"));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(ShownTitle(*window), QStringLiteral("TinterraV2.0.1-") + path);
    EXPECT_FALSE(window->newProjectDialog);

    // Esc closes the next one without creating anything; it opens afresh after.
    const QPointer<NewProjectDialog> second = open();
    ASSERT_TRUE(second);
    second->show();
    second->nameEdit->setText(QStringLiteral("never"));
    QTest::keyClick(second->nameEdit, Qt::Key_Escape);
    EXPECT_FALSE(second->isVisible());
    EXPECT_FALSE(window->newProjectDialog);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(second);
    EXPECT_FALSE(QFileInfo::exists(QDir(window->state.BackgroundFolder).filePath(QStringLiteral("never.ini"))));
    // A fresh dialog after Esc starts with an empty name, not the text typed into the closed one.
    NewProjectDialog* third = open();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->nameEdit->text(), QString());
}
