/*
 * Builds the background design's page, a fixed-position grid of captioned lists, check boxes and
 * colour pickers. CornerLists takes over the radius and corner-set lists, and BorderStyleChoice
 * holds the border's width and dash behind the "…" button. design() reads every control back into
 * a BackgroundDesign. setDesign() writes one in with the page's own widgets blocked, so only user
 * actions reach the page's changed signal. applyEnableRules runs at construction, after user
 * changes that affect it, and at the end of setDesign. The radial radius list may carry one extra
 * item off its 10 dp steps, so a loaded radius stays exact.
 */
#include "app/background_page.h"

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

namespace {

// The radial gradient's radius list offers every 10 dp of the range.
constexpr int GradientRadiusStepDp = 10;

// True for values inside the range that fall on the 10 dp step, so 45 fails and 40 passes if it is
// in range. ShowGradientRadius uses this to tell the regular items from an extra one.
bool OfferedGradientRadius(int dp)
{
    return dp >= GradientRadiusMinDp && dp <= GradientRadiusMaxDp && dp % GradientRadiusStepDp == 0;
}

// Each item's data is its dp as an int, in ascending order from the minimum. design() reads that
// data back, and ShowGradientRadius relies on the order.
QComboBox* MakeGradientRadiusList(QWidget* parent, QRect geometry)
{
    auto* list = MakeComboBox(parent, QStringLiteral("组合框_渐变半径"), geometry, {}, -1);
    for (int dp = GradientRadiusMinDp; dp <= GradientRadiusMaxDp; dp += GradientRadiusStepDp)
        list->addItem(QString::number(dp), dp);
    list->setCurrentIndex(list->findData(DefaultGradientRadiusDp));
    return list;
}

// A radius the list does not offer (from a file or an imported drawable) is
// shown as it is, as an extra item in its place, so that it is kept exactly.
// It stays until another such radius takes its place: every step of the
// history is shown again, so the user can leave it and come back.
void ShowGradientRadius(QComboBox* list, int dp)
{
    // A radius that is already present, regular or the current extra, is only selected.
    int at = list->findData(dp);
    if (at < 0) {
        // The loop runs from the end so removals do not shift the items still to be visited. Every
        // off-step item goes, so after the insert below the list holds at most one extra.
        for (int i = list->count() - 1; i >= 0; --i)
            if (!OfferedGradientRadius(list->itemData(i).toInt()))
                list->removeItem(i);
        // This keeps the list ascending. With items 10, 20, 30 and dp 25, the loop stops at index
        // 2, the first item not below 25, and 25 goes between 20 and 30.
        at = 0;
        while (at < list->count() && list->itemData(at).toInt() < dp)
            ++at;
        list->insertItem(at, QString::number(dp), dp);
    }
    // setCurrentIndex does not raise activated, which is the only list signal the page listens to.
    list->setCurrentIndex(at);
}

} // namespace

// The initial colours and gradient type come from a default-constructed BackgroundDesign.
BackgroundPage::BackgroundPage(Platform& p, QWidget* parent) : QWidget(parent)
{
    const BackgroundDesign start;
    radiusCaption = MakeLabel(this, QStringLiteral("标签94"), {20, 15, 32, 24}, tr("角度"));
    radiusList = MakeFittingComboBox(this, QStringLiteral("组合框13"), {55, 15, 85, 20}, CornerRadiusItems(), 0);
    MakeBlueBold(radiusList);
    cornerSetList = MakeComboBox(this, QStringLiteral("组合框_xml边角"), {144, 15, 80, 20}, CornerSetItems(), 0);
    // This is created only after both lists exist. From here on the page reads radius, corners and
    // custom radii through it, never from the two lists directly.
    cornerLists_ = new CornerLists(p, radiusList, cornerSetList, this);
    directionCaption = MakeLabel(this, QStringLiteral("标签7"), {20, 40, 32, 24}, tr("方向"));
    directionList = MakeFittingComboBox(this, QStringLiteral("组合框_渐变角度"), {55, 40, 85, 20}, DirectionItems(), 0);
    typeCaption = MakeLabel(this, QStringLiteral("标签92"), {20, 64, 32, 24}, tr("类型"));
    gradientTypeList = MakeComboBox(this, QStringLiteral("组合框_渐变类型"), {55, 64, 112, 20},
                                    {tr("线性linear"), tr("放射渐变radial"), tr("扫描线性渐变")},
                                    GradientTypeIndex(start.gradientType));
    // Beside the type list, lined up with the shadow column below it.
    gradientRadiusCaption = MakeLabel(this, QStringLiteral("标签_渐变半径"), {188, 64, 32, 24}, tr("半径"));
    gradientRadiusList = MakeGradientRadiusList(this, {223, 64, 85, 20});

    borderCheck = MakeCheckBox(this, QStringLiteral("选择框6"), {8, 88, 48, 24}, tr("边框"), false);
    borderColour = MakeColourPicker(p, this, QStringLiteral("颜色选择器_xml_4"), {55, 88, 85, 24}, start.borderColour);
    borderStyleButton = MakeButton(this, QStringLiteral("按钮_边框样式"), {143, 88, 28, 24}, QStringLiteral("…"));
    borderStyleButton->setToolTip(tr("边框宽度与虚线"));
    borderStyle_ = new BorderStyleChoice(p, borderStyleButton);
    shadowCheck = MakeCheckBox(this, QStringLiteral("选择框9"), {176, 88, 48, 24}, tr("阴影"), false);
    shadowColour = MakeColourPicker(p, this, QStringLiteral("颜色选择器_xml_5"), {223, 88, 85, 24}, start.shadowColour);

    startMark = MakeCheckBox(this, QStringLiteral("选择框3"), {8, 120, 45, 24}, tr("首色"), true);
    // design() never reads the start and end marks. Their colours are always taken from
    // startColour and endColour, while only the centre colour has a real check mark.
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
    // Runs before any connection, with border and shadow unchecked, so their colour pickers and
    // the style button start disabled. The radius list is also disabled unless the default type is
    // radial.
    applyEnableRules();

    // Only what the user does is a change: values set by the program are silent.
    connect(cornerLists_, &CornerLists::changed, this, [this] {
        applyEnableRules();
        emit changed();
    });
    // Only the type actually affects an enable rule, but direction and radius run the rules too
    // before reporting the change.
    for (QComboBox* list : {directionList, gradientTypeList, gradientRadiusList})
        connect(list, &QComboBox::activated, this, [this] {
            applyEnableRules();
            emit changed();
        });
    // Forwarded directly, because no enable rule depends on the border style.
    connect(borderStyle_, &BorderStyleChoice::changed, this, &BackgroundPage::changed);
    for (QCheckBox* box : {borderCheck, shadowCheck})
        connect(box, &QCheckBox::clicked, this, [this] {
            applyEnableRules();
            emit changed();
        });
    // The centre check takes part in no rule; centreColour stays enabled whether or not it is
    // checked.
    connect(centreCheck, &QCheckBox::clicked, this, &BackgroundPage::changed);
    for (ColourPicker* picker : {borderColour, shadowColour, startColour, centreColour, endColour})
        connect(picker, &ColourPicker::colourChosen, this, &BackgroundPage::changed);
    connect(previewButton, &QPushButton::clicked, this, &BackgroundPage::previewClicked);
    connect(exportButton, &QPushButton::clicked, this, &BackgroundPage::exportClicked);
}

