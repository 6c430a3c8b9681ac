#pragma once

#include "core/colour_value.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QDialog;
class QObject;
class QWidget;

enum class FileDialogKind { Open, Save };

// The settings of the one shared file dialog. Every user sets what it needs
// and inherits the rest from the previous use, so this is kept between uses.
struct FileDialogSettings {
    FileDialogKind kind = FileDialogKind::Open;
    QString filter; // "description|pattern", as the callers write it
    QString initialFolder;
    QString defaultExtension; // without the dot
    QString fileName;         // last chosen path
};

enum class MessageIcon { None, Information, Error };

// The buttons of a question; Escape answers Cancel where it is offered, else No.
enum class Answer { Yes, No, Save, Discard, Cancel };

// The answer of the desktop's own colour picker, for desktops that do not let
// a program read the screen.
struct DesktopColour {
    enum class Outcome { Picked, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    ColourValue colour = 0; // when picked
};

// Everything that talks to the desktop goes through here, so that handlers can
// be driven by a script in tests and by the command line without a display.
class Platform {
public:
    virtual ~Platform() = default;

    // Shows the file dialog modally; the chosen full path, or nothing on cancel.
    virtual std::optional<QString> runFileDialog(QWidget* owner, const FileDialogSettings& settings) = 0;
    // Modal choice of an existing folder, starting in initialFolder; the
    // chosen folder, or nothing on cancel.
    virtual std::optional<QString> chooseFolder(QWidget* owner, const QString& title, const QString& initialFolder) = 0;
    // Modal single-line text input; the text when confirmed, nothing on cancel.
    virtual std::optional<QString> inputText(QWidget* owner, const QString& prompt, const QString& title,
                                             const QString& initialText) = 0;
    virtual void showMessage(QWidget* owner, const QString& title, const QString& text, MessageIcon icon) = 0;
    // Modal question with these buttons, the default one taking Enter; the button pressed.
    virtual Answer askQuestion(QWidget* owner, const QString& title, const QString& text,
                               const std::vector<Answer>& answers, Answer defaultAnswer) = 0;
    // Modal colour chooser; the chosen colour, or nothing on cancel.
    virtual std::optional<ColourValue> chooseColour(QWidget* owner, ColourValue initial) = 0;
    // Shows a dialog of the program's own modally; its result (QDialog::Accepted or Rejected).
    virtual int runDialog(QDialog& dialog) = 0;
    // The user's desktop folder, created when missing; no trailing separator.
    virtual QString desktopFolder() = 0;
    // Hands a web address to the default browser; false when none could be started.
    virtual bool openAddress(const QString& address) = 0;
    // The colour of the screen pixel under the mouse pointer.
    virtual ColourValue screenPixelUnderPointer() = 0;
    // Whether screenPixelUnderPointer sees what the user sees (not on Wayland).
    virtual bool screenReadable() = 0;
    // Asks whether the desktop offers its colour picker. Both answer later, on
    // the GUI thread, exactly once, unless context is destroyed first.
    virtual void probeDesktopColourPicker(QObject* context, std::function<void(bool offered)> answer) = 0;
    // The desktop lets the user pick one colour anywhere on the screen.
    virtual void pickDesktopColour(QObject* context, std::function<void(DesktopColour)> answer) = 0;
    // The folder the working folders live under; no trailing separator.
    virtual QString runDirectory() = 0;
};

// What closing a question without a button answers.
inline Answer EscapeAnswer(const std::vector<Answer>& answers)
{
    for (const Answer answer : answers)
        if (answer == Answer::Cancel)
            return Answer::Cancel;
    return Answer::No;
}
