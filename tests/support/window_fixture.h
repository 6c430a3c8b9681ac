#pragma once

#include "app/background_page.h"
#include "app/click_page.h"
#include "app/interface_language.h"
#include "app/main_window.h"
#include "app/ripple_page.h"
#include "colour/palette_fill.h"
#include "desktop/scripted_platform.h"
#include "desktop/scripted_platform.h"
#include "support/untranslated.h"
#include "support/window_actions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A fresh main window per test, its desktop answered by a script and its run
// directory and desktop inside a temporary folder.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        // The window speaks the language chosen here, never the machine's locale's.
        languageLoaded = UseInterfaceLanguage(language, translationFile);
        QDir(temp.path()).mkpath(QStringLiteral("run"));
        platform.runFolder = temp.filePath(QStringLiteral("run"));
        platform.desktop = temp.filePath(QStringLiteral("desktop"));
        window = std::make_unique<MainWindow>(platform);
    }

    void TearDown() override
    {
        window.reset();
        RemoveEveryTranslation();
    }

    // Lets the palette worker finish and queued work run.
    void settle()
    {
        while (!window->paletteFill->finished())
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    template <typename T> T* control(const QString& name) const { return window->findChild<T*>(name); }

    // A file of these bytes in the temporary folder; its path.
    QString writeFile(const char* name, const QByteArray& bytes)
    {
        const QString path = temp.filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Chinese, the default, unless a test chooses before SetUp.
    InterfaceLanguage language = InterfaceLanguage::Chinese;
    QString translationFile = EnglishTranslationFile();
    bool languageLoaded = false;

    QTemporaryDir temp;
    ScriptedPlatform platform;
    std::unique_ptr<MainWindow> window;
};
