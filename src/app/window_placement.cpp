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
