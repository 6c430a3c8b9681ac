#include "app/new_project_dialog.h"

#include "app/control_factory.h"
#include "app/live_feedback.h"
#include "app/main_window.h"
#include "app/open_project.h"
#include "app/save_project.h"
#include "app/window_frame.h"
#include "app/window_placement.h"
#include "core/profile_file.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

NewProjectDialog::NewProjectDialog(MainWindow& owner) : QDialog(&owner)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setObjectName(QStringLiteral("新建工程文件"));
    setWindowTitle(tr("新建工程文件"));
    setFixedSize(ClientSizeFor({380, 145}));
    PlaceOwnedWindow(*this, owner);

    标签1 = MakeLabel(this, QStringLiteral("标签1"), {8, 8, 80, 24}, tr("工程_文件名"));
    编辑框1 = new QLineEdit(this);
    编辑框1->setObjectName(QStringLiteral("编辑框1"));
    编辑框1->setGeometry(88, 8, 280, 20);
    标签2 = MakeLabel(this, QStringLiteral("标签2"), {8, 40, 64, 24}, tr("工程类型"));
    组合框1 = MakeComboBox(this, QStringLiteral("组合框1"), {88, 40, 136, 20},
                           {tr("工程_xml静态背景"), tr("工程_xml点击渐变"), tr("工程_xml水波特效")}, 0);
    按钮1 = MakeButton(this, QStringLiteral("按钮1"), {272, 80, 96, 32}, tr("新建工程"));
    按钮1->setDefault(true);
    connect(按钮1, &QPushButton::clicked, this, [&owner] { CreateProject(owner); });
    // Esc rejects; the dialog then goes as a close would take it.
    connect(this, &QDialog::rejected, this, [&owner, this] {
        if (owner.newProjectDialog == this)
            owner.newProjectDialog = nullptr;
        deleteLater();
    });
}

void ShowNewProjectDialog(MainWindow& window)
{
    if (!window.newProjectDialog)
        window.newProjectDialog = new NewProjectDialog(window);
    window.newProjectDialog->show();
    window.newProjectDialog->raise();
}

void CreateProject(MainWindow& window)
{
    auto* dialog = qobject_cast<NewProjectDialog*>(window.newProjectDialog.data());
    if (!dialog)
        return;
    const QString name = dialog->编辑框1->text();
    const std::optional<DesignKind> kind = DesignKindFromNumber(dialog->组合框1->currentIndex());
    // A name that would leave the kind's folder is refused like an empty one.
    if (!kind || !IsProjectName(ProjectFolder(window.state, *kind), name)) {
        dialog->编辑框1->setFocus();
        return;
    }
    const QString path = ProjectPath(ProjectFolder(window.state, *kind), name);
    // Not checked: a failed write still starts the project, and its first
    // save reports the failure.
    WriteProfileString(path, QStringLiteral("类型"), QStringLiteral("1"), QString::number(DesignKindNumber(*kind)));
    window.setWindowTitle(window.state.TitlePrefix + path);
    ShowDesignTab(window, *kind);
    window.state.DesignMode = kind;
    window.state.ProjectFile = path;
    window.live->showProject();
    // Runs inside the dialog's own button click: deleted once that is done.
    window.newProjectDialog = nullptr;
    dialog->hide();
    dialog->deleteLater();
}
