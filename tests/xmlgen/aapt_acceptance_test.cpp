// Android's own resource compiler is the judge of what we export: every
// template, filled through the real export handlers, must compile.
#include "support/window_fixture.h"

#include "app/background_page.h"
#include "app/click_page.h"
#include "app/exports.h"
#include "app/ripple_page.h"
#include "design/drawable_document.h"
#include "platform/colour_picker.h"
#include "xmlgen/drawable_templates.h"
#include "xmlgen/utf8_writer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QProcess>
#include <set>

namespace {

// Fixed install paths of aapt and the framework resources; SetUp skips the tests when aapt is
// absent.
const QString Aapt = QStringLiteral("/usr/bin/aapt");
const QString FrameworkRes = QStringLiteral("/usr/share/android-framework-res/framework-res.apk");

class AaptAcceptance : public WindowTest {
protected:
    // The skip comes before WindowTest::SetUp, so no window is built when aapt is missing; the
    // minimal manifest follows because aapt package requires one with a package name.
    void SetUp() override
    {
        if (!QFileInfo::exists(Aapt))
            GTEST_SKIP() << "aapt is not installed (Debian packages aapt and android-framework-res)";
        WindowTest::SetUp();
        settle();
        // Each run builds its project under the fixture's temporary directory, so files from other
        // runs cannot affect the compile.
        project = QDir(temp.filePath(QStringLiteral("project")));
        ASSERT_TRUE(project.mkpath(QStringLiteral("res/drawable")));
        ASSERT_TRUE(WriteUtf8Document(project.filePath(QStringLiteral("AndroidManifest.xml")),
                                      QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<manifest "
                                                     "xmlns:android=\"http://schemas.android.com/apk/res/"
                                                     "android\" package=\"com.example.check\"/>\n")));
    }

    // Path of a file inside res/drawable, the folder aapt reads drawable XML from.
    QString drawable(const QString& fileName) const
    {
        return project.filePath(QStringLiteral("res/drawable/") + fileName);
    }

    // Runs aapt over res/; its exit code, with what it printed.
    std::pair<int, QString> compile() const
    {
        QProcess aapt;
        // Merged channels put aapt's errors and its normal output into one text, which the tests
        // search for "error" and for file names.
        aapt.setProcessChannelMode(QProcess::MergedChannels);
        aapt.start(Aapt, {QStringLiteral("package"), QStringLiteral("-f"), QStringLiteral("-M"),
                          project.filePath(QStringLiteral("AndroidManifest.xml")), QStringLiteral("-S"),
                          project.filePath(QStringLiteral("res")), QStringLiteral("-I"), FrameworkRes,
                          QStringLiteral("-F"), project.filePath(QStringLiteral("out.apk"))});
        // A two-minute limit; on a timeout the result is -1 with Qt's error string, so the test
        // fails instead of hanging.
        if (!aapt.waitForFinished(120000))
            return {-1, QStringLiteral("aapt did not finish: ") + aapt.errorString()};
        // A crash reports -1, so it can never pass as exit code 0.
        return {aapt.exitStatus() == QProcess::NormalExit ? aapt.exitCode() : -1,
                QString::fromLocal8Bit(aapt.readAll())};
    }

    void exportBackground(const QString& fileName)
    {
        // The scripted file dialog answers with this path, so the export writes straight into the
        // project.
        platform.fileDialogAnswers.push_back(drawable(fileName));
        ExportBackground(*window);
    }

    QDir project;
};

} // namespace

