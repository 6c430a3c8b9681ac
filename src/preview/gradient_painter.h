#pragma once

#include "platform/canvas.h"

#include <optional>

// What one preview hands to the painter: a design state as plain values.
struct GradientShape {
    int width = 0; // the canvas's current size
    int height = 0;
    int radius = 0; // corner size in pixels
    ColourValue start = 0;
    std::optional<ColourValue> centre; // none: a two-colour gradient
    ColourValue end = 0;
    GradientDirection direction = GradientDirection::LeftToRight;
    ColourValue border = 0;
    int cornerSet = 0; // index of the corner lists, 0 = all four corners rounded
};

// Sides of the canvas whose corners stay square: the outline is pushed past them.
enum CanvasSide : unsigned {
    SideLeft = 1,
    SideTop = 2,
    SideRight = 4,
    SideBottom = 8,
};

// The sides pushed off the canvas for a corner set, nothing for an index
// outside the corner lists.
std::optional<unsigned> PushedSides(int cornerSet);
// The rectangle outlined for a corner set: the canvas, reaching `radius` pixels
// beyond it on every pushed side. Nothing for an index outside the corner lists.
std::optional<PixelRect> CornerOutlineRect(int cornerSet, int width, int height, int radius);

// Two ways to paint the rounded corners with the same pixels: Literal draws the
// radius x radius outlines one by one; Swept fills the region they cover row by
// row, at a fraction of the cost.
enum class CornerPass { Swept, Literal };
void SweepCorners(Canvas& canvas, const PixelRect& outline, int radius);
void SweepCornersLiterally(Canvas& canvas, const PixelRect& outline, int radius);

// Paints one drawable state onto the canvas, which the caller has cleared: the
// gradient, the corners in the canvas's background white, and the border when
// borderWanted. The pen and draw mode are left as the last step set them.
void PaintGradientShape(Canvas& canvas, const GradientShape& shape, bool borderWanted,
                        CornerPass cornerPass = CornerPass::Swept);
