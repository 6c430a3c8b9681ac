#include "xmlgen/ripple_export.h"

#include "app/main_window.h"
#include "platform/colour_picker.h"
#include "platform/platform.h"
#include "xmlgen/export_common.h"
#include "xmlgen/export_documents.h"
#include "xmlgen/utf8_writer.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

static RippleDesign ReadRippleDesign(const MainWindow& window, const QString& name)
{
    const MainControls& c = window.c;
    RippleDesign design;
    design.rippleColour = c.颜色选择器_水波色->colour();
    design.backgroundColour = c.颜色选择器_水波背景色->colour();
    design.radiusItem = c.组合框_水波角度->currentText();
    design.name = name;
    return design;
}

void ExportRipple(MainWindow& window)
{
    const std::optional<QString> name =
        window.platform.inputText(&window, QStringLiteral("请输入新xml文件名！生成的xml将自动保存到桌面！"),
                                  QStringLiteral("导出xml"), QString());
    if (!name || name->isEmpty())
        return;
    if (RippleNameLeavesFolder(*name)) {
        ShowExportFailed(window);
        return;
    }
    const RippleDocuments documents = BuildRippleDocuments(ReadRippleDesign(window, *name));
    const QDir desktop(window.platform.desktopFolder());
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
    if (!rippleWritten || !shapeWritten)
        ShowExportFailed(window);
}
