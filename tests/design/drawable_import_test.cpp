/*
 * Checks the drawable importer. Designs are exported to Android drawable XML with
 * BackgroundDocument, ClickDocument or RippleDocumentsFor, read back with ImportDrawable, and must
 * return the same design with no change notes and an identical re-export. Hand-written fixtures
 * check that each file opens as the nearest design and that every adjustment is listed. Malformed
 * or unsupported inputs check that the import is refused with one reason. The spread helpers build
 * designs across corner sets, options, radii and directions, and Carried trims a design to what
 * its file can hold before the two are compared.
 */
#include "design/drawable_document.h"
#include "design/drawable_import.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <set>

namespace {

QByteArray Utf8(const QString& text)
{
    return text.toUtf8();
}

// Reads a fixture from the directory named by TINTERRA_IMPORT_FIXTURES. If the file cannot be
// opened, the failure is recorded without stopping the test, and readAll yields empty bytes, so
// the later expectations fail rather than crash.
QByteArray Fixture(const char* name)
{
    QFile file(QStringLiteral(TINTERRA_IMPORT_FIXTURES "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Uses EXPECT rather than ASSERT. When the result is refused, has the wrong kind, or holds another
// alternative, a default Design is returned, so the caller's comparisons still run and report the
// mismatch.
template <typename Design> Design ImportedAs(const ImportResult& result, DesignKind kind)
{
    EXPECT_FALSE(result.refused) << result.refusal.toStdString();
    EXPECT_EQ(result.imported.kind, kind);
    const Design* design = std::get_if<Design>(&result.imported.design);
    EXPECT_NE(design, nullptr);
    return design ? *design : Design{};
}

// Turns the import's change list into one std::string so EXPECT_EQ prints a readable difference.
// An empty string means the file was taken as written.
std::string Changes(const ImportResult& result)
{
    return DescribeChanges(result.imported.changes).toStdString();
}

// What a background's file carries: colours and styles of parts it does not
// draw, and a shadow on corners not all rounded alike (which never have shadow
// layers), are not in it.
BackgroundDesign Carried(BackgroundDesign d)
{
    // Fields the file cannot bring back are reset to a default-constructed design's values,
    // because that is what the importer fills in for them.
    const BackgroundDesign fresh;
    // A shadow survives only with all corners rounded, or with custom radii that are all equal.
    if (d.corners != CornerSet::All && !(d.corners == CornerSet::Custom && d.customRadii.equal()))
        d.shadow = false;
    if (!d.border) {
        d.borderColour = fresh.borderColour;
        d.borderStyle = fresh.borderStyle;
    }
    if (d.gradientType != GradientType::Radial)
        d.gradientRadiusDp = fresh.gradientRadiusDp;
    if (d.corners != CornerSet::Custom)
        d.customRadii = fresh.customRadii;
    if (!d.shadow)
        d.shadowColour = fresh.shadowColour;
    // The centre colour is kept when either the centre or the shadow is on, so a shadowed file is
    // expected to bring the centre colour back even without a centre.
    if (!d.centre && !d.shadow)
        d.centreColour = fresh.centreColour;
    return d;
}

// Applies the same trimming to a click design: without a border, both states' border colours and
// the border style go back to defaults. Custom radii are kept only for the Custom set.
ClickDesign Carried(ClickDesign d)
{
    const ClickDesign fresh;
    if (!d.border) {
        d.normal.border = fresh.normal.border;
        d.pressed.border = fresh.pressed.border;
        d.borderStyle = fresh.borderStyle;
    }
    if (d.corners != CornerSet::Custom)
        d.customRadii = fresh.customRadii;
    return d;
}

// Spreads a seed over three channels, each masked into 0..255. Seed 1 gives (37, 98, 253); seed 2
// gives (74, 189, 50), because 306 & 0xFF is 50.
ColourValue Colour(int seed)
{
    return ColourFromRgb((seed * 37) & 0xFF, (seed * 91 + 7) & 0xFF, (seed * 53 + 200) & 0xFF);
}

// Radii no other corner set draws, turned by the seed; the radius list then
// shows the choice nearest the largest, 28dp.
CornerRadii CustomRadii(int seed)
{
    std::array<int, 4> r = {8, 12, 16, 28};
    // Rotating by seed % 4 changes which corner gets which radius: seed 1 gives {12, 16, 28, 8}.
    std::rotate(r.begin(), r.begin() + seed % 4, r.end());
    return {r[0], r[1], r[2], r[3]};
}
// Both spreads set radiusDp to this value for Custom designs, because the import derives the
// listed radius from the custom radii instead of keeping whatever was set.
constexpr int CustomRadiusChoice = 30;

// Every corner set with every option, across radii, directions and colours.
// A per-corner set is never paired with radius 0: its file then rounds no
// corner, which is the same drawable whatever the set.
std::vector<BackgroundDesign> BackgroundSpread()
{
    std::vector<BackgroundDesign> designs;
    int seed = 0;
    // Yields CornerSetCount × 8 designs, one for each combination of the three option bits in
    // every corner set.
    for (int corners = 0; corners < CornerSetCount; ++corners)
        for (int options = 0; options < 8; ++options) {
            BackgroundDesign d;
            d.corners = *CornerSetFromIndex(corners);
            // Bit 0 turns on the shadow, bit 1 the border and bit 2 the centre. For example,
            // options 5 gives a shadow and a centre but no border.
            d.shadow = options & 1;
            d.border = options & 2;
            d.centre = options & 4;
            // Stepping the index with corners + options cycles the radius choices across the
            // spread, so each corner set meets several radii.
            const std::size_t radius = std::size_t(corners + options) % RadiusChoicesDp.size();
            // Sets other than All skip index 0, keeping the zero radius away from per-corner sets,
            // as the comment above requires.
            d.radiusDp = RadiusChoicesDp[d.corners == CornerSet::All ? radius : std::max<std::size_t>(radius, 1)];
            if (d.corners == CornerSet::Custom) {
                d.customRadii = CustomRadii(options);
                d.radiusDp = CustomRadiusChoice;
            }
            d.direction = *DirectionFromIndex((corners + options) % DirectionCount);
            // Each colour takes its own seed, so five seeds are used per design and the colours
            // vary from field to field and from design to design.
            d.startColour = Colour(++seed);
            d.centreColour = Colour(++seed);
            d.endColour = Colour(++seed);
            d.borderColour = Colour(++seed);
            d.shadowColour = Colour(++seed);
            designs.push_back(d);
        }
    return designs;
}

// Yields CornerSetCount × 2 × DirectionCount click designs, covering every direction with and
// without a border in each corner set.
std::vector<ClickDesign> ClickSpread()
{
    std::vector<ClickDesign> designs;
    int seed = 100;
    for (int corners = 0; corners < CornerSetCount; ++corners)
        for (int border = 0; border < 2; ++border)
            for (int direction = 0; direction < DirectionCount; ++direction) {
                ClickDesign d;
                d.corners = *CornerSetFromIndex(corners);
                d.border = border;
                d.direction = *DirectionFromIndex(direction);
                // Multiplying corners by 3 shifts the radius cycle per corner set, so the same
                // direction meets different radii in different sets.
                const std::size_t radius = std::size_t(corners * 3 + direction) % RadiusChoicesDp.size();
                d.radiusDp = RadiusChoicesDp[d.corners == CornerSet::All ? radius : std::max<std::size_t>(radius, 1)];
                if (d.corners == CornerSet::Custom) {
                    d.customRadii = CustomRadii(direction);
                    d.radiusDp = CustomRadiusChoice;
                }
                // A braced list evaluates its elements left to right, so the four ++seed calls per
                // state take consecutive seeds in a fixed order. The fourth member is that state's
                // border colour.
                d.pressed = {Colour(++seed), Colour(++seed), Colour(++seed), Colour(++seed)};
                d.normal = {Colour(++seed), Colour(++seed), Colour(++seed), Colour(++seed)};
                designs.push_back(d);
            }
    return designs;
}

TEST(DrawableImportRoundTrip, EveryBackgroundTemplateComesBackAsItsDesignAndBytes)
{
    std::set<DrawableTemplate> seen;
    for (const BackgroundDesign& design : BackgroundSpread()) {
        const QString exported = BackgroundDocument(design);
        // Attaches the exported XML to any failure in this iteration, so the failing design can be
        // read from the log.
        SCOPED_TRACE(exported.toStdString());
        // Records which template each design selects, so the count below proves the spread reaches
        // 12 distinct background templates.
        seen.insert(ChooseBackgroundTemplate(design.corners, design.shadow, design.border, design.centre));
        const ImportResult result = ImportDrawable(Utf8(exported));
        const auto imported = ImportedAs<BackgroundDesign>(result, DesignKind::Background);
        EXPECT_EQ(imported, Carried(design));
        EXPECT_EQ(Changes(result), "");
        // The re-export must match byte for byte, not just produce an equal design, so the import
        // never changes a file it was given unchanged.
        EXPECT_EQ(BackgroundDocument(imported), exported);
    }
    EXPECT_EQ(seen.size(), 12u);
}

TEST(DrawableImportRoundTrip, EveryClickTemplateComesBackAsItsDesignAndBytes)
{
    std::set<DrawableTemplate> seen;
    for (const ClickDesign& design : ClickSpread()) {
        const QString exported = ClickDocument(design);
        SCOPED_TRACE(exported.toStdString());
        seen.insert(ChooseClickTemplate(design.corners, design.border));
        const ImportResult result = ImportDrawable(Utf8(exported));
        const auto imported = ImportedAs<ClickDesign>(result, DesignKind::Click);
        EXPECT_EQ(imported, Carried(design));
        EXPECT_EQ(Changes(result), "");
        EXPECT_EQ(ClickDocument(imported), exported);
    }
    // Corner sets times border on or off must reach 4 distinct click templates.
    EXPECT_EQ(seen.size(), 4u);
}

// Corners that more than one choice draws: every per-corner set at 0dp (which
// rounds nothing), and custom radii that a per-corner set also draws. Each is
// written its own way, and must come back as a choice that writes it so.
TEST(DrawableImportRoundTrip, CornersSeveralChoicesDrawComeBackInTheFormTheyWereWritten)
{
    std::vector<std::pair<CornerSet, CornerRadii>> corners;
    // Skips the first and last indices, leaving the per-corner sets. Each of these is paired with
    // empty radii and a zero radius.
    for (int index = 1; index < CornerSetCount - 1; ++index)
        corners.push_back({*CornerSetFromIndex(index), {}});
    // These custom radii round the same corners that a per-corner set would, and the last one
    // rounds none. Each is therefore a file that more than one choice can draw.
    for (const CornerRadii& radii :
         {CornerRadii{10, 10, 0, 0}, CornerRadii{0, 0, 20, 0}, CornerRadii{5, 5, 5, 0}, CornerRadii{0, 0, 0, 0}})
        corners.push_back({CornerSet::Custom, radii});
    int seed = 500;
    for (const auto& [set, radii] : corners)
        for (int options = 0; options < 8; ++options) {
            BackgroundDesign background;
            background.corners = set;
            background.radiusDp = 0;
            background.customRadii = radii;
            // The option bits are in a different order than in BackgroundSpread: bit 0 is the
            // border, bit 1 the centre and bit 2 the shadow.
            background.border = options & 1;
            background.centre = options & 2;
            background.shadow = options & 4;
            background.startColour = Colour(++seed);
            background.endColour = Colour(++seed);
            ClickDesign click;
            click.corners = set;
            click.radiusDp = 0;
            click.customRadii = radii;
            click.border = options & 1;
            click.normal.start = Colour(++seed);
            click.pressed.end = Colour(++seed);

            const QString backgroundFile = BackgroundDocument(background);
            SCOPED_TRACE(backgroundFile.toStdString());
            const ImportResult backgroundResult = ImportDrawable(Utf8(backgroundFile));
            // Only the bytes are compared, not the design: several designs write this file, and it
            // is enough that the one chosen writes it back identically.
            EXPECT_EQ(Changes(backgroundResult), "");
            EXPECT_EQ(BackgroundDocument(ImportedAs<BackgroundDesign>(backgroundResult, DesignKind::Background)),
                      backgroundFile);

            const QString clickFile = ClickDocument(click);
            SCOPED_TRACE(clickFile.toStdString());
            const ImportResult clickResult = ImportDrawable(Utf8(clickFile));
            EXPECT_EQ(Changes(clickResult), "");
            EXPECT_EQ(ClickDocument(ImportedAs<ClickDesign>(clickResult, DesignKind::Click)), clickFile);
        }
}

TEST(DrawableImportRoundTrip, RippleWithAndWithoutItsCompanionComesBackAsItsDesignAndBytes)
{
    int seed = 300;
    // Checks every radius in the list, so each choice must survive the round trip exactly.
    for (int radius : RadiusChoicesDp) {
        RippleDesign design;
        design.radiusDp = radius;
        design.backgroundColour = Colour(++seed);
        design.rippleColour = Colour(++seed);
        const QString name = QStringLiteral("btn_bg");
        const RippleDocuments documents = RippleDocumentsFor(design, name);
        SCOPED_TRACE(documents.ripple.toStdString());
        // The exported ripple must name its companion shape: the export name with "2" appended.
        EXPECT_EQ(RippleCompanionReference(Utf8(documents.ripple)), QStringLiteral("btn_bg2"));
        // Imports once with the companion's bytes and once with none. Both must give the full
        // design and no notes, so the exported ripple carries the design without needing its
        // companion.
        for (const QByteArray& companion : {Utf8(documents.shape), QByteArray()}) {
            const ImportResult result = ImportDrawable(Utf8(documents.ripple), companion);
            const auto imported = ImportedAs<RippleDesign>(result, DesignKind::Ripple);
            EXPECT_EQ(imported, design);
            EXPECT_EQ(Changes(result), "");
            EXPECT_EQ(result.imported.companionReference, QStringLiteral("btn_bg2"));
            // Re-exporting the imported design must reproduce both the ripple and the shape
            // documents.
            const RippleDocuments again = RippleDocumentsFor(imported, name);
            EXPECT_EQ(again.ripple, documents.ripple);
            EXPECT_EQ(again.shape, documents.shape);
        }
    }
}

TEST(DrawableImport, RippleReferringToItsCompanionOnlyTakesTheCompanionsShape)
{
    const QByteArray ripple = "<ripple xmlns:android=\"http://schemas.android.com/apk/res/android\"\n"
                              "    android:color=\"#C0C0C0\">\n"
                              "    <item android:drawable=\"@drawable/card2\"/>\n"
                              "</ripple>\n";
    const QByteArray companion = "<shape xmlns:android=\"http://schemas.android.com/apk/res/android\">\n"
                                 "    <solid android:color=\"#8000FF00\"/>\n"
                                 "    <corners android:radius=\"30dp\"/>\n"
                                 "</shape>\n";
    // The radius and the background colour, alpha included, come from the companion's corners and
    // solid. The ripple colour comes from the ripple's own android:color.
    const ImportResult result = ImportDrawable(ripple, companion);
    const auto imported = ImportedAs<RippleDesign>(result, DesignKind::Ripple);
    EXPECT_EQ(
        imported,
        (RippleDesign{30, WithColourAlpha(ColourFromRgb(0, 0xFF, 0), 0x80), ColourFromRgb(0xC0, 0xC0, 0xC0), {}}));
    EXPECT_EQ(Changes(result), "");

    const ImportResult alone = ImportDrawable(ripple);
    EXPECT_EQ(ImportedAs<RippleDesign>(alone, DesignKind::Ripple).radiusDp, 0);
    EXPECT_EQ(Changes(alone), "第 1 行：水波纹下没有形状，背景色和圆角用默认值");
}

TEST(DrawableImport, AHugeRadiusBecomesTheLargestChoice)
{
    // The radius is 300 sevens followed by dp, far beyond any radius the design can hold.
    const QByteArray shape = "<shape xmlns:android=\"http://schemas.android.com/apk/res/android\">\n"
                             "  <solid android:color=\"#FFFFFF\"/>\n"
                             "  <corners android:radius=\"" +
                             QByteArray(300, '7') + "dp\"/>\n</shape>\n";
    const auto imported = ImportedAs<BackgroundDesign>(ImportDrawable(shape), DesignKind::Background);
    // The custom radii hold the largest radius they can; the list shows its largest choice.
    EXPECT_EQ(imported.radiusDp, 50);
    EXPECT_EQ(imported.corners, CornerSet::Custom);
    // Each corner is capped at 500, and the design becomes Custom so that it can hold the cap,
    // while the list shows 50.
    EXPECT_EQ(imported.customRadii, (CornerRadii{500, 500, 500, 500}));
}

// Halfway between two choices of the radius list, the smaller one is taken:
// the list never shows a corner rounder than the file's.
TEST(DrawableImport, ARadiusHalfwayBetweenTwoChoicesTakesTheSmaller)
{
    // 15dp lies halfway between 10 and 20 and takes 10, while 16dp is nearer to 20. 3dp lies
    // halfway between 1 and 5 and takes 1.
    const struct {
        const char* radius;
        int listed;
    } cases[] = {{"15dp", 10}, {"3dp", 1}, {"14dp", 10}, {"16dp", 20}};
    for (const auto& c : cases) {
        const QByteArray shape = QByteArray("<shape xmlns:android=\"http://schemas.android.com/apk/res/android\">\n"
                                            "  <solid android:color=\"#FFFFFF\"/>\n"
                                            "  <corners android:radius=\"") +
                                 c.radius + "\"/>\n</shape>\n";
        const auto imported = ImportedAs<BackgroundDesign>(ImportDrawable(shape), DesignKind::Background);
        EXPECT_EQ(imported.radiusDp, c.listed) << c.radius;
    }
}

// Each selector pairs a solid state with a gradient state, in both orders. The direction must come
// from the gradient: angle 270 gives TopToBottom and angle 90 gives BottomToTop.
TEST(DrawableImport, OnlyAStateWithAGradientDecidesTheDirection)
{
    const QByteArray solid =
        "<item android:state_pressed=\"true\"><shape><solid android:color=\"#112233\"/></shape></item>\n";
    const QByteArray gradient = "<item><shape><gradient android:angle=\"270\" android:startColor=\"#000000\" "
                                "android:endColor=\"#FFFFFF\"/></shape></item>\n";
    const QByteArray pressedGradient =
        "<item android:state_pressed=\"true\"><shape><gradient android:angle=\"90\" android:startColor=\"#000000\" "
        "android:endColor=\"#FFFFFF\"/></shape></item>\n";
    const QByteArray normalSolid = "<item><shape><solid android:color=\"#445566\"/></shape></item>\n";
    const struct {
        const char* name;
        QByteArray items;
        Direction direction;
    } cases[] = {
        {"pressed solid first", solid + gradient, Direction::TopToBottom},
        {"normal gradient first", gradient + solid, Direction::TopToBottom},
        {"pressed gradient first", pressedGradient + normalSolid, Direction::BottomToTop},
        {"normal solid first", normalSolid + pressedGradient, Direction::BottomToTop},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray file =
            "<selector xmlns:android=\"http://schemas.android.com/apk/res/android\">\n" + c.items + "</selector>\n";
        const ImportResult result = ImportDrawable(file);
        EXPECT_EQ(ImportedAs<ClickDesign>(result, DesignKind::Click).direction, c.direction);
        // A solid state has no direction, so there must be no note about the gradient direction.
        EXPECT_FALSE(QString::fromStdString(Changes(result)).contains(QStringLiteral("渐变方向"))) << Changes(result);
    }
}

TEST(DrawableImport, AnUnreadableDimensionIsNotedAsTheValueTheDesignTakes)
{
    // The gradient radius overflows any number the importer can use, and the stroke width is not a
    // number at all.
    const QByteArray file = "<shape xmlns:android=\"http://schemas.android.com/apk/res/android\">\n"
                            "  <gradient android:type=\"radial\" android:gradientRadius=\"1e308dp\"\n"
                            "      android:startColor=\"#000000\" android:endColor=\"#FFFFFF\"/>\n"
                            "  <stroke android:width=\"thick\" android:color=\"#FF0000\"/>\n"
                            "</shape>\n";
    const ImportResult result = ImportDrawable(file);
    const auto imported = ImportedAs<BackgroundDesign>(result, DesignKind::Background);
    EXPECT_EQ(imported.gradientRadiusDp, DefaultGradientRadiusDp);
    EXPECT_EQ(imported.borderStyle.widthDp, 1);
    // Each unreadable value becomes its default, 50dp or 1dp, and the note names the file line and
    // the value actually used. Notes are joined with newlines in file order.
    EXPECT_EQ(Changes(result), "第 2 行：android:gradientRadius 的尺寸 \"1e308dp\" 读不出，按 50dp\n"
                               "第 4 行：android:width 的尺寸 \"thick\" 读不出，按 1dp");
}

// One fixture row: the file, the kind and design it must open as, and the exact change notes
// expected, joined with newlines.
struct HandWritten {
    const char* file;
    DesignKind kind;
    AnyDesign design;
    const char* changes;
};

// Sets only the fields it takes. The shadow, gradient type, border style and custom radii keep
// their defaults.
BackgroundDesign Background(int radius, CornerSet corners, Direction direction, bool border, bool centre,
                            ColourValue start, ColourValue centreColour, ColourValue end, ColourValue borderColour)
{
    BackgroundDesign d;
    d.radiusDp = radius;
    d.corners = corners;
    d.direction = direction;
    d.border = border;
    d.centre = centre;
    d.startColour = start;
    d.centreColour = centreColour;
    d.endColour = end;
    d.borderColour = borderColour;
    return d;
}

// Supplies the default values for fields a fixture leaves unset, such as the centre colour when
// there is no centre.
const BackgroundDesign Fresh;

const HandWritten HandWrittenFiles[] = {
    {"handwritten_argb.xml", DesignKind::Background,
     Background(10, CornerSet::All, Direction::TopToBottom, true, false, ColourFromRgb(0x00, 0xFF, 0x00),
                Fresh.centreColour, WithColourAlpha(ColourFromRgb(0xFF, 0x00, 0x00), 0x88),
                ColourFromRgb(0x33, 0x33, 0x33)),
     "第 10 行：忽略了 <padding>"},
    {"solid_short_rgb.xml", DesignKind::Background,
     Background(0, CornerSet::All, Direction::LeftToRight, false, false, ColourFromRgb(0xFF, 0x88, 0x00),
                ColourFromRgb(0xFF, 0x88, 0x00), ColourFromRgb(0xFF, 0x88, 0x00), Fresh.borderColour),
     "第 2 行：纯色 #F80 改为首尾同色的渐变"},
    {"corners_two_top.xml", DesignKind::Background,
     Background(20, CornerSet::TopLeftTopRight, Direction::RightToLeft, true, false, ColourFromRgb(0xAB, 0xCD, 0xEF),
                Fresh.centreColour, ColourFromRgb(0xFE, 0xDC, 0xBA), ColourFromRgb(0x12, 0x34, 0x56)),
     ""},
    // Two corners rounded so little that the nearest radius is none: a square, not a corner set.
    {"tiny_top_corners.xml", DesignKind::Background,
     Background(0, CornerSet::All, Direction::LeftToRight, false, false, ColourFromRgb(0, 0, 0), Fresh.centreColour,
                ColourFromRgb(0xFF, 0xFF, 0xFF), Fresh.borderColour),
     "第 3 行：圆角半径 0.4dp 改为 0dp"},
    // The richer options hold what the classic ones could not: only the missing radius is supplied.
    {"radial_corners_dash.xml", DesignKind::Background,
     [] {
         BackgroundDesign d =
             Background(10, CornerSet::Custom, Direction::BottomLeftToTopRight, true, false, ColourFromRgb(0xFF, 0, 0),
                        Fresh.centreColour, ColourFromRgb(0, 0, 0xFF), ColourFromRgb(0, 0xFF, 0));
         d.gradientType = GradientType::Radial;
         d.customRadii = {8, 12, 0, 0};
         d.borderStyle = {2, 4, 2};
         return AnyDesign(d);
     }(),
     "第 3 行：放射渐变没有 android:gradientRadius，半径用 50dp"},
    {"selector_pressed_false.xml", DesignKind::Click,
     [] {
         // The added middle colour is the average of the start and end colours: 0x00 and 0xFE give
         // 0x7F, and 0x11 and 0x77 give 0x44. Both borders stay at their defaults.
         ClickDesign d;
         d.radiusDp = 5;
         d.pressed = {ColourFromRgb(0x11, 0x22, 0x33), ColourFromRgb(0x44, 0x55, 0x66), ColourFromRgb(0x77, 0x88, 0x99),
                      d.pressed.border};
         d.normal = {ColourFromRgb(0, 0, 0), ColourFromRgb(0x7F, 0x7F, 0x7F), ColourFromRgb(0xFE, 0xFE, 0xFE),
                     d.normal.border};
         return AnyDesign(d);
     }(),
     "第 5 行：渐变加上了中间色（起止色的平均）\n"
     "第 6 行：android:radius=\"5px\" 按 dp 计"},
    {"selector_focused.xml", DesignKind::Click,
     [] {
         ClickDesign d;
         const ColourValue pressed = ColourFromRgb(0x10, 0x10, 0x10);
         const ColourValue normal = ColourFromRgb(0x30, 0x30, 0x30);
         d.pressed = {pressed, pressed, pressed, d.pressed.border};
         d.normal = {normal, normal, normal, d.normal.border};
         return AnyDesign(d);
     }(),
     "第 3 行：忽略了 android:state_enabled=\"true\"\n"
     "第 4 行：纯色 #101010 改为首尾同色的渐变\n"
     "第 6 行：忽略了 <item>\n"
     "第 10 行：纯色 #303030 改为首尾同色的渐变"},
    {"ripple_inline.xml", DesignKind::Ripple,
     RippleDesign{25, ColourFromRgb(0x3F, 0x51, 0xB5), WithColourAlpha(ColourFromRgb(0xFF, 0xFF, 0xFF), 0x40), {}},
     "第 2 行：忽略了蒙版（@android:id/mask）\n"
     "第 8 行：圆角半径 24dp 改为 25dp"},
};

TEST(DrawableImport, HandWrittenFilesOpenIntoTheNearestDesignListingEachChange)
{
    for (const HandWritten& row : HandWrittenFiles) {
        SCOPED_TRACE(row.file);
        const ImportResult result = ImportDrawable(Fixture(row.file));
        // ASSERT stops this row at a refusal, since the kind, design and notes of a refused result
        // mean nothing.
        ASSERT_FALSE(result.refused) << result.refusal.toStdString();
        EXPECT_EQ(result.imported.kind, row.kind);
        EXPECT_TRUE(result.imported.design == row.design);
        EXPECT_EQ(Changes(result), row.changes);
    }
}

// Builds a layer-list with depth nested item elements and nothing inside them. The test uses a
// depth of 10000, far past the limit of 32.
QByteArray Nested(int depth)
{
    QByteArray bytes = "<layer-list xmlns:android=\"http://schemas.android.com/apk/res/android\">";
    for (int i = 0; i < depth; ++i)
        bytes += "<item>";
    for (int i = 0; i < depth; ++i)
        bytes += "</item>";
    return bytes + "</layer-list>";
}

TEST(DrawableImport, FilesThatAreNotDrawablesAreRefusedWithOneReason)
{
    // Each row is an input that must be refused, together with the exact single reason expected.
    // The oversized input adds tags to ImportSizeLimit spaces, so it is just past the limit, and
    // 10001 attributes is one more than the 10000 allowed.
    const struct {
        const char* what;
        QByteArray bytes;
        const char* refusal;
    } rows[] = {
        {"not xml", Fixture("not_xml.txt"), "不是有效的 XML（第 1 行：Start tag expected.）"},
        {"vector", Fixture("vector.xml"), "根元素 <vector> 不是形状、图层列表、选择器或水波纹，不能打开为设计"},
        {"bitmap", Fixture("bitmap.xml"), "根元素 <bitmap> 不是形状、图层列表、选择器或水波纹，不能打开为设计"},
        {"layer of a bitmap", Fixture("layer_list_bitmap.xml"),
         "第 2 行：这一项引用了另一个 drawable（@drawable/icon），不是形状"},
        {"layer of an oval", Fixture("layer_list_oval.xml"), "第 3 行：形状 \"oval\" 不是矩形"},
        {"entities", Fixture("entities.xml"), "文件含有 DOCTYPE 或实体声明"},
        {"unbound prefix", Fixture("unbound_prefix.xml"),
         "不是有效的 XML（第 1 行：Namespace prefix 'android' not declared）"},
        {"over 1 MiB", "<shape>" + QByteArray(ImportSizeLimit, ' ') + "</shape>", "文件超过 1 MiB，不是 drawable"},
        {"not UTF-8", "<shape>\xB1\xB3\xBE\xB0</shape>", "文件不是 UTF-8 文本"},
        {"deep nesting", Nested(10000), "元素嵌套超过 32 层"},
        {"attributes without end", "<shape" + QByteArray(" a=\"1\"").repeated(10001) + "/>",
         "文件里的属性超过 10000 个，不是 drawable"},
        {"empty", QByteArray(), "不是有效的 XML（第 1 行：Premature end of document.）"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const ImportResult result = ImportDrawable(row.bytes);
        // Checks the whole refusal text, so a change in wording or in which check fires first
        // fails the row.
        EXPECT_TRUE(result.refused);
        EXPECT_EQ(result.refusal.toStdString(), row.refusal);
    }
}

} // namespace
