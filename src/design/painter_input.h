#pragma once

#include "design/designs.h"
#include "preview/gradient_painter.h"

#include <QSize>

// What the painter draws for a design on a canvas of the given size. Whether
// the border is drawn is the caller's to decide; the shape carries its colour.
GradientShape BackgroundShape(const BackgroundDesign& design, QSize canvas);
// The pressed or the normal state of a click design.
GradientShape ClickShape(const ClickDesign& design, QSize canvas, bool pressed);
// The ripple's background colour on its rounded shape; the ripple itself only shows on a device.
GradientShape RippleShape(const RippleDesign& design, QSize canvas);
