#include "app/corner_lists.h"

#include "platform/platform.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

// "自定义" follows the eleven radii in the radius list.
constexpr int CustomRadiusItem = static_cast<int>(RadiusChoicesDp.size());

} // namespace

CornerLists::CornerLists(Platform& platform, QComboBox* radiusList, QComboBox* cornerSetList, QWidget* dialogOwner)
    : QObject(dialogOwner), platform_(platform), radiusList_(radiusList), cornerSetList_(cornerSetList),
      dialogOwner_(dialogOwner)
{
    connect(radiusList_, &QComboBox::activated, this, &CornerLists::radiusChosen);
    connect(cornerSetList_, &QComboBox::activated, this, &CornerLists::cornerSetChosen);
    showChoices();
}

int CornerLists::radiusDp() const
{
    return RadiusFromIndex(radiusIndex_).value_or(0);
}

CornerSet CornerLists::corners() const
{
    return corners_;
}

void CornerLists::show(int radiusDp, CornerSet corners, CornerRadii customRadii)
{
    radiusIndex_ = RadiusIndex(radiusDp).value_or(0);
    corners_ = corners;
    customRadii_ = customRadii;
    showChoices();
}

void CornerLists::radiusChosen(int index)
{
    if (index == CustomRadiusItem) {
        askCustomRadii();
        return;
    }
    if (!RadiusFromIndex(index))
        return;
    radiusIndex_ = index;
    if (corners_ == CornerSet::Custom)
        corners_ = CornerSet::All;
    showChoices();
    emit changed();
}

void CornerLists::cornerSetChosen(int index)
{
    const std::optional<CornerSet> chosen = CornerSetFromIndex(index);
    if (chosen == CornerSet::Custom) {
        askCustomRadii();
        return;
    }
    if (!chosen)
        return;
    corners_ = *chosen;
    showChoices();
    emit changed();
}

void CornerLists::askCustomRadii()
{
    // Radii never chosen start as the radius the lists show, on all four corners.
    CornerRadii initial = customRadii_;
    if (corners_ != CornerSet::Custom && customRadii_ == CornerRadii{}) {
        const int dp = radiusDp();
        initial = {dp, dp, dp, dp};
    }
    const std::optional<CornerRadii> answer = platform_.askCornerRadii(dialogOwner_, initial);
    if (answer) {
        customRadii_ = ClampedCornerRadii(*answer);
        corners_ = CornerSet::Custom;
    }
    // A cancel puts both lists back as they were.
    showChoices();
    if (answer)
        emit changed();
}

void CornerLists::showChoices()
{
    const QSignalBlocker quietRadius(radiusList_), quietCorners(cornerSetList_);
    radiusList_->setCurrentIndex(corners_ == CornerSet::Custom ? CustomRadiusItem : radiusIndex_);
    cornerSetList_->setCurrentIndex(CornerSetIndex(corners_));
}
