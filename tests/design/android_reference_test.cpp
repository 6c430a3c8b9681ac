// The preview against a reference drawn straight from the exported XML by
// Android's own drawable rules (GradientDrawable, LayerDrawable,
// StateListDrawable, RippleDrawable at density 1, unantialiased): each pixel
// is wholly painted or not by whether its centre lies inside, every value
// worked out exactly in doubles. The reference reads the document itself and
// shares no code with the preview's reader or painter.
#include "design/drawable_document.h"
#include "design/painter_input.h"
#include "preview/device_picture.h"
#include "preview/preview_shapes.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Faults planted in the reference, to show that the comparison sees each.
enum class Fault { None, HalfRadius, StrokeNotInset, RadialRadiusHalved, SweepReversed, DashPhaseOff3 };

struct Rgba {
    double r = 0, g = 0, b = 0, a = 0; // 0..255, unpremultiplied
};

Rgba ParseColour(QStringView text)
{
    Rgba c;
    if (!text.startsWith(u'#'))
        return c; // references are not used by this table's designs
    QString hex = text.mid(1).toString();
    if (hex.size() == 3 || hex.size() == 4) {
        QString wide;
        for (const QChar ch : hex)
            wide += QString(2, ch);
        hex = wide;
    }
    if (hex.size() == 6)
        hex.prepend(QStringLiteral("FF"));
    const uint v = hex.toUInt(nullptr, 16);
    return {double((v >> 16) & 0xFF), double((v >> 8) & 0xFF), double(v & 0xFF), double(v >> 24)};
}

double Dp(QStringView text)
{
    QStringView number = text;
    for (const char* unit : {"dip", "dp", "px"}) {
        if (text.endsWith(QLatin1String(unit))) {
            number = text.chopped(int(qstrlen(unit)));
            break;
        }
    }
    return number.toDouble();
}

// A dimension as getDimensionPixelSize gives it: rounded half away from 0,
// and at least 1 px when not 0.
double PixelSize(double px)
{
    const double rounded = std::trunc(px >= 0 ? px + 0.5 : px - 0.5);
    return rounded != 0 || px == 0 ? rounded : (px > 0 ? 1 : -1);
}

// ---- The document, as Android inflates it at a density ----

struct Gradient {
    QString type = QStringLiteral("linear");
    int angle = 0;
    double radius = 0;
    std::vector<Rgba> colours;
};

struct Stroke {
    Rgba colour;
    double width = 0, dash = 0, gap = 0;
};

struct Layer {
    std::array<double, 4> insets{}; // left, top, right, bottom
    std::optional<Rgba> solid;
    std::optional<Gradient> gradient;
    std::optional<Stroke> stroke;
    double radius = 0;                          // android:radius
    std::optional<std::array<double, 4>> radii; // per corner: tl, tr, br, bl
};

struct Element {
    QString name;
    QXmlStreamAttributes attributes;
    std::vector<Element> children;
    QStringView get(const char* name) const
    {
        for (const QXmlStreamAttribute& a : attributes)
            if (a.qualifiedName() == QLatin1String("android:") + QLatin1String(name))
                return a.value();
        return {};
    }
};

Element Parse(const QString& text)
{
    QXmlStreamReader reader(text);
    std::vector<Element> open{{}};
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement())
            open.push_back({reader.name().toString(), reader.attributes(), {}});
        else if (reader.isEndElement()) {
            Element e = open.back();
            open.pop_back();
            open.back().children.push_back(e);
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return open.front().children.at(0);
}

struct Inflation {
    bool pressed = false;
    QString companion; // the document @drawable/ names
    double density = 1;
};

Layer ShapeOf(const Element& shape, std::array<double, 4> insets, double density)
{
    Layer layer;
    layer.insets = insets;
    for (const Element& e : shape.children) {
        if (e.name == QLatin1String("solid")) {
            // A solid replaces a gradient before it (setColor clears the gradient's colours).
            layer.solid = ParseColour(e.get("color"));
            layer.gradient.reset();
        } else if (e.name == QLatin1String("gradient")) {
            Gradient g;
            if (!e.get("type").isEmpty())
                g.type = e.get("type").toString();
            g.angle = ((e.get("angle").toInt() % 360) + 360) % 360;
            g.radius = Dp(e.get("gradientRadius")) * density;
            g.colours.push_back(ParseColour(e.get("startColor")));
            if (!e.get("centerColor").isEmpty())
                g.colours.push_back(ParseColour(e.get("centerColor")));
            g.colours.push_back(ParseColour(e.get("endColor")));
            // GradientDrawable keeps a solid colour set before the gradient:
            // its alpha stays on the fill paint that carries the shader.
            layer.gradient = g;
        } else if (e.name == QLatin1String("stroke")) {
            layer.stroke = Stroke{ParseColour(e.get("color")), PixelSize(Dp(e.get("width")) * density),
                                  Dp(e.get("dashWidth")) * density, Dp(e.get("dashGap")) * density};
        } else if (e.name == QLatin1String("corners")) {
            // GradientDrawable: the radius, then a per-corner array only when
            // some corner differs from it.
            const double r = PixelSize(Dp(e.get("radius")) * density);
            const auto corner = [&](const char* n) {
                return e.get(n).isEmpty() ? r : PixelSize(Dp(e.get(n)) * density);
            };
            const std::array<double, 4> each = {corner("topLeftRadius"), corner("topRightRadius"),
                                                corner("bottomRightRadius"), corner("bottomLeftRadius")};
            layer.radius = r;
            layer.radii.reset();
            if (std::any_of(each.begin(), each.end(), [r](double v) { return v != r; }))
                layer.radii = each;
        }
    }
    return layer;
}

