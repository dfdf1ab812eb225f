#include "ovbkgsyncparamthread.h"

#include "msglooper.h"
#include "ovlogger.h"
#include "ovparamsyncbase.h"
#include "ovstratelinstance.h"
#include "ovsubframes.h"

#include "krprotocolbase.h"
#include "ovfcsprotocolbase.h"

#include <QtCore/QDateTime>
#include <QtCore/QMetaType>
#include <QtCore/QMutexLocker>
#include <QtCore/QTimerEvent>

namespace {

const int kCameraYaw = 0x0F06;
// PWM outputs 1..10 and 11..15.
const int kFirstPwm = 0x00D0;
const int kLastPwm = 0x00D9;
const int kFirstExtraPwm = 0x00EB;
const int kLastExtraPwm = 0x00EF;

const int kFamilyWithoutPwm = 7;

// The operation log's lines of the run, word for word as operators and log
// readers know them: "%004X" prints like "%04X", but the compiler objects to
// the doubled zero flag, so these calls are exempt from that check.
void logSuccess(bool download, int blockId)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat"
    if (download)
        OVLogger::instance()->info(false, "Success to download 0X%004X parameter!", blockId);
    else
        OVLogger::instance()->info(false, "Success to upload 0X%004X parameter!", blockId);
#pragma GCC diagnostic pop
}

void logFailure(bool download, int index, int count, int blockId, int timeouts)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat"
    if (download)
        OVLogger::instance()->info(false, "Fail to download %d/%d: 0X%004X parameter[%d]!", index,
                                   count, blockId, timeouts);
    else
        OVLogger::instance()->info(false, "Fail to upload %d/%d: 0X%004X parameter[%d]!", index,
                                   count, blockId, timeouts);
#pragma GCC diagnostic pop
}

bool hasExtraPwmOutputs(int family)
{
    return family == 4 || family == 5;
}

} // namespace

OvBkgSyncParamThread::OvBkgSyncParamThread()
    : QThread(nullptr),
      protocol(nullptr),
      vehicleType(0),
      downloading(false),
      merging(false),
      index(0),
      timerId(0),
      timeouts(0),
      lastSendTime(0),
      currentId(-1),
      lastDeviceCode(0),
      deviceFamily(0),
      state(Idle),
      lastDownload(true),
      notifyPending(false),
      pendingStarts(0),
      loopActive(false),
      ending(false)
{
    qRegisterMetaType<QList<int>>("QList<int>");
    moveToThread(this);
    // Made once for the object's life: the thread is started again for every
    // run the main window asks for, and each start must not add a connection.
    connect(this, &OvBkgSyncParamThread::sigReceiveData, this,
            &OvBkgSyncParamThread::onReceiveData, Qt::QueuedConnection);
    connect(this, &OvBkgSyncParamThread::sigStartSyncParam, this,
            &OvBkgSyncParamThread::onStartSyncParam, Qt::QueuedConnection);
}

OvBkgSyncParamThread::~OvBkgSyncParamThread()
{
    // Once unregistered, the looper thread never calls onReceive again; no
    // request of the list is in transfer any more.
    if (looper) {
        looper->unregisterHandler(this);
        looper->transfers.closeAll(this);
    }
    {
        QMutexLocker lock(&lifeMutex);
        ending = true;
    }
    quit();
    wait();
}

void OvBkgSyncParamThread::setup(OVFcsProtocolBase *p, MsgLooper *l)
{
    if (looper && looper != l)
        looper->unregisterHandler(this);
    protocol = p;
    looper = l;
    vehicleType = p ? p->protocolType() : 0;
    receiveQueue.resize(QueueItemSize, QueueSlots);
    {
        QMutexLocker lock(&listMutex);
        list.deleteAll();
        list.setProtocol(p);
        fillList();
    }
    if (l)
        l->registerHandler(this);
}

void OvBkgSyncParamThread::fillList()
{
    // add() leaves out what the vehicle does not have and the excluded
    // blocks; the camera yaw block leads every list.
    list.add(kCameraYaw);
    switch (vehicleType) {
    case 1:
        list.add(0x01C7).add(0x01CF).add(0x01D2).add(0x0F00);
        for (int id = kFirstPwm; id <= kLastPwm; ++id)
            list.add(id);
        break;
    case 2:
        list.add(0x00AA).add(0x00FA).add(0x00FE).add(0x0027).add(0x0F09);
        list.add(0x0F0B).add(0x0F0E).add(0x0F0F).add(0x003E).add(0x00A4);
        break;
    case 3:
        list.add(0x00AA).add(0x01D2).add(0x0F14);
        break;
    default:
        break;
    }
}

