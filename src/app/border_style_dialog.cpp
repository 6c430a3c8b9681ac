/*
 * Builds a fixed-size dialog of three dp spin boxes in a form, with a note and OK and Cancel.
 * AskBorderStyle runs it through the Platform and reads the style only when it is accepted.
 */
#include "app/border_style_dialog.h"

#include "desktop/platform.h"
#include "widgets/dp_spin_box.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

BorderStyleDialog::BorderStyleDialog(BorderStyle initial, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("对话框_边框样式"));
    setWindowTitle(tr("边框样式"));
    // The spin box ranges bound what style() can return. The width starts at BorderWidthMinDp,
    // while dash length and gap may both be 0.
    width = MakeDpSpinBox(this, QStringLiteral("调节框_边框宽度"), BorderWidthMinDp, BorderWidthMaxDp, initial.widthDp);
    dashWidth = MakeDpSpinBox(this, QStringLiteral("调节框_虚线长度"), 0, DashMaxDp, initial.dashWidthDp);
    dashGap = MakeDpSpinBox(this, QStringLiteral("调节框_虚线间隔"), 0, DashMaxDp, initial.dashGapDp);

    auto* form = new QFormLayout;
    form->addRow(tr("宽度"), width);
    form->addRow(tr("虚线长度"), dashWidth);
    form->addRow(tr("虚线间隔"), dashGap);
    auto* note = new QLabel(tr("虚线长度为 0 时画实线。"), this);
    note->setObjectName(QStringLiteral("标签_实线说明"));

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);
    // The dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    width->setFocus();
    width->selectAll();
}

BorderStyle BorderStyleDialog::style() const
{
    return {width->value(), dashWidth->value(), dashGap->value()};
}

std::optional<BorderStyle> AskBorderStyle(Platform& platform, QWidget* owner, BorderStyle initial)
{
    BorderStyleDialog dialog(initial, owner);
    // Any result other than Accepted, including closing the window, counts as a cancel.
    if (platform.runDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.style();
}
