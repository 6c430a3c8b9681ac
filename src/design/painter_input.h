#pragma once

#include "design/designs.h"
#include "preview/gradient_painter.h"

#include <QSize>

// What the painter draws for a design on a canvas of the given size: the
// shapes of the drawable the export writes for it, layer by layer, at one
// pixel per dp.
GradientShape BackgroundShape(const BackgroundDesign& design, QSize canvas);
// The pressed or the normal state of a click design.
GradientShape ClickShape(const ClickDesign& design, QSize canvas, bool pressed);
// The ripple's background colour on its rounded shape; the ripple itself only shows on a device.
GradientShape RippleShape(const RippleDesign& design, QSize canvas);

// Any design; pressed matters only to a click design.
GradientShape DesignShape(const AnyDesign& design, QSize canvas, bool pressed = false);

// The radius the export gives each corner: the design's radius on the corners
// a corner set rounds and 0 on the others, or the custom radii.
CornerRadiiPx ShapeCorners(CornerSet corners, int radiusDp, const CornerRadii& custom);
