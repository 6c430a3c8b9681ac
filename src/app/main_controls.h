#pragma once

class CanvasWidget;
class ColourPicker;
class CommonFileDialog;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;
class QToolBar;
class StatusBar;
class TabControl;

// The main window's controls, each member named as its object name so that
// handlers read like the window layout.
struct MainControls {
    QToolBar* 工具条1 = nullptr;
    ColourPicker* 颜色选择器_xml_6 = nullptr; // window background colour
    QComboBox* 组合框11 = nullptr;            // preview shape
    CanvasWidget* 画板_xml = nullptr;         // preview canvas
    QFrame* 外形框1 = nullptr;                // palette panel
    CanvasWidget* 画板2 = nullptr;            // shade strip
    QLabel* 图片框_倒三角 = nullptr;          // marker above the strip
    TabControl* 高级选择夹6 = nullptr;        // design tabs
    StatusBar* 状态条1 = nullptr;
    CommonFileDialog* 通用对话框1 = nullptr;

    // Palette panel.
    CanvasWidget* 画板5 = nullptr;     // eyedropper button
    QComboBox* 组合框12 = nullptr;     // pick target
    CanvasWidget* 画板4 = nullptr;     // sample swatch
    QTableWidget* 高级表格1 = nullptr; // palette grid

    // Background design.
    QLabel* 标签94 = nullptr;
    QComboBox* 组合框13 = nullptr;       // background corner radius
    QComboBox* 组合框_xml边角 = nullptr; // background corner set
    QLabel* 标签7 = nullptr;
    QComboBox* 组合框_渐变角度 = nullptr; // background direction
    QLabel* 标签92 = nullptr;
    QComboBox* 组合框_渐变类型 = nullptr;     // gradient type
    QCheckBox* 选择框6 = nullptr;             // border
    ColourPicker* 颜色选择器_xml_4 = nullptr; // border colour
    QCheckBox* 选择框9 = nullptr;             // shadow
    ColourPicker* 颜色选择器_xml_5 = nullptr; // shadow colour
    QCheckBox* 选择框3 = nullptr;             // first-colour mark
    ColourPicker* 颜色选择器_xml_1 = nullptr; // first colour
    QCheckBox* 选择框5 = nullptr;             // middle colour on/off
    ColourPicker* 颜色选择器_xml_2 = nullptr; // middle colour
    QCheckBox* 选择框4 = nullptr;             // last-colour mark
    ColourPicker* 颜色选择器_xml_3 = nullptr; // last colour
    QPushButton* 按钮_预览 = nullptr;
    QPushButton* 按钮_保存xml = nullptr;

    // Click design: "通常" is the normal state, "按下" the pressed one.
    QLabel* 标签116 = nullptr;
    ColourPicker* 颜色选择器_t1 = nullptr;
    ColourPicker* 颜色选择器_t2 = nullptr;
    ColourPicker* 颜色选择器_t3 = nullptr;
    QLabel* 标签117 = nullptr;
    ColourPicker* 颜色选择器_a1 = nullptr;
    ColourPicker* 颜色选择器_a2 = nullptr;
    ColourPicker* 颜色选择器_a3 = nullptr;
    QCheckBox* 选择框_点击边框 = nullptr;  // border for both states
    ColourPicker* 颜色选择器_b1 = nullptr; // normal border colour
    QLabel* 标签118 = nullptr;
    ColourPicker* 颜色选择器_b2 = nullptr; // pressed border colour
    QLabel* 标签119 = nullptr;
    QComboBox* 组合框14 = nullptr;        // click corner radius
    QComboBox* 组合框_点击角度 = nullptr; // click corner set
    QLabel* 标签121 = nullptr;
    QComboBox* 组合框_渐变方向 = nullptr; // click direction
    QPushButton* 按钮_预览点击 = nullptr;
    QPushButton* 按钮17 = nullptr;

    // Ripple design.
    QLabel* 标签2 = nullptr;
    QLabel* 标签1 = nullptr;
    QComboBox* 组合框_水波角度 = nullptr; // ripple corner radius
    QLabel* 标签4 = nullptr;
    ColourPicker* 颜色选择器_水波背景色 = nullptr;
    QLabel* 标签3 = nullptr;
    ColourPicker* 颜色选择器_水波色 = nullptr;
};
