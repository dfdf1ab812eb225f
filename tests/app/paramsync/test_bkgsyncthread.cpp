// The background parameter sync, end to end: a real looper on a UDP link to
// the simulated flight controller on 127.0.0.1, the sync thread on the
// looper's protocol, and the operation log in a file of its own.

#include "apptestsupport.h"
#include "msglooper.h"
#include "ovbkgsyncparamthread.h"
#include "ovlogger.h"
#include "ovstratelinstance.h"
#include "ovsynccatalogue.h"

#include "krprotocolpluginfactory.h"
#include "krudpctrlconfig.h"
#include "ovfcsprotocolbase.h"
#include "simblocktable.h"
#include "simframelink.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <memory>

namespace {

enum Vehicle { MR = 1, FW = 2, QP = 3 };

// Device codes of the hardware families the rules name.
enum DeviceCode { Family1 = 23, Family4 = 47, Family4b = 48, Family5 = 41, Family7 = 80 };

QList<int> range(int first, int last)
{
    QList<int> ids;
    for (int id = first; id <= last; ++id)
        ids.append(id);
    return ids;
}

const QList<int> kPwm1to10 = range(0x00D0, 0x00D9);
const QList<int> kPwm11to15 = range(0x00EB, 0x00EF);

QList<int> baseList(int vehicle)
{
    switch (vehicle) {
    case MR:
        return QList<int>{0x0F06, 0x01C7, 0x01CF, 0x01D2, 0x0F00} + kPwm1to10;
    case FW:
        return {0x0F06, 0x00AA, 0x00FA, 0x00FE, 0x0027, 0x0F09,
                0x0F0B, 0x0F0E, 0x0F0F, 0x003E, 0x00A4};
    case QP:
        return {0x0F06, 0x00AA, 0x0F14};
    default:
        return {};
    }
}

QList<int> without(QList<int> ids, const QList<int> &gone)
{
    for (int id : gone)
        ids.removeAll(id);
    return ids;
}

QString hexId(int id)
{
    return QStringLiteral("0X") + QString::number(id, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

QString successLine(int id, bool download = true)
{
    return QStringLiteral("Success to %1 %2 parameter!")
        .arg(download ? QStringLiteral("download") : QStringLiteral("upload"), hexId(id));
}

QStringList successLines(const QList<int> &ids, bool download)
{
    QStringList lines;
    for (int id : ids)
        lines.append(successLine(id, download));
    return lines;
}

// Everything the sync thread reports, in the order it reached the test's
// thread (queued, as it reaches the main window).
class Reports : public QObject
{
public:
    explicit Reports(OvBkgSyncParamThread *thread)
    {
        connect(thread, &OvBkgSyncParamThread::sigSyncParamSucc, this,
                [this](int done) { events.append(QStringLiteral("succ %1").arg(done)); });
        connect(thread, &OvBkgSyncParamThread::sigSyncParamTimeout, this,
                [this](int index) { events.append(QStringLiteral("timeout %1").arg(index)); });
        connect(thread, &OvBkgSyncParamThread::sigSyncParamIncomplete, this,
                [this](QList<int> missing) {
                    QStringList ids;
                    for (int id : missing)
                        ids.append(hexId(id));
                    events.append(QStringLiteral("incomplete ") + ids.join(QLatin1Char(',')));
                });
        connect(thread, &OvBkgSyncParamThread::sigSyncParamFinished, this, [this](int count) {
            events.append(QStringLiteral("finished %1").arg(count));
            ++finished;
        });
    }

    QStringList events;
    int finished = 0;
};

QStringList cleanRun(int count)
{
    QStringList events;
    for (int i = 1; i < count; ++i)
        events.append(QStringLiteral("succ %1").arg(i));
    events.append(QStringLiteral("finished %1").arg(count));
    return events;
}

// A looper on a UDP link to the simulator, the sync thread set up on it,
// in a working directory of its own (the looper writes log/RC/ there).
struct Station
{
    explicit Station(int vehicle)
        : stationPort(testports::claimUdpPort()), sim(vehicle, stationPort)
    {
        link.host = QStringLiteral("127.0.0.1");
        link.hostPort = sim.port();
        link.localPort = stationPort;
        looper.configure(nullptr, PROTOCOL_TYPE(vehicle), COMM_DEVICE_TYPE_UDP, &link, 1, nullptr,
                         0);
        clock.start();
        QObject::connect(&sim.controller, &SimController::requestLogged,
                         [this](const QString &text) {
                             static const QRegularExpression download(
                                 QStringLiteral("^download 0x([0-9A-F]{4})"));
                             static const QRegularExpression upload(
                                 QStringLiteral("^upload 0x([0-9A-F]{4})"));
                             QRegularExpressionMatch m = download.match(text);
                             if (m.hasMatch()) {
                                 requested.append(m.captured(1).toInt(nullptr, 16));
                                 requestTimes.append(clock.elapsed());
                             }
                             m = upload.match(text);
                             if (m.hasMatch()) {
                                 uploaded.append(m.captured(1).toInt(nullptr, 16));
                                 uploadTimes.append(clock.elapsed());
                             }
                         });
        thread.reset(new OvBkgSyncParamThread);
        thread->setup(dynamic_cast<OVFcsProtocolBase *>(looper.protocol), &looper);
        reports.reset(new Reports(thread.get()));
        looper.startService(true);
    }

    // Every block of the list, changed on the controller.
    void changeController()
    {
        for (int id : thread->blockIds()) {
            QByteArray bytes = sim.controller.block(uint(id));
            for (char &c : bytes)
                c = char(uchar(c) ^ 0x5A);
            QVERIFY(sim.controller.setBlock(uint(id), bytes));
        }
    }

    // Milliseconds between the first and the n-th (0-based) request of a block.
    qint64 sinceFirstRequest(int id, int n) const
    {
        QList<qint64> times;
        for (int i = 0; i < requested.size(); ++i)
            if (requested.at(i) == id)
                times.append(requestTimes.at(i));
        return n < times.size() ? times.at(n) - times.first() : -1;
    }

    apptest::TempWorkDir work;
    quint16 stationPort;
    apptest::SimPeer sim;
    KrUdpCtrlConfig link;
    MsgLooper looper;
    // After the looper: the sync thread goes first and unregisters from it.
    std::unique_ptr<OvBkgSyncParamThread> thread;
    std::unique_ptr<Reports> reports;
    QElapsedTimer clock;
    QList<int> requested;
    QList<qint64> requestTimes;
    QList<int> uploaded;
    QList<qint64> uploadTimes;
};

// A whole frame of exactly `frameSize` bytes: a filler subframe, then the
// given one.
QByteArray frameCarrying(const QByteArray &reply, int frameSize)
{
    const int filler = frameSize - 5 - reply.size() - 2;
    QByteArray area;
    area.append(char(0x10));
    area.append(char(filler));
    area.append(QByteArray(filler, char(0x5A)));
    area.append(reply);
    SimFrameLink link;
    return link.wrap(area);
}

QByteArray blockHead(int vehicle, int blockId)
{
    const uint head = (OVFcsProtocolBase::typeCodeFromVehicle(uint(vehicle)) << 12) | uint(blockId);
    QByteArray bytes;
    bytes.append(char(head >> 8));
    bytes.append(char(head & 0xFF));
    return bytes;
}

// A download reply of one block, in a frame of `frameSize` bytes.
QByteArray replyFrame(int vehicle, int blockId, const QByteArray &block, int frameSize)
{
    QByteArray reply;
    reply.append(char(OVFcsProtocolBase::ID_PARAM_DATA));
    reply.append(char(block.size() + 2));
    reply.append(blockHead(vehicle, blockId));
    reply.append(block);
    return frameCarrying(reply, frameSize);
}

// An upload acknowledgement of one block with the given status.
QByteArray ackFrame(int vehicle, int blockId, int status)
{
    QByteArray ack;
    ack.append(char(OVFcsProtocolBase::ID_PARAM_UPLOAD_ACK));
    ack.append(char(4));
    ack.append(char(OVFcsProtocolBase::ID_PARAM_DATA));
    ack.append(blockHead(vehicle, blockId));
    ack.append(char(status));
    return frameCarrying(ack, 60);
}

// Straight to the list, past the looper: the package answers no request.
void deliver(OvBkgSyncParamThread *thread, const QByteArray &frame)
{
    thread->onReceive(reinterpret_cast<const tdu1 *>(frame.constData()), frame.size(), true);
}

// Another part of the station (a page) reading a block.
const char kOtherRequester = 'P';

// Through the looper's receive path, as the link delivers it; with `asked`,
// as the answer of another requester's download of the block.
void arrive(Station &st, int blockId, const QByteArray &frame, bool asked)
{
    if (asked)
        st.looper.transfers.open(&kOtherRequester, uint(blockId), true, st.looper.protocol->protocolType());
    st.looper.dispatchPackage(frame, true);
}

// What the list holds of a block, to compare before and after.
QString heldOf(const OvBkgSyncParamThread::BlockState &s)
{
    return QStringLiteral("%1 %2 sendable %3 result %4")
        .arg(s.hasData)
        .arg(QString::fromLatin1(s.data.toHex()))
        .arg(QString::fromLatin1(s.origin.sendable().toHex()))
        .arg(int(s.origin.importResult()));
}

} // namespace

class TestBkgSyncThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void simulatorKnowsTheCatalogue();

    void fullRunFetchesTheList_data();
    void fullRunFetchesTheList();
    void droppedReplyIsResent();
    void restartedRunCountsAfresh();
    void silentBlockIsGivenUpAndReported();
    void otherBlocksRepliesDoNotAdvance();
    void laterRunsReportOnce();
    void wholeFramesReachTheList();
    void uploadRunWritesTheBlocksBack_data();
    void uploadRunWritesTheBlocksBack();
    void unacknowledgedUploadIsGivenUpAndReported();
    void uploadPassesOverBlocksWithoutData_data();
    void uploadPassesOverBlocksWithoutData();
    void replyNobodyAskedForChangesNothing_data();
    void replyNobodyAskedForChangesNothing();
    void anotherRequestersAnswer_data();
    void anotherRequestersAnswer();
    void answerTakenUpAfterAnImportIsNoRead();
    void uploadSendsOnlyWhatMayBeSent_data();
    void uploadSendsOnlyWhatMayBeSent();
    void deviceFamilyRules_data();
    void deviceFamilyRules();

private:
    qint64 logSize() const;
    QStringList logLinesSince(qint64 offset) const;

    QTemporaryDir m_logDir;
    QString m_logPath;
};

void TestBkgSyncThread::initTestCase()
{
    QVERIFY(m_logDir.isValid());
    m_logPath = m_logDir.filePath(QStringLiteral("operation.log"));
    OVLogger::instance()->setFileName(m_logPath);
}

void TestBkgSyncThread::cleanup()
{
    OvStratelInstance::instance()->setFirmwareVersion(tVer());
}

qint64 TestBkgSyncThread::logSize() const
{
    return QFileInfo(m_logPath).size();
}

QStringList TestBkgSyncThread::logLinesSince(qint64 offset) const
{
    QFile f(m_logPath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    f.seek(offset);
    QStringList lines;
    for (const QByteArray &line : f.readAll().split('\n')) {
        // "<time>:<R:I> text": keep the text.
        const int at = line.indexOf("> ");
        if (at >= 0)
            lines.append(QString::fromLatin1(line.mid(at + 2)).trimmed());
    }
    return lines;
}

void TestBkgSyncThread::simulatorKnowsTheCatalogue()
{
    // Every block of every entry (each channel of a range, both forms of a
    // block with two) with the catalogue's size, for the entry's vehicles.
    for (const OvSyncBlockEntry &e : OvSyncCatalogue::entries()) {
        for (int id = e.id; id <= e.lastId; ++id) {
            const SimBlockInfo *info = SimBlockTable::find(uint(id));
            QVERIFY2(info, qPrintable(hexId(id)));
            for (int v = 1; v <= 3; ++v)
                if (e.inFactory && (e.vehicleMask & (1u << v)))
                    QCOMPARE(info->size(v), e.size);
            QCOMPARE(info->vehicleMask() & e.vehicleMask, e.vehicleMask);
        }
    }
}

void TestBkgSyncThread::fullRunFetchesTheList_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::newRow("MR") << int(MR);
    QTest::newRow("FW") << int(FW);
    QTest::newRow("QP") << int(QP);
}

void TestBkgSyncThread::fullRunFetchesTheList()
{
    QFETCH(int, vehicle);
    const QList<int> expected = baseList(vehicle);
    Station st(vehicle);
    QCOMPARE(st.thread->blockIds(), expected);
    const qint64 logStart = logSize();

    st.thread->startSync(true);
    QTRY_COMPARE_WITH_TIMEOUT(st.reports->finished, 1, 20000);
    QTest::qWait(50); // anything doubled would follow at once

    QCOMPARE(st.reports->events, cleanRun(expected.size()));
    // One request per block, in list order, and nothing else.
    QCOMPARE(st.requested, expected);
    for (int id : expected) {
        const QByteArray stored = st.thread->blockData(id);
        QVERIFY2(!stored.isEmpty(), qPrintable(hexId(id)));
        QCOMPARE(stored, st.sim.controller.block(uint(id)));
    }
    QStringList lines;
    for (int id : expected)
        lines.append(successLine(id));
    QCOMPARE(logLinesSince(logStart), lines);
    QCOMPARE(st.thread->syncState(), int(OvBkgSyncParamThread::Finished));
    QVERIFY(!st.thread->isSyncing());

    // The bytes go out with the whole-set file.
    QJsonObject root;
    QVERIFY(st.thread->toJson(root));
    QVERIFY(root.value(QStringLiteral("CameraYOC")).toObject().value(QStringLiteral("VerNo")).toInt()
            == 1);
}

void TestBkgSyncThread::droppedReplyIsResent()
{
    Station st(QP);
    // One lost answer per block: each block is sent again once, and the
    // losses of different blocks do not add up towards giving one up.
    for (int id : baseList(QP))
        st.sim.controller.dropReplies(uint(id), 1);

    st.thread->startSync(true);
    QTRY_COMPARE_WITH_TIMEOUT(st.reports->finished, 1, 15000);
    QTest::qWait(50);

    QCOMPARE(st.reports->events, cleanRun(3));
    QCOMPARE(st.requested, (QList<int>{0x0F06, 0x0F06, 0x00AA, 0x00AA, 0x0F14, 0x0F14}));
    // Sent again only once the answer was more than 1199 ms overdue (the
    // looper's 100 ms pace, and a busy machine, can shorten the gap the
    // controller sees a little).
    for (int id : baseList(QP)) {
        const qint64 gap = st.sinceFirstRequest(id, 1);
        QVERIFY2(gap >= 900 && gap < 3000, qPrintable(hexId(id) + QLatin1Char(' ') + QString::number(gap)));
        QCOMPARE(st.thread->blockData(id), st.sim.controller.block(uint(id)));
    }
}

void TestBkgSyncThread::restartedRunCountsAfresh()
{
    Station st(QP);
    st.sim.controller.dropReplies(0x0F06, 4);
    st.thread->startSync(true);
    // The first request and one resend lost: a restart now begins anew.
    QTRY_COMPARE_WITH_TIMEOUT(st.sim.controller.downloadRequests(0x0F06), 2, 5000);
    st.thread->startSync(true);

    QTRY_COMPARE_WITH_TIMEOUT(st.reports->finished, 1, 15000);
    QTest::qWait(50);
    // Two more losses in the new run leave the block its third send.
    QCOMPARE(st.reports->events, cleanRun(3));
    QCOMPARE(st.sim.controller.downloadRequests(0x0F06), 5);
    QCOMPARE(st.thread->blockData(0x0F06), st.sim.controller.block(0x0F06));
}

void TestBkgSyncThread::silentBlockIsGivenUpAndReported()
{
    Station st(QP);
    st.sim.controller.dropReplies(0x00AA, -1);
    const qint64 logStart = logSize();

    st.thread->startSync(true);
    QTRY_COMPARE_WITH_TIMEOUT(st.reports->finished, 1, 10000);
    QTest::qWait(50);

    QCOMPARE(st.reports->events,
             (QStringList{QStringLiteral("succ 1"), QStringLiteral("timeout 1"),
                          QStringLiteral("incomplete 0X00AA"), QStringLiteral("finished 3")}));
    QCOMPARE(st.sim.controller.downloadRequests(0x00AA), 3);
    QCOMPARE(st.requested, (QList<int>{0x0F06, 0x00AA, 0x00AA, 0x00AA, 0x0F14}));
    // Three periods of more than 1199 ms, each ended by a 300 ms tick, from
    // the first request of the block to the request of the next one.
    const qint64 givenUpAfter =
        st.requestTimes.at(st.requested.indexOf(0x0F14)) - st.requestTimes.at(st.requested.indexOf(0x00AA));
    QVERIFY2(givenUpAfter >= 3300 && givenUpAfter < 7000, qPrintable(QString::number(givenUpAfter)));

    QVERIFY(st.thread->blockData(0x00AA).isEmpty());
    QCOMPARE(st.thread->blockData(0x0F14), st.sim.controller.block(0x0F14));
    QCOMPARE(logLinesSince(logStart),
             (QStringList{successLine(0x0F06),
                          QStringLiteral("Fail to download 1/3: 0X00AA parameter[3]!"),
                          successLine(0x0F14)}));
}

void TestBkgSyncThread::otherBlocksRepliesDoNotAdvance()
{
    Station st(QP);
    st.sim.controller.dropReplies(0x00AA, -1);
    st.thread->startSync(true);
    QTRY_COMPARE_WITH_TIMEOUT(st.sim.controller.downloadRequests(0x00AA), 1, 5000);

    // While 0x00AA is outstanding: a reply of another block of the list,
    // answering another requester's download of it (a page's).
    const QByteArray early(17, char(0x3C));
    arrive(st, 0x0F14, replyFrame(QP, 0x0F14, early, 60), true);
    // And a second copy of the block already done, which answers nothing.
    const QByteArray done = st.thread->blockData(0x0F06);
    arrive(st, 0x0F06, replyFrame(QP, 0x0F06, QByteArray(17, char(0x77)), 60), false);
    QTRY_COMPARE(st.thread->blockData(0x0F14), early);
    QTest::qWait(50);
    QCOMPARE(st.thread->blockData(0x0F06), done);
    QCOMPARE(st.reports->events, QStringList{QStringLiteral("succ 1")});
    QCOMPARE(st.sim.controller.downloadRequests(0x0F14), 0);

    // Once 0x00AA answers, the run goes on from it.
    st.sim.controller.dropReplies(0x00AA, 0);
    QTRY_COMPARE_WITH_TIMEOUT(st.reports->finished, 1, 10000);
    QTest::qWait(50);
    QCOMPARE(st.reports->events, cleanRun(3));
    QCOMPARE(st.sim.controller.downloadRequests(0x0F14), 1);
    QCOMPARE(st.thread->blockData(0x0F14), st.sim.controller.block(0x0F14));
}

void TestBkgSyncThread::laterRunsReportOnce()
{
    Station st(QP);
    const QStringList once = cleanRun(3);

    st.thread->startSync(true);
    QTRY_COMPARE_WITH_TIMEOUT(st.reports->finished, 1, 10000);

    // As the main window does: end the thread's event loop after the run,
    // start it again with the next one.
    st.thread->quit();
    QVERIFY(st.thread->wait(5000));
    st.reports->events.clear();
    st.thread->startSync(true);
    QTRY_COMPARE_WITH_TIMEOUT(st.reports->finished, 2, 10000);
    QTest::qWait(50);
    QCOMPARE(st.reports->events, once);

    // A run asked for right after the loop was told to end still happens.
    st.reports->events.clear();
    st.thread->quit();
    st.thread->startSync(true);
    QTRY_COMPARE_WITH_TIMEOUT(st.reports->finished, 3, 10000);
    QTest::qWait(50);
    QCOMPARE(st.reports->events, once);
    for (int id : baseList(QP))
        QCOMPARE(st.sim.controller.downloadRequests(uint(id)), 3);

    // Going away ends the thread and leaves the looper.
    QCOMPARE(st.looper.handlerCount(), 1);
    st.thread.reset();
    QCOMPARE(st.looper.handlerCount(), 0);
}

void TestBkgSyncThread::wholeFramesReachTheList()
{
    Station st(QP);
    st.thread->startSync(true);
    QTRY_COMPARE_WITH_TIMEOUT(st.reports->finished, 1, 10000);

    // Outside a run the answer of another requester's download is stored
    // all the same, whatever the length of the frame that carries it, up to
    // the largest frame.
    for (int size : {40, 255, 256, 257, 258}) {
        const QByteArray bytes(17, char(size & 0xFF));
        const QByteArray frame = replyFrame(QP, 0x0F06, bytes, size);
        QCOMPARE(frame.size(), size);
        arrive(st, 0x0F06, frame, true);
        QTRY_COMPARE(st.thread->blockData(0x0F06), bytes);
    }
    QCOMPARE(st.reports->finished, 1);
}

void TestBkgSyncThread::uploadRunWritesTheBlocksBack_data()
{
    fullRunFetchesTheList_data();
}

void TestBkgSyncThread::uploadRunWritesTheBlocksBack()
{
    QFETCH(int, vehicle);
    const QList<int> ids = baseList(vehicle);
    Station st(vehicle);
    st.thread->startSync(true);
    QTRY_COMPARE_WITH_TIMEOUT(st.reports->finished, 1, 20000);
    QVERIFY(st.thread->lastRunWasDownload());

    // The controller's values change meanwhile; the upload puts the
    // station's back, block by block, reported like a download.
    st.changeController();
    st.reports->events.clear();
    const int downloads = st.requested.size();
    const qint64 logStart = logSize();
    st.thread->startSync(false);
    QVERIFY(!st.thread->lastRunWasDownload());
    QTRY_COMPARE_WITH_TIMEOUT(st.reports->finished, 2, 20000);
    QTest::qWait(50);

    QCOMPARE(st.reports->events, cleanRun(ids.size()));
    QCOMPARE(st.uploaded, ids);
    QCOMPARE(st.requested.size(), downloads);
    for (int id : ids) {
        QVERIFY2(!st.thread->blockData(id).isEmpty(), qPrintable(hexId(id)));
        QCOMPARE(st.sim.controller.block(uint(id)), st.thread->blockData(id));
    }
    QCOMPARE(logLinesSince(logStart), successLines(ids, false));
    QCOMPARE(st.thread->syncState(), int(OvBkgSyncParamThread::Finished));
    QVERIFY(!st.thread->isSyncing());
}

void TestBkgSyncThread::unacknowledgedUploadIsGivenUpAndReported()
{
    int refusals = 0;
    Station st(QP);
    st.thread->startSync(true);
    QTRY_COMPARE_WITH_TIMEOUT(st.reports->finished, 1, 10000);
    st.changeController();
    const QByteArray refusedOnBoard = st.sim.controller.block(0x00AA);
    st.reports->events.clear();

    // The controller refuses every write of 0x00AA (a bad acknowledgement):
    // from the moment 0x0F06 is written until 0x00AA was sent three times.
    QObject::connect(&st.sim.controller, &SimController::requestLogged, &st.sim.controller,
                     [&st, &refusals](const QString &text) {
                         if (text.startsWith(QLatin1String("upload 0x0F06")))
                             st.sim.controller.setUploadStatus(2);
                         else if (text.startsWith(QLatin1String("upload 0x00AA")) && ++refusals == 3)
                             st.sim.controller.setUploadStatus(0);
                     });
    const qint64 logStart = logSize();
    st.thread->startSync(false);

    // While 0x00AA is outstanding, good acknowledgements of other blocks of
    // the list (a late or stray one) move nothing.
    QTRY_COMPARE_WITH_TIMEOUT(refusals, 1, 5000);
    deliver(st.thread.get(), ackFrame(QP, 0x0F14, 0));
    deliver(st.thread.get(), ackFrame(QP, 0x0F06, 0));

    QTRY_COMPARE_WITH_TIMEOUT(st.reports->finished, 2, 15000);
    QTest::qWait(50);
    QCOMPARE(st.reports->events,
             (QStringList{QStringLiteral("succ 1"), QStringLiteral("timeout 1"),
                          QStringLiteral("incomplete 0X00AA"), QStringLiteral("finished 3")}));
    QCOMPARE(st.uploaded, (QList<int>{0x0F06, 0x00AA, 0x00AA, 0x00AA, 0x0F14}));
    // Given up by the download's timing: three periods of more than 1199 ms.
    const qint64 givenUpAfter = st.uploadTimes.at(st.uploaded.indexOf(0x0F14))
                                - st.uploadTimes.at(st.uploaded.indexOf(0x00AA));
    QVERIFY2(givenUpAfter >= 3300 && givenUpAfter < 7000, qPrintable(QString::number(givenUpAfter)));

    QCOMPARE(st.sim.controller.block(0x00AA), refusedOnBoard);
    QCOMPARE(st.sim.controller.block(0x0F06), st.thread->blockData(0x0F06));
    QCOMPARE(st.sim.controller.block(0x0F14), st.thread->blockData(0x0F14));
    QCOMPARE(logLinesSince(logStart),
             (QStringList{successLine(0x0F06, false),
                          QStringLiteral("Fail to upload 1/3: 0X00AA parameter[3]!"),
                          successLine(0x0F14, false)}));
}

void TestBkgSyncThread::uploadPassesOverBlocksWithoutData_data()
{
    // On a QP controller: 0x0F06, 0x00AA, 0x0F14.
    QTest::addColumn<QList<int>>("withoutData");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("first") << QList<int>{0x0F06}
                           << QStringList{"succ 2", "incomplete 0X0F06", "finished 3"};
    QTest::newRow("middle") << QList<int>{0x00AA}
                            << QStringList{"succ 2", "incomplete 0X00AA", "finished 3"};
    // No report of a block done promises one more that is then not sent.
    QTest::newRow("last") << QList<int>{0x0F14}
                          << QStringList{"succ 1", "incomplete 0X0F14", "finished 3"};
    QTest::newRow("all") << baseList(QP)
                         << QStringList{"incomplete 0X0F06,0X00AA,0X0F14", "finished 3"};
}

void TestBkgSyncThread::uploadPassesOverBlocksWithoutData()
{
    QFETCH(QList<int>, withoutData);
    QFETCH(QStringList, events);

    Station st(QP);
    st.thread->startSync(true);
    QTRY_COMPARE_WITH_TIMEOUT(st.reports->finished, 1, 10000);
    st.reports->events.clear();

    // A file that says these blocks never held the aircraft's values.
    QJsonObject root;
    QVERIFY(st.thread->toJson(root));
    for (int id : withoutData) {
        const QString key = OvSyncCatalogue::find(id)->jsonKey;
        QJsonObject object = root.value(key).toObject();
        QVERIFY2(object.contains(QStringLiteral("VerNo")), qPrintable(key));
        object.insert(QStringLiteral("VerNo"), 0);
        root.insert(key, object);
    }
    st.thread->beginImport();
    st.thread->fromJson(root);
    // They keep what was read, and the controller keeps its own.
    for (int id : withoutData)
        QVERIFY(st.thread->blockState(id).origin.keptByController());

    // The controller's values change meanwhile; the upload puts the
    // station's back, except for the blocks without values.
    st.changeController();
    QHash<int, QByteArray> onBoard;
    for (int id : baseList(QP))
        onBoard.insert(id, st.sim.controller.block(uint(id)));

    st.thread->startSync(false);
    QTRY_COMPARE_WITH_TIMEOUT(st.reports->finished, 2, 10000);
    QTest::qWait(50);
    QCOMPARE(st.reports->events, events);
    const QList<int> sent = without(baseList(QP), withoutData);
    QCOMPARE(st.uploaded, sent);
    for (int id : baseList(QP))
        QCOMPARE(st.sim.controller.block(uint(id)),
                 sent.contains(id) ? st.thread->blockData(id) : onBoard.value(id));
}

void TestBkgSyncThread::replyNobodyAskedForChangesNothing_data()
{
    // On a QP controller: 0x0F06, 0x00AA, 0x0F14. The run is held at one
    // block while another aircraft's reply of a block arrives, answering
    // no request in transfer.
    QTest::addColumn<bool>("download");
    QTest::addColumn<int>("heldAt");
    QTest::addColumn<int>("stray");

    QTest::newRow("download run, a block read already") << true << 0x00AA << 0x0F06;
    QTest::newRow("download run, a block still to read") << true << 0x00AA << 0x0F14;
    QTest::newRow("upload run, a block still to write") << false << 0x0F06 << 0x0F14;
    QTest::newRow("upload run, the block being written") << false << 0x0F06 << 0x0F06;
}

void TestBkgSyncThread::replyNobodyAskedForChangesNothing()
{
    QFETCH(bool, download);
    QFETCH(int, heldAt);
    QFETCH(int, stray);

    Station st(QP);
    st.thread->startSync(true);
    QTRY_COMPARE_WITH_TIMEOUT(st.reports->finished, 1, 10000);
    if (!download)
        st.changeController();
    const QByteArray thirdAircraft(17, char(0xA5));

    // Hold the run: no reply of the block, or refused writes of it.
    if (download)
        st.sim.controller.dropReplies(uint(heldAt), -1);
    else
        st.sim.controller.setUploadStatus(2);
    st.thread->startSync(download);
    if (download)
        QTRY_COMPARE_WITH_TIMEOUT(st.sim.controller.downloadRequests(uint(heldAt)), 2, 5000);
    else
        QTRY_VERIFY_WITH_TIMEOUT(st.uploaded.contains(heldAt), 5000);

    const OvBkgSyncParamThread::BlockState before = st.thread->blockState(stray);
    const qint64 logStart = logSize();
    arrive(st, stray, replyFrame(QP, stray, thirdAircraft, 60), false);
    QTRY_VERIFY(logLinesSince(logStart).contains(apptest::strayReplyLine(uint(stray))));
    QTest::qWait(100); // the list's thread has had the package
    QCOMPARE(heldOf(st.thread->blockState(stray)), heldOf(before));
    QCOMPARE(logLinesSince(logStart), QStringList{apptest::strayReplyLine(uint(stray))});

    // Released: the run goes on as if nothing had come.
    st.sim.controller.dropReplies(uint(heldAt), 0);
    st.sim.controller.setUploadStatus(0);
    QTRY_COMPARE_WITH_TIMEOUT(st.reports->finished, 2, 15000);
    QTest::qWait(50);
    QCOMPARE(st.reports->events, cleanRun(3) + cleanRun(3));
    if (download) {
        // What the run stored is the controller's: an upload writes that.
        QCOMPARE(st.thread->blockData(stray), st.sim.controller.block(uint(stray)));
        st.thread->startSync(false);
        QTRY_COMPARE_WITH_TIMEOUT(st.reports->finished, 3, 15000);
    } else {
        QCOMPARE(st.thread->blockData(stray), before.data);
    }
    QCOMPARE(st.sim.controller.block(uint(stray)), st.thread->blockData(stray));
    QVERIFY(st.sim.controller.block(uint(stray)) != thirdAircraft);
}

void TestBkgSyncThread::anotherRequestersAnswer_data()
{
    QTest::addColumn<bool>("inUploadRun");
    // A page's read of a block the list holds too: stored while no upload
    // run goes on (a download run's is the test above), never during one.
    QTest::newRow("no run") << false;
    QTest::newRow("upload run") << true;
}

void TestBkgSyncThread::anotherRequestersAnswer()
{
    QFETCH(bool, inUploadRun);

    Station st(QP);
    st.thread->startSync(true);
    QTRY_COMPARE_WITH_TIMEOUT(st.reports->finished, 1, 10000);
    const QByteArray held = st.thread->blockData(0x0F14);
    const QByteArray read(17, char(0x3C));
    if (inUploadRun) {
        st.sim.controller.setUploadStatus(2);
        st.thread->startSync(false);
        QTRY_VERIFY_WITH_TIMEOUT(st.uploaded.contains(0x0F06), 5000);
    }

    const qint64 logStart = logSize();
    arrive(st, 0x0F14, replyFrame(QP, 0x0F14, read, 60), true);
    if (inUploadRun) {
        QTest::qWait(300);
        QCOMPARE(st.thread->blockData(0x0F14), held);
        st.sim.controller.setUploadStatus(0);
        QTRY_COMPARE_WITH_TIMEOUT(st.reports->finished, 2, 15000);
        // The run wrote what the station held when it began.
        QCOMPARE(st.sim.controller.block(0x0F14), held);
    } else {
        QTRY_COMPARE(st.thread->blockData(0x0F14), read);
        QVERIFY(st.thread->blockState(0x0F14).origin.sendsAll());
    }
    // An answer is no stray.
    QVERIFY(!logLinesSince(logStart).contains(apptest::strayReplyLine(0x0F14)));
}

// A page's read of 0x0F14 is answered while the list's thread is between
// runs (its queue not drained); a whole-set import begins before the list
// takes the answer up. It was asked for before the import: the list does
// not take it as read, and the upload run after it sends none of it.
void TestBkgSyncThread::answerTakenUpAfterAnImportIsNoRead()
{
    Station st(QP);
    st.thread->startSync(true);
    QTRY_COMPARE_WITH_TIMEOUT(st.reports->finished, 1, 10000);
    st.thread->exit(0);
    QVERIFY(st.thread->wait(5000));
    const QByteArray onBoard = st.sim.controller.block(0x0F14);
    const QByteArray read(17, char(0x3C));
    arrive(st, 0x0F14, replyFrame(QP, 0x0F14, read, 60), true);
    st.looper.forgetTransfers();
    st.thread->beginImport();
    st.thread->startSync(false);
    QTRY_COMPARE_WITH_TIMEOUT(st.reports->finished, 2, 15000);
    QVERIFY(st.thread->blockData(0x0F14) != read);
    QVERIFY(st.thread->blockState(0x0F14).origin.keptByController());
    QCOMPARE(st.sim.controller.block(0x0F14), onBoard);
}

void TestBkgSyncThread::uploadSendsOnlyWhatMayBeSent_data()
{
    // 0x0F14 (17 bytes), the last block of a QP list, holds another
    // aircraft's bytes; its origin says which of them an upload may send.
    QTest::addColumn<QString>("held");  // "all", "part", "none": sendable bits
    QTest::addColumn<bool>("mergeLost"); // the merge read is never answered
    QTest::addColumn<int>("reads");     // requests of 0x0F14 during the run
    QTest::addColumn<int>("writes");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("every bit sendable: sent as held") << "all" << false << 0 << 1 << cleanRun(3);
    QTest::newRow("part sendable: read, merged, sent") << "part" << false << 1 << 1 << cleanRun(3);
    QTest::newRow("nothing sendable: passed over")
        << "none" << false << 0 << 0 << QStringList{"succ 1", "incomplete 0X0F14", "finished 3"};
    QTest::newRow("part sendable, the read given up")
        << "part" << true << 3 << 0
        << QStringList{"succ 1", "succ 2", "timeout 2", "incomplete 0X0F14", "finished 3"};
}

void TestBkgSyncThread::uploadSendsOnlyWhatMayBeSent()
{
    QFETCH(QString, held);
    QFETCH(bool, mergeLost);
    QFETCH(int, reads);
    QFETCH(int, writes);
    QFETCH(QStringList, events);

    Station st(QP);
    st.thread->startSync(true);
    QTRY_COMPARE_WITH_TIMEOUT(st.reports->finished, 1, 10000);
    st.changeController();
    const QByteArray onBoard = st.sim.controller.block(0x0F14);

    // Read from another aircraft, then an import that gave nothing; a page
    // changed bits 0x0F of byte 2 since ("part").
    const QByteArray otherAircraft(17, char(0xA5));
    QByteArray changed(17, '\0');
    changed[2] = char(0x0F);
    OvOrigin origin(17);
    origin.read();
    if (held != QLatin1String("all")) {
        origin.beginImport(true);
        origin.noteImport(OvFileResult::NotRead);
    }
    if (held == QLatin1String("part"))
        origin.changed(changed);
    QVERIFY(st.thread->setBlockData(0x0F14, otherAircraft, origin));
    QVERIFY(!st.thread->setBlockData(0x0F14, otherAircraft.left(16), origin));
    QVERIFY(!st.thread->setBlockData(0x0F14, otherAircraft, OvOrigin(16)));
    if (mergeLost)
        st.sim.controller.dropReplies(0x0F14, -1);

    st.reports->events.clear();
    const int readsBefore = st.sim.controller.downloadRequests(0x0F14);
    const qint64 logStart = logSize();
    st.thread->startSync(false);
    QTRY_COMPARE_WITH_TIMEOUT(st.reports->finished, 2, 15000);
    QTest::qWait(50);

    QCOMPARE(st.reports->events, events);
    QCOMPARE(st.sim.controller.downloadRequests(0x0F14) - readsBefore, reads);
    QCOMPARE(int(st.uploaded.count(0x0F14)), writes);
    // The controller's bytes wherever the station holds nothing to send
    // for it: never the other aircraft's.
    QByteArray expected = otherAircraft;
    if (held == QLatin1String("none") || mergeLost) {
        expected = onBoard;
    } else if (held == QLatin1String("part")) {
        expected = onBoard;
        expected[2] = char((uchar(onBoard.at(2)) & 0xF0) | (uchar(otherAircraft.at(2)) & 0x0F));
    }
    QCOMPARE(st.sim.controller.block(0x0F14).toHex(' '), expected.toHex(' '));
    const OvBkgSyncParamThread::BlockState after = st.thread->blockState(0x0F14);
    if (writes > 0) {
        // Held as written, every bit of it the controller's or sent.
        QCOMPARE(after.data.toHex(' '), expected.toHex(' '));
        QVERIFY(after.origin.sendsAll());
    } else {
        QCOMPARE(after.data, otherAircraft);
        QCOMPARE(after.origin.sendable(), origin.sendable());
    }
    // The merge read answered the list's own request, shared with nobody.
    const QStringList lines = logLinesSince(logStart);
    QVERIFY2(!lines.contains(apptest::strayReplyLine(0x0F14)), qPrintable(lines.join(QLatin1Char('\n'))));
    if (mergeLost)
        QVERIFY(lines.contains(QStringLiteral("Fail to upload 2/3: 0X0F14 parameter[3]!")));
}

void TestBkgSyncThread::deviceFamilyRules_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QList<int>>("expected");

