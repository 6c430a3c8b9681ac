#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

class QWidget;

// Where a window owned by the main window opens, given its outer size: beside
// the main window when the screen has room there, otherwise over the main
// window's design area, below its toolbar, so it never hides the toolbar.
QPoint OwnedWindowPosition(const QWidget& owner, QSize outerSize);

// Moves the owned window there; call before showing it.
void PlaceOwnedWindow(QWidget& window, const QWidget& owner);

// Shows a window its button opens, or brings it back: a minimized or hidden
// one is restored, and it comes to the front and takes the keyboard.
void ShowRestoredAndActive(QWidget& window);

// Where a tool window of this outer size goes, all rects in screen
// coordinates: where it was left (restored) when that lies wholly on the
// screen and covers neither the main window's toolbar nor another tool window;
// otherwise the first place beside the main window (right, left, below,
// above; under the tool windows already there) that does; where there is no
// such place, over the main window below its toolbar band, clear of the other
// tool windows where it can be.
QPoint ToolWindowPosition(const QRect& screen, const QRect& mainFrame, int toolbarBottom, QSize outer,
                          const std::vector<QRect>& others, const std::optional<QRect>& restored);

// The same as a rect: where the screen leaves no room for it below the
// toolbar without covering the toolbar, it is shortened to fit there.
QRect ToolWindowPlace(const QRect& screen, const QRect& mainFrame, int toolbarBottom, QSize outer,
                      const std::vector<QRect>& others, const std::optional<QRect>& restored);
