#include "design/painter_input.h"

namespace {

// The border colour a shape carries: per-corner sets outline their square
// sides even without the border option.
ColourValue ShapeBorder(bool border, CornerSet corners, ColourValue colour)
{
    return border || corners != CornerSet::All ? colour : 0;
}

} // namespace

GradientShape BackgroundShape(const BackgroundDesign& design, QSize canvas)
{
    GradientShape shape;
    shape.width = canvas.width();
    shape.height = canvas.height();
    shape.radius = design.radiusDp;
    shape.start = design.startColour;
    if (design.centre)
        shape.centre = design.centreColour;
    shape.end = design.endColour;
    shape.direction = CanvasDirection(design.direction);
    shape.border = ShapeBorder(design.border, design.corners, design.borderColour);
    shape.cornerSet = CornerSetIndex(design.corners);
    return shape;
}

GradientShape ClickShape(const ClickDesign& design, QSize canvas, bool pressed)
{
    const ClickState& state = pressed ? design.pressed : design.normal;
    GradientShape shape;
    shape.width = canvas.width();
    shape.height = canvas.height();
    shape.radius = design.radiusDp;
    shape.start = state.start;
    shape.centre = state.centre;
    shape.end = state.end;
    shape.direction = CanvasDirection(design.direction);
    shape.border = ShapeBorder(design.border, design.corners, state.border);
    shape.cornerSet = CornerSetIndex(design.corners);
    return shape;
}

GradientShape RippleShape(const RippleDesign& design, QSize canvas)
{
    const ColourValue colour = design.backgroundColour;
    GradientShape shape;
    shape.width = canvas.width();
    shape.height = canvas.height();
    shape.radius = design.radiusDp;
    shape.start = colour;
    shape.centre = colour;
    shape.end = colour;
    shape.direction = GradientDirection::LeftToRight;
    shape.border = colour;
    shape.cornerSet = CornerSetIndex(CornerSet::All);
    return shape;
}
