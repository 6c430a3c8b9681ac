#include "app/main_window.h"

#include "app/background_page.h"
#include "app/click_page.h"
#include "app/colour_bindings.h"
#include "app/help.h"
#include "app/live_feedback.h"
#include "app/new_project_dialog.h"
#include "app/pick_targets.h"
#include "app/product_info.h"
#include "app/project_actions.h"
#include "app/project_folders.h"
#include "app/projects_window.h"
#include "app/ripple_page.h"
#include "app/toolbar_layout.h"
#include "app/window_frame.h"
#include "app/window_placement.h"
#include "colour/colour_tools.h"
#include "colour/palette_fill.h"
#include "design/design_document.h"
#include "desktop/common_file_dialog.h"
#include "desktop/platform.h"
#include "preview/preview_shapes.h"
#include "widgets/canvas_widget.h"
#include "widgets/colour_picker.h"
#include "widgets/status_bar.h"
#include "widgets/tab_control.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <QUndoGroup>
#include <QUrl>

namespace {

// The first local file of a drop.
QString DroppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

// Lets a file dropped on the window open like a chosen one.
class DropOpener final : public QObject {
public:
    DropOpener(QWidget& window, ProjectActions& actions) : QObject(&window), window_(window), actions_(actions) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_)
            return false;
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (!DroppedFile(drag->mimeData()).isEmpty()) {
                drag->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = DroppedFile(drop->mimeData());
            if (!path.isEmpty()) {
                drop->acceptProposedAction();
                // Opened once the drop is over: opening may ask questions.
                QMetaObject::invokeMethod(
                    this, [this, path] { actions_.openFile(path); }, Qt::QueuedConnection);
                return true;
            }
        }
        return false;
    }

private:
    QWidget& window_;
    ProjectActions& actions_;
};

// Each page shows its design of the document and hands the user's edits to it.
template <typename Page> void ConnectPage(Page& page, DesignDocument& document)
{
    using Design = std::decay_t<decltype(page.design())>;
    // A page shows no colour names; what it hands over keeps the document's.
    const auto edited = [&page, &document] {
        Design design = page.design();
        design.names = document.get<Design>().names;
        return design;
    };
    QObject::connect(&page, &Page::changed, &document, [&document, edited] { document.edit(edited()); });
    QObject::connect(&document, &DesignDocument::designChanged, &page, [&page, &document, edited](DesignKind kind) {
        if (kind != KindOfDesign<Design>)
            return;
        const Design& shown = document.get<Design>();
        // The page already shows what the user just did there.
        if (edited() != shown)
            page.setDesign(shown);
    });
}

// "TinterraV2.0.1": the title before any project, and the start of every other.
QString UntitledTitle()
{
    return QLatin1String(ProductName) + QLatin1Char('V') + QLatin1String(ProductVersion);
}

} // namespace

MainWindow::MainWindow(Platform& platform_) : QWidget(nullptr), platform(platform_)
{
    setObjectName(QStringLiteral("主窗口"));
    move(50, 50);
    setFixedSize(ClientSize());
    setAutoFillBackground(true);
    SetWindowBackgroundColour(*this, ColourFromRgb(96, 96, 96));
    CreateWorkingFolders(state, platform.runDirectory());
    state.TitlePrefix = UntitledTitle() + QLatin1Char('-');

    document = new DesignDocument(this);
    buildToolbarAndStatusBar();
    buildPreviewArea();
    buildDesignTabs();
    buildPalettePanel(); // over the hidden right part of the design tabs
    // The strip and its marker lie inside the palette panel's area but are the
    // window's own children: they must stand above the panel to be seen and clicked.
    c.shadeStrip->raise();
    c.shadeMarker->raise();
    colourTools =
        new ColourTools(platform, {c.eyedropper, c.shadeStrip, c.shadeMarker, c.sampleSwatch, c.paletteGrid}, this);
    paletteFill = new PaletteFill(*c.paletteGrid, this);
    projectActions = new ProjectActions(
        *document, platform, state, *c.fileDialog, [this] { return pageOnShow(); }, this);
    live = new LiveFeedback(*document, {this, c.preview, c.statusBar, [this] { return pageOnShow(); },
                                        [this] { return projectActions->rippleName(); }, &platform});
    colourBindings =
        new ColourBindings(*document, platform, this, [this] { return pageOnShow(); },
                           {c.background->colourPickers(), c.click->colourPickers(), c.ripple->colourPickers()});
    connectPages();
    connectHandlers();
    setAcceptDrops(true);
    installEventFilter(new DropOpener(*this, *projectActions));
    showDocumentTitle();

    c.windowColour->setColour(WindowBackgroundColour(*this));
    // The first preview is painted once the event loop runs, with the palette's first rows.
    live->refresh();
    startPaletteFill();
}

