// Drawables that refer to the app's colour resources, and colours with alpha:
// the names come back bound, their values from the res folder's colors files
// as Android reads them.
#include "design/colour_names.h"
#include "design/colour_resolver.h"
#include "design/colour_resource_files.h"
#include "design/drawable_document.h"
#include "design/drawable_import.h"
#include "design/drawable_import_file.h"
#include "support/fifo_watch.h"
#include "support/non_regular_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

// A lookup as a failed comparison shows it.
void PrintTo(const ColourLookup& lookup, std::ostream* out)
{
    // gtest calls this overload to print a ColourLookup in failure messages. The day value is
    // printed in hex only when a colour was found, and std::dec restores the stream so the later
    // numbers print in decimal.
    if (lookup.colour)
        *out << "day " << std::hex << static_cast<std::uint32_t>(lookup.colour->day) << std::dec;
    // A failure prints its kind as a number, whether it came from the night chain, the chain cut
    // to 200 characters so a very long loop cannot flood the output, the full length, the
    // unreadable value and how many files were skipped.
    if (lookup.failure)
        *out << " failure " << int(lookup.failure->kind) << (lookup.failure->night ? " at night" : "") << " ["
             << lookup.failure->chain.join(QStringLiteral(" ")).left(200).toStdString() << "] length "
             << lookup.failure->length << " value \"" << lookup.failure->value.toStdString() << "\" skipped "
             << lookup.failure->skipped.size();
}

namespace {

using Kind = ColourLookupFailure::Kind;

// Opaque reference colours. Translucent variants are made from them with WithColourAlpha where a
// test needs them.
const ColourValue Red = ColourFromRgb(0xFF, 0, 0);
const ColourValue Navy = ColourFromRgb(0, 0, 0x80);
const ColourValue Black = ColourFromRgb(0, 0, 0);
const ColourValue White = ColourFromRgb(0xFF, 0xFF, 0xFF);

// Joins the import's change notes into one std::string so they can be compared with literal text.
// An import with no changes gives an empty string.
std::string Changes(const ImportResult& result)
{
    return DescribeChanges(result.imported.changes).toStdString();
}

// A successful lookup: a day value, a night value only when one is given, and no failure.
ColourLookup Found(ColourValue day, std::optional<ColourValue> night = std::nullopt)
{
    return {ResolvedColour{day, night}, std::nullopt};
}

// A failure whose chain is short enough to be shown whole.
ColourLookupFailure Failure(Kind kind, QStringList chain, QString value = {}, bool night = false)
{
    // The length is set to the chain's own size, which only holds when the chain is shown whole.
    // The list of skipped files is left empty.
    return ColourLookupFailure{kind, night, chain, value, chain.size(), {}};
}

// A lookup that found no colour at all and reports a day failure.
ColourLookup Failed(Kind kind, QStringList chain, QString value = {})
{
    return {std::nullopt, Failure(kind, chain, value)};
}

TEST(ColourResolver, FollowsReferencesAndFallsBackOnDayDefinitionsAtNight)
{
    // The day map mixes the forms Android accepts. "#F00" is #RGB, "#8000" is #ARGB with each
    // digit doubled (so alpha 8 becomes 0x88), and " #40FFFFFF " shows that surrounding spaces are
    // trimmed. It also holds references, loops, a dangling name, and a framework colour and a
    // theme attribute that cannot be read.
    ColourDefinitions definitions;
    definitions.day = {
        {QStringLiteral("red"), QStringLiteral("#F00")},
        {QStringLiteral("veil"), QStringLiteral("#8000")},
        {QStringLiteral("wash"), QStringLiteral(" #40FFFFFF ")},
        {QStringLiteral("primary"), QStringLiteral("@color/brand")},
        {QStringLiteral("brand"), QStringLiteral("#000080")},
        {QStringLiteral("surface"), QStringLiteral("@color/paper")},
        {QStringLiteral("paper"), QStringLiteral("#FFFFFF")},
        {QStringLiteral("ping"), QStringLiteral("@color/pong")},
        {QStringLiteral("pong"), QStringLiteral("@color/ping")},
        {QStringLiteral("self"), QStringLiteral("@color/self")},
        {QStringLiteral("dangling"), QStringLiteral("@color/gone")},
        {QStringLiteral("system"), QStringLiteral("@android:color/white")},
        {QStringLiteral("themed"), QStringLiteral("?attr/colorPrimary")},
        {QStringLiteral("moon"), QStringLiteral("#FFFFFF")},
        {QStringLiteral("dusk"), QStringLiteral("#FF0000")},
    };
    // The night map only overrides. A name it lacks falls back to the day definition, but a
    // reference is still followed through the night map. So "surface" gets White by day and Black
    // at night through the night "paper". A night value equal to the day value, as for "red",
    // counts as no night value.
    definitions.night = {
        // The day "surface" refers to "paper", which the night redefines.
        {QStringLiteral("paper"), QStringLiteral("#000000")},
        {QStringLiteral("red"), QStringLiteral("#FF0000")}, // the same as by day
        {QStringLiteral("moon"), QStringLiteral("@color/moon_night")},
        {QStringLiteral("moon_night"), QStringLiteral("@color/moon")},
        {QStringLiteral("dusk"), QStringLiteral("@color/nowhere")},
    };
    // These lookups carry both a colour and a failure. The day value stands, and the failure is
    // flagged as coming from the night chain.
    ColourLookup nightLoop = Found(White);
    nightLoop.failure = Failure(Kind::Loop, {"moon", "moon_night", "moon"}, {}, true);
    ColourLookup nightMissing = Found(Red);
    nightMissing.failure = Failure(Kind::Missing, {"dusk", "nowhere"}, {}, true);
    // Each row pairs a name with the exact lookup expected. A loop's chain ends with the repeated
    // name, and a missing name's chain ends with the name that is not defined.
    const struct {
        const char* name;
        ColourLookup expected;
    } rows[] = {
        {"red", Found(Red)},
        {"veil", Found(WithColourAlpha(Black, 0x88))},
        {"wash", Found(WithColourAlpha(White, 0x40))},
        {"primary", Found(Navy)},
        {"surface", Found(White, Black)},
        {"paper", Found(White, Black)},
        {"ping", Failed(Kind::Loop, {"ping", "pong", "ping"})},
        {"self", Failed(Kind::Loop, {"self", "self"})},
        {"nothing", Failed(Kind::Missing, {"nothing"})},
        {"dangling", Failed(Kind::Missing, {"dangling", "gone"})},
        {"system", Failed(Kind::Unreadable, {"system"}, QStringLiteral("@android:color/white"))},
        {"themed", Failed(Kind::Unreadable, {"themed"}, QStringLiteral("?attr/colorPrimary"))},
        // The day value stands; the night chain's fault is told.
        {"moon", nightLoop},
        {"dusk", nightMissing},
    };
    // One resolver is built from the definitions and asked for every row in turn.
    const ColourResolver resolve = ResolverFor(definitions);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(resolve(QString::fromLatin1(row.name)), row.expected);
    }
}

