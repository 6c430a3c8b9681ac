// Binding colours to colour resource names in the window: each picker's menu,
// the colour names' window and the night preview.
#include "app/colour_bindings.h"
#include "app/colours_view.h"
#include "app/live_feedback.h"
#include "app/toolbar_dispatch.h"
#include "app/xml_view.h"
#include "design/colour_names.h"
#include "design/design_document.h"
#include "support/colour_near.h"
#include "support/folder_snapshot.h"
#include "support/window_fixture.h"
#include "widgets/canvas_widget.h"
#include "widgets/colour_picker.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

namespace {

// Object names and typed answers in these tests are UTF-8 literals; this turns one into a QString.
QString S(const char* text)
{
    return QString::fromUtf8(text);
}

// Searches the actions attached to the picker by object name and returns nullptr when none
// matches.
QAction* MenuAction(ColourPicker* picker, const char* name)
{
    for (QAction* action : picker->actions())
        if (action->objectName() == S(name))
            return action;
    return nullptr;
}

class ColourNamesWindow : public WindowTest {
protected:
    ColourPicker* picker(const char* name) { return control<ColourPicker>(S(name)); }
    // Returned by reference. A copy must be taken wherever a value from before an edit is needed.
    const BackgroundDesign& background() { return window->document->get<BackgroundDesign>(); }

    // Binds the picker's colour to the name through its menu, typing the name.
    void bind(const char* pickerName, const char* typed)
    {
        // The typed name is queued before the action is triggered, so the question the action asks
        // is answered with it.
        platform.inputAnswers.push_back(S(typed));
        QAction* action = MenuAction(picker(pickerName), "绑定颜色名");
        ASSERT_NE(action, nullptr);
        action->trigger();
    }

    ColoursView* openView()
    {
        // processEvents lets the click take effect before the view is fetched from the window's
        // colour bindings.
        control<QToolButton>(S("颜色名按钮"))->click();
        QCoreApplication::processEvents();
        return window->colourBindings->view();
    }
};

} // namespace

TEST_F(ColourNamesWindow, APickersMenuBindsItsColourAndItsMarkShowsIt)
{
    settle();
    // The padding around "brand" must be trimmed: slot 0, the start colour of picker xml_1, is
    // bound to plain "brand".
    bind("颜色选择器_xml_1", "  brand  ");
    ASSERT_EQ(platform.inputs.size(), 1u);
    EXPECT_EQ(SlotName(background(), 0), S("brand"));
    EXPECT_EQ(picker("颜色选择器_xml_1")->boundName(), S("brand"));
    EXPECT_TRUE(picker("颜色选择器_xml_1")->toolTip().contains(S("@color/brand")));
    EXPECT_TRUE(MenuAction(picker("颜色选择器_xml_1"), "取消绑定颜色名")->isEnabled());
    EXPECT_FALSE(MenuAction(picker("颜色选择器_xml_3"), "取消绑定颜色名")->isEnabled());
    EXPECT_TRUE(window->document->isModified());

    // A second colour bound to the name takes its value, and the two move together.
    bind("颜色选择器_xml_3", "brand");
    // Binding picker xml_3 (slot 2, the end colour) to a name already in use copies that name's
    // value into it.
    EXPECT_EQ(background().endColour, background().startColour);
    // One queued colour answers the click's colour dialog. Both slots bound to "brand", and picker
    // xml_1's display, take it.
    platform.colourAnswers.push_back(ColourFromRgb(0x11, 0x22, 0x33));
    QTest::mouseClick(picker("颜色选择器_xml_3"), Qt::LeftButton);
    EXPECT_EQ(background().startColour, ColourFromRgb(0x11, 0x22, 0x33));
    EXPECT_EQ(picker("颜色选择器_xml_1")->colour(), ColourFromRgb(0x11, 0x22, 0x33));

    // Each step undoes on its own: the colour, then the second binding.
    window->document->history(DesignKind::Background)->undo();
    window->document->history(DesignKind::Background)->undo();
    EXPECT_EQ(SlotName(background(), 2), QString());
    EXPECT_EQ(picker("颜色选择器_xml_3")->boundName(), QString());

    // Unbinding the last colour removes the name itself, leaving no names.
    MenuAction(picker("颜色选择器_xml_1"), "取消绑定颜色名")->trigger();
    EXPECT_TRUE(background().names.empty());
}

