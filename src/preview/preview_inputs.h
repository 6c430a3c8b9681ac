#pragma once

#include "platform/canvas.h"

#include <optional>

class QComboBox;

// Corner size from a radius list: its selected item's text as a number,
// truncated toward zero; 0 with nothing selected.
int RadiusFromList(const QComboBox& list);
// The gradient direction of a direction list's index ("从左到右", "从右到左",
// "从上到下", "从下到上"); nothing when no item is selected.
std::optional<GradientDirection> DirectionFromIndex(int index);
