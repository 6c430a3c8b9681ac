#pragma once

#include <QColor>
#include <algorithm>
#include <cstdint>

// A colour as the pickers hold it: 0xTTBBGGRR, red in the low byte. The top
// byte is the transparency, 255 less the alpha, so that 0 is opaque: every
// value with a clear top byte (every colour a classic design holds, every
// number a project file stores) is the opaque colour it always was.
using ColourValue = std::int32_t;

inline ColourValue ColourFromRgb(int red, int green, int blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

// 255 is opaque, 0 fully transparent.
inline int ColourAlpha(ColourValue value)
{
    return 255 - int((static_cast<std::uint32_t>(value) >> 24) & 0xFFu);
}

inline ColourValue OpaqueColour(ColourValue value)
{
    return value & 0xFFFFFF;
}

// The colour's red, green and blue at the alpha, brought into 0..255.
inline ColourValue WithColourAlpha(ColourValue value, int alpha)
{
    const auto transparency = static_cast<std::uint32_t>(255 - std::clamp(alpha, 0, 255));
    return static_cast<ColourValue>((static_cast<std::uint32_t>(value) & 0xFFFFFFu) | (transparency << 24));
}

inline QColor ToQColor(ColourValue value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF, ColourAlpha(value));
}

inline ColourValue FromQColor(const QColor& colour)
{
    return WithColourAlpha(ColourFromRgb(colour.red(), colour.green(), colour.blue()), colour.alpha());
}
