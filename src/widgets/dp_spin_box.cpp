/*
 * Extends QSpinBox validation. Text the base class refuses has its prefix, suffix and outer spaces
 * removed and is read as a whole number in the box's locale. A number above the maximum is
 * replaced by the maximum's full text, with the cursor placed before the suffix.
 */
#include "widgets/dp_spin_box.h"

QValidator::State DpSpinBox::validate(QString& input, int& position) const
{
    const QValidator::State state = QSpinBox::validate(input, position);
    if (state != QValidator::Invalid)
        return state;
    QString number = input;
    if (number.startsWith(prefix()))
        number.remove(0, prefix().size());
    if (number.endsWith(suffix()))
        number.chop(suffix().size());
    number = number.trimmed();
    bool isNumber = false;
    const qlonglong typed = locale().toLongLong(number, &isNumber);
    // Refused text that is not a number, or not above the maximum, stays Invalid.
    if (!isNumber || typed <= maximum())
        return state;
    input = prefix() + textFromValue(maximum()) + suffix();
    position = static_cast<int>(input.size() - suffix().size());
    return QValidator::Acceptable;
}

QSpinBox* MakeDpSpinBox(QWidget* parent, const QString& name, int minimum, int maximum, int dp)
{
    auto* box = new DpSpinBox(parent);
    box->setObjectName(name);
    box->setRange(minimum, maximum);
    box->setSuffix(QStringLiteral(" dp"));
    box->setValue(dp);
    return box;
}
