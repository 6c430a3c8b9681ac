#pragma once

#include "app/background_page.h"
#include "design/designs.h"

#include <QWidget>
#include <vector>

// The ripple design's page: the corner radius, the background and the ripple colour.
class RipplePage final : public QWidget {
    Q_OBJECT
public:
    RipplePage(Platform& platform, QWidget* parent = nullptr);

    RippleDesign design() const;
    void setDesign(const RippleDesign& design);

    // The design's colours in their slot order (ColourSlotsOf).
    std::vector<ColourPicker*> colourPickers() const { return {rippleColour, backgroundColour}; }

    QLabel* note;
    QLabel* radiusCaption;
    QComboBox* radiusList;
    QLabel* backgroundCaption;
    ColourPicker* backgroundColour;
    QLabel* rippleCaption;
    ColourPicker* rippleColour;

signals:
    void changed();
};
