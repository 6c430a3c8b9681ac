/*
 * Paints the same gradient shape twice, once with the Swept corner pass and once with the Literal
 * one, and requires identical images. Many canvas sizes, radii and corner sets are tried. The
 * first difference stops the run, and the message names the size, radius and corner set.
 */
#include "preview/gradient_painter.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

// Both ways of painting the corners, compared as whole pictures.
void ExpectSamePictures(int width, int height, int radius, int cornerSet)
{
    // The colours, direction and border are fixed; only the size, radius and corner set vary
    // between calls.
    GradientShape shape;
    shape.width = width;
    shape.height = height;
    shape.radius = radius;
    shape.start = 0x10C020;
    shape.centre = 0x2080F0;
    shape.end = 0xE04010;
    shape.direction = GradientDirection::TopToBottom;
    shape.border = 0x0000FF;
    shape.cornerSet = cornerSet;
    Canvas swept(width, height);
    Canvas literal(width, height);
    PaintGradientShape(swept, shape, false, CornerPass::Swept);
    PaintGradientShape(literal, shape, false, CornerPass::Literal);
    ASSERT_EQ(swept.image(), literal.image())
        << width << "x" << height << ", R = " << radius << ", corner set " << cornerSet;
}

} // namespace

// Corner sets run from -1 to 9 at the canvas sizes named in the test, with radii from square up to
// 50.
TEST(CornerPass, SweptPaintsTheLiteralSweepsPixelsOnThePreviewCanvases)
{
    const std::pair<int, int> sizes[] = {{160, 232}, {176, 232}, {176, 96}, {176, 32}, {105, 32}};
    for (const auto& [width, height] : sizes)
        for (int cornerSet = -1; cornerSet <= 9; ++cornerSet)
            for (int radius : {0, 1, 5, 20, 50})
                ASSERT_NO_FATAL_FAILURE(ExpectSamePictures(width, height, radius, cornerSet));
}

// ASSERT_NO_FATAL_FAILURE stops the loops at the first mismatch, so one wrong case does not
// produce thousands of failures.
TEST(CornerPass, SweptPaintsTheLiteralSweepsPixelsForEveryRadiusOnSmallCanvases)
{
    // Odd and even radii, corners clamped in one direction or both.
    const std::pair<int, int> sizes[] = {{1, 1}, {2, 3}, {7, 5}, {16, 16}, {9, 30}, {30, 9}};
    for (const auto& [width, height] : sizes)
        for (int cornerSet = 0; cornerSet <= 8; ++cornerSet)
            for (int radius = 0; radius <= 24; ++radius)
                ASSERT_NO_FATAL_FAILURE(ExpectSamePictures(width, height, radius, cornerSet));
}
