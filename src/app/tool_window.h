#pragma once

#include <QWidget>

// A window of tools beside the main window: it says when it is shown or
// hidden, and when the user closes it, so that its owner can remember it.
class ToolWindow : public QWidget {
    Q_OBJECT
public:
    explicit ToolWindow(QWidget* owner);

signals:
    // Shown or hidden by the user or the program.
    void visibilityChanged(bool shown);
    // The user closed the window with its title bar's button (while the
    // main window shows: not as the application quits).
    void closedByUser();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
