// Android's own resource compiler is the judge of what we export: every
// template, filled through the real export handlers, must compile.
#include "support/window_fixture.h"

#include "app/background_page.h"
#include "app/click_page.h"
#include "app/ripple_page.h"
#include "design/drawable_document.h"
#include "design/drawable_files.h"
#include "support/window_actions.h"
#include "widgets/colour_picker.h"
#include "xmlgen/drawable_templates.h"
#include "xmlgen/utf8_writer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QProcess>
#include <set>
#include <variant>
#include <vector>

namespace {

// Fixed install location from the Debian packages named in the skip message; no other location is
// searched.
const QString Aapt = QStringLiteral("/usr/bin/aapt");
// Passed to aapt with -I so the android: attributes in the drawables can be resolved.
const QString FrameworkRes = QStringLiteral("/usr/share/android-framework-res/framework-res.apk");

// Each test gets a throwaway project under the fixture's temp folder, holding a manifest and
// res/drawable. It fills the project with exported files, then packages it once with aapt.
class AaptAcceptance : public WindowTest {
protected:
    void SetUp() override
    {
        // The skip comes before the base SetUp, so no window is built when aapt is absent.
        if (!QFileInfo::exists(Aapt))
            GTEST_SKIP() << "aapt is not installed (Debian packages aapt and android-framework-res)";
        WindowTest::SetUp();
        settle();
        project = QDir(temp.filePath(QStringLiteral("project")));
        ASSERT_TRUE(project.mkpath(QStringLiteral("res/drawable")));
        // aapt package needs a manifest; this one declares only a package name and the android
        // namespace.
        ASSERT_TRUE(WriteUtf8Document(project.filePath(QStringLiteral("AndroidManifest.xml")),
                                      QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<manifest "
                                                     "xmlns:android=\"http://schemas.android.com/apk/res/"
                                                     "android\" package=\"com.example.check\"/>\n")));
    }

    // Every exported file goes into res/drawable, the folder aapt compiles as drawables.
    QString drawable(const QString& fileName) const
    {
        return project.filePath(QStringLiteral("res/drawable/") + fileName);
    }

    // Runs aapt over res/; its exit code, with what it printed.
    std::pair<int, QString> compile() const
    {
        QProcess aapt;
        // Merged channels put aapt's error text into the one output that the tests search for
        // error and for file names.
        aapt.setProcessChannelMode(QProcess::MergedChannels);
        aapt.start(Aapt, {QStringLiteral("package"), QStringLiteral("-f"), QStringLiteral("-M"),
                          project.filePath(QStringLiteral("AndroidManifest.xml")), QStringLiteral("-S"),
                          project.filePath(QStringLiteral("res")), QStringLiteral("-I"), FrameworkRes,
                          QStringLiteral("-F"), project.filePath(QStringLiteral("out.apk"))});
        // Waits up to two minutes. A timeout, like an abnormal exit below, reports code -1, so it
        // can never pass as success.
        if (!aapt.waitForFinished(120000))
            return {-1, QStringLiteral("aapt did not finish: ") + aapt.errorString()};
        return {aapt.exitStatus() == QProcess::NormalExit ? aapt.exitCode() : -1,
                QString::fromLocal8Bit(aapt.readAll())};
    }

    // Queues this path as the answer to the next file dialog, then runs the background export
    // handler, which writes to it.
    void exportBackground(const QString& fileName)
    {
        platform.fileDialogAnswers.push_back(drawable(fileName));
        ExportBackground(*window);
    }

    QDir project;
};

} // namespace

