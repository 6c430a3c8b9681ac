#pragma once

#include "core/colour_value.h"
#include "design/designs.h"

#include <QString>
#include <optional>
#include <vector>

class QComboBox;

// A colour of a design that a colour picked in the palette panel can go to,
// under its name in the pick-target list; a separator item takes none.
struct PickTarget {
    QString name;
    int slot = -1; // in the kind's colour table (ColourSlotsOf); -1 for the separator
};

// In the order of the list. Items are only ever appended, so an index keeps its colour.
std::vector<PickTarget> PickTargetsOf(DesignKind kind);

// Fills the pick-target list with the targets of the design in view, the first chosen.
void RebuildPickTargets(QComboBox& list, DesignKind kind);

// The design with the picked colour where the target at index puts it;
// nothing when that target takes no colour.
std::optional<AnyDesign> WithPickedColour(const AnyDesign& design, int index, ColourValue colour);
