#include "preview/gradient_painter.h"

#include "preview/gradient_rows.h"
#include "preview/pixel_blend.h"
#include "preview/rounded_rect.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Where a layer lies: all that decides which of its pixels are painted.
struct LayerGeometry {
    bool fills = false;
    bool opaque = false;   // the fill hides what lies beneath
    RoundedRect fillShape; // also the stroke's centre line

    bool strokes = false;
    bool strokeOpaque = false; // the stroke hides what lies beneath
    RoundedRect strokeOuter;
    RoundedRect strokeInner;
    std::optional<DashedOutline> dashes;
};

// How a layer's pixels are painted: its colours, as paint words.
struct LayerPaint {
    std::uint32_t solid = 0;
    std::optional<GradientRows> gradient;
    std::uint32_t stroke = 0;
};

RoundedRect FillShape(const ShapeLayer& layer, int width, int height)
{
    const LayerInsets& in = layer.insets;
    const double half = layer.stroke ? std::max(layer.stroke->width, 0) / 2.0 : 0.0;
    const CornerRadiiPx& r = layer.radii;
    return FittedRoundedRect(in.left + half, in.top + half, width - in.right - half, height - in.bottom - half,
                             {static_cast<double>(r.topLeft), static_cast<double>(r.topRight),
                              static_cast<double>(r.bottomRight), static_cast<double>(r.bottomLeft)});
}

// The solid colour's own alpha times the layer's, rounded to nearest; an
// opaque colour keeps the layer's alpha as it is.
int SolidAlpha(const ShapeLayer& layer)
{
    if (!layer.solid)
        return 0;
    return (ColourAlpha(*layer.solid) * std::clamp(layer.solidAlpha, 0, 255) + 127) / 255;
}

// The gradient as it is drawn. GradientDrawable keeps a solid colour set
// before the gradient on the fill paint that carries the gradient, and the
// paint's alpha scales the gradient's: as premultiplied colours blend, that is
// each colour's alpha scaled.
GradientFill DrawnGradient(const ShapeLayer& layer)
{
    GradientFill fill = *layer.gradient;
    if (!layer.solid || ColourAlpha(*layer.solid) == 255)
        return fill;
    const int paint = ColourAlpha(*layer.solid);
    const auto scaled = [paint](ColourValue c) { return WithColourAlpha(c, (ColourAlpha(c) * paint + 127) / 255); };
    fill.start = scaled(fill.start);
    if (fill.centre)
        fill.centre = scaled(*fill.centre);
    fill.end = scaled(fill.end);
    return fill;
}

// The fewest and most alpha a gradient's colours reach: alpha blends
// linearly, so it lies between its colours' alphas.
std::pair<int, int> GradientAlphas(const GradientFill& fill)
{
    const ColourValue centre = fill.centre.value_or(fill.end);
    const auto [low, high] = std::minmax({ColourAlpha(fill.start), ColourAlpha(centre), ColourAlpha(fill.end)});
    return {low, high};
}

bool Fills(const ShapeLayer& layer)
{
    return layer.gradient ? GradientAlphas(DrawnGradient(layer)).second > 0 : SolidAlpha(layer) > 0;
}

bool Opaque(const ShapeLayer& layer)
{
    return layer.gradient ? GradientAlphas(DrawnGradient(layer)).first >= 255 : SolidAlpha(layer) >= 255;
}

bool Strokes(const ShapeLayer& layer)
{
    return layer.stroke && layer.stroke->width > 0;
}

bool StrokeOpaque(const ShapeLayer& layer)
{
    return layer.stroke && ColourAlpha(layer.stroke->colour) >= 255;
}

bool Dashed(const ShapeStroke& stroke)
{
    return stroke.dash > 0 && stroke.gap > 0;
}

LayerGeometry GeometryOf(const ShapeLayer& layer, int width, int height)
{
    LayerGeometry g;
    g.fillShape = FillShape(layer, width, height);
    g.fills = Fills(layer);
    g.opaque = Opaque(layer);
    if (Strokes(layer)) {
        const double half = layer.stroke->width / 2.0;
        g.strokes = true;
        g.strokeOpaque = StrokeOpaque(layer);
        g.strokeOuter = StrokeOuter(g.fillShape, half);
        g.strokeInner = StrokeInner(g.fillShape, half);
        if (Dashed(*layer.stroke))
            g.dashes.emplace(g.fillShape, half, layer.stroke->dash, layer.stroke->gap);
    }
    return g;
}

LayerPaint PaintOf(const ShapeLayer& layer, int width, int height)
{
    LayerPaint p;
    if (layer.gradient)
        p.gradient.emplace(DrawnGradient(layer), FillShape(layer, width, height), width, height);
    else if (layer.solid)
        p.solid = (PaintWord(*layer.solid) & 0xFFFFFFu) | static_cast<std::uint32_t>(SolidAlpha(layer)) << 24;
    if (layer.stroke)
        p.stroke = PaintWord(layer.stroke->colour);
    return p;
}

