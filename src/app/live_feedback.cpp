#include "app/live_feedback.h"

#include "app/background_page.h"
#include "app/click_page.h"
#include "app/main_window.h"
#include "app/previews.h"
#include "app/ripple_page.h"
#include "app/xml_view.h"
#include "design/drawable_document.h"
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

template <typename Page> struct Recorded;
template <> struct Recorded<BackgroundPage> {
    static BackgroundDesign& in(LiveFeedback& live) { return live.backgroundRecorded; }
};
template <> struct Recorded<ClickPage> {
    static ClickDesign& in(LiveFeedback& live) { return live.clickRecorded; }
};
template <> struct Recorded<RipplePage> {
    static RippleDesign& in(LiveFeedback& live) { return live.rippleRecorded; }
};

// One step of a page's design: the design before and after, shown with setDesign.
template <typename Page> class DesignStep final : public QUndoCommand {
public:
    using Design = decltype(std::declval<const Page&>().design());

    DesignStep(LiveFeedback& live, Page& page, Design before, Design after, int gesture)
        : live_(live), page_(page), before_(std::move(before)), after_(std::move(after)), gesture_(gesture)
    {
    }

    void undo() override { show(before_); }
    void redo() override { show(after_); }
    // Only steps made during a mouse gesture merge; each page has its own history.
    int id() const override { return gesture_ >= 0 ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const DesignStep*>(other);
        if (next->gesture_ != gesture_)
            return false;
        after_ = next->after_;
        // A drag that ends where it began leaves no step.
        setObsolete(after_ == before_);
        return true;
    }

private:
    void show(const Design& design)
    {
        page_.setDesign(design);
        Recorded<Page>::in(live_) = design;
        live_.refresh();
    }

    LiveFeedback& live_;
    Page& page_;
    Design before_;
    Design after_;
    int gesture_;
};

template <typename Page> void Record(LiveFeedback& live, QUndoStack& stack, Page& page, int gesture)
{
    const auto now = page.design();
    auto& recorded = Recorded<Page>::in(live);
    if (now == recorded)
        return;
    stack.push(new DesignStep<Page>(live, page, recorded, now, gesture));
}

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

QString ProjectText(const std::optional<DesignKind>& mode, const QString& projectPath)
{
    const QString kind = mode ? KindName(*mode) : QCoreApplication::translate("LiveFeedback", "无类型");
    const QString name = projectPath.isEmpty() ? QCoreApplication::translate("LiveFeedback", "未命名")
                                               : QFileInfo(projectPath).completeBaseName();
    return QCoreApplication::translate("LiveFeedback", "工程：%1 · %2").arg(kind, name);
}

LiveFeedback::LiveFeedback(MainWindow& window) : QObject(&window), window_(window), group_(new QUndoGroup(this))
{
    for (QUndoStack*& stack : stacks_)
        stack = new QUndoStack(group_);
    backgroundRecorded = window.c.background->design();
    clickRecorded = window.c.click->design();
    rippleRecorded = window.c.ripple->design();
    group_->setActiveStack(history(window.pageOnShow()));

    // Ctrl+Z and Ctrl+Shift+Z / Ctrl+Y act on the history of the page on show.
    undoAction = group_->createUndoAction(&window, QCoreApplication::translate("LiveFeedback", "撤销"));
    undoAction->setShortcut(QKeySequence::Undo);
    redoAction = group_->createRedoAction(&window, QCoreApplication::translate("LiveFeedback", "重做"));
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {undoAction, redoAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window.addAction(action);
    }

    connect(window.c.background, &BackgroundPage::changed, this, [this] { recordUserChange(DesignKind::Background); });
    connect(window.c.click, &ClickPage::changed, this, [this] { recordUserChange(DesignKind::Click); });
    connect(window.c.ripple, &RipplePage::changed, this, [this] { recordUserChange(DesignKind::Ripple); });

    connect(window.c.designTabs, &QTabWidget::currentChanged, this, [this] {
        group_->setActiveStack(history(window_.pageOnShow()));
        refresh();
    });

    qApp->installEventFilter(this);
    restoreOnShow_ = UserSettings().value(ViewOpenKey, false).toBool();
    showProject();
}

LiveFeedback::~LiveFeedback()
{
    qApp->removeEventFilter(this);
}

XmlView* LiveFeedback::xmlView() const
{
    return view_.data();
}

