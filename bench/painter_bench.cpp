// The preview painter in each of its modes against a bare gradient fill, on
// the largest preview canvas. Run them in one go so that they share the
// machine's state.
#include "design/painter_input.h"
#include "preview/gradient_painter.h"
#include "preview/preview_shapes.h"

#include <array>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int Width = 176;
constexpr int Height = 232;
constexpr QSize Size(Width, Height);

BackgroundDesign Classic()
{
    BackgroundDesign d;
    d.radiusDp = 50;
    d.border = true;
    d.centre = true;
    return d;
}

// While a colour is dragged the preview repaints the same geometry in new
// colours: each row paints the design with its start colour changing from one
// paint to the next.
std::array<BackgroundDesign, 2> Recoloured(BackgroundDesign d)
{
    std::array<BackgroundDesign, 2> designs{d, d};
    designs[1].startColour ^= 0x204060;
    return designs;
}

void BareFill(benchmark::State& state)
{
    const std::array<BackgroundDesign, 2> designs = Recoloured(Classic());
    Canvas canvas(Width, Height);
    std::size_t i = 0;
    for (auto _ : state) {
        const BackgroundDesign& d = designs[i++ % designs.size()];
        canvas.fillGradient({0, 0, Width, Height}, GradientDirection::LeftToRight, d.startColour, d.centreColour,
                            d.endColour);
        benchmark::ClobberMemory();
    }
}

void PaintShapes(benchmark::State& state, const std::vector<GradientShape>& shapes, bool preview = false)
{
    Canvas canvas(Width, Height);
    std::size_t i = 0;
    for (auto _ : state) {
        const GradientShape& shape = shapes[i++ % shapes.size()];
        if (preview)
            PaintPreview(canvas, shape);
        else
            PaintGradientShape(canvas, shape);
        benchmark::ClobberMemory();
    }
}

void Paint(benchmark::State& state, const BackgroundDesign& d, bool preview = false)
{
    std::vector<GradientShape> shapes;
    for (const BackgroundDesign& recoloured : Recoloured(d))
        shapes.push_back(BackgroundShape(recoloured, Size));
    PaintShapes(state, shapes, preview);
}

// The first paint of a geometry, as when a corner, the border or the shadow is
// changed: five radii in turn, more than the painter keeps its work for.
void PaintNewGeometry(benchmark::State& state, BackgroundDesign d)
{
    std::vector<GradientShape> shapes;
    for (int radius : {50, 48, 46, 44, 42}) {
        d.radiusDp = radius;
        shapes.push_back(BackgroundShape(d, Size));
    }
    PaintShapes(state, shapes);
}

// R = 50 on all four corners, a 1dp border, three colours left to right.
void ClassicShape(benchmark::State& state)
{
    Paint(state, Classic());
}

// The same, cleared first as the window's preview does.
void ClassicPreview(benchmark::State& state)
{
    Paint(state, Classic(), true);
}

void CornerSetShape(benchmark::State& state)
{
    BackgroundDesign d = Classic();
    d.corners = CornerSet::BottomRight;
    Paint(state, d);
}

void CustomCorners(benchmark::State& state)
{
    BackgroundDesign d = Classic();
    d.corners = CornerSet::Custom;
    d.customRadii = {8, 12, 16, 28};
    Paint(state, d);
}

// The widest border, dashed.
BackgroundDesign DashedWide()
{
    BackgroundDesign d = Classic();
    d.borderStyle = {20, 6, 3};
    return d;
}

BackgroundDesign WithShadow()
{
    BackgroundDesign d = Classic();
    d.shadow = true;
    return d;
}

void DashedWideBorder(benchmark::State& state)
{
    Paint(state, DashedWide());
}

void Shadow(benchmark::State& state)
{
    Paint(state, WithShadow());
}

void ClassicNewGeometry(benchmark::State& state)
{
    PaintNewGeometry(state, Classic());
}

void DashedWideBorderNewGeometry(benchmark::State& state)
{
    PaintNewGeometry(state, DashedWide());
}

void ShadowNewGeometry(benchmark::State& state)
{
    PaintNewGeometry(state, WithShadow());
}

// The same gradient over the whole canvas with no corners, border or shadow:
// the baseline for a gradient whose colour is worked out pixel by pixel.
void KindFill(benchmark::State& state, BackgroundDesign d)
{
    d.radiusDp = 0;
    d.border = false;
    d.shadow = false;
    Paint(state, d);
}

BackgroundDesign DiagonalDesign()
{
    BackgroundDesign d = Classic();
    d.direction = Direction::TopLeftToBottomRight;
    return d;
}

BackgroundDesign OfType(GradientType type)
{
    BackgroundDesign d = Classic();
    d.gradientType = type;
    return d;
}

void DiagonalFill(benchmark::State& state)
{
    KindFill(state, DiagonalDesign());
}

void RadialFill(benchmark::State& state)
{
    KindFill(state, OfType(GradientType::Radial));
}

void SweepFill(benchmark::State& state)
{
    KindFill(state, OfType(GradientType::Sweep));
}

void Diagonal(benchmark::State& state)
{
    Paint(state, DiagonalDesign());
}

void Radial(benchmark::State& state)
{
    Paint(state, OfType(GradientType::Radial));
}

void Sweep(benchmark::State& state)
{
    Paint(state, OfType(GradientType::Sweep));
}

} // namespace

// Reading the painter's input from the exported document, as every repaint
// of a changed design does before it paints.
void ShapeFromDocument(benchmark::State& state)
{
    BackgroundDesign d = Classic();
    d.shadow = true;
    const std::array<BackgroundDesign, 2> designs = Recoloured(d);
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(BackgroundShape(designs[i++ % designs.size()], Size));
}

BENCHMARK(BareFill);
BENCHMARK(ShapeFromDocument);
BENCHMARK(ClassicShape);
BENCHMARK(ClassicPreview);
BENCHMARK(CornerSetShape);
BENCHMARK(CustomCorners);
BENCHMARK(DashedWideBorder);
BENCHMARK(Shadow);
BENCHMARK(ClassicNewGeometry);
BENCHMARK(DashedWideBorderNewGeometry);
BENCHMARK(ShadowNewGeometry);
BENCHMARK(DiagonalFill);
BENCHMARK(Diagonal);
BENCHMARK(RadialFill);
BENCHMARK(Radial);
BENCHMARK(SweepFill);
BENCHMARK(Sweep);
