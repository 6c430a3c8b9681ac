/*
 * Tests the Android drawable XML built from background, click and ripple designs.
 * ChooseBackgroundTemplate and ChooseClickTemplate pick a template from the corner set and flags,
 * and BackgroundDocument, ClickDocument and RippleDocumentsFor fill it with colours, radii and
 * angles. Each output is read back with ParseXml and checked by element name, attribute and
 * branch, which the tests use as the layer or state an element sits in. The sample designs give
 * every colour a distinct value, so a written hex value shows which field it came from. A shared
 * check also makes sure no part of a template is left unfilled.
 */
#include "design/drawable_document.h"
#include "xmlgen/xml_outline.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using T = DrawableTemplate;

// Templates are compared by name so a failed expectation prints readable text rather than enum
// numbers.
std::string Name(DrawableTemplate which)
{
    return TemplateName(which).toStdString();
}

// Every corner set, and values outside the enum that only a cast can make.
const int CornerSetsAndStrays[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, 10};

// Every colour is distinct, so a hex value in the output, such as #A40004 for the border, shows
// which field reached that attribute; radius 20 lets the per-corner tests see which corners are
// rounded.
BackgroundDesign SampleBackground()
{
    BackgroundDesign d;
    d.startColour = ColourFromRgb(0xA1, 0x00, 0x01);
    d.centreColour = ColourFromRgb(0xA2, 0x00, 0x02);
    d.endColour = ColourFromRgb(0xA3, 0x00, 0x03);
    d.borderColour = ColourFromRgb(0xA4, 0x00, 0x04);
    d.shadowColour = ColourFromRgb(0xA5, 0x00, 0x05);
    d.radiusDp = 20;
    d.direction = Direction::BottomToTop;
    return d;
}

// Pressed colours run A1 to A3 and normal colours B1 to B3; the fourth member of each state is its
// border colour, C2 for pressed and C1 for normal, as the stroke tests show.
ClickDesign SampleClick()
{
    ClickDesign d;
    d.pressed = {ColourFromRgb(0xA1, 0, 0), ColourFromRgb(0xA2, 0, 0), ColourFromRgb(0xA3, 0, 0),
                 ColourFromRgb(0xC2, 0, 0)};
    d.normal = {ColourFromRgb(0xB1, 0, 0), ColourFromRgb(0xB2, 0, 0), ColourFromRgb(0xB3, 0, 0),
                ColourFromRgb(0xC1, 0, 0)};
    d.radiusDp = 5;
    d.direction = Direction::LeftToRight;
    return d;
}

// A document in which nothing of a template is left unfilled and every value
// has the form Android expects.
void ExpectCompletelyFilled(const QString& document, const std::string& context)
{
    // An empty error string means the output parsed as well-formed XML.
    const ParsedXml parsed = ParseXml(document);
    EXPECT_EQ(parsed.error.toStdString(), "") << context;
    // Any Han character left in the output counts as unfilled template text.
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    EXPECT_FALSE(han.match(document).hasMatch()) << context << "\n" << document.toStdString();
    // A colour must be six uppercase hex digits or the one fixed eight-digit value the shadow
    // template writes in its first solid.
    static const QRegularExpression colour(QStringLiteral("^#([0-9A-F]{6}|55000000)$"));
    // Dimensions must be whole numbers followed by dp.
    static const QRegularExpression dimension(QStringLiteral("^\\d+dp$"));
    for (const XmlElement& e : parsed.elements) {
        for (const auto& [key, value] : e.attributes) {
            // Keys are matched by suffix, so startColor, centerColor, endColor and every
            // per-corner radius are checked along with the plain color and radius attributes.
            const bool isColour = key.endsWith(QStringLiteral("Color")) || key == QStringLiteral("android:color");
            const bool isRadius = key.endsWith(QStringLiteral("Radius")) || key == QStringLiteral("android:radius");
            EXPECT_TRUE(!isColour || colour.match(value).hasMatch()) << context << " " << key.toStdString();
            EXPECT_TRUE(!isRadius || dimension.match(value).hasMatch()) << context << " " << key.toStdString();
        }
    }
}

} // namespace

