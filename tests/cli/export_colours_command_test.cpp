// The export command with named colours: --res, the drawable's own res folder,
// and what it says when it has nowhere to write them.
#include "core/profile_file.h"
#include "design/colour_names.h"
#include "design/project_format.h"
#include "support/colour_near.h"
#include "support/folder_snapshot.h"
#include "support/program.h"
#include "xmlgen/colour_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <future>
#include <gtest/gtest.h>
#include <vector>

namespace {

QString S(const char* text)
{
    return QString::fromUtf8(text);
}

class ExportColoursCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        // A ripple whose two colours are named, the ripple darker at night.
        AnyDesign d = WithColourBound(RippleDesign{}, 0, S("ripple"));
        // Each With call returns a new design, so d is reassigned at every step. The result is
        // saved as wave.ini in the temporary folder that every command line uses.
        d = WithColourBound(d, 1, S("surface"));
        d = WithNightColour(d, S("ripple"), ColourFromRgb(0x30, 0x30, 0x30));
        ProfileFile file;
        ASSERT_TRUE(WriteProject(file, d));
        ASSERT_TRUE(file.save(path("wave.ini")));
    }
    ProgramRun run(const QStringList& arguments) { return RunProgramIn(temp.path(), arguments); }
    QString path(const char* name) const { return QDir(temp.path()).filePath(S(name)); }
    // The name is resolved against the temporary folder through path(); a missing file gives an
    // empty array.
    QByteArray bytes(const char* name) const { return ReadFileBytes(path(name)); }
    QTemporaryDir temp;
};

} // namespace

TEST_F(ExportColoursCommand, ResOptionAndTheDrawablesOwnResFolder)
{
    ASSERT_TRUE(QDir(temp.path()).mkpath(S("lib/res")));
    const ProgramRun given = run({S("export"), path("wave.ini"), path("wave.xml"), S("--res"), path("lib/res")});
    ASSERT_EQ(given.exitCode, 0) << given.err.toStdString();
    // Every file written is listed: the pair and both colors files.
    EXPECT_EQ(given.out.count('\n'), 4) << given.out.toStdString();
    EXPECT_TRUE(bytes("wave.xml").contains("@color/ripple"));
    EXPECT_TRUE(bytes("wave2.xml").contains("@color/surface"));
    // surface was bound without a colour of its own and comes out as #000000 in the day file. Only
    // ripple has a night value, so only ripple is checked in values-night.
    EXPECT_TRUE(bytes("lib/res/values/colors.xml").contains("<color name=\"surface\">#000000</color>"));
    EXPECT_TRUE(bytes("lib/res/values-night/colors.xml").contains("<color name=\"ripple\">#303030</color>"));

    ASSERT_TRUE(QDir(temp.path()).mkpath(S("app/res/drawable-v21")));
    // With no --res, an output inside app/res/drawable-v21 makes app/res the res folder, so the
    // colours go to app/res/values, two levels above the drawable file.
    const ProgramRun inRes = run({S("export"), path("wave.ini"), path("app/res/drawable-v21/wave.xml")});
    ASSERT_EQ(inRes.exitCode, 0) << inRes.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path("app/res/values/colors.xml")));
}

TEST_F(ExportColoursCommand, WithoutAResFolderTheDrawableIsWrittenWithANote)
{
    const ProgramRun alone = run({S("export"), path("wave.ini"), path("wave.xml")});
    ASSERT_EQ(alone.exitCode, 0) << alone.err.toStdString();
    // The export still succeeds and only a stderr note reports the skipped colours; no values
    // folder appears beside the output.
    EXPECT_TRUE(alone.err.contains("named colours were not written")) << alone.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("values")));
}

