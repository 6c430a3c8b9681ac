#pragma once

#include "preview/gradient_painter.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

// A design as a phone shows it: the same layers the classic canvas paints, at
// a screen density, antialiased, over a window background, with an optional
// line of text and a playing ripple.

// The window backgrounds a phone's light and dark themes put behind a view.
inline constexpr ColourValue LightWindowBackground = 0xFAFAFA;
inline constexpr ColourValue DarkWindowBackground = 0x121212;

// The most alpha a ripple's colour is drawn at.
inline constexpr int RippleAlphaCap = 0x80;

// A one-line text centred over the picture, as a button's label is.
struct DeviceLabel {
    QString text;
    ColourValue colour = 0;
    double sizeSp = 14; // at the default font scale, 1 sp is 1 dp
};

// A ripple in play: a circle of the ripple colour grown from where the press
// was, and fading once the press is let go. The colour is drawn as
// RippleDrawable draws it from Android 9 (API 28): an alpha over 50 % is
// drawn at 50 % (API 23-27 halved it).
struct DeviceRipple {
    QPointF centre;  // in the picture's pixels
    double grow = 0; // 0..1 of the way to the corner farthest from the centre
    double fade = 0; // 0 at full strength, 1 gone
};

struct DeviceView {
    double density = 1; // pixels per dp: 1, 1.5, 2, 3, 4
    ColourValue background = LightWindowBackground;
    std::optional<DeviceLabel> label;
    std::optional<DeviceRipple> ripple; // played only on a shape with a ripple colour
};

// The lowest WCAG 2 contrast ratio between the text's colour and a pixel
// under the text's box, and that pixel.
struct LabelContrast {
    double ratio = 21;
    QPoint worst;
};

struct DevicePicture {
    QImage image;   // opaque, the view's size in pixels
    QRect labelBox; // where the text's line lies; empty without a label
    std::optional<LabelContrast> contrast;
};

// The view's size in pixels: each side rounded, as a layout sizes a view in dp.
QSize DevicePixelSize(QSize dp, double density);

// Paints the shape, its sizes in dp (its width and height the view's), as
// Android draws it at the density:
// - layer-list insets truncated to whole pixels; a stroke's width and the
//   corner radii rounded, at least 1 px; dashes, gaps and a radial radius
//   unrounded;
// - dashes measured along the exact outline from its start, a dash still on
//   where the outline closes joined to the first;
// - the fill and the stroke's centre line on the layer's rectangle inset by
//   half the stroke's width; radii that do not fit scaled down together;
// - a linear gradient from edge to edge of that rectangle, its ends on the
//   edges; colours blended premultiplied, as hwui makes Skia's gradients
//   blend them; a solid colour before the gradient lends it its alpha;
// - a sweep gradient clockwise from 3 o'clock, the row just above the centre
//   line at the end colour;
// - the stroke's area filled as Skia's stroker outlines it: mitred square
//   corners, dashes cut square across the outline;
// - everything antialiased, each pixel taking the share of it covered.
DevicePicture PaintDevicePicture(const GradientShape& shapeDp, const DeviceView& view);

// WCAG 2's contrast ratio of two opaque colours, 1 to 21.
double ContrastRatio(QRgb a, QRgb b);
// The worst contrast of the text colour against the picture's pixels in the
// box; nothing when the box misses the picture.
std::optional<LabelContrast> WorstContrast(const QImage& picture, const QRect& box, QRgb text);
