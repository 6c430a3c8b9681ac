#include "preview/rounded_rect.h"

#include "preview/turn_angle.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace {

// Where a point lies against one corner's circle: a corner with radius r owns
// the r x r box at its end of the rectangle; inside that box the point must lie
// within r of the box's inner corner.
template <typename Within> bool InsideCorners(const RoundedRect& s, double x, double y, Within within)
{
    const double tl = s.radii[TopLeft];
    const double tr = s.radii[TopRight];
    const double br = s.radii[BottomRight];
    const double bl = s.radii[BottomLeft];
    const auto circle = [&](double cx, double cy, double r) {
        const double dx = x - cx;
        const double dy = y - cy;
        return within(dx * dx + dy * dy, r * r);
    };
    if (tl > 0 && x < s.left + tl && y < s.top + tl && !circle(s.left + tl, s.top + tl, tl))
        return false;
    if (tr > 0 && x > s.right - tr && y < s.top + tr && !circle(s.right - tr, s.top + tr, tr))
        return false;
    if (br > 0 && x > s.right - br && y > s.bottom - br && !circle(s.right - br, s.bottom - br, br))
        return false;
    if (bl > 0 && x < s.left + bl && y > s.bottom - bl && !circle(s.left + bl, s.bottom - bl, bl))
        return false;
    return true;
}

// std::floor and std::ceil are library calls on the baseline x86-64; these
// serve values well inside int's range.
int FloorInt(double v)
{
    const int i = static_cast<int>(v);
    return i > v ? i - 1 : i;
}

int CeilInt(double v)
{
    const int i = static_cast<int>(v);
    return i < v ? i + 1 : i;
}

// Skia's factor for one side: the side over the sum of its two radii, when smaller than what was found so far.
double SideScale(double a, double b, double side, double scale)
{
    const double sum = a + b;
    if (sum > side && sum > 0)
        return std::min(scale, side / sum);
    return scale;
}

} // namespace

bool RoundedRect::contains(double x, double y) const
{
    if (empty() || x < left || x > right || y < top || y > bottom)
        return false;
    return InsideCorners(*this, x, y, [](double d2, double r2) { return d2 <= r2; });
}

bool RoundedRect::containsStrictly(double x, double y) const
{
    if (empty() || x <= left || x >= right || y <= top || y >= bottom)
        return false;
    return InsideCorners(*this, x, y, [](double d2, double r2) { return d2 < r2; });
}

RoundedRect FittedRoundedRect(double left, double top, double right, double bottom, std::array<double, 4> radii)
{
    RoundedRect shape{left, top, right, bottom, {}};
    if (shape.empty())
        return shape;
    for (double& r : radii)
        r = std::max(r, 0.0);
    const double width = right - left;
    const double height = bottom - top;
    double scale = 1.0;
    scale = SideScale(radii[TopLeft], radii[TopRight], width, scale);
    scale = SideScale(radii[TopRight], radii[BottomRight], height, scale);
    scale = SideScale(radii[BottomRight], radii[BottomLeft], width, scale);
    scale = SideScale(radii[BottomLeft], radii[TopLeft], height, scale);
    for (std::size_t i = 0; i < radii.size(); ++i)
        shape.radii[i] = radii[i] * scale;
    return shape;
}

namespace {

// One row of a shape outside the band where only the sides count: its ends
// against the sides and the circles of the corners whose rows these are.
class CornerRow {
public:
    // Left only: the right-hand circles are left out, and with them the right end.
    CornerRow(const RoundedRect& shape, double py, bool strictly, bool leftOnly = false)
        : shape_(shape), strictly_(strictly)
    {
        const double tl = shape.radii[TopLeft];
        const double tr = shape.radii[TopRight];
        const double br = shape.radii[BottomRight];
        const double bl = shape.radii[BottomLeft];
        if (tl > 0 && py < shape.top + tl)
            add(tl, shape.left + tl, shape.top + tl - py, true);
        if (bl > 0 && py > shape.bottom - bl)
            add(bl, shape.left + bl, py - (shape.bottom - bl), true);
        if (leftOnly)
            return;
        if (tr > 0 && py < shape.top + tr)
            add(tr, shape.right - tr, shape.top + tr - py, false);
        if (br > 0 && py > shape.bottom - br)
            add(br, shape.right - br, py - (shape.bottom - br), false);
    }

    // Where the roots put the ends, before the exact test.
    double leftEstimate() const { return xl_; }
    double rightEstimate() const { return xr_; }

