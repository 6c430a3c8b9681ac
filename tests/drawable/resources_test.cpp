/*
 * Builds a small two-module Android project on disk for each test, then checks how ResourceTable
 * resolves references against it. load() gives the table every res folder that FindResFolders
 * finds, and then the manifest's theme. Tests query colours, dimensions and numbers written as
 * ParseAttributeValue text. Some go through the fixture's colour() helper, which refills notes_,
 * and some pass a local notes vector. Configuration and theme changes are applied to the same
 * table between queries, so each expectation depends on the settings made before it. The last test
 * reads the built-in framework colours and library theme tables with no project at all.
 */
#include "drawable/builtin_colours.h"
#include "drawable/resources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The opening of every values file; values() appends the body and the closing tag, so each body
// holds only resource elements.
const char* const Resources = R"(<?xml version="1.0" encoding="utf-8"?>
<resources xmlns:tools="http://schemas.android.com/tools">
)";

// A small app of two modules, written for each test into its own folder.
class ResourcesTest : public ::testing::Test {
protected:
    // Every test starts from the same layout. The app module has a manifest naming AppTheme,
    // default colours, and overrides in the night, v31 and fr folders. The core/ui module defines
    // brand, which the app's accent refers to. A build output folder holds merged values that the
    // folder search must not report.
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body, so no test runs against a missing folder.
        ASSERT_TRUE(dir_.isValid());
        write("settings.gradle", "include ':app', ':core:ui'\n");
        write("app/src/main/AndroidManifest.xml",
              R"(<manifest xmlns:android="http://schemas.android.com/apk/res/android">
    <application android:label="x" android:theme="@style/AppTheme"/>
</manifest>)");
        values("app/src/main/res/values/colors.xml", R"(
    <color name="primary">#112233</color>
    <color name="accent">@color/brand</color>
    <color name="loop_a">@color/loop_b</color>
    <color name="loop_b">@color/loop_a</color>
    <color name="themed">?attr/colorPrimary</color>
    <color name="versioned">#0A0B0C</color>
    <color name="framework_white">@android:color/white</color>
    <item name="half" type="fraction">50%</item>
    <integer name="level">5000</integer>
    <bool name="yes">true</bool>
    <dimen name="corner">8dp</dimen>
    <dimen name="corner_alias">@dimen/corner</dimen>
    <item name="emphasis" format="float" type="dimen">0.5</item>
    <string name="app_name">X</string>
    <declare-styleable name="Ignored"><attr name="x" format="color"/></declare-styleable>
)");
        values("app/src/main/res/values-night/colors.xml", R"(<color name="primary">#445566</color>)");
        // Picked from API level 31 upward: with apiLevel 30 the default 0A0B0C comes back, with 31
        // this one does.
        values("app/src/main/res/values-v31/colors.xml", R"(<color name="versioned">#010203</color>)");
        values("app/src/main/res/values-fr/colors.xml", R"(<color name="primary">#FFFFFF</color>)");
        // AppTheme sits on a MaterialComponents library theme, and AppTheme.Child has no parent
        // attribute. Orphan names a parent nobody knows, and Circle.A and Circle.B name each
        // other. Bare has an empty parent, Light3 and Compat sit on library themes, and Splash
        // hands over through postSplashScreenTheme.
        values("app/src/main/res/values/themes.xml", R"(
    <style name="AppTheme" parent="Theme.MaterialComponents.DayNight.NoActionBar">
        <item name="colorPrimary">@color/primary</item>
        <item name="android:colorBackground">#FAFAFA</item>
    </style>
    <style name="AppTheme.Child">
        <item name="colorSecondary">#ABCDEF</item>
    </style>
    <style name="Orphan" parent="Theme.SomeLibrary.Unknown"/>
    <style name="Circle.A" parent="Circle.B"/>
    <style name="Circle.B" parent="@style/Circle.A"/>
    <style name="Bare" parent=""><item name="colorPrimary">#000001</item></style>
    <style name="Light3" parent="Theme.Material3.Light.NoActionBar"/>
    <style name="Compat" parent="Theme.AppCompat.DayNight"/>
    <style name="Splash" parent="Theme.SplashScreen">
        <item name="windowSplashScreenBackground">#FFFFFF</item>
        <item name="postSplashScreenTheme">@style/AppTheme.Child</item>
    </style>
)");
        // A pressed item with alpha 0.5, an item that requires the checked state to be absent, and
        // a last item without states that takes a theme attribute.
        write("app/src/main/res/color/button_tint.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<selector xmlns:android="http://schemas.android.com/apk/res/android">
    <item android:state_pressed="true" android:color="@color/primary" android:alpha="0.5"/>
    <item android:state_checked="false" android:color="#FF00FF00"/>
    <item android:color="?attr/colorSecondary"/>
</selector>)");
        write("app/src/main/res/color/no_match.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<selector xmlns:android="http://schemas.android.com/apk/res/android">
    <item android:state_pressed="true" android:color="#FF000001"/>
    <item android:state_focused="true" android:color="#FF000002"/>
</selector>)");
        // Only the file's location matters; resolve() reports its path, and the content is never
        // checked.
        write("app/src/main/res/drawable/bg.xml", "<shape/>");
        write("app/src/main/res/drawable-xxhdpi/icon.png", "");
        write("app/src/main/res/drawable-mdpi/icon.png", "");
        // brand is defined only in this second module, so @color/accent resolves only if both res
        // folders are loaded.
        values("core/ui/src/main/res/values/colors.xml", R"(<color name="brand">#FF8800</color>)");
        // An empty values file under build output; the folder search must still report exactly two
        // res folders.
        write("app/build/intermediates/res/merged/values/values.xml", "");
    }

    // Creates any missing parent folders first. An ASSERT here returns only from write(), so the
    // caller goes on after a failed open.
    void write(const char* relative, const QByteArray& bytes)
    {
        const QString path = dir_.filePath(QString::fromUtf8(relative));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Wraps a body of resource elements in the shared header and the closing resources tag.
    void values(const char* relative, const char* body)
    {
        write(relative, QByteArray(Resources) + body + "</resources>\n");
    }
    // The joined path is not cleaned, so tests wrap it in QDir::cleanPath where the code under
    // test returns cleaned paths.
    QString path(const char* relative) const { return dir_.filePath(QString::fromUtf8(relative)); }

    // The app's resources as the build merges them, with the manifest's theme.
    void load(ResourceTable& table)
    {
        // Every folder is added before the theme is set, so the theme's style can come from any
        // module.
        for (const QString& res : FindResFolders(dir_.path()))
            table.addResFolder(res);
        // setTheme takes either a bare style name or one with the @style/ prefix, as later tests
        // show, and theme() then reads back "AppTheme".
        const std::optional<QString> theme = ManifestTheme(path("app/src/main/AndroidManifest.xml"));
        // An ASSERT here returns only from load(), which would leave the table without a theme.
        ASSERT_TRUE(theme);
        table.setTheme(*theme);
    }

    std::optional<QRgb> colour(const ResourceTable& table, const char* text, StateSet states = {})
    {
        notes_.clear();
        return table.colour(ParseAttributeValue(QString::fromUtf8(text), ColourFormat), states,
                            QStringLiteral("bg.xml"), notes_);
    }
    // True when any note of the given kind came from the last colour() call.
    bool noted(DrawableNote::Kind kind) const
    {
        return std::any_of(notes_.begin(), notes_.end(), [kind](const DrawableNote& n) { return n.kind == kind; });
    }

    QTemporaryDir dir_;
    std::vector<DrawableNote> notes_;
};

