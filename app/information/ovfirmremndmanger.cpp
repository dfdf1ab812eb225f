/*
 * Checks at most once per run whether the saved firmware reminder list is from today and, if not,
 * downloads it on this worker thread. The OvDownloadFile object is built on run()'s stack, so it
 * belongs to this thread. stop() can come from any thread: it sets done, and reaches the download
 * and the event loop through queued signals.
 */
#include "ovfirmremndmanger.h"

#include "ovdownloadfile.h"

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>

OvFIRMRemndManger::OvFIRMRemndManger(QObject *parent) : QThread(parent) {}

OvFIRMRemndManger::~OvFIRMRemndManger()
{
    // stop() then wait(), so run() has returned and its stack objects are gone before the
    // manager's members are destroyed.
    stop();
    wait();
}

void OvFIRMRemndManger::stop()
{
    done.storeRelease(1);
    emit stopDownload();
    quit();
}

void OvFIRMRemndManger::run()
{
    OvDownloadFile file; // lives and dies in this thread
    // Cleared on every way out of run(), before the stack object it points to is destroyed.
    downloader = &file;
    // stop() may already have set done before the thread got here; then nothing is downloaded.
    if (file.readLocalReminder() || done.loadAcquire()) {
        downloader = nullptr;
        return; // the copy from today is in the list
    }
    QEventLoop loop;
    connect(&file, &OvDownloadFile::fileDownloaded, &loop, [this, &loop] {
        done.storeRelease(1);
        emit taskCompleted();
        loop.quit();
    });
    connect(&file, &OvDownloadFile::failDownloadFile, &loop, [this, &loop] {
        emit taskfailed();
        loop.quit();
    });
    // Queued, so onStopDownload runs on this thread's event loop even when stop() is emitted from
    // another thread.
    connect(this, &OvFIRMRemndManger::stopDownload, &file, &OvDownloadFile::onStopDownload,
            Qt::QueuedConnection);
    connect(this, &OvFIRMRemndManger::stopDownload, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer::singleShot(500, &file, [&file] { file.startDownload(); });
    // A download that already finished, or a stop() that came first, skips the wait.
    if (!done.loadAcquire())
        loop.exec();
    downloader = nullptr;
}
