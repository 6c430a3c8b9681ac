/*
 * Tests exporting a design to files: ExportFilesFor plans a drawable file and, when colours are
 * bound to names and a res folder is given, the day and night colors.xml files; WriteExportFiles
 * then writes them. Writing is all or nothing, which the tests check by comparing FolderSnapshot
 * of the temporary folder before and after a failed write. The fixture makes res/drawable in a
 * fresh temporary folder for each test, and NamedBackground supplies a design with one named
 * colour that differs by night. Further tests cover ripple pairs, many exports into one res folder
 * at once, and the list of existing colours an export changed.
 */
#include "design/colour_names.h"
#include "design/colour_resource_files.h"
#include "design/drawable_document.h"
#include "design/drawable_files.h"
#include "support/folder_snapshot.h"
#include "xmlgen/colour_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <map>
#include <thread>

namespace {

QByteArray Read(const QString& path)
{
    QFile file(path);
    // A failed read gives marker bytes, so a comparison fails plainly instead of matching empty
    // content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

const ColourValue Red = ColourFromRgb(0xFF, 0, 0);
const ColourValue HalfBlue = WithColourAlpha(ColourFromRgb(0, 0, 0xFF), 0x80);

// A background whose start colour is "brand", red by day and half-transparent blue by night.
AnyDesign NamedBackground()
{
    // Slot 0, the start colour, is bound to "brand"; WithSlotColour then sets its day value to
    // red.
    AnyDesign design = WithColourBound(BackgroundDesign{}, 0, QStringLiteral("brand"));
    design = WithSlotColour(design, 0, Red);
    return WithNightColour(design, QStringLiteral("brand"), HalfBlue);
}

class ExportWithColours : public ::testing::Test {
protected:
    // The drawable's parent folder must exist before any export is planned into it; an assertion
    // failing here stops the test.
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(path("res/drawable"))); }
    QString path(const char* relative) const { return temp.filePath(QString::fromUtf8(relative)); }
    QTemporaryDir temp;
};

} // namespace

TEST_F(ExportWithColours, DrawablesAloneWithoutAResFolderOrNames)
{
    const BackgroundDesign plain;
    // Neither case yields a colours file: the plain design names no colours, and the named one has
    // no res folder to put them in.
    for (const auto& [design, resDir] : {std::pair{AnyDesign(plain), path("res")}, {NamedBackground(), QString()}}) {
        const ExportFiles files = ExportFilesFor(design, path("res/drawable/bg.xml"), resDir);
        ASSERT_FALSE(files.refused());
        ASSERT_EQ(files.files.size(), 1u);
        EXPECT_EQ(files.files[0].path, path("res/drawable/bg.xml"));
        EXPECT_EQ(files.files[0].bytes, BackgroundDocument(std::get<BackgroundDesign>(design)).toUtf8());
    }
}

TEST_F(ExportWithColours, DrawableAndColorsFilesAreWrittenTogether)
{
    const ExportFiles files = ExportFilesFor(NamedBackground(), path("res/drawable/bg.xml"), path("res"));
    ASSERT_FALSE(files.refused());
    const ExportWritten written = WriteExportFiles(files);
    ASSERT_TRUE(written) << EnglishReason(written.result.failure).toStdString();
    // The drawable comes first, then the day colours file, then the night one.
    EXPECT_EQ(written.paths, (QStringList{path("res/drawable/bg.xml"), path("res/values/colors.xml"),
                                          path("res/values-night/colors.xml")}));

    EXPECT_TRUE(Read(path("res/drawable/bg.xml")).contains("android:startColor=\"@color/brand\""));
    // Opaque red is written with six digits; the night colour keeps its 0x80 alpha as eight.
    EXPECT_EQ(ReadColoursFile(Read(path("res/values/colors.xml"))).colours,
              (std::vector<ColourEntry>{{"brand", "#FF0000"}}));
    EXPECT_EQ(ReadColoursFile(Read(path("res/values-night/colors.xml"))).colours,
              (std::vector<ColourEntry>{{"brand", "#800000FF"}}));
}

TEST_F(ExportWithColours, ColorsFileThatCannotTakeTheColourStopsTheExport)
{
    ASSERT_TRUE(QDir().mkpath(path("res/values")));
    QFile colours(path("res/values/colors.xml"));
    ASSERT_TRUE(colours.open(QIODevice::WriteOnly));
    // "brand" is already a <string>, so a <color> of that name cannot be added.
    colours.write("<resources><string name=\"brand\">B</string></resources>");
    colours.close();
    const std::map<QString, QByteArray> before = FolderSnapshot(temp.path());

    const ExportFiles files = ExportFilesFor(NamedBackground(), path("res/drawable/bg.xml"), path("res"));
    // The plan itself is not refused; the clash only shows up when the colours file is read during
    // the write.
    EXPECT_FALSE(files.badRippleName);
    const ExportWritten written = WriteExportFiles(files);
    EXPECT_FALSE(written);
    EXPECT_EQ(written.result.failure.problem, FileProblem::Refused);
    EXPECT_EQ(written.result.path, path("res/values/colors.xml"));
    // The message names the file in the platform's native separators.
    EXPECT_TRUE(written.colourFileProblem.contains(QDir::toNativeSeparators(path("res/values/colors.xml"))))
        << written.colourFileProblem.toStdString();
    EXPECT_TRUE(written.paths.empty());
    // The drawable, written first in order, must not be left behind either.
    EXPECT_EQ(FolderSnapshot(temp.path()), before);
}

