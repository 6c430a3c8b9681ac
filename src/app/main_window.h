#pragma once

#include "app/design_state.h"
#include "app/main_controls.h"
#include "app/toolbar_dispatch.h"
#include "core/colour_value.h"
#include "design/design_kind.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class ColourBindings;
class ColourTools;
class DesignDocument;
class LiveFeedback;
class PaletteFill;
class Platform;
class ProjectActions;
class QToolButton;

// The main window: it builds the controls, the open document and what acts on
// it, and connects them. The document holds the designs; the pages show them.
class MainWindow final : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(Platform& platform);
    ~MainWindow() override;

    Platform& platform;
    DesignState state;
    MainControls c;
    DesignDocument* document = nullptr;
    ProjectActions* projectActions = nullptr;
    ColourTools* colourTools = nullptr;
    PaletteFill* paletteFill = nullptr;
    // The preview, XML view, undo actions and status texts that follow the document.
    LiveFeedback* live = nullptr;
    ColourBindings* colourBindings = nullptr;

    // Owned windows, loaded on demand; each is gone when its action completes.
    QPointer<QWidget> projectsWindow;
    QPointer<QWidget> newProjectDialog;

    // The design page on show.
    DesignKind pageOnShow() const;
    // A toolbar button's action, as its click runs it.
    void runToolbarAction(ToolbarAction action);
    // A colour picked in the palette panel, for the target chosen in the list.
    void pickColour(ColourValue colour);

    // The window as its layout gives it, without a desktop frame around it.
    static QSize ClientSize();

signals:
    // The palette grid holds all its rows.
    void paletteFilled();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildToolbarAndStatusBar();
    void buildPreviewArea();
    void buildPalettePanel();
    void buildDesignTabs();
    void connectHandlers();
    void connectPages();
    void showDesignTab(DesignKind kind);
    void showDocumentTitle();
    void projectOpened(std::optional<DesignKind> kind);
    void showProjectsWindow();
    void showNewProjectDialog();
    void startPaletteFill();

    bool shownBefore_ = false;
    QToolButton* saveButton_ = nullptr; // the toolbar's save button, which carries a menu
};

// The window's own background colour, as the window-colour picker shows it.
ColourValue WindowBackgroundColour(const QWidget& window);
void SetWindowBackgroundColour(QWidget& window, ColourValue colour);
