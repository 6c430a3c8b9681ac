#pragma once

#include "core/colour_value.h"

#include <QString>
#include <optional>

struct ColourComponents {
    int red;
    int green;
    int blue;
};

ColourComponents SplitColour(ColourValue value);
// "#RRGGBB" for an opaque colour, "#AARRGGBB" for a translucent one, upper-case hex.
QString ColourToText(ColourValue value);
// A colour as Android writes one: "#RGB", "#ARGB", "#RRGGBB" or "#AARRGGBB",
// hex digits in either case, nothing around it. Nothing for any other text.
std::optional<ColourValue> ParseColourText(const QString& text);
