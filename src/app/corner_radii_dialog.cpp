/*
 * Asks for four corner radii in a modal dialog. It has one spin box per corner, set out in a
 * two-by-two grid as the corners stand, plus OK and Cancel. AskCornerRadii builds the dialog on
 * the stack and runs it through the platform. It reads the boxes back through radii() only when
 * the dialog is accepted.
 */
#include "app/corner_radii_dialog.h"

#include "desktop/platform.h"
#include "widgets/dp_spin_box.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

CornerRadiiDialog::CornerRadiiDialog(CornerRadii initial, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("对话框_自定义圆角"));
    setWindowTitle(tr("自定义圆角"));
    // Every box runs from 0 to CornerRadiusMaxDp and starts at the matching corner of initial.
    topLeft = MakeDpSpinBox(this, QStringLiteral("调节框_左上"), 0, CornerRadiusMaxDp, initial.topLeft);
    topRight = MakeDpSpinBox(this, QStringLiteral("调节框_右上"), 0, CornerRadiusMaxDp, initial.topRight);
    bottomRight = MakeDpSpinBox(this, QStringLiteral("调节框_右下"), 0, CornerRadiusMaxDp, initial.bottomRight);
    bottomLeft = MakeDpSpinBox(this, QStringLiteral("调节框_左下"), 0, CornerRadiusMaxDp, initial.bottomLeft);

    auto* grid = new QGridLayout;
    // The captions sit in columns 0 and 2 and their boxes in columns 1 and 3, so each caption
    // stands left of its box.
    const struct {
        QString caption;
        QSpinBox* box;
        int row;
        int column;
    } corners[] = {{tr("左上"), topLeft, 0, 0},
                   {tr("右上"), topRight, 0, 2},
                   {tr("左下"), bottomLeft, 1, 0},
                   {tr("右下"), bottomRight, 1, 2}};
    for (const auto& corner : corners) {
        auto* caption = new QLabel(corner.caption, this);
        caption->setBuddy(corner.box);
        grid->addWidget(caption, corner.row, corner.column);
        grid->addWidget(corner.box, corner.row, corner.column + 1);
    }
    // The minimum width of caption column 2 keeps a gap between the left pair and the right pair.
    grid->setColumnMinimumWidth(2, 48);
    grid->setHorizontalSpacing(8);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    // SetFixedSize makes the dialog take the layout's size and stops the user resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Reading order, as the boxes stand: values typed one after the other
    // land in the corners the user reads them in.
    setTabOrder(topLeft, topRight);
    setTabOrder(topRight, bottomLeft);
    setTabOrder(bottomLeft, bottomRight);
    // Focus starts on the top-left box with its text selected, so the first value typed replaces
    // it.
    topLeft->setFocus();
    topLeft->selectAll();
}

CornerRadii CornerRadiiDialog::radii() const
{
    // Values come back in the order topLeft, topRight, bottomRight, bottomLeft, the same order
    // used to build initial in corner_lists.cpp.
    return {topLeft->value(), topRight->value(), bottomRight->value(), bottomLeft->value()};
}

std::optional<CornerRadii> AskCornerRadii(Platform& platform, QWidget* owner, CornerRadii initial)
{
    CornerRadiiDialog dialog(initial, owner);
    // Any result other than Accepted, including closing the window, counts as cancel and gives no
    // radii.
    if (platform.runDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.radii();
}
