#include "app/tool_window.h"

#include <QCloseEvent>

ToolWindow::ToolWindow(QWidget* owner) : QWidget(owner, Qt::Tool) {}

void ToolWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit visibilityChanged(true);
}

void ToolWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit visibilityChanged(false);
}

void ToolWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Qt closes every window as the application quits, once the main window
    // has closed; only a close while the main window shows is the user's.
    if (!parentWidget() || parentWidget()->isVisible())
        emit closedByUser();
}