TEST(ChooseBackgroundTemplate, FollowsTheChoiceTable)
{
    // shadow, border, centre -> template, for all four corners (the custom set
    // rewrites their corners) and for any other set.
    const struct {
        bool shadow, border, centre;
        T allCorners;
        T someCorners;
    } cases[] = {
        {true, true, true, T::BackgroundShadowBorderCentre, T::BackgroundCornersBorderCentre},
        {true, true, false, T::BackgroundShadowBorder, T::BackgroundCornersBorder},
        {false, true, true, T::BackgroundBorderCentre, T::BackgroundCornersBorderCentre},
        {false, true, false, T::BackgroundBorder, T::BackgroundCornersBorder},
        {true, false, true, T::BackgroundShadowCentre, T::BackgroundCornersCentre},
        {true, false, false, T::BackgroundShadow, T::BackgroundCorners},
        {false, false, true, T::BackgroundPlainCentre, T::BackgroundCornersCentre},
        {false, false, false, T::BackgroundPlain, T::BackgroundCorners},
    };
    for (const auto& c : cases) {
        for (int cornerSet : CornerSetsAndStrays) {
            // Sets 0 and 9 both take the all-corners template; every other value, strays included,
            // takes a per-corner template, and that column has no shadow variants.
            const T expected = cornerSet == 0 || cornerSet == 9 ? c.allCorners : c.someCorners;
            EXPECT_EQ(Name(ChooseBackgroundTemplate(CornerSet(cornerSet), c.shadow, c.border, c.centre)),
                      Name(expected))
                << "corner set " << cornerSet << " shadow " << c.shadow << " border " << c.border << " centre "
                << c.centre;
        }
    }
}

TEST(ChooseClickTemplate, FollowsTheChoiceTable)
{
    const struct {
        bool border;
        CornerSet corners;
        T expected;
    } cases[] = {
        {true, CornerSet::All, T::ClickBorder},
        {true, CornerSet::BottomLeftBottomRight, T::ClickCornersBorder},
        {false, CornerSet::All, T::ClickPlain},
        {false, CornerSet::BottomRight, T::ClickCorners},
    };
    // Border picks the bordered template, and a set other than All picks its per-corner variant.
    for (const auto& c : cases)
        EXPECT_EQ(Name(ChooseClickTemplate(c.corners, c.border)), Name(c.expected))
            << c.border << CornerSetIndex(c.corners);
}

TEST(BackgroundDocument, EveryChoiceIsFilledCompletely)
{
    // There are 12 corner values and 8 flag patterns, 96 documents in all. Bit 0 is shadow, bit 1
    // border and bit 2 centre, so flags 6 means border and centre without shadow.
    for (int cornerSet : CornerSetsAndStrays)
        for (int flags = 0; flags < 8; ++flags) {
            BackgroundDesign d = SampleBackground();
            d.corners = CornerSet(cornerSet);
            d.shadow = flags & 1;
            d.border = flags & 2;
            d.centre = flags & 4;
            ExpectCompletelyFilled(BackgroundDocument(d),
                                   "corner set " + std::to_string(cornerSet) + " flags " + std::to_string(flags));
        }
}

TEST(BackgroundDocument, RadiusReachesEveryOneRadiusCornersShadowLayersIncluded)
{
    for (int flags = 0; flags < 8; ++flags) {
        BackgroundDesign d = SampleBackground();
        d.shadow = flags & 1;
        d.border = flags & 2;
        d.centre = flags & 4;
        d.radiusDp = 0;
        // With radius 0, every corners element must carry 0dp, not only the top one.
        const QString document = BackgroundDocument(d);
        const std::vector<XmlElement> corners = ParseXml(document).named(QStringLiteral("corners"));
        // There is one corners element per layer: three with a shadow, two with a border and no
        // shadow, and one otherwise.
        const size_t expectedCount = d.shadow ? 3 : d.border ? 2 : 1;
        EXPECT_EQ(corners.size(), expectedCount) << "flags " << flags;
        for (const XmlElement& e : corners)
            EXPECT_EQ(e.attribute(QStringLiteral("android:radius")), QStringLiteral("0dp")) << "flags " << flags;
        // The output must contain no 4dp text at all.
        EXPECT_FALSE(document.contains(QStringLiteral("4dp"))) << "flags " << flags;
    }
}

