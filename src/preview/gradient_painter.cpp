#include "preview/gradient_painter.h"

#include "preview/gradient_rows.h"
#include "preview/rounded_rect.h"

#include <algorithm>
#include <optional>

namespace {

// A layer made ready for painting row by row.
struct PreparedLayer {
    bool fills = false;
    bool opaque = false;
    std::uint32_t solid = 0;
    int alpha = 255;
    std::optional<GradientRows> gradient;
    RoundedRect fillShape; // also the stroke's centre line

    bool strokes = false;
    std::uint32_t strokeColour = 0;
    RoundedRect strokeOuter;
    RoundedRect strokeInner;
    std::optional<DashedOutline> dashes;
};

PreparedLayer Prepare(const ShapeLayer& layer, int width, int height)
{
    PreparedLayer p;
    const LayerInsets& in = layer.insets;
    const double half = layer.stroke ? std::max(layer.stroke->width, 0) / 2.0 : 0.0;
    const CornerRadiiPx& r = layer.radii;
    p.fillShape = FittedRoundedRect(in.left + half, in.top + half, width - in.right - half, height - in.bottom - half,
                                    {static_cast<double>(r.topLeft), static_cast<double>(r.topRight),
                                     static_cast<double>(r.bottomRight), static_cast<double>(r.bottomLeft)});
    if (layer.gradient) {
        p.fills = true;
        p.opaque = true;
        p.gradient.emplace(*layer.gradient, p.fillShape, width, height);
    } else if (layer.solid && layer.solidAlpha > 0) {
        p.fills = true;
        p.alpha = std::min(layer.solidAlpha, 255);
        p.opaque = p.alpha == 255;
        p.solid = Canvas::ToRgb32(*layer.solid);
    }
    if (layer.stroke && half > 0) {
        p.strokes = true;
        p.strokeColour = Canvas::ToRgb32(layer.stroke->colour);
        p.strokeOuter = StrokeOuter(p.fillShape, half);
        p.strokeInner = StrokeInner(p.fillShape, half);
        if (layer.stroke->dash > 0 && layer.stroke->gap > 0)
            p.dashes.emplace(p.fillShape, half, layer.stroke->dash, layer.stroke->gap);
    }
    return p;
}

void FillRun(std::uint32_t* row, int y, int first, int last, const PreparedLayer& layer)
{
    if (first > last)
        return;
    if (layer.gradient) {
        layer.gradient->paint(row, y, first, last);
    } else if (layer.opaque) {
        std::fill(row + first, row + last + 1, layer.solid);
    } else {
        // The colour at its alpha over each pixel, channel by channel
        // (above * alpha + below * (255 - alpha) + 127) / 255: the colour's
        // share worked out once, the division by 255 as shifts, which are
        // exact for every value a channel can reach here; plain enough for
        // the compiler to blend several pixels at once.
        const std::uint32_t keep = 255 - static_cast<std::uint32_t>(layer.alpha);
        const auto share = [&](int shift) {
            return ((layer.solid >> shift) & 0xFFu) * static_cast<std::uint32_t>(layer.alpha) + 127;
        };
        const std::uint32_t red = share(16);
        const std::uint32_t green = share(8);
        const std::uint32_t blue = share(0);
        for (int x = first; x <= last; ++x) {
            const std::uint32_t below = row[x];
            std::uint32_t r = ((below >> 16) & 0xFFu) * keep + red;
            std::uint32_t g = ((below >> 8) & 0xFFu) * keep + green;
            std::uint32_t b = (below & 0xFFu) * keep + blue;
            r = (r + 1 + (r >> 8)) >> 8;
            g = (g + 1 + (g >> 8)) >> 8;
            b = (b + 1 + (b >> 8)) >> 8;
            row[x] = 0xFF000000u | r << 16 | g << 8 | b;
        }
    }
}

// Which straight side of the outline a run of a row lies on, if only one.
enum class Side { Left, Right, Across };

void StrokeRun(std::uint32_t* row, int y, int first, int last, const PreparedLayer& layer, Side side)
{
    if (first > last)
        return;
    const double py = y + 0.5;
    if (!layer.dashes) {
        std::fill(row + first, row + last + 1, layer.strokeColour);
        return;
    }
    const DashedOutline& dashes = *layer.dashes;
    if (side != Side::Across && py > dashes.sidesOnlyTop() && py < dashes.sidesOnlyBottom()) {
        // Only a straight side passes here, so the whole run is on or off together.
        const double position = side == Side::Left ? dashes.leftSidePosition(py) : dashes.rightSidePosition(py);
        if (dashes.on(position))
            std::fill(row + first, row + last + 1, layer.strokeColour);
        return;
    }
    dashes.paintRun(row, py, first, last, layer.strokeColour);
}

// The runs of row y that opaque paint covers whatever lay beneath: opaque
// fills and solid strokes, merged and in order; none at all when one of them
// covers the whole row, as most rows' fills do.
std::vector<PixelSpan>& OpaqueRuns(std::vector<PixelSpan>& runs, const std::vector<PreparedLayer>& layers,
                                   const std::vector<PixelSpan>& fills, const auto& rows, std::size_t at, int width)
{
    runs.clear();
    bool whole = false;
    const auto add = [&](PixelSpan run) {
        if (run.empty())
            return;
        whole = whole || (run.first <= 0 && run.last >= width - 1);
        // Few runs: an insertion keeps them in order.
        std::size_t place = runs.size();
        runs.push_back(run);
        for (; place > 0 && runs[place - 1].first > run.first; --place)
            runs[place] = runs[place - 1];
        runs[place] = run;
    };
    for (std::size_t i = 0; i < layers.size() && !whole; ++i) {
        const PreparedLayer& layer = layers[i];
        if (layer.opaque)
            add(fills[i]);
        if (layer.strokes && !layer.dashes) {
            const PixelSpan outer = rows[i].strokeOuter[at];
            const PixelSpan inner = rows[i].strokeInner[at];
            if (inner.empty()) {
                add(outer);
            } else if (!outer.empty()) {
                add({outer.first, inner.first - 1});
                add({inner.last + 1, outer.last});
            }
        }
    }
    if (whole) {
        runs.assign(1, PixelSpan{0, width - 1});
        return runs;
    }
    std::size_t merged = 0;
    for (const PixelSpan& run : runs) {
        if (merged > 0 && run.first <= runs[merged - 1].last + 1)
            runs[merged - 1].last = std::max(runs[merged - 1].last, run.last);
        else
            runs[merged++] = run;
    }
    runs.resize(merged);
    return runs;
}

void PaintLayers(Canvas& canvas, const GradientShape& shape, std::optional<std::uint32_t> clearTo)
{
    const int width = std::min(shape.width, canvas.width());
    const int height = std::min(shape.height, canvas.height());
    std::vector<PreparedLayer> layers;
    layers.reserve(shape.layers.size());
    for (const ShapeLayer& layer : shape.layers)
        layers.push_back(Prepare(layer, shape.width, shape.height));

    // Every row's spans of every shape, worked out before painting.
    struct LayerRows {
        std::vector<PixelSpan> fill, strokeOuter, strokeInner;
        bool fillIsShape = false; // the fill's spans are its shape's own
        bool solidOver = false;   // an opaque fill under a solid stroke
    };
    std::vector<LayerRows> rows(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const PreparedLayer& layer = layers[i];
        LayerRows& own = rows[i];
        if (layer.strokes) {
            own.strokeOuter = RowSpans(layer.strokeOuter, width, height);
            own.strokeInner = RowSpans(layer.strokeInner, width, height, true);
        }
        if (!layer.fills)
            continue;
        own.solidOver = layer.opaque && layer.strokes && !layer.dashes;
        if (own.solidOver) {
            // The stroke paints over all of the fill that lies outside the
            // stroke's inner edge (the fill lies within its outer edge), so
            // the fill need only be painted inside.
            own.fill = own.strokeInner;
            continue;
        }
        // A shadow's layers are often one shape moved by a pixel or two.
        std::optional<std::vector<PixelSpan>> moved;
        for (std::size_t j = 0; j < i && !moved; ++j)
            if (rows[j].fillIsShape)
                moved = MovedRowSpans(layer.fillShape, layers[j].fillShape, rows[j].fill, width, height);
        own.fill = moved ? std::move(*moved) : RowSpans(layer.fillShape, width, height);
        own.fillIsShape = true;
    }

    std::vector<PixelSpan> fills(layers.size());
    std::vector<PixelSpan> covered;
    covered.reserve(3 * layers.size());
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = canvas.scanLine(y);
        const auto at = static_cast<std::size_t>(y);
        for (std::size_t i = 0; i < layers.size(); ++i)
            fills[i] = layers[i].fills ? rows[i].fill[at] : PixelSpan{};
        if (clearTo) {
            // Only what no opaque paint covers needs clearing first.
            int from = 0;
            for (const PixelSpan& run : OpaqueRuns(covered, layers, fills, rows, at, width)) {
                std::fill(row + from, row + run.first, *clearTo);
                from = run.last + 1;
            }
            std::fill(row + from, row + width, *clearTo);
        }
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const PreparedLayer& layer = layers[i];
            if (!fills[i].empty()) {
                // Leave out what an opaque fill above will paint over anyway.
                PixelSpan hidden;
                for (std::size_t j = i + 1; j < layers.size(); ++j) {
                    // An opaque fill under a solid stroke covers all of the stroke's outer edge.
                    const PixelSpan& above = rows[j].solidOver ? rows[j].strokeOuter[at] : fills[j];
                    if (!layers[j].opaque || above.empty())
                        continue;
                    if (hidden.empty())
                        hidden = above;
                    else if (above.first <= hidden.last + 1 && above.last + 1 >= hidden.first)
                        hidden = {std::min(hidden.first, above.first), std::max(hidden.last, above.last)};
                    else if (above.last - above.first > hidden.last - hidden.first)
                        hidden = above;
                }
                const PixelSpan& own = fills[i];
                if (hidden.empty() || hidden.last < own.first || hidden.first > own.last) {
                    FillRun(row, y, own.first, own.last, layer);
                } else {
                    FillRun(row, y, own.first, std::min(own.last, hidden.first - 1), layer);
                    FillRun(row, y, std::max(own.first, hidden.last + 1), own.last, layer);
                }
            }
            if (layer.strokes) {
                const PixelSpan outer = rows[i].strokeOuter[at];
                if (outer.empty())
                    continue;
                const PixelSpan inner = rows[i].strokeInner[at];
                if (inner.empty()) {
                    StrokeRun(row, y, outer.first, outer.last, layer, Side::Across);
                } else {
                    StrokeRun(row, y, outer.first, inner.first - 1, layer, Side::Left);
                    StrokeRun(row, y, inner.last + 1, outer.last, layer, Side::Right);
                }
            }
        }
    }
}

} // namespace

void PaintGradientShape(Canvas& canvas, const GradientShape& shape)
{
    PaintLayers(canvas, shape, std::nullopt);
}

void ClearAndPaintGradientShape(Canvas& canvas, const GradientShape& shape)
{
    if (shape.width < canvas.width() || shape.height < canvas.height()) {
        // Part of the canvas lies beyond the shape's rows and columns.
        canvas.clear();
        PaintLayers(canvas, shape, std::nullopt);
        return;
    }
    PaintLayers(canvas, shape, Canvas::ToRgb32(canvas.background()));
}
