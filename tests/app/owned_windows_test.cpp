// The windows the toolbar opens beside the main window: pressed again, the
// button brings them back; and every way to a project names it alike.
#include "app/new_project_dialog.h"
#include "app/projects_window.h"
#include "core/profile_file.h"
#include "support/window_fixture.h"
#include "widgets/tab_control.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

class OwnedWindows : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        activate(window.get());
    }

    // Activation reaches Qt as a window-system event: it is in once the events are handled.
    static void activate(QWidget* shown)
    {
        shown->activateWindow();
        QCoreApplication::processEvents();
    }

    QWidget* press(ToolbarAction action)
    {
        window->runToolbarAction(action);
        return action == ToolbarAction::NewProject ? window->newProjectDialog.data() : window->projectsWindow.data();
    }
};

TEST_F(OwnedWindows, AMinimizedWindowComesBackRestoredAndActiveWhenItsButtonIsPressedAgain)
{
    for (const ToolbarAction action : {ToolbarAction::NewProject, ToolbarAction::ListProjects}) {
        const QPointer<QWidget> owned = press(action);
        ASSERT_TRUE(owned);
        owned->showMinimized();
        ASSERT_TRUE(owned->isMinimized());
        activate(window.get());
        ASSERT_EQ(QApplication::activeWindow(), window.get());

        // The same window, not a second one, back where it can be used.
        EXPECT_EQ(press(action), owned.data());
        EXPECT_FALSE(owned->isMinimized());
        EXPECT_TRUE(owned->isVisible());
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), owned.data());

        // Pressed while it is open behind the main window, it comes to the front too.
        activate(window.get());
        ASSERT_EQ(QApplication::activeWindow(), window.get());
        EXPECT_EQ(press(action), owned.data());
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), owned.data());
        owned->close();
    }
}

// The title and the projects window show a project's path with the system's
// own separators, whether it was created, listed or chosen in the open dialog.
TEST_F(OwnedWindows, EveryWayToAProjectShowsItsPathAsTheSystemWritesIt)
{
    const QString prefix = QStringLiteral("TinterraV2.0.1-");
    auto* dialog = qobject_cast<NewProjectDialog*>(press(ToolbarAction::NewProject));
    ASSERT_TRUE(dialog);
    dialog->nameEdit->setText(QStringLiteral("b"));
    dialog->kindList->setCurrentIndex(1);
    QTest::mouseClick(dialog->createButton, Qt::LeftButton);
    const QString created = QDir(window->state.ClickFolder).filePath(QStringLiteral("b.ini"));
    ASSERT_TRUE(QFileInfo(created).isFile());
    EXPECT_EQ(ShownTitle(*window), prefix + QDir::toNativeSeparators(created));

    // The open dialog's answer, in Qt's own form.
    const QString other = QDir(window->state.BackgroundFolder).filePath(QStringLiteral("a.ini"));
    ASSERT_TRUE(WriteProfileString(other, QStringLiteral("类型"), QStringLiteral("1"), QStringLiteral("0")));
    platform.fileDialogAnswers.push_back(QDir::fromNativeSeparators(other));
    window->runToolbarAction(ToolbarAction::OpenProject);
    // A new project the user has not changed has nothing to lose.
    EXPECT_EQ(platform.questions.size(), 0u);
    ASSERT_EQ(window->document->projectFile(), QDir::fromNativeSeparators(other));
    EXPECT_EQ(ShownTitle(*window), prefix + QDir::toNativeSeparators(other));

    // The projects window's row, and the title once it is opened from there.
    auto* projects = qobject_cast<ProjectsWindow*>(press(ToolbarAction::ListProjects));
    ASSERT_TRUE(projects);
    projects->kindTabs->setCurrentIndex(1);
    QTreeWidget* list = projects->list(1);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), QDir::toNativeSeparators(created));
    list->setCurrentItem(list->topLevelItem(0));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(window->document->projectFile(), created);
    EXPECT_EQ(ShownTitle(*window), prefix + QDir::toNativeSeparators(created));
}

} // namespace