TEST_F(ColourNamesWindow, ANameThatCannotBeOneIsRefusedAndNothingChanges)
{
    settle();
    // Each typed name breaks a naming rule: a capital letter, a leading digit, a reserved word, a
    // hyphen.
    for (const char* typed : {"Brand", "2nd", "class", "brand-color"}) {
        SCOPED_TRACE(typed);
        const std::size_t before = platform.messages.size();
        bind("颜色选择器_xml_2", typed);
        // Each refusal shows exactly one error message, and that message quotes what was typed.
        ASSERT_EQ(platform.messages.size(), before + 1);
        EXPECT_TRUE(platform.messages.back().text.contains(S(typed)));
        EXPECT_EQ(platform.messages.back().icon, MessageIcon::Error);
    }
    // Cancelling the question asks nothing more.
    platform.inputAnswers.push_back(std::nullopt);
    MenuAction(picker("颜色选择器_xml_2"), "绑定颜色名")->trigger();
    EXPECT_TRUE(background().names.empty());
    // An empty history shows that neither the refused names nor the cancel left an undo step.
    EXPECT_EQ(window->document->history(DesignKind::Background)->count(), 0);
}

TEST_F(ColourNamesWindow, TheNamesWindowRenamesRecoloursAndUnbinds)
{
    settle();
    bind("颜色选择器_xml_1", "brand");
    bind("颜色选择器_xml_4", "edge");
    ColoursView* view = openView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isVisible());
    ASSERT_EQ(view->table->rowCount(), 2);
    EXPECT_EQ(view->nameAt(0), S("brand"));
    EXPECT_FALSE(view->hint->isVisible());

    // A rename as the user types it in the name's cell.
    view->table->item(0, ColoursView::NameColumn)->setText(S("primary"));
    QCoreApplication::processEvents();
    EXPECT_EQ(SlotName(background(), 0), S("primary"));
    EXPECT_EQ(view->nameAt(0), S("primary"));
    // A name that cannot be one is refused and the cell shows the old one again.
    view->table->item(0, ColoursView::NameColumn)->setText(S("Primary Colour"));
    QCoreApplication::processEvents();
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_EQ(view->table->item(0, ColoursView::NameColumn)->text(), S("primary"));
    EXPECT_EQ(SlotName(background(), 0), S("primary"));

    // Day and night values from the row's pickers.
    auto* night = view->findChild<ColourPicker*>(S("颜色名视图_夜间_0"));
    ASSERT_NE(night, nullptr);
    platform.colourAnswers.push_back(ColourFromRgb(0x10, 0x10, 0x40));
    QTest::mouseClick(night, Qt::LeftButton);
    EXPECT_EQ(NamesOf(AnyDesign(background())).at(0).night, ColourFromRgb(0x10, 0x10, 0x40));
    // Row 1 is "edge", bound to picker xml_4. Its day value writes through to the border colour.
    auto* day = view->findChild<ColourPicker*>(S("颜色名视图_日间_1"));
    platform.colourAnswers.push_back(ColourFromRgb(0xAA, 0, 0));
    QTest::mouseClick(day, Qt::LeftButton);
    EXPECT_EQ(background().borderColour, ColourFromRgb(0xAA, 0, 0));

    // Unbinding row 1 frees slot 3 and drops the row from the table.
    view->findChild<QPushButton*>(S("颜色名视图_取消绑定_1"))->click();
    EXPECT_EQ(SlotName(background(), 3), QString());
    EXPECT_EQ(view->table->rowCount(), 1);

    // The window follows the page on show.
    window->c.designTabs->setCurrentIndex(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->table->rowCount(), 0);
    EXPECT_TRUE(view->hint->isVisible());
}

