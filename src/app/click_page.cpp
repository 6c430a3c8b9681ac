/*
 * Builds the click design's page. Two rows of three gradient pickers cover the normal and pressed
 * states, and a border row has one check mark governing both border pickers and the shared style
 * button. The corner and direction lists sit below. design() assembles a ClickDesign from the
 * widgets. setDesign() pushes one back with the direction list and border check blocked, then
 * reapplies the enable rules. Only the border check feeds a rule, so the other controls pass their
 * user signals straight to changed.
 */
#include "app/click_page.h"

#include "app/border_style_choice.h"
#include "app/control_factory.h"
#include "app/corner_lists.h"
#include "design/design_lists.h"
#include "widgets/colour_picker.h"
#include "widgets/colour_picker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

ClickPage::ClickPage(Platform& p, QWidget* parent) : QWidget(parent)
{
    // A default-constructed ClickDesign supplies the starting colours of all eight pickers.
    const ClickDesign start;
    // "通常" is the normal state, "按下" the pressed one.
    normalCaption = MakeLabel(this, QStringLiteral("标签116"), {8, 10, 64, 24}, tr("通常背景色"));
    normalStart = MakeColourPicker(p, this, QStringLiteral("颜色选择器_t1"), {76, 10, 75, 24}, start.normal.start);
    normalCentre = MakeColourPicker(p, this, QStringLiteral("颜色选择器_t2"), {151, 10, 75, 24}, start.normal.centre);
    normalEnd = MakeColourPicker(p, this, QStringLiteral("颜色选择器_t3"), {226, 10, 75, 24}, start.normal.end);
    pressedCaption = MakeLabel(this, QStringLiteral("标签117"), {8, 42, 64, 24}, tr("按下背景色"));
    pressedStart = MakeColourPicker(p, this, QStringLiteral("颜色选择器_a1"), {76, 42, 75, 24}, start.pressed.start);
    pressedCentre = MakeColourPicker(p, this, QStringLiteral("颜色选择器_a2"), {151, 42, 75, 24}, start.pressed.centre);
    pressedEnd = MakeColourPicker(p, this, QStringLiteral("颜色选择器_a3"), {226, 42, 75, 24}, start.pressed.end);

    borderCheck = MakeCheckBox(this, QStringLiteral("选择框_点击边框"), {3, 74, 69, 24}, tr("通常边框"), false);
    normalBorder = MakeColourPicker(p, this, QStringLiteral("颜色选择器_b1"), {76, 74, 75, 24}, start.normal.border);
    pressedBorderCaption = MakeLabel(this, QStringLiteral("标签118"), {161, 74, 56, 24}, tr("按下边框"));
    pressedBorder = MakeColourPicker(p, this, QStringLiteral("颜色选择器_b2"), {226, 74, 75, 24}, start.pressed.border);

    radiusCaption = MakeLabel(this, QStringLiteral("标签119"), {8, 106, 64, 24}, tr("角度"));
    radiusList = MakeFittingComboBox(this, QStringLiteral("组合框14"), {76, 106, 75, 20}, CornerRadiusItems(), 0);
    MakeBlueBold(radiusList);
    cornerSetList = MakeComboBox(this, QStringLiteral("组合框_点击角度"), {156, 106, 75, 20}, CornerSetItems(), 0);
    // After this the page reads radius, corners and custom radii only through CornerLists.
    cornerLists_ = new CornerLists(p, radiusList, cornerSetList, this);
    directionCaption = MakeLabel(this, QStringLiteral("标签121"), {8, 134, 64, 24}, tr("方向"));
    directionList =
        MakeFittingComboBox(this, QStringLiteral("组合框_渐变方向"), {76, 134, 75, 20}, DirectionItems(), 0);
    // The border row is full, so the border's width and dash are asked for
    // from the free end of the last row, in the corner-set list's column.
    borderStyleButton = MakeButton(this, QStringLiteral("按钮_点击边框样式"), {156, 134, 75, 20}, tr("边框样式…"));
    borderStyleButton->setToolTip(tr("两种状态的边框宽度与虚线"));
    borderStyle_ = new BorderStyleChoice(p, borderStyleButton);

    previewButton = MakeButton(this, QStringLiteral("按钮_预览点击"), {440, 172, 80, 32}, tr("预览"));
    exportButton = MakeButton(this, QStringLiteral("按钮17"), {624, 172, 80, 32}, tr("生成XML"));
    // Runs with the border unchecked, so both border pickers and the style button start disabled.
    applyEnableRules();

    // Corners and direction go straight to changed, because no enable rule reads them.
    connect(cornerLists_, &CornerLists::changed, this, &ClickPage::changed);
    connect(directionList, &QComboBox::activated, this, &ClickPage::changed);
    connect(borderStyle_, &BorderStyleChoice::changed, this, &ClickPage::changed);
    // Enables are updated before changed is emitted, so a listener already sees the border
    // controls in their new state.
    connect(borderCheck, &QCheckBox::clicked, this, [this] {
        applyEnableRules();
        emit changed();
    });
    // These are the same eight pickers that colourPickers() lists, each reporting only a user's
    // choice.
    for (ColourPicker* picker :
         {normalStart, normalCentre, normalEnd, pressedStart, pressedCentre, pressedEnd, normalBorder, pressedBorder})
        connect(picker, &ColourPicker::colourChosen, this, &ClickPage::changed);
    connect(previewButton, &QPushButton::clicked, this, &ClickPage::previewClicked);
    connect(exportButton, &QPushButton::clicked, this, &ClickPage::exportClicked);
}

