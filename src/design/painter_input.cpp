#include "design/painter_input.h"

#include "design/drawable_document.h"

#include "xmlgen/placeholders.h"

#include <algorithm>

namespace {

// The shadow's layer list: a translucent black layer, the shadow colour, then
// the shape, each inset from the canvas as the exported items are.
constexpr LayerInsets DarkShadowInsets = {3, 3, 0, 0};
constexpr int DarkShadowAlpha = 0x55;
constexpr LayerInsets ShadowInsets = {2, 2, 1, 1};
constexpr LayerInsets ShapeOverShadowInsets = {0, 0, 3, 3};

GradientFill Gradient(Direction direction, ColourValue start, std::optional<ColourValue> centre, ColourValue end)
{
    GradientFill fill;
    fill.angle = GradientAngle(direction);
    fill.start = start;
    fill.centre = centre;
    fill.end = end;
    return fill;
}

ShapeStroke Stroke(ColourValue colour, const BorderStyle& style)
{
    const BorderStyle clamped = ClampedBorderStyle(style);
    return {colour, clamped.widthDp, clamped.dashWidthDp, clamped.dashGapDp};
}

} // namespace

CornerRadiiPx ShapeCorners(CornerSet corners, int radiusDp, const CornerRadii& custom)
{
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
    return {row->topLeft ? r : 0, row->topRight ? r : 0, row->bottomRight ? r : 0, row->bottomLeft ? r : 0};
}

GradientShape BackgroundShape(const BackgroundDesign& design, QSize canvas)
{
    GradientShape shape;
    shape.width = canvas.width();
    shape.height = canvas.height();
    const CornerRadiiPx radii = ShapeCorners(design.corners, design.radiusDp, design.customRadii);
    GradientFill gradient =
        Gradient(design.direction, design.startColour,
                 design.centre ? std::optional(design.centreColour) : std::nullopt, design.endColour);
    gradient.kind = design.gradientType == GradientType::Radial  ? GradientKind::Radial
                    : design.gradientType == GradientType::Sweep ? GradientKind::Sweep
                                                                 : GradientKind::Linear;
    gradient.radius = ClampedGradientRadius(design.gradientRadiusDp);
    std::optional<ShapeStroke> stroke;
    if (design.border)
        stroke = Stroke(design.borderColour, design.borderStyle);

    ShapeLayer body;
    body.radii = radii;
    body.gradient = gradient;
    if (HasShadowLayers(design)) {
        ShapeLayer dark;
        dark.insets = DarkShadowInsets;
        dark.radii = radii;
        dark.solid = ColourFromRgb(0, 0, 0);
        dark.solidAlpha = DarkShadowAlpha;
        ShapeLayer shadow;
        shadow.insets = ShadowInsets;
        shadow.radii = radii;
        shadow.solid = design.shadowColour;
        body.insets = ShapeOverShadowInsets;
        body.solid = design.centreColour; // under the gradient, so never seen
        body.stroke = stroke;
        shape.layers = {dark, shadow, body};
    } else if (stroke && RoundedAlike(design.corners, design.customRadii)) {
        // The bordered one-radius drawable strokes in a layer of its own over the full-size fill.
        ShapeLayer frame;
        frame.radii = radii;
        frame.stroke = stroke;
        shape.layers = {body, frame};
    } else {
        body.stroke = stroke;
        shape.layers = {body};
    }
    return shape;
}

GradientShape ClickShape(const ClickDesign& design, QSize canvas, bool pressed)
{
    const ClickState& state = pressed ? design.pressed : design.normal;
    GradientShape shape;
    shape.width = canvas.width();
    shape.height = canvas.height();
    ShapeLayer body;
    body.radii = ShapeCorners(design.corners, design.radiusDp, design.customRadii);
    body.gradient = Gradient(design.direction, state.start, state.centre, state.end);
    if (design.border)
        body.stroke = Stroke(state.border, design.borderStyle);
    shape.layers = {body};
    return shape;
}

GradientShape RippleShape(const RippleDesign& design, QSize canvas)
{
    GradientShape shape;
    shape.width = canvas.width();
    shape.height = canvas.height();
    ShapeLayer body;
    body.radii = ShapeCorners(CornerSet::All, design.radiusDp, {});
    body.solid = design.backgroundColour;
    shape.layers = {body};
    shape.ripple = design.rippleColour;
    return shape;
}

GradientShape DesignShape(const AnyDesign& design, QSize canvas, bool pressed)
{
    if (const auto* background = std::get_if<BackgroundDesign>(&design))
        return BackgroundShape(*background, canvas);
    if (const auto* click = std::get_if<ClickDesign>(&design))
        return ClickShape(*click, canvas, pressed);
    return RippleShape(std::get<RippleDesign>(design), canvas);
}
