#pragma once

#include "desktop/platform.h"

#include <memory>

class ColourPortal;

// The desktop itself: Qt's dialogs, the default browser, the real screen.
class QtPlatform final : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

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

private:
    ColourPortal& colourPortal();

    std::unique_ptr<ColourPortal>
        colourPortal_; // made on first use: only a desktop that hides the screen needs the bus
};

// Whether a program on this Qt platform can read the screen's pixels. Wayland
// does not allow it, and neither does an X11 connection inside a Wayland
// session (XWayland), which sees only the X11 windows.
bool ScreenReadableOn(const QString& platformName, bool waylandSession);

// "description|pattern|description|pattern" as Qt's name filters, "description (pattern)".
QStringList NameFiltersFromBarList(const QString& barList);

// The executable's folder when files can be created in it, else the fallback
// (an installed program may not write beside itself), which is then created.
// An installed copy, one whose prefix holds the desktop entry named
// desktopEntryId, always takes the fallback: it keeps no projects in bin.
QString ChooseRunDirectory(const QString& executableFolder, const QString& fallbackFolder,
                           const QString& desktopEntryId = {});
