/*
 * Runs the three XML exports from the main window. Each export gets a target path, either from the
 * shared save dialog or, for the ripple, from a name typed for the desktop. It then writes the
 * design of its page there and either shows the single failure message or reports the written
 * files, with notes, in the status bar. PrepareXmlSaveDialog sets only the save kind, filter and
 * extension, and each export decides about the folder before showing the dialog. The ripple export
 * stores the typed name and asks for a refresh before any check, so the XML view shows that name
 * even when the write is refused.
 */
#include "app/exports.h"

#include "app/background_page.h"
#include "app/click_page.h"
#include "app/live_feedback.h"
#include "app/main_window.h"
#include "app/ripple_page.h"
#include "design/drawable_document.h"
#include "design/drawable_files.h"
#include "design/resource_name.h"
#include "desktop/common_file_dialog.h"
#include "desktop/platform.h"
#include "widgets/status_bar.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The same message serves every failure below: a failed write, a name that would leave the folder,
// or ripple files that could not be placed.
void ShowExportFailed(MainWindow& window)
{
    window.platform.showMessage(&window, QCoreApplication::translate("Exports", "温馨提示:"),
                                QCoreApplication::translate("Exports", "导出xml失败！"), MessageIcon::Error);
}

} // namespace

void PrepareXmlSaveDialog(CommonFileDialog& dialog)
{
    dialog.settings.kind = FileDialogKind::Save;
    dialog.settings.filter = QCoreApplication::translate("Exports", "xml文件（*.xml）|*.xml");
    dialog.settings.defaultExtension = QStringLiteral("xml");
}

void ExportBackground(MainWindow& window)
{
    CommonFileDialog& dialog = *window.c.fileDialog;
    PrepareXmlSaveDialog(dialog);
    // The background's dialog starts on the desktop every time, unlike the click export's.
    dialog.settings.initialFolder = window.platform.desktopFolder();
    const std::optional<QString> path = dialog.show();
    // A cancelled dialog gives no path: nothing is written and no message is shown.
    if (!path)
        return;
    // The dialog is modal, so the page is read as the user left it.
    if (!WriteBackgroundDrawable(*path, window.c.background->design()))
        ShowExportFailed(window);
    else
        window.live->reportWritten({*path}, ExportNotes(QFileInfo(*path).fileName(), false));
}

void ExportClick(MainWindow& window)
{
    CommonFileDialog& dialog = *window.c.fileDialog;
    // No initial folder: the dialog opens where its previous use left it.
    PrepareXmlSaveDialog(dialog);
    const std::optional<QString> path = dialog.show();
    if (!path)
        return;
    if (!WriteClickDrawable(*path, window.c.click->design()))
        ShowExportFailed(window);
    else
        window.live->reportWritten({*path}, ExportNotes(QFileInfo(*path).fileName(), false));
}

void ExportRipple(MainWindow& window)
{
    const std::optional<QString> name = window.platform.inputText(
        &window, QCoreApplication::translate("Exports", "请输入新xml文件名！生成的xml将自动保存到桌面！"),
        QCoreApplication::translate("Exports", "导出xml"), QString());
    // A cancelled box or an empty name ends here, before the stored ripple name is touched.
    if (!name || name->isEmpty())
        return;
    // The XML view names the ripple's files as last typed here.
    window.state.RippleName = *name;
    // refresh only queues a repaint, which runs in a later pass of the event loop.
    window.live->refresh();
    // Refused before the desktop folder is asked for, which makes it when missing.
    if (RippleNameLeavesFolder(*name)) {
        ShowExportFailed(window);
        return;
    }
    const std::optional<RippleFiles> files = RippleFilesIn(window.platform.desktopFolder(), *name);
    if (!files) {
        ShowExportFailed(window);
        return;
    }
    // Both files must be written for success: if either fails, the error box shows and nothing is
    // reported.
    const RippleWritten written = WriteRippleDrawables(*files, window.c.ripple->design(), *name);
    if (!written.ripple || !written.shape)
        ShowExportFailed(window);
    else
        window.live->reportWritten({files->ripple, files->shape},
                                   ExportNotes(QFileInfo(files->ripple).fileName(), true));
}
