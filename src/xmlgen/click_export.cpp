#include "xmlgen/click_export.h"

#include "app/main_window.h"
#include "platform/colour_picker.h"
#include "platform/common_file_dialog.h"
#include "xmlgen/export_common.h"
#include "xmlgen/export_documents.h"
#include "xmlgen/utf8_writer.h"

#include <QCheckBox>
#include <QComboBox>

static ClickDesign ReadClickDesign(const MainWindow& window)
{
    const MainControls& c = window.c;
    ClickDesign design;
    design.cornerSet = c.组合框_点击角度->currentIndex();
    design.border = c.选择框_点击边框->isChecked();
    design.pressedStart = c.颜色选择器_a1->colour();
    design.pressedCentre = c.颜色选择器_a2->colour();
    design.pressedEnd = c.颜色选择器_a3->colour();
    design.normalStart = c.颜色选择器_t1->colour();
    design.normalCentre = c.颜色选择器_t2->colour();
    design.normalEnd = c.颜色选择器_t3->colour();
    design.normalBorder = c.颜色选择器_b1->colour();
    design.pressedBorder = c.颜色选择器_b2->colour();
    design.radiusItem = c.组合框14->currentText();
    design.angle = window.state.ClickGradientAngle;
    return design;
}

void ExportClick(MainWindow& window)
{
    CommonFileDialog& dialog = *window.c.通用对话框1;
    // No initial folder: the dialog opens where its previous use left it.
    PrepareXmlSaveDialog(dialog);
    const std::optional<QString> path = dialog.show();
    if (!path)
        return;
    if (!WriteUtf8Document(*path, BuildClickDocument(ReadClickDesign(window))))
        ShowExportFailed(window);
}