// A scratch project folder; paths are relative to it.
class ResFolder : public ::testing::Test {
protected:
    // Resolves a path relative to this test's temporary folder.
    QString path(const QString& relative) const { return QDir(temp.path()).filePath(relative); }
    // Creates the parent folders first. A failed ASSERT returns from this helper only, and the
    // test then fails.
    void write(const QString& relative, const QByteArray& bytes) const
    {
        ASSERT_TRUE(QFileInfo(path(relative)).dir().mkpath(QStringLiteral(".")));
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Checks that every byte was written, so a short write cannot pass as a smaller file.
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // A fresh temporary folder per test, deleted when the fixture ends. No files are carried from
    // one test to the next.
    QTemporaryDir temp;
};

// Wraps colour entries in an XML declaration and a resources root, the form a values file needs in
// order to be read.
QByteArray Resources(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n" + body + "</resources>\n";
}

TEST_F(ResFolder, ColoursAreReadFromEveryValuesFileAndTheNightFolder)
{
    // Only real colour entries count. The commented-out colour is not read, the multi-line value
    // is trimmed to "@color/primary", and an item with type "color" is taken. The dimen item and
    // the string are ignored.
    write(QStringLiteral("res/values/colors.xml"),
          Resources("  <color name=\"primary\">#3F51B5</color>\n"
                    "  <!-- <color name=\"commented\">#000</color> -->\n"
                    "  <color name=\"accent\">\n    @color/primary\n  </color>\n"
                    "  <item name=\"scrim\" type=\"color\">#80000000</item>\n"
                    "  <item name=\"gap\" type=\"dimen\">4dp</item>\n"
                    "  <string name=\"title\">#FFF</string>\n"));
    // Android merges every file of the folder; the first definition stands here.
    write(QStringLiteral("res/values/a_theme.xml"),
          Resources("  <color name=\"surface\">#FFFFFF</color>\n"
                    "  <color name=\"primary\">#000000</color>\n"
                    "  <style name=\"Theme\"><item name=\"x\" type=\"color\">#111</item></style>\n"));
    // A file without the .xml extension is neither read nor listed among the skipped files.
    write(QStringLiteral("res/values/notes.txt"), Resources("<color name=\"text\">#222</color>\n"));
    // A file that is not well-formed XML gives nothing, as the build would refuse it.
    write(QStringLiteral("res/values/broken.xml"), "<resources><color name=\"half\">#333</color><color");
    // A DOCTYPE makes the whole file skipped, so the entity is never expanded into a colour.
    write(QStringLiteral("res/values/doctype.xml"),
          "<!DOCTYPE resources [<!ENTITY e \"#444\">]>\n<resources><color name=\"entity\">&e;</color></resources>");
    // A root other than resources makes the file skipped, and the reason names that root.
    write(QStringLiteral("res/values/other_root.xml"), "<shape><color name=\"stray\">#555</color></shape>");
    // The values-night folder fills the night map only.
    write(QStringLiteral("res/values-night/colors.xml"), Resources("  <color name=\"surface\">#121212</color>\n"));
    // A qualified folder other than night is not read: "v21" is neither defined nor listed as
    // skipped.
    write(QStringLiteral("res/values-v21/colors.xml"), Resources("  <color name=\"v21\">#666</color>\n"));

    // Reads every values file under the res folder. Since "primary" comes out as #000000,
    // a_theme.xml, which sorts first, gives the definition that stands over colors.xml.
    const ColourDefinitions read = ReadColourDefinitions(path(QStringLiteral("res")));
    const std::map<QString, QString> day{{QStringLiteral("primary"), QStringLiteral("#000000")},
                                         {QStringLiteral("surface"), QStringLiteral("#FFFFFF")},
                                         {QStringLiteral("accent"), QStringLiteral("@color/primary")},
                                         {QStringLiteral("scrim"), QStringLiteral("#80000000")}};
    // The day map holds exactly the four names from readable files; nothing from broken,
    // other-root or DOCTYPE files leaks in.
    EXPECT_EQ(read.day, day);
    EXPECT_EQ(read.night, (std::map<QString, QString>{{QStringLiteral("surface"), QStringLiteral("#121212")}}));
    // The files passed over are named, each with the reason it was not read.
    const struct {
        const char* file;
        const char* reason;
    } skipped[] = {
        {"values/broken.xml", "XML"},
        {"values/doctype.xml", "DOCTYPE"},
        {"values/other_root.xml", "<shape>"},
    };
    // Exactly three files are skipped, in name order. The .txt file and the v21 folder are not
    // among them.
    ASSERT_EQ(read.skipped.size(), std::size(skipped));
    for (std::size_t i = 0; i < std::size(skipped); ++i) {
        EXPECT_EQ(read.skipped[i].file, QString::fromUtf8(skipped[i].file));
        EXPECT_TRUE(read.skipped[i].reason.contains(QString::fromUtf8(skipped[i].reason)))
            << read.skipped[i].reason.toStdString();
        // All three skipped files are in the day folder, so none is flagged night.
        EXPECT_FALSE(read.skipped[i].night);
    }
    // A res folder that does not exist gives empty definitions with no skipped files.
    EXPECT_EQ(ReadColourDefinitions(path(QStringLiteral("nowhere"))), ColourDefinitions());
}

TEST(ResFolderOfDrawable, IsTheParentOfADrawableFolder)
{
    // The rows are built under the temp folder so the paths are absolute on any platform.
    const QString root = QDir::temp().filePath(QStringLiteral("app/src/main/res"));
    const struct {
        QString drawable;
        QString res;
    } rows[] = {
        {root + QStringLiteral("/drawable/button.xml"), root},
        {root + QStringLiteral("/drawable-v21/button.xml"), root},
        {root + QStringLiteral("/drawable-night-xhdpi/button.xml"), root},
        {root + QStringLiteral("/layout/button.xml"), QString()},
        {root + QStringLiteral("/button.xml"), QString()},
        {QDir::temp().filePath(QStringLiteral("Drawable/button.xml")), QString()},
    };
    // The res folder is the parent of a folder named drawable, with or without qualifiers. A
    // layout folder, a file directly in res, or "Drawable" with a capital letter all give an empty
    // result.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.drawable.toStdString());
        // Both sides go through cleanPath so a trailing separator does not matter. An empty result
        // stays empty.
        EXPECT_EQ(QDir::cleanPath(ResFolderOfDrawable(row.drawable)), QDir::cleanPath(row.res));
    }
}

