#include "xmlgen/background_export.h"

#include "app/main_window.h"
#include "platform/colour_picker.h"
#include "platform/common_file_dialog.h"
#include "platform/platform.h"
#include "xmlgen/export_common.h"
#include "xmlgen/export_documents.h"
#include "xmlgen/utf8_writer.h"

#include <QCheckBox>
#include <QComboBox>

static BackgroundDesign ReadBackgroundDesign(const MainWindow& window)
{
    const MainControls& c = window.c;
    BackgroundDesign design;
    design.cornerSet = c.组合框_xml边角->currentIndex();
    design.shadow = c.选择框9->isChecked();
    design.border = c.选择框6->isChecked();
    design.centre = c.选择框5->isChecked();
    design.startColour = c.颜色选择器_xml_1->colour();
    design.centreColour = c.颜色选择器_xml_2->colour();
    design.endColour = c.颜色选择器_xml_3->colour();
    design.borderColour = c.颜色选择器_xml_4->colour();
    design.shadowColour = c.颜色选择器_xml_5->colour();
    design.radiusItem = c.组合框13->currentText();
    design.angle = window.state.BackgroundGradientAngle;
    return design;
}

void ExportBackground(MainWindow& window)
{
    CommonFileDialog& dialog = *window.c.通用对话框1;
    PrepareXmlSaveDialog(dialog);
    dialog.settings.initialFolder = window.platform.desktopFolder();
    const std::optional<QString> path = dialog.show();
    if (!path)
        return;
    // The dialog is modal, so the panel is read as the user left it.
    if (!WriteUtf8Document(*path, BuildBackgroundDocument(ReadBackgroundDesign(window))))
        ShowExportFailed(window);
}
