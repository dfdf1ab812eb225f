#ifndef DOWNUPTASK_H
#define DOWNUPTASK_H

#include <QtCore/QString>

// The batch engine (download or upload of all parameters) as a page sees it.
// download is true for a batch download, false for a batch upload; the item
// title is the page's taskTitle().
class IDownUpTaskHandler
{
public:
    virtual void onBatchItemDone(bool download, const QString &itemTitle) = 0;
    virtual void onBatchItemFailed(bool download, const QString &itemTitle) = 0;
    virtual bool startDownloadAll() = 0;
    virtual bool startUploadAll() = 0;

protected:
    ~IDownUpTaskHandler() = default;
};

// Default batch handler: reports are ignored, starting always succeeds.
class DownUpTask : public IDownUpTaskHandler
{
public:
    DownUpTask() = default;
    virtual ~DownUpTask() = default;

    void onBatchItemDone(bool, const QString &) override {}
    void onBatchItemFailed(bool, const QString &) override {}
    bool startDownloadAll() override { return true; }
    bool startUploadAll() override { return true; }
};

// Mixed into every batch-capable page and every page container.
class DownUpTaskItem
{
public:
    enum BatchMode : int { Manual = 0, DownloadAll = 1, UploadAll = 2 };

    DownUpTaskItem() = default;

    virtual void setTaskHandler(IDownUpTaskHandler *handler) { taskHandler = handler; }
    // Also resets the task index.
    virtual void setBatchMode(int mode)
    {
        taskIndex = 0;
        batchMode = mode;
    }
    // Number of batch items the page moves in that direction.
    virtual int blockCount(bool /*download*/) { return 0; }
    // Starts item `index` as its Download or Upload button would; false for
    // an index the page does not have (nothing is sent then).
    virtual bool execute(bool /*download*/, int /*index*/) { return false; }

    IDownUpTaskHandler *taskHandler = nullptr;
    int batchMode = Manual;
    int taskIndex = 0;

protected:
    ~DownUpTaskItem() = default;
};

#endif // DOWNUPTASK_H
