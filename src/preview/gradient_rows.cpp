#include "preview/gradient_rows.h"

#include "preview/turn_angle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

int Channel(ColourValue colour, int shift)
{
    return static_cast<int>((colour >> shift) & 0xFFu);
}

// The blend num/den of the way from a to b, each channel rounded to nearest.
std::uint32_t Blend(ColourValue a, ColourValue b, double fraction)
{
    const auto mix = [&](int shift) {
        // Never negative, so truncation rounds; std::floor would be a library call here.
        const double value = Channel(a, shift) + (Channel(b, shift) - Channel(a, shift)) * fraction;
        return std::clamp(static_cast<int>(value + 0.5), 0, 255);
    };
    // Straight to the canvas's 0xFFRRGGBB words: red is the colour value's low byte.
    return 0xFF000000u | static_cast<std::uint32_t>(mix(0)) << 16 | static_cast<std::uint32_t>(mix(8)) << 8 |
           static_cast<std::uint32_t>(mix(16));
}

// The colours Blend() gives at each of the positions t (0 to 1 along the
// gradient, through the centre colour when there is one), worked out for all
// of them at once without branches, so that the compiler can blend several
// at once; each is the very value Blend() gives.
std::vector<std::uint32_t> ColoursAt(const GradientFill& fill, const std::vector<double>& t)
{
    const std::size_t count = t.size();
    std::vector<std::uint32_t> colours(count, 0xFF000000u);
    const ColourValue centre = fill.centre.value_or(fill.end);
    for (int shift : {0, 8, 16}) {
        const int start = Channel(fill.start, shift);
        const int middle = Channel(centre, shift);
        const int end = Channel(fill.end, shift);
        // Red, the colour value's low byte, goes to the canvas word's third byte.
        const int to = 16 - shift;
        std::uint32_t* out = colours.data();
        const double* at = t.data();
        if (!fill.centre) {
            for (std::size_t i = 0; i < count; ++i) {
                const double value = start + (end - start) * at[i];
                out[i] |= static_cast<std::uint32_t>(std::clamp(static_cast<int>(value + 0.5), 0, 255)) << to;
            }
            continue;
        }
        for (std::size_t i = 0; i < count; ++i) {
            const bool firstHalf = at[i] <= 0.5;
            const double fraction = firstHalf ? 2 * at[i] : 2 * at[i] - 1;
            const int from = firstHalf ? start : middle;
            const int towards = firstHalf ? middle : end;
            const double value = from + (towards - from) * fraction;
            out[i] |= static_cast<std::uint32_t>(std::clamp(static_cast<int>(value + 0.5), 0, 255)) << to;
        }
    }
    return colours;
}

// The gradient line of a linear gradient: Android's GradientDrawable takes
// its ends from the rectangle's edges or corners by the angle, so that a
// diagonal runs corner to corner whatever the rectangle's proportions.
struct GradientLine {
    double x0, y0, x1, y1;
};

GradientLine LineFor(int angle, const RoundedRect& r)
{
    switch (((angle % 360) + 360) % 360) {
    case 0:
        return {r.left, r.top, r.right, r.top};
    case 45:
        return {r.left, r.bottom, r.right, r.top};
    case 90:
        return {r.left, r.bottom, r.left, r.top};
    case 135:
        return {r.right, r.bottom, r.left, r.top};
    case 180:
        return {r.right, r.top, r.left, r.top};
    case 225:
        return {r.right, r.top, r.left, r.bottom};
    case 270:
        return {r.left, r.top, r.left, r.bottom};
    default: // 315, and Android's own fallback
        return {r.left, r.top, r.right, r.bottom};
    }
}

inline int TableIndex(float value)
{
    return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(GradientRows::Steps - 1)));
}

} // namespace