    const QList<int> mr = baseList(MR);
    const QList<int> mrNoPwm = without(mr, kPwm1to10);
    QTest::newRow("MR family 7 drops PWM 1..10")
        << int(MR) << QList<int>{Family7} << mrNoPwm;
    QTest::newRow("MR family 7, then 1 adds them back")
        << int(MR) << QList<int>{Family7, Family1} << mrNoPwm + kPwm1to10;
    QTest::newRow("MR family 7, then 5: back, and PWM 11..15")
        << int(MR) << QList<int>{Family7, Family5} << mrNoPwm + kPwm1to10 + kPwm11to15;
    QTest::newRow("MR families 4 and 5 add PWM 11..15 once")
        << int(MR) << QList<int>{Family4, Family5} << mr + kPwm11to15;
    QTest::newRow("MR two codes of family 4")
        << int(MR) << QList<int>{Family4, Family4b} << mr + kPwm11to15;
    QTest::newRow("MR family 4, then 1 removes PWM 11..15")
        << int(MR) << QList<int>{Family4, Family1} << mr;
    QTest::newRow("FW family 4") << int(FW) << QList<int>{Family4} << baseList(FW) + kPwm11to15;
    QTest::newRow("FW family 7 has no PWM 1..10 to drop")
        << int(FW) << QList<int>{Family7} << baseList(FW);
    QTest::newRow("QP family 5, then 7") << int(QP) << QList<int>{Family5, Family7} << baseList(QP);
}

void TestBkgSyncThread::deviceFamilyRules()
{
    QFETCH(int, vehicle);
    QFETCH(QList<int>, codes);
    QFETCH(QList<int>, expected);

    std::unique_ptr<KrProtocolBase> protocol(
        KrProtocolPluginFactory::instance()->createInstance(PROTOCOL_TYPE(vehicle)));
    auto *fcs = dynamic_cast<OVFcsProtocolBase *>(protocol.get());
    QVERIFY(fcs);
    OvBkgSyncParamThread thread;
    thread.setup(fcs, nullptr);
    QCOMPARE(thread.blockIds(), baseList(vehicle));

    for (int code : codes) {
        tVer version;
        version.deviceCode = uchar(code);
        OvStratelInstance::instance()->setFirmwareVersion(version);
        thread.setDeviceFamily(code);
    }
    QCOMPARE(thread.blockIds(), expected);
    QCOMPARE(QSet<int>(expected.cbegin(), expected.cend()).size(), expected.size());
}

QTEST_MAIN(TestBkgSyncThread)
#include "test_bkgsyncthread.moc"
