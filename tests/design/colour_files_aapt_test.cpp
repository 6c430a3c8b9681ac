// Android's resource compiler judges the colors files: designs with named and
// translucent colours, exported with their colors files into a res folder,
// must compile, and each colour must compile to the value the design holds,
// by day and by night.
#include "design/colour_names.h"
#include "design/colour_resource_files.h"
#include "design/drawable_files.h"
#include "xmlgen/colour_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

// The tests run this fixed aapt path; SetUp skips every test when it or the framework package is
// missing.
const QString Aapt = QStringLiteral("/usr/bin/aapt");
// Passed to aapt with -I, so the package compiles against the platform's resources.
const QString FrameworkRes = QStringLiteral("/usr/share/android-framework-res/framework-res.apk");

// Compiled colours by configuration ("default", "night-v8") and name: their
// 0xAARRGGBB value, or the resource a reference points to.
using CompiledColours = std::map<QString, std::map<QString, quint32>>;

// Each test gets a fresh temporary directory holding a manifest and res/drawable. A test writes or
// exports files under res, runs aapt package through compile(), then reads the colours back
// through compiledColours().
class ColourFilesAapt : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_SKIP in SetUp skips the test body too, so the tests pass untested on machines
        // without the Debian packages.
        if (!QFileInfo::exists(Aapt) || !QFileInfo::exists(FrameworkRes))
            GTEST_SKIP() << "aapt is not installed (Debian packages aapt and android-framework-res)";
        // Exports write into res/drawable. Making it here also creates res, the directory handed
        // to aapt with -S.
        ASSERT_TRUE(QDir().mkpath(res(QStringLiteral("drawable"))));
        // aapt package needs a manifest with a package name; nothing else in it matters to these
        // tests.
        put(path(QStringLiteral("AndroidManifest.xml")),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<manifest xmlns:android=\"http://schemas.android.com/apk/"
            "res/android\" package=\"com.example.check\"/>\n");
    }

    // Every path lives inside the temporary directory, which QTemporaryDir removes when the
    // fixture is destroyed.
    QString path(const QString& relative) const { return temp.filePath(relative); }
    // With no argument this gives the res folder itself, the root the colors files go under.
    QString res(const QString& relative = {}) const { return path(QStringLiteral("res/") + relative); }

    // Writes the whole file, creating missing parent directories; WriteOnly truncates an existing
    // file. A failed ASSERT here returns only from this helper, and gtest still marks the test as
    // failed.
    void put(const QString& file, const QByteArray& bytes)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // A short write counts as failure, not just an error return.
        ASSERT_EQ(out.write(bytes), bytes.size());
    }

    // Exported as the export commands do, into res/drawable with the colors files.
    void exportDesign(const AnyDesign& design, const QString& fileName)
    {
        // The drawable's own path and the res root are both given, so the colors files land beside
        // it under res/values. The test fails if the export is refused or any file fails to write.
        // The message names the file, the reason and any colors file problem.
        const ExportFiles files = ExportFilesFor(design, res(QStringLiteral("drawable/") + fileName), res());
        ASSERT_FALSE(files.refused());
        const ExportWritten written = WriteExportFiles(files);
        ASSERT_TRUE(written) << written.result.path.toStdString() << ": "
                             << EnglishReason(written.result.failure).toStdString()
                             << written.colourFileProblem.toStdString();
    }

    std::pair<int, QString> run(const QStringList& arguments) const
    {
        QProcess aapt;
        // Merged channels let callers print aapt's errors and normal output as one text.
        aapt.setProcessChannelMode(QProcess::MergedChannels);
        aapt.start(Aapt, arguments);
        // Two minutes at most; a hung aapt gives exit code -1 and a message instead of blocking
        // the test run.
        if (!aapt.waitForFinished(120000))
            return {-1, QStringLiteral("aapt did not finish: ") + aapt.errorString()};
        // A crash also reports -1, so callers checking for 0 fail on it.
        return {aapt.exitStatus() == QProcess::NormalExit ? aapt.exitCode() : -1,
                QString::fromLocal8Bit(aapt.readAll())};
    }

    // aapt over res/; its exit code, with what it printed.
    std::pair<int, QString> compile() const
    {
        // -f lets a test compile again over an out.apk from an earlier compile, and -F names the
        // package compiledColours() reads.
        return run({QStringLiteral("package"), QStringLiteral("-f"), QStringLiteral("-M"),
                    path(QStringLiteral("AndroidManifest.xml")), QStringLiteral("-S"), res(), QStringLiteral("-I"),
                    FrameworkRes, QStringLiteral("-F"), path(QStringLiteral("out.apk"))});
    }

    // The colours of the compiled package, as aapt itself reports them.
    CompiledColours compiledColours() const
    {
        // Reads out.apk, so a compile() must come first; a failing dump is reported but still
        // parsed.
        const auto [exitCode, output] =
            run({QStringLiteral("dump"), QStringLiteral("resources"), path(QStringLiteral("out.apk"))});
        EXPECT_EQ(exitCode, 0) << output.toStdString();
        // A line such as "config (default):" or "config night-v8:" opens a section. The text
        // between "config " and the colon becomes the key of every colour that follows.
        static const QRegularExpression config(QStringLiteral("^\\s*config (\\S+):"));
        // Captures the name after "color/" and the eight hex digits after d=. A colour whose data
        // is not exactly eight lowercase hex digits is not matched and is left out.
        static const QRegularExpression colour(
            QStringLiteral("^\\s*resource 0x\\w+ [\\w.]+:color/(\\w+): t=0x\\w+ d=0x([0-9a-f]{8})"));
        CompiledColours found;
        // Stays empty until the first config line, so any colour listed before one is filed under
        // an empty key.
        QString current;
        for (const QString& line : output.split(QLatin1Char('\n'))) {
            if (const QRegularExpressionMatch m = config.match(line); m.hasMatch())
                current = m.captured(1);
            else if (const QRegularExpressionMatch c = colour.match(line); c.hasMatch())
                found[current][c.captured(1)] = c.captured(2).toUInt(nullptr, 16);
        }
        return found;
    }

    QTemporaryDir temp;
};

