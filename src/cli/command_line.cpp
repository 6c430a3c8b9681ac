#include "cli/command_line.h"

#include "app/device_preview.h"
#include "app/interface_language.h"
#include "app/main_window.h"
#include "app/product_info.h"
#include "colour/palette_fill.h"
#include "core/file_writer.h"
#include "core/profile_file.h"
#include "design/colour_names.h"
#include "design/colour_resolver.h"
#include "design/drawable_files.h"
#include "design/drawable_import_file.h"
#include "design/painter_input.h"
#include "design/project_format.h"
#include "design/resource_name.h"
#include "desktop/native_window_watch.h"
#include "desktop/qt_platform.h"
#include "preview/preview_shapes.h"
#include "widgets/application_style.h"
#include "widgets/art.h"
#include "widgets/tab_control.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

namespace {

// The preview canvas of a fresh window, before any preview shape is chosen.
constexpr QSize PreviewCanvasSize(160, 232);

constexpr char Usage[] =
    "Usage: tinterra [COMMAND]\n"
    "  (no command)                          open the design window\n"
    "  export PROJECT.ini OUTPUT [--res DIR] write the project's drawable XML to OUTPUT; a ripple project\n"
    "                                        writes NAME.xml and NAME2.xml beside it (NAME: OUTPUT without .xml);\n"
    "                                        named colours go to DIR/values/colors.xml and, with night values,\n"
    "                                        DIR/values-night/colors.xml (DIR: OUTPUT's res folder by default)\n"
    "  import DRAWABLE.xml PROJECT.ini       write the project of the drawable's design; what had to change\n"
    "                                        to fit the designer is listed on stderr\n"
    "  render PROJECT.ini OUTPUT.png [--shape N] [--pressed] [--night]\n"
    "         [--density D] [--size WxH] [--label TEXT [--label-colour #RRGGBB] [--label-size SP]]\n"
    "                                        save the project's preview: preview shape N (0-3), the pressed\n"
    "                                        state of a click project, the night values of named colours;\n"
    "                                        with --density, --size or --label, the design as a phone shows\n"
    "                                        it: a view of WxH dp (the preview's size by default) at D pixels\n"
    "                                        per dp (1 by default), antialiased, on a light window (dark with\n"
    "                                        --night), with TEXT centred over it (white, 14 sp by default)\n"
    "  screenshot OUTPUT.png [--tab N]       save a picture of the main window showing design tab N\n"
    "  --quit-when-ready                     open the window and quit once the filled palette is painted\n"
    "  --lang zh|en                          the interface language, with any of the above; without it,\n"
    "                                        Chinese under a Chinese locale and English under any other\n"
    "  --help                                show this text\n"
    "  --version                             show the version\n";

int Fail(const QString& message)
{
    std::fprintf(stderr, "tinterra: %s\n", qPrintable(message));
    return 1;
}

// Wrong use of an option, as opposed to a failure of the work.
constexpr int UsageError = 2;

// The language the texts are to be in; wanted when a QCoreApplication exists.
// A missing translation is no error: the Chinese texts serve.
void UseLanguage(InterfaceLanguage language)
{
    if (!UseInterfaceLanguage(language))
        std::fprintf(stderr, "tinterra: the English translation is missing; the interface stays Chinese\n");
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
    if (!window.paletteFill->finished())
        loop.exec();
}

int Screenshot(int argc, char** argv, const QString& output, int tab, InterfaceLanguage language)
{
    UseOffscreenUnlessChosen();
    QApplication app(argc, argv);
    UseApplicationStyle();
    UseLanguage(language);
    QtPlatform platform;
    MainWindow window(platform);
    window.show();
    WaitForPalette(window);
    window.c.designTabs->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    if (const FileWriteResult saved = ReplaceFileWithPng(output, window.grab().toImage()); !saved)
        return Fail(QStringLiteral("cannot write %1: %2").arg(output, EnglishReason(saved.failure)));
    return 0;
}

// Ends the event loop once the watched widget has been painted, or after a
// while if it never is (a window the desktop does not show).
class QuitAfterPaint final : public QObject {
public:
    explicit QuitAfterPaint(QWidget& watched) : QObject(&watched)
    {
        watched.installEventFilter(this);
        QTimer::singleShot(std::chrono::seconds(5), this, [] { QCoreApplication::quit(); });
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Queued, so that the paint this is the start of is finished and shown first.
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        return false;
    }
};

int Window(int argc, char** argv, bool quitWhenReady, InterfaceLanguage language)
{
    QApplication app(argc, argv);
    UseApplicationStyle();
    // Parsed once, like the program's art, rather than by each size the desktop asks for.
    app.setWindowIcon(SvgFileIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(DesktopEntryId))));
    UseLanguage(language);
    QtPlatform platform;
    MainWindow window(platform);
    window.show();
    // A window the window system destroys without a close request would leave
    // the process running with nothing on screen: end as a close does.
    const NativeWindowWatch watch(window, [&window] {
        window.close();
        QCoreApplication::quit();
    });
    // Ready is the filled palette on screen: the grid paints its rows after the last is in.
    if (quitWhenReady)
        QObject::connect(&window, &MainWindow::paletteFilled, &app,
                         [&window] { new QuitAfterPaint(*window.c.paletteGrid->viewport()); });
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

