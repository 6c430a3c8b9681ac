/*
 * Tests how DrawableShape reads Android drawable XML (layer lists, shapes, selectors and ripples)
 * into the GradientShape the painter draws, and how DesignShape resolves a design's named colours
 * by day and by night. Colours builds DrawableSources whose colour lookup answers only from a
 * fixed map, and Document adds the XML declaration and puts the android namespace declaration
 * where a body says ANDROID. Each test passes a document, the canvas size, the pressed flag and
 * the sources, then checks the layers' insets, colours, gradients, corner radii and strokes.
 */
#include "design/colour_names.h"
#include "design/drawable_shape.h"
#include "design/painter_input.h"

#include <gtest/gtest.h>

namespace {

// Every DrawableShape call here gets this canvas, and the resulting width and height follow it,
// even for a refused document.
constexpr QSize ShapeCanvas(100, 60);

DrawableSources Colours(std::map<QString, ColourValue> values)
{
    DrawableSources sources;
    // The map is captured by value, so the lookup outlives the argument; a name missing from it
    // gives nullopt.
    sources.colour = [values](const QString& name) -> std::optional<ColourValue> {
        const auto found = values.find(name);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    };
    return sources;
}

QString Document(const QString& body)
{
    // QString(body) is copied first because replace changes the string it is called on.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n") +
           QString(body).replace(QStringLiteral("ANDROID"),
                                 QStringLiteral("xmlns:android=\"http://schemas.android.com/apk/res/android\""));
}

} // namespace

