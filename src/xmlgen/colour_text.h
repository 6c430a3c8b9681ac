#pragma once

#include "core/colour_value.h"

#include <QString>

struct ColourComponents {
    int red;
    int green;
    int blue;
};

ColourComponents SplitColour(ColourValue value);
// "#RRGGBB" for an opaque colour, "#AARRGGBB" for a translucent one, upper-case hex.
QString ColourToText(ColourValue value);