TEST_F(ExportColoursCommand, ABadResOptionWritesNothing)
{
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{S("export"), path("wave.ini"), path("wave.xml"), S("--res"), path("missing")}, "not a folder"},
        {{S("export"), path("wave.ini"), path("wave.xml"), S("--res")}, "--res takes a folder"},
    };
    // Each bad --res must exit with 1, print one stderr line naming the problem, and write no
    // drawable.
    for (const auto& c : cases) {
        const ProgramRun failed = run(c.arguments);
        EXPECT_EQ(failed.exitCode, 1) << c.message;
        EXPECT_TRUE(failed.err.contains(c.message)) << failed.err.toStdString();
        EXPECT_EQ(failed.err.count('\n'), 1);
        EXPECT_FALSE(QFileInfo::exists(path("wave.xml")));
    }
    // A colors file that is not a resources document: nothing at all is written.
    ASSERT_TRUE(QDir(temp.path()).mkpath(S("res/values")));
    QFile broken(path("res/values/colors.xml"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<shape/>");
    broken.close();
    // The existing colors.xml has a shape root instead of resources, so the whole export is
    // refused. Neither ripple file is written, and the broken file is left byte for byte.
    const ProgramRun refused = run({S("export"), path("wave.ini"), path("wave.xml"), S("--res"), path("res")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(path("wave.xml")));
    EXPECT_FALSE(QFileInfo::exists(path("wave2.xml")));
    EXPECT_EQ(bytes("res/values/colors.xml"), QByteArray("<shape/>"));
}

TEST_F(ExportColoursCommand, RenderShowsNightValuesWhenAsked)
{
    AnyDesign d = WithColourBound(BackgroundDesign{}, 0, S("brand"));
    d = WithNightColour(d, S("brand"), ColourFromRgb(0xFF, 0, 0));
    ProfileFile file;
    ASSERT_TRUE(WriteProject(file, d));
    ASSERT_TRUE(file.save(path("bg.ini")));
    // Both runs write the same bg.png, so the night picture replaces the day one before it is
    // checked.
    for (const bool night : {false, true}) {
        QStringList arguments{S("render"), path("bg.ini"), path("bg.png")};
        if (night)
            arguments << S("--night");
        const ProgramRun rendered = run(arguments);
        ASSERT_EQ(rendered.exitCode, 0) << rendered.err.toStdString();
        const QImage image(path("bg.png"));
        ASSERT_FALSE(image.isNull());
        // Pixels are read on row 10, at the left edge for the bound start colour and at the right
        // edge for the unbound one. ColoursNear allows small differences, so edge pixels need not
        // match exactly.
        const auto pixel = [&image](int x) { return FromQColor(image.pixelColor(x, 10)); };
        // By day the stored green is drawn; with --night the named red replaces it.
        EXPECT_TRUE(ColoursNear(pixel(0), night ? ColourFromRgb(0xFF, 0, 0) : ColourFromRgb(0, 0xFF, 0))) << night;
        // The colour without a name is the same by day and night.
        EXPECT_TRUE(ColoursNear(pixel(image.width() - 1), ColourFromRgb(0x00, 0xE0, 0x80))) << night;
    }
}

namespace {

// A background project whose start colour is bound to the name.
void SaveNamedBackground(const QString& path, const QString& name, ColourValue colour)
{
    // The binding and the colour are both on slot 0, so the export must write this colour under
    // this name.
    AnyDesign d = WithColourBound(BackgroundDesign{}, 0, name);
    d = WithSlotColour(d, 0, colour);
    ProfileFile file;
    ASSERT_TRUE(WriteProject(file, d));
    ASSERT_TRUE(file.save(path));
}

} // namespace

TEST_F(ExportColoursCommand, ExportsIntoOneResFolderAtOnceKeepEveryColour)
{
    // Ten exports run at once against one app/res/values/colors.xml, each adding a different name,
    // so any lost name shows that writes overwrote each other.
    constexpr int Exports = 10;
    ASSERT_TRUE(QDir(temp.path()).mkpath(S("app/res/drawable")));
    // The loop index is the red channel, so every name gets a distinct value; for example, name_3
    // is (3, 0x10, 0x20).
    for (int i = 0; i < Exports; ++i)
        SaveNamedBackground(temp.filePath(QStringLiteral("bg_%1.ini").arg(i)), QStringLiteral("name_%1").arg(i),
                            ColourFromRgb(i, 0x10, 0x20));
    // The program's copy is placed once, before the exports run side by side.
    ASSERT_EQ(run({S("--version")}).exitCode, 0);
    std::vector<std::future<ProgramRun>> running;
    for (int i = 0; i < Exports; ++i)
        running.push_back(std::async(std::launch::async, [this, i] {
            return run({S("export"), temp.filePath(QStringLiteral("bg_%1.ini").arg(i)),
                        temp.filePath(QStringLiteral("app/res/drawable/bg_%1.xml").arg(i))});
        }));
    for (std::future<ProgramRun>& each : running) {
        const ProgramRun done = each.get();
        EXPECT_EQ(done.exitCode, 0) << done.err.toStdString();
    }
    // As in the single export case, the shared colours file sits in the values folder beside the
    // drawable folder.
    const QByteArray colours = bytes("app/res/values/colors.xml");
    for (int i = 0; i < Exports; ++i)
        EXPECT_TRUE(colours.contains(QStringLiteral("<color name=\"name_%1\">%2</color>")
                                         .arg(i)
                                         .arg(ColourToText(ColourFromRgb(i, 0x10, 0x20)))
                                         .toUtf8()))
            << i << "\n"
            << colours.toStdString();
}

TEST_F(ExportColoursCommand, ChangesToTheAppsColoursArePrintedAndNoColourIsDefinedTwice)
{
    ASSERT_TRUE(QDir(temp.path()).mkpath(S("app/res/drawable")));
    ASSERT_TRUE(QDir(temp.path()).mkpath(S("app/res/values")));
    // brand_start is already defined in palette.xml with an alpha-prefixed value, so the export
    // must edit it in that file.
    const QByteArray palette = "<resources>\n    <color name=\"brand_start\">#FF3366CC</color>\n</resources>\n";
    QFile file(path("app/res/values/palette.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(palette);
    file.close();
    SaveNamedBackground(path("bg.ini"), S("brand_start"), ColourFromRgb(0xFF, 0, 0));
    const ProgramRun exported = run({S("export"), path("bg.ini"), path("app/res/drawable/bg.xml")});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    // Changed where it is defined, and said so on a line of its own.
    EXPECT_EQ(bytes("app/res/values/palette.xml"),
              "<resources>\n    <color name=\"brand_start\">#FF0000</color>\n</resources>\n");
    // No colors.xml may be created, since writing brand_start there would define it a second time.
    EXPECT_FALSE(QFileInfo::exists(path("app/res/values/colors.xml")));
    const QList<QByteArray> lines = exported.err.split('\n');
    // The change line must carry the name, the old value and the new value; the next check also
    // requires the path of the changed file.
    const auto change = std::find_if(lines.begin(), lines.end(), [](const QByteArray& line) {
        return line.contains("brand_start") && line.contains("#FF3366CC") && line.contains("#FF0000");
    });
    ASSERT_NE(change, lines.end()) << exported.err.toStdString();
    EXPECT_TRUE(change->contains(QDir::toNativeSeparators(path("app/res/values/palette.xml")).toUtf8()));

    // The same export again changes nothing, and says nothing about it.
    const ProgramRun again = run({S("export"), path("bg.ini"), path("app/res/drawable/bg.xml")});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_FALSE(again.err.contains("brand_start")) << again.err.toStdString();
}
