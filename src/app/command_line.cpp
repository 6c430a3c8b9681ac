#include "app/command_line.h"

#include "app/main_window.h"
#include "app/open_project.h"
#include "app/product_info.h"
#include "app/toolbar_dispatch.h"
#include "platform/canvas_widget.h"
#include "platform/file_writer.h"
#include "platform/native_window_watch.h"
#include "platform/profile_file.h"
#include "platform/qt_platform.h"
#include "platform/scripted_platform.h"
#include "platform/tab_control.h"
#include "preview/click_ripple_preview.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <optional>

namespace {

constexpr int GenerateButton = 7; // the toolbar's "生成xml"

constexpr char Usage[] =
    "Usage: tinterra [COMMAND]\n"
    "  (no command)                          open the design window\n"
    "  export PROJECT.ini OUTPUT             write the project's drawable XML to OUTPUT; a ripple project\n"
    "                                        writes NAME.xml and NAME2.xml beside it (NAME: OUTPUT without .xml)\n"
    "  render PROJECT.ini OUTPUT.png [--shape N] [--pressed]\n"
    "                                        save the project's preview: preview shape N (0-3), the pressed\n"
    "                                        state of a click project\n"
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
    if (const FileWriteResult saved = ReplaceFileWithPng(output, window.grab().toImage()); !saved)
        return Fail(QStringLiteral("cannot write %1: %2").arg(output, saved.reason));
    return 0;
}

int Window(int argc, char** argv, bool quitWhenReady)
{
    QApplication app(argc, argv);
    QtPlatform platform;
    MainWindow window(platform);
    window.show();
    // A window the window system destroys without a close request would leave
    // the process running with nothing on screen: end as a close does.
    const NativeWindowWatch watch(window, [&window] {
        window.close();
        QCoreApplication::quit();
    });
    if (quitWhenReady)
        QObject::connect(&window, &MainWindow::paletteFilled, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    return app.exec() == 0 ? 0 : 1;
}

// Scripts read one line from a failed command; Qt's notes about the display
// (none here by design) would only bury it.
void KeepQtNotesOffStderr()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "tinterra: %s\n", qPrintable(message));
    });
}

// Why the project file cannot serve, or nothing when it can be read.
std::optional<QString> ProjectFileProblem(const QString& project)
{
    const QFileInfo info(project);
    if (!info.exists())
        return QStringLiteral("cannot read %1: no such file").arg(project);
    if (!info.isFile() || !ProfileFile::load(project))
        return QStringLiteral("cannot read %1").arg(project);
    return std::nullopt;
}

// Nothing is written into a folder the command would have to make: the
// scripted desktop would make it without a word.
std::optional<QString> OutputProblem(const QString& output)
{
    if (!QFileInfo(QFileInfo(output).absolutePath()).isDir())
        return QStringLiteral("cannot write %1: no such folder").arg(output);
    return std::nullopt;
}

// The main window as the user has it, never shown: its dialogs are answered
// from the command line and its project folders are the real ones.
struct HeadlessWindow {
    explicit HeadlessWindow(const QString& outputFolder)
    {
        platform.runFolder = QtPlatform().runDirectory();
        platform.desktop = outputFolder;
        window.emplace(platform);
        // The palette is of no use here, and its first preview must not land
        // after the project's.
        window->paletteWorker.stopAndJoin();
    }

    // Opens the project exactly as the toolbar's open command does. False
    // when its kind is none of the three designs.
    bool open(const QString& project)
    {
        platform.fileDialogAnswers = {project};
        RunOpenProjectCommand(*window);
        return kind() >= 0 && kind() <= 2;
    }

    int kind() const { return window->state.DesignMode; }

    bool reportedFailure() const
    {
        for (const ScriptedPlatform::MessageShown& message : platform.messages) {
            if (message.icon == MessageIcon::Error)
                return true;
        }
        return false;
    }

    ScriptedPlatform platform;
    std::optional<MainWindow> window;
};

QString UnknownKind(const QString& project, int kind)
{
    return QStringLiteral("%1 has kind %2; a project is 0 (background), 1 (click) or 2 (ripple)")
        .arg(project)
        .arg(kind);
}

