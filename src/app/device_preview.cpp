/*
 * Implements the device preview window: the current design drawn at a chosen dp size and screen
 * density over a light or dark window, with an optional text label whose contrast is reported.
 * Every control change calls paintPicture. It rebuilds the cached design layers only when the
 * size, pressed look or night mode differs, then repaints the picture, the contrast text and the
 * viewport colour. A press on the picture shows the pressed look, or for a ripple design starts a
 * timer that steps advanceRipple each frame until the fade ends. Label and window settings are
 * saved on every change and read back at construction.
 */
#include "app/device_preview.h"

#include "app/tool_window_memory.h"
#include "design/colour_names.h"
#include "design/painter_input.h"
#include "widgets/colour_picker.h"
#include "widgets/dp_spin_box.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

// Builds the shape fresh on each call and then paints it. The window itself goes through
// paintPicture's cached layers instead.
DevicePicture PaintDeviceDesign(const AnyDesign& design, QSize sizeDp, bool pressed, const DeviceView& view)
{
    return PaintDevicePicture(DesignShape(design, sizeDp, pressed), view);
}

QString ContrastText(const LabelContrast& contrast)
{
    // The ratio has one decimal. For example, a ratio of 4.56 worst at (12, 7) reads "对比度
    // 4.6:1（最差处 12, 7）".
    return DevicePreview::tr("对比度 %1:1（最差处 %2, %3）")
        .arg(contrast.ratio, 0, 'f', 1)
        .arg(contrast.worst.x())
        .arg(contrast.worst.y());
}