TEST_F(AaptAcceptance, CompilesEveryExportedTemplate)
{
    // Collects every template the choices reach; the size check at the end proves that no template
    // in AllDrawableTemplates went untested.
    std::set<DrawableTemplate> compiled;
    MainControls& c = window->c;
    const QStringList radii = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("25"), QStringLiteral("50")};
    // row varies radius, colour and direction between exports; for example, row 5 takes radius
    // radii[1], "1", and direction 1.
    int row = 0;

    // Every background template: all four corners with each option mix, then
    // every per-corner set, and a value outside the corner sets, which only a
    // cast can make and no list can show, written straight from the design.
    for (int cornerSet : {0, 1, 2, 3, 4, 5, 6, 7, 8, -1}) {
        for (int flags = 0; flags < 8; ++flags) {
            // flags 0 to 7 cover every mix of the three options; for example, 5 is shadow and
            // centre without a border.
            const bool shadow = flags & 1, border = flags & 2, centre = flags & 4;
            if (cornerSet != 0 && shadow)
                continue; // the shadow has no effect on per-corner sets
            c.background->cornerSetList->setCurrentIndex(cornerSet);
            c.background->shadowCheck->setChecked(shadow);
            c.background->borderCheck->setChecked(border);
            c.background->centreCheck->setChecked(centre);
            c.background->radiusList->setCurrentText(radii[row % radii.size()]);
            // Red comes from row, which stays below 256: 8 rows for set 0, plus 9 sets of 4, plus
            // 8 click rows, makes 52.
            c.background->startColour->setColour(ColourFromRgb(row, 0x10, 0xFF));
            c.background->directionList->setCurrentIndex(row % 4);
            const DrawableTemplate chosen = ChooseBackgroundTemplate(CornerSet(cornerSet), shadow, border, centre);
            compiled.insert(chosen);
            // Lower case, because aapt accepts only lower-case resource file names; the corner set
            // is written as "none" when it is -1.
            const QString fileName = QStringLiteral("bg_%1_%2.xml")
                                         .arg(TemplateName(chosen).toLower())
                                         .arg(cornerSet < 0 ? QStringLiteral("none") : QString::number(cornerSet));
            if (cornerSet >= 0) {
                exportBackground(fileName);
            } else {
                // design() reads the page as set above; only the corner set is forced to -1, a
                // value the list cannot hold, and the document is written directly.
                BackgroundDesign design = c.background->design();
                design.corners = CornerSet(cornerSet);
                ASSERT_TRUE(WriteUtf8Document(drawable(fileName), BackgroundDocument(design)));
            }
            ++row;
        }
    }

    // Four corner sets, each with and without a border, reach every click template.
    for (int cornerSet : {0, 3, 5, 8})
        for (bool border : {false, true}) {
            c.click->cornerSetList->setCurrentIndex(cornerSet);
            c.click->borderCheck->setChecked(border);
            c.click->radiusList->setCurrentText(radii[row % radii.size()]);
            c.click->directionList->setCurrentIndex(row % 4);
            const DrawableTemplate chosen = ChooseClickTemplate(CornerSet(cornerSet), border);
            compiled.insert(chosen);
            platform.fileDialogAnswers.push_back(
                drawable(QStringLiteral("click_%1_%2.xml").arg(TemplateName(chosen).toLower()).arg(cornerSet)));
            ExportClick(*window);
            ++row;
        }

    // The ripple pair goes to the desktop; point it into res/drawable.
    platform.desktop = project.filePath(QStringLiteral("res/drawable"));
    c.ripple->radiusList->setCurrentText(QStringLiteral("30"));
    // The answer is the base file name for the ripple pair; the second file must then appear as
    // ripple_btn2.xml.
    platform.inputAnswers.push_back(QStringLiteral("ripple_btn"));
    ExportRipple(*window);
    compiled.insert(DrawableTemplate::RippleDrawable);
    compiled.insert(DrawableTemplate::RippleShape);

    // Any message from an export means it failed or was refused, and then the compile would prove
    // nothing.
    ASSERT_TRUE(platform.messages.empty());
    ASSERT_TRUE(QFileInfo::exists(drawable(QStringLiteral("ripple_btn2.xml"))));
    EXPECT_EQ(compiled.size(), AllDrawableTemplates.size());
    const auto [exitCode, output] = compile();
    EXPECT_EQ(exitCode, 0) << output.toStdString();
    // Exit code 0 alone is not taken as enough; any mention of an error in the output also fails
    // the test.
    EXPECT_FALSE(output.contains(QStringLiteral("error"), Qt::CaseInsensitive)) << output.toStdString();
}

TEST_F(AaptAcceptance, RejectsATemplateLeftUnfilled)
{
    // The judge must be able to say no: placeholders are no colours or sizes.
    ASSERT_TRUE(
        WriteUtf8Document(drawable(QStringLiteral("raw.xml")), TemplateText(DrawableTemplate::BackgroundPlain)));
    // A template left unfilled must fail, which shows that this check can reject a bad file.
    const auto [exitCode, output] = compile();
    EXPECT_NE(exitCode, 0) << output.toStdString();
    // The output must name the file, which shows aapt rejected this file rather than failing for
    // another reason.
    EXPECT_TRUE(output.contains(QStringLiteral("raw.xml"))) << output.toStdString();
}
