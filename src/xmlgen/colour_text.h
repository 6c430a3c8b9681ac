#pragma once

#include "core/colour_value.h"

#include <QString>

struct ColourComponents {
    int red;
    int green;
    int blue;
};

ColourComponents SplitColour(ColourValue value);
// "#RRGGBB", upper-case hex, no alpha; the top byte of the value is dropped.
QString ColourToText(ColourValue value);
