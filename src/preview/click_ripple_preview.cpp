/*
 * Paints the click and ripple designs on the preview canvas, read from the controls and handed to
 * PaintGradientShape. The click design is shown pressed while the left button is held on the
 * canvas, but only when the click page is current.
 */
#include "preview/click_ripple_preview.h"

#include "app/design_controls.h"
#include "app/main_window.h"
#include "design/painter_input.h"
#include "platform/canvas_widget.h"
#include "platform/tab_control.h"
#include "preview/preview_canvas.h"

#include <QComboBox>

namespace {

// Index of the click page in 高级选择夹6, checked by the press and release handlers.
constexpr int ClickPage = 1; // "xml点击渐变"

} // namespace

void PaintClickPreview(MainWindow& window, bool pressed)
{
    const MainControls& c = window.c;
    Canvas& canvas = c.画板_xml->canvas();
    canvas.clear();
    c.画板_xml->update();

    // A direction list without a selection, which only the program can make, paints nothing.
    if (c.组合框_渐变方向->currentIndex() < 0)
        return;
    // The pressed flag goes to ClickShape, which picks the design's state.
    PaintGradientShape(window, ClickShape(ReadClickDesign(c), QSize(canvas.width(), canvas.height()), pressed));
}

void PaintRipplePreview(MainWindow& window)
{
    const MainControls& c = window.c;
    Canvas& canvas = c.画板_xml->canvas();
    canvas.clear();

    PaintGradientShape(window, RippleShape(ReadRippleDesign(c), QSize(canvas.width(), canvas.height())));
}

void PreviewCanvasPressed(MainWindow& window)
{
    if (window.c.高级选择夹6->currentIndex() == ClickPage)
        PaintClickPreview(window, true);
}

void PreviewCanvasReleased(MainWindow& window)
{
    if (window.c.高级选择夹6->currentIndex() == ClickPage)
        PaintClickPreview(window, false);
}
