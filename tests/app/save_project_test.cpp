/*
 * Drives SaveProject through a scripted platform and checks what it writes and what it reports.
 * Each test queues a reply to the name prompt through saveAs. It then inspects three things: the
 * INI bytes under the shown kind's folder, read with FileBytes and often decoded from GBK; the one
 * message box the platform recorded; and the window's open project. The window state gives one
 * folder per design kind, and the helpers background, click and ripple join a file name onto those
 * folders. Together the tests cover section order, encoding and line endings, cancelled and
 * rejected names, failed writes, merging into an existing file, and links that lead out of the
 * folder.
 */
#include "app/project_folders.h"
#include "core/code_page.h"
#include "core/code_page.h"
#include "core/profile_file.h"
#include "core/profile_file.h"
#include "support/window_actions.h"
#include "support/window_fixture.h"
#include "widgets/colour_picker.h"
#include "widgets/colour_picker.h"
#include "widgets/tab_control.h"
#include "widgets/tab_control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>

namespace {

// Returns the whole file, or a fixed marker when it cannot be opened. A missing file then never
// compares equal to expected empty content.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Every file under folder, as paths relative to it.
QStringList FilesUnder(const QString& folder)
{
    QStringList files;
    // Hidden files are included and subdirectories are walked, so a stray file anywhere below the
    // folder shows up in the list.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // Sorted so that comparisons do not depend on the order the iterator visits files in.
    files.sort();
    return files;
}

} // namespace

// Fixture helpers over WindowTest: path builders for each kind's folder, a save driven by a queued
// prompt reply, and a check that exactly one message box was shown.
class SaveProjectTest : public WindowTest {
protected:
    QString background(const char* name) const
    {
        return QDir(window->state.BackgroundFolder).filePath(QString::fromUtf8(name));
    }
    QString click(const char* name) const { return QDir(window->state.ClickFolder).filePath(QString::fromUtf8(name)); }
    QString ripple(const char* name) const
    {
        return QDir(window->state.RippleFolder).filePath(QString::fromUtf8(name));
    }

    // The reply is queued before SaveProject runs because the prompt takes its answer from this
    // queue. std::nullopt stands for a cancelled prompt.
    void saveAs(std::optional<QString> answer)
    {
        platform.inputAnswers.push_back(std::move(answer));
        SaveProject(*window);
    }

    void expectOneMessage(const QString& text, MessageIcon icon)
    {
        // A wrong count stops this helper before the indexed checks read an empty list. Since
        // ASSERT only returns from a void helper, the calling test itself carries on.
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].owner, window.get());
        EXPECT_EQ(platform.messages[0].title, QStringLiteral("温馨提示:"));
        EXPECT_EQ(platform.messages[0].text, text);
        EXPECT_EQ(platform.messages[0].icon, icon);
    }
};

// Colours are stored as decimal integers, so 0x123456 is written as 1193046, 0xABCDEF as 11259375
// and 0x0000FF as 255. Every line ends in CRLF.
TEST_F(SaveProjectTest, BackgroundTableInWriteOrder)
{
    MainControls& c = window->c;
    c.background->radiusList->setCurrentIndex(4); // "20"
    c.background->cornerSetList->setCurrentIndex(3);
    c.background->directionList->setCurrentIndex(2);
    c.background->borderCheck->setChecked(true);
    c.background->centreCheck->setChecked(true);
    c.background->centreColour->setColour(0x123456);
    c.background->endColour->setColour(0xABCDEF);
    c.background->borderColour->setColour(0x0000FF);
    // 颜色选择器_xml_1 keeps its pure green, 颜色选择器_xml_5 its #C0C0C0.
    saveAs(QStringLiteral("a"));

    ASSERT_EQ(platform.inputs.size(), 1u);
    EXPECT_EQ(platform.inputs[0].owner, window.get());
    EXPECT_EQ(platform.inputs[0].prompt, QStringLiteral("请输入xml文件名~"));
    EXPECT_EQ(platform.inputs[0].title, QStringLiteral("保存工程"));
    // The name prompt starts empty rather than offering a previous name.
    EXPECT_EQ(platform.inputs[0].initialText, QString());
    // Combo boxes are stored as indices, not texts: radius index 4 is written as 1=4 under [角度].
    // Checkboxes are stored as 1 or 0.
    EXPECT_EQ(FromGbk(FileBytes(background("a.ini"))), QStringLiteral("[类型]\r\n1=0\r\n"
                                                                      "[角度]\r\n1=4\r\n2=3\r\n"
                                                                      "[渐变角度]\r\n1=2\r\n"
                                                                      "[边框]\r\n1=1\r\n"
                                                                      "[阴影]\r\n1=0\r\n"
                                                                      "[中色]\r\n1=1\r\n"
                                                                      "[xml_1]\r\n1=65280\r\n"
                                                                      "[xml_2]\r\n1=1193046\r\n"
                                                                      "[xml_3]\r\n1=11259375\r\n"
                                                                      "[xml_4]\r\n1=255\r\n"
                                                                      "[xml_5]\r\n1=12632256\r\n"));
    expectOneMessage(QStringLiteral("导出xml成功！"), MessageIcon::Information);
}