// The colour as Android holds it: 0xAARRGGBB.
quint32 Argb(ColourValue value)
{
    // Puts the alpha in the top byte and reverses the three low bytes of the value. For example,
    // low byte 0x12, then 0x34, then 0x56, with alpha 0xFF, gives 0xFF123456, the same form aapt
    // dumps.
    return quint32(ColourAlpha(value)) << 24 | quint32(value & 0xFF) << 16 | quint32((value >> 8) & 0xFF) << 8 |
           quint32((value >> 16) & 0xFF);
}

const ColourValue Brand = ColourFromRgb(0x12, 0x34, 0x56);
// Differs from Brand in every channel, alpha included, so a night value that fell back to the day
// value would be caught.
const ColourValue BrandAtNight = WithColourAlpha(ColourFromRgb(0xFE, 0xDC, 0xBA), 0x80);
const ColourValue Edge = WithColourAlpha(ColourFromRgb(0x00, 0x80, 0x00), 0x40);
const ColourValue Tint = WithColourAlpha(ColourFromRgb(0xFF, 0xFF, 0xFF), 0x33);

// The design is taken by value. The slot gets its name first, then its colour, and the result
// holds both.
AnyDesign Bound(AnyDesign design, int slot, const char* name, ColourValue colour)
{
    design = WithColourBound(std::move(design), slot, QString::fromLatin1(name));
    return WithSlotColour(std::move(design), slot, colour);
}

} // namespace

