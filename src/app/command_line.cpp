#include "app/command_line.h"

#include "app/main_window.h"
#include "app/product_info.h"
#include "platform/qt_platform.h"
#include "platform/tab_control.h"

#include <QApplication>
#include <QEventLoop>
#include <QPixmap>
#include <QSaveFile>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <optional>

namespace {

constexpr char Usage[] =
    "Usage: tinterra [COMMAND]\n"
    "  (no command)                          open the design window\n"
    "  screenshot OUTPUT.png [--tab N]       save a picture of the main window showing design tab N\n"
    "  --quit-when-ready                     open the window and quit once the palette is filled\n"
    "  --help                                show this text\n"
    "  --version                             show the version\n";

int Fail(const QString& message)
{
    std::fprintf(stderr, "tinterra: %s\n", qPrintable(message));
    return 1;
}

void UseOffscreenUnlessChosen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void WaitForPalette(MainWindow& window)
{
    QEventLoop loop;
    QObject::connect(&window, &MainWindow::paletteFilled, &loop, &QEventLoop::quit);
    if (!window.paletteWorker.finished())
        loop.exec();
}

int Screenshot(int argc, char** argv, const QString& output, int tab)
{
    UseOffscreenUnlessChosen();
    QApplication app(argc, argv);
    QtPlatform platform;
    MainWindow window(platform);
    window.show();
    WaitForPalette(window);
    window.c.高级选择夹6->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || !window.grab().save(&file, "PNG") || !file.commit())
        return Fail(QStringLiteral("cannot write %1").arg(output));
    return 0;
}

int Window(int argc, char** argv, bool quitWhenReady)
{
    QApplication app(argc, argv);
    QtPlatform platform;
    MainWindow window(platform);
    window.show();
    if (quitWhenReady)
        QObject::connect(&window, &MainWindow::paletteFilled, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
    return app.exec() == 0 ? 0 : 1;
}

std::optional<int> IntegerArgument(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

int RunTinterra(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QLatin1String(ProductName));
    QCoreApplication::setApplicationVersion(QLatin1String(ProductVersion));
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    if (args.isEmpty())
        return Window(argc, argv, false);
    const QString command = args.takeFirst();
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (command == QLatin1String("--version")) {
        std::printf("%s %s\n", ProductName, ProductVersion);
        return 0;
    }
    if (command == QLatin1String("--quit-when-ready") && args.isEmpty())
        return Window(argc, argv, true);
    if (command == QLatin1String("screenshot")) {
        if (args.isEmpty())
            return Fail(QStringLiteral("screenshot needs an output file"));
        const QString output = args.takeFirst();
        int tab = 0;
        if (!args.isEmpty()) {
            const std::optional<int> value = args.size() == 2 && args[0] == QLatin1String("--tab")
                                                 ? IntegerArgument(args[1])
                                                 : std::nullopt;
            if (!value || *value < 0 || *value > 2)
                return Fail(QStringLiteral("screenshot takes --tab 0, 1 or 2"));
            tab = *value;
        }
        return Screenshot(argc, argv, output, tab);
    }
    return Fail(QStringLiteral("unknown command %1 (see --help)").arg(command));
}
