/*
 * Tests Canvas drawing against pixel values worked out by hand. Drawn collects the pixels that
 * differ from the background, so each test compares exactly what an operation changed.
 * ExpectedOutline computes a rounded rectangle's outline independently of Canvas, for comparison.
 * The tests cover gradients (direction, linear blending, an optional centre colour, a rect larger
 * than the canvas), the pen and its draw modes, how lines treat their endpoints and the canvas
 * edge, outlines, and saving to PNG.
 */
#include "core/canvas.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Pixels that differ from the background: what an operation drew.
Pixels Drawn(const Canvas& canvas)
{
    Pixels drawn;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) != canvas.background())
                drawn.insert({x, y});
    return drawn;
}

// The outline worked out pixel by pixel from its description: the pixels of the
// rounded rectangle whose centre lies inside the corner ellipse in each corner
// box, and of those the ones with a neighbour outside the shape.
Pixels ExpectedOutline(PixelRect r, int ew, int eh, int canvasWidth, int canvasHeight)
{
    // A corner larger than the rectangle is cut to its size, and a zero in either dimension gives
    // square corners.
    ew = std::min(ew, r.width());
    eh = std::min(eh, r.height());
    if (ew == 0 || eh == 0)
        ew = eh = 0;
    const auto inCornerEllipse = [&](int x, int y) {
        // Local position from the nearest corner, folded into the top-left corner box.
        const int lx = std::min(x - r.left, r.right - 1 - x);
        const int ly = std::min(y - r.top, r.bottom - 1 - y);
        // Pixels outside the corner box, which is (ew + 1) / 2 by (eh + 1) / 2, are inside the
        // shape; an odd size such as 21 gives an 11-pixel box.
        if (ew == 0 || lx >= (ew + 1) / 2 || ly >= (eh + 1) / 2)
            return true;
        // Pixel centres are normalised to the ellipse; with ew = eh = 4, pixel (0,0) gives dx = dy
        // = -0.75 and a sum of 1.125, so it is cut off, while (1,0) gives 0.0625 + 0.5625 = 0.625
        // and stays.
        const double dx = (lx + 0.5 - ew / 2.0) / (ew / 2.0);
        const double dy = (ly + 0.5 - eh / 2.0) / (eh / 2.0);
        // The small tolerance keeps centres that fall exactly on the ellipse inside despite
        // rounding.
        return dx * dx + dy * dy <= 1.0 + 1e-12;
    };
    const auto inShape = [&](int x, int y) {
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom && inCornerEllipse(x, y);
    };
    Pixels outline;
    // Only pixels on the canvas are checked, but inShape ignores the canvas, so a shape cut off by
    // the edge gets no outline along that edge.
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, canvasHeight); ++y)
        for (int x = std::max(r.left, 0); x < std::min(r.right, canvasWidth); ++x)
            if (inShape(x, y) && (!inShape(x - 1, y) || !inShape(x + 1, y) || !inShape(x, y - 1) || !inShape(x, y + 1)))
                outline.insert({x, y});
    return outline;
}

ColourValue Channelwise(int red, int green, int blue)
{
    return ColourFromRgb(red, green, blue);
}

} // namespace

