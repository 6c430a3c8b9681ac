#pragma once

#include <QObject>
#include <QPointer>
#include <atomic>
#include <thread>
#include <vector>

class QTableWidget;

// Fills the palette grid, palette row n into grid row n below the empty first
// row. A worker thread prepares the rows and posts them to the GUI thread,
// which adds them a batch per pass of the event loop. Neither thread ever
// waits on the other (the worker's join is over as soon as its one post is),
// so the fill can be stopped, or its owner destroyed, at any moment, from any
// handler, including one connected to `filled`.
class PaletteFill final : public QObject {
    Q_OBJECT
public:
    PaletteFill(QTableWidget& grid, QObject* parent);
    ~PaletteFill() override;

    // Starts the fill; the grid paints again once it is over. The grid takes
    // the palette once: a second call does nothing.
    void start();
    // No fill is under way: all rows are in, it was stopped, or it never started.
    bool finished() const { return finished_; }
    // Ends the fill where it is: no row arrives afterwards and `filled` is not
    // emitted. Returns at once.
    void stop();

signals:
    // Emitted once, after the last row is in. A handler may destroy the grid,
    // its window or this object.
    void filled();

private:
    struct Row;

    void receive(std::vector<Row> rows);
    void addBatch();
    void end();

    QPointer<QTableWidget> grid_;
    std::thread worker_;
    std::atomic<bool> stopRequested_{false};
    // GUI thread only from here on.
    std::vector<Row> rows_;
    std::size_t rowsIn_ = 0;
    bool started_ = false;
    bool finished_ = true;
};