void Collect(const Element& e, std::array<double, 4> insets, const Inflation& how, std::vector<Layer>& layers)
{
    const auto itemContent = [&](const Element& item, std::array<double, 4> in) {
        for (const Element& child : item.children)
            Collect(child, in, how, layers);
        if (item.get("drawable").startsWith(QLatin1String("@drawable/")))
            Collect(Parse(how.companion), in, how, layers);
    };
    if (e.name == QLatin1String("shape")) {
        layers.push_back(ShapeOf(e, insets, how.density));
    } else if (e.name == QLatin1String("layer-list") || e.name == QLatin1String("ripple")) {
        for (const Element& item : e.children) {
            std::array<double, 4> in = insets;
            const char* names[] = {"left", "top", "right", "bottom"};
            for (int i = 0; i < 4; ++i)
                in[i] += std::trunc(Dp(item.get(names[i])) * how.density); // a pixel offset
            itemContent(item, in);
        }
    } else if (e.name == QLatin1String("selector")) {
        for (const Element& item : e.children) {
            const QStringView state = item.get("state_pressed");
            if (!state.isEmpty() && (state == QLatin1String("true")) != how.pressed)
                continue;
            itemContent(item, insets);
            break;
        }
    }
}

// ---- Geometry: a rounded rectangle and its outline path ----

struct RRect {
    double l, t, r, b;
    std::array<double, 4> radii; // tl, tr, br, bl, fitted
    bool drawnAsRect;            // no corner rounded: Canvas.drawRect, whose path starts top-left
};

RRect Fitted(double l, double t, double r, double b, std::array<double, 4> radii, bool drawnAsRect)
{
    for (double& v : radii)
        v = std::max(v, 0.0);
    // Skia's rounded rectangles: radii that do not fit shrink together.
    double scale = 1;
    const auto side = [&](double length, double a, double c) {
        if (a + c > length && a + c > 0)
            scale = std::min(scale, length / (a + c));
    };
    side(r - l, radii[0], radii[1]);
    side(b - t, radii[1], radii[2]);
    side(r - l, radii[3], radii[2]);
    side(b - t, radii[0], radii[3]);
    for (double& v : radii)
        v *= scale;
    return {l, t, r, b, radii, drawnAsRect};
}

struct Centre {
    double x, y;
};

Centre CornerCentre(const RRect& s, int i)
{
    const double rad = s.radii[i];
    switch (i) {
    case 0:
        return {s.l + rad, s.t + rad};
    case 1:
        return {s.r - rad, s.t + rad};
    case 2:
        return {s.r - rad, s.b - rad};
    default:
        return {s.l + rad, s.b - rad};
    }
}

bool Inside(const RRect& s, double x, double y)
{
    if (x < s.l || x >= s.r || y < s.t || y >= s.b)
        return false;
    for (int i = 0; i < 4; ++i) {
        const double rad = s.radii[i];
        if (rad <= 0)
            continue;
        const Centre c = CornerCentre(s, i);
        const bool inCornerBox = (i == 0 || i == 3 ? x < c.x : x > c.x) && (i < 2 ? y < c.y : y > c.y);
        if (inCornerBox && std::hypot(x - c.x, y - c.y) > rad)
            return false;
    }
    return true;
}

// The outline in path order, clockwise on screen, each piece with its length.
struct Piece {
    bool arc;
    double x0, y0, x1, y1;     // a line
    double cx, cy, rad, start; // an arc: centre, radius, start angle (screen, y down), a quarter turn clockwise
    double length;
};

std::vector<Piece> Outline(const RRect& s)
{
    const auto line = [](double x0, double y0, double x1, double y1) {
        return Piece{false, x0, y0, x1, y1, 0, 0, 0, 0, std::hypot(x1 - x0, y1 - y0)};
    };
    const auto arc = [](Centre c, double rad, double start) {
        return Piece{true, 0, 0, 0, 0, c.x, c.y, rad, start, rad * std::numbers::pi / 2};
    };
    const auto& rd = s.radii;
    if (s.drawnAsRect)
        return {line(s.l, s.t, s.r, s.t), line(s.r, s.t, s.r, s.b), line(s.r, s.b, s.l, s.b), line(s.l, s.b, s.l, s.t)};
    const double pi = std::numbers::pi;
    // From the bottom of the left side, going up.
    return {line(s.l, s.b - rd[3], s.l, s.t + rd[0]), arc(CornerCentre(s, 0), rd[0], pi),
            line(s.l + rd[0], s.t, s.r - rd[1], s.t), arc(CornerCentre(s, 1), rd[1], 1.5 * pi),
            line(s.r, s.t + rd[1], s.r, s.b - rd[2]), arc(CornerCentre(s, 2), rd[2], 0),
            line(s.r - rd[2], s.b, s.l + rd[3], s.b), arc(CornerCentre(s, 3), rd[3], 0.5 * pi)};
}