TEST_F(ColourNamesWindow, TheNightSwitchPaintsNightValues)
{
    settle();
    bind("颜色选择器_xml_1", "brand");
    // WithNightColour returns a new design, which edit() applies to the document.
    AnyDesign withNight = WithNightColour(background(), S("brand"), ColourFromRgb(0x20, 0x20, 0x20));
    window->document->edit(withNight);
    QCoreApplication::processEvents();
    const Canvas& canvas = window->c.preview->canvas();
    // With the night switch off, the named start colour paints its day value.
    EXPECT_TRUE(ColoursNear(canvas.pixel(0, 100), background().startColour));

    auto* night = control<QToolButton>(S("夜间预览"));
    night->click();
    EXPECT_TRUE(window->live->nightPreview());
    EXPECT_TRUE(ColoursNear(canvas.pixel(0, 100), ColourFromRgb(0x20, 0x20, 0x20)));
    // Colours without a name keep their one value.
    EXPECT_TRUE(ColoursNear(canvas.pixel(canvas.width() - 1, 100), background().endColour));
    // A second click turns night preview off again.
    night->click();
    EXPECT_TRUE(ColoursNear(canvas.pixel(0, 100), background().startColour));
}

TEST_F(ColourNamesWindow, TheNewButtonsAreWhereTheyCanBeClicked)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    for (const char* name : {"夜间预览", "颜色名按钮"}) {
        auto* button = control<QToolButton>(S(name));
        ASSERT_NE(button, nullptr) << name;
        const QPoint centre = button->mapTo(window.get(), button->rect().center());
        // childAt returning the button at its own centre shows that no other widget covers it.
        EXPECT_EQ(window->childAt(centre), button) << name;
        EXPECT_FALSE(button->toolTip().isEmpty()) << name;
    }
}

