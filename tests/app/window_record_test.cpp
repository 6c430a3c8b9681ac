// The window layout, walked control by control from one table.
#include "app/main_window.h"
#include "app/new_project_dialog.h"
#include "app/projects_window.h"
#include "app/toolbar_dispatch.h"
#include "app/toolbar_layout.h"
#include "desktop/common_file_dialog.h"
#include "support/window_fixture.h"
#include "widgets/canvas_widget.h"
#include "widgets/colour_picker.h"
#include "widgets/status_bar.h"
#include "widgets/tab_control.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <optional>

namespace {

// Each kind is matched by IsKind. Label and Picture are both QLabel and differ only by whether a
// pixmap is set. Frame accepts any QFrame, and QLabel and QTableWidget derive from QFrame.
enum class Kind { Label, Combo, Check, Picker, Button, Canvas, Frame, Picture, Grid, Tabs, Edit };

// Where a control sits: directly on its window, in the palette panel, or on a design page.
enum class Parent { Window, Panel, Page0, Page1, Page2 };

// One row of the layout table, built by position in field order. Rows name the fields up to
// geometry and leave the rest at their defaults. Any field after those must be written out in
// order. For example, the 组合框13 row gives caption "", items, selected 0, checked false, enabled
// true and colour nullopt just to reach blueBold true.
struct Record {
    const char* name;
    Kind kind;
    Parent parent;
    // The geometry is relative to the parent named by the row, and is compared exactly with
    // QWidget::geometry().
    QRect geometry;
    const char* caption = ""; // label, check box, button
    QStringList items = {};   // combo box
    int selected = -1;        // combo box
    bool checked = false;     // check box
    // Disabled rows write checked, then enabled false, as 按钮_边框样式 does.
    bool enabled = true;
    std::optional<ColourValue> colour = std::nullopt; // picker, as 0x00BBGGRR
    // Bold and blue go together. checkRecord expects a bold font exactly when this is set, and
    // pure blue button text only then. Every row left at false must therefore be non-bold.
    bool blueBold = false;
};

// Used bare only by the ripple page's 组合框_水波角度, which has no custom entry. The other angle boxes
// use RadiiOrCustom, so they hold 12 items.
const QStringList Radii = {"0", "1", "5", "10", "20", "25", "30", "35", "40", "45", "50"};
// The design pages' radius lists end with the item shown for custom corners.
const QStringList RadiiOrCustom = Radii + QStringList{"自定义"};
// Ten corner choices; the last one is for custom corners.
const QStringList Corners = {"四角", "左上右上", "左上左下", "右上右下", "左下右下",
                             "左上", "左下",     "右上",     "右下",     "自定义"};
const QStringList Directions = {"从左到右",   "从右到左",   "从上到下",   "从下到上",
                                "左上到右下", "左下到右上", "右上到左下", "右下到左上"};
// Twenty radii from 10 to 200 in steps of 10. The background page's 组合框_渐变半径 selects index 4,
// which is "50", and is disabled.
const QStringList GradientRadii = {"10",  "20",  "30",  "40",  "50",  "60",  "70",  "80",  "90",  "100",
                                   "110", "120", "130", "140", "150", "160", "170", "180", "190", "200"};

// RRGGBB as written in the layout, turned into the pickers' 0x00BBGGRR.
constexpr ColourValue Rgb(unsigned rrggbb)
{
    // Swaps the red and blue bytes and keeps green in place. For example, 0x80E000 gives 0x80 in
    // the low byte, keeps 0xE000, and moves 0x00 up, so the result is 0x00E080. That is why
    // _xml_2, written 0x80E000, and _xml_3, written 0x00E080, hold each other's written value.
    return static_cast<ColourValue>(((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) | ((rrggbb & 0xFF) << 16));
}

// The rows are grouped by parent: the window, the palette panel, then design pages 0, 1 and 2. The
// visibility test walks them in this order and switches the tab control whenever a row's parent is
// a page.
const std::vector<Record> MainWindowRecord = {
    {"组合框11",
     Kind::Combo,
     Parent::Window,
     {72, 44, 128, 20},
     "",
     {"预览-长方形演示", "预览-矩形演示", "预览-编辑框演示", "预览-按钮演示"},
     0},
    {"画板_xml", Kind::Canvas, Parent::Window, {73, 72, 160, 232}},
    {"外形框1", Kind::Frame, Parent::Window, {311, 36, 387, 445}},
    {"画板2", Kind::Canvas, Parent::Window, {382, 86, 312, 42}},
    {"图片框_倒三角", Kind::Picture, Parent::Window, {488, 74, 10, 10}},
    {"高级选择夹6", Kind::Tabs, Parent::Window, {0, 312, 520, 168}},

    {"画板5", Kind::Canvas, Parent::Panel, {19, 8, 32, 32}},
    {"组合框12",
     Kind::Combo,
     Parent::Panel,
     {73, 18, 128, 20},
     "",
     {"选中-渐变颜色一", "选中-渐变颜色二", "选中-渐变颜色三", "选中-边框颜色", "选中-阴影颜色"},
     0,
     false,
     true,
     std::nullopt,
     true},
    {"画板4", Kind::Canvas, Parent::Panel, {8, 50, 56, 42}},
    {"高级表格1", Kind::Grid, Parent::Panel, {1, 94, 384, 348}},

    {"标签94", Kind::Label, Parent::Page0, {20, 15, 32, 24}, "角度"},
    {"组合框13", Kind::Combo, Parent::Page0, {55, 15, 85, 20}, "", RadiiOrCustom, 0, false, true, std::nullopt, true},
    {"组合框_xml边角", Kind::Combo, Parent::Page0, {144, 15, 80, 20}, "", Corners, 0},
    {"标签7", Kind::Label, Parent::Page0, {20, 40, 32, 24}, "方向"},
    {"组合框_渐变角度", Kind::Combo, Parent::Page0, {55, 40, 85, 20}, "", Directions, 0},
    {"标签92", Kind::Label, Parent::Page0, {20, 64, 32, 24}, "类型"},
    {"组合框_渐变类型",
     Kind::Combo,
     Parent::Page0,
     {55, 64, 112, 20},
     "",
     {"线性linear", "放射渐变radial", "扫描线性渐变"},
     0},
    {"标签_渐变半径", Kind::Label, Parent::Page0, {188, 64, 32, 24}, "半径"},
    {"组合框_渐变半径", Kind::Combo, Parent::Page0, {223, 64, 85, 20}, "", GradientRadii, 4, false, false},
    {"选择框6", Kind::Check, Parent::Page0, {8, 88, 48, 24}, "边框", {}, -1, false},
    {"颜色选择器_xml_4", Kind::Picker, Parent::Page0, {55, 88, 85, 24}, "", {}, -1, false, false, Rgb(0x000000)},
    {"按钮_边框样式", Kind::Button, Parent::Page0, {143, 88, 28, 24}, "…", {}, -1, false, false},
    {"选择框9", Kind::Check, Parent::Page0, {176, 88, 48, 24}, "阴影", {}, -1, false},
    {"颜色选择器_xml_5", Kind::Picker, Parent::Page0, {223, 88, 85, 24}, "", {}, -1, false, false, Rgb(0xC0C0C0)},
    {"选择框3", Kind::Check, Parent::Page0, {8, 120, 45, 24}, "首色", {}, -1, true, false},
    {"颜色选择器_xml_1", Kind::Picker, Parent::Page0, {55, 120, 49, 24}, "", {}, -1, false, true, Rgb(0x00FF00)},
    {"选择框5", Kind::Check, Parent::Page0, {110, 120, 45, 24}, "中色", {}, -1, false},
    {"颜色选择器_xml_2", Kind::Picker, Parent::Page0, {157, 120, 49, 24}, "", {}, -1, false, true, Rgb(0x80E000)},
    {"选择框4", Kind::Check, Parent::Page0, {213, 120, 45, 24}, "尾色", {}, -1, true, false},
    {"颜色选择器_xml_3", Kind::Picker, Parent::Page0, {259, 120, 49, 24}, "", {}, -1, false, true, Rgb(0x00E080)},
    {"按钮_预览", Kind::Button, Parent::Page0, {352, 193, 80, 32}, "预览"},
    {"按钮_保存xml", Kind::Button, Parent::Page0, {504, 193, 80, 32}, "生成XML"},

    {"标签116", Kind::Label, Parent::Page1, {8, 10, 64, 24}, "通常背景色"},
    {"颜色选择器_t1", Kind::Picker, Parent::Page1, {76, 10, 75, 24}, "", {}, -1, false, true, Rgb(0x0000FF)},
    {"颜色选择器_t2", Kind::Picker, Parent::Page1, {151, 10, 75, 24}, "", {}, -1, false, true, Rgb(0x0088FF)},
    {"颜色选择器_t3", Kind::Picker, Parent::Page1, {226, 10, 75, 24}, "", {}, -1, false, true, Rgb(0x0060C0)},
    {"标签117", Kind::Label, Parent::Page1, {8, 42, 64, 24}, "按下背景色"},
    {"颜色选择器_a1", Kind::Picker, Parent::Page1, {76, 42, 75, 24}, "", {}, -1, false, true, Rgb(0x00FF00)},
    {"颜色选择器_a2", Kind::Picker, Parent::Page1, {151, 42, 75, 24}, "", {}, -1, false, true, Rgb(0x80E000)},
    {"颜色选择器_a3", Kind::Picker, Parent::Page1, {226, 42, 75, 24}, "", {}, -1, false, true, Rgb(0x00E080)},
    {"选择框_点击边框", Kind::Check, Parent::Page1, {3, 74, 69, 24}, "通常边框", {}, -1, false},
    {"颜色选择器_b1", Kind::Picker, Parent::Page1, {76, 74, 75, 24}, "", {}, -1, false, false, Rgb(0x000000)},
    {"标签118", Kind::Label, Parent::Page1, {161, 74, 56, 24}, "按下边框"},
    {"颜色选择器_b2", Kind::Picker, Parent::Page1, {226, 74, 75, 24}, "", {}, -1, false, false, Rgb(0x0000FF)},
    {"标签119", Kind::Label, Parent::Page1, {8, 106, 64, 24}, "角度"},
    {"组合框14", Kind::Combo, Parent::Page1, {76, 106, 75, 20}, "", RadiiOrCustom, 0, false, true, std::nullopt, true},
    {"组合框_点击角度", Kind::Combo, Parent::Page1, {156, 106, 75, 20}, "", Corners, 0},
    {"标签121", Kind::Label, Parent::Page1, {8, 134, 64, 24}, "方向"},
    {"组合框_渐变方向", Kind::Combo, Parent::Page1, {76, 134, 75, 20}, "", Directions, 0},
    {"按钮_点击边框样式", Kind::Button, Parent::Page1, {156, 134, 75, 20}, "边框样式…", {}, -1, false, false},
    {"按钮_预览点击", Kind::Button, Parent::Page1, {440, 172, 80, 32}, "预览"},
    {"按钮17", Kind::Button, Parent::Page1, {624, 172, 80, 32}, "生成XML"},

    {"标签2", Kind::Label, Parent::Page2, {5, 12, 303, 32}, "只支持预览背景色,点击波纹色为动态显示,暂不支持预览"},
    {"标签1", Kind::Label, Parent::Page2, {84, 48, 32, 24}, "角度"},
    {"组合框_水波角度", Kind::Combo, Parent::Page2, {135, 48, 85, 20}, "", Radii, 0, false, true, std::nullopt, true},
    {"标签4", Kind::Label, Parent::Page2, {24, 84, 104, 24}, "水波背景色"},
    {"颜色选择器_水波背景色", Kind::Picker, Parent::Page2, {135, 81, 85, 24}, "", {}, -1, false, true, Rgb(0x000000)},
    {"标签3", Kind::Label, Parent::Page2, {24, 116, 88, 24}, "点击动态水波色"},
    {"颜色选择器_水波色", Kind::Picker, Parent::Page2, {135, 113, 85, 24}, "", {}, -1, false, true, Rgb(0xC0C0C0)},
};

// Relies on qobject_cast giving null for any other type and on the pointer converting to bool. A
// null control is never a match.
bool IsKind(QObject* control, Kind kind)
{
    switch (kind) {
    case Kind::Label: {
        auto* label = qobject_cast<QLabel*>(control);
        // A label with no pixmap counts as a text label. The same QLabel with a pixmap set counts
        // as a Picture.
        return label && label->pixmap().isNull();
    }
    case Kind::Combo:
        return qobject_cast<QComboBox*>(control);
    case Kind::Check:
        return qobject_cast<QCheckBox*>(control);
    case Kind::Picker:
        return qobject_cast<ColourPicker*>(control);
    case Kind::Button:
        return qobject_cast<QPushButton*>(control);
    case Kind::Canvas:
        return qobject_cast<CanvasWidget*>(control);
    case Kind::Frame:
        return qobject_cast<QFrame*>(control);
    case Kind::Picture: {
        auto* picture = qobject_cast<QLabel*>(control);
        return picture && !picture->pixmap().isNull();
    }
    case Kind::Grid:
        return qobject_cast<QTableWidget*>(control);
    case Kind::Tabs:
        return qobject_cast<QTabWidget*>(control);
    case Kind::Edit:
        return qobject_cast<QLineEdit*>(control);
    }
    // Reached only if kind holds a value outside the enum.
    return false;
}

// Labels give their text, and any QAbstractButton does too, which covers both check boxes and push
// buttons. Every other control gives an empty string.
QString Caption(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    return {};
}

// Whether an owned window, shown, hides any part of the main window's toolbar.
bool CoversTheToolbar(QWidget& owned, MainWindow& main)
{
    // Both windows are shown and events are processed so that the owned window's frame geometry
    // reflects where it was actually placed.
    main.show();
    owned.show();
    QCoreApplication::processEvents();
    // The band starts at the main window's client origin in screen coordinates. It spans the
    // window's width and ToolbarBandHeight pixels down. The owned window is a top-level, so its
    // frame geometry is in the same screen coordinates.
    const QRect band(main.mapToGlobal(QPoint(0, 0)), QSize(main.width(), ToolbarBandHeight));
    // Any overlap counts, even a single pixel.
    return owned.frameGeometry().intersects(band);
}

// Where a control draws what the user must see: a label's text, any other control's whole box.
QRect ShownRect(const QWidget& control)
{
    // For a text label this is only the text's bounding box. The box is clipped to the label's
    // size and placed inside the label's rect by its alignment. A wide caption, such as 标签2's, can
    // therefore never reach outside its own label. Picture labels and all other controls fall
    // through to their whole rect.
    if (const auto* label = qobject_cast<const QLabel*>(&control); label && label->pixmap().isNull()) {
        const QSize text = label->fontMetrics().boundingRect(label->text()).size();
        return QStyle::alignedRect(label->layoutDirection(), label->alignment(), text.boundedTo(label->size()),
                                   label->rect());
    }
    return control.rect();
}

// The fixture's window supplies every control. Parent values are resolved against it each time
// they are needed.
class WindowRecord : public WindowTest {
protected:
    QWidget* parentOf(Parent parent) const
    {
        // The tab control is looked up by its recorded name on every call, but it is only used for
        // the three page cases.
        auto* tabs = control<QTabWidget>(QStringLiteral("高级选择夹6"));
        switch (parent) {
        case Parent::Window:
            return window.get();
        case Parent::Panel:
            return control<QFrame>(QStringLiteral("外形框1"));
        case Parent::Page0:
            // Page0 to Page2 map to the tab control's pages in tab order.
            return tabs->widget(0);
        case Parent::Page1:
            return tabs->widget(1);
        case Parent::Page2:
            return tabs->widget(2);
        }
        // Reached only for a value outside the enum.
        return nullptr;
    }

    // Checks one row against the control of that name found under the container. When an ASSERT
    // fails here, it leaves only this helper, and the calling loop goes on to the next row.
    void checkRecord(const Record& r, QWidget* container)
    {
        SCOPED_TRACE(r.name);
        // findChild searches recursively, so this also finds a control nested deeper than the
        // row's parent. MainWindowControls checks the direct parent separately.
        auto* w = container->findChild<QWidget*>(QString::fromUtf8(r.name));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(IsKind(w, r.kind));
        EXPECT_EQ(w->geometry(), r.geometry);
        EXPECT_EQ(w->isEnabled(), r.enabled);
        // This checks isHidden rather than isVisible, because the window may not have been shown.
        // Only the control's own hide flag is checked.
        EXPECT_FALSE(w->isHidden());
        // Captions are compared only for these three kinds. Pickers, canvases and the other kinds
        // keep the empty default caption, which is never read.
        if (r.kind == Kind::Label || r.kind == Kind::Check || r.kind == Kind::Button) {
            EXPECT_EQ(Caption(w), QString::fromUtf8(r.caption));
        }
        // Items are compared in order, together with the selected index. Every recorded combo box
        // must be a fixed, non-editable list.
        if (auto* box = qobject_cast<QComboBox*>(w)) {
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                items << box->itemText(i);
            EXPECT_EQ(items, r.items);
            EXPECT_EQ(box->currentIndex(), r.selected);
            EXPECT_FALSE(box->isEditable());
        }
        if (auto* check = qobject_cast<QCheckBox*>(w)) {
            EXPECT_EQ(check->isChecked(), r.checked);
        }
        if (auto* picker = qobject_cast<ColourPicker*>(w)) {
            // A picker row without a colour fails here and stops checking that row.
            ASSERT_TRUE(r.colour.has_value());
            EXPECT_EQ(picker->colour(), *r.colour);
        }
        EXPECT_EQ(w->font().bold(), r.blueBold);
        if (r.blueBold) {
            EXPECT_EQ(w->palette().color(QPalette::Active, QPalette::ButtonText), QColor(0, 0, 255));
        }
    }
};

} // namespace

TEST_F(WindowRecord, MainWindowControls)
{
    for (const Record& r : MainWindowRecord) {
        // The parent is resolved per row. Page rows therefore depend on the tab control holding at
        // least three pages.
        QWidget* parent = parentOf(r.parent);
        ASSERT_NE(parent, nullptr);
        checkRecord(r, parent);
        // Each control lies directly on its parent: window, panel or page.
        auto* w = parent->findChild<QWidget*>(QString::fromUtf8(r.name));
        ASSERT_NE(w, nullptr);
        // This pins the control directly to its window, panel or page. The recursive lookup above
        // would also accept a deeper nesting.
        EXPECT_EQ(w->parentWidget(), parent) << r.name;
    }
}

TEST_F(WindowRecord, DesignPagesPlaceTheirControlsRelativeToTheTabControl)
{
    // The window is shown and events are processed so that the tab control has laid out its pages
    // before they are mapped.
    auto* tabs = control<QTabWidget>(QStringLiteral("高级选择夹6"));
    window->show();
    QCoreApplication::processEvents();
    for (int page = 0; page < 3; ++page) {
        // Each page is made current before its origin is read, so the page has been placed inside
        // the tab control.
        tabs->setCurrentIndex(page);
        QCoreApplication::processEvents();
        // Each page starts at the tab control's own origin. A page-relative geometry therefore
        // reads as relative to the tab control.
        EXPECT_EQ(tabs->widget(page)->mapTo(tabs, QPoint(0, 0)), QPoint(0, 0)) << page;
    }
    auto* label = control<QLabel>(QStringLiteral("标签116"));
    // Traced: 标签116 sits at (8, 10) on page 1, and the tab control sits at (0, 312) on the window.
    // The label therefore lands at (8, 322).
    EXPECT_EQ(label->mapTo(window.get(), QPoint(0, 0)), QPoint(8, 312 + 10));
}

// Asks the window itself what lies at each recorded control's place, so that a
// control covered by a later sibling (or by the tab strip) is caught.
TEST_F(WindowRecord, EveryVisibleControlIsWhatTheWindowShowsAtItsPlace)
{
    window->show();
    settle();
    for (const Record& r : MainWindowRecord) {
        SCOPED_TRACE(r.name);
        QWidget* parent = parentOf(r.parent);
        auto* w = parent->findChild<QWidget*>(QString::fromUtf8(r.name));
        ASSERT_NE(w, nullptr);
        if (r.parent == Parent::Page0 || r.parent == Parent::Page1 || r.parent == Parent::Page2) {
            // Only the current page is visible. Without switching, childAt would report whatever
            // the shown page has at that spot.
            window->c.designTabs->setCurrentWidget(parent);
            QCoreApplication::processEvents();
        }
        // The four recorded page buttons lie below the visible height of the tabs by design.
        const QRect shown = ShownRect(*w).intersected(w->visibleRegion().boundingRect());
        // The pages are shorter than the tab control's 168 pixels. The preview and XML buttons at
        // y 193 and y 172 therefore start below their page and must show nothing at all.
        if (r.kind == Kind::Button && r.geometry.top() >= parent->height()) {
            EXPECT_TRUE(shown.isEmpty());
            continue;
        }
        // The tab control's right part lies under the palette panel by design; its
        // visible part is checked through the pages' controls.
        const QRect probe = r.kind == Kind::Tabs ? QRect(ShownRect(*w).center(), QSize(1, 1)) : ShownRect(*w);
        // Shrinking by one pixel on each side keeps the corner probes inside the control rather
        // than on its border. When shrinking leaves an invalid rect, as it does for the one-pixel
        // tab probe, the probe is kept as it is.
        const QRect inner = probe.adjusted(1, 1, -1, -1).isValid() ? probe.adjusted(1, 1, -1, -1) : probe;
        for (const QPoint at :
             {inner.center(), inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
            // childAt returns the deepest widget at that window point. Inner parts of a control,
            // such as a combo box's children, are accepted through isAncestorOf.
            QWidget* found = window->childAt(w->mapTo(window.get(), at));
            EXPECT_TRUE(found == w || (found && w->isAncestorOf(found)))
                << "at " << at.x() << "," << at.y() << " the window shows "
                << (found ? found->objectName().toStdString() + " (" + found->metaObject()->className() + ")"
                          : std::string("nothing"));
        }
    }
}

TEST_F(WindowRecord, DesignTabCaptionsFitTheirStrip)
{
    window->show();
    settle();
    // The tab strip is measured after the window has been shown and has settled, so its tab rects
    // are the laid-out ones.
    QTabBar* strip = window->c.designTabs->tabBar();
    const QFontMetrics metrics = strip->fontMetrics();
    for (int tab = 0; tab < strip->count(); ++tab) {
        // The caption's ink, whole, with a pixel to spare.
        const QRect ink = metrics.tightBoundingRect(strip->tabText(tab));
        // The caption's inked height plus one spare pixel must fit each tab's height.
        EXPECT_LE(ink.height() + 1, strip->tabRect(tab).height()) << tab;
        // The caption's advance width, which includes side bearings, must fit the tab's width.
        EXPECT_LE(metrics.horizontalAdvance(strip->tabText(tab)), strip->tabRect(tab).width()) << tab;
        EXPECT_TRUE(strip->rect().contains(strip->tabRect(tab))) << tab;
    }
    // The strip keeps to the tab control's visible part, left of the palette panel.
    const QRect onWindow(strip->mapTo(window.get(), QPoint(0, 0)), strip->size());
    // The strip's right edge must end at least one pixel left of the palette panel, which overlaps
    // the tab control's right part.
    EXPECT_LE(onWindow.right(), window->c.palettePanel->x() - 1);
    // The tab control is a direct child of the window, so its geometry is in window coordinates.
    // Equal bottoms mean the strip sits on the tab control's lower edge.
    EXPECT_EQ(onWindow.bottom(), window->c.designTabs->geometry().bottom());
}

TEST_F(WindowRecord, MainWindowItself)
{
    EXPECT_EQ(ShownTitle(*window), QStringLiteral("TinterraV2.0.1"));
    EXPECT_EQ(window->pos(), QPoint(50, 50));
    // 704 x 528 outer, less a classic frame.
    EXPECT_EQ(window->size(), QSize(698, 501));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(96, 96, 96));
    EXPECT_EQ(window->c.windowColour->geometry(), QRect(8, 43, 58, 24));
    EXPECT_EQ(window->c.toolbar->geometry(), QRect(0, 0, 698, 49));
    // The status bar starts at y 481, which is the client height of 501 less its own 20 pixels.
    EXPECT_EQ(window->c.statusBar->geometry(), QRect(0, 481, 699, 20));
    EXPECT_EQ(window->findChild<CommonFileDialog*>(QStringLiteral("通用对话框1")), window->c.fileDialog);

    auto* tabs = window->c.designTabs;
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("xml背景"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("xml点击渐变"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("xml水波特效"));
    EXPECT_EQ(tabs->currentIndex(), 0);

    auto* grid = window->c.paletteGrid;
    EXPECT_EQ(grid->columnCount(), 6);
    // The grid's single row exists even when there are no palette colours.
    EXPECT_EQ(grid->rowCount(), 1); // row 0, which holds no palette colour
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(grid->columnWidth(column), 60);
    EXPECT_EQ(grid->rowHeight(0), 20);

    EXPECT_EQ(window->c.eyedropper->picture().size(), QSize(32, 32));
    EXPECT_EQ(window->c.shadeMarker->pixmap().size(), QSize(10, 10));
    // The three canvases start white. Checking the centre pixel as well as the background catches
    // anything drawn on them at startup. White reads 0xFFFFFF in either byte order.
    for (CanvasWidget* canvas : {window->c.preview, window->c.shadeStrip, window->c.sampleSwatch}) {
        EXPECT_EQ(canvas->canvas().background(), 0xFFFFFF) << canvas->objectName().toStdString();
        EXPECT_EQ(canvas->canvas().pixel(canvas->width() / 2, canvas->height() / 2), 0xFFFFFF);
    }
}

TEST_F(WindowRecord, Toolbar)
{
    // Matched by index with the toolbar's actions. The separators sit at 3, 5 and 8. A null
    // tooltip means hovering must show nothing, while an empty string is kept only for separators,
    // which are skipped.
    const struct {
        bool separator;
        const char* caption;
        const char* toolTip;
    } items[] = {
        {false, "新建工程", "新建xml项目 (Ctrl+N)"},
        {false, "打开工程", "打开xml配置文件 (Ctrl+O)"},
        {false, "最近工程", "查看最近生成的xml文件"},
        {true, "", ""},
        {false, "保存工程", "保存到本地 (Ctrl+S)"},
        {true, "", ""},
        {false, "预览XML", nullptr},
        {false, "生成xml", "生成安卓xml背景 (Ctrl+E)"},
        {true, "", ""},
        {false, "版本信息", "如需更新,请点击~"},
        {false, "帮助", "不会操作请点我~"},
        // Added after the recorded eleven, which keep their indices.
        {false, "XML", "查看将要生成的xml"},
        {false, "设备预览", "像手机上一样预览：尺寸、密度、文字和按下"},
    };
    QToolBar* toolbar = window->c.toolbar;
    // Laid out as on screen, so that a button pushed into the overflow menu shows as hidden.
    window->show();
    // The test waits for the window to be exposed so that the toolbar has laid out its buttons and
    // any overflow is decided.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QList<QAction*> actions = toolbar->actions();
    // Thirteen actions: ten buttons and three separators.
    ASSERT_EQ(actions.size(), 13);
    QSet<qint64> images;
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        QAction* action = actions[i];
        EXPECT_EQ(action->isSeparator(), items[i].separator);
        if (items[i].separator)
            continue;
        EXPECT_TRUE(action->isEnabled());
        EXPECT_EQ(action->text(), QString::fromUtf8(items[i].caption));
        EXPECT_FALSE(action->icon().isNull());
        // Each icon must be available at 24 by 24 without scaling down.
        EXPECT_EQ(action->icon().actualSize(QSize(24, 24)), QSize(24, 24));
        // Collecting cache keys lets the test require a distinct image per button: ten keys for
        // ten buttons.
        images.insert(action->icon().cacheKey());
        QWidget* button = toolbar->widgetForAction(action);
        ASSERT_NE(button, nullptr);
        // Every button shows whole inside the toolbar, none in an overflow menu.
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(toolbar->rect().contains(button->geometry())) << button->geometry().right();
        // What the user sees when hovering: the tooltip, or nothing at all.
        QToolTip::hideText();
        // A tooltip left from the previous button is given up to two seconds to disappear, polled
        // every 20 ms. This way the text read below belongs to this button.
        for (int waited = 0; QToolTip::isVisible() && waited < 2000; waited += 20)
            QTest::qWait(20);
        // A synthetic tooltip request at (2, 2) inside the button is what hovering delivers.
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(button, &help);
        // QToolTip::text() is empty when no tooltip is showing. A button with a null tooltip in
        // the table must therefore show none.
        EXPECT_EQ(QToolTip::text(), items[i].toolTip ? QString::fromUtf8(items[i].toolTip) : QString());
        QToolTip::hideText();
    }
    EXPECT_EQ(images.size(), 10);
    // Indexed like the items. Only 0, 1, 4 and 7 carry shortcuts, matching the Ctrl keys named in
    // their tooltips. Separators and the other buttons expect an empty sequence.
    const QKeySequence shortcuts[] = {QKeySequence("Ctrl+N"),
                                      QKeySequence("Ctrl+O"),
                                      {},
                                      {},
                                      QKeySequence("Ctrl+S"),
                                      {},
                                      {},
                                      QKeySequence("Ctrl+E"),
                                      {},
                                      {},
                                      {},
                                      {},
                                      {}};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(actions[i]->shortcut(), shortcuts[i]) << i;
}

TEST_F(WindowRecord, StatusBarPanes)
{
    StatusBar* bar = window->c.statusBar;
    ASSERT_EQ(bar->paneCount(), 3);
    // The pane widths sum to 60 + 388 + 250 = 698, which is the window's client width.
    const int widths[] = {60, 388, 250};
    // Only the middle pane shows no image.
    const bool hasImage[] = {true, false, true};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bar->pane(i).width, widths[i]);
        EXPECT_EQ(!bar->pane(i).image.isNull(), hasImage[i]);
    }
    EXPECT_EQ(bar->paneText(0), QStringLiteral("状态"));
    EXPECT_EQ(bar->paneText(1), QString());
    // The project the toolbar acts on: a fresh start's background design.
    EXPECT_EQ(bar->paneText(2), QStringLiteral("工程：xml背景 · 未命名"));
}

