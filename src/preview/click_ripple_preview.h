#pragma once

class MainWindow;

// Paints the click design in its pressed or normal state.
void PaintClickPreview(MainWindow& window, bool pressed);
// Paints the ripple design's background colour.
void PaintRipplePreview(MainWindow& window);
// Left button down and up on the preview canvas: on the click page the
// pressed state shows while the button is held; other pages ignore it.
void PreviewCanvasPressed(MainWindow& window);
void PreviewCanvasReleased(MainWindow& window);
