#pragma once

class CommonFileDialog;
class MainWindow;

// The three exports as the window runs them: the design of the page, a file
// chosen in the save dialog (background, click) or a name typed for the
// desktop (ripple), and one error box when a file could not be written.
void ExportBackground(MainWindow& window);
void ExportClick(MainWindow& window);
void ExportRipple(MainWindow& window);

// The shared dialog set to save one xml file. The initial folder and file
// name are left as they are: each export decides whether to set them.
void PrepareXmlSaveDialog(CommonFileDialog& dialog);
