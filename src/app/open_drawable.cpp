/*
 * Decides how a chosen or dropped file opens. Names ending in .xml go through drawable import, and
 * every other name opens as a project file. An imported drawable is written into an in-memory
 * profile file in project format and then opened through OpenLoadedProject, so it follows the same
 * path as a real project. Drops are handled by an event filter on the main window, which accepts
 * drags that carry a local file and opens the first such file.
 */
#include "app/open_drawable.h"

#include "app/main_window.h"
#include "app/open_project.h"
#include "core/profile_file.h"
#include "design/drawable_import_file.h"
#include "design/project_format.h"
#include "desktop/platform.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <variant>

namespace {

QString MessageTitle()
{
    return QCoreApplication::translate("OpenDrawable", "温馨提示:");
}

// Only the extension is checked, ignoring case, so "a.XML" counts as a drawable and the contents
// are never looked at.
bool IsDrawableName(const QString& path)
{
    return path.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive);
}

// The first local file of a drop.
QString DroppedFile(const QMimeData* data)
{
    // Null data, or data with no URLs or no local ones, gives an empty string, which callers treat
    // as nothing to open.
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

class DropOpener final : public QObject {
public:
    explicit DropOpener(MainWindow& window) : QObject(&window), window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the window's own drag events are handled; anything else passes through untouched.
        if (watched != &window)
            return false;
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            // Drags without a local file are not accepted, so no drop is offered for them.
            if (!DroppedFile(drag->mimeData()).isEmpty()) {
                drag->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = DroppedFile(drop->mimeData());
            if (!path.isEmpty()) {
                drop->acceptProposedAction();
                OpenChosenFile(window, path);
                return true;
            }
        }
        return false;
    }

private:
    MainWindow& window;
};

} // namespace

void OpenDrawable(MainWindow& window, const QString& path)
{
    // A refused file shows its refusal text and leaves the open project as it was.
    const ImportResult result = ImportDrawableFile(path);
    if (result.refused) {
        window.platform.showMessage(
            &window, MessageTitle(),
            QCoreApplication::translate("OpenDrawable", "不能打开这个文件：%1").arg(result.refusal),
            MessageIcon::Error);
        return;
    }
    // The design goes the way a project file's does, so the page, tab and
    // preview follow exactly as when a project opens.
    ProfileFile file;
    // Each alternative of the design variant is written with its own WriteProject overload; false
    // means the design did not fit into the file.
    const bool held =
        std::visit([&](const auto& design) { return WriteProject(file, design); }, result.imported.design);
    if (!held) {
        window.platform.showMessage(&window, MessageTitle(),
                                    QCoreApplication::translate("OpenDrawable", "不能打开这个文件"),
                                    MessageIcon::Error);
        return;
    }
    // The .xml path becomes the window title and state.ProjectFile.
    OpenLoadedProject(window, path, file);
    if (!result.imported.changes.empty())
        window.platform.showMessage(&window, MessageTitle(),
                                    QCoreApplication::translate("OpenDrawable", "为了放进设计器，改动了这些地方：\n") +
                                        DescribeChanges(result.imported.changes),
                                    MessageIcon::Information);
}

void OpenChosenFile(MainWindow& window, const QString& path)
{
    if (IsDrawableName(path))
        OpenDrawable(window, path);
    else
        OpenProjectFile(window, path);
}

void AcceptDroppedFiles(MainWindow& window)
{
    // Without setAcceptDrops the window gets no drag events at all. The filter is parented to the
    // window, so it is deleted along with it.
    window.setAcceptDrops(true);
    window.installEventFilter(new DropOpener(window));
}
