#include "preview/gradient_rows.h"

#include "preview/pixel_blend.h"
#include "preview/turn_angle.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace {

// The gradient's colours as paint words (see pixel_blend.h), whose channels
// lie where the canvas wants them.
struct Stops {
    std::uint32_t start, centre, end;
};

Stops StopsOf(const GradientFill& fill)
{
    return {PaintWord(fill.start), PaintWord(fill.centre.value_or(fill.end)), PaintWord(fill.end)};
}

int Channel(std::uint32_t word, int shift)
{
    return static_cast<int>((word >> shift) & 0xFFu);
}

// The channels that change along a gradient: alpha too unless every colour
// is opaque, when it stays 255.
std::span<const int> BlendedShifts(bool opaque)
{
    static constexpr int Shifts[] = {0, 8, 16, 24};
    return std::span<const int>(Shifts, opaque ? 3 : 4);
}

// The blend fraction of the way from a to b, each channel (alpha included)
// rounded to nearest. Android makes every gradient interpolate premultiplied
// colours (hwui sets Skia's kInterpolateColorsInPremul_Flag): each colour's
// channels weigh by its alpha, and the blend is given back unpremultiplied,
// so that half-way from transparent red to opaque blue is half-opaque blue.
// Opaque colours blend alike either way.
std::uint32_t Blend(std::uint32_t a, std::uint32_t b, double fraction, bool opaque)
{
    std::uint32_t word = opaque ? 0xFF000000u : 0u;
    if (opaque) {
        for (int shift : BlendedShifts(true)) {
            // Never negative, so truncation rounds; std::floor would be a library call here.
            const double value = Channel(a, shift) + (Channel(b, shift) - Channel(a, shift)) * fraction;
            word |= static_cast<std::uint32_t>(std::clamp(static_cast<int>(value + 0.5), 0, 255)) << shift;
        }
        return word;
    }
    const double alphaA = WordAlpha(a), alphaB = WordAlpha(b);
    const double alpha = alphaA + (alphaB - alphaA) * fraction;
    const int roundedAlpha = std::clamp(static_cast<int>(alpha + 0.5), 0, 255);
    if (roundedAlpha == 0)
        return 0;
    word = static_cast<std::uint32_t>(roundedAlpha) << 24;
    for (int shift : BlendedShifts(true)) {
        const double premultiplied =
            Channel(a, shift) * alphaA + (Channel(b, shift) * alphaB - Channel(a, shift) * alphaA) * fraction;
        word |= static_cast<std::uint32_t>(std::clamp(static_cast<int>(premultiplied / alpha + 0.5), 0, 255)) << shift;
    }
    return word;
}

// The colours Blend() gives at each of the positions t (0 to 1 along the
// gradient, through the centre colour when there is one). Opaque ones are
// worked out for all of them at once without branches, so that the compiler
// can blend several at once; each is the very value Blend() gives.
std::vector<std::uint32_t> ColoursAt(const GradientFill& fill, const std::vector<double>& t, bool opaque)
{
    const std::size_t count = t.size();
    std::vector<std::uint32_t> colours(count, opaque ? 0xFF000000u : 0u);
    const Stops stops = StopsOf(fill);
    if (!opaque) {
        for (std::size_t i = 0; i < count; ++i) {
            if (!fill.centre)
                colours[i] = Blend(stops.start, stops.end, t[i], false);
            else
                colours[i] = t[i] <= 0.5 ? Blend(stops.start, stops.centre, 2 * t[i], false)
                                         : Blend(stops.centre, stops.end, 2 * t[i] - 1, false);
        }
        return colours;
    }
    for (int shift : BlendedShifts(opaque)) {
        const int start = Channel(stops.start, shift);
        const int middle = Channel(stops.centre, shift);
        const int end = Channel(stops.end, shift);
        std::uint32_t* out = colours.data();
        const double* at = t.data();
        if (!fill.centre) {
            for (std::size_t i = 0; i < count; ++i) {
                const double value = start + (end - start) * at[i];
                out[i] |= static_cast<std::uint32_t>(std::clamp(static_cast<int>(value + 0.5), 0, 255)) << shift;
            }
            continue;
        }
        for (std::size_t i = 0; i < count; ++i) {
            const bool firstHalf = at[i] <= 0.5;
            const double fraction = firstHalf ? 2 * at[i] : 2 * at[i] - 1;
            const int from = firstHalf ? start : middle;
            const int towards = firstHalf ? middle : end;
            const double value = from + (towards - from) * fraction;
            out[i] |= static_cast<std::uint32_t>(std::clamp(static_cast<int>(value + 0.5), 0, 255)) << shift;
        }
    }
    return colours;
}

inline int TableIndex(float value)
{
    return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(GradientRows::Steps - 1)));
}

} // namespace

GradientLine LinearGradientLine(int angle, const RoundedRect& r)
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

GradientRows::GradientRows(const GradientFill& fill, const RoundedRect& area, int canvasWidth, int canvasHeight)
{
    constexpr double last = Steps - 1;
    const Stops stops = StopsOf(fill);
    opaque_ = WordAlpha(stops.start) == 255 && WordAlpha(stops.centre) == 255 && WordAlpha(stops.end) == 255;
    const bool opaque = opaque_;
    const auto colourAt = [&](double t) {
        if (!fill.centre)
            return Blend(stops.start, stops.end, t, opaque);
        return t <= 0.5 ? Blend(stops.start, stops.centre, 2 * t, opaque)
                        : Blend(stops.centre, stops.end, 2 * t - 1, opaque);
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
    // The ends lie on the rectangle's edges, as Android puts them; each pixel
    // takes the colour at its centre.
    const GradientLine line = LinearGradientLine(fill.angle, area);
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
        across_ = ColoursAt(fill, t, opaque);
    } else if (ax_ == 0) {
        mode_ = Mode::Down;
        const int rows = std::max(canvasHeight, 0);
        std::vector<double> t(static_cast<std::size_t>(rows));
        for (int y = 0; y < rows; ++y)
            t[y] = std::clamp((ay_ * (y + 0.5f) + c_ - 0.5f) / last, 0.0, 1.0);
        down_ = ColoursAt(fill, t, opaque);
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
        if (opaque_) {
            std::copy(across_.begin() + first, across_.begin() + last + 1, row + first);
        } else {
            for (int x = first; x <= last; ++x)
                row[x] = BlendOver(across_[x], row[x]);
        }
        return;
    case Mode::Down:
        PaintRun(row, first, last, down_[y]);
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
            std::uint32_t* out = row + from;
            if (opaque_) {
                for (int i = 0; i < count; ++i)
                    out[i] = ramp_[index[i]];
            } else {
                for (int i = 0; i < count; ++i)
                    out[i] = BlendOver(ramp_[index[i]], out[i]);
            }
        }
        return;
    }
    }
}
