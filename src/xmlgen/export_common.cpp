/*
 * Shared pieces of the xml exports: a save dialog set to saving, filtered to .xml files with xml
 * as default extension, and the single failure message.
 */
#include "xmlgen/export_common.h"

#include "app/main_window.h"
#include "platform/common_file_dialog.h"
#include "platform/platform.h"

void PrepareXmlSaveDialog(CommonFileDialog& dialog)
{
    dialog.settings.kind = FileDialogKind::Save;
    dialog.settings.filter = QStringLiteral("xml文件（*.xml）|*.xml");
    dialog.settings.defaultExtension = QStringLiteral("xml");
}

void ShowExportFailed(MainWindow& window)
{
    window.platform.showMessage(&window, QStringLiteral("温馨提示:"), QStringLiteral("导出xml失败！"),
                                MessageIcon::Error);
}