TEST(BackgroundDocument, CentreColourFillsSolidAndGradientOfTheShadowTemplate)
{
    BackgroundDesign d = SampleBackground();
    d.shadow = true;
    d.centre = true;
    // Shadow plus centre gives three solids, one per layer, read in document order.
    const ParsedXml parsed = ParseXml(BackgroundDocument(d));
    const std::vector<XmlElement> solids = parsed.named(QStringLiteral("solid"));
    ASSERT_EQ(solids.size(), 3u);
    // The first solid holds the fixed eight-digit value, the second the shadow colour and the
    // third the centre colour.
    EXPECT_EQ(solids[0].attribute(QStringLiteral("android:color")), QStringLiteral("#55000000"));
    EXPECT_EQ(solids[1].attribute(QStringLiteral("android:color")), QStringLiteral("#A50005")); // shadow colour
    EXPECT_EQ(solids[2].attribute(QStringLiteral("android:color")), QStringLiteral("#A20002"));
    const XmlElement gradient = parsed.named(QStringLiteral("gradient")).at(0);
    EXPECT_EQ(gradient.attribute(QStringLiteral("android:startColor")), QStringLiteral("#A10001"));
    EXPECT_EQ(gradient.attribute(QStringLiteral("android:centerColor")), QStringLiteral("#A20002"));
    EXPECT_EQ(gradient.attribute(QStringLiteral("android:endColor")), QStringLiteral("#A30003"));

    // Without the centre colour the top layer's solid still carries it.
    d.centre = false;
    const ParsedXml plain = ParseXml(BackgroundDocument(d));
    EXPECT_EQ(plain.named(QStringLiteral("solid")).at(2).attribute(QStringLiteral("android:color")),
              QStringLiteral("#A20002"));
    // attribute returns <absent> for a missing attribute, so with centre off the gradient loses
    // its centre colour while the top solid keeps it.
    EXPECT_EQ(plain.named(QStringLiteral("gradient")).at(0).attribute(QStringLiteral("android:centerColor")),
              QStringLiteral("<absent>"));
}

