// render with --density, --size and --label: the device picture, at the size
// asked for; without them, the classic canvas byte for byte as before.
#include "support/program.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Golden(const char* path)
{
    // TINTERRA_GOLDEN_DIR is a preprocessor macro naming the folder of stored projects and
    // reference renders; the path given is taken relative to it.
    return QDir(QStringLiteral(TINTERRA_GOLDEN_DIR)).filePath(QString::fromUtf8(path));
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    // Gives an empty array on open failure, so a missing render never matches a non-empty golden
    // file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DeviceRender : public ::testing::Test {
protected:
    // Runs inside the fixture's temporary folder, which also receives every output.
    ProgramRun run(const QStringList& arguments) { return RunProgramIn(temp.path(), arguments); }
    QString path(const char* name) const { return QDir(temp.path()).filePath(QString::fromUtf8(name)); }

    // The picture rendered from a golden project with these options.
    QImage render(const char* project, const QStringList& options)
    {
        const QString output = path("device.png");
        // The previous picture is removed first, so a run that writes nothing fails the load
        // instead of passing on an earlier row's file.
        QFile::remove(output);
        const ProgramRun ran = run(QStringList{QStringLiteral("render"), Golden(project), output} + options);
        EXPECT_EQ(ran.exitCode, 0) << options.join(' ').toStdString() << ": " << ran.err.toStdString();
        EXPECT_TRUE(ran.err.isEmpty()) << ran.err.toStdString();
        QImage image;
        EXPECT_TRUE(image.load(output)) << options.join(' ').toStdString();
        // Converting to RGB32 makes pixel() comparisons against qRgb values independent of the
        // format the PNG was stored in.
        return image.convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir temp;
};

const char* const Background = "projects/bg_c0_border_centre.ini";
const char* const Ripple = "projects/ripple_r50.ini";

TEST_F(DeviceRender, ThePictureIsTheSizeInDpTimesTheDensity)
{
    const auto S = [](const char* text) { return QString::fromUtf8(text); };
    // Pixels are dp times density, rounded. 88 x 36 at 1.5 gives 132 x 54. 35 x 33 at 2.5 gives
    // 87.5 x 82.5, which becomes 88 x 83. Shape 3's 105 x 32 at 2 gives 210 x 64. An upper-case X
    // is accepted, and --label alone keeps the default 160 x 232.
    const struct {
        QStringList options;
        QSize size;
    } table[] = {
        {{S("--density"), S("3")}, {480, 696}}, // the canvas's 160 x 232 by default
        {{S("--size"), S("360x56")}, {360, 56}},
        {{S("--density"), S("1.5"), S("--size"), S("88x36")}, {132, 54}},
        {{S("--density=2.5"), S("--size=35X33")}, {88, 83}},
        {{S("--shape"), S("3"), S("--density"), S("2")}, {210, 64}},
        {{S("--label"), S("OK")}, {160, 232}},
    };
    for (const auto& row : table)
        EXPECT_EQ(render(Background, row.options).size(), row.size) << row.options.join(' ').toStdString();
}

// The label lies centred over the picture in its colour; a night render
// stands on the dark window.
TEST_F(DeviceRender, TheLabelAndTheWindowBehind)
{
    const QStringList bar{QStringLiteral("--density"), QStringLiteral("3"), QStringLiteral("--size"),
                          QStringLiteral("88x36")};
    const QImage plain = render(Ripple, bar);
    const QImage labelled = render(
        Ripple, bar + QStringList{QStringLiteral("--label"), QStringLiteral("确定"), QStringLiteral("--label-colour"),
                                  QStringLiteral("#FF0000"), QStringLiteral("--label-size"), QStringLiteral("20")});
    ASSERT_EQ(plain.size(), labelled.size());
    int red = 0, changedOutsideMiddle = 0;
    // The middle is the inner three quarters, starting an eighth in from each edge. On this 264 x
    // 108 picture that is x 33 to 230 and y 13 to 93.
    const QRect middle(plain.width() / 8, plain.height() / 8, plain.width() * 3 / 4, plain.height() * 3 / 4);
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            // Only pixels the label changed are counted. Any change outside the middle fails the
            // test, and inside it only exact solid red counts.
            if (labelled.pixel(x, y) == plain.pixel(x, y))
                continue;
            if (!middle.contains(x, y))
                ++changedOutsideMiddle;
            else if (labelled.pixel(x, y) == qRgb(255, 0, 0))
                ++red;
        }
    EXPECT_GT(red, 100); // 20 sp at 3x: strokes of solid red
    EXPECT_EQ(changedOutsideMiddle, 0);

    // A 50 dp radius rounds the corners away: the window shows there.
    EXPECT_EQ(plain.pixel(0, 0), qRgb(0xFA, 0xFA, 0xFA));
    EXPECT_EQ(render(Ripple, bar + QStringList{QStringLiteral("--night")}).pixel(0, 0), qRgb(0x12, 0x12, 0x12));
}

