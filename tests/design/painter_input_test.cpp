#include "design/painter_input.h"

#include <gtest/gtest.h>

namespace {

constexpr QSize TallCanvas(160, 232);

} // namespace

TEST(BackgroundShape, CarriesTheDesignForTheCanvas)
{
    BackgroundDesign d;
    d.radiusDp = 25;
    d.direction = Direction::BottomToTop;
    d.startColour = 0x000011;
    d.centreColour = 0x000022;
    d.endColour = 0x000033;
    d.borderColour = 0x000044;
    d.shadow = true; // the preview draws no shadow
    GradientShape shape = BackgroundShape(d, TallCanvas);
    EXPECT_EQ(shape.width, 160);
    EXPECT_EQ(shape.height, 232);
    EXPECT_EQ(shape.radius, 25);
    EXPECT_EQ(shape.start, 0x000011);
    EXPECT_EQ(shape.centre, std::nullopt);
    EXPECT_EQ(shape.end, 0x000033);
    EXPECT_EQ(shape.direction, GradientDirection::BottomToTop);
    EXPECT_EQ(shape.cornerSet, 0);

    d.centre = true;
    d.corners = CornerSet::TopRight;
    shape = BackgroundShape(d, QSize(105, 32));
    EXPECT_EQ(shape.width, 105);
    EXPECT_EQ(shape.height, 32);
    EXPECT_EQ(shape.centre, 0x000022);
    EXPECT_EQ(shape.cornerSet, 7);
}

TEST(DesignShapes, TheBorderColourGoesWithTheBorderOrASetOfCorners)
{
    // Per-corner sets outline their square sides in the border colour even
    // with the border off; whether any border is drawn is the caller's choice.
    const struct {
        bool border;
        CornerSet corners;
        bool carriesColour;
    } cases[] = {
        {false, CornerSet::All, false},
        {true, CornerSet::All, true},
        {false, CornerSet::TopLeftBottomLeft, true},
        {true, CornerSet::BottomRight, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "border " << c.border << " corners " << CornerSetIndex(c.corners));
        BackgroundDesign background;
        background.border = c.border;
        background.corners = c.corners;
        background.borderColour = 0x123456;
        EXPECT_EQ(BackgroundShape(background, TallCanvas).border, c.carriesColour ? 0x123456 : 0);

        ClickDesign click;
        click.border = c.border;
        click.corners = c.corners;
        click.normal.border = 0x0000C1;
        click.pressed.border = 0x0000C2;
        EXPECT_EQ(ClickShape(click, TallCanvas, false).border, c.carriesColour ? 0x0000C1 : 0);
        EXPECT_EQ(ClickShape(click, TallCanvas, true).border, c.carriesColour ? 0x0000C2 : 0);
    }
}

TEST(ClickShape, EachStateTakesItsOwnColours)
{
    ClickDesign d;
    d.radiusDp = 45;
    d.corners = CornerSet::TopLeftTopRight;
    d.direction = Direction::RightToLeft;
    d.normal = {0x0000A1, 0x0000A2, 0x0000A3, 0x0000A4};
    d.pressed = {0x0000B1, 0x0000B2, 0x0000B3, 0x0000B4};
    for (bool pressed : {false, true}) {
        SCOPED_TRACE(pressed ? "pressed" : "normal");
        const ClickState& state = pressed ? d.pressed : d.normal;
        const GradientShape shape = ClickShape(d, QSize(176, 96), pressed);
        EXPECT_EQ(shape.width, 176);
        EXPECT_EQ(shape.height, 96);
        EXPECT_EQ(shape.radius, 45);
        EXPECT_EQ(shape.start, state.start);
        EXPECT_EQ(shape.centre, state.centre); // a click state always has three colours
        EXPECT_EQ(shape.end, state.end);
        EXPECT_EQ(shape.direction, GradientDirection::RightToLeft);
        EXPECT_EQ(shape.cornerSet, 1);
    }
}

TEST(RippleShape, IsTheBackgroundColourAllOverWithAllCornersRounded)
{
    RippleDesign d;
    d.radiusDp = 10;
    d.backgroundColour = 0x405060;
    d.rippleColour = 0x0A0B0C; // never shown
    const GradientShape shape = RippleShape(d, TallCanvas);
    EXPECT_EQ(shape.width, 160);
    EXPECT_EQ(shape.height, 232);
    EXPECT_EQ(shape.radius, 10);
    EXPECT_EQ(shape.start, 0x405060);
    EXPECT_EQ(shape.centre, 0x405060);
    EXPECT_EQ(shape.end, 0x405060);
    EXPECT_EQ(shape.border, 0x405060);
    EXPECT_EQ(shape.direction, GradientDirection::LeftToRight);
    EXPECT_EQ(shape.cornerSet, 0);
}
