#include "preview/device_picture.h"

#include "preview/gradient_rows.h"
#include "preview/rounded_rect.h"

#include <QConicalGradient>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// A dimension as getDimensionPixelSize gives it: rounded, and at least a
// pixel when it is not 0.
double PixelSize(double px)
{
    if (px <= 0)
        return 0;
    return std::max(1.0, std::floor(px + 0.5));
}

// One piece of the outline: a line, or a quarter arc turning clockwise on
// screen (Qt's angles: degrees counter-clockwise from 3 o'clock).
struct OutlinePiece {
    bool arc = false;
    QPointF from, to;
    QPointF centre;
    double radius = 0;
    double startDegrees = 0;
    double length = 0;

    // A point of a line, at a distance along it.
    QPointF at(double along) const { return length > 0 ? from + (to - from) * (along / length) : from; }
};

// The outline in the order Android's paths run, which is where a dash
// pattern starts: up from the bottom of the left side for a rounded
// rectangle, right from the top-left corner for a plain one.
std::vector<OutlinePiece> OutlinePieces(const RoundedRect& shape)
{
    const double l = shape.left, t = shape.top, ri = shape.right, b = shape.bottom;
    const struct {
        double topLeft, topRight, bottomRight, bottomLeft;
    } r = {shape.radii[TopLeft], shape.radii[TopRight], shape.radii[BottomRight], shape.radii[BottomLeft]};
    const auto line = [](QPointF from, QPointF to) {
        OutlinePiece p;
        p.from = from;
        p.to = to;
        p.length = std::hypot(to.x() - from.x(), to.y() - from.y());
        return p;
    };
    const auto arc = [](QPointF centre, double radius, double startDegrees) {
        OutlinePiece p;
        p.arc = true;
        p.centre = centre;
        p.radius = radius;
        p.startDegrees = startDegrees;
        p.length = radius * std::numbers::pi / 2;
        return p;
    };
    if (r.topLeft <= 0 && r.topRight <= 0 && r.bottomRight <= 0 && r.bottomLeft <= 0)
        return {line({l, t}, {ri, t}), line({ri, t}, {ri, b}), line({ri, b}, {l, b}), line({l, b}, {l, t})};
    std::vector<OutlinePiece> pieces{line({l, b - r.bottomLeft}, {l, t + r.topLeft})};
    if (r.topLeft > 0)
        pieces.push_back(arc({l + r.topLeft, t + r.topLeft}, r.topLeft, 180));
    pieces.push_back(line({l + r.topLeft, t}, {ri - r.topRight, t}));
    if (r.topRight > 0)
        pieces.push_back(arc({ri - r.topRight, t + r.topRight}, r.topRight, 90));
    pieces.push_back(line({ri, t + r.topRight}, {ri, b - r.bottomRight}));
    if (r.bottomRight > 0)
        pieces.push_back(arc({ri - r.bottomRight, b - r.bottomRight}, r.bottomRight, 0));
    pieces.push_back(line({ri - r.bottomRight, b}, {l + r.bottomLeft, b}));
    if (r.bottomLeft > 0)
        pieces.push_back(arc({l + r.bottomLeft, b - r.bottomLeft}, r.bottomLeft, 270));
    return pieces;
}

double OutlineLength(const std::vector<OutlinePiece>& pieces)
{
    double length = 0;
    for (const OutlinePiece& p : pieces)
        length += p.length;
    return length;
}

