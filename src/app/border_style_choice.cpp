/*
 * Holds a page's border style and opens the style dialog from its button. It raises changed only
 * when the clamped answer differs from the style it already holds.
 */
#include "app/border_style_choice.h"

#include "app/border_style_dialog.h"

#include <QPushButton>

BorderStyleChoice::BorderStyleChoice(Platform& platform, QPushButton* button)
    : QObject(button), platform_(platform), button_(button)
{
    connect(button_, &QPushButton::clicked, this, &BorderStyleChoice::ask);
}

void BorderStyleChoice::show(const BorderStyle& style)
{
    style_ = ClampedBorderStyle(style);
}

void BorderStyleChoice::ask()
{
    const std::optional<BorderStyle> answer = AskBorderStyle(platform_, button_->parentWidget(), style_);
    if (!answer || ClampedBorderStyle(*answer) == style_)
        return;
    style_ = ClampedBorderStyle(*answer);
    emit changed();
}
