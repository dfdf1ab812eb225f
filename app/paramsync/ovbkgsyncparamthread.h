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
// the acknowledgement) of that very block; a request without an answer is
// sent again after more than 1199 ms, at most three times in all, and then
// the block is given up.
//
// A download reply counts only when it answers a request in transfer on the
// link (the looper's ledger, MsgLooper::transfers): the list's own, or
// another requester's (a page's read of the same block), which the list
// stores too, outside an upload run. A reply nobody asked for changes
// nothing. An upload run writes back what the station held when it began:
// it stores no reply but the one of its own merge read (below).
//
// An upload run sends a bit of a block only if the block's origin may send
// it (OvOrigin::sendable(): read since the last import, given by its file,
// or a page's value): a block that may send every bit is written as it is;
// one that may send part of them is first read from the controller (a
// download opened unshared in the ledger, so that its answer fills no other
// holder of the block, with the resends and time-out of any request of the
// run), the held bits written over the controller's, then written; both
// within the block's one step of the run. A block with nothing to send is
// passed over and reported as missing, like the blocks given up
// (blockState() tells which is which).
//
// Threads:
//  - GUI thread: setup(), setDeviceFamily(), startSync(), toJson(),
//    fromJson(), beginImport(), setBlockData() and the read-only queries.
//  - Looper thread: onReceiveAnswers() copies a package, with the looper's
//    answers, into `receiveQueue`.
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
    // A whole-set import begins (OvParamSyncList::beginImport()): unless
    // fromJson() reads a block, the controller keeps its own.
    void beginImport();

    // Read-only queries, safe from the GUI thread.
    int syncState() const { return state.load(); }
    bool isSyncing() const;
    int count() const;
    QList<int> blockIds() const;
    // The stored bytes of a block of the list; empty when the list has no
    // such block or it holds no data yet.
    QByteArray blockData(int blockId) const;
    // What the list holds of a block: whether it has one, its data, and
    // where its bits came from (what an upload may send of it, and what
    // the last import made of it).
    struct BlockState
    {
        bool listed = false;
        bool hasData = false;
        OvOrigin origin;
        QByteArray data;
    };
    BlockState blockState(int blockId) const;
    // Stores a block's bytes as another part of the station holds them (a
    // page that shows the same block), with where their bits came from:
    // the list then writes back what the operator sees, and sends of it
    // what the page would. False, changing nothing, when the list has no
    // such block or the size (of the bytes or the origin) is not the
    // block's. GUI thread.
    bool setBlockData(int blockId, const QByteArray &bytes, const OvOrigin &origin);
    // The import's file gave the bits of `mask` of a block through another
    // section than the list's (a page's): the block takes them from `bytes`
    // (OvParamSyncBase::takeFileBits()). False, changing nothing, when the
    // list has no such block or a size is not the block's. GUI thread.
    bool takeFileBits(int blockId, const QByteArray &bytes, const QByteArray &mask);

    // Looper thread. A package handed to onReceive() directly answers no
    // request.
    void onReceive(const tdu1 *pBuffer, int len, bool ok) override;
    void onReceiveAnswers(const tdu1 *pBuffer, int len, bool ok, quint32 answered) override;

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
    // `answered`: the looper's answers for the package (bit i, subframe i).
    void handlePackage(const QByteArray &package, quint32 answered);
    void handleDownloadReply(const uchar *sub, int len, bool answers);
    void handleUploadAck(const uchar *sub, int len, bool answers);
    // Moves `index` to the next block that can be sent, from `index` on:
    // an upload run passes over blocks with nothing to send and records
    // them as missing, and reads a block partly sendable first (`merging`).
    // Builds that block's request into `request` when given. False when
    // the list ends first.
    bool seekBlock(QByteArray *request);
    // The request in transfer for the block at `index` is a download: a
    // download run's, or an upload run's merge read.
    bool awaitsDownload() const { return downloading || merging; }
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
    // In an upload run: the block at `index` is being read for its merge.
    bool merging;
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
    // Whole-set imports begun (beginImport()); a reply taken up before the
    // latest answers nothing. The sync thread notes the count before each
    // package it takes (packageImports).
    std::atomic<int> imports{0};
    int packageImports = 0;

    // Thread life: runs requested but not yet taken up by the sync thread,
    // whether the thread's event loop is (or is about to be) serving them,
    // and whether the object is going away.
    mutable QMutex lifeMutex;
    int pendingStarts;
    bool loopActive;
    bool ending;
};

#endif // OVBKGSYNCPARAMTHREAD_H
