#pragma once

#include "core/colour_value.h"
#include "design/design_choices.h"
#include "design/design_kind.h"

#include <QString>
#include <map>
#include <optional>
#include <type_traits>
#include <variant>

// What the user chose for each design, as values. The defaults are the
// choices a fresh window shows.

// A colour of a design bound to a colour resource: the drawable refers to it
// as @color/name and the export writes its value to the app's colors files.
// The design's colour is the day value; night is the value under the night
// theme where it differs. Colours bound to one name hold one value.
struct ColourName {
    QString name;
    std::optional<ColourValue> night;

    bool operator==(const ColourName&) const = default;
};
// A design's bound colours by their slot, the colour's position in its kind's
// colour table (ColourSlotsOf). Empty for a design with no names.
using ColourNames = std::map<int, ColourName>;

struct BackgroundDesign {
    int radiusDp = 0;
    CornerSet corners = CornerSet::All;
    Direction direction = Direction::LeftToRight;
    bool border = false;
    bool shadow = false; // only drawn with all four corners rounded
    bool centre = false; // a centre colour in the gradient
    ColourValue startColour = ColourFromRgb(0x00, 0xFF, 0x00);
    ColourValue centreColour = ColourFromRgb(0x80, 0xE0, 0x00);
    ColourValue endColour = ColourFromRgb(0x00, 0xE0, 0x80);
    ColourValue borderColour = ColourFromRgb(0x00, 0x00, 0x00);
    ColourValue shadowColour = ColourFromRgb(0xC0, 0xC0, 0xC0);
    // Options beyond the classic ones; their defaults export as the classic design does.
    GradientType gradientType = GradientType::Linear;
    int gradientRadiusDp = DefaultGradientRadiusDp; // radial only
    CornerRadii customRadii{};                      // corners == CornerSet::Custom only
    BorderStyle borderStyle{};                      // border only
    ColourNames names{};

    bool operator==(const BackgroundDesign&) const = default;
};

// One state of a click design: its gradient and the colour of its border.
struct ClickState {
    ColourValue start = 0;
    ColourValue centre = 0;
    ColourValue end = 0;
    ColourValue border = 0;

    bool operator==(const ClickState&) const = default;
};

struct ClickDesign {
    int radiusDp = 0;
    CornerSet corners = CornerSet::All;
    Direction direction = Direction::LeftToRight;
    bool border = false; // both states get a border
    ClickState normal = {ColourFromRgb(0x00, 0x00, 0xFF), ColourFromRgb(0x00, 0x88, 0xFF),
                         ColourFromRgb(0x00, 0x60, 0xC0), ColourFromRgb(0x00, 0x00, 0x00)};
    ClickState pressed = {ColourFromRgb(0x00, 0xFF, 0x00), ColourFromRgb(0x80, 0xE0, 0x00),
                          ColourFromRgb(0x00, 0xE0, 0x80), ColourFromRgb(0x00, 0x00, 0xFF)};
    // Shared by both states; their defaults export as the classic design does.
    CornerRadii customRadii{}; // corners == CornerSet::Custom only
    BorderStyle borderStyle{}; // border only
    ColourNames names{};

    bool operator==(const ClickDesign&) const = default;
};

struct RippleDesign {
    int radiusDp = 0;
    ColourValue backgroundColour = ColourFromRgb(0x00, 0x00, 0x00); // the shape under the ripple
    ColourValue rippleColour = ColourFromRgb(0xC0, 0xC0, 0xC0);
    ColourNames names{};

    bool operator==(const RippleDesign&) const = default;
};

// One design of any kind. The alternatives are in the order of the kinds'
// numbers, so a variant's index is its kind.
using AnyDesign = std::variant<BackgroundDesign, ClickDesign, RippleDesign>;

inline DesignKind KindOf(const AnyDesign& design)
{
    return static_cast<DesignKind>(design.index());
}

// The design of that kind as a fresh window shows it.
AnyDesign DefaultDesign(DesignKind kind);

namespace detail {
template <typename Design, std::size_t Index = 0> constexpr std::size_t AlternativeIndex()
{
    if constexpr (std::is_same_v<Design, std::variant_alternative_t<Index, AnyDesign>>)
        return Index;
    else
        return AlternativeIndex<Design, Index + 1>();
}
} // namespace detail

// The kind of a design type.
template <typename Design> constexpr DesignKind KindOfDesign = static_cast<DesignKind>(detail::AlternativeIndex<Design>());