// A corner the outline turns sharply at: the stroke's miter join fills the
// square outside it, when the stroke runs on through it.
struct Vertex {
    double x, y;
    int sx, sy;      // the side of each line the square lies on
    double position; // along the outline; the start's is 0 and the length
};

std::vector<Vertex> SharpCorners(const RRect& s, const std::vector<Piece>& pieces)
{
    std::vector<double> at{0};
    for (const Piece& p : pieces)
        at.push_back(at.back() + p.length);
    const double corners[4][4] = {{s.l, s.t, -1, -1}, {s.r, s.t, 1, -1}, {s.r, s.b, 1, 1}, {s.l, s.b, -1, 1}};
    std::vector<Vertex> sharp;
    for (int i = 0; i < 4; ++i) {
        if (!s.drawnAsRect && s.radii[i] > 0)
            continue;
        // A rectangle's path starts at the top-left; a rounded one's before each corner's arc.
        const double position = s.drawnAsRect ? at[i] : at[2 * i + 1];
        sharp.push_back({corners[i][0], corners[i][1], int(corners[i][2]), int(corners[i][3]), position});
    }
    return sharp;
}

// ---- Colours ----

// hwui builds every gradient with Skia's kInterpolateColorsInPremul_Flag:
// the colours are premultiplied, then interpolated. The result is given back
// unpremultiplied.
Rgba Mix(const Rgba& a, const Rgba& b, double f)
{
    const double alpha = a.a + (b.a - a.a) * f;
    if (alpha <= 0)
        return {0, 0, 0, 0};
    const auto channel = [&](double x, double y) {
        const double premultiplied = x * a.a + (y * b.a - x * a.a) * f;
        return premultiplied / alpha;
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), alpha};
}

Rgba GradientAt(const Gradient& g, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    if (g.colours.size() == 2)
        return Mix(g.colours[0], g.colours[1], t);
    return t <= 0.5 ? Mix(g.colours[0], g.colours[1], 2 * t) : Mix(g.colours[1], g.colours[2], 2 * t - 1);
}

struct Pixel {
    int r = 255, g = 255, b = 255;
};

void Over(Pixel& p, Rgba c)
{
    // The colour's channels are first held in 8 bits, as a shader's output is.
    const double a = std::round(c.a) / 255;
    p.r = int(std::lround(std::round(c.r) * a + p.r * (1 - a)));
    p.g = int(std::lround(std::round(c.g) * a + p.g * (1 - a)));
    p.b = int(std::lround(std::round(c.b) * a + p.b * (1 - a)));
}

// Where a pixel's centre falls: the fill, the stroke, and which paint it takes.
struct Hit {
    bool fill = false;
    bool stroke = false;
    bool operator==(const Hit&) const = default;
};

class Reference {
public:
    Reference(std::vector<Layer> layers, int width, int height, Fault fault, Pixel base = {})
        : layers_(std::move(layers)), width_(width), height_(height), fault_(fault), base_(base)
    {
        for (const Layer& layer : layers_) {
            const double half = layer.stroke && fault_ != Fault::StrokeNotInset ? layer.stroke->width / 2 : 0;
            const double l = layer.insets[0] + half, t = layer.insets[1] + half;
            const double r = width_ - layer.insets[2] - half, b = height_ - layer.insets[3] - half;
            std::array<double, 4> radii =
                layer.radii.value_or(std::array<double, 4>{layer.radius, layer.radius, layer.radius, layer.radius});
            if (fault_ == Fault::HalfRadius)
                for (double& v : radii)
                    v /= 2;
            const bool asRect = !layer.radii && layer.radius <= 0;
            rects_.push_back(Fitted(l, t, r, b, radii, asRect));
            outlines_.push_back(Outline(rects_.back()));
            double length = 0;
            for (const Piece& piece : outlines_.back())
                length += piece.length;
            lengths_.push_back(length);
            vertices_.push_back(SharpCorners(rects_.back(), outlines_.back()));
        }
    }

    Hit hit(std::size_t i, double x, double y) const
    {
        const Layer& layer = layers_[i];
        Hit h;
        h.fill = (layer.solid || layer.gradient) && Inside(rects_[i], x, y);
        if (layer.stroke)
            h.stroke = stroked(i, x, y);
        return h;
    }

    // Whether the dash pattern is on at a distance along the outline.
    bool dashOn(const Stroke& stroke, double position) const
    {
        if (stroke.dash <= 0)
            return true;
        const double phase = fault_ == Fault::DashPhaseOff3 ? 3 : 0;
        return std::fmod(position + phase, stroke.dash + stroke.gap) < stroke.dash;
    }

