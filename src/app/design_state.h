#pragma once

#include <QString>

// Where projects live and how the window's title begins. One instance, owned
// by the main window; what is open is the document's.
struct DesignState {
    QString TitlePrefix;
    QString BackgroundFolder;
    QString ClickFolder;
    QString RippleFolder;
};
