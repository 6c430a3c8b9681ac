#pragma once

#include "app/colours_view.h"
#include "app/tool_window_memory.h"
#include "core/colour_value.h"
#include "design/design_kind.h"

#include <QObject>
#include <array>
#include <functional>
#include <vector>

class ColourPicker;
class DesignDocument;
class Platform;
class QWidget;

// Binds the designs' colours to colour resource names: from each colour
// picker's menu, and in the colours window, which it keeps in step with the
// design on show. Every change goes to the document as an edit.
class ColourBindings final : public QObject {
    Q_OBJECT
public:
    // The pages' colour pickers, per kind, in slot order.
    using Pickers = std::array<std::vector<ColourPicker*>, 3>;

    ColourBindings(DesignDocument& document, Platform& platform, QWidget* window,
                   std::function<DesignKind()> kindOnShow, Pickers pickers);

    // Asks for a name and binds the colour to it.
    void bindSlot(DesignKind kind, int slot);
    void unbindSlot(DesignKind kind, int slot);
    // Renames a name of the design on show; a name that cannot be one is refused with a message.
    void renameName(const QString& from, const QString& to);

    // The colours window, made when first opened.
    ColoursView* view() const { return static_cast<ColoursView*>(view_.window()); }
    void toggleView();
    void showView();
    void restoreView();
    void rememberView();
    // Another page is on show.
    void pageShown();

private:
    void showBindings(DesignKind kind);
    ColoursView* makeView();
    // The reason a name cannot be given to a colour; empty when it can.
    QString nameProblem(const QString& name) const;

    DesignDocument& document_;
    Platform& platform_;
    QWidget* window_;
    std::function<DesignKind()> kindOnShow_;
    Pickers pickers_;
    ToolWindowMemory view_;
};
