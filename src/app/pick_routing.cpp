#include "app/pick_routing.h"

#include "app/background_page.h"
#include "app/click_page.h"
#include "app/live_feedback.h"
#include "app/main_window.h"
#include "app/ripple_page.h"
#include "widgets/colour_picker.h"

#include <QComboBox>

namespace {

std::vector<PickTarget> PickTargetsOf(const MainWindow& window, DesignKind page)
{
    switch (page) {
    case DesignKind::Background:
        return window.c.background->pickTargets();
    case DesignKind::Click:
        return window.c.click->pickTargets();
    case DesignKind::Ripple:
        return window.c.ripple->pickTargets();
    }
    return {};
}

} // namespace

void RebuildPickTargets(MainWindow& window, DesignKind page)
{
    QComboBox& list = *window.c.pickTargetList;
    list.clear();
    for (const PickTarget& target : PickTargetsOf(window, page))
        list.addItem(target.name);
    list.setCurrentIndex(0);
}

void RoutePickedColour(MainWindow& window, ColourValue colour)
{
    const DesignKind page = window.pageOnShow();
    // The ripple page has no targets; painting another design over it would mislead.
    if (page == DesignKind::Ripple)
        return;
    const std::vector<PickTarget> targets = PickTargetsOf(window, page);
    const int index = window.c.pickTargetList->currentIndex();
    if (index >= 0 && index < static_cast<int>(targets.size()) && targets[static_cast<std::size_t>(index)].picker)
        targets[static_cast<std::size_t>(index)].picker->chooseColour(colour);
    // Repainted with the burst it belongs to, whether or not a picker took the colour.
    window.live->refresh();
}