TEST_F(SaveProjectTest, ClickTableGoesToTheClickFolderOnly)
{
    MainControls& c = window->c;
    ShowPage(*window, DesignKind::Click);
    c.click->radiusList->setCurrentIndex(10);
    c.click->cornerSetList->setCurrentIndex(8);
    c.click->directionList->setCurrentIndex(3);
    c.click->borderCheck->setChecked(true);
    // The distinct values 1 to 8 show where each picker lands in the file: the normal start,
    // centre and end go to xml_1, the pressed ones to xml_2, and the two borders to xml_3.
    const ColourValue colours[] = {1, 2, 3, 4, 5, 6, 7, 8};
    ColourPicker* pickers[] = {c.click->normalStart,  c.click->normalCentre,  c.click->normalEnd,
                               c.click->pressedStart, c.click->pressedCentre, c.click->pressedEnd,
                               c.click->normalBorder, c.click->pressedBorder};
    for (int i = 0; i < 8; ++i)
        pickers[i]->setColour(colours[i]);
    saveAs(QStringLiteral("c"));

    EXPECT_EQ(FromGbk(FileBytes(click("c.ini"))), QStringLiteral("[类型]\r\n1=1\r\n"
                                                                 "[角度]\r\n1=10\r\n2=8\r\n"
                                                                 "[渐变角度]\r\n1=3\r\n"
                                                                 "[边框]\r\n1=1\r\n"
                                                                 "[xml_1]\r\n1=1\r\n2=2\r\n3=3\r\n"
                                                                 "[xml_2]\r\n1=4\r\n2=5\r\n3=6\r\n"
                                                                 "[xml_3]\r\n1=7\r\n2=8\r\n"));
    // This is the only file under the run folder, so the click save wrote nothing into the
    // background or ripple folders.
    EXPECT_EQ(FilesUnder(platform.runFolder), QStringList{QStringLiteral("Tinterra/xml点击/c.ini")});
    // Unlike the background save, this message has a second line telling the user where to look.
    expectOneMessage(QStringLiteral("导出xml成功！\r\n请在-xml工程-里查看！"), MessageIcon::Information);
}

TEST_F(SaveProjectTest, RippleFileBytesAreGbk)
{
    ShowPage(*window, DesignKind::Ripple);
    window->c.ripple->radiusList->setCurrentIndex(4);
    // A non-ASCII name also checks the file name, since the path below is built from the same
    // name.
    saveAs(QStringLiteral("水波"));
    // [类型] 1=2 [角度] 1=4 [xml_1] 1=12632256 2=0, in GBK with CRLF.
    EXPECT_EQ(FileBytes(ripple("水波.ini")).toHex(), QByteArray("5bc0e0d0cd5d0d0a"
                                                                "313d320d0a"
                                                                "5bbdc7b6c85d0d0a"
                                                                "313d340d0a"
                                                                "5b786d6c5f315d0d0a"
                                                                "313d31323633323235360d0a"
                                                                "323d300d0a"));
    expectOneMessage(QStringLiteral("导出xml成功！\r\n请在-xml工程-里查看！"), MessageIcon::Information);
}

TEST_F(SaveProjectTest, TypedExtensionIsKept)
{
    // .ini is appended even when the typed name already ends in .ini, so a.ini becomes a.ini.ini.
    saveAs(QStringLiteral("a.ini"));
    EXPECT_TRUE(QFile::exists(background("a.ini.ini")));
    EXPECT_FALSE(QFile::exists(background("a.ini")));
}

