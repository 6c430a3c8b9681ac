#include "widgets/tab_control.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QTabBar>

namespace {

// A slim tab strip for a panel that leaves little room below its controls:
// one line of the font tall. The style's tab shapes and label margins need
// more room than that and would clip CJK captions, so the tabs are drawn
// here, flat, with each caption's ink centred in its tab.
class CompactTabBar final : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override
    {
        const QFontMetrics metrics = fontMetrics();
        return {metrics.horizontalAdvance(tabText(index)) + 2 * CaptionPadding, metrics.height()};
    }

    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QFontMetrics metrics = fontMetrics();
        // The system's colours, like the pages', whatever the window's ground.
        const QPalette colours = QApplication::palette(this);
        for (int index = 0; index < count(); ++index) {
            const QRect tab = tabRect(index);
            const bool current = index == currentIndex();
            // The current tab continues its page; the others sit a shade back.
            painter.fillRect(tab,
                             current ? colours.color(QPalette::Window) : colours.color(QPalette::Button).darker(115));
            painter.setPen(colours.color(QPalette::Mid));
            painter.drawLine(tab.bottomLeft(), tab.bottomRight());
            painter.drawLine(tab.topRight(), tab.bottomRight());
            if (index == 0)
                painter.drawLine(tab.topLeft(), tab.bottomLeft());
            if (!current)
                painter.drawLine(tab.topLeft(), tab.topRight());

            const QString caption = tabText(index);
            const QRect ink = metrics.tightBoundingRect(caption);
            const int x = tab.left() + (tab.width() - metrics.horizontalAdvance(caption)) / 2;
            const int baseline = tab.top() + (tab.height() - ink.height()) / 2 - ink.top();
            painter.setPen(
                colours.color(isTabEnabled(index) ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
            painter.drawText(QPoint(x, baseline), caption);
        }
    }

private:
    static constexpr int CaptionPadding = 8;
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
    addPage(page, caption);
    return page;
}

void TabControl::addPage(QWidget* page, const QString& caption)
{
    page->setAutoFillBackground(true);
    page->setPalette(QApplication::palette(page));
    addTab(page, caption);
}

bool TabControl::event(QEvent* event)
{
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
    if (auto* stack = findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly))
        stack->setGeometry(rect());
    tabBar()->raise();
}
