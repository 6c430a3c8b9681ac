#pragma once

#include "core/canvas.h"

#include <optional>
#include <vector>

// What one preview hands to the painter: the exported drawable's layers as
// plain values, at one canvas pixel per dp.

// How the gradient's colours spread, as android:type names them.
enum class GradientKind { Linear, Radial, Sweep };

// A <gradient> element. Its colours may be translucent: as Android's
// gradients do (hwui sets Skia's kInterpolateColorsInPremul_Flag), they are
// premultiplied, then blended, and the blend is laid over what lies beneath.
struct GradientFill {
    GradientKind kind = GradientKind::Linear;
    int angle = 0;  // linear only: android:angle, a multiple of 45
    int radius = 0; // radial only: android:gradientRadius in pixels
    ColourValue start = 0;
    std::optional<ColourValue> centre; // none: a two-colour gradient
    ColourValue end = 0;

    bool operator==(const GradientFill&) const = default;
};

// Corner radii in pixels, as a <corners> element gives them.
struct CornerRadiiPx {
    int topLeft = 0;
    int topRight = 0;
    int bottomRight = 0;
    int bottomLeft = 0;

    bool operator==(const CornerRadiiPx&) const = default;
};

// A <stroke> element: width, dash and gap in pixels; a dash of 0 is a solid line.
// A translucent colour is laid over the fill and whatever lies beneath.
struct ShapeStroke {
    ColourValue colour = 0;
    int width = 1;
    int dash = 0;
    int gap = 0;

    bool operator==(const ShapeStroke&) const = default;
};

// A layer-list item's distances from the canvas's sides, in pixels.
struct LayerInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const LayerInsets&) const = default;
};

// One shape of the drawable: a rounded rectangle with a fill, a stroke or both.
struct ShapeLayer {
    LayerInsets insets;
    CornerRadiiPx radii;
    // A <solid> colour. It is laid on at its own alpha times solidAlpha / 255
    // (rounded to nearest), so that a layer may be made translucent whatever
    // its colour.
    std::optional<ColourValue> solid;
    int solidAlpha = 255;
    // Painted instead of the solid colour; a solid colour set before the
    // gradient lends it its alpha, as GradientDrawable keeps that colour on
    // the paint that carries the gradient.
    std::optional<GradientFill> gradient;
    std::optional<ShapeStroke> stroke;

    bool operator==(const ShapeLayer&) const = default;
};

struct GradientShape {
    int width = 0; // the canvas's current size
    int height = 0;
    std::vector<ShapeLayer> layers; // bottom first
    // A <ripple> drawable's colour: what a press lays over the layers, clipped
    // to them. The canvas never draws it; a device preview plays it.
    std::optional<ColourValue> ripple;

    bool operator==(const GradientShape&) const = default;
};

// Paints the layers onto the canvas, which the caller has cleared; pixels no
// layer covers keep what they hold. Each layer's fill and then its stroke is
// laid on in turn, a translucent colour src-over what the pixel holds then,
// each channel (above * alpha + below * (255 - alpha) + 127) / 255; a
// gradient's colour at a pixel is first rounded to nearest, alpha included.
// The canvas stays opaque. Android's geometry at one pixel per dp, each pixel
// wholly painted or not by whether its centre lies inside:
// - a layer's rectangle is the canvas less its insets; with a stroke the fill
//   and the stroke's centre line lie half the stroke's width inside it;
// - corner radii that do not fit are scaled down together, by the smallest
//   ratio of a side to the sum of the radii on it (Android's rounded
//   rectangles; for one radius on all four corners this is "no more than half
//   the shorter side");
// - a linear gradient runs between the rectangle's edges or corners named by
//   its angle, each pixel taking the colour at its centre; a radial one from
//   the centre out to its radius, a sweep one clockwise from 3 o'clock;
// - a dashed stroke starts at the bottom of the left side going up (at the
//   top-left corner going right when no corner is rounded), as Android's
//   rounded-rectangle and rectangle paths do.
// What depends only on the layers' geometry (not their colours) is worked out
// once and kept, per thread, for the next paints of the same few geometries.
void PaintGradientShape(Canvas& canvas, const GradientShape& shape);

// The same on a canvas cleared to its background first, as a preview shows
// it; only the pixels no opaque paint covers are cleared (a translucent fill
// or stroke covers nothing: what it is laid on shows through).
void ClearAndPaintGradientShape(Canvas& canvas, const GradientShape& shape);
