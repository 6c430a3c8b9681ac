#pragma once

class MainWindow;

// The screen eyedropper on 画板5: press to start a drag that samples the
// screen under the pointer at every move; release (anywhere) to end it.
void OnEyedropperPressed(MainWindow& window);
void OnEyedropperMoved(MainWindow& window);
void OnEyedropperReleased(MainWindow& window);

// A release over the shade strip 画板2 at x picks the shade under the pointer.
void OnShadePicked(MainWindow& window, int x);

// Wires the eyedropper, the strip and the palette grid to their handlers, and
// ends a drag whose mouse grab is lost (Escape, another application) as a
// release would, so the eyedropper never stays stuck.
void ConnectColourTools(MainWindow& window);
// Before the window goes: nothing may reach its handlers while it is torn down.
void DisconnectColourTools(MainWindow& window);
