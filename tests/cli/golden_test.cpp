// The export and render commands on a spread of projects, compared with what
// the program wrote for them when the files under tests/golden were made:
// exports byte for byte, renders pixel for pixel.
#include "support/program.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The renders kept for a project besides the default one.
enum Renders : unsigned {
    // Sets no bit, and the render loop below makes the default picture for every case whatever
    // renders holds.
    DefaultOnly = 0,
    Shape1 = 1,
    Shape3 = 2,
    Pressed = 4,
};

// One project under test. renders is an OR of Renders bits naming the extra pictures that have
// golden files, and pair says the export also writes a second file with 2 before .xml.
struct GoldenCase {
    const char* project; // tests/golden/projects/<project>.ini
    bool pair;           // a ripple project: <project>.xml and <project>2.xml
    unsigned renders;
};

// The case's name in failure messages.
void PrintTo(const GoldenCase& c, std::ostream* os)
{
    *os << c.project;
}

// Each project name becomes its test's name through the lambda at the end, so names must stay
// unique and use only letters, digits and underscores, as GoogleTest requires of parameter names.
const GoldenCase GoldenCases[] = {
    {"bg_c0_plain", false, DefaultOnly},
    {"bg_c0_centre", false, DefaultOnly},
    {"bg_c0_border", false, DefaultOnly},
    {"bg_c0_border_centre", false, Shape3},
    {"bg_c0_shadow", false, DefaultOnly},
    {"bg_c0_shadow_centre", false, DefaultOnly},
    {"bg_c0_shadow_border", false, Shape1},
    {"bg_c0_shadow_border_centre", false, DefaultOnly},
    {"bg_c1_border", false, DefaultOnly},
    {"bg_c2_centre", false, DefaultOnly},
    {"bg_c3_border_centre", false, Shape1},
    {"bg_c4_shadow", false, DefaultOnly},
    {"bg_c5_plain", false, DefaultOnly},
    {"bg_c6_shadow_border", false, DefaultOnly},
    {"bg_c7_shadow_border_centre", false, DefaultOnly},
    {"bg_c8_border", false, Shape3},
    {"click_c0_plain", false, Pressed},
    {"click_c0_border", false, Pressed | Shape1},
    {"click_c1_border", false, Pressed},
    {"click_c2_plain", false, Pressed},
    {"click_c3_border", false, Pressed},
    {"click_c4_plain", false, Pressed},
    {"click_c5_border", false, Pressed},
    {"click_c6_plain", false, Pressed},
    {"click_c7_border", false, Pressed | Shape3},
    {"click_c8_plain", false, Pressed},
    {"ripple_r0", true, DefaultOnly},
    {"ripple_r1", true, DefaultOnly},
    {"ripple_r20", true, Shape1},
    {"ripple_r50", true, Shape3},
    // Written by hand: values the window never saves.
    {"bad_indices", false, DefaultOnly},
    {"bad_numbers", false, Shape1},
    {"bad_click", false, Pressed | Shape3},
    {"bad_ripple", true, DefaultOnly},
    {"bad_missing_kind", false, DefaultOnly},
    {"bad_kind_only", false, Pressed},
    {"bad_case_and_blanks", false, DefaultOnly},
};

