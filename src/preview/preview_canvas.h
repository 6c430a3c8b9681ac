#pragma once

struct GradientShape;
class MainWindow;

// The border check box of the design page on show: the background page's on
// page 0, the click page's on any other page.
bool BorderWantedOnPage(MainWindow& window);
// Paints onto the preview canvas, the border decided by the page on show.
void PaintGradientShape(MainWindow& window, const GradientShape& shape);
