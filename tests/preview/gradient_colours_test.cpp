// Gradient colours at chosen pixels of a 101 x 61 canvas, from black to grey
// 200, so that a pixel's grey level is 200 t for the gradient position t at its
// centre. The expected levels are worked out by hand from Android's geometry
// (see each table); a pixel may differ from them by one level.
#include "preview/gradient_painter.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int W = 101;
constexpr int H = 61;

struct ColourPoint {
    int x, y;
    int grey; // 0..200
};

struct GradientCase {
    const char* name;
    GradientFill fill;
    std::vector<ColourPoint> points;
};

GradientFill Fill(GradientKind kind, int angle, int radius = 0)
{
    GradientFill fill;
    fill.kind = kind;
    fill.angle = angle;
    fill.radius = radius;
    fill.start = 0x000000;
    fill.end = 0xC8C8C8;
    return fill;
}

void ExpectGreys(const GradientCase& c)
{
    SCOPED_TRACE(c.name);
    GradientShape shape;
    shape.width = W;
    shape.height = H;
    ShapeLayer layer;
    layer.gradient = c.fill;
    shape.layers = {layer};
    Canvas canvas(W, H);
    PaintGradientShape(canvas, shape);
    for (const ColourPoint& p : c.points) {
        const ColourValue got = canvas.pixel(p.x, p.y);
        const int level = static_cast<int>(got & 0xFF);
        EXPECT_EQ(got, ColourFromRgb(level, level, level)) << "not grey at " << p.x << "," << p.y;
        EXPECT_LE(std::abs(level - p.grey), 1)
            << "at " << p.x << "," << p.y << ": " << level << ", expected " << p.grey;
    }
}

} // namespace

TEST(GradientColours, LinearRunsBetweenTheEdgesOrCornersItsAngleNames)
{
    // Diagonals run corner to corner, from edge to edge of the 101 x 61
    // rectangle, each pixel taking the colour at its centre: for 315,
    // t = (101 (px + 0.5) + 61 (py + 0.5)) / (101² + 61²). The middle pixel is
    // half-way, but the other two corners are not: (100, 0) is at 0.73 and
    // (0, 60) at 0.27, as on a non-square view on Android. The corner pixels
    // themselves lie half a pixel inside the ends.
    const GradientCase cases[] = {
        {"315, top-left to bottom-right",
         Fill(GradientKind::Linear, 315),
         {{0, 0, 1}, {50, 30, 100}, {100, 0, 146}, {0, 60, 54}, {100, 60, 199}, {70, 0, 103}}},
        {"45, bottom-left to top-right",
         Fill(GradientKind::Linear, 45),
         {{0, 60, 1}, {50, 30, 100}, {0, 0, 54}, {100, 60, 146}, {100, 0, 199}}},
        {"135, bottom-right to top-left",
         Fill(GradientKind::Linear, 135),
         {{100, 60, 1}, {50, 30, 100}, {100, 0, 54}, {0, 60, 146}, {0, 0, 199}}},
        {"225, top-right to bottom-left",
         Fill(GradientKind::Linear, 225),
         {{100, 0, 1}, {50, 30, 100}, {0, 0, 146}, {100, 60, 54}, {0, 60, 199}}},
        // Straight ones: t = px + 0.5 over 101 across, py + 0.5 over 61 down.
        {"0, left to right", Fill(GradientKind::Linear, 0), {{0, 30, 1}, {25, 0, 50}, {50, 0, 100}, {100, 60, 199}}},
        {"180, right to left", Fill(GradientKind::Linear, 180), {{100, 30, 1}, {50, 0, 100}, {0, 60, 199}}},
        {"270, top to bottom", Fill(GradientKind::Linear, 270), {{50, 0, 2}, {0, 15, 51}, {100, 60, 198}}},
        {"90, bottom to top", Fill(GradientKind::Linear, 90), {{50, 60, 2}, {0, 30, 100}, {100, 0, 198}}},
    };
    for (const GradientCase& c : cases)
        ExpectGreys(c);
}

TEST(GradientColours, RadialSpreadsFromTheCentreToItsRadius)
{
    // The centre (50.5, 30.5) is pixel (50, 30)'s centre; t = distance / 20, the end colour beyond.
    GradientFill threeColours = Fill(GradientKind::Radial, 0, 20);
    threeColours.end = 0x000000;
    threeColours.centre = 0xC8C8C8;
    const GradientCase cases[] = {
        {"two colours",
         Fill(GradientKind::Radial, 0, 20),
         {{50, 30, 0}, {60, 30, 100}, {40, 30, 100}, {50, 45, 150}, {62, 46, 200}, {80, 30, 200}, {0, 0, 200}}},
        {"three colours, the centre colour half-way out",
         threeColours,
         {{50, 30, 0}, {55, 30, 100}, {60, 30, 200}, {50, 45, 100}, {62, 46, 0}, {100, 60, 0}}},
    };
    for (const GradientCase& c : cases)
        ExpectGreys(c);
}

TEST(GradientColours, SweepTurnsClockwiseFromThreeOClock)
{
    // Around pixel (50, 30)'s centre: 6 o'clock is a quarter turn, 9 o'clock
    // half, 12 o'clock three quarters; just above 3 o'clock is almost the end.
    const GradientCase cases[] = {
        {"two colours",
         Fill(GradientKind::Sweep, 0),
         {{60, 31, 3},
          {60, 40, 25},
          {50, 50, 50},
          {40, 40, 75},
          {20, 30, 100},
          {40, 20, 125},
          {50, 10, 150},
          {60, 20, 175},
          {60, 29, 197}}},
    };
    for (const GradientCase& c : cases)
        ExpectGreys(c);
}

// A gradient's colour at a pixel is rounded to nearest, not truncated: over a
// long three-colour ramp up and down again, the levels painted sit on the exact
// ones on average. A truncating painter is half a level low everywhere; any
// shift of the positions along the ramp raises one half as much as it lowers
// the other, so it cannot hide or fake that.
TEST(GradientColours, ThreeColourLevelsAreRoundedToNearestOnAverage)
{
    constexpr int Wide = 1021;
    GradientShape shape;
    shape.width = Wide;
    shape.height = 1;
    ShapeLayer layer;
    layer.gradient = Fill(GradientKind::Linear, 0);
    layer.gradient->start = ColourFromRgb(0, 10, 3);
    layer.gradient->centre = ColourFromRgb(255, 200, 254);
    layer.gradient->end = ColourFromRgb(0, 10, 3);
    shape.layers = {layer};
    Canvas canvas(Wide, 1);
    PaintGradientShape(canvas, shape);
    const int low[3] = {0, 10, 3};
    const int high[3] = {255, 200, 254};
    for (int channel = 0; channel < 3; ++channel) {
        double bias = 0;
        for (int x = 0; x < Wide; ++x) {
            const double t = (x + 0.5) / Wide; // Android's position at the pixel's centre
            const double towardCentre = t <= 0.5 ? 2 * t : 2 - 2 * t;
            const double exact = low[channel] + (high[channel] - low[channel]) * towardCentre;
            bias += static_cast<int>((canvas.pixel(x, 0) >> (8 * channel)) & 0xFF) - exact;
        }
        EXPECT_LT(std::abs(bias / Wide), 0.15) << "channel " << channel;
    }
}
