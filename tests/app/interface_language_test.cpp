/*
 * Checks how the interface language is chosen and switched: which locales map to Chinese or
 * English, which names parse, that switching retranslates both the application's own texts and
 * Qt's standard buttons, and that a missing English translation file leaves the window in Chinese
 * without a message box. The fixture removes every installed translation after each test, so the
 * tests do not depend on their order.
 */
#include "app/interface_language.h"
#include "app/main_window.h"
#include "support/untranslated.h"
#include "support/window_fixture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// True when any UTF-16 unit lies in the CJK Unified Ideographs block, U+4E00 to U+9FFF. It tells
// whether Qt's standard button texts came out in Chinese.
bool HasCjk(const QString& text)
{
    for (const QChar ch : text)
        if (ch.unicode() >= 0x4E00 && ch.unicode() <= 0x9FFF)
            return true;
    return false;
}

// Whatever a test chose, the next one starts untranslated.
class InterfaceLanguageTest : public ::testing::Test {
protected:
    void TearDown() override { RemoveEveryTranslation(); }
};

} // namespace

TEST(LanguageForLocale, ChineseLocalesOfEveryRegionAndScriptAndEnglishForAllOthers)
{
    // Region and script must not matter for Chinese: zh_TW and zh-Hant-MO map to Chinese just as
    // zh_CN and bare zh do. The C and POSIX locales and the other languages listed fall to
    // English.
    const struct {
        QLocale locale;
        InterfaceLanguage expected;
    } cases[] = {
        {QLocale(QStringLiteral("zh_CN")), InterfaceLanguage::Chinese},
        {QLocale(QStringLiteral("zh_TW")), InterfaceLanguage::Chinese},
        {QLocale(QStringLiteral("zh_HK")), InterfaceLanguage::Chinese},
        {QLocale(QStringLiteral("zh_SG")), InterfaceLanguage::Chinese},
        {QLocale(QStringLiteral("zh-Hant-MO")), InterfaceLanguage::Chinese},
        {QLocale(QStringLiteral("zh")), InterfaceLanguage::Chinese},
        {QLocale::c(), InterfaceLanguage::English},
        {QLocale(QStringLiteral("POSIX")), InterfaceLanguage::English},
        {QLocale(QStringLiteral("en_US")), InterfaceLanguage::English},
        {QLocale(QStringLiteral("en_GB")), InterfaceLanguage::English},
        {QLocale(QStringLiteral("de_DE")), InterfaceLanguage::English},
        {QLocale(QStringLiteral("ja_JP")), InterfaceLanguage::English},
        {QLocale(QStringLiteral("ko_KR")), InterfaceLanguage::English},
        // A Chinese-speaking region does not make another language Chinese.
        {QLocale(QLocale::English, QLocale::HongKong), InterfaceLanguage::English},
        {QLocale(QLocale::Uighur, QLocale::China), InterfaceLanguage::English},
    };
    for (const auto& row : cases)
        EXPECT_EQ(LanguageForLocale(row.locale), row.expected) << row.locale.name().toStdString();
}

TEST(InterfaceLanguageNamed, OnlyZhAndEn)
{
    EXPECT_EQ(InterfaceLanguageNamed(QStringLiteral("zh")), InterfaceLanguage::Chinese);
    EXPECT_EQ(InterfaceLanguageNamed(QStringLiteral("en")), InterfaceLanguage::English);
    // Matching is exact, so a different case, a region suffix, a trailing space or the empty
    // string gives no language.
    for (const char* other : {"", "EN", "zh_CN", "english", "fr", "en "})
        EXPECT_EQ(InterfaceLanguageNamed(QString::fromUtf8(other)), std::nullopt) << other;
}

TEST_F(InterfaceLanguageTest, EnglishAndBackToChinese)
{
    ASSERT_TRUE(UseInterfaceLanguage(InterfaceLanguage::English));
    EXPECT_EQ(CurrentInterfaceLanguage(), InterfaceLanguage::English);
    // Under English, the Chinese source text in the Toolbar context resolves to its English
    // translation. After switching back, the same lookup returns the source text unchanged.
    EXPECT_EQ(QCoreApplication::translate("Toolbar", "新建工程"), QStringLiteral("New"));
    // Qt's own buttons follow.
    QDialogButtonBox english(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    for (const QAbstractButton* button : english.buttons())
        EXPECT_FALSE(HasCjk(button->text())) << button->text().toStdString();

    ASSERT_TRUE(UseInterfaceLanguage(InterfaceLanguage::Chinese));
    EXPECT_EQ(CurrentInterfaceLanguage(), InterfaceLanguage::Chinese);
    EXPECT_EQ(QCoreApplication::translate("Toolbar", "新建工程"), QStringLiteral("新建工程"));
    QDialogButtonBox chinese(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    for (const QAbstractButton* button : chinese.buttons())
        EXPECT_TRUE(HasCjk(button->text())) << button->text().toStdString();
}

class MissingTranslation : public WindowTest {
protected:
    void SetUp() override
    {
        // The language and translation path must be set before the base SetUp builds the window.
        // The path names a file in a fresh, empty directory, so the English translation cannot be
        // found.
        ASSERT_TRUE(scratch.isValid());
        language = InterfaceLanguage::English;
        translationFile = scratch.filePath(QStringLiteral("tinterra_en.qm"));
        WindowTest::SetUp();
    }

    QTemporaryDir scratch;
};

TEST_F(MissingTranslation, FallsBackToTheChineseTextsWithoutAnErrorBox)
{
    settle();
    // After settling, the failed load leaves the language Chinese and the toolbar showing its
    // source texts, and the platform records no message.
    EXPECT_FALSE(languageLoaded);
    EXPECT_EQ(CurrentInterfaceLanguage(), InterfaceLanguage::Chinese);
    EXPECT_EQ(window->c.toolbar->actions().first()->text(), QStringLiteral("新建工程"));
    EXPECT_TRUE(platform.messages.empty());
}
