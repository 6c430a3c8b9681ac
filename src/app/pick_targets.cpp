#include "app/pick_targets.h"

#include <QComboBox>
#include <QCoreApplication>

namespace {

// The target put into the design of its kind.
template <typename Design, ColourValue Design::*Member> void Put(AnyDesign& design, ColourValue colour)
{
    std::get<Design>(design).*Member = colour;
}

template <ColourValue ClickState::*Member, ClickState ClickDesign::*State>
void PutClick(AnyDesign& design, ColourValue colour)
{
    (std::get<ClickDesign>(design).*State).*Member = colour;
}

} // namespace

std::vector<PickTarget> PickTargetsOf(DesignKind kind)
{
    switch (kind) {
    case DesignKind::Background:
        return {{QCoreApplication::translate("BackgroundPage", "渐变颜色一"), Put<BackgroundDesign, &BackgroundDesign::startColour>},
                {QCoreApplication::translate("BackgroundPage", "渐变颜色二"), Put<BackgroundDesign, &BackgroundDesign::centreColour>},
                {QCoreApplication::translate("BackgroundPage", "渐变颜色三"), Put<BackgroundDesign, &BackgroundDesign::endColour>}};
    case DesignKind::Click:
        return {{QCoreApplication::translate("ClickPage", "通常-渐变颜色一"), PutClick<&ClickState::start, &ClickDesign::normal>},
                {QCoreApplication::translate("ClickPage", "通常-渐变颜色二"), PutClick<&ClickState::centre, &ClickDesign::normal>},
                {QCoreApplication::translate("ClickPage", "通常-渐变颜色三"), PutClick<&ClickState::end, &ClickDesign::normal>},
                {QStringLiteral("-"), nullptr},
                {QCoreApplication::translate("ClickPage", "点击-渐变颜色一"), PutClick<&ClickState::start, &ClickDesign::pressed>},
                {QCoreApplication::translate("ClickPage", "点击-渐变颜色二"), PutClick<&ClickState::centre, &ClickDesign::pressed>},
                {QCoreApplication::translate("ClickPage", "点击-渐变颜色三"), PutClick<&ClickState::end, &ClickDesign::pressed>}};
    case DesignKind::Ripple:
        // The palette reaches no colour of the ripple design.
        return {};
    }
    return {};
}

void RebuildPickTargets(QComboBox& list, DesignKind kind)
{
    list.clear();
    for (const PickTarget& target : PickTargetsOf(kind))
        list.addItem(target.name);
    list.setCurrentIndex(0);
}

std::optional<AnyDesign> WithPickedColour(const AnyDesign& design, int index, ColourValue colour)
{
    const std::vector<PickTarget> targets = PickTargetsOf(KindOf(design));
    if (index < 0 || index >= static_cast<int>(targets.size()) || !targets[static_cast<std::size_t>(index)].put)
        return std::nullopt;
    AnyDesign changed = design;
    targets[static_cast<std::size_t>(index)].put(changed, colour);
    return changed;
}
