// The looper's queues and its link thread, end to end against the simulated
// flight controller on 127.0.0.1.

#include "apptestsupport.h"
#include "imsghandler.h"
#include "messagering.h"
#include "msglooper.h"
#include "telemetryqueue.h"

#include "krbytes.h"
#include "krudpctrlconfig.h"
#include "ovfcsprotocolbase.h"
#include "ovfcstelemetrydata.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

namespace {

// Each message is made recognisable by both its length and its content: message(i, i) gives i
// bytes of value i.
QByteArray message(int len, int fill)
{
    return QByteArray(len, char(fill));
}

// Records every package a looper hands out, as the pages do: copy at once.
class RecordingHandler : public IMsgHandler
{
public:
    // The package is copied at once because only the pointer is passed. The mutex is needed
    // because the looper calls onReceive from its thread while the test reads the lists from its
    // own.
    void onReceive(const tdu1 *package, int length, bool ok) override
    {
        QMutexLocker lock(&mutex);
        packages.append(QByteArray(reinterpret_cast<const char *>(package), length));
        oks.append(ok);
    }
    int count() const
    {
        QMutexLocker lock(&mutex);
        return packages.size();
    }
    QList<QByteArray> snapshot() const
    {
        QMutexLocker lock(&mutex);
        // Returns a copy under the lock, so the caller can iterate while the looper keeps
        // appending.
        return packages;
    }
    QList<bool> results() const
    {
        QMutexLocker lock(&mutex);
        return oks;
    }

private:
    // mutable so the const readers can lock it.
    mutable QMutex mutex;
    QList<QByteArray> packages;
    QList<bool> oks;
};

// Walks the sub-frames with getFrameNum and getFrameAt and matches on their first byte. A null
// sub-frame is skipped, not counted.
bool containsSubframe(const QByteArray &frame, uchar id)
{
    const auto *f = reinterpret_cast<const uchar *>(frame.constData());
    const int n = KrProtocolBase::getFrameNum(f, frame.size());
    for (int i = 0; i < n; ++i) {
        uchar len = 0;
        const uchar *sub = KrProtocolBase::getFrameAt(f, frame.size(), uchar(i), len);
        if (sub && sub[0] == id)
            return true;
    }
    return false;
}

QByteArray versionRequest(KrProtocolBase *protocol)
{
    // Gives an empty array when the protocol is not an OVFcsProtocolBase or returns no request;
    // callers check for that.
    auto *fcs = dynamic_cast<OVFcsProtocolBase *>(protocol);
    uchar len = 0;
    const uchar *p = fcs ? fcs->getFcsVersion(len) : nullptr;
    return p ? QByteArray(reinterpret_cast<const char *>(p), len) : QByteArray();
}

// A looper on a UDP link to the simulator, in a working directory of its own.
struct SimLink
{
    // Members are built in declaration order, so the port is claimed before the simulator that
    // needs it, and the working directory exists before the looper. In reverse, the looper is
    // destroyed first, before the simulator and the directory.
    SimLink(int vehicle, QObject *owner)
        : stationPort(testports::claimUdpPort()), sim(vehicle, stationPort)
    {
        link.host = QStringLiteral("127.0.0.1");
        link.hostPort = sim.port();
        link.localPort = stationPort;
        // The vehicle number picks the protocol. A rate of 0 gives the default 100 ms tick, as
        // sendInterval shows.
        looper.configure(owner, PROTOCOL_TYPE(vehicle), COMM_DEVICE_TYPE_UDP, &link, 1, nullptr, 0);
    }

    apptest::TempWorkDir work;
    quint16 stationPort;
    apptest::SimPeer sim;
    KrUdpCtrlConfig link;
    MsgLooper looper;
};

} // namespace

