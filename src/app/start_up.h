#pragma once

class MainWindow;
class QString;
struct DesignState;

// The main window's creation handler: working folders, design state, the
// window-colour picker, then the palette worker.
void OnMainWindowCreated(MainWindow& window);

// "Tinterra" and its three kind folders under the run directory. A folder that
// cannot be created is not reported; saving into it fails later and says so.
void CreateWorkingFolders(DesignState& state, const QString& runDirectory);

// The folder that holds the three kind folders.
QString RootWorkingFolder(const QString& runDirectory);
