// Opening drawables that use the richer shape options: what they write comes
// back into the design instead of being listed as a change.
#include "design/drawable_document.h"
#include "design/drawable_import.h"

#include <gtest/gtest.h>

namespace {

// Tests that importing Android shape drawables maps gradient type and radius, custom corner radii,
// dashed or wide strokes and diagonal angles into a BackgroundDesign or ClickDesign. It also
// checks that the import's change list names only what the design could not hold. Three tables
// drive the cases: designs exported and opened again, hand-written shape bodies with the design
// and change text each must give, and whole selector, layer-list and ripple files whose leftovers
// must be listed. Changes, ImportedAs and ExpectRoundTrip wrap ImportDrawable, so each row checks
// refusal, the design variant, the change text and re-export in one place.
std::string Changes(const ImportResult& result)
{
    return DescribeChanges(result.imported.changes).toStdString();
}

// On a refusal or a wrong variant the test fails, but a default-constructed Design is still
// returned so the caller's EXPECT_EQ runs and prints both sides. std::get_if gives null when the
// variant holds the other design type.
template <typename Design> Design ImportedAs(const ImportResult& result)
{
    EXPECT_FALSE(result.refused) << result.refusal.toStdString();
    const Design* design = std::get_if<Design>(&result.imported.design);
    EXPECT_NE(design, nullptr);
    return design ? *design : Design{};
}

// Exported and opened again: the same design and the same bytes, with nothing changed.
template <typename Design> void ExpectRoundTrip(const Design& design, QString (*document)(const Design&))
{
    // The document is exported once, and the re-export is compared with this same string, so any
    // drift between writer and reader shows up as a text difference even when the designs compare
    // equal.
    const QString exported = document(design);
    const ImportResult result = ImportDrawable(exported.toUtf8());
    // Streaming the exported text means a failing row prints the very document that did not come
    // back.
    EXPECT_EQ(ImportedAs<Design>(result), design) << exported.toStdString();
    EXPECT_EQ(Changes(result), "");
    // ImportedAs is called again rather than reusing a copy, so a refusal or wrong variant is
    // reported by every check that depends on it.
    EXPECT_EQ(document(ImportedAs<Design>(result)), exported);
}

// A shape file around the given lines, which start on line 2.
QByteArray Shape(const char* body)
{
    // Only the root declares the android namespace, and the nested elements rely on its prefix.
    // The body is appended as is, so each row's body must end with its own newline for the closing
    // tag to sit on a line of its own.
    return QByteArray("<shape xmlns:android=\"http://schemas.android.com/apk/res/android\">\n") + body + "</shape>\n";
}

} // namespace

