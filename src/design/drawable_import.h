#pragma once

#include "design/colour_resolver.h"
#include "design/design_kind.h"
#include "design/designs.h"

#include <QByteArray>
#include <QString>
#include <variant>
#include <vector>

// Reading a drawable file back into the design that would export it. The
// reader never expands entities or reads a DTD: a file with a DOCTYPE, or
// larger than ImportSizeLimit, is refused before it is parsed.

inline constexpr qsizetype ImportSizeLimit = 1024 * 1024;

// One thing the design could not hold as written, and what it became.
struct DrawableChange {
    int line = 0;
    bool inCompanion = false; // the line is in the ripple's companion shape
    QString what;

    bool operator==(const DrawableChange&) const = default;
};

struct DrawableImport {
    DesignKind kind = DesignKind::Background;
    AnyDesign design;
    std::vector<DrawableChange> changes;
    // For a ripple: the drawable its content refers to ("name2" of
    // @drawable/name2), empty when it has none.
    QString companionReference;
};

struct ImportResult {
    bool refused = true;
    QString refusal; // one line naming why, when refused
    DrawableImport imported;
};

// The design of a drawable file. A ripple whose content refers to another
// drawable takes it from companionShape when given; its inline content wins
// when it has one. A colour written @color/name takes its values from colours
// and stays bound to the name; a name colours cannot give a value keeps the
// binding with the colour the slot would have had, and is listed.
ImportResult ImportDrawable(const QByteArray& bytes, const QByteArray& companionShape = {},
                            const ColourResolver& colours = {});

// The drawable a ripple's content refers to, without parsing it as a design;
// empty when the bytes are not a ripple with such a reference. Lets a caller
// find the companion file before importing.
QString RippleCompanionReference(const QByteArray& bytes);

// The changes as the user reads them, one per line.
QString DescribeChanges(const std::vector<DrawableChange>& changes);
