#pragma once

class CommonFileDialog;
class MainWindow;

// The shared dialog set to save one xml file. The initial folder and file
// name are left as they are: each export decides whether to set them.
void PrepareXmlSaveDialog(CommonFileDialog& dialog);

// The one message an export shows: its file could not be written.
void ShowExportFailed(MainWindow& window);