// One check mark governs both states' border colours and the shared width and dash. The check box
// itself is never disabled.
void ClickPage::applyEnableRules()
{
    const bool on = borderCheck->isChecked();
    normalBorder->setEnabled(on);
    pressedBorder->setEnabled(on);
    borderStyleButton->setEnabled(on);
}

ClickDesign ClickPage::design() const
{
    ClickDesign d;
    d.radiusDp = cornerLists_->radiusDp();
    d.corners = cornerLists_->corners();
    d.customRadii = cornerLists_->customRadii();
    // An index outside the direction list's known range falls back to left-to-right.
    d.direction = DirectionFromIndex(directionList->currentIndex()).value_or(Direction::LeftToRight);
    d.border = borderCheck->isChecked();
    d.borderStyle = borderStyle_->style();
    // Brace initialisation fills the state's members in declaration order. This start, centre,
    // end, border order must therefore stay in step with that order.
    d.normal = {normalStart->colour(), normalCentre->colour(), normalEnd->colour(), normalBorder->colour()};
    d.pressed = {pressedStart->colour(), pressedCentre->colour(), pressedEnd->colour(), pressedBorder->colour()};
    return d;
}

void ClickPage::setDesign(const ClickDesign& d)
{
    // Only these two are blocked. Corners and border style arrive through show methods, and the
    // pickers report only colourChosen.
    const QSignalBlocker quietDirection(directionList), quietBorder(borderCheck);
    // Custom radii are clamped first so values from a file fit the corner lists.
    cornerLists_->show(d.radiusDp, d.corners, ClampedCornerRadii(d.customRadii));
    directionList->setCurrentIndex(DirectionIndex(d.direction));
    borderCheck->setChecked(d.border);
    borderStyle_->show(d.borderStyle);
    normalStart->setColour(d.normal.start);
    normalCentre->setColour(d.normal.centre);
    normalEnd->setColour(d.normal.end);
    normalBorder->setColour(d.normal.border);
    pressedStart->setColour(d.pressed.start);
    pressedCentre->setColour(d.pressed.centre);
    pressedEnd->setColour(d.pressed.end);
    pressedBorder->setColour(d.pressed.border);
    // This comes last because it reads the border check set just above.
    applyEnableRules();
}