QUndoStack* LiveFeedback::history(DesignKind page) const
{
    return stacks_[static_cast<std::size_t>(DesignKindNumber(page))];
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

void LiveFeedback::refreshNow()
{
    ++refreshes_;
    group_->setActiveStack(history(window_.pageOnShow()));
    switch (window_.pageOnShow()) {
    case DesignKind::Background:
        PaintBackgroundPreview(window_);
        break;
    case DesignKind::Click:
        PaintClickPreview(window_, false);
        break;
    case DesignKind::Ripple:
        PaintRipplePreview(window_);
        break;
    }
    updateXmlView();
}

void LiveFeedback::recordUserChange(DesignKind page)
{
    const int gesture = buttonHeld_ ? gesture_ : -1;
    switch (page) {
    case DesignKind::Background:
        Record(*this, *history(page), *window_.c.background, gesture);
        break;
    case DesignKind::Click:
        Record(*this, *history(page), *window_.c.click, gesture);
        break;
    case DesignKind::Ripple:
        Record(*this, *history(page), *window_.c.ripple, gesture);
        break;
    }
    // A change that leaves the design as recorded still shows at once.
    refresh();
}

void LiveFeedback::recordShownDesign(DesignKind page)
{
    switch (page) {
    case DesignKind::Background:
        Record(*this, *history(page), *window_.c.background, -1);
        break;
    case DesignKind::Click:
        Record(*this, *history(page), *window_.c.click, -1);
        break;
    case DesignKind::Ripple:
        Record(*this, *history(page), *window_.c.ripple, -1);
        break;
    }
    group_->setActiveStack(history(window_.pageOnShow()));
    refresh();
}

void LiveFeedback::updateXmlView()
{
    if (!view_ || !view_->isVisible())
        return;
    switch (window_.pageOnShow()) {
    case DesignKind::Background:
        view_->showFiles({{KindName(DesignKind::Background), BackgroundDocument(window_.c.background->design())}});
        break;
    case DesignKind::Click:
        view_->showFiles({{KindName(DesignKind::Click), ClickDocument(window_.c.click->design())}});
        break;
    case DesignKind::Ripple: {
        const QString name = window_.state.RippleName.isEmpty() ? DefaultRippleName() : window_.state.RippleName;
        // The export refuses such a name; so does the view.
        if (RippleNameLeavesFolder(name)) {
            view_->showRefusal(
                QCoreApplication::translate("LiveFeedback",
                                            "文件名“%1”会把文件写到桌面之外，导出不会写它。\n请在导出时换一个文件名。")
                    .arg(name));
            break;
        }
        const RippleDocuments documents = RippleDocumentsFor(window_.c.ripple->design(), name);
        view_->showFiles(
            {{name + QStringLiteral(".xml"), documents.ripple}, {name + QStringLiteral("2.xml"), documents.shape}});
        break;
    }
    }
}

void LiveFeedback::showXmlView()
{
    if (!view_) {
        view_ = new XmlView(&window_);
        const QByteArray geometry = UserSettings().value(ViewGeometryKey).toByteArray();
        if (geometry.isEmpty() || !view_->restoreGeometry(geometry)) {
            // Beside the main window, its top edge level with the window's.
            const QRect frame = window_.frameGeometry();
            view_->move(frame.right() + 8, frame.top());
        }
        connect(view_, &XmlView::visibilityChanged, this, [this](bool shown) {
            if (shown)
                updateXmlView();
        });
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
    window_.c.statusBar->setPaneText(2, ProjectText(window_.state.DesignMode, window_.state.ProjectFile));
}

void LiveFeedback::reportWritten(const QStringList& paths, const QStringList& notes)
{
    QString text = WrittenText(paths);
    for (const QString& note : notes)
        text += QLatin1Char(' ') + note;
    window_.c.statusBar->setPaneText(1, text);
}

bool LiveFeedback::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        ++gesture_;
        buttonHeld_ = true;
        break;
    case QEvent::MouseButtonRelease:
        buttonHeld_ = false;
        break;
    case QEvent::Show:
        // The view comes back with the window that was left with it open.
        if (watched == &window_ && restoreOnShow_) {
            restoreOnShow_ = false;
            QMetaObject::invokeMethod(
                this, [this] { showXmlView(); }, Qt::QueuedConnection);
        }
        break;
    case QEvent::Close:
        // The user closed the view with its title bar's button.
        if (view_ && watched == view_.data())
            UserSettings().setValue(ViewOpenKey, false);
        else if (watched == &window_)
            rememberXmlView();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
