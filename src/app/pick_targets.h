#pragma once

#include "core/colour_value.h"
#include "design/designs.h"

#include <QString>
#include <optional>
#include <vector>

class QComboBox;

// The colours of a design that a colour picked in the palette panel can go
// to, under their names in the pick-target list; a separator item takes none.
struct PickTarget {
    QString name;
    void (*put)(AnyDesign& design, ColourValue colour) = nullptr;
};

std::vector<PickTarget> PickTargetsOf(DesignKind kind);

// Fills the pick-target list with the targets of the design in view, the first chosen.
void RebuildPickTargets(QComboBox& list, DesignKind kind);

// The design with the picked colour where the target at index puts it;
// nothing when that target takes no colour.
std::optional<AnyDesign> WithPickedColour(const AnyDesign& design, int index, ColourValue colour);