GradientRows::GradientRows(const GradientFill& fill, const RoundedRect& area, int canvasWidth, int canvasHeight)
{
    constexpr double last = Steps - 1;
    const auto colourAt = [&fill](double t) {
        if (!fill.centre)
            return Blend(fill.start, fill.end, t);
        return t <= 0.5 ? Blend(fill.start, *fill.centre, 2 * t) : Blend(*fill.centre, fill.end, 2 * t - 1);
    };
    const auto makeRamp = [&] {
        ramp_.resize(Steps);
        for (int i = 0; i < Steps; ++i)
            ramp_[i] = colourAt(i / last);
    };
    cx_ = static_cast<float>((area.left + area.right) / 2);
    cy_ = static_cast<float>((area.top + area.bottom) / 2);
    switch (fill.kind) {
    case GradientKind::Radial:
        makeRamp();
        mode_ = Mode::Radial;
        // Android gives a radius of 0 a tiny one instead.
        scale_ = static_cast<float>(last / (fill.radius > 0 ? fill.radius : 0.001));
        return;
    case GradientKind::Sweep:
        makeRamp();
        mode_ = Mode::Sweep;
        scale_ = static_cast<float>(last / (2 * std::numbers::pi));
        return;
    case GradientKind::Linear:
        break;
    }
    // The ends run through the centres of the outermost pixels rather than
    // along the very edges, so that those pixels show the start and end
    // colours themselves, as the canvas's own fills always have; that is half
    // a pixel from where Android puts them.
    RoundedRect sampled = area;
    sampled.left += 0.5;
    sampled.top += 0.5;
    sampled.right = std::max(sampled.left, sampled.right - 0.5);
    sampled.bottom = std::max(sampled.top, sampled.bottom - 0.5);
    const GradientLine line = LineFor(fill.angle, sampled);
    const double dx = line.x1 - line.x0;
    const double dy = line.y1 - line.y0;
    const double length2 = dx * dx + dy * dy;
    if (length2 > 0) {
        ax_ = static_cast<float>(dx / length2 * last);
        ay_ = static_cast<float>(dy / length2 * last);
        c_ = static_cast<float>(-(line.x0 * dx + line.y0 * dy) / length2 * last + 0.5);
    } else {
        c_ = 0.5f;
    }
    // A gradient that changes only across or only down needs one colour per
    // column or per row, each blended exactly; any other needs the table.
    if (ay_ == 0) {
        mode_ = Mode::Across;
        const int columns = std::max(canvasWidth, 0);
        std::vector<double> t(static_cast<std::size_t>(columns));
        for (int x = 0; x < columns; ++x)
            t[x] = std::clamp((ax_ * (x + 0.5f) + c_ - 0.5f) / last, 0.0, 1.0);
        across_ = ColoursAt(fill, t);
    } else if (ax_ == 0) {
        mode_ = Mode::Down;
        const int rows = std::max(canvasHeight, 0);
        std::vector<double> t(static_cast<std::size_t>(rows));
        for (int y = 0; y < rows; ++y)
            t[y] = std::clamp((ay_ * (y + 0.5f) + c_ - 0.5f) / last, 0.0, 1.0);
        down_ = ColoursAt(fill, t);
    } else {
        makeRamp();
    }
}

void GradientRows::paint(std::uint32_t* row, int y, int first, int last) const
{
    if (first > last)
        return;
    const float py = y + 0.5f;
    switch (mode_) {
    case Mode::Across:
        std::copy(across_.begin() + first, across_.begin() + last + 1, row + first);
        return;
    case Mode::Down:
        std::fill(row + first, row + last + 1, down_[y]);
        return;
    case Mode::Linear:
    case Mode::Radial:
    case Mode::Sweep: {
        // In chunks: first the table positions, a loop the compiler can run on
        // several pixels at once, then the colours.
        constexpr int Chunk = 64;
        float position[Chunk];
        const float dy = py - cy_;
        const float dy2 = dy * dy;
        for (int from = first; from <= last; from += Chunk) {
            const int count = std::min(Chunk, last - from + 1);
            int index[Chunk];
            const float dx0 = from + 0.5f - cx_;
            if (mode_ == Mode::Linear) {
                const float base = ay_ * py + c_ + ax_ * (from + 0.5f);
                for (int i = 0; i < count; ++i)
                    position[i] = base + ax_ * i;
            } else if (mode_ == Mode::Radial) {
                for (int i = 0; i < count; ++i) {
                    const float dx = dx0 + i;
                    position[i] = std::sqrt(dx * dx + dy2) * scale_ + 0.5f;
                }
            } else {
                for (int i = 0; i < count; ++i)
                    position[i] = TurnAngle(dy, dx0 + i) * scale_ + 0.5f;
            }
            for (int i = 0; i < count; ++i)
                index[i] = TableIndex(position[i]);
            for (int i = 0; i < count; ++i)
                row[from + i] = ramp_[index[i]];
        }
        return;
    }
    }
}
