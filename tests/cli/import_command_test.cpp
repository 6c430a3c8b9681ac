/*
 * Runs the import command on drawables written by the design code or by hand, then reads back the
 * project it writes, checking the project kind and the design it holds. Each test compares the
 * design it began with against the one the Read*Project functions get back. Notes about what
 * changed come on standard error, one line each. The fixture's project() gives an empty
 * ProfileFile when loading fails, so a missing project shows up as a failed comparison.
 */
#include "core/profile_file.h"
#include "design/drawable_document.h"
#include "design/project_format.h"
#include "support/program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ImportCommand : public ::testing::Test {
protected:
    ProgramRun run(const QStringList& arguments) { return RunProgramIn(temp.path(), arguments); }
    QString path(const char* name) const { return QDir(temp.path()).filePath(QString::fromUtf8(name)); }
    void write(const char* name, const QByteArray& bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    ProfileFile project(const char* name) const { return ProfileFile::load(path(name)).value_or(ProfileFile()); }
    QTemporaryDir temp;
};

TEST_F(ImportCommand, WritesTheProjectOfEachKindAndListsWhatChanged)
{
    ClickDesign click;
    click.radiusDp = 35;
    click.border = true;
    click.corners = CornerSet::BottomRight;
    write("click.xml", ClickDocument(click).toUtf8());
    const ProgramRun clickRun = run({QStringLiteral("import"), path("click.xml"), path("click.ini")});
    ASSERT_EQ(clickRun.exitCode, 0) << clickRun.err.toStdString();
    // A design built by the design code imports with no notes at all.
    EXPECT_EQ(clickRun.err, QByteArray());
    // The kinds, as these checks show, are 0 for background, 1 for click and 2 for ripple.
    EXPECT_EQ(ReadProjectKind(project("click.ini")), 1);
    EXPECT_EQ(ReadClickProject(project("click.ini")), click);

    // A ripple finds the shape it refers to beside it.
    RippleDesign ripple;
    ripple.radiusDp = 45;
    ripple.backgroundColour = ColourFromRgb(1, 2, 3);
    const RippleDocuments documents = RippleDocumentsFor(ripple, QStringLiteral("wave"));
    QByteArray onlyReference = documents.ripple.toUtf8();
    // Cuts from the first "    <item>" up to the item carrying android:drawable. The ripple then
    // keeps only its reference to the shape, and import must read wave2.xml beside it.
    const qsizetype from = onlyReference.indexOf("    <item>");
    const qsizetype to = onlyReference.indexOf("    <item android:drawable");
    onlyReference.remove(from, to - from);
    write("wave.xml", onlyReference);
    write("wave2.xml", documents.shape.toUtf8());
    const ProgramRun rippleRun = run({QStringLiteral("import"), path("wave.xml"), path("wave.ini")});
    ASSERT_EQ(rippleRun.exitCode, 0) << rippleRun.err.toStdString();
    EXPECT_EQ(ReadProjectKind(project("wave.ini")), 2);
    EXPECT_EQ(ReadRippleProject(project("wave.ini")), ripple);

    write("bg.xml", "<shape xmlns:android=\"http://schemas.android.com/apk/res/android\">\n"
                    "  <solid android:color=\"#80FF0000\"/>\n"
                    "</shape>\n");
    const ProgramRun bgRun = run({QStringLiteral("import"), path("bg.xml"), path("bg.ini")});
    ASSERT_EQ(bgRun.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(bgRun.err).toStdString(), "第 2 行：纯色 #80FF0000 改为首尾同色的渐变\n");
    EXPECT_EQ(ReadProjectKind(project("bg.ini")), 0);
    // The project keeps the colour's alpha.
    EXPECT_EQ(ReadBackgroundProject(project("bg.ini")).endColour, WithColourAlpha(ColourFromRgb(0xFF, 0, 0), 0x80));
}

TEST_F(ImportCommand, TakesReferencedColoursFromTheDrawablesResFolder)
{
    ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("res/drawable")));
    ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("res/values")));
    // primary refers to brand, so import must follow a chain of references: @color/primary to
    // @color/brand to #3F51B5.
    write("res/values/colors.xml", "<resources>\n"
                                   "  <color name=\"brand\">#3F51B5</color>\n"
                                   "  <color name=\"primary\">@color/brand</color>\n"
                                   "</resources>\n");
    const QByteArray shape = "<shape xmlns:android=\"http://schemas.android.com/apk/res/android\">\n"
                             "  <gradient android:startColor=\"@color/primary\" android:endColor=\"@color/nope\"/>\n"
                             "</shape>\n";
    // Placed in res/drawable, next to the res/values folder that holds colors.xml.
    write("res/drawable/bg.xml", shape);
    const ProgramRun inRes = run({QStringLiteral("import"), path("res/drawable/bg.xml"), path("in_res.ini")});
    ASSERT_EQ(inRes.exitCode, 0) << inRes.err.toStdString();
    EXPECT_EQ(
        QString::fromUtf8(inRes.err).toStdString(),
        "第 2 行：android:endColor 的颜色 \"@color/nope\" 读不出（工程的 colors 文件里没有 \"nope\"），改用默认颜色\n");
    const BackgroundDesign inResDesign = ReadBackgroundProject(project("in_res.ini"));
    EXPECT_EQ(inResDesign.startColour, ColourFromRgb(0x3F, 0x51, 0xB5));
    // The project keeps the names the drawable used, found or not.
    EXPECT_EQ(inResDesign.names.at(0).name, QStringLiteral("primary"));
    EXPECT_EQ(inResDesign.names.at(2).name, QStringLiteral("nope"));

    // The same file outside a res folder knows neither name.
    write("bg.xml", shape);
    const ProgramRun alone = run({QStringLiteral("import"), path("bg.xml"), path("alone.ini")});
    ASSERT_EQ(alone.exitCode, 0) << alone.err.toStdString();
    EXPECT_TRUE(alone.err.contains(QStringLiteral("没有 \"primary\"").toUtf8())) << alone.err.toStdString();
    // When the reference can't be resolved, the start colour falls back to that of a default-built
    // BackgroundDesign.
    EXPECT_EQ(ReadBackgroundProject(project("alone.ini")).startColour, BackgroundDesign().startColour);
}

TEST_F(ImportCommand, ARefusedFileWritesNothingAndGivesOneLine)
{
    // A vector drawable is a kind that import refuses.
    write("vector.xml", "<vector xmlns:android=\"http://schemas.android.com/apk/res/android\"/>");
    write("kept.ini", "[x]\r\ny=1\r\n");
    // A refused kind to a new file, a missing input, a refused kind over an existing project, and
    // no output path at all.
    const QStringList cases[] = {
        {QStringLiteral("import"), path("vector.xml"), path("new.ini")},
        {QStringLiteral("import"), path("missing.xml"), path("new.ini")},
        {QStringLiteral("import"), path("vector.xml"), path("kept.ini")},
        {QStringLiteral("import"), path("vector.xml")},
    };
    for (const QStringList& arguments : cases) {
        const ProgramRun failed = run(arguments);
        EXPECT_EQ(failed.exitCode, 1) << arguments.join(' ').toStdString();
        EXPECT_EQ(failed.err.count('\n'), 1) << failed.err.toStdString();
        EXPECT_TRUE(failed.err.startsWith("tinterra: "));
    }
    // A refusal neither creates the output nor touches an existing one.
    EXPECT_FALSE(QFileInfo::exists(path("new.ini")));
    QFile kept(path("kept.ini"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("[x]\r\ny=1\r\n"));
}

} // namespace