class TestMsgLooper : public QObject
{
    Q_OBJECT

private slots:
    void ringKeepsNineAndDropsOldest();
    void ringRefusesWhatDoesNotFit_data();
    void ringRefusesWhatDoesNotFit();
    void ringPopIsACopy();
    void queueKeepsNineAndDropsOldest();
    void queueKeepsTrueLengths_data();
    void queueKeepsTrueLengths();
    void queueRefusesOversizedPackages();
    void queueResize();
    void queueRecords();
    void sendInterval_data();
    void sendInterval();
    void linkLogRecordLayout_data();
    void linkLogRecordLayout();
    void linkLogNames_data();
    void linkLogNames();

    void sendsOnePerTickAndFansOut();
    void badFramesReachHandlersButNotTelemetry();
    void noHandlerNoSignals();
    void linkSwitchDropsQueuedRequests();
    void closeEndsLinkLogAndReopenStartsANewOne();
    void destroyWhileRunning();
};

void TestMsgLooper::ringKeepsNineAndDropsOldest()
{
    // Ten pushes into nine slots all return true. Message 1 is evicted and counted as dropped, the
    // rest leave in order, and an empty ring pops an empty array.
    MessageRing ring;
    for (int i = 1; i <= 10; ++i)
        QVERIFY(ring.push(message(i, i)));
    QCOMPARE(ring.count(), 9);
    QCOMPARE(ring.droppedCount(), 1);
    // The first message is gone; the second leaves first.
    QCOMPARE(ring.pop(), message(2, 2));
    for (int i = 3; i <= 10; ++i)
        QCOMPARE(ring.pop(), message(i, i));
    QVERIFY(ring.pop().isEmpty());
    QVERIFY(ring.isEmpty());
}

void TestMsgLooper::ringRefusesWhatDoesNotFit_data()
{
    QTest::addColumn<int>("len");
    QTest::addColumn<bool>("accepted");
    // Lengths from 1 to 149 are accepted; 0 and anything from 150 up are refused, including 258,
    // the largest frame in the queue tests.
    QTest::newRow("empty") << 0 << false;
    QTest::newRow("one byte") << 1 << true;
    QTest::newRow("largest") << 149 << true;
    QTest::newRow("one too many") << 150 << false;
    QTest::newRow("a whole frame") << 258 << false;
}

void TestMsgLooper::ringRefusesWhatDoesNotFit()
{
    QFETCH(int, len);
    QFETCH(bool, accepted);
    MessageRing ring;
    QVERIFY(ring.push(message(5, 0x11)));
    QCOMPARE(ring.push(message(len, 0x22)), accepted);
    // A refused push counts once and takes no slot.
    QCOMPARE(ring.refusedCount(), accepted ? 0 : 1);
    QCOMPARE(ring.count(), accepted ? 2 : 1);
    // The neighbour is untouched either way.
    QCOMPARE(ring.pop(), message(5, 0x11));
    if (accepted)
        QCOMPARE(ring.pop(), message(len, 0x22));
}

void TestMsgLooper::ringPopIsACopy()
{
    MessageRing ring;
    ring.push(message(40, 0x33));
    uchar out[MessageRing::MaxMessage];
    // Twelve later pushes wrap the nine slots with 0x44 bytes, so the final compare fails if pop
    // handed out anything that still points into a slot.
    QCOMPARE(ring.pop(out, 10), -1); // too small: nothing taken
    QCOMPARE(ring.count(), 1);
    QCOMPARE(ring.pop(out, int(sizeof out)), 40);
    // Refilling every slot does not change the bytes already taken.
    for (int i = 0; i < 12; ++i)
        ring.push(message(149, 0x44));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(out), 40), message(40, 0x33));
}

void TestMsgLooper::queueKeepsNineAndDropsOldest()
{
    TelemetryQueue queue;
    // Ten slots still hold only nine packages: of eleven pushes, two are dropped and message 3 is
    // next out.
    queue.resize(256, 10);
    QVERIFY(queue.pop().isEmpty());
    for (int i = 1; i <= 11; ++i)
        QVERIFY(queue.push(message(i, i)));
    QCOMPARE(queue.count(), 9);
    QCOMPARE(queue.droppedCount(), 2);
    QCOMPARE(queue.pop(), message(3, 3));
}

