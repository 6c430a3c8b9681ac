#pragma once

#include "app/tool_window.h"
#include "core/colour_value.h"
#include "design/colour_names.h"
#include "design/designs.h"


class Platform;
class QLabel;
class QTableWidget;

// A tool window listing the colour names of the design on show: each name
// with its day and night values and the colours bound to it. The user renames,
// unbinds and recolours them here; the window only asks, the owner decides.
class ColoursView final : public ToolWindow {
    Q_OBJECT
public:
    enum Column { NameColumn, DayColumn, NightColumn, UsesColumn, UnbindColumn };

    ColoursView(Platform& platform, QWidget* owner);

    // Shows the design's names, each once, in the order of the colours bound to them.
    void showNames(const AnyDesign& design);
    // The name on a row; empty past the last.
    QString nameAt(int row) const;

    QTableWidget* table;
    QLabel* hint; // how to bind a colour, shown while there is no name

signals:
    void renameRequested(const QString& from, const QString& to);
    void unbindRequested(const QString& name);
    void dayColourChosen(const QString& name, ColourValue colour);
    // A night value equal to the day value means the colour does not change at night.
    void nightColourChosen(const QString& name, ColourValue colour);

private:
    void makeRow(int row, const QString& name);

    Platform& platform_;
    std::vector<ColourResource> shown_; // by row
};