void BackgroundPage::applyEnableRules()
{
    // A drop shadow only suits a rectangle rounded alike on all four corners;
    // its check mark stays as the user left it.
    const bool shadowFits = RoundedAlike(cornerLists_->corners(), cornerLists_->customRadii());
    // Only the enabled state changes. A shadow checked earlier stays checked and is still written
    // by design() while the box is greyed.
    shadowCheck->setEnabled(shadowFits);
    // A greyed box says why; Qt shows a disabled widget's tooltip too.
    shadowCheck->setToolTip(shadowFits ? QString() : tr("阴影要四个角圆得一样：选“四角”，或四个角一样大的自定义圆角"));
    borderColour->setEnabled(borderCheck->isChecked());
    borderStyleButton->setEnabled(borderCheck->isChecked());
    // This follows the check mark even when the shadow box itself has just been disabled.
    shadowColour->setEnabled(shadowCheck->isChecked());
    // Only the radial index enables the list. Its value is still written into the design for every
    // type.
    gradientRadiusList->setEnabled(gradientTypeList->currentIndex() == GradientTypeIndex(GradientType::Radial));
}

BackgroundDesign BackgroundPage::design() const
{
    BackgroundDesign d;
    d.radiusDp = cornerLists_->radiusDp();
    d.corners = cornerLists_->corners();
    d.customRadii = cornerLists_->customRadii();
    // An index of -1 or one outside the known range falls back to the default rather than failing.
    d.direction = DirectionFromIndex(directionList->currentIndex()).value_or(Direction::LeftToRight);
    d.gradientType = GradientTypeFromIndex(gradientTypeList->currentIndex()).value_or(GradientType::Linear);
    // With no current item, currentData is an invalid QVariant and toInt gives 0.
    d.gradientRadiusDp = gradientRadiusList->currentData().toInt();
    d.border = borderCheck->isChecked();
    d.borderStyle = borderStyle_->style();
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
    // Only the page's own lists and boxes are blocked. The corner lists and border style take
    // values through their show methods. The pickers are not blocked, because the page listens
    // only to their colourChosen.
    const QSignalBlocker quietDirection(directionList), quietType(gradientTypeList),
        quietGradientRadius(gradientRadiusList), quietBorder(borderCheck), quietShadow(shadowCheck),
        quietCentre(centreCheck);
    // Clamping first keeps radii from a file inside what the lists can show.
    cornerLists_->show(d.radiusDp, d.corners, ClampedCornerRadii(d.customRadii));
    directionList->setCurrentIndex(DirectionIndex(d.direction));
    gradientTypeList->setCurrentIndex(GradientTypeIndex(d.gradientType));
    // A clamped radius off the 10 dp step is kept as the extra item, not rounded.
    ShowGradientRadius(gradientRadiusList, ClampedGradientRadius(d.gradientRadiusDp));
    borderStyle_->show(d.borderStyle);
    borderCheck->setChecked(d.border);
    shadowCheck->setChecked(d.shadow);
    centreCheck->setChecked(d.centre);
    startColour->setColour(d.startColour);
    centreColour->setColour(d.centreColour);
    endColour->setColour(d.endColour);
    borderColour->setColour(d.borderColour);
    shadowColour->setColour(d.shadowColour);
    // This comes last because the shadow rule reads the corners and the radius rule reads the
    // type, both set just above.
    applyEnableRules();
}
