#pragma once

#include "desktop/platform.h"

#include <QObject>

// The main window's one file dialog. Like a dialog control on a form it keeps
// the settings of its last use, which the next user inherits unless it sets them.
class CommonFileDialog final : public QObject {
    Q_OBJECT
public:
    CommonFileDialog(Platform& platform, QWidget* owner);

    FileDialogSettings settings;

    // Shows the dialog; the chosen path, also kept as the next use's file name.
    std::optional<QString> show();

private:
    Platform& platform_;
    QWidget* owner_;
};
