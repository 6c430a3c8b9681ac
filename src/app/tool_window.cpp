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
    emit closedByUser();
}
