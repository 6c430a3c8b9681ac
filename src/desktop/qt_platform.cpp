/*
 * Implements the Platform interface on the real desktop, using Qt's standard dialogs,
 * MessageDialog for messages and questions, QDesktopServices for addresses and screen grabs for
 * pixel reads. Each modal call builds its dialog on the stack and runs exec(). A cancel then comes
 * back as nullopt, or as the escape answer for questions. Colour picker requests go to one
 * ColourPortal, made on the first probe or pick and kept as long as the QtPlatform. The run
 * directory is worked out once per process and cached.
 */
#include "desktop/qt_platform.h"

#include "desktop/colour_portal.h"
#include "desktop/message_dialog.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QInputDialog>
#include <QPixmap>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>
#include <algorithm>

// Turns pairs of parts into one filter each. For example, "Pictures|*.png *.jpg|All|*" gives
// "Pictures (*.png *.jpg)" and "All (*)". An empty string splits into one empty part and gives no
// filters.
QStringList NameFiltersFromBarList(const QString& barList)
{
    QStringList filters;
    const QStringList parts = barList.split(QLatin1Char('|'));
    // The i + 1 bound means each filter has its pattern. With "A|*.a|B" the lone third part is
    // dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
    return filters;
}

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

// Save mode accepts a new name, and Qt appends defaultExtension when the typed name has none. Open
// mode accepts only an existing file. With an empty initialFolder and fileName "/home/u/a.xml",
// the dialog opens in /home/u with "a.xml" filled in.
std::optional<QString> QtPlatform::runFileDialog(QWidget* owner, const FileDialogSettings& settings)
{
    QFileDialog dialog(owner);
    const bool saving = settings.kind == FileDialogKind::Save;
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Our descriptions already name their pattern ("xml文件（*.xml）").
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(NameFiltersFromBarList(settings.filter));
    dialog.setDefaultSuffix(settings.defaultExtension);
    if (!settings.initialFolder.isEmpty())
        dialog.setDirectory(settings.initialFolder);
    else if (!settings.fileName.isEmpty())
        dialog.setDirectory(QFileInfo(settings.fileName).absolutePath());
    if (!settings.fileName.isEmpty())
        dialog.selectFile(QFileInfo(settings.fileName).fileName());
    // An accepted dialog that somehow selected nothing is still treated as a cancel. Both file
    // modes pick one file, so the first entry is the answer.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

std::optional<QString> QtPlatform::chooseFolder(QWidget* owner, const QString& title, const QString& initialFolder)
{
    // getExistingDirectory gives an empty string on cancel, so empty is read as a cancel.
    const QString folder = QFileDialog::getExistingDirectory(owner, title, initialFolder);
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

std::optional<QString> QtPlatform::inputText(QWidget* owner, const QString& prompt, const QString& title,
                                             const QString& initialText)
{
    // The flag, not the text, tells a cancel from confirmed empty text.
    bool confirmed = false;
    const QString text = QInputDialog::getText(owner, title, prompt, QLineEdit::Normal, initialText, &confirmed);
    if (!confirmed)
        return std::nullopt;
    return text;
}

void QtPlatform::showMessage(QWidget* owner, const QString& title, const QString& text, MessageIcon icon)
{
    // MessageIcon::None leaves this empty, so the dialog shows no icon.
    std::optional<QStyle::StandardPixmap> image;
    if (icon == MessageIcon::Information)
        image = QStyle::SP_MessageBoxInformation;
    else if (icon == MessageIcon::Error)
        image = QStyle::SP_MessageBoxCritical;
    MessageDialog box(owner, title, text, image);
    box.exec();
}

Answer QtPlatform::askQuestion(QWidget* owner, const QString& title, const QString& text,
                               const std::vector<Answer>& answers, Answer defaultAnswer)
{
    MessageDialog box(owner, title, text, QStyle::SP_MessageBoxQuestion, answers, defaultAnswer);
    box.exec();
    // Read after exec(), so closing the window without a button gives the escape answer for these
    // answers.
    return box.answer();
}

std::optional<ColourValue> QtPlatform::chooseColour(QWidget* owner, ColourValue initial)
{
    // getColor returns an invalid colour on cancel. ShowAlphaChannel lets the user edit the alpha
    // as well.
    const QColor chosen = QColorDialog::getColor(ToQColor(initial), owner, QString(), QColorDialog::ShowAlphaChannel);
    if (!chosen.isValid())
        return std::nullopt;
    return FromQColor(chosen);
}

int QtPlatform::runDialog(QDialog& dialog)
{
    return dialog.exec();
}

QString QtPlatform::desktopFolder()
{
    // writableLocation can be empty, hence the home-folder fallback. cleanPath drops any trailing
    // separator, as the interface promises, and mkpath creates the folder when it is missing.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (folder.isEmpty())
        folder = QDir::home().filePath(QStringLiteral("Desktop"));
    QDir().mkpath(folder);
    return QDir::cleanPath(folder);
}

bool QtPlatform::openAddress(const QString& address)
{
    return QDesktopServices::openUrl(QUrl(address));
}

ColourValue QtPlatform::screenPixelUnderPointer()
{
    // screenAt is null when the pointer lies on no screen, so the primary screen is tried next;
    // with no screen at all the answer is 0. The grab uses screen-local coordinates: a pointer at
    // (2000, 300) on a screen starting at (1920, 0) grabs pixel (80, 300).
    const QPoint at = QCursor::pos();
    QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    const QPoint local = at - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    if (pixel.isNull())
        return 0;
    return FromQColor(pixel.pixelColor(0, 0));
}

// Any platform name beginning with "wayland" gives false. "xcb" gives false inside a Wayland
// session and true outside one. Other names give true even when waylandSession is set.
bool ScreenReadableOn(const QString& platformName, bool waylandSession)
{
    if (platformName.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive))
        return false;
    return !(waylandSession && platformName.compare(QLatin1String("xcb"), Qt::CaseInsensitive) == 0);
}

bool QtPlatform::screenReadable()
{
    // Qt's own tests treat an X11 connection with WAYLAND_DISPLAY set as a Wayland session.
    const bool waylandSession =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        qEnvironmentVariable("XDG_SESSION_TYPE").compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
    return ScreenReadableOn(QGuiApplication::platformName(), waylandSession);
}

// The session bus is only touched when a colour picker request first arrives. Probe and pick then
// share this one portal.
ColourPortal& QtPlatform::colourPortal()
{
    if (!colourPortal_)
        colourPortal_ = std::make_unique<ColourPortal>(QDBusConnection::sessionBus());
    return *colourPortal_;
}

void QtPlatform::probeDesktopColourPicker(QObject* context, std::function<void(bool offered)> answer)
{
    colourPortal().probe(context, std::move(answer));
}

void QtPlatform::pickDesktopColour(QObject* context, std::function<void(DesktopColour)> answer)
{
    colourPortal().pick(context, std::move(answer));
}

static bool FolderAcceptsFiles(const QString& folder)
{
    // isWritable() misreads ACLs on Windows; creating a file is the real test.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("probe-XXXXXX")));
    // open() creates the file under a unique name in place of the XXXXXX. The temporary file
    // removes itself when probe goes out of scope.
    return probe.open();
}

// The install rules put the program in the prefix's bin and its desktop entry
// in the prefix's share; a build folder has no such entry beside it.
static bool IsInstalledCopy(const QString& executableFolder, const QString& desktopEntryId)
{
    // Without a desktop entry id nothing can be checked, so the copy counts as not installed. For
    // example, an executable in /opt/p/bin with id "app" is installed when
    // /opt/p/share/applications/app.desktop exists.
    if (desktopEntryId.isEmpty())
        return false;
    const QDir prefix(QDir(executableFolder).filePath(QStringLiteral("..")));
    return QFileInfo(prefix.filePath(QStringLiteral("share/applications/%1.desktop").arg(desktopEntryId))).isFile();
}

QString ChooseRunDirectory(const QString& executableFolder, const QString& fallbackFolder,
                           const QString& desktopEntryId)
{
    // The installed check comes first, so an installed copy never tries to write in its bin. If
    // the fallback cannot be created, it is still returned.
    if (!IsInstalledCopy(executableFolder, desktopEntryId) && FolderAcceptsFiles(executableFolder))
        return QDir::cleanPath(executableFolder);
    QDir().mkpath(fallbackFolder);
    return QDir::cleanPath(fallbackFolder);
}

QString QtPlatform::runDirectory()
{
    // Computed once per process. desktopFileName is empty unless the application set one, and then
    // the copy counts as not installed.
    static const QString folder = ChooseRunDirectory(
        QCoreApplication::applicationDirPath(), QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation),
        QGuiApplication::desktopFileName());
    return folder;
}
