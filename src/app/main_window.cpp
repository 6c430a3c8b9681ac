#include "app/main_window.h"

#include "app/design_options.h"
#include "app/start_up.h"
#include "app/toolbar_dispatch.h"
#include "app/window_frame.h"
#include "colour/eyedropper.h"
#include "platform/canvas_widget.h"
#include "platform/colour_picker.h"
#include "preview/background_preview.h"
#include "preview/click_ripple_preview.h"
#include "xmlgen/background_export.h"
#include "xmlgen/click_export.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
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
    c.画板2->raise();
    c.图片框_倒三角->raise();
    connectHandlers();

    OnMainWindowCreated(*this);
}

MainWindow::~MainWindow()
{
    // The worker may be waiting on a call that uses our controls.
    paletteWorker.stopAndJoin();
    // Our children outlive this destructor by a little and signal while they
    // go; nothing may reach the handlers of a window that is half torn down.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
    DisconnectColourTools(*this);
}

QSize MainWindow::ClientSize()
{
    return ClientSizeFor({704, 528});
}

void MainWindow::connectHandlers()
{
    connect(c.工具条1, &QToolBar::actionTriggered, this,
            [this](QAction* action) { ToolbarButtonClicked(*this, c.工具条1->actions().indexOf(action)); });
    connect(c.按钮_预览, &QPushButton::clicked, this, [this] { PaintBackgroundPreview(*this); });
    connect(c.按钮_保存xml, &QPushButton::clicked, this, [this] { ExportBackground(*this); });
    connect(c.按钮_预览点击, &QPushButton::clicked, this, [this] { PaintClickPreview(*this, false); });
    connect(c.按钮17, &QPushButton::clicked, this, [this] { ExportClick(*this); });
    connect(c.组合框11, &QComboBox::currentIndexChanged, this, [this] { ChangePreviewShape(*this); });
    // The option handlers answer the user only; a value set by the program
    // (opening a project) is followed by RefreshDesignOptions instead.
    connect(c.组合框_xml边角, &QComboBox::activated, this, [this] { OnBackgroundCornerSetChanged(*this); });
    connect(c.选择框6, &QCheckBox::clicked, this, [this] { OnBorderClicked(*this); });
    connect(c.选择框9, &QCheckBox::clicked, this, [this] { OnShadowClicked(*this); });
    connect(c.选择框5, &QCheckBox::clicked, this, [this] { OnMiddleColourClicked(*this); });
    connect(c.选择框_点击边框, &QCheckBox::clicked, this, [this] { OnClickBorderClicked(*this); });
    connect(c.组合框_渐变角度, &QComboBox::activated, this, [this] { OnBackgroundDirectionChanged(*this); });
    connect(c.组合框_渐变方向, &QComboBox::activated, this, [this] { OnClickDirectionChanged(*this); });
    connect(c.组合框_渐变类型, &QComboBox::activated, this, [this] { OnGradientTypeChanged(*this); });
    connect(c.画板_xml, &CanvasWidget::leftPressed, this, [this] { PreviewCanvasPressed(*this); });
    connect(c.画板_xml, &CanvasWidget::leftReleased, this, [this] { PreviewCanvasReleased(*this); });
    ConnectColourTools(*this);
    connect(c.颜色选择器_xml_6, &ColourPicker::colourChanged, this,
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
