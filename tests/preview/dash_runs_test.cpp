// A dashed stroke is painted run by run; every pixel must still be exactly
// what the outline's own point test says: inside the stroke and on a dash.
#include "preview/gradient_painter.h"
#include "preview/rounded_rect.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string>

namespace {

constexpr ColourValue White = 0xFFFFFF;
constexpr ColourValue Border = 0x0000C0;

struct DashCase {
    const char* name;
    int width, height;
    CornerRadiiPx radii;
    LayerInsets insets;
    int strokeWidth, dash, gap;
};

void PrintTo(const DashCase& c, std::ostream* os)
{
    *os << c.name;
}

// Paints the case's stroke and compares every pixel with the point test;
// counts the stroke's pixels on a dash and in a gap.
void ExpectEveryPixelAgrees(const DashCase& c, int& painted, int& gaps)
{
    ShapeLayer frame;
    frame.radii = c.radii;
    frame.insets = c.insets;
    frame.stroke = ShapeStroke{Border, c.strokeWidth, c.dash, c.gap};
    GradientShape shape;
    shape.width = c.width;
    shape.height = c.height;
    shape.layers = {frame};
    Canvas canvas(c.width, c.height);
    PaintGradientShape(canvas, shape);

    // The reference: the stroke's region and the dash pattern, point by point.
    const double half = c.strokeWidth / 2.0;
    const RoundedRect path = FittedRoundedRect(
        c.insets.left + half, c.insets.top + half, c.width - c.insets.right - half, c.height - c.insets.bottom - half,
        {double(c.radii.topLeft), double(c.radii.topRight), double(c.radii.bottomRight), double(c.radii.bottomLeft)});
    const RoundedRect outer = StrokeOuter(path, half);
    const RoundedRect inner = StrokeInner(path, half);
    const DashedOutline dashes(path, half, c.dash, c.gap);
    painted = 0;
    gaps = 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            const bool stroke = outer.contains(px, py) && !inner.containsStrictly(px, py);
            const bool on = stroke && dashes.covers(px, py);
            ASSERT_EQ(canvas.pixel(x, y), on ? Border : White) << x << "," << y;
            painted += on;
            gaps += stroke && !on;
        }
}

class DashRuns : public testing::TestWithParam<DashCase> {};

TEST_P(DashRuns, EveryPixelAgreesWithThePointTest)
{
    int painted = 0;
    int gaps = 0;
    ExpectEveryPixelAgrees(GetParam(), painted, gaps);
    // The case must show both dashes and gaps to mean anything.
    EXPECT_GT(painted, 0);
    EXPECT_GT(gaps, 0);
}

TEST(DashRunsSweep, ShapesDrawnAtRandomAgreeWithThePointTest)
{
    // Sizes, radii (scaled to fit or not), insets, widths and patterns of
    // every kind together, far more of them than a table holds.
    std::mt19937 random(12345);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int n = 0; n < 600; ++n) {
        DashCase c{"random", pick(4, 260), pick(4, 260), {pick(0, 150), pick(0, 150), pick(0, 150), pick(0, 150)},
                   {pick(0, 4), pick(0, 4), pick(0, 4), pick(0, 4)}, pick(1, 25), pick(1, 15), pick(1, 15)};
        if (pick(0, 3) == 0)
            c.radii = {c.radii.topLeft, c.radii.topLeft, c.radii.topLeft, c.radii.topLeft};
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " radii " << c.radii.topLeft << ","
                                        << c.radii.topRight << "," << c.radii.bottomRight << "," << c.radii.bottomLeft
                                        << " insets " << c.insets.left << "," << c.insets.top << "," << c.insets.right
                                        << "," << c.insets.bottom << " stroke " << c.strokeWidth << " " << c.dash
                                        << "/" << c.gap);
        int painted = 0;
        int gaps = 0;
        ExpectEveryPixelAgrees(c, painted, gaps);
        if (HasFatalFailure())
            return;
    }
}

// Wide and thin strokes, square and rounded corners, unequal radii, radii
// scaled down to fit, odd and even sizes, dashes that end on pixel centres
// (whole-pixel patterns from whole and half-pixel starts) and ones that do not.
INSTANTIATE_TEST_SUITE_P(Shapes, DashRuns,
                         testing::Values(DashCase{"wide_rounded", 176, 232, {50, 50, 50, 50}, {}, 20, 6, 3},
                                         DashCase{"wide_rounded_odd", 175, 231, {50, 50, 50, 50}, {}, 19, 6, 3},
                                         DashCase{"thin_rounded", 176, 232, {50, 50, 50, 50}, {}, 1, 2, 1},
                                         DashCase{"two_wide_square", 40, 20, {}, {}, 2, 4, 2},
                                         DashCase{"thick_square", 61, 47, {}, {}, 7, 5, 1},
                                         DashCase{"one_pixel_gaps", 90, 70, {12, 12, 12, 12}, {}, 3, 1, 1},
                                         DashCase{"unequal_corners", 176, 96, {8, 12, 16, 28}, {}, 9, 6, 3},
                                         DashCase{"some_corners", 105, 64, {0, 20, 0, 20}, {}, 4, 7, 2},
                                         DashCase{"radii_scaled", 60, 33, {40, 10, 40, 10}, {}, 5, 3, 3},
                                         DashCase{"radius_under_half_width", 80, 60, {3, 3, 3, 3}, {}, 12, 5, 4},
                                         DashCase{"inset", 120, 90, {20, 20, 20, 20}, {3, 3, 0, 0}, 6, 9, 5},
                                         DashCase{"many_dashes_per_row", 400, 300, {140, 140, 140, 140}, {}, 12, 2, 1},
                                         DashCase{"finest_dashes", 300, 300, {140, 140, 140, 140}, {}, 20, 1, 1},
                                         DashCase{"fractional_radii", 151, 97, {37, 0, 23, 61}, {}, 7, 5, 2},
                                         DashCase{"no_straight_left_side", 100, 60, {30, 30, 30, 30}, {}, 4, 3, 2},
                                         DashCase{"wide_odd_large", 333, 251, {90, 17, 90, 17}, {}, 17, 11, 4}),
                         [](const testing::TestParamInfo<DashCase>& info) { return std::string(info.param.name); });

} // namespace
