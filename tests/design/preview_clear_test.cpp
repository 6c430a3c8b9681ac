// A preview clears only what its shape leaves showing: the result must be
// the same as clearing the whole canvas and then painting, whatever the
// canvas held before.
#include "design/painter_input.h"
#include "preview/preview_shapes.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct ClearCase {
    const char* name;
    GradientShape shape;
    int canvasWidth, canvasHeight;
};

void PrintTo(const ClearCase& c, std::ostream* os)
{
    *os << c.name;
}

BackgroundDesign Rounded(int radius, bool border)
{
    BackgroundDesign d;
    d.radiusDp = radius;
    d.border = border;
    d.centre = true;
    return d;
}

ClearCase Background(const char* name, const BackgroundDesign& d, int width, int height)
{
    return {name, BackgroundShape(d, QSize(width, height)), width, height};
}

std::vector<ClearCase> Cases()
{
    std::vector<ClearCase> cases;
    cases.push_back(Background("rounded_bordered", Rounded(50, true), 176, 232));
    cases.push_back(Background("rounded_plain", Rounded(16, false), 105, 32));
    BackgroundDesign shadow = Rounded(20, true);
    shadow.shadow = true; // translucent layer at the bottom
    cases.push_back(Background("shadow", shadow, 176, 96));
    BackgroundDesign dashed = Rounded(30, true);
    dashed.borderStyle = {20, 6, 3}; // the gaps show what lies beneath
    cases.push_back(Background("dashed_wide_border", dashed, 176, 232));
    BackgroundDesign corners = Rounded(40, true);
    corners.corners = CornerSet::Custom;
    corners.customRadii = {8, 12, 16, 28};
    cases.push_back(Background("custom_corners", corners, 176, 96));
    corners.borderStyle = {9, 6, 3}; // the gaps beyond the fill show the background
    cases.push_back(Background("custom_corners_dashed", corners, 176, 96));
    BackgroundDesign thick = Rounded(0, true);
    thick.borderStyle = {7, 0, 0};
    cases.push_back(Background("square_thick_border", thick, 176, 32));
    // Translucent colours cover nothing: what they are laid on is cleared first.
    BackgroundDesign translucent = Rounded(20, true);
    translucent.shadow = true;
    translucent.startColour = WithColourAlpha(translucent.startColour, 0x60);
    translucent.borderColour = WithColourAlpha(translucent.borderColour, 0x90);
    translucent.shadowColour = WithColourAlpha(translucent.shadowColour, 0x40);
    cases.push_back(Background("translucent_over_shadow", translucent, 176, 96));
    translucent.shadow = false;
    translucent.borderStyle = {6, 0, 0};
    cases.push_back(Background("translucent_thick_border", translucent, 176, 96));
    RippleDesign ripple;
    ripple.radiusDp = 12;
    cases.push_back({"ripple", RippleShape(ripple, QSize(105, 32)), 105, 32});
    // A shape smaller than its canvas leaves a margin to clear.
    cases.push_back({"canvas_larger", BackgroundShape(Rounded(10, true), QSize(60, 40)), 70, 45});
    return cases;
}

class PreviewClear : public testing::TestWithParam<ClearCase> {};

TEST_P(PreviewClear, LooksAsIfTheWholeCanvasWereClearedFirst)
{
    const ClearCase& c = GetParam();
    for (const ColourValue background : {ColourValue{0xFFFFFF}, ColourValue{0x204060}}) {
        Canvas expected(c.canvasWidth, c.canvasHeight, background);
        expected.clear();
        PaintGradientShape(expected, c.shape);

        Canvas canvas(c.canvasWidth, c.canvasHeight, background);
        // An earlier picture left on the canvas: a different shape and colours.
        for (int y = 0; y < c.canvasHeight; ++y)
            for (int x = 0; x < c.canvasWidth; ++x)
                canvas.setPixel(x, y, static_cast<ColourValue>((x * 7 + y * 13) * 0x010305 & 0xFFFFFF));
        PaintPreview(canvas, c.shape);

        int differing = 0;
        for (int y = 0; y < c.canvasHeight; ++y)
            for (int x = 0; x < c.canvasWidth; ++x)
                if (canvas.pixel(x, y) != expected.pixel(x, y) && differing++ == 0)
                    ADD_FAILURE() << "first difference at " << x << "," << y;
        EXPECT_EQ(differing, 0) << "background " << std::hex << background;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PreviewClear, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<ClearCase>& info) { return std::string(info.param.name); });

} // namespace
