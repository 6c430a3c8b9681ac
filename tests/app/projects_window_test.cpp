/*
 * Checks the projects window opened from the toolbar: which files it lists for each kind, and
 * which clicks and keys open a row into the main window. Projects are written into the kind
 * folders held in window->state. The window is opened by triggering the toolbar's action at index
 * 2, and each list is read as sorted name|path rows. Opening a row closes the window and hands it
 * to deferred deletion. Tests therefore flush DeferredDelete events before checking whether the
 * window survived.
 */
#include "app/projects_window.h"
#include "app/toolbar_dispatch.h"
#include "core/profile_file.h"
#include "support/window_fixture.h"
#include "widgets/tab_control.h"

#include <QAction>
#include <QComboBox>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

class ProjectsWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->show();
    }

    ProjectsWindow* pressRecent()
    {
        // The cast yields null when no projects window is open after the trigger.
        window->c.toolbar->actions().at(2)->trigger();
        return qobject_cast<ProjectsWindow*>(window->projectsWindow.data());
    }

    QString project(const QString& folder, const char* name, const char* kind)
    {
        const QString path = QDir(folder).filePath(QString::fromUtf8(name));
        // Only the 类型 entry is written, and its value is the kind number as text.
        EXPECT_TRUE(WriteProfileString(path, QStringLiteral("类型"), QStringLiteral("1"), QString::fromUtf8(kind)));
        return path;
    }

    static QStringList rows(QTreeWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts << list->topLevelItem(i)->text(0) + QLatin1Char('|') + list->topLevelItem(i)->text(1);
        texts.sort();
        return texts;
    }

    // A double-click's first press and release, then the double-click.
    static void doubleClickAt(QTreeWidget* list, QPoint at)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
};

TEST_F(ProjectsWindowTest, ListsEachKindFromItsFolderOncePerPress)
{
    const QString& folder = window->state.BackgroundFolder;
    const QString a = project(folder, "a.ini", "0");
    const QString b = project(folder, "b.ini", "0");
    // notes.txt and the directory named folder.ini must both be left out, so only a.ini and b.ini
    // are listed.
    project(folder, "notes.txt", "0");
    ASSERT_TRUE(QDir().mkpath(QDir(folder).filePath(QStringLiteral("folder.ini"))));

    ProjectsWindow* projects = pressRecent();
    ASSERT_TRUE(projects);
    // Pressing again returns the same window rather than a second one, and each file still appears
    // only once.
    pressRecent();
    EXPECT_EQ(pressRecent(), projects);
    const QStringList expected = {QStringLiteral("a.ini|") + a, QStringLiteral("b.ini|") + b};
    EXPECT_EQ(rows(projects->list(0)), expected);
    // The click and ripple folders hold no projects yet.
    EXPECT_EQ(projects->list(1)->topLevelItemCount(), 0);
    EXPECT_EQ(projects->list(2)->topLevelItemCount(), 0);
    // Each row carries an icon in its name column.
    EXPECT_FALSE(projects->list(0)->topLevelItem(0)->icon(0).isNull());
}

TEST_F(ProjectsWindowTest, MissingFolderListsNothing)
{
    // With the click folder gone, the click list is simply empty while the ripple list still
    // fills.
    ASSERT_TRUE(QDir(window->state.ClickFolder).removeRecursively());
    project(window->state.RippleFolder, "r.ini", "2");
    ProjectsWindow* projects = pressRecent();
    EXPECT_EQ(projects->list(1)->topLevelItemCount(), 0);
    EXPECT_EQ(projects->list(2)->topLevelItemCount(), 1);
}

TEST_F(ProjectsWindowTest, DoubleClickOnEmptySpaceDoesNothing)
{
    project(window->state.BackgroundFolder, "a.ini", "0");
    ProjectsWindow* projects = pressRecent();
    QTreeWidget* list = projects->list(0);
    ASSERT_EQ(list->currentItem(), nullptr);
    // Five pixels above the viewport's bottom lies below the only row.
    doubleClickAt(list, QPoint(10, list->viewport()->height() - 5));
    EXPECT_EQ(list->currentItem(), nullptr);
    // Runs any pending deleteLater, so a window closed by the double-click would already be gone
    // at the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->projectsWindow, projects);
    EXPECT_EQ(ShownTitle(*window), QStringLiteral("TinterraV2.0.1"));
}

