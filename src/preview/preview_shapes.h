#pragma once

#include "preview/gradient_painter.h"

#include <QRect>

// Where the preview-shape list puts the preview canvas, in window pixels, for
// an item; every index beyond the list, and no selection, give the button shape.
QRect PreviewShapeGeometry(int index);

// A preview on its canvas: cleared to the canvas's white, then the shape.
void PaintPreview(Canvas& canvas, const GradientShape& shape);