DevicePreview::DevicePreview(Platform& platform, QWidget* owner) : ToolWindow(owner)
{
    setObjectName(QStringLiteral("设备预览"));
    setWindowTitle(tr("设备预览"));
    resize(520, 460);

    sizeList = new QComboBox(this);
    sizeList->setObjectName(QStringLiteral("设备预览_尺寸"));
    for (const DeviceSize& size : DeviceSizes)
        sizeList->addItem(
            QStringLiteral("%1 × %2 %3").arg(size.dp.width()).arg(size.dp.height()).arg(tr(size.caption)).trimmed());
    // The custom item sits at position DeviceSizes.size(), here 4, which sizeDp and sizeChosen
    // test for.
    sizeList->addItem(tr("自定义"));
    customWidth = MakeDpSpinBox(this, QStringLiteral("设备预览_宽"), 1, 1000, 120);
    customHeight = MakeDpSpinBox(this, QStringLiteral("设备预览_高"), 1, 1000, 48);
    densityList = new QComboBox(this);
    densityList->setObjectName(QStringLiteral("设备预览_密度"));
    for (const DeviceDensity& density : DeviceDensities)
        densityList->addItem(QStringLiteral("%1 %2×").arg(QLatin1String(density.name)).arg(density.density));
    // Starts at position 2, xhdpi with 2 pixels per dp.
    densityList->setCurrentIndex(2);
    backgroundList = new QComboBox(this);
    backgroundList->setObjectName(QStringLiteral("设备预览_背景"));
    backgroundList->addItems({tr("浅色窗口"), tr("深色窗口")});
    backgroundList->setToolTip(tr("深色窗口即手机的夜间模式：绑定了颜色名的颜色显示夜间值"));

    labelText = new QLineEdit(this);
    labelText->setObjectName(QStringLiteral("设备预览_文字"));
    labelText->setPlaceholderText(tr("按钮上的文字（可不填）"));
    labelColour = new ColourPicker(platform, this);
    labelColour->setObjectName(QStringLiteral("设备预览_文字颜色"));
    labelColour->setColour(0xFFFFFF);
    labelColour->setToolTip(tr("文字颜色"));
    labelSize = new DpSpinBox(this); // a typed size past the end becomes the largest
    labelSize->setObjectName(QStringLiteral("设备预览_字号"));
    labelSize->setRange(6, 96);
    labelSize->setValue(14);
    labelSize->setSuffix(QStringLiteral(" sp"));
    contrast = new QLabel(this);
    contrast->setObjectName(QStringLiteral("设备预览_对比度"));

    pictureView = new DevicePictureView(this);
    pictureView->setObjectName(QStringLiteral("设备预览_画面"));
    pictureView->setToolTip(tr("按住画面：点击效果显示按下的样子，水波纹效果播放水波纹。"
                               "水波纹按 Android 9（API 28）起的画法，颜色的不透明度最多 50%。"));
    scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("设备预览_滚动"));
    scroller->setWidget(pictureView);
    scroller->setAlignment(Qt::AlignCenter);
    scroller->setWidgetResizable(false);
    scroller->viewport()->setAutoFillBackground(true);

    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(sizeList, 1);
    sizeRow->addWidget(customWidth);
    sizeRow->addWidget(new QLabel(QStringLiteral("×"), this));
    sizeRow->addWidget(customHeight);
    auto* screenRow = new QHBoxLayout;
    screenRow->addWidget(densityList, 1);
    screenRow->addWidget(backgroundList, 1);
    auto* labelRow = new QHBoxLayout;
    labelRow->addWidget(labelText, 1);
    labelRow->addWidget(labelColour);
    labelRow->addWidget(labelSize);
    auto* form = new QFormLayout;
    form->addRow(tr("尺寸"), sizeRow);
    form->addRow(tr("屏幕"), screenRow);
    form->addRow(tr("文字"), labelRow);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(form);
    layout->addWidget(scroller, 1);
    layout->addWidget(contrast);

    // Settings are restored before any connection exists, so restoring neither writes them back
    // nor repaints. sizeChosen then fills the size boxes and paints; that paint returns at once
    // until showDesign has given a design.
    restoreSettings();
    sizeChosen();
    const auto again = [this] { paintPicture(); };
    const auto keep = [this] { keepSettings(); };
    // The background list, text, colour and size each have two connections. Qt calls them in the
    // order connected, so the settings are saved before the repaint.
    connect(backgroundList, &QComboBox::currentIndexChanged, this, keep);
    connect(labelText, &QLineEdit::textChanged, this, keep);
    connect(labelColour, &ColourPicker::colourChosen, this, keep);
    connect(labelSize, &QSpinBox::valueChanged, this, keep);
    connect(sizeList, &QComboBox::currentIndexChanged, this, [this] { sizeChosen(); });
    connect(customWidth, &QSpinBox::valueChanged, this, again);
    connect(customHeight, &QSpinBox::valueChanged, this, again);
    connect(densityList, &QComboBox::currentIndexChanged, this, again);
    connect(backgroundList, &QComboBox::currentIndexChanged, this, again);
    connect(labelText, &QLineEdit::textChanged, this, again);
    connect(labelColour, &ColourPicker::colourChosen, this, again);
    connect(labelSize, &QSpinBox::valueChanged, this, again);
    connect(pictureView, &DevicePictureView::pressed, this, &DevicePreview::press);
    connect(pictureView, &DevicePictureView::released, this, &DevicePreview::release);
    // Each tick passes the real time since the press, so a late or dropped tick still steps the
    // ripple to the right moment.
    connect(&ticker_, &QTimer::timeout, this, [this] { advanceRipple(clock_.elapsed()); });
}

void DevicePreview::showDesign(const AnyDesign& design)
{
    design_ = design;
    // The cached layers belong to the old design, so they are dropped before painting.
    layers_.reset();
    paintPicture();
}

void DevicePreview::setDarkWindow(bool dark)
{
    backgroundList->setCurrentIndex(dark ? 1 : 0);
}

bool DevicePreview::darkWindow() const
{
    return backgroundList->currentIndex() == 1;
}

