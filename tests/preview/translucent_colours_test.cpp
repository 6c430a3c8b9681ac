// Translucent colours against a reference worked out pixel by pixel from
// Android's rules: a gradient's colour at a pixel centre is the blend of its
// colours premultiplied (hwui builds every gradient with Skia's
// kInterpolateColorsInPremul_Flag), scaled by the alpha of a solid colour set
// before the gradient (GradientDrawable keeps it on the fill paint); that
// colour, a solid colour or a stroke colour is laid src-over what the pixel
// holds, and each layer's fill goes on before its stroke; the canvas keeps 8
// bits a channel. Square corners and solid strokes only, so that which pixels
// a layer covers is plain. The painter rounds a gradient's colour before
// blending it, so a channel may be one level from the reference.
#include "preview/gradient_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace {

constexpr ColourValue White = 0xFFFFFF;

// 0xAARRGGBB as Android writes colours.
ColourValue Argb(std::uint32_t argb)
{
    return WithColourAlpha(ColourFromRgb((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF),
                           static_cast<int>(argb >> 24));
}

using Channels = std::array<double, 4>; // red, green, blue, alpha, each 0..255

Channels ChannelsOf(ColourValue c)
{
    return {double(c & 0xFF), double((c >> 8) & 0xFF), double((c >> 16) & 0xFF), double(ColourAlpha(c))};
}

// Premultiplied, blended, and given back unpremultiplied.
Channels Mix(const Channels& a, const Channels& b, double t)
{
    Channels mixed{0, 0, 0, a[3] + (b[3] - a[3]) * t};
    if (mixed[3] <= 0)
        return mixed;
    for (std::size_t i = 0; i < 3; ++i)
        mixed[i] = (a[i] * a[3] + (b[i] * b[3] - a[i] * a[3]) * t) / mixed[3];
    return mixed;
}

// The gradient's colour at position t, unpremultiplied, at the fill paint's alpha.
Channels GradientColour(const GradientFill& g, double t, double paintAlpha)
{
    Channels c = !g.centre  ? Mix(ChannelsOf(g.start), ChannelsOf(g.end), t)
                 : t <= 0.5 ? Mix(ChannelsOf(g.start), ChannelsOf(*g.centre), 2 * t)
                            : Mix(ChannelsOf(*g.centre), ChannelsOf(g.end), 2 * t - 1);
    c[3] *= paintAlpha / 255;
    return c;
}

struct Box {
    double left, top, right, bottom;
    bool contains(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    bool containsStrictly(double x, double y) const { return x > left && x < right && y > top && y < bottom; }
    Box grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
};

// Position along the gradient at a pixel centre: linear ones run from edge to
// edge of the fill, left to right (0) or top to bottom (270); radial
// ones out from the centre, sweep ones clockwise from 3 o'clock.
double GradientPosition(const GradientFill& g, const Box& fill, double x, double y)
{
    const double cx = (fill.left + fill.right) / 2;
    const double cy = (fill.top + fill.bottom) / 2;
    switch (g.kind) {
    case GradientKind::Linear:
        if (g.angle == 270)
            return std::clamp((y - fill.top) / (fill.bottom - fill.top), 0.0, 1.0);
        return std::clamp((x - fill.left) / (fill.right - fill.left), 0.0, 1.0);
    case GradientKind::Radial:
        return std::min(std::hypot(x - cx, y - cy) / g.radius, 1.0);
    case GradientKind::Sweep: {
        const double turn = std::atan2(y - cy, x - cx) / (2 * std::numbers::pi);
        return turn < 0 ? turn + 1 : turn;
    }
    }
    return 0;
}

// Src-over at alpha a (0..255), rounded into the 8-bit pixel.
ColourValue Over(const Channels& above, double a, ColourValue below)
{
    const Channels under = ChannelsOf(below);
    int rgb[3];
    for (std::size_t i = 0; i < 3; ++i)
        rgb[i] = static_cast<int>(std::lround(above[i] * a / 255 + under[i] * (1 - a / 255)));
    return ColourFromRgb(rgb[0], rgb[1], rgb[2]);
}

ColourValue ReferencePixel(const GradientShape& shape, int x, int y)
{
    const double px = x + 0.5;
    const double py = y + 0.5;
    ColourValue pixel = White;
    for (const ShapeLayer& layer : shape.layers) {
        const double half = layer.stroke ? layer.stroke->width / 2.0 : 0.0;
        const LayerInsets& in = layer.insets;
        const Box fill{in.left + half, in.top + half, shape.width - in.right - half, shape.height - in.bottom - half};
        if (fill.contains(px, py)) {
            if (layer.gradient) {
                const double paintAlpha = layer.solid ? ColourAlpha(*layer.solid) : 255;
                const Channels c =
                    GradientColour(*layer.gradient, GradientPosition(*layer.gradient, fill, px, py), paintAlpha);
                pixel = Over(c, c[3], pixel);
            } else if (layer.solid) {
                pixel = Over(ChannelsOf(*layer.solid), ColourAlpha(*layer.solid) * layer.solidAlpha / 255.0, pixel);
            }
        }
        if (layer.stroke && fill.grown(half).contains(px, py) && !fill.grown(-half).containsStrictly(px, py))
            pixel = Over(ChannelsOf(layer.stroke->colour), ColourAlpha(layer.stroke->colour), pixel);
    }
    return pixel;
}

ShapeLayer GradientLayer(GradientKind kind, int angle, ColourValue start, std::optional<ColourValue> centre,
                         ColourValue end, int radius = 0)
{
    ShapeLayer layer;
    layer.gradient = GradientFill{kind, angle, radius, start, centre, end};
    return layer;
}

ShapeLayer SolidLayer(ColourValue colour, LayerInsets insets = {}, int solidAlpha = 255)
{
    ShapeLayer layer;
    layer.solid = colour;
    layer.insets = insets;
    layer.solidAlpha = solidAlpha;
    return layer;
}

ShapeLayer Stroked(ShapeLayer layer, ColourValue colour, int width)
{
    layer.stroke = ShapeStroke{colour, width, 0, 0};
    return layer;
}

// A <solid> written before the layer's <gradient>.
ShapeLayer WithSolid(ShapeLayer layer, ColourValue solid)
{
    layer.solid = solid;
    return layer;
}

ShapeLayer Inset(ShapeLayer layer, LayerInsets insets)
{
    layer.insets = insets;
    return layer;
}

struct TranslucentCase {
    const char* name;
    int width, height;
    std::vector<ShapeLayer> layers;
};

// The shadow's layer list under a shape, as the background design builds it.
std::vector<ShapeLayer> OverShadow(ShapeLayer body, ColourValue shadowColour)
{
    return {SolidLayer(0x000000, {3, 3, 0, 0}, 0x55), SolidLayer(shadowColour, {2, 2, 1, 1}),
            Inset(std::move(body), {0, 0, 3, 3})};
}

std::vector<TranslucentCase> Cases()
{
    const ColourValue red = Argb(0xFFFF0000);
    const ColourValue blue = Argb(0xFF0000FF);
    return {
        {"half-opaque red to opaque blue, left to right",
         41,
         9,
         {GradientLayer(GradientKind::Linear, 0, Argb(0x80FF0000), std::nullopt, blue)}},
        {"transparent red to opaque blue passes through half-opaque blue",
         41,
         9,
         {GradientLayer(GradientKind::Linear, 0, Argb(0x00FF0000), std::nullopt, blue)}},
        {"a translucent solid before an opaque gradient fades the gradient",
         41,
         9,
         {WithSolid(GradientLayer(GradientKind::Linear, 0, red, Argb(0xFF00FF00), blue), Argb(0x60123456))}},
        {"a translucent solid before a translucent gradient over an opaque layer",
         40,
         20,
         {SolidLayer(Argb(0xFF3366CC), {6, 0, 6, 0}),
          WithSolid(GradientLayer(GradientKind::Linear, 270, Argb(0x80FF0000), std::nullopt, Argb(0xE000FFFF)),
                    Argb(0xA0FFFFFF))}},
        {"three translucent colours, top to bottom",
         7,
         51,
         {GradientLayer(GradientKind::Linear, 270, Argb(0xC000FF00), Argb(0x20FF00FF), Argb(0xFF000000))}},
        {"radial, translucent at its centre",
         41,
         31,
         {GradientLayer(GradientKind::Radial, 0, Argb(0x1000A0FF), std::nullopt, Argb(0xE0804000), 14)}},
        {"sweep, three translucent colours",
         41,
         31,
         {GradientLayer(GradientKind::Sweep, 0, Argb(0x40FF0000), Argb(0xFF00FF00), Argb(0x800000FF))}},
        {"translucent stroke over an opaque gradient",
         40,
         20,
         {Stroked(GradientLayer(GradientKind::Linear, 0, red, std::nullopt, blue), Argb(0x8000FF00), 3)}},
        {"translucent stroke over a translucent gradient, both over an opaque layer",
         40,
         20,
         {SolidLayer(Argb(0xFF3366CC), {6, 0, 6, 0}),
          Stroked(GradientLayer(GradientKind::Linear, 270, Argb(0x60FF0000), std::nullopt, Argb(0xA0FFFF00)),
                  Argb(0x50000000), 4)}},
        {"translucent gradient over the shadow layers", 40, 30,
         OverShadow(GradientLayer(GradientKind::Linear, 0, Argb(0x80FF0000), Argb(0xC0FFFFFF), Argb(0x400000FF)),
                    Argb(0xFFC0C0C0))},
        {"translucent solid and stroke over a translucent shadow colour", 40, 30,
         OverShadow(Stroked(SolidLayer(Argb(0x903366CC)), Argb(0x60C00000), 2), Argb(0x8020A020))},
        {"a translucent solid colour on a translucent layer: the alphas multiply",
         20,
         10,
         {SolidLayer(Argb(0x80204080), {}, 0x80)}},
        {"fully transparent colours leave white",
         30,
         20,
         {Stroked(GradientLayer(GradientKind::Linear, 0, Argb(0x00FF0000), Argb(0x0000FF00), Argb(0x000000FF)),
                  Argb(0x00000000), 3),
          SolidLayer(Argb(0x00000000), {4, 4, 4, 4}),
          Stroked(SolidLayer(Argb(0x00FF00FF), {8, 8, 8, 8}), Argb(0x0000FFFF), 2)}},
    };
}

int ChannelDifference(ColourValue a, ColourValue b)
{
    int most = 0;
    for (int shift : {0, 8, 16})
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return most;
}

} // namespace

TEST(TranslucentColours, BlendAsAndroidLaysThemOnWhite)
{
    for (const TranslucentCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const GradientShape shape{c.width, c.height, c.layers, {}};
        // On a white canvas, and cleared first from an earlier picture: what a
        // translucent layer is laid on must be cleared, not left as it was.
        Canvas painted(c.width, c.height);
        PaintGradientShape(painted, shape);
        Canvas cleared(c.width, c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                cleared.setPixel(x, y, static_cast<ColourValue>(x * 0x0A0305 + y * 0x030B11) & 0xFFFFFF);
        ClearAndPaintGradientShape(cleared, shape);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const ColourValue expected = ReferencePixel(shape, x, y);
                ASSERT_LE(ChannelDifference(painted.pixel(x, y), expected), 1)
                    << "at " << x << "," << y << std::hex << ": " << painted.pixel(x, y) << ", expected " << expected;
                ASSERT_EQ(cleared.pixel(x, y), painted.pixel(x, y)) << "cleared, at " << x << "," << y;
            }
    }
}
