/*
 * Drives the three design exports (background, click and ripple) against a scripted platform that
 * records every file dialog and message box it is asked to show and answers dialogs from a queue,
 * then reads the written files back and checks them as XML. Each test pushes one answer into
 * fileDialogAnswers for each dialog it expects, a path or std::nullopt for a cancel, before
 * calling ExportBackground, ExportClick or ExportRipple or clicking a panel's export button. The
 * fixture creates an out folder in its temporary directory, and the helpers read a result either
 * as raw bytes or as a drawable that must be UTF-8 beginning with the XML declaration. Failures
 * are checked through the single error message an export shows.
 */
#include "support/window_fixture.h"
#include "xmlgen/xml_outline.h"

#include "desktop/common_file_dialog.h"
#include "desktop/common_file_dialog.h"
#include "support/window_actions.h"
#include "widgets/colour_picker.h"
#include "widgets/colour_picker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QStringDecoder>
#include <QTest>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file just compares unequal
// to the expected content instead of stopping the test.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PutBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ASSERT_TRUE inside a void helper returns from this helper only; the calling test carries on
    // with the fatal failure recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The file as a reader of drawables takes it: UTF-8 without a byte-order mark,
// starting with the declaration.
QString ReadDrawable(const QString& path)
{
    const QByteArray bytes = ReadBytes(path);
    // A byte-order mark or any leading whitespace fails this check, because the bytes must begin
    // with exactly "<?xml ".
    EXPECT_TRUE(bytes.startsWith("<?xml ")) << path.toStdString();
    // Stateless decoding of the whole buffer in one call: an invalid UTF-8 sequence sets hasError,
    // which the next check reports, while the decoded text is still returned for the remaining
    // checks.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    EXPECT_FALSE(utf8.hasError()) << path.toStdString();
    return text;
}

class ExportTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        settle();
        // Every out() path lies in this folder, so exports aimed there need it to exist, and the
        // cancel tests can check that it stayed empty.
        QDir(temp.path()).mkpath(QStringLiteral("out"));
    }

    // out("x.xml") gives <temp>/out/x.xml; out({}) gives the out folder itself, which the
    // nameless-ripple test uses to check that the folder is empty.
    QString out(const QString& name) const { return QDir(temp.filePath(QStringLiteral("out"))).filePath(name); }
    QString onDesktop(const QString& name) const { return QDir(platform.desktop).filePath(name); }
    QStringList desktopFiles() const
    {
        // Hidden entries are listed too, so a stray temporary or lock file left on the desktop
        // makes an emptiness or count check fail.
        return QDir(platform.desktop).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // One error message, which names what failed: a file and why, or a name.
    void expectFailureMessage(const QString& naming)
    {
        // Exactly one message is required, so a test that runs several failing exports must clear
        // platform.messages between them.
        ASSERT_EQ(platform.messages.size(), 1u);
        const ScriptedPlatform::MessageShown& m = platform.messages[0];
        EXPECT_EQ(m.owner, window.get());
        EXPECT_EQ(m.title, QStringLiteral("温馨提示:"));
        // The text must start with this fixed line and then contain the caller's naming, for
        // example the target path with native separators.
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("导出xml失败！\n"))) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(naming)) << m.text.toStdString();
        EXPECT_EQ(m.icon, MessageIcon::Error);
    }

    MainControls& c() { return window->c; }
};

} // namespace