MainWindow::~MainWindow()
{
    // No row may reach the grid while the window goes.
    paletteFill->stop();
    // The tools go first, so that no control they watch reaches them while it goes.
    delete colourTools;
    colourTools = nullptr;
    // Our children outlive this destructor by a little and signal while they
    // go; nothing may reach the handlers of a window that is half torn down.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
    document->disconnect();
    delete live;
    live = nullptr;
}

QSize MainWindow::ClientSize()
{
    return ClientSizeFor({704, 528});
}

DesignKind MainWindow::pageOnShow() const
{
    return DesignKindFromNumber(c.designTabs->currentIndex()).value_or(DesignKind::Background);
}

void MainWindow::startPaletteFill()
{
    connect(paletteFill, &PaletteFill::filled, this, [this] {
        c.statusBar->setPaneText(1, QCoreApplication::translate("StartUp", "完毕！"));
        emit paletteFilled();
    });
    paletteFill->start();
}

void MainWindow::connectPages()
{
    ConnectPage(*c.background, *document);
    ConnectPage(*c.click, *document);
    ConnectPage(*c.ripple, *document);
}

void MainWindow::connectHandlers()
{
    auto* saveAs = new QAction(tr("另存工程…"), this);
    saveAs->setObjectName(QStringLiteral("另存工程"));
    saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    saveAs->setShortcutContext(Qt::WindowShortcut);
    addAction(saveAs);
    connect(saveAs, &QAction::triggered, projectActions, &ProjectActions::saveAs);
    // Save as, undo and redo have no buttons of their own: the save button's
    // menu offers them, with their shortcuts, to those who do not know the keys.
    if (QToolButton* saveButton = saveButton_) {
        auto* menu = new QMenu(saveButton);
        menu->setObjectName(QStringLiteral("保存菜单"));
        menu->addAction(saveAs);
        menu->addSeparator();
        menu->addAction(live->undoAction);
        menu->addAction(live->redoAction);
        saveButton->setMenu(menu);
        saveButton->setPopupMode(QToolButton::MenuButtonPopup);
    }

    connect(c.background, &BackgroundPage::previewClicked, live,
            [this] { live->paintPreview(DesignKind::Background, false); });
    connect(c.background, &BackgroundPage::exportClicked, projectActions,
            [this] { projectActions->exportDesign(DesignKind::Background); });
    connect(c.click, &ClickPage::previewClicked, live, [this] { live->paintPreview(DesignKind::Click, false); });
    connect(c.click, &ClickPage::exportClicked, projectActions,
            [this] { projectActions->exportDesign(DesignKind::Click); });
    connect(c.previewShapeList, &QComboBox::currentIndexChanged, this, [this](int index) {
        c.preview->setGeometry(PreviewShapeGeometry(index));
        live->refreshNow();
    });
    // On the click page the pressed state shows while the button is held.
    connect(c.preview, &CanvasWidget::leftPressed, this, [this] {
        if (pageOnShow() == DesignKind::Click)
            live->paintPreview(true);
    });
    connect(c.preview, &CanvasWidget::leftReleased, this, [this] {
        if (pageOnShow() == DesignKind::Click)
            live->paintPreview(false);
    });
    connect(c.designTabs, &QTabWidget::currentChanged, this, [this] {
        RebuildPickTargets(*c.pickTargetList, pageOnShow());
        live->pageShown();
        colourBindings->pageShown();
    });
    connect(c.nightPreview, &QToolButton::toggled, live, &LiveFeedback::setNightPreview);
    connect(c.colourNamesButton, &QToolButton::clicked, colourBindings, &ColourBindings::toggleView);
    connect(colourTools, &ColourTools::colourPicked, this, &MainWindow::pickColour);
    connect(colourTools, &ColourTools::dragStarted, document, &DesignDocument::beginDrag);
    connect(colourTools, &ColourTools::dragFinished, document, &DesignDocument::endDrag);
    connect(c.windowColour, &ColourPicker::colourChosen, this,
            [this](ColourValue colour) { SetWindowBackgroundColour(*this, colour); });

    connect(document, &DesignDocument::documentChanged, this, &MainWindow::showDocumentTitle);
    connect(projectActions, &ProjectActions::opened, this, &MainWindow::projectOpened);
    connect(projectActions, &ProjectActions::written, live, &LiveFeedback::reportWritten);
    connect(projectActions, &ProjectActions::rippleNameChanged, live, &LiveFeedback::refresh);
}

