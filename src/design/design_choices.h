#pragma once

#include "platform/canvas.h"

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
};
inline constexpr int CornerSetCount = 9;

// Where the gradient runs from and to.
enum class Direction { LeftToRight, RightToLeft, TopToBottom, BottomToTop };
inline constexpr int DirectionCount = 4;

// The direction as android:angle takes it, in degrees.
int GradientAngle(Direction direction);
// The direction as the canvas fills it.
GradientDirection CanvasDirection(Direction direction);

// List position <-> choice. Nothing for a position outside the list, or a
// radius the list does not offer.
std::optional<int> RadiusIndex(int dp);
std::optional<int> RadiusFromIndex(long long index);
int CornerSetIndex(CornerSet corners);
std::optional<CornerSet> CornerSetFromIndex(long long index);
int DirectionIndex(Direction direction);
std::optional<Direction> DirectionFromIndex(long long index);
