#pragma once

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
    void ShowSample(ColourValue colour);

    // The eyedropper: a press starts a drag that samples the screen under the
    // pointer at every move; a release anywhere ends it and picks nothing.
    // Where the screen cannot be read, a press asks the desktop's own colour
    // picker instead, and its colour becomes the sample as at the end of a drag;
    // where the desktop has none, the eyedropper is disabled and says why.
    void OnEyedropperPressed();
    void OnEyedropperMoved();
    void OnEyedropperReleased();
    bool eyedropperActive() const { return eyedropperActive_; }

    // A release on the strip at a point of it picks the shade there; a release
    // that ends outside the strip picks nothing.
    void OnShadePicked(QPoint at);

    // The grid's current cell changed: its colour becomes the sample and is picked.
    void OnPaletteCurrentCellChanged();
    // A cell was clicked: its colour is picked; the sample stays as it is.
    void OnPaletteCellClicked(int row, int column);

signals:
    void colourPicked(ColourValue colour);
    // A press on the palette grid and its release: the colours picked between
    // them, dragging through the cells, belong to one gesture.
    void dragStarted();
    void dragFinished();

private:
    void pickFromDesktop();
    void refuseEyedropper();

    Platform& platform_;
    Controls c_;
    bool eyedropperActive_ = false;   // from a press on the eyedropper until its release
    bool desktopPickPending_ = false; // from a press until the desktop's picker answers
};
