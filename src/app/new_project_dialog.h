#pragma once

#include <QDialog>

class ProjectActions;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "新建工程文件": a name and a kind for a new project file. Not modal; Enter
// presses "新建工程" and Esc closes it.
class NewProjectDialog final : public QDialog {
    Q_OBJECT
public:
    NewProjectDialog(QWidget& owner, ProjectActions& actions);

    // Object names as the window layout gives them: 标签1, 编辑框1, 标签2, 组合框1, 按钮1.
    QLabel* nameLabel;
    QLineEdit* nameEdit; // the project's name
    QLabel* kindLabel;
    QComboBox* kindList;       // the project's kind
    QPushButton* createButton; // "新建工程"

    // The "新建工程" button: the project is created and the dialog goes, or
    // the name box takes the focus and the dialog stays.
    void createProject();

private:
    ProjectActions& actions_;
};
