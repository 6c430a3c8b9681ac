// The toolbar, status bar, preview area and palette panel of the main window.
#include "app/control_factory.h"
#include "app/main_window.h"
#include "app/toolbar_layout.h"
#include "colour/palette_cells.h"
#include "desktop/common_file_dialog.h"
#include "widgets/art.h"
#include "widgets/canvas_widget.h"
#include "widgets/colour_picker.h"
#include "widgets/status_bar.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

// A toolbar that draws no panel of its own: the window paints its band, and
// the controls the layout puts over the toolbar's lower part stand on the
// window's colour.
class BandToolBar final : public QToolBar {
public:
    using QToolBar::QToolBar;

protected:
    void paintEvent(QPaintEvent*) override {}
};

// Keeps a toolbar button without a tooltip of its own from showing its caption as one.
class NoToolTip final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ToolTip; }
};

} // namespace

void MainWindow::buildToolbarAndStatusBar()
{
    auto* toolbar = new BandToolBar(this);
    toolbar->setObjectName(QStringLiteral("工具条1"));
    toolbar->setGeometry(0, 0, 698, 49);
    toolbar->setIconSize({24, 24});
    // Buttons and separators keep to the band above the palette panel.
    toolbar->setContentsMargins(0, 0, 0, 49 - ToolbarBandHeight);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setPalette(QApplication::palette(toolbar));
    // Eight captions and the two tool windows' buttons side by side in the window's width.
    toolbar->setStyleSheet(
        QStringLiteral("QToolBar { spacing: 0px; padding: 0px; } QToolButton { padding: 0px; font-size: 7.5pt; }"
                       // The save button's menu arrow takes no more than its own width from the captions.
                       "QToolButton[popupMode=\"1\"] { padding-right: 9px; }"
                       "QToolButton::menu-button { width: 9px; border: none; }"));
    auto* noToolTip = new NoToolTip(toolbar);
    for (const ToolbarItem& item : ToolbarItems) {
        if (item.separator) {
            toolbar->addSeparator();
            continue;
        }
        const QIcon image = item.image == XmlViewImage         ? ArtIcon(QStringLiteral("tool-xml-view"))
                            : item.image == DevicePreviewImage ? ArtIcon(QStringLiteral("tool-device-preview"))
                                                               : ToolbarImage(item.image);
        QAction* action = toolbar->addAction(image, QCoreApplication::translate("Toolbar", item.caption));
        connect(action, &QAction::triggered, this, [this, run = item.action] { runToolbarAction(run); });
        if (item.action == ToolbarAction::SaveProject)
            saveButton_ = qobject_cast<QToolButton*>(toolbar->widgetForAction(action));
        QString toolTip = QCoreApplication::translate("Toolbar", item.toolTip);
        if (*item.shortcut != '\0') {
            const QKeySequence keys(QString::fromLatin1(item.shortcut));
            action->setShortcut(keys);
            toolTip += QStringLiteral(" (%1)").arg(keys.toString(QKeySequence::NativeText));
        }
        action->setToolTip(toolTip);
        if (*item.toolTip == '\0')
            toolbar->widgetForAction(action)->installEventFilter(noToolTip);
        // The recorded eight keep their captions; the ones added after them fit as bare icons.
        if (item.image == XmlViewImage || item.image == DevicePreviewImage)
            if (auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(action))) {
                button->setToolButtonStyle(Qt::ToolButtonIconOnly);
                button->setFixedWidth(toolbar->iconSize().width() + 4);
            }
    }
    c.toolbar = toolbar;

    c.statusBar = new StatusBar({{60, ArtIcon(QStringLiteral("status-state")), tr("状态")},
                                 {388, QIcon(), QString(), true}, // notes: a click lists the recent ones
                                 {250, ArtIcon(QStringLiteral("status-palette")), QString()}},
                                this);
    c.statusBar->setObjectName(QStringLiteral("状态条1"));
    c.statusBar->setGeometry(0, 481, 699, 20);
    c.statusBar->setPalette(QApplication::palette(c.statusBar));

    c.fileDialog = new CommonFileDialog(platform, this);
    c.fileDialog->setObjectName(QStringLiteral("通用对话框1"));
}

