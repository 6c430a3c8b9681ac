/*
 * Binds the colours of each design kind to fixed slot tables and keeps colours that share a
 * resource name in step. Each table entry pairs a caption and a project section and key with an
 * accessor that reaches into the matching alternative of the design variant. HasSlot guards every
 * slot index before SlotRef dereferences it. The With functions take a design by value and return
 * the edited copy, so callers replace their design with the result. Bindings live in the design's
 * names map, keyed by slot.
 */
#include "design/colour_names.h"

#include "design/resource_name.h"
#include "xmlgen/colour_text.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace {

// std::get throws if the design holds another alternative, so an accessor is only reached through
// the table chosen from that design's own kind.
template <typename Design, ColourValue Design::*Field> ColourValue& Member(AnyDesign& design)
{
    return std::get<Design>(design).*Field;
}

// The first member pointer picks the normal or pressed state; the second picks the colour within
// it.
template <ClickState ClickDesign::*State, ColourValue ClickState::*Field> ColourValue& ClickMember(AnyDesign& design)
{
    return (std::get<ClickDesign>(design).*State).*Field;
}

// In the order of each kind's colour entries in a project file.
const std::vector<ColourSlot> BackgroundSlots = {
    {QT_TRANSLATE_NOOP("ColourSlot", "渐变颜色一"), "xml_1", "1", Member<BackgroundDesign, &BackgroundDesign::startColour>},
    {QT_TRANSLATE_NOOP("ColourSlot", "渐变颜色二"), "xml_2", "1", Member<BackgroundDesign, &BackgroundDesign::centreColour>},
    {QT_TRANSLATE_NOOP("ColourSlot", "渐变颜色三"), "xml_3", "1", Member<BackgroundDesign, &BackgroundDesign::endColour>},
    {QT_TRANSLATE_NOOP("ColourSlot", "边框颜色"), "xml_4", "1", Member<BackgroundDesign, &BackgroundDesign::borderColour>},
    {QT_TRANSLATE_NOOP("ColourSlot", "阴影颜色"), "xml_5", "1", Member<BackgroundDesign, &BackgroundDesign::shadowColour>},
};

// Entries in one section differ only by key: for example, the three normal gradient colours are
// xml_1 keys 1, 2 and 3.
const std::vector<ColourSlot> ClickSlots = {
    {QT_TRANSLATE_NOOP("ColourSlot", "通常-渐变颜色一"), "xml_1", "1", ClickMember<&ClickDesign::normal, &ClickState::start>},
    {QT_TRANSLATE_NOOP("ColourSlot", "通常-渐变颜色二"), "xml_1", "2", ClickMember<&ClickDesign::normal, &ClickState::centre>},
    {QT_TRANSLATE_NOOP("ColourSlot", "通常-渐变颜色三"), "xml_1", "3", ClickMember<&ClickDesign::normal, &ClickState::end>},
    {QT_TRANSLATE_NOOP("ColourSlot", "点击-渐变颜色一"), "xml_2", "1", ClickMember<&ClickDesign::pressed, &ClickState::start>},
    {QT_TRANSLATE_NOOP("ColourSlot", "点击-渐变颜色二"), "xml_2", "2", ClickMember<&ClickDesign::pressed, &ClickState::centre>},
    {QT_TRANSLATE_NOOP("ColourSlot", "点击-渐变颜色三"), "xml_2", "3", ClickMember<&ClickDesign::pressed, &ClickState::end>},
    {QT_TRANSLATE_NOOP("ColourSlot", "通常-边框颜色"), "xml_3", "1", ClickMember<&ClickDesign::normal, &ClickState::border>},
    {QT_TRANSLATE_NOOP("ColourSlot", "点击-边框颜色"), "xml_3", "2", ClickMember<&ClickDesign::pressed, &ClickState::border>},
};

const std::vector<ColourSlot> RippleSlots = {
    {QT_TRANSLATE_NOOP("ColourSlot", "水波颜色"), "xml_1", "1", Member<RippleDesign, &RippleDesign::rippleColour>},
    {QT_TRANSLATE_NOOP("ColourSlot", "背景颜色"), "xml_1", "2", Member<RippleDesign, &RippleDesign::backgroundColour>},
};

bool HasSlot(const AnyDesign& design, int slot)
{
    // For a Ripple design only slots 0 and 1 pass, since its table has two entries.
    return slot >= 0 && slot < static_cast<int>(ColourSlotsOf(KindOf(design)).size());
}

