#pragma once

#include "design/designs.h"

#include <QWidget>
#include <vector>

class ColourPicker;
class BorderStyleChoice;
class CornerLists;
class Platform;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The background design's page of the design panel: a view of the design.
// Its controls and the rules that keep them consistent; what the user changes
// is read back from them as a design.
class BackgroundPage final : public QWidget {
    Q_OBJECT
public:
    BackgroundPage(Platform& platform, QWidget* parent = nullptr);

    BackgroundDesign design() const;
    // Shows the design and brings the enable rules in line; raises no signal.
    void setDesign(const BackgroundDesign& design);

    // The design's colours in their slot order (ColourSlotsOf).
    std::vector<ColourPicker*> colourPickers() const { return {startColour, centreColour, endColour, borderColour, shadowColour}; }

    QLabel* radiusCaption;
    QComboBox* radiusList;    // its last item, "自定义", shows a custom corner set
    QComboBox* cornerSetList; // "自定义" asks for each corner's radius
    QLabel* directionCaption;
    QComboBox* directionList;
    QLabel* typeCaption;
    QComboBox* gradientTypeList;
    QLabel* gradientRadiusCaption;
    QComboBox* gradientRadiusList; // dp, for the radial type only
    QCheckBox* borderCheck;
    ColourPicker* borderColour;
    QPushButton* borderStyleButton; // "…": the border's width and dash
    QCheckBox* shadowCheck;
    ColourPicker* shadowColour;
    QCheckBox* startMark; // always on, for the look of the row
    ColourPicker* startColour;
    QCheckBox* centreCheck;
    ColourPicker* centreColour;
    QCheckBox* endMark; // always on, for the look of the row
    ColourPicker* endColour;
    QPushButton* previewButton; // below the page's visible height
    QPushButton* exportButton;  // below the page's visible height

signals:
    // The user changed the design.
    void changed();
    void previewClicked();
    void exportClicked();

private:
    void applyEnableRules();

    CornerLists* cornerLists_;
    BorderStyleChoice* borderStyle_;
};
