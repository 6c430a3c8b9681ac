/*
 * Copies the three design structures to and from the widgets held in MainControls. Reads turn each
 * list position into a value through the design_choices converters, with a fixed default when the
 * position maps to nothing. Applies set each list and check box with its signals blocked, and set
 * the colour pickers directly. The caller then refreshes the option rules and previews itself.
 */
#include "app/design_controls.h"

#include "app/main_controls.h"
#include "platform/colour_picker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

namespace {

int RadiusOf(const QComboBox& list)
{
    // A position of -1 (no selection), or any position the converter rejects, reads as the first
    // radius choice.
    return RadiusFromIndex(list.currentIndex()).value_or(RadiusChoicesDp[0]);
}

CornerSet CornerSetOf(const QComboBox& list)
{
    // An unknown position reads as all four corners.
    return CornerSetFromIndex(list.currentIndex()).value_or(CornerSet::All);
}

Direction DirectionOf(const QComboBox& list)
{
    // An unknown position reads as left to right.
    return DirectionFromIndex(list.currentIndex()).value_or(Direction::LeftToRight);
}

// Only the refresh after setting the controls may run the option handlers.
// A position the list does not have selects its first item.
void Select(QComboBox& list, int index)
{
    const QSignalBlocker quiet(list);
    // An index of -1, or one past the end, selects position 0 rather than clearing the list.
    list.setCurrentIndex(index >= 0 && index < list.count() ? index : 0);
}

void SelectRadius(QComboBox& list, int dp)
{
    // A radius not in the choices gives -1, which Select turns into position 0.
    Select(list, RadiusIndex(dp).value_or(-1));
}

void Check(QCheckBox& box, bool on)
{
    // The blocker keeps the check box's toggled and clicked handlers from running while the
    // program sets it.
    const QSignalBlocker quiet(box);
    box.setChecked(on);
}

} // namespace

BackgroundDesign ReadBackgroundDesign(const MainControls& c)
{
    BackgroundDesign design;
    design.radiusDp = RadiusOf(*c.组合框13);
    design.corners = CornerSetOf(*c.组合框_xml边角);
    design.direction = DirectionOf(*c.组合框_渐变角度);
    design.border = c.选择框6->isChecked();
    design.shadow = c.选择框9->isChecked();
    design.centre = c.选择框5->isChecked();
    // Colour pickers are read as they stand, with no fallback.
    design.startColour = c.颜色选择器_xml_1->colour();
    design.centreColour = c.颜色选择器_xml_2->colour();
    design.endColour = c.颜色选择器_xml_3->colour();
    design.borderColour = c.颜色选择器_xml_4->colour();
    design.shadowColour = c.颜色选择器_xml_5->colour();
    return design;
}

ClickDesign ReadClickDesign(const MainControls& c)
{
    ClickDesign design;
    design.radiusDp = RadiusOf(*c.组合框14);
    design.corners = CornerSetOf(*c.组合框_点击角度);
    design.direction = DirectionOf(*c.组合框_渐变方向);
    design.border = c.选择框_点击边框->isChecked();
    // The normal state takes t1, t2, t3 and b1 in the order start, centre, end, border.
    // ApplyClickDesign writes them back the same way.
    design.normal = {c.颜色选择器_t1->colour(), c.颜色选择器_t2->colour(), c.颜色选择器_t3->colour(),
                     c.颜色选择器_b1->colour()};
    // The pressed state takes a1, a2, a3 and b2 in the same order.
    design.pressed = {c.颜色选择器_a1->colour(), c.颜色选择器_a2->colour(), c.颜色选择器_a3->colour(),
                      c.颜色选择器_b2->colour()};
    return design;
}

RippleDesign ReadRippleDesign(const MainControls& c)
{
    RippleDesign design;
    design.radiusDp = RadiusOf(*c.组合框_水波角度);
    design.backgroundColour = c.颜色选择器_水波背景色->colour();
    design.rippleColour = c.颜色选择器_水波色->colour();
    return design;
}

void ApplyBackgroundDesign(MainControls& c, const BackgroundDesign& design)
{
    SelectRadius(*c.组合框13, design.radiusDp);
    Select(*c.组合框_xml边角, CornerSetIndex(design.corners));
    Select(*c.组合框_渐变角度, DirectionIndex(design.direction));
    Check(*c.选择框6, design.border);
    Check(*c.选择框9, design.shadow);
    Check(*c.选择框5, design.centre);
    // Colours are set directly, without a QSignalBlocker.
    c.颜色选择器_xml_1->setColour(design.startColour);
    c.颜色选择器_xml_2->setColour(design.centreColour);
    c.颜色选择器_xml_3->setColour(design.endColour);
    c.颜色选择器_xml_4->setColour(design.borderColour);
    c.颜色选择器_xml_5->setColour(design.shadowColour);
}

void ApplyClickDesign(MainControls& c, const ClickDesign& design)
{
    // A radius not in the list selects the list's first item.
    SelectRadius(*c.组合框14, design.radiusDp);
    Select(*c.组合框_点击角度, CornerSetIndex(design.corners));
    Select(*c.组合框_渐变方向, DirectionIndex(design.direction));
    Check(*c.选择框_点击边框, design.border);
    c.颜色选择器_t1->setColour(design.normal.start);
    c.颜色选择器_t2->setColour(design.normal.centre);
    c.颜色选择器_t3->setColour(design.normal.end);
    // The a pickers hold the pressed colours and the t pickers the normal ones, mirroring
    // ReadClickDesign.
    c.颜色选择器_a1->setColour(design.pressed.start);
    c.颜色选择器_a2->setColour(design.pressed.centre);
    c.颜色选择器_a3->setColour(design.pressed.end);
    c.颜色选择器_b1->setColour(design.normal.border);
    c.颜色选择器_b2->setColour(design.pressed.border);
}

void ApplyRippleDesign(MainControls& c, const RippleDesign& design)
{
    // The ripple page has only a radius list, with no corner set or direction.
    SelectRadius(*c.组合框_水波角度, design.radiusDp);
    c.颜色选择器_水波背景色->setColour(design.backgroundColour);
    c.颜色选择器_水波色->setColour(design.rippleColour);
}