    bool stroked(std::size_t i, double x, double y) const
    {
        const Stroke& stroke = *layers_[i].stroke;
        const double half = stroke.width / 2;
        for (const Vertex& v : vertices_[i]) {
            if ((x - v.x) * v.sx <= 0 || (y - v.y) * v.sy <= 0)
                continue;
            if (std::abs(x - v.x) > half || std::abs(y - v.y) > half)
                return false;
            // The dash runs on through the corner, or, at the start of the
            // closed outline, the last dash joins the first.
            constexpr double step = 1e-9;
            const double before = v.position > 0 ? v.position - step : lengths_[i] - step;
            return dashOn(stroke, before) && dashOn(stroke, v.position + step);
        }
        // Elsewhere the stroke is the union of each piece's band, a dash's
        // part of it where the pattern is on at the foot of the perpendicular.
        double along = 0;
        for (const Piece& p : outlines_[i]) {
            if (!p.arc) {
                const double dx = p.x1 - p.x0, dy = p.y1 - p.y0;
                const double len2 = dx * dx + dy * dy;
                if (len2 > 0) {
                    const double u = ((x - p.x0) * dx + (y - p.y0) * dy) / len2;
                    const double across = std::abs((x - p.x0) * dy - (y - p.y0) * dx) / std::sqrt(len2);
                    if (u >= 0 && u <= 1 && across <= half && dashOn(stroke, along + u * p.length))
                        return true;
                }
            } else if (p.rad > 0) {
                const double d = std::hypot(x - p.cx, y - p.cy);
                const auto turnFromStart = [&p](double angle) {
                    double turn = angle - p.start;
                    while (turn < 0)
                        turn += 2 * std::numbers::pi;
                    while (turn >= 2 * std::numbers::pi)
                        turn -= 2 * std::numbers::pi;
                    return turn;
                };
                const double angle = std::atan2(y - p.cy, x - p.cx);
                const double turn = turnFromStart(angle);
                if (turn <= std::numbers::pi / 2 && std::abs(d - p.rad) <= half && dashOn(stroke, along + turn * p.rad))
                    return true;
                // A radius under half the width: the band reaches past the centre.
                const double opposite = turnFromStart(angle + std::numbers::pi);
                if (d <= half - p.rad && opposite <= std::numbers::pi / 2 && dashOn(stroke, along + opposite * p.rad))
                    return true;
            }
            along += p.length;
        }
        return false;
    }

    Rgba fillAt(std::size_t i, double x, double y) const
    {
        const Layer& layer = layers_[i];
        if (!layer.gradient)
            return *layer.solid;
        Rgba colour = gradientAt(i, x, y);
        // The fill paint's alpha, a solid colour's before the gradient, scales the shader's output.
        if (layer.solid)
            colour.a *= layer.solid->a / 255;
        return colour;
    }

