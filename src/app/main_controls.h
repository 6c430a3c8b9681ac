#pragma once

class BackgroundPage;
class CanvasWidget;
class ClickPage;
class ColourPicker;
class CommonFileDialog;
class QComboBox;
class QFrame;
class QLabel;
class QTableWidget;
class QToolBar;
class QToolButton;
class RipplePage;
class StatusBar;
class TabControl;

// The main window's controls by what they are. Each carries its name from the
// window layout as its Qt object name (given beside it here), so that it can
// be found by that name.
struct MainControls {
    QToolBar* toolbar = nullptr;            // 工具条1
    ColourPicker* windowColour = nullptr;   // 颜色选择器_xml_6
    QComboBox* previewShapeList = nullptr;  // 组合框11
    QToolButton* nightPreview = nullptr;    // 夜间预览: the previews show night values
    QToolButton* colourNamesButton = nullptr; // 颜色名按钮: opens the colour names' window
    CanvasWidget* preview = nullptr;        // 画板_xml
    QFrame* palettePanel = nullptr;         // 外形框1
    CanvasWidget* shadeStrip = nullptr;     // 画板2
    QLabel* shadeMarker = nullptr;          // 图片框_倒三角, above the strip
    TabControl* designTabs = nullptr;       // 高级选择夹6
    StatusBar* statusBar = nullptr;         // 状态条1
    CommonFileDialog* fileDialog = nullptr; // 通用对话框1

    // The palette panel.
    CanvasWidget* eyedropper = nullptr;   // 画板5
    QComboBox* pickTargetList = nullptr;  // 组合框12
    CanvasWidget* sampleSwatch = nullptr; // 画板4
    QTableWidget* paletteGrid = nullptr;  // 高级表格1

    // The design tabs' pages, each owning its controls.
    BackgroundPage* background = nullptr;
    ClickPage* click = nullptr;
    RipplePage* ripple = nullptr;
};