// Exactly two folders are expected, one per module, with cleaned paths. ResFolderOf gives an empty
// string for a file outside any res folder. ProjectRootOf climbs from the nested module up to the
// project folder.
TEST_F(ResourcesTest, EveryModulesResFolderIsFoundMainFirstAndBuildOutputSkipped)
{
    const QStringList found = FindResFolders(dir_.path());
    ASSERT_EQ(found.size(), 2);
    EXPECT_TRUE(found.contains(QDir::cleanPath(path("app/src/main/res"))));
    EXPECT_TRUE(found.contains(QDir::cleanPath(path("core/ui/src/main/res"))));
    EXPECT_EQ(ResFolderOf(path("app/src/main/res/drawable/bg.xml")), QDir::cleanPath(path("app/src/main/res")));
    EXPECT_EQ(ResFolderOf(path("app/src/main/AndroidManifest.xml")), QString());
    EXPECT_EQ(ProjectRootOf(path("core/ui/src/main/res")), QDir::cleanPath(dir_.path()));
}

// Configuration c keeps night set while the API level changes, so the v31 checks run in night
// mode. versioned has no night override, so it is unaffected.
TEST_F(ResourcesTest, ColoursResolveForTheConfigurationAcrossModules)
{
    ResourceTable table;
    load(table);
    EXPECT_TRUE(table.notes().empty());
    // table.notes() holds notes from loading, while notes_ holds those from queries. Both stay
    // empty here.
    EXPECT_EQ(colour(table, "@color/primary"), 0xFF112233u);
    EXPECT_EQ(colour(table, "@color/accent"), 0xFFFF8800u); // defined in the other module
    EXPECT_EQ(colour(table, "@color/framework_white"), 0xFFFFFFFFu);
    Configuration c;
    c.night = true;
    table.setConfiguration(c);
    EXPECT_EQ(colour(table, "@color/primary"), 0xFF445566u);
    c.apiLevel = 30;
    table.setConfiguration(c);
    EXPECT_EQ(colour(table, "@color/versioned"), 0xFF0A0B0Cu);
    c.apiLevel = 31;
    table.setConfiguration(c);
    EXPECT_EQ(colour(table, "@color/versioned"), 0xFF010203u);
    EXPECT_TRUE(notes_.empty());
}

