/*
 * Holds a picture as 32-bit pixels, row by row, and draws into it with every write clipped to the
 * buffer: gradient fills, one-pixel lines and rounded-rectangle outlines. A ColourValue keeps red
 * in its lowest byte, while the buffer holds QImage's RGB32 layout with blue lowest; ToRgb32 and
 * pixel convert between the two. Drawing writes the cached pen pixel, which only setPenColour and
 * setDrawMode refresh. RoundRectShape works out per row how far the corners pull the outline in,
 * and roundRect turns that into runs and columns.
 */
#include "core/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Keeps the squared corner sizes within 64-bit arithmetic; no screen is this wide.
constexpr int LargestEllipse = 32767;

// One channel of a blend, num / den of the way from a to b, rounded half away from a.
int BlendChannel(int a, int b, int num, int den)
{
    const std::int64_t diff = b - a;
    // Integer division cuts toward zero, so adding den for a rise and subtracting it for a fall
    // rounds half away from a: from 0 to 255 at 1 of 2 gives 512 / 4 = 128, and from 255 to 0
    // gives 255 - 128 = 127.
    const std::int64_t twice = 2 * diff * num + (diff >= 0 ? den : -den);
    return a + static_cast<int>(twice / (2 * static_cast<std::int64_t>(den)));
}

ColourValue Blend(ColourValue a, ColourValue b, int num, int den)
{
    return ColourFromRgb(BlendChannel(a & 0xFF, b & 0xFF, num, den),
                         BlendChannel((a >> 8) & 0xFF, (b >> 8) & 0xFF, num, den),
                         BlendChannel((a >> 16) & 0xFF, (b >> 16) & 0xFF, num, den));
}

} // namespace

RoundRectShape::RoundRectShape(const PixelRect& rect, int ellipseWidth, int ellipseHeight) : rect_(rect)
{
    if (empty())
        return;
    // Corner sizes are held between 0 and the rectangle's own size; a zero in either makes both
    // zero, which gives square corners and no stored corner rows.
    ellipseWidth_ = std::clamp(ellipseWidth, 0, std::min(rect.width(), LargestEllipse));
    ellipseHeight_ = std::clamp(ellipseHeight, 0, std::min(rect.height(), LargestEllipse));
    if (ellipseWidth_ == 0 || ellipseHeight_ == 0)
        ellipseWidth_ = ellipseHeight_ = 0;
    // Only the upper half of the corner is stored, rounded up: a corner height of 5 keeps rows 0
    // to 2, and inset mirrors them for the bottom edge.
    const int cornerRows = (ellipseHeight_ + 1) / 2;
    cornerInsets_.reserve(static_cast<std::size_t>(cornerRows));
    for (int row = 0; row < cornerRows; ++row)
        cornerInsets_.push_back(cornerInset(row));
}

int RoundRectShape::cornerInset(int rowFromEdge) const
{
    // A pixel belongs to the corner when its centre lies inside the ellipse:
    // (2x+1-w)^2 h^2 + (2y+1-h)^2 w^2 <= w^2 h^2. Find the first such x of the row.
    const std::int64_t w = ellipseWidth_;
    const std::int64_t h = ellipseHeight_;
    const std::int64_t dy = 2 * static_cast<std::int64_t>(rowFromEdge) + 1 - h;
    // For the stored rows |dy| stays below h, so room is positive.
    const std::int64_t room = w * w * (h * h - dy * dy);
    // The largest |2x+1-w| allowed: the root in floating point, then made exact.
    std::int64_t span = static_cast<std::int64_t>(std::sqrt(static_cast<double>(room)) / static_cast<double>(h));
    while (span > 0 && span * span * h * h > room)
        --span;
    while ((span + 1) * (span + 1) * h * h <= room)
        ++span;
    // The two loops above correct the floating-point root in either direction. 2x+1-w always has
    // the parity of w-1, so an unreachable span is lowered by one: for a 4 by 4 corner, row 0 has
    // room 112 and span 2, lowered to 1, so its inset is (3 - 1) / 2 = 1, while row 1 has span 3
    // and inset 0.
    if ((span - (w - 1)) % 2 != 0)
        --span;
    return static_cast<int>(std::max<std::int64_t>(0, (w - 1 - span) / 2));
}