    bool insideLeft(int x) const
    {
        const double px = x + 0.5;
        if (strictly_ ? px <= shape_.left : px < shape_.left)
            return false;
        for (int k = 0; k < lefts_; ++k) {
            const Circle& c = leftCircles_[k];
            if (px < c.cx && !within((px - c.cx) * (px - c.cx) + c.dy2, c.r2))
                return false;
        }
        return true;
    }

    bool insideRight(int x) const
    {
        const double px = x + 0.5;
        if (strictly_ ? px >= shape_.right : px > shape_.right)
            return false;
        for (int k = 0; k < rights_; ++k) {
            const Circle& c = rightCircles_[k];
            if (px > c.cx && !within((px - c.cx) * (px - c.cx) + c.dy2, c.r2))
                return false;
        }
        return true;
    }

    // The first column from 0 to width inside on the left and the last from
    // -1 to width - 1 inside on the right, walked from a guess by the exact
    // test; the inside of a row is one run, so the walk ends where it should.
    int settleLeft(int first, int width) const
    {
        while (first < width && !insideLeft(first))
            ++first;
        while (first > 0 && insideLeft(first - 1))
            --first;
        return first;
    }

    int settleRight(int last, int width) const
    {
        while (last >= 0 && !insideRight(last))
            --last;
        while (last < width - 1 && insideRight(last + 1))
            ++last;
        return last;
    }

private:
    struct Circle {
        double cx, dy2, r2;
    };

    bool within(double d2, double r2) const { return strictly_ ? d2 < r2 : d2 <= r2; }

    void add(double r, double cx, double dy, bool left)
    {
        const double dy2 = dy * dy;
        const double reach = std::sqrt(std::max(r * r - dy2, 0.0));
        if (left) {
            leftCircles_[lefts_++] = {cx, dy2, r * r};
            xl_ = std::max(xl_, cx - reach);
        } else {
            rightCircles_[rights_++] = {cx, dy2, r * r};
            xr_ = std::min(xr_, cx + reach);
        }
    }

    const RoundedRect& shape_;
    bool strictly_;
    Circle leftCircles_[2];
    Circle rightCircles_[2];
    int lefts_ = 0;
    int rights_ = 0;
    double xl_ = shape_.left;
    double xr_ = shape_.right;
};

bool OutsideRows(const RoundedRect& shape, double py, bool strictly)
{
    return strictly ? (py <= shape.top || py >= shape.bottom) : (py < shape.top || py > shape.bottom);
}

bool BetweenCorners(const RoundedRect& shape, double py)
{
    return py >= shape.top + std::max(shape.radii[TopLeft], shape.radii[TopRight]) &&
           py <= shape.bottom - std::max(shape.radii[BottomLeft], shape.radii[BottomRight]);
}

// Between the corners the sides decide alone, exactly: x + 0.5 within [left, right].
PixelSpan SidesSpan(const RoundedRect& shape, int width, bool strictly)
{
    const double left = std::clamp(shape.left - 0.5, -2.0, width + 1.0);
    const double right = std::clamp(shape.right - 0.5, -2.0, width + 1.0);
    const int first = strictly ? FloorInt(left) + 1 : CeilInt(left);
    const int last = strictly ? CeilInt(right) - 1 : FloorInt(right);
    return {std::max(first, 0), std::min(last, width - 1)};
}

} // namespace

namespace {

// The roots are off by far less than this; only an end that falls on a pixel
// centre, where the root and the exact test could round apart, needs settling.
bool NearCentre(double end)
{
    const double fraction = end - FloorInt(end);
    return fraction < 1e-9 || fraction > 1 - 1e-9;
}

// A row among the corners: ends estimated from the roots, settled by the exact test.
int CornerRowFirst(const CornerRow& row, int width)
{
    const double leftEnd = std::clamp(row.leftEstimate() - 0.5, -1.0, static_cast<double>(width));
    const int first = std::max(0, CeilInt(leftEnd));
    return NearCentre(leftEnd) ? row.settleLeft(first, width) : first;
}

int CornerRowLast(const CornerRow& row, int width)
{
    const double rightEnd = std::clamp(row.rightEstimate() - 0.5, -1.0, static_cast<double>(width));
    const int last = std::min(width - 1, FloorInt(rightEnd));
    return NearCentre(rightEnd) ? row.settleRight(last, width) : last;
}

} // namespace

