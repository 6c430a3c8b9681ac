#include "app/new_project_dialog.h"
#include "app/project_folders.h"
#include "core/profile_file.h"
#include "design/project_format.h"
#include "support/window_fixture.h"
#include "widgets/status_bar.h"

#include <QAction>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Saving, opening, creating and closing as a user meets them: nothing the
// user changed is lost without being asked, and what is saved is what is shown.
class DocumentLifecycle : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        settle();
    }

    QString project(DesignKind kind, const char* name) const
    {
        return ProjectPath(ProjectFolder(window->state, kind), QString::fromUtf8(name));
    }
    // A project file of the design, as a save writes it.
    QString writeProject(DesignKind kind, const char* name, const AnyDesign& design)
    {
        ProfileFile file;
        EXPECT_TRUE(WriteProject(file, design));
        const QString path = project(kind, name);
        EXPECT_TRUE(file.save(path));
        return path;
    }
    void save(std::optional<QString> name)
    {
        platform.inputAnswers.push_back(std::move(name));
        window->projectActions->save();
    }
    // A change the user makes on the background page.
    void changeRadius(int index)
    {
        QComboBox* list = window->c.background->radiusList;
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    QAction* shortcut(const QKeySequence& keys) const
    {
        for (QAction* action : window->QWidget::actions())
            if (action->shortcuts().contains(keys))
                return action;
        return nullptr;
    }
    void drop(const QString& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &enter);
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &dropped);
        QCoreApplication::processEvents();
    }
};

TEST_F(DocumentLifecycle, SavingOnTheClickTabMakesAClickProjectWhateverIsOpen)
{
    const QString background = writeProject(DesignKind::Background, "Btn-Bg", BackgroundDesign());
    ASSERT_TRUE(window->projectActions->openFile(background));
    ShowPage(*window, DesignKind::Click);
    save(QStringLiteral("Click1"));

    const QString click = project(DesignKind::Click, "Click1");
    EXPECT_EQ(ReadProfileString(click, QStringLiteral("类型"), QStringLiteral("1"), {}), QStringLiteral("1"));
    EXPECT_EQ(ReadProject(DesignKind::Click, *ProfileFile::load(click)), AnyDesign(ClickDesign()));
    EXPECT_FALSE(QFile::exists(project(DesignKind::Background, "Click1")));
    // The click project is now the open one: title and status name it.
    EXPECT_EQ(window->document->projectKind(), DesignKind::Click);
    EXPECT_EQ(ShownTitle(*window), QStringLiteral("TinterraV2.0.1-") + click);
    EXPECT_EQ(window->c.statusBar->paneText(2), QStringLiteral("工程：xml点击渐变 · Click1"));
}

TEST_F(DocumentLifecycle, SaveOffersTheOpenProjectsNameAndSaveAsNone)
{
    BackgroundDesign design;
    design.radiusDp = 20;
    const QString path = writeProject(DesignKind::Background, "Btn-Bg", design);
    ASSERT_TRUE(window->projectActions->openFile(path));
    changeRadius(10);
    ASSERT_TRUE(window->isWindowModified());

    save(QStringLiteral("Btn-Bg"));
    ASSERT_EQ(platform.inputs.size(), 1u);
    EXPECT_EQ(platform.inputs[0].initialText, QStringLiteral("Btn-Bg"));
    EXPECT_EQ(platform.inputs[0].title, QStringLiteral("保存工程"));
    // Its own file is saved over without asking.
    EXPECT_TRUE(platform.questions.empty());
    EXPECT_EQ(ReadProject(DesignKind::Background, *ProfileFile::load(path)),
              AnyDesign(window->document->get<BackgroundDesign>()));
    EXPECT_FALSE(window->isWindowModified());

    // A design of another kind is a new project: no name is offered.
    ShowPage(*window, DesignKind::Ripple);
    save(std::nullopt);
    EXPECT_EQ(platform.inputs.back().initialText, QString());

    ShowPage(*window, DesignKind::Background);
    QAction* saveAs = shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    ASSERT_NE(saveAs, nullptr);
    platform.inputAnswers.push_back(QStringLiteral("Copy"));
    saveAs->trigger();
    EXPECT_EQ(platform.inputs.back().initialText, QString());
    EXPECT_EQ(platform.inputs.back().title, QStringLiteral("另存工程"));
    EXPECT_EQ(window->document->projectFile(), project(DesignKind::Background, "Copy"));
    EXPECT_EQ(Bytes(project(DesignKind::Background, "Copy")), Bytes(path));
}