// GradientDrawable keeps a <solid> colour's alpha on the paint that draws a
// <gradient> after it, so a translucent centre colour in the shadow
// template's top solid would fade the whole gradient on a phone. That solid is
// written opaque (only its alpha counts); the gradient keeps the colour as
// chosen, and an opaque colour keeps its text and its name.
TEST(BackgroundDocument, TheSolidUnderTheShadowsGradientIsWrittenOpaque)
{
    // The centre colour is given alpha 0x40, which the gradient writes with the alpha first as
    // #40A20002.
    const ColourValue translucent = WithColourAlpha(ColourFromRgb(0xA2, 0x00, 0x02), 0x40);
    const struct {
        const char* name;
        ColourValue day;
        std::optional<ColourValue> night; // bound to "mid" when set
        const char* solid;
        const char* centre;
    } table[] = {
        {"translucent by day", translucent, std::nullopt, "#A20002", "#40A20002"},
        {"translucent at night only", ColourFromRgb(0xA2, 0x00, 0x02), translucent, "#A20002", "@color/mid"},
        {"translucent by day, named", translucent, ColourFromRgb(1, 2, 3), "#A20002", "@color/mid"},
        {"opaque and named", ColourFromRgb(0xA2, 0x00, 0x02), ColourFromRgb(1, 2, 3), "@color/mid", "@color/mid"},
        {"opaque", ColourFromRgb(0xA2, 0x00, 0x02), std::nullopt, "#A20002", "#A20002"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        BackgroundDesign d = SampleBackground();
        d.shadow = true;
        d.centre = true;
        d.centreColour = row.day;
        // names[1] is the slot that centerColor reads, as the expected @color/mid shows; a name is
        // set when there is a night colour or the expected centre is a reference.
        if (row.night || QLatin1String(row.centre).startsWith(QLatin1String("@")))
            d.names[1] = ColourName{QStringLiteral("mid"), row.night};
        const ParsedXml parsed = ParseXml(BackgroundDocument(d));
        const std::vector<XmlElement> solids = parsed.named(QStringLiteral("solid"));
        ASSERT_EQ(solids.size(), 3u);
        EXPECT_EQ(solids[0].attribute(QStringLiteral("android:color")), QStringLiteral("#55000000"));
        EXPECT_EQ(solids[1].attribute(QStringLiteral("android:color")), QStringLiteral("#A50005"));
        // The solid uses the name only when both day and night colours are opaque; otherwise it is
        // the day colour written without alpha.
        EXPECT_EQ(solids[2].attribute(QStringLiteral("android:color")), QLatin1String(row.solid));
        // The gradient keeps the name whenever one is set, and otherwise the colour as chosen,
        // alpha included.
        EXPECT_EQ(parsed.named(QStringLiteral("gradient")).at(0).attribute(QStringLiteral("android:centerColor")),
                  QLatin1String(row.centre));
    }
}

TEST(BackgroundDocument, BorderColourIsTheStrokeOfTheSecondLayer)
{
    BackgroundDesign d = SampleBackground();
    d.border = true;
    const ParsedXml parsed = ParseXml(BackgroundDocument(d));
    // Border without shadow gives two items, and the first has android:right set to 0dp.
    const std::vector<XmlElement> items = parsed.named(QStringLiteral("item"));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].attribute(QStringLiteral("android:right")), QStringLiteral("0dp"));
    const std::vector<XmlElement> strokes = parsed.named(QStringLiteral("stroke"));
    ASSERT_EQ(strokes.size(), 1u);
    // The stroke sits in branch 1, the second layer, with the border colour and a width of 1dp.
    EXPECT_EQ(strokes[0].branch, 1);
    EXPECT_EQ(strokes[0].attribute(QStringLiteral("android:color")), QStringLiteral("#A40004"));
    EXPECT_EQ(strokes[0].attribute(QStringLiteral("android:width")), QStringLiteral("1dp"));
}

TEST(BackgroundDocument, PerCornerSetDropsShadowAndRoundsOnlyItsCorners)
{
    BackgroundDesign d = SampleBackground();
    d.corners = CornerSet::TopRightBottomRight;
    // A per-corner set drops the shadow even when it is asked for, so neither the fixed value nor
    // the shadow colour appears, while the border stroke stays.
    d.shadow = d.border = d.centre = true;
    const QString document = BackgroundDocument(d);
    EXPECT_FALSE(document.contains(QStringLiteral("#55000000")));
    EXPECT_FALSE(document.contains(QStringLiteral("#A50005")));
    const ParsedXml parsed = ParseXml(document);
    const XmlElement corners = parsed.named(QStringLiteral("corners")).at(0);
    // TopRightBottomRight rounds only the two right-hand corners with the 20dp radius.
    EXPECT_EQ(corners.attribute(QStringLiteral("android:topLeftRadius")), QStringLiteral("0dp"));
    EXPECT_EQ(corners.attribute(QStringLiteral("android:topRightRadius")), QStringLiteral("20dp"));
    EXPECT_EQ(corners.attribute(QStringLiteral("android:bottomLeftRadius")), QStringLiteral("0dp"));
    EXPECT_EQ(corners.attribute(QStringLiteral("android:bottomRightRadius")), QStringLiteral("20dp"));
    EXPECT_EQ(parsed.named(QStringLiteral("stroke")).at(0).attribute(QStringLiteral("android:color")),
              QStringLiteral("#A40004"));
}