namespace {

bool WholeNumber(double v)
{
    return v == static_cast<double>(static_cast<long long>(v));
}

// Whether every number the row tests use is a whole or half pixel, so that
// they are exact and mirrored pixels give the very same answers.
bool OnHalfPixels(const RoundedRect& shape)
{
    const auto half = [](double v) { return std::abs(v) < 1e6 && WholeNumber(v * 2); };
    return half(shape.left) && half(shape.top) && half(shape.right) && half(shape.bottom) &&
           std::all_of(shape.radii.begin(), shape.radii.end(), half);
}

// The row that mirrors rows of the shape top to bottom (row y's twin is
// mirror - 1 - y), when the shape is its own mirror image that way; -1 when not.
int MirrorRows(const RoundedRect& shape)
{
    if (shape.radii[TopLeft] != shape.radii[BottomLeft] || shape.radii[TopRight] != shape.radii[BottomRight] ||
        !OnHalfPixels(shape) || !WholeNumber(shape.top + shape.bottom))
        return -1;
    return static_cast<int>(shape.top + shape.bottom);
}

// The same left to right, for a shape that lies wholly on the canvas so that
// no end of a row is cut off at one side and not the other.
int MirrorColumns(const RoundedRect& shape, int width)
{
    if (shape.radii[TopLeft] != shape.radii[TopRight] || shape.radii[BottomLeft] != shape.radii[BottomRight] ||
        !OnHalfPixels(shape) || !WholeNumber(shape.left + shape.right) || shape.left < 0 || shape.right > width)
        return -1;
    return static_cast<int>(shape.left + shape.right);
}

} // namespace

std::vector<PixelSpan> RowSpans(const RoundedRect& shape, int width, int height, bool strictly)
{
    std::vector<PixelSpan> spans(static_cast<std::size_t>(std::max(height, 0)));
    if (shape.empty() || width <= 0)
        return spans;
    const PixelSpan sides = SidesSpan(shape, width, strictly);
    // Row y and row mirrorRows - 1 - y lie the same distance from the top and
    // bottom edges; in a shape that is its own mirror image they are the same.
    // Likewise a row's last pixel mirrors its first.
    const int mirrorRows = MirrorRows(shape);
    const int mirrorColumns = MirrorColumns(shape, width);
    for (int y = 0; y < height; ++y) {
        const double py = y + 0.5;
        if (OutsideRows(shape, py, strictly))
            continue;
        PixelSpan& span = spans[static_cast<std::size_t>(y)];
        const int twin = mirrorRows - 1 - y;
        if (BetweenCorners(shape, py)) {
            span = sides;
        } else if (mirrorRows >= 0 && twin >= 0 && twin < y) {
            span = spans[static_cast<std::size_t>(twin)];
        } else if (mirrorColumns >= 0) {
            const CornerRow row(shape, py, strictly, true);
            span.first = CornerRowFirst(row, width);
            span.last = mirrorColumns - 1 - span.first;
        } else {
            const CornerRow row(shape, py, strictly);
            span = {CornerRowFirst(row, width), CornerRowLast(row, width)};
        }
    }
    return spans;
}

std::optional<std::vector<PixelSpan>> MovedRowSpans(const RoundedRect& shape, const RoundedRect& from,
                                                    const std::vector<PixelSpan>& fromSpans, int width, int height)
{
    // On whole and half pixels every number the point test uses is exact, so
    // a pixel lies inside the moved shape exactly when the pixel as far back
    // lies inside the other; off the canvas a clipped end would not move.
    const auto onCanvas = [&](const RoundedRect& r) {
        return !r.empty() && OnHalfPixels(r) && r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height;
    };
    const double dx = shape.left - from.left;
    const double dy = shape.top - from.top;
    if (shape.radii != from.radii || shape.right - from.right != dx || shape.bottom - from.bottom != dy ||
        !WholeNumber(dx) || !WholeNumber(dy) || !onCanvas(shape) || !onCanvas(from) ||
        fromSpans.size() != static_cast<std::size_t>(std::max(height, 0)))
        return std::nullopt;
    const int across = static_cast<int>(dx);
    const int down = static_cast<int>(dy);
    std::vector<PixelSpan> spans(fromSpans.size());
    for (int y = std::max(down, 0); y < std::min(height, height + down); ++y) {
        const PixelSpan& span = fromSpans[static_cast<std::size_t>(y - down)];
        if (!span.empty())
            spans[static_cast<std::size_t>(y)] = {span.first + across, span.last + across};
    }
    return spans;
}

