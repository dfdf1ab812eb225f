#ifndef BATCHDRIVER_H
#define BATCHDRIVER_H

// Batch runs for the page and container suites: every item of a page or a
// container in order (runBatchItems, against a FakeLink), or driven by the
// reports the way the main window drives a batch (BatchDriver, over any link).

#include "downuptask.h"
#include "fakelink.h"

#include <QtCore/QStringList>

namespace apptest {

// Runs every batch item of one direction, each answered by the in-process
// controller before the next starts, whatever the reports say; the reports
// go to the item's own handler.
inline void runBatchItems(DownUpTaskItem &item, FakeLink &link, bool download)
{
    item.setBatchMode(download ? DownUpTaskItem::DownloadAll : DownUpTaskItem::UploadAll);
    const int total = item.blockCount(download);
    for (int i = 0; i < total; ++i) {
        item.execute(download, i);
        link.pump();
    }
    item.setBatchMode(DownUpTaskItem::Manual);
}

// The batch handler of one page or container, as the main window is: the
// next item starts when the page reports the previous one done; a failed
// item (or one whose execute() refuses) runs again, up to maxRetries times in
// a row, after which the batch gives up. Over a real link the reports arrive
// from the event loop: start() and wait for finished(); against a FakeLink
// run() pumps until the batch ends.
class BatchDriver : public DownUpTask
{
public:
    explicit BatchDriver(DownUpTaskItem *item) : m_item(item) {}

    void start(bool download)
    {
        m_download = download;
        index = 0;
        failures = 0;
        retries = 0;
        gaveUp = false;
        done.clear();
        failed.clear();
        m_item->setBatchMode(download ? DownUpTaskItem::DownloadAll : DownUpTaskItem::UploadAll);
        total = m_item->blockCount(download);
        m_running = total > 0;
        if (m_running)
            runItem();
        else
            m_item->setBatchMode(DownUpTaskItem::Manual);
    }
    // Against the in-process controller: the whole batch; true when every
    // item was done.
    bool run(FakeLink &link, bool download)
    {
        start(download);
        while (m_running && link.pump() > 0) {
        }
        return succeeded();
    }

    bool finished() const { return !m_running; }
    bool succeeded() const { return !m_running && !gaveUp && index >= total; }

    void onBatchItemDone(bool download, const QString &title) override
    {
        if (!m_running || download != m_download)
            return;
        done.append(title);
        retries = 0;
        if (++index < total)
            runItem();
        else
            stop();
    }
    void onBatchItemFailed(bool download, const QString &title) override
    {
        if (!m_running || download != m_download)
            return;
        failed.append(title);
        retry();
    }

    int total = 0;
    int index = 0;
    int failures = 0; // failed or refused item runs
    int retries = 0;
    int maxRetries = 5;
    bool gaveUp = false;
    QStringList done;
    QStringList failed;

private:
    void runItem()
    {
        if (!m_item->execute(m_download, index))
            retry();
    }
    void retry()
    {
        ++failures;
        if (++retries > maxRetries) {
            gaveUp = true;
            stop();
            return;
        }
        runItem();
    }
    void stop()
    {
        m_running = false;
        m_item->setBatchMode(DownUpTaskItem::Manual);
    }

    DownUpTaskItem *m_item;
    bool m_download = true;
    bool m_running = false;
};

} // namespace apptest

#endif // BATCHDRIVER_H