// The outline from one distance along it to another, which may run on past
// the start into the next turn.
QPainterPath OutlineBetween(const std::vector<OutlinePiece>& pieces, double from, double to)
{
    const double length = OutlineLength(pieces);
    QPainterPath path;
    bool started = false;
    for (double turnStart = 0; turnStart < to && length > 0; turnStart += length) {
        double pieceStart = turnStart;
        for (const OutlinePiece& p : pieces) {
            const double a = std::max(from, pieceStart) - pieceStart;
            const double b = std::min(to, pieceStart + p.length) - pieceStart;
            pieceStart += p.length;
            if (b < a || (b == a && started))
                continue;
            if (!p.arc) {
                if (!started)
                    path.moveTo(p.at(a));
                path.lineTo(p.at(b));
            } else {
                const QRectF box(p.centre.x() - p.radius, p.centre.y() - p.radius, 2 * p.radius, 2 * p.radius);
                const double startDegrees = p.startDegrees - a / p.radius * 180 / std::numbers::pi;
                // Starting on the arc itself: a moveTo of a point worked out
                // apart would leave a hair of a line whose direction spoils
                // the dash's end.
                if (!started)
                    path.arcMoveTo(box, startDegrees);
                path.arcTo(box, startDegrees, -(b - a) / p.radius * 180 / std::numbers::pi);
            }
            started = true;
        }
    }
    return path;
}

QPainterPath Outline(const std::vector<OutlinePiece>& pieces)
{
    QPainterPath path = OutlineBetween(pieces, 0, OutlineLength(pieces));
    path.closeSubpath();
    return path;
}

// The dashes along the outline, each from its start to its end, as Android's
// dash effect cuts them from phase 0. Measured on the exact arcs: Qt's own
// dasher measures curves by their flattening, which moves the dashes after
// each rounded corner. A dash still on where the outline closes runs on into
// the first, joined, as the effect does on a closed outline.
std::vector<std::pair<double, double>> DashIntervals(double length, double dash, double gap)
{
    std::vector<std::pair<double, double>> on;
    const double period = dash + gap;
    if (dash <= 0 || period <= 0 || length <= 0)
        return on;
    for (double start = 0; start < length && on.size() < 100000; start += period)
        on.push_back({start, std::min(start + dash, length)});
    if (on.size() > 1 && on.back().second >= length && on.back().first < length) {
        on.back().second = length + on.front().second;
        on.erase(on.begin());
    }
    return on;
}

QPointF Centre(const RoundedRect& area)
{
    return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

QBrush GradientBrush(const GradientFill& fill, const RoundedRect& area, double density)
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
        const GradientLine line = LinearGradientLine(fill.angle, area);
        gradient = QLinearGradient(line.x0, line.y0, line.x1, line.y1);
        break;
    }
    case GradientKind::Radial:
        gradient = QRadialGradient(Centre(area), std::max(fill.radius * density, 0.001));
        break;
    case GradientKind::Sweep:
        gradient = QConicalGradient(Centre(area), 0);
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
    const double strokeWidth = layer.stroke ? PixelSize(layer.stroke->width * density) : 0;
    const double half = strokeWidth / 2.0;
    // Radii are pixel sizes too, rounded from dp.
    const CornerRadiiPx& r = layer.radii;
    const RoundedRect area = FittedRoundedRect(
        bounds.left() + half, bounds.top() + half, bounds.right() - half, bounds.bottom() - half,
        {PixelSize(r.topLeft * density), PixelSize(r.topRight * density), PixelSize(r.bottomRight * density),
         PixelSize(r.bottomLeft * density)});
    const std::vector<OutlinePiece> pieces = OutlinePieces(area);
    const QPainterPath path = Outline(pieces);

    if (layer.gradient) {
        painter.fillPath(path, GradientBrush(*layer.gradient, area, density));
    } else if (layer.solid) {
        QColor colour = ToQColor(*layer.solid);
        colour.setAlpha((colour.alpha() * std::clamp(layer.solidAlpha, 0, 255) + 127) / 255);
        if (colour.alpha() > 0)
            painter.fillPath(path, colour);
    }
    if (strokeWidth > 0) {
        const QPen pen(ToQColor(layer.stroke->colour), strokeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        const double dash = layer.stroke->dash * density;
        const double gap = std::max(layer.stroke->gap, 0) * density;
        if (dash <= 0 || gap <= 0) {
            painter.strokePath(path, pen);
        } else {
            for (const auto& [from, to] : DashIntervals(OutlineLength(pieces), dash, gap))
                painter.strokePath(OutlineBetween(pieces, from, to), pen);
        }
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
