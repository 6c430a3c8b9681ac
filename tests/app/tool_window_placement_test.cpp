#include "app/window_placement.h"

#include <gtest/gtest.h>

namespace {

// A 1280 x 1024 screen with the main window at its left; the tool window is 300 x 400.
const QRect Screen(0, 0, 1280, 1024);
const QRect Main(100, 50, 720, 560);
const int ToolbarBottom = 50 + 30 + 36;
const QSize Tool(300, 400);

QRect At(QPoint place)
{
    return {place, Tool};
}

TEST(ToolWindowPlacement, ARestoredPlaceIsKeptOnlyWhenItIsFreeAndOnTheScreen)
{
    const struct {
        const char* what;
        QRect restored;
        std::vector<QRect> others;
        bool kept;
    } cases[] = {
        {"beside the main window", QRect(900, 100, 300, 400), {}, true},
        {"partly off the screen (the screen became smaller)", QRect(1100, 100, 300, 400), {}, false},
        {"over the main window's toolbar (another scale)", QRect(300, 60, 300, 400), {}, false},
        {"over the main window's design area, as the user left it", QRect(300, 150, 300, 400), {}, true},
        {"on another tool window", QRect(900, 100, 300, 400), {QRect(900, 460, 300, 300)}, false},
    };
    for (const auto& c : cases) {
        const QPoint place = ToolWindowPosition(Screen, Main, ToolbarBottom, Tool, c.others, c.restored);
        EXPECT_EQ(place == c.restored.topLeft(), c.kept) << c.what;
        // Wherever it goes, it is wholly on the screen, and a new place covers neither window.
        EXPECT_TRUE(Screen.contains(At(place))) << c.what;
        if (!c.kept)
            EXPECT_FALSE(At(place).intersects(Main)) << c.what;
        for (const QRect& other : c.others)
            EXPECT_FALSE(At(place).intersects(other)) << c.what;
    }
}

TEST(ToolWindowPlacement, ToolWindowsStackBesideTheMainWindowNotOnOneAnother)
{
    std::vector<QRect> open;
    for (int i = 0; i < 3; ++i) {
        const QRect place = At(ToolWindowPosition(Screen, Main, ToolbarBottom, Tool, open, std::nullopt));
        EXPECT_TRUE(Screen.contains(place)) << i;
        EXPECT_FALSE(place.intersects(Main)) << i;
        for (const QRect& other : open)
            EXPECT_FALSE(place.intersects(other)) << i;
        open.push_back(place);
    }
    // The first goes right of the main window, level with its top.
    EXPECT_EQ(open[0].topLeft(), QPoint(Main.right() + 1 + 8, Main.top()));
}

TEST(ToolWindowPlacement, WithNoRoomOutsideItStaysBelowTheToolbar)
{
    const QRect small(0, 0, 800, 600);
    const QRect main(0, 0, 760, 560);
    const int toolbarBottom = 30 + 36;
    const QRect first = At(ToolWindowPosition(small, main, toolbarBottom, Tool, {}, QRect(0, 0, 300, 400)));
    EXPECT_TRUE(small.contains(first));
    EXPECT_GT(first.top(), toolbarBottom);
    const QRect second = At(ToolWindowPosition(small, main, toolbarBottom, Tool, {first}, std::nullopt));
    EXPECT_TRUE(small.contains(second));
    EXPECT_GT(second.top(), toolbarBottom);
    EXPECT_FALSE(second.intersects(first));
}

// A large scale can leave the screen smaller than the main window: the tool
// window is shortened to stay below the toolbar, never laid over it.
TEST(ToolWindowPlacement, OnAScreenSmallerThanTheMainWindowItIsShortenedBelowTheToolbar)
{
    const QRect screen(0, 0, 800, 500);
    const QRect main(40, 30, 704, 560);
    const int toolbarBottom = 30 + 30 + 36;
    const QRect place = ToolWindowPlace(screen, main, toolbarBottom, QSize(450, 430), {}, std::nullopt);
    EXPECT_GT(place.top(), toolbarBottom);
    EXPECT_LE(place.bottom(), screen.bottom());
    EXPECT_EQ(place.width(), 450);
    EXPECT_LT(place.height(), 430);
}

} // namespace
