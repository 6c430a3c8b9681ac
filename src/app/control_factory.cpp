#include "app/control_factory.h"

#include "widgets/colour_picker.h"
#include "widgets/fitting_combo_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

template <typename Control> static Control* Place(Control* control, const QString& name, QRect geometry)
{
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, QRect geometry, const QString& caption)
{
    auto* label = Place(new QLabel(caption, parent), name, geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QComboBox* MakeComboBox(QWidget* parent, const QString& name, QRect geometry, const QStringList& items, int selected)
{
    auto* box = Place(new QComboBox(parent), name, geometry);
    box->addItems(items);
    box->setCurrentIndex(selected);
    return box;
}

QComboBox* MakeFittingComboBox(QWidget* parent, const QString& name, QRect geometry, const QStringList& items,
                               int selected)
{
    auto* box = Place(new FittingComboBox(parent), name, geometry);
    box->addItems(items);
    box->setCurrentIndex(selected);
    return box;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, QRect geometry, const QString& caption, bool checked)
{
    auto* box = Place(new QCheckBox(caption, parent), name, geometry);
    box->setChecked(checked);
    return box;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, QRect geometry, const QString& caption)
{
    return Place(new QPushButton(caption, parent), name, geometry);
}

ColourPicker* MakeColourPicker(Platform& platform, QWidget* parent, const QString& name, QRect geometry,
                               ColourValue colour)
{
    auto* picker = Place(new ColourPicker(platform, parent), name, geometry);
    picker->setColour(colour);
    return picker;
}

void MakeBlueBold(QWidget* control)
{
    QFont font = control->font();
    font.setBold(true);
    control->setFont(font);
    QPalette palette = control->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
            palette.setColor(group, role, QColor(0, 0, 255));
    control->setPalette(palette);
}