TEST(ShapeOptionsImport, ExportedOptionsComeBackAsTheirDesignAndBytes)
{
    // Each row pairs a trace name with a captureless lambda that edits a design. Captureless
    // lambdas convert to the plain function pointer this struct holds.
    const struct {
        const char* what;
        void (*change)(BackgroundDesign&);
    } background[] = {
        {"radial",
         [](BackgroundDesign& d) {
             d.gradientType = GradientType::Radial;
             // Radial rows set gradientRadiusDp explicitly, so the exported radius attribute is
             // checked against a known number.
             d.gradientRadiusDp = 80;
         }},
        {"radial smallest",
         [](BackgroundDesign& d) {
             d.gradientType = GradientType::Radial;
             // 10 is the smallest radius the design accepts: a hand-written 4dp is raised to 10 on
             // import, and a project file reads 5 as 10.
             d.gradientRadiusDp = 10;
         }},
        {"sweep", [](BackgroundDesign& d) { d.gradientType = GradientType::Sweep; }},
        {"custom",
         [](BackgroundDesign& d) {
             d.corners = CornerSet::Custom;
             // Radii run clockwise from top-left: topLeft 8, topRight 12, bottomRight 16,
             // bottomLeft 28, as the hand-written "four radii" row shows.
             d.customRadii = {8, 12, 16, 28};
             d.radiusDp = 30;
         }},
        {"custom, three corners",
         [](BackgroundDesign& d) {
             d.corners = CornerSet::Custom;
             // One square corner among three rounded ones must still come back as Custom with the
             // same four numbers.
             d.customRadii = {20, 20, 0, 20};
             d.radiusDp = 20;
         }},
        {"custom, equal off the list, shadowed",
         [](BackgroundDesign& d) {
             d.corners = CornerSet::Custom;
             d.customRadii = {12, 12, 12, 12};
             d.radiusDp = 10;
             // Four equal radii of 12 are Custom, just as a hand-written single 8dp radius imports
             // as Custom. The shadow survives here because the corners are equal, unlike the
             // layer-list row below, where unequal custom corners drop it.
             d.shadow = true;
         }},
        {"custom, largest",
         [](BackgroundDesign& d) {
             d.corners = CornerSet::Custom;
             // 500 is the custom-corner maximum: a hand-written 900dp becomes 500, and a project
             // value of 501 reads as 500.
             d.customRadii = {500, 0, 0, 0};
             d.radiusDp = 50;
         }},
        {"dashed border",
         [](BackgroundDesign& d) {
             d.border = true;
             // borderStyle holds width, dash width and dash gap, so this is a 3dp stroke with 4dp
             // dashes and 2dp gaps, the same values as the hand-written dashed stroke.
             d.borderStyle = {3, 4, 2};
         }},
        {"wide solid border with shadow",
         [](BackgroundDesign& d) {
             d.border = true;
             d.shadow = true;
             // 20 is the widest stroke, since 24dp imports as 20, and a zero dash width means a
             // solid line.
             d.borderStyle = {20, 0, 0};
         }},
        {"per-corner set with dashed border",
         [](BackgroundDesign& d) {
             d.corners = CornerSet::BottomLeftBottomRight;
             d.radiusDp = 25;
             d.border = true;
             // Width 1 is the narrowest stroke, and 50 is the upper bound for both dash width and
             // dash gap.
             d.borderStyle = {1, 50, 50};
         }},
        {"diagonal", [](BackgroundDesign& d) { d.direction = Direction::TopRightToBottomLeft; }},
        {"all at once",
         [](BackgroundDesign& d) {
             d.gradientType = GradientType::Radial;
             d.gradientRadiusDp = 200;
             d.corners = CornerSet::Custom;
             d.customRadii = {8, 12, 16, 28};
             d.radiusDp = 30;
             d.border = true;
             d.centre = true;
             d.borderStyle = {2, 6, 3};
             // Every option at once checks that the exporter's choices for gradient, corners,
             // border and angle do not disturb one another.
             d.direction = Direction::BottomRightToTopLeft;
         }},
    };
    for (const auto& row : background) {
        SCOPED_TRACE(row.what);
        BackgroundDesign design;
        // Rows that do not set radiusDp keep 20, a radius that hand-written import keeps as the
        // plain all-corner set, so the baseline itself round-trips.
        design.radiusDp = 20;
        row.change(design);
        // BackgroundDocument matches the QString(*)(const Design&) parameter, and Design is
        // deduced from the design argument.
        ExpectRoundTrip(design, BackgroundDocument);
    }

    // Click rows cover corners, borders and angles but not gradient types, because a radial
    // gradient in a click design imports as linear, as the last test shows.
    const struct {
        const char* what;
        void (*change)(ClickDesign&);
    } click[] = {
        {"custom",
         [](ClickDesign& d) {
             d.corners = CornerSet::Custom;
             d.customRadii = {8, 12, 16, 28};
             d.radiusDp = 30;
         }},
        {"custom with dashed border",
         [](ClickDesign& d) {
             d.corners = CornerSet::Custom;
             d.customRadii = {28, 16, 12, 8};
             d.radiusDp = 30;
             d.border = true;
             d.borderStyle = {4, 8, 4};
         }},
        {"per-corner set with wide border",
         [](ClickDesign& d) {
             d.corners = CornerSet::TopLeft;
             d.radiusDp = 40;
             d.border = true;
             // A TopLeft set at 40dp with a 6dp solid stroke checks that a named corner set and a
             // wide border survive together in a click document.
             d.borderStyle = {6, 0, 0};
         }},
        {"diagonal", [](ClickDesign& d) { d.direction = Direction::BottomLeftToTopRight; }},
    };
    for (const auto& row : click) {
        SCOPED_TRACE(row.what);
        ClickDesign design;
        design.radiusDp = 20;
        row.change(design);
        ExpectRoundTrip(design, ClickDocument);
    }
}