ColourValue& SlotRef(AnyDesign& design, int slot)
{
    // Precondition: HasSlot(design, slot) holds, because the index is not checked here.
    return ColourSlotsOf(KindOf(design))[static_cast<std::size_t>(slot)].colour(design);
}

// The first slot bound to the name, or -1.
int FirstSlotNamed(const AnyDesign& design, const QString& name)
{
    // The first match in the map's iteration order.
    for (const auto& [slot, bound] : NamesOf(design))
        if (bound.name == name)
            return slot;
    return -1;
}

// Java's reserved words, which aapt refuses as resource names.
bool IsJavaKeyword(const QString& name)
{
    static const std::array<const char*, 53> words = {
        "abstract", "assert",    "boolean",   "break",      "byte",     "case",   "catch",     "char",
        "class",    "const",     "continue",  "default",    "do",       "double", "else",      "enum",
        "extends",  "false",     "final",     "finally",    "float",    "for",    "goto",      "if",
        "implements", "import",  "instanceof", "int",       "interface", "long",  "native",    "new",
        "null",     "package",   "private",   "protected",  "public",   "return", "short",     "static",
        "strictfp", "super",     "switch",    "synchronized", "this",   "throw",  "throws",    "transient",
        "true",     "try",       "void",      "volatile",   "while"};
    // The comparison is exact and case-sensitive, so "Class" is not refused here.
    return std::any_of(words.begin(), words.end(), [&name](const char* word) { return name == QLatin1String(word); });
}

} // namespace

const std::vector<ColourSlot>& ColourSlotsOf(DesignKind kind)
{
    switch (kind) {
    case DesignKind::Background:
        return BackgroundSlots;
    case DesignKind::Click:
        return ClickSlots;
    case DesignKind::Ripple:
        return RippleSlots;
    }
    // Reached only for a value outside the three listed kinds.
    return BackgroundSlots;
}

ColourValue SlotColour(const AnyDesign& design, int slot)
{
    if (!HasSlot(design, slot))
        return 0;
    // The table's accessors take a design to change; this one only reads.
    return SlotRef(const_cast<AnyDesign&>(design), slot);
}

QString SlotCaption(DesignKind kind, int slot)
{
    const std::vector<ColourSlot>& table = ColourSlotsOf(kind);
    if (slot < 0 || slot >= static_cast<int>(table.size()))
        return {};
    // The caption is a QT_TRANSLATE_NOOP literal, so it is translated here in the same context.
    return QCoreApplication::translate("ColourSlot", table[static_cast<std::size_t>(slot)].caption);
}

const ColourNames& NamesOf(const AnyDesign& design)
{
    // Every design alternative has a names member, so one generic lambda serves all of them.
    return std::visit([](const auto& d) -> const ColourNames& { return d.names; }, design);
}

ColourNames& NamesOf(AnyDesign& design)
{
    return std::visit([](auto& d) -> ColourNames& { return d.names; }, design);
}

QString SlotName(const AnyDesign& design, int slot)
{
    const ColourNames& names = NamesOf(design);
    const auto found = names.find(slot);
    return found == names.end() ? QString() : found->second.name;
}

bool IsColourName(const QString& name)
{
    return IsResourceName(name) && !IsJavaKeyword(name);
}

AnyDesign WithSlotColour(AnyDesign design, int slot, ColourValue colour)
{
    if (!HasSlot(design, slot))
        return design;
    SlotRef(design, slot) = colour;
    const QString name = SlotName(design, slot);
    // An unbound slot changes alone. For a bound slot, the loop below also rewrites the slot
    // itself, which is harmless.
    if (!name.isEmpty()) {
        for (const auto& [other, bound] : NamesOf(design))
            if (bound.name == name)
                SlotRef(design, other) = colour;
    }
    return design;
}

AnyDesign WithNamedColoursAlike(const AnyDesign& before, AnyDesign after)
{
    // Designs of different kinds give different meanings to the same slot number, so nothing is
    // matched.
    if (before.index() != after.index())
        return after;
    // A copy, because assigning to after inside the loop replaces the map being iterated.
    const ColourNames names = NamesOf(after);
    for (const auto& [slot, bound] : names) {
        // The first changed slot in map order wins. For example, if slots 0 and 3 share a name and
        // the edit sets them to red and blue, slot 0 spreads red to both. Slot 3 then equals red,
        // which still differs from before, so red is spread again.
        if (!HasSlot(after, slot) || SlotColour(after, slot) == SlotColour(before, slot))
            continue;
        after = WithSlotColour(after, slot, SlotColour(after, slot));
    }
    return after;
}

