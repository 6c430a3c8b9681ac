#pragma once

#include "app/design_state.h"
#include "design/design_kind.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class CommonFileDialog;
class DesignDocument;
struct FileFailure;
class Platform;
class ProfileFile;
class QWidget;

// Why a file could not be read or written, in the window's language: the
// reason after "不能写入 PATH：" in its messages.
QString ShownReason(const FileFailure& failure);

// What the user does with files: new, open (a project or a drawable, chosen or
// dropped), save, save under a new name and export. Each acts on the open
// document and the design on show, asks through the platform, and never
// discards changes the user did not agree to lose.
class ProjectActions final : public QObject {
    Q_OBJECT
public:
    ProjectActions(DesignDocument& document, Platform& platform, const DesignState& folders,
                   CommonFileDialog& fileDialog, std::function<DesignKind()> kindOnShow, QWidget* parent);

    // The new-project dialog's button: a project file of the kind under the
    // name, holding only its kind until it is saved. False, with nothing
    // changed, when the name is no file name, the user keeps the changes or
    // the file cannot be written.
    bool createProject(DesignKind kind, const QString& name);

    // The open dialog, then the chosen file.
    void openWithDialog();
    // A chosen or dropped file: a drawable when its name ends in ".xml",
    // otherwise a project with its own kind.
    bool openFile(const QString& path);
    // A project of the kind given, whatever its kind entry says (the projects window's lists).
    bool openProject(DesignKind kind, const QString& path);

    // Writes the design on show into a project file of its kind, asking its
    // name: the name of the file it came from is offered, and replacing another
    // existing project is asked. The file becomes the open project.
    bool save();
    // The same, offering no name.
    bool saveAs();
    // The design on show as drawable XML, to the file chosen in the save dialog.
    void exportDesign();
    // A page's own export button exports its design.
    void exportDesign(DesignKind kind);

    // Before changes would be lost: asks whether to save them, naming every
    // design that changed; Save writes each to its own project file, asking a
    // name for a design that has none. True when the caller may go on (saved,
    // discarded or nothing to lose).
    bool maybeSave();

    // The name the ripple export was last given, which the XML view names its files by.
    QString rippleName() const { return rippleName_; }
    static QString DefaultRippleName() { return QStringLiteral("ripple"); }

signals:
    // Files were written: their paths and any notes on them.
    void written(const QStringList& paths, const QStringList& notes);
    // A project or drawable was opened or created; its kind, when it names one.
    void opened(std::optional<DesignKind> kind);
    void rippleNameChanged();

private:
    bool saveUnderName(DesignKind kind, bool offerOwnName);
    // The design of kind into the project file at path, which becomes the open project.
    bool writeProject(DesignKind kind, const QString& path);
    bool openProfile(std::optional<DesignKind> listKind, const QString& path);
    bool openDrawable(const QString& path);
    void fail(const QString& headline, const QString& detail);

    DesignDocument& document_;
    Platform& platform_;
    const DesignState& folders_;
    CommonFileDialog& fileDialog_;
    std::function<DesignKind()> kindOnShow_;
    QWidget* parent_;
    QString rippleName_;
};

// The shared dialog set to save one xml file. The initial folder and file
// name are left as they are: each export decides whether to set them.
void PrepareXmlSaveDialog(CommonFileDialog& dialog);
