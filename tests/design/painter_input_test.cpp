/*
 * Tests the functions that turn a design into painter input: ShapeCorners picks four corner radii
 * from a corner set, and BackgroundShape, ClickShape and RippleShape build GradientShape layer
 * lists that follow the drawable each design exports. Summary reduces each layer to a LayerSummary
 * of insets, whether it has a gradient or stroke, and its visible solid colour and alpha, so whole
 * layer lists compare in one check; PrintTo makes gtest print that summary on failure. The last
 * test follows every colour of each design through to the painter, alpha included.
 */
#include "design/painter_input.h"

#include <gtest/gtest.h>

namespace {

// Every builder call in these tests gets this size, which comes back as the shape's width and
// height.
constexpr QSize TallCanvas(160, 232);

// What a layer is, in brief, for comparing layer lists.
struct LayerSummary {
    LayerInsets insets;
    bool gradient;
    std::optional<ColourValue> solid;
    // Stays 255 for gradient layers, so an alpha that the gradient hides never causes a mismatch.
    int solidAlpha;
    bool stroke;
    bool operator==(const LayerSummary&) const = default;
};

std::vector<LayerSummary> Summary(const GradientShape& shape)
{
    std::vector<LayerSummary> layers;
    for (const ShapeLayer& l : shape.layers)
        layers.push_back({l.insets, l.gradient.has_value(), l.gradient ? std::nullopt : l.solid,
                          l.gradient ? 255 : l.solidAlpha, l.stroke.has_value()});
    return layers;
}

// gtest finds this through argument-dependent lookup, since it shares LayerSummary's namespace.
void PrintTo(const LayerSummary& l, std::ostream* os)
{
    *os << "{insets " << l.insets.left << "," << l.insets.top << "," << l.insets.right << "," << l.insets.bottom
        << (l.gradient ? " gradient" : "") << (l.solid ? " solid" : "") << " alpha " << l.solidAlpha
        << (l.stroke ? " stroke" : "") << "}";
}

} // namespace