TEST_F(ExportTest, BackgroundAsksForAnXmlFileStartingOnTheDesktop)
{
    // The answer is queued before the export runs, because the scripted dialog takes queued
    // answers in order as dialogs open.
    platform.fileDialogAnswers.push_back(out(QStringLiteral("bg.xml")));
    ExportBackground(*window);

    ASSERT_EQ(platform.fileDialogs.size(), 1u);
    const ScriptedPlatform::FileDialogShown& shown = platform.fileDialogs[0];
    EXPECT_EQ(shown.owner, window.get());
    EXPECT_EQ(shown.settings.kind, FileDialogKind::Save);
    EXPECT_EQ(shown.settings.filter, QStringLiteral("xml文件（*.xml）|*.xml"));
    EXPECT_EQ(shown.settings.defaultExtension, QStringLiteral("xml"));
    // The background export points the dialog at the platform's desktop, and the desktop folder
    // exists once the dialog has been shown.
    EXPECT_EQ(shown.settings.initialFolder, platform.desktop);
    EXPECT_TRUE(QDir(platform.desktop).exists());

    const QString text = ReadDrawable(out(QStringLiteral("bg.xml")));
    // The error is compared as a std::string so that a failure prints the parser's own message.
    EXPECT_EQ(ParseXml(text).error.toStdString(), "");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ExportTest, BackgroundReadsThePanelAsItIsWhenItRuns)
{
    // Corner set 3 with radius 20 is traced in the corners checks below: both right-hand corners
    // come out at 20dp and both left-hand ones at 0dp.
    c().background->cornerSetList->setCurrentIndex(3); // 右上右下
    c().background->shadowCheck->setChecked(true);
    c().background->borderCheck->setChecked(true);
    c().background->centreCheck->setChecked(true);
    c().background->startColour->setColour(ColourFromRgb(0x11, 0x00, 0x01));
    c().background->centreColour->setColour(ColourFromRgb(0x22, 0x00, 0x02));
    c().background->endColour->setColour(ColourFromRgb(0x33, 0x00, 0x03));
    c().background->borderColour->setColour(ColourFromRgb(0x44, 0x00, 0x04));
    c().background->radiusList->setCurrentText(QStringLiteral("20"));
    c().click->radiusList->setCurrentText(QStringLiteral("45")); // the click radius has no say here
    c().background->directionList->setCurrentIndex(2);           // 从上到下
    c().click->directionList->setCurrentIndex(3);                // the click direction has no say here
    c().background->gradientTypeList->setCurrentIndex(1);        // "放射渐变radial"
    platform.fileDialogAnswers.push_back(out(QStringLiteral("bg.xml")));
    ExportBackground(*window);

    const ParsedXml parsed = ParseXml(ReadDrawable(out(QStringLiteral("bg.xml"))));
    EXPECT_EQ(parsed.elements.at(0).name, QStringLiteral("selector")); // the per-corner bordered template
    const XmlElement gradient = parsed.named(QStringLiteral("gradient")).at(0);
    // Direction index 2, 从上到下, is written as angle 270.
    EXPECT_EQ(gradient.attribute(QStringLiteral("android:angle")), QStringLiteral("270"));
    EXPECT_EQ(gradient.attribute(QStringLiteral("android:startColor")), QStringLiteral("#110001"));
    EXPECT_EQ(gradient.attribute(QStringLiteral("android:centerColor")), QStringLiteral("#220002"));
    EXPECT_EQ(gradient.attribute(QStringLiteral("android:endColor")), QStringLiteral("#330003"));
    // The type list's radial, with the radius list's default.
    EXPECT_EQ(gradient.attribute(QStringLiteral("android:type")), QStringLiteral("radial"));
    // gradientRadius comes out at 50dp although the background radius list holds 20, so it is not
    // taken from that list.
    EXPECT_EQ(gradient.attribute(QStringLiteral("android:gradientRadius")), QStringLiteral("50dp"));
    EXPECT_EQ(parsed.named(QStringLiteral("stroke")).at(0).attribute(QStringLiteral("android:color")),
              QStringLiteral("#440004"));
    const XmlElement corners = parsed.named(QStringLiteral("corners")).at(0);
    EXPECT_EQ(corners.attribute(QStringLiteral("android:topLeftRadius")), QStringLiteral("0dp"));
    EXPECT_EQ(corners.attribute(QStringLiteral("android:topRightRadius")), QStringLiteral("20dp"));
    EXPECT_EQ(corners.attribute(QStringLiteral("android:bottomLeftRadius")), QStringLiteral("0dp"));
    EXPECT_EQ(corners.attribute(QStringLiteral("android:bottomRightRadius")), QStringLiteral("20dp"));
}