TEST(BackgroundDocument, CornerSetOutsideTheListGivesSquareCorners)
{
    // Only a hand-edited project reaches this; the preview rounds nothing then.
    for (int cornerSet : {-1, 10, 42}) {
        BackgroundDesign d = SampleBackground();
        d.corners = CornerSet(cornerSet);
        const XmlElement corners = ParseXml(BackgroundDocument(d)).named(QStringLiteral("corners")).at(0);
        for (const char* key : {"android:topLeftRadius", "android:topRightRadius", "android:bottomLeftRadius",
                                "android:bottomRightRadius"})
            EXPECT_EQ(corners.attribute(QString::fromLatin1(key)), QStringLiteral("0dp")) << cornerSet << key;
    }
}

TEST(BackgroundDocument, DirectionIsWrittenAsDegrees)
{
    const struct {
        Direction direction;
        const char* angle;
    } cases[] = {
        {Direction::LeftToRight, "0"},
        {Direction::RightToLeft, "180"},
        {Direction::TopToBottom, "270"},
        {Direction::BottomToTop, "90"},
    };
    for (const auto& c : cases) {
        BackgroundDesign d = SampleBackground();
        d.shadow = true; // the gradient sits in the third layer
        d.direction = c.direction;
        // The angle is written as whole degrees, the same numbers GradientAngle gives.
        EXPECT_EQ(ParseXml(BackgroundDocument(d))
                      .named(QStringLiteral("gradient"))
                      .at(0)
                      .attribute(QStringLiteral("android:angle")),
                  QString::fromLatin1(c.angle));
    }
}

TEST(ClickDocument, EveryChoiceIsFilledCompletely)
{
    // There are 12 corner values and both border settings, 24 documents in all.
    for (int cornerSet : CornerSetsAndStrays)
        for (bool border : {false, true}) {
            ClickDesign d = SampleClick();
            d.corners = CornerSet(cornerSet);
            d.border = border;
            ExpectCompletelyFilled(ClickDocument(d),
                                   "corner set " + std::to_string(cornerSet) + " border " + std::to_string(border));
        }
}

TEST(ClickDocument, BorderlessStatesTakePressedThenNormalColours)
{
    // SampleClick has no border, so no stroke is written.
    const ParsedXml parsed = ParseXml(ClickDocument(SampleClick()));
    EXPECT_TRUE(parsed.named(QStringLiteral("stroke")).empty());
    const std::vector<XmlElement> gradients = parsed.named(QStringLiteral("gradient"));
    ASSERT_EQ(gradients.size(), 2u);
    const char* expected[2][3] = {{"#A10000", "#A20000", "#A30000"}, {"#B10000", "#B20000", "#B30000"}};
    for (int state = 0; state < 2; ++state) {
        // Gradient 0 is in branch 0 with the pressed colours, and gradient 1 in branch 1 with the
        // normal ones.
        EXPECT_EQ(gradients[state].branch, state);
        EXPECT_EQ(gradients[state].attribute(QStringLiteral("android:startColor")), expected[state][0]);
        EXPECT_EQ(gradients[state].attribute(QStringLiteral("android:centerColor")), expected[state][1]);
        EXPECT_EQ(gradients[state].attribute(QStringLiteral("android:endColor")), expected[state][2]);
    }
    // The pressed item comes first and carries state_pressed, because a selector uses the first
    // item whose states match.
    EXPECT_EQ(parsed.named(QStringLiteral("item")).at(0).attribute(QStringLiteral("android:state_pressed")),
              QStringLiteral("true"));
}

