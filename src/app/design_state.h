#pragma once

#include "design/design_kind.h"

#include <QString>
#include <optional>

// Which design the toolbar acts on, and where projects live. One instance,
// owned by the main window.
struct DesignState {
    // The kind of the project last opened or created; none when an opened
    // file named no kind of design.
    std::optional<DesignKind> DesignMode = DesignKind::Background;
    QString TitlePrefix;
    // The file of the project last opened or created; empty on a fresh start.
    QString ProjectFile;
    // The name last typed for a ripple export, which the XML view names its files by.
    QString RippleName;
    QString BackgroundFolder;
    QString ClickFolder;
    QString RippleFolder;
};
