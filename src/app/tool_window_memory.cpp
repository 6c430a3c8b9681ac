#include "app/tool_window_memory.h"

#include <QScreen>
#include <algorithm>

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
    const bool made = !tool_;
    if (made) {
        tool_ = make_();
        const QByteArray geometry = UserSettings().value(geometryKey_).toByteArray();
        if (geometry.isEmpty() || !tool_->restoreGeometry(geometry)) {
            const QRect frame = mainWindow_->frameGeometry();
            tool_->move(frame.right() + 8, frame.top());
        }
        connect(tool_, &ToolWindow::closedByUser, this, [this] { forget(); });
    }
    tool_->show();
    // Placed once, when shown with its frame: later the user moves it.
    if (made)
        keepOnScreen();
    tool_->raise();
    remember();
}

void ToolWindowMemory::keepOnScreen()
{
    // Wholly on the screen that shows the main window, however it was left or
    // however little room the main window leaves beside it; moved only when
    // it must be, as moving a framed window shifts it by its frame.
    const QRect area = mainWindow_->screen()->availableGeometry();
    const QRect frame = tool_->frameGeometry();
    if (area.contains(frame))
        return;
    if (frame.width() > area.width() || frame.height() > area.height())
        tool_->resize(tool_->size().boundedTo(area.size() - (frame.size() - tool_->size())));
    const QSize outer = tool_->frameGeometry().size();
    tool_->move(std::clamp(frame.x(), area.left(), area.right() + 1 - outer.width()),
                std::clamp(frame.y(), area.top(), area.bottom() + 1 - outer.height()));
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
