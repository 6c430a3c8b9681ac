#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTableWidget>
#include <functional>
#include <utility>
#include <vector>

// A drag through the palette as the mouse makes it: a press on the first
// cell, moves over the others with the button held, a release on the last.
inline void DragThroughPalette(QTableWidget& grid, const std::vector<std::pair<int, int>>& cells,
                               const std::function<void()>& afterEachMove = {})
{
    QWidget* viewport = grid.viewport();
    const auto centre = [&grid](std::pair<int, int> cell) {
        return QPointF(grid.visualItemRect(grid.item(cell.first, cell.second)).center());
    };
    const auto send = [viewport](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, viewport->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    send(QEvent::MouseButtonPress, centre(cells.front()), Qt::LeftButton, Qt::LeftButton);
    for (std::size_t i = 1; i < cells.size(); ++i) {
        send(QEvent::MouseMove, centre(cells[i]), Qt::NoButton, Qt::LeftButton);
        if (afterEachMove)
            afterEachMove();
    }
    send(QEvent::MouseButtonRelease, centre(cells.back()), Qt::LeftButton, Qt::NoButton);
}
