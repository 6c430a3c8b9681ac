#include "xmlgen/click_export.h"

#include "app/design_controls.h"
#include "app/main_window.h"
#include "design/drawable_document.h"
#include "platform/common_file_dialog.h"
#include "xmlgen/export_common.h"
#include "xmlgen/utf8_writer.h"

void ExportClick(MainWindow& window)
{
    CommonFileDialog& dialog = *window.c.通用对话框1;
    // No initial folder: the dialog opens where its previous use left it.
    PrepareXmlSaveDialog(dialog);
    const std::optional<QString> path = dialog.show();
    if (!path)
        return;
    if (!WriteUtf8Document(*path, ClickDocument(ReadClickDesign(window.c))))
        ShowExportFailed(window);
}
