/*
 * Exercises CanvasWidget's backing canvas and its mouse signals. The canvas follows the widget's
 * geometry even before the widget is shown, keeps its pixels across repaints, and is cleared only
 * when its size changes. Only left-button presses and releases are reported, and a release lands
 * on the widget even outside it after a press on it. Tests that need real window events show a
 * top-level window and wait for it to be exposed first.
 */
#include "widgets/canvas_widget.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(CanvasWidget, TheCanvasHasTheWidgetsSizeBeforeTheWidgetIsShown)
{
    QWidget parent;
    CanvasWidget widget(&parent);
    widget.setGeometry(10, 10, 160, 232);
    EXPECT_EQ(widget.canvas().width(), 160);
    EXPECT_EQ(widget.canvas().height(), 232);
    // An untouched canvas reads back as white, 0xFFFFFF, at its centre (80, 116).
    EXPECT_EQ(widget.canvas().pixel(80, 116), 0xFFFFFF);

    // A new size starts cleared; the same size keeps what was drawn.
    widget.canvas().setPixel(5, 5, 0x123456);
    // Moving without resizing must keep the buffer, because only a change of size clears it.
    widget.setGeometry(20, 20, 160, 232);
    EXPECT_EQ(widget.canvas().pixel(5, 5), 0x123456);
    widget.setGeometry(20, 20, 105, 32);
    EXPECT_EQ(widget.canvas().width(), 105);
    EXPECT_EQ(widget.canvas().pixel(5, 5), 0xFFFFFF);
}

TEST(CanvasWidget, KeepsItsPixelsAcrossWindowRepaints)
{
    QWidget window;
    window.resize(100, 80);
    auto* widget = new CanvasWidget(&window);
    widget->setGeometry(10, 10, 40, 30);
    // Filled before the window is shown, so the first paint must already present these pixels.
    widget->canvas().fillGradient({0, 0, 40, 30}, GradientDirection::LeftToRight, 0x0000FF, std::nullopt, 0xFF0000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A forced repaint of the whole window must not paint over what the canvas holds.
    window.repaint();
    const QImage shown = widget->grab().toImage();
    for (const auto& [x, y] : {std::pair{0, 0}, {20, 15}, {39, 29}})
        EXPECT_EQ(FromQColor(shown.pixelColor(x, y)), widget->canvas().pixel(x, y)) << x << "," << y;
    // Pins the left edge to the gradient's start colour, so a canvas that is blank or reversed
    // cannot pass the equality checks above.
    EXPECT_EQ(FromQColor(shown.pixelColor(0, 0)), 0x0000FF);
}

TEST(CanvasWidget, ReportsTheLeftButtonOnly)
{
    QWidget parent;
    CanvasWidget widget(&parent);
    widget.setGeometry(0, 0, 50, 50);
    QSignalSpy pressed(&widget, &CanvasWidget::leftPressed);
    QSignalSpy released(&widget, &CanvasWidget::leftReleased);
    // A right click at the same point must emit neither signal.
    QTest::mouseClick(&widget, Qt::RightButton, {}, {10, 12});
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_EQ(released.count(), 0);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, {10, 12});
    ASSERT_EQ(pressed.count(), 1);
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(pressed[0][0].toPoint(), QPoint(10, 12));
}

TEST(CanvasWidget, AReleaseOutsideAfterAPressOnItStillReachesIt)
{
    QWidget window;
    window.resize(200, 100);
    auto* widget = new CanvasWidget(&window);
    widget->setGeometry(10, 10, 50, 50);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy released(widget, &CanvasWidget::leftReleased);
    // Through the window, as the desktop delivers it, so that Qt's grab decides the receiver.
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, {30, 30});
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, {150, 80});
    ASSERT_EQ(released.count(), 1);
    // The release at window point (150, 80) is mapped into the widget at (10, 10): 150 - 10 = 140
    // and 80 - 10 = 70, outside its 50 by 50 area yet still reported.
    EXPECT_EQ(released[0][0].toPoint(), QPoint(140, 70));
}