void OvBkgSyncParamThread::setDeviceFamily(int deviceCode)
{
    if (deviceCode == lastDeviceCode)
        return;
    lastDeviceCode = deviceCode;
    deviceFamily = OvStratelInstance::instance()->hardwareType();

    QMutexLocker lock(&listMutex);
    if (deviceFamily == kFamilyWithoutPwm) {
        for (int id = kFirstPwm; id <= kLastPwm; ++id)
            list.removeById(id);
    } else if (list.vehicleType() == 1 && !list.find(kFirstPwm)) {
        for (int id = kFirstPwm; id <= kLastPwm; ++id)
            list.add(id);
    }
    // add() ignores a block the list holds already, so moving between the
    // two families with extra outputs keeps one copy of each.
    for (int id = kFirstExtraPwm; id <= kLastExtraPwm; ++id) {
        if (hasExtraPwmOutputs(deviceFamily))
            list.add(id);
        else
            list.removeById(id);
    }
}

void OvBkgSyncParamThread::startSync(bool download)
{
    {
        QMutexLocker lock(&lifeMutex);
        if (ending)
            return;
        // Counted first: a thread whose event loop is ending sees the run
        // pending and keeps going.
        ++pendingStarts;
        lastDownload.store(download);
        if (!loopActive) {
            // Either never started, or run() has already decided to return
            // (its event loop was ended and no run was pending): the wait
            // covers only the thread's last steps, then it starts afresh.
            wait();
            loopActive = true;
            start();
        }
    }
    // Queued into the sync thread.
    emit sigStartSyncParam(download);
}

bool OvBkgSyncParamThread::isSyncing() const
{
    if (state.load() == Running)
        return true;
    QMutexLocker lock(&lifeMutex);
    return pendingStarts > 0;
}

int OvBkgSyncParamThread::count() const
{
    QMutexLocker lock(&listMutex);
    return list.count();
}

QList<int> OvBkgSyncParamThread::blockIds() const
{
    QMutexLocker lock(&listMutex);
    return list.blockIds();
}

QByteArray OvBkgSyncParamThread::blockData(int blockId) const
{
    QMutexLocker lock(&listMutex);
    const OvParamSyncBase *block = list.find(blockId);
    return block && block->hasData ? block->data : QByteArray();
}

OvBkgSyncParamThread::BlockState OvBkgSyncParamThread::blockState(int blockId) const
{
    QMutexLocker lock(&listMutex);
    BlockState state;
    if (const OvParamSyncBase *block = list.find(blockId)) {
        state.listed = true;
        state.hasData = block->hasData;
        state.origin = block->origin;
        state.data = block->data;
    }
    return state;
}

bool OvBkgSyncParamThread::setBlockData(int blockId, const QByteArray &bytes,
                                        const OvOrigin &origin)
{
    QMutexLocker lock(&listMutex);
    OvParamSyncBase *block = list.find(blockId);
    return block && block->adopt(bytes, origin);
}

bool OvBkgSyncParamThread::takeFileBits(int blockId, const QByteArray &bytes, const QByteArray &mask)
{
    QMutexLocker lock(&listMutex);
    OvParamSyncBase *block = list.find(blockId);
    return block && block->takeFileBits(bytes, mask);
}

bool OvBkgSyncParamThread::toJson(QJsonObject &root, QList<int> *withoutValues)
{
    QMutexLocker lock(&listMutex);
    return list.toJson(root, withoutValues);
}

bool OvBkgSyncParamThread::fromJson(const QJsonObject &root)
{
    QMutexLocker lock(&listMutex);
    return list.fromJson(root);
}

void OvBkgSyncParamThread::beginImport()
{
    QMutexLocker lock(&listMutex);
    // A reply received before the import answers nothing from now on:
    // those still queued lose their answers, and one the sync thread took
    // up already is refused when it comes to be stored (imports).
    imports.fetch_add(1);
    receiveQueue.clearTags();
    list.beginImport();
}

void OvBkgSyncParamThread::onReceive(const tdu1 *pBuffer, int len, bool ok)
{
    onReceiveAnswers(pBuffer, len, ok, 0);
}