void TestMsgLooper::queueKeepsTrueLengths_data()
{
    QTest::addColumn<int>("itemSize");
    QTest::addColumn<int>("len");
    QTest::newRow("256 into 256") << 256 << 256;
    QTest::newRow("largest frame into 260") << 260 << 258;
    QTest::newRow("short") << 30 << 5;
}

void TestMsgLooper::queueKeepsTrueLengths()
{
    QFETCH(int, itemSize);
    QFETCH(int, len);
    TelemetryQueue queue;
    queue.resize(quint16(itemSize), 10);
    QByteArray package = message(len, 0x5A);
    package[len - 1] = char(0xEE);
    QVERIFY(queue.push(package));
    QCOMPARE(queue.pop(), package);
}

void TestMsgLooper::queueRefusesOversizedPackages()
{
    // The fixed-wing telemetry page's 30-byte slots receive whole frames.
    TelemetryQueue queue;
    queue.resize(30, 3);
    QVERIFY(queue.push(message(30, 1)));
    QVERIFY(!queue.push(message(31, 2)));
    QVERIFY(!queue.push(message(258, 3)));
    QVERIFY(!queue.push(QByteArray()));
    // 31 bytes, 258 bytes and empty are the three refusals. Refused pushes take no slot, so the
    // 7-byte package follows the 30-byte one directly.
    QCOMPARE(queue.refusedCount(), 3);
    QVERIFY(queue.push(message(7, 4)));
    QCOMPARE(queue.pop(), message(30, 1));
    QCOMPARE(queue.pop(), message(7, 4));
    QCOMPARE(queue.count(), 0);
}

void TestMsgLooper::queueResize()
{
    TelemetryQueue queue;
    queue.resize(256, 10);
    queue.push(message(9, 9));
    queue.resize(256, 10); // same values: contents stay
    QCOMPARE(queue.pop(), message(9, 9));

    // The new item size applies, and the nine 128-byte pushes that follow fit with nothing
    // dropped.
    queue.resize(128, 0); // capacity 0 keeps the current capacity
    QCOMPARE(queue.capacity(), quint16(10));
    QCOMPARE(queue.itemSize(), quint16(128));
    for (int i = 0; i < 9; ++i)
        QVERIFY(queue.push(message(128, i)));
    QCOMPARE(queue.count(), 9);
}

void TestMsgLooper::queueRecords()
{
    TelemetryQueue queue;
    // Records are 64 bytes: the frame, then the last two bytes hold "OK" for a good frame or two
    // zero bytes for a bad one. A 63-byte frame plus the two flag bytes needs 65, so it is
    // refused.
    queue.resizeRecords(4, 64);
    const QByteArray frame = wiretest::bytes({0xAB, 0x0E, 4, 0xE2, 1, 0, 0x12, 0x34});
    QVERIFY(queue.pushRecord(wiretest::u(frame), quint16(frame.size()), true));
    QVERIFY(queue.pushRecord(wiretest::u(frame), quint16(frame.size()), false));
    QVERIFY(!queue.pushRecord(wiretest::u(message(63, 1)), 63, true)); // no room for the flag
    QVERIFY(!queue.push(frame)); // not a package queue

    int frameLen = 0;
    QByteArray record = queue.popRecord(&frameLen);
    QCOMPARE(record.size(), 64);
    // 7 matches the frame's length byte (4) plus 3, the same rule sendsOnePerTickAndFansOut
    // applies to packages.
    QCOMPARE(frameLen, 7);
    QCOMPARE(record.left(frame.size()), frame);
    QCOMPARE(record.right(2), QByteArray("OK"));
    record = queue.popRecord();
    QCOMPARE(record.right(2), QByteArray(2, '\0'));
    QVERIFY(queue.popRecord().isEmpty());
}