RoundedRect StrokeOuter(const RoundedRect& path, double halfWidth)
{
    RoundedRect outer{path.left - halfWidth, path.top - halfWidth, path.right + halfWidth, path.bottom + halfWidth, {}};
    for (std::size_t i = 0; i < outer.radii.size(); ++i)
        outer.radii[i] = path.radii[i] > 0 ? path.radii[i] + halfWidth : 0;
    return outer;
}

RoundedRect StrokeInner(const RoundedRect& path, double halfWidth)
{
    RoundedRect inner{path.left + halfWidth, path.top + halfWidth, path.right - halfWidth, path.bottom - halfWidth, {}};
    for (std::size_t i = 0; i < inner.radii.size(); ++i)
        inner.radii[i] = std::max(path.radii[i] - halfWidth, 0.0);
    return inner;
}

DashedOutline::DashedOutline(const RoundedRect& path, double halfWidth, double dash, double gap)
    : halfWidth_(halfWidth), dash_(dash), period_(dash + gap), perPeriod_(period_ > 0 ? 1 / period_ : 0), path_(path)
{
    const double l = path.left;
    const double t = path.top;
    const double r = path.right;
    const double b = path.bottom;
    const double tl = path.radii[TopLeft];
    const double tr = path.radii[TopRight];
    const double br = path.radii[BottomRight];
    const double bl = path.radii[BottomLeft];
    const auto line = [](double x, double y, double ux, double uy, double length) {
        return Piece{Piece::Line, x, y, ux, uy, 0, 0, std::max(length, 0.0), 0, 0, 0, 0, 0, 0};
    };
    // An arc from the start direction to the end direction, clockwise on screen;
    // a square corner where the radius is 0.
    const auto corner = [](double cx, double cy, double r, double ux, double uy, double vx, double vy) {
        if (r > 0)
            return Piece{Piece::Arc, cx, cy, ux, uy, vx, vy, r * std::numbers::pi / 2, r, 0, 0, 0, 0, 0};
        // The square beyond the corner point lies along both directions at once.
        return Piece{Piece::SquareCorner, cx, cy, ux + vx, uy + vy, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    };
    std::vector<Piece> pieces = {
        line(l, b - bl, 0, -1, (b - bl) - (t + tl)), corner(l + tl, t + tl, tl, -1, 0, 0, -1),
        line(l + tl, t, 1, 0, (r - tr) - (l + tl)),  corner(r - tr, t + tr, tr, 0, -1, 1, 0),
        line(r, t + tr, 0, 1, (b - br) - (t + tr)),  corner(r - br, b - br, br, 1, 0, 0, 1),
        line(r - br, b, -1, 0, (r - br) - (l + bl)), corner(l + bl, b - bl, bl, 0, 1, -1, 0),
    };
    // Android's rectangle path (no corner rounded) starts at the top-left corner going right.
    const bool square = tl <= 0 && tr <= 0 && br <= 0 && bl <= 0;
    if (square)
        std::rotate(pieces.begin(), pieces.begin() + 2, pieces.end());
    for (Piece& piece : pieces) {
        piece.offset = length_;
        length_ += piece.length;
        // A line's far end, an arc's whole quarter circle, a corner's point.
        double x0 = piece.x, y0 = piece.y, x1 = piece.x, y1 = piece.y;
        if (piece.kind == Piece::Line) {
            x1 += piece.ux * piece.length;
            y1 += piece.uy * piece.length;
        } else if (piece.kind == Piece::Arc) {
            x1 += (piece.ux + piece.vx) * piece.radius;
            y1 += (piece.uy + piece.vy) * piece.radius;
        }
        piece.minX = std::min(x0, x1) - halfWidth;
        piece.maxX = std::max(x0, x1) + halfWidth;
        piece.minY = std::min(y0, y1) - halfWidth;
        piece.maxY = std::max(y0, y1) + halfWidth;
    }
    leftSideStart_ = pieces[square ? 6 : 0].offset;
    rightSideStart_ = pieces[square ? 2 : 4].offset;
    pieces_ = std::move(pieces);
    arcTurns_.resize(pieces_.size());
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        if (pieces_[i].kind == Piece::Arc)
            arcTurns_[i] = arcTurns(pieces_[i]);
    sidesOnlyTop_ = t + std::max({tl, tr, halfWidth});
    sidesOnlyBottom_ = b - std::max({bl, br, halfWidth});
}

bool DashedOutline::on(double position) const
{
    if (period_ <= 0 || dash_ >= period_)
        return true;
    // Positions come within one turn of the path either way; truncation
    // instead of std::fmod keeps this cheap enough for every stroke pixel.
    if (position < 0)
        position += length_;
    else if (position >= length_ && length_ > 0)
        position -= length_;
    position = std::max(position, 0.0);
    return position - static_cast<double>(static_cast<long long>(position * perPeriod_)) * period_ < dash_;
}

double DashedOutline::leftSidePosition(double y) const
{
    return leftSideStart_ + (path_.bottom - path_.radii[BottomLeft] - y);
}

double DashedOutline::rightSidePosition(double y) const
{
    return rightSideStart_ + (y - (path_.top + path_.radii[TopRight]));
}

bool DashedOutline::pieceCovers(const Piece& p, double x, double y) const
{
    if (x < p.minX || x > p.maxX || y < p.minY || y > p.maxY)
        return false;
    const double dx = x - p.x;
    const double dy = y - p.y;
    switch (p.kind) {
    case Piece::Line: {
        const double along = dx * p.ux + dy * p.uy;
        const double across = std::abs(dx * p.uy - dy * p.ux);
        return along >= 0 && along <= p.length && across <= halfWidth_ && on(p.offset + along);
    }
    case Piece::Arc: {
        const double a = dx * p.ux + dy * p.uy;
        const double b = dx * p.vx + dy * p.vy;
        if (a < 0 || b < 0)
            return false;
        const double distance = std::sqrt(a * a + b * b);
        return std::abs(distance - p.radius) <= halfWidth_ &&
               on(p.offset + p.radius * TurnAngle(static_cast<float>(b), static_cast<float>(a)));
    }
    case Piece::SquareCorner: {
        // The mitre fills the square outside the corner when a dash runs on through it.
        const double ox = dx * p.ux;
        const double oy = dy * p.uy;
        const double tiny = 1e-6;
        return ox >= 0 && oy >= 0 && ox <= halfWidth_ && oy <= halfWidth_ && on(p.offset - tiny) && on(p.offset + tiny);
    }
    }
    return false;
}

bool DashedOutline::covers(double x, double y) const
{
    for (const Piece& p : pieces_)
        if (x >= p.minX && x <= p.maxX && y >= p.minY && y <= p.maxY && pieceCovers(p, x, y))
            return true;
    return false;
}

namespace {

// Within this of a pixel centre an end of a run might round either way.
bool NearPixelCentre(double end)
{
    const double fraction = end - 0.5 - FloorInt(end - 0.5);
    return fraction < 1e-6 || fraction > 1 - 1e-6;
}

} // namespace

void DashedOutline::paintSpan(std::uint32_t* row, double y, int first, int last, double lo, double hi,
                              const Piece& piece, std::uint32_t colour) const
{
    // Pixels whose centres lie in [lo, hi]; only an end that falls close to a
    // centre is settled by the exact test, the rest is certain.
    const double from = std::clamp(lo, first - 1.0, last + 2.0);
    const double to = std::clamp(hi, first - 1.0, last + 2.0);
    int a = CeilInt(from - 0.5);
    int b = FloorInt(to - 0.5);
    const auto exact = [&](int x) {
        if (x >= first && x <= last && pieceCovers(piece, x + 0.5, y))
            row[x] = colour;
    };
    if (NearPixelCentre(from)) {
        exact(a - 1);
        exact(a);
        ++a;
    }
    if (NearPixelCentre(to)) {
        exact(b);
        exact(b + 1);
        --b;
    }
    a = std::max(a, first);
    b = std::min(b, last);
    if (a <= b)
        std::fill(row + a, row + b + 1, colour);
}

void DashedOutline::paintLine(std::uint32_t* row, double y, int first, int last, const Piece& p,
                              std::uint32_t colour) const
{
    const double dy = y - p.y;
    if (p.uy == 0) {
        // Along a row: the same arithmetic as the point test, which is exact here.
        if (std::abs(dy) > halfWidth_)
            return;
        const auto span = [&](double a0, double a1) {
            if (a0 > a1)
                return;
            if (p.ux > 0)
                paintSpan(row, y, first, last, p.x + a0, p.x + a1, p, colour);
            else
                paintSpan(row, y, first, last, p.x - a1, p.x - a0, p, colour);
        };
        if (period_ <= 0 || dash_ >= period_) {
            span(0, p.length);
            return;
        }
        // Each dash that meets the piece, as a stretch along it.
        const long long firstDash = static_cast<long long>(p.offset * perPeriod_) - 1;
        for (long long k = std::max(firstDash, 0LL);; ++k) {
            const double start = k * period_ - p.offset;
            if (start > p.length)
                break;
            span(std::max(start, 0.0), std::min(start + dash_, p.length));
        }
        // The piece's own ends, where the pattern wraps round the path's start.
        const double ends[2] = {p.x, p.x + p.ux * p.length};
        for (double end : ends) {
            const int x = FloorInt(end);
            for (int c = x - 1; c <= x + 1; ++c)
                if (c >= first && c <= last && pieceCovers(p, c + 0.5, y))
                    row[c] = colour;
        }
        return;
    }
    // Across a column: the position along the piece is the row's alone.
    const double along = dy * p.uy;
    if (along < 0 || along > p.length || !on(p.offset + along))
        return;
    paintSpan(row, y, first, last, p.x - halfWidth_, p.x + halfWidth_, p, colour);
}

void DashedOutline::paintRun(std::uint32_t* row, double y, int first, int last, std::uint32_t colour) const
{
    // Every piece that reaches the row paints what it covers of the run: the
    // straight ones as runs, the corners pixel by pixel.
    for (const Piece& p : pieces_) {
        if (y < p.minY || y > p.maxY)
            continue;
        if (p.kind == Piece::Line) {
            paintLine(row, y, first, last, p, colour);
            continue;
        }
        const int from = std::max(first, FloorInt(p.minX));
        const int to = std::min(last, CeilInt(p.maxX));
        if (p.kind == Piece::Arc) {
            paintArc(row, y, from, to, p, colour);
            continue;
        }
        for (int x = from; x <= to; ++x)
            if (pieceCovers(p, x + 0.5, y))
                row[x] = colour;
    }
}

namespace {

// TurnAngle lies within 2.1e-4 radians of the true angle (2.03e-4 measured at
// worst): a pixel whose angle is farther than this from a turn of the dash
// pattern is on the side of it where the point test puts it.
constexpr double AngleSlack = 5e-4;
// The point test's distances from an arc's centre are off by far less.
constexpr double RadiusSlack = 1e-7;

} // namespace

DashedOutline::ArcTurns DashedOutline::arcTurns(const Piece& arc) const
{
    // Every position within reach of the arc where on() may change: the ends
    // of each period's dash, also where the pattern wraps round the path's start.
    const double reach = 2 * AngleSlack * arc.radius;
    const double from = arc.offset - reach;
    const double to = arc.offset + arc.length + reach;
    std::vector<double> positions;
    if (period_ > 0 && dash_ < period_) {
        const auto add = [&](double position) {
            if (position >= from && position <= to)
                positions.push_back(position);
        };
        add(0);
        add(length_);
        for (double base : {-length_, 0.0, length_})
            for (double k = std::floor((from - base) / period_); base + k * period_ <= to; ++k) {
                add(base + k * period_);
                add(base + k * period_ + dash_);
            }
        std::sort(positions.begin(), positions.end());
    }
    // Whether the pattern is on between each two; where it is on (or off) on
    // both sides of a place, that place is no turn (the pattern's own
    // positions on the far side of a wrap are among them).
    std::vector<unsigned char> onByAngle;
    std::size_t n = 0;
    for (std::size_t j = 0; j <= positions.size(); ++j) {
        const bool now = on(((j == 0 ? from : positions[j - 1]) + (j == positions.size() ? to : positions[j])) / 2);
        if (j > 0 && now == (onByAngle.back() != 0))
            continue;
        if (j > 0)
            positions[n++] = positions[j - 1];
        onByAngle.push_back(now);
    }

    // Along the start direction the running coordinate is the fixed one times
    // cot t, which shrinks as t grows; along the end direction, times tan t.
    const bool alongStart = arc.uy == 0;
    // One tangent per turn; those of the slack's ends by the sum formula.
    const double infinity = std::numeric_limits<double>::infinity();
    const double slackTan = std::tan(AngleSlack);
    const auto tanOf = [&](double t) {
        return t <= 0 ? 0.0 : t >= std::numbers::pi / 2 ? infinity : std::tan(t);
    };
    const auto turned = [&](double tan, double by) { // tan of the angle plus or minus the slack, kept in the quarter
        if (tan == infinity)
            return by > 0 ? infinity : 1 / slackTan;
        const double below = 1 - by * tan * slackTan;
        return below <= 0 ? infinity : std::max((tan + by * slackTan) / below, 0.0);
    };
    const auto cot = [infinity](double tan) { return tan == 0 ? infinity : tan == infinity ? 0.0 : 1 / tan; };
    ArcTurns turns;
    turns.mid.reserve(n);
    turns.lo.reserve(n);
    turns.hi.reserve(n);
    turns.on.reserve(n + 1);
    turns.on.push_back(alongStart ? onByAngle[n] : onByAngle[0]);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = alongStart ? n - 1 - i : i;
        const double tan = tanOf((positions[j] - arc.offset) / arc.radius);
        if (alongStart) {
            turns.mid.push_back(cot(tan));
            turns.lo.push_back(cot(turned(tan, 1)));
            turns.hi.push_back(cot(turned(tan, -1)));
            turns.on.push_back(onByAngle[j]);
        } else {
            turns.mid.push_back(tan);
            turns.lo.push_back(turned(tan, -1));
            turns.hi.push_back(turned(tan, 1));
            turns.on.push_back(onByAngle[j + 1]);
        }
    }
    return turns;
}