TEST_F(WindowRecord, ProjectsWindow)
{
    // The projects window is opened through the same dispatch the toolbar uses. qobject_cast gives
    // null if nothing was opened or if it is another type.
    window->runToolbarAction(ToolbarAction::ListProjects);
    auto* projects = qobject_cast<ProjectsWindow*>(window->projectsWindow.data());
    ASSERT_NE(projects, nullptr);
    EXPECT_EQ(projects->windowTitle(), QStringLiteral("xml工程"));
    // It is a separate top-level window, owned by the main window and not modal. Once shown, it
    // must leave the toolbar band uncovered.
    EXPECT_EQ(projects->parentWidget(), window.get());
    EXPECT_TRUE(projects->isWindow());
    EXPECT_FALSE(projects->isModal());
    EXPECT_FALSE(CoversTheToolbar(*projects, *window));
    EXPECT_EQ(projects->size(), QSize(374, 366));

    auto* tabs = projects->findChild<QTabWidget*>(QStringLiteral("高级选择夹1"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->geometry(), QRect(0, 0, 374, 364));
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("xml背景"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("xml点击渐变"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("xml水波特效"));
    EXPECT_EQ(tabs->currentIndex(), 0);
    const char* names[] = {"超级列表框1", "超级列表框2", "超级列表框3"};
    for (int kind = 0; kind < 3; ++kind) {
        // Each list is found by name on its own page and must be the same object the window hands
        // out for that kind.
        auto* list = tabs->widget(kind)->findChild<QTreeWidget*>(QString::fromUtf8(names[kind]));
        ASSERT_NE(list, nullptr) << names[kind];
        EXPECT_EQ(list, projects->list(kind));
        EXPECT_EQ(list->geometry(), QRect(0, 24, 373, 339));
        // Equal local and tab-relative positions mean each page sits at the tab control's origin,
        // as the design pages do.
        EXPECT_EQ(list->mapTo(tabs, QPoint(0, 0)), QPoint(0, 24));
        ASSERT_EQ(list->columnCount(), 2);
        EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("xml文件名"));
        EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("xml路径"));
        EXPECT_EQ(list->iconSize(), QSize(24, 24));
    }
}

