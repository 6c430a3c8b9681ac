#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

// Back to the state a test run starts in: no translation installed (the
// program's Chinese source texts, Qt's English ones) and the system locale,
// so that a test which chose a language leaves nothing behind for the next.
inline void RemoveEveryTranslation()
{
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale::system());
}
