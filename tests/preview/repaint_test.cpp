// The painter keeps what it worked out from a shape's geometry for the next
// paint of the same geometry. A repaint must look exactly as the first paint
// of that shape would, whatever was painted before it.
#include "preview/gradient_painter.h"
#include "preview/rounded_rect.h"

#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace {

constexpr int Width = 90;
constexpr int Height = 70;
constexpr ColourValue Grey = 0x808080;

GradientShape Base()
{
    ShapeLayer shadow;
    shadow.solid = 0x000000;
    shadow.solidAlpha = 40;
    shadow.radii = {12, 12, 12, 12};
    shadow.insets = {2, 2, 0, 0};
    ShapeLayer shape;
    shape.gradient =
        GradientFill{.kind = GradientKind::Linear, .angle = 0, .start = 0xFF0000, .centre = 0x00FF00, .end = 0x0000FF};
    shape.radii = {12, 12, 12, 12};
    shape.insets = {0, 0, 2, 2};
    shape.stroke = ShapeStroke{0x202020, 3, 5, 2};
    return {Width, Height, {shadow, shape}, {}};
}

// Each differs from the base in one thing that decides which pixels are painted.
std::vector<GradientShape> Variants()
{
    std::vector<GradientShape> v(17, Base());
    v[1].layers[1].radii.bottomLeft = 20;
    v[2].layers[1].insets.top = 1;
    v[3].layers[1].stroke->width = 4;
    v[4].layers[1].stroke->dash = 6;
    v[5].layers[1].stroke->gap = 3;
    v[6].layers[1].stroke->dash = 0;
    v[7].layers[1].stroke.reset();
    v[8].layers[0].solidAlpha = 255;
    v[9].layers[0].solidAlpha = 0;
    v[10].height = Height - 9;
    v[11].layers[1].gradient.reset(); // a stroke alone
    // A solid top layer hides what lies under it only while it is opaque.
    for (int i : {12, 13}) {
        v[i].layers[1].gradient.reset();
        v[i].layers[1].solid = 0x3366CC;
        v[i].layers[1].solidAlpha = i == 12 ? 255 : 120;
    }
    // So do a solid stroke and a gradient, each painted just after the same
    // shape opaque (v[0] comes after the last variant).
    v[14].layers[1].stroke->dash = 0;
    v[15] = v[14];
    v[15].layers[1].stroke->colour = WithColourAlpha(0x202020, 128);
    v[16].layers[1].gradient->end = WithColourAlpha(0x0000FF, 200);
    return v;
}

// The shape painted by a thread that has painted nothing before.
Canvas FirstPaint(const GradientShape& shape, bool clear)
{
    Canvas canvas(Width, Height, Grey);
    std::thread([&] {
        if (clear)
            ClearAndPaintGradientShape(canvas, shape);
        else
            PaintGradientShape(canvas, shape);
    }).join();
    return canvas;
}

