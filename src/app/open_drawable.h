#pragma once

class MainWindow;
class QString;

// Opens a drawable file as a project of its kind opens: the page takes the
// design, its tab and preview show. What had to change to fit the designer is
// listed in one message; a refused file gets one error message and changes
// nothing.
void OpenDrawable(MainWindow& window, const QString& path);

// A file the user chose or dropped: a drawable when its name ends in ".xml",
// otherwise a project file.
void OpenChosenFile(MainWindow& window, const QString& path);

// Lets a file dropped on the window open like a chosen one.
void AcceptDroppedFiles(MainWindow& window);
