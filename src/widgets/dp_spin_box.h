#pragma once

#include <QSpinBox>
#include <QString>

// A spin box of whole dp that holds its range, under its object name.
inline QSpinBox* MakeDpSpinBox(QWidget* parent, const QString& name, int minimum, int maximum, int dp)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(minimum, maximum);
    box->setSuffix(QStringLiteral(" dp"));
    box->setValue(dp);
    return box;
}
