/*
 * Paints a gradient shape onto the preview canvas, bordered as the page on show asks, then has the
 * canvas widget redraw.
 */
#include "preview/preview_canvas.h"

#include "app/main_window.h"
#include "platform/canvas_widget.h"
#include "platform/tab_control.h"
#include "preview/gradient_painter.h"

#include <QCheckBox>

bool BorderWantedOnPage(MainWindow& window)
{
    if (window.c.高级选择夹6->currentIndex() == 0)
        return window.c.选择框6->isChecked();
    return window.c.选择框_点击边框->isChecked();
}

void PaintGradientShape(MainWindow& window, const GradientShape& shape)
{
    PaintGradientShape(window.c.画板_xml->canvas(), shape, BorderWantedOnPage(window));
    // The redraw comes only after painting, so it shows the finished shape.
    window.c.画板_xml->update();
}