TEST(ShapeOptionsImport, HandWrittenAttributesMapIntoTheDesign)
{
    // Each row gives a shape body, an edit that turns the plain-gradient design into the expected
    // one, and the exact change text, with messages joined by newlines in the order the importer
    // lists them.
    const struct {
        const char* what;
        const char* body;
        void (*expect)(BackgroundDesign&); // applied to the design a plain gradient gives
        const char* changes;
    } rows[] = {
        {"radial with radius",
         "<gradient android:type=\"radial\" android:gradientRadius=\"80dp\" android:startColor=\"#000000\" "
         "android:endColor=\"#FFFFFF\"/>\n",
         [](BackgroundDesign& d) {
             d.gradientType = GradientType::Radial;
             d.gradientRadiusDp = 80;
         },
         ""},
        {"radial radius below the range",
         "<gradient android:type=\"radial\" android:gradientRadius=\"4dp\" android:startColor=\"#000000\" "
         "android:endColor=\"#FFFFFF\"/>\n",
         [](BackgroundDesign& d) {
             d.gradientType = GradientType::Radial;
             // 4dp is below the range, so it is raised to the 10dp minimum, and the raise is
             // listed as a change.
             d.gradientRadiusDp = 10;
         },
         "第 2 行：android:gradientRadius=\"4dp\" 改为 10dp"},
        {"radial radius above the range, in px",
         "<gradient android:type=\"radial\" android:gradientRadius=\"640px\" android:startColor=\"#000000\" "
         "android:endColor=\"#FFFFFF\"/>\n",
         [](BackgroundDesign& d) {
             d.gradientType = GradientType::Radial;
             // A px radius produces two messages in order: first that px is taken as dp, then that
             // 640 is lowered to the 200 maximum.
             d.gradientRadiusDp = 200;
         },
         "第 2 行：android:gradientRadius=\"640px\" 按 dp 计\n"
         "第 2 行：android:gradientRadius=\"640px\" 改为 200dp"},
        {"radial radius in part dp",
         "<gradient android:type=\"radial\" android:gradientRadius=\"40.6dp\" android:startColor=\"#000000\" "
         "android:endColor=\"#FFFFFF\"/>\n",
         [](BackgroundDesign& d) {
             d.gradientType = GradientType::Radial;
             // Import rounds to the nearest dp, so 40.6 becomes 41, unlike project reading, which
             // cuts 33.9 to 33.
             d.gradientRadiusDp = 41;
         },
         "第 2 行：android:gradientRadius=\"40.6dp\" 改为 41dp"},
        {"radial without radius",
         "<gradient android:type=\"radial\" android:startColor=\"#000000\" android:endColor=\"#FFFFFF\"/>\n",
         [](BackgroundDesign& d) { d.gradientType = GradientType::Radial; },
         "第 2 行：放射渐变没有 android:gradientRadius，半径用 50dp"},
        {"sweep, its radius ignored",
         "<gradient android:type=\"sweep\" android:gradientRadius=\"80dp\" android:startColor=\"#000000\" "
         "android:endColor=\"#FFFFFF\"/>\n",
         [](BackgroundDesign& d) { d.gradientType = GradientType::Sweep; },
         "第 2 行：忽略了 android:gradientRadius=\"80dp\""},
        {"unknown type",
         "<gradient android:type=\"conic\" android:startColor=\"#000000\" android:endColor=\"#FFFFFF\"/>\n",
         [](BackgroundDesign&) {}, "第 2 行：conic 渐变改为线性渐变"},
        {"diagonal angles",
         "<gradient android:angle=\"225\" android:startColor=\"#000000\" android:endColor=\"#FFFFFF\"/>\n",
         [](BackgroundDesign& d) { d.direction = Direction::TopRightToBottomLeft; }, ""},
        {"angle between diagonals",
         "<gradient android:angle=\"-30\" android:startColor=\"#000000\" android:endColor=\"#FFFFFF\"/>\n",
         [](BackgroundDesign& d) { d.direction = Direction::TopLeftToBottomRight; }, "第 2 行：渐变角度 -30 改为 315"},
        {"one radius off the list",
         "<gradient android:startColor=\"#000000\" android:endColor=\"#FFFFFF\"/>\n"
         "<corners android:radius=\"8dp\"/>\n",
         [](BackgroundDesign& d) {
             d.corners = CornerSet::Custom;
             d.customRadii = {8, 8, 8, 8};
             // A single 8dp radius becomes Custom with all four corners at 8, with radiusDp 10
             // alongside it, and nothing is listed because the custom radii hold 8 exactly.
             d.radiusDp = 10;
         },
         ""},
        {"one radius on the list stays all four corners",
         "<gradient android:startColor=\"#000000\" android:endColor=\"#FFFFFF\"/>\n"
         "<corners android:radius=\"20dp\"/>\n",
         [](BackgroundDesign& d) { d.radiusDp = 20; }, ""},
        {"two corners on the list stay their set",
         "<gradient android:startColor=\"#000000\" android:endColor=\"#FFFFFF\"/>\n"
         "<corners android:bottomLeftRadius=\"35dp\" android:bottomRightRadius=\"35dp\"/>\n",
         [](BackgroundDesign& d) {
             d.corners = CornerSet::BottomLeftBottomRight;
             // Two bottom corners of the same 35dp fit the named BottomLeftBottomRight set, so
             // they stay that set with radiusDp 35.
             d.radiusDp = 35;
         },
         ""},
        {"four radii",
         "<gradient android:startColor=\"#000000\" android:endColor=\"#FFFFFF\"/>\n"
         "<corners android:topLeftRadius=\"8dp\" android:topRightRadius=\"12dp\" "
         "android:bottomRightRadius=\"16dp\" android:bottomLeftRadius=\"28dp\"/>\n",
         [](BackgroundDesign& d) {
             d.corners = CornerSet::Custom;
             d.customRadii = {8, 12, 16, 28};
             d.radiusDp = 30;
         },
         ""},
        {"radius over the custom range, and a part dp",
         "<gradient android:startColor=\"#000000\" android:endColor=\"#FFFFFF\"/>\n"
         "<corners android:radius=\"900dp\" android:topLeftRadius=\"2.5dp\"/>\n",
         [](BackgroundDesign& d) {
             d.corners = CornerSet::Custom;
             d.customRadii = {3, 500, 500, 500};
             // android:radius applies to every corner that is not named, so three corners get 900,
             // lowered to 500. The named topLeft 2.5 is rounded to 3. The expected text lists the
             // 2.5dp change before the 900dp one.
             d.radiusDp = 50;
         },
         "第 3 行：圆角半径 2.5dp 改为 3dp\n"
         "第 3 行：圆角半径 900dp 改为 500dp"},
        {"dashed stroke",
         "<gradient android:startColor=\"#000000\" android:endColor=\"#FFFFFF\"/>\n"
         "<stroke android:color=\"#FF0000\" android:width=\"3dp\" android:dashWidth=\"4dp\" "
         "android:dashGap=\"2dp\"/>\n",
         [](BackgroundDesign& d) {
             d.border = true;
             // The stroke colour is read into borderColour, while width and dashes go into
             // borderStyle.
             d.borderColour = ColourFromRgb(0xFF, 0, 0);
             d.borderStyle = {3, 4, 2};
         },
         ""},
        {"stroke outside its ranges",
         "<gradient android:startColor=\"#000000\" android:endColor=\"#FFFFFF\"/>\n"
         "<stroke android:color=\"#FF0000\" android:width=\"0.5dp\"\n"
         "    android:dashWidth=\"60dp\" android:dashGap=\"1.4dp\"/>\n",
         [](BackgroundDesign& d) {
             d.border = true;
             d.borderColour = ColourFromRgb(0xFF, 0, 0);
             // Here the stroke spans two file lines, and each message cites the line that holds
             // its attribute. Values are brought into range: 0.5 width up to 1, 60 dash down to
             // 50, and a 1.4 gap rounded to 1.
             d.borderStyle = {1, 50, 1};
         },
         "第 3 行：android:width=\"0.5dp\" 改为 1dp\n"
         "第 4 行：android:dashWidth=\"60dp\" 改为 50dp\n"
         "第 4 行：android:dashGap=\"1.4dp\" 改为 1dp"},
        {"stroke wider than the range",
         "<gradient android:startColor=\"#000000\" android:endColor=\"#FFFFFF\"/>\n"
         "<stroke android:color=\"#FF0000\" android:width=\"24dp\"/>\n",
         [](BackgroundDesign& d) {
             d.border = true;
             d.borderColour = ColourFromRgb(0xFF, 0, 0);
             // A solid stroke keeps dash width and gap at 0, and only the width is lowered to the
             // 20dp maximum.
             d.borderStyle = {20, 0, 0};
         },
         "第 3 行：android:width=\"24dp\" 改为 20dp"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const ImportResult result = ImportDrawable(Shape(row.body));
        BackgroundDesign expected;
        expected.startColour = 0;
        // The expected design starts from what the plain black-to-white gradient imports as, and
        // each row's edit then adds its own option.
        expected.endColour = ColourFromRgb(0xFF, 0xFF, 0xFF);
        row.expect(expected);
        EXPECT_EQ(ImportedAs<BackgroundDesign>(result), expected);
        EXPECT_EQ(Changes(result), row.changes);
    }
}

TEST(ShapeOptionsImport, WhatTheDesignStillCannotHoldIsListed)
{
    // Each row is a whole file, not a shape body, because these leftovers come from selectors,
    // layer lists and ripples that combine several shapes.
    const struct {
        const char* what;
        QByteArray file;
        const char* changes;
    } rows[] = {
        {"radial in a click design",
         "<selector xmlns:android=\"http://schemas.android.com/apk/res/android\">\n"
         "<item android:state_pressed=\"true\"><shape>\n"
         "<gradient android:type=\"radial\" android:gradientRadius=\"30dp\" android:startColor=\"#000000\" "
         "android:centerColor=\"#000000\" android:endColor=\"#FFFFFF\"/>\n"
         "</shape></item>\n"
         "<item><shape><solid android:color=\"#FFFFFF\"/></shape></item>\n"
         "</selector>\n",
         "第 3 行：radial 渐变改为线性渐变\n"
         "第 3 行：忽略了 android:gradientRadius=\"30dp\"\n"
         "第 5 行：纯色 #FFFFFF 改为首尾同色的渐变"},
        {"states with different borders",
         "<selector xmlns:android=\"http://schemas.android.com/apk/res/android\">\n"
         "<item android:state_pressed=\"true\"><shape><solid android:color=\"#000000\"/>\n"
         "<stroke android:color=\"#FF0000\" android:width=\"2dp\"/></shape></item>\n"
         "<item><shape><solid android:color=\"#000000\"/>\n"
         "<stroke android:color=\"#FF0000\" android:width=\"5dp\"/></shape></item>\n"
         "</selector>\n",
         "第 2 行：纯色 #000000 改为首尾同色的渐变\n"
         "第 4 行：纯色 #000000 改为首尾同色的渐变\n"
         "第 5 行：常态的边框样式改为和按下时一样"},
        {"shadow layers under unequal custom corners",
         "<layer-list xmlns:android=\"http://schemas.android.com/apk/res/android\">\n"
         "<item android:left=\"3dp\" android:top=\"3dp\"><shape><solid android:color=\"#55000000\"/></shape></item>\n"
         "<item android:bottom=\"1dp\" android:left=\"2dp\" android:right=\"1dp\" android:top=\"2dp\">"
         "<shape><solid android:color=\"#C0C0C0\"/></shape></item>\n"
         "<item android:bottom=\"3dp\" android:right=\"3dp\"><shape><solid android:color=\"#808080\"/>\n"
         "<gradient android:startColor=\"#000000\" android:endColor=\"#FFFFFF\"/>\n"
         "<corners android:topLeftRadius=\"8dp\" android:bottomRightRadius=\"12dp\"/></shape></item>\n"
         "</layer-list>\n",
         "第 6 行：阴影只在四个角半径相同时才有，去掉了阴影"},
        {"dash under a ripple",
         "<ripple xmlns:android=\"http://schemas.android.com/apk/res/android\" android:color=\"#FFFFFF\">\n"
         "<item><shape><solid android:color=\"#000000\"/>\n"
         "<stroke android:color=\"#FF0000\" android:width=\"1dp\" android:dashWidth=\"3dp\"/></shape></item>\n"
         "</ripple>\n",
         "第 3 行：虚线边框改为实线（去掉 android:dashWidth）\n"
         "第 3 行：水波下的形状去掉了边框"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const ImportResult result = ImportDrawable(row.file);
        // These files must still import. The test only checks that what could not be kept is
        // listed, so a refusal stops the row before its change text is compared.
        ASSERT_FALSE(result.refused) << result.refusal.toStdString();
        EXPECT_EQ(Changes(result), row.changes);
    }
}
