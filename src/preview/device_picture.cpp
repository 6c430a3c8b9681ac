#include "preview/device_picture.h"

#include "preview/gradient_rows.h"
#include "preview/rounded_rect.h"
#include "preview/turn_angle.h"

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

// Points along an arc, clockwise on screen from one angle to another
// (radians from 3 o'clock), close enough that no chord strays a hundredth of
// a pixel from the circle: Qt's rasterizer flattens curves far more coarsely,
// which leaves an arc's edge pixels a quarter of a pixel short of their
// coverage.
void AddArcPoints(QPainterPath& path, QPointF centre, double radius, double from, double to, bool move)
{
    const double step = radius > 0.01 ? 2 * std::acos(std::max(1 - 0.01 / radius, -1.0)) : to - from;
    const int count = std::clamp(static_cast<int>(std::ceil(std::abs(to - from) / step)), 1, 4096);
    for (int i = 0; i <= count; ++i) {
        const double angle = from + (to - from) * i / count;
        const QPointF point = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        if (i == 0 && move)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
}

// An arc piece's angle on screen, clockwise from 3 o'clock, at a distance along it.
double ArcAngle(const OutlinePiece& p, double along)
{
    return -p.startDegrees * std::numbers::pi / 180 + along / p.radius;
}

QPainterPath Outline(const std::vector<OutlinePiece>& pieces)
{
    QPainterPath path;
    bool started = false;
    for (const OutlinePiece& p : pieces) {
        if (!p.arc) {
            if (!started)
                path.moveTo(p.from);
            path.lineTo(p.to);
        } else {
            AddArcPoints(path, p.centre, p.radius, ArcAngle(p, 0), ArcAngle(p, p.length), !started);
        }
        started = true;
    }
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

// Skia's gradients as hwui makes them: the colours premultiplied, then
// interpolated; the fill paint's alpha (a solid colour's set before the
// gradient) scales them all, which is the same as scaling each stop's alpha.
struct GradientStopColours {
    std::array<double, 4> start, centre, end; // premultiplied red, green, blue and alpha, 0..1
    bool hasCentre = false;
};

std::array<double, 4> Premultiplied(ColourValue colour, int paintAlpha)
{
    const double a = ColourAlpha(colour) / 255.0 * paintAlpha / 255.0;
    return {(colour & 0xFF) / 255.0 * a, ((colour >> 8) & 0xFF) / 255.0 * a, ((colour >> 16) & 0xFF) / 255.0 * a, a};
}

GradientStopColours StopColours(const GradientFill& fill, int paintAlpha)
{
    return {Premultiplied(fill.start, paintAlpha), Premultiplied(fill.centre.value_or(fill.end), paintAlpha),
            Premultiplied(fill.end, paintAlpha), fill.centre.has_value()};
}

// The premultiplied pixel at position t of the gradient, each channel rounded.
QRgb StopColourAt(const GradientStopColours& stops, double t)
{
    const auto mix = [](const std::array<double, 4>& a, const std::array<double, 4>& b, double f) {
        std::array<double, 4> m;
        for (std::size_t i = 0; i < 4; ++i)
            m[i] = a[i] + (b[i] - a[i]) * f;
        return m;
    };
    t = std::clamp(t, 0.0, 1.0);
    const std::array<double, 4> c = !stops.hasCentre ? mix(stops.start, stops.end, t)
                                    : t <= 0.5       ? mix(stops.start, stops.centre, 2 * t)
                                                     : mix(stops.centre, stops.end, 2 * t - 1);
    const auto level = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    const int alpha = level(c[3]);
    const auto channel = [&](double v) { return std::min(level(v), alpha); };
    return qRgba(channel(c[0]), channel(c[1]), channel(c[2]), alpha);
}

// A picture-sized buffer kept for the next paint of the same size, per
// thread and use: a fresh one each time costs more, in page faults, than what
// is painted on it.
QImage& Buffer(int use, QSize size)
{
    thread_local std::array<QImage, 2> buffers;
    QImage& buffer = buffers.at(static_cast<std::size_t>(use));
    if (buffer.size() != size)
        buffer = QImage(size, QImage::Format_ARGB32_Premultiplied);
    return buffer;
}

void PaintSweep(QImage& image, const GradientStopColours& stops, QPointF centre)
{
    // Colours by position, fine enough that neighbouring entries differ by
    // at most a level; the turn from the classic canvas's fast arctangent.
    constexpr int Steps = 4096;
    std::array<QRgb, Steps + 1> table;
    for (int i = 0; i <= Steps; ++i)
        table[static_cast<std::size_t>(i)] = StopColourAt(stops, double(i) / Steps);
    const float perTurn = Steps / (2 * std::numbers::pi_v<float>);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto dy = static_cast<float>(y + 0.5 - centre.y());
        for (int x = 0; x < image.width(); ++x) {
            // From 0 at 3 o'clock up to just short of a whole turn just above it.
            const float turn = TurnAngle(dy, static_cast<float>(x + 0.5 - centre.x())) * perTurn;
            row[x] = table[static_cast<std::size_t>(std::clamp(static_cast<int>(turn + 0.5f), 0, Steps))];
        }
    }
}

// A sweep gradient laid on where the path covers, antialiased. Painted pixel
// by pixel: Qt's conical gradient rounds positions into a table that wraps,
// so the row just above the centre line would take the start colour where
// Skia's sweep, which runs clockwise from 3 o'clock to just short of a full
// turn, has the end colour. The path's coverage masks the colours, which then
// go over what is there (Qt's texture brush does the same far more slowly).
void FillWithSweep(QPainter& painter, const QPainterPath& path, const GradientStopColours& stops, QPointF centre,
                   QSize size)
{
    QImage& colours = Buffer(0, size);
    PaintSweep(colours, stops, centre);
    QImage& mask = Buffer(1, size);
    mask.fill(Qt::transparent);
    {
        QPainter masking(&mask);
        masking.setRenderHint(QPainter::Antialiasing);
        masking.fillPath(path, Qt::black);
    }
    {
        QPainter masked(&colours);
        masked.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        masked.drawImage(0, 0, mask);
    }
    painter.drawImage(0, 0, colours);
}

// A linear or radial gradient's brush.
QBrush GradientBrush(const GradientFill& fill, const RoundedRect& area, double density, int paintAlpha)
{
    const GradientStopColours colours = StopColours(fill, paintAlpha);

    // Stops at 0, 0.5 and 1, given as the premultiplied colours unpremultiplied
    // again; Qt interpolates them premultiplied.
    QGradientStops stops;
    const auto stop = [&](double at) {
        const QRgb premultiplied = StopColourAt(colours, at);
        stops.append({at, QColor::fromRgba(qUnpremultiply(premultiplied))});
    };
    stop(0);
    if (fill.centre)
        stop(0.5);
    stop(1);

    QGradient gradient;
    if (fill.kind == GradientKind::Linear) {
        const GradientLine line = LinearGradientLine(fill.angle, area);
        gradient = QLinearGradient(line.x0, line.y0, line.x1, line.y1);
    } else {
        gradient = QRadialGradient(Centre(area), std::max(fill.radius * density, 0.001));
    }
    gradient.setStops(stops);
    gradient.setInterpolationMode(QGradient::ColorInterpolation);
    return QBrush(gradient);
}

// A piece of a stroke's band around an arc, as a closed outline running
// clockwise on screen, from one angle to another (radians, clockwise on
// screen from 3 o'clock), between an outer and an inner radius.
void AddBandOfArc(QPainterPath& path, QPointF centre, double outer, double inner, double from, double to)
{
    AddArcPoints(path, centre, outer, from, to, true);
    if (inner > 0)
        AddArcPoints(path, centre, inner, to, from, false);
    else
        path.lineTo(centre);
    path.closeSubpath();
}

// The part of a stroke's band along one piece of the outline between two
// distances along that piece, as Skia's stroker draws a butt-capped dash of
// it: a rectangle across a line; across an arc, the ring between the radius
// plus and minus half the width, and, where the radius is less than half the
// width, the inner offset that swings past the arc's centre.
void AddBandOfPiece(QPainterPath& path, const OutlinePiece& p, double half, double a, double b)
{
    if (!p.arc) {
        if (p.length <= 0)
            return;
        const QPointF direction = (p.to - p.from) / p.length;
        const QPointF out(direction.y(), -direction.x()); // the outline runs clockwise
        const QPointF from = p.at(a), to = p.at(b);
        path.moveTo(from + out * half);
        path.lineTo(to + out * half);
        path.lineTo(to - out * half);
        path.lineTo(from - out * half);
        path.closeSubpath();
        return;
    }
    const double from = ArcAngle(p, a), to = ArcAngle(p, b);
    AddBandOfArc(path, p.centre, p.radius + half, p.radius - half, from, to);
    if (half > p.radius)
        AddBandOfArc(path, p.centre, half - p.radius, 0, from + std::numbers::pi, to + std::numbers::pi);
}

// Where two lines of the outline meet at a square corner: the mitre join
// fills the square outside the corner.
struct SquareCorner {
    QPointF at;
    QPointF outward; // signs, each +1 or -1
    double position; // along the outline
};

// The rectangle's square corners: every corner of a plain rectangle, a
// corner of no radius of a rounded one. Each lies at the end of the straight
// side that runs into it (which may have no length left).
std::vector<SquareCorner> SquareCorners(const RoundedRect& shape, const std::vector<OutlinePiece>& pieces)
{
    const QPointF points[4] = {
        {shape.left, shape.top}, {shape.right, shape.top}, {shape.right, shape.bottom}, {shape.left, shape.bottom}};
    const QPointF outward[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const bool plain = std::all_of(shape.radii.begin(), shape.radii.end(), [](double r) { return r <= 0; });
    // A plain rectangle's sides run top, right, bottom, left, each into the
    // next corner clockwise; a rounded one's left, top, right, bottom, each
    // into the corner its arc rounds.
    std::vector<SquareCorner> corners;
    double position = 0;
    int side = 0;
    for (const OutlinePiece& p : pieces) {
        position += p.length;
        if (p.arc)
            continue;
        const int corner = plain ? (side + 1) % 4 : side;
        ++side;
        if (plain || shape.radii[static_cast<std::size_t>(corner)] <= 0)
            corners.push_back({points[corner], outward[corner], position});
    }
    return corners;
}

void AddMitre(QPainterPath& path, const SquareCorner& corner, double half)
{
    const QPointF far = corner.at + QPointF(corner.outward.x() * half, corner.outward.y() * half);
    // Clockwise on screen, as every other piece of the band.
    path.addRect(QRectF(corner.at, far).normalized());
}

// The stroke's area as Skia's stroker outlines it, to be filled: Qt's own
// stroker and its thin-line path leave the mitred corners and the outer
// edge of arcs partly uncovered at the edge pixels. In two parts: the dashes
// whose pieces lie apart, and those whose pieces overlap (through a square
// corner, where its mitre and the bands of both sides meet, or round a corner
// tighter than half the width). Qt adds up the coverage of overlapping
// pieces, which would darken their edge pixels, so the second part is made
// one outline first; the first needs no such work, however many dashes.
struct StrokeAreas {
    QPainterPath apart;
    QPainterPath overlapping;
};

StrokeAreas StrokeArea(const RoundedRect& shape, const std::vector<OutlinePiece>& pieces, double half, double dash,
                       double gap)
{
    StrokeAreas areas;
    areas.apart.setFillRule(Qt::WindingFill);
    areas.overlapping.setFillRule(Qt::WindingFill);
    const double length = OutlineLength(pieces);
    const bool solid = dash <= 0 || gap <= 0;
    std::vector<std::pair<double, double>> on;
    if (solid)
        on.push_back({0, length});
    else
        on = DashIntervals(length, dash, gap);
    const bool tightCorner =
        std::any_of(pieces.begin(), pieces.end(), [half](const OutlinePiece& p) { return p.arc && p.radius < half; });
    const std::vector<SquareCorner> corners = SquareCorners(shape, pieces);
    // A dash runs on through a corner that lies inside it; a solid stroke
    // through every one, its end joined to its start.
    const auto through = [&](const std::pair<double, double>& interval, const SquareCorner& corner) {
        if (solid)
            return true;
        for (double at : {corner.position, corner.position + length})
            if (interval.first < at && at < interval.second)
                return true;
        return false;
    };
    for (const std::pair<double, double>& interval : on) {
        const auto [from, to] = interval;
        const bool mitred = std::any_of(corners.begin(), corners.end(),
                                        [&](const SquareCorner& corner) { return through(interval, corner); });
        QPainterPath& path = mitred || tightCorner ? areas.overlapping : areas.apart;
        for (double turnStart = 0; turnStart < to && length > 0; turnStart += length) {
            double pieceStart = turnStart;
            for (const OutlinePiece& p : pieces) {
                const double a = std::max(from, pieceStart) - pieceStart;
                const double b = std::min(to, pieceStart + p.length) - pieceStart;
                pieceStart += p.length;
                if (b > a)
                    AddBandOfPiece(path, p, half, a, b);
            }
        }
        for (const SquareCorner& corner : corners)
            if (through(interval, corner))
                AddMitre(path, corner, half);
    }
    if (!areas.overlapping.isEmpty())
        areas.overlapping = areas.overlapping.simplified();
    return areas;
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
    const RoundedRect area =
        FittedRoundedRect(bounds.left() + half, bounds.top() + half, bounds.right() - half, bounds.bottom() - half,
                          {PixelSize(r.topLeft * density), PixelSize(r.topRight * density),
                           PixelSize(r.bottomRight * density), PixelSize(r.bottomLeft * density)});
    const std::vector<OutlinePiece> pieces = OutlinePieces(area);
    const QPainterPath path = Outline(pieces);

    if (layer.gradient) {
        // A solid colour set before the gradient keeps its alpha on the fill paint.
        const int paintAlpha = layer.solid ? ColourAlpha(*layer.solid) : 255;
        if (paintAlpha > 0 && layer.gradient->kind == GradientKind::Sweep && !size.isEmpty())
            FillWithSweep(painter, path, StopColours(*layer.gradient, paintAlpha), Centre(area), size);
        else if (paintAlpha > 0 && layer.gradient->kind != GradientKind::Sweep)
            painter.fillPath(path, GradientBrush(*layer.gradient, area, density, paintAlpha));
    } else if (layer.solid) {
        QColor colour = ToQColor(*layer.solid);
        colour.setAlpha((colour.alpha() * std::clamp(layer.solidAlpha, 0, 255) + 127) / 255);
        if (colour.alpha() > 0)
            painter.fillPath(path, colour);
    }
    if (strokeWidth > 0) {
        const double dash = layer.stroke->dash * density;
        const double gap = std::max(layer.stroke->gap, 0) * density;
        const StrokeAreas stroke = StrokeArea(area, pieces, half, dash, gap);
        for (const QPainterPath* part : {&stroke.apart, &stroke.overlapping})
            if (!part->isEmpty())
                painter.fillPath(*part, ToQColor(layer.stroke->colour));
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
        // As RippleDrawable does from API 28: an alpha over 50 % is drawn at 50 %.
        colour.setAlpha(std::min(colour.alpha(), RippleAlphaCap));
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
