// The design panel: one page each for the background, click and ripple designs.
#include "app/control_factory.h"
#include "app/design_lists.h"
#include "app/main_window.h"
#include "platform/colour_picker.h"
#include "platform/tab_control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

void MainWindow::buildDesignTabs()
{
    auto* tabs = new TabControl(TabControl::Strip::CompactBottom, this);
    tabs->setObjectName(QStringLiteral("高级选择夹6"));
    tabs->setGeometry(0, 312, 520, 168);
    const QStringList captions = DesignTabCaptions();
    buildBackgroundPage(tabs->addPage(captions[0]));
    buildClickPage(tabs->addPage(captions[1]));
    buildRipplePage(tabs->addPage(captions[2]));
    tabs->setCurrentIndex(0);
    c.高级选择夹6 = tabs;
}

void MainWindow::buildBackgroundPage(QWidget* page)
{
    Platform& p = platform;
    c.标签94 = MakeLabel(page, QStringLiteral("标签94"), {20, 15, 32, 24}, QStringLiteral("角度"));
    c.组合框13 = MakeComboBox(page, QStringLiteral("组合框13"), {55, 15, 85, 20}, RadiusItems(), 0);
    MakeBlueBold(c.组合框13);
    c.组合框_xml边角 = MakeComboBox(page, QStringLiteral("组合框_xml边角"), {144, 15, 80, 20}, CornerSetItems(), 0);
    c.标签7 = MakeLabel(page, QStringLiteral("标签7"), {20, 40, 32, 24}, QStringLiteral("方向"));
    c.组合框_渐变角度 = MakeComboBox(page, QStringLiteral("组合框_渐变角度"), {55, 40, 85, 20}, DirectionItems(), 0);
    c.标签92 = MakeLabel(page, QStringLiteral("标签92"), {20, 64, 32, 24}, QStringLiteral("类型"));
    c.组合框_渐变类型 = MakeComboBox(page, QStringLiteral("组合框_渐变类型"), {55, 64, 112, 20},
                                     {"线性linear", "放射渐变radial", "扫描线性渐变"}, 1);
    c.组合框_渐变类型->setEnabled(false);

    c.选择框6 = MakeCheckBox(page, QStringLiteral("选择框6"), {8, 88, 48, 24}, QStringLiteral("边框"), false);
    c.颜色选择器_xml_4 = MakeColourPicker(p, page, QStringLiteral("颜色选择器_xml_4"), {55, 88, 85, 24}, 0x000000);
    c.颜色选择器_xml_4->setEnabled(false);
    c.选择框9 = MakeCheckBox(page, QStringLiteral("选择框9"), {176, 88, 48, 24}, QStringLiteral("阴影"), false);
    c.颜色选择器_xml_5 = MakeColourPicker(p, page, QStringLiteral("颜色选择器_xml_5"), {223, 88, 85, 24}, 0xC0C0C0);
    c.颜色选择器_xml_5->setEnabled(false);

    c.选择框3 = MakeCheckBox(page, QStringLiteral("选择框3"), {8, 120, 45, 24}, QStringLiteral("首色"), true);
    c.选择框3->setEnabled(false);
    c.颜色选择器_xml_1 = MakeColourPicker(p, page, QStringLiteral("颜色选择器_xml_1"), {55, 120, 49, 24},
                                          ColourFromRgb(0x00, 0xFF, 0x00));
    c.选择框5 = MakeCheckBox(page, QStringLiteral("选择框5"), {110, 120, 45, 24}, QStringLiteral("中色"), false);
    c.颜色选择器_xml_2 = MakeColourPicker(p, page, QStringLiteral("颜色选择器_xml_2"), {157, 120, 49, 24},
                                          ColourFromRgb(0x80, 0xE0, 0x00));
    c.选择框4 = MakeCheckBox(page, QStringLiteral("选择框4"), {213, 120, 45, 24}, QStringLiteral("尾色"), true);
    c.选择框4->setEnabled(false);
    c.颜色选择器_xml_3 = MakeColourPicker(p, page, QStringLiteral("颜色选择器_xml_3"), {259, 120, 49, 24},
                                          ColourFromRgb(0x00, 0xE0, 0x80));

    // Placed below the visible height of the panel; the toolbar runs the same routines.
    c.按钮_预览 = MakeButton(page, QStringLiteral("按钮_预览"), {352, 193, 80, 32}, QStringLiteral("预览"));
    c.按钮_保存xml = MakeButton(page, QStringLiteral("按钮_保存xml"), {504, 193, 80, 32}, QStringLiteral("生成XML"));
}

