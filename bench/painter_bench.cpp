// The preview painter in each of its modes against a bare gradient fill, on
// the largest preview canvas. Run them in one go so that they share the
// machine's state.
#include "design/painter_input.h"
#include "preview/gradient_painter.h"
#include "preview/preview_shapes.h"

#include <benchmark/benchmark.h>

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

void BareFill(benchmark::State& state)
{
    const BackgroundDesign d = Classic();
    Canvas canvas(Width, Height);
    for (auto _ : state) {
        canvas.fillGradient({0, 0, Width, Height}, GradientDirection::LeftToRight, d.startColour, d.centreColour,
                            d.endColour);
        benchmark::ClobberMemory();
    }
}

void Paint(benchmark::State& state, const GradientShape& shape)
{
    Canvas canvas(Width, Height);
    for (auto _ : state) {
        PaintGradientShape(canvas, shape);
        benchmark::ClobberMemory();
    }
}

// R = 50 on all four corners, a 1dp border, three colours left to right.
void ClassicShape(benchmark::State& state)
{
    Paint(state, BackgroundShape(Classic(), Size));
}

// The same, cleared first as the window's preview does.
void ClassicPreview(benchmark::State& state)
{
    const GradientShape shape = BackgroundShape(Classic(), Size);
    Canvas canvas(Width, Height);
    for (auto _ : state) {
        PaintPreview(canvas, shape);
        benchmark::ClobberMemory();
    }
}

void CornerSetShape(benchmark::State& state)
{
    BackgroundDesign d = Classic();
    d.corners = CornerSet::BottomRight;
    Paint(state, BackgroundShape(d, Size));
}

void CustomCorners(benchmark::State& state)
{
    BackgroundDesign d = Classic();
    d.corners = CornerSet::Custom;
    d.customRadii = {8, 12, 16, 28};
    Paint(state, BackgroundShape(d, Size));
}

// The widest border, dashed.
void DashedWideBorder(benchmark::State& state)
{
    BackgroundDesign d = Classic();
    d.borderStyle = {20, 6, 3};
    Paint(state, BackgroundShape(d, Size));
}

void Shadow(benchmark::State& state)
{
    BackgroundDesign d = Classic();
    d.shadow = true;
    Paint(state, BackgroundShape(d, Size));
}

// The same gradient over the whole canvas with no corners, border or shadow:
// the baseline for a gradient whose colour is worked out pixel by pixel.
void KindFill(benchmark::State& state, BackgroundDesign d)
{
    d.radiusDp = 0;
    d.border = false;
    d.shadow = false;
    Paint(state, BackgroundShape(d, Size));
}

void DiagonalFill(benchmark::State& state)
{
    BackgroundDesign d = Classic();
    d.direction = Direction::TopLeftToBottomRight;
    KindFill(state, d);
}

void RadialFill(benchmark::State& state)
{
    BackgroundDesign d = Classic();
    d.gradientType = GradientType::Radial;
    KindFill(state, d);
}

void SweepFill(benchmark::State& state)
{
    BackgroundDesign d = Classic();
    d.gradientType = GradientType::Sweep;
    KindFill(state, d);
}

void Diagonal(benchmark::State& state)
{
    BackgroundDesign d = Classic();
    d.direction = Direction::TopLeftToBottomRight;
    Paint(state, BackgroundShape(d, Size));
}

void Radial(benchmark::State& state)
{
    BackgroundDesign d = Classic();
    d.gradientType = GradientType::Radial;
    Paint(state, BackgroundShape(d, Size));
}

void Sweep(benchmark::State& state)
{
    BackgroundDesign d = Classic();
    d.gradientType = GradientType::Sweep;
    Paint(state, BackgroundShape(d, Size));
}

} // namespace

BENCHMARK(BareFill);
BENCHMARK(ClassicShape);
BENCHMARK(ClassicPreview);
BENCHMARK(CornerSetShape);
BENCHMARK(CustomCorners);
BENCHMARK(DashedWideBorder);
BENCHMARK(Shadow);
BENCHMARK(DiagonalFill);
BENCHMARK(Diagonal);
BENCHMARK(RadialFill);
BENCHMARK(Radial);
BENCHMARK(SweepFill);
BENCHMARK(Sweep);