// The project's day colours: a chain (primary to brand), a translucent value, a plain white and a
// two-name loop.
const QByteArray ProjectColours = Resources("  <color name=\"brand\">#3F51B5</color>\n"
                                            "  <color name=\"primary\">@color/brand</color>\n"
                                            "  <color name=\"scrim\">#80000000</color>\n"
                                            "  <color name=\"surface\">#FFFFFF</color>\n"
                                            "  <color name=\"ping\">@color/pong</color>\n"
                                            "  <color name=\"pong\">@color/ping</color>\n");
// Night overrides for two of the names. The chain from "primary" reaches the night "brand".
const QByteArray NightColours = Resources("  <color name=\"surface\">#121212</color>\n"
                                          "  <color name=\"brand\">#9FA8DA</color>\n");

// Wraps drawable elements in a shape root with the android namespace, so the attributes are read
// as Android's.
QByteArray Shape(const QByteArray& body)
{
    return "<shape xmlns:android=\"http://schemas.android.com/apk/res/android\">\n" + body + "</shape>\n";
}

// Binds the slots in the order given, then sets night values by name. Binding a later slot to a
// name already bound gives it the name's value, so the first slot's colour decides.
BackgroundDesign Bound(BackgroundDesign d, std::initializer_list<std::pair<int, const char*>> names,
                       std::initializer_list<std::pair<const char*, ColourValue>> nights = {})
{
    AnyDesign any = d;
    for (const auto& [slot, name] : names)
        any = WithColourBound(any, slot, QString::fromLatin1(name));
    for (const auto& [name, night] : nights)
        any = WithNightColour(any, QString::fromLatin1(name), night);
    return std::get<BackgroundDesign>(any);
}

