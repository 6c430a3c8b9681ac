#include "desktop/native_window_watch.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

#ifdef Q_OS_LINUX
#include <xcb/xcb.h>

namespace {

// Hands an X11 event to the application's native event filters, as the xcb
// platform does with every event it receives.
void Deliver(quint8 type, quint32 window)
{
    xcb_destroy_notify_event_t event{};
    event.response_type = type;
    event.event = window;
    event.window = window;
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event, &result);
    QCoreApplication::processEvents();
}

} // namespace

TEST(NativeWindowWatch, ReportsOnlyTheDestructionOfItsOwnWindow)
{
    QWidget window;
    window.show();
    const auto own = quint32(window.winId());
    ASSERT_NE(own, 0u);
    int reports = 0;
    {
        const NativeWindowWatch watch(window, [&reports] { ++reports; });
        Deliver(XCB_DESTROY_NOTIFY, own + 1);    // another window
        Deliver(XCB_UNMAP_NOTIFY, own);          // hidden or minimised, not gone
        Deliver(XCB_DESTROY_NOTIFY | 0x80, own); // sent by another client, not by the server
        EXPECT_EQ(reports, 0);
        Deliver(XCB_DESTROY_NOTIFY, own);
        EXPECT_EQ(reports, 1);
    }
    // Gone with the watch.
    Deliver(XCB_DESTROY_NOTIFY, own);
    EXPECT_EQ(reports, 1);
}
#endif
