#include "preview/device_picture.h"

#include <QConicalGradient>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct Radii {
    double topLeft, topRight, bottomRight, bottomLeft;
};

// Radii that do not fit are scaled down together by the smallest ratio of a
// side to the sum of the radii on it, as Skia's rounded rectangles are.
Radii Fitted(const QRectF& rect, Radii r)
{
    double scale = 1;
    const auto limit = [&scale](double side, double a, double b) {
        if (a + b > side && a + b > 0)
            scale = std::min(scale, std::max(side, 0.0) / (a + b));
    };
    limit(rect.width(), r.topLeft, r.topRight);
    limit(rect.width(), r.bottomLeft, r.bottomRight);
    limit(rect.height(), r.topLeft, r.bottomLeft);
    limit(rect.height(), r.topRight, r.bottomRight);
    return {r.topLeft * scale, r.topRight * scale, r.bottomRight * scale, r.bottomLeft * scale};
}

// The outline in the order Android's paths run, which is where a dash
// pattern starts: up from the bottom of the left side for a rounded
// rectangle, right from the top-left corner for a plain one.
QPainterPath Outline(const QRectF& rect, const Radii& r)
{
    QPainterPath path;
    const double l = rect.left(), t = rect.top(), ri = rect.right(), b = rect.bottom();
    if (r.topLeft <= 0 && r.topRight <= 0 && r.bottomRight <= 0 && r.bottomLeft <= 0) {
        path.moveTo(l, t);
        path.lineTo(ri, t);
        path.lineTo(ri, b);
        path.lineTo(l, b);
        path.closeSubpath();
        return path;
    }
    path.moveTo(l, b - r.bottomLeft);
    path.lineTo(l, t + r.topLeft);
    if (r.topLeft > 0)
        path.arcTo(QRectF(l, t, 2 * r.topLeft, 2 * r.topLeft), 180, -90);
    path.lineTo(ri - r.topRight, t);
    if (r.topRight > 0)
        path.arcTo(QRectF(ri - 2 * r.topRight, t, 2 * r.topRight, 2 * r.topRight), 90, -90);
    path.lineTo(ri, b - r.bottomRight);
    if (r.bottomRight > 0)
        path.arcTo(QRectF(ri - 2 * r.bottomRight, b - 2 * r.bottomRight, 2 * r.bottomRight, 2 * r.bottomRight), 0, -90);
    path.lineTo(l + r.bottomLeft, b);
    if (r.bottomLeft > 0)
        path.arcTo(QRectF(l, b - 2 * r.bottomLeft, 2 * r.bottomLeft, 2 * r.bottomLeft), 270, -90);
    path.closeSubpath();
    return path;
}

// The gradient's ends for an angle, on the rectangle's edges or corners.
std::pair<QPointF, QPointF> LinearEnds(const QRectF& r, int angle)
{
    switch (((angle % 360) + 360) % 360) {
    case 45:
        return {r.bottomLeft(), r.topRight()};
    case 90:
        return {r.bottomLeft(), r.topLeft()};
    case 135:
        return {r.bottomRight(), r.topLeft()};
    case 180:
        return {r.topRight(), r.topLeft()};
    case 225:
        return {r.topRight(), r.bottomLeft()};
    case 270:
        return {r.topLeft(), r.bottomLeft()};
    case 315:
        return {r.topLeft(), r.bottomRight()};
    default:
        return {r.topLeft(), r.topRight()};
    }
}

QBrush GradientBrush(const GradientFill& fill, const QRectF& rect, double density)
{
    // Stops at 0, 0.5 and 1; a sweep runs clockwise where Qt's conical
    // gradient runs counter-clockwise, so its stops are mirrored.
    const bool mirrored = fill.kind == GradientKind::Sweep;
    QGradientStops stops;
    const auto stop = [&](double at, ColourValue colour) { stops.append({mirrored ? 1 - at : at, ToQColor(colour)}); };
    stop(0, fill.start);
    if (fill.centre)
        stop(0.5, *fill.centre);
    stop(1, fill.end);
    if (mirrored)
        std::reverse(stops.begin(), stops.end());

    QGradient gradient;
    switch (fill.kind) {
    case GradientKind::Linear: {
        const auto [from, to] = LinearEnds(rect, fill.angle);
        gradient = QLinearGradient(from, to);
        break;
    }
    case GradientKind::Radial:
        gradient = QRadialGradient(rect.center(), std::max(fill.radius * density, 0.001));
        break;
    case GradientKind::Sweep:
        gradient = QConicalGradient(rect.center(), 0);
        break;
    }
    gradient.setStops(stops);
    // Android blends a gradient's colours unpremultiplied; for opaque colours
    // that is what Qt's much faster premultiplied blend gives too.
    const bool translucent =
        std::any_of(stops.begin(), stops.end(), [](const QGradientStop& s) { return s.second.alpha() < 255; });
    gradient.setInterpolationMode(translucent ? QGradient::ComponentInterpolation : QGradient::ColorInterpolation);
    return QBrush(gradient);
}

