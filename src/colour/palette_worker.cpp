/*
 * Runs one body on a second thread whose GUI work goes through blocking queued calls. A stop sets
 * a flag that makes each later runOnGui refuse, then serves posted events until the body ends, so
 * a call that is already waiting still gets delivered.
 */
#include "colour/palette_worker.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QThread>

PaletteWorker::PaletteWorker(QObject* guiContext) : context_(guiContext) {}

PaletteWorker::~PaletteWorker()
{
    stopAndJoin();
}

void PaletteWorker::start(std::function<void(PaletteWorker&)> body)
{
    stopAndJoin();
    stop_ = false;
    finished_ = false;
    thread_ = std::thread([this, body = std::move(body)] {
        body(*this);
        finished_ = true;
    });
}

bool PaletteWorker::runOnGui(const std::function<void()>& operation)
{
    if (stop_)
        return false;
    QMetaObject::invokeMethod(context_, operation, Qt::BlockingQueuedConnection);
    return true;
}

void PaletteWorker::stopAndJoin()
{
    if (!thread_.joinable())
        return;
    stop_ = true;
    while (!finished_) {
        QCoreApplication::sendPostedEvents();
        QThread::yieldCurrentThread();
    }
    thread_.join();
}