TEST_F(ExportTest, BackgroundShadowLayersTakeTheShadowColourAndRadius)
{
    c().background->shadowCheck->setChecked(true);
    c().background->shadowColour->setColour(ColourFromRgb(0x55, 0x66, 0x77));
    c().background->radiusList->setCurrentText(QStringLiteral("0"));
    platform.fileDialogAnswers.push_back(out(QStringLiteral("shadow.xml")));
    ExportBackground(*window);

    const ParsedXml parsed = ParseXml(ReadDrawable(out(QStringLiteral("shadow.xml"))));
    // The second solid element in document order carries the shadow colour #556677.
    EXPECT_EQ(parsed.named(QStringLiteral("solid")).at(1).attribute(QStringLiteral("android:color")),
              QStringLiteral("#556677"));
    const std::vector<XmlElement> corners = parsed.named(QStringLiteral("corners"));
    // With the shadow on, three corners elements appear and every one takes the radius list's 0,
    // so no element keeps a rounding of its own.
    ASSERT_EQ(corners.size(), 3u);
    for (const XmlElement& e : corners)
        EXPECT_EQ(e.attribute(QStringLiteral("android:radius")), QStringLiteral("0dp"));
}

TEST_F(ExportTest, DirectionChosenInThePanelReachesTheGradientAngle)
{
    // Two steps down each list, as a user would choose: 从上到下 for the
    // background, then one step back up for 从右到左 on the click design.
    QTest::keyClick(c().background->directionList, Qt::Key_Down);
    QTest::keyClick(c().background->directionList, Qt::Key_Down);
    // The ASSERTs pin the text each list reached by keyboard, so the angle checks below test the
    // panel's mapping and not which entry a list started on.
    ASSERT_EQ(c().background->directionList->currentText(), QStringLiteral("从上到下"));
    // One Down press on the click list lands on 从右到左, the entry that index 1 selects in the click
    // panel test.
    QTest::keyClick(c().click->directionList, Qt::Key_Down);
    ASSERT_EQ(c().click->directionList->currentText(), QStringLiteral("从右到左"));
    platform.fileDialogAnswers.push_back(out(QStringLiteral("bg.xml")));
    platform.fileDialogAnswers.push_back(out(QStringLiteral("click.xml")));
    ExportBackground(*window);
    ExportClick(*window);

    const auto angles = [](const QString& path) {
        QStringList found;
        for (const XmlElement& g : ParseXml(ReadDrawable(path)).named(QStringLiteral("gradient")))
            found << g.attribute(QStringLiteral("android:angle"));
        return found;
    };
    EXPECT_EQ(angles(out(QStringLiteral("bg.xml"))), QStringList{QStringLiteral("270")});
    // The background export has one gradient at 270, and the click export has two, both at 180;
    // neither export takes the other panel's direction.
    EXPECT_EQ(angles(out(QStringLiteral("click.xml"))), (QStringList{QStringLiteral("180"), QStringLiteral("180")}));
}

TEST_F(ExportTest, CancellingTheDialogWritesNothing)
{
    // std::nullopt is the scripted cancel, and both exports run in turn, each with its own queued
    // answer.
    for (auto exportDesign : {&ExportBackground, &ExportClick}) {
        platform.fileDialogAnswers.push_back(std::nullopt);
        exportDesign(*window);
    }
    // Two dialogs were shown, yet both folders are still empty and no message appeared: a cancel
    // is silent.
    EXPECT_EQ(platform.fileDialogs.size(), 2u);
    EXPECT_TRUE(QDir(temp.filePath(QStringLiteral("out"))).isEmpty());
    EXPECT_TRUE(desktopFiles().isEmpty());
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ExportTest, FailedWriteIsReportedAndLeavesTheOldFileIntact)
{
    // A name so long that no temporary file can sit beside it: the write
    // cannot complete, even for a privileged user.
    const QString target = out(QString(246, QLatin1Char('b')) + QStringLiteral(".xml"));
    // 246 b's plus ".xml" make a 250-character name that can still be created here, so the old
    // content exists before both exports try to replace it.
    PutBytes(target, "old design");
    for (auto exportDesign : {&ExportBackground, &ExportClick}) {
        platform.messages.clear();
        platform.fileDialogAnswers.push_back(target);
        exportDesign(*window);
        // The message must name the target with native separators, and the old bytes must be
        // unchanged after each failed export.
        expectFailureMessage(QDir::toNativeSeparators(target));
        EXPECT_EQ(ReadBytes(target), QByteArray("old design"));
    }
}