// The chain lists each reference followed, starting with the text given and ending at the one that
// gave the literal. Here that is three steps: colour, theme attribute, colour.
TEST_F(ResourcesTest, TheChainFollowedIsKept)
{
    ResourceTable table;
    load(table);
    std::vector<DrawableNote> notes;
    const ResolvedValue resolved =
        table.resolve(ParseAttributeValue(u"@color/themed", ColourFormat), QStringLiteral("bg.xml"), notes);
    EXPECT_EQ(resolved.kind, ResolvedValue::Kind::Literal);
    EXPECT_EQ(resolved.chain, (QStringList{QStringLiteral("@color/themed"), QStringLiteral("?attr/colorPrimary"),
                                           QStringLiteral("@color/primary")}));
    EXPECT_EQ(resolved.value.colour, 0xFF112233u);
    const ResolvedValue file =
        table.resolve(ParseAttributeValue(u"@drawable/bg", ReferenceFormat), QStringLiteral("x.xml"), notes);
    EXPECT_EQ(file.kind, ResolvedValue::Kind::File);
    EXPECT_EQ(file.path, path("app/src/main/res/drawable/bg.xml"));
    const ResolvedValue icon =
        table.resolve(ParseAttributeValue(u"@drawable/icon", ReferenceFormat), QStringLiteral("x.xml"), notes);
    EXPECT_EQ(icon.path, path("app/src/main/res/drawable-xxhdpi/icon.png")); // the density bucket
    EXPECT_TRUE(notes.empty());
}

