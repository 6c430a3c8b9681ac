#include "app/live_feedback.h"

#include "app/project_actions.h"
#include "app/xml_view.h"
#include "design/design_document.h"
#include "design/drawable_document.h"
#include "design/drawable_files.h"
#include "design/painter_input.h"
#include "preview/preview_shapes.h"
#include "widgets/canvas_widget.h"
#include "widgets/status_bar.h"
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

// Settings live in the user's configuration folder, never beside the projects.
QSettings UserSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tinterra"),
                     QStringLiteral("tinterra"));
}

const QString ViewOpenKey = QStringLiteral("xmlView/open");
const QString ViewGeometryKey = QStringLiteral("xmlView/geometry");

QString KindName(DesignKind kind)
{
    switch (kind) {
    case DesignKind::Background:
        return QCoreApplication::translate("LiveFeedback", "xml背景");
    case DesignKind::Click:
        return QCoreApplication::translate("LiveFeedback", "xml点击渐变");
    case DesignKind::Ripple:
        return QCoreApplication::translate("LiveFeedback", "xml水波特效");
    }
    return {};
}

} // namespace

QString WrittenText(const QStringList& paths)
{
    QStringList shown;
    for (const QString& path : paths)
        shown << QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    return QCoreApplication::translate("LiveFeedback", "已写入 ") +
           shown.join(QCoreApplication::translate("LiveFeedback", "、"));
}

QString ProjectText(const std::optional<DesignKind>& projectKind, const QString& projectPath)
{
    const QString kind = projectKind ? KindName(*projectKind) : QCoreApplication::translate("LiveFeedback", "无类型");
    const QString name = projectPath.isEmpty() ? QCoreApplication::translate("LiveFeedback", "未命名")
                                               : QFileInfo(projectPath).completeBaseName();
    return QCoreApplication::translate("LiveFeedback", "工程：%1 · %2").arg(kind, name);
}

LiveFeedback::LiveFeedback(DesignDocument& document, Views views)
    : QObject(views.window), document_(document), views_(std::move(views))
{
    QUndoGroup* histories = document_.histories();
    histories->setActiveStack(history(views_.kindOnShow()));
    undoAction = histories->createUndoAction(views_.window, QCoreApplication::translate("LiveFeedback", "撤销"));
    undoAction->setShortcut(QKeySequence::Undo);
    redoAction = histories->createRedoAction(views_.window, QCoreApplication::translate("LiveFeedback", "重做"));
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {undoAction, redoAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        views_.window->addAction(action);
    }

    connect(&document_, &DesignDocument::designChanged, this, [this](DesignKind kind) {
        if (kind == views_.kindOnShow())
            refresh();
    });
    connect(&document_, &DesignDocument::documentChanged, this, &LiveFeedback::showProject);
    showProject();
}

XmlView* LiveFeedback::xmlView() const
{
    return view_.data();
}

QUndoStack* LiveFeedback::history(DesignKind kind) const
{
    return document_.history(kind);
}

void LiveFeedback::refresh()
{
    if (refreshQueued_)
        return;
    refreshQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            refreshQueued_ = false;
            refreshNow();
        },
        Qt::QueuedConnection);
}

void LiveFeedback::pageShown()
{
    document_.histories()->setActiveStack(history(views_.kindOnShow()));
    refreshNow();
}

void LiveFeedback::refreshNow()
{
    ++refreshes_;
    paintPreview(false);
    updateXmlView();
}

void LiveFeedback::paintPreview(bool pressed)
{
    paintPreview(views_.kindOnShow(), pressed);
}

void LiveFeedback::paintPreview(DesignKind kind, bool pressed)
{
    Canvas& canvas = views_.preview->canvas();
    PaintPreview(canvas, DesignShape(document_.design(kind), {canvas.width(), canvas.height()}, pressed));
    views_.preview->update();
}

void LiveFeedback::updateXmlView()
{
    if (!view_ || !view_->isVisible())
        return;
    const DesignKind kind = views_.kindOnShow();
    const AnyDesign& design = document_.design(kind);
    if (kind != DesignKind::Ripple) {
        view_->showFiles({{KindName(kind), QString::fromUtf8(ExportFilesFor(design, {}).files.front().bytes)}});
        return;
    }
    const QString name = views_.rippleName().isEmpty() ? ProjectActions::DefaultRippleName() : views_.rippleName();
    const ExportFiles files = ExportFilesFor(design, name + QStringLiteral(".xml"));
    // The export refuses such a name; so does the view.
    if (files.badRippleName) {
        view_->showRefusal(
            QCoreApplication::translate("ProjectActions", "“%1”不能用作水波纹的文件名。").arg(name));
        return;
    }
    std::vector<XmlViewFile> shown;
    for (const ExportFile& file : files.files)
        shown.push_back({QFileInfo(file.path).fileName(), QString::fromUtf8(file.bytes)});
    view_->showFiles(shown);
}

void LiveFeedback::showXmlView()
{
    if (!view_) {
        view_ = new XmlView(views_.window);
        const QByteArray geometry = UserSettings().value(ViewGeometryKey).toByteArray();
        if (geometry.isEmpty() || !view_->restoreGeometry(geometry)) {
            // Beside the main window, its top edge level with the window's.
            const QRect frame = views_.window->frameGeometry();
            view_->move(frame.right() + 8, frame.top());
        }
        connect(view_, &XmlView::visibilityChanged, this, [this](bool shown) {
            if (shown)
                updateXmlView();
        });
        connect(view_, &XmlView::closedByUser, this, [] { UserSettings().setValue(ViewOpenKey, false); });
    }
    view_->show();
    view_->raise();
    updateXmlView();
    rememberXmlView();
}

void LiveFeedback::toggleXmlView()
{
    if (view_ && view_->isVisible()) {
        // Stored while still open, so that its place is what is kept.
        rememberXmlView();
        view_->hide();
        UserSettings().setValue(ViewOpenKey, false);
        return;
    }
    showXmlView();
}

void LiveFeedback::restoreXmlView()
{
    if (UserSettings().value(ViewOpenKey, false).toBool())
        showXmlView();
}

void LiveFeedback::rememberXmlView()
{
    if (!view_ || !view_->isVisible())
        return;
    QSettings settings = UserSettings();
    settings.setValue(ViewOpenKey, true);
    settings.setValue(ViewGeometryKey, view_->saveGeometry());
}

void LiveFeedback::showProject()
{
    views_.statusBar->setPaneText(2, ProjectText(document_.projectKind(), document_.projectFile()));
}

void LiveFeedback::reportWritten(const QStringList& paths, const QStringList& notes)
{
    QString text = WrittenText(paths);
    for (const QString& note : notes)
        text += QLatin1Char(' ') + note;
    views_.statusBar->setPaneText(1, text);
}
