/*
 * Checks the open-project command against project files for the three design kinds (0 background,
 * 1 click, 2 ripple). Some files are written by the app itself, others entry by entry through
 * WriteProfileString. The helpers in the anonymous namespace list each kind's stored controls in
 * entry order, give them fresh values and read them back as tagged strings. That lets a whole page
 * be saved, disturbed and compared after opening. Every open takes a queued dialog answer from the
 * fake platform, plus a queued question answer when the document holds unsaved edits.
 */
#include "app/project_folders.h"
#include "app/projects_window.h"
#include "core/profile_file.h"
#include "design/project_format.h"
#include "support/window_actions.h"
#include "support/window_fixture.h"
#include "widgets/canvas_widget.h"
#include "widgets/colour_picker.h"
#include "widgets/tab_control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>

namespace {

// The controls whose values a kind's project stores, in the order of its entries.
std::vector<QWidget*> ProjectControls(const MainControls& c, int kind)
{
    // Any kind other than 0, 1 or 2 yields an empty list, and the count check then compares that
    // empty list with the kind's entry list.
    std::vector<QWidget*> controls;
    if (kind == 0)
        controls = {c.background->radiusList,   c.background->cornerSetList, c.background->directionList,
                    c.background->borderCheck,  c.background->shadowCheck,   c.background->centreCheck,
                    c.background->startColour,  c.background->centreColour,  c.background->endColour,
                    c.background->borderColour, c.background->shadowColour};
    else if (kind == 1)
        controls = {c.click->radiusList,    c.click->cornerSetList, c.click->directionList, c.click->borderCheck,
                    c.click->normalStart,   c.click->normalCentre,  c.click->normalEnd,     c.click->pressedStart,
                    c.click->pressedCentre, c.click->pressedEnd,    c.click->normalBorder,  c.click->pressedBorder};
    else if (kind == 2)
        controls = {c.ripple->radiusList, c.ripple->rippleColour, c.ripple->backgroundColour};
    // This guards the order-sensitive helpers: a control added to a page's project entries but not
    // here makes the two counts differ.
    EXPECT_EQ(controls.size(), ClassicProjectEntries(kind).size()) << "kind " << kind;
    return controls;
}

// A value for each control of a kind that none of them starts with.
void SetDistinctValues(MainControls& c, int kind, int seed)
{
    // n is advanced before each control, so one call gives the controls seed+1, seed+2 and so on,
    // and a seed one higher moves every control by one step.
    int n = seed;
    // Checkboxes follow the parity of n, and colours are 0x010203 times n (n = 2 gives 0x020406).
    // Shifting the seed by one therefore flips every checkbox and changes every colour.
    for (QWidget* control : ProjectControls(c, kind)) {
        ++n;
        // Index 1 + n % (count - 1) stays within 1..count-1 and never picks index 0; for a
        // five-item list and n = 3 it is 1 + 3 % 4 = 4.
        if (auto* list = qobject_cast<QComboBox*>(control))
            list->setCurrentIndex(1 + n % (list->count() - 1));
        else if (auto* box = qobject_cast<QCheckBox*>(control))
            box->setChecked(n % 2 == 0);
        else if (auto* picker = qobject_cast<ColourPicker*>(control))
            picker->setColour(ColourValue(0x010203 * n));
    }
}

// Each value is tagged with its control's type and kept in entry order, so comparing two lists
// compares every control of the page one by one.
QStringList ValuesOf(const MainControls& c, int kind)
{
    QStringList values;
    for (QWidget* control : ProjectControls(c, kind)) {
        if (auto* list = qobject_cast<QComboBox*>(control))
            values << QStringLiteral("index %1").arg(list->currentIndex());
        else if (auto* box = qobject_cast<QCheckBox*>(control))
            values << QStringLiteral("checked %1").arg(box->isChecked());
        else if (auto* picker = qobject_cast<ColourPicker*>(control))
            values << QStringLiteral("colour %1").arg(picker->colour());
    }
    return values;
}

} // namespace

class OpenProjectTest : public WindowTest {
protected:
    // Writes each (section, key, value) triple in turn to one file in the temp folder and returns
    // its path; a failed write is reported but does not stop the test.
    QString writeProject(const char* name, std::initializer_list<std::array<const char*, 3>> entries)
    {
        const QString path = QDir(temp.path()).filePath(QString::fromUtf8(name));
        for (const auto& [section, key, value] : entries)
            EXPECT_TRUE(
                WriteProfileString(path, QString::fromUtf8(section), QString::fromUtf8(key), QString::fromUtf8(value)));
        return path;
    }