int ExportProject(int argc, char** argv, const QString& project, const QString& output)
{
    if (const std::optional<QString> problem = ProjectFileProblem(project))
        return Fail(*problem);
    if (const std::optional<QString> problem = OutputProblem(output))
        return Fail(*problem);
    UseOffscreenUnlessChosen();
    KeepQtNotesOffStderr();
    QApplication app(argc, argv);
    const QFileInfo target(output);
    HeadlessWindow headless(target.absolutePath());
    if (!headless.open(project))
        return Fail(UnknownKind(project, headless.kind()));
    // The save dialog of the background and click exports gets OUTPUT; the
    // ripple export asks for a name and writes beside it on the "desktop".
    QString name = target.fileName();
    if (name.endsWith(QLatin1String(".xml")))
        name.chop(4);
    headless.platform.fileDialogAnswers = {target.absoluteFilePath()};
    headless.platform.inputAnswers = {name};
    const QDir folder(target.absolutePath());
    const QStringList written = headless.kind() == 2 ? QStringList{folder.filePath(name + QStringLiteral(".xml")),
                                                                   folder.filePath(name + QStringLiteral("2.xml"))}
                                                     : QStringList{target.absoluteFilePath()};
    // The export's message says only that it failed; the log says which file
    // and why. Both files of a pair are attempted, so the first failure names
    // the file to look at.
    const WriteFailureLog failures;
    ToolbarButtonClicked(*headless.window, GenerateButton);
    if (!failures.failures().empty()) {
        const WriteFailureLog::Failure& first = failures.failures().front();
        return Fail(QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(first.path), first.reason));
    }
    if (headless.reportedFailure() || name.isEmpty())
        return Fail(QStringLiteral("cannot write %1").arg(output));
    for (const QString& path : written) {
        if (!QFileInfo(path).isFile())
            return Fail(QStringLiteral("cannot write %1").arg(path));
        std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
    }
    return 0;
}

int RenderProject(int argc, char** argv, const QString& project, const QString& output, std::optional<int> shape,
                  bool pressed)
{
    if (const std::optional<QString> problem = ProjectFileProblem(project))
        return Fail(*problem);
    if (const std::optional<QString> problem = OutputProblem(output))
        return Fail(*problem);
    UseOffscreenUnlessChosen();
    KeepQtNotesOffStderr();
    QApplication app(argc, argv);
    HeadlessWindow headless(QFileInfo(output).absolutePath());
    // The shape first, as a user picks it: the canvas takes its size and the
    // project is then painted onto it.
    if (shape)
        headless.window->c.组合框11->setCurrentIndex(*shape);
    if (!headless.open(project))
        return Fail(UnknownKind(project, headless.kind()));
    if (pressed) {
        if (headless.kind() != 1)
            return Fail(
                QStringLiteral("--pressed needs a click project; %1 has kind %2").arg(project).arg(headless.kind()));
        PaintClickPreview(*headless.window, true);
    }
    if (const FileWriteResult saved = headless.window->c.画板_xml->canvas().savePng(output); !saved)
        return Fail(QStringLiteral("cannot write %1: %2").arg(output, saved.reason));
    return 0;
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
            const std::optional<int> value =
                args.size() == 2 && args[0] == QLatin1String("--tab") ? IntegerArgument(args[1]) : std::nullopt;
            if (!value || *value < 0 || *value > 2)
                return Fail(QStringLiteral("screenshot takes --tab 0, 1 or 2"));
            tab = *value;
        }
        return Screenshot(argc, argv, output, tab);
    }
    if (command == QLatin1String("export")) {
        if (args.size() != 2)
            return Fail(QStringLiteral("export takes PROJECT.ini and OUTPUT"));
        return ExportProject(argc, argv, args[0], args[1]);
    }
    if (command == QLatin1String("render")) {
        if (args.size() < 2)
            return Fail(QStringLiteral("render takes PROJECT.ini and OUTPUT.png"));
        const QString project = args.takeFirst();
        const QString output = args.takeFirst();
        std::optional<int> shape;
        bool pressed = false;
        while (!args.isEmpty()) {
            const QString option = args.takeFirst();
            if (option == QLatin1String("--pressed") && !pressed) {
                pressed = true;
            } else if (option == QLatin1String("--shape") && !shape && !args.isEmpty()) {
                shape = IntegerArgument(args.takeFirst());
                if (!shape || *shape < 0 || *shape > 3)
                    return Fail(QStringLiteral("render takes --shape 0, 1, 2 or 3"));
            } else {
                return Fail(QStringLiteral("render takes [--shape N] [--pressed], not %1").arg(option));
            }
        }
        return RenderProject(argc, argv, project, output, shape, pressed);
    }
    return Fail(QStringLiteral("unknown command %1 (see --help)").arg(command));
}