TEST_F(DocumentLifecycle, ANameOfAnotherExistingProjectAsksBeforeReplacingIt)
{
    BackgroundDesign kept;
    kept.radiusDp = 45;
    const QString other = writeProject(DesignKind::Background, "Other", kept);
    const QByteArray before = Bytes(other);
    changeRadius(4);

    save(QStringLiteral("Other"));
    ASSERT_EQ(platform.questions.size(), 1u);
    const ScriptedPlatform::QuestionShown& question = platform.questions[0];
    EXPECT_EQ(question.owner, window.get());
    EXPECT_EQ(question.text, QStringLiteral("工程“Other”已存在。要替换它吗？"));
    EXPECT_EQ(question.answers, (std::vector<Answer>{Answer::Yes, Answer::No}));
    EXPECT_EQ(question.defaultAnswer, Answer::No);
    // No (here, as Escape answers): nothing is written, nothing else is said.
    EXPECT_EQ(Bytes(other), before);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(window->document->projectFile().isEmpty());
    EXPECT_TRUE(window->isWindowModified());

    platform.questionAnswers.push_back(Answer::Yes);
    save(QStringLiteral("Other"));
    EXPECT_EQ(ReadBackgroundProject(*ProfileFile::load(other)).radiusDp, 20);
    EXPECT_EQ(window->document->projectFile(), other);
}

TEST_F(DocumentLifecycle, TheTitleMarksChangesUntilUndoneToTheSavedState)
{
    EXPECT_FALSE(window->isWindowModified());
    changeRadius(3);
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("[*]")));
    save(QStringLiteral("a"));
    EXPECT_FALSE(window->isWindowModified());
    changeRadius(5);
    EXPECT_TRUE(window->isWindowModified());
    window->live->undoAction->trigger();
    EXPECT_FALSE(window->isWindowModified());
    window->live->undoAction->trigger();
    EXPECT_TRUE(window->isWindowModified());
}

TEST_F(DocumentLifecycle, ClosingWithChangesAsksAndCancelKeepsEverything)
{
    window->show();
    changeRadius(4);
    const BackgroundDesign changed = window->c.background->design();

    // Cancel (as Escape answers) keeps the window and the design.
    EXPECT_FALSE(window->close());
    ASSERT_EQ(platform.questions.size(), 1u);
    EXPECT_EQ(platform.questions[0].text, QStringLiteral("保存对 未命名 的修改？"));
    EXPECT_EQ(platform.questions[0].answers, (std::vector<Answer>{Answer::Save, Answer::Discard, Answer::Cancel}));
    EXPECT_EQ(platform.questions[0].defaultAnswer, Answer::Save);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->c.background->design(), changed);

    // Save, then cancelling the name: the changes are still unsaved, so the window stays.
    platform.questionAnswers.push_back(Answer::Save);
    platform.inputAnswers.push_back(std::nullopt);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());

    // Save with a name: written, then closed.
    platform.questionAnswers.push_back(Answer::Save);
    platform.inputAnswers.push_back(QStringLiteral("kept"));
    EXPECT_TRUE(window->close());
    EXPECT_EQ(ReadBackgroundProject(*ProfileFile::load(project(DesignKind::Background, "kept"))), changed);
}

TEST_F(DocumentLifecycle, DiscardingClosesAndAnUnchangedDocumentClosesUnasked)
{
    window->show();
    changeRadius(4);
    platform.questionAnswers.push_back(Answer::Discard);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(QDir(window->state.BackgroundFolder).isEmpty());

    MainWindow fresh(platform);
    fresh.show();
    platform.questions.clear();
    EXPECT_TRUE(fresh.close());
    EXPECT_TRUE(platform.questions.empty());
}

// Open, a drop and new ask before the changes would go; cancel keeps the
// design, the title and the open project as they were.
TEST_F(DocumentLifecycle, OpeningDroppingAndNewAskFirst)
{
    BackgroundDesign other;
    other.radiusDp = 45;
    const QString otherPath = writeProject(DesignKind::Background, "Other", other);
    changeRadius(4);
    const BackgroundDesign changed = window->c.background->design();
    const QString title = window->windowTitle();

    window->projectActions->openFile(otherPath);
    EXPECT_EQ(platform.questions.size(), 1u);
    drop(otherPath);
    EXPECT_EQ(platform.questions.size(), 2u);
    window->runToolbarAction(ToolbarAction::NewProject);
    auto* dialog = qobject_cast<NewProjectDialog*>(window->newProjectDialog.data());
    ASSERT_NE(dialog, nullptr);
    dialog->nameEdit->setText(QStringLiteral("fresh"));
    dialog->createButton->click();

    EXPECT_EQ(platform.questions.size(), 3u);
    EXPECT_EQ(window->c.background->design(), changed);
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_TRUE(window->document->projectFile().isEmpty());
    EXPECT_FALSE(QFile::exists(project(DesignKind::Background, "fresh")));
    EXPECT_TRUE(dialog->isVisible()); // the dialog stays for another try

    // Discard: the other project opens with a history of its own.
    platform.questionAnswers.push_back(Answer::Discard);
    ASSERT_TRUE(window->projectActions->openFile(otherPath));
    EXPECT_EQ(window->c.background->design(), other);
    EXPECT_FALSE(window->live->undoAction->isEnabled());
}