namespace {

// A name the open drawable's app already defines: the user chooses which value stays.
TEST_F(ColourNamesWindow, BindingANameTheAppDefinesAsksWhichValueStays)
{
    settle();
    // A minimal app layout whose colors.xml already defines brand_primary as #3366CC, beside a
    // drawable whose start colour is #FF0000.
    ASSERT_TRUE(QDir(temp.path()).mkpath(S("app/res/drawable")));
    ASSERT_TRUE(QDir(temp.path()).mkpath(S("app/res/values")));
    writeFile("app/res/values/colors.xml",
              "<resources>\n    <color name=\"brand_primary\">#3366CC</color>\n</resources>\n");
    const QString drawable =
        writeFile("app/res/drawable/bg.xml",
                  "<shape xmlns:android=\"http://schemas.android.com/apk/res/android\">\n"
                  "    <gradient android:startColor=\"#FF0000\" android:endColor=\"#00FF00\" android:angle=\"0\"/>\n"
                  "</shape>\n");
    // Yes keeps the app's value, No keeps the design's value but still binds the name, and Cancel
    // binds nothing.
    const struct {
        Answer answer;
        QString name;            // bound afterwards
        ColourValue startColour; // afterwards
    } cases[] = {
        {Answer::Yes, S("brand_primary"), ColourFromRgb(0x33, 0x66, 0xCC)},
        {Answer::No, S("brand_primary"), ColourFromRgb(0xFF, 0, 0)},
        {Answer::Cancel, QString(), ColourFromRgb(0xFF, 0, 0)},
    };
    for (const auto& c : cases) {
        // Reopening over a modified document asks whether to keep the changes; Discard is queued
        // to answer that first.
        if (window->document->isModified())
            platform.questionAnswers.push_back(Answer::Discard);
        // The drawable is reopened for each case, so every answer starts from the red start
        // colour.
        ASSERT_TRUE(window->projectActions->openFile(drawable));
        ASSERT_EQ(background().startColour, ColourFromRgb(0xFF, 0, 0));
        platform.questions.clear();
        platform.questionAnswers.push_back(c.answer);
        bind("颜色选择器_xml_1", "brand_primary");
        ASSERT_EQ(platform.questions.size(), 1u);
        // The question shows both competing values.
        EXPECT_TRUE(platform.questions[0].text.contains(S("#3366CC"))) << platform.questions[0].text.toStdString();
        EXPECT_TRUE(platform.questions[0].text.contains(S("#FF0000")));
        EXPECT_EQ(SlotName(background(), 0), c.name);
        EXPECT_EQ(background().startColour, c.startColour);
    }
    // A name the app does not define, or that already has this value, asks nothing.
    platform.questions.clear();
    bind("颜色选择器_xml_2", "brand_secondary");
    EXPECT_TRUE(platform.questions.empty());
    EXPECT_EQ(SlotName(background(), 1), S("brand_secondary"));
}

TEST_F(ColourNamesWindow, RenamingToANameInUseAsksBeforeMerging)
{
    settle();
    bind("颜色选择器_xml_1", "brand");
    bind("颜色选择器_xml_4", "edge");
    // A night value on "edge" gives the merge more to change.
    window->document->edit(WithNightColour(AnyDesign(background()), S("edge"), ColourFromRgb(0, 0, 0x40)));
    const BackgroundDesign before = background();
    // The start and border colours must differ, or a merge could not be seen.
    ASSERT_NE(before.startColour, before.borderColour);
    ColoursView* view = openView();
    ASSERT_NE(view, nullptr);
    // The table's row order is not assumed, so the row holding "edge" is looked up.
    const int edgeRow = view->nameAt(0) == S("edge") ? 0 : 1;

    // No (as Escape answers): nothing merges, the cell shows the old name.
    view->table->item(edgeRow, ColoursView::NameColumn)->setText(S("brand"));
    QCoreApplication::processEvents();
    ASSERT_EQ(platform.questions.size(), 1u);
    EXPECT_TRUE(platform.questions[0].text.contains(S("brand")));
    EXPECT_EQ(platform.questions[0].defaultAnswer, Answer::No);
    EXPECT_EQ(background(), before);
    EXPECT_EQ(view->table->item(edgeRow, ColoursView::NameColumn)->text(), S("edge"));

    // On Yes, slot 3 (the border) is renamed to "brand" and takes the value that "brand" already
    // had.
    platform.questionAnswers.push_back(Answer::Yes);
    view->table->item(edgeRow, ColoursView::NameColumn)->setText(S("brand"));
    QCoreApplication::processEvents();
    EXPECT_EQ(SlotName(background(), 3), S("brand"));
    EXPECT_EQ(background().borderColour, before.startColour);
}

class ColourNamesExport : public ColourNamesWindow {
protected:
    // A background whose start colour is "brand", dark blue at night.
    void nameColours()
    {
        // Slot 0 is the start colour of a default background.
        AnyDesign d = WithColourBound(BackgroundDesign{}, 0, S("brand"));
        d = WithNightColour(d, S("brand"), ColourFromRgb(0, 0, 0x40));
        window->document->edit(d);
    }
    QString file(const char* relative) { return temp.filePath(S(relative)); }
};

} // namespace

TEST_F(ColourNamesExport, IntoAResFolderTheColoursGoBesideTheDrawable)
{
    nameColours();
    ASSERT_TRUE(QDir(temp.path()).mkpath(S("app/res/drawable")));
    platform.fileDialogAnswers.push_back(file("app/res/drawable/bg.xml"));
    window->projectActions->exportDesign(DesignKind::Background);
    EXPECT_TRUE(platform.folderChoices.empty());
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(ReadFileBytes(file("app/res/drawable/bg.xml")).contains("android:startColor=\"@color/brand\""));
    // #00FF00 is the start colour the default background exports under "brand".
    EXPECT_TRUE(ReadFileBytes(file("app/res/values/colors.xml")).contains("<color name=\"brand\">#00FF00</color>"));
    EXPECT_TRUE(
        ReadFileBytes(file("app/res/values-night/colors.xml")).contains("<color name=\"brand\">#000040</color>"));
}

