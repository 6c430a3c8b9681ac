// Rounded corners against a literal reference: a pixel is painted exactly when
// its centre lies inside the rectangle with quarter circles of the corners'
// radii, after radii too large for a side have been scaled down together.
#include "preview/gradient_painter.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr ColourValue White = 0xFFFFFF;
constexpr ColourValue Fill = 0x3366CC;

struct CornerCase {
    const char* name;
    int width, height;
    CornerRadiiPx radii;
};

// The reference: one corner at a time, straight from the definition.
bool InsideReference(const CornerCase& c, int x, int y)
{
    const double w = c.width;
    const double h = c.height;
    double tl = c.radii.topLeft, tr = c.radii.topRight, br = c.radii.bottomRight, bl = c.radii.bottomLeft;
    double f = 1.0;
    if (tl + tr > w)
        f = std::min(f, w / (tl + tr));
    if (bl + br > w)
        f = std::min(f, w / (bl + br));
    if (tl + bl > h)
        f = std::min(f, h / (tl + bl));
    if (tr + br > h)
        f = std::min(f, h / (tr + br));
    tl *= f, tr *= f, br *= f, bl *= f;
    const double px = x + 0.5;
    const double py = y + 0.5;
    const auto outsideCircle = [&](double cx, double cy, double r) {
        return (px - cx) * (px - cx) + (py - cy) * (py - cy) > r * r;
    };
    if (px < tl && py < tl && outsideCircle(tl, tl, tl))
        return false;
    if (px > w - tr && py < tr && outsideCircle(w - tr, tr, tr))
        return false;
    if (px > w - br && py > h - br && outsideCircle(w - br, h - br, br))
        return false;
    if (px < bl && py > h - bl && outsideCircle(bl, h - bl, bl))
        return false;
    return true;
}

Canvas PaintedSolid(int width, int height, CornerRadiiPx radii)
{
    GradientShape shape;
    shape.width = width;
    shape.height = height;
    ShapeLayer layer;
    layer.radii = radii;
    layer.solid = Fill;
    shape.layers = {layer};
    Canvas canvas(width, height);
    PaintGradientShape(canvas, shape);
    return canvas;
}

} // namespace

TEST(CornerGeometry, EveryPixelAgreesWithTheQuarterCircleReference)
{
    const CornerCase cases[] = {
        {"R 20 on the tall preview", 176, 232, {20, 20, 20, 20}},
        {"R 1", 176, 232, {1, 1, 1, 1}},
        {"R 5 on an odd canvas", 105, 33, {5, 5, 5, 5}},
        {"R 50 on the wide one", 176, 96, {50, 50, 50, 50}},
        {"R 50 on the button: half the height", 105, 32, {50, 50, 50, 50}},
        {"R 50 on the edit box", 176, 32, {50, 50, 50, 50}},
        {"R 45 on an odd height: half a pixel", 60, 31, {45, 45, 45, 45}},
        {"top corners only, scaled by the height", 105, 32, {50, 50, 0, 0}},
        {"one corner larger than the height", 176, 32, {0, 0, 40, 0}},
        {"custom Material radii", 176, 232, {8, 12, 16, 28}},
        {"custom radii scaled together", 105, 32, {8, 12, 16, 28}},
        {"a huge custom corner", 105, 32, {500, 0, 10, 0}},
        {"tiny canvas", 3, 2, {2, 2, 2, 2}},
        {"square corners", 20, 10, {0, 0, 0, 0}},
    };
    for (const CornerCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Canvas canvas = PaintedSolid(c.width, c.height, c.radii);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                ASSERT_EQ(canvas.pixel(x, y), InsideReference(c, x, y) ? Fill : White) << "at " << x << "," << y;
    }
}

TEST(CornerGeometry, ACornerOfRadiusRReachesRPixelsAlongEachSide)
{
    // On the top row (centre 0.5 below the edge) a 20 px circle starts 15.56 px
    // from its corner: column 15 stays white, column 16 is inside; the same
    // mirrored at the other corners.
    const struct {
        int x, y;
        bool painted;
    } points[] = {
        {15, 0, false},  {16, 0, true},     {0, 15, false},    {0, 16, true}, {159, 0, true},
        {160, 0, false}, {175, 216, false}, {175, 215, true},  {5, 5, false}, {6, 6, true},
        {88, 0, true},   {0, 116, true},    {175, 231, false},
    };
    const Canvas canvas = PaintedSolid(176, 232, {20, 20, 20, 20});
    for (const auto& p : points)
        EXPECT_EQ(canvas.pixel(p.x, p.y), p.painted ? Fill : White) << "at " << p.x << "," << p.y;
}