void DashedOutline::paintArc(std::uint32_t* row, double y, int first, int last, const Piece& p,
                             std::uint32_t colour) const
{
    // The row fixes one of the point test's two coordinates (worked out as
    // it works it out) and the other runs along the row: the row crosses the
    // band between the circles and the dash pattern's turns at a few places,
    // worked out from the fixed one. Between them every pixel is as its
    // neighbours; only those close to a crossing take the point test.
    if (first > last)
        return;
    const bool alongStart = p.uy == 0;
    const double dy = y - p.y;
    const double fixed = alongStart ? dy * p.vy : dy * p.uy;
    const double sign = alongStart ? p.ux : p.vx;
    const double outer = p.radius + halfWidth_;
    const double inner = p.radius - halfWidth_;
    if (fixed < 0 || fixed >= outer + RadiusSlack)
        return; // beyond the arc's quarter or its band
    constexpr int MostTurns = 120;
    // Near the centre's own row and where a circle touches the row the
    // crossings crowd together; a tiny arc has few pixels anyway.
    if (p.radius < 1 || fixed < 1e-3 || fixed > outer - RadiusSlack || std::abs(fixed - inner) < RadiusSlack) {
        paintArcPixels(row, y, first, last, p, colour);
        return;
    }
    const ArcTurns& turns = arcTurns_[static_cast<std::size_t>(&p - pieces_.data())];
    const auto reach = [fixed](double radius) { return std::sqrt(radius * radius - fixed * fixed); };
    enum Kind : unsigned char { Enter, Leave, Turn };
    struct Crossing {
        double at, lo, hi; // the running coordinate there, and the stretch left to the point test
        Kind kind;
        std::size_t turn;
    };
    const Crossing enter = inner > fixed ? Crossing{reach(inner), reach(inner - RadiusSlack),
                                                    reach(inner + RadiusSlack), Enter, 0}
                                         : Crossing{0, -1e-9, 1e-9, Enter, 0}; // the band starts at the quarter's edge
    const Crossing leave{reach(outer), reach(outer - RadiusSlack), reach(outer + RadiusSlack), Leave, 0};
    const std::size_t firstTurn = static_cast<std::size_t>(
        std::partition_point(turns.hi.begin(), turns.hi.end(), [&](double r) { return r * fixed < enter.lo; }) -
        turns.hi.begin());
    const std::size_t endTurn = std::max(
        firstTurn, static_cast<std::size_t>(std::partition_point(turns.lo.begin(), turns.lo.end(),
                                                                 [&](double r) { return r * fixed <= leave.hi; }) -
                                            turns.lo.begin()));
    if (endTurn - firstTurn > MostTurns) {
        paintArcPixels(row, y, first, last, p, colour);
        return;
    }

    // The crossings in the order the running coordinate grows, and whether
    // the pixels after each are painted.
    Crossing crossings[MostTurns + 2];
    int count = 0;
    bool entered = false;
    bool left = false;
    for (std::size_t j = firstTurn; j < endTurn; ++j) {
        const double at = turns.mid[j] * fixed;
        if (!entered && enter.at <= at) {
            crossings[count++] = enter;
            entered = true;
        }
        if (!left && leave.at <= at) {
            crossings[count++] = leave;
            left = true;
        }
        crossings[count++] = {at, turns.lo[j] * fixed, turns.hi[j] * fixed, Turn, j};
    }
    if (!entered)
        crossings[count++] = enter;
    if (!left)
        crossings[count++] = leave;
    bool painted[MostTurns + 3];
    painted[0] = false;
    bool inBand = false;
    bool dashOn = turns.on[firstTurn] != 0;
    int zoneFirst[MostTurns + 2];
    int zoneLast[MostTurns + 2];
    const double lowest = first - 2.0;
    const double highest = last + 2.0;
    for (int i = 0; i < count; ++i) {
        const Crossing& c = crossings[i];
        inBand = c.kind == Enter ? true : c.kind == Leave ? false : inBand;
        dashOn = c.kind == Turn ? turns.on[c.turn + 1] != 0 : dashOn;
        painted[i + 1] = inBand && dashOn;
        // The pixels whose centres lie in the stretch, never fewer.
        double a = std::clamp(p.x + sign * c.lo - 0.5, lowest, highest);
        double b = std::clamp(p.x + sign * c.hi - 0.5, lowest, highest);
        if (a > b)
            std::swap(a, b);
        zoneFirst[i] = CeilInt(a - 1e-9);
        zoneLast[i] = FloorInt(b + 1e-9);
    }
    if (sign < 0) {
        // Left to right along the row is the other way.
        std::reverse(zoneFirst, zoneFirst + count);
        std::reverse(zoneLast, zoneLast + count);
        std::reverse(painted, painted + count + 1);
    }
    // A stretch that reaches back over an earlier one ends the run before it there.
    for (int i = count - 2; i >= 0; --i)
        zoneFirst[i] = std::min(zoneFirst[i], zoneFirst[i + 1]);
    int cursor = first;
    for (int i = 0;; ++i) {
        const int end = i < count ? std::min(zoneFirst[i] - 1, last) : last;
        if (painted[i] && cursor <= end)
            std::fill(row + cursor, row + end + 1, colour);
        if (i == count)
            break;
        for (int x = std::max(zoneFirst[i], first); x <= std::min(zoneLast[i], last); ++x)
            if (pieceCovers(p, x + 0.5, y))
                row[x] = colour;
        cursor = std::max(cursor, zoneLast[i] + 1);
    }
}

