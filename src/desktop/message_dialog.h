#pragma once

#include "desktop/platform.h"

#include <QDialog>
#include <QStyle>
#include <optional>
#include <vector>

class QDialogButtonBox;
class QLabel;
class QTextEdit;

// A message or a question as the desktop shows it, fitted to the screen it
// opens on: wide enough that the window frame has room for the whole title,
// its text wrapped and, past what the screen can hold, scrolled, so that the
// buttons are always on the screen. The text can be selected and copied.
class MessageDialog final : public QDialog {
    Q_OBJECT
public:
    // No answers is a message with one OK button; icon as the style draws it.
    MessageDialog(QWidget* owner, const QString& title, const QString& text, std::optional<QStyle::StandardPixmap> icon,
                  const std::vector<Answer>& answers = {}, Answer defaultAnswer = Answer::Yes);

    // The button pressed; closing without one answers as Escape does.
    Answer answer() const { return answer_; }

    QLabel* iconLabel;   // empty without an icon
    QTextEdit* textView; // the text, read-only
    QDialogButtonBox* buttons;

private:
    void fitToScreen(const QString& text);

    std::vector<Answer> answers_;
    Answer answer_;
};
