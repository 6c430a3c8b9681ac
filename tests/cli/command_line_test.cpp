/*
 * Runs the program's export and render commands as separate processes on projects that the main
 * window saved, then checks exit codes, printed paths, the written XML and the colour at the
 * centre of rendered PNGs. The fixture gives each test a working folder for the program and an
 * empty output folder. save() shows a design page, queues a name, saves, and returns the project
 * path that later command lines name. Failures must give a non-zero exit, exactly one stderr line
 * starting with the tinterra: prefix, and no written files.
 */
#include "app/project_folders.h"
#include "core/profile_file.h"
#include "support/program.h"
#include "support/window_actions.h"
#include "support/window_fixture.h"
#include "widgets/colour_picker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>

// The export and render commands, run as a script would, on projects that
// the window saved.
class ExportRenderCommands : public WindowTest {
protected:
    // Both folders are created inside the fixture's temporary folder. The output folder starts
    // empty, and the failure test relies on that when it checks that nothing was written there.
    void SetUp() override
    {
        WindowTest::SetUp();
        program = temp.filePath(QStringLiteral("program"));
        out = temp.filePath(QStringLiteral("out"));
        ASSERT_TRUE(QDir().mkpath(program));
        ASSERT_TRUE(QDir().mkpath(out));
    }

    // Saving asks for a project name, so the name is queued in platform.inputAnswers before
    // SaveProject runs. The returned path is rebuilt from the kind's project folder and the same
    // name, so it points at the saved file only if the save used that answer.
    QString save(DesignKind kind, const char* name)
    {
        ShowPage(*window, kind);
        platform.inputAnswers.push_back(QString::fromUtf8(name));
        SaveProject(*window);
        return ProjectPath(ProjectFolder(window->state, kind), QString::fromUtf8(name));
    }

    // Each call starts a fresh process with program as its working folder. The exit code and the
    // stdout and stderr bytes come back in ProgramRun.
    ProgramRun run(const QStringList& arguments) { return RunProgramIn(program, arguments); }

    QString output(const char* name) const { return QDir(out).filePath(QString::fromUtf8(name)); }

    // Gives an empty array when the file cannot be opened, so two missing files compare equal.
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Integer halving picks the middle pixel, for example (80, 116) on the default 160 x 232
    // canvas, so edge pixels never decide the result.
    static QColor centreOf(const QImage& image) { return image.pixelColor(image.width() / 2, image.height() / 2); }

    QString program;
    QString out;
};

TEST_F(ExportRenderCommands, BackgroundProject)
{
    MainControls& c = window->c;
    // The picker value is read with red in its low byte, as the expected #FF0000 below shows.
    // Start and end are equal, so the whole gradient is one red.
    c.background->startColour->setColour(0x0000FF);
    c.background->endColour->setColour(0x0000FF);
    // Index 2 of the direction list is exported as android:angle 270, as checked below.
    c.background->directionList->setCurrentIndex(2); // "从上到下"
    const QString project = save(DesignKind::Background, "red");

    const ProgramRun exported = run({QStringLiteral("export"), project, output("red.xml")});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    // Export prints each written path on its own line, with native separators.
    EXPECT_EQ(exported.out, QDir::toNativeSeparators(output("red.xml")).toUtf8() + '\n');
    const QByteArray xml = contents(output("red.xml"));
    EXPECT_TRUE(xml.contains("android:startColor=\"#FF0000\"")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("android:angle=\"270\"")) << xml.toStdString();

    const ProgramRun rendered = run({QStringLiteral("render"), project, output("red.png")});
    ASSERT_EQ(rendered.exitCode, 0) << rendered.err.toStdString();
    // A successful render writes nothing to stderr.
    EXPECT_TRUE(rendered.err.isEmpty()) << rendered.err.toStdString();
    QImage tall;
    ASSERT_TRUE(tall.load(output("red.png")));
    EXPECT_EQ(centreOf(tall), QColor(255, 0, 0));

    // Another preview shape gives another canvas.
    ASSERT_EQ(
        run({QStringLiteral("render"), project, output("flat.png"), QStringLiteral("--shape"), QStringLiteral("1")})
            .exitCode,
        0);
    QImage flat;
    ASSERT_TRUE(flat.load(output("flat.png")));
    // Shape 1 is 176 x 96, shorter than the 232-pixel default. The centre stays red because the
    // gradient has a single colour.
    EXPECT_LT(flat.height(), tall.height());
    EXPECT_EQ(centreOf(flat), QColor(255, 0, 0));

    // Every explicit shape takes its row's size, the list's first item included;
    // without --shape the canvas keeps the window's own 160 x 232.
    const struct {
        const char* shape;
        QSize size;
    } shapes[] = {{"0", {176, 232}}, {"1", {176, 96}}, {"2", {176, 32}}, {"3", {105, 32}}};
    // Every row overwrites the same file, and the exit code is asserted first, so the load reads
    // this row's picture.
    for (const auto& row : shapes) {
        const ProgramRun shaped = run({QStringLiteral("render"), project, output("shaped.png"),
                                       QStringLiteral("--shape"), QString::fromUtf8(row.shape)});
        ASSERT_EQ(shaped.exitCode, 0) << row.shape << shaped.err.toStdString();
        QImage image;
        ASSERT_TRUE(image.load(output("shaped.png")));
        EXPECT_EQ(image.size(), row.size) << row.shape;
    }
    // The plain canvas is narrower than shape 0 (160 against 176), so leaving out --shape is not
    // the same as --shape 0.
    EXPECT_EQ(tall.size(), QSize(160, 232));
}