void TestMsgLooper::sendInterval_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("interval");
    // The interval is 1000 / rate in integer division: 3 Hz gives 333 ms and 1000 Hz gives 1 ms.
    // Zero or negative rates fall back to 100 ms.
    QTest::newRow("0") << 0 << 100;
    QTest::newRow("-5") << -5 << 100;
    QTest::newRow("3") << 3 << 333;
    QTest::newRow("10") << 10 << 100;
    QTest::newRow("1000") << 1000 << 1;
}

void TestMsgLooper::sendInterval()
{
    QFETCH(int, rate);
    QFETCH(int, interval);
    MsgLooper looper;
    looper.configure(nullptr, PROTOCOL_TYPE_MR, COMM_DEVICE_TYPE_UDP, nullptr, 1, nullptr, rate);
    QCOMPARE(looper.interval(), interval);
    // The protocol is created even with no link settings, and PROTOCOL_TYPE_MR reports type 1.
    QVERIFY(looper.protocol);
    QCOMPARE(looper.protocol->protocolType(), 1);
}

void TestMsgLooper::linkLogRecordLayout_data()
{
    QTest::addColumn<int>("frameLen");
    QTest::newRow("20-byte frame") << 20;
    QTest::newRow("56-byte frame") << 56;
    QTest::newRow("80-byte frame") << 80;
}

void TestMsgLooper::linkLogRecordLayout()
{
    QFETCH(int, frameLen);
    // A record is 64 bytes: up to 56 frame bytes, zero-padded, then the milliseconds as two 32-bit
    // words, the low word at 56 and the high word at 60.
    const QByteArray frame = wiretest::seq(frameLen, 1);
    const qint64 ms = Q_INT64_C(1710000000123);
    const QByteArray record = MsgLooper::linkLogRecord(wiretest::u(frame), frame.size(), ms);
    QCOMPARE(record.size(), 64);
    // A 20-byte frame keeps 20 bytes and then 36 zeros; 56- and 80-byte frames both keep 56, so
    // the padding check is empty.
    const int kept = qMin(frameLen, 56);
    QCOMPARE(record.left(kept), frame.left(kept));
    QCOMPARE(record.mid(kept, 56 - kept), QByteArray(56 - kept, '\0'));
    const auto *r = wiretest::u(record);
    const qint64 stamp = qint64(KrBytes::getU32(r + 56)) | (qint64(KrBytes::getU32(r + 60)) << 32);
    QCOMPARE(stamp, ms);
}

void TestMsgLooper::linkLogNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("tail");
    QTest::newRow("MR") << 1 << "/log/RC/Orvane_Mr_Rc-20240305140211.log";
    QTest::newRow("FW") << 2 << "/log/RC/Orvane_Fw_Rc-20240305140211.log";
    QTest::newRow("QP") << 3 << "/log/RC/Orvane_Qp_Rc-20240305140211.log";
    QTest::newRow("engine") << 4 << "/log/RC/Orvane_04_Rc-20240305140211.log";
}

void TestMsgLooper::linkLogNames()
{
    QFETCH(int, type);
    QFETCH(QString, tail);
    // The name is the current directory plus /log/RC/Orvane_<tag>_Rc-<stamp>.log. The tag is Mr,
    // Fw or Qp for types 1 to 3 and the two-digit number otherwise, for example 04.
    QCOMPARE(MsgLooper::linkLogName(type, QStringLiteral("20240305140211")),
             QDir::currentPath() + tail);
}