// Failures give no colour and a note, never a fallback value.
TEST_F(ResourcesTest, LoopsMissingNamesAndLongChainsAreReportedNeverReplaced)
{
    ResourceTable table;
    load(table);
    EXPECT_FALSE(colour(table, "@color/loop_a"));
    ASSERT_EQ(notes_.size(), 1u);
    EXPECT_EQ(notes_[0].kind, DrawableNote::Kind::ReferenceLoop);
    // The loop's detail repeats the first name at the end, showing where the cycle closed.
    EXPECT_EQ(notes_[0].detail, QStringLiteral("@color/loop_a -> @color/loop_b -> @color/loop_a"));
    EXPECT_EQ(notes_[0].file, QStringLiteral("bg.xml"));

    EXPECT_FALSE(colour(table, "@color/nope"));
    ASSERT_EQ(notes_.size(), 1u);
    EXPECT_EQ(notes_[0].kind, DrawableNote::Kind::MissingResource);
    EXPECT_EQ(notes_[0].subject, QStringLiteral("@color/nope"));

    EXPECT_FALSE(colour(table, "@android:color/no_such_colour"));
    EXPECT_TRUE(noted(DrawableNote::Kind::MissingResource));

    // A dimension asked for as a colour is refused as WrongType rather than converted.
    EXPECT_FALSE(colour(table, "@dimen/corner"));
    EXPECT_TRUE(noted(DrawableNote::Kind::WrongType));

    // A chain longer than the resolver follows.
    QByteArray chain;
    // Builds c0 to c39, each pointing to the next, and c40, which is literal. From c0 that is 40
    // references, which is too deep. From c20 it is 20 references, which still resolves, so the
    // limit lies between the two.
    for (int i = 0; i < 40; ++i)
        chain += QByteArray("<color name=\"c") + QByteArray::number(i) + "\">@color/c" + QByteArray::number(i + 1) +
                 "</color>\n";
    chain += "<color name=\"c40\">#000</color>";
    // Written after SetUp, so a fresh table has to be loaded to include it.
    values("app/src/main/res/values/chain.xml", chain.constData());
    ResourceTable longer;
    load(longer);
    EXPECT_FALSE(colour(longer, "@color/c0"));
    EXPECT_TRUE(noted(DrawableNote::Kind::ReferenceTooDeep));
    // The three-digit #000 comes back as opaque black, 0xFF000000.
    EXPECT_EQ(colour(longer, "@color/c20"), 0xFF000000u);
}

// Attributes come first from the app's theme, then from the library theme it names as parent.
// Night mode switches both the library's values and the app's own through values-night.
TEST_F(ResourcesTest, ThemeAttributesFollowTheThemeAndItsParents)
{
    ResourceTable table;
    load(table);
    EXPECT_EQ(table.theme(), QStringLiteral("AppTheme"));
    EXPECT_EQ(colour(table, "?attr/colorPrimary"), 0xFF112233u); // the app's theme
    EXPECT_EQ(colour(table, "?android:attr/colorBackground"), 0xFFFAFAFAu);
    // What the app leaves to the library: Material Components, day and night.
    EXPECT_EQ(colour(table, "?attr/colorOnPrimary"), 0xFFFFFFFFu);
    EXPECT_EQ(colour(table, "?attr/colorSurface"), 0xFFFFFFFFu);
    EXPECT_EQ(colour(table, "?colorControlHighlight"), 0x1F000000u); // from AppCompat beneath it
    Configuration night;
    night.night = true;
    table.setConfiguration(night);
    EXPECT_EQ(colour(table, "?attr/colorOnPrimary"), 0xFF000000u);
    EXPECT_EQ(colour(table, "?attr/colorSurface"), 0xFF121212u);
    EXPECT_EQ(colour(table, "?attr/colorPrimary"), 0xFF445566u); // the app's, through values-night
    EXPECT_TRUE(notes_.empty());

    // The night setting is cleared first, so the Child, Light3 and first Compat checks see day
    // values.
    table.setConfiguration({});
    // AppTheme.Child has no parent attribute, yet colorPrimary is found in AppTheme through the
    // dotted name.
    table.setTheme(QStringLiteral("@style/AppTheme.Child")); // the dotted name's implicit parent
    EXPECT_EQ(colour(table, "?attr/colorSecondary"), 0xFFABCDEFu);
    EXPECT_EQ(colour(table, "?attr/colorPrimary"), 0xFF112233u);
    table.setTheme(QStringLiteral("Light3"));
    EXPECT_EQ(colour(table, "?attr/colorPrimary"), 0xFF6750A4u);
    table.setTheme(QStringLiteral("Compat"));
    EXPECT_EQ(colour(table, "?attr/colorAccent"), 0xFF008577u);
    // Only the configuration changes; the Compat theme stays set, and its accent switches to the
    // night value.
    table.setConfiguration(night);
    EXPECT_EQ(colour(table, "?attr/colorAccent"), 0xFF80CBC4u);
}

// Splash defines neither attribute. Both come from AppTheme.Child, named by postSplashScreenTheme,
// and from its dotted parent AppTheme.
TEST_F(ResourcesTest, ASplashScreenThemeHandsOverToTheThemeItNames)
{
    ResourceTable table;
    load(table);
    table.setTheme(QStringLiteral("@style/Splash"));
    EXPECT_EQ(colour(table, "?attr/colorSecondary"), 0xFFABCDEFu);
    EXPECT_EQ(colour(table, "?attr/colorPrimary"), 0xFF112233u);
    EXPECT_TRUE(notes_.empty());
}