TEST_F(ExportRenderCommands, ClickProjectInBothStates)
{
    MainControls& c = window->c;
    // As in the background test, 0xFF0000 comes out as #0000FF in the XML and as blue in the
    // picture.
    for (ColourPicker* normal : {c.click->normalStart, c.click->normalCentre, c.click->normalEnd})
        normal->setColour(0xFF0000); // blue
    for (ColourPicker* pressed : {c.click->pressedStart, c.click->pressedCentre, c.click->pressedEnd})
        pressed->setColour(0x00FF00); // green
    const QString project = save(DesignKind::Click, "press");

    const ProgramRun exported = run({QStringLiteral("export"), project, output("press.xml")});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    const QByteArray xml = contents(output("press.xml"));
    EXPECT_TRUE(xml.contains("#0000FF")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("#00FF00")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("android:state_pressed")) << xml.toStdString();

    // Without --pressed the normal colours are drawn; with it, the pressed ones are drawn.
    ASSERT_EQ(run({QStringLiteral("render"), project, output("normal.png")}).exitCode, 0);
    ASSERT_EQ(run({QStringLiteral("render"), project, output("pressed.png"), QStringLiteral("--pressed")}).exitCode, 0);
    QImage normal, pressed;
    ASSERT_TRUE(normal.load(output("normal.png")));
    ASSERT_TRUE(pressed.load(output("pressed.png")));
    EXPECT_EQ(centreOf(normal), QColor(0, 0, 255));
    EXPECT_EQ(centreOf(pressed), QColor(0, 255, 0));
}

TEST_F(ExportRenderCommands, RippleProjectWritesTwoFilesBesideOutput)
{
    window->c.ripple->backgroundColour->setColour(0x808080);
    const QString project = save(DesignKind::Ripple, "wave");

    const ProgramRun exported = run({QStringLiteral("export"), project, output("wave.xml")});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    // A ripple export writes two files, the second named by adding 2 to the given base name, and
    // prints both paths in that order.
    EXPECT_EQ(exported.out, QDir::toNativeSeparators(output("wave.xml")).toUtf8() + '\n' +
                                QDir::toNativeSeparators(output("wave2.xml")).toUtf8() + '\n');
    EXPECT_TRUE(contents(output("wave.xml")).contains("<ripple"));
    // The background colour lands in the second file, not in the ripple file.
    EXPECT_TRUE(contents(output("wave2.xml")).contains("#808080"));

    ASSERT_EQ(run({QStringLiteral("render"), project, output("wave.png")}).exitCode, 0);
    QImage image;
    ASSERT_TRUE(image.load(output("wave.png")));
    // 0x808080 is 128 in each channel.
    EXPECT_EQ(centreOf(image), QColor(128, 128, 128));
}

