#pragma once

#include <QPoint>
#include <QSize>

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