void PaintLayer(QPainter& painter, const ShapeLayer& layer, QSize size, double density)
{
    const LayerInsets& in = layer.insets;
    // Insets truncate, as getDimensionPixelOffset does.
    const auto offset = [density](int dp) { return static_cast<int>(dp * density); };
    const QRectF bounds(offset(in.left), offset(in.top), size.width() - offset(in.left) - offset(in.right),
                        size.height() - offset(in.top) - offset(in.bottom));
    // A stroke's width rounds and is never less than a pixel, as getDimensionPixelSize.
    int strokeWidth = 0;
    if (layer.stroke && layer.stroke->width > 0)
        strokeWidth = std::max(1, static_cast<int>(std::lround(layer.stroke->width * density)));
    const double half = strokeWidth / 2.0;
    const QRectF rect = bounds.adjusted(half, half, -half, -half);
    const CornerRadiiPx& r = layer.radii;
    const QPainterPath path = Outline(rect, Fitted(rect, {r.topLeft * density, r.topRight * density,
                                                          r.bottomRight * density, r.bottomLeft * density}));

    if (layer.gradient) {
        painter.fillPath(path, GradientBrush(*layer.gradient, rect, density));
    } else if (layer.solid) {
        QColor colour = ToQColor(*layer.solid);
        colour.setAlpha((colour.alpha() * std::clamp(layer.solidAlpha, 0, 255) + 127) / 255);
        if (colour.alpha() > 0)
            painter.fillPath(path, colour);
    }
    if (strokeWidth > 0) {
        QPen pen(ToQColor(layer.stroke->colour), strokeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        if (layer.stroke->dash > 0) {
            // Qt counts a dash pattern in pen widths; Android in pixels, from phase 0.
            pen.setDashPattern(
                {layer.stroke->dash * density / strokeWidth, std::max(layer.stroke->gap, 0) * density / strokeWidth});
            pen.setDashOffset(0);
        }
        painter.strokePath(path, pen);
    }
}

void PaintLayers(QPainter& painter, const GradientShape& shape, QSize size, double density)
{
    painter.setRenderHint(QPainter::Antialiasing);
    for (const ShapeLayer& layer : shape.layers)
        PaintLayer(painter, layer, size, density);
}

// The ripple over the layers, masked by what they painted, as a ripple with
// no mask of its own is.
void PaintRipple(QImage& image, const GradientShape& shape, const DeviceView& view)
{
    QImage layers(image.size(), QImage::Format_ARGB32_Premultiplied);
    layers.fill(Qt::transparent);
    {
        QPainter painter(&layers);
        PaintLayers(painter, shape, image.size(), view.density);
    }
    QImage ripple(image.size(), QImage::Format_ARGB32_Premultiplied);
    ripple.fill(Qt::transparent);
    {
        const DeviceRipple& press = *view.ripple;
        const QPointF c = press.centre;
        const double farthest = std::max({std::hypot(c.x(), c.y()), std::hypot(image.width() - c.x(), c.y()),
                                          std::hypot(c.x(), image.height() - c.y()),
                                          std::hypot(image.width() - c.x(), image.height() - c.y())});
        const double radius = std::clamp(press.grow, 0.0, 1.0) * farthest;
        QColor colour = ToQColor(*shape.ripple);
        colour.setAlphaF(colour.alphaF() * (1 - std::clamp(press.fade, 0.0, 1.0)));
        QPainter painter(&ripple);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(c, radius, radius);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, layers);
    }
    QPainter painter(&image);
    painter.drawImage(0, 0, layers);
    painter.drawImage(0, 0, ripple);
}

// sRGB channel values made linear, as WCAG's relative luminance takes them.
const std::array<double, 256>& LinearChannels()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            t[static_cast<std::size_t>(i)] = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

double Luminance(QRgb colour)
{
    const std::array<double, 256>& linear = LinearChannels();
    return 0.2126 * linear[static_cast<std::size_t>(qRed(colour))] +
           0.7152 * linear[static_cast<std::size_t>(qGreen(colour))] +
           0.0722 * linear[static_cast<std::size_t>(qBlue(colour))];
}

} // namespace

QSize DevicePixelSize(QSize dp, double density)
{
    return {static_cast<int>(std::lround(dp.width() * density)), static_cast<int>(std::lround(dp.height() * density))};
}

DevicePicture PaintDevicePicture(const GradientShape& shapeDp, const DeviceView& view)
{
    DevicePicture picture;
    const QSize size = DevicePixelSize({shapeDp.width, shapeDp.height}, view.density);
    picture.image = QImage(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    picture.image.fill(ToQColor(OpaqueColour(view.background)));
    if (view.ripple && shapeDp.ripple) {
        PaintRipple(picture.image, shapeDp, view);
    } else {
        QPainter painter(&picture.image);
        PaintLayers(painter, shapeDp, size, view.density);
    }
    if (view.label && !view.label->text.isEmpty()) {
        QPainter painter(&picture.image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QFont font = painter.font();
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(view.label->sizeSp * view.density))));
        painter.setFont(font);
        const QRectF whole(QPointF(0, 0), QSizeF(picture.image.size()));
        const int flags = Qt::AlignCenter | Qt::TextSingleLine;
        picture.labelBox = painter.boundingRect(whole, flags, view.label->text).toAlignedRect();
        const QColor colour = ToQColor(view.label->colour);
        // Judged against what lies under the text before the text is laid on it.
        picture.contrast = WorstContrast(picture.image, picture.labelBox, colour.rgb());
        painter.setPen(colour);
        painter.drawText(whole, flags, view.label->text);
    }
    return picture;
}

double ContrastRatio(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::optional<LabelContrast> WorstContrast(const QImage& picture, const QRect& box, QRgb text)
{
    const QRect area = box.intersected(picture.rect());
    if (area.isEmpty())
        return std::nullopt;
    const QImage opaque = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32 ||
                                  picture.format() == QImage::Format_ARGB32_Premultiplied
                              ? picture
                              : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    LabelContrast worst{22, {}};
    QRgb last = 0;
    double lastRatio = 0;
    bool first = true;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            // Runs of one colour, common under text, are judged once.
            const QRgb pixel = row[x] | 0xFF000000u;
            if (first || pixel != last) {
                last = pixel;
                lastRatio = ContrastRatio(pixel, text);
                first = false;
            }
            if (lastRatio < worst.ratio)
                worst = {lastRatio, {x, y}};
        }
    }
    return worst;
}
