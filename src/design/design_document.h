#pragma once

#include "design/design_kind.h"
#include "design/designs.h"

#include <QObject>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class QUndoGroup;
class QUndoStack;

// The open document: the three designs, the project they were opened from or
// saved to, whether they changed since, and each design's history of edits.
// It knows no widget; the window's pages show it and hand it the user's edits.
class DesignDocument final : public QObject {
    Q_OBJECT
public:
    explicit DesignDocument(QObject* parent = nullptr);
    ~DesignDocument() override;

    const AnyDesign& design(DesignKind kind) const;
    template <typename Design> const Design& get() const { return std::get<Design>(design(KindOfDesign<Design>)); }

    // The user's edit of one design: a step of that design's history, unless it
    // changes nothing. A colour the edit changed brings every colour bound to
    // the same name with it. While a drag lasts its edits make one step, and a drag
    // that ends where it began leaves none.
    void edit(const AnyDesign& edited);
    // A drag through the colour tools: the edits between these two are one step.
    void beginDrag();
    void endDrag();
    bool dragging() const { return dragging_; }

    // The kind of the open project; none when the file opened named no kind
    // (its designs are then as they were).
    std::optional<DesignKind> projectKind() const { return projectKind_; }
    // The open project's file; empty for a design never saved or opened.
    QString projectFile() const { return projectFile_; }
    // The project's name as the user knows it: the file's name without ".ini".
    QString projectName() const;
    // Whether any design changed since it was opened or saved: what closing would lose.
    bool isModified() const;
    // Whether the design of kind changed since it was opened or saved.
    bool isModified(DesignKind kind) const;
    // The designs with changes, in kind order.
    std::vector<DesignKind> modifiedDesigns() const;
    // Whether the open project's own design changed (what its title marks);
    // with no project file, whether any design did.
    bool isProjectModified() const;
    // The file the design of kind was opened from or last saved to; empty when none.
    QString designFile(DesignKind kind) const;

    // A project read from file: its design replaces the design of its kind, the
    // histories start afresh and the document is unmodified. Without a
    // design, only the file and kind change.
    void open(const QString& file, std::optional<DesignKind> kind, const std::optional<AnyDesign>& design);
    // A new project file, which holds none of the designs yet: the designs
    // stay, and their histories start afresh, as an opening's do. It counts
    // as modified once the user changes its design.
    void startProject(DesignKind kind, const QString& file);
    // The design of kind was written to file, which is now the open project.
    // The other designs keep their changes: they are not in the file.
    void markSaved(DesignKind kind, const QString& file);

    QUndoStack* history(DesignKind kind) const;
    // The three histories; the window makes the one of the page on show active.
    QUndoGroup* histories() const { return group_; }

signals:
    // A design's values changed: by an edit, an undo or redo, or an opening.
    void designChanged(DesignKind kind);
    // The open project, its kind or whether it is modified changed.
    void documentChanged();

private:
    friend class DesignEdit;
    // Puts a design in place as an edit's undo or redo does.
    void apply(const AnyDesign& design);

    std::array<AnyDesign, 3> designs_;
    QUndoGroup* group_;
    std::array<QUndoStack*, 3> stacks_{};
    std::optional<DesignKind> projectKind_ = DesignKind::Background;
    QString projectFile_;
    std::array<QString, 3> designFiles_;
    bool dragging_ = false;
    int drag_ = 0; // counts drags, so that each merges only its own edits
};
