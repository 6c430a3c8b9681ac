/*
 * Answers each Platform request by first recording it in the matching public vector, then taking
 * the next scripted answer from its queue. Requests with optional answers go through TakeFront, so
 * an empty queue and a queued nullopt both act as a cancel. Colour picker requests go to the
 * assigned ColourPortal if there is one. Otherwise they answer later from the event loop, as a
 * desktop without a picker would.
 */
#include "desktop/scripted_platform.h"

#include "desktop/colour_portal.h"

#include <QDialog>
#include <QDir>
#include <QObject>

// The front entry is popped whether or not it holds a value, so a queued cancel is used up like
// any answer. For example, the queue {nullopt, "a"} answers nullopt, then "a", then nullopt for
// good.
template <typename T> static std::optional<T> TakeFront(std::deque<std::optional<T>>& queue)
{
    if (queue.empty() || !queue.front()) {
        if (!queue.empty())
            queue.pop_front();
        return std::nullopt;
    }
    T answer = std::move(*queue.front());
    queue.pop_front();
    return answer;
}

std::optional<QString> ScriptedPlatform::runFileDialog(QWidget* owner, const FileDialogSettings& settings)
{
    fileDialogs.push_back({owner, settings});
    return TakeFront(fileDialogAnswers);
}

std::optional<QString> ScriptedPlatform::chooseFolder(QWidget* owner, const QString& title,
                                                      const QString& initialFolder)
{
    folderChoices.push_back({owner, title, initialFolder});
    return TakeFront(folderAnswers);
}

std::optional<QString> ScriptedPlatform::inputText(QWidget* owner, const QString& prompt, const QString& title,
                                                   const QString& initialText)
{
    inputs.push_back({owner, prompt, title, initialText});
    return TakeFront(inputAnswers);
}

Answer ScriptedPlatform::askQuestion(QWidget* owner, const QString& title, const QString& text,
                                     const std::vector<Answer>& answers, Answer defaultAnswer)
{
    questions.push_back({owner, title, text, answers, defaultAnswer});
    // An empty queue answers Cancel if Cancel is offered, else No. A queued answer is returned as
    // it stands, even if it is not among the offered buttons.
    if (questionAnswers.empty())
        return EscapeAnswer(answers);
    const Answer answer = questionAnswers.front();
    questionAnswers.pop_front();
    return answer;
}

void ScriptedPlatform::showMessage(QWidget* owner, const QString& title, const QString& text, MessageIcon icon)
{
    messages.push_back({owner, title, text, icon});
}

std::optional<ColourValue> ScriptedPlatform::chooseColour(QWidget*, ColourValue)
{
    // Only counts the call; the owner and initial colour are not recorded.
    ++colourChoosersShown;
    return TakeFront(colourAnswers);
}

int ScriptedPlatform::runDialog(QDialog& dialog)
{
    dialogsShown.push_back(dialog.objectName());
    // With no script left, the dialog counts as rejected. The script is taken off the queue before
    // it runs, so a script that opens another dialog through runDialog gets the next script.
    if (dialogScripts.empty())
        return QDialog::Rejected;
    const std::function<int(QDialog&)> script = std::move(dialogScripts.front());
    dialogScripts.pop_front();
    return script(dialog);
}

QString ScriptedPlatform::desktopFolder()
{
    // An empty desktop path is returned as it is, and no folder is made.
    if (!desktop.isEmpty())
        QDir().mkpath(desktop);
    return desktop;
}

bool ScriptedPlatform::openAddress(const QString& address)
{
    addresses.push_back(address);
    return browserStarts;
}

ColourValue ScriptedPlatform::screenPixelUnderPointer()
{
    return screen();
}

bool ScriptedPlatform::screenReadable()
{
    return screenCanBeRead;
}

void ScriptedPlatform::probeDesktopColourPicker(QObject* context, std::function<void(bool offered)> answer)
{
    // Queued through context, so the answer comes later on the event loop, as the interface
    // requires, and is dropped if context is destroyed first.
    if (colourPortal)
        colourPortal->probe(context, std::move(answer));
    else
        QMetaObject::invokeMethod(
            context, [answer = std::move(answer)] { answer(false); }, Qt::QueuedConnection);
}

void ScriptedPlatform::pickDesktopColour(QObject* context, std::function<void(DesktopColour)> answer)
{
    // Counted even when a portal answers the pick.
    ++desktopColourPicks;
    if (colourPortal)
        colourPortal->pick(context, std::move(answer));
    else
        QMetaObject::invokeMethod(
            context, [answer = std::move(answer)] { answer({DesktopColour::Outcome::Failed}); }, Qt::QueuedConnection);
}

QString ScriptedPlatform::runDirectory()
{
    return runFolder;
}