void DevicePreview::restoreSettings()
{
    QSettings settings = UserSettings();
    settings.beginGroup(QLatin1String(SettingsGroup));
    // A missing key reads as false, the light window.
    backgroundList->setCurrentIndex(settings.value(QStringLiteral("darkWindow"), false).toBool() ? 1 : 0);
    labelText->setText(settings.value(QStringLiteral("labelText")).toString());
    bool read = false;
    // The stored colour is applied only if it converts to an unsigned number. Otherwise the white
    // set above stays.
    const uint colour = settings.value(QStringLiteral("labelColour")).toUInt(&read);
    if (read)
        labelColour->setColour(static_cast<ColourValue>(colour));
    // With no stored size, the box keeps its current value of 14.
    labelSize->setValue(settings.value(QStringLiteral("labelSize"), labelSize->value()).toInt());
}

void DevicePreview::keepSettings() const
{
    QSettings settings = UserSettings();
    settings.beginGroup(QLatin1String(SettingsGroup));
    settings.setValue(QStringLiteral("darkWindow"), darkWindow());
    settings.setValue(QStringLiteral("labelText"), labelText->text());
    settings.setValue(QStringLiteral("labelColour"), static_cast<uint>(labelColour->colour()));
    settings.setValue(QStringLiteral("labelSize"), labelSize->value());
}

QSize DevicePreview::sizeDp() const
{
    const int index = sizeList->currentIndex();
    // A preset position gives that preset. The custom position, or -1 for no selection, gives the
    // two boxes' values.
    if (index >= 0 && index < static_cast<int>(DeviceSizes.size()))
        return DeviceSizes[static_cast<std::size_t>(index)].dp;
    return {customWidth->value(), customHeight->value()};
}

double DevicePreview::density() const
{
    // The clamp makes no selection (-1) read as mdpi.
    const int index = std::clamp(densityList->currentIndex(), 0, static_cast<int>(DeviceDensities.size()) - 1);
    return DeviceDensities[static_cast<std::size_t>(index)].density;
}

DeviceView DevicePreview::view() const
{
    DeviceView view;
    view.density = density();
    view.background = darkWindow() ? DarkWindowBackground : LightWindowBackground;
    // Empty text means no label, so the picture reports no contrast and the contrast line goes
    // blank.
    if (!labelText->text().isEmpty())
        view.label = DeviceLabel{labelText->text(), labelColour->colour(), double(labelSize->value())};
    view.ripple = ripple_;
    return view;
}

QString DevicePreview::contrastText() const
{
    return contrast->text();
}

void DevicePreview::sizeChosen()
{
    const bool custom = sizeList->currentIndex() == static_cast<int>(DeviceSizes.size());
    customWidth->setEnabled(custom);
    customHeight->setEnabled(custom);
    if (!custom) {
        // The boxes show the size chosen, a start for a custom one.
        const QSignalBlocker quietWidth(customWidth), quietHeight(customHeight);
        customWidth->setValue(sizeDp().width());
        customHeight->setValue(sizeDp().height());
    }
    paintPicture();
}

void DevicePreview::paintPicture()
{
    if (!design_)
        return;
    const DeviceView shown = view();
    const QSize size = sizeDp();
    // A ripple design plays a ripple on press instead of showing a pressed state, so while a
    // ripple runs the look stays unpressed.
    const bool pressedLook = pressed_ && !ripple_;
    const bool night = darkWindow();
    // The layers are keyed on size, pressed look and night only. Ripple frames and changes to
    // density, label or window colour reuse the shape. In night mode the shape is built from
    // NightDesign.
    if (!layers_ || layers_->sizeDp != size || layers_->pressed != pressedLook || layers_->night != night)
        layers_ =
            Layers{size, pressedLook, night, DesignShape(night ? NightDesign(*design_) : *design_, size, pressedLook)};
    picture_ = PaintDevicePicture(layers_->shape, shown);
    pictureView->setPicture(picture_.image);
    contrast->setText(picture_.contrast ? ContrastText(*picture_.contrast) : QString());
    // The window's background around the view too, as the phone's window.
    const QColor around = ToQColor(shown.background);
    // The palette is replaced only when the colour differs, so ripple frames do not reset it each
    // time.
    if (QWidget* viewport = scroller->viewport(); viewport->palette().color(QPalette::Window) != around) {
        QPalette palette = viewport->palette();
        palette.setColor(QPalette::Window, around);
        viewport->setPalette(palette);
    }
}

