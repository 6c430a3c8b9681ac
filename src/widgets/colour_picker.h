#pragma once

#include "core/colour_value.h"

#include <QAbstractButton>

class Platform;

// A compact button that shows its colour and opens a colour chooser when
// clicked. Only a colour chosen by the user raises colourChosen: a value set
// by the program is silent, so loading a design never triggers handlers.
class ColourPicker final : public QAbstractButton {
    Q_OBJECT
public:
    ColourPicker(Platform& platform, QWidget* parent);

    ColourValue colour() const { return colour_; }
    void setColour(ColourValue colour);
    // A colour the user chose by other means (the palette, the shade strip):
    // set like one from the chooser, raising colourChosen when it differs.
    void chooseColour(ColourValue colour);

    // The colour resource name the colour is bound to, shown as a mark on the
    // swatch and in the tooltip; empty for none.
    QString boundName() const { return boundName_; }
    void setBoundName(const QString& name);

    QSize sizeHint() const override;

signals:
    void colourChosen(ColourValue colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void chooseByUser();

    Platform& platform_;
    ColourValue colour_ = 0;
    QString boundName_;
    QString ownToolTip_; // the tooltip the program gave, shown without a name
    bool settingToolTip_ = false;

protected:
    bool event(QEvent* event) override;
};