void MainWindow::buildPreviewArea()
{
    c.windowColour = MakeColourPicker(platform, this, QStringLiteral("颜色选择器_xml_6"), {8, 43, 58, 24}, 0);
    c.previewShapeList =
        MakeComboBox(this, QStringLiteral("组合框11"), {72, 44, 128, 20},
                     {tr("预览-长方形演示"), tr("预览-矩形演示"), tr("预览-编辑框演示"), tr("预览-按钮演示")}, 0);
    c.nightPreview = new QToolButton(this);
    c.nightPreview->setObjectName(QStringLiteral("夜间预览"));
    c.nightPreview->setGeometry(206, 43, 24, 22);
    c.nightPreview->setCheckable(true);
    c.nightPreview->setIcon(ArtIcon(QStringLiteral("night-preview")));
    c.nightPreview->setToolTip(tr("夜间预览：绑定了颜色名的颜色显示夜间值"));
    // The toolbar is full; the colour names' window opens from beside the night switch.
    c.colourNamesButton = new QToolButton(this);
    c.colourNamesButton->setObjectName(QStringLiteral("颜色名按钮"));
    c.colourNamesButton->setGeometry(232, 43, 24, 22);
    c.colourNamesButton->setIcon(ArtIcon(QStringLiteral("tool-colour-names")));
    c.colourNamesButton->setToolTip(tr("颜色名：@color/ 资源与夜间颜色"));
    c.preview = new CanvasWidget(this);
    c.preview->setObjectName(QStringLiteral("画板_xml"));
    c.preview->setGeometry(73, 72, 160, 232);

    c.shadeStrip = new CanvasWidget(this);
    c.shadeStrip->setObjectName(QStringLiteral("画板2"));
    c.shadeStrip->setGeometry(382, 86, 312, 42);

    c.shadeMarker = new QLabel(this);
    c.shadeMarker->setObjectName(QStringLiteral("图片框_倒三角"));
    c.shadeMarker->setGeometry(488, 74, 10, 10);
    c.shadeMarker->setPixmap(QPixmap::fromImage(ArtImage(QStringLiteral("marker-triangle"), 10, 10)));
}

void MainWindow::buildPalettePanel()
{
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("外形框1"));
    panel->setGeometry(311, 36, 387, 445);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    panel->setPalette(QApplication::palette(panel));
    c.palettePanel = panel;

    c.eyedropper = new CanvasWidget(panel);
    c.eyedropper->setObjectName(QStringLiteral("画板5"));
    c.eyedropper->setGeometry(19, 8, 32, 32);
    c.eyedropper->setPicture(ArtImage(QStringLiteral("eyedropper-idle"), 32, 32));
    // Reached with Tab and started with Space or Enter, as a button is.
    c.eyedropper->setFocusPolicy(Qt::StrongFocus);

    // Fitting: some targets' English names are wider than the recorded box.
    c.pickTargetList = MakeFittingComboBox(
        panel, QStringLiteral("组合框12"), {73, 18, 128, 20},
        {tr("选中-渐变颜色一"), tr("选中-渐变颜色二"), tr("选中-渐变颜色三"), tr("选中-边框颜色"), tr("选中-阴影颜色")},
        0);
    MakeBlueBold(c.pickTargetList);

    c.sampleSwatch = new CanvasWidget(panel);
    c.sampleSwatch->setObjectName(QStringLiteral("画板4"));
    c.sampleSwatch->setGeometry(8, 50, 56, 42);

    // The headers are hidden and sized before the grid has cells, so that
    // nothing measures header captions that are never shown.
    auto* grid = new QTableWidget(panel);
    grid->setObjectName(QStringLiteral("高级表格1"));
    grid->setGeometry(1, 94, 384, 348);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setDefaultSectionSize(60);
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->setColumnCount(6);
    grid->setRowCount(1);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab goes on to the next control; the arrow keys move through the cells.
    grid->setTabKeyNavigation(false);
    grid->setItemDelegate(new PaletteCellPainter(grid));
    // Row 0 holds no colour: disabled cells, which the keyboard steps over.
    for (int column = 0; column < grid->columnCount(); ++column) {
        auto* empty = new QTableWidgetItem;
        empty->setFlags(Qt::NoItemFlags);
        grid->setItem(0, column, empty);
    }
    c.paletteGrid = grid;
}
