/*
 * Switches Qt's own texts between Chinese and English. Both directions set the default locale. The
 * Chinese translation is installed at most once and held in a guarded pointer, so switching to
 * English can remove and delete it.
 */
#include "app/toolkit_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

// The toolkit's Chinese translation while installed, so that a change of
// language replaces it rather than piling another on top.
QPointer<QTranslator>& ToolkitTranslator()
{
    static QPointer<QTranslator> translator;
    return translator;
}

} // namespace

bool UseChineseToolkitTexts()
{
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    // When the translation is already installed, only the locale changes.
    if (ToolkitTranslator())
        return true;
    const QStringList folders = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                 QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
    for (const QString& folder : folders) {
        // The translator is owned by the application. Qt's translations folder is tried first,
        // then the "translations" folder beside the executable.
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"), folder) &&
            QCoreApplication::installTranslator(translator)) {
            ToolkitTranslator() = translator;
            return true;
        }
        // A translator that failed to load or install is deleted before the next folder is tried.
        delete translator;
    }
    return false;
}

void UseEnglishToolkitTexts()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    if (QTranslator* translator = ToolkitTranslator()) {
        // Deleting it nulls the QPointer, so a later switch to Chinese loads the translation
        // again.
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}
