#include "app/tool_window_memory.h"

#include <QWidget>

QSettings UserSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tinterra"),
                     QStringLiteral("tinterra"));
}

ToolWindowMemory::ToolWindowMemory(const QString& group, QWidget* mainWindow)
    : openKey_(group + QStringLiteral("/open")), geometryKey_(group + QStringLiteral("/geometry")),
      mainWindow_(mainWindow)
{
}

void ToolWindowMemory::show(QWidget* tool)
{
    if (!placed_) {
        placed_ = true;
        const QByteArray geometry = UserSettings().value(geometryKey_).toByteArray();
        if (geometry.isEmpty() || !tool->restoreGeometry(geometry)) {
            const QRect frame = mainWindow_->frameGeometry();
            tool->move(frame.right() + 8, frame.top());
        }
    }
    tool->show();
    tool->raise();
    remember(tool);
}

void ToolWindowMemory::toggle(QWidget* tool)
{
    if (tool->isVisible()) {
        // Stored while still open, so that its place is what is kept.
        remember(tool);
        tool->hide();
        forget();
        return;
    }
    show(tool);
}

bool ToolWindowMemory::wasOpen() const
{
    return UserSettings().value(openKey_, false).toBool();
}

void ToolWindowMemory::remember(const QWidget* tool) const
{
    if (!tool->isVisible())
        return;
    QSettings settings = UserSettings();
    settings.setValue(openKey_, true);
    settings.setValue(geometryKey_, tool->saveGeometry());
}

void ToolWindowMemory::forget() const
{
    UserSettings().setValue(openKey_, false);
}
