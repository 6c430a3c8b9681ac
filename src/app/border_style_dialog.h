#pragma once

#include "design/design_choices.h"

#include <QDialog>
#include <optional>

class Platform;
class QDialogButtonBox;
class QSpinBox;

// Asks for a border's width and dash.
class BorderStyleDialog final : public QDialog {
    Q_OBJECT
public:
    explicit BorderStyleDialog(BorderStyle initial, QWidget* parent = nullptr);

    BorderStyle style() const;

    QSpinBox* width;     // 调节框_边框宽度
    QSpinBox* dashWidth; // 调节框_虚线长度, 0 for a solid line
    QSpinBox* dashGap;   // 调节框_虚线间隔
    QDialogButtonBox* buttons;
};

// Shows the dialog through the desktop; the style chosen, or nothing on cancel.
std::optional<BorderStyle> AskBorderStyle(Platform& platform, QWidget* owner, BorderStyle initial);
