#include "app/tool_window_memory.h"

QSettings UserSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tinterra"),
                     QStringLiteral("tinterra"));
}

ToolWindowMemory::ToolWindowMemory(const QString& group, QWidget* mainWindow, std::function<ToolWindow*()> make)
    : openKey_(group + QStringLiteral("/open")), geometryKey_(group + QStringLiteral("/geometry")),
      mainWindow_(mainWindow), make_(std::move(make))
{
}

void ToolWindowMemory::show()
{
    if (!tool_) {
        tool_ = make_();
        const QByteArray geometry = UserSettings().value(geometryKey_).toByteArray();
        if (geometry.isEmpty() || !tool_->restoreGeometry(geometry)) {
            const QRect frame = mainWindow_->frameGeometry();
            tool_->move(frame.right() + 8, frame.top());
        }
        connect(tool_, &ToolWindow::closedByUser, this, [this] { forget(); });
    }
    tool_->show();
    tool_->raise();
    remember();
}

void ToolWindowMemory::toggle()
{
    if (tool_ && tool_->isVisible()) {
        // Stored while still open, so that its place is what is kept.
        remember();
        tool_->hide();
        forget();
        return;
    }
    show();
}

void ToolWindowMemory::restore()
{
    if (UserSettings().value(openKey_, false).toBool())
        show();
}

void ToolWindowMemory::remember() const
{
    if (!tool_ || !tool_->isVisible())
        return;
    QSettings settings = UserSettings();
    settings.setValue(openKey_, true);
    settings.setValue(geometryKey_, tool_->saveGeometry());
}

void ToolWindowMemory::forget() const
{
    UserSettings().setValue(openKey_, false);
}