// The save-changes question names the designs that would be lost, and Save
// writes each to its own file, whatever page is on show.
TEST_F(DocumentLifecycle, SaveInTheClosingQuestionSavesWhatItNames)
{
    window->show();
    ClickDesign kept;
    kept.radiusDp = 20;
    const QString btn = writeProject(DesignKind::Click, "btn", kept);
    ASSERT_TRUE(window->projectActions->openFile(btn));
    ShowPage(*window, DesignKind::Click);
    QComboBox* clickRadius = window->c.click->radiusList;
    clickRadius->setCurrentIndex(7);
    emit clickRadius->activated(7);
    const ClickDesign changed = window->document->get<ClickDesign>();
    ASSERT_NE(changed, kept);
    ShowPage(*window, DesignKind::Ripple);

    platform.questionAnswers.push_back(Answer::Save);
    EXPECT_TRUE(window->close());
    ASSERT_EQ(platform.questions.size(), 1u);
    EXPECT_EQ(platform.questions[0].text, QStringLiteral("保存对 btn 的修改？"));
    // Its own file, without asking a name, and no project of the page on show.
    EXPECT_TRUE(platform.inputs.empty());
    EXPECT_EQ(ReadProject(DesignKind::Click, *ProfileFile::load(btn)), AnyDesign(changed));
    EXPECT_TRUE(QDir(window->state.RippleFolder).isEmpty());
}

TEST_F(DocumentLifecycle, AnEditOnAnotherPageIsNotTheOpenProjectsChangeButIsNotLost)
{
    window->show();
    const QString btn = writeProject(DesignKind::Click, "btn", ClickDesign());
    ASSERT_TRUE(window->projectActions->openFile(btn));
    ShowPage(*window, DesignKind::Ripple);
    QComboBox* rippleRadius = window->c.ripple->radiusList;
    rippleRadius->setCurrentIndex(3);
    emit rippleRadius->activated(3);
    const RippleDesign ripple = window->document->get<RippleDesign>();
    // The title names btn, which did not change.
    EXPECT_FALSE(window->isWindowModified());

    // Both changed: the question lists both; Save writes btn to its file and
    // asks the ripple's name.
    ShowPage(*window, DesignKind::Click);
    QComboBox* clickRadius = window->c.click->radiusList;
    clickRadius->setCurrentIndex(5);
    emit clickRadius->activated(5);
    EXPECT_TRUE(window->isWindowModified());
    platform.questionAnswers.push_back(Answer::Save);
    platform.inputAnswers.push_back(QStringLiteral("wave"));
    EXPECT_TRUE(window->close());
    ASSERT_EQ(platform.questions.size(), 1u);
    EXPECT_EQ(platform.questions[0].text,
              QStringLiteral("保存对这些设计的修改？\nbtn（xml点击渐变）\n未命名（xml水波特效）"));
    ASSERT_EQ(platform.inputs.size(), 1u);
    EXPECT_EQ(platform.inputs[0].initialText, QString());
    EXPECT_EQ(ReadProject(DesignKind::Click, *ProfileFile::load(btn)), AnyDesign(window->document->get<ClickDesign>()));
    EXPECT_EQ(ReadProject(DesignKind::Ripple, *ProfileFile::load(project(DesignKind::Ripple, "wave"))),
              AnyDesign(ripple));
    EXPECT_FALSE(window->document->isModified());
}

TEST_F(DocumentLifecycle, ANewProjectIsUnchangedUntilTheUserChangesIt)
{
    window->show();
    changeRadius(4);
    // The changes before are discarded when asked; the new project starts from what is shown.
    platform.questionAnswers.push_back(Answer::Discard);
    ASSERT_TRUE(window->projectActions->createProject(DesignKind::Click, QStringLiteral("fresh")));
    EXPECT_FALSE(window->isWindowModified());
    const std::size_t asked = platform.questions.size();
    EXPECT_TRUE(window->close());
    EXPECT_EQ(platform.questions.size(), asked);
}

} // namespace