// The project file, read once as the open command reads it; nothing, and why
// in `problem`, when it cannot serve.
std::optional<ProfileFile> LoadProject(const QString& project, QString& problem)
{
    const QFileInfo info(project);
    if (!info.exists()) {
        problem = QStringLiteral("cannot read %1: %2").arg(project, EnglishReason({FileProblem::Missing}));
        return std::nullopt;
    }
    ProfileRead read = ProfileFile::readFile(project);
    if (!read.file)
        problem = QStringLiteral("cannot read %1: %2").arg(project, EnglishReason(read.failure));
    return std::move(read.file);
}

// A missing folder is named as such, rather than as a write that failed.
std::optional<QString> OutputProblem(const QString& output)
{
    if (!QFileInfo(QFileInfo(output).absolutePath()).isDir())
        return QStringLiteral("cannot write %1: %2").arg(output, EnglishReason({FileProblem::NoSuchFolder}));
    return std::nullopt;
}

QString OverwritesInput(const QString& output, const char* what)
{
    return QStringLiteral("cannot write %1: it is the %2 being read")
        .arg(QDir::toNativeSeparators(output), QLatin1String(what));
}

QString UnknownKind(const QString& project, long long kind)
{
    return QStringLiteral("%1 has kind %2; a project is 0 (background), 1 (click) or 2 (ripple)")
        .arg(project)
        .arg(kind);
}

// A project file and the kind it names.
struct Project {
    explicit Project(ProfileFile loaded) : file(std::move(loaded)) {}

    ProfileFile file;
    long long kindNumber = ReadProjectKind(file);
    std::optional<DesignKind> kind = DesignKindFromNumber(kindNumber);
};

// The project a command works from, with the output it is to write checked
// first; nothing, with the reason printed, when either cannot serve.
std::optional<Project> OpenProjectForCommand(const QString& projectPath, const QString& output)
{
    QString problem;
    std::optional<ProfileFile> loaded = LoadProject(projectPath, problem);
    if (!loaded) {
        Fail(problem);
        return std::nullopt;
    }
    if (const std::optional<QString> outputProblem = OutputProblem(output)) {
        Fail(*outputProblem);
        return std::nullopt;
    }
    Project project(std::move(*loaded));
    if (!project.kind) {
        Fail(UnknownKind(projectPath, project.kindNumber));
        return std::nullopt;
    }
    return project;
}

