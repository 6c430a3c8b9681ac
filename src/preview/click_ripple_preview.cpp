#include "preview/click_ripple_preview.h"

#include "app/main_window.h"
#include "platform/canvas_widget.h"
#include "platform/colour_picker.h"
#include "platform/tab_control.h"
#include "preview/gradient_painter.h"
#include "preview/preview_canvas.h"
#include "preview/preview_inputs.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

constexpr int ClickPage = 1; // "xml点击渐变"

} // namespace

void PaintClickPreview(MainWindow& window, bool pressed)
{
    const MainControls& c = window.c;
    Canvas& canvas = c.画板_xml->canvas();
    canvas.clear();
    c.画板_xml->update();

    GradientShape shape;
    shape.radius = RadiusFromList(*c.组合框14);
    shape.start = (pressed ? c.颜色选择器_a1 : c.颜色选择器_t1)->colour();
    shape.centre = (pressed ? c.颜色选择器_a2 : c.颜色选择器_t2)->colour();
    shape.end = (pressed ? c.颜色选择器_a3 : c.颜色选择器_t3)->colour();
    shape.cornerSet = c.组合框_点击角度->currentIndex();
    const ColourValue stateBorder = (pressed ? c.颜色选择器_b2 : c.颜色选择器_b1)->colour();
    shape.border = c.选择框_点击边框->isChecked() || shape.cornerSet != 0 ? stateBorder : 0;
    const std::optional<GradientDirection> direction = DirectionFromIndex(c.组合框_渐变方向->currentIndex());
    if (!direction)
        return;
    shape.direction = *direction;
    shape.width = canvas.width();
    shape.height = canvas.height();
    PaintGradientShape(window, shape);
}

void PaintRipplePreview(MainWindow& window)
{
    const MainControls& c = window.c;
    Canvas& canvas = c.画板_xml->canvas();
    canvas.clear();

    const ColourValue colour = c.颜色选择器_水波背景色->colour();
    GradientShape shape;
    shape.radius = RadiusFromList(*c.组合框_水波角度);
    shape.start = colour;
    shape.centre = colour;
    shape.end = colour;
    shape.direction = GradientDirection::LeftToRight;
    shape.border = colour;
    shape.cornerSet = 0;
    shape.width = canvas.width();
    shape.height = canvas.height();
    PaintGradientShape(window, shape);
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
