#include "app/interface_language.h"

#include "app/toolkit_language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

// The program's English translation while installed.
QPointer<QTranslator>& ProgramTranslator()
{
    static QPointer<QTranslator> translator;
    return translator;
}

void RemoveProgramTranslator()
{
    if (QTranslator* translator = ProgramTranslator()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

InterfaceLanguage LanguageForLocale(const QLocale& locale)
{
    return locale.language() == QLocale::Chinese ? InterfaceLanguage::Chinese : InterfaceLanguage::English;
}

InterfaceLanguage SystemInterfaceLanguage()
{
    // The first of the user's interface languages (LANGUAGE before LC_MESSAGES
    // and LANG on Unix), rather than the locale numbers are formatted by.
    const QLocale system = QLocale::system();
    const QStringList languages = system.uiLanguages();
    return LanguageForLocale(languages.isEmpty() ? system : QLocale(languages.first()));
}

std::optional<InterfaceLanguage> InterfaceLanguageNamed(const QString& name)
{
    if (name == QLatin1String("zh"))
        return InterfaceLanguage::Chinese;
    if (name == QLatin1String("en"))
        return InterfaceLanguage::English;
    return std::nullopt;
}

QString EnglishTranslationFile()
{
    return QStringLiteral(":/i18n/tinterra_en.qm");
}

bool UseInterfaceLanguage(InterfaceLanguage language, const QString& translationFile)
{
    RemoveProgramTranslator();
    if (language == InterfaceLanguage::English) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(translationFile) && QCoreApplication::installTranslator(translator)) {
            ProgramTranslator() = translator;
            UseEnglishToolkitTexts();
            return true;
        }
        delete translator;
    }
    // Chinese asked for, or English missing: the source texts, and Qt's own in Chinese to match.
    UseChineseToolkitTexts();
    return language == InterfaceLanguage::Chinese;
}

InterfaceLanguage CurrentInterfaceLanguage()
{
    return ProgramTranslator() ? InterfaceLanguage::English : InterfaceLanguage::Chinese;
}
