#include "app/main_window.h"

#include "app/background_page.h"
#include "app/click_page.h"
#include "app/exports.h"
#include "app/live_feedback.h"
#include "app/open_drawable.h"
#include "app/pick_routing.h"
#include "app/previews.h"
#include "app/ripple_page.h"
#include "app/start_up.h"
#include "app/toolbar_dispatch.h"
#include "app/window_frame.h"
#include "colour/colour_tools.h"
#include "widgets/canvas_widget.h"
#include "widgets/colour_picker.h"
#include "widgets/tab_control.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QToolBar>

MainWindow::MainWindow(Platform& platform_) : QWidget(nullptr), platform(platform_), paletteWorker(this)
{
    setObjectName(QStringLiteral("主窗口"));
    setWindowTitle(QStringLiteral("TinterraV2.0.1"));
    move(50, 50);
    setFixedSize(ClientSize());
    setAutoFillBackground(true);
    SetWindowBackgroundColour(*this, ColourFromRgb(96, 96, 96));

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
    connectHandlers();
    live = new LiveFeedback(*this);
    AcceptDroppedFiles(*this);

    OnMainWindowCreated(*this);
}

MainWindow::~MainWindow()
{
    // The worker may be waiting on a call that uses our controls.
    paletteWorker.stopAndJoin();
    // The tools go first, so that no control they watch reaches them while it goes.
    delete colourTools;
    colourTools = nullptr;
    // Then what follows the pages' changes, for the same reason.
    delete live;
    live = nullptr;
    // Our children outlive this destructor by a little and signal while they
    // go; nothing may reach the handlers of a window that is half torn down.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

QSize MainWindow::ClientSize()
{
    return ClientSizeFor({704, 528});
}

DesignKind MainWindow::pageOnShow() const
{
    return DesignKindFromNumber(c.designTabs->currentIndex()).value_or(DesignKind::Background);
}

void MainWindow::connectHandlers()
{
    connect(c.toolbar, &QToolBar::actionTriggered, this,
            [this](QAction* action) { ToolbarButtonClicked(*this, c.toolbar->actions().indexOf(action)); });
    connect(c.background, &BackgroundPage::previewClicked, this, [this] { PaintBackgroundPreview(*this); });
    connect(c.background, &BackgroundPage::exportClicked, this, [this] { ExportBackground(*this); });
    connect(c.click, &ClickPage::previewClicked, this, [this] { PaintClickPreview(*this, false); });
    connect(c.click, &ClickPage::exportClicked, this, [this] { ExportClick(*this); });
    connect(c.previewShapeList, &QComboBox::currentIndexChanged, this, [this] { ChangePreviewShape(*this); });
    connect(c.preview, &CanvasWidget::leftPressed, this, [this] { PreviewCanvasPressed(*this); });
    connect(c.preview, &CanvasWidget::leftReleased, this, [this] { PreviewCanvasReleased(*this); });
    connect(c.designTabs, &QTabWidget::currentChanged, this, [this](int page) {
        if (const std::optional<DesignKind> kind = DesignKindFromNumber(page))
            RebuildPickTargets(*this, *kind);
    });
    connect(colourTools, &ColourTools::colourPicked, this,
            [this](ColourValue colour) { RoutePickedColour(*this, colour); });
    connect(c.windowColour, &ColourPicker::colourChosen, this,
            [this](ColourValue colour) { SetWindowBackgroundColour(*this, colour); });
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

void MainWindow::closeEvent(QCloseEvent* event)
{
    paletteWorker.stopAndJoin();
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
