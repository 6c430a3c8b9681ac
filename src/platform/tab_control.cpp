/*
 * Gives a tab widget whose page stack is stretched over the whole widget, tab strip included, with
 * the strip raised to paint on top, so each page fills the full area behind its tabs. The
 * constructor can swap in a slim strip at the bottom. Pages made by addPage fill their background
 * with the application palette. The cover is redone after every event that could re-lay the stack
 * and after each insert.
 */
#include "platform/tab_control.h"

#include <QApplication>
#include <QEvent>
#include <QStackedWidget>
#include <QTabBar>

namespace {

// A slim tab strip for a panel that leaves little room below its controls.
class CompactTabBar final : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override
    {
        const QSize natural = QTabBar::tabSizeHint(index);
        // The width follows the caption; the height is always 16 pixels, whatever the font.
        return {natural.width(), 16};
    }
};

} // namespace

TabControl::TabControl(Strip strip, QWidget* parent) : QTabWidget(parent)
{
    setDocumentMode(true);
    if (strip == Strip::CompactBottom) {
        setTabBar(new CompactTabBar(this));
        setTabPosition(QTabWidget::South);
    }
    // Pages take the system colours even on the main window's dark ground.
    setPalette(QApplication::palette(this));
    setAutoFillBackground(true);
}

QWidget* TabControl::addPage(const QString& caption)
{
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    page->setPalette(QApplication::palette(page));
    addTab(page, caption);
    return page;
}

bool TabControl::event(QEvent* event)
{
    // The base runs first so that its own placing of the stack is done before the cover overrides
    // it.
    const bool handled = QTabWidget::event(event);
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::LayoutRequest:
    case QEvent::StyleChange:
    case QEvent::Polish:
        coverWithPages();
        break;
    default:
        break;
    }
    return handled;
}

void TabControl::tabInserted(int index)
{
    QTabWidget::tabInserted(index);
    coverWithPages();
}

void TabControl::coverWithPages()
{
    // Only a direct QStackedWidget child is moved; without one, only the strip is raised.
    if (auto* stack = findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly))
        stack->setGeometry(rect());
    // Raised because the stack now overlaps the strip and would otherwise paint over it.
    tabBar()->raise();
}
