// A drag through the palette with the preview following it: how many repaints
// each pass of the event loop makes, and what one repaint costs.
#include "app/live_feedback.h"
#include "app/main_window.h"
#include "app/xml_view.h"
#include "colour/palette_fill.h"
#include "desktop/scripted_platform.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// Set by main before any benchmark runs and cleared after them. The benchmarks dereference it
// without a check, so they run only under this main.
MainWindow* Window = nullptr;

// sendEvent delivers the event synchronously, so the grid has handled the press or move before
// Send returns. The global position is mapped from the viewport point.
void Send(QWidget* viewport, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, viewport->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// 200 cells, row by row, each move followed by one pass of the event loop as
// the window system would deliver them.
void PaletteDrag200(benchmark::State& state)
{
    QTableWidget& grid = *Window->c.paletteGrid;
    QWidget* viewport = grid.viewport();
    // Cell n lies at row 1 + n / 6, column n % 6. For example, n = 13 is row 3, column 1. The
    // rectangle is in viewport coordinates, which is why each move first scrolls its cell into
    // view.
    const auto centre = [&grid](int n) { return QPointF(grid.visualItemRect(grid.item(1 + n / 6, n % 6)).center()); };
    long long passes = 0;
    long long repaints = 0;
    long long worstPass = 0;
    for (auto _ : state) {
        // Returning to the top keeps cell 0 visible for the press in every iteration.
        grid.scrollToTop();
        const long long before = Window->live->refreshCount();
        Send(viewport, QEvent::MouseButtonPress, centre(0), Qt::LeftButton, Qt::LeftButton);
        for (int n = 1; n < 200; ++n) {
            grid.scrollToItem(grid.item(1 + n / 6, n % 6));
            const long long start = Window->live->refreshCount();
            Send(viewport, QEvent::MouseMove, centre(n), Qt::NoButton, Qt::LeftButton);
            QCoreApplication::processEvents();
            // Counts the repaints that one move and one pass of the event loop cause. The worst
            // case is kept across every iteration.
            worstPass = std::max(worstPass, Window->live->refreshCount() - start);
            ++passes;
        }
        Send(viewport, QEvent::MouseButtonRelease, centre(199), Qt::LeftButton, Qt::NoButton);
        QCoreApplication::processEvents();
        repaints += Window->live->refreshCount() - before;
    }
    // Each iteration adds 199 passes. The max guards against dividing by zero when no iteration
    // ran.
    state.counters["repaints_per_pass"] = double(repaints) / double(std::max(passes, 1LL));
    state.counters["most_in_one_pass"] = double(worstPass);
    // The history is not reset between iterations, so this counts the steps left by every drag.
    state.counters["undo_steps"] = double(Window->live->history(DesignKind::Background)->count());
}

// One repaint of the preview and the XML view, as a change makes it.
void RepaintWithXmlView(benchmark::State& state)
{
    // The view is shown once and never hidden. RepaintAlone, registered first, runs before this
    // row.
    Window->live->showXmlView();
    for (auto _ : state)
        Window->live->refreshNow();
}

void RepaintAlone(benchmark::State& state)
{
    if (Window->live->xmlView())
        Window->live->xmlView()->hide();
    for (auto _ : state)
        Window->live->refreshNow();
}

BENCHMARK(PaletteDrag200)->Unit(benchmark::kMillisecond);
BENCHMARK(RepaintAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(RepaintWithXmlView)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir temp;
    if (!temp.isValid())
        return 1;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, temp.path());
    ScriptedPlatform platform;
    platform.runFolder = temp.path();
    platform.desktop = QDir(temp.path()).filePath(QStringLiteral("desktop"));
    MainWindow window(platform);
    Window = &window;
    // The palette grid's cells are filled over passes of the event loop. Waiting here ensures the
    // drag finds every cell it looks up, and the extra pass flushes what the fill left queued.
    while (!window.paletteFill->finished())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Cleared before the window is destroyed at the end of main.
    Window = nullptr;
    return 0;
}
