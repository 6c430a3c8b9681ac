#include "app/start_up.h"

#include "app/main_window.h"
#include "app/previews.h"
#include "platform/colour_picker.h"
#include "platform/platform.h"
#include "platform/status_bar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString RootWorkingFolder(const QString& runDirectory)
{
    return QDir(runDirectory).filePath(QStringLiteral("Tinterra"));
}

static QString EnsureFolder(const QString& path)
{
    if (!QFileInfo::exists(path))
        QDir().mkdir(path);
    return path;
}

void CreateWorkingFolders(DesignState& state, const QString& runDirectory)
{
    const QDir root(EnsureFolder(RootWorkingFolder(runDirectory)));
    state.BackgroundFolder = EnsureFolder(root.filePath(QStringLiteral("xml背景")));
    state.ClickFolder = EnsureFolder(root.filePath(QStringLiteral("xml点击")));
    state.RippleFolder = EnsureFolder(root.filePath(QStringLiteral("xml水波")));
}

void OnMainWindowCreated(MainWindow& window)
{
    CreateWorkingFolders(window.state, window.platform.runDirectory());
    window.state.TitlePrefix = QStringLiteral("TinterraV2.0.1-");
    window.c.windowColour->setColour(WindowBackgroundColour(window));
    // The window's record has a blank preview until the event loop runs.
    QMetaObject::invokeMethod(
        &window, [&window] { PaintBackgroundPreview(window); }, Qt::QueuedConnection);
    QObject::connect(window.paletteFill, &PaletteFill::filled, &window, [&window] {
        window.c.statusBar->setPaneText(1, QCoreApplication::translate("StartUp", "完毕！"));
        emit window.paletteFilled();
    });
    window.paletteFill->start();
}
