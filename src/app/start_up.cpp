/*
 * Runs when the main window is created. It makes the working folders under the run directory and
 * records them in the design state, sets the title prefix and the window-colour picker's colour,
 * then starts the palette worker that fills the palette grid.
 */
#include "app/start_up.h"

#include "app/main_window.h"
#include "app/previews.h"
#include "colour/palette_grid.h"
#include "desktop/platform.h"
#include "widgets/colour_picker.h"
#include "widgets/status_bar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString RootWorkingFolder(const QString& runDirectory)
{
    return QDir(runDirectory).filePath(QStringLiteral("Tinterra"));
}

static QString EnsureFolder(const QString& path)
{
    // An existing path, whether a folder or a file, is left as it is. mkdir makes a single level
    // only.
    if (!QFileInfo::exists(path))
        QDir().mkdir(path);
    return path;
}

void CreateWorkingFolders(DesignState& state, const QString& runDirectory)
{
    // The root is made before its three children because mkdir does not create missing parents.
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
    // The worker's callbacks repaint the background preview and set status pane 1. paletteFilled
    // is emitted on the GUI thread. Every lambda holds the window by reference, so the window must
    // outlive the worker.
    window.paletteWorker.start([&window](PaletteWorker& worker) {
        FillPaletteGrid(
            *window.c.paletteGrid, worker, [&window] { PaintBackgroundPreview(window); },
            [&window] { window.c.statusBar->setPaneText(1, QCoreApplication::translate("StartUp", "完毕！")); });
        worker.runOnGui([&window] { emit window.paletteFilled(); });
    });
}