// The operator's everyday road: requests queued together leave one per tick,
// the controller answers, every registered handler sees every package, the
// telemetry record follows the aircraft and the link log keeps every frame.
void TestMsgLooper::sendsOnePerTickAndFansOut()
{
    // Declared outside the block so both handlers outlive the looper, which is destroyed at the
    // block's end and may call them until then.
    RecordingHandler first, second;
    {
        SimLink rig(1, this);
        QVERIFY(rig.sim.started);
        MsgLooper &looper = rig.looper;
        apptest::SimPeer &sim = rig.sim;
        looper.registerHandler(&first);
        looper.registerHandler(&second);
        // A repeated registration is ignored, leaving two handlers.
        looper.registerHandler(&first); // once only
        QCOMPARE(looper.handlerCount(), 2);

        QSignalSpy opened(&looper, &MsgLooper::openPlaneComm);
        QSignalSpy rx(&looper, &MsgLooper::GNCDataRx);
        QSignalSpy copies(&looper, &MsgLooper::readyReadCopyedData);
        looper.startService(true);
        QTRY_VERIFY_WITH_TIMEOUT(opened.count() >= 1, 3000);
        // Both flags are true for the configured UDP link; with no settings the second one is
        // false, see linkSwitchDropsQueuedRequests.
        QCOMPARE(opened.at(0).at(0).toBool(), true);
        QCOMPARE(opened.at(0).at(1).toBool(), true);

        const QByteArray request = versionRequest(looper.protocol);
        QVERIFY(!request.isEmpty());
        const int requests = 6;
        for (int i = 0; i < requests; ++i)
            QVERIFY(looper.sendRing.push(request));

        QTRY_COMPARE_WITH_TIMEOUT(looper.sentFrameCount(), requests, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(sim.controller.framesReceived() >= requests, 3000);

        // Every handler saw the version replies and telemetry.
        auto versionReplies = [](const RecordingHandler &h) {
            int n = 0;
            for (const QByteArray &p : h.snapshot())
                n += containsSubframe(p, OVFcsProtocolBase::ID_FCS_VERSION) ? 1 : 0;
            return n;
        };
        QTRY_COMPARE_WITH_TIMEOUT(versionReplies(first), requests, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(versionReplies(second), requests, 3000);
        // At least, since telemetry frames raise these counts as well.
        QVERIFY(rx.count() >= requests);
        QVERIFY(copies.count() >= requests);
        QVERIFY(!first.results().contains(false));

        // Each package reached the handlers whole: its own length byte + 3.
        for (const QByteArray &p : first.snapshot())
            QCOMPARE(p.size(), int(uchar(p.at(2))) + 3);

        // Good telemetry updated the record (the simulator's clock sets a year).
        auto *telemetry = dynamic_cast<OVFcsTelemetryDataBase *>(looper.protocol->telemetry());
        QVERIFY(telemetry);
        // The year stays 0 until a good frame is decoded, see
        // badFramesReachHandlersButNotTelemetry.
        QTRY_VERIFY_WITH_TIMEOUT(telemetry->year >= 2000, 3000);

        // The link log holds one 64-byte record per sent frame, in the
        // order sent; their send times show one frame per 100 ms tick.
        const QString logPath = looper.linkLogPath();
        QVERIFY(logPath.startsWith(QDir::currentPath() + "/log/RC/Orvane_Mr_Rc-"));
        QFile log(logPath);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray records = log.readAll();
        // Exactly six records: only sent frames are logged, not received ones.
        QCOMPARE(records.size(), requests * 64);
        const uchar *r = wiretest::u(records);
        QList<qint64> stamps;
        for (int i = 0; i < requests; ++i) {
            const uchar *rec = r + i * 64;
            QCOMPARE(rec[0], uchar(0xAB));
            QCOMPARE(rec[1], uchar(0x0E));
            // The request starts at offset 3 of the logged frame, after 0xAB, 0x0E and one more
            // byte.
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(rec) + 3, request.size()), request);
            stamps << (qint64(KrBytes::getU32(rec + 56)) | (qint64(KrBytes::getU32(rec + 60)) << 32));
        }
        for (int i = 1; i < stamps.size(); ++i)
            QVERIFY(stamps.at(i) >= stamps.at(i - 1));
        // One gap alone says little: a tick the loaded machine ran late is
        // followed by one on time. The ticks keep their schedule (each at
        // least 95 ms after the one before, the first sent within its
        // period), so all of them span at least this much; two frames a
        // tick would take half of it.
        const qint64 span = stamps.last() - stamps.first();
        // Five gaps at 95 ms is 475; less 100 for the first tick gives 375 ms. Two frames a tick
        // would send all six in three ticks, roughly 200 ms.
        QVERIFY2(span >= (requests - 1) * 95 - 100, qPrintable(QString("span %1 ms").arg(span)));
    }
}

