#include "preview/background_preview.h"

#include "app/main_window.h"
#include "platform/canvas_widget.h"
#include "platform/colour_picker.h"
#include "platform/tab_control.h"
#include "preview/click_ripple_preview.h"
#include "preview/gradient_painter.h"
#include "preview/preview_canvas.h"
#include "preview/preview_inputs.h"

#include <QCheckBox>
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

    GradientShape shape;
    shape.radius = RadiusFromList(*c.组合框13);
    if (c.选择框5->isChecked())
        shape.centre = c.颜色选择器_xml_2->colour();
    shape.cornerSet = c.组合框_xml边角->currentIndex();
    // Whether the border is drawn is the painter's decision, by the page on show.
    shape.border = c.选择框6->isChecked() || shape.cornerSet != 0 ? c.颜色选择器_xml_4->colour() : 0;
    const std::optional<GradientDirection> direction = DirectionFromIndex(c.组合框_渐变角度->currentIndex());
    if (!direction)
        return;
    shape.direction = *direction;
    shape.width = canvas.width();
    shape.height = canvas.height();
    shape.start = c.颜色选择器_xml_1->colour();
    shape.end = c.颜色选择器_xml_3->colour();
    PaintGradientShape(window, shape);
}

void ChangePreviewShape(MainWindow& window)
{
    window.c.画板_xml->setGeometry(PreviewShapeGeometry(window.c.组合框11->currentIndex()));
    if (window.c.高级选择夹6->currentIndex() == 0)
        PaintBackgroundPreview(window);
    else
        PaintClickPreview(window, false);
}
