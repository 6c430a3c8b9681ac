/*
 * Turns each page's design into a gradient shape sized to the preview canvas, paints it into the
 * canvas, then asks the widget to repaint. Changing the preview shape moves and resizes the canvas
 * widget and has the live refresher repaint at once; presses on the canvas repaint only on the
 * click page.
 */
#include "app/previews.h"

#include "app/background_page.h"
#include "app/click_page.h"
#include "app/live_feedback.h"
#include "app/main_window.h"
#include "app/ripple_page.h"
#include "design/painter_input.h"
#include "preview/preview_shapes.h"
#include "widgets/canvas_widget.h"

#include <QComboBox>

namespace {

QSize CanvasSize(const MainWindow& window)
{
    // The size is read from the canvas each time, so every preview follows the canvas's current
    // dimensions.
    const Canvas& canvas = window.c.preview->canvas();
    return {canvas.width(), canvas.height()};
}

void Show(MainWindow& window, const GradientShape& shape)
{
    PaintPreview(window.c.preview->canvas(), shape);
    window.c.preview->update();
}

} // namespace

void PaintBackgroundPreview(MainWindow& window)
{
    Show(window, BackgroundShape(window.c.background->design(), CanvasSize(window)));
}

void PaintClickPreview(MainWindow& window, bool pressed)
{
    Show(window, ClickShape(window.c.click->design(), CanvasSize(window), pressed));
}

void PaintRipplePreview(MainWindow& window)
{
    Show(window, RippleShape(window.c.ripple->design(), CanvasSize(window)));
}

void ChangePreviewShape(MainWindow& window)
{
    window.c.preview->setGeometry(PreviewShapeGeometry(window.c.previewShapeList->currentIndex()));
    window.live->refreshNow();
}

void PreviewCanvasPressed(MainWindow& window)
{
    if (window.pageOnShow() == DesignKind::Click)
        PaintClickPreview(window, true);
}

void PreviewCanvasReleased(MainWindow& window)
{
    if (window.pageOnShow() == DesignKind::Click)
        PaintClickPreview(window, false);
}
