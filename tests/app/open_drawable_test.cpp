/*
 * Checks that a drawable XML or a project file reaches the designer both through the open command
 * and when dropped on the main window. The fixture's fake platform supplies the file dialog's
 * answer and records each dialog and message. Each test queues a path and acts on the window. It
 * then reads the page's design, the document's kind, the current tab, the preview canvas and the
 * recorded messages. Both helpers return only after the window has handled the open, so the checks
 * can follow them directly.
 */
#include "core/profile_file.h"
#include "design/drawable_document.h"
#include "design/project_format.h"
#include "support/window_actions.h"
#include "support/window_fixture.h"
#include "widgets/canvas_widget.h"
#include "widgets/tab_control.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

namespace {

class OpenDrawableTest : public WindowTest {
protected:
    void openFromToolbar(const QString& path)
    {
        // The answer is queued before the command runs, so the dialog the command shows takes this
        // path instead of waiting for a user.
        platform.fileDialogAnswers.push_back(path);
        RunOpenProjectCommand(*window);
    }
    void drop(const QString& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        // Enter and drop carry the same mime data holding one local file URL, and the window must
        // accept both events for the drop to count.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &dropped);
        EXPECT_TRUE(dropped.isAccepted());
        // The file opens once the drop is over, since opening may ask questions.
        QCoreApplication::processEvents();
    }
};

TEST_F(OpenDrawableTest, ChosenOrDroppedDrawablesOpenIntoTheirPageTabAndPreview)
{
    settle();
    // Each state is one flat colour, so the centre pixel shows which state's colour the preview
    // draws; the expected value below is not the pressed green.
    ClickDesign click;
    click.radiusDp = 0;
    click.pressed.start = click.pressed.centre = click.pressed.end = ColourFromRgb(0, 0xFF, 0);
    click.normal.start = click.normal.centre = click.normal.end = ColourFromRgb(0xFF, 0, 0);
    const QString clickPath = writeFile("button.xml", ClickDocument(click).toUtf8());
    RippleDesign ripple;
    ripple.radiusDp = 40;
    ripple.backgroundColour = ColourFromRgb(0x12, 0x34, 0x56);
    const QString ripplePath =
        writeFile("wave.xml", RippleDocumentsFor(ripple, QStringLiteral("wave")).ripple.toUtf8());

    // Starting on tab 0 makes the switch to the click page's tab 1 observable.
    window->c.designTabs->setCurrentIndex(0);
    openFromToolbar(clickPath);
    EXPECT_EQ(window->c.click->design(), click);
    EXPECT_EQ(window->document->projectKind(), DesignKind::Click);
    EXPECT_EQ(window->c.designTabs->currentIndex(), 1);
    const Canvas& canvas = window->c.preview->canvas();
    EXPECT_EQ(canvas.pixel(canvas.width() / 2, canvas.height() / 2), ColourValue(0x0000FF));
    // This is the filter the open command gives the shared dialog.
    EXPECT_EQ(platform.fileDialogs.back().settings.filter,
              QStringLiteral("xml配置文件（*.ini）|*.ini|Android drawable（*.xml）|*.xml"));

    // Opened while tab 1 is showing, the ripple file must move the tabs on to 2 and set the
    // document's kind.
    drop(ripplePath);
    EXPECT_EQ(window->c.ripple->design(), ripple);
    EXPECT_EQ(window->document->projectKind(), DesignKind::Ripple);
    EXPECT_EQ(window->c.designTabs->currentIndex(), 2);
    // Exactly the drawables the designer holds: no message.
    EXPECT_TRUE(platform.messages.empty());

    // A dropped project file opens as the open command opens it.
    BackgroundDesign background;
    // A non-default radius and border make a match show that the file's values arrived, rather
    // than defaults.
    background.radiusDp = 50;
    background.border = true;
    ProfileFile project;
    ASSERT_TRUE(WriteProject(project, background));
    const QString projectPath = temp.filePath(QStringLiteral("p.ini"));
    ASSERT_TRUE(project.save(projectPath));
    drop(projectPath);
    EXPECT_EQ(window->c.background->design(), background);
    EXPECT_EQ(window->c.designTabs->currentIndex(), 0);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(OpenDrawableTest, WhatChangedIsListedInOneMessage)
{
    const QString path = writeFile("hand.xml", "<shape xmlns:android=\"http://schemas.android.com/apk/res/android\">\n"
                                               "  <gradient android:startColor=\"#F00\" android:endColor=\"#00F\"\n"
                                               "      android:angle=\"100\"/>\n"
                                               "  <size android:width=\"10dp\"/>\n"
                                               "</shape>\n");
    // Starting on tab 2 means that landing on tab 0 proves the gradient shape was taken as a
    // background design.
    window->c.designTabs->setCurrentIndex(2);
    drop(path);
    EXPECT_EQ(window->c.designTabs->currentIndex(), 0);
    // The gradient angle 100 is taken as 90, which the page holds as BottomToTop. The message
    // reports that change and the ignored <size>, each by its line number in the XML.
    EXPECT_EQ(window->c.background->design().direction, Direction::BottomToTop);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("温馨提示:"));
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(platform.messages[0].text.toStdString(), "为了放进设计器，改动了这些地方：\n"
                                                       "第 3 行：渐变角度 100 改为 90\n"
                                                       "第 4 行：忽略了 <size>");
}

TEST_F(OpenDrawableTest, ARefusedFileShowsOneErrorAndChangesNothing)
{
    // The designer refuses a <vector> root.
    const QString path =
        writeFile("icon.xml", "<vector xmlns:android=\"http://schemas.android.com/apk/res/android\"/>");
    // A non-default click design on tab 1 gives the refused file something it could wrongly
    // overwrite.
    ClickDesign before;
    before.radiusDp = 45;
    window->c.click->setDesign(before);
    window->c.designTabs->setCurrentIndex(1);
    const QString title = ShownTitle(*window);
    openFromToolbar(path);
    drop(path);
    // There is one error for the toolbar open and one for the drop, and each names the refused
    // element.
    ASSERT_EQ(platform.messages.size(), 2u);
    for (const auto& message : platform.messages) {
        EXPECT_EQ(message.icon, MessageIcon::Error);
        EXPECT_TRUE(message.text.contains(QStringLiteral("<vector>"))) << message.text.toStdString();
    }
    EXPECT_EQ(window->c.click->design(), before);
    EXPECT_EQ(window->c.background->design(), BackgroundDesign());
    EXPECT_EQ(ShownTitle(*window), title);
    EXPECT_EQ(window->c.designTabs->currentIndex(), 1);
}

} // namespace