int RoundRectShape::inset(int y) const
{
    // -1 marks a row outside the shape.
    if (empty() || y < rect_.top || y >= rect_.bottom)
        return -1;
    const int fromTop = y - rect_.top;
    const int fromBottom = rect_.bottom - 1 - y;
    const int cornerRows = static_cast<int>(cornerInsets_.size());
    int result = 0;
    if (fromTop < cornerRows)
        result = cornerInsets_[static_cast<std::size_t>(fromTop)];
    // A row that lies in both the top and the bottom corner band takes the larger inset.
    if (fromBottom < cornerRows)
        result = std::max(result, cornerInsets_[static_cast<std::size_t>(fromBottom)]);
    return result;
}

OutlineRow RoundRectShape::outlineRow(int y) const
{
    const int own = inset(y);
    const int first = rect_.left + own;
    const int last = rect_.right - 1 - own;
    if (y == rect_.top || y == rect_.bottom - 1)
        return {first, last, first, last};
    // Pixels whose neighbour above or below lies outside the shape.
    const int reach = std::max({own, inset(y - 1) - 1, inset(y + 1) - 1});
    // The runs are held inside first..last, so on narrow rows they overlap instead of crossing.
    return {first, std::min(rect_.left + reach, last), std::max(rect_.right - 1 - reach, first), last};
}

Canvas::Canvas(int width, int height, ColourValue background) : background_(background & 0xFFFFFF)
{
    resize(width, height);
    updatePenPixel();
}

std::uint32_t Canvas::ToRgb32(ColourValue colour)
{
    const auto value = static_cast<std::uint32_t>(colour);
    // Swaps red and blue and sets full alpha: 0x0000FF, pure red as a ColourValue, becomes
    // 0xFFFF0000.
    return 0xFF000000u | ((value & 0xFFu) << 16) | (value & 0xFF00u) | ((value >> 16) & 0xFFu);
}

void Canvas::resize(int width, int height)
{
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    rgb_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), ToRgb32(background_));
}

void Canvas::clear()
{
    std::fill(rgb_.begin(), rgb_.end(), ToRgb32(background_));
}

ColourValue Canvas::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    const std::uint32_t rgb = rgb_[static_cast<std::size_t>(y) * width_ + x];
    return static_cast<ColourValue>(((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16));
}

void Canvas::setPixel(int x, int y, ColourValue colour)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    rgb_[static_cast<std::size_t>(y) * width_ + x] = ToRgb32(colour);
}

void Canvas::setPenColour(ColourValue colour)
{
    penColour_ = colour & 0xFFFFFF;
    updatePenPixel();
}

void Canvas::setDrawMode(DrawMode mode)
{
    drawMode_ = mode;
    updatePenPixel();
}

// The inverse pen writes the complement of the pen colour, not of the pixel under it: pen 0x00FF00
// writes 0xFF00FF.
void Canvas::updatePenPixel()
{
    // Both modes give every touched pixel the same value, whatever it held.
    penPixel_ = ToRgb32(drawMode_ == DrawMode::InversePen ? ~penColour_ & 0xFFFFFF : penColour_);
}

void Canvas::plot(int x, int y)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    rgb_[static_cast<std::size_t>(y) * width_ + x] = penPixel_;
}

void Canvas::penRun(int y, int first, int last)
{
    if (y < 0 || y >= height_)
        return;
    first = std::max(first, 0);
    last = std::min(last, width_ - 1);
    if (first > last)
        return;
    const auto row = rgb_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
    std::fill(row + first, row + last + 1, penPixel_);
}

void Canvas::penColumn(int x, int first, int last)
{
    if (x < 0 || x >= width_)
        return;
    first = std::max(first, 0);
    last = std::min(last, height_ - 1);
    for (int y = first; y <= last; ++y)
        rgb_[static_cast<std::size_t>(y) * width_ + x] = penPixel_;
}

