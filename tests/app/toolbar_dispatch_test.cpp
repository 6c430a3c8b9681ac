/*
 * Tests that map toolbar button positions to actions and what pressing each button does in a main
 * window. Pressing a button triggers the toolbar's QAction at that position. The effects are then
 * read from what the platform recorded: file dialogs, opened addresses, message boxes and input
 * prompts. Queued answers, such as a file path or a cancelled input, drive the dialogs without a
 * user. The tests cover export of the shown design, the release page and its fallback message, the
 * help box, separators, the one-per-window new-project dialog and projects window, and the save
 * button's menu.
 */
#include "app/help.h"
#include "app/new_project_dialog.h"
#include "app/product_info.h"
#include "app/projects_window.h"
#include "app/toolbar_dispatch.h"
#include "support/window_fixture.h"
#include "widgets/tab_control.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

TEST(ToolbarDispatch, ActionByButtonIndex)
{
    using A = ToolbarAction;
    const struct {
        int index;
        A action;
    } table[] = {
        {0, A::NewProject}, {1, A::OpenProject}, {2, A::ListProjects},   {3, A::None},  {4, A::SaveProject},
        {5, A::None},       {6, A::Preview},     {7, A::Export},         {8, A::None},  {9, A::VersionPage},
        {10, A::Help},      {11, A::XmlView},    {12, A::DevicePreview}, {13, A::None}, {-1, A::None},
    };
    for (const auto& row : table)
        EXPECT_EQ(ToolbarActionFor(row.index), row.action) << row.index;
}

class Toolbar : public WindowTest {
protected:
    // Indices count separators too, matching the table above.
    void press(int index) { window->c.toolbar->actions().at(index)->trigger(); }
};

// What is exported is what the user is looking at, whatever project is open.
TEST_F(Toolbar, GenerateExportsTheDesignOnShow)
{
    // Tab 1 is chosen while the document stays of the background kind, so the export must follow
    // the visible tab.
    window->c.designTabs->setCurrentIndex(1);
    const QString path = temp.filePath(QStringLiteral("c.xml"));
    // The queued path answers the save dialog; export asks for nothing else, as the empty inputs
    // show.
    platform.fileDialogAnswers = {path};
    press(7);
    ASSERT_EQ(platform.fileDialogs.size(), 1u);
    EXPECT_EQ(platform.fileDialogs[0].settings.kind, FileDialogKind::Save);
    EXPECT_TRUE(platform.inputs.empty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The written file holds a selector element.
    EXPECT_TRUE(file.readAll().contains("<selector"));
}

TEST_F(Toolbar, VersionButtonOpensTheReleasesPage)
{
    press(9);
    ASSERT_EQ(platform.addresses.size(), 1u);
    EXPECT_EQ(platform.addresses[0], QString::fromLatin1(ReleasesAddress));
    EXPECT_TRUE(platform.messages.empty());
}

// Without a browser the button still tells the user where the page is.
TEST_F(Toolbar, VersionButtonWithoutABrowserGivesTheAddressToCopy)
{
    // The platform then reports that no browser started; the address is still tried once before
    // the message appears.
    platform.browserStarts = false;
    press(9);
    ASSERT_EQ(platform.addresses.size(), 1u);
    ASSERT_EQ(platform.messages.size(), 1u);
    const auto& box = platform.messages[0];
    EXPECT_EQ(box.owner, window.get());
    EXPECT_EQ(box.title, QStringLiteral("版本信息"));
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("没能打开浏览器"))) << box.text.toStdString();
    // The address on a line of its own, to be copied whole.
    EXPECT_TRUE(box.text.split(QLatin1Char('\n')).contains(QString::fromLatin1(ReleasesAddress)))
        << box.text.toStdString();
}