QString Golden(const QString& path)
{
    // The folder comes from the TINTERRA_GOLDEN_DIR macro given to the compiler, and path is taken
    // relative to it, e.g. exports/ripple_r0.xml.
    return QDir(QStringLiteral(TINTERRA_GOLDEN_DIR)).filePath(path);
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    // A file that can't be opened reads as empty, so callers can't tell it from an empty file. The
    // export check below therefore treats empty golden bytes as a missing golden file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Empty when the pictures agree, else where they first differ.
std::string PictureDifference(const QString& expectedPath, const QString& actualPath)
{
    QImage expected, actual;
    if (!expected.load(expectedPath))
        return "no golden picture " + expectedPath.toStdString();
    if (!actual.load(actualPath))
        return "no picture written at " + actualPath.toStdString();
    // Sizes are checked first so the pixel loop below never reads past the written picture's
    // edges.
    if (expected.size() != actual.size())
        return "size " + std::to_string(actual.width()) + "x" + std::to_string(actual.height()) + ", expected " +
               std::to_string(expected.width()) + "x" + std::to_string(expected.height());
    // RGB32 stores every pixel as opaque 0xffRRGGBB, so neither the stored file format nor any
    // alpha takes part in the comparison.
    expected = expected.convertToFormat(QImage::Format_RGB32);
    actual = actual.convertToFormat(QImage::Format_RGB32);
    // Scans rows top to bottom and reports only the first pixel that differs, e.g. "pixel (3, 0)
    // is #ff0000, expected #00ff00".
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (expected.pixel(x, y) != actual.pixel(x, y))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                       actual.pixelColor(x, y).name().toStdString() + ", expected " +
                       expected.pixelColor(x, y).name().toStdString();
    return {};
}

// GoogleTest makes a fresh fixture for every parameter, so each project runs in its own temporary
// folder.
class GoldenOutputs : public ::testing::TestWithParam<GoldenCase> {
protected:
    ProgramRun run(const QStringList& arguments) { return RunProgramIn(temp.path(), arguments); }
    // Only builds the path, so the test must create the out folder before any run writes there.
    QString written(const QString& name) const { return QDir(temp.filePath(QStringLiteral("out"))).filePath(name); }

    QTemporaryDir temp;
};

} // namespace

TEST_P(GoldenOutputs, ExportAndRendersMatch)
{
    const GoldenCase& c = GetParam();
    ASSERT_TRUE(temp.isValid());
    ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("out")));
    const QString name = QString::fromUtf8(c.project);
    const QString project = Golden(QStringLiteral("projects/%1.ini").arg(name));
    ASSERT_TRUE(QFile::exists(project)) << c.project;

    // A single export call. For a pair project the program also writes name2.xml next to the given
    // output, and the list below adds that file.
    const ProgramRun exported = run({QStringLiteral("export"), project, written(name + QStringLiteral(".xml"))});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    QStringList exports = {name + QStringLiteral(".xml")};
    if (c.pair)
        exports << name + QStringLiteral("2.xml");
    for (const QString& file : exports) {
        const QByteArray expected = Bytes(Golden(QStringLiteral("exports/") + file));
        // This is an assert because a missing golden file alongside an empty output would
        // otherwise pass as an equal match.
        ASSERT_FALSE(expected.isEmpty()) << "no golden export " << file.toStdString();
        EXPECT_EQ(Bytes(written(file)), expected) << file.toStdString();
    }

    struct Variant {
        unsigned flag;
        const char* suffix;
        QStringList options;
    };
    const Variant variants[] = {
        {DefaultOnly, "", {}},
        {Shape1, ".shape1", {QStringLiteral("--shape"), QStringLiteral("1")}},
        {Shape3, ".shape3", {QStringLiteral("--shape"), QStringLiteral("3")}},
        {Pressed, ".pressed", {QStringLiteral("--pressed")}},
    };
    for (const Variant& v : variants) {
        // Flag 0 always runs, and the others need their bit. For example, renders = Pressed |
        // Shape3 = 6 renders the default, .shape3 and .pressed pictures and skips .shape1, since 6
        // & 1 is 0.
        if (v.flag != DefaultOnly && !(c.renders & v.flag))
            continue;
        const QString picture = name + QString::fromLatin1(v.suffix) + QStringLiteral(".png");
        // Render options follow the output path, e.g. render p.ini out/p.shape1.png --shape 1.
        const ProgramRun rendered = run(QStringList{QStringLiteral("render"), project, written(picture)} + v.options);
        ASSERT_EQ(rendered.exitCode, 0) << picture.toStdString() << ": " << rendered.err.toStdString();
        // An empty string means the pictures match, so a failure message shows where the pictures
        // first part.
        EXPECT_EQ(PictureDifference(Golden(QStringLiteral("renders/") + picture), written(picture)), "")
            << picture.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Projects, GoldenOutputs, ::testing::ValuesIn(GoldenCases),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             return std::string(info.param.project);
                         });
