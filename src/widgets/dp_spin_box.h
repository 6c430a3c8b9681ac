#pragma once

#include <QSpinBox>
#include <QString>

// A spin box of whole dp. A typed number past the maximum becomes the
// maximum: QSpinBox would drop the keystroke, so typing 99 in a box that
// ends at 20 would leave 9, a value the user never asked for.
class DpSpinBox final : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

    QValidator::State validate(QString& input, int& position) const override;
};

// A dp spin box that holds its range, under its object name.
QSpinBox* MakeDpSpinBox(QWidget* parent, const QString& name, int minimum, int maximum, int dp);