TEST(ShapeCorners, TheExportsRadiusOnTheCornersASetRounds)
{
    const struct {
        CornerSet corners;
        CornerRadiiPx radii; // top-left, top-right, bottom-right, bottom-left
    } cases[] = {
        {CornerSet::All, {20, 20, 20, 20}},
        {CornerSet::TopLeftTopRight, {20, 20, 0, 0}},
        {CornerSet::TopLeftBottomLeft, {20, 0, 0, 20}},
        {CornerSet::TopRightBottomRight, {0, 20, 20, 0}},
        {CornerSet::BottomLeftBottomRight, {0, 0, 20, 20}},
        {CornerSet::TopLeft, {20, 0, 0, 0}},
        {CornerSet::BottomLeft, {0, 0, 0, 20}},
        {CornerSet::TopRight, {0, 20, 0, 0}},
        {CornerSet::BottomRight, {0, 0, 20, 0}},
        {CornerSet::Custom, {8, 12, 16, 28}},
        {static_cast<CornerSet>(12), {0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShapeCorners(c.corners, 20, {8, 12, 16, 28}), c.radii) << CornerSetIndex(c.corners);
    // Custom radii are held to their range as they load.
    EXPECT_EQ(ShapeCorners(CornerSet::Custom, 0, {-4, 900, 0, 1}), (CornerRadiiPx{0, 500, 0, 1}));
}

TEST(BackgroundShape, LayersFollowTheExportedDrawable)
{
    const ColourValue shadowColour = 0x00C0C0;
    const LayerSummary plain{{}, true, std::nullopt, 255, false};
    const LayerSummary stroked{{}, true, std::nullopt, 255, true};
    const LayerSummary frame{{}, false, std::nullopt, 255, true};
    // The document's translucent black, "#55000000".
    const LayerSummary dark{{3, 3, 0, 0}, false, WithColourAlpha(0, 0x55), 255, false};
    const LayerSummary shadow{{2, 2, 1, 1}, false, shadowColour, 255, false};
    const LayerSummary body{{0, 0, 3, 3}, true, std::nullopt, 255, false};
    const LayerSummary strokedBody{{0, 0, 3, 3}, true, std::nullopt, 255, true};
    // Four equal custom radii take the shadow like the All set; the unequal ones below do not.
    const CornerRadii equal{16, 16, 16, 16};
    const CornerRadii unequal{8, 12, 16, 28};
    const struct {
        const char* name;
        CornerSet corners;
        CornerRadii custom;
        bool shadow;
        bool border;
        std::vector<LayerSummary> layers;
    } cases[] = {
        {"plain", CornerSet::All, {}, false, false, {plain}},
        {"border: a stroke layer over the full-size fill", CornerSet::All, {}, false, true, {plain, frame}},
        {"shadow: two layers under the shape", CornerSet::All, {}, true, false, {dark, shadow, body}},
        {"shadow and border: the shape strokes itself", CornerSet::All, {}, true, true, {dark, shadow, strokedBody}},
        {"a corner set never outlines without the border", CornerSet::TopLeft, {}, false, false, {plain}},
        {"a corner set strokes its one shape", CornerSet::BottomRight, {}, false, true, {stroked}},
        {"a corner set has no shadow", CornerSet::TopLeftTopRight, {}, true, true, {stroked}},
        {"equal custom radii take the shadow", CornerSet::Custom, equal, true, false, {dark, shadow, body}},
        // The all-corners layer-list: its fill reaches under the dashes' gaps and the stroke's outer half.
        {"unequal custom radii have no shadow, and a border of its own",
         CornerSet::Custom,
         unequal,
         true,
         true,
         {plain, frame}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BackgroundDesign d;
        d.radiusDp = 20;
        d.corners = c.corners;
        d.customRadii = c.custom;
        d.shadow = c.shadow;
        d.border = c.border;
        d.shadowColour = shadowColour;
        const GradientShape shape = BackgroundShape(d, TallCanvas);
        EXPECT_EQ(shape.width, 160);
        EXPECT_EQ(shape.height, 232);
        EXPECT_EQ(Summary(shape), c.layers);
        // Shadow layers are rounded like the body, not left square.
        for (const ShapeLayer& layer : shape.layers)
            EXPECT_EQ(layer.radii, ShapeCorners(c.corners, 20, c.custom));
    }
}

TEST(BackgroundShape, CarriesTheGradientAndTheBorderStyle)
{
    BackgroundDesign d;
    // This direction gives angle 45.
    d.direction = Direction::BottomLeftToTopRight;
    d.startColour = 0x000011;
    d.centreColour = 0x000022;
    d.endColour = 0x000033;
    d.border = true;
    d.borderColour = 0x000044;
    d.borderStyle = {3, 4, 2};
    GradientShape shape = BackgroundShape(d, TallCanvas);
    ASSERT_EQ(shape.layers.size(), 2u);
    GradientFill expected;
    expected.angle = 45;
    expected.start = 0x000011;
    // The centre stays unset because the design's centre flag is off, even though a centre colour
    // is given.
    expected.end = 0x000033;
    EXPECT_EQ(shape.layers[0].gradient, expected);
    EXPECT_EQ(shape.layers[1].stroke, (ShapeStroke{0x000044, 3, 4, 2}));

    d.centre = true;
    d.gradientType = GradientType::Radial;
    d.gradientRadiusDp = 120;
    d.borderStyle = {12, 0, 7}; // solid: the gap is not written
    shape = BackgroundShape(d, TallCanvas);
    expected.kind = GradientKind::Radial;
    expected.radius = 120;
    expected.centre = 0x000022;
    EXPECT_EQ(shape.layers[0].gradient, expected);
    // With a dash width of 0 the gap is written as 0, although the style holds 7.
    EXPECT_EQ(shape.layers[1].stroke, (ShapeStroke{0x000044, 12, 0, 0}));

    d.gradientType = GradientType::Sweep;
    // Only the kind changes; the rest stays as the radial case left it.
    EXPECT_EQ(BackgroundShape(d, TallCanvas).layers[0].gradient->kind, GradientKind::Sweep);
}

TEST(ClickShape, EachStateTakesItsOwnColoursAndBothTheBorderStyle)
{
    ClickDesign d;
    d.radiusDp = 45;
    // TopLeftTopRight with radius 45 gives {45, 45, 0, 0}, and this direction gives angle 225.
    d.corners = CornerSet::TopLeftTopRight;
    d.direction = Direction::TopRightToBottomLeft;
    d.normal = {0x0000A1, 0x0000A2, 0x0000A3, 0x0000A4};
    d.pressed = {0x0000B1, 0x0000B2, 0x0000B3, 0x0000B4};
    d.borderStyle = {2, 5, 1};
    // Every pairing of border and pressed is checked, so a state borrowing the other's colours
    // would show.
    for (bool border : {false, true}) {
        d.border = border;
        for (bool pressed : {false, true}) {
            SCOPED_TRACE(testing::Message() << (pressed ? "pressed" : "normal") << (border ? " border" : ""));
            const ClickState& state = pressed ? d.pressed : d.normal;
            // One layer whatever the state, with the stroke on the same layer as the gradient.
            const GradientShape shape = ClickShape(d, QSize(176, 96), pressed);
            EXPECT_EQ(shape.width, 176);
            EXPECT_EQ(shape.height, 96);
            ASSERT_EQ(shape.layers.size(), 1u);
            const ShapeLayer& layer = shape.layers[0];
            EXPECT_EQ(layer.radii, (CornerRadiiPx{45, 45, 0, 0}));
            ASSERT_TRUE(layer.gradient);
            EXPECT_EQ(layer.gradient->angle, 225);
            EXPECT_EQ(layer.gradient->start, state.start);
            EXPECT_EQ(layer.gradient->centre, state.centre); // a click state always has three colours
            EXPECT_EQ(layer.gradient->end, state.end);
            if (border)
                EXPECT_EQ(layer.stroke, (ShapeStroke{state.border, 2, 5, 1}));
            else
                EXPECT_FALSE(layer.stroke);
        }
    }
}

TEST(RippleShape, IsTheBackgroundColourOnItsRoundedShapeWithoutABorder)
{
    RippleDesign d;
    d.radiusDp = 10;
    d.backgroundColour = 0x405060;
    d.rippleColour = 0x0A0B0C; // only a press shows it
    const GradientShape shape = RippleShape(d, TallCanvas);
    EXPECT_EQ(shape.width, 160);
    EXPECT_EQ(shape.height, 232);
    // The ripple colour is carried unchanged.
    EXPECT_EQ(shape.ripple, 0x0A0B0C);
    // The ripple's two items: its own shape, then the companion file's.
    ASSERT_EQ(shape.layers.size(), 2u);
    for (const ShapeLayer& layer : shape.layers) {
        EXPECT_EQ(layer.radii, (CornerRadiiPx{10, 10, 10, 10}));
        EXPECT_EQ(layer.solid, 0x405060);
        EXPECT_FALSE(layer.gradient);
        EXPECT_FALSE(layer.stroke);
    }
}

TEST(DesignShape, EveryColourReachesThePainterWithItsAlpha)
{
    // Each colour with an alpha of its own, so that a colour stripped of its
    // alpha, or taken from the wrong slot, shows.
    const auto translucent = [](int rgb, int alpha) { return WithColourAlpha(rgb, alpha); };
    BackgroundDesign background;
    background.centre = true;
    background.startColour = translucent(0x112233, 0x10);
    background.centreColour = translucent(0x223344, 0x20);
    background.endColour = translucent(0x334455, 0x30);
    background.borderColour = translucent(0x445566, 0x40);
    background.shadowColour = translucent(0x556677, 0x50);
    background.border = true;
    BackgroundDesign shadowed = background;
    shadowed.shadow = true;
    ClickDesign click;
    click.border = true;
    click.normal = {translucent(0x0000A1, 0x61), translucent(0x0000A2, 0x62), translucent(0x0000A3, 0x63),
                    translucent(0x0000A4, 0x64)};
    click.pressed = {translucent(0x0000B1, 0x71), translucent(0x0000B2, 0x72), translucent(0x0000B3, 0x73),
                     translucent(0x0000B4, 0x74)};
    RippleDesign ripple;
    ripple.backgroundColour = translucent(0x405060, 0x80);

    // A layer's colours in order: its solid colour (when no gradient hides
    // it) and its alpha, the gradient's colours, the stroke's.
    const auto colours = [](const GradientShape& shape) {
        std::vector<ColourValue> all;
        for (const ShapeLayer& layer : shape.layers) {
            if (layer.gradient) {
                all.push_back(layer.gradient->start);
                if (layer.gradient->centre)
                    all.push_back(*layer.gradient->centre);
                all.push_back(layer.gradient->end);
            } else if (layer.solid) {
                all.push_back(*layer.solid);
                all.push_back(layer.solidAlpha);
            }
            if (layer.stroke)
                all.push_back(layer.stroke->colour);
        }
        return all;
    };
    const ColourValue black = ColourFromRgb(0, 0, 0);
    const struct {
        const char* name;
        GradientShape shape;
        std::vector<ColourValue> colours;
    } cases[] = {
        {"background, its border in a layer of its own",
         BackgroundShape(background, TallCanvas),
         {background.startColour, background.centreColour, background.endColour, background.borderColour}},
        {"background over its shadow layers",
         BackgroundShape(shadowed, TallCanvas),
         {WithColourAlpha(black, 0x55), 255, background.shadowColour, 255, background.startColour,
          background.centreColour, background.endColour, background.borderColour}},
        {"click, normal",
         ClickShape(click, TallCanvas, false),
         {click.normal.start, click.normal.centre, click.normal.end, click.normal.border}},
        {"click, pressed",
         ClickShape(click, TallCanvas, true),
         {click.pressed.start, click.pressed.centre, click.pressed.end, click.pressed.border}},
        {"ripple", RippleShape(ripple, TallCanvas), {ripple.backgroundColour, 255, ripple.backgroundColour, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(colours(c.shape), c.colours);
    }
}