void DevicePreview::press(QPointF at)
{
    pressed_ = true;
    // Only a ripple design starts the timer. Any other design just repaints with pressed_ set.
    const bool ripples = design_ && std::holds_alternative<RippleDesign>(*design_);
    if (ripples) {
        // Grow and fade start at 0. Clearing releasedAtMs_ keeps an earlier release from fading
        // the new ripple.
        ripple_ = DeviceRipple{at, 0, 0};
        releasedAtMs_.reset();
        shownAtMs_ = 0;
        clock_.start();
        ticker_.start(frameIntervalMs());
    }
    paintPicture();
}

void DevicePreview::release()
{
    pressed_ = false;
    // Let go at the frame last shown, so that a stepped ripple and a played
    // one fade alike.
    if (ripple_)
        releasedAtMs_ = shownAtMs_;
    paintPicture();
}

void DevicePreview::advanceRipple(qint64 sincePressMs)
{
    if (!ripple_)
        return;
    shownAtMs_ = sincePressMs;
    // Grow is the elapsed share of RippleGrowMs, capped at 1. At 150 ms it is 0.5; from 300 ms on
    // it is 1.
    ripple_->grow = std::min(1.0, double(sincePressMs) / RippleGrowMs);
    // The fade starts when the press is let go, and not before the ripple
    // has had a moment to show.
    if (releasedAtMs_) {
        // The fade begins at the later of the release and half the grow time. For example, a
        // release at 100 ms fades from 150 ms: at 250 ms fade is 100/200 = 0.5, and at 350 ms it
        // reaches 1.
        const qint64 fadeFrom = std::max(*releasedAtMs_, qint64(RippleGrowMs / 2));
        ripple_->fade = std::clamp(double(sincePressMs - fadeFrom) / RippleFadeMs, 0.0, 1.0);
    }
    // Until the release, fade stays 0 and the ripple holds. At full fade the ripple ends and the
    // timer stops, so ripplePlaying turns false.
    if (ripple_->fade >= 1) {
        ripple_.reset();
        ticker_.stop();
    }
    paintPicture();
}

int DevicePreview::frameIntervalMs() const
{
    const QScreen* shown = screen();
    // No screen, or a rate of 1 or less, counts as 60 Hz.
    const double rate = shown && shown->refreshRate() > 1 ? shown->refreshRate() : 60.0;
    // For example, 60 Hz gives 1000/60 = 16.7, rounded to 17 ms. The floor of 1 keeps the interval
    // positive for rates above 2000 Hz.
    return std::max(1, static_cast<int>(std::lround(1000.0 / rate)));
}

DevicePictureView::DevicePictureView(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void DevicePictureView::setPicture(const QImage& image)
{
    // One of the picture's pixels on each pixel of the screen, on a scaled
    // screen too: the phone's pixels, not an enlargement of them.
    image_ = image;
    // With the screen's ratio set on the image, a 200-pixel-wide picture on a ratio-2 screen takes
    // 100 logical pixels, which is one picture pixel per screen pixel.
    image_.setDevicePixelRatio(devicePixelRatioF());
    const QSize shown = image_.deviceIndependentSize().toSize();
    // The view resizes itself because the scroll area does not resize its widget.
    if (shown != size())
        resize(shown);
    update();
}

QSize DevicePictureView::sizeHint() const
{
    return image_.deviceIndependentSize().toSize();
}

void DevicePictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

void DevicePictureView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed(event->position() * image_.devicePixelRatio());
}

void DevicePictureView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit released();
}
