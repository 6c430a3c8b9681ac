#pragma once

#include <QString>
#include <array>
#include <optional>

// Replaces every occurrence of the placeholder, left to right, comparing
// exactly; inserted text is never scanned again. An empty value removes it.
QString FillPlaceholder(const QString& document, const QString& placeholder, const QString& value);

// A radius list's item text as a dimension: "10" gives "10dp".
QString RadiusText(const QString& radiusItem);

// The four corner placeholders, in the order they are filled.
inline const std::array<QString, 4>& CornerPlaceholders()
{
    static const std::array<QString, 4> names = {QStringLiteral("左上角"), QStringLiteral("右上角"),
                                                 QStringLiteral("左下角"), QStringLiteral("右下角")};
    return names;
}

// The corners a per-corner set rounds. Index 0 (all four) has no row: it
// uses the one-radius templates instead.
struct CornerSetRow {
    bool topLeft;
    bool topRight;
    bool bottomLeft;
    bool bottomRight;
};
// Rounded corners for indices 1 to 8; nothing for any other index.
std::optional<CornerSetRow> CornerSetCorners(int cornerSet);

// Fills the four corner placeholders for corner sets 1 to 8: the radius text
// on the rounded corners, "0dp" on the others. Any other index leaves the
// document as it is.
QString ApplyCornerSet(const QString& document, int cornerSet, const QString& radiusText);