// Export and import run under the application their caller makes for their
// texts' language, with Qt's notes kept off stderr from before it is made.
int ExportProject(const QString& projectPath, const QString& output, const QString& resOption)
{
    const std::optional<Project> project = OpenProjectForCommand(projectPath, output);
    if (!project)
        return 1;
    const QFileInfo target(output);
    const AnyDesign design = ReadProject(*project->kind, project->file);
    // Named colours go to the res folder given, else to the one the drawable is in.
    const QString resDir =
        resOption.isEmpty() ? ResFolderOfDrawable(target.absoluteFilePath()) : QFileInfo(resOption).absoluteFilePath();
    if (!resOption.isEmpty() && !QFileInfo(resDir).isDir())
        return Fail(QStringLiteral("--res %1: not a folder").arg(QDir::toNativeSeparators(resOption)));
    const ExportFiles files = ExportFilesFor(design, target.absoluteFilePath(), resDir);
    for (const QString& file : files.paths())
        if (SameFile(projectPath, file))
            return Fail(OverwritesInput(file, "project"));
    if (files.badRippleName)
        return Fail(QStringLiteral("cannot write %1: not a name a ripple can take").arg(output));
    // All or nothing: the file named is the one that could not be written.
    const ExportWritten exported = WriteExportFiles(files);
    if (!exported.colourFileProblem.isEmpty())
        return Fail(exported.colourFileProblem);
    if (!exported)
        return Fail(QStringLiteral("cannot write %1: %2")
                        .arg(QDir::toNativeSeparators(exported.result.path), EnglishReason(exported.result.failure)));
    const QStringList& written = exported.paths;
    for (const QString& path : written)
        std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
    // A colour the app already had, changed: one line each, for the log of a build.
    for (const QString& change : ColourChangeNotes(exported.changes))
        std::fprintf(stderr, "tinterra: note: %s\n", qPrintable(change));
    // Notes only: the files are written as designed.
    for (const QString& note : ExportNotes(QFileInfo(written.first()).fileName(), *project->kind == DesignKind::Ripple))
        std::fprintf(stderr, "tinterra: note: %s\n", qPrintable(note));
    if (resDir.isEmpty() && !ColourResourcesOf(design).empty())
        std::fprintf(stderr, "tinterra: note: %s\n",
                     qPrintable(QStringLiteral("the design's named colours were not written: give --res DIR, "
                                               "or export into a res/drawable folder")));
    return 0;
}

int ImportProject(const QString& drawablePath, const QString& projectPath)
{
    const ImportResult result = ImportDrawableFile(drawablePath);
    if (result.refused)
        return Fail(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(drawablePath), result.refusal));
    if (const std::optional<QString> problem = OutputProblem(projectPath))
        return Fail(*problem);
    if (SameFile(drawablePath, projectPath))
        return Fail(OverwritesInput(projectPath, "drawable"));
    ProfileRead read = ProfileFile::readFile(projectPath);
    if (!read.file)
        return Fail(QStringLiteral("cannot read %1: %2").arg(projectPath, EnglishReason(read.failure)));
    if (!WriteProject(*read.file, result.imported.design))
        return Fail(QStringLiteral("cannot write %1: the design holds a value a project cannot").arg(projectPath));
    if (const FileWriteResult saved = read.file->save(projectPath); !saved)
        return Fail(QStringLiteral("cannot write %1: %2")
                        .arg(QDir::toNativeSeparators(projectPath), EnglishReason(saved.failure)));
    if (!result.imported.changes.empty())
        std::fprintf(stderr, "%s\n", qPrintable(DescribeChanges(result.imported.changes)));
    return 0;
}

// What a device picture is drawn with; none of it given, the classic canvas is saved.
struct DeviceRender {
    double density = 1;
    std::optional<QSize> sizeDp;
    std::optional<DeviceLabel> label;
};

int RenderProject(const QString& projectPath, const QString& output, std::optional<int> shape, bool pressed, bool night,
                  const std::optional<DeviceRender>& device)
{
    KeepQtNotesOffStderr();
    const std::optional<Project> project = OpenProjectForCommand(projectPath, output);
    if (!project)
        return 1;
    if (SameFile(projectPath, output))
        return Fail(OverwritesInput(output, "project"));
    if (pressed && project->kind != DesignKind::Click)
        return Fail(QStringLiteral("--pressed needs a click project; %1 has kind %2")
                        .arg(projectPath)
                        .arg(project->kindNumber));
    // The canvas as the window has it, or as the chosen preview shape sizes it.
    const QSize size = shape ? PreviewShapeGeometry(*shape).size() : PreviewCanvasSize;
    const AnyDesign design = ReadProject(*project->kind, project->file);
    if (device) {
        // Painted as the device preview window paints it; a night design on a dark window.
        DeviceView view;
        view.density = device->density;
        view.background = night ? DarkWindowBackground : LightWindowBackground;
        view.label = device->label;
        const DevicePicture picture =
            PaintDeviceDesign(night ? NightDesign(design) : design, device->sizeDp.value_or(size), pressed, view);
        if (const FileWriteResult saved =
                ReplaceFileWithPng(output, picture.image.convertToFormat(QImage::Format_RGB32));
            !saved)
            return Fail(QStringLiteral("cannot write %1: %2").arg(output, EnglishReason(saved.failure)));
        return 0;
    }
    Canvas canvas(size.width(), size.height());
    PaintPreview(canvas, DesignShape(night ? NightDesign(design) : design, size, pressed));
    if (const FileWriteResult saved = canvas.savePng(output); !saved)
        return Fail(QStringLiteral("cannot write %1: %2").arg(output, EnglishReason(saved.failure)));
    return 0;
}

