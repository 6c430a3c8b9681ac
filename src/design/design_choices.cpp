/*
 * Translates the design panel's choices between enum values, list positions and dp values, and
 * gives the angle Android expects for each gradient direction. Enum-to-position conversions are
 * plain casts, because each enum is declared in its list's order from 0. Position-to-enum
 * conversions and radius lookups return nothing outside the list. The clamp functions bring
 * numbers read from a project file into each field's range.
 */
#include "design/design_choices.h"

#include <algorithm>

namespace {

// In the order of Direction; Android takes only multiples of 45.
constexpr std::array<int, DirectionCount> DirectionAngles = {0, 180, 270, 90, 315, 45, 225, 135};

} // namespace

// Custom corners count as alike only when all four radii match: {8,8,8,8} gives true and {8,8,8,0}
// gives false. Any named per-corner set gives false whatever the radii.
bool RoundedAlike(CornerSet corners, const CornerRadii& custom)
{
    return corners == CornerSet::All || (corners == CornerSet::Custom && custom.equal());
}

int GradientAngle(Direction direction)
{
    // A value outside the enum can only be made by a cast; it gets the first direction's angle.
    const int index = DirectionIndex(direction);
    if (index < 0 || index >= DirectionCount)
        return DirectionAngles[0];
    // BottomLeftToTopRight is position 5, so it gets 45.
    return DirectionAngles[static_cast<std::size_t>(index)];
}

std::optional<int> RadiusIndex(int dp)
{
    // A linear search of the eleven choices: 20 gives position 4, and 15 gives nothing.
    const auto found = std::find(RadiusChoicesDp.begin(), RadiusChoicesDp.end(), dp);
    if (found == RadiusChoicesDp.end())
        return std::nullopt;
    return static_cast<int>(found - RadiusChoicesDp.begin());
}

std::optional<int> RadiusFromIndex(long long index)
{
    // The check runs on long long, so a huge stored number is rejected rather than narrowed.
    if (index < 0 || index >= static_cast<long long>(RadiusChoicesDp.size()))
        return std::nullopt;
    return RadiusChoicesDp[static_cast<std::size_t>(index)];
}

int CornerSetIndex(CornerSet corners)
{
    return static_cast<int>(corners);
}

std::optional<CornerSet> CornerSetFromIndex(long long index)
{
    if (index < 0 || index >= CornerSetCount)
        return std::nullopt;
    return static_cast<CornerSet>(index);
}

int DirectionIndex(Direction direction)
{
    return static_cast<int>(direction);
}

std::optional<Direction> DirectionFromIndex(long long index)
{
    if (index < 0 || index >= DirectionCount)
        return std::nullopt;
    return static_cast<Direction>(index);
}

int GradientTypeIndex(GradientType type)
{
    return static_cast<int>(type);
}

std::optional<GradientType> GradientTypeFromIndex(long long index)
{
    if (index < 0 || index >= GradientTypeCount)
        return std::nullopt;
    return static_cast<GradientType>(index);
}

int ClampedGradientRadius(long long dp)
{
    // The value is clamped before it is narrowed to int: 5 becomes 10 and 300 becomes 200.
    return static_cast<int>(std::clamp<long long>(dp, GradientRadiusMinDp, GradientRadiusMaxDp));
}

CornerRadii ClampedCornerRadii(CornerRadii radii)
{
    for (int* r : {&radii.topLeft, &radii.topRight, &radii.bottomRight, &radii.bottomLeft})
        *r = std::clamp(*r, 0, CornerRadiusMaxDp);
    return radii;
}

BorderStyle ClampedBorderStyle(BorderStyle style)
{
    style.widthDp = std::clamp(style.widthDp, BorderWidthMinDp, BorderWidthMaxDp);
    style.dashWidthDp = std::clamp(style.dashWidthDp, 0, DashMaxDp);
    style.dashGapDp = std::clamp(style.dashGapDp, 0, DashMaxDp);
    return style;
}