TEST_F(Toolbar, HelpButtonShowsTheHelpBox)
{
    press(10);
    ASSERT_EQ(platform.messages.size(), 1u);
    const auto& box = platform.messages[0];
    EXPECT_EQ(box.owner, window.get());
    EXPECT_EQ(box.title, QStringLiteral("温馨提示:"));
    EXPECT_EQ(box.icon, MessageIcon::None);
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("欢迎你使用Tinterra~\r\n有任何问题或疑问请加：\r\n")));
    EXPECT_TRUE(box.text.endsWith(QStringLiteral("\r\n谢谢配合！")));
    // Three contact lines between greeting and thanks, pointing at the project's own pages.
    const QStringList lines = box.text.split(QStringLiteral("\r\n"));
    // Two opening lines, three contact lines and the closing line, split on CRLF.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[2].contains(QLatin1String(HomePageAddress)));
    EXPECT_TRUE(lines[3].contains(QLatin1String(IssueTrackerAddress)));
    EXPECT_TRUE(lines[4].contains(QLatin1String(IssueTrackerAddress)));
    // The help box opens no address itself.
    EXPECT_TRUE(platform.addresses.empty());
}

TEST_F(Toolbar, SeparatorsDoNothing)
{
    // Triggering the separator actions must leave every record empty and create neither window.
    for (int index : {3, 5, 8})
        press(index);
    EXPECT_TRUE(platform.addresses.empty());
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(platform.inputs.empty());
    EXPECT_TRUE(platform.fileDialogs.empty());
    EXPECT_TRUE(window->newProjectDialog.isNull());
    EXPECT_TRUE(window->projectsWindow.isNull());
}

TEST_F(Toolbar, NewProjectLoadsOneDialogOwnedByTheMainWindow)
{
    press(0);
    // The dialog is made on the first press and held by a guarded pointer that empties if it is
    // destroyed.
    ASSERT_FALSE(window->newProjectDialog.isNull());
    QWidget* dialog = window->newProjectDialog;
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->parentWidget(), window.get());
    EXPECT_FALSE(dialog->isModal());
    // A second press reuses the open dialog, so the window has exactly one such child.
    press(0);
    EXPECT_EQ(window->newProjectDialog.data(), dialog);
    EXPECT_EQ(window->findChildren<NewProjectDialog*>().size(), 1);
}

TEST_F(Toolbar, RecentProjectsLoadsTheProjectsWindow)
{
    press(2);
    ASSERT_FALSE(window->projectsWindow.isNull());
    EXPECT_TRUE(window->projectsWindow->isVisible());
    EXPECT_EQ(window->projectsWindow->parentWidget(), window.get());
    // Pressing again keeps a single projects window.
    press(2);
    EXPECT_EQ(window->findChildren<ProjectsWindow*>().size(), 1);
}

// Save as, undo and redo have only keys; the save button's menu shows them with their keys.
TEST_F(Toolbar, TheSaveButtonsMenuOffersSaveAsUndoAndRedoWithTheirKeys)
{
    // Action 4 is the save button; its widget is looked up to reach the attached menu.
    auto* save = qobject_cast<QToolButton*>(window->c.toolbar->widgetForAction(window->c.toolbar->actions().at(4)));
    ASSERT_NE(save, nullptr);
    ASSERT_NE(save->menu(), nullptr);
    // With this mode, clicking the button saves and only its arrow opens the menu.
    EXPECT_EQ(save->popupMode(), QToolButton::MenuButtonPopup);
    QStringList shown;
    for (QAction* item : save->menu()->actions())
        if (!item->isSeparator())
            shown << item->text() + QLatin1Char('\t') + item->shortcut().toString();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("另存工程…\tCtrl+Shift+S"), QStringLiteral("撤销\tCtrl+Z"),
                                  QStringLiteral("重做\tCtrl+Shift+Z")}));

    // Its save-as asks for a new name and is not taken for the save button's own click.
    platform.inputAnswers.push_back(std::nullopt);
    save->menu()->actions().at(0)->trigger();
    ASSERT_EQ(platform.inputs.size(), 1u);
    EXPECT_EQ(platform.inputs[0].title, QStringLiteral("另存工程"));
}
