/*
 * Text substitution for template documents: exact, non-overlapping replacement, the dp suffix for
 * a radius, and the table that maps corner-set indexes to rounded corners.
 */
#include "xmlgen/placeholders.h"

QString FillPlaceholder(const QString& document, const QString& placeholder, const QString& value)
{
    // An empty placeholder would match between every two characters.
    if (placeholder.isEmpty())
        return document;
    QString filled;
    filled.reserve(document.size());
    qsizetype from = 0;
    // Each search starts after the previous match, so inserted text is never searched and matches
    // never overlap: filling aa with X in aaa gives Xa.
    for (;;) {
        const qsizetype at = document.indexOf(placeholder, from, Qt::CaseSensitive);
        if (at < 0)
            break;
        filled += QStringView(document).mid(from, at - from);
        filled += value;
        from = at + placeholder.size();
    }
    filled += QStringView(document).mid(from);
    return filled;
}

QString RadiusText(const QString& radiusItem)
{
    return radiusItem + QStringLiteral("dp");
}

std::optional<CornerSetRow> CornerSetCorners(int cornerSet)
{
    static constexpr CornerSetRow rows[] = {
        {true, true, false, false},  // 1 左上右上
        {true, false, true, false},  // 2 左上左下
        {false, true, false, true},  // 3 右上右下
        {false, false, true, true},  // 4 左下右下
        {true, false, false, false}, // 5 左上
        {false, false, true, false}, // 6 左下
        {false, true, false, false}, // 7 右上
        {false, false, false, true}, // 8 右下
    };
    if (cornerSet < 1 || cornerSet > 8)
        return std::nullopt;
    // Indices start at 1, so set 1 reads the first row and rounds the top-left and top-right
    // corners.
    return rows[cornerSet - 1];
}

QString ApplyCornerSet(const QString& document, int cornerSet, const QString& radiusText)
{
    const std::optional<CornerSetRow> row = CornerSetCorners(cornerSet);
    if (!row)
        return document;
    const QString square = QStringLiteral("0dp");
    // This array must list the corners in CornerPlaceholders' order, because both are walked by
    // the same index.
    const bool rounded[4] = {row->topLeft, row->topRight, row->bottomLeft, row->bottomRight};
    QString filled = document;
    for (int corner = 0; corner < 4; ++corner)
        filled = FillPlaceholder(filled, CornerPlaceholders()[corner], rounded[corner] ? radiusText : square);
    return filled;
}