void TestMsgLooper::badFramesReachHandlersButNotTelemetry()
{
    RecordingHandler handler; // outlives the looper that calls it
    SimLink rig(1, this);
    QVERIFY(rig.sim.started);
    MsgLooper &looper = rig.looper;
    apptest::SimPeer &sim = rig.sim;
    // Every frame is corrupted: handlers still get each package but with ok false, the copy signal
    // carries false, and telemetry keeps year 0.
    sim.controller.setCorruptRate(1.0);
    looper.registerHandler(&handler);
    QSignalSpy copies(&looper, &MsgLooper::readyReadCopyedData);
    looper.startService(true);

    QTRY_VERIFY_WITH_TIMEOUT(handler.count() >= 5, 5000);
    QVERIFY(!handler.results().contains(true));
    QVERIFY(copies.count() >= 5);
    QCOMPARE(copies.at(0).at(1).toBool(), false);
    auto *telemetry = dynamic_cast<OVFcsTelemetryDataBase *>(looper.protocol->telemetry());
    QVERIFY(telemetry);
    QCOMPARE(int(telemetry->year), 0);
}

void TestMsgLooper::noHandlerNoSignals()
{
    SimLink rig(1, this);
    QVERIFY(rig.sim.started);
    MsgLooper &looper = rig.looper;
    apptest::SimPeer &sim = rig.sim;
    QSignalSpy rx(&looper, &MsgLooper::GNCDataRx);
    QSignalSpy copies(&looper, &MsgLooper::readyReadCopyedData);
    looper.startService(true);
    // Telemetry flows at 10 Hz; give it a few frames' time.
    QTRY_VERIFY_WITH_TIMEOUT(sim.server.framesSent() >= 5, 3000);
    // At 10 Hz, 200 ms is two more frames that must not raise a signal.
    QTest::qWait(200);
    QCOMPARE(rx.count(), 0);
    QCOMPARE(copies.count(), 0);

    // A handler registered later starts the flow.
    RecordingHandler handler;
    looper.registerHandler(&handler);
    QTRY_VERIFY_WITH_TIMEOUT(handler.count() >= 2, 3000);
    QVERIFY(rx.count() >= 2);
    looper.unregisterHandler(&handler);
    const int seen = handler.count();
    // 300 ms is about three telemetry frames that the unregistered handler must not see.
    QTest::qWait(300);
    QCOMPARE(handler.count(), seen);
}

