#include "app/window_placement.h"

#include "app/toolbar_layout.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

constexpr int Gap = 8;
// The design area of the main window: the preview and the design tabs, left of the palette.
constexpr int DesignAreaWidth = 311;

} // namespace

QPoint OwnedWindowPosition(const QWidget& owner, QSize outerSize)
{
    const QRect frame = owner.frameGeometry();
    const QRect screen = owner.screen() ? owner.screen()->availableGeometry() : QRect(frame.topLeft(), outerSize);
    const QRect right(QPoint(frame.right() + 1 + Gap, frame.top()), outerSize);
    if (screen.contains(right))
        return right.topLeft();
    const QRect left(QPoint(frame.left() - Gap - outerSize.width(), frame.top()), outerSize);
    if (screen.contains(left))
        return left.topLeft();
    const QPoint client = owner.mapToGlobal(QPoint(0, 0));
    const int x = client.x() + (DesignAreaWidth - outerSize.width()) / 2;
    const int y = client.y() + ToolbarBandHeight + Gap;
    return {std::clamp(x, screen.left(), std::max(screen.left(), screen.right() + 1 - outerSize.width())),
            std::clamp(y, screen.top(), std::max(screen.top(), screen.bottom() + 1 - outerSize.height()))};
}

QPoint ToolWindowPosition(const QRect& screen, const QRect& mainFrame, int toolbarBottom, QSize outer,
                          const std::vector<QRect>& others, const std::optional<QRect>& restored)
{
    const auto clear = [&](const QRect& place) {
        return std::none_of(others.begin(), others.end(), [&](const QRect& other) { return other.intersects(place); });
    };
    const auto free = [&](const QRect& place) {
        return screen.contains(place) && !place.intersects(mainFrame) && clear(place);
    };
    // Where the user left it, even over the main window, unless a change of
    // screen or scale has put it off the screen, over the toolbar or on
    // another tool window.
    const QRect toolbar(mainFrame.left(), mainFrame.top(), mainFrame.width(), toolbarBottom - mainFrame.top() + 1);
    if (restored) {
        const QRect place(restored->topLeft(), outer);
        if (screen.contains(place) && !place.intersects(toolbar) && clear(place))
            return place.topLeft();
    }

    // Beside the main window, each side from its top down, below any tool window there.
    std::vector<QPoint> candidates;
    const auto column = [&](int x) {
        candidates.emplace_back(x, mainFrame.top());
        for (const QRect& other : others)
            candidates.emplace_back(x, other.bottom() + 1 + Gap);
    };
    column(mainFrame.right() + 1 + Gap);
    // Beyond the tool windows already on the right, level with the main window's top.
    for (const QRect& other : others)
        column(other.right() + 1 + Gap);
    column(mainFrame.left() - Gap - outer.width());
    const auto row = [&](int y) {
        candidates.emplace_back(mainFrame.left(), y);
        for (const QRect& other : others)
            candidates.emplace_back(other.right() + 1 + Gap, y);
    };
    row(mainFrame.bottom() + 1 + Gap);
    row(mainFrame.top() - Gap - outer.height());
    for (const QPoint& candidate : candidates)
        if (free(QRect(candidate, outer)))
            return candidate;

    // No room outside: over the main window, never over its toolbar, from
    // the left, clear of the other tool windows where it can be.
    const auto onScreen = [&](QPoint at) {
        return QPoint(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - outer.width())),
                      std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - outer.height())));
    };
    const int top = std::max(toolbarBottom + 1 + Gap, screen.top());
    std::vector<QPoint> inside{onScreen({mainFrame.left() + Gap, top})};
    for (const QRect& other : others) {
        inside.push_back(onScreen({other.right() + 1 + Gap, top}));
        inside.push_back(onScreen({other.left(), other.bottom() + 1 + Gap}));
    }
    for (const QPoint& place : inside)
        if (clear(QRect(place, outer)) && place.y() > toolbarBottom)
            return place;
    return inside.front();
}

QRect ToolWindowPlace(const QRect& screen, const QRect& mainFrame, int toolbarBottom, QSize outer,
                      const std::vector<QRect>& others, const std::optional<QRect>& restored)
{
    QRect place(ToolWindowPosition(screen, mainFrame, toolbarBottom, outer, others, restored), outer);
    // A screen too small for it below the toolbar (a large scale): it is made
    // shorter rather than laid over the toolbar.
    const int top = toolbarBottom + 1 + Gap;
    if (place.intersects(
            QRect(mainFrame.left(), mainFrame.top(), mainFrame.width(), toolbarBottom - mainFrame.top() + 1)) &&
        screen.bottom() - top + 1 >= 120) {
        place.moveTop(top);
        place.setBottom(std::min(place.bottom(), screen.bottom()));
    }
    return place;
}

void PlaceOwnedWindow(QWidget& window, const QWidget& owner)
{
    // Before its first showing a window has no frame yet: assume the main window's.
    const QSize frameExtra = owner.frameGeometry().size() - owner.size();
    const QSize outer = window.isVisible() ? window.frameGeometry().size() : window.size() + frameExtra;
    window.move(OwnedWindowPosition(owner, outer));
}

void ShowRestoredAndActive(QWidget& window)
{
    // A minimized window shown again stays minimized: to the user the button did nothing.
    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}
