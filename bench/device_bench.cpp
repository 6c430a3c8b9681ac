// One repaint of the device preview: a 360 x 56 dp bar at xxhdpi (1080 x 168
// px) with a gradient, corners and a border, as a colour drag repaints it,
// without and with a label over it. Needs no display.
#include "design/painter_input.h"
#include "preview/device_picture.h"

#include <QGuiApplication>
#include <array>
#include <benchmark/benchmark.h>

namespace {

constexpr QSize BarDp(360, 56);

std::array<BackgroundDesign, 2> Bars(bool dashed)
{
    BackgroundDesign d;
    d.radiusDp = 20;
    d.border = true;
    d.centre = true;
    if (dashed)
        d.borderStyle = {2, 6, 3}; // about 90 dashes, each cut and stroked on its own
    std::array<BackgroundDesign, 2> designs{d, d};
    // A drag changes the colour from one repaint to the next.
    designs[1].startColour ^= 0x204060;
    return designs;
}

void Repaint(benchmark::State& state, bool labelled, bool dashed = false)
{
    const std::array<BackgroundDesign, 2> designs = Bars(dashed);
    DeviceView view;
    view.density = 3;
    if (labelled)
        view.label = DeviceLabel{QStringLiteral("Inbox · 收件箱"), 0xFFFFFF, 20};
    std::size_t i = 0;
    for (auto _ : state) {
        // The shape is derived afresh each time, as the window does.
        const DevicePicture picture = PaintDevicePicture(BackgroundShape(designs[i++ % designs.size()], BarDp), view);
        benchmark::DoNotOptimize(picture.image.constBits());
    }
}

void DevicePreviewBarXxhdpi(benchmark::State& state)
{
    Repaint(state, false);
}

void DevicePreviewBarXxhdpiLabelled(benchmark::State& state)
{
    Repaint(state, true);
}

void DevicePreviewDashedBarXxhdpi(benchmark::State& state)
{
    Repaint(state, false, true);
}

// The most dashes a view of the preview's sizes shows: a card at xxxhdpi
// (640 x 928 px) with a 1 dp dash and gap, about 400 dashes round its corners.
void DevicePreviewDenseDashesCardXxxhdpi(benchmark::State& state)
{
    BackgroundDesign d;
    d.radiusDp = 24;
    d.border = true;
    d.borderStyle = {3, 1, 1};
    d.gradientType = GradientType::Sweep;
    DeviceView view;
    view.density = 4;
    for (auto _ : state) {
        const DevicePicture picture = PaintDevicePicture(BackgroundShape(d, QSize(160, 232)), view);
        benchmark::DoNotOptimize(picture.image.constBits());
    }
}

} // namespace

BENCHMARK(DevicePreviewDenseDashesCardXxxhdpi)->Unit(benchmark::kMicrosecond);
BENCHMARK(DevicePreviewBarXxhdpi)->Unit(benchmark::kMicrosecond);
BENCHMARK(DevicePreviewBarXxhdpiLabelled)->Unit(benchmark::kMicrosecond);
BENCHMARK(DevicePreviewDashedBarXxhdpi)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // The label is drawn with the system's fonts, which need a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
