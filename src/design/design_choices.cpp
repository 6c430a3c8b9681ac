#include "design/design_choices.h"

#include <algorithm>

namespace {

struct DirectionRow {
    int angle;
    GradientDirection canvas;
};

// In the order of Direction.
constexpr std::array<DirectionRow, DirectionCount> Directions = {{
    {0, GradientDirection::LeftToRight},
    {180, GradientDirection::RightToLeft},
    {270, GradientDirection::TopToBottom},
    {90, GradientDirection::BottomToTop},
    // Android takes only multiples of 45; the canvas's own fill knows no
    // diagonal, so these name its nearest straight fill for callers that need one.
    {315, GradientDirection::LeftToRight},
    {45, GradientDirection::LeftToRight},
    {225, GradientDirection::RightToLeft},
    {135, GradientDirection::RightToLeft},
}};

const DirectionRow* RowOf(Direction direction)
{
    const int index = DirectionIndex(direction);
    if (index < 0 || index >= DirectionCount)
        return nullptr;
    return &Directions[static_cast<std::size_t>(index)];
}

} // namespace

int GradientAngle(Direction direction)
{
    // A value outside the enum can only be made by a cast; it gets the first direction's angle.
    const DirectionRow* row = RowOf(direction);
    return row ? row->angle : Directions[0].angle;
}

GradientDirection CanvasDirection(Direction direction)
{
    const DirectionRow* row = RowOf(direction);
    return row ? row->canvas : Directions[0].canvas;
}

std::optional<int> RadiusIndex(int dp)
{
    const auto found = std::find(RadiusChoicesDp.begin(), RadiusChoicesDp.end(), dp);
    if (found == RadiusChoicesDp.end())
        return std::nullopt;
    return static_cast<int>(found - RadiusChoicesDp.begin());
}

std::optional<int> RadiusFromIndex(long long index)
{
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
