#pragma once

#include <array>
#include <optional>

// The choices the design lists offer, as what they mean. A choice's position
// in its list is what project files store, so no list is ever reordered.

// Corner radii in dp.
inline constexpr std::array<int, 11> RadiusChoicesDp = {0, 1, 5, 10, 20, 25, 30, 35, 40, 45, 50};

// The corners a design rounds: all four, or the named ones with the others square.
enum class CornerSet {
    All,
    TopLeftTopRight,
    TopLeftBottomLeft,
    TopRightBottomRight,
    BottomLeftBottomRight,
    TopLeft,
    BottomLeft,
    TopRight,
    BottomRight,
    Custom, // each corner its own radius: the design's CornerRadii
};
inline constexpr int CornerSetCount = 10;

// Where the gradient runs from and to. A diagonal runs from corner to corner.
enum class Direction {
    LeftToRight,
    RightToLeft,
    TopToBottom,
    BottomToTop,
    TopLeftToBottomRight,
    BottomLeftToTopRight,
    TopRightToBottomLeft,
    BottomRightToTopLeft,
};
inline constexpr int DirectionCount = 8;

// How the colours spread: along the direction, out from the centre, or round it.
enum class GradientType { Linear, Radial, Sweep };
inline constexpr int GradientTypeCount = 3;

// The radial gradient's radius in dp.
inline constexpr int GradientRadiusMinDp = 10;
inline constexpr int GradientRadiusMaxDp = 200;
inline constexpr int DefaultGradientRadiusDp = 50;

// Per-corner radii in dp, for the custom corner set.
inline constexpr int CornerRadiusMaxDp = 500;
struct CornerRadii {
    int topLeft = 0;
    int topRight = 0;
    int bottomRight = 0;
    int bottomLeft = 0;

    bool equal() const { return topLeft == topRight && topLeft == bottomRight && topLeft == bottomLeft; }
    bool operator==(const CornerRadii&) const = default;
};

// The border's width and dash in dp. A dash width of 0 is a solid line; the
// default is the classic 1dp solid border.
inline constexpr int BorderWidthMinDp = 1;
inline constexpr int BorderWidthMaxDp = 20;
inline constexpr int DashMaxDp = 50;
struct BorderStyle {
    int widthDp = 1;
    int dashWidthDp = 0;
    int dashGapDp = 0;

    bool operator==(const BorderStyle&) const = default;
};

// Whether all four corners are rounded alike: the all-corners set, or the
// custom set with four equal radii. Such corners export as one radius, and
// only they carry the drop shadow.
bool RoundedAlike(CornerSet corners, const CornerRadii& custom);

// The direction as android:angle takes it, in degrees.
int GradientAngle(Direction direction);

// List position <-> choice. Nothing for a position outside the list, or a
// radius the list does not offer.
std::optional<int> RadiusIndex(int dp);
std::optional<int> RadiusFromIndex(long long index);
int CornerSetIndex(CornerSet corners);
std::optional<CornerSet> CornerSetFromIndex(long long index);
int DirectionIndex(Direction direction);
std::optional<Direction> DirectionFromIndex(long long index);
int GradientTypeIndex(GradientType type);
std::optional<GradientType> GradientTypeFromIndex(long long index);

// Values brought into their ranges, as a project file's out-of-range numbers load.
int ClampedGradientRadius(long long dp);
CornerRadii ClampedCornerRadii(CornerRadii radii);
BorderStyle ClampedBorderStyle(BorderStyle style);
