/*
 * Keeps the three designs and their undo histories, one QUndoStack per kind inside a QUndoGroup.
 * An edit becomes a DesignEdit pushed on its kind's stack. The push runs redo, which calls apply
 * to store the design and emit designChanged, so designs change only through commands or an
 * opening. Edits made during one drag share an id and a drag number and merge into one step. Each
 * stack's clean state is what counts as unmodified; open, startProject and markSaved reset or mark
 * it with signals blocked, then emit documentChanged once.
 */
#include "design/design_document.h"

#include "design/colour_names.h"

#include "design/edit_description.h"

#include <QFileInfo>
#include <QUndoGroup>
#include <QUndoStack>

AnyDesign DefaultDesign(DesignKind kind)
{
    switch (kind) {
    case DesignKind::Background:
        return BackgroundDesign{};
    case DesignKind::Click:
        return ClickDesign{};
    case DesignKind::Ripple:
        return RippleDesign{};
    }
    // Reached only by a value outside the enum.
    return BackgroundDesign{};
}

// One edit of one design: the design before and after it.
class DesignEdit final : public QUndoCommand {
public:
    // drag: the drag the edit was made in, or -1 outside any drag.
    DesignEdit(DesignDocument& document, AnyDesign before, AnyDesign after, int drag)
        : document_(document), before_(std::move(before)), after_(std::move(after)), drag_(drag)
    {
        setText(DescribeEdit(before_, after_));
    }

    void undo() override { document_.apply(before_); }
    void redo() override { document_.apply(after_); }
    // Qt never merges commands whose id is -1, so only drag edits are offered to mergeWith.
    int id() const override { return drag_ >= 0 ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const DesignEdit*>(other);
        if (next->drag_ != drag_)
            return false;
        // Keeping before_ and taking the newer after_ lets the step undo to the state before the
        // drag's first edit. Edits A to B, B to C and C to A merge to A to A and are dropped.
        after_ = next->after_;
        setText(DescribeEdit(before_, after_));
        // A drag that ends where it began leaves no step.
        setObsolete(after_ == before_);
        return true;
    }

private:
    DesignDocument& document_;
    AnyDesign before_;
    AnyDesign after_;
    int drag_;
};

DesignDocument::DesignDocument(QObject* parent)
    : QObject(parent), designs_{BackgroundDesign{}, ClickDesign{}, RippleDesign{}}, group_(new QUndoGroup(this))
{
    // cleanChanged reaches documentChanged, so undoing back to the saved state makes the document
    // unmodified again.
    for (QUndoStack*& stack : stacks_) {
        stack = new QUndoStack(group_);
        connect(stack, &QUndoStack::cleanChanged, this, &DesignDocument::documentChanged);
    }
    group_->setActiveStack(stacks_[0]);
}

DesignDocument::~DesignDocument()
{
    // The commands refer to this document; they go before it does.
    for (QUndoStack* stack : stacks_)
        stack->disconnect(this);
}

const AnyDesign& DesignDocument::design(DesignKind kind) const
{
    return designs_[static_cast<std::size_t>(DesignKindNumber(kind))];
}

QUndoStack* DesignDocument::history(DesignKind kind) const
{
    return stacks_[static_cast<std::size_t>(DesignKindNumber(kind))];
}

void DesignDocument::edit(const AnyDesign& edited)
{
    const AnyDesign& now = design(KindOf(edited));
    // A colour changed on its own changes every colour bound to its name.
    const AnyDesign changed = WithNamedColoursAlike(now, edited);
    if (changed == now)
        return;
    // The push runs redo, which applies changed; designs_ is never written here directly.
    history(KindOf(changed))->push(new DesignEdit(*this, now, changed, dragging_ ? drag_ : -1));
}

void DesignDocument::beginDrag()
{
    // A fresh number for each drag keeps two drags in a row from merging: mergeWith sees different
    // numbers and refuses.
    ++drag_;
    dragging_ = true;
}

void DesignDocument::endDrag()
{
    dragging_ = false;
}

void DesignDocument::apply(const AnyDesign& design)
{
    designs_[design.index()] = design;
    emit designChanged(KindOf(design));
}

QString DesignDocument::projectName() const
{
    // completeBaseName drops only the last suffix: my.btn.ini gives my.btn.
    return projectFile_.isEmpty() ? QString() : QFileInfo(projectFile_).completeBaseName();
}

bool DesignDocument::isModified() const
{
    return !modifiedDesigns().empty();
}

bool DesignDocument::isModified(DesignKind kind) const
{
    return !history(kind)->isClean();
}

std::vector<DesignKind> DesignDocument::modifiedDesigns() const
{
    std::vector<DesignKind> modified;
    for (const DesignKind kind : {DesignKind::Background, DesignKind::Click, DesignKind::Ripple})
        if (isModified(kind))
            modified.push_back(kind);
    return modified;
}

bool DesignDocument::isProjectModified() const
{
    if (projectFile_.isEmpty() || !projectKind_)
        return isModified();
    return isModified(*projectKind_);
}

QString DesignDocument::designFile(DesignKind kind) const
{
    return designFiles_[static_cast<std::size_t>(DesignKindNumber(kind))];
}

void DesignDocument::open(const QString& file, std::optional<DesignKind> kind, const std::optional<AnyDesign>& design)
{
    projectFile_ = file;
    projectKind_ = kind;
    if (design)
        designFiles_[design->index()] = file;
    {
        // One documentChanged for the whole opening, not one per history.
        const QSignalBlocker quiet(this);
        for (QUndoStack* stack : stacks_)
            stack->clear();
    }
    // Applied after the clear and not as a command, so the loaded design is the base state with no
    // step to undo.
    if (design)
        apply(*design);
    emit documentChanged();
}

void DesignDocument::startProject(DesignKind kind, const QString& file)
{
    projectFile_ = file;
    projectKind_ = kind;
    designFiles_[static_cast<std::size_t>(DesignKindNumber(kind))] = file;
    {
        // The user was asked about the changes before; what they left is the new project's start.
        const QSignalBlocker quiet(this);
        for (QUndoStack* stack : stacks_)
            stack->clear();
    }
    emit documentChanged();
}

void DesignDocument::markSaved(DesignKind kind, const QString& file)
{
    projectFile_ = file;
    projectKind_ = kind;
    designFiles_[static_cast<std::size_t>(DesignKindNumber(kind))] = file;
    {
        const QSignalBlocker quiet(this);
        // Only this kind's stack becomes clean; the others still report their changes.
        history(kind)->setClean();
    }
    emit documentChanged();
}