    Rgba gradientAt(std::size_t i, double x, double y) const
    {
        const Layer& layer = layers_[i];
        const Gradient& g = *layer.gradient;
        const RRect& s = rects_[i];
        const double cx = (s.l + s.r) / 2, cy = (s.t + s.b) / 2;
        if (g.type == QLatin1String("radial")) {
            const double radius = std::max(fault_ == Fault::RadialRadiusHalved ? g.radius / 2 : g.radius, 0.001);
            return GradientAt(g, std::hypot(x - cx, y - cy) / radius);
        }
        if (g.type == QLatin1String("sweep")) {
            double turn = std::atan2(y - cy, x - cx) / (2 * std::numbers::pi);
            if (fault_ == Fault::SweepReversed)
                turn = -turn;
            return GradientAt(g, turn < 0 ? turn + 1 : turn);
        }
        // Android's ends for each angle, on the rectangle's edges.
        double x0 = s.l, y0 = s.t, x1 = s.r, y1 = s.b;
        switch (g.angle) {
        case 0:
            x0 = s.l, y0 = s.t, x1 = s.r, y1 = s.t;
            break;
        case 45:
            x0 = s.l, y0 = s.b, x1 = s.r, y1 = s.t;
            break;
        case 90:
            x0 = s.l, y0 = s.b, x1 = s.l, y1 = s.t;
            break;
        case 135:
            x0 = s.r, y0 = s.b, x1 = s.l, y1 = s.t;
            break;
        case 180:
            x0 = s.r, y0 = s.t, x1 = s.l, y1 = s.t;
            break;
        case 225:
            x0 = s.r, y0 = s.t, x1 = s.l, y1 = s.b;
            break;
        case 270:
            x0 = s.l, y0 = s.t, x1 = s.l, y1 = s.b;
            break;
        default:
            break; // 315: top-left to bottom-right
        }
        const double dx = x1 - x0, dy = y1 - y0;
        return GradientAt(g, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy));
    }

    Pixel pixel(int x, int y) const
    {
        Pixel p = base_;
        for (std::size_t i = 0; i < layers_.size(); ++i) {
            const Hit h = hit(i, x + 0.5, y + 0.5);
            if (h.fill)
                Over(p, fillAt(i, x + 0.5, y + 0.5));
            if (h.stroke)
                Over(p, layers_[i].stroke->colour);
        }
        return p;
    }

    // How much of pixel (x, y) a layer's fill and its stroke cover: the exact
    // shapes sampled on a grid of 16 x 16 points. Only where an edge may
    // cross the pixel: near the fill's edge or either edge of the stroke's
    // band, and, along a dashed stroke or by a square corner's mitre, where a
    // grid of 9 x 9 points that takes in the pixel's sides finds one.
    struct Cover {
        double fill = 0, stroke = 0;
    };
    Cover cover(std::size_t i, int x, int y) const
    {
        const Layer& layer = layers_[i];
        const double half = layer.stroke ? layer.stroke->width / 2 : 0;
        const double d = distanceToOutline(i, x + 0.5, y + 0.5);
        const Hit centre = hit(i, x + 0.5, y + 0.5);
        const Cover whole{centre.fill ? 1.0 : 0.0, centre.stroke ? 1.0 : 0.0};
        // A pixel's corner lies within 0.71 of its centre.
        const bool nearEdge = d < 0.75 || (layer.stroke && std::abs(d - half) < 0.75);
        const bool cutAcross = layer.stroke && (layer.stroke->dash > 0 || !vertices_[i].empty()) && d < half * 1.5 + 1;
        if (!nearEdge && !cutAcross)
            return whole;
        if (!nearEdge) {
            bool alike = true;
            for (int sy = 0; sy <= 8 && alike; ++sy)
                for (int sx = 0; sx <= 8 && alike; ++sx)
                    alike = hit(i, x + sx / 8.0, y + sy / 8.0) == centre;
            if (alike)
                return whole;
        }
        constexpr int n = 16;
        Cover c;
        for (int sy = 0; sy < n; ++sy)
            for (int sx = 0; sx < n; ++sx) {
                const Hit h = hit(i, x + (sx + 0.5) / n, y + (sy + 0.5) / n);
                c.fill += h.fill;
                c.stroke += h.stroke;
            }
        c.fill /= n * n;
        c.stroke /= n * n;
        return c;
    }

    // The pixel as an antialiased canvas draws it: each layer's fill, then its
    // stroke, laid on at the paint's colour at the pixel's centre and alpha
    // times the part of the pixel covered.
    std::array<double, 3> antialiasedPixel(int x, int y) const
    {
        std::array<double, 3> p = {double(base_.r), double(base_.g), double(base_.b)};
        const auto over = [&p](const Rgba& c, double coverage) {
            const double a = c.a / 255 * coverage;
            p = {c.r * a + p[0] * (1 - a), c.g * a + p[1] * (1 - a), c.b * a + p[2] * (1 - a)};
        };
        for (std::size_t i = 0; i < layers_.size(); ++i) {
            const Cover c = cover(i, x, y);
            if (c.fill > 0)
                over(fillAt(i, x + 0.5, y + 0.5), c.fill);
            if (c.stroke > 0)
                over(layers_[i].stroke->colour, c.stroke);
        }
        return p;
    }

    // The distance from a point to the layer's outline (the fill's edge and
    // the stroke's centre line).
    double distanceToOutline(std::size_t i, double x, double y) const
    {
        double nearest = std::numeric_limits<double>::max();
        for (const Piece& p : outlines_[i]) {
            if (!p.arc) {
                const double dx = p.x1 - p.x0, dy = p.y1 - p.y0;
                const double len2 = dx * dx + dy * dy;
                const double u = len2 > 0 ? std::clamp(((x - p.x0) * dx + (y - p.y0) * dy) / len2, 0.0, 1.0) : 0;
                nearest = std::min(nearest, std::hypot(x - (p.x0 + u * dx), y - (p.y0 + u * dy)));
            } else {
                double turn = std::atan2(y - p.cy, x - p.cx) - p.start;
                while (turn < 0)
                    turn += 2 * std::numbers::pi;
                const double d = std::hypot(x - p.cx, y - p.cy);
                if (turn <= std::numbers::pi / 2) {
                    nearest = std::min(nearest, std::abs(d - p.rad));
                } else {
                    for (double end : {p.start, p.start + std::numbers::pi / 2})
                        nearest = std::min(
                            nearest, std::hypot(x - p.cx - p.rad * std::cos(end), y - p.cy - p.rad * std::sin(end)));
                }
            }
        }
        return nearest;
    }

    // A pixel is at an edge when some point of it, or of the margin around it,
    // falls differently from its centre. An antialiased picture needs a margin:
    // an edge that only grazes the pixel still takes a little of its colour.
    bool atEdge(int x, int y, double margin = 0) const
    {
        std::vector<double> offsets;
        for (double d = -margin; d <= 1 + margin + 1e-9; d += 0.5)
            offsets.push_back(d);
        for (std::size_t i = 0; i < layers_.size(); ++i) {
            const Hit centre = hit(i, x + 0.5, y + 0.5);
            for (double dy : offsets)
                for (double dx : offsets)
                    if (!(hit(i, x + dx, y + dy) == centre))
                        return true;
        }
        return false;
    }

private:
    std::vector<Layer> layers_;
    std::vector<RRect> rects_;
    std::vector<std::vector<Piece>> outlines_;
    std::vector<double> lengths_;
    std::vector<std::vector<Vertex>> vertices_;
    int width_, height_;
    Fault fault_;
    Pixel base_;
};

// ---- The table ----

struct DesignCase {
    std::string name;
    AnyDesign design;
    QSize canvas;
    bool pressed = false;
};

struct Agreement {
    int interior = 0, interiorOff = 0, edge = 0, edgeOff = 0;
    std::string firstOff;
};

