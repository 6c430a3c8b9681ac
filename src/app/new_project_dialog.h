#pragma once

#include <QDialog>

class MainWindow;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "新建工程文件": a name and a kind for a new project file. Not modal; Enter
// presses "新建工程" and Esc closes it.
class NewProjectDialog final : public QDialog {
    Q_OBJECT
public:
    explicit NewProjectDialog(MainWindow& owner);

    QLabel* 标签1;
    QLineEdit* 编辑框1; // project name
    QLabel* 标签2;
    QComboBox* 组合框1; // project kind
    QPushButton* 按钮1; // create
};

// Toolbar "新建工程": loads the dialog, owned by the main window, not modal.
void ShowNewProjectDialog(MainWindow& window);
// The dialog's "新建工程" button.
void CreateProject(MainWindow& window);
