#pragma once

class MainWindow;

// The previews of the three designs on the preview canvas, each from its
// page's design, as the export draws it.
void PaintBackgroundPreview(MainWindow& window);
void PaintClickPreview(MainWindow& window, bool pressed);
void PaintRipplePreview(MainWindow& window);

// Handler of the preview-shape list: moves and resizes the canvas, then repaints.
void ChangePreviewShape(MainWindow& window);

// Left button down and up on the preview canvas: on the click page the
// pressed state shows while the button is held; other pages ignore it.
void PreviewCanvasPressed(MainWindow& window);
void PreviewCanvasReleased(MainWindow& window);
