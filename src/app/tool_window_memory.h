#pragma once

#include <QSettings>
#include <QString>

class QWidget;

// The user's settings, kept in their configuration folder, never beside the projects.
QSettings UserSettings();

// Where a tool window was left and whether it was open, kept in the user's
// settings under its group, so that it comes back as it was left.
class ToolWindowMemory {
public:
    ToolWindowMemory(const QString& group, QWidget* mainWindow);

    // Shows the tool window in front; the first time where it was left, or
    // beside the main window, its top edge level with the window's.
    void show(QWidget* tool);
    // Hides a shown tool window, else shows it.
    void toggle(QWidget* tool);
    // Whether the window was left with the tool window open.
    bool wasOpen() const;
    // Stores that the tool window is open and where; nothing when it is hidden.
    void remember(const QWidget* tool) const;
    // The user closed it: it stays closed next time.
    void forget() const;

private:
    QString openKey_;
    QString geometryKey_;
    QWidget* mainWindow_;
    bool placed_ = false;
};