TEST_F(WindowRecord, NewProjectDialog)
{
    window->runToolbarAction(ToolbarAction::NewProject);
    auto* dialog = qobject_cast<NewProjectDialog*>(window->newProjectDialog.data());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("新建工程文件"));
    EXPECT_EQ(dialog->parentWidget(), window.get());
    EXPECT_TRUE(dialog->isWindow());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_FALSE(CoversTheToolbar(*dialog, *window));
    EXPECT_EQ(dialog->size(), QSize(374, 118));

    // Parent::Window stands for whatever container is passed to checkRecord. Here that is the
    // dialog itself, and parentOf is not consulted.
    const std::vector<Record> record = {
        {"标签1", Kind::Label, Parent::Window, {8, 8, 80, 24}, "工程_文件名"},
        {"编辑框1", Kind::Edit, Parent::Window, {88, 8, 280, 20}},
        {"标签2", Kind::Label, Parent::Window, {8, 40, 64, 24}, "工程类型"},
        {"组合框1",
         Kind::Combo,
         Parent::Window,
         {88, 40, 136, 20},
         "",
         {"工程_xml静态背景", "工程_xml点击渐变", "工程_xml水波特效"},
         0},
        {"按钮1", Kind::Button, Parent::Window, {272, 80, 96, 32}, "新建工程"},
    };
    // Only recursive lookup is used here, so these controls may sit at any depth inside the
    // dialog.
    for (const Record& r : record)
        checkRecord(r, dialog);
    // A freshly opened dialog has an empty file name.
    EXPECT_EQ(dialog->nameEdit->text(), QString());
}
