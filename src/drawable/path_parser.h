#pragma once

#include <QPainterPath>
#include <QString>
#include <vector>

// A vector's pathData read as Android reads it (libs/hwui PathParser and
// VectorDrawableUtils): the text splits into commands at each letter other
// than e/E; a command's numbers are separated by spaces, commas, a '-' that
// does not follow an exponent, or a second '.' ("1.5.5" is 1.5 and .5);
// numbers repeat their command; z takes no numbers and moves back to the
// start of its subpath. Arc flags are numbers like the others, so "011" is
// eleven, as on a device.

struct PathCommand {
    char verb = 'M';
    std::vector<float> numbers;
};

struct ParsedPath {
    std::vector<PathCommand> commands;
    QPainterPath path; // in viewport units
    bool ok = false;
    QString error; // what Android's parser or path builder refuses, when !ok
};

// The commands of pathData; !ok for text Android refuses (an unknown letter,
// a number it cannot read, no command at all).
ParsedPath ParsePathCommands(QStringView pathData);

// The commands and the path they draw. A command whose numbers do not fill
// its last repetition is refused, as it would stop the app; a path with a
// point that is not finite draws nothing, as Skia skips such a path.
ParsedPath ParsePathData(QStringView pathData);