TEST(ClickDocument, BorderedStatesTakeTheirOwnBorderColours)
{
    ClickDesign d = SampleClick();
    d.border = true;
    const ParsedXml parsed = ParseXml(ClickDocument(d));
    const std::vector<XmlElement> strokes = parsed.named(QStringLiteral("stroke"));
    // Each state has its own stroke: the pressed border C2 in branch 0 and the normal border C1 in
    // branch 1, both 1dp.
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_EQ(strokes[0].branch, 0); // pressed
    EXPECT_EQ(strokes[0].attribute(QStringLiteral("android:color")), QStringLiteral("#C20000"));
    EXPECT_EQ(strokes[1].branch, 1); // normal
    EXPECT_EQ(strokes[1].attribute(QStringLiteral("android:color")), QStringLiteral("#C10000"));
    for (const XmlElement& s : strokes)
        EXPECT_EQ(s.attribute(QStringLiteral("android:width")), QStringLiteral("1dp"));
    const std::vector<XmlElement> gradients = parsed.named(QStringLiteral("gradient"));
    ASSERT_EQ(gradients.size(), 2u);
    // Adding the border leaves each state's gradient colours where they were.
    EXPECT_EQ(gradients[0].attribute(QStringLiteral("android:startColor")), QStringLiteral("#A10000"));
    EXPECT_EQ(gradients[1].attribute(QStringLiteral("android:startColor")), QStringLiteral("#B10000"));
    EXPECT_EQ(gradients[1].attribute(QStringLiteral("android:centerColor")), QStringLiteral("#B20000"));
    EXPECT_EQ(gradients[1].attribute(QStringLiteral("android:endColor")), QStringLiteral("#B30000"));
}

TEST(ClickDocument, BorderedPerCornerKeepsBothCornersInEachState)
{
    ClickDesign d = SampleClick();
    d.border = true;
    d.corners = CornerSet::BottomLeft;
    d.radiusDp = 50;
    const std::vector<XmlElement> corners = ParseXml(ClickDocument(d)).named(QStringLiteral("corners"));
    // Each state has two corners elements: first one with a uniform radius after the stroke, then
    // one with per-corner radii.
    ASSERT_EQ(corners.size(), 4u);
    for (int state = 0; state < 2; ++state) {
        const XmlElement& afterStroke = corners[state * 2];
        const XmlElement& perCorner = corners[state * 2 + 1];
        EXPECT_EQ(afterStroke.branch, state);
        EXPECT_EQ(perCorner.branch, state);
        // With BottomLeft and radius 50, the per-corner element rounds only the bottom-left corner
        // and sets the other three to 0dp.
        EXPECT_EQ(afterStroke.attribute(QStringLiteral("android:radius")), QStringLiteral("50dp"));
        EXPECT_EQ(perCorner.attribute(QStringLiteral("android:topLeftRadius")), QStringLiteral("0dp"));
        EXPECT_EQ(perCorner.attribute(QStringLiteral("android:topRightRadius")), QStringLiteral("0dp"));
        EXPECT_EQ(perCorner.attribute(QStringLiteral("android:bottomLeftRadius")), QStringLiteral("50dp"));
        EXPECT_EQ(perCorner.attribute(QStringLiteral("android:bottomRightRadius")), QStringLiteral("0dp"));
    }
}

TEST(ClickDocument, RadiusAndAngleReachBothStates)
{
    for (bool border : {false, true}) {
        ClickDesign d = SampleClick();
        d.border = border;
        d.radiusDp = 50;
        d.direction = Direction::RightToLeft;
        const ParsedXml parsed = ParseXml(ClickDocument(d));
        const std::vector<XmlElement> corners = parsed.named(QStringLiteral("corners"));
        // Every corners element carries the uniform 50dp radius: four with a border and two
        // without.
        EXPECT_EQ(corners.size(), border ? 4u : 2u);
        for (const XmlElement& e : corners)
            EXPECT_EQ(e.attribute(QStringLiteral("android:radius")), QStringLiteral("50dp")) << border;
        for (const XmlElement& e : parsed.named(QStringLiteral("gradient")))
            EXPECT_EQ(e.attribute(QStringLiteral("android:angle")), QStringLiteral("180")) << border;
    }
}