void MainWindow::buildClickPage(QWidget* page)
{
    Platform& p = platform;
    c.标签116 = MakeLabel(page, QStringLiteral("标签116"), {8, 10, 64, 24}, QStringLiteral("通常背景色"));
    c.颜色选择器_t1 =
        MakeColourPicker(p, page, QStringLiteral("颜色选择器_t1"), {76, 10, 75, 24}, ColourFromRgb(0x00, 0x00, 0xFF));
    c.颜色选择器_t2 =
        MakeColourPicker(p, page, QStringLiteral("颜色选择器_t2"), {151, 10, 75, 24}, ColourFromRgb(0x00, 0x88, 0xFF));
    c.颜色选择器_t3 =
        MakeColourPicker(p, page, QStringLiteral("颜色选择器_t3"), {226, 10, 75, 24}, ColourFromRgb(0x00, 0x60, 0xC0));
    c.标签117 = MakeLabel(page, QStringLiteral("标签117"), {8, 42, 64, 24}, QStringLiteral("按下背景色"));
    c.颜色选择器_a1 =
        MakeColourPicker(p, page, QStringLiteral("颜色选择器_a1"), {76, 42, 75, 24}, ColourFromRgb(0x00, 0xFF, 0x00));
    c.颜色选择器_a2 =
        MakeColourPicker(p, page, QStringLiteral("颜色选择器_a2"), {151, 42, 75, 24}, ColourFromRgb(0x80, 0xE0, 0x00));
    c.颜色选择器_a3 =
        MakeColourPicker(p, page, QStringLiteral("颜色选择器_a3"), {226, 42, 75, 24}, ColourFromRgb(0x00, 0xE0, 0x80));

    c.选择框_点击边框 =
        MakeCheckBox(page, QStringLiteral("选择框_点击边框"), {3, 74, 69, 24}, QStringLiteral("通常边框"), false);
    c.颜色选择器_b1 = MakeColourPicker(p, page, QStringLiteral("颜色选择器_b1"), {76, 74, 75, 24}, 0x000000);
    c.颜色选择器_b1->setEnabled(false);
    c.标签118 = MakeLabel(page, QStringLiteral("标签118"), {161, 74, 56, 24}, QStringLiteral("按下边框"));
    c.颜色选择器_b2 =
        MakeColourPicker(p, page, QStringLiteral("颜色选择器_b2"), {226, 74, 75, 24}, ColourFromRgb(0x00, 0x00, 0xFF));
    c.颜色选择器_b2->setEnabled(false);

    c.标签119 = MakeLabel(page, QStringLiteral("标签119"), {8, 106, 64, 24}, QStringLiteral("角度"));
    c.组合框14 = MakeComboBox(page, QStringLiteral("组合框14"), {76, 106, 75, 20}, RadiusItems(), 0);
    MakeBlueBold(c.组合框14);
    c.组合框_点击角度 = MakeComboBox(page, QStringLiteral("组合框_点击角度"), {156, 106, 75, 20}, CornerSetItems(), 0);
    c.标签121 = MakeLabel(page, QStringLiteral("标签121"), {8, 134, 64, 24}, QStringLiteral("方向"));
    c.组合框_渐变方向 = MakeComboBox(page, QStringLiteral("组合框_渐变方向"), {76, 134, 75, 20}, DirectionItems(), 0);

    c.按钮_预览点击 = MakeButton(page, QStringLiteral("按钮_预览点击"), {440, 172, 80, 32}, QStringLiteral("预览"));
    c.按钮17 = MakeButton(page, QStringLiteral("按钮17"), {624, 172, 80, 32}, QStringLiteral("生成XML"));
}

void MainWindow::buildRipplePage(QWidget* page)
{
    Platform& p = platform;
    c.标签2 = MakeLabel(page, QStringLiteral("标签2"), {5, 12, 303, 32},
                        QStringLiteral("只支持预览背景色,点击波纹色为动态显示,暂不支持预览"));
    QPalette grey = c.标签2->palette();
    grey.setColor(QPalette::WindowText, QColor(128, 128, 128));
    c.标签2->setPalette(grey);
    c.标签1 = MakeLabel(page, QStringLiteral("标签1"), {84, 48, 32, 24}, QStringLiteral("角度"));
    c.组合框_水波角度 = MakeComboBox(page, QStringLiteral("组合框_水波角度"), {135, 48, 85, 20}, RadiusItems(), 0);
    MakeBlueBold(c.组合框_水波角度);
    c.标签4 = MakeLabel(page, QStringLiteral("标签4"), {24, 84, 104, 24}, QStringLiteral("水波背景色"));
    c.颜色选择器_水波背景色 =
        MakeColourPicker(p, page, QStringLiteral("颜色选择器_水波背景色"), {135, 81, 85, 24}, 0x000000);
    c.标签3 = MakeLabel(page, QStringLiteral("标签3"), {24, 116, 88, 24}, QStringLiteral("点击动态水波色"));
    c.颜色选择器_水波色 = MakeColourPicker(p, page, QStringLiteral("颜色选择器_水波色"), {135, 113, 85, 24}, 0xC0C0C0);
}