    void openFromToolbar(const QString& path)
    {
        // The queued path is what the open command's dialog returns.
        platform.fileDialogAnswers.push_back(path);
        RunOpenProjectCommand(*window);
    }
};

TEST_F(OpenProjectTest, EachKindComesBackAsSaved)
{
    settle();
    // For each kind, the test sets values and saves them with the kind's page shown. It then sets
    // other values and opens the saved file from a different tab.
    for (int kind = 0; kind < 3; ++kind) {
        SetDistinctValues(window->c, kind, kind * 7);
        const QStringList saved = ValuesOf(window->c, kind);
        ShowPage(*window, static_cast<DesignKind>(kind));
        const QString path =
            ProjectPath(ProjectFolder(window->state, static_cast<DesignKind>(kind)), QStringLiteral("p%1").arg(kind));
        ASSERT_TRUE(WriteProject(*window, static_cast<DesignKind>(kind), path));
        // A seed one higher changes every colour and checkbox, so the saved values can come back
        // only by loading the file.
        SetDistinctValues(window->c, kind, kind * 7 + 1);
        ASSERT_NE(ValuesOf(window->c, kind), saved);
        ShowPage(*window, DesignKind::Background);
        // (kind + 1) % 3 is never the kind's own tab, so the tab check after opening shows the
        // open switched it; for kind 2 the tab is 0.
        window->c.designTabs->setCurrentIndex((kind + 1) % 3);

        openFromToolbar(path);
        EXPECT_EQ(ValuesOf(window->c, kind), saved) << "kind " << kind;
        // The title is the app name, a dash and the opened path.
        EXPECT_EQ(ShownTitle(*window), QStringLiteral("TinterraV2.0.1-") + path);
        EXPECT_EQ(window->document->projectKind(), static_cast<DesignKind>(kind));
        EXPECT_EQ(window->c.designTabs->currentIndex(), kind);
    }
    // The shared dialog as the open command sets it.
    ASSERT_EQ(platform.fileDialogs.size(), 3u);
    // There is one dialog per open, so writing the three projects showed none; only the last
    // dialog's settings are read.
    const FileDialogSettings& settings = platform.fileDialogs.back().settings;
    EXPECT_EQ(settings.kind, FileDialogKind::Open);
    EXPECT_EQ(settings.filter, QStringLiteral("xml配置文件（*.ini）|*.ini|Android drawable（*.xml）|*.xml"));
    // The dialog starts in a Tinterra folder under the run folder and has ini as its default
    // extension.
    EXPECT_EQ(settings.initialFolder, QDir(platform.runFolder).filePath(QStringLiteral("Tinterra")));
    EXPECT_EQ(settings.defaultExtension, QStringLiteral("ini"));
}

TEST_F(OpenProjectTest, CancelChangesNothing)
{
    SetDistinctValues(window->c, 1, 2);
    const QStringList before = ValuesOf(window->c, 1);
    // An empty answer is what a cancelled dialog returns, so no file is opened.
    platform.fileDialogAnswers.push_back(std::nullopt);
    RunOpenProjectCommand(*window);
    EXPECT_EQ(platform.fileDialogs.size(), 1u);
    EXPECT_EQ(ShownTitle(*window), QStringLiteral("TinterraV2.0.1"));
    // The document keeps its starting kind, Background, and the click page keeps its values.
    EXPECT_EQ(window->document->projectKind(), DesignKind::Background);
    EXPECT_EQ(ValuesOf(window->c, 1), before);
}

