#pragma once

#include <QString>
#include <optional>

class QLocale;

// The languages the interface speaks. Chinese is the language of the source
// texts; English comes from the translation compiled into the program.
enum class InterfaceLanguage { Chinese, English };

// Chinese for a Chinese locale of any region or script, English for every
// other, the C and POSIX locales included.
InterfaceLanguage LanguageForLocale(const QLocale& locale);
// The language of the user's locale, as the desktop's settings give it.
InterfaceLanguage SystemInterfaceLanguage();
// The language a --lang value names ("zh" or "en"); nothing for any other.
std::optional<InterfaceLanguage> InterfaceLanguageNamed(const QString& name);

// The English translation of the program's texts, as compiled in.
QString EnglishTranslationFile();

// Puts the program's texts and Qt's own (dialogs, standard buttons) in the
// language, replacing the language chosen before; windows made afterwards
// speak it. When the English translation cannot be loaded from
// translationFile, everything stays Chinese and the answer is false.
// Needs the application object.
bool UseInterfaceLanguage(InterfaceLanguage language, const QString& translationFile = EnglishTranslationFile());
// The language the program's texts are in now.
InterfaceLanguage CurrentInterfaceLanguage();