TEST(Canvas, GradientRunsFromTheStartEdgeToTheEndEdgeInEachDirection)
{
    const ColourValue start = Channelwise(0, 200, 10);
    const ColourValue end = Channelwise(100, 0, 250);
    const struct {
        GradientDirection direction;
        std::pair<int, int> startPixel, endPixel, secondPixel;
    } cases[] = {
        {GradientDirection::TopToBottom, {3, 0}, {3, 9}, {3, 1}},
        {GradientDirection::LeftToRight, {0, 4}, {10, 4}, {1, 4}},
        {GradientDirection::BottomToTop, {3, 9}, {3, 0}, {3, 8}},
        {GradientDirection::RightToLeft, {10, 4}, {0, 4}, {9, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        Canvas canvas(11, 10);
        // The rectangle is 11 by 10, so the end edge is column 10 for a horizontal gradient and
        // row 9 for a vertical one.
        canvas.fillGradient({0, 0, 11, 10}, c.direction, start, std::nullopt, end);
        EXPECT_EQ(canvas.pixel(c.startPixel.first, c.startPixel.second), start);
        EXPECT_EQ(canvas.pixel(c.endPixel.first, c.endPixel.second), end);
        const ColourValue second = canvas.pixel(c.secondPixel.first, c.secondPixel.second);
        // The pixel next to the start must already differ from both ends, so the blend moves in
        // steps across the rectangle and does not jump straight from one colour to the other.
        EXPECT_NE(second, start);
        EXPECT_NE(second, end);
        // Lines across the gradient are one colour.
        const bool horizontal =
            c.direction == GradientDirection::LeftToRight || c.direction == GradientDirection::RightToLeft;
        for (int k = 0; k < 10; ++k) {
            if (horizontal)
                EXPECT_EQ(canvas.pixel(5, k), canvas.pixel(5, 0));
            else
                EXPECT_EQ(canvas.pixel(k, 5), canvas.pixel(0, 5));
        }
    }
}

TEST(Canvas, GradientBlendsLinearlyAndThroughTheCentreColour)
{
    Canvas canvas(11, 3);
    // Eleven columns: column k is k/10 of the way.
    canvas.fillGradient({0, 0, 11, 3}, GradientDirection::LeftToRight, Channelwise(0, 100, 200), std::nullopt,
                        Channelwise(100, 0, 0));
    // Column 3 is 0.3 of the way: red 0 + 0.3 * 100 = 30, green 100 - 30 = 70, blue 200 - 60 =
    // 140.
    EXPECT_EQ(canvas.pixel(3, 1), Channelwise(30, 70, 140));
    EXPECT_EQ(canvas.pixel(5, 1), Channelwise(50, 50, 100));

    // With a centre colour, each half blends on its own: start to centre over columns 0 to 5, then
    // centre to end.
    canvas.fillGradient({0, 0, 11, 3}, GradientDirection::LeftToRight, Channelwise(0, 0, 0), Channelwise(200, 100, 50),
                        Channelwise(0, 0, 0));
    EXPECT_EQ(canvas.pixel(0, 1), 0);
    EXPECT_EQ(canvas.pixel(5, 1), Channelwise(200, 100, 50));
    EXPECT_EQ(canvas.pixel(10, 1), 0);
    // Column 2 is 2/5 of the way to the centre: 200, 100 and 50 times 0.4 give 80, 40 and 20;
    // column 8 mirrors it.
    EXPECT_EQ(canvas.pixel(2, 1), Channelwise(80, 40, 20));
    EXPECT_EQ(canvas.pixel(8, 1), Channelwise(80, 40, 20));
}

TEST(Canvas, GradientOfARectLargerThanTheCanvasBlendsOverTheWholeRect)
{
    Canvas canvas(4, 2);
    // The rect spans x = -6 to 5, 11 columns, so canvas column 0 is 6/10 of the way (60) and
    // column 3 is 9/10 (90).
    canvas.fillGradient({-6, 0, 5, 2}, GradientDirection::LeftToRight, Channelwise(0, 0, 0), std::nullopt,
                        Channelwise(100, 100, 100));
    EXPECT_EQ(canvas.pixel(0, 0), Channelwise(60, 60, 60));
    EXPECT_EQ(canvas.pixel(3, 1), Channelwise(90, 90, 90));
}

TEST(Canvas, ClearAndGradientIgnoreTheDrawMode)
{
    Canvas canvas(6, 4, 0x336699);
    canvas.setPenColour(0x00FF00);
    canvas.setDrawMode(DrawMode::InversePen);
    // Under InversePen a pen stroke would be drawn in the inverse colour; the gradient keeps its
    // own colours.
    canvas.fillGradient({0, 0, 6, 4}, GradientDirection::TopToBottom, 0x0000FF, std::nullopt, 0x0000FF);
    EXPECT_EQ(canvas.pixel(2, 2), 0x0000FF);
    canvas.clear();
    // clear restores the background given to the constructor.
    EXPECT_EQ(canvas.pixel(2, 2), 0x336699);
}

TEST(Canvas, PenPaintsItsColourOrItsInverseWhateverThePixelHeld)
{
    const struct {
        DrawMode mode;
        ColourValue pen;
        ColourValue expected;
    } cases[] = {
        {DrawMode::Copy, 0x123456, 0x123456},
        {DrawMode::InversePen, 0x000000, 0xFFFFFF},
        {DrawMode::InversePen, 0x0000FF, 0xFFFF00},
        {DrawMode::InversePen, 0x123456, 0xEDCBA9},
    };
    for (const auto& c : cases) {
        for (ColourValue before : {0x000000, 0xFFFFFF, 0x808080}) {
            Canvas canvas(5, 5, before);
            canvas.setPenColour(c.pen);
            canvas.setDrawMode(c.mode);
            canvas.line(0, 2, 5, 2);
            canvas.line(0, 2, 5, 2); // a second pass changes nothing: not an exclusive-or
            EXPECT_EQ(canvas.pixel(3, 2), c.expected) << std::hex << c.pen << " over " << before;
            EXPECT_EQ(canvas.pixel(3, 3), before);
        }
    }
}

TEST(Canvas, PenSettingsAreKeptUntilSetAgain)
{
    Canvas canvas(4, 4);
    canvas.setPenColour(0x0A0B0C);
    canvas.setPenWidth(1);
    canvas.setDrawMode(DrawMode::InversePen);
    // None of the following calls (gradient, clear, resize) may reset the pen settings.
    canvas.fillGradient({0, 0, 4, 4}, GradientDirection::LeftToRight, 0, std::nullopt, 0xFFFFFF);
    canvas.clear();
    canvas.resize(8, 3);
    canvas.roundRect({0, 0, 8, 3}, 0, 0);
    EXPECT_EQ(canvas.penColour(), 0x0A0B0C);
    EXPECT_EQ(canvas.penWidth(), 1);
    EXPECT_EQ(canvas.drawMode(), DrawMode::InversePen);
    // The zero-cornered outline covers (0,0) in the inverse of 0x0A0B0C, which is 0xF5F4F3.
    EXPECT_EQ(canvas.pixel(0, 0), 0xF5F4F3);
}

TEST(Canvas, LinesIncludeTheStartAndExcludeTheEnd)
{
    const struct {
        const char* name;
        int x1, y1, x2, y2;
        Pixels expected;
    } cases[] = {
        {"right", 1, 1, 4, 1, {{1, 1}, {2, 1}, {3, 1}}},
        {"left", 4, 1, 1, 1, {{4, 1}, {3, 1}, {2, 1}}},
        {"down", 2, 0, 2, 3, {{2, 0}, {2, 1}, {2, 2}}},
        {"up", 2, 3, 2, 0, {{2, 3}, {2, 2}, {2, 1}}},
        {"diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
        {"shallow", 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        {"a point", 2, 2, 2, 2, {}},
        {"clipped", -3, 1, 9, 1, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
    };
    for (const auto& c : cases) {
        Canvas canvas(5, 4);
        canvas.line(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(Drawn(canvas), c.expected) << c.name;
    }
}

TEST(Canvas, TheBottomEdgeLineKeepsToTheLastRowAcrossTheCanvas)
{
    // A line half a pixel deep over twice the width stays on its first row up to the width.
    for (const auto& [w, h] : {std::pair{160, 232}, {105, 32}, {7, 3}}) {
        Canvas canvas(w, h);
        // At x = w - 1 the exact y is h - 1 + (w - 1) / (2w), still below half a pixel, so every
        // visible column rounds to row h - 1.
        canvas.line(0, h - 1, 2 * w, h);
        Pixels row;
        for (int x = 0; x < w; ++x)
            row.insert({x, h - 1});
        EXPECT_EQ(Drawn(canvas), row) << w << "x" << h;
    }
}

TEST(Canvas, OutlineMatchesTheShapeWorkedOutPixelByPixel)
{
    const struct {
        PixelRect rect;
        int ew, eh;
    } cases[] = {
        {{0, 0, 20, 12}, 0, 0},   {{2, 1, 18, 11}, 1, 1},   {{0, 0, 40, 40}, 20, 20},    {{0, 0, 40, 40}, 21, 21},
        {{0, 0, 40, 30}, 13, 6},  {{0, 0, 60, 30}, 50, 2},  {{0, 0, 30, 60}, 2, 50},     {{0, 0, 30, 10}, 30, 10},
        {{0, 0, 31, 9}, 31, 9},   {{0, 0, 16, 16}, 16, 16}, {{-10, -4, 30, 25}, 24, 30}, {{5, 3, 12, 9}, 1, 6},
        {{0, 0, 40, 40}, 50, 50}, {{0, 0, 3, 3}, 3, 3},     {{0, 0, 1, 1}, 5, 5},        {{0, 0, 2, 7}, 9, 2},
    };
    for (const auto& c : cases) {
        Canvas canvas(40, 30);
        canvas.roundRect(c.rect, c.ew, c.eh);
        EXPECT_EQ(Drawn(canvas), ExpectedOutline(c.rect, c.ew, c.eh, 40, 30))
            << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom << " " << c.ew << "x"
            << c.eh;
    }
}

TEST(Canvas, OutlineIsClosedAndLeavesItsInsideAlone)
{
    Canvas canvas(60, 50, 0x000000);
    canvas.setPenColour(0xFFFFFF);
    canvas.roundRect({5, 5, 55, 45}, 30, 24);
    // A flood from the centre over untouched pixels never reaches the canvas edge.
    std::vector<std::pair<int, int>> todo{{30, 25}};
    Pixels seen{{30, 25}};
    bool escaped = false;
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        // Reaching the canvas border means the flood leaked through a gap in the outline.
        if (x == 0 || y == 0 || x == 59 || y == 49)
            escaped = true;
        for (const auto& [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}})
            if (nx >= 0 && ny >= 0 && nx < 60 && ny < 50 && canvas.pixel(nx, ny) == 0 && seen.insert({nx, ny}).second)
                todo.push_back({nx, ny});
    }
    EXPECT_FALSE(escaped);
    // The rectangle covers 50 by 40 pixels, so more than 1000 filled pixels show that the inside
    // was not painted.
    EXPECT_GT(seen.size(), 1000u);
}

TEST(Canvas, AnOversizedCornerIsClampedToTheRectangle)
{
    Canvas oversized(60, 40);
    // A corner height of 80 is cut to the rectangle's height of 32, which gives the same image as
    // the second canvas.
    oversized.roundRect({0, 0, 50, 32}, 50, 80);
    Canvas clamped(60, 40);
    clamped.roundRect({0, 0, 50, 32}, 50, 32);
    EXPECT_EQ(oversized.image(), clamped.image());
}

TEST(Canvas, SavesWhatItShowsAsPng)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Canvas canvas(7, 5);
    canvas.fillGradient({0, 0, 7, 5}, GradientDirection::TopToBottom, 0x0000FF, 0x00FF00, 0xFF0000);
    const QString path = folder.filePath(QStringLiteral("canvas.png"));
    ASSERT_TRUE(canvas.savePng(path));
    const QImage saved(path);
    ASSERT_EQ(saved.size(), QSize(7, 5));
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(FromQColor(saved.pixelColor(3, y)), canvas.pixel(3, y)) << y;
    // The folder "missing" does not exist, so saving must fail and return false.
    EXPECT_FALSE(canvas.savePng(folder.filePath(QStringLiteral("missing/canvas.png"))));
}