// Each row writes bg.xml into res/drawable, imports it and compares the whole design, its name
// bindings and the change notes.
TEST_F(ResFolder, ADrawableInAResFolderTakesItsColoursAndKeepsTheirNames)
{
    write(QStringLiteral("res/values/colors.xml"), ProjectColours);
    write(QStringLiteral("res/values-night/colors.xml"), NightColours);
    // A default design, for the colours an unreadable reference falls back to.
    const BackgroundDesign fresh;
    const ColourValue brand = ColourFromRgb(0x3F, 0x51, 0xB5);
    const ColourValue brandNight = ColourFromRgb(0x9F, 0xA8, 0xDA);
    const struct {
        const char* what;
        QByteArray file;
        BackgroundDesign expected;
        const char* changes;
    } rows[] = {
        {"a chain, bound to the name written, night from the end of the chain",
         Shape("<gradient android:startColor=\"@color/primary\" android:endColor=\"#FFFFFF\"/>\n"),
         [&] {
             // The slot keeps the name written in the file ("primary"). Its day value comes from
             // the end of the chain (brand), and its night value from brand's night override.
             BackgroundDesign d;
             d.startColour = brand;
             d.endColour = White;
             return Bound(d, {{0, "primary"}}, {{"primary", brandNight}});
         }(),
         ""},
        {"alpha kept, by name and written out",
         Shape("<gradient android:startColor=\"@color/scrim\" android:endColor=\"#4000FF00\"/>\n"
               "<stroke android:color=\"#8F00\" android:width=\"1dp\"/>\n"),
         [&] {
             // The alpha comes through both from a named value (scrim, #80000000) and from
             // literals: #4000FF00 keeps 0x40, and the short #8F00 becomes red with alpha 0x88.
             BackgroundDesign d;
             d.startColour = WithColourAlpha(Black, 0x80);
             d.endColour = WithColourAlpha(ColourFromRgb(0, 0xFF, 0), 0x40);
             d.border = true;
             d.borderColour = WithColourAlpha(Red, 0x88);
             return Bound(d, {{0, "scrim"}});
         }(),
         ""},
        {"one name on several slots",
         Shape("<gradient android:startColor=\"@color/surface\" android:endColor=\"@color/surface\"/>\n"
               "<stroke android:color=\"@color/brand\" android:width=\"1dp\"/>\n"),
         [&] {
             // One name may bind several slots. Start and end share "surface", the border has
             // "brand", and each name carries its own night value.
             BackgroundDesign d;
             d.startColour = d.endColour = White;
             d.border = true;
             d.borderColour = brand;
             return Bound(d, {{0, "surface"}, {2, "surface"}, {3, "brand"}},
                          {{"surface", ColourFromRgb(0x12, 0x12, 0x12)}, {"brand", brandNight}});
         }(),
         ""},
        {"a solid's name on every gradient colour", Shape("<solid android:color=\"@color/surface\"/>\n"),
         [&] {
             // A solid colour fills start, centre and end, so all three are bound to its name. The
             // change note reports that the solid became a gradient with the same colour at both
             // ends.
             BackgroundDesign d;
             d.startColour = d.centreColour = d.endColour = White;
             return Bound(d, {{0, "surface"}, {1, "surface"}, {2, "surface"}},
                          {{"surface", ColourFromRgb(0x12, 0x12, 0x12)}});
         }(),
         "第 2 行：纯色 @color/surface 改为首尾同色的渐变"},
        {"a missing name stays bound to the default colour",
         Shape("<gradient android:startColor=\"#000000\" android:endColor=\"@color/nope\"/>\n"),
         [&] {
             // An unresolved name is still bound to its slot, but the slot keeps the default
             // colour. The note names the attribute, the reference and the missing name.
             BackgroundDesign d;
             d.startColour = Black;
             return Bound(d, {{2, "nope"}});
         }(),
         "第 2 行：android:endColor 的颜色 \"@color/nope\" 读不出（工程的 colors 文件里没有 \"nope\"），改用默认颜色"},
        {"a loop stays bound to the default colour",
         Shape("<gradient android:startColor=\"@color/ping\" android:endColor=\"#000000\"/>\n"),
         [&] {
             // A loop also leaves the name bound with the default colour, and the note spells out
             // the loop.
             BackgroundDesign d;
             d.endColour = Black;
             return Bound(d, {{0, "ping"}});
         }(),
         "第 2 行：android:startColor 的颜色 \"@color/ping\" 读不出（引用绕成了圈：ping → pong → ping），改用默认颜色"},
        // The second slot of an unknown name takes the first one's default, as a name holds one value.
        {"a missing name on two slots",
         Shape("<gradient android:startColor=\"@color/nope\" android:endColor=\"@color/nope\"/>\n"),
         [&] {
             // The end slot takes the start's default, not its own, because both slots share one
             // name and a name holds one value. Each slot still gets its own note.
             BackgroundDesign d;
             d.endColour = fresh.startColour;
             return Bound(d, {{0, "nope"}, {2, "nope"}});
         }(),
         "第 2 行：android:startColor 的颜色 \"@color/nope\" 读不出（工程的 colors 文件里没有 "
         "\"nope\"），改用默认颜色\n"
         "第 2 行：android:endColor 的颜色 \"@color/nope\" 读不出（工程的 colors 文件里没有 \"nope\"），改用默认颜色"},
        {"theme attributes, framework colours and names no resource can have",
         Shape("<gradient android:startColor=\"?attr/colorPrimary\"\n"
               "  android:centerColor=\"@android:color/white\"\n"
               "  android:endColor=\"@color/Brand\"/>\n"),
         fresh,
         "第 2 行：android:startColor 的颜色 \"?attr/colorPrimary\" 是主题属性或系统颜色，不支持，改用默认颜色\n"
         "第 3 行：android:centerColor 的颜色 \"@android:color/white\" 是主题属性或系统颜色，不支持，改用默认颜色\n"
         "第 4 行：android:endColor 的颜色 \"@color/Brand\" 读不出，改用默认颜色"},
    };
    // The same bg.xml is overwritten for each row, while the colors files stay as written above.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        write(QStringLiteral("res/drawable/bg.xml"), row.file);
        const ImportResult result = ImportDrawableFile(path(QStringLiteral("res/drawable/bg.xml")));
        ASSERT_FALSE(result.refused) << result.refusal.toStdString();
        // The bindings are compared on their own as well, so a difference in names is reported by
        // itself.
        EXPECT_TRUE(result.imported.design == AnyDesign(row.expected));
        EXPECT_EQ(NamesOf(result.imported.design), row.expected.names);
        EXPECT_EQ(Changes(result), row.changes);
    }
}

// A drawable that is not inside a drawable folder gets no res folder, so no colors file is read,
// even one beside it.
TEST_F(ResFolder, ADrawableOutsideAResFolderKeepsItsNamesUnresolved)
{
    // The colors file is beside it, but a drawable folder is what makes a res folder.
    write(QStringLiteral("values/colors.xml"), ProjectColours);
    write(QStringLiteral("bg.xml"), Shape("<solid android:color=\"@color/brand\"/>\n"));
    const ImportResult result = ImportDrawableFile(path(QStringLiteral("bg.xml")));
    ASSERT_FALSE(result.refused);
    const BackgroundDesign fresh;
    // The name is still bound, and the solid's slots keep the default colour.
    EXPECT_EQ(SlotName(result.imported.design, 0), QStringLiteral("brand"));
    EXPECT_EQ(SlotColour(result.imported.design, 2), fresh.startColour);
    EXPECT_EQ(
        Changes(result),
        "第 2 行：android:color 的颜色 \"@color/brand\" 读不出（工程的 colors 文件里没有 \"brand\"），改用默认颜色\n"
        "第 2 行：纯色 @color/brand 改为首尾同色的渐变");
}