TEST_F(ExportTest, ClickSetsNoFolderAndInheritsTheDialogsLastOne)
{
    CommonFileDialog& dialog = *c().fileDialog;
    // Primes the shared dialog as if a project file had just been opened from /last/folder, to
    // show what the click export keeps and what it overrides.
    dialog.settings = {FileDialogKind::Open, QStringLiteral("工程文件|*.ini"), QStringLiteral("/last/folder"),
                       QStringLiteral("ini"), QStringLiteral("/last/folder/p.ini")};
    platform.fileDialogAnswers.push_back(out(QStringLiteral("click.xml")));
    ExportClick(*window);

    ASSERT_EQ(platform.fileDialogs.size(), 1u);
    const FileDialogSettings& shown = platform.fileDialogs[0].settings;
    EXPECT_EQ(platform.fileDialogs[0].owner, window.get());
    EXPECT_EQ(shown.kind, FileDialogKind::Save);
    EXPECT_EQ(shown.filter, QStringLiteral("xml文件（*.xml）|*.xml"));
    EXPECT_EQ(shown.defaultExtension, QStringLiteral("xml"));
    // The click export changes kind, filter and extension but leaves the folder the dialog last
    // used.
    EXPECT_EQ(shown.initialFolder, QStringLiteral("/last/folder"));
    // The project file last chosen is not offered as the XML file's name.
    EXPECT_EQ(shown.fileName, QString());

    // After a background export the click export starts on the desktop too.
    platform.fileDialogAnswers.push_back(out(QStringLiteral("bg.xml")));
    platform.fileDialogAnswers.push_back(out(QStringLiteral("click.xml")));
    ExportBackground(*window);
    ExportClick(*window);
    // The background export left the desktop as the dialog's folder, so the click export that
    // follows starts there and offers the XML file just written.
    EXPECT_EQ(platform.fileDialogs.back().settings.initialFolder, platform.desktop);
    EXPECT_EQ(platform.fileDialogs.back().settings.fileName, out(QStringLiteral("bg.xml")));
}