TEST_F(ColourNamesExport, ElsewhereTheUserChoosesTheResFolderOrWritesNothing)
{
    nameColours();
    ASSERT_TRUE(QDir(temp.path()).mkpath(S("out")));
    ASSERT_TRUE(QDir(temp.path()).mkpath(S("lib/res")));
    // Cancelled: not even the drawable is written.
    platform.fileDialogAnswers.push_back(file("out/bg.xml"));
    // nullopt cancels the folder choice.
    platform.folderAnswers.push_back(std::nullopt);
    window->projectActions->exportDesign(DesignKind::Background);
    ASSERT_EQ(platform.folderChoices.size(), 1u);
    EXPECT_EQ(platform.folderChoices[0].initialFolder, file("out"));
    EXPECT_FALSE(QFileInfo::exists(file("out/bg.xml")));

    platform.fileDialogAnswers.push_back(file("out/bg.xml"));
    // The chosen folder is used as the res folder, so values/colors.xml is written beneath it.
    platform.folderAnswers.push_back(file("lib/res"));
    window->projectActions->exportDesign(DesignKind::Background);
    EXPECT_TRUE(QFileInfo::exists(file("out/bg.xml")));
    EXPECT_TRUE(QFileInfo::exists(file("lib/res/values/colors.xml")));
}

TEST_F(ColourNamesExport, ARefusedColorsFileLeavesEveryFileAsItWas)
{
    nameColours();
    ASSERT_TRUE(QDir(temp.path()).mkpath(S("app/res/drawable")));
    ASSERT_TRUE(QDir(temp.path()).mkpath(S("app/res/values")));
    // A colors.xml whose root is not resources must be refused.
    const QByteArray notResources = "<?xml version=\"1.0\"?>\n<shape/>\n";
    writeFile("app/res/values/colors.xml", notResources);
    // "old" marks the drawable, so any rewrite of it would show.
    writeFile("app/res/drawable/bg.xml", "old");
    platform.fileDialogAnswers.push_back(file("app/res/drawable/bg.xml"));
    window->projectActions->exportDesign(DesignKind::Background);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.contains(S("colors.xml"))) << platform.messages[0].text.toStdString();
    EXPECT_EQ(ReadFileBytes(file("app/res/values/colors.xml")), notResources);
    EXPECT_EQ(ReadFileBytes(file("app/res/drawable/bg.xml")), QByteArray("old"));
    // Not even the night folder is created when the export is refused.
    EXPECT_FALSE(QFileInfo::exists(file("app/res/values-night")));
}

TEST_F(ColourNamesExport, TheXmlViewShowsTheColorsFilesTheExportWrites)
{
    nameColours();
    window->runToolbarAction(ToolbarAction::XmlView);
    XmlView* view = window->live->xmlView();
    ASSERT_NE(view, nullptr);
    QCoreApplication::processEvents();
    // The drawable comes first, followed by the day and night colors files.
    ASSERT_EQ(view->fileCount(), 3);
    EXPECT_EQ(view->fileName(1), S("values/colors.xml"));
    EXPECT_EQ(view->fileName(2), S("values-night/colors.xml"));

    ASSERT_TRUE(QDir(temp.path()).mkpath(S("app/res/drawable")));
    platform.fileDialogAnswers.push_back(file("app/res/drawable/bg.xml"));
    window->projectActions->exportDesign(DesignKind::Background);
    // After the export, each colors file shown in the view must match the written file byte for
    // byte.
    view->chooseFile(1);
    EXPECT_EQ(view->text().toUtf8(), ReadFileBytes(file("app/res/values/colors.xml")));
    view->chooseFile(2);
    EXPECT_EQ(view->text().toUtf8(), ReadFileBytes(file("app/res/values-night/colors.xml")));
}

// However little room the main window leaves beside it, or wherever a tool
// window was left, it opens wholly on the main window's screen.
TEST_F(ColourNamesWindow, ToolWindowsOpenWhollyOnTheScreen)
{
    const QRect area = window->screen()->availableGeometry();
    // Half of the main window hangs past the right edge of the screen, leaving little room beside
    // it.
    window->move(area.right() - window->width() / 2, area.top());
    ColoursView* view = openView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(area.contains(view->geometry())) << view->geometry().x() << "," << view->geometry().width();

    window->runToolbarAction(ToolbarAction::XmlView);
    ASSERT_NE(window->live->xmlView(), nullptr);
    EXPECT_TRUE(area.contains(window->live->xmlView()->geometry()));
}
