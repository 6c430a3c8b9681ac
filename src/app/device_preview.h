#pragma once

#include "app/tool_window.h"
#include "design/designs.h"
#include "preview/device_picture.h"

#include <QElapsedTimer>
#include <QSize>
#include <QTimer>
#include <array>
#include <optional>

class ColourPicker;
class DevicePictureView;
class Platform;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSpinBox;

// A design as a phone shows it, in a view of the size given: what the
// device preview window and `tinterra render --density` both draw.
DevicePicture PaintDeviceDesign(const AnyDesign& design, QSize sizeDp, bool pressed, const DeviceView& view);

// The view sizes offered, in dp; the list's last item is the custom size.
struct DeviceSize {
    QSize dp;
    const char* caption; // the size's use, after its numbers; empty for none
};
inline constexpr std::array<DeviceSize, 4> DeviceSizes = {{
    {{88, 36}, QT_TRANSLATE_NOOP("DevicePreview", "按钮")},
    {{160, 232}, QT_TRANSLATE_NOOP("DevicePreview", "卡片")},
    {{360, 56}, QT_TRANSLATE_NOOP("DevicePreview", "标题栏")},
    {{48, 48}, QT_TRANSLATE_NOOP("DevicePreview", "图标")},
}};

// The screen densities offered: Android's buckets, in pixels per dp.
struct DeviceDensity {
    const char* name;
    double density;
};
inline constexpr std::array<DeviceDensity, 5> DeviceDensities = {{
    {"mdpi", 1},
    {"hdpi", 1.5},
    {"xhdpi", 2},
    {"xxhdpi", 3},
    {"xxxhdpi", 4},
}};

// How long a ripple takes to reach the farthest corner, and to fade once let go.
inline constexpr int RippleGrowMs = 300;
inline constexpr int RippleFadeMs = 200;

// The "设备预览" tool window: the design on show at a view size and density,
// with an optional label whose contrast it reports, over a light or dark
// window; a press shows a click design's pressed state or plays a ripple.
// The dark window is the phone's night configuration: named colours show
// their night values on it. The label and the window's colour are kept in the
// user's settings (under SettingsGroup) from one run to the next.
class DevicePreview final : public ToolWindow {
    Q_OBJECT
public:
    static constexpr const char* SettingsGroup = "devicePreview/view";

    DevicePreview(Platform& platform, QWidget* owner);

    // The design to show, with its day values; repainted at once.
    void showDesign(const AnyDesign& design);
    // The dark window, the night configuration, or the light one.
    void setDarkWindow(bool dark);
    bool darkWindow() const;

    QSize sizeDp() const;
    double density() const;
    DeviceView view() const;
    const DevicePicture& picture() const { return picture_; }
    // The picture's text for the label's contrast, empty without a label.
    QString contrastText() const;

    // A press on the picture at a pixel of it, and its release: what the
    // picture's mouse does.
    void press(QPointF at);
    void release();
    // The ripple in play, stepped to this many milliseconds after the press;
    // the screen's refresh drives it, a test may step it itself.
    void advanceRipple(qint64 sincePressMs);
    bool ripplePlaying() const { return ripple_.has_value(); }
    // The refresh interval the ripple plays at, from the screen's refresh rate.
    int frameIntervalMs() const;

    QComboBox* sizeList;            // 设备预览_尺寸
    QSpinBox* customWidth;          // 设备预览_宽
    QSpinBox* customHeight;         // 设备预览_高
    QComboBox* densityList;         // 设备预览_密度
    QComboBox* backgroundList;      // 设备预览_背景: light, dark
    QLineEdit* labelText;           // 设备预览_文字
    ColourPicker* labelColour;      // 设备预览_文字颜色
    QSpinBox* labelSize;            // 设备预览_字号, in sp
    QLabel* contrast;               // 设备预览_对比度
    DevicePictureView* pictureView; // 设备预览_画面
    QScrollArea* scroller;          // 设备预览_滚动

private:
    void paintPicture();
    void sizeChosen();
    void restoreSettings();
    void keepSettings() const;

    std::optional<AnyDesign> design_;
    // The design's layers for the size and state last shown: a ripple's
    // frames and the view's own settings repaint without reading them again.
    struct Layers {
        QSize sizeDp;
        bool pressed = false;
        bool night = false;
        GradientShape shape;
    };
    std::optional<Layers> layers_;
    DevicePicture picture_;
    bool pressed_ = false; // the mouse is down on the picture
    std::optional<DeviceRipple> ripple_;
    std::optional<qint64> releasedAtMs_;
    qint64 shownAtMs_ = 0; // the ripple's last frame, after the press
    QElapsedTimer clock_;
    QTimer ticker_;
};

// The picture, at one of its pixels per screen pixel; it reports presses in
// the picture's pixels.
class DevicePictureView final : public QWidget {
    Q_OBJECT
public:
    explicit DevicePictureView(QWidget* parent);
    void setPicture(const QImage& image);
    QSize sizeHint() const override;

signals:
    void pressed(QPointF at);
    void released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage image_;
};

// The label's contrast as the window shows it.
QString ContrastText(const LabelContrast& contrast);
