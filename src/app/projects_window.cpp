/*
 * Shows the saved project files of each design kind, one two-column list per tab, in a window that
 * the main window owns and that is deleted on close. listProjects fills the three lists from the
 * kind folders in the shared DesignState, so the constructor must have made them first. Each row
 * shows the file's name and native path and keeps the path in column 1 under Qt::UserRole.
 * Double-clicks on a list's viewport and Enter on a list reach eventFilter, which passes the
 * chosen row to openRow. openRow brings the owner forward and asks ProjectActions to open that
 * file as the list's kind.
 */
#include "app/projects_window.h"

#include "app/project_actions.h"
#include "app/project_folders.h"
#include "app/window_frame.h"
#include "app/window_placement.h"
#include "design/design_lists.h"
#include "widgets/art.h"
#include "widgets/tab_control.h"

#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>

// Rows cannot be expanded and are selected whole; the name column is 130 pixels wide and the path
// column takes the rest.
static QTreeWidget* MakeProjectList(QWidget* page, const QString& name)
{
    auto* list = new QTreeWidget(page);
    list->setObjectName(name);
    list->setGeometry(0, 24, 373, 339);
    list->setColumnCount(2);
    list->setHeaderLabels({QCoreApplication::translate("ProjectsWindow", "xml文件名"),
                           QCoreApplication::translate("ProjectsWindow", "xml路径")});
    list->setRootIsDecorated(false);
    list->setIconSize({24, 24});
    list->setUniformRowHeights(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->header()->resizeSection(0, 130);
    return list;
}

ProjectsWindow::ProjectsWindow(QWidget& owner, ProjectActions& actions, const DesignState& folders)
    : QWidget(&owner, Qt::Window), owner_(owner), actions_(actions), folders_(folders)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("xml工程"));
    setWindowTitle(tr("xml工程"));
    // ClientSizeFor turns the outer 380 by 393 into a client area of 374 by 366, which holds the
    // 374 by 364 tab control.
    setFixedSize(ClientSizeFor({380, 393}));
    PlaceOwnedWindow(*this, owner);

    kindTabs = new TabControl(TabControl::Strip::Top, this);
    kindTabs->setObjectName(QStringLiteral("高级选择夹1"));
    kindTabs->setGeometry(0, 0, 374, 364);
    const QStringList captions = DesignTabCaptions();
    // The lists are made in tab order, so the tab index, the index into lists_ and the number
    // given to DesignKindFromNumber all name the same kind.
    for (int kind = 0; kind < 3; ++kind)
        lists_[static_cast<std::size_t>(kind)] =
            MakeProjectList(kindTabs->addPage(captions[kind]), QStringLiteral("超级列表框%1").arg(kind + 1));
    kindTabs->setCurrentIndex(0);
    for (int kind = 0; kind < 3; ++kind) {
        // Mouse events arrive at a list's viewport and key events at the focused list itself, so
        // the filter has to watch both.
        list(kind)->viewport()->installEventFilter(this);
        list(kind)->installEventFilter(this);
    }
}

bool ProjectsWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The loop finds the list the event belongs to; a break on another button or key falls through
    // to the default handling, so the list still gets those events.
    for (int kind = 0; kind < 3; ++kind) {
        QTreeWidget* projects = list(kind);
        if (event->type() == QEvent::MouseButtonDblClick && watched == projects->viewport()) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton)
                break;
            // The row under the pointer: Qt keeps a current row after a click
            // on empty space and gives one to a list that merely got focus,
            // and neither is a row the user chose.
            openRow(kind, projects->itemAt(mouse->position().toPoint()));
            // The double-click is consumed even when it lands on empty space, so the list's own
            // double-click handling never runs.
            return true;
        }
        if (event->type() == QEvent::KeyPress && watched == projects) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Return && key != Qt::Key_Enter)
                break;
            // A list allows one selected row at a time, so the first selected item is the
            // highlighted row; with no selection nothing opens.
            const QList<QTreeWidgetItem*> chosen = projects->selectedItems();
            openRow(kind, chosen.isEmpty() ? nullptr : chosen.first());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ProjectsWindow::openRow(int kind, const QTreeWidgetItem* row)
{
    if (!row)
        return;
    // The owner is restored or shown first, so the opened project appears on a visible main
    // window.
    if (owner_.isMinimized())
        owner_.showNormal();
    else
        owner_.show();
    owner_.raise();
    // The list's kind, not the file's own entry. A successful opening
    // destroys this window; it is only scheduled for deletion, so returning
    // through this event is safe.
    actions_.openProject(*DesignKindFromNumber(kind), row->data(1, Qt::UserRole).toString());
}

QTreeWidget* ProjectsWindow::list(int kind) const
{
    // For example, list(3) or list(-1) gives nullptr; every caller here passes 0 to 2 only.
    return kind >= 0 && kind < 3 ? lists_[static_cast<std::size_t>(kind)] : nullptr;
}

void ProjectsWindow::listProjects()
{
    // One icon is loaded per refill and shared by every row.
    const QIcon rowImage = ArtIcon(QStringLiteral("project-row"));
    for (int kind = 0; kind < 3; ++kind) {
        QTreeWidget* projects = list(kind);
        // The old rows are removed first, so refilling again does not add duplicates.
        projects->clear();
        const QString folder = ProjectFolder(folders_, *DesignKindFromNumber(kind));
        // A kind whose folder is unset in the state keeps an empty list.
        if (folder.isEmpty())
            continue;
        const QDir dir(folder);
        // In the order the file system gives them; the pattern matches
        // regardless of case, as on Windows. A missing folder lists nothing.
        const QStringList names =
            dir.entryList({QStringLiteral("*.ini")}, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QString& name : names) {
            const QString path = dir.filePath(name);
            // For the file "a.ini" the row shows "a.ini" and its native path. UserRole keeps the
            // path in Qt's own form, which is the form passed on when the row is opened.
            auto* row = new QTreeWidgetItem(projects, {name, QDir::toNativeSeparators(path)});
            row->setData(1, Qt::UserRole, path);
            row->setIcon(0, rowImage);
        }
    }
}
