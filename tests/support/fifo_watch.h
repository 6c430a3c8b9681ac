#pragma once

#include <QString>
#include <atomic>
#include <thread>

// Keeps a reader of a pipe from hanging a test: while it watches, anything
// that opens the pipe for reading is given a writer that closes at once, so a
// blocked open or read returns, and opened() says that it happened. A reader
// that must never open the pipe is checked with EXPECT_FALSE(opened()).
class FifoWatch {
public:
    explicit FifoWatch(const QString& fifoPath);
    ~FifoWatch();
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    bool opened() const { return opened_; }

private:
    std::atomic<bool> stop_{false};
    std::atomic<bool> opened_{false};
    std::thread watcher_;
};