TEST_F(OpenProjectTest, TheOpenedBorderIsPaintedOnTheOpenedTab)
{
    settle();
    // Green edge to edge with a red border on square corners, opened while the
    // other kind's page, whose border box is off, is on show.
    const QString background = writeProject("border0.ini", {{"类型", "1", "0"},
                                                            {"边框", "1", "1"},
                                                            {"xml_1", "1", "65280"},
                                                            {"xml_3", "1", "65280"},
                                                            {"xml_4", "1", "255"}});
    // 65280 is 0x00FF00 and 255 is 0x0000FF, the centre and edge values that the pixel checks
    // below expect from both files.
    const QString click = writeProject("border1.ini", {{"类型", "1", "1"},
                                                       {"边框", "1", "1"},
                                                       {"xml_1", "1", "65280"},
                                                       {"xml_1", "2", "65280"},
                                                       {"xml_1", "3", "65280"},
                                                       {"xml_3", "1", "255"}});
    const struct {
        QString path;
        int otherTab;
    } cases[] = {{background, 1}, {click, 0}};
    for (const auto& c : cases) {
        // Both pages' border boxes are cleared first, so a border on the canvas can come only from
        // the opened file's 边框 entry.
        window->c.background->borderCheck->setChecked(false);
        window->c.click->borderCheck->setChecked(false);
        window->c.designTabs->setCurrentIndex(c.otherTab);
        openFromToolbar(c.path);
        const Canvas& canvas = window->c.preview->canvas();
        // Column 0 at mid height lies on the border, and the centre lies on the fill.
        EXPECT_EQ(canvas.pixel(0, canvas.height() / 2), 0x0000FF) << c.path.toStdString();
        EXPECT_EQ(canvas.pixel(canvas.width() / 2, canvas.height() / 2), 0x00FF00) << c.path.toStdString();
    }
}

TEST_F(OpenProjectTest, UnknownKindChangesTitleAndModeOnly)
{
    // Kind 7 matches none of the three pages; its 角度 and colour entries are there to show that
    // nothing is applied.
    const QString path = writeProject("seven.ini", {{"类型", "1", "7"}, {"角度", "1", "5"}, {"xml_1", "1", "255"}});
    window->c.designTabs->setCurrentIndex(1);
    const QStringList before = ValuesOf(window->c, 0);
    openFromToolbar(path);
    EXPECT_EQ(ShownTitle(*window), QStringLiteral("TinterraV2.0.1-") + path);
    // No kind is taken, yet the title still shows the path.
    EXPECT_EQ(window->document->projectKind(), std::nullopt);
    EXPECT_EQ(ValuesOf(window->c, 0), before);
    EXPECT_EQ(window->c.designTabs->currentIndex(), 1);
}

