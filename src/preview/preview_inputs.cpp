/*
 * Reads preview inputs from lists: a radius list's text becomes a whole corner size, and a
 * direction list's index becomes one of four gradient directions.
 */
#include "preview/preview_inputs.h"

#include <QComboBox>
#include <array>
#include <cmath>

int RadiusFromList(const QComboBox& list)
{
    bool ok = false;
    const double value = list.currentText().trimmed().toDouble(&ok);
    // The lists hold small whole numbers; anything else counts as no radius.
    if (!ok || !std::isfinite(value) || std::fabs(value) > 100000.0)
        return 0;
    // The 100000 bound keeps this cast within int's range; "12.9" gives 12.
    return static_cast<int>(value);
}

std::optional<GradientDirection> DirectionFromIndex(int index)
{
    constexpr std::array<GradientDirection, 4> directions = {
        GradientDirection::LeftToRight,
        GradientDirection::RightToLeft,
        GradientDirection::TopToBottom,
        GradientDirection::BottomToTop,
    };
    // An index of -1, for no selection, gives nothing.
    if (index < 0 || index >= static_cast<int>(directions.size()))
        return std::nullopt;
    return directions[static_cast<std::size_t>(index)];
}
