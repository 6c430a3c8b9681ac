#include "app/pick_targets.h"

#include "design/colour_names.h"

#include <QComboBox>

namespace {

// Slots of each kind's colour table in list order; -1 is the separator.
// The gradient colours come first as they always did; the border, shadow and
// ripple colours follow them.
std::vector<int> TargetSlots(DesignKind kind)
{
    switch (kind) {
    case DesignKind::Background:
        return {0, 1, 2, 3, 4};
    case DesignKind::Click:
        return {0, 1, 2, -1, 3, 4, 5, 6, 7};
    case DesignKind::Ripple:
        return {0, 1};
    }
    return {};
}

} // namespace

std::vector<PickTarget> PickTargetsOf(DesignKind kind)
{
    std::vector<PickTarget> targets;
    for (int slot : TargetSlots(kind))
        targets.push_back({slot < 0 ? QStringLiteral("-") : SlotCaption(kind, slot), slot});
    return targets;
}

void RebuildPickTargets(QComboBox& list, DesignKind kind)
{
    list.clear();
    for (const PickTarget& target : PickTargetsOf(kind))
        list.addItem(target.name);
    list.setCurrentIndex(0);
}

std::optional<AnyDesign> WithPickedColour(const AnyDesign& design, int index, ColourValue colour)
{
    const std::vector<int> targets = TargetSlots(KindOf(design));
    if (index < 0 || index >= static_cast<int>(targets.size()) || targets[static_cast<std::size_t>(index)] < 0)
        return std::nullopt;
    return WithSlotColour(design, targets[static_cast<std::size_t>(index)], colour);
}
