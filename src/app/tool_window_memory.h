#pragma once

#include "app/tool_window.h"

#include <QObject>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <functional>

// The user's settings, kept in their configuration folder, never beside the projects.
QSettings UserSettings();

// A tool window made when first opened, that comes back as it was left:
// where it was, and open with a main window that was left with it open. What
// it remembers is kept in the user's settings under its group.
class ToolWindowMemory final : public QObject {
public:
    ToolWindowMemory(const QString& group, QWidget* mainWindow, std::function<ToolWindow*()> make);

    // The tool window; none before it is first opened.
    ToolWindow* window() const { return tool_.data(); }
    // Shows it in front; the first time where it was left, unless that is off
    // the screen or covers the main window or another tool window: then beside
    // the main window where there is room (see ToolWindowPosition).
    void show();
    // Hides it when shown, else shows it.
    void toggle();
    // Shows it when the window was left with it open.
    void restore();
    // Stores that it is open and where; nothing when it is hidden. The window
    // calls it as it closes.
    void remember() const;

private:
    void forget() const;
    void place(bool restored);

    QString openKey_;
    QString geometryKey_;
    QWidget* mainWindow_;
    std::function<ToolWindow*()> make_;
    QPointer<ToolWindow> tool_;
};
