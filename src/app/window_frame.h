#pragma once

#include <QSize>

// The window layout gives outer sizes, measured with a classic desktop frame:
// three pixels on each side and a 24-pixel caption. Qt sizes the client area.
inline QSize ClientSizeFor(QSize outer)
{
    return {outer.width() - 6, outer.height() - 27};
}