TEST_F(AaptAcceptance, CompilesEveryExportedTemplate)
{
    // Collects each template a design selects, so the end of the test can check that every
    // template was exported.
    std::set<DrawableTemplate> compiled;
    MainControls& c = window->c;
    const QStringList radii = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("25"), QStringLiteral("50")};
    // A running count that varies radius, colour and direction between files: row 5 takes radii[1]
    // (5 mod 4), so radius 1, and direction index 1.
    int row = 0;

    // Every background template: all four corners with each option mix, then
    // every per-corner set, and a value outside the corner sets, which only a
    // cast can make and no list can show, written straight from the design.
    for (int cornerSet : {0, 1, 2, 3, 4, 5, 6, 7, 8, -1}) {
        for (int flags = 0; flags < 8; ++flags) {
            // The three low bits give every option mix: flags 5 is binary 101, meaning shadow and
            // centre on, border off.
            const bool shadow = flags & 1, border = flags & 2, centre = flags & 4;
            // The per-corner rows use Any for the shadow, so a shadow variant would pick the same
            // template as its plain twin and only repeat a file.
            if (cornerSet != 0 && shadow)
                continue; // the shadow has no effect on per-corner sets
            c.background->cornerSetList->setCurrentIndex(cornerSet);
            c.background->shadowCheck->setChecked(shadow);
            c.background->borderCheck->setChecked(border);
            c.background->centreCheck->setChecked(centre);
            c.background->radiusList->setCurrentText(radii[row % radii.size()]);
            c.background->startColour->setColour(ColourFromRgb(row, 0x10, 0xFF));
            c.background->directionList->setCurrentIndex(row % 4);
            // The chooser is called directly with the same inputs to learn which template this
            // file exercises; its name also goes into the file name.
            const DrawableTemplate chosen = ChooseBackgroundTemplate(CornerSet(cornerSet), shadow, border, centre);
            compiled.insert(chosen);
            const QString fileName = QStringLiteral("bg_%1_%2.xml")
                                         .arg(TemplateName(chosen).toLower())
                                         .arg(cornerSet < 0 ? QStringLiteral("none") : QString::number(cornerSet));
            // Index -1 cannot be exported through the list, so that design is read from the page,
            // given the out-of-range corner value, and written straight to disk.
            if (cornerSet >= 0) {
                exportBackground(fileName);
            } else {
                BackgroundDesign design = c.background->design();
                design.corners = CornerSet(cornerSet);
                ASSERT_TRUE(WriteUtf8Document(drawable(fileName), BackgroundDocument(design)));
            }
            ++row;
        }
    }

    // One all-corner and three per-corner sets, each with both border states, reach all four click
    // templates.
    for (int cornerSet : {0, 3, 5, 8})
        for (bool border : {false, true}) {
            c.click->cornerSetList->setCurrentIndex(cornerSet);
            c.click->borderCheck->setChecked(border);
            c.click->radiusList->setCurrentText(radii[row % radii.size()]);
            c.click->directionList->setCurrentIndex(row % 4);
            const DrawableTemplate chosen = ChooseClickTemplate(CornerSet(cornerSet), border);
            compiled.insert(chosen);
            // File names carry the template and the corner index, such as click_..._3.xml, so
            // aapt's messages point at the failing case.
            platform.fileDialogAnswers.push_back(
                drawable(QStringLiteral("click_%1_%2.xml").arg(TemplateName(chosen).toLower()).arg(cornerSet)));
            ExportClick(*window);
            ++row;
        }

    // The ripple pair goes beside the file chosen.
    c.ripple->radiusList->setCurrentText(QStringLiteral("30"));
    // The dialog answer names the ripple file, and the shape file is expected beside it with 2
    // added before .xml.
    platform.fileDialogAnswers.push_back(drawable(QStringLiteral("ripple_btn.xml")));
    ExportRipple(*window);
    // The ripple export fills two templates at once, so both are recorded here without a chooser.
    compiled.insert(DrawableTemplate::RippleDrawable);
    compiled.insert(DrawableTemplate::RippleShape);

    // An empty message list means no export reported a failure.
    ASSERT_TRUE(platform.messages.empty());
    ASSERT_TRUE(QFileInfo::exists(drawable(QStringLiteral("ripple_btn2.xml"))));
    // A set ignores repeats, so equal sizes mean as many distinct templates were exported as
    // AllDrawableTemplates lists.
    EXPECT_EQ(compiled.size(), AllDrawableTemplates.size());
    const auto [exitCode, output] = compile();
    EXPECT_EQ(exitCode, 0) << output.toStdString();
    // A zero exit code alone is not enough: output that mentions error, in any letter case, also
    // fails the test.
    EXPECT_FALSE(output.contains(QStringLiteral("error"), Qt::CaseInsensitive)) << output.toStdString();
}

