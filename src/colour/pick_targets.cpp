/*
 * Ties colour picking to the window's pages: the target list is refilled for the page in view, a
 * picked colour goes into the picker at the list's current index before that page's preview is
 * repainted, and a sample colour fills a swatch and a white-to-colour-to-black strip. List index i
 * matches entry i of Targets, so the item lists and the arrays must change together.
 */
#include "colour/pick_targets.h"

#include "app/main_window.h"
#include "platform/canvas_widget.h"
#include "platform/colour_picker.h"
#include "platform/tab_control.h"
#include "preview/background_preview.h"
#include "preview/click_ripple_preview.h"

#include <QComboBox>
#include <QTabWidget>
#include <array>

namespace {

// The picker for each target index of a page; the "-" item of page 1 has none.
std::array<ColourPicker*, 7> Targets(MainWindow& window, int page)
{
    MainControls& c = window.c;
    if (page == 0)
        return {c.颜色选择器_xml_1, c.颜色选择器_xml_2, c.颜色选择器_xml_3};
    if (page == 1)
        return {c.颜色选择器_t1, c.颜色选择器_t2, c.颜色选择器_t3, nullptr,
                c.颜色选择器_a1, c.颜色选择器_a2, c.颜色选择器_a3};
    // Any other page gives seven null entries, so no picker is set.
    return {};
}

} // namespace

void RebuildPickTargets(MainWindow& window, int page)
{
    QComboBox& list = *window.c.组合框12;
    list.clear();
    if (page == 0)
        list.addItems({"渐变颜色一", "渐变颜色二", "渐变颜色三"});
    else if (page == 1)
        list.addItems({"通常-渐变颜色一", "通常-渐变颜色二", "通常-渐变颜色三", "-", "点击-渐变颜色一",
                       "点击-渐变颜色二", "点击-渐变颜色三"});
    list.setCurrentIndex(0);
}

void RoutePickedColour(MainWindow& window, ColourValue colour)
{
    const int page = window.c.高级选择夹6->currentIndex();
    // The ripple page has no targets; painting another design over it would mislead.
    if (page != 0 && page != 1)
        return;
    const int index = window.c.组合框12->currentIndex();
    const std::array<ColourPicker*, 7> targets = Targets(window, page);
    // Index 3 of page 1 is the "-" item and a null entry, so choosing it sets no picker but still
    // repaints; an index of -1 from an empty list is rejected here.
    if (index >= 0 && index < static_cast<int>(targets.size()) && targets[static_cast<std::size_t>(index)])
        targets[static_cast<std::size_t>(index)]->setColour(colour);
    if (page == 0)
        PaintBackgroundPreview(window);
    else
        PaintClickPreview(window, false);
}

void ShowSample(MainWindow& window, ColourValue colour)
{
    CanvasWidget& strip = *window.c.画板2;
    Canvas& canvas = strip.canvas();
    canvas.clear();
    canvas.fillGradient({0, 0, canvas.width(), canvas.height()}, GradientDirection::LeftToRight, 0xFFFFFF, colour,
                        0x000000);
    strip.update();
    window.c.画板4->setBackgroundColour(colour);
}
