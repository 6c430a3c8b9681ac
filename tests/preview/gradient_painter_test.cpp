#include "preview/gradient_painter.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int W = 176;
constexpr int H = 232;
constexpr ColourValue White = 0xFFFFFF;
constexpr ColourValue Start = 0x00FF00;  // green
constexpr ColourValue End = 0x8000E0;    // purple
constexpr ColourValue Border = 0x0000C0; // dark red
constexpr ColourValue Centre = 0x00A0FF; // orange

GradientShape Shape(int radius, int cornerSet)
{
    GradientShape shape;
    shape.width = W;
    shape.height = H;
    shape.radius = radius;
    shape.start = Start;
    shape.end = End;
    shape.direction = GradientDirection::LeftToRight;
    shape.border = Border;
    shape.cornerSet = cornerSet;
    return shape;
}

Canvas Painted(const GradientShape& shape, bool border)
{
    Canvas canvas(shape.width, shape.height);
    PaintGradientShape(canvas, shape, border);
    return canvas;
}

Canvas GradientOnly(const GradientShape& shape)
{
    Canvas canvas(shape.width, shape.height);
    canvas.fillGradient({0, 0, shape.width, shape.height}, shape.direction, shape.start, shape.centre, shape.end);
    return canvas;
}

enum class Shows { White, Border, Gradient };

struct Point {
    int x, y;
    Shows shows;
};

} // namespace

TEST(GradientPainter, ShowsTheCornersBorderAndGradientWhereTheyBelong)
{
    const struct {
        const char* name;
        int radius;
        int cornerSet;
        bool border;
        std::vector<Point> points;
    } cases[] = {
        {"R = 0: gradient edge to edge",
         0,
         0,
         false,
         {{0, 0, Shows::Gradient},
          {W - 1, 0, Shows::Gradient},
          {0, H - 1, Shows::Gradient},
          {W - 1, H - 1, Shows::Gradient},
          {W / 2, 0, Shows::Gradient}}},
        {"R = 0 with a border: a square frame on the outermost rows and columns",
         0,
         0,
         true,
         {{0, 0, Shows::Border},
          {W - 1, 0, Shows::Border},
          {0, H - 1, Shows::Border},
          {W - 1, H - 1, Shows::Border},
          {W / 2, 0, Shows::Border},
          {0, H / 2, Shows::Border},
          {W - 1, H / 2, Shows::Border},
          {W / 2, H - 1, Shows::Border},
          {1, 1, Shows::Gradient},
          {W - 2, H - 2, Shows::Gradient}}},
        {"R = 20, all four corners: cut along a 20 x 20 ellipse, within 10 pixels of the corner",
         20,
         0,
         false,
         {{0, 0, Shows::White},
          {1, 1, Shows::White},
          {2, 2, Shows::White},
          {4, 4, Shows::Gradient},
          {6, 1, Shows::White},
          {1, 6, Shows::White},
          {10, 1, Shows::Gradient},
          {1, 10, Shows::Gradient},
          {W - 1, 0, Shows::White},
          {W - 3, 2, Shows::White},
          {W - 5, 4, Shows::Gradient},
          {2, H - 3, Shows::White},
          {W - 3, H - 3, Shows::White},
          {W - 5, H - 5, Shows::Gradient},
          {W / 2, 0, Shows::White},
          {0, H / 2, Shows::White},
          {W / 2, 1, Shows::Gradient}}},
        {"R = 20 with a border: the arc itself in the border colour",
         20,
         0,
         true,
         {{0, 0, Shows::White},
          {1, 1, Shows::White},
          {2, 2, Shows::White},
          {W / 2, 0, Shows::Border},
          {0, H / 2, Shows::Border},
          {2, 3, Shows::Border},
          {3, 2, Shows::Border},
          {3, 3, Shows::Gradient}}},
        {"corner set 1 with a border: top corners round, a straight bottom line",
         20,
         1,
         true,
         {{0, 0, Shows::White},
          {W - 1, 0, Shows::White},
          {0, H - 1, Shows::Border},
          {W - 1, H - 1, Shows::Border},
          {W / 2, H - 1, Shows::Border},
          {0, H - 2, Shows::Border},
          {W - 1, H - 2, Shows::Border},
          {1, H - 2, Shows::Gradient},
          {W - 2, H - 2, Shows::Gradient},
          {W / 2, 0, Shows::Border}}},
        {"corner set 8 with a border: bottom-right round, top and left edge lines",
         20,
         8,
         true,
         {{W - 1, H - 1, Shows::White},
          {W - 3, H - 3, Shows::White},
          {0, 0, Shows::Border},
          {W - 1, 0, Shows::Border},
          {0, H - 1, Shows::Border},
          {W / 2, 0, Shows::Border},
          {0, H / 2, Shows::Border},
          {1, 1, Shows::Gradient},
          {W - 2, 1, Shows::Gradient},
          {1, H - 2, Shows::Gradient},
          {W - 1, H / 2, Shows::Border}}},
        {"corner set 8 without a border: only the rounded sides turn white",
         20,
         8,
         false,
         {{0, 0, Shows::Gradient},
          {W / 2, 0, Shows::Gradient},
          {0, H / 2, Shows::Gradient},
          {W - 1, H / 2, Shows::White},
          {W / 2, H - 1, Shows::White},
          {W - 1, H - 1, Shows::White},
          {W - 3, H - 3, Shows::White}}},
        {"corner set outside the list: the gradient only, even with a border",
         20,
         9,
         true,
         {{0, 0, Shows::Gradient}, {W / 2, 0, Shows::Gradient}, {W - 1, H - 1, Shows::Gradient}}},
        {"a negative corner set: the gradient only", 20, -1, false, {{0, 0, Shows::Gradient}, {1, 1, Shows::Gradient}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GradientShape shape = Shape(c.radius, c.cornerSet);
        const Canvas canvas = Painted(shape, c.border);
        const Canvas gradient = GradientOnly(shape);
        for (const Point& p : c.points) {
            const ColourValue expected = p.shows == Shows::White    ? White
                                         : p.shows == Shows::Border ? Border
                                                                    : gradient.pixel(p.x, p.y);
            EXPECT_EQ(canvas.pixel(p.x, p.y), expected) << "at " << p.x << "," << p.y;
        }
    }
}

TEST(GradientPainter, LeavesTheGradientAloneOutsideTheCornersAndTheOuterRing)
{
    // R = 20 cuts only into the 10 x 10 box of each corner and the outermost rows and columns,
    // the same way at every corner.
    const GradientShape shape = Shape(20, 0);
    const Canvas canvas = Painted(shape, false);
    const Canvas gradient = GradientOnly(shape);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const bool white = canvas.pixel(x, y) == White;
            ASSERT_EQ(white, canvas.pixel(W - 1 - x, y) == White) << x << "," << y;
            ASSERT_EQ(white, canvas.pixel(x, H - 1 - y) == White) << x << "," << y;
            const bool ring = x == 0 || y == 0 || x == W - 1 || y == H - 1;
            const bool cornerBox = (x < 10 || x >= W - 10) && (y < 10 || y >= H - 10);
            if (ring) {
                ASSERT_TRUE(white) << x << "," << y;
            } else if (!cornerBox) {
                ASSERT_EQ(canvas.pixel(x, y), gradient.pixel(x, y)) << x << "," << y;
            }
        }
    }
}

