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

    QLabel* 标签1;
    QLineEdit* 编辑框1; // project name
    QLabel* 标签2;
    QComboBox* 组合框1; // project kind
    QPushButton* 按钮1; // create

    // The "新建工程" button: the project is created and the dialog goes, or
    // the name box takes the focus and the dialog stays.
    void CreateProject();

private:
    ProjectActions& actions_;
};
