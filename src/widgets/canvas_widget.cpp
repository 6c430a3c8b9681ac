#include "widgets/canvas_widget.h"

#include <QMouseEvent>
#include <QPainter>

CanvasWidget::CanvasWidget(QWidget* parent, ColourValue background) : QWidget(parent), canvas_(0, 0, background)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Canvas& CanvasWidget::canvas()
{
    matchSize();
    return canvas_;
}

const Canvas& CanvasWidget::canvas() const
{
    matchSize();
    return canvas_;
}

void CanvasWidget::matchSize() const
{
    if (canvas_.width() != width() || canvas_.height() != height())
        canvas_.resize(width(), height());
}

void CanvasWidget::setBackgroundColour(ColourValue colour)
{
    canvas_.setBackground(colour);
    canvas_.clear();
    update();
}

void CanvasWidget::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void CanvasWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, canvas().image());
    if (!picture_.isNull())
        painter.drawImage(0, 0, picture_);
}

void CanvasWidget::resizeEvent(QResizeEvent*)
{
    matchSize();
}

void CanvasWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit leftPressed(event->position().toPoint());
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit leftReleased(event->position().toPoint());
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(event->position().toPoint());
}
