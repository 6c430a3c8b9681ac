#include "preview/gradient_painter.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr ColourValue White = 0xFFFFFF;
constexpr ColourValue Fill = 0x3366CC;
constexpr ColourValue Border = 0x0000C0;
constexpr ColourValue ShadowColour = 0x20A020;

ShapeLayer SolidLayer(ColourValue colour, CornerRadiiPx radii = {})
{
    ShapeLayer layer;
    layer.solid = colour;
    layer.radii = radii;
    return layer;
}

Canvas Painted(int width, int height, std::vector<ShapeLayer> layers)
{
    GradientShape shape;
    shape.width = width;
    shape.height = height;
    shape.layers = std::move(layers);
    Canvas canvas(width, height);
    PaintGradientShape(canvas, shape);
    return canvas;
}

// One letter per pixel of a row or column: B border, F fill, W white, ? other.
std::string Letters(const Canvas& canvas, int x, int y, int dx, int dy, int count)
{
    std::string letters;
    for (int i = 0; i < count; ++i, x += dx, y += dy) {
        const ColourValue c = canvas.pixel(x, y);
        letters += c == Border ? 'B' : c == Fill ? 'F' : c == White ? 'W' : '?';
    }
    return letters;
}

} // namespace

TEST(GradientPainter, ASolidBorderLiesInsideTheBoundsWithItsWholeWidth)
{
    // The stroke is centred on the outline inset by half its width, so a border
    // w wide covers the outermost w rows and columns, and the fill is under it.
    const struct {
        int width;
        const char* row; // row 0 and column 0 from the edge inwards
    } cases[] = {
        {1, "BFFFFFF"},
        {3, "BBBFFFF"},
        {4, "BBBBFFF"},
        {6, "BBBBBBF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        ShapeLayer layer = SolidLayer(Fill);
        layer.stroke = ShapeStroke{Border, c.width, 0, 0};
        const Canvas canvas = Painted(30, 20, {layer});
        EXPECT_EQ(Letters(canvas, 0, 10, 1, 0, 7), c.row);
        EXPECT_EQ(Letters(canvas, 29, 10, -1, 0, 7), c.row);
        EXPECT_EQ(Letters(canvas, 15, 0, 0, 1, 7), c.row);
        EXPECT_EQ(Letters(canvas, 15, 19, 0, -1, 7), c.row);
        EXPECT_EQ(canvas.pixel(0, 0), Border); // square corners, mitred
    }
}

TEST(GradientPainter, ARoundedBorderFollowsTheCornerCircle)
{
    // R = 10, width 4: the outline's corner circle has radius 10 about (12, 12),
    // so the stroke covers centres 8 to 12 pixels from it; the corner beyond it
    // stays white and the fill lies inside.
    ShapeLayer layer = SolidLayer(Fill, {10, 10, 10, 10});
    layer.stroke = ShapeStroke{Border, 4, 0, 0};
    const Canvas canvas = Painted(60, 40, {layer});
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const double d = std::hypot(x + 0.5 - 12, y + 0.5 - 12);
            const ColourValue expected = d > 12 ? White : d >= 8 ? Border : Fill;
            ASSERT_EQ(canvas.pixel(x, y), expected) << x << "," << y;
        }
}

TEST(GradientPainter, DashesRunAlongThePathFromItsStart)
{
    // No rounded corner: the path starts at the top-left corner of the outline
    // (1, 1) going right. Width 2, dash 4, gap 2: on where (x + 0.5 - 1) mod 6 < 4.
    // Row 0 is the stroke's outer half (white in the gaps), row 1 its inner
    // half over the fill. The dash that ends the path at the top-left corner
    // runs on into the first one, so the corner pixel is mitred.
    ShapeLayer layer = SolidLayer(Fill);
    layer.stroke = ShapeStroke{Border, 2, 4, 2};
    const Canvas canvas = Painted(40, 20, {layer});
    EXPECT_EQ(Letters(canvas, 0, 0, 1, 0, 21), "BBBBBWWBBBBWWBBBBWWBB");
    EXPECT_EQ(Letters(canvas, 0, 1, 1, 0, 21), "BBBBBFFBBBBFFBBBBFFBB");
    EXPECT_EQ(Letters(canvas, 0, 2, 1, 0, 4), "BBFF");
    // The left side is the path's last 18 pixels, going up from (1, 19) at
    // distance 94: row y is at 94 + 19 - (y + 0.5), on where that mod 6 < 4.
    std::string left;
    for (int y = 2; y < 18; ++y)
        left += std::fmod(94 + 19 - (y + 0.5), 6.0) < 4 ? 'B' : 'W';
    EXPECT_EQ(Letters(canvas, 0, 2, 0, 1, 16), left);
    EXPECT_NE(left.find('W'), std::string::npos);
}