TEST(DrawableShape, ReadsLayersAsAndroidInflatesThem)
{
    const QString layerList = Document(QStringLiteral(R"(<layer-list ANDROID>
    <item android:left="3dp" android:top="2.9dp">
        <shape>
            <solid android:color="#80FF0000" />
            <gradient android:type="sweep" android:startColor="#00FF00" android:endColor="#0000FF" />
            <corners android:radius="4dp" />
            <corners android:radius="7dp" android:topLeftRadius="1dp" android:bottomRightRadius="2.5dp" />
        </shape>
    </item>
    <item android:right="5dp">
        <layer-list>
            <item android:right="1dp" android:bottom="4dp">
                <shape>
                    <gradient android:angle="-90" android:startColor="#123" android:endColor="#FF0000" />
                    <solid android:color="@color/brand" />
                    <stroke android:width="2dp" android:color="@color/unknown" android:dashWidth="6dp" android:dashGap="3dp" />
                </shape>
            </item>
        </layer-list>
    </item>
</layer-list>
)"));
    // Only "brand" is known, so "@color/unknown" in the nested stroke resolves to nothing.
    const GradientShape shape =
        DrawableShape(layerList, ShapeCanvas, false, Colours({{QStringLiteral("brand"), 0x336699}}));
    EXPECT_EQ(shape.width, 100);
    EXPECT_EQ(shape.height, 60);
    EXPECT_FALSE(shape.ripple);
    ASSERT_EQ(shape.layers.size(), 2u);

    const ShapeLayer& first = shape.layers[0];
    // Order is left, top, right, bottom: 3dp gives 3, 2.9dp gives 2 rather than 3, and the sides
    // not given stay 0.
    EXPECT_EQ(first.insets, (LayerInsets{3, 2, 0, 0})); // offsets are truncated
    // A later <gradient> is drawn instead of the <solid>, which stays for its
    // alpha (GradientDrawable keeps it on the gradient's paint); a later
    // <corners> sets all four radii, its radius standing for the corners it
    // does not name.
    EXPECT_EQ(first.solid, WithColourAlpha(ColourFromRgb(0xFF, 0, 0), 0x80));
    ASSERT_TRUE(first.gradient);
    EXPECT_EQ(first.gradient->kind, GradientKind::Sweep);
    EXPECT_EQ(first.gradient->start, ColourFromRgb(0, 0xFF, 0));
    EXPECT_FALSE(first.gradient->centre);
    // Radii are top-left, top-right, bottom-right, bottom-left: the 4dp <corners> is dropped,
    // topLeft gives 1, bottomRight 2.5dp rounds up to 3 (unlike the insets), and 7 fills the other
    // two.
    EXPECT_EQ(first.radii, (CornerRadiiPx{1, 7, 3, 7}));

    const ShapeLayer& second = shape.layers[1];
    // Right is the outer item's 5dp plus the inner item's 1dp; bottom comes only from the inner
    // 4dp.
    EXPECT_EQ(second.insets, (LayerInsets{0, 0, 6, 4})); // nested items add up
    // In this shape the <solid> follows the <gradient>, so the later solid wins and no gradient is
    // kept.
    EXPECT_FALSE(second.gradient);
    EXPECT_EQ(second.solid, 0x336699);
    ASSERT_TRUE(second.stroke);
    // A colour nobody names is transparent.
    EXPECT_EQ(second.stroke->colour, WithColourAlpha(0, 0));
    // Fields are colour, width, dash width and dash gap, here 2, 6 and 3 from the dp values.
    EXPECT_EQ(*second.stroke, (ShapeStroke{WithColourAlpha(0, 0), 2, 6, 3}));
}

TEST(DrawableShape, GradientAnglesAsAndroidTakesThem)
{
    const struct {
        const char* angle;
        int taken;
    } cases[] = {{"0", 0}, {"45", 45}, {"-90", 270}, {"450", 90}, {"30", 315}, {"", 0}};
    for (const auto& c : cases) {
        const QString text = Document(QStringLiteral("<shape ANDROID><gradient android:angle=\"%1\" "
                                                     "android:startColor=\"#000\" android:endColor=\"#FFF\"/></shape>")
                                          .arg(QLatin1String(c.angle)));
        // Empty sources are enough because both colours are literal.
        const GradientShape shape = DrawableShape(text, ShapeCanvas, false, {});
        ASSERT_EQ(shape.layers.size(), 1u);
        EXPECT_EQ(shape.layers[0].gradient->angle, c.taken) << c.angle;
    }
}

TEST(DrawableShape, ASelectorShowsTheFirstItemWhoseStatesHold)
{
    // The first item matches only when not pressed, the second only when pressed; the third, with
    // no state attributes, would match either.
    const QString selector = Document(QStringLiteral(R"(<selector ANDROID>
    <item android:state_pressed="false"><shape><solid android:color="#000001" /></shape></item>
    <item android:state_pressed="true"><shape><solid android:color="#000002" /></shape></item>
    <item><shape><solid android:color="#000003" /></shape></item>
</selector>)"));
    const auto solid = [&](bool pressed) {
        return DrawableShape(selector, ShapeCanvas, pressed, {}).layers.at(0).solid;
    };
    EXPECT_EQ(solid(false), ColourFromRgb(0, 0, 1));
    EXPECT_EQ(solid(true), ColourFromRgb(0, 0, 2));

    const QString plainFirst = Document(QStringLiteral(R"(<selector ANDROID>
    <item><shape><solid android:color="#000003" /></shape></item>
    <item android:state_pressed="true"><shape><solid android:color="#000002" /></shape></item>
</selector>)"));
    // The plain first item matches every state, so it wins even when pressed and the pressed item
    // is never reached.
    EXPECT_EQ(DrawableShape(plainFirst, ShapeCanvas, true, {}).layers.at(0).solid, ColourFromRgb(0, 0, 3));
}

TEST(DrawableShape, ARippleTakesItsCompanionAndARefusedDocumentDrawsNothing)
{
    const QString ripple = Document(QStringLiteral(R"(<ripple ANDROID android:color="#40FFFFFF">
    <item android:drawable="@drawable/other" />
</ripple>)"));
    DrawableSources sources;
    int asked = 0;
    // A companion that refers to itself must not loop.
    sources.drawable = [&](const QString& name) {
        ++asked;
        EXPECT_EQ(name, QStringLiteral("other"));
        return Document(QStringLiteral("<layer-list ANDROID><item android:left=\"1dp\"><shape><solid "
                                       "android:color=\"#FF0000\"/></shape></item><item "
                                       "android:drawable=\"@drawable/other\"/></layer-list>"));
    };
    const GradientShape shape = DrawableShape(ripple, ShapeCanvas, false, sources);
    EXPECT_EQ(shape.ripple, WithColourAlpha(0xFFFFFF, 0x40));
    EXPECT_GE(shape.layers.size(), 1u);
    // The bound allows a few lookups of the companion but not an unending chain of them.
    EXPECT_LE(asked, 8);
    EXPECT_EQ(shape.layers[0].solid, ColourFromRgb(0xFF, 0, 0));
    EXPECT_EQ(shape.layers[0].insets.left, 1);

    // An empty string, an unclosed tag, a DOCTYPE declaring an entity, and plain text each give no
    // layers, while the canvas size still holds.
    for (const char* refused : {"", "<shape", "<!DOCTYPE x [<!ENTITY e \"#FFF\">]><shape/>", "not xml"}) {
        const GradientShape nothing = DrawableShape(QString::fromUtf8(refused), ShapeCanvas, false, sources);
        EXPECT_TRUE(nothing.layers.empty()) << refused;
        EXPECT_EQ(nothing.width, 100);
    }
}

TEST(DesignShape, BoundColoursTakeTheDesignsValuesByDayAndByNight)
{
    BackgroundDesign d;
    d.centre = true;
    d.startColour = 0x000011;
    AnyDesign any = d;
    // Slots 0 and 2 are bound to "brand"; slot 1, the centre, stays unbound.
    any = WithColourBound(any, 0, QStringLiteral("brand"));
    any = WithColourBound(any, 2, QStringLiteral("brand"));
    any = WithNightColour(any, QStringLiteral("brand"), ColourValue(0x0000EE));
    const auto gradient = [](const AnyDesign& design) {
        return *DesignShape(design, ShapeCanvas).layers.at(0).gradient;
    };
    // By day both bound slots take slot 0's colour, 0x000011, so the end is no longer its own; the
    // unbound centre keeps the design's value.
    EXPECT_EQ(gradient(any).start, 0x000011);
    EXPECT_EQ(gradient(any).end, 0x000011);
    EXPECT_EQ(gradient(any).centre, d.centreColour);
    // NightDesign swaps "brand" for its night value in both bound slots.
    EXPECT_EQ(gradient(NightDesign(any)).start, 0x0000EE);
    EXPECT_EQ(gradient(NightDesign(any)).end, 0x0000EE);
}