void TestMsgLooper::linkSwitchDropsQueuedRequests()
{
    apptest::TempWorkDir work;
    const quint16 stationPort = testports::claimUdpPort();
    apptest::SimPeer sim(2, stationPort);
    QVERIFY(sim.started);

    RecordingHandler handler; // outlives the looper that calls it
    MsgLooper looper;
    // Vehicle type 2 matches the simulator built above, and no link settings means the first open
    // reports failure.
    looper.configure(this, PROTOCOL_TYPE_FW, COMM_DEVICE_TYPE_UDP, nullptr, 1, nullptr, 0);
    looper.registerHandler(&handler);
    QSignalSpy opened(&looper, &MsgLooper::openPlaneComm);
    looper.startService(true); // no settings: nothing to open
    QTRY_VERIFY_WITH_TIMEOUT(opened.count() >= 1, 3000);
    QCOMPARE(opened.at(0).at(1).toBool(), false);

    // Requests wait while the link is closed...
    const QByteArray request = versionRequest(looper.protocol);
    for (int i = 0; i < 3; ++i)
        looper.sendRing.push(request);
    QTest::qWait(300);
    QCOMPARE(looper.sendRing.count(), 3);
    QCOMPARE(looper.sentFrameCount(), 0);

    // ...and are dropped by a link switch.
    QMetaObject::invokeMethod(&looper, "onOpenPlaneUdp", Qt::QueuedConnection,
                              Q_ARG(QString, QStringLiteral("127.0.0.1")),
                              Q_ARG(int, sim.port()), Q_ARG(int, stationPort));
    QTRY_VERIFY_WITH_TIMEOUT(opened.count() >= 2, 3000);
    QCOMPARE(opened.at(1).at(0).toBool(), true);
    QCOMPARE(opened.at(1).at(1).toBool(), true);
    QVERIFY(looper.isLinkOpen());
    QCOMPARE(looper.sendRing.count(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(handler.count() >= 2, 3000); // the new link delivers
    QCOMPARE(looper.sentFrameCount(), 0);
}

void TestMsgLooper::closeEndsLinkLogAndReopenStartsANewOne()
{
    // Vehicle 3 gives the Qp log name checked below.
    SimLink rig(3, this);
    QVERIFY(rig.sim.started);
    MsgLooper &looper = rig.looper;
    QSignalSpy opened(&looper, &MsgLooper::openPlaneComm);
    looper.startService(true);
    QTRY_VERIFY_WITH_TIMEOUT(opened.count() >= 1, 3000);
    looper.sendRing.push(versionRequest(looper.protocol));
    QTRY_COMPARE_WITH_TIMEOUT(looper.sentFrameCount(), 1, 3000);
    QTRY_VERIFY(!looper.linkLogPath().isEmpty());
    QVERIFY(looper.linkLogPath().contains("/log/RC/Orvane_Qp_Rc-"));

    QMetaObject::invokeMethod(&looper, "onClosePlaneComm", Qt::QueuedConnection);
    QTRY_VERIFY(!looper.isLinkOpen());
    // Closing ends the link log, so the path is cleared.
    QTRY_VERIFY(looper.linkLogPath().isEmpty());
    // A closed link sends nothing; the request waits.
    looper.sendRing.push(versionRequest(looper.protocol));
    QTest::qWait(300);
    QCOMPARE(looper.sentFrameCount(), 1);
    QCOMPARE(looper.sendRing.count(), 1);
}

void TestMsgLooper::destroyWhileRunning()
{
    // Start/stop cycles end the thread and free the link each time.
    for (int cycle = 0; cycle < 3; ++cycle) {
        apptest::TempWorkDir work;
        const quint16 stationPort = testports::claimUdpPort();
        KrUdpCtrlConfig link;
        link.host = QStringLiteral("127.0.0.1");
        // Nothing listens on the host port; opening a UDP link needs no peer.
        link.hostPort = testports::claimUdpPort();
        link.localPort = stationPort;
        auto *looper = new MsgLooper;
        looper->configure(this, PROTOCOL_TYPE_MR, COMM_DEVICE_TYPE_UDP, &link, 1, nullptr, 0);
        QSignalSpy opened(looper, &MsgLooper::openPlaneComm);
        looper->startService(true);
        QTRY_VERIFY_WITH_TIMEOUT(opened.count() >= 1, 3000);
        QVERIFY(looper->isLinkOpen());
        // Deleted while its thread runs; the bind below proves the local port was released.
        delete looper;
        // The port is free again once the looper is gone.
        QUdpSocket probe;
        QVERIFY(probe.bind(QHostAddress(QHostAddress::Any), stationPort));
    }
}

QTEST_GUILESS_MAIN(TestMsgLooper)
#include "test_msglooper.moc"