std::optional<int> IntegerArgument(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Every option any command takes; each command then checks that it was given
// only its own, so options can stand anywhere on the line, in any order.
struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{QStringLiteral("version")};
    QCommandLineOption lang{QStringLiteral("lang"), {}, QStringLiteral("zh|en")};
    QCommandLineOption quitWhenReady{QStringLiteral("quit-when-ready")};
    QCommandLineOption tab{QStringLiteral("tab"), {}, QStringLiteral("N")};
    QCommandLineOption res{QStringLiteral("res"), {}, QStringLiteral("DIR")};
    QCommandLineOption shape{QStringLiteral("shape"), {}, QStringLiteral("N")};
    QCommandLineOption pressed{QStringLiteral("pressed")};
    QCommandLineOption night{QStringLiteral("night")};
    QCommandLineOption density{QStringLiteral("density"), {}, QStringLiteral("D")};
    QCommandLineOption size{QStringLiteral("size"), {}, QStringLiteral("WxH")};
    QCommandLineOption label{QStringLiteral("label"), {}, QStringLiteral("TEXT")};
    QCommandLineOption labelColour{QStringLiteral("label-colour"), {}, QStringLiteral("#RRGGBB")};
    QCommandLineOption labelSize{QStringLiteral("label-size"), {}, QStringLiteral("SP")};

    QList<QCommandLineOption> all() const
    {
        return {help,    version, lang,    quitWhenReady, tab,   res,         shape,
                pressed, night,   density, size,          label, labelColour, labelSize};
    }
};

constexpr char DensityMessage[] = "render takes --density D, pixels per dp from 0.5 to 4";
constexpr char SizeMessage[] = "render takes --size WxH, a width and height in dp from 1 to 1000";
constexpr char LabelColourMessage[] = "render takes --label-colour #RRGGBB";
constexpr char LabelSizeMessage[] = "render takes --label-size SP, from 6 to 96";

// The device picture the render options ask for, in `device`, or nothing when
// none is given; the refusal's text when one cannot serve.
QString ReadDeviceRender(const QCommandLineParser& parser, const Options& options, std::optional<DeviceRender>& device)
{
    device.reset();
    const bool labelled = parser.isSet(options.label);
    if (!labelled && (parser.isSet(options.labelColour) || parser.isSet(options.labelSize)))
        return QStringLiteral("--%1 needs --label TEXT")
            .arg(parser.isSet(options.labelColour) ? QStringLiteral("label-colour") : QStringLiteral("label-size"));
    if (!parser.isSet(options.density) && !parser.isSet(options.size) && !labelled)
        return {};
    DeviceRender render;
    if (parser.isSet(options.density)) {
        bool ok = false;
        render.density = parser.value(options.density).toDouble(&ok);
        if (!ok || !(render.density >= 0.5 && render.density <= 4))
            return QString::fromLatin1(DensityMessage);
    }
    if (parser.isSet(options.size)) {
        const QStringList sides =
            parser.value(options.size).split(QLatin1Char('x'), Qt::KeepEmptyParts, Qt::CaseInsensitive);
        const std::optional<int> width = sides.size() == 2 ? IntegerArgument(sides[0]) : std::nullopt;
        const std::optional<int> height = sides.size() == 2 ? IntegerArgument(sides[1]) : std::nullopt;
        if (!width || !height || *width < 1 || *width > 1000 || *height < 1 || *height > 1000)
            return QString::fromLatin1(SizeMessage);
        render.sizeDp = QSize(*width, *height);
    }
    if (labelled) {
        DeviceLabel label{parser.value(options.label), 0xFFFFFF, 14};
        if (parser.isSet(options.labelColour)) {
            const QString text = parser.value(options.labelColour);
            const QColor colour = QColor::fromString(text);
            if (text.size() != 7 || !text.startsWith(QLatin1Char('#')) || !colour.isValid())
                return QString::fromLatin1(LabelColourMessage);
            label.colour = FromQColor(colour);
        }
        if (parser.isSet(options.labelSize)) {
            const std::optional<int> size = IntegerArgument(parser.value(options.labelSize));
            if (!size || *size < 6 || *size > 96)
                return QString::fromLatin1(LabelSizeMessage);
            label.sizeSp = *size;
        }
        render.label = label;
    }
    device = render;
    return {};
}

