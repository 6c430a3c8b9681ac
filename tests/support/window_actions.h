#pragma once

#include "app/background_page.h"
#include "app/click_page.h"
#include "app/live_feedback.h"
#include "app/main_window.h"
#include "app/project_actions.h"
#include "app/ripple_page.h"
#include "core/profile_file.h"
#include "design/design_document.h"
#include "design/project_format.h"
#include "widgets/tab_control.h"

#include <QString>

// Values a test put into the pages' controls, taken as the user's edits, as
// the pages' own signals would have handed them to the document.
inline void TakeControlsAsEdited(MainWindow& window)
{
    emit window.c.background->changed();
    emit window.c.click->changed();
    emit window.c.ripple->changed();
}

// A project file of the design the kind's page shows, written as a save writes it.
inline bool WriteProject(MainWindow& window, DesignKind kind, const QString& path)
{
    ProfileFile file = ProfileFile::load(path).value_or(ProfileFile());
    const AnyDesign design = kind == DesignKind::Background ? AnyDesign(window.c.background->design())
                             : kind == DesignKind::Click    ? AnyDesign(window.c.click->design())
                                                            : AnyDesign(window.c.ripple->design());
    return WriteProject(file, design) && bool(file.save(path));
}

// The window's actions as a user reaches them: each export, save and preview
// acts on the design on show, so the design named is shown first, and what a
// test put into the controls counts as the user's edits.

inline void ShowPage(MainWindow& window, DesignKind kind)
{
    window.c.designTabs->setCurrentIndex(DesignKindNumber(kind));
}

// The export of the kind's design, run from its tab.
inline void ExportOnPage(MainWindow& window, DesignKind kind)
{
    TakeControlsAsEdited(window);
    ShowPage(window, kind);
    window.projectActions->exportDesign();
}

inline void ExportBackground(MainWindow& window)
{
    ExportOnPage(window, DesignKind::Background);
}

inline void ExportClick(MainWindow& window)
{
    ExportOnPage(window, DesignKind::Click);
}

inline void ExportRipple(MainWindow& window)
{
    ExportOnPage(window, DesignKind::Ripple);
}

inline void SaveProject(MainWindow& window)
{
    TakeControlsAsEdited(window);
    window.projectActions->save();
}

inline void RunOpenProjectCommand(MainWindow& window)
{
    window.projectActions->openWithDialog();
}

inline void OpenProject(MainWindow& window, DesignKind kind, const QString& path)
{
    window.projectActions->openProject(kind, path);
}

// A chosen or dropped file: a drawable by its ".xml", otherwise a project.
inline void OpenChosenFile(MainWindow& window, const QString& path)
{
    window.projectActions->openFile(path);
}

inline void PaintBackgroundPreview(MainWindow& window)
{
    TakeControlsAsEdited(window);
    ShowPage(window, DesignKind::Background);
    window.live->refreshNow();
}

inline void PaintClickPreview(MainWindow& window, bool pressed)
{
    TakeControlsAsEdited(window);
    ShowPage(window, DesignKind::Click);
    window.live->refreshNow();
    if (pressed)
        window.live->paintPreview(true);
}

inline void PaintRipplePreview(MainWindow& window)
{
    TakeControlsAsEdited(window);
    ShowPage(window, DesignKind::Ripple);
    window.live->refreshNow();
}

// The title without Qt's mark of a modified document.
inline QString ShownTitle(const QWidget& window)
{
    return window.windowTitle().remove(QStringLiteral("[*]"));
}
