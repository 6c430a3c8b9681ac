#pragma once

#include "core/canvas.h"

#include <QImage>
#include <QWidget>

// Shows a Canvas and reports the mouse. The canvas keeps its pixels between
// window repaints; a resize starts a fresh, cleared canvas of the new size.
// Qt's implicit grab sends the release to the widget that got the press, so a
// press is always followed by leftReleased, even when the pointer has left.
class CanvasWidget final : public QWidget {
    Q_OBJECT
public:
    explicit CanvasWidget(QWidget* parent, ColourValue background = 0xFFFFFF);

    // The canvas at the widget's current size, also before the widget was first shown.
    Canvas& canvas();
    const Canvas& canvas() const;

    // Sets the background colour and clears to it.
    void setBackgroundColour(ColourValue colour);
    // A picture drawn over the pixels from the top-left corner; a null image removes it.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

signals:
    void leftPressed(QPoint at);
    void leftReleased(QPoint at);
    void mouseMoved(QPoint at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Space or Enter on a canvas that takes the keyboard is a click on its centre.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void matchSize() const;

    mutable Canvas canvas_; // follows the widget's size, which Qt reports late for hidden widgets
    QImage picture_;
};
