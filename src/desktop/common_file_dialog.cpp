/*
 * Runs the platform's file dialog with the shared settings and stores a chosen path back into
 * them; a cancelled dialog leaves them unchanged.
 */
#include "desktop/common_file_dialog.h"

#include <QWidget>

CommonFileDialog::CommonFileDialog(Platform& platform, QWidget* owner)
    : QObject(owner), platform_(platform), owner_(owner)
{
}

std::optional<QString> CommonFileDialog::show()
{
    std::optional<QString> chosen = platform_.runFileDialog(owner_, settings);
    if (chosen)
        settings.fileName = *chosen;
    return chosen;
}