TEST_F(SaveProjectTest, CancelOrEmptyNameWriteAndShowNothing)
{
    // A cancelled prompt and an empty name each still count as one prompt, hence the two inputs
    // recorded. Neither writes a file anywhere in the temp folder or shows a message.
    saveAs(std::nullopt);
    saveAs(QString());
    EXPECT_EQ(platform.inputs.size(), 2u);
    EXPECT_TRUE(FilesUnder(temp.path()).isEmpty());
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SaveProjectTest, NamesThatLeaveTheFolderWriteNothingAndFail)
{
    // Parent references, both slash kinds and the bare dot names are each rejected, and the
    // message quotes the name exactly as typed.
    const char* names[] = {"../escape", "sub/a", "sub\\a", "..", "."};
    for (const char* name : names) {
        // Cleared for each name so that expectOneMessage sees only this name's message.
        platform.messages.clear();
        saveAs(QString::fromUtf8(name));
        expectOneMessage(QStringLiteral("导出xml失败！\n“%1”不能用作工程名。").arg(QString::fromUtf8(name)),
                         MessageIcon::Error);
    }
    // Checked once after the loop over the whole temp folder, so none of the rejected names left a
    // file anywhere.
    EXPECT_TRUE(FilesUnder(temp.path()).isEmpty());
}

// Whatever project is open, a save writes the design the user is looking at,
// as a project of its kind, which is then the open project.
TEST_F(SaveProjectTest, SaveWritesTheDesignOnShowAsAProjectOfItsKind)
{
    // Tab index 2 shows the ripple page. The save follows the tab shown, not the kind of the open
    // project.
    window->c.designTabs->setCurrentIndex(2);
    saveAs(QStringLiteral("a"));
    EXPECT_FALSE(QFile::exists(background("a.ini")));
    EXPECT_EQ(ReadProfileString(ripple("a.ini"), QStringLiteral("类型"), QStringLiteral("1"), {}),
              QStringLiteral("2"));
    // A default RippleDesign gives the expected colour, because the page was never edited.
    EXPECT_EQ(ReadProfileString(ripple("a.ini"), QStringLiteral("xml_1"), QStringLiteral("1"), {}),
              QString::number(RippleDesign().rippleColour));
    EXPECT_EQ(window->document->projectKind(), DesignKind::Ripple);
    EXPECT_EQ(window->document->projectFile(), ripple("a.ini"));
    // The window title then carries the saved path after the fixed prefix.
    EXPECT_EQ(ShownTitle(*window), QStringLiteral("TinterraV2.0.1-") + ripple("a.ini"));
}

TEST_F(SaveProjectTest, AnyFailedWriteIsReported)
{
    // The kind's folder is gone: the first write fails already.
    ASSERT_TRUE(QDir(window->state.BackgroundFolder).removeRecursively());
    saveAs(QStringLiteral("a"));
    // The message names the failing path with native separators, followed by the reason.
    expectOneMessage(QStringLiteral("导出xml失败！\n不能写入 %1：文件夹不存在")
                         .arg(QDir::toNativeSeparators(background("a.ini"))),
                     MessageIcon::Error);
    // A folder in the file's place.
    platform.messages.clear();
    ShowPage(*window, DesignKind::Click);
    // A directory named b.ini makes the target path exist without being a plain file.
    ASSERT_TRUE(QDir().mkpath(click("b.ini")));
    saveAs(QStringLiteral("b"));
    expectOneMessage(QStringLiteral("导出xml失败！\n不能写入 %1：不是普通文件")
                         .arg(QDir::toNativeSeparators(click("b.ini"))),
                     MessageIcon::Error);
    // Neither failure asked whether to replace the existing path.
    EXPECT_TRUE(platform.questions.empty());
    // A failed save leaves the open project as it was.
    EXPECT_TRUE(window->document->projectFile().isEmpty());
}

