#pragma once

#include "app/design_state.h"
#include "app/main_controls.h"
#include "colour/palette_worker.h"
#include "core/colour_value.h"

#include <QPointer>
#include <QWidget>

class ColourTools;
class LiveFeedback;
class Platform;

// The main window: the controls of the window layout, the design pages, the
// colour tools and the door to the desktop. It routes between them; the
// operations on it are free functions that take it.
class MainWindow final : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(Platform& platform);
    ~MainWindow() override;

    Platform& platform;
    DesignState state;
    MainControls c;
    ColourTools* colourTools = nullptr;
    PaletteWorker paletteWorker;
    // The preview, XML view, histories and status texts that follow the designs.
    LiveFeedback* live = nullptr;

    // Owned windows, loaded on demand; each is gone when its action completes.
    QPointer<QWidget> projectsWindow;
    QPointer<QWidget> newProjectDialog;

    // The design page on show.
    DesignKind pageOnShow() const;

    // The window as its layout gives it, without a desktop frame around it.
    static QSize ClientSize();
    // The visible toolbar ends where the palette panel begins.
    static constexpr int ToolbarBandHeight = 36;

signals:
    // The palette grid holds all its rows.
    void paletteFilled();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildToolbarAndStatusBar();
    void buildPreviewArea();
    void buildPalettePanel();
    void buildDesignTabs();
    void connectHandlers();
};

// The window's own background colour, as the window-colour picker shows it.
ColourValue WindowBackgroundColour(const QWidget& window);
void SetWindowBackgroundColour(QWidget& window, ColourValue colour);