AnyDesign WithColourBound(AnyDesign design, int slot, const QString& name)
{
    // An empty name never binds; WithSlotUnbound removes a binding.
    if (!HasSlot(design, slot) || name.isEmpty())
        return design;
    const int other = FirstSlotNamed(design, name);
    ColourNames& names = NamesOf(design);
    // Joining a name another slot already holds copies that slot's whole binding, night value
    // included, and its day colour.
    if (other >= 0 && other != slot) {
        names[slot] = names[other];
        SlotRef(design, slot) = SlotColour(design, other);
    } else {
        // A new name, or the slot's own name, keeps the slot's earlier night value; count guards
        // against operator[] inserting a default entry.
        const std::optional<ColourValue> night =
            names.count(slot) ? names[slot].night : std::optional<ColourValue>();
        names[slot] = ColourName{name, night};
    }
    return design;
}

AnyDesign WithSlotUnbound(AnyDesign design, int slot)
{
    // The colour stays; erasing a slot that has no binding does nothing.
    NamesOf(design).erase(slot);
    return design;
}

AnyDesign WithNameUnbound(AnyDesign design, const QString& name)
{
    std::erase_if(NamesOf(design), [&name](const auto& entry) { return entry.second.name == name; });
    return design;
}

AnyDesign WithNameRenamed(AnyDesign design, const QString& from, const QString& to)
{
    if (from == to || to.isEmpty())
        return design;
    // Collected first, because WithColourBound returns a new design whose map replaces the one
    // being read.
    std::vector<int> renamed;
    for (const auto& [slot, bound] : NamesOf(design))
        if (bound.name == from)
            renamed.push_back(slot);
    // Checked once, before any renaming. Because from differs from to, none of the renamed slots
    // counts as already holding to.
    const bool existing = FirstSlotNamed(design, to) >= 0;
    for (const int slot : renamed) {
        if (existing) {
            design = WithColourBound(design, slot, to);
        } else {
            NamesOf(design)[slot].name = to;
        }
    }
    return design;
}

AnyDesign WithNightColour(AnyDesign design, const QString& name, std::optional<ColourValue> night)
{
    for (auto& [slot, bound] : NamesOf(design)) {
        if (bound.name != name)
            continue;
        // A night value equal to this slot's day colour is stored as none, so slots sharing a name
        // can differ here.
        bound.night = night && *night != SlotColour(design, slot) ? night : std::nullopt;
    }
    return design;
}

AnyDesign WithNamesConsistent(AnyDesign design)
{
    // Bindings to slots this kind lacks are dropped first, so SlotRef below never sees a bad
    // index.
    std::erase_if(NamesOf(design), [&design](const auto& entry) { return !HasSlot(design, entry.first); });
    // A copy: the loop writes colours and night values into the live map but never adds or removes
    // keys, so first is always a key of names.
    const ColourNames names = NamesOf(design);
    for (const auto& [slot, bound] : names) {
        const int first = FirstSlotNamed(design, bound.name);
        SlotRef(design, slot) = SlotColour(design, first);
        const std::optional<ColourValue> night = names.at(first).night;
        // The first slot's night value is compared with each slot's new day colour, so a slot
        // whose day now equals it loses the night value.
        NamesOf(design)[slot].night = night && *night != SlotColour(design, slot) ? night : std::nullopt;
    }
    return design;
}

std::vector<ColourResource> ColourResourcesOf(const AnyDesign& design)
{
    std::vector<ColourResource> resources;
    for (const auto& [slot, bound] : NamesOf(design)) {
        if (!HasSlot(design, slot))
            continue;
        const QString& name = bound.name; // a lambda cannot capture a structured binding in C++20
        // A linear search per binding, so each name keeps the values of its first slot in map
        // order.
        const bool listed = std::any_of(resources.begin(), resources.end(),
                                        [&name](const ColourResource& r) { return r.name == name; });
        if (!listed)
            resources.push_back({bound.name, SlotColour(design, slot), bound.night});
    }
    return resources;
}

AnyDesign NightDesign(const AnyDesign& design)
{
    AnyDesign night = design;
    // Reads the bindings from the input and writes the colours into the copy.
    for (const auto& [slot, bound] : NamesOf(design))
        if (bound.night && HasSlot(night, slot))
            SlotRef(night, slot) = *bound.night;
    return night;
}

QString ColourAttribute(const AnyDesign& design, int slot)
{
    const QString name = SlotName(design, slot);
    if (!name.isEmpty())
        return QStringLiteral("@color/") + name;
    // An unbound slot gives its literal colour text instead.
    return ColourToText(SlotColour(design, slot));
}