// The layers Android inflates from the design's exported document.
std::vector<Layer> ReferenceLayers(const DesignCase& c, double density = 1)
{
    QString document;
    Inflation how;
    how.pressed = c.pressed;
    how.density = density;
    if (const auto* b = std::get_if<BackgroundDesign>(&c.design)) {
        document = BackgroundDocument(*b);
    } else if (const auto* k = std::get_if<ClickDesign>(&c.design)) {
        document = ClickDocument(*k);
    } else {
        const RippleDocuments pair = RippleDocumentsFor(std::get<RippleDesign>(c.design), QStringLiteral("r"));
        document = pair.ripple;
        how.companion = pair.shape;
    }
    std::vector<Layer> layers;
    Collect(Parse(document), {}, how, layers);
    return layers;
}

// Every pixel away from edges must agree; at edges (looked for only where
// needed, being the costly part) either rounding may be right.
template <typename Painted>
Agreement CompareWith(const Reference& reference, QSize size, Painted painted, bool countEdges, int tolerance,
                      double edgeMargin = 0)
{
    Agreement a;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const Pixel want = reference.pixel(x, y);
            const ColourValue got = painted(x, y);
            const int diff = std::max({std::abs((got & 0xFF) - want.r), std::abs(((got >> 8) & 0xFF) - want.g),
                                       std::abs(((got >> 16) & 0xFF) - want.b)});
            if (!countEdges && diff <= tolerance)
                continue;
            const bool edge = reference.atEdge(x, y, edgeMargin);
            (edge ? a.edge : a.interior)++;
            if (diff > tolerance) {
                (edge ? a.edgeOff : a.interiorOff)++;
                if (!edge && a.firstOff.empty()) {
                    std::ostringstream s;
                    s << "(" << x << "," << y << ") painted " << std::hex << (got & 0xFFFFFF) << std::dec << " want "
                      << want.r << "," << want.g << "," << want.b;
                    a.firstOff = s.str();
                }
            }
        }
    return a;
}

Agreement Compare(const DesignCase& c, Fault fault, bool countEdges = true)
{
    const Reference reference(ReferenceLayers(c), c.canvas.width(), c.canvas.height(), fault);
    Canvas canvas(c.canvas.width(), c.canvas.height());
    PaintPreview(canvas, DesignShape(c.design, c.canvas, c.pressed));
    return CompareWith(
        reference, c.canvas, [&canvas](int x, int y) { return canvas.pixel(x, y); }, countEdges, 1);
}

BackgroundDesign Background(int radius, CornerSet corners = CornerSet::All)
{
    BackgroundDesign d;
    d.radiusDp = radius;
    d.corners = corners;
    d.startColour = ColourFromRgb(0x20, 0xC0, 0x40);
    d.centreColour = ColourFromRgb(0xF0, 0x30, 0x90);
    d.endColour = ColourFromRgb(0x10, 0x30, 0xE0);
    d.borderColour = ColourFromRgb(0x40, 0x10, 0x10);
    d.shadowColour = ColourFromRgb(0x90, 0x90, 0x90);
    return d;
}

