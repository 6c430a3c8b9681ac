#include "widgets/status_bar.h"

#include <QPainter>

StatusBar::StatusBar(std::vector<Pane> panes, QWidget* parent) : QWidget(parent), panes_(std::move(panes))
{
    setAutoFillBackground(true);
}

void StatusBar::setPaneText(int index, const QString& text)
{
    panes_.at(static_cast<std::size_t>(index)).text = text;
    update();
}

void StatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    int left = 0;
    for (const Pane& pane : panes_) {
        const QRect box(left, 0, pane.width, height());
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(box.topLeft(), box.topRight());
        painter.drawLine(box.topRight(), box.bottomRight());
        int textLeft = box.left() + 4;
        if (!pane.image.isNull()) {
            const int side = std::min(16, height() - 2);
            pane.image.paint(&painter, QRect(textLeft, box.top() + (height() - side) / 2, side, side));
            textLeft += side + 4;
        }
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(textLeft, box.top(), box.right() - textLeft - 2, box.height()),
                         Qt::AlignVCenter | Qt::AlignLeft, pane.text);
        left += pane.width;
    }
}
