/*
 * Converts packed colour values to and from Android hex colour text. SplitColour takes red, green
 * and blue from the low three bytes for the writer. The parser builds its value back through
 * ColourFromRgb and WithColourAlpha, and takes alpha as 255 when the text has none.
 */
#include "xmlgen/colour_text.h"

ColourComponents SplitColour(ColourValue value)
{
    // Red is the lowest byte: 0x336699 splits into red 0x99, green 0x66 and blue 0x33.
    return {value & 0xFF, (value & 0xFF00) / 256, (value & 0xFF0000) / 65536};
}

static QString TwoHexDigits(int component)
{
    return QStringLiteral("%1").arg(component, 2, 16, QLatin1Char('0')).toUpper();
}

QString ColourToText(ColourValue value)
{
    const ColourComponents parts = SplitColour(value);
    const int alpha = ColourAlpha(value);
    // Opaque colours leave alpha out, so they round-trip as six digits.
    const QString prefix = alpha == 255 ? QStringLiteral("#") : QLatin1Char('#') + TwoHexDigits(alpha);
    return prefix + TwoHexDigits(parts.red) + TwoHexDigits(parts.green) + TwoHexDigits(parts.blue);
}

std::optional<ColourValue> ParseColourText(const QString& text)
{
    const qsizetype digits = text.size() - 1;
    if (!text.startsWith(QLatin1Char('#')) || (digits != 3 && digits != 4 && digits != 6 && digits != 8))
        return std::nullopt;
    std::uint32_t value = 0;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const int digit = c >= u'0' && c <= u'9'   ? c - u'0'
                          : c >= u'a' && c <= u'f' ? c - u'a' + 10
                          : c >= u'A' && c <= u'F' ? c - u'A' + 10
                                                   : -1;
        if (digit < 0)
            return std::nullopt;
        // A short form's digit stands for two alike: #F80 is #FF8800.
        value = digits <= 4 ? (value << 8) | std::uint32_t(digit * 0x11) : (value << 4) | std::uint32_t(digit);
    }
    // Short forms carry alpha too: #8F80 builds 0x88FF8800, so alpha is 0x88.
    const bool hasAlpha = digits == 4 || digits == 8;
    const int alpha = hasAlpha ? int(value >> 24) : 255;
    return WithColourAlpha(ColourFromRgb(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF)),
                           alpha);
}