// A project that cannot be read is reported, naming the file and why, and the
// open document stays as it was: nothing opens as a blank design.
TEST_F(OpenProjectTest, AMissingOrUnreadableFileIsReportedAndChangesNothing)
{
    SetDistinctValues(window->c, 0, 3);
    // The edited, modified document is what each failed open must leave intact.
    TakeControlsAsEdited(*window);
    window->c.designTabs->setCurrentIndex(2);
    const QString title = ShownTitle(*window);
    const QStringList before = ValuesOf(window->c, 0);
    // A directory with a project-like name must be refused as not a regular file.
    const QString folder = QDir(temp.path()).filePath(QStringLiteral("folder.ini"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // This file is one byte over ProfileFile::MaxFileSize.
    const QString big = writeFile("big.ini", QByteArray(ProfileFile::MaxFileSize + 1, 'x'));
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {QDir(temp.path()).filePath(QStringLiteral("gone.ini")), QStringLiteral("文件不存在")},
        {folder, QStringLiteral("不是普通文件")},
        {big, QStringLiteral("文件大于 1 MiB")},
    };
    for (const auto& c : cases) {
        platform.messages.clear();
        // Each open first asks about the unsaved edits. Answering Discard lets the open go on to
        // the file, so the file's error, not the question, decides the outcome.
        platform.questionAnswers.push_back(Answer::Discard);
        openFromToolbar(c.path);
        ASSERT_EQ(platform.messages.size(), 1u) << c.path.toStdString();
        EXPECT_EQ(platform.messages[0].icon, MessageIcon::Error);
        // The message gives the path with the system's separators, followed by the case's reason.
        EXPECT_EQ(platform.messages[0].text,
                  QStringLiteral("不能打开工程 %1：%2").arg(QDir::toNativeSeparators(c.path), c.reason));
        EXPECT_EQ(ValuesOf(window->c, 0), before);
        EXPECT_EQ(ShownTitle(*window), title);
        EXPECT_EQ(window->c.designTabs->currentIndex(), 2);
        // The document stays modified even though Discard was answered.
        EXPECT_TRUE(window->document->isModified());
    }
}

TEST_F(OpenProjectTest, IndicesOutsideTheirListLoadAsZero)
{
    // Every stored value is out of range, not a number, or too large; the expectations below show
    // how each one loads.
    const QString path = writeProject("odd.ini", {{"类型", "1", "1"},
                                                  {"角度", "1", "99"},
                                                  {"角度", "2", "-3"},
                                                  {"渐变角度", "1", "2.9"},
                                                  {"边框", "1", "yes"},
                                                  {"xml_1", "1", "-1"},
                                                  {"xml_1", "2", "16711680"},
                                                  {"xml_1", "3", "99999999999999999999999"}});
    // Distinct values are set first, so no loaded value can pass as a leftover of the defaults.
    SetDistinctValues(window->c, 1, 0);
    openFromToolbar(path);
    const MainControls& c = window->c;
    // 99 and -3 fall outside the radius and corner-set lists and load as index 0.
    EXPECT_EQ(c.click->radiusList->currentIndex(), 0);
    EXPECT_EQ(c.click->cornerSetList->currentIndex(), 0);
    // The text 2.9 loads as direction index 2.
    EXPECT_EQ(c.click->directionList->currentIndex(), 2);
    // The text yes is not read as checked.
    EXPECT_FALSE(c.click->borderCheck->isChecked());
    // -1 and the number too large for a 64-bit integer both load as 0xFFFFFF. 16711680, which is
    // 0xFF0000, loads unchanged.
    EXPECT_EQ(c.click->normalStart->colour(), 0xFFFFFF);
    EXPECT_EQ(c.click->normalCentre->colour(), 0xFF0000);
    EXPECT_EQ(c.click->normalEnd->colour(), 0xFFFFFF);
}

TEST_F(OpenProjectTest, OptionsFollowTheOpenedControls)
{
    settle();
    // 渐变角度 2 gives direction TopToBottom, 角度 key 2 sets the corner-set index, and 边框 1 turns the
    // border on.
    const QString background =
        writeProject("b.ini", {{"类型", "1", "0"}, {"渐变角度", "1", "2"}, {"角度", "2", "3"}, {"边框", "1", "1"}});
    openFromToolbar(background);
    const MainControls& c = window->c;
    EXPECT_EQ(c.background->design().direction, Direction::TopToBottom);
    // The border colour follows the opened border box, and after this open the shadow box is
    // disabled.
    EXPECT_TRUE(c.background->borderColour->isEnabled());
    EXPECT_FALSE(c.background->shadowCheck->isEnabled());
    // The pick targets are those of the background page, no longer the layout's "选中-" items.
    EXPECT_EQ(c.pickTargetList->count(), 5);
    EXPECT_EQ(c.pickTargetList->itemText(0), QStringLiteral("渐变颜色一"));

    // An export right after opening writes the opened direction.
    const QString xml = QDir(temp.path()).filePath(QStringLiteral("out.xml"));
    platform.fileDialogAnswers.push_back(xml);
    // The export reads the opened direction, so TopToBottom is written as android:angle 270.
    ExportBackground(*window);
    QFile written(xml);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("android:angle=\"270\"")) << xml.toStdString();

    // On the click page, direction index 3 is BottomToTop.
    const QString click = writeProject("c.ini", {{"类型", "1", "1"}, {"渐变角度", "1", "3"}, {"边框", "1", "1"}});
    openFromToolbar(click);
    EXPECT_EQ(c.click->design().direction, Direction::BottomToTop);
    // Both border colours follow the opened border box.
    EXPECT_TRUE(c.click->normalBorder->isEnabled());
    EXPECT_TRUE(c.click->pressedBorder->isEnabled());
    // The pick targets are those of the click page.
    EXPECT_EQ(c.pickTargetList->count(), 9);
    // The click page's list has a "-" item at index 3, and the selection starts again at index 0.
    EXPECT_EQ(c.pickTargetList->itemText(3), QStringLiteral("-"));
    EXPECT_EQ(c.pickTargetList->currentIndex(), 0);
}

TEST_F(OpenProjectTest, OpeningClosesTheProjectsWindow)
{
    // The projects window is opened first, and the QPointer shows when it is deleted.
    window->runToolbarAction(ToolbarAction::ListProjects);
    const QPointer<QWidget> projects = window->projectsWindow;
    ASSERT_TRUE(projects);
    const QString path = writeProject("c.ini", {{"类型", "1", "1"}});
    openFromToolbar(path);
    EXPECT_FALSE(window->projectsWindow);
    EXPECT_FALSE(projects->isVisible());
    // The window is closed and hidden at once, but it is deleted only when deferred deletions run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(projects);
    // Kind 1 in the file opens the click page.
    EXPECT_EQ(window->c.designTabs->currentIndex(), 1);
    EXPECT_EQ(ShownTitle(*window), QStringLiteral("TinterraV2.0.1-") + path);
}