// name0 -> name1 -> ... -> name{count-1} -> last, as definitions.
void AddChain(std::map<QString, QString>& definitions, const QString& name, int count, const QString& last)
{
    // Writes count definitions, each referring to the next. The last one gets the given value. For
    // example, count 3 with name "c" gives c0 → @color/c1, c1 → @color/c2, c2 → last.
    for (int i = 0; i < count; ++i)
        definitions[name + QString::number(i)] =
            i + 1 < count ? QStringLiteral("@color/") + name + QString::number(i + 1) : last;
}

TEST(ColourResolver, LongChainsAndLoopsAreNamedByTheirFirstLinksAndLength)
{
    // The day map holds a 100000-name loop, a name leading into it, a 10000-name chain ending in
    // red, a chain ending at a missing name, and a short chain whose loop leaves out its first
    // name.
    ColourDefinitions definitions;
    AddChain(definitions.day, QStringLiteral("c"), 100000, QStringLiteral("@color/c0")); // a loop of all of them
    definitions.day[QStringLiteral("tail")] = QStringLiteral("@color/c0");
    AddChain(definitions.day, QStringLiteral("v"), 10000, QStringLiteral("#FF0000"));
    AddChain(definitions.day, QStringLiteral("m"), 10, QStringLiteral("@color/gone"));
    AddChain(definitions.day, QStringLiteral("short"), 4, QStringLiteral("@color/short1"));
    // A day failure with the given chain and length. The chain lists the names shown; the length
    // counts the whole chain. For c5, that is the 100000 loop links plus the return to c5, so
    // 100001.
    const auto failed = [](Kind kind, QStringList chain, qsizetype length) {
        return ColourLookup{std::nullopt, ColourLookupFailure{kind, false, chain, {}, length, {}}};
    };
    // In this order, later names meet chains already followed from elsewhere.
    const struct {
        const char* name;
        ColourLookup expected;
    } rows[] = {
        {"c5", failed(Kind::Loop, {"c5", "c6", "c7", "c5"}, 100001)},
        {"c0", failed(Kind::Loop, {"c0", "c1", "c2", "c0"}, 100001)},
        {"c99999", failed(Kind::Loop, {"c99999", "c0", "c1", "c99999"}, 100001)},
        {"tail", failed(Kind::Loop, {"tail", "c0", "c1", "c0"}, 100002)},
        {"v5000", Found(Red)},
        {"v0", Found(Red)},
        {"m5", failed(Kind::Missing, {"m5", "m6", "m7", "m8", "m9", "gone"}, 6)},
        {"m0", failed(Kind::Missing, {"m0", "m1", "m2", "gone"}, 11)},
        {"short0", failed(Kind::Loop, {"short0", "short1", "short2", "short3", "short1"}, 5)},
        {"short2", failed(Kind::Loop, {"short2", "short3", "short1", "short2"}, 4)},
    };
    // A long chain keeps its first three names and its last, with the length giving the full
    // count. So m0 shows m0, m1, m2 and gone, with a length of 11. Shorter chains such as m5 (6)
    // and short0 (5) are shown whole.
    const ColourResolver resolve = ResolverFor(definitions);
    // Two passes over the same rows: a lookup must give the same answer after its chain has
    // already been followed from another name.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            EXPECT_EQ(resolve(QString::fromLatin1(row.name)), row.expected);
        }
}

