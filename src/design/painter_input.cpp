/*
 * Turns a design into painter layers by generating the drawable document the export writes and
 * reading it back with DrawableShape. That way the preview and the exported file come from one
 * text. SourcesOf answers the document's @color/ references from the design's slot names and
 * colours, and its @drawable/ references with a single companion text. ShapeCorners works out
 * corner radii straight from a corner set.
 */
#include "design/painter_input.h"

#include "design/colour_names.h"
#include "design/drawable_document.h"
#include "design/drawable_shape.h"

#include "xmlgen/placeholders.h"

#include <algorithm>

namespace {

// Colours as the document names them: a bound colour by its name, at the
// value the design gives it.
DrawableSources SourcesOf(const AnyDesign& design, const QString& companion = {})
{
    DrawableSources sources;
    // The lambda captures the design by reference, so the sources must not outlive it; each Shape
    // function keeps its local copy alive across the DrawableShape call. The first slot bound to
    // the name supplies the colour, and an unbound name gives nothing, which the reader draws as
    // transparent.
    sources.colour = [&design](const QString& name) -> std::optional<ColourValue> {
        const int count = static_cast<int>(ColourSlotsOf(KindOf(design)).size());
        for (int slot = 0; slot < count; ++slot) {
            if (SlotName(design, slot) == name)
                return SlotColour(design, slot);
        }
        return std::nullopt;
    };
    // Every drawable name gives the same companion text, and that text is empty when no companion
    // was given.
    sources.drawable = [companion](const QString&) { return companion; };
    return sources;
}

} // namespace

CornerRadiiPx ShapeCorners(CornerSet corners, int radiusDp, const CornerRadii& custom)
{
    // A negative radius is taken as 0.
    const int r = std::max(radiusDp, 0);
    if (corners == CornerSet::All)
        return {r, r, r, r};
    if (corners == CornerSet::Custom) {
        const CornerRadii c = ClampedCornerRadii(custom);
        return {c.topLeft, c.topRight, c.bottomRight, c.bottomLeft};
    }
    // A value outside the enum rounds nothing, as its export writes 0dp corners.
    const std::optional<CornerSetRow> row = CornerSetCorners(CornerSetIndex(corners));
    if (!row)
        return {};
    // A row that rounds only the top corners, with radius 12, gives {12, 12, 0, 0}.
    return {row->topLeft ? r : 0, row->topRight ? r : 0, row->bottomRight ? r : 0, row->bottomLeft ? r : 0};
}

GradientShape BackgroundShape(const BackgroundDesign& design, QSize canvas)
{
    const AnyDesign any = design;
    return DrawableShape(BackgroundDocument(design), canvas, false, SourcesOf(any));
}

GradientShape ClickShape(const ClickDesign& design, QSize canvas, bool pressed)
{
    const AnyDesign any = design;
    return DrawableShape(ClickDocument(design), canvas, pressed, SourcesOf(any));
}

GradientShape RippleShape(const RippleDesign& design, QSize canvas)
{
    const AnyDesign any = design;
    // The name only links the pair; the companion is the one document either way.
    const RippleDocuments documents = RippleDocumentsFor(design, QStringLiteral("preview"));
    return DrawableShape(documents.ripple, canvas, false, SourcesOf(any, documents.shape));
}

// A design holding neither a background nor a click alternative is taken as a ripple.
GradientShape DesignShape(const AnyDesign& design, QSize canvas, bool pressed)
{
    if (const auto* background = std::get_if<BackgroundDesign>(&design))
        return BackgroundShape(*background, canvas);
    if (const auto* click = std::get_if<ClickDesign>(&design))
        return ClickShape(*click, canvas, pressed);
    return RippleShape(std::get<RippleDesign>(design), canvas);
}
