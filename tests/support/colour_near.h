#pragma once

#include "core/colour_value.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iomanip>

// Whether no channel of the two colours, alpha included, differs by more than
// the tolerance: for a gradient's outermost pixels, whose colours lie half a
// pixel inside the ends and so round near, not onto, the end colours.
inline testing::AssertionResult ColoursNear(ColourValue actual, ColourValue expected, int tolerance = 2)
{
    const auto channel = [](ColourValue v, int shift) { return int((static_cast<std::uint32_t>(v) >> shift) & 0xFF); };
    for (const int shift : {0, 8, 16, 24}) {
        if (std::abs(channel(actual, shift) - channel(expected, shift)) > tolerance)
            return testing::AssertionFailure() << std::hex << std::setfill('0') << "0x" << std::setw(8)
                                               << static_cast<std::uint32_t>(actual) << " is not within " << std::dec
                                               << tolerance << " of 0x" << std::hex << std::setw(8)
                                               << static_cast<std::uint32_t>(expected);
    }
    return testing::AssertionSuccess();
}
