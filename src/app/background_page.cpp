#include "app/background_page.h"

#include "app/control_factory.h"
#include "app/design_lists.h"
#include "platform/colour_picker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

BackgroundPage::BackgroundPage(Platform& p, QWidget* parent) : QWidget(parent)
{
    const BackgroundDesign start;
    radiusCaption = MakeLabel(this, QStringLiteral("标签94"), {20, 15, 32, 24}, tr("角度"));
    radiusList = MakeComboBox(this, QStringLiteral("组合框13"), {55, 15, 85, 20}, RadiusItems(), 0);
    MakeBlueBold(radiusList);
    cornerSetList = MakeComboBox(this, QStringLiteral("组合框_xml边角"), {144, 15, 80, 20}, CornerSetItems(), 0);
    directionCaption = MakeLabel(this, QStringLiteral("标签7"), {20, 40, 32, 24}, tr("方向"));
    directionList = MakeComboBox(this, QStringLiteral("组合框_渐变角度"), {55, 40, 85, 20}, DirectionItems(), 0);
    typeCaption = MakeLabel(this, QStringLiteral("标签92"), {20, 64, 32, 24}, tr("类型"));
    gradientTypeList = MakeComboBox(this, QStringLiteral("组合框_渐变类型"), {55, 64, 112, 20},
                                    {tr("线性linear"), tr("放射渐变radial"), tr("扫描线性渐变")}, 1);
    gradientTypeList->setEnabled(false);

    borderCheck = MakeCheckBox(this, QStringLiteral("选择框6"), {8, 88, 48, 24}, tr("边框"), false);
    borderColour = MakeColourPicker(p, this, QStringLiteral("颜色选择器_xml_4"), {55, 88, 85, 24}, start.borderColour);
    shadowCheck = MakeCheckBox(this, QStringLiteral("选择框9"), {176, 88, 48, 24}, tr("阴影"), false);
    shadowColour = MakeColourPicker(p, this, QStringLiteral("颜色选择器_xml_5"), {223, 88, 85, 24}, start.shadowColour);

    startMark = MakeCheckBox(this, QStringLiteral("选择框3"), {8, 120, 45, 24}, tr("首色"), true);
    startMark->setEnabled(false);
    startColour = MakeColourPicker(p, this, QStringLiteral("颜色选择器_xml_1"), {55, 120, 49, 24}, start.startColour);
    centreCheck = MakeCheckBox(this, QStringLiteral("选择框5"), {110, 120, 45, 24}, tr("中色"), false);
    centreColour =
        MakeColourPicker(p, this, QStringLiteral("颜色选择器_xml_2"), {157, 120, 49, 24}, start.centreColour);
    endMark = MakeCheckBox(this, QStringLiteral("选择框4"), {213, 120, 45, 24}, tr("尾色"), true);
    endMark->setEnabled(false);
    endColour = MakeColourPicker(p, this, QStringLiteral("颜色选择器_xml_3"), {259, 120, 49, 24}, start.endColour);

    // Placed below the visible height of the panel; the toolbar runs the same routines.
    previewButton = MakeButton(this, QStringLiteral("按钮_预览"), {352, 193, 80, 32}, tr("预览"));
    exportButton = MakeButton(this, QStringLiteral("按钮_保存xml"), {504, 193, 80, 32}, tr("生成XML"));
    applyEnableRules();

    // Only what the user does is a change: values set by the program are silent.
    for (QComboBox* list : {radiusList, cornerSetList, directionList})
        connect(list, &QComboBox::activated, this, [this] {
            applyEnableRules();
            emit changed();
        });
    for (QCheckBox* box : {borderCheck, shadowCheck})
        connect(box, &QCheckBox::clicked, this, [this] {
            applyEnableRules();
            emit changed();
        });
    connect(centreCheck, &QCheckBox::clicked, this, &BackgroundPage::changed);
    for (ColourPicker* picker : {borderColour, shadowColour, startColour, centreColour, endColour})
        connect(picker, &ColourPicker::colourChosen, this, &BackgroundPage::changed);
    connect(previewButton, &QPushButton::clicked, this, &BackgroundPage::previewClicked);
    connect(exportButton, &QPushButton::clicked, this, &BackgroundPage::exportClicked);
}

void BackgroundPage::applyEnableRules()
{
    // A drop shadow only suits a rectangle rounded on all four corners; its
    // check mark stays as the user left it.
    shadowCheck->setEnabled(cornerSetList->currentIndex() == CornerSetIndex(CornerSet::All));
    borderColour->setEnabled(borderCheck->isChecked());
    shadowColour->setEnabled(shadowCheck->isChecked());
}

BackgroundDesign BackgroundPage::design() const
{
    BackgroundDesign d;
    d.radiusDp = RadiusFromIndex(radiusList->currentIndex()).value_or(0);
    d.corners = CornerSetFromIndex(cornerSetList->currentIndex()).value_or(CornerSet::All);
    d.direction = DirectionFromIndex(directionList->currentIndex()).value_or(Direction::LeftToRight);
    d.border = borderCheck->isChecked();
    d.shadow = shadowCheck->isChecked();
    d.centre = centreCheck->isChecked();
    d.startColour = startColour->colour();
    d.centreColour = centreColour->colour();
    d.endColour = endColour->colour();
    d.borderColour = borderColour->colour();
    d.shadowColour = shadowColour->colour();
    return d;
}

void BackgroundPage::setDesign(const BackgroundDesign& d)
{
    const QSignalBlocker quietRadius(radiusList), quietCorners(cornerSetList), quietDirection(directionList),
        quietBorder(borderCheck), quietShadow(shadowCheck), quietCentre(centreCheck);
    radiusList->setCurrentIndex(RadiusIndex(d.radiusDp).value_or(0));
    cornerSetList->setCurrentIndex(CornerSetIndex(d.corners));
    directionList->setCurrentIndex(DirectionIndex(d.direction));
    borderCheck->setChecked(d.border);
    shadowCheck->setChecked(d.shadow);
    centreCheck->setChecked(d.centre);
    startColour->setColour(d.startColour);
    centreColour->setColour(d.centreColour);
    endColour->setColour(d.endColour);
    borderColour->setColour(d.borderColour);
    shadowColour->setColour(d.shadowColour);
    applyEnableRules();
}

std::vector<PickTarget> BackgroundPage::pickTargets() const
{
    return {{tr("渐变颜色一"), startColour}, {tr("渐变颜色二"), centreColour}, {tr("渐变颜色三"), endColour}};
}