void ExpectSame(const Canvas& painted, const Canvas& expected)
{
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            ASSERT_EQ(painted.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
}

// Every pixel worked out on its own: each layer's fill then its stroke in
// turn over what the canvas held, by whether the pixel's centre lies in the
// fill or stroke, laid on at its alpha. Solid fills (and gradients of one
// colour) only.
Canvas Reference(const GradientShape& shape, const Canvas& before)
{
    Canvas canvas = before;
    for (const ShapeLayer& layer : shape.layers) {
        const double half = layer.stroke ? layer.stroke->width / 2.0 : 0.0;
        const LayerInsets& in = layer.insets;
        const CornerRadiiPx& r = layer.radii;
        const RoundedRect path = FittedRoundedRect(
            in.left + half, in.top + half, shape.width - in.right - half, shape.height - in.bottom - half,
            {double(r.topLeft), double(r.topRight), double(r.bottomRight), double(r.bottomLeft)});
        const RoundedRect outer = StrokeOuter(path, half);
        const RoundedRect inner = StrokeInner(path, half);
        const bool dashed = layer.stroke && layer.stroke->dash > 0 && layer.stroke->gap > 0;
        const DashedOutline dashes(path, half, dashed ? layer.stroke->dash : 0, dashed ? layer.stroke->gap : 0);
        const std::optional<ColourValue> fill = layer.gradient ? std::optional(layer.gradient->start) : layer.solid;
        // A solid colour's alpha times the layer's, rounded.
        const int alpha = !fill            ? 0
                          : layer.gradient ? ColourAlpha(*fill)
                                           : (ColourAlpha(*fill) * layer.solidAlpha + 127) / 255;
        const auto blend = [&](int x, int y, ColourValue above, int share) {
            const ColourValue below = canvas.pixel(x, y);
            ColourValue blended = 0;
            for (int shift : {0, 8, 16}) {
                const int a = (above >> shift) & 0xFF;
                const int b = (below >> shift) & 0xFF;
                blended |= static_cast<ColourValue>((a * share + b * (255 - share) + 127) / 255) << shift;
            }
            canvas.setPixel(x, y, blended);
        };
        for (int y = 0; y < shape.height; ++y)
            for (int x = 0; x < shape.width; ++x) {
                const double px = x + 0.5;
                const double py = y + 0.5;
                if (alpha > 0 && path.contains(px, py))
                    blend(x, y, *fill, alpha);
                if (half > 0 && outer.contains(px, py) && !inner.containsStrictly(px, py) &&
                    (!dashed || dashes.covers(px, py)))
                    blend(x, y, layer.stroke->colour, ColourAlpha(layer.stroke->colour));
            }
    }
    return canvas;
}

} // namespace

TEST(Repaint, RowsPaintedAlikeStillShowWhatEachRowHeld)
{
    // Rows whose runs are the same may be painted from the row above; where
    // nothing opaque covers them, each row's own pixels must still show.
    GradientShape shape = Base();
    shape.layers[1].gradient->centre = shape.layers[1].gradient->end = shape.layers[1].gradient->start;
    for (const bool dashed : {false, true}) {
        SCOPED_TRACE(dashed ? "dashed" : "solid");
        shape.layers[1].stroke->dash = dashed ? 5 : 0;
        Canvas before(Width, Height);
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                before.setPixel(x, y, static_cast<ColourValue>(x * 0x030507 + y * 0x0B0D11) & 0xFFFFFF);
        Canvas canvas = before;
        PaintGradientShape(canvas, shape);
        ExpectSame(canvas, Reference(shape, before));
        // A preview clears first: the same over the background.
        ClearAndPaintGradientShape(canvas, shape);
        Canvas cleared = before;
        cleared.clear();
        ExpectSame(canvas, Reference(shape, cleared));
    }
}

TEST(Repaint, EveryChangeOfGeometryIsPaintedAsItsFirstPaintWould)
{
    const std::vector<GradientShape> variants = Variants();
    for (bool clear : {false, true}) {
        // Back and forth between the variants, more of them than are kept.
        for (int round = 0; round < 2; ++round)
            for (std::size_t i = 0; i < variants.size(); ++i) {
                SCOPED_TRACE(testing::Message() << "variant " << i << (clear ? " cleared" : ""));
                Canvas canvas(Width, Height, Grey);
                if (clear)
                    ClearAndPaintGradientShape(canvas, variants[i]);
                else
                    PaintGradientShape(canvas, variants[i]);
                ExpectSame(canvas, FirstPaint(variants[i], clear));
            }
    }
}

TEST(Repaint, NewColoursOnTheSameGeometryAreAllPainted)
{
    GradientShape shape = Base();
    Canvas canvas(Width, Height, Grey);
    PaintGradientShape(canvas, shape);
    shape.layers[0].solid = 0x102030;
    shape.layers[0].solidAlpha = 90; // still translucent
    shape.layers[1].gradient->start = 0x00FFFF;
    shape.layers[1].stroke->colour = 0xFFFF00;
    canvas.clear();
    PaintGradientShape(canvas, shape);
    ExpectSame(canvas, FirstPaint(shape, false));
    // The dashes show in the new colour, none in the old.
    int newStroke = 0;
    int oldStroke = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            newStroke += canvas.pixel(x, y) == 0xFFFF00;
            oldStroke += canvas.pixel(x, y) == 0x202020;
        }
    EXPECT_GT(newStroke, 0);
    EXPECT_EQ(oldStroke, 0);
}