TEST_F(SaveProjectTest, SavingOverAForeignFileKeepsItsOtherEntries)
{
    // The existing file mixes a comment line, a foreign section with spaced keys, LF endings, and
    // a GBK section whose name and key are padded. It also holds a key 3 that the save never
    // writes.
    const QByteArray messy =
        "; hand-written\n[Tool]\nName = Other\n\n" + *ToGbk(QStringLiteral("[ 角度 ]\n 1 = 9\n3=keep\n"));
    QFile file(background("m.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(messy);
    file.close();

    // What writing the entries one by one would give.
    const QString oneByOne = background("one-by-one.ini");
    // The reference copy is written entry by entry with WriteProfileString. The save must give
    // exactly those bytes: known keys replaced, unknown sections and keys kept.
    ASSERT_TRUE(QFile::copy(background("m.ini"), oneByOne));
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } entries[] = {
        {"类型", "1", "0"},      {"角度", "1", "0"},        {"角度", "2", "0"},  {"渐变角度", "1", "0"},
        {"边框", "1", "0"},      {"阴影", "1", "0"},        {"中色", "1", "0"},  {"xml_1", "1", "65280"},
        {"xml_2", "1", "57472"}, {"xml_3", "1", "8445952"}, {"xml_4", "1", "0"}, {"xml_5", "1", "12632256"},
    };
    for (const auto& e : entries)
        ASSERT_TRUE(WriteProfileString(oneByOne, QString::fromUtf8(e.section), QString::fromUtf8(e.key),
                                       QString::fromUtf8(e.value)));

    // The file already exists, so the save asks whether to replace it. Yes lets it go on.
    platform.questionAnswers.push_back(Answer::Yes); // replace it
    saveAs(QStringLiteral("m"));
    const QByteArray saved = FileBytes(background("m.ini"));
    EXPECT_EQ(saved, FileBytes(oneByOne));
    const ProfileFile reread = ProfileFile::fromBytes(saved);
    // The lookup ignores case, since tool and name find [Tool] and Name.
    EXPECT_EQ(reread.read(QStringLiteral("tool"), QStringLiteral("name"), {}), QStringLiteral("Other"));
    EXPECT_EQ(reread.read(QStringLiteral("角度"), QStringLiteral("3"), {}), QStringLiteral("keep"));
    // The padded key 1 was matched and overwritten, while key 3 survived untouched.
    EXPECT_EQ(reread.read(QStringLiteral("角度"), QStringLiteral("1"), {}), QStringLiteral("0"));
    // The untouched lines keep their text but are rewritten with CRLF endings.
    EXPECT_TRUE(saved.startsWith("; hand-written\r\n[Tool]\r\nName = Other\r\n\r\n"));
}

// A link planted in a projects folder never makes a save write outside it;
// a link to another project in the folder is saved through as before.
TEST_F(SaveProjectTest, ALinkLeadingOutOfTheFolderIsRefused)
{
    // The target lies in the temp folder, outside every project folder.
    const QString outside = temp.filePath(QStringLiteral("outside.ini"));
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    // The link has exactly the name the save will build, so saving planted would write through it.
    ASSERT_TRUE(QFile::link(outside, background("planted.ini")));
    saveAs(QStringLiteral("planted"));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(platform.messages[0].text.contains(QStringLiteral("指向工程文件夹以外的链接")))
        << platform.messages[0].text.toStdString();
    // The outside file keeps its bytes and no replace question was asked, so the refusal comes
    // before any confirmation.
    EXPECT_EQ(FileBytes(outside), QByteArray("keep me"));
    EXPECT_TRUE(platform.questions.empty());
    EXPECT_TRUE(window->document->projectFile().isEmpty()) << "nothing was saved";

    // A normal project is saved first and then linked under another name inside the same folder.
    // Saving through that link asks to replace and succeeds.
    saveAs(QStringLiteral("inside"));
    ASSERT_TRUE(QFile::link(background("inside.ini"), background("alias.ini")));
    platform.messages.clear();
    platform.questionAnswers.push_back(Answer::Yes);
    saveAs(QStringLiteral("alias"));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Information);
}

TEST_F(SaveProjectTest, AnExportNeverReplacesTheOpenProject)
{
    saveAs(QStringLiteral("mine"));
    const QByteArray saved = FileBytes(background("mine.ini"));
    platform.messages.clear();
    // The file dialog is answered with the open project's own path.
    platform.fileDialogAnswers.push_back(background("mine.ini"));
    window->projectActions->exportDesign(DesignKind::Background);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.contains(QStringLiteral("这是打开的工程文件")))
        << platform.messages[0].text.toStdString();
    // The export was refused with a message, and the file still holds the bytes the save wrote.
    EXPECT_EQ(FileBytes(background("mine.ini")), saved);
}