// Three design kinds share the name brand with the same day and night values, along with an app
// colors file already in place. The compiled package must hold each name once with the design's
// value, and the app's own lines must survive.
TEST_F(ColourFilesAapt, NamedAndTranslucentColoursCompileToTheirValues)
{
    // An app's colors file already there, with what a hand-written one holds.
    put(res(QStringLiteral("values/colors.xml")),
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!-- the app's own -->\r\n<resources>\r\n"
        "\t<string name=\"app_name\">A &amp; B <![CDATA[<b>C</b>]]></string>\r\n"
        "\t<color name=\"theirs\">#FF8800</color>\r\n\t<color name=\"brand\">#000000</color>\r\n</resources>\r\n");

    // The centre colour has no name, so it gets no colors file entry; that is why the day map
    // below lacks it.
    BackgroundDesign plain;
    plain.border = plain.centre = true;
    plain.centreColour = WithColourAlpha(ColourFromRgb(0x10, 0x20, 0x30), 0x7F); // translucent, unnamed
    AnyDesign background = Bound(plain, 0, "brand", Brand);
    background = Bound(background, 3, "edge", Edge);
    background = WithNightColour(background, QStringLiteral("brand"), BrandAtNight);
    exportDesign(background, QStringLiteral("named_background.xml"));

    ClickDesign clickPlain;
    clickPlain.border = true;
    AnyDesign click = Bound(clickPlain, 0, "brand", Brand);
    click = WithNightColour(click, QStringLiteral("brand"), BrandAtNight);
    click = Bound(click, 3, "pressed_start", WithColourAlpha(ColourFromRgb(0xAA, 0xBB, 0xCC), 0xEE));
    click = Bound(click, 6, "edge", Edge);
    exportDesign(click, QStringLiteral("named_click.xml"));

    AnyDesign ripple = Bound(RippleDesign{}, 0, "ripple_tint", Tint);
    ripple = Bound(ripple, 1, "brand", Brand);
    ripple = WithNightColour(ripple, QStringLiteral("brand"), BrandAtNight);
    exportDesign(ripple, QStringLiteral("named_ripple.xml"));

    const auto [exitCode, output] = compile();
    ASSERT_EQ(exitCode, 0) << output.toStdString();

    const CompiledColours compiled = compiledColours();
    // The app's theirs is kept. Its six-digit #FF8800 compiles with an opaque alpha, giving
    // 0xFFFF8800.
    const std::map<QString, quint32> day{
        {"brand", Argb(Brand)},
        {"edge", Argb(Edge)},
        {"pressed_start", Argb(WithColourAlpha(ColourFromRgb(0xAA, 0xBB, 0xCC), 0xEE))},
        {"ripple_tint", Argb(Tint)},
        {"theirs", 0xFFFF8800},
    };
    ASSERT_TRUE(compiled.count(QStringLiteral("(default)"))) << output.toStdString();
    EXPECT_EQ(compiled.at(QStringLiteral("(default)")), day);
    // The night configuration holds the one colour whose night value differs;
    // the others show their day values at night.
    const std::map<QString, quint32> night{{"brand", Argb(BrandAtNight)}};
    ASSERT_TRUE(compiled.count(QStringLiteral("night-v8")));
    EXPECT_EQ(compiled.at(QStringLiteral("night-v8")), night);

    // The app's own lines came through untouched.
    QFile colours(res(QStringLiteral("values/colors.xml")));
    ASSERT_TRUE(colours.open(QIODevice::ReadOnly));
    // The app's brand entry, #000000 before the export, must now read #123456 in place. The BOM,
    // CRLF line ends, comment, entity and CDATA stay byte for byte. Only the start of the file is
    // checked, so what follows the brand line is free.
    EXPECT_TRUE(colours.readAll().startsWith(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!-- the app's own -->\r\n<resources>\r\n"
        "\t<string name=\"app_name\">A &amp; B <![CDATA[<b>C</b>]]></string>\r\n"
        "\t<color name=\"theirs\">#FF8800</color>\r\n\t<color name=\"brand\">#123456</color>\r\n"));
}

TEST_F(ColourFilesAapt, DrawableWithoutItsColorsFileIsRejected)
{
    // The judge does check the names: without the colors file, @color/brand is unknown.
    exportDesign(Bound(BackgroundDesign{}, 0, "brand", Brand), QStringLiteral("named.xml"));
    // This first compile proves the export alone is valid, so the later failure comes from the
    // removal.
    ASSERT_EQ(compile().first, 0);
    ASSERT_TRUE(QFile::remove(res(QStringLiteral("values/colors.xml"))));
    const auto [exitCode, output] = compile();
    EXPECT_NE(exitCode, 0) << output.toStdString();
    // aapt's message must point at the drawable that uses the missing name.
    EXPECT_TRUE(output.contains(QStringLiteral("named.xml"))) << output.toStdString();
}

