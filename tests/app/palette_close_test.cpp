#include "support/window_fixture.h"
#include "widgets/status_bar.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QTableWidget>
#include <functional>

namespace {

// Runs passes of the event loop until `done` holds or half a minute is over,
// so that a window that never finishes fails the test instead of hanging it.
bool PassUntil(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(30000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents();
    return done();
}

} // namespace

// A handler connected directly to paletteFilled runs inside the fill's last
// step; ending the window there must neither hang nor crash.
TEST_F(WindowTest, AHandlerOfPaletteFilledMayCloseOrDeleteTheWindow)
{
    const struct {
        const char* what;
        std::function<void(std::unique_ptr<MainWindow>&)> act;
        bool windowStays;
    } handlers[] = {
        {"closes it", [](std::unique_ptr<MainWindow>& w) { w->close(); }, true},
        {"deletes it", [](std::unique_ptr<MainWindow>& w) { w.reset(); }, false},
        {"closes and deletes it",
         [](std::unique_ptr<MainWindow>& w) {
             w->close();
             w.reset();
         },
         false},
    };
    for (const auto& h : handlers) {
        SCOPED_TRACE(h.what);
        window = std::make_unique<MainWindow>(platform);
        window->show();
        const QPointer<MainWindow> watched = window.get();
        const QPointer<QTableWidget> grid = window->c.paletteGrid;
        int calls = 0;
        int rowsWhenFilled = 0;
        QObject::connect(
            window.get(), &MainWindow::paletteFilled, window.get(),
            [&] {
                ++calls;
                rowsWhenFilled = grid->rowCount();
                h.act(window);
            },
            Qt::DirectConnection);
        ASSERT_TRUE(PassUntil([&] { return calls > 0; }));
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(rowsWhenFilled, 158);
        EXPECT_EQ(!watched.isNull(), h.windowStays);
        EXPECT_EQ(!grid.isNull(), h.windowStays);
        if (watched) {
            EXPECT_FALSE(watched->isVisible());
            EXPECT_TRUE(watched->paletteFill->finished());
            EXPECT_EQ(watched->c.statusBar->paneText(1), QStringLiteral("完毕！"));
        }
    }
}
