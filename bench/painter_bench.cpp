// The preview painter against the gradient fill it starts with, on the largest
// preview canvas. Run the three in one go so that they share the machine's state.
#include "preview/gradient_painter.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Width = 176;
constexpr int Height = 232;
constexpr int Radius = 50;

GradientShape PreviewShape(int cornerSet)
{
    GradientShape shape;
    shape.width = Width;
    shape.height = Height;
    shape.radius = Radius;
    shape.start = 0x00FF00;
    shape.centre = 0x00E080;
    shape.end = 0x80E000;
    shape.direction = GradientDirection::LeftToRight;
    shape.border = 0x000000;
    shape.cornerSet = cornerSet;
    return shape;
}

void GradientFillAlone(benchmark::State& state)
{
    const GradientShape shape = PreviewShape(0);
    Canvas canvas(Width, Height);
    for (auto _ : state) {
        canvas.fillGradient({0, 0, Width, Height}, shape.direction, shape.start, shape.centre, shape.end);
        benchmark::ClobberMemory();
    }
}

void Paint(benchmark::State& state, CornerPass cornerPass)
{
    const GradientShape shape = PreviewShape(static_cast<int>(state.range(0)));
    Canvas canvas(Width, Height);
    for (auto _ : state) {
        PaintGradientShape(canvas, shape, true, cornerPass);
        benchmark::ClobberMemory();
    }
}

void PaintGradientShapeSwept(benchmark::State& state)
{
    Paint(state, CornerPass::Swept);
}

void PaintGradientShapeLiteral(benchmark::State& state)
{
    Paint(state, CornerPass::Literal);
}

} // namespace

BENCHMARK(GradientFillAlone);
BENCHMARK(PaintGradientShapeSwept)->ArgName("cornerSet")->Arg(0)->Arg(8);
BENCHMARK(PaintGradientShapeLiteral)->ArgName("cornerSet")->Arg(0)->Arg(8);
