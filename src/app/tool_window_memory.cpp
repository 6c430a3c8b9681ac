#include "app/tool_window_memory.h"

#include "app/toolbar_layout.h"
#include "app/window_placement.h"

#include <QScreen>
#include <optional>
#include <vector>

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
    std::optional<QRect> restored;
    if (made) {
        tool_ = make_();
        const QByteArray geometry = UserSettings().value(geometryKey_).toByteArray();
        if (!geometry.isEmpty() && tool_->restoreGeometry(geometry))
            restored = tool_->geometry();
        connect(tool_, &ToolWindow::closedByUser, this, [this] { forget(); });
    }
    tool_->show();
    // Placed once, when shown with its frame: later the user moves it.
    if (made)
        place(restored.has_value());
    tool_->raise();
    remember();
}

void ToolWindowMemory::place(bool restored)
{
    // Where it was left, unless a change of screen or scale has put it off
    // the screen, over the main window or over another tool window: then
    // beside the main window where there is room. A framed window is moved
    // by its frame, so the move goes by the frame's offset.
    const QRect area = mainWindow_->screen()->availableGeometry();
    if (tool_->frameGeometry().width() > area.width() || tool_->frameGeometry().height() > area.height())
        tool_->resize(tool_->size().boundedTo(area.size() - (tool_->frameGeometry().size() - tool_->size())));
    // Before the desktop has framed it, the window's frame is taken to be
    // the main window's; the window is then moved by its inside.
    const bool framed = tool_->frameGeometry() != tool_->geometry();
    const QPoint inside =
        framed ? QPoint() : mainWindow_->geometry().topLeft() - mainWindow_->frameGeometry().topLeft();
    const QSize extra = framed ? QSize() : mainWindow_->frameGeometry().size() - mainWindow_->size();
    const QRect frame(tool_->frameGeometry().topLeft() - inside, tool_->frameGeometry().size() + extra);
    std::vector<QRect> others;
    for (ToolWindow* other : mainWindow_->findChildren<ToolWindow*>())
        if (other != tool_ && other->isVisible())
            others.push_back(other->frameGeometry());
    const int toolbarBottom = mainWindow_->mapToGlobal(QPoint(0, ToolbarBandHeight - 1)).y();
    const QRect place = ToolWindowPlace(area, mainWindow_->frameGeometry(), toolbarBottom, frame.size(), others,
                                        restored ? std::optional(frame) : std::nullopt);
    if (place.size() != frame.size())
        tool_->resize(tool_->size() - (frame.size() - place.size()));
    const QPoint at = place.topLeft();
    if (at != frame.topLeft())
        tool_->move(framed ? at : at + inside);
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
