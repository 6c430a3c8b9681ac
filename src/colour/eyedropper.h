#pragma once

#include <QPoint>

class MainWindow;

// The screen eyedropper on 画板5: press to start a drag that samples the
// screen under the pointer at every move; release (anywhere) to end it.
void OnEyedropperPressed(MainWindow& window);
void OnEyedropperMoved(MainWindow& window);
void OnEyedropperReleased(MainWindow& window);

// A release over the shade strip 画板2 at a point of the strip picks the shade
// there; a release that ends outside the strip picks nothing.
void OnShadePicked(MainWindow& window, QPoint at);

// Wires the eyedropper, the strip and the palette grid to their handlers, and
// ends a drag whose mouse grab is lost (Escape, another application) as a
// release would, so the eyedropper never stays stuck.
void ConnectColourTools(MainWindow& window);
// Before the window goes: nothing may reach its handlers while it is torn down.
void DisconnectColourTools(MainWindow& window);
