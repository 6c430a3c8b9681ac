#pragma once

#include "design/design_choices.h"

#include <QObject>

class Platform;
class QComboBox;
class QWidget;

// The radius list and the corner-set list of a design page, kept consistent.
// The custom corner set takes its four radii from a dialog: choosing "自定义"
// in either list opens it (again), and while the set is custom the radius list
// shows "自定义" too. A numeric radius chosen then rounds all four corners
// alike, so the set becomes "四角" with that radius. The lists themselves
// hold the choices, as every other list of the page does.
class CornerLists final : public QObject {
    Q_OBJECT
public:
    CornerLists(Platform& platform, QComboBox* radiusList, QComboBox* cornerSetList, QWidget* dialogOwner);

    // The numeric radius, kept while the radius list shows "自定义".
    int radiusDp() const;
    CornerSet corners() const;
    // The radii the custom set uses, remembered whatever the set.
    CornerRadii customRadii() const { return customRadii_; }

    // Shows these choices; raises no signal and opens no dialog.
    void show(int radiusDp, CornerSet corners, CornerRadii customRadii);

signals:
    // The user changed the corners (a dialog cancelled is no change).
    void changed();

private:
    // A list's position now and before its last change, so that a cancelled
    // dialog can put back what the user saw before choosing "自定义".
    struct Track {
        int now = 0;
        int before = 0;
        bool changed = false;
        void moveTo(int index);
        int takePrevious();
    };

    void radiusChosen(int index);
    void cornerSetChosen(int index);
    void askCustomRadii(int radiusBefore, int cornersBefore);
    void showIndices(int radiusIndex, int cornerIndex);

    Platform& platform_;
    QComboBox* radiusList_;
    QComboBox* cornerSetList_;
    QWidget* dialogOwner_;
    Track radiusTrack_;
    Track cornerTrack_;
    int heldRadiusIndex_ = 0; // the last numeric radius shown
    CornerRadii customRadii_;
};
