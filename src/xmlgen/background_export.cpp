#include "xmlgen/background_export.h"

#include "app/design_controls.h"
#include "app/main_window.h"
#include "design/drawable_document.h"
#include "platform/common_file_dialog.h"
#include "platform/platform.h"
#include "xmlgen/export_common.h"
#include "xmlgen/utf8_writer.h"

void ExportBackground(MainWindow& window)
{
    CommonFileDialog& dialog = *window.c.通用对话框1;
    PrepareXmlSaveDialog(dialog);
    dialog.settings.initialFolder = window.platform.desktopFolder();
    const std::optional<QString> path = dialog.show();
    if (!path)
        return;
    // The dialog is modal, so the panel is read as the user left it.
    if (!WriteUtf8Document(*path, BackgroundDocument(ReadBackgroundDesign(window.c))))
        ShowExportFailed(window);
}