TEST_F(AaptAcceptance, RejectsATemplateLeftUnfilled)
{
    // The judge must be able to say no: placeholders are no colours or sizes.
    ASSERT_TRUE(
        WriteUtf8Document(drawable(QStringLiteral("raw.xml")), TemplateText(DrawableTemplate::BackgroundPlain)));
    const auto [exitCode, output] = compile();
    EXPECT_NE(exitCode, 0) << output.toStdString();
    // The output must name the broken file, which shows aapt refused that file and did not fail
    // for some other reason.
    EXPECT_TRUE(output.contains(QStringLiteral("raw.xml"))) << output.toStdString();
}

namespace {

using ShapeDesign = std::variant<BackgroundDesign, ClickDesign>;

// One export case: the file name to write, the design to export, and the texts the written file
// must contain.
struct OptionRow {
    const char* file;
    ShapeDesign design;
    std::vector<const char*> texts; // each written somewhere in the file
};

// Starts from a default background design with radius 20 and a centre colour, then lets the row's
// function change it.
BackgroundDesign Background(void (*change)(BackgroundDesign&))
{
    BackgroundDesign d;
    d.radiusDp = 20;
    d.centre = true;
    change(d);
    return d;
}

// Like Background but for click designs, which get only the radius.
ClickDesign Click(void (*change)(ClickDesign&))
{
    ClickDesign d;
    d.radiusDp = 20;
    change(d);
    return d;
}

} // namespace