TEST(GradientPainter, UsesTheCentreColourOnlyWhenGiven)
{
    GradientShape shape = Shape(0, 0);
    shape.width = 161; // an odd width puts the centre colour exactly on the middle column
    shape.height = 40;
    EXPECT_NE(Painted(shape, false).pixel(80, 20), Centre);
    shape.centre = Centre;
    const Canvas three = Painted(shape, false);
    EXPECT_EQ(three.pixel(0, 20), Start);
    EXPECT_EQ(three.pixel(80, 20), Centre);
    EXPECT_EQ(three.pixel(160, 20), End);
}

TEST(GradientPainter, OneColourThreeTimesGivesAFlatFillWithWhiteCorners)
{
    GradientShape shape = Shape(20, 0);
    shape.start = shape.end = 0x336699;
    shape.centre = 0x336699;
    const Canvas canvas = Painted(shape, false);
    std::set<ColourValue> colours;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            colours.insert(canvas.pixel(x, y));
    EXPECT_EQ(colours, (std::set<ColourValue>{0x336699, White}));
}

TEST(GradientPainter, LeavesThePenAsItsLastStepSetIt)
{
    const struct {
        const char* name;
        int cornerSet;
        bool border;
        DrawMode mode;
        ColourValue pen;
    } cases[] = {
        {"with a border", 0, true, DrawMode::Copy, Border},
        {"without a border", 0, false, DrawMode::InversePen, 0},
        {"outside the list with a border", 12, true, DrawMode::Copy, Border},
    };
    for (const auto& c : cases) {
        Canvas canvas(W, H);
        canvas.setPenWidth(0);
        PaintGradientShape(canvas, Shape(20, c.cornerSet), c.border);
        EXPECT_EQ(canvas.drawMode(), c.mode) << c.name;
        EXPECT_EQ(canvas.penColour(), c.pen) << c.name;
        EXPECT_EQ(canvas.penWidth(), 0) << c.name;
    }
}

TEST(GradientPainter, CornersStayWhiteAfterABorderInAnotherColour)
{
    Canvas canvas(W, H);
    PaintGradientShape(canvas, Shape(20, 0), true);
    ASSERT_EQ(canvas.penColour(), Border);
    canvas.clear();
    PaintGradientShape(canvas, Shape(20, 0), false);
    EXPECT_EQ(canvas.pixel(0, 0), White);
    EXPECT_EQ(canvas.pixel(2, 2), White);
    EXPECT_EQ(canvas.pixel(W / 2, 0), White);
}

TEST(GradientPainter, CornerSetsPushTheOutlinePastTheirSquareSides)
{
    const int r = 7;
    const struct {
        int cornerSet;
        PixelRect outline;
    } cases[] = {
        {0, {0, 0, W, H}},      {1, {0, 0, W, H + r}},  {2, {0, 0, W + r, H}},
        {3, {-r, 0, W, H}},     {4, {0, -r, W, H}},     {5, {0, 0, W + r, H + r}},
        {6, {0, -r, W + r, H}}, {7, {-r, 0, W, H + r}}, {8, {-r, -r, W, H}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CornerOutlineRect(c.cornerSet, W, H, r), c.outline) << c.cornerSet;
    EXPECT_FALSE(CornerOutlineRect(9, W, H, r));
    EXPECT_FALSE(CornerOutlineRect(-1, W, H, r));
}
