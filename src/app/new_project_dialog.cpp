/*
 * Builds a modeless dialog that asks for a project name and a kind, and passes both to
 * ProjectActions::createProject when the create button is pressed. The dialog deletes itself
 * however it finishes, so owners should hold it only through a guarded pointer such as
 * MainWindow's QPointer.
 */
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
    // Closing from the title bar deletes the dialog too, not only the finished path below.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setObjectName(QStringLiteral("新建工程文件"));
    setWindowTitle(tr("新建工程文件"));
    setFixedSize(ClientSizeFor({380, 145}));
    PlaceOwnedWindow(*this, owner);

    nameLabel = MakeLabel(this, QStringLiteral("标签1"), {8, 8, 80, 24}, tr("工程_文件名"));
    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName(QStringLiteral("编辑框1"));
    nameEdit->setGeometry(88, 8, 280, 20);
    kindLabel = MakeLabel(this, QStringLiteral("标签2"), {8, 40, 64, 24}, tr("工程类型"));
    kindList = MakeComboBox(this, QStringLiteral("组合框1"), {88, 40, 136, 20},
                            {tr("工程_xml静态背景"), tr("工程_xml点击渐变"), tr("工程_xml水波特效")}, 0);
    createButton = MakeButton(this, QStringLiteral("按钮1"), {272, 80, 96, 32}, tr("新建工程"));
    // As the default button, it is pressed by Enter in the name box.
    createButton->setDefault(true);
    connect(createButton, &QPushButton::clicked, this, &NewProjectDialog::createProject);
    // Esc rejects, a created project accepts; either way the dialog goes.
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
}

void NewProjectDialog::createProject()
{
    // An index with no kind, or a create that fails, keeps the dialog open and puts the focus back
    // on the name so the user can try again.
    const std::optional<DesignKind> kind = DesignKindFromNumber(kindList->currentIndex());
    if (!kind || !actions_.createProject(*kind, nameEdit->text())) {
        nameEdit->setFocus();
        return;
    }
    // Runs inside the dialog's own button click: deleted once that is done.
    accept();
}
