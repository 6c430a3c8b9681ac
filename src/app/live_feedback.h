#pragma once

#include "design/design_kind.h"
#include "design/designs.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>

class MainWindow;
class QAction;
class QUndoGroup;
class QUndoStack;
class XmlView;

// Keeps what the window shows in step with the designs: the preview and the
// XML view follow every change of the page on show, each page's changes can
// be undone, and the status bar names the project and the last file written.
class LiveFeedback final : public QObject {
    Q_OBJECT
public:
    explicit LiveFeedback(MainWindow& window);
    ~LiveFeedback() override;

    // Asks for the preview and the XML view to show the page on show. Any
    // number of asks in one pass of the event loop make one repaint.
    void refresh();
    // Repaints now; what a queued ask runs.
    void refreshNow();
    // How many repaints were made, for measuring the coalescing.
    long long refreshCount() const { return refreshes_; }

    // Records the user's change of the page as one step, merged with the
    // step before while one mouse press lasts (a drag through the palette).
    void recordUserChange(DesignKind page);
    // Records a design shown by the program (an opened project) as one step.
    void recordShownDesign(DesignKind page);
    QUndoStack* history(DesignKind page) const;
    QUndoGroup* histories() const { return group_; }
    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;

    // The tool window, made when first opened.
    XmlView* xmlView() const;
    void toggleXmlView();
    void showXmlView();
    // Stores whether the view is open and where; the window calls it as it closes.
    void rememberXmlView();
    // The files the XML view shows for the ripple are named as the ripple
    // export was last typed, or this name before any.
    static QString DefaultRippleName() { return QStringLiteral("ripple"); }

    // The status bar's project pane: the kind and name of the project the toolbar acts on.
    void showProject();
    // The status bar's text pane after a successful write.
    // After a successful write: what was written where, and any notes on it.
    void reportWritten(const QStringList& paths, const QStringList& notes = {});

    // The design each page held at its last recorded step, per page.
    BackgroundDesign backgroundRecorded;
    ClickDesign clickRecorded;
    RippleDesign rippleRecorded;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateXmlView();

    MainWindow& window_;
    QUndoGroup* group_;
    std::array<QUndoStack*, 3> stacks_{};
    QPointer<XmlView> view_;
    bool refreshQueued_ = false;
    long long refreshes_ = 0;
    // Each mouse press starts a new gesture; changes made while it lasts merge.
    int gesture_ = 0;
    bool buttonHeld_ = false;
    bool restoreOnShow_ = false;
};

// The status text after files were written, their paths as the system writes them.
QString WrittenText(const QStringList& paths);
// The project pane's text: the kind of the design mode and the project's name.
QString ProjectText(const std::optional<DesignKind>& mode, const QString& projectPath);
