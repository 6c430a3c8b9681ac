/*
 * Keeps the preview canvas, the XML view, the device preview, the undo actions and the status bar
 * in step with the DesignDocument. The constructor points the document's undo group at the history
 * of the page on show, makes the undo and redo actions, and connects the document's signals.
 * refresh coalesces asks into one queued refreshNow, which repaints the canvas and feeds both tool
 * windows. The tool windows are made lazily through ToolWindowMemory, are skipped while hidden,
 * and update themselves when they become visible.
 */
#include "app/live_feedback.h"

#include "app/tool_window_memory.h"

#include "app/device_preview.h"
#include "app/project_actions.h"
#include "app/xml_view.h"
#include "design/colour_names.h"
#include "design/colour_resource_files.h"
#include "design/design_document.h"
#include "design/design_lists.h"
#include "design/drawable_document.h"
#include "design/drawable_files.h"
#include "design/painter_input.h"
#include "preview/preview_shapes.h"
#include "widgets/canvas_widget.h"
#include "widgets/status_bar.h"
#include "widgets/tab_control.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QSettings>
#include <QUndoGroup>
#include <QUndoStack>

namespace {

// A kind by the caption of its page.
QString KindName(DesignKind kind)
{
    // The captions are indexed by the kind's number, so their list must follow the kinds' order.
    return DesignTabCaptions().at(DesignKindNumber(kind));
}

} // namespace

QString WrittenText(const QStringList& paths)
{
    // Each path is made absolute and given native separators, so a relative path shows in full,
    // with backslashes on Windows.
    QStringList shown;
    for (const QString& path : paths)
        shown << QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    return QCoreApplication::translate("LiveFeedback", "已写入 ") +
           shown.join(QCoreApplication::translate("LiveFeedback", "、"));
}

QString ProjectText(const std::optional<DesignKind>& projectKind, const QString& projectPath)
{
    const QString kind = projectKind ? KindName(*projectKind) : QCoreApplication::translate("LiveFeedback", "无类型");
    // Missing kind or file still gives a text, with placeholder words in their place; the name
    // drops only the last suffix, so "a.b.xml" shows as "a.b".
    const QString name = projectPath.isEmpty() ? QCoreApplication::translate("LiveFeedback", "未命名")
                                               : QFileInfo(projectPath).completeBaseName();
    return QCoreApplication::translate("LiveFeedback", "工程：%1 · %2").arg(kind, name);
}

LiveFeedback::LiveFeedback(DesignDocument& document, Views views)
    : QObject(views.window), document_(document), views_(std::move(views)),
      view_(QStringLiteral("xmlView"), views_.window, [this] { return makeXmlView(); }),
      device_(QStringLiteral("devicePreview"), views_.window, [this] { return makeDevicePreview(); })
{
    // The group's undo and redo actions always act on its active stack, so setting it to the page
    // on show is what ties the keys to that page.
    QUndoGroup* histories = document_.histories();
    histories->setActiveStack(history(views_.kindOnShow()));
    undoAction = histories->createUndoAction(views_.window, QCoreApplication::translate("LiveFeedback", "撤销"));
    undoAction->setShortcut(QKeySequence::Undo);
    redoAction = histories->createRedoAction(views_.window, QCoreApplication::translate("LiveFeedback", "重做"));
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {undoAction, redoAction}) {
        // With WindowShortcut and the actions added to the window, the keys work wherever focus is
        // inside the main window.
        action->setShortcutContext(Qt::WindowShortcut);
        views_.window->addAction(action);
    }

    connect(&document_, &DesignDocument::designChanged, this, [this](DesignKind kind) {
        // Edits to a page not on show cause no repaint; that page is painted when pageShown
        // switches to it.
        if (kind == views_.kindOnShow())
            refresh();
    });
    connect(&document_, &DesignDocument::documentChanged, this, &LiveFeedback::showProject);
    // Called once here so the pane is filled before any document change arrives.
    showProject();
}

XmlView* LiveFeedback::xmlView() const
{
    return static_cast<XmlView*>(view_.window());
}

XmlView* LiveFeedback::makeXmlView()
{
    auto* view = new XmlView(views_.window);
    // updateXmlView skips a hidden view, so showing it again brings it up to date here.
    connect(view, &XmlView::visibilityChanged, this, [this](bool shown) {
        if (shown)
            updateXmlView();
    });
    return view;
}

QUndoStack* LiveFeedback::history(DesignKind kind) const
{
    return document_.history(kind);
}

void LiveFeedback::refresh()
{
    // Every further ask before the queued call runs returns here: three edits in one pass give one
    // refreshNow, and refreshes_ grows by one.
    if (refreshQueued_)
        return;
    refreshQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the repaint, so a refresh asked for during refreshNow queues another
            // pass instead of being lost.
            refreshQueued_ = false;
            refreshNow();
        },
        Qt::QueuedConnection);
}

