#include "xmlgen/colour_text.h"

ColourComponents SplitColour(ColourValue value)
{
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
    const QString prefix = alpha == 255 ? QStringLiteral("#") : QLatin1Char('#') + TwoHexDigits(alpha);
    return prefix + TwoHexDigits(parts.red) + TwoHexDigits(parts.green) + TwoHexDigits(parts.blue);
}
