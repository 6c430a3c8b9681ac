#pragma once

#include "app/toolbar_dispatch.h"

#include <QtGlobal>
#include <array>

// The toolbar's items in index order; separators count as items.
struct ToolbarItem {
    bool separator;
    int image; // index into the toolbar's image list, -1 for none
    const char* caption;
    const char* toolTip;  // empty for none
    const char* shortcut; // empty for none; the tooltip names it
    ToolbarAction action; // None for a separator
};

// The visible toolbar ends where the palette panel begins.
inline constexpr int ToolbarBandHeight = 36;

// The XML view's and the device preview's buttons have their own art after the image list.
inline constexpr int XmlViewImage = -2;
inline constexpr int DevicePreviewImage = -3;

inline constexpr std::array<ToolbarItem, 13> ToolbarItems = {{
    {false, 5, QT_TRANSLATE_NOOP("Toolbar", "新建工程"), QT_TRANSLATE_NOOP("Toolbar", "新建xml项目"), "Ctrl+N",
     ToolbarAction::NewProject},
    {false, 2, QT_TRANSLATE_NOOP("Toolbar", "打开工程"), QT_TRANSLATE_NOOP("Toolbar", "打开xml配置文件"), "Ctrl+O",
     ToolbarAction::OpenProject},
    {false, 1, QT_TRANSLATE_NOOP("Toolbar", "最近工程"), QT_TRANSLATE_NOOP("Toolbar", "查看最近生成的xml文件"), "",
     ToolbarAction::ListProjects},
    {true, -1, "", "", "", ToolbarAction::None},
    {false, 6, QT_TRANSLATE_NOOP("Toolbar", "保存工程"), QT_TRANSLATE_NOOP("Toolbar", "保存到本地"), "Ctrl+S",
     ToolbarAction::SaveProject},
    {true, -1, "", "", "", ToolbarAction::None},
    {false, 3, QT_TRANSLATE_NOOP("Toolbar", "预览XML"), "", "", ToolbarAction::Preview},
    {false, 4, QT_TRANSLATE_NOOP("Toolbar", "生成xml"), QT_TRANSLATE_NOOP("Toolbar", "生成安卓xml背景"), "Ctrl+E",
     ToolbarAction::Export},
    {true, -1, "", "", "", ToolbarAction::None},
    {false, 7, QT_TRANSLATE_NOOP("Toolbar", "版本信息"), QT_TRANSLATE_NOOP("Toolbar", "如需更新,请点击~"), "",
     ToolbarAction::VersionPage},
    {false, 0, QT_TRANSLATE_NOOP("Toolbar", "帮助"), QT_TRANSLATE_NOOP("Toolbar", "不会操作请点我~"), "",
     ToolbarAction::Help},
    {false, XmlViewImage, QT_TRANSLATE_NOOP("Toolbar", "XML"), QT_TRANSLATE_NOOP("Toolbar", "查看将要生成的xml"), "",
     ToolbarAction::XmlView},
    {false, DevicePreviewImage, QT_TRANSLATE_NOOP("Toolbar", "设备预览"),
     QT_TRANSLATE_NOOP("Toolbar", "像手机上一样预览：尺寸、密度、文字和按下"), "", ToolbarAction::DevicePreview},
}};
