#pragma once

#include <QWidget>
#include <array>

class ProjectActions;
struct DesignState;
class QEvent;
class QTreeWidget;
class QTreeWidgetItem;
class TabControl;

// "xml工程": the saved projects of each kind, one list per tab.
class ProjectsWindow final : public QWidget {
    Q_OBJECT
public:
    ProjectsWindow(QWidget& owner, ProjectActions& actions, const DesignState& folders);

    TabControl* kindTabs; // 高级选择夹1

    // The kind's list of projects (超级列表框1, 2 and 3); none for another number.
    QTreeWidget* list(int kind) const;

    // "最近工程": refills the three lists from the kind folders.
    void listProjects();

protected:
    // The lists' double-clicks, seen on their viewports, and Enter on a list.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Opens the row of the kind's list; no row opens nothing.
    void openRow(int kind, const QTreeWidgetItem* row);

    std::array<QTreeWidget*, 3> lists_{}; // by kind
    QWidget& owner_;
    ProjectActions& actions_;
    const DesignState& folders_;
};