void OvBkgSyncParamThread::onReceiveAnswers(const tdu1 *pBuffer, int len, bool ok,
                                            quint32 answered)
{
    if (!ok || !pBuffer || len <= 0 || len > QueueItemSize)
        return;
    // Replies ride behind the leading subframe: telemetry alone carries
    // nothing for the list and would only push replies out of the queue.
    if (KrProtocolBase::getFrameNum(pBuffer, len) <= 1)
        return;
    if (!receiveQueue.push(pBuffer, quint16(len), answered))
        return;
    if (!notifyPending.exchange(true))
        emit sigReceiveData();
}

void OvBkgSyncParamThread::run()
{
    for (;;) {
        exec();
        QMutexLocker lock(&lifeMutex);
        // The main window ends the event loop after each run. A run asked
        // for in the meantime keeps the thread going, whether its start is
        // still queued or was taken up by the loop that was ending: only the
        // object's destruction cuts a run short.
        if (!ending && (pendingStarts > 0 || state.load() == Running))
            continue;
        // Timers die with the thread's event dispatcher.
        stopTimer();
        if (state.load() == Running)
            state.store(Idle);
        loopActive = false;
        return;
    }
}

void OvBkgSyncParamThread::onStartSyncParam(bool download)
{
    {
        QMutexLocker lock(&lifeMutex);
        if (pendingStarts > 0)
            --pendingStarts;
    }
    stopTimer();
    // Packages queued before the run belong to no request of it.
    receiveQueue.clear();
    downloading = download;
    merging = false;
    index = 0;
    timeouts = 0;
    lastSendTime = 0;
    currentId = -1;
    missing.clear();
    if (count() == 0) {
        // Nothing to fetch: no request and no signal; the main window
        // completes the full download itself.
        state.store(Finished);
        return;
    }
    state.store(Running);
    sendCurrent();
}

bool OvBkgSyncParamThread::seekBlock(QByteArray *request)
{
    QMutexLocker lock(&listMutex);
    const int start = index;
    bool found = false;
    for (; index >= 0 && index < list.count(); ++index) {
        OvParamSyncBase *block = list.at(index);
        if (!block)
            continue;
        // An upload sends no bit the station does not hold for this
        // aircraft (never read, or from before an import): a block with
        // nothing to send is passed over, and the run reports it as not
        // written; one with part of it is read first, and the held bits go
        // over the controller's.
        merging = !downloading && block->holdsValue() && !block->origin.sendsAll();
        int len = 0;
        const uchar *p = downloading || merging ? block->buildDownloadRequest(len)
                                                : block->buildUploadRequest(len);
        if (!downloading && (!p || len <= 0)) {
            merging = false;
            if (!missing.contains(block->blockId))
                missing.append(block->blockId);
            continue;
        }
        currentId = block->blockId;
        if (request && p && len > 0)
            *request = QByteArray(reinterpret_cast<const char *>(p), len);
        found = true;
        break;
    }
    if (index != start)
        timeouts = 0;
    return found;
}

void OvBkgSyncParamThread::sendCurrent()
{
    if (state.load() != Running)
        return;
    QByteArray request;
    if (!seekBlock(&request)) {
        finishRun();
        return;
    }
    if (!request.isEmpty() && looper) {
        // In transfer before it can be answered: the reply of a download of
        // the run fills the pages that show the block too; that of a merge's
        // read is the list's alone.
        looper->transfers.open(this, uint(currentId), awaitsDownload(), vehicleType, !merging);
        if (!looper->sendRing.push(request))
            looper->transfers.close(this, uint(currentId), awaitsDownload(), vehicleType);
    }
    lastSendTime = QDateTime::currentMSecsSinceEpoch();
    if (timerId == 0)
        timerId = startTimer(TickMs, Qt::CoarseTimer);
}

void OvBkgSyncParamThread::onReceiveData()
{
    // Cleared before draining: a package pushed from now on announces
    // itself with a new signal.
    notifyPending.store(false);
    for (;;) {
        quint32 answered = 0;
        packageImports = imports.load();
        const QByteArray package = receiveQueue.pop(&answered);
        if (package.isEmpty())
            break;
        handlePackage(package, answered);
    }
}

