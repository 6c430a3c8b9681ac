#pragma once

class MainWindow;

// Toolbar "保存工程": asks for a name and writes the design of the current
// design mode into a project file in that kind's folder.
void SaveProject(MainWindow& window);