TEST_F(ExportTest, ClickReadsThePanelAsItIsWhenItRuns)
{
    c().click->borderCheck->setChecked(true);
    // Corner set index 6, 左下, gives the second corners element 50dp bottom-left and 0dp top-left.
    c().click->cornerSetList->setCurrentIndex(6); // 左下
    c().click->radiusList->setCurrentText(QStringLiteral("50"));
    c().background->radiusList->setCurrentText(QStringLiteral("10")); // the background radius has no say here
    c().click->pressedStart->setColour(ColourFromRgb(0xA1, 0, 0));
    c().click->normalEnd->setColour(ColourFromRgb(0xB3, 0, 0));
    c().click->normalBorder->setColour(ColourFromRgb(0xC1, 0, 0));
    c().click->pressedBorder->setColour(ColourFromRgb(0xC2, 0, 0));
    c().click->directionList->setCurrentIndex(1);      // 从右到左
    c().background->directionList->setCurrentIndex(3); // the background direction has no say here
    platform.fileDialogAnswers.push_back(out(QStringLiteral("click.xml")));
    ExportClick(*window);

    const ParsedXml parsed = ParseXml(ReadDrawable(out(QStringLiteral("click.xml"))));
    EXPECT_EQ(parsed.error.toStdString(), "");
    const std::vector<XmlElement> strokes = parsed.named(QStringLiteral("stroke"));
    ASSERT_EQ(strokes.size(), 2u);
    // The pressed state's stroke comes first in the file and the normal state's second.
    EXPECT_EQ(strokes[0].attribute(QStringLiteral("android:color")), QStringLiteral("#C20000")); // pressed
    EXPECT_EQ(strokes[1].attribute(QStringLiteral("android:color")), QStringLiteral("#C10000")); // normal
    const std::vector<XmlElement> gradients = parsed.named(QStringLiteral("gradient"));
    ASSERT_EQ(gradients.size(), 2u);
    // The pressed start colour lands in the first gradient and the normal end colour in the
    // second, and both gradients take the click panel's 180.
    EXPECT_EQ(gradients[0].attribute(QStringLiteral("android:startColor")), QStringLiteral("#A10000"));
    EXPECT_EQ(gradients[1].attribute(QStringLiteral("android:endColor")), QStringLiteral("#B30000"));
    for (const XmlElement& g : gradients)
        EXPECT_EQ(g.attribute(QStringLiteral("android:angle")), QStringLiteral("180"));
    const std::vector<XmlElement> corners = parsed.named(QStringLiteral("corners"));
    // Four corners elements are written: the first carries one uniform 50dp radius, the second
    // per-corner values.
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_EQ(corners[0].attribute(QStringLiteral("android:radius")), QStringLiteral("50dp"));
    EXPECT_EQ(corners[1].attribute(QStringLiteral("android:bottomLeftRadius")), QStringLiteral("50dp"));
    EXPECT_EQ(corners[1].attribute(QStringLiteral("android:topLeftRadius")), QStringLiteral("0dp"));
}

TEST_F(ExportTest, PanelButtonsRunTheExports)
{
    platform.fileDialogAnswers.push_back(out(QStringLiteral("from_button.xml")));
    c().background->exportButton->click();
    // With the panel untouched, the background export's root is shape, while the click export's
    // root is selector.
    EXPECT_EQ(ParseXml(ReadDrawable(out(QStringLiteral("from_button.xml")))).elements.at(0).name,
              QStringLiteral("shape"));

    platform.fileDialogAnswers.push_back(out(QStringLiteral("from_button17.xml")));
    c().click->exportButton->click();
    EXPECT_EQ(ParseXml(ReadDrawable(out(QStringLiteral("from_button17.xml")))).elements.at(0).name,
              QStringLiteral("selector"));
    // Each button click opened exactly one dialog.
    EXPECT_EQ(platform.fileDialogs.size(), 2u);
}