void OvBkgSyncParamThread::handlePackage(const QByteArray &package, quint32 answered)
{
    // Unlike a page, the whole package is walked: several replies may share it.
    int at = 1;
    ovForEachSubframe(package, at, [this, answered, &at](const uchar *sub, int subLen) {
        const bool answers = at < 32 && (answered & (quint32(1) << at)) != 0;
        ++at;
        if (sub[0] == OVFcsProtocolBase::ID_PARAM_UPLOAD_ACK)
            handleUploadAck(sub, subLen, answers);
        else if (sub[0] == OVFcsProtocolBase::ID_PARAM_DATA && sub[1] != 0)
            handleDownloadReply(sub, subLen, answers);
        return true;
    });
}

void OvBkgSyncParamThread::handleDownloadReply(const uchar *sub, int len, bool answers)
{
    const bool running = state.load() == Running;
    const bool uploadRun = running && !downloading;
    int id = -1;
    int n = 0;
    {
        QMutexLocker lock(&listMutex);
        QByteArray bytes;
        if (!list.readDownloadReply(sub, len, id, bytes))
            return;
        OvParamSyncBase *block = list.find(id);
        if (!block)
            return;
        if (uploadRun) {
            // The run writes back what the station held when it began: the
            // one reply it takes is its own merge read of the block in
            // transfer (not shared, so its bit may be clear).
            if (!merging || id != currentId || !block->mergeRead(bytes))
                return;
        } else if (!answers || packageImports != imports.load()
                   || !block->setData(bytes.constData(), bytes.size())) {
            // A reply nobody asked for is no value of the controller's now.
            return;
        }
        n = list.count();
    }
    if (uploadRun) {
        // Read and merged: the same step goes on with the upload, its sends
        // counted afresh.
        timeouts = 0;
        sendCurrent();
        return;
    }
    // Only the reply of the block in transfer moves the run on, so a late
    // or repeated reply of an earlier block cannot skip the one still
    // outstanding.
    if (!running || !downloading || id != currentId)
        return;
    if (index >= 0 && index < n)
        logSuccess(true, id);
    advance(true);
}

void OvBkgSyncParamThread::handleUploadAck(const uchar *sub, int len, bool answers)
{
    // An acknowledgement answers a request in transfer, or nothing.
    if (!answers)
        return;
    int id = -1;
    {
        QMutexLocker lock(&listMutex);
        if (!list.isUploadAck(sub, len, &id))
            return;
    }
    // Only the good acknowledgement of the block in transfer moves the run
    // on; a refused one leaves it to be sent again.
    if (state.load() != Running || downloading || merging || id != currentId)
        return;
    logSuccess(false, id);
    advance(true);
}

void OvBkgSyncParamThread::timerEvent(QTimerEvent *event)
{
    if (timerId == 0 || event->timerId() != timerId) {
        QThread::timerEvent(event);
        return;
    }
    if (state.load() != Running || lastSendTime == 0)
        return;
    if (QDateTime::currentMSecsSinceEpoch() - lastSendTime <= ResendAfterMs)
        return;
    ++timeouts;
    if (timeouts < MaxSends) {
        sendCurrent();
        return;
    }
    // Given up (in an upload run, its merge read too): a reply that still
    // comes answers nothing.
    if (looper)
        looper->transfers.close(this, uint(currentId), awaitsDownload(), vehicleType);
    const int n = count();
    if (index >= 0 && index < n) {
        logFailure(downloading, index, n, currentId, timeouts);
        emit sigSyncParamTimeout(index);
        missing.append(currentId);
    }
    advance(false);
}

void OvBkgSyncParamThread::advance(bool answered)
{
    ++index;
    timeouts = 0;
    // An upload passes over the blocks without data first, so that the
    // report of a block done never promises one more that is not sent.
    if (!downloading)
        seekBlock(nullptr);
    if (index >= count()) {
        finishRun();
        return;
    }
    if (answered)
        emit sigSyncParamSucc(index);
    sendCurrent();
}

void OvBkgSyncParamThread::finishRun()
{
    merging = false;
    state.store(Finished);
    stopTimer();
    if (looper)
        looper->transfers.closeAll(this);
    if (!missing.isEmpty())
        emit sigSyncParamIncomplete(missing);
    emit sigSyncParamFinished(count());
}

void OvBkgSyncParamThread::stopTimer()
{
    if (timerId != 0) {
        killTimer(timerId);
        timerId = 0;
    }
}