// The first option given that the command does not take, or nothing.
std::optional<QString> OptionNotTaken(const QCommandLineParser& parser, const Options& options,
                                      const QList<QCommandLineOption>& taken)
{
    for (const QCommandLineOption& option : options.all()) {
        const QString name = option.names().constLast();
        if (name == QLatin1String("lang"))
            continue; // every command takes it
        const bool isTaken = std::any_of(taken.begin(), taken.end(),
                                         [&](const QCommandLineOption& t) { return t.names() == option.names(); });
        if (!isTaken && parser.isSet(option))
            return QStringLiteral("--") + name;
    }
    return std::nullopt;
}

// The command the arguments name, run; its exit code.
int RunCommand(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QLatin1String(ProductName));
    QCoreApplication::setApplicationVersion(QLatin1String(ProductVersion));
    // Desktops match the windows to the menu entry by it; the run directory finds the installed copy by it.
    QGuiApplication::setDesktopFileName(QLatin1String(DesktopEntryId));
    QStringList args{QStringLiteral("tinterra")};
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    const Options options;
    QCommandLineParser parser;
    parser.addOptions(options.all());
    // "--lang" with nothing after it is a language that is missing, not a
    // line that cannot be read: it is answered as any unknown language is.
    const bool languageMissing = args.constLast() == QLatin1String("--lang");
    if (languageMissing)
        args.removeLast();
    const bool parsed = parser.parse(args);
    const QStringList positional = parser.positionalArguments();
    const QString command = positional.value(0);
    const bool isCommand = command == QLatin1String("export") || command == QLatin1String("import") ||
                           command == QLatin1String("render") || command == QLatin1String("screenshot");

    // The language is settled first: a script that asked for one this program
    // cannot give is told so before anything else.
    InterfaceLanguage language = SystemInterfaceLanguage();
    if (languageMissing || parser.isSet(options.lang)) {
        const QString languageName = languageMissing ? QString() : parser.values(options.lang).constLast();
        if (const std::optional<InterfaceLanguage> named = InterfaceLanguageNamed(languageName)) {
            language = *named;
        } else if (isCommand) {
            std::fprintf(stderr, "tinterra: --lang takes zh or en, not \"%s\"\n", qPrintable(languageName));
            return UsageError;
        } else {
            // A person starting the window is better served by the window than by an error.
            std::fprintf(stderr, "tinterra: ignoring --lang \"%s\" (zh or en)\n", qPrintable(languageName));
        }
    }
    if (!parsed) {
        // An option's value missing at the end of the line is named in the
        // words its command uses for a wrong value.
        const QString last = args.constLast();
        const struct {
            const char* command;
            const char* option;
            const char* message;
        } missingValues[] = {
            {"export", "--res", "--res takes a folder"},
            {"screenshot", "--tab", "screenshot takes --tab 0, 1 or 2"},
            {"render", "--shape", "render takes --shape 0, 1, 2 or 3"},
            {"render", "--density", DensityMessage},
            {"render", "--size", SizeMessage},
            {"render", "--label", "render takes --label TEXT"},
            {"render", "--label-colour", LabelColourMessage},
            {"render", "--label-size", LabelSizeMessage},
        };
        for (const auto& missing : missingValues)
            if (last == QLatin1String(missing.option))
                return Fail(command == QLatin1String(missing.command)
                                ? QString::fromLatin1(missing.message)
                                : QStringLiteral("%1 is not an option of %2 (see --help)")
                                      .arg(last, command.isEmpty() ? QStringLiteral("the window") : command));
        const QStringList unknown = parser.unknownOptionNames();
        return Fail(
            unknown.isEmpty()
                ? parser.errorText()
                : QStringLiteral("unknown option %1%2 (see --help)")
                      .arg(unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), unknown.first()));
    }
    if (parser.isSet(options.help)) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (parser.isSet(options.version)) {
        std::printf("%s %s\n", ProductName, ProductVersion);
        return 0;
    }
    // A value given twice would leave one of them unused without a word.
    // A switch given twice says the same twice, which is no less a slip.
    const QStringList given = parser.optionNames();
    for (const QString& name : given)
        if (given.count(name) > 1)
            return Fail(QStringLiteral("--%1 is given more than once").arg(name));

    if (positional.isEmpty()) {
        if (const std::optional<QString> option = OptionNotTaken(parser, options, {options.quitWhenReady}))
            return Fail(QStringLiteral("%1 needs a command (see --help)").arg(*option));
        return Window(argc, argv, parser.isSet(options.quitWhenReady), language);
    }
    const QStringList operands = positional.mid(1);
    if (command == QLatin1String("screenshot")) {
        if (operands.isEmpty())
            return Fail(QStringLiteral("screenshot needs an output file"));
        int tab = 0;
        if (parser.isSet(options.tab)) {
            const std::optional<int> value = IntegerArgument(parser.value(options.tab));
            if (!value || *value < 0 || *value > 2)
                return Fail(QStringLiteral("screenshot takes --tab 0, 1 or 2"));
            tab = *value;
        }
        if (operands.size() != 1 || OptionNotTaken(parser, options, {options.tab}))
            return Fail(QStringLiteral("screenshot takes OUTPUT.png [--tab N]"));
        return Screenshot(argc, argv, operands[0], tab, language);
    }
    if (command == QLatin1String("export")) {
        if (parser.isSet(options.res) && parser.value(options.res).isEmpty())
            return Fail(QStringLiteral("--res takes a folder"));
        if (operands.size() != 2 || OptionNotTaken(parser, options, {options.res}))
            return Fail(QStringLiteral("export takes PROJECT.ini and OUTPUT [--res DIR]"));
        // Its notes are for people, in their language.
        KeepQtNotesOffStderr();
        const QCoreApplication app(argc, argv);
        UseLanguage(language);
        return ExportProject(operands[0], operands[1], parser.value(options.res));
    }
    if (command == QLatin1String("import")) {
        if (operands.size() != 2 || OptionNotTaken(parser, options, {}))
            return Fail(QStringLiteral("import takes DRAWABLE.xml and PROJECT.ini"));
        // What had to change is told to people, in their language.
        KeepQtNotesOffStderr();
        const QCoreApplication app(argc, argv);
        UseLanguage(language);
        return ImportProject(operands[0], operands[1]);
    }
    if (command == QLatin1String("render")) {
        if (operands.size() != 2)
            return Fail(QStringLiteral("render takes PROJECT.ini and OUTPUT.png"));
        if (const std::optional<QString> option =
                OptionNotTaken(parser, options,
                               {options.shape, options.pressed, options.night, options.density, options.size,
                                options.label, options.labelColour, options.labelSize}))
            return Fail(QStringLiteral("render takes [--shape N] [--pressed] [--night] [--density D] [--size WxH] "
                                       "[--label TEXT], not %1")
                            .arg(*option));
        std::optional<int> shape;
        if (parser.isSet(options.shape)) {
            shape = IntegerArgument(parser.value(options.shape));
            if (!shape || *shape < 0 || *shape > 3)
                return Fail(QStringLiteral("render takes --shape 0, 1, 2 or 3"));
        }
        std::optional<DeviceRender> device;
        if (const QString problem = ReadDeviceRender(parser, options, device); !problem.isEmpty())
            return Fail(problem);
        if (shape && device && device->sizeDp)
            return Fail(QStringLiteral("render takes --shape or --size, not both"));
        // The label's text is drawn with the system's fonts.
        std::optional<QGuiApplication> app;
        if (device) {
            KeepQtNotesOffStderr();
            UseOffscreenUnlessChosen();
            app.emplace(argc, argv);
        }
        return RenderProject(operands[0], operands[1], shape, parser.isSet(options.pressed),
                             parser.isSet(options.night), device);
    }
    return Fail(QStringLiteral("unknown command %1 (see --help)").arg(command));
}
} // namespace

int RunTinterra(int argc, char** argv)
{
    const int code = RunCommand(argc, argv);
    // A report that could not be printed is a failure: whoever reads it gets nothing.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "tinterra: cannot print to standard output: %s\n", std::strerror(errno));
        return code == 0 ? 1 : code;
    }
    return code;
}