TEST(RippleDocumentsFor, ColoursGoCrosswiseToThePlaceholderNames)
{
    RippleDesign d;
    d.rippleColour = ColourFromRgb(0x12, 0x34, 0x56);
    d.backgroundColour = ColourFromRgb(0xAB, 0xCD, 0xEF);
    d.radiusDp = 10;
    // RippleDocumentsFor returns two documents: the ripple, and a shape that the ripple refers to
    // by the given name with 2 appended.
    const RippleDocuments docs = RippleDocumentsFor(d, QStringLiteral("btn_bg"));
    ExpectCompletelyFilled(docs.ripple, "ripple");
    ExpectCompletelyFilled(docs.shape, "shape");

    const ParsedXml ripple = ParseXml(docs.ripple);
    // The root ripple element takes the ripple colour, and its solid takes the background colour.
    EXPECT_EQ(ripple.elements.at(0).attribute(QStringLiteral("android:color")), QStringLiteral("#123456"));
    EXPECT_EQ(ripple.named(QStringLiteral("solid")).at(0).attribute(QStringLiteral("android:color")),
              QStringLiteral("#ABCDEF"));
    EXPECT_EQ(ripple.named(QStringLiteral("corners")).at(0).attribute(QStringLiteral("android:radius")),
              QStringLiteral("10dp"));
    EXPECT_EQ(ripple.named(QStringLiteral("item")).at(1).attribute(QStringLiteral("android:drawable")),
              QStringLiteral("@drawable/btn_bg2"));

    const ParsedXml shape = ParseXml(docs.shape);
    EXPECT_EQ(shape.named(QStringLiteral("solid")).at(0).attribute(QStringLiteral("android:color")),
              QStringLiteral("#ABCDEF"));
    EXPECT_EQ(shape.named(QStringLiteral("corners")).at(0).attribute(QStringLiteral("android:radius")),
              QStringLiteral("10dp"));
    // The shape carries only the background colour, never the ripple colour.
    EXPECT_FALSE(docs.shape.contains(QStringLiteral("#123456")));
}

TEST(RippleDocumentsFor, AnyTypedNameGivesAWellFormedReference)
{
    // The names include XML special characters, Han characters, spaces and text that already looks
    // like an entity.
    const char* names[] = {"a.xml", "按钮背景", "a\"b&c<d>'e", "&amp;", "角度", "文件名", " spaced "};
    for (const char* typed : names) {
        RippleDesign d;
        d.radiusDp = 0;
        const QString name = QString::fromUtf8(typed);
        // The parse must succeed, so each special character in the name has to be escaped inside
        // the attribute; "&amp;" must come back as typed, escaped once.
        const ParsedXml ripple = ParseXml(RippleDocumentsFor(d, name).ripple);
        EXPECT_EQ(ripple.error.toStdString(), "") << typed;
        // A parser reads back exactly the typed name followed by "2".
        EXPECT_EQ(ripple.named(QStringLiteral("item")).at(1).attribute(QStringLiteral("android:drawable")),
                  QStringLiteral("@drawable/") + name + QStringLiteral("2"))
            << typed;
        // A radius of 0 must still be written as 0dp.
        EXPECT_EQ(ripple.named(QStringLiteral("corners")).at(0).attribute(QStringLiteral("android:radius")),
                  QStringLiteral("0dp"))
            << typed;
    }
}

TEST(XmlEscaped, WritesTheFiveSpecialCharactersAsEntities)
{
    // Each of the five characters becomes its entity, and & is written as &amp; exactly once.
    EXPECT_EQ(XmlEscaped(QStringLiteral("a&b<c>d\"e'f")), QStringLiteral("a&amp;b&lt;c&gt;d&quot;e&apos;f"));
    // Other characters, Han included, pass through unchanged, and an empty string stays empty.
    EXPECT_EQ(XmlEscaped(QStringLiteral("按钮_1.x")), QStringLiteral("按钮_1.x"));
    EXPECT_EQ(XmlEscaped(QString()), QString());
}

TEST(RippleNameLeavesFolder, RefusesSeparatorsAndDotNames)
{
    const struct {
        const char* name;
        bool leaves;
    } cases[] = {
        {"btn_bg", false},  {"a.xml", false}, {"按钮", false}, {" ", false},   {"...", false},
        {".hidden", false}, {"../x", true},   {"a/b", true},   {"a\\b", true}, {"/abs", true},
        {".", true},        {"..", true},     {"..\\x", true}, {"x/", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RippleNameLeavesFolder(QString::fromUtf8(c.name)), c.leaves) << c.name;
}
