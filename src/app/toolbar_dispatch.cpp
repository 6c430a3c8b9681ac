/*
 * Looks up a toolbar button's action in ToolbarItems by index.
 */
#include "app/toolbar_dispatch.h"

#include "app/toolbar_layout.h"

ToolbarAction ToolbarActionFor(int buttonIndex)
{
    // For example, -1 or 13 gives None, and so does a separator index such as 3.
    if (buttonIndex < 0 || buttonIndex >= static_cast<int>(ToolbarItems.size()))
        return ToolbarAction::None;
    return ToolbarItems[static_cast<std::size_t>(buttonIndex)].action;
}
