#pragma once

class MainWindow;

// Paints the click design in its pressed or normal state.
void PaintClickPreview(MainWindow& window, bool pressed);
// Paints the ripple design's background colour.
void PaintRipplePreview(MainWindow& window);
