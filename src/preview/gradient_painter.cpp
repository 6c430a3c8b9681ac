#include "preview/gradient_painter.h"

#include <algorithm>
#include <array>

namespace {

// The corner lists' items in order, and the sides whose corners stay square.
struct CornerSetRow {
    const char* item;
    unsigned pushed;
};

constexpr std::array<CornerSetRow, 9> CornerSets = {{
    {"四角", 0},
    {"左上右上", SideBottom},
    {"左上左下", SideRight},
    {"右上右下", SideLeft},
    {"左下右下", SideTop},
    {"左上", SideBottom | SideRight},
    {"左下", SideTop | SideRight},
    {"右上", SideBottom | SideLeft},
    {"右下", SideTop | SideLeft},
}};

// The border along a pushed side, drawn as a line along the canvas's outermost
// row or column (end point excluded). The bottom line runs on to 2W so that it
// keeps to row H-1 over the whole width of the canvas.
struct EdgeLine {
    unsigned side;
    int x1, y1, x2, y2;
};

std::array<EdgeLine, 4> EdgeLines(int width, int height)
{
    return {{
        {SideBottom, 0, height - 1, 2 * width, height},
        {SideTop, 0, 0, width, 0},
        {SideRight, width - 1, 1, width - 1, height},
        {SideLeft, 0, 1, 0, height},
    }};
}

} // namespace

std::optional<unsigned> PushedSides(int cornerSet)
{
    if (cornerSet < 0 || cornerSet >= static_cast<int>(CornerSets.size()))
        return std::nullopt;
    return CornerSets[static_cast<std::size_t>(cornerSet)].pushed;
}

std::optional<PixelRect> CornerOutlineRect(int cornerSet, int width, int height, int radius)
{
    const std::optional<unsigned> pushed = PushedSides(cornerSet);
    if (!pushed)
        return std::nullopt;
    return PixelRect{(*pushed & SideLeft) ? -radius : 0, (*pushed & SideTop) ? -radius : 0,
                     (*pushed & SideRight) ? width + radius : width, (*pushed & SideBottom) ? height + radius : height};
}

void SweepCornersLiterally(Canvas& canvas, const PixelRect& outline, int radius)
{
    for (int i = 1; i <= radius; ++i)
        for (int j = 1; j <= radius; ++j)
            canvas.roundRect(outline, i, j);
}

void SweepCorners(Canvas& canvas, const PixelRect& outline, int radius)
{
    // The outlines of every corner ellipse up to radius x radius together cover,
    // on each row, everything from the rectangle's side up to the largest
    // outline's run on that row: a smaller ellipse's run starts at each column
    // in between, and none reaches further in. So one line per side and row
    // gives the same pixels as the radius x radius outlines.
    if (radius <= 0)
        return;
    const RoundRectShape largest(outline, radius, radius);
    if (largest.empty())
        return;
    const auto sweepRows = [&](int from, int to) {
        for (int y = std::max(from, 0); y < std::min(to, canvas.height()); ++y) {
            if (y == outline.top || y == outline.bottom - 1) {
                canvas.line(outline.left, y, outline.right, y);
                continue;
            }
            const OutlineRow row = largest.outlineRow(y);
            canvas.line(outline.left, y, row.leftLast + 1, y);
            canvas.line(row.rightFirst, y, outline.right, y);
        }
    };
    // Between the corner bands every outline is just the two sides.
    const int middleTop = outline.top + largest.cornerBand();
    const int middleBottom = outline.bottom - largest.cornerBand();
    if (middleTop >= middleBottom) {
        sweepRows(outline.top, outline.bottom);
        return;
    }
    sweepRows(outline.top, middleTop);
    canvas.line(outline.left, middleTop, outline.left, middleBottom);
    canvas.line(outline.right - 1, middleTop, outline.right - 1, middleBottom);
    sweepRows(middleBottom, outline.bottom);
}

void PaintGradientShape(Canvas& canvas, const GradientShape& shape, bool borderWanted, CornerPass cornerPass)
{
    const int w = shape.width;
    const int h = shape.height;
    const int r = std::max(shape.radius, 0);
    canvas.fillGradient({0, 0, w, h}, shape.direction, shape.start, shape.centre, shape.end);

    // A black pen, so that the corners show white even after a border was drawn in another colour.
    canvas.setDrawMode(DrawMode::InversePen);
    canvas.setPenColour(0);
    const std::optional<PixelRect> outline = CornerOutlineRect(shape.cornerSet, w, h, r);
    if (outline) {
        if (cornerPass == CornerPass::Literal)
            SweepCornersLiterally(canvas, *outline, r);
        else
            SweepCorners(canvas, *outline, r);
    }

    if (!borderWanted)
        return;
    canvas.setPenColour(shape.border);
    canvas.setDrawMode(DrawMode::Copy);
    canvas.setPenWidth(1);
    if (outline) {
        canvas.roundRect(*outline, r, r);
        const unsigned pushed = *PushedSides(shape.cornerSet);
        for (const EdgeLine& edge : EdgeLines(w, h))
            if (pushed & edge.side)
                canvas.line(edge.x1, edge.y1, edge.x2, edge.y2);
    }
    canvas.setPenWidth(0);
}