void DashedOutline::paintArcPixels(std::uint32_t* row, double y, int first, int last, const Piece& p,
                                   std::uint32_t colour) const
{
    // The point test's own arithmetic, step for step, without its branches and
    // in stages of one number type each, so that the compiler can work on
    // several pixels at once and every answer is the same as the point test's.
    constexpr int Chunk = 32;
    const double always = period_ <= 0 || dash_ >= period_ ? 1.0 : 0.0;
    const double dy = y - p.y;
    for (int start = first; start <= last; start += Chunk) {
        const int count = std::min(Chunk, last - start + 1);
        double centres[Chunk];
        for (int i = 0; i < count; ++i)
            centres[i] = start + i + 0.5;
        double inside[Chunk]; // 1 where the point lies on the arc's band, else 0
        double as[Chunk];
        double bs[Chunk];
        for (int i = 0; i < count; ++i) {
            const double x = centres[i];
            const double dx = x - p.x;
            const double a = dx * p.ux + dy * p.uy;
            const double b = dx * p.vx + dy * p.vy;
            const double distance = std::sqrt(a * a + b * b);
            const bool band =
                (x >= p.minX) & (x <= p.maxX) & (a >= 0) & (b >= 0) & (std::abs(distance - p.radius) <= halfWidth_);
            inside[i] = band ? 1.0 : 0.0;
            as[i] = a;
            bs[i] = b;
        }
        float fa[Chunk];
        float fb[Chunk];
        for (int i = 0; i < count; ++i) {
            fa[i] = static_cast<float>(as[i]);
            fb[i] = static_cast<float>(bs[i]);
        }
        float angles[Chunk];
        for (int i = 0; i < count; ++i)
            angles[i] = TurnAngle(fb[i], fa[i]);
        double turned[Chunk];
        for (int i = 0; i < count; ++i)
            turned[i] = p.offset + p.radius * static_cast<double>(angles[i]);
        double dashOn[Chunk]; // 1 where the pattern is on, else 0
        for (int i = 0; i < count; ++i) {
            const double t = turned[i];
            const bool below = t < 0;
            const bool beyond = !below & (t >= length_) & (length_ > 0);
            double position = beyond ? t - length_ : t;
            position = below ? t + length_ : position;
            position = std::max(position, 0.0);
            // Positions are far inside int's range, where its truncation is the same as long long's.
            const double periods = static_cast<double>(static_cast<int>(position * perPeriod_));
            dashOn[i] = position - periods * period_ < dash_ ? 1.0 : always;
        }
        for (int i = 0; i < count; ++i)
            if (inside[i] * dashOn[i] != 0)
                row[start + i] = colour;
    }
}
