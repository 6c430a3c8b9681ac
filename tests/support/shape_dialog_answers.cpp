/*
 * Queues scripts on a ScriptedPlatform that act as the user of a corner-radii or border-style
 * dialog. Each script checks the dialog's object name, finds its spin boxes by name, records their
 * starting values, and then either enters the answer and accepts or rejects. A wrong dialog or a
 * missing box is reported as a non-fatal failure and rejected.
 */
#include "support/shape_dialog_answers.h"

#include <QDialog>
#include <QSpinBox>
#include <array>
#include <gtest/gtest.h>

namespace {

// The spin boxes by their object names, in the order of the values they hold;
// nothing when the dialog is not the one expected or one is missing.
template <std::size_t N>
std::optional<std::array<QSpinBox*, N>> SpinBoxes(QDialog& dialog, const char* dialogName,
                                                  const std::array<const char*, N>& names)
{
    // gtest's fatal assertions work only in functions returning void, so this uses ADD_FAILURE and
    // returns nothing for the script to reject on.
    if (dialog.objectName() != QString::fromUtf8(dialogName)) {
        ADD_FAILURE() << "expected " << dialogName << ", shown " << dialog.objectName().toStdString();
        return std::nullopt;
    }
    std::array<QSpinBox*, N> boxes{};
    for (std::size_t i = 0; i < N; ++i) {
        boxes[i] = dialog.findChild<QSpinBox*>(QString::fromUtf8(names[i]));
        if (!boxes[i]) {
            ADD_FAILURE() << dialogName << " has no " << names[i];
            return std::nullopt;
        }
    }
    return boxes;
}

} // namespace

void AnswerCornerRadii(ScriptedPlatform& platform, std::optional<CornerRadii> answer, std::vector<CornerRadii>* asked)
{
    // The lambda copies the asked pointer, so the vector it points to must still exist when the
    // dialog opens.
    platform.dialogScripts.push_back([answer, asked](QDialog& dialog) {
        const auto boxes =
            SpinBoxes<4>(dialog, "对话框_自定义圆角", {"调节框_左上", "调节框_右上", "调节框_右下", "调节框_左下"});
        if (!boxes)
            return int(QDialog::Rejected);
        const auto [topLeft, topRight, bottomRight, bottomLeft] = *boxes;
        // The starting values are recorded before the answer overwrites them, and also when the
        // answer is to cancel.
        if (asked)
            asked->push_back({topLeft->value(), topRight->value(), bottomRight->value(), bottomLeft->value()});
        if (!answer)
            return int(QDialog::Rejected);
        // setValue clamps to each spin box's range, so a value outside it is entered as the
        // nearest limit.
        topLeft->setValue(answer->topLeft);
        topRight->setValue(answer->topRight);
        bottomRight->setValue(answer->bottomRight);
        bottomLeft->setValue(answer->bottomLeft);
        return int(QDialog::Accepted);
    });
}

void AnswerBorderStyle(ScriptedPlatform& platform, std::optional<BorderStyle> answer, std::vector<BorderStyle>* asked)
{
    platform.dialogScripts.push_back([answer, asked](QDialog& dialog) {
        const auto boxes =
            SpinBoxes<3>(dialog, "对话框_边框样式", {"调节框_边框宽度", "调节框_虚线长度", "调节框_虚线间隔"});
        if (!boxes)
            return int(QDialog::Rejected);
        const auto [width, dashWidth, dashGap] = *boxes;
        if (asked)
            asked->push_back({width->value(), dashWidth->value(), dashGap->value()});
        if (!answer)
            return int(QDialog::Rejected);
        width->setValue(answer->widthDp);
        dashWidth->setValue(answer->dashWidthDp);
        dashGap->setValue(answer->dashGapDp);
        return int(QDialog::Accepted);
    });
}
