#include "desktop/native_window_watch.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>

#ifdef Q_OS_LINUX
#include <xcb/xcb.h>
#endif

NativeWindowWatch::NativeWindowWatch(QWidget& window, std::function<void()> destroyed)
    : window_(window), destroyed_(std::move(destroyed))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

NativeWindowWatch::~NativeWindowWatch()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

bool NativeWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
#ifdef Q_OS_LINUX
    if (eventType != "xcb_generic_event_t" || !message)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event another client sent; a destruction is only
    // believed from the server.
    if (event->response_type != XCB_DESTROY_NOTIFY)
        return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    // internalWinId() makes no window where there is none.
    if (window_.internalWinId() == 0 || destroyed->window != window_.internalWinId())
        return false;
    // Not from inside the event's own handling: the callback may close windows.
    QMetaObject::invokeMethod(&window_, destroyed_, Qt::QueuedConnection);
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    return false;
}