TEST(GradientPainter, ARoundedDashedPathStartsAtTheBottomOfTheLeftSide)
{
    // R = 6, width 2, dash 3, gap 4 on 40 x 30: the outline runs from (1, 1) to
    // (39, 29) with corner radius 6; the path starts at (1, 23) going up, so the
    // left side's row y is at 23 - (y + 0.5) along it. (Started at the top-left
    // like a square path, the side would be 5.3 pixels further on in the pattern.)
    ShapeLayer layer = SolidLayer(Fill, {6, 6, 6, 6});
    layer.stroke = ShapeStroke{Border, 2, 3, 4};
    const Canvas canvas = Painted(40, 30, {layer});
    std::string expected;
    for (int y = 7; y < 23; ++y)
        expected += std::fmod(23 - (y + 0.5), 7.0) < 3 ? 'B' : 'W';
    EXPECT_EQ(Letters(canvas, 0, 7, 0, 1, 16), expected);
}

TEST(GradientPainter, ShadowLayersShowOffsetUnderTheShape)
{
    // The shadow's layer list on 40 x 30, square corners: translucent black
    // inset 3 from the left and top, the shadow colour inset 2, 2, 1, 1, the
    // shape inset 3 from the right and bottom.
    ShapeLayer dark = SolidLayer(0x000000);
    dark.insets = {3, 3, 0, 0};
    dark.solidAlpha = 0x55;
    ShapeLayer shadow = SolidLayer(ShadowColour);
    shadow.insets = {2, 2, 1, 1};
    ShapeLayer body = SolidLayer(Fill);
    body.insets = {0, 0, 3, 3};
    const Canvas canvas = Painted(40, 30, {dark, shadow, body});
    constexpr ColourValue Dark = 0xAAAAAA; // black at 0x55 over white
    const struct {
        int x, y;
        ColourValue colour;
    } points[] = {
        {0, 0, Fill},           {36, 26, Fill},         {37, 1, White},        {37, 2, ShadowColour},
        {38, 15, ShadowColour}, {39, 2, White},         {39, 3, Dark},         {39, 29, Dark},
        {1, 27, White},         {2, 27, ShadowColour},  {2, 28, ShadowColour}, {2, 29, White},
        {3, 29, Dark},          {38, 28, ShadowColour}, {38, 29, Dark},        {20, 28, ShadowColour},
    };
    for (const auto& p : points)
        EXPECT_EQ(canvas.pixel(p.x, p.y), p.colour) << "at " << p.x << "," << p.y;
}

TEST(GradientPainter, LayersAboveHideOnlyWhatTheyCover)
{
    // A translucent layer over a rounded one, then a smaller opaque one: every
    // pixel shows the topmost layer that covers it, blended where translucent.
    ShapeLayer base = SolidLayer(Fill, {8, 8, 8, 8});
    ShapeLayer veil = SolidLayer(0x000000, {4, 4, 4, 4});
    veil.solidAlpha = 0x80;
    veil.insets = {5, 5, 5, 5};
    ShapeLayer top = SolidLayer(ShadowColour, {3, 0, 3, 0});
    top.insets = {10, 12, 10, 12};
    const Canvas layered = Painted(50, 40, {base, veil, top});
    const Canvas baseOnly = Painted(50, 40, {base});
    const Canvas veilOnly = Painted(50, 40, {veil});
    const Canvas topOnly = Painted(50, 40, {top});
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x) {
            ColourValue expected = baseOnly.pixel(x, y);
            if (veilOnly.pixel(x, y) != White) {
                const auto half = [&](int shift) {
                    return ((((expected >> shift) & 0xFF) * 0x7F + 127) / 255) << shift;
                };
                expected = half(0) | half(8) | half(16);
            }
            if (topOnly.pixel(x, y) != White)
                expected = ShadowColour;
            ASSERT_EQ(layered.pixel(x, y), expected) << x << "," << y;
        }
}

TEST(GradientPainter, AStrokeOnlyLayerLeavesTheInsideAlone)
{
    ShapeLayer frame;
    frame.stroke = ShapeStroke{Border, 1, 0, 0};
    const Canvas canvas = Painted(20, 10, {SolidLayer(Fill), frame});
    EXPECT_EQ(Letters(canvas, 0, 5, 1, 0, 20), "BFFFFFFFFFFFFFFFFFFB");
}

TEST(GradientPainter, NoLayersLeaveTheCanvasAsItWas)
{
    Canvas canvas(10, 10, 0x123456);
    canvas.clear();
    GradientShape shape;
    shape.width = 10;
    shape.height = 10;
    PaintGradientShape(canvas, shape);
    EXPECT_EQ(canvas.pixel(5, 5), 0x123456);
}
