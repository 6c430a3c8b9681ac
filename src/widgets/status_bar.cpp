/*
 * Lays the panes out left to right by their fixed widths, each with a top and right border, an
 * optional icon and its text cut to one line. setPaneText stores the text and, for panes that keep
 * recent texts, puts it at the front of a per-pane history capped at RecentLimit; the constructor
 * seeds that history with any starting text. The tooltip shows a pane's whole text, and a left
 * click on a history pane opens a popup list above it, replacing any list already open.
 */
#include "widgets/status_bar.h"

#include <QApplication>
#include <QFrame>
#include <QHelpEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QString OneLine(const QString& text)
{
    // Newlines become spaces so a text of several lines is drawn on one line.
    return QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

// recent_ is sized from panes_ after the move; this works because panes_ is declared first and so
// is initialised first.
StatusBar::StatusBar(std::vector<Pane> panes, QWidget* parent)
    : QWidget(parent), panes_(std::move(panes)), recent_(panes_.size())
{
    setAutoFillBackground(true);
    for (std::size_t i = 0; i < panes_.size(); ++i)
        if (panes_[i].keepsRecent && !panes_[i].text.isEmpty())
            recent_[i].push_back(panes_[i].text);
}

void StatusBar::setPaneText(int index, const QString& text)
{
    const auto at = static_cast<std::size_t>(index);
    // at() throws std::out_of_range on a bad index before anything changes, so the unchecked []
    // below stay in range.
    panes_.at(at).text = text;
    // Empty texts are not kept; a text repeated later is kept again as a new entry.
    if (panes_[at].keepsRecent && !text.isEmpty()) {
        recent_[at].prepend(text);
        // For example, the 21st text pushes out the oldest, which is last in the list.
        while (recent_[at].size() > RecentLimit)
            recent_[at].removeLast();
    }
    update();
}

QRect StatusBar::paneRect(int index) const
{
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += pane(i).width;
    // For example, with pane widths 100 and 200, pane 1 starts at x = 100 and is 200 wide.
    return {left, 0, pane(index).width, height()};
}

QRect StatusBar::textRect(int index) const
{
    const QRect box = paneRect(index);
    int textLeft = box.left() + 4;
    // The icon's side, 16 or the bar's height less 2 if that is smaller, as paintEvent draws it,
    // plus a 4 px gap.
    if (!pane(index).image.isNull())
        textLeft += std::min(16, height() - 2) + 4;
    // With a pane 100 wide at x = 0, the text runs from 4 to 96 and stops 3 px short of the border
    // drawn at 99.
    return {textLeft, box.top(), box.right() - textLeft - 2, box.height()};
}

QString StatusBar::shownText(int index) const
{
    return fontMetrics().elidedText(OneLine(paneText(index)), Qt::ElideRight, textRect(index).width());
}

QStringList StatusBar::recentTexts(int index) const
{
    return recent_.at(static_cast<std::size_t>(index));
}

int StatusBar::paneAt(QPoint at) const
{
    for (int i = 0; i < paneCount(); ++i)
        if (paneRect(i).contains(at))
            return i;
    return -1;
}

QFrame* StatusBar::recentWindow() const
{
    return recentWindow_;
}

QFrame* StatusBar::showRecentTexts(int index)
{
    const QStringList texts = recentTexts(index);
    // A pane without history, or with an empty one, gets no popup.
    if (!pane(index).keepsRecent || texts.isEmpty())
        return nullptr;
    // If the previous list has already closed, the QPointer is null and this delete does nothing.
    delete recentWindow_;
    // A popup: any click elsewhere or Esc closes it.
    auto* window = new QFrame(this, Qt::Popup);
    // Deleted on close, which nulls recentWindow_.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QStringLiteral("最近的提示"));
    window->setFrameShape(QFrame::StyledPanel);
    recentWindow_ = window;
    auto* list = new QListWidget(window);
    list->setObjectName(QStringLiteral("最近的提示_列表"));
    list->setWordWrap(true);
    list->setTextElideMode(Qt::ElideNone);
    list->setResizeMode(QListView::Adjust);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setAlternatingRowColors(true);
    for (const QString& text : texts)
        list->addItem(text);
    // Selects the newest text and focuses the list so the keyboard works in the popup at once.
    list->setCurrentRow(0);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(list);

    // As wide as the bar, and tall enough for a few notes; above the pane,
    // kept on the screen the bar is on.
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 800, 600);
    // For example, a bar 300 wide gives a popup 480 wide, but on a screen 400 wide the popup is
    // 400.
    const int width = std::min(std::max(this->width(), 480), screen.width());
    const int height = std::min(fontMetrics().lineSpacing() * 14, screen.height());
    // Its bottom edge sits on the top of the bar, at the pane's left edge.
    QPoint at = mapToGlobal(QPoint(paneRect(index).left(), 0)) - QPoint(0, height);
    // Width and height are capped to the screen above, so the clamp bounds never cross. QRect's
    // right and bottom are inclusive, hence the +1.
    at.setX(std::clamp(at.x(), screen.left(), screen.right() + 1 - width));
    at.setY(std::clamp(at.y(), screen.top(), screen.bottom() + 1 - height));
    window->setGeometry(QRect(at, QSize(width, height)));
    window->show();
    list->setFocus();
    return window;
}

bool StatusBar::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = paneAt(help->pos());
        // Gaps between panes and empty panes hide any tooltip already shown.
        if (index < 0 || paneText(index).isEmpty()) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        QString tip = paneText(index);
        if (pane(index).keepsRecent)
            tip += QLatin1Char('\n') + tr("（点击查看最近的提示）");
        // Passing the pane's rectangle makes Qt hide the tip when the pointer leaves that pane.
        QToolTip::showText(help->globalPos(), tip, this, paneRect(index));
        return true;
    }
    return QWidget::event(event);
}

void StatusBar::mousePressEvent(QMouseEvent* event)
{
    const int index = paneAt(event->position().toPoint());
    // Other buttons, and clicks on panes without history, go to QWidget.
    if (event->button() == Qt::LeftButton && index >= 0 && pane(index).keepsRecent) {
        showRecentTexts(index);
        return;
    }
    QWidget::mousePressEvent(event);
}

void StatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The background is painted first, and each pane then draws its borders, icon and text over
    // it.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    for (int i = 0; i < paneCount(); ++i) {
        const QRect box = paneRect(i);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(box.topLeft(), box.topRight());
        painter.drawLine(box.topRight(), box.bottomRight());
        if (!pane(i).image.isNull()) {
            // The icon is centred vertically and uses the same side that textRect allows for.
            const int side = std::min(16, height() - 2);
            pane(i).image.paint(&painter, QRect(box.left() + 4, box.top() + (height() - side) / 2, side, side));
        }
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(textRect(i), Qt::AlignVCenter | Qt::AlignLeft, shownText(i));
    }
}
