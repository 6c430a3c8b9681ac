#pragma once

#include "app/tool_window_memory.h"
#include "design/design_kind.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class CanvasWidget;
class DevicePreview;
class DesignDocument;
class Platform;
class QAction;
class QUndoStack;
class QWidget;
class StatusBar;
class XmlView;

// Keeps what the window shows in step with the document: the preview and the
// XML view follow every change of the design on show, and the status bar names
// the open project and the last file written.
class LiveFeedback final : public QObject {
    Q_OBJECT
public:
    struct Views {
        QWidget* window;         // owns the XML view and the undo actions
        CanvasWidget* preview;   // 画板_xml
        StatusBar* statusBar;    // 状态条1
        std::function<DesignKind()> kindOnShow;
        std::function<QString()> rippleName; // the name the ripple's files are shown under
        Platform* platform = nullptr;        // the device preview's colour chooser
    };

    LiveFeedback(DesignDocument& document, Views views);

    // Asks for the preview and the XML view to show the design on show. Any
    // number of asks in one pass of the event loop make one repaint.
    void refresh();
    // Repaints now; what a queued ask runs.
    void refreshNow();
    // Another page is on show: undo and redo act on its history, and it is painted, at once.
    void pageShown();
    // How many repaints were made, for measuring the coalescing.
    long long refreshCount() const { return refreshes_; }
    // The design on show; the click design's pressed state while the preview is held down.
    void paintPreview(bool pressed);
    // A page's own preview button paints its design, whichever page is on show.
    void paintPreview(DesignKind kind, bool pressed);
    // The preview shows the designs' night values where colours have them.
    void setNightPreview(bool night);
    bool nightPreview() const { return night_; }

    // Ctrl+Z and Ctrl+Shift+Z / Ctrl+Y: the history of the design on show.
    QUndoStack* history(DesignKind kind) const;
    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;

    // The tool window, made when first opened.
    XmlView* xmlView() const;
    void toggleXmlView();
    void showXmlView();
    // The view comes back with a window that was left with it open.
    void restoreXmlView();
    // Stores whether the view is open and where; the window calls it as it closes.
    void rememberXmlView();

    // The device preview: made when first opened, following the design on
    // show like the XML view, and coming back as it was left.
    DevicePreview* devicePreview() const;
    void toggleDevicePreview();
    void restoreDevicePreview();
    void rememberDevicePreview();

    // The status bar's project pane: the kind and name of the open project.
    void showProject();
    // After a successful write: what was written where, and any notes on it,
    // each on a line of its own.
    void reportWritten(const QStringList& paths, const QStringList& notes = {});

private:
    void updateXmlView();
    XmlView* makeXmlView();
    void updateDevicePreview();
    DevicePreview* makeDevicePreview();

    DesignDocument& document_;
    Views views_;
    ToolWindowMemory view_;
    ToolWindowMemory device_;
    bool refreshQueued_ = false;
    bool night_ = false;
    long long refreshes_ = 0;
};

// The status text after files were written, their paths as the system writes them.
QString WrittenText(const QStringList& paths);
// The project pane's text: the kind of the open project and its name.
QString ProjectText(const std::optional<DesignKind>& kind, const QString& projectPath);
