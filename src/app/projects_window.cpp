#include "app/projects_window.h"

#include "app/art.h"
#include "app/design_lists.h"
#include "app/main_window.h"
#include "app/window_frame.h"
#include "platform/tab_control.h"

#include <QHeaderView>
#include <QTreeWidget>

static QTreeWidget* MakeProjectList(QWidget* page, const QString& name)
{
    auto* list = new QTreeWidget(page);
    list->setObjectName(name);
    list->setGeometry(0, 24, 373, 339);
    list->setColumnCount(2);
    list->setHeaderLabels({QStringLiteral("xml文件名"), QStringLiteral("xml路径")});
    list->setRootIsDecorated(false);
    list->setIconSize({24, 24});
    list->setUniformRowHeights(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->header()->resizeSection(0, 130);
    return list;
}

ProjectsWindow::ProjectsWindow(MainWindow& owner) : QWidget(&owner, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("xml工程"));
    setWindowTitle(QStringLiteral("xml工程"));
    move(50, 50);
    setFixedSize(ClientSizeFor({380, 393}));

    高级选择夹1 = new TabControl(TabControl::Strip::Top, this);
    高级选择夹1->setObjectName(QStringLiteral("高级选择夹1"));
    高级选择夹1->setGeometry(0, 0, 374, 364);
    const QStringList captions = DesignTabCaptions();
    超级列表框1 = MakeProjectList(高级选择夹1->addPage(captions[0]), QStringLiteral("超级列表框1"));
    超级列表框2 = MakeProjectList(高级选择夹1->addPage(captions[1]), QStringLiteral("超级列表框2"));
    超级列表框3 = MakeProjectList(高级选择夹1->addPage(captions[2]), QStringLiteral("超级列表框3"));
    高级选择夹1->setCurrentIndex(0);
}

QTreeWidget* ProjectsWindow::list(int kind) const
{
    switch (kind) {
    case 0:
        return 超级列表框1;
    case 1:
        return 超级列表框2;
    case 2:
        return 超级列表框3;
    default:
        return nullptr;
    }
}

void ShowProjectsWindow(MainWindow& window)
{
    if (!window.projectsWindow)
        window.projectsWindow = new ProjectsWindow(window);
    window.projectsWindow->show();
    window.projectsWindow->raise();
    ListProjects(window);
}
