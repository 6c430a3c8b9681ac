#pragma once

#include "design/design_choices.h"

#include <QDialog>
#include <optional>

class Platform;
class QDialogButtonBox;
class QSpinBox;

// Asks for the four radii of a custom corner set, each in its own spin box
// placed where its corner lies.
class CornerRadiiDialog final : public QDialog {
    Q_OBJECT
public:
    explicit CornerRadiiDialog(CornerRadii initial, QWidget* parent = nullptr);

    CornerRadii radii() const;

    QSpinBox* topLeft;     // 调节框_左上
    QSpinBox* topRight;    // 调节框_右上
    QSpinBox* bottomRight; // 调节框_右下
    QSpinBox* bottomLeft;  // 调节框_左下
    QDialogButtonBox* buttons;
};

// Shows the dialog through the desktop; the radii chosen, or nothing on cancel.
std::optional<CornerRadii> AskCornerRadii(Platform& platform, QWidget* owner, CornerRadii initial);