std::vector<DesignCase> Designs()
{
    const QSize tall(160, 232), wide(176, 96), button = PreviewShapeGeometry(3).size();
    std::vector<DesignCase> cases;
    const auto add = [&](std::string name, AnyDesign d, QSize canvas = QSize(160, 232), bool pressed = false) {
        cases.push_back({std::move(name), std::move(d), canvas, pressed});
    };
    // Every corner set, with and without a border.
    for (int set = 0; set <= 8; ++set) {
        BackgroundDesign d = Background(20, *CornerSetFromIndex(set));
        add("corner set " + std::to_string(set), d);
        d.border = true;
        d.borderStyle = {4, 0, 0};
        add("corner set " + std::to_string(set) + ", 4dp border", d, wide);
    }
    for (int radius : {0, 5, 13, 30, 50}) {
        BackgroundDesign d = Background(radius);
        d.direction = Direction::TopLeftToBottomRight;
        add("radius " + std::to_string(radius) + ", diagonal", d);
    }
    for (int width : {1, 3, 8, 20}) {
        BackgroundDesign d = Background(16);
        d.border = true;
        d.borderStyle = {width, 0, 0};
        add("border " + std::to_string(width) + "dp", d);
        d.borderStyle = {width, 9, 4};
        add("border " + std::to_string(width) + "dp dashed 9/4", d, wide);
    }
    {
        BackgroundDesign d = Background(0);
        d.border = true;
        d.borderStyle = {3, 7, 5};
        add("square, dashed 7/5", d, wide);
        d.borderStyle = {1, 0, 0};
        add("square, 1dp border", d, wide);
    }
    for (bool border : {false, true}) {
        BackgroundDesign d = Background(12);
        d.shadow = true;
        d.border = border;
        d.centre = true;
        add(std::string("shadow") + (border ? ", border" : ""), d);
    }
    for (Direction dir : {Direction::BottomLeftToTopRight, Direction::TopRightToBottomLeft,
                          Direction::BottomRightToTopLeft, Direction::TopToBottom, Direction::RightToLeft}) {
        BackgroundDesign d = Background(10);
        d.direction = dir;
        d.centre = true;
        add("direction " + std::to_string(int(dir)) + ", three colours", d, wide);
    }
    {
        BackgroundDesign d = Background(8);
        d.direction = Direction::TopToBottom;
        d.centre = true;
        add("three colours down a 32 px shape", d, button);
    }
    for (int radius : {30, 90}) {
        BackgroundDesign d = Background(10);
        d.gradientType = GradientType::Radial;
        d.gradientRadiusDp = radius;
        d.centre = radius == 90;
        add("radial " + std::to_string(radius), d);
    }
    {
        BackgroundDesign d = Background(10);
        d.gradientType = GradientType::Sweep;
        add("sweep", d);
        d.centre = true;
        d.border = true;
        d.borderStyle = {5, 0, 0};
        add("sweep, three colours, border", d, wide);
    }
    const struct {
        const char* name;
        CornerRadii radii;
        BorderStyle border;
        bool shadow;
    } custom[] = {
        {"custom 8/12/16/28, 8dp border", {8, 12, 16, 28}, {8, 0, 0}, false},
        {"custom 500/0/500/0 dashed", {500, 0, 500, 0}, {4, 10, 6}, false},
        {"custom 20/0/20/0, 8dp border dashed 9/4", {20, 0, 20, 0}, {8, 9, 4}, false},
        {"custom 16 alike, shadow and border", {16, 16, 16, 16}, {2, 0, 0}, true},
        {"custom 0/30/0/10, no border", {0, 30, 0, 10}, {}, false},
    };
    for (const auto& c : custom) {
        BackgroundDesign d = Background(0, CornerSet::Custom);
        d.customRadii = c.radii;
        d.border = c.border.widthDp > 0;
        d.borderStyle = d.border ? c.border : BorderStyle{};
        d.shadow = c.shadow;
        add(c.name, d);
    }
    {
        BackgroundDesign d = Background(10);
        d.startColour = WithColourAlpha(0x2040C0, 0x60);
        d.endColour = WithColourAlpha(0xC04020, 0xE0);
        d.border = true;
        d.borderColour = WithColourAlpha(0x000000, 0x80);
        d.borderStyle = {6, 0, 0};
        add("translucent colours, border", d);
    }
    for (bool border : {false, true})
        for (bool pressed : {false, true}) {
            ClickDesign k;
            k.radiusDp = 14;
            k.corners = border ? CornerSet::TopLeftBottomLeft : CornerSet::All;
            k.direction = Direction::BottomToTop;
            k.normal = {0x0000A1, 0x30A0A2, 0x0000F3, 0x202020};
            k.pressed = {0x00B100, 0x90B200, 0xF0B300, 0x404040};
            k.border = border;
            k.borderStyle = {3, border ? 6 : 0, 3};
            add(std::string("click") + (border ? ", dashed border" : "") + (pressed ? ", pressed" : ", normal"), k,
                wide, pressed);
        }
    {
        RippleDesign r;
        r.radiusDp = 18;
        r.backgroundColour = WithColourAlpha(0x336699, 0xA0);
        add("ripple, translucent", r, wide);
    }
    return cases;
}

// Levels a channel of an antialiased pixel may stray from the exact share:
// canvases work out coverage to a fraction of a pixel and curves as Béziers.
constexpr int EdgeTolerance = 10;

const char* FaultName(Fault f)
{
    switch (f) {
    case Fault::None:
        return "none";
    case Fault::HalfRadius:
        return "corners at half radius";
    case Fault::StrokeNotInset:
        return "a stroke not inset";
    case Fault::RadialRadiusHalved:
        return "a radial radius halved";
    case Fault::SweepReversed:
        return "a sweep reversed";
    case Fault::DashPhaseOff3:
        return "a dash phase off by 3 px";
    }
    return "";
}

} // namespace

TEST(AndroidReference, ThePreviewIsWhatAndroidDrawsFromTheExportedDocument)
{
    int edges = 0, edgesOff = 0;
    for (const DesignCase& c : Designs()) {
        SCOPED_TRACE(c.name);
        const Agreement a = Compare(c, Fault::None);
        std::printf("%-44s interior %6d off %3d | edge %5d off %4d\n", c.name.c_str(), a.interior, a.interiorOff,
                    a.edge, a.edgeOff);
        EXPECT_EQ(a.interiorOff, 0) << "first at " << a.firstOff;
        // At an edge either rounding may be right; most pixels still agree.
        EXPECT_LE(a.edgeOff * 4, a.edge);
        edges += a.edge;
        edgesOff += a.edgeOff;
    }
    std::printf("edge pixels %d, disagreeing %d\n", edges, edgesOff);
}

TEST(AndroidReference, EachPlantedFaultShowsAwayFromEdges)
{
    const std::vector<DesignCase> designs = Designs();
    for (Fault fault : {Fault::HalfRadius, Fault::StrokeNotInset, Fault::RadialRadiusHalved, Fault::SweepReversed,
                        Fault::DashPhaseOff3}) {
        int caught = 0, off = 0;
        for (const DesignCase& c : designs) {
            const Agreement a = Compare(c, fault, false);
            caught += a.interiorOff > 0;
            off += a.interiorOff;
        }
        std::printf("%-26s caught by %2d designs, %6d pixels\n", FaultName(fault), caught, off);
        EXPECT_GT(caught, 0) << FaultName(fault);
    }
}

