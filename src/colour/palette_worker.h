#pragma once

#include <atomic>
#include <functional>
#include <thread>

class QObject;

// The one thread besides the GUI thread. Its body hands every control
// operation to the GUI thread and waits for it, so no widget is touched from
// here. It can be stopped while the window closes without a hang or a crash.
class PaletteWorker {
public:
    explicit PaletteWorker(QObject* guiContext);
    ~PaletteWorker();
    PaletteWorker(const PaletteWorker&) = delete;
    PaletteWorker& operator=(const PaletteWorker&) = delete;

    void start(std::function<void(PaletteWorker&)> body);

    // Runs the operation on the GUI thread and waits until it is done. Returns
    // false without running it once a stop has been asked for.
    bool runOnGui(const std::function<void()>& operation);

    bool stopRequested() const { return stop_; }
    bool finished() const { return finished_; }

    // Asks the body to stop and waits for it, serving the GUI thread's posted
    // events meanwhile: a plain join would deadlock against a waiting call.
    void stopAndJoin();

private:
    QObject* context_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> finished_{true};
};