void FillRun(std::uint32_t* row, int y, int first, int last, const LayerPaint& layer)
{
    if (layer.gradient)
        layer.gradient->paint(row, y, first, last);
    else
        PaintRun(row, first, last, layer.solid);
}

// What painting the shape does to each row, run by run in the order they are
// painted, worked out from the layers' geometry alone: a repaint in other
// colours, as while a colour is dragged, only paints the runs.
struct PlannedRun {
    enum Kind : std::uint8_t { Clear, Fill, Stroke, CopyAbove };
    Kind kind;
    std::uint32_t layer;
    int first;
    int last;

    bool operator==(const PlannedRun&) const = default;
};

struct RowPlan {
    struct Row {
        std::size_t begin = 0; // runs[begin] up to runs[end]
        std::size_t end = 0;
        // The same for a row painted as the row above is, when the colours are
        // the same on every row: what opaque paint covers copied from above,
        // the rest as planned. None when no opaque paint covers any of it.
        std::size_t copyBegin = 0;
        std::size_t copyEnd = 0;
    };
    std::vector<PlannedRun> runs;
    std::vector<Row> rows; // rows painted alike share their runs
};

// Which straight side of the outline a run of a row lies on, if only one.
enum class Side { Left, Right, Across };

class PlanBuilder {
public:
    PlanBuilder(RowPlan& plan, int width) : plan(plan), scratch_(static_cast<std::size_t>(std::max(width, 1))) {}

    RowPlan& plan;

    void add(PlannedRun::Kind kind, std::size_t layer, int first, int last)
    {
        if (first <= last)
            plan.runs.push_back({kind, static_cast<std::uint32_t>(layer), first, last});
    }

    void stroke(std::size_t layer, const LayerGeometry& g, int y, int first, int last, Side side)
    {
        if (first > last)
            return;
        if (!g.dashes) {
            add(PlannedRun::Stroke, layer, first, last);
            return;
        }
        const double py = y + 0.5;
        const DashedOutline& dashes = *g.dashes;
        if (side != Side::Across && py > dashes.sidesOnlyTop() && py < dashes.sidesOnlyBottom()) {
            // Only a straight side passes here, so the whole run is on or off together.
            const double position = side == Side::Left ? dashes.leftSidePosition(py) : dashes.rightSidePosition(py);
            if (dashes.on(position))
                add(PlannedRun::Stroke, layer, first, last);
            return;
        }
        // The dashes' own runs, read back from a scratch row they are painted on.
        std::uint32_t* row = scratch_.data();
        std::fill(row + first, row + last + 1, 0u);
        dashes.paintRun(row, py, first, last, 1u);
        for (int x = first; x <= last;) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int from = x;
            while (x <= last && row[x] != 0)
                ++x;
            add(PlannedRun::Stroke, layer, from, x - 1);
        }
    }

    // The row's runs again for a row painted as the row above: the pixels
    // that opaque paint covers (and whatever lies over them) copied from
    // there, the row's own runs only over the rest, in the order planned.
    void copyAbove(RowPlan::Row& row, const std::vector<PixelSpan>& opaque, int width)
    {
        row.copyBegin = plan.runs.size();
        for (const PixelSpan& run : opaque)
            add(PlannedRun::CopyAbove, 0, run.first, run.last);
        for (std::size_t at = row.begin; at < row.end; ++at) {
            const PlannedRun run = plan.runs[at];
            int from = 0;
            for (const PixelSpan& covered : opaque) {
                add(run.kind, run.layer, std::max(run.first, from), std::min(run.last, covered.first - 1));
                from = covered.last + 1;
            }
            add(run.kind, run.layer, std::max(run.first, from), std::min(run.last, width - 1));
        }
        row.copyEnd = plan.runs.size();
    }

private:
    std::vector<std::uint32_t> scratch_;
};

// Every row's spans of every shape, worked out before planning.
struct LayerRows {
    std::vector<PixelSpan> fill, strokeOuter, strokeInner;
    bool fillIsShape = false; // the fill's spans are its shape's own
    bool solidOver = false;   // an opaque fill under an opaque solid stroke
};

