/*
 * Asks for a ripple name, builds the ripple and shape documents, and writes both side by side in
 * the desktop folder, refusing names that would land elsewhere.
 */
#include "xmlgen/ripple_export.h"

#include "app/design_controls.h"
#include "app/main_window.h"
#include "design/drawable_document.h"
#include "platform/platform.h"
#include "xmlgen/export_common.h"
#include "xmlgen/utf8_writer.h"

#include <QDir>
#include <QFileInfo>

void ExportRipple(MainWindow& window)
{
    const std::optional<QString> name =
        window.platform.inputText(&window, QStringLiteral("请输入新xml文件名！生成的xml将自动保存到桌面！"),
                                  QStringLiteral("导出xml"), QString());
    // A cancelled prompt or an empty name ends quietly, with no message.
    if (!name || name->isEmpty())
        return;
    // This check runs before any document is built or any path is formed.
    if (RippleNameLeavesFolder(*name)) {
        ShowExportFailed(window);
        return;
    }
    const RippleDocuments documents = RippleDocumentsFor(ReadRippleDesign(window.c), *name);
    const QDir desktop(window.platform.desktopFolder());
    // Example: the name btn gives btn.xml and btn2.xml in the desktop folder.
    const QString ripplePath = desktop.filePath(*name + QStringLiteral(".xml"));
    const QString shapePath = desktop.filePath(*name + QStringLiteral("2.xml"));
    // A drive-relative name ("C:x" on Windows) has no separator yet lands elsewhere.
    if (QFileInfo(ripplePath).absolutePath() != desktop.absolutePath() ||
        QFileInfo(shapePath).absolutePath() != desktop.absolutePath()) {
        ShowExportFailed(window);
        return;
    }
    // Both files are attempted even when the first fails.
    const bool rippleWritten = WriteUtf8Document(ripplePath, documents.ripple);
    const bool shapeWritten = WriteUtf8Document(shapePath, documents.shape);
    // One message covers a failure of either file or of both.
    if (!rippleWritten || !shapeWritten)
        ShowExportFailed(window);
}
