#pragma once

#include "preview/gradient_painter.h"

#include <QSize>
#include <QString>
#include <functional>
#include <optional>

// A drawable document read back into the painter's layers, as Android inflates
// it: a <shape>, a <layer-list> (its items' insets added up), a <selector>
// (the first item whose states match) or a <ripple> (its items as layers, its
// colour as the shape's ripple). The previews are drawn from the very text the
// export writes, so that a document and its picture cannot disagree.

struct DrawableSources {
    // The value of @color/NAME; nothing for a name it does not know.
    std::function<std::optional<ColourValue>(const QString& name)> colour;
    // The document of @drawable/NAME; empty for one it does not know.
    std::function<QString(const QString& name)> drawable;
};

// At one pixel per dp. A colour nobody can give is transparent, an element
// the painter cannot draw is skipped, as is a document that is not XML.
GradientShape DrawableShape(const QString& document, QSize canvas, bool pressed, const DrawableSources& sources);