TEST_F(ExportTest, RippleAsksForAFileStartingOnTheDesktopAndWritesThePairBesideIt)
{
    c().ripple->rippleColour->setColour(ColourFromRgb(0x12, 0x34, 0x56));
    c().ripple->backgroundColour->setColour(ColourFromRgb(0xAB, 0xCD, 0xEF));
    c().ripple->radiusList->setCurrentText(QStringLiteral("10"));
    platform.fileDialogAnswers.push_back(onDesktop(QStringLiteral("btn_bg.xml")));
    ExportRipple(*window);

    ASSERT_EQ(platform.fileDialogs.size(), 1u);
    EXPECT_EQ(platform.fileDialogs[0].owner, window.get());
    EXPECT_EQ(platform.fileDialogs[0].settings.kind, FileDialogKind::Save);
    EXPECT_EQ(platform.fileDialogs[0].settings.initialFolder, platform.desktop);
    EXPECT_EQ(platform.fileDialogs[0].settings.defaultExtension, QStringLiteral("xml"));
    // No name is asked for, because the ripple export takes the pair's name from the chosen file.
    EXPECT_TRUE(platform.inputs.empty());
    EXPECT_TRUE(platform.messages.empty());
    // The desktop holds exactly the chosen file and a second file with the same name plus "2", and
    // nothing else.
    EXPECT_EQ(desktopFiles(), (QStringList{QStringLiteral("btn_bg.xml"), QStringLiteral("btn_bg2.xml")}));

    const ParsedXml ripple = ParseXml(ReadDrawable(onDesktop(QStringLiteral("btn_bg.xml"))));
    EXPECT_EQ(ripple.elements.at(0).name, QStringLiteral("ripple"));
    EXPECT_EQ(ripple.elements.at(0).attribute(QStringLiteral("android:color")), QStringLiteral("#123456"));
    EXPECT_EQ(ripple.named(QStringLiteral("solid")).at(0).attribute(QStringLiteral("android:color")),
              QStringLiteral("#ABCDEF"));
    EXPECT_EQ(ripple.named(QStringLiteral("corners")).at(0).attribute(QStringLiteral("android:radius")),
              QStringLiteral("10dp"));
    // The second item refers to the companion file by its drawable name, btn_bg2.
    EXPECT_EQ(ripple.named(QStringLiteral("item")).at(1).attribute(QStringLiteral("android:drawable")),
              QStringLiteral("@drawable/btn_bg2"));

    const QString shapeText = ReadDrawable(onDesktop(QStringLiteral("btn_bg2.xml")));
    const ParsedXml shape = ParseXml(shapeText);
    EXPECT_EQ(shape.elements.at(0).name, QStringLiteral("shape"));
    EXPECT_EQ(shape.named(QStringLiteral("solid")).at(0).attribute(QStringLiteral("android:color")),
              QStringLiteral("#ABCDEF"));
    EXPECT_EQ(shape.named(QStringLiteral("corners")).at(0).attribute(QStringLiteral("android:radius")),
              QStringLiteral("10dp"));
    // The companion shape carries only the background colour, never the ripple colour.
    EXPECT_FALSE(shapeText.contains(QStringLiteral("#123456")));
}

// The name is the chosen file's without one ".xml", which is never doubled,
// in whatever folder the file was chosen.
TEST_F(ExportTest, RippleNamesComeFromTheChosenFileAndAreEscapedInside)
{
    // Each case pairs a chosen file name with the expected base name: only one trailing ".xml" is
    // removed, so "a.xml.xml" gives "a.xml", and spaces are kept.
    const struct {
        const char* chosen;
        const char* name;
    } cases[] = {
        {"x.xml", "x"},
        {"ripple_btn.xml", "ripple_btn"},
        {"a.xml.xml", "a.xml"},
        {"按钮背景.xml", "按钮背景"},
        {"say \"hi\" & 'bye'.xml", "say \"hi\" & 'bye'"},
        {" x .xml", " x "},
    };
    // Inside this loop, c names the case and hides the fixture's c().
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        platform.fileDialogAnswers.push_back(out(QString::fromUtf8(c.chosen)));
        ExportRipple(*window);
        // For "a.xml.xml" this expects a.xml.xml and a.xml2.xml in the out folder.
        const QString ripplePath = out(name + QStringLiteral(".xml"));
        ASSERT_TRUE(QFileInfo::exists(ripplePath)) << c.chosen;
        EXPECT_TRUE(QFileInfo::exists(out(name + QStringLiteral("2.xml")))) << c.chosen;
        const ParsedXml ripple = ParseXml(ReadDrawable(ripplePath));
        // Quotes and ampersands in a name must be escaped inside the file, or this parse reports
        // an error.
        EXPECT_EQ(ripple.error.toStdString(), "") << c.chosen;
        EXPECT_EQ(ripple.named(QStringLiteral("item")).at(1).attribute(QStringLiteral("android:drawable")),
                  QStringLiteral("@drawable/") + name + QStringLiteral("2"))
            << c.chosen;
    }
    // Choosing x.xml does not create a file with a doubled suffix, and nothing reaches the desktop
    // when the chosen folder is elsewhere.
    EXPECT_FALSE(QFileInfo::exists(out(QStringLiteral("x.xml.xml"))));
    EXPECT_TRUE(desktopFiles().isEmpty());
    // Inside the file a Chinese name is UTF-8, three bytes a character.
    EXPECT_TRUE(ReadBytes(out(QStringLiteral("按钮背景.xml")))
                    .contains("@drawable/\xE6\x8C\x89\xE9\x92\xAE\xE8\x83\x8C\xE6\x99\xAF"
                              "2\""));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ExportTest, RippleCancelWritesNothingAndANamelessFileIsRefused)
{
    platform.fileDialogAnswers.push_back(std::nullopt);
    ExportRipple(*window);
    EXPECT_TRUE(platform.messages.empty());
    // ".xml" leaves an empty name, which is refused with a message naming ".xml", and nothing is
    // written.
    platform.fileDialogAnswers.push_back(out(QStringLiteral(".xml")));
    ExportRipple(*window);
    expectFailureMessage(QStringLiteral(".xml"));
    EXPECT_EQ(platform.fileDialogs.size(), 2u);
    // out({}) is the out folder itself, which must stay empty after both the cancel and the
    // refusal.
    EXPECT_TRUE(QDir(out({})).isEmpty());
    EXPECT_TRUE(desktopFiles().isEmpty());
}