TEST_F(ExportWithColours, FailedWriteLeavesNoFileAndNoFolderItMade)
{
    // The night file cannot be made, after the day file's folder was.
    QFile blocker(path("res/values-night"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const std::map<QString, QByteArray> before = FolderSnapshot(temp.path());

    const ExportFiles files = ExportFilesFor(NamedBackground(), path("res/drawable/bg.xml"), path("res"));
    ASSERT_FALSE(files.refused());
    const ExportWritten written = WriteExportFiles(files);
    EXPECT_FALSE(written);
    EXPECT_EQ(written.result.path, path("res/values-night/colors.xml"));
    // The res/values folder and the drawable that were made on the way are removed again.
    EXPECT_EQ(FolderSnapshot(temp.path()), before);
}

TEST_F(ExportWithColours, RipplePairIsWrittenWholeOrNotAtAll)
{
    // A folder sits where the ripple's companion, wave2.xml, must go.
    ASSERT_TRUE(QDir().mkpath(path("res/drawable/wave2.xml")));
    const std::map<QString, QByteArray> before = FolderSnapshot(temp.path());
    // No res folder is passed, so the two planned files are the ripple and its companion.
    const ExportFiles files = ExportFilesFor(RippleDesign{}, path("res/drawable/wave.xml"));
    ASSERT_EQ(files.files.size(), 2u);
    const ExportWritten written = WriteExportFiles(files);
    EXPECT_FALSE(written);
    EXPECT_EQ(written.result.path, path("res/drawable/wave2.xml"));
    EXPECT_EQ(written.result.failure.problem, FileProblem::NotRegularFile);
    // The ripple file, which could have been written, is not left behind.
    EXPECT_EQ(FolderSnapshot(temp.path()), before);

    // ".xml" has an empty base name, so no companion name can be made from it.
    EXPECT_TRUE(ExportFilesFor(RippleDesign{}, path("res/drawable/.xml")).badRippleName);
}

TEST_F(ExportWithColours, ExportsIntoOneResFolderAtOnceEachKeepTheirColours)
{
    // Each export reads the colors file only once it holds its lock, so none
    // writes over what another added meanwhile. The moves are slowed, so
    // that exports that read before their locks would all read the file as
    // the first found it.
    constexpr int Exports = 10;
    ReplaceOptions slowed;
    // The hook gets an index and only sleeps, widening the window between reading and moving.
    slowed.beforeMove = [](std::size_t) { std::this_thread::sleep_for(std::chrono::milliseconds(5)); };
    std::vector<std::future<ExportWritten>> running;
    for (int i = 0; i < Exports; ++i) {
        const QString name = QStringLiteral("name_%1").arg(i);
        AnyDesign design = WithColourBound(BackgroundDesign{}, 0, name);
        design = WithSlotColour(design, 0, ColourFromRgb(i, 0, 0));
        // Only odd exports add a night colour, so the night file should end with five names and
        // the day file with ten.
        if (i % 2)
            design = WithNightColour(design, name, ColourFromRgb(0, i, 0));
        const ExportFiles files =
            ExportFilesFor(design, path("res/drawable") + QStringLiteral("/bg_%1.xml").arg(i), path("res"));
        // files is captured by value because it goes out of scope each turn; slowed is captured by
        // reference and outlives the futures, which are all waited on below.
        running.push_back(std::async(std::launch::async, [files, &slowed] { return WriteExportFiles(files, slowed); }));
    }
    for (std::future<ExportWritten>& each : running) {
        const ExportWritten written = each.get();
        EXPECT_TRUE(written) << EnglishReason(written.result.failure).toStdString() << " "
                             << written.colourFileProblem.toStdString();
    }
    std::vector<ColourEntry> day;
    std::vector<ColourEntry> night;
    for (int i = 0; i < Exports; ++i) {
        // The expected text comes from ColourToText itself, so this checks which entries survive,
        // not how they are spelled.
        day.push_back({QStringLiteral("name_%1").arg(i), ColourToText(ColourFromRgb(i, 0, 0))});
        if (i % 2)
            night.push_back({QStringLiteral("name_%1").arg(i), ColourToText(ColourFromRgb(0, i, 0))});
    }
    // Entries are sorted by name because the exports finish in no fixed order.
    const auto sorted = [](std::vector<ColourEntry> entries) {
        std::sort(entries.begin(), entries.end(),
                  [](const ColourEntry& a, const ColourEntry& b) { return a.name < b.name; });
        return entries;
    };
    const ColoursFileRead readDay = ReadColoursFile(Read(path("res/values/colors.xml")));
    const ColoursFileRead readNight = ReadColoursFile(Read(path("res/values-night/colors.xml")));
    ASSERT_TRUE(readDay.error.isEmpty());
    EXPECT_EQ(sorted(readDay.colours), sorted(day));
    EXPECT_EQ(sorted(readNight.colours), sorted(night));
    // No lock or hidden file is left.
    for (const auto& [name, bytes] : FolderSnapshot(temp.path()))
        EXPECT_FALSE(QFileInfo(name).fileName().startsWith(QLatin1Char('.'))) << name.toStdString();
}

TEST_F(ExportWithColours, AnExportListsTheAppsColoursItChanged)
{
    ASSERT_TRUE(QDir().mkpath(path("res/values")));
    QFile colours(path("res/values/colors.xml"));
    ASSERT_TRUE(colours.open(QIODevice::WriteOnly));
    // The app's file already holds "brand" as a different colour.
    colours.write("<resources>\n    <color name=\"brand\">#FF3366CC</color>\n</resources>\n");
    colours.close();
    const ExportWritten written =
        WriteExportFiles(ExportFilesFor(NamedBackground(), path("res/drawable/bg.xml"), path("res")));
    ASSERT_TRUE(written);
    // Only the day entry is listed: the night file did not exist, so its "brand" entry is new
    // rather than changed.
    EXPECT_EQ(written.changes,
              (std::vector<ColourChange>{{"brand", path("res/values/colors.xml"), "#FF3366CC", "#FF0000", false}}));
}
