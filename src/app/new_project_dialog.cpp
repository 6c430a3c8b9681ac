#include "app/new_project_dialog.h"

#include "app/control_factory.h"
#include "app/project_actions.h"
#include "app/window_frame.h"
#include "app/window_placement.h"
#include "core/profile_file.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

NewProjectDialog::NewProjectDialog(QWidget& owner, ProjectActions& actions) : QDialog(&owner), actions_(actions)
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
    connect(按钮1, &QPushButton::clicked, this, &NewProjectDialog::CreateProject);
    // Esc rejects, a created project accepts; either way the dialog goes.
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
}

void NewProjectDialog::CreateProject()
{
    const std::optional<DesignKind> kind = DesignKindFromNumber(组合框1->currentIndex());
    if (!kind || !actions_.createProject(*kind, 编辑框1->text())) {
        编辑框1->setFocus();
        return;
    }
    // Runs inside the dialog's own button click: deleted once that is done.
    accept();
}
