/*
 * Wraps a Canvas whose size is brought to the widget's size on every access and on resize, so
 * callers can draw on it before the widget is shown. Paints the canvas opaque, then the optional
 * picture, then a focus frame. Turns left-button presses and releases, mouse moves, and Space or
 * Enter into signals.
 */
#include "widgets/canvas_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

CanvasWidget::CanvasWidget(QWidget* parent, ColourValue background) : QWidget(parent), canvas_(0, 0, background)
{
    // paintEvent covers every pixel with the canvas image, which matches the widget's size, so Qt
    // need not erase the widget first.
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
    // Clears after changing the background so the existing pixels take the new colour at once.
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
    // Uses canvas() rather than canvas_ so the image has the widget's current size before it is
    // drawn.
    painter.drawImage(0, 0, canvas().image());
    if (!picture_.isNull())
        painter.drawImage(0, 0, picture_);
    // A canvas that takes the keyboard (the eyedropper) shows that it has it.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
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

void CanvasWidget::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Auto-repeat is ignored so that holding the key gives one click. A widget that takes no focus
    // passes the key to its parent.
    if (focusPolicy() == Qt::NoFocus || event->isAutoRepeat() ||
        (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QPoint centre = rect().center();
    // Both signals are sent at the centre so listeners get the same press-and-release pair as a
    // mouse click.
    emit leftPressed(centre);
    emit leftReleased(centre);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(event->position().toPoint());
}