// Qt leaves a current row behind in both cases; neither is a row the user chose.
TEST_F(ProjectsWindowTest, DoubleClickOnEmptySpaceOpensNothingAfterADeselectOrAFocus)
{
    project(window->state.BackgroundFolder, "a.ini", "0");
    project(window->state.BackgroundFolder, "b.ini", "0");
    const struct {
        const char* how;
        void (*leaveCurrentRow)(QTreeWidget*);
    } cases[] = {
        {"row clicked, then deselected by a click on empty space",
         [](QTreeWidget* list) {
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                               list->visualItemRect(list->topLevelItem(0)).center());
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->viewport()->height() - 5));
         }},
        {"row clicked, then deselected with Ctrl",
         [](QTreeWidget* list) {
             const QPoint row = list->visualItemRect(list->topLevelItem(1)).center();
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
             QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, row);
         }},
        {"list merely got the focus", [](QTreeWidget* list) { list->setFocus(Qt::TabFocusReason); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        ProjectsWindow* projects = pressRecent();
        QTreeWidget* list = projects->list(0);
        c.leaveCurrentRow(list);
        // Each case leaves nothing selected, even where Qt keeps a current row.
        ASSERT_TRUE(list->selectedItems().isEmpty());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->viewport()->height() - 5));
        // Enter with nothing selected opens nothing either.
        QTest::keyClick(list, Qt::Key_Return);
        // Pending deletions are flushed so that a window closed by either input would show here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(window->projectsWindow, projects);
        EXPECT_TRUE(projects->isVisible());
        EXPECT_EQ(ShownTitle(*window), QStringLiteral("TinterraV2.0.1"));
    }
}

TEST_F(ProjectsWindowTest, EnterOpensTheSelectedRow)
{
    project(window->state.ClickFolder, "a.ini", "1");
    const QString b = project(window->state.ClickFolder, "b.ini", "1");
    ProjectsWindow* projects = pressRecent();
    projects->kindTabs->setCurrentIndex(1);
    QTreeWidget* list = projects->list(1);
    // The row is looked up by its exact name in column 0 rather than by position.
    QTreeWidgetItem* row = list->findItems(QStringLiteral("b.ini"), Qt::MatchExactly).value(0);
    ASSERT_TRUE(row);
    // The click selects the row, and Enter then opens that selection.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(ShownTitle(*window), QStringLiteral("TinterraV2.0.1-") + b);
    EXPECT_EQ(window->document->projectKind(), DesignKind::Click);
    // Opening a row closes the projects window.
    EXPECT_FALSE(window->projectsWindow);
}

TEST_F(ProjectsWindowTest, DoubleClickOpensTheRowWithTheListsKindAndClosesTheWindow)
{
    // The ripple list's kind wins over the file's own entry.
    const QString path = project(window->state.RippleFolder, "r.ini", "1");
    // 角度 key 1 = 4 is loaded into the ripple page's radius list, where it shows as 20.
    ASSERT_TRUE(WriteProfileString(path, QStringLiteral("角度"), QStringLiteral("1"), QStringLiteral("4")));
    const QPointer<ProjectsWindow> projects = pressRecent();
    projects->kindTabs->setCurrentIndex(2);
    QTreeWidget* list = projects->list(2);
    doubleClickAt(list, list->visualItemRect(list->topLevelItem(0)).center());

    EXPECT_EQ(window->c.designTabs->currentIndex(), 2);
    EXPECT_EQ(window->document->projectKind(), DesignKind::Ripple);
    EXPECT_EQ(ShownTitle(*window), QStringLiteral("TinterraV2.0.1-") + path);
    EXPECT_EQ(window->c.ripple->radiusList->currentText(), QStringLiteral("20"));
    EXPECT_FALSE(window->projectsWindow);
    // Deleted only after its own double-click has been handled.
    ASSERT_TRUE(projects);
    // The window is already hidden while still alive.
    EXPECT_FALSE(projects->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(projects);

    // Listed again, the window comes back.
    EXPECT_TRUE(pressRecent());
}
