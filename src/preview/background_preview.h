#pragma once

class MainWindow;
class QRect;

// Paints the background design, as the background page's controls hold it.
void PaintBackgroundPreview(MainWindow& window);
// Handler of the preview-shape list: moves and resizes the canvas, then repaints.
void ChangePreviewShape(MainWindow& window);
// Where the preview-shape list puts the canvas for an index; every index
// beyond the list, and no selection, give the button shape.
QRect PreviewShapeGeometry(int index);