TEST_F(AaptAcceptance, CompilesEveryShapeOption)
{
    // The expected texts fix the mappings. TopLeftToBottomRight gives angle 315,
    // BottomLeftToTopRight 45, TopRightToBottomLeft 225 and BottomRightToTopLeft 135. Custom radii
    // {8, 12, 16, 28} give top-left 8, top-right 12, bottom-right 16 and bottom-left 28. Border
    // style {3, 4, 2} gives width 3dp, dash width 4dp and dash gap 2dp.
    const OptionRow rows[] = {
        {"opt_diagonal_315.xml",
         Background([](auto& d) { d.direction = Direction::TopLeftToBottomRight; }),
         {"android:angle=\"315\""}},
        {"opt_diagonal_45.xml",
         Background([](auto& d) { d.direction = Direction::BottomLeftToTopRight; }),
         {"android:angle=\"45\""}},
        {"opt_diagonal_225.xml",
         Click([](auto& d) { d.direction = Direction::TopRightToBottomLeft; }),
         {"android:angle=\"225\""}},
        {"opt_diagonal_135.xml",
         Click([](auto& d) {
             d.direction = Direction::BottomRightToTopLeft;
             d.corners = CornerSet::TopRight;
             d.border = true;
         }),
         {"android:angle=\"135\""}},
        {"opt_radial.xml",
         Background([](auto& d) {
             d.gradientType = GradientType::Radial;
             d.gradientRadiusDp = 80;
         }),
         {"android:type=\"radial\"", "android:gradientRadius=\"80dp\""}},
        {"opt_radial_shadow_border.xml",
         Background([](auto& d) {
             d.gradientType = GradientType::Radial;
             d.gradientRadiusDp = 200;
             d.shadow = d.border = true;
         }),
         {"android:type=\"radial\"", "android:gradientRadius=\"200dp\""}},
        {"opt_sweep.xml",
         Background([](auto& d) {
             d.gradientType = GradientType::Sweep;
             d.corners = CornerSet::BottomLeft;
         }),
         {"android:type=\"sweep\""}},
        {"opt_custom.xml",
         Background([](auto& d) {
             d.corners = CornerSet::Custom;
             d.customRadii = {8, 12, 16, 28};
         }),
         {"android:topLeftRadius=\"8dp\"", "android:topRightRadius=\"12dp\"", "android:bottomRightRadius=\"16dp\"",
          "android:bottomLeftRadius=\"28dp\""}},
        {"opt_custom_equal_shadow_border.xml",
         Background([](auto& d) {
             d.corners = CornerSet::Custom;
             d.customRadii = {12, 12, 12, 12};
             d.shadow = d.border = true;
         }),
         {"#55000000", "android:bottomLeftRadius=\"12dp\""}},
        {"opt_custom_click.xml",
         Click([](auto& d) {
             d.corners = CornerSet::Custom;
             d.customRadii = {8, 12, 16, 28};
         }),
         {"android:topLeftRadius=\"8dp\"", "android:bottomLeftRadius=\"28dp\""}},
        {"opt_custom_click_border.xml",
         Click([](auto& d) {
             d.corners = CornerSet::Custom;
             // Radii of 500 and 0 check that extreme values still compile.
             d.customRadii = {500, 0, 500, 0};
             d.border = true;
         }),
         {"android:topLeftRadius=\"500dp\"", "android:width=\"1dp\""}},
        {"opt_dashed.xml",
         Background([](auto& d) {
             d.border = true;
             d.borderStyle = {3, 4, 2};
         }),
         {"android:width=\"3dp\"", "android:dashWidth=\"4dp\"", "android:dashGap=\"2dp\""}},
        {"opt_dashed_corners.xml",
         Background([](auto& d) {
             d.corners = CornerSet::TopLeftTopRight;
             d.border = true;
             d.borderStyle = {20, 50, 0};
         }),
         {"android:width=\"20dp\"", "android:dashWidth=\"50dp\"", "android:dashGap=\"0dp\""}},
        {"opt_dashed_click.xml",
         Click([](auto& d) {
             d.border = true;
             d.borderStyle = {2, 1, 50};
         }),
         {"android:width=\"2dp\"", "android:dashWidth=\"1dp\"", "android:dashGap=\"50dp\""}},
        {"opt_everything.xml",
         Background([](auto& d) {
             d.direction = Direction::BottomRightToTopLeft;
             d.gradientType = GradientType::Radial;
             d.gradientRadiusDp = 10;
             d.corners = CornerSet::Custom;
             d.customRadii = {20, 20, 20, 20};
             d.shadow = d.border = true;
             d.borderStyle = {5, 6, 7};
         }),
         {"android:angle=\"135\"", "android:type=\"radial\"", "android:gradientRadius=\"10dp\"",
          "android:topLeftRadius=\"20dp\"", "android:width=\"5dp\"", "android:dashGap=\"7dp\""}},
    };
    for (const OptionRow& row : rows) {
        const QString path = drawable(QString::fromLatin1(row.file));
        // The writers the export commands use.
        const ExportFiles files =
            std::visit([&path](const auto& design) { return ExportFilesFor(design, path); }, row.design);
        // Each row must produce exactly one file and not be refused, or the read-back below would
        // check the wrong file.
        ASSERT_TRUE(!files.refused() && files.files.size() == 1) << row.file;
        ASSERT_TRUE(WriteExportFiles(files)) << row.file;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << row.file;
        const QString written = QString::fromUtf8(file.readAll());
        // Every expected text must appear somewhere in the file; a failure prints the whole
        // document.
        for (const char* text : row.texts)
            EXPECT_TRUE(written.contains(QString::fromLatin1(text))) << row.file << " lacks " << text << "\n"
                                                                     << written.toStdString();
    }
    // All rows are written first, then compiled in a single aapt run.
    const auto [exitCode, output] = compile();
    EXPECT_EQ(exitCode, 0) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("error"), Qt::CaseInsensitive)) << output.toStdString();
}

TEST_F(AaptAcceptance, RejectsAShapeOptionWrittenWrong)
{
    // The judge checks the attributes the options add: a dash gap without its unit is refused.
    BackgroundDesign d;
    d.border = true;
    d.borderStyle = {3, 4, 2};
    // Built straight from the design without a handler, then altered by one replacement so that
    // exactly one attribute is invalid.
    QString document = BackgroundDocument(d);
    // Guards the replacement: if the document lacked this text, replace would change nothing and
    // the test would prove nothing.
    ASSERT_TRUE(document.contains(QStringLiteral("android:dashGap=\"2dp\"")));
    document.replace(QStringLiteral("android:dashGap=\"2dp\""), QStringLiteral("android:dashGap=\"2\""));
    ASSERT_TRUE(WriteUtf8Document(drawable(QStringLiteral("wrong.xml")), document));
    const auto [exitCode, output] = compile();
    EXPECT_NE(exitCode, 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("wrong.xml"))) << output.toStdString();
}