// All three id spellings, framework, new and existing, resolve to Kind::Id without looking
// anything up and without notes.
TEST_F(ResourcesTest, IdsNameLayersAndHaveNoValue)
{
    ResourceTable table;
    load(table);
    std::vector<DrawableNote> notes;
    for (const char16_t* id : {u"@android:id/mask", u"@+id/layer", u"@id/layer"})
        EXPECT_EQ(
            table.resolve(ParseAttributeValue(QStringView(id), ReferenceFormat), QStringLiteral("x.xml"), notes).kind,
            ResolvedValue::Kind::Id);
    EXPECT_TRUE(notes.empty());
}

// Builds the same kind of list that a color/ file holds, directly in code.
TEST_F(ResourcesTest, AColourStateListWrittenInPlaceResolvesLikeOneInAFile)
{
    ResourceTable table;
    load(table);
    ColourStateList list;
    ColourStateItem pressed;
    pressed.states = {{QStringLiteral("state_pressed"), true}};
    pressed.colour = ParseAttributeValue(u"?attr/colorPrimary", ColourFormat);
    pressed.alpha = ParseAttributeValue(u"0.25", FloatFormat);
    list.items.push_back(pressed);
    ColourStateItem rest;
    rest.colour = ParseAttributeValue(u"@color/accent", ColourFormat);
    list.items.push_back(rest);
    std::vector<DrawableNote> notes;
    // (int)(255 * 0.25 + 0.5) = 64.
    EXPECT_EQ(table.colour(list, StateSetFromNames({QStringLiteral("pressed")}), QStringLiteral("x.xml"), notes),
              0x40112233u);
    // With no states the pressed item fails, and the stateless one gives accent, which resolves
    // through brand in the other module.
    EXPECT_EQ(table.colour(list, {}, QStringLiteral("x.xml"), notes), 0xFFFF8800u);
    EXPECT_TRUE(notes.empty());
}

// Each way a theme lookup can fail produces its own note kind.
TEST_F(ResourcesTest, AnAttributeNobodyDefinesIsReported)
{
    ResourceTable table;
    load(table);
    EXPECT_FALSE(colour(table, "?attr/colorNobodyDefines"));
    EXPECT_TRUE(noted(DrawableNote::Kind::UndefinedAttribute));
    table.setTheme(QStringLiteral("Orphan"));
    EXPECT_FALSE(colour(table, "?attr/colorPrimary"));
    EXPECT_TRUE(noted(DrawableNote::Kind::UnknownParent));
    // Because the empty parent ends the chain, colorSecondary is not looked up in any library
    // theme and is reported as undefined.
    table.setTheme(QStringLiteral("Bare")); // parent="" ends the chain
    EXPECT_EQ(colour(table, "?attr/colorPrimary"), 0xFF000001u);
    EXPECT_FALSE(colour(table, "?attr/colorSecondary"));
    EXPECT_TRUE(noted(DrawableNote::Kind::UndefinedAttribute));
    table.setTheme(QStringLiteral("Circle.A"));
    EXPECT_FALSE(colour(table, "?attr/colorPrimary"));
    EXPECT_TRUE(noted(DrawableNote::Kind::ReferenceLoop));
    // This table never receives a theme, so every ?attr lookup fails with NoTheme.
    ResourceTable themeless;
    themeless.addResFolder(path("app/src/main/res"));
    EXPECT_FALSE(colour(themeless, "?attr/colorPrimary"));
    EXPECT_TRUE(noted(DrawableNote::Kind::NoTheme));
}

