/*
 * Builds the ripple design's page at fixed positions and converts it to and from a RippleDesign.
 * design maps the radius list's index to dp through RadiusFromIndex and reads both pickers.
 * setDesign maps the other way. Choosing a radius or either colour emits changed.
 */
#include "app/ripple_page.h"

#include "app/control_factory.h"
#include "design/design_lists.h"
#include "widgets/colour_picker.h"
#include "widgets/colour_picker.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

RipplePage::RipplePage(Platform& p, QWidget* parent) : QWidget(parent)
{
    // A default-constructed design gives the pickers their starting colours.
    const RippleDesign start;
    note = MakeLabel(this, QStringLiteral("标签2"), {5, 12, 303, 32},
                     tr("只支持预览背景色,点击波纹色为动态显示,暂不支持预览"));
    QPalette grey = note->palette();
    grey.setColor(QPalette::WindowText, QColor(128, 128, 128));
    note->setPalette(grey);
    radiusCaption = MakeLabel(this, QStringLiteral("标签1"), {84, 48, 32, 24}, tr("角度"));
    radiusList = MakeComboBox(this, QStringLiteral("组合框_水波角度"), {135, 48, 85, 20}, RadiusItems(), 0);
    MakeBlueBold(radiusList);
    backgroundCaption = MakeLabel(this, QStringLiteral("标签4"), {24, 84, 104, 24}, tr("水波背景色"));
    backgroundColour =
        MakeColourPicker(p, this, QStringLiteral("颜色选择器_水波背景色"), {135, 81, 85, 24}, start.backgroundColour);
    rippleCaption = MakeLabel(this, QStringLiteral("标签3"), {24, 116, 88, 24}, tr("点击动态水波色"));
    rippleColour =
        MakeColourPicker(p, this, QStringLiteral("颜色选择器_水波色"), {135, 113, 85, 24}, start.rippleColour);

    // activated is emitted only when the user picks an item, not when setCurrentIndex is called.
    connect(radiusList, &QComboBox::activated, this, &RipplePage::changed);
    for (ColourPicker* picker : {backgroundColour, rippleColour})
        connect(picker, &ColourPicker::colourChosen, this, &RipplePage::changed);
}

RippleDesign RipplePage::design() const
{
    RippleDesign d;
    // An index with no radius is saved as 0 dp.
    d.radiusDp = RadiusFromIndex(radiusList->currentIndex()).value_or(0);
    d.backgroundColour = backgroundColour->colour();
    d.rippleColour = rippleColour->colour();
    return d;
}

void RipplePage::setDesign(const RippleDesign& d)
{
    const QSignalBlocker quiet(radiusList);
    // Blocking the list's signals keeps currentIndexChanged quiet while loading. A radius that is
    // not in the list selects the first item.
    radiusList->setCurrentIndex(RadiusIndex(d.radiusDp).value_or(0));
    backgroundColour->setColour(d.backgroundColour);
    rippleColour->setColour(d.rippleColour);
}