TEST_F(DeviceRender, BadValuesAreRefusedInOneLine)
{
    const auto S = [](const char* text) { return QString::fromUtf8(text); };
    const struct {
        QStringList options;
        const char* message;
    } table[] = {
        {{S("--density"), S("0")}, "render takes --density D, pixels per dp from 0.5 to 4"},
        {{S("--density"), S("5")}, "render takes --density D, pixels per dp from 0.5 to 4"},
        {{S("--density"), S("three")}, "render takes --density D, pixels per dp from 0.5 to 4"},
        {{S("--density")}, "render takes --density D, pixels per dp from 0.5 to 4"},
        {{S("--size"), S("360")}, "render takes --size WxH, a width and height in dp from 1 to 1000"},
        {{S("--size"), S("0x56")}, "render takes --size WxH, a width and height in dp from 1 to 1000"},
        {{S("--size"), S("360x56x2")}, "render takes --size WxH, a width and height in dp from 1 to 1000"},
        {{S("--size"), S("1001x5")}, "render takes --size WxH, a width and height in dp from 1 to 1000"},
        {{S("--label"), S("a"), S("--label-colour"), S("red")}, "render takes --label-colour #RRGGBB"},
        {{S("--label"), S("a"), S("--label-colour"), S("#12345")}, "render takes --label-colour #RRGGBB"},
        {{S("--label"), S("a"), S("--label-size"), S("5")}, "render takes --label-size SP, from 6 to 96"},
        {{S("--label-colour"), S("#FF0000")}, "--label-colour needs --label TEXT"},
        {{S("--label-size"), S("12")}, "--label-size needs --label TEXT"},
        {{S("--shape"), S("1"), S("--size"), S("88x36")}, "render takes --shape or --size, not both"},
        {{S("--density"), S("2"), S("--density"), S("3")}, "--density is given more than once"},
        {{S("--pressed"), S("--pressed")}, "--pressed is given more than once"},
        {{S("--night"), S("--size"), S("88x36"), S("--night")}, "--night is given more than once"},
    };
    // Each row must exit with exactly 1 and print only the prefix, the message and one newline,
    // and must leave no picture behind.
    for (const auto& row : table) {
        const ProgramRun failed =
            run(QStringList{QStringLiteral("render"), Golden(Background), path("x.png")} + row.options);
        EXPECT_EQ(failed.exitCode, 1) << row.options.join(' ').toStdString();
        EXPECT_EQ(failed.err, QByteArray("tinterra: ") + row.message + '\n') << row.options.join(' ').toStdString();
        EXPECT_FALSE(QFile::exists(path("x.png")));
    }
    // Another command does not take them.
    const ProgramRun exported = run({QStringLiteral("export"), Golden(Background), path("x.xml"),
                                     QStringLiteral("--density"), QStringLiteral("2")});
    // Here only a non-zero exit and a missing output are required, not the exact message.
    EXPECT_NE(exported.exitCode, 0);
    EXPECT_FALSE(QFile::exists(path("x.xml")));
}

// Without the device options the classic canvas is written exactly as the
// golden renders were.
TEST_F(DeviceRender, WithoutThemTheClassicCanvasIsByteIdentical)
{
    // Each row pairs a golden project with its stored render. Comparing raw file bytes rather than
    // pixels also pins the PNG encoding.
    const struct {
        const char* project;
        const char* picture;
        QStringList options;
    } table[] = {
        {"projects/bg_c0_border_centre.ini", "renders/bg_c0_border_centre.png", {}},
        {"projects/bg_c0_border_centre.ini",
         "renders/bg_c0_border_centre.shape3.png",
         {QStringLiteral("--shape"), QStringLiteral("3")}},
        {"projects/click_c7_border.ini", "renders/click_c7_border.pressed.png", {QStringLiteral("--pressed")}},
        {"projects/ripple_r50.ini", "renders/ripple_r50.png", {}},
    };
    for (const auto& row : table) {
        const ProgramRun ran =
            run(QStringList{QStringLiteral("render"), Golden(row.project), path("c.png")} + row.options);
        ASSERT_EQ(ran.exitCode, 0) << ran.err.toStdString();
        EXPECT_EQ(Bytes(path("c.png")), Bytes(Golden(row.picture))) << row.picture;
    }
}

} // namespace