TEST_F(ColourFilesAapt, ColourTextIsReadAsAaptReadsIt)
{
    // These cover the #RGB, #ARGB, #RRGGBB and #AARRGGBB forms in mixed case. Android expands #F80
    // to 0xFFFF8800 and #8F80 to 0x88FF8800, and ParseColourText must agree on each.
    const char* const texts[] = {"#F80", "#8F80", "#0fA", "#0a0201", "#aBcDeF", "#800C0B0A", "#00FFFFFF", "#FF123456"};
    QByteArray file = "<resources>\n";
    for (int i = 0; i < int(std::size(texts)); ++i)
        file += "<color name=\"c" + QByteArray::number(i) + "\">" + texts[i] + "</color>\n";
    put(res(QStringLiteral("values/colors.xml")), file + "</resources>\n");
    const auto [exitCode, output] = compile();
    ASSERT_EQ(exitCode, 0) << output.toStdString();
    const CompiledColours compiled = compiledColours();
    for (int i = 0; i < int(std::size(texts)); ++i) {
        const std::optional<ColourValue> parsed = ParseColourText(QString::fromLatin1(texts[i]));
        ASSERT_TRUE(parsed) << texts[i];
        EXPECT_EQ(Argb(*parsed), compiled.at(QStringLiteral("(default)")).at(QStringLiteral("c%1").arg(i))) << texts[i];
    }
}

// brand_start already lives in values/palette.xml with a night override. The export must change it
// there and not add a second definition, which aapt would reject as a duplicate.
TEST_F(ColourFilesAapt, AColourOfAnotherValuesFileIsChangedThereAndCompiles)
{
    // The app keeps its palette in values/palette.xml, with a night value
    // that stops differing; a drawable was imported with brand_start.
    put(res(QStringLiteral("values/palette.xml")),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n    <color name=\"brand_start\">#FF3366CC</color>\n"
        "    <color name=\"brand_end\">@color/brand_start</color>\n</resources>\n");
    // The design gives brand_start no night value. After export, aapt must report no night
    // brand_start, so the night override no longer applies.
    put(res(QStringLiteral("values-night/palette.xml")),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n    <color name=\"brand_start\">#FF000000</color>\n"
        "</resources>\n");
    AnyDesign background = Bound(BackgroundDesign{}, 0, "brand_start", Brand);
    background = Bound(background, 1, "fresh", Edge);
    exportDesign(background, QStringLiteral("from_palette.xml"));

    const auto [exitCode, output] = compile();
    ASSERT_EQ(exitCode, 0) << output.toStdString();
    CompiledColours compiled = compiledColours();
    // brand_end keeps its reference, which aapt compiles as one.
    ASSERT_TRUE(compiled[QStringLiteral("(default)")].erase(QStringLiteral("brand_end")));
    EXPECT_EQ(compiled.at(QStringLiteral("(default)")),
              (std::map<QString, quint32>{{"brand_start", Argb(Brand)}, {"fresh", Argb(Edge)}}));
    // Passes when there is no night configuration at all or it lacks brand_start.
    EXPECT_FALSE(compiled.count(QStringLiteral("night-v8")) &&
                 compiled.at(QStringLiteral("night-v8")).count(QStringLiteral("brand_start")));

    // A later hand edit of the day value shows at night as well.
    QFile palette(res(QStringLiteral("values/palette.xml")));
    ASSERT_TRUE(palette.open(QIODevice::ReadOnly));
    QByteArray edited = palette.readAll();
    // Closed before put reopens the same file for writing.
    palette.close();
    ASSERT_TRUE(edited.contains("<color name=\"brand_end\">@color/brand_start</color>"));
    // Proves the export wrote brand_start's value into palette.xml; the replace below depends on
    // finding it there.
    ASSERT_TRUE(edited.contains("#123456"));
    edited.replace("#123456", "#0A0B0C");
    put(res(QStringLiteral("values/palette.xml")), edited);
    ASSERT_EQ(compile().first, 0);
    const CompiledColours again = compiledColours();
    // With no night override left, the single day edit is the value at night as well.
    EXPECT_EQ(again.at(QStringLiteral("(default)")).at(QStringLiteral("brand_start")), 0xFF0A0B0Cu);
    EXPECT_FALSE(again.count(QStringLiteral("night-v8")) &&
                 again.at(QStringLiteral("night-v8")).count(QStringLiteral("brand_start")));
}