TEST(Repaint, LayerStacksDrawnAtRandomMatchThePixelReference)
{
    // One to three layers of every kind (opaque, translucent, invisible, a
    // gradient, none), with solid or dashed strokes or none, any colour of
    // them maybe translucent, over a canvas whose every pixel differs; painted
    // first, then again in new colours (on every other shape with the strokes'
    // opacity turned over), on the canvas as it was and cleared.
    std::mt19937 random(777);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const auto colour = [&] { return static_cast<ColourValue>(pick(0, 0xFFFFFF)); };
    const auto paint = [&] {
        const ColourValue c = colour();
        return pick(0, 2) ? c : WithColourAlpha(c, pick(0, 3) ? pick(1, 254) : 0);
    };
    for (int n = 0; n < 400; ++n) {
        const int width = pick(3, 120);
        const int height = pick(3, 120);
        GradientShape shape{width, height, {}, {}};
        const CornerRadiiPx shared{pick(0, 40), pick(0, 40), pick(0, 40), pick(0, 40)};
        for (int i = pick(1, 3); i > 0; --i) {
            ShapeLayer layer;
            layer.radii = pick(0, 1) ? shared : CornerRadiiPx{pick(0, 40), pick(0, 40), pick(0, 40), pick(0, 40)};
            layer.insets = {pick(0, 4), pick(0, 4), pick(0, 4), pick(0, 4)};
            switch (pick(0, 3)) {
            case 0:
                layer.solid = paint();
                break;
            case 1:
                layer.solid = paint();
                layer.solidAlpha = pick(0, 3) ? pick(1, 254) : 0;
                break;
            case 2: {
                // One colour: the reference knows no blends along a gradient.
                const ColourValue c = paint();
                layer.gradient = GradientFill{.angle = pick(0, 1) * 180, .start = c, .centre = c, .end = c};
                break;
            }
            default:
                break;
            }
            if (pick(0, 2) == 0)
                layer.stroke = ShapeStroke{paint(), pick(1, 8), pick(0, 1) ? pick(1, 6) : 0, pick(1, 5)};
            shape.layers.push_back(layer);
        }
        Canvas before(width, height, colour());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                before.setPixel(x, y, static_cast<ColourValue>(x * 0x030507 + y * 0x0B0D11 + n) & 0xFFFFFF);
        for (const char* paint : {"first", "recoloured"}) {
            for (const bool clear : {false, true}) {
                SCOPED_TRACE(testing::Message() << "shape " << n << ", " << paint << (clear ? ", cleared" : ""));
                Canvas canvas = before;
                Canvas start = before;
                if (clear) {
                    ClearAndPaintGradientShape(canvas, shape);
                    start.clear();
                } else {
                    PaintGradientShape(canvas, shape);
                }
                const Canvas expected = Reference(shape, start);
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x)
                        ASSERT_EQ(canvas.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
            }
            for (ShapeLayer& layer : shape.layers) {
                if (layer.solid)
                    layer.solid = *layer.solid ^ 0x123456;
                if (layer.gradient) {
                    const ColourValue c = layer.gradient->start ^ 0x654321;
                    layer.gradient->start = layer.gradient->end = c;
                    layer.gradient->centre = c;
                }
                if (layer.stroke) {
                    layer.stroke->colour ^= 0x0F0F0F;
                    if (n % 2)
                        layer.stroke->colour =
                            WithColourAlpha(layer.stroke->colour, ColourAlpha(layer.stroke->colour) == 255 ? 150 : 255);
                }
            }
        }
    }
}
