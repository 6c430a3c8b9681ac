#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>

class QWidget;

// Tells when the window system destroys a window's native window on its own,
// without a close request (which arrives as a close event instead): the
// widget then lives on with nothing on screen and no way to close it. Only
// X11 reports this; on other systems the callback is never made. The callback
// runs from the event loop once the report has been handled.
class NativeWindowWatch final : public QAbstractNativeEventFilter {
public:
    NativeWindowWatch(QWidget& window, std::function<void()> destroyed);
    ~NativeWindowWatch() override;
    NativeWindowWatch(const NativeWindowWatch&) = delete;
    NativeWindowWatch& operator=(const NativeWindowWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QWidget& window_;
    std::function<void()> destroyed_;
};
