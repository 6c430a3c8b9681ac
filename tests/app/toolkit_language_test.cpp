/*
 * Checks that UseChineseToolkitTexts makes Qt's own dialogs, the colour dialog, the widget-based
 * file dialog and the OK and Cancel buttons, show Chinese text. HasChinese looks for any character
 * in the CJK Unified Ideographs block. The fixture undoes everything afterwards so that later
 * tests see untranslated Qt.
 */
#include "app/toolkit_language.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

bool HasChinese(const QString& text)
{
    for (const QChar ch : text) {
        if (ch.unicode() >= 0x4E00 && ch.unicode() <= 0x9FFF)
            return true;
    }
    return false;
}

class ToolkitLanguage : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Every installed translator is removed and deleted, and the default locale is reset to C.
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(QLocale::c());
    }
};

} // namespace

TEST_F(ToolkitLanguage, QtsOwnDialogsSpeakChinese)
{
    // A false result means the translation files could not be loaded.
    ASSERT_TRUE(UseChineseToolkitTexts()) << "qt6-translations-l10n is not installed";

    QColorDialog colours;
    EXPECT_TRUE(HasChinese(colours.windowTitle())) << colours.windowTitle().toStdString();

    QFileDialog files;
    // Without the native dialog, its labels are Qt widgets that can be searched.
    files.setOption(QFileDialog::DontUseNativeDialog);
    bool labelled = false;
    for (const QLabel* label : files.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            EXPECT_TRUE(HasChinese(label->text())) << label->text().toStdString();
            labelled = true;
        }
    }
    // At least one label had text, so the loop checked something.
    EXPECT_TRUE(labelled);

    // The OK and Cancel of input and message boxes.
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    for (const QAbstractButton* button : buttons.buttons())
        EXPECT_TRUE(HasChinese(button->text())) << button->text().toStdString();
}
