#pragma once

#include "design/designs.h"

#include <QString>
#include <vector>

// The colours of each kind of design, and their binding to colour resources.

// One colour of a design. Its slot is its position in its kind's table, which
// project files store, so no table is ever reordered.
struct ColourSlot {
    const char* caption; // translated in the "ColourSlot" context
    const char* section; // the colour's project entry
    const char* key;
    ColourValue& (*colour)(AnyDesign& design);
};

const std::vector<ColourSlot>& ColourSlotsOf(DesignKind kind);

// The slot's colour; black for a slot the kind does not have.
ColourValue SlotColour(const AnyDesign& design, int slot);
// The slot's caption as the interface shows it.
QString SlotCaption(DesignKind kind, int slot);

const ColourNames& NamesOf(const AnyDesign& design);
ColourNames& NamesOf(AnyDesign& design);

// The slot's bound name; empty when it has none.
QString SlotName(const AnyDesign& design, int slot);

// A name a colour can be bound to: a resource name, as Android builds them.
bool IsColourName(const QString& name);

// The design with the slot's colour set, and every colour bound to the same
// name with it.
AnyDesign WithSlotColour(AnyDesign design, int slot, ColourValue colour);
// After an edit that set colours one by one (a page hands over all its
// controls): each name's colours take the value the edit gave one of them.
AnyDesign WithNamedColoursAlike(const AnyDesign& before, AnyDesign after);
// The slot bound to the name. A name another colour already has brings that
// colour's day and night values; a new name keeps the slot's colour.
AnyDesign WithColourBound(AnyDesign design, int slot, const QString& name);
AnyDesign WithSlotUnbound(AnyDesign design, int slot);
// Every colour bound to the name, unbound; their values stay.
AnyDesign WithNameUnbound(AnyDesign design, const QString& name);
// The colours bound to from, bound to to instead (taking its values when
// another colour has it already).
AnyDesign WithNameRenamed(AnyDesign design, const QString& from, const QString& to);
// The night value of every colour bound to the name; one equal to the day
// value, or none, means the colour does not change at night.
AnyDesign WithNightColour(AnyDesign design, const QString& name, std::optional<ColourValue> night);

// Every colour bound to a name at the day and night values of the first
// colour bound to it, and a night value equal to the day value dropped: what
// a design read from outside (a hand-edited project file) is made into.
AnyDesign WithNamesConsistent(AnyDesign design);

// A named colour as the colors files hold it.
struct ColourResource {
    QString name;
    ColourValue day = 0;
    std::optional<ColourValue> night; // where it differs from day

    bool operator==(const ColourResource&) const = default;
};
// The design's named colours, each once, in the order of their first slot.
std::vector<ColourResource> ColourResourcesOf(const AnyDesign& design);
// The design as the night theme shows it: every bound colour at its night value.
AnyDesign NightDesign(const AnyDesign& design);

// The slot's colour as a drawable attribute: @color/name when bound, else
// the colour's text.
QString ColourAttribute(const AnyDesign& design, int slot);
