#include "design/colour_names.h"
#include "design/colour_resource_files.h"
#include "design/drawable_document.h"
#include "design/drawable_files.h"
#include "support/folder_snapshot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

const ColourValue Red = ColourFromRgb(0xFF, 0, 0);
const ColourValue HalfBlue = WithColourAlpha(ColourFromRgb(0, 0, 0xFF), 0x80);

// A background whose start colour is "brand", red by day and half-transparent blue by night.
AnyDesign NamedBackground()
{
    AnyDesign design = WithColourBound(BackgroundDesign{}, 0, QStringLiteral("brand"));
    design = WithSlotColour(design, 0, Red);
    return WithNightColour(design, QStringLiteral("brand"), HalfBlue);
}

class ExportWithColours : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(path("res/drawable"))); }
    QString path(const char* relative) const { return temp.filePath(QString::fromUtf8(relative)); }
    QTemporaryDir temp;
};

} // namespace

TEST_F(ExportWithColours, DrawablesAloneWithoutAResFolderOrNames)
{
    const BackgroundDesign plain;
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
    ASSERT_FALSE(files.refused()) << files.colourFileProblem.toStdString();
    ASSERT_TRUE(WriteExportFiles(files.files));

    EXPECT_TRUE(Read(path("res/drawable/bg.xml")).contains("android:startColor=\"@color/brand\""));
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
    colours.write("<resources><string name=\"brand\">B</string></resources>");
    colours.close();
    const std::map<QString, QByteArray> before = FolderSnapshot(temp.path());

    const ExportFiles files = ExportFilesFor(NamedBackground(), path("res/drawable/bg.xml"), path("res"));
    EXPECT_FALSE(files.badRippleName);
    EXPECT_TRUE(files.colourFileProblem.contains(QDir::toNativeSeparators(path("res/values/colors.xml"))))
        << files.colourFileProblem.toStdString();
    EXPECT_TRUE(files.files.empty());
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
    const FileWriteResult written = WriteExportFiles(files.files);
    EXPECT_FALSE(written);
    EXPECT_EQ(written.path, path("res/values-night/colors.xml"));
    EXPECT_EQ(FolderSnapshot(temp.path()), before);
}

TEST_F(ExportWithColours, RipplePairIsWrittenWholeOrNotAtAll)
{
    ASSERT_TRUE(QDir().mkpath(path("res/drawable/wave2.xml")));
    const std::map<QString, QByteArray> before = FolderSnapshot(temp.path());
    const ExportFiles files = ExportFilesFor(RippleDesign{}, path("res/drawable/wave.xml"));
    ASSERT_EQ(files.files.size(), 2u);
    const FileWriteResult written = WriteExportFiles(files.files);
    EXPECT_FALSE(written);
    EXPECT_EQ(written.path, path("res/drawable/wave2.xml"));
    EXPECT_EQ(written.reason, QStringLiteral("not a regular file"));
    EXPECT_EQ(FolderSnapshot(temp.path()), before);

    EXPECT_TRUE(ExportFilesFor(RippleDesign{}, path("res/drawable/.xml")).badRippleName);
}
