#pragma once

#include "core/colour_value.h"

#include <QRect>
#include <QString>
#include <QStringList>

class ColourPicker;
class Platform;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

// Small makers for the controls of the windows: each places the control at its
// layout geometry under its object name, with its caption and initial state.
QLabel* MakeLabel(QWidget* parent, const QString& name, QRect geometry, const QString& caption);
QComboBox* MakeComboBox(QWidget* parent, const QString& name, QRect geometry, const QStringList& items, int selected);
// A list box that shrinks the chosen item's font to show it whole in a narrow box.
QComboBox* MakeFittingComboBox(QWidget* parent, const QString& name, QRect geometry, const QStringList& items,
                               int selected);
QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, QRect geometry, const QString& caption, bool checked);
QPushButton* MakeButton(QWidget* parent, const QString& name, QRect geometry, const QString& caption);
ColourPicker* MakeColourPicker(Platform& platform, QWidget* parent, const QString& name, QRect geometry,
                               ColourValue colour);

// Blue bold text, used for the radius lists and the pick-target list.
void MakeBlueBold(QWidget* control);