TEST_F(ResFolder, APipeAmongTheValuesFilesIsNeitherOpenedNorWaitedOn)
{
    // The test is skipped where this platform cannot make named pipes.
    const std::vector<SpecialFile> makeable = MakeableSpecialFiles();
    if (std::find(makeable.begin(), makeable.end(), SpecialFile::Fifo) == makeable.end())
        GTEST_SKIP() << "no pipes here";
    write(QStringLiteral("res/values/colors.xml"), Resources("  <color name=\"brand\">#FF0000</color>\n"));
    // One pipe outside res is reached only through a link in values. A second pipe sits in values
    // itself.
    ASSERT_TRUE(MakeSpecialFile(SpecialFile::Fifo, path(QStringLiteral("pipe"))));
    ASSERT_TRUE(MakeSpecialFile(SpecialFile::Fifo, path(QStringLiteral("res/values/pipe.xml"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("pipe")), path(QStringLiteral("res/values/link.xml"))));
    write(QStringLiteral("res/drawable/bg.xml"), Shape("<solid android:color=\"@color/brand\"/>\n"));
    // Both pipes are watched, and the test checks at the end that neither was opened.
    const FifoWatch linked(path(QStringLiteral("pipe")));
    const FifoWatch named(path(QStringLiteral("res/values/pipe.xml")));

    // The drawable folder also gets a link to the pipe, and importing it must be refused.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("pipe")), path(QStringLiteral("res/drawable/piped.xml"))));

    // The values folder is read directly and also through the import of the real drawable.
    const ColourDefinitions read = ReadColourDefinitions(path(QStringLiteral("res")));
    const ImportResult imported = ImportDrawableFile(path(QStringLiteral("res/drawable/bg.xml")));
    EXPECT_TRUE(ImportDrawableFile(path(QStringLiteral("res/drawable/piped.xml"))).refused);

    EXPECT_FALSE(linked.opened());
    EXPECT_FALSE(named.opened());
    // The link and the pipe are each skipped with the reason that they are not regular files. They
    // are listed in name order and not flagged night.
    EXPECT_EQ(read.skipped, (std::vector<SkippedValuesFile>{{"values/link.xml", "不是普通文件", false},
                                                            {"values/pipe.xml", "不是普通文件", false}}));
    // The real colors.xml is still read, so "brand" resolves to red.
    ASSERT_FALSE(imported.refused);
    EXPECT_EQ(SlotColour(imported.imported.design, 0), Red);
}

TEST_F(ResFolder, AMissingNameNamesTheValuesFilesThatWereNotReadAndWhy)
{
    // One definition of "brand", placed in a file that is unreadable for a different reason in
    // each row.
    const QByteArray defines = "  <color name=\"brand\">#FF0000</color>\n";
    const struct {
        const char* what;
        const char* file;
        QByteArray bytes;
        const char* reason; // empty: the note names no file
    } rows[] = {
        {"too large", "values/palette.xml", Resources(defines + QByteArray(ColoursFileLimit, ' ')), "大于 8 MiB"},
        {"not well-formed", "values/palette.xml", "<resources>\n" + defines, "不是有效的 XML（第 3 行"},
        {"a DOCTYPE", "values/palette.xml", "<!DOCTYPE resources>\n" + Resources(defines), "含有 DOCTYPE 声明"},
        {"another root", "values/palette.xml", "<style>" + defines + "</style>", "根元素是 <style>"},
        // The day value cannot come from the night folder.
        {"only a night file", "values-night/palette.xml", "<resources>\n" + defines, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The res folder is cleared for each row so no file from an earlier row remains.
        QDir(path(QStringLiteral("res"))).removeRecursively();
        // colors.xml defines only "other", so "brand" is found only if the row's file is read.
        write(QStringLiteral("res/values/colors.xml"), Resources("  <color name=\"other\">#000</color>\n"));
        write(QStringLiteral("res/") + QString::fromLatin1(row.file), row.bytes);
        write(QStringLiteral("res/drawable/bg.xml"),
              Shape("<gradient android:startColor=\"@color/brand\" android:endColor=\"#000000\"/>\n"));
        const ImportResult result = ImportDrawableFile(path(QStringLiteral("res/drawable/bg.xml")));
        ASSERT_FALSE(result.refused);
        const QString note = DescribeChanges(result.imported.changes);
        // A row with a reason must give a note naming the file that was not read (with native
        // separators) and why. Only the start of the note is compared.
        if (*row.reason) {
            EXPECT_TRUE(
                note.startsWith(QStringLiteral("第 2 行：android:startColor 的颜色 \"@color/brand\" 读不出（读到的 "
                                               "colors 文件里没有 \"brand\"；没有读的文件：") +
                                QDir::toNativeSeparators(QString::fromLatin1(row.file)) + QStringLiteral("（") +
                                QString::fromUtf8(row.reason)))
                << note.toStdString();
        } else {
            // A bad file in the night folder cannot supply a day value, so the note is the plain
            // missing-name text and names no file.
            EXPECT_EQ(note.toStdString(), "第 2 行：android:startColor 的颜色 \"@color/brand\" 读不出（工程的 colors "
                                          "文件里没有 \"brand\"），改用默认颜色");
        }
    }
}

TEST_F(ResFolder, ALongLoopIsNotedByItsFirstLinksAndLength)
{
    // Builds a 20000-name loop. Each c(i) refers to c(i+1), and the last wraps to c0.
    QByteArray colours;
    for (int i = 0; i < 20000; ++i)
        colours += "<color name=\"c" + QByteArray::number(i) + "\">@color/c" + QByteArray::number((i + 1) % 20000) +
                   "</color>\n";
    write(QStringLiteral("res/values/colors.xml"), Resources(colours));
    write(QStringLiteral("res/drawable/bg.xml"),
          Shape("<gradient android:startColor=\"@color/c0\" android:endColor=\"#000000\"/>\n"));
    const ImportResult result = ImportDrawableFile(path(QStringLiteral("res/drawable/bg.xml")));
    ASSERT_FALSE(result.refused);
    // The note shows the first three names, an ellipsis and the repeated c0, followed by the count
    // of 20000 references.
    EXPECT_EQ(Changes(result),
              "第 2 行：android:startColor 的颜色 \"@color/c0\" 读不出（引用绕成了圈：c0 → c1 → c2 → … → "
              "c0，共 20000 个引用），改用默认颜色");
}

// Fixed paths for aapt and the framework resources. The tests that use them skip or skip that
// check when they are absent.
const QString Aapt = QStringLiteral("/usr/bin/aapt");
const QString FrameworkRes = QStringLiteral("/usr/share/android-framework-res/framework-res.apk");

// Android's resource compiler over the folder's res: exit code and output,
// or none when it is not installed.
std::optional<std::pair<int, QString>> CompileWithAapt(const QString& folder)
{
    // Returns no result when either file is missing, so a caller can tell "not installed" from
    // "failed".
    if (!QFileInfo::exists(Aapt) || !QFileInfo::exists(FrameworkRes))
        return std::nullopt;
    const QDir dir(folder);
    // Writes a minimal manifest into the folder, since aapt package needs one through -M.
    QFile manifest(dir.filePath(QStringLiteral("AndroidManifest.xml")));
    if (!manifest.open(QIODevice::WriteOnly))
        return std::pair{-1, QStringLiteral("cannot write the manifest")};
    manifest.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<manifest "
                   "xmlns:android=\"http://schemas.android.com/apk/res/android\" package=\"com.example.check\"/>\n");
    manifest.close();
    QProcess aapt;
    aapt.setProcessChannelMode(QProcess::MergedChannels);
    // Packages the folder's res against the framework resources into out.apk in the same folder.
    // -f lets a later run overwrite it.
    aapt.start(Aapt, {QStringLiteral("package"), QStringLiteral("-f"), QStringLiteral("-M"), manifest.fileName(),
                      QStringLiteral("-S"), dir.filePath(QStringLiteral("res")), QStringLiteral("-I"), FrameworkRes,
                      QStringLiteral("-F"), dir.filePath(QStringLiteral("out.apk"))});
    // Waits up to two minutes. A timeout is reported as -1 with a message.
    if (!aapt.waitForFinished(120000))
        return std::pair{-1, QStringLiteral("aapt did not finish")};
    // A crash gives -1, so it never looks like a successful exit code of 0. stdout and stderr come
    // back merged.
    return std::pair{aapt.exitStatus() == QProcess::NormalExit ? aapt.exitCode() : -1,
                     QString::fromLocal8Bit(aapt.readAll())};
}

TEST_F(ResFolder, AaptRefusesTheMissingNameTheImportReports)
{
    // The same colors file as the import tests, with a drawable that refers to a name it lacks.
    write(QStringLiteral("res/values/colors.xml"), ProjectColours);
    write(QStringLiteral("res/drawable/bg.xml"), Shape("<solid android:color=\"@color/nope\"/>\n"));
    const auto compiled = CompileWithAapt(temp.path());
    if (!compiled)
        GTEST_SKIP() << "aapt is not installed (Debian packages aapt and android-framework-res)";
    // aapt must fail, and its output must mention the missing name.
    EXPECT_NE(compiled->first, 0);
    EXPECT_TRUE(compiled->second.contains(QStringLiteral("nope"))) << compiled->second.toStdString();
}

// A design with names and alpha, the colors files written for it by hand:
// exported, opened from the res folder and exported again, byte for byte.
struct RoundTrip {
    // Names the row in the failure trace.
    const char* what;
    AnyDesign design;
    // The body of res/values/colors.xml, written by hand to match the design's day values.
    QByteArray dayColours;
    QByteArray nightColours; // empty: no night folder
};

// The same binding helper as Bound, for any design type held in AnyDesign.
template <typename Design>
Design Named(Design d, std::initializer_list<std::pair<int, const char*>> names,
             std::initializer_list<std::pair<const char*, ColourValue>> nights = {})
{
    AnyDesign any = d;
    for (const auto& [slot, name] : names)
        any = WithColourBound(any, slot, QString::fromLatin1(name));
    for (const auto& [name, night] : nights)
        any = WithNightColour(any, QString::fromLatin1(name), night);
    return std::get<Design>(any);
}

std::vector<RoundTrip> RoundTrips()
{
    const ColourValue brand = ColourFromRgb(0x3F, 0x51, 0xB5);
    const ColourValue scrim = WithColourAlpha(Black, 0x80);
    std::vector<RoundTrip> rows;

    // Start and end share "brand". The border and shadow are named and translucent. The night
    // "edge" is written in the short #FFF form, which must still resolve to White.
    BackgroundDesign shadowed;
    shadowed.shadow = shadowed.border = shadowed.centre = true;
    shadowed.radiusDp = 10;
    shadowed.startColour = brand;
    shadowed.centreColour = WithColourAlpha(Red, 0x40);
    shadowed.endColour = brand;
    shadowed.borderColour = WithColourAlpha(Navy, 0xCC);
    shadowed.shadowColour = scrim;
    rows.push_back({"background with shadow, border and centre",
                    Named(shadowed, {{0, "brand"}, {2, "brand"}, {3, "edge"}, {4, "scrim"}},
                          {{"brand", ColourFromRgb(0x9F, 0xA8, 0xDA)}, {"edge", White}}),
                    "  <color name=\"brand\">#3F51B5</color>\n"
                    "  <color name=\"edge\">#CC000080</color>\n"
                    "  <color name=\"scrim\">#80000000</color>\n",
                    "  <color name=\"brand\">#9FA8DA</color>\n"
                    "  <color name=\"edge\">#FFF</color>\n"});

    // The centre is bound to "veil", and the shadow to "shade", which reaches its value through a
    // reference to scrim. No night folder is written.
    BackgroundDesign shadowOnly;
    shadowOnly.shadow = true;
    shadowOnly.radiusDp = 5;
    shadowOnly.startColour = Red;
    // Opaque: a translucent solid before the gradient would fade it on a
    // phone, so the export writes such a solid opaque and without its name.
    shadowOnly.centreColour = White;
    shadowOnly.endColour = Navy;
    shadowOnly.shadowColour = scrim;
    rows.push_back({"background whose solid holds the centre",
                    Named(shadowOnly, {{1, "veil"}, {4, "shade"}}),
                    "  <color name=\"veil\">#FFFFFF</color>\n"
                    "  <color name=\"shade\">@color/scrim</color>\n"
                    "  <color name=\"scrim\">#80000000</color>\n",
                    {}});

    // Custom corners with a radial gradient. The night value of "ink" comes through a chain in the
    // night folder, and the night "paper" uses the short #000 form.
    BackgroundDesign custom;
    custom.corners = CornerSet::Custom;
    custom.customRadii = {4, 8, 12, 16};
    custom.radiusDp = 20; // the list's choice nearest the largest radius
    custom.gradientType = GradientType::Radial;
    custom.gradientRadiusDp = 40;
    custom.border = true;
    custom.startColour = WithColourAlpha(brand, 0x99);
    custom.endColour = Black;
    custom.borderColour = White;
    rows.push_back({"background with custom corners, radial",
                    Named(custom, {{2, "ink"}, {3, "paper"}}, {{"ink", White}, {"paper", Black}}),
                    "  <color name=\"ink\">#000000</color>\n"
                    "  <color name=\"paper\">#FFFFFF</color>\n",
                    "  <color name=\"ink\">@color/night_ink</color>\n"
                    "  <color name=\"night_ink\">#FFFFFF</color>\n"
                    "  <color name=\"paper\">#000</color>\n"});

    // The click design binds six of its slots to three names. "brand" is declared as an item with
    // type "color", and only "line" differs at night.
    ClickDesign click;
    click.border = true;
    click.corners = CornerSet::TopLeftTopRight;
    click.radiusDp = 10;
    click.normal = {brand, WithColourAlpha(brand, 0x80), brand, Black};
    click.pressed = {scrim, scrim, Red, Black};
    rows.push_back({"click with both borders named alike",
                    Named(click, {{0, "brand"}, {2, "brand"}, {3, "scrim"}, {4, "scrim"}, {6, "line"}, {7, "line"}},
                          {{"line", White}}),
                    "  <item name=\"brand\" type=\"color\">#3F51B5</item>\n"
                    "  <color name=\"scrim\">#80000000</color>\n"
                    "  <color name=\"line\">#000000</color>\n",
                    "  <color name=\"line\">#FFFFFF</color>\n"});

    // A ripple whose export is two files, the ripple and its companion shape. Both colours are
    // named, and only "brand" has a night value.
    RippleDesign ripple;
    ripple.radiusDp = 20;
    ripple.rippleColour = WithColourAlpha(White, 0x33);
    ripple.backgroundColour = brand;
    rows.push_back({"ripple and its companion", Named(ripple, {{0, "ripple"}, {1, "brand"}}, {{"brand", Black}}),
                    "  <color name=\"ripple\">#33FFFFFF</color>\n"
                    "  <color name=\"brand\">#3F51B5</color>\n",
                    "  <color name=\"brand\">#000000</color>\n"});
    return rows;
}

// The drawable files of a design, by file name.
std::vector<std::pair<QString, QString>> Documents(const AnyDesign& design)
{
    // Background and click designs export to one file each. A ripple exports its ripple file plus
    // the companion shape, here written as bg2.xml.
    if (const auto* d = std::get_if<BackgroundDesign>(&design))
        return {{QStringLiteral("bg.xml"), BackgroundDocument(*d)}};
    if (const auto* d = std::get_if<ClickDesign>(&design))
        return {{QStringLiteral("bg.xml"), ClickDocument(*d)}};
    const RippleDocuments documents = RippleDocumentsFor(std::get<RippleDesign>(design), QStringLiteral("bg"));
    return {{QStringLiteral("bg.xml"), documents.ripple}, {QStringLiteral("bg2.xml"), documents.shape}};
}

TEST(ColourReferenceRoundTrip, NamesAndAlphaComeBackAsTheirDesignAndBytes)
{
    // Each row gets its own project folder, so the colors files and drawables of one row never
    // meet another's.
    for (const RoundTrip& row : RoundTrips()) {
        SCOPED_TRACE(row.what);
        QTemporaryDir temp;
        const QDir project(temp.path());
        ASSERT_TRUE(project.mkpath(QStringLiteral("res/drawable")));
        ASSERT_TRUE(project.mkpath(QStringLiteral("res/values")));
        // An ASSERT inside the lambda returns from the lambda only; the failure is still recorded.
        const auto write = [&project](const QString& relative, const QByteArray& bytes) {
            QFile file(project.filePath(relative));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        write(QStringLiteral("res/values/colors.xml"), Resources(row.dayColours));
        // The night folder is made only when the row has night colours.
        if (!row.nightColours.isEmpty()) {
            ASSERT_TRUE(project.mkpath(QStringLiteral("res/values-night")));
            write(QStringLiteral("res/values-night/colors.xml"), Resources(row.nightColours));
        }
        const auto exported = Documents(row.design);
        for (const auto& [name, text] : exported)
            write(QStringLiteral("res/drawable/") + name, text.toUtf8());

        // The import starts from bg.xml. For a ripple, that is the ripple file, not the shape
        // beside it.
        const ImportResult result = ImportDrawableFile(project.filePath(QStringLiteral("res/drawable/bg.xml")));
        ASSERT_FALSE(result.refused) << result.refusal.toStdString();
        // A round trip must bring no change notes, and the design and names must match what was
        // exported.
        EXPECT_EQ(Changes(result), "");
        EXPECT_TRUE(result.imported.design == row.design);
        EXPECT_EQ(NamesOf(result.imported.design), NamesOf(row.design));
        // Exporting the imported design must give the same text, byte for byte, as the first
        // export.
        EXPECT_EQ(Documents(result.imported.design), exported);

        // What was exported, with the colors files as written, is an app's res folder.
        if (const auto compiled = CompileWithAapt(temp.path())) {
            // Where aapt is installed, the exported files together with the hand-written colors
            // files must compile.
            EXPECT_EQ(compiled->first, 0) << compiled->second.toStdString();
        }
    }
}

TEST(DrawableImportAlpha, TranslucentColoursKeepTheirAlphaWithoutAChange)
{
    // Short and long forms with and without alpha. #FF000080 has full alpha and equals plain navy,
    // #F000 is opaque black, and #0000 is black with zero alpha.
    const struct {
        const char* written;
        ColourValue value;
    } rows[] = {
        {"#8F00", WithColourAlpha(Red, 0x88)},
        {"#0000", WithColourAlpha(Black, 0)},
        {"#40FFFFFF", WithColourAlpha(White, 0x40)},
        {"#FF000080", Navy},
        {"#F000", Black},
        {"#000080", Navy},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.written);
        // A ripple with no shape inside, imported from bytes. Every row gets the same note about
        // the missing shape, and that note is the only change.
        const ImportResult result =
            ImportDrawable("<ripple xmlns:android=\"http://schemas.android.com/apk/res/android\" android:color=\"" +
                           QByteArray(row.written) + "\"/>\n");
        ASSERT_FALSE(result.refused);
        EXPECT_EQ(std::get<RippleDesign>(result.imported.design).rippleColour, row.value);
        EXPECT_EQ(Changes(result), "第 1 行：水波纹下没有形状，背景色和圆角用默认值");
    }
}

} // namespace