TEST_F(ExportRenderCommands, FailuresGiveOneLineAndNonZero)
{
    const QString background = save(DesignKind::Background, "b");
    const QString seven = temp.filePath(QStringLiteral("seven.ini"));
    // This file holds a single entry whose value is 7, and both commands must reject it as a
    // project.
    ASSERT_TRUE(WriteProfileString(seven, QStringLiteral("类型"), QStringLiteral("1"), QStringLiteral("7")));
    const QString missing = temp.filePath(QStringLiteral("missing.ini"));
    // A background project padded past the largest project file.
    const QString oversized = temp.filePath(QStringLiteral("oversized.ini"));
    QFile::copy(background, oversized);
    QFile padded(oversized);
    ASSERT_TRUE(padded.open(QIODevice::Append));
    // Appending MaxFileSize bytes pushes the file past the limit, whatever the saved project's own
    // size.
    padded.write(QByteArray(ProfileFile::MaxFileSize, ';'));
    padded.close();
    const QString noFolder = temp.filePath(QStringLiteral("no/such/out.xml"));
    // The cases cover unreadable inputs, a missing output folder or output argument, options the
    // project or command does not take, --shape 4, --tab with and without a value, a repeated
    // option, a stray extra argument, and import.
    const QStringList cases[] = {
        {QStringLiteral("export"), missing, output("x.xml")},
        {QStringLiteral("export"), out, output("x.xml")}, // a folder, not a project file
        {QStringLiteral("export"), seven, output("x.xml")},
        {QStringLiteral("export"), oversized, output("x.xml")},
        {QStringLiteral("export"), background, noFolder},
        {QStringLiteral("export"), background},
        {QStringLiteral("render"), missing, output("x.png")},
        {QStringLiteral("render"), seven, output("x.png")},
        {QStringLiteral("render"), oversized, output("x.png")},
        {QStringLiteral("render"), background, temp.filePath(QStringLiteral("no/such/x.png"))},
        {QStringLiteral("render"), background, output("x.png"), QStringLiteral("--pressed")},
        {QStringLiteral("render"), background, output("x.png"), QStringLiteral("--shape"), QStringLiteral("4")},
        {QStringLiteral("render"), background, output("x.png"), QStringLiteral("--tab")},
        {QStringLiteral("render"), background, output("x.png"), QStringLiteral("--tab"), QStringLiteral("1")},
        {QStringLiteral("render"), background, output("x.png"), QStringLiteral("--frobnicate")},
        {QStringLiteral("render"), background, output("x.png"), QStringLiteral("--shape=1"),
         QStringLiteral("--shape=2")},
        {QStringLiteral("render"), background, output("x.png"), QStringLiteral("extra.png")},
        {QStringLiteral("export"), background, output("x.xml"), QStringLiteral("--night")},
        {QStringLiteral("import"), background, output("x.ini"), QStringLiteral("--res"), out},
    };
    for (const QStringList& arguments : cases) {
        const ProgramRun failed = run(arguments);
        EXPECT_NE(failed.exitCode, 0) << arguments.join(' ').toStdString();
        // Exactly one newline means the error is a single line, not a usage block.
        EXPECT_EQ(failed.err.count('\n'), 1) << arguments.join(' ').toStdString() << failed.err.toStdString();
        EXPECT_TRUE(failed.err.startsWith("tinterra: ")) << failed.err.toStdString();
    }
    // No case may leave output behind, and the missing folder must not be created.
    EXPECT_TRUE(QDir(out).isEmpty());
    EXPECT_FALSE(QFile::exists(noFolder));
}

TEST_F(ExportRenderCommands, OptionsStandAnywhereOnTheLine)
{
    window->c.click->normalStart->setColour(0x00FF00);
    const QString project = save(DesignKind::Click, "anywhere");
    const QString res = temp.filePath(QStringLiteral("res"));
    ASSERT_TRUE(QDir().mkpath(res));
    const struct {
        QStringList arguments;
        const char* written;
    } cases[] = {
        {{QStringLiteral("render"), project, output("a.png"), QStringLiteral("--shape"), QStringLiteral("2"),
          QStringLiteral("--pressed")},
         "a.png"},
        {{QStringLiteral("render"), QStringLiteral("--pressed"), QStringLiteral("--shape=2"), project, output("b.png")},
         "b.png"},
        {{QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("render"), project, QStringLiteral("--shape"),
          QStringLiteral("2"), output("c.png"), QStringLiteral("--pressed")},
         "c.png"},
        {{QStringLiteral("export"), project, output("a.xml"), QStringLiteral("--res"), res}, "a.xml"},
        {{QStringLiteral("export"), QStringLiteral("--res"), res, QStringLiteral("--lang=zh"), project,
          output("b.xml")},
         "b.xml"},
    };
    for (const auto& c : cases) {
        const ProgramRun ran = run(c.arguments);
        EXPECT_EQ(ran.exitCode, 0) << c.arguments.join(' ').toStdString() << ran.err.toStdString();
    }
    // These renders put --shape and --pressed before, between and after the positional arguments,
    // and --lang before the command, yet they must give identical bytes.
    EXPECT_EQ(contents(output("a.png")), contents(output("b.png")));
    EXPECT_EQ(contents(output("a.png")), contents(output("c.png")));
    // The options took effect wherever they stood.
    ASSERT_EQ(run({QStringLiteral("render"), project, output("plain.png")}).exitCode, 0);
    // The plain render differs, which shows the options above took effect rather than being
    // ignored.
    EXPECT_NE(contents(output("a.png")), contents(output("plain.png")));
    // contents() is empty for a missing file, so this check keeps the equality below from passing
    // on two absent files.
    EXPECT_FALSE(contents(output("a.xml")).isEmpty());
    EXPECT_EQ(contents(output("a.xml")), contents(output("b.xml")));
}
