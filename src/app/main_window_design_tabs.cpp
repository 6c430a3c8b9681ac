// The design panel: one page each for the background, click and ripple designs.
#include "app/background_page.h"
#include "app/click_page.h"
#include "app/main_window.h"
#include "app/ripple_page.h"
#include "design/design_lists.h"
#include "widgets/tab_control.h"

// The pages are added in the order background, click, ripple. ShowDesignTab selects a page by
// DesignKindNumber, so those numbers must follow this order.
void MainWindow::buildDesignTabs()
{
    auto* tabs = new TabControl(TabControl::Strip::CompactBottom, this);
    tabs->setObjectName(QStringLiteral("高级选择夹6"));
    tabs->setGeometry(0, 312, 520, 168);
    const QStringList captions = DesignTabCaptions();
    c.background = new BackgroundPage(platform);
    c.click = new ClickPage(platform);
    c.ripple = new RipplePage(platform);
    tabs->addPage(c.background, captions[0]);
    tabs->addPage(c.click, captions[1]);
    tabs->addPage(c.ripple, captions[2]);
    tabs->setCurrentIndex(0);
    c.designTabs = tabs;
}
