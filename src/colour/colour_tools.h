#pragma once

#include "core/canvas.h"
#include "core/colour_value.h"

#include <QObject>
#include <QPoint>

class CanvasWidget;
class Platform;
class QLabel;
class QTableWidget;

// The palette panel's ways to a colour: the palette grid, the screen
// eyedropper and the shade strip with its sample swatch. They show what they
// sample themselves and hand every picked colour on through colourPicked;
// where it goes is the window's business.
class ColourTools final : public QObject {
    Q_OBJECT
public:
    struct Controls {
        CanvasWidget* eyedropper; // 画板5
        CanvasWidget* strip;      // 画板2
        QLabel* marker;           // 图片框_倒三角, above the strip
        CanvasWidget* swatch;     // 画板4
        QTableWidget* grid;       // 高级表格1
    };

    ColourTools(Platform& platform, const Controls& controls, QObject* parent);
    ~ColourTools() override;

    // Shows the colour in the swatch and paints the strip from white through it to black.
    void showSample(ColourValue colour);

    // The eyedropper: a press starts picking, which samples the screen under
    // the pointer at every move. A press dragged away from the button picks
    // until its release; a plain click on the button picks until the next click
    // elsewhere, which samples the colour under it. Esc, a second click on the
    // button or a lost grab cancel, and the sample is what it was before.
    // Picking changes no design colour: a click on the sample applies it.
    // Where the screen cannot be read, a press asks the desktop's own colour
    // picker instead, and its colour becomes the sample; where the desktop has
    // none, the eyedropper is disabled and says why.
    void onEyedropperPressed(QPoint at = {});
    void onEyedropperMoved(QPoint at);
    void onEyedropperReleased(QPoint at);
    void cancelEyedropper();
    bool eyedropperActive() const { return eyedropperActive_; }

    // A release on the sample swatch picks its exact colour.
    void onSwatchClicked(QPoint at);

    // A release on the strip at a point of it picks the shade there; a release
    // that ends outside the strip picks nothing.
    void onShadePicked(QPoint at);

    // The mouse made a cell current: its colour becomes the sample and is
    // picked. A cell made current by the keyboard is only looked at.
    void onPaletteCurrentCellChanged();
    // A cell was clicked: its colour is picked; the sample stays as it is.
    void onPaletteCellClicked(int row, int column);
    // Enter or Space on the current cell: as choosing it with the mouse.
    void onPaletteCellEntered();

signals:
    void colourPicked(ColourValue colour);
    // A press on the palette grid and its release: the colours picked between
    // them, dragging through the cells, belong to one gesture.
    void dragStarted();
    void dragFinished();

private:
    void pickFromDesktop();
    void refuseEyedropper();
    void endEyedropper();
    void choosePaletteCell(int row, int column);

    Platform& platform_;
    Controls c_;
    bool eyedropperActive_ = false;   // from a press on the eyedropper until its pick ends
    bool pointerLeftDropper_ = false; // the press that started picking was dragged off the button
    bool pickingUntilClick_ = false;  // started by a plain click, so the next click ends it
    ColourValue swatchBefore_ = 0;    // the sample as it was before picking, for a cancel
    Canvas stripBefore_{0, 0};
    bool paletteHeld_ = false;        // a mouse button is down on the palette grid
    bool desktopPickPending_ = false; // from a press until the desktop's picker answers
};