void LiveFeedback::pageShown()
{
    // Not queued, so the new page is painted at once; a refresh still queued merely repaints
    // again.
    document_.histories()->setActiveStack(history(views_.kindOnShow()));
    refreshNow();
}

void LiveFeedback::refreshNow()
{
    ++refreshes_;
    paintPreview(false);
    updateXmlView();
    updateDevicePreview();
}

void LiveFeedback::paintPreview(bool pressed)
{
    paintPreview(views_.kindOnShow(), pressed);
}

void LiveFeedback::paintPreview(DesignKind kind, bool pressed)
{
    Canvas& canvas = views_.preview->canvas();
    const AnyDesign& design = document_.design(kind);
    // The night variant is used only for painting, and the document keeps its values; the shape is
    // fitted to the canvas's current size.
    PaintPreview(canvas,
                 DesignShape(night_ ? NightDesign(design) : design, {canvas.width(), canvas.height()}, pressed));
    views_.preview->update();
}

void LiveFeedback::setNightPreview(bool night)
{
    // Stored before refreshNow so that the repaint already uses it.
    night_ = night;
    // A phone at night has a dark window: the device preview follows.
    if (DevicePreview* preview = devicePreview())
        preview->setDarkWindow(night);
    refreshNow();
}

void LiveFeedback::updateXmlView()
{
    XmlView* view = xmlView();
    if (!view || !view->isVisible())
        return;
    const DesignKind kind = views_.kindOnShow();
    const AnyDesign& design = document_.design(kind);
    std::vector<XmlViewFile> shown;
    if (kind != DesignKind::Ripple) {
        // Other kinds show a single file, titled with the page's caption.
        shown.push_back({KindName(kind), QString::fromUtf8(ExportFilesFor(design, {}).files.front().bytes)});
    } else {
        // With no name typed yet, the default ripple name is used; a typed "wave" gives files made
        // from "wave.xml".
        const QString name = views_.rippleName().isEmpty() ? ProjectActions::DefaultRippleName() : views_.rippleName();
        const ExportFiles files = ExportFilesFor(design, name + QStringLiteral(".xml"));
        // The export refuses such a name; so does the view.
        if (files.badRippleName) {
            // The refusal takes the view's place, and no colour files are shown either.
            view->showRefusal(QCoreApplication::translate("ProjectActions", "“%1”不能用作水波纹的文件名。").arg(name));
            return;
        }
        for (const ExportFile& file : files.files)
            shown.push_back({QFileInfo(file.path).fileName(), QString::fromUtf8(file.bytes)});
    }
    // Named colours: the colors files as a new project would get them.
    const std::vector<ColourResource> resources = ColourResourcesOf(design);
    if (!resources.empty()) {
        shown.push_back({QStringLiteral("values/colors.xml"),
                         QString::fromUtf8(UpdateColoursFile(std::nullopt, ColourEntriesOf(resources, false)).bytes)});
        // A night file is shown only when some resource has a night value.
        if (AnyNightValue(resources))
            shown.push_back(
                {QStringLiteral("values-night/colors.xml"),
                 QString::fromUtf8(UpdateColoursFile(std::nullopt, ColourEntriesOf(resources, true)).bytes)});
    }
    view->showFiles(shown);
}

void LiveFeedback::showXmlView()
{
    view_.show();
}

void LiveFeedback::toggleXmlView()
{
    view_.toggle();
}

void LiveFeedback::restoreXmlView()
{
    view_.restore();
}

void LiveFeedback::rememberXmlView()
{
    view_.remember();
}

DevicePreview* LiveFeedback::devicePreview() const
{
    return static_cast<DevicePreview*>(device_.window());
}

DevicePreview* LiveFeedback::makeDevicePreview()
{
    auto* preview = new DevicePreview(*views_.platform, views_.window);
    connect(preview, &DevicePreview::visibilityChanged, this, [this](bool shown) {
        if (shown)
            updateDevicePreview();
    });
    return preview;
}

void LiveFeedback::updateDevicePreview()
{
    DevicePreview* preview = devicePreview();
    if (!preview || !preview->isVisible())
        return;
    // Its dark window is the night configuration: it takes the night values itself.
    preview->showDesign(document_.design(views_.kindOnShow()));
}

void LiveFeedback::toggleDevicePreview()
{
    device_.toggle();
}

void LiveFeedback::restoreDevicePreview()
{
    device_.restore();
}

void LiveFeedback::rememberDevicePreview()
{
    device_.remember();
}

void LiveFeedback::showProject()
{
    // Pane 2 holds the project, and pane 1 holds the write reports.
    views_.statusBar->setPaneText(2, ProjectText(document_.projectKind(), document_.projectFile()));
}

// The written text comes first, then each note: one path and two notes give three lines.
void LiveFeedback::reportWritten(const QStringList& paths, const QStringList& notes)
{
    // One line each, so that the list of recent notes shows them apart.
    views_.statusBar->setPaneText(1, (QStringList(WrittenText(paths)) + notes).join(QLatin1Char('\n')));
}