void Canvas::fillGradient(const PixelRect& rect, GradientDirection direction, ColourValue start,
                          std::optional<ColourValue> centre, ColourValue end)
{
    const bool horizontal = direction == GradientDirection::LeftToRight || direction == GradientDirection::RightToLeft;
    const bool reversed = direction == GradientDirection::RightToLeft || direction == GradientDirection::BottomToTop;
    // Any other direction value draws nothing.
    if (!horizontal && direction != GradientDirection::TopToBottom && direction != GradientDirection::BottomToTop)
        return;
    const int left = std::max(rect.left, 0);
    const int right = std::min(rect.right, width_);
    const int top = std::max(rect.top, 0);
    const int bottom = std::min(rect.bottom, height_);
    if (left >= right || top >= bottom)
        return;

    // Colour at step k of n from the start edge; the edges get the start and end colours exactly.
    const int steps = horizontal ? rect.width() : rect.height();
    const auto colourAt = [&](int k) -> std::uint32_t {
        const int last = steps - 1;
        if (last <= 0)
            return ToRgb32(start);
        if (!centre)
            return ToRgb32(Blend(start, end, k, last));
        // With a centre colour the first half blends start to centre and the second half centre to
        // end: for 5 steps, k 0 gives start, k 2 the centre and k 4 the end, while a 1-step
        // rectangle gets start.
        if (2 * k <= last)
            return ToRgb32(Blend(start, *centre, 2 * k, last));
        return ToRgb32(Blend(*centre, end, 2 * k - last, last));
    };

    if (horizontal) {
        std::vector<std::uint32_t> row(static_cast<std::size_t>(right - left));
        for (int x = left; x < right; ++x)
            row[x - left] = colourAt(reversed ? rect.right - 1 - x : x - rect.left);
        for (int y = top; y < bottom; ++y)
            std::copy(row.begin(), row.end(), rgb_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + left);
        return;
    }
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t value = colourAt(reversed ? rect.bottom - 1 - y : y - rect.top);
        const auto row = rgb_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
        std::fill(row + left, row + right, value);
    }
}

void Canvas::roundRect(const PixelRect& rect, int ellipseWidth, int ellipseHeight)
{
    const RoundRectShape shape(rect, ellipseWidth, ellipseHeight);
    if (shape.empty())
        return;
    const auto outlineRows = [&](int from, int to) {
        for (int y = std::max(from, 0); y < std::min(to, height_); ++y) {
            const OutlineRow row = shape.outlineRow(y);
            // Side runs that touch or overlap are drawn as one run, which also covers the top and
            // bottom rows.
            if (row.leftLast + 1 >= row.rightFirst) {
                penRun(y, row.leftFirst, row.rightLast);
            } else {
                penRun(y, row.leftFirst, row.leftLast);
                penRun(y, row.rightFirst, row.rightLast);
            }
        }
    };
    // Between the corner bands the outline is the two sides.
    const int middleTop = rect.top + shape.cornerBand();
    const int middleBottom = rect.bottom - shape.cornerBand();
    if (middleTop >= middleBottom) {
        outlineRows(rect.top, rect.bottom);
        return;
    }
    outlineRows(rect.top, middleTop);
    penColumn(rect.left, middleTop, middleBottom - 1);
    penColumn(rect.right - 1, middleTop, middleBottom - 1);
    outlineRows(middleBottom, rect.bottom);
}

void Canvas::line(int x1, int y1, int x2, int y2)
{
    // Straight lines leave out the end point just as the general case does: line(0, 0, 3, 0) sets
    // x 0 to 2.
    if (y1 == y2) {
        if (x1 < x2)
            penRun(y1, x1, x2 - 1);
        else if (x1 > x2)
            penRun(y1, x2 + 1, x1);
        return;
    }
    if (x1 == x2) {
        if (y1 < y2)
            penColumn(x1, y1, y2 - 1);
        else
            penColumn(x1, y2 + 1, y1);
        return;
    }
    // Steps along the longer axis; the other coordinate is rounded half away from the start.
    const std::int64_t dx = static_cast<std::int64_t>(x2) - x1;
    const std::int64_t dy = static_cast<std::int64_t>(y2) - y1;
    const std::int64_t steps = std::max(std::llabs(dx), std::llabs(dy));
    const auto along = [steps](std::int64_t from, std::int64_t delta, std::int64_t k) {
        // From (0, 0) to (3, 1): steps is 3, and y at k 0, 1 and 2 is 3/6, 5/6 and 7/6 rounded
        // down, giving the points (0, 0), (1, 0) and (2, 1).
        const std::int64_t twice = 2 * std::llabs(delta) * k + steps;
        const std::int64_t offset = twice / (2 * steps);
        return static_cast<int>(from + (delta < 0 ? -offset : offset));
    };
    for (std::int64_t k = 0; k < steps; ++k)
        plot(along(x1, dx, k), along(y1, dy, k));
}

QImage Canvas::image() const
{
    if (rgb_.empty())
        return {};
    // QImage wraps the buffer without copying it, so the image stays valid only while the canvas
    // is neither resized nor destroyed, and later drawing shows through it.
    return QImage(reinterpret_cast<const uchar*>(rgb_.data()), width_, height_, width_ * 4, QImage::Format_RGB32);
}

FileWriteResult Canvas::savePng(const QString& path) const
{
    return ReplaceFileWithPng(path, image());
}