std::vector<LayerRows> SpansOf(const std::vector<LayerGeometry>& layers, int width, int height)
{
    std::vector<LayerRows> rows(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const LayerGeometry& layer = layers[i];
        LayerRows& own = rows[i];
        if (layer.strokes) {
            own.strokeOuter = RowSpans(layer.strokeOuter, width, height);
            own.strokeInner = RowSpans(layer.strokeInner, width, height, true);
        }
        if (!layer.fills)
            continue;
        own.solidOver = layer.opaque && layer.strokes && layer.strokeOpaque && !layer.dashes;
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
    return rows;
}

// The runs of row y that opaque paint covers whatever lay beneath: opaque
// fills and opaque solid strokes, merged and in order; none at all when one
// of them covers the whole row, as most rows' fills do.
std::vector<PixelSpan>& OpaqueRuns(std::vector<PixelSpan>& runs, const std::vector<LayerGeometry>& layers,
                                   const std::vector<PixelSpan>& fills, const std::vector<LayerRows>& rows,
                                   std::size_t at, int width)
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
        const LayerGeometry& layer = layers[i];
        if (layer.opaque)
            add(fills[i]);
        if (layer.strokes && layer.strokeOpaque && !layer.dashes) {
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

// Into a plan whose memory is used again.
void BuildPlan(const GradientShape& shape, int width, int height, RowPlan& plan)
{
    std::vector<LayerGeometry> layers;
    layers.reserve(shape.layers.size());
    for (const ShapeLayer& layer : shape.layers)
        layers.push_back(GeometryOf(layer, shape.width, shape.height));
    const std::vector<LayerRows> rows = SpansOf(layers, width, height);

    plan.runs.clear();
    plan.rows.clear();
    plan.rows.reserve(static_cast<std::size_t>(std::max(height, 0)));
    // A clear, fill and stroke runs for each layer on most rows.
    plan.runs.reserve(static_cast<std::size_t>(std::max(height, 0)) * (2 + 3 * layers.size()));
    PlanBuilder builder(plan, width);
    std::vector<PixelSpan> fills(layers.size());
    std::vector<PixelSpan> covered;
    covered.reserve(3 * layers.size());
    const bool dashed = std::any_of(layers.begin(), layers.end(), [](const LayerGeometry& g) { return g.dashes; });
    const auto same = [](const std::vector<PixelSpan>& spans, std::size_t at) {
        return spans.empty() || (spans[at].first == spans[at - 1].first && spans[at].last == spans[at - 1].last);
    };
    for (int y = 0; y < height; ++y) {
        const auto at = static_cast<std::size_t>(y);
        // A row whose spans are all the previous row's is painted as that row
        // is, unless dashes pass (their pattern moves on from row to row).
        if (y > 0 && !dashed && std::all_of(rows.begin(), rows.end(), [&](const LayerRows& r) {
                return same(r.fill, at) && same(r.strokeOuter, at) && same(r.strokeInner, at);
            })) {
            RowPlan::Row row = plan.rows.back();
            if (row.copyBegin == row.copyEnd && !covered.empty())
                builder.copyAbove(row, covered, width);
            plan.rows.push_back(row);
            continue;
        }
        const std::size_t begin = builder.plan.runs.size();
        for (std::size_t i = 0; i < layers.size(); ++i)
            fills[i] = layers[i].fills ? rows[i].fill[at] : PixelSpan{};
        // Only what no opaque paint covers needs clearing first, when asked.
        int from = 0;
        for (const PixelSpan& run : OpaqueRuns(covered, layers, fills, rows, at, width)) {
            builder.add(PlannedRun::Clear, 0, from, run.first - 1);
            from = run.last + 1;
        }
        builder.add(PlannedRun::Clear, 0, from, width - 1);
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const LayerGeometry& layer = layers[i];
            if (!fills[i].empty()) {
                // Leave out what an opaque fill above will paint over anyway.
                PixelSpan hidden;
                for (std::size_t j = i + 1; j < layers.size(); ++j) {
                    // An opaque fill under an opaque solid stroke covers all of the stroke's outer edge.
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
                    builder.add(PlannedRun::Fill, i, own.first, own.last);
                } else {
                    builder.add(PlannedRun::Fill, i, own.first, std::min(own.last, hidden.first - 1));
                    builder.add(PlannedRun::Fill, i, std::max(own.first, hidden.last + 1), own.last);
                }
            }
            if (layer.strokes) {
                const PixelSpan outer = rows[i].strokeOuter[at];
                if (outer.empty())
                    continue;
                const PixelSpan inner = rows[i].strokeInner[at];
                if (inner.empty()) {
                    builder.stroke(i, layer, y, outer.first, outer.last, Side::Across);
                } else {
                    builder.stroke(i, layer, y, outer.first, inner.first - 1, Side::Left);
                    builder.stroke(i, layer, y, inner.last + 1, outer.last, Side::Right);
                }
            }
        }
        // Along the straight sides a dash covers several rows alike.
        if (dashed && y > 0) {
            const RowPlan::Row& previous = plan.rows.back();
            if (previous.end - previous.begin == plan.runs.size() - begin &&
                std::equal(plan.runs.begin() + static_cast<std::ptrdiff_t>(begin), plan.runs.end(),
                           plan.runs.begin() + static_cast<std::ptrdiff_t>(previous.begin))) {
                // The same runs mean the same opaque cover, so the copy of the runs above serves.
                plan.runs.resize(begin);
                RowPlan::Row row = previous;
                if (row.copyBegin == row.copyEnd && !covered.empty())
                    builder.copyAbove(row, covered, width);
                plan.rows.push_back(row);
                continue;
            }
        }
        plan.rows.push_back({begin, plan.runs.size(), 0, 0});
    }
}

// All of a shape that decides its plan, colours left out.
struct PlanKey {
    struct Layer {
        LayerInsets insets;
        CornerRadiiPx radii;
        bool fills = false;
        bool opaque = false;
        bool strokeOpaque = false;
        int strokeWidth = 0; // 0: none
        int dash = 0;
        int gap = 0;

        bool operator==(const Layer&) const = default;
    };
    int width = 0; // the painted rows and columns
    int height = 0;
    int shapeWidth = 0;
    int shapeHeight = 0;
    std::vector<Layer> layers;

    bool operator==(const PlanKey&) const = default;
};

PlanKey KeyOf(const GradientShape& shape, int width, int height)
{
    PlanKey key{width, height, shape.width, shape.height, {}};
    key.layers.reserve(shape.layers.size());
    for (const ShapeLayer& layer : shape.layers) {
        PlanKey::Layer k{layer.insets, layer.radii, Fills(layer), Opaque(layer), false, 0, 0, 0};
        if (Strokes(layer)) {
            k.strokeOpaque = StrokeOpaque(layer);
            k.strokeWidth = layer.stroke->width;
            k.dash = layer.stroke->dash;
            k.gap = layer.stroke->gap;
        }
        key.layers.push_back(k);
    }
    return key;
}

// The plans of the last few shapes painted on this thread, the latest first:
// the window's previews repaint the same few shapes in changing colours.
const RowPlan& PlanFor(const GradientShape& shape, int width, int height)
{
    constexpr std::size_t Kept = 4;
    thread_local std::vector<std::pair<PlanKey, RowPlan>> plans;
    PlanKey key = KeyOf(shape, width, height);
    const auto found = std::find_if(plans.begin(), plans.end(), [&](const auto& entry) { return entry.first == key; });
    if (found != plans.end()) {
        std::rotate(plans.begin(), found, found + 1);
        return plans.front().second;
    }
    // The oldest plan's memory serves the new one.
    if (plans.size() < Kept)
        plans.emplace_back();
    std::rotate(plans.begin(), plans.end() - 1, plans.end());
    plans.front().first = std::move(key);
    BuildPlan(shape, width, height, plans.front().second);
    return plans.front().second;
}

void PaintLayers(Canvas& canvas, const GradientShape& shape, std::optional<std::uint32_t> clearTo)
{
    const int width = std::min(shape.width, canvas.width());
    const int height = std::min(shape.height, canvas.height());
    if (width <= 0 || height <= 0)
        return;
    const RowPlan& plan = PlanFor(shape, width, height);
    std::vector<LayerPaint> paints;
    paints.reserve(shape.layers.size());
    for (const ShapeLayer& layer : shape.layers)
        paints.push_back(PaintOf(layer, shape.width, shape.height));
    // A row painted as the row above may take the pixels from there when the
    // colours are the same on every row.
    const bool sameEveryRow = std::all_of(
        paints.begin(), paints.end(), [](const LayerPaint& p) { return !p.gradient || p.gradient->sameEveryRow(); });
    const RowPlan::Row* above = nullptr;
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = canvas.scanLine(y);
        const RowPlan::Row& planned = plan.rows[static_cast<std::size_t>(y)];
        const bool copies =
            sameEveryRow && above && above->begin == planned.begin && planned.copyBegin < planned.copyEnd;
        above = &planned;
        const std::size_t begin = copies ? planned.copyBegin : planned.begin;
        const std::size_t end = copies ? planned.copyEnd : planned.end;
        for (std::size_t at = begin; at < end; ++at) {
            const PlannedRun& run = plan.runs[at];
            switch (run.kind) {
            case PlannedRun::CopyAbove: {
                const std::uint32_t* from = row - canvas.width();
                std::copy(from + run.first, from + run.last + 1, row + run.first);
                break;
            }
            case PlannedRun::Clear:
                if (clearTo)
                    std::fill(row + run.first, row + run.last + 1, *clearTo);
                break;
            case PlannedRun::Fill:
                FillRun(row, y, run.first, run.last, paints[run.layer]);
                break;
            case PlannedRun::Stroke:
                PaintRun(row, run.first, run.last, paints[run.layer].stroke);
                break;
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