TEST(AndroidReference, TheDevicePictureIsWhatAndroidDrawsAtEachDensity)
{
    // Away from edges, where antialiasing leaves a pixel wholly inside or
    // outside, the device picture is the reference at the density.
    const QSize sizeDp(88, 56);
    const Pixel window{0xFA, 0xFA, 0xFA};
    std::vector<DesignCase> designs;
    for (DesignCase& c : Designs()) {
        for (const char* name : {"corner set 5, 4dp border", "radius 13, diagonal", "border 3dp dashed 9/4",
                                 "radial 30", "sweep, three colours, border", "custom 8/12/16/28, 8dp border",
                                 "custom 20/0/20/0, 8dp border dashed 9/4", "shadow, border",
                                 "translucent colours, border", "click, dashed border, pressed", "ripple, translucent"})
            if (c.name == name)
                designs.push_back(c);
    }
    ASSERT_EQ(designs.size(), 11u);
    for (const double density : {1.5, 2.0, 3.0}) {
        for (const DesignCase& c : designs) {
            SCOPED_TRACE(c.name + " at " + std::to_string(density));
            DeviceView view;
            view.density = density;
            view.background = LightWindowBackground;
            const DevicePicture picture = PaintDevicePicture(DesignShape(c.design, sizeDp, c.pressed), view);
            const QSize px = DevicePixelSize(sizeDp, density);
            ASSERT_EQ(picture.image.size(), px);
            const Reference reference(ReferenceLayers(c, density), px.width(), px.height(), Fault::None, window);
            const QImage& image = picture.image;
            const Agreement a = CompareWith(
                reference, px, [&image](int x, int y) { return FromQColor(image.pixelColor(x, y)); }, false, 2, 1);
            EXPECT_EQ(a.interiorOff, 0) << "first at " << a.firstOff;
        }
    }
}

// Edges included: each pixel of the device picture is what an antialiased
// canvas lays on from the exact shapes, each layer's fill and stroke at the
// share of the pixel it covers (found by sampling the shapes finely).
TEST(AndroidReference, TheDevicePicturesEdgesCoverWhatAndroidsShapesCover)
{
    const Pixel window{0xFA, 0xFA, 0xFA};
    const char* names[] = {"square, 1dp border",
                           "square, dashed 7/5",
                           "border 1dp",
                           "border 3dp",
                           "border 8dp",
                           "corner set 5, 4dp border",
                           "custom 8/12/16/28, 8dp border",
                           "border 8dp dashed 9/4",
                           "custom 20/0/20/0, 8dp border dashed 9/4",
                           "custom 500/0/500/0 dashed",
                           "sweep",
                           "sweep, three colours, border",
                           "shadow, border",
                           "translucent colours, border"};
    std::vector<DesignCase> designs;
    for (const DesignCase& c : Designs())
        for (const char* name : names)
            if (c.name == name)
                designs.push_back(c);
    ASSERT_EQ(designs.size(), std::size(names));
    int worstOfAll = 0;
    for (const QSize sizeDp : {QSize(88, 56), QSize(101, 67)}) {
        for (const double density : {1.0, 1.5, 2.0, 3.0, 4.0}) {
            for (const DesignCase& c : designs) {
                SCOPED_TRACE(c.name + " at " + std::to_string(density) + ", " + std::to_string(sizeDp.width()) +
                             " dp wide");
                DeviceView view;
                view.density = density;
                const DevicePicture picture = PaintDevicePicture(DesignShape(c.design, sizeDp, c.pressed), view);
                const QSize px = picture.image.size();
                const Reference reference(ReferenceLayers(c, density), px.width(), px.height(), Fault::None, window);
                int worst = 0, off = 0;
                QPoint worstAt;
                QRgb worstGot = 0;
                std::array<double, 3> worstWant{};
                for (int y = 0; y < px.height(); ++y)
                    for (int x = 0; x < px.width(); ++x) {
                        const std::array<double, 3> want = reference.antialiasedPixel(x, y);
                        const QRgb got = picture.image.pixel(x, y);
                        const int diff =
                            int(std::ceil(std::max({std::abs(qRed(got) - want[0]), std::abs(qGreen(got) - want[1]),
                                                    std::abs(qBlue(got) - want[2])}) -
                                          0.5));
                        off += diff > EdgeTolerance;
                        if (diff > worst) {
                            worst = diff;
                            worstAt = {x, y};
                            worstGot = got;
                            worstWant = want;
                        }
                    }
                worstOfAll = std::max(worstOfAll, worst);
                EXPECT_EQ(off, 0) << "worst " << worst << " at " << worstAt.x() << "," << worstAt.y() << ": painted "
                                  << qRed(worstGot) << "," << qGreen(worstGot) << "," << qBlue(worstGot) << " want "
                                  << worstWant[0] << "," << worstWant[1] << "," << worstWant[2];
            }
        }
    }
    std::printf("worst difference %d levels\n", worstOfAll);
}