void MainWindow::runToolbarAction(ToolbarAction action)
{
    switch (action) {
    case ToolbarAction::None:
        break;
    case ToolbarAction::NewProject:
        showNewProjectDialog();
        break;
    case ToolbarAction::OpenProject:
        projectActions->openWithDialog();
        break;
    case ToolbarAction::ListProjects:
        showProjectsWindow();
        break;
    case ToolbarAction::SaveProject:
        projectActions->save();
        break;
    case ToolbarAction::Preview:
        live->refreshNow();
        break;
    case ToolbarAction::Export:
        projectActions->exportDesign(pageOnShow());
        break;
    case ToolbarAction::VersionPage:
        OpenVersionPage(platform, this);
        break;
    case ToolbarAction::Help:
        ShowHelp(platform, this);
        break;
    case ToolbarAction::XmlView:
        live->toggleXmlView();
        break;
    case ToolbarAction::DevicePreview:
        live->toggleDevicePreview();
        break;
    }
}

void MainWindow::pickColour(ColourValue colour)
{
    const DesignKind kind = pageOnShow();
    if (const std::optional<AnyDesign> changed =
            WithPickedColour(document->design(kind), c.pickTargetList->currentIndex(), colour))
        document->edit(*changed);
    else
        // The separator keeps its recorded place in the list; a pick on it must
        // not look like a fault of the tools.
        c.statusBar->setPaneText(
            1, c.pickTargetList->currentIndex() < 0
                   ? tr("没有选中目标：请在目标列表中选一个颜色")
                   : tr("“%1”不接收颜色：请在目标列表中选一个颜色").arg(c.pickTargetList->currentText()));
}

void MainWindow::showDesignTab(DesignKind kind)
{
    {
        // The explicit rebuild below serves whether the page changes or not.
        const QSignalBlocker quiet(c.designTabs);
        c.designTabs->setCurrentIndex(DesignKindNumber(kind));
    }
    RebuildPickTargets(*c.pickTargetList, kind);
    live->pageShown();
    colourBindings->pageShown();
}

void MainWindow::projectOpened(std::optional<DesignKind> kind)
{
    if (QWidget* projects = projectsWindow) {
        // Opening may run inside the projects window's own double-click, so
        // it goes once that event is done.
        projectsWindow = nullptr;
        projects->hide();
        projects->deleteLater();
    }
    // A kind that names no design leaves the tab as it is.
    if (kind)
        showDesignTab(*kind);
}

void MainWindow::showDocumentTitle()
{
    // The path as the system writes it, however it reached the document.
    const QString file = QDir::toNativeSeparators(document->projectFile());
    // "[*]" is where Qt marks a modified document.
    setWindowTitle(file.isEmpty() ? UntitledTitle() + QStringLiteral("[*]")
                                  : state.TitlePrefix + file + QStringLiteral("[*]"));
    setWindowModified(document->isProjectModified());
}

void MainWindow::showProjectsWindow()
{
    auto* projects = qobject_cast<ProjectsWindow*>(projectsWindow.data());
    if (!projects) {
        projects = new ProjectsWindow(*this, *projectActions, state);
        projectsWindow = projects;
    }
    ShowRestoredAndActive(*projects);
    projects->listProjects();
}

void MainWindow::showNewProjectDialog()
{
    if (!newProjectDialog) {
        auto* dialog = new NewProjectDialog(*this, *projectActions);
        // Gone for the window as soon as it is done, though deleted a little later.
        connect(dialog, &QDialog::finished, this, [this] { newProjectDialog = nullptr; });
        newProjectDialog = dialog;
    }
    ShowRestoredAndActive(*newProjectDialog);
}

void MainWindow::paintEvent(QPaintEvent*)
{
    // The toolbar's band; the toolbar itself is transparent so that the
    // controls the layout puts over its lower part stand on the window's colour.
    QPainter painter(this);
    painter.fillRect(0, 0, width(), ToolbarBandHeight, QApplication::palette().color(QPalette::Window));
    painter.setPen(QApplication::palette().color(QPalette::Mid));
    painter.drawLine(0, ToolbarBandHeight - 1, width(), ToolbarBandHeight - 1);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shownBefore_)
        return;
    shownBefore_ = true;
    // The tool windows come back with the window that was left with them open.
    QMetaObject::invokeMethod(
        live,
        [this] {
            live->restoreXmlView();
            live->restoreDevicePreview();
            colourBindings->restoreView();
        },
        Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!projectActions->maybeSave()) {
        event->ignore();
        return;
    }
    live->rememberXmlView();
    live->rememberDevicePreview();
    colourBindings->rememberView();
    paletteFill->stop();
    event->accept();
}

ColourValue WindowBackgroundColour(const QWidget& window)
{
    return FromQColor(window.palette().color(QPalette::Window));
}

void SetWindowBackgroundColour(QWidget& window, ColourValue colour)
{
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    window.setPalette(palette);
}
