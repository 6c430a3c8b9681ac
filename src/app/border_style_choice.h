#pragma once

#include "design/design_choices.h"

#include <QObject>

class Platform;
class QPushButton;

// The border's width and dash of a design page, asked for in a dialog from
// the page's "…" button and held here, since no list of the page shows them.
class BorderStyleChoice final : public QObject {
    Q_OBJECT
public:
    BorderStyleChoice(Platform& platform, QPushButton* button);

    BorderStyle style() const { return style_; }
    // Holds this style; raises no signal and opens no dialog.
    void show(const BorderStyle& style);

signals:
    // The user chose another style (a dialog cancelled, or the same style, is no change).
    void changed();

private:
    void ask();

    Platform& platform_;
    QPushButton* button_;
    BorderStyle style_;
};
