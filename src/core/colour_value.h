#pragma once

#include <QColor>
#include <cstdint>

// A colour as the pickers hold it: 0x00BBGGRR, red in the low byte. The top
// byte carries nothing and is dropped wherever the value is converted.
using ColourValue = std::int32_t;

inline ColourValue ColourFromRgb(int red, int green, int blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

inline QColor ToQColor(ColourValue value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

inline ColourValue FromQColor(const QColor& colour)
{
    return ColourFromRgb(colour.red(), colour.green(), colour.blue());
}
