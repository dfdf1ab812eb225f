#ifndef OVBKGSYNCPARAMTHREAD_H
#define OVBKGSYNCPARAMTHREAD_H

#include "imsghandler.h"
#include "ovorigin.h"
#include "ovparamblock.h"
#include "ovparamsynclist.h"
#include "telemetryqueue.h"

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QPointer>
#include <QtCore/QThread>

#include <atomic>

class MsgLooper;
class OVFcsProtocolBase;
class QTimerEvent;

// Completes a full download with a fixed list of further parameter blocks
// per vehicle type, one request at a time, in a thread of its own, writes
// them back to the controller at the end of an upload of all parameters,
// and carries those blocks into and out of the whole-set JSON file.
//
// The object lives in its own thread (moveToThread(this)): its slots and its
// 300 ms timer run there. A run sends the block at `index` through the
// looper's send ring and advances only on the reply (or, in an upload run,
// the acknowledgement) of that very block; a block without an answer is sent
// again after more than 1199 ms, at most three times in all, and then given
// up. Replies of other blocks of the list are stored whenever they come.
// An upload run sends only blocks that hold a value to send (from the
// controller, a file or a page, and not passed over by an import since);
// the others are passed over and reported as missing, like the blocks given
// up (blockState() tells which is which).
//
// Threads:
//  - GUI thread: setup(), setDeviceFamily(), startSync(), toJson(),
//    fromJson() and the read-only queries.
//  - Looper thread: onReceive() copies a package into `receiveQueue`.
//  - Sync thread: the run itself. Its state (index, direction, time-outs,
//    timer) is touched there only; a run is started by a queued call.
// The block list is shared by the GUI thread and the sync thread under
// `listMutex`; the run's state is published through an atomic for
// isSyncing()/syncState().
//
// Thread life: the first startSync() starts the thread. The main window may
// end its event loop after a run (quit()); the next startSync() starts it
// again. A run in progress, or asked for meanwhile, keeps the thread going:
// only destruction cuts a run short. The destructor unregisters from the
// looper (while that still exists) and ends the thread before the object is
// freed.
class OvBkgSyncParamThread : public QThread, public IMsgHandler
{
    Q_OBJECT
public:
    enum State : int { Idle = 0, Running = 1, Finished = 2 };

    enum : int {
        TickMs = 300,
        // A request is sent again once more than this has passed.
        ResendAfterMs = 1199,
        // Sends per block, the first one included.
        MaxSends = 3,
        QueueItemSize = 260,
        QueueSlots = 10
    };

    OvBkgSyncParamThread();
    ~OvBkgSyncParamThread() override;

    // Stores both pointers, registers with the looper and fills the list for
    // the protocol's vehicle type. Called once, in the GUI thread.
    void setup(OVFcsProtocolBase *protocol, MsgLooper *looper);
    // Adapts the channel blocks to the hardware family of the connected
    // controller (OvStratelInstance::hardwareType()). Call between runs.
    void setDeviceFamily(int deviceCode);
    // Starts a run from the first block (download: true). Returns at once;
    // the run starts in the sync thread.
    void startSync(bool download);
    // The direction of the run asked for last (true before any).
    bool lastRunWasDownload() const { return lastDownload.load(); }

    // The list's part of the whole-set JSON file (OvParamSyncList); an
    // export names the blocks it wrote without values.
    bool toJson(QJsonObject &root, QList<int> *withoutValues = nullptr);
    bool fromJson(const QJsonObject &root);
    // An import that read none of the list's blocks: each is kept by the
    // controller (OvParamSyncList::passOverImport()).
    void passOverImport();

    // Read-only queries, safe from the GUI thread.
    int syncState() const { return state.load(); }
    bool isSyncing() const;
    int count() const;
    QList<int> blockIds() const;
    // The stored bytes of a block of the list; empty when the list has no
    // such block or it holds no data yet.
    QByteArray blockData(int blockId) const;
    // What the list holds of a block: whether it has one, its data, whether
    // an upload may send it, and what the last import made of it.
    struct BlockState
    {
        bool listed = false;
        bool hasData = false;
        bool keptByController = false;
        OvFileResult fileResult = OvFileResult::None;
        QByteArray data;
    };
    BlockState blockState(int blockId) const;
    // Stores a block's bytes as another part of the station holds them (a
    // page that shows the same block): the list then writes back what the
    // operator sees, and no longer keeps the block for the controller.
    // False, changing nothing, when the list has no such block or the size
    // is not the block's. GUI thread.
    bool setBlockData(int blockId, const QByteArray &bytes);
    // A page that shows the block holds no value to send for it (an import
    // passed over the page's record): neither sends it. GUI thread.
    void keepForController(int blockId);

    // Looper thread.
    void onReceive(const tdu1 *pBuffer, int len, bool ok) override;

signals:
    void sigReceiveData();
    void sigStartSyncParam(bool download);
    // Blocks done so far, after each downloaded (or, in an upload run,
    // acknowledged) block but the last.
    void sigSyncParamSucc(int done);
    // Number of blocks in the list, when a run ends (either direction).
    void sigSyncParamFinished(int count);
    // Index of a block given up.
    void sigSyncParamTimeout(int index);
    // The blocks given up, and in an upload run the blocks passed over for
    // holding no value to send, emitted right before sigSyncParamFinished
    // when there was at least one.
    void sigSyncParamIncomplete(QList<int> missingBlockIds);

protected:
    void run() override;
    void timerEvent(QTimerEvent *event) override;

private slots:
    void onReceiveData();
    void onStartSyncParam(bool download);

private:
    Q_DISABLE_COPY(OvBkgSyncParamThread)

    void fillList();
    void handlePackage(const QByteArray &package);
    void handleDownloadReply(const uchar *sub, int len);
    void handleUploadAck(const uchar *sub, int len);
    // Moves `index` to the next block that can be sent, from `index` on:
    // an upload run passes over blocks that hold no data and records them
    // as missing. Builds that block's request into `request` when given.
    // False when the list ends first.
    bool seekBlock(QByteArray *request);
    // Sends the block at `index` (see seekBlock). Ends the run when no
    // block is left.
    void sendCurrent();
    // The block at `index` is done (answered or given up): on to the next.
    void advance(bool answered);
    void finishRun();
    void stopTimer();

    OVFcsProtocolBase *protocol;
    QPointer<MsgLooper> looper;
    int vehicleType;
    TelemetryQueue receiveQueue;

    // Sync thread only.
    bool downloading;
    int index;
    int timerId;
    int timeouts;
    qint64 lastSendTime;
    int currentId;
    QList<int> missing;

    // Shared with the sync thread under listMutex.
    OvParamSyncList list;
    mutable QMutex listMutex;

    // GUI thread only.
    int lastDeviceCode;
    int deviceFamily;

    // Written by the sync thread.
    std::atomic<int> state;
    // Written by startSync().
    std::atomic<bool> lastDownload;
    // Set while a sigReceiveData is on its way: one notification drains
    // every package queued before it.
    std::atomic<bool> notifyPending;

    // Thread life: runs requested but not yet taken up by the sync thread,
    // whether the thread's event loop is (or is about to be) serving them,
    // and whether the object is going away.
    mutable QMutex lifeMutex;
    int pendingStarts;
    bool loopActive;
    bool ending;
};

#endif // OVBKGSYNCPARAMTHREAD_H
