#pragma once

#include "desktop/platform.h"

#include <QString>
#include <deque>
#include <functional>
#include <vector>

class ColourPortal;

// Answers every desktop request from queues and records what was asked, so
// that handlers run without a person (tests) or without a display (commands).
// An empty queue answers like a user who cancels.
class ScriptedPlatform final : public Platform {
public:
    struct FileDialogShown {
        QWidget* owner;
        FileDialogSettings settings;
    };
    struct InputShown {
        QWidget* owner;
        QString prompt;
        QString title;
        QString initialText;
    };
    struct FolderChoiceShown {
        QWidget* owner;
        QString title;
        QString initialFolder;
    };
    struct QuestionShown {
        QWidget* owner;
        QString title;
        QString text;
        std::vector<Answer> answers;
        Answer defaultAnswer;
    };
    struct MessageShown {
        QWidget* owner;
        QString title;
        QString text;
        MessageIcon icon;
    };

    // Answers, consumed front first. nullopt stands for a cancel.
    std::deque<std::optional<QString>> fileDialogAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<std::optional<QString>> folderAnswers;
    // An empty queue answers as Escape does.
    std::deque<Answer> questionAnswers;
    std::deque<std::optional<ColourValue>> colourAnswers;
    // Each plays the user of one dialog shown by runDialog and gives its result.
    std::deque<std::function<int(QDialog&)>> dialogScripts;
    std::function<ColourValue()> screen = [] { return ColourValue{0}; };
    bool screenCanBeRead = true;
    // Whether a browser starts for the addresses opened.
    bool browserStarts = true;
    // The desktop's colour picker; none answers like a desktop without one.
    ColourPortal* colourPortal = nullptr;
    QString desktop;
    QString runFolder;

    // What was asked, in order.
    std::vector<FileDialogShown> fileDialogs;
    std::vector<InputShown> inputs;
    std::vector<FolderChoiceShown> folderChoices;
    std::vector<MessageShown> messages;
    std::vector<QuestionShown> questions;
    std::vector<QString> addresses;
    int colourChoosersShown = 0;
    std::vector<QString> dialogsShown; // the object names of those runDialog showed
    int desktopColourPicks = 0;

    std::optional<QString> runFileDialog(QWidget* owner, const FileDialogSettings& settings) override;
    std::optional<QString> chooseFolder(QWidget* owner, const QString& title, const QString& initialFolder) override;
    std::optional<QString> inputText(QWidget* owner, const QString& prompt, const QString& title,
                                     const QString& initialText) override;
    void showMessage(QWidget* owner, const QString& title, const QString& text, MessageIcon icon) override;
    Answer askQuestion(QWidget* owner, const QString& title, const QString& text, const std::vector<Answer>& answers,
                       Answer defaultAnswer) override;
    std::optional<ColourValue> chooseColour(QWidget* owner, ColourValue initial) override;
    int runDialog(QDialog& dialog) override;
    QString desktopFolder() override;
    bool openAddress(const QString& address) override;
    ColourValue screenPixelUnderPointer() override;
    bool screenReadable() override;
    void probeDesktopColourPicker(QObject* context, std::function<void(bool offered)> answer) override;
    void pickDesktopColour(QObject* context, std::function<void(DesktopColour)> answer) override;
    QString runDirectory() override;
};
