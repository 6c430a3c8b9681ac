// Under English, no Chinese is left in what the windows, their dialogs and
// the messages of the program show.
#include "app/border_style_dialog.h"
#include "app/corner_radii_dialog.h"
#include "app/help.h"
#include "app/interface_language.h"
#include "app/live_feedback.h"
#include "app/new_project_dialog.h"
#include "app/project_folders.h"
#include "app/projects_window.h"
#include "app/xml_view.h"
#include "support/window_actions.h"
#include "support/window_fixture.h"
#include "widgets/canvas_widget.h"
#include "widgets/status_bar.h"
#include "widgets/tab_control.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTreeWidget>
#include <string>
#include <vector>

namespace {

bool HasCjk(const QString& text)
{
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        // Ideographs, CJK punctuation and full-width forms.
        if ((u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3000 && u <= 0x303F) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

// Every text a person can see on a widget and its children, each labelled
// with where it was found.
class ShownTexts {
public:
    void add(const QString& where, const QString& text)
    {
        texts.push_back({where, text});
        if (!text.isEmpty())
            ++nonEmpty;
    }

    void walk(const QWidget* root)
    {
        std::vector<const QWidget*> widgets = {root};
        for (const QWidget* child : root->findChildren<QWidget*>())
            widgets.push_back(child);
        for (const QWidget* widget : widgets) {
            const QString name = widget->objectName().isEmpty() ? QString::fromUtf8(widget->metaObject()->className())
                                                                : widget->objectName();
            add(name + QStringLiteral(" title"), widget->windowTitle());
            add(name + QStringLiteral(" tooltip"), widget->toolTip());
            if (const auto* label = qobject_cast<const QLabel*>(widget))
                add(name, label->text());
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                add(name, button->text());
            if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
                add(name + QStringLiteral(" placeholder"), edit->placeholderText());
            if (const auto* editor = qobject_cast<const QPlainTextEdit*>(widget))
                add(name, editor->toPlainText());
            if (const auto* box = qobject_cast<const QComboBox*>(widget))
                for (int i = 0; i < box->count(); ++i)
                    add(name + QStringLiteral(" item"), box->itemText(i));
            if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
                for (int i = 0; i < tabs->count(); ++i) {
                    add(name + QStringLiteral(" tab"), tabs->tabText(i));
                    add(name + QStringLiteral(" tab tooltip"), tabs->tabToolTip(i));
                }
            if (const auto* tree = qobject_cast<const QTreeWidget*>(widget))
                for (int i = 0; i < tree->columnCount(); ++i)
                    add(name + QStringLiteral(" header"), tree->headerItem()->text(i));
            if (const auto* bar = qobject_cast<const StatusBar*>(widget))
                for (int i = 0; i < bar->paneCount(); ++i)
                    add(name + QStringLiteral(" pane"), bar->paneText(i));
            for (const QAction* action : widget->actions()) {
                add(name + QStringLiteral(" action"), action->text());
                add(name + QStringLiteral(" action tooltip"), action->toolTip());
            }
        }
    }

    // The texts that still hold Chinese, one per line.
    std::string chinese() const
    {
        std::string found;
        for (const auto& [where, text] : texts)
            if (HasCjk(text))
                found += (where + QStringLiteral(": ") + text + QLatin1Char('\n')).toStdString();
        return found;
    }

    std::vector<std::pair<QString, QString>> texts;
    int nonEmpty = 0;
};

class EnglishInterface : public WindowTest {
protected:
    void SetUp() override
    {
        language = InterfaceLanguage::English;
        // The eyedropper's refusal is shown too: no screen reading, no portal.
        platform.screenCanBeRead = false;
        WindowTest::SetUp();
        ASSERT_TRUE(languageLoaded);
        settle();
    }
};

} // namespace

TEST_F(EnglishInterface, TheMainWindowWithEveryPageAndList)
{
    ShownTexts shown;
    // The page a list shows depends on the tab: the pick targets of each page.
    for (int page = 0; page < 3; ++page) {
        window->c.designTabs->setCurrentIndex(page);
        settle();
        shown.walk(window.get());
    }
    EXPECT_EQ(shown.chinese(), "");
    // Not a walk of empty widgets: the captions were there to be seen.
    EXPECT_GT(shown.nonEmpty, 80);
    EXPECT_FALSE(window->c.eyedropper->isEnabled());
    EXPECT_FALSE(window->c.eyedropper->toolTip().isEmpty());
}

TEST_F(EnglishInterface, TheProjectsWindowNewProjectDialogAndXmlView)
{
    ShownTexts shown;
    window->runToolbarAction(ToolbarAction::ListProjects);
    ASSERT_NE(window->projectsWindow, nullptr);
    shown.walk(window->projectsWindow);
    window->runToolbarAction(ToolbarAction::NewProject);
    ASSERT_NE(window->newProjectDialog, nullptr);
    shown.walk(window->newProjectDialog);

    // Each page's documents, and the refusal of a ripple name that leaves the desktop.
    window->live->showXmlView();
    for (int page = 0; page < 3; ++page) {
        window->c.designTabs->setCurrentIndex(page);
        settle();
        shown.walk(window->live->xmlView());
    }

    EXPECT_EQ(shown.chinese(), "");
    EXPECT_GT(shown.nonEmpty, 20);
}

TEST_F(EnglishInterface, TheShapeOptionDialogs)
{
    ShownTexts shown;
    CornerRadiiDialog corners(CornerRadii{8, 12, 16, 28}, window.get());
    shown.walk(&corners);
    BorderStyleDialog border(BorderStyle{3, 4, 2}, window.get());
    shown.walk(&border);
    EXPECT_EQ(shown.chinese(), "");
    // Titles, the four corners' captions, the three border captions and the buttons.
    EXPECT_GT(shown.nonEmpty, 10);
}

TEST_F(EnglishInterface, MessagesPromptsFiltersAndStatusTexts)
{
    ShownTexts shown;
    window->runToolbarAction(ToolbarAction::Help);

    // An export with a name Android refuses: its status text carries the note.
    platform.fileDialogAnswers.push_back(temp.filePath(QStringLiteral("Bad Name.xml")));
    ExportBackground(*window);
    shown.add(QStringLiteral("status after export"), window->c.statusBar->paneText(1));
    // A ripple file with no name fails with a message.
    platform.fileDialogAnswers.push_back(temp.filePath(QStringLiteral(".xml")));
    ExportRipple(*window);

    // A save that works, one per kind, and one that fails.
    for (const DesignKind kind : {DesignKind::Background, DesignKind::Click}) {
        ShowPage(*window, kind);
        platform.inputAnswers.push_back(QStringLiteral("saved"));
        SaveProject(*window);
    }
    platform.inputAnswers.push_back(QStringLiteral("a/b"));
    SaveProject(*window);
    // The working folders keep their Chinese names in any language; the text around the path may not.
    const QString saved = ProjectPath(ProjectFolder(window->state, DesignKind::Click), QStringLiteral("saved"));
    ASSERT_TRUE(window->c.statusBar->paneText(1).contains(QDir::toNativeSeparators(saved)));
    shown.add(QStringLiteral("status after save"),
              window->c.statusBar->paneText(1).remove(QDir::toNativeSeparators(saved)));
    shown.add(QStringLiteral("project pane"), window->c.statusBar->paneText(2));

    // A drawable that opens with notes, one that is refused, one that cannot be read.
    OpenChosenFile(*window,
                   writeFile("see_through.xml", "<shape xmlns:android=\"http://schemas.android.com/apk/res/android\">\n"
                                                "  <solid android:color=\"#80FF0000\"/>\n"
                                                "  <stroke android:width=\"2.5dp\" android:color=\"@color/nope\"/>\n"
                                                "</shape>\n"));
    OpenChosenFile(*window, writeFile("oval.xml", "<shape xmlns:android=\"http://schemas.android.com/apk/res/android\""
                                                  " android:shape=\"oval\"/>\n"));
    OpenChosenFile(*window, temp.filePath(QStringLiteral("missing.xml")));
    platform.fileDialogAnswers.push_back(std::nullopt);
    RunOpenProjectCommand(*window);
    // A project that cannot be read; saving over another project; changes about to be lost.
    OpenChosenFile(*window, temp.filePath(QStringLiteral("missing.ini")));
    // The click design goes back to its own file unasked; the background, opened from a drawable, asks.
    ShowPage(*window, DesignKind::Click);
    platform.inputAnswers.push_back(QStringLiteral("saved"));
    SaveProject(*window);
    ShowPage(*window, DesignKind::Background);
    platform.inputAnswers.push_back(QStringLiteral("saved"));
    SaveProject(*window);
    window->c.background->borderCheck->click();
    OpenChosenFile(*window, temp.filePath(QStringLiteral("missing.ini")));
    window->projectActions->saveAs();
    ASSERT_EQ(platform.questions.size(), 2u);
    for (const ScriptedPlatform::QuestionShown& question : platform.questions)
        shown.add(QStringLiteral("question"), question.text);

    ASSERT_EQ(platform.messages.size(), 10u);
    for (const ScriptedPlatform::MessageShown& message : platform.messages) {
        shown.add(QStringLiteral("message title"), message.title);
        shown.add(QStringLiteral("message"), message.text);
    }
    for (const ScriptedPlatform::InputShown& input : platform.inputs) {
        shown.add(QStringLiteral("input title"), input.title);
        shown.add(QStringLiteral("input prompt"), input.prompt);
    }
    for (const ScriptedPlatform::FileDialogShown& dialog : platform.fileDialogs)
        shown.add(QStringLiteral("file filter"), dialog.settings.filter);
    EXPECT_EQ(shown.chinese(), "");
    EXPECT_EQ(shown.nonEmpty, static_cast<int>(shown.texts.size()));
}
