#pragma once

#include "app/background_page.h"
#include "design/designs.h"

#include <QWidget>
#include <vector>

class BorderStyleChoice;
class CornerLists;

// The click design's page: the normal and pressed gradients, their borders,
// the corners and the direction.
class ClickPage final : public QWidget {
    Q_OBJECT
public:
    ClickPage(Platform& platform, QWidget* parent = nullptr);

    ClickDesign design() const;
    // Shows the design and brings the enable rules in line; raises no signal.
    void setDesign(const ClickDesign& design);

    // The design's colours in their slot order (ColourSlotsOf).
    std::vector<ColourPicker*> colourPickers() const { return {normalStart, normalCentre, normalEnd, pressedStart, pressedCentre, pressedEnd, normalBorder, pressedBorder}; }

    QLabel* normalCaption;
    ColourPicker* normalStart;
    ColourPicker* normalCentre;
    ColourPicker* normalEnd;
    QLabel* pressedCaption;
    ColourPicker* pressedStart;
    ColourPicker* pressedCentre;
    ColourPicker* pressedEnd;
    QCheckBox* borderCheck; // both states
    ColourPicker* normalBorder;
    QLabel* pressedBorderCaption;
    ColourPicker* pressedBorder;
    QPushButton* borderStyleButton; // both states' border width and dash
    QLabel* radiusCaption;
    QComboBox* radiusList;    // its last item, "自定义", shows a custom corner set
    QComboBox* cornerSetList; // "自定义" asks for each corner's radius
    QLabel* directionCaption;
    QComboBox* directionList;
    QPushButton* previewButton; // below the page's visible height
    QPushButton* exportButton;  // below the page's visible height

signals:
    void changed();
    void previewClicked();
    void exportClicked();

private:
    void applyEnableRules();

    CornerLists* cornerLists_;
    BorderStyleChoice* borderStyle_;
};