TEST_F(ExportTest, RippleFailureNamesTheFileAndWhy)
{
    // A folder takes the ripple file's place, so the export cannot write it as a file.
    QDir(platform.desktopFolder()).mkdir(QStringLiteral("x.xml")); // a folder in the ripple file's place
    platform.fileDialogAnswers.push_back(onDesktop(QStringLiteral("x.xml")));
    ExportRipple(*window);
    // The text is the native path, a full-width colon and the same Chinese reason the failure
    // table gives for NotRegularFile.
    expectFailureMessage(QDir::toNativeSeparators(onDesktop(QStringLiteral("x.xml"))) +
                         QStringLiteral("：不是普通文件"));
    // The folder is left in place after the failure.
    EXPECT_TRUE(QFileInfo(onDesktop(QStringLiteral("x.xml"))).isDir());
}

TEST_F(ExportTest, RippleExportedTwiceReplacesBothFiles)
{
    platform.fileDialogAnswers.push_back(onDesktop(QStringLiteral("pair.xml")));
    ExportRipple(*window);
    // Only the radius changes between the two exports, so 35dp in both files proves that both were
    // rewritten.
    c().ripple->radiusList->setCurrentText(QStringLiteral("35"));
    platform.fileDialogAnswers.push_back(onDesktop(QStringLiteral("pair.xml")));
    ExportRipple(*window);
    for (const char* file : {"pair.xml", "pair2.xml"}) {
        const QString text = ReadDrawable(onDesktop(QString::fromLatin1(file)));
        EXPECT_EQ(ParseXml(text).named(QStringLiteral("corners")).at(0).attribute(QStringLiteral("android:radius")),
                  QStringLiteral("35dp"))
            << file;
        // Exactly one declaration means that each file was replaced and not appended to.
        EXPECT_EQ(text.count(QStringLiteral("<?xml")), 1) << file;
    }
    EXPECT_EQ(desktopFiles().size(), 2);
}

// The shared dialog remembers the project last opened; an export must not
// suggest writing XML over it.
TEST_F(ExportTest, AnExportNeverSuggestsTheProjectFileLastOpened)
{
    for (auto exportDesign : {&ExportBackground, &ExportClick, &ExportRipple}) {
        // Reset before every export, since the previous export may have changed the shared
        // dialog's file name.
        c().fileDialog->settings.fileName = QStringLiteral("/projects/Round50.ini");
        platform.fileDialogAnswers.push_back(std::nullopt);
        exportDesign(*window);
        EXPECT_EQ(platform.fileDialogs.back().settings.fileName, QString());
    }
    // An XML file chosen before is still offered again.
    c().fileDialog->settings.fileName = out(QStringLiteral("last.xml"));
    platform.fileDialogAnswers.push_back(std::nullopt);
    ExportClick(*window);
    // An .xml file name left in the dialog is kept, unlike the project file above.
    EXPECT_EQ(platform.fileDialogs.back().settings.fileName, out(QStringLiteral("last.xml")));
}
