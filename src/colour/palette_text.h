#pragma once

#include "core/colour_value.h"

#include <QString>
#include <QStringList>
#include <vector>

// The palette as one text: rows joined by CR LF, each row six colour texts
// (RRGGBB) joined by "&"; rows 71 on are lower case and end with "&".
const QString& PaletteText();

// Red in characters 1-2, green in 3-4, blue in 5-6; either case.
ColourValue ParseColourHex(const QString& text);

// The palette's rows as the grid shows them: each line split at "&", a
// trailing "&" adding no empty piece; lines that do not give six are left out.
std::vector<QStringList> PaletteRows(const QString& paletteText);