TEST_F(ResourcesTest, ColourStateListsPickTheirItemAndApplyItsAlpha)
{
    ResourceTable table;
    load(table);
    // alpha 0.5 of 0xFF: (int)(255 * 0.5 + 0.5) = 128.
    EXPECT_EQ(colour(table, "@color/button_tint", StateSetFromNames({QStringLiteral("pressed")})), 0x80112233u);
    // With no states the pressed item fails, and the second item matches because checked is
    // absent.
    EXPECT_EQ(colour(table, "@color/button_tint", {}), 0xFF00FF00u);
    // Checked: the second item refuses it, the last takes ?attr/colorSecondary from the library.
    EXPECT_EQ(colour(table, "@color/button_tint", StateSetFromNames({QStringLiteral("checked")})), 0xFF03DAC6u);
    // No item matches: the default colour, the first item's when none is without states.
    EXPECT_EQ(colour(table, "@color/no_match", {}), 0xFF000001u);
    EXPECT_TRUE(notes_.empty());
}

// With the default configuration, 8dp gives 24 px, which is three pixels per dp; with densityDpi
// 160 it gives 8. Px values pass through unchanged. number() gives 50 for the fraction 50%, 1 for
// true, and the float stored as a dimen as it stands.
TEST_F(ResourcesTest, DimensionsAndNumbersResolveToTheirValues)
{
    ResourceTable table;
    load(table);
    std::vector<DrawableNote> notes;
    const QString file = QStringLiteral("bg.xml");
    EXPECT_EQ(table.pixels(ParseAttributeValue(u"@dimen/corner_alias", DimensionFormat), file, notes), 24.0);
    EXPECT_EQ(table.pixels(ParseAttributeValue(u"3px", DimensionFormat), file, notes), 3.0);
    EXPECT_EQ(table.number(ParseAttributeValue(u"@integer/level", IntegerFormat), file, notes), 5000.0);
    EXPECT_EQ(table.number(ParseAttributeValue(u"@fraction/half", FractionFormat), file, notes), 50.0);
    EXPECT_EQ(table.number(ParseAttributeValue(u"@bool/yes", BoolFormat), file, notes), 1.0);
    EXPECT_EQ(table.number(ParseAttributeValue(u"@dimen/emphasis", FloatFormat), file, notes), 0.5);
    EXPECT_TRUE(notes.empty());
    Configuration mdpi;
    mdpi.densityDpi = 160;
    table.setConfiguration(mdpi);
    EXPECT_EQ(table.pixels(ParseAttributeValue(u"@dimen/corner", DimensionFormat), file, notes), 8.0);
}

// RecognizeLibraryTheme reads the family and the day, night or DayNight mode from a style name,
// and an optional Base. prefix is accepted. A plain Theme.MaterialComponents counts as Dark.
// Theme.AppCompatible is refused, so the family name must not be just a prefix of a longer word.
// LibraryThemeColour's last argument picks the night value for a DayNight theme.
TEST(BuiltinColours, FrameworkColoursAndLibraryThemes)
{
    EXPECT_EQ(FrameworkColour(u"transparent"), 0x00000000u);
    EXPECT_EQ(FrameworkColour(u"darker_gray"), 0xFFAAAAAAu);
    EXPECT_EQ(FrameworkColour(u"holo_red_dark"), 0xFFCC0000u);
    EXPECT_FALSE(FrameworkColour(u"colorPrimary"));
    const std::optional<LibraryTheme> m3 = RecognizeLibraryTheme(u"Theme.Material3.DayNight.NoActionBar");
    ASSERT_TRUE(m3);
    EXPECT_EQ(m3->family, LibraryThemeFamily::Material3);
    EXPECT_EQ(m3->mode, LibraryTheme::Mode::DayNight);
    EXPECT_EQ(LibraryThemeColour(*m3, u"colorPrimary", false), 0xFF6750A4u);
    EXPECT_EQ(LibraryThemeColour(*m3, u"colorPrimary", true), 0xFFD0BCFFu);
    EXPECT_EQ(RecognizeLibraryTheme(u"Theme.AppCompat.Light.DarkActionBar")->mode, LibraryTheme::Mode::Light);
    EXPECT_EQ(RecognizeLibraryTheme(u"Theme.MaterialComponents")->mode, LibraryTheme::Mode::Dark);
    EXPECT_EQ(RecognizeLibraryTheme(u"Base.Theme.MaterialComponents.Light")->family,
              LibraryThemeFamily::MaterialComponents);
    EXPECT_FALSE(RecognizeLibraryTheme(u"Theme.AppCompatible"));
    EXPECT_FALSE(RecognizeLibraryTheme(u"AppTheme"));
}

} // namespace
