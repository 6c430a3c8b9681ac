#include "preview/background_preview.h"

#include "app/design_controls.h"
#include "app/main_window.h"
#include "design/painter_input.h"
#include "platform/canvas_widget.h"
#include "platform/tab_control.h"
#include "preview/click_ripple_preview.h"
#include "preview/preview_canvas.h"

#include <QComboBox>
#include <QRect>
#include <array>

namespace {

// The demonstration shapes of the preview-shape list, in window coordinates.
constexpr std::array<QRect, 4> PreviewShapes = {{
    {65, 70, 176, 232}, // "预览-长方形演示"
    {65, 110, 176, 96}, // "预览-矩形演示"
    {65, 155, 176, 32}, // "预览-编辑框演示"
    {98, 155, 105, 32}, // "预览-按钮演示"
}};

} // namespace

QRect PreviewShapeGeometry(int index)
{
    if (index < 0 || index >= static_cast<int>(PreviewShapes.size()))
        return PreviewShapes.back();
    return PreviewShapes[static_cast<std::size_t>(index)];
}

void PaintBackgroundPreview(MainWindow& window)
{
    const MainControls& c = window.c;
    Canvas& canvas = c.画板_xml->canvas();
    canvas.clear();
    c.画板_xml->update();

    // A direction list without a selection, which only the program can make, paints nothing.
    if (c.组合框_渐变角度->currentIndex() < 0)
        return;
    // Whether the border is drawn is decided by the page on show.
    PaintGradientShape(window, BackgroundShape(ReadBackgroundDesign(c), QSize(canvas.width(), canvas.height())));
}

void ChangePreviewShape(MainWindow& window)
{
    window.c.画板_xml->setGeometry(PreviewShapeGeometry(window.c.组合框11->currentIndex()));
    if (window.c.高级选择夹6->currentIndex() == 0)
        PaintBackgroundPreview(window);
    else
        PaintClickPreview(window, false);
}
