#pragma once

class MainWindow;

// Paints the background design, as the background page's controls hold it.
void PaintBackgroundPreview(MainWindow& window);
// Handler of the preview-shape list: moves and resizes the canvas, then repaints.
void ChangePreviewShape(MainWindow& window);
