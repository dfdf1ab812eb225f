/*
 * Tests the yoke link two ways. Pure helpers are called directly: the 100 ms alive rule, the
 * period setting and the heartbeat and yoke-data builders. Threaded cases configure the object,
 * start its service, then open, switch or close links by invoking its slots by name as queued
 * calls. They send hand-built S.BUS datagrams from the test's own UDP socket to a claimed local
 * port and watch the results through a Collector. Each threaded case ends with stopService and
 * wait, or with delete, and then proves the link was released by binding the same port again.
 */
#include "msgyokeheartbeat.h"

#include "krserialctrlconfig.h"
#include "krudpctrlconfig.h"
#include "testports.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPair>
#include <QtCore/QVector>
#include <QtNetwork/QUdpSocket>
#include <QtTest/QtTest>

#include <functional>

namespace {

// A device path that does not exist, so opening the serial link must fail and be reported.
const char kNoSuchPort[] = "/dev/gnc-test-no-such-port";

// A 25-byte S.BUS frame: start byte 0F, sixteen 11-bit channels packed least
// significant bit first, the flags byte and the end byte.
QByteArray sbusWireFrame(const QVector<int> &channels, uchar flags, uchar end = 0x00)
{
    // Bit k of channel ch is bit ch*11+k of the payload, stored in byte 1 + bit/8 at position
    // bit%8; for example channel 1 bit 0 is payload bit 11, byte 2 bit 3. Callers pass 0x55 as end
    // to build a frame the yoke must report as bad.
    QByteArray f(25, '\0');
    f[0] = 0x0F;
    for (int ch = 0; ch < 16; ++ch) {
        for (int k = 0; k < 11; ++k) {
            if (channels.at(ch) & (1 << k)) {
                const int bit = ch * 11 + k;
                f[1 + bit / 8] = char(uchar(f.at(1 + bit / 8)) | (1u << (bit % 8)));
            }
        }
    }
    f[23] = char(flags);
    f[24] = char(end);
    return f;
}

// Reads a little-endian 16-bit value, the layout the decoded record uses for each channel.
int le16(const QByteArray &b, int at)
{
    return uchar(b.at(at)) | (uchar(b.at(at + 1)) << 8);
}

bool portIsFree(quint16 port)
{
    QUdpSocket probe;
    // DontShareAddress makes the bind fail while the yoke still holds the port, instead of sharing
    // it.
    const bool bound = probe.bind(QHostAddress::Any, port, QAbstractSocket::DontShareAddress);
    probe.close();
    return bound;
}

// The claimed host port is only a destination that nothing listens on. The slot name and argument
// types must match exactly, or invokeMethod returns false and QVERIFY returns from this helper,
// failing the test.
void openUdp(MsgYokeHeartbeat &yoke, quint16 localPort)
{
    QVERIFY(QMetaObject::invokeMethod(&yoke, "onOpenCtrlUdp", Qt::QueuedConnection,
                                      Q_ARG(QString, QStringLiteral("127.0.0.1")),
                                      Q_ARG(int, int(testports::claimUdpPort())),
                                      Q_ARG(int, int(localPort))));
}

// The values cover the whole 11-bit range, 0 to 2047. B swaps neighbouring channels and changes
// the last one, so every channel differs between the two frames.
const QVector<int> kChannelsA = {172, 1811, 992, 1024, 0, 2047, 1, 2,
                                 3, 500, 1500, 700, 1300, 111, 1999, 1023};
const QVector<int> kChannelsB = {1811, 172, 1024, 992, 2047, 0, 2, 1,
                                 1500, 500, 3, 1300, 700, 1999, 111, 1025};

} // namespace

// Receives the thread's signals in the test's thread, queued, as the pages do.
class Collector : public QObject
{
    Q_OBJECT
public:
    explicit Collector(MsgYokeHeartbeat *yoke)
    {
        // These slots only run when the test spins its event loop, which the QTRY macros and qWait
        // do, so the lists are read and written in one thread.
        connect(yoke, &MsgYokeHeartbeat::readyReadYokeMsg, this, &Collector::onFrame);
        connect(yoke, &MsgYokeHeartbeat::openYokeComm, this, &Collector::onOpened);
    }

    QList<QByteArray> frames;
    QList<bool> oks;
    QList<QPair<bool, bool>> opened;

public slots:
    void onFrame(QByteArray frame, bool ok)
    {
        frames << frame;
        oks << ok;
    }
    void onOpened(bool udp, bool succ) { opened << qMakePair(udp, succ); }
};

class TestMsgYokeHeartbeat : public QObject
{
    Q_OBJECT

private slots:
    void aliveRule_data();
    void aliveRule();
    void freshObject();
    void udpFramesArriveAsCopies();
    void openOnStartUsesConfiguredLink();
    void startStopCyclesReleaseTheLink();
    void noControllerEndsThread_data();
    void noControllerEndsThread();
    void buildersStayInTheirThread();

private:
    // Sends the datagram every 20 ms until `done` holds; `lastSend` is
    // restarted right before each send.
    bool sendUntil(quint16 port, const QByteArray &datagram, const std::function<bool()> &done,
                   QElapsedTimer *lastSend = nullptr);

    QUdpSocket m_sender;
};

bool TestMsgYokeHeartbeat::sendUntil(quint16 port, const QByteArray &datagram,
                                     const std::function<bool()> &done, QElapsedTimer *lastSend)
{
    // Resends because a datagram sent before the link is open is simply lost; it gives up after 10
    // s. Restarting lastSend before every write lets the caller time the silence from the final
    // datagram.
    QElapsedTimer total;
    total.start();
    while (total.elapsed() < 10000) {
        if (lastSend)
            lastSend->start();
        m_sender.writeDatagram(datagram, QHostAddress::LocalHost, port);
        QTest::qWait(20);
        if (done())
            return true;
    }
    return false;
}

void TestMsgYokeHeartbeat::aliveRule_data()
{
    QTest::addColumn<qint64>("last");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<bool>("alive");
    // The window is inclusive: 100 ms old is alive, 101 ms is not. A last time later than now
    // counts as alive, and a last time of 0 means no frame ever arrived.
    const qint64 t = 1700000000000LL;
    QTest::newRow("same moment") << t << t << true;
    QTest::newRow("100 ms ago") << t << t + 100 << true;
    QTest::newRow("101 ms ago") << t << t + 101 << false;
    QTest::newRow("in the future") << t << t - 5000 << true;
    QTest::newRow("never") << qint64(0) << t << false;
}

void TestMsgYokeHeartbeat::aliveRule()
{
    QFETCH(qint64, last);
    QFETCH(qint64, now);
    QFETCH(bool, alive);
    QCOMPARE(MsgYokeHeartbeat::isYokeAliveAt(last, now), alive);
}

void TestMsgYokeHeartbeat::freshObject()
{
    // A new object reports no yoke and a 37-byte record whose first 34 bytes are zero. The period
    // starts at 50 ms; configure sets 100, and 0 or -5 leave the previous value.
    MsgYokeHeartbeat yoke;
    QVERIFY(!yoke.isYokeAlive());
    const QByteArray data = yoke.sbusFrame();
    QCOMPARE(data.size(), 37);
    QCOMPARE(data.left(34), QByteArray(34, '\0'));

    QCOMPARE(yoke.period(), 50);
    yoke.configure(COMM_DEVICE_TYPE_SERIAL, nullptr, 100);
    QCOMPARE(yoke.period(), 100);
    yoke.configure(COMM_DEVICE_TYPE_SERIAL, nullptr, 0);
    yoke.configure(COMM_DEVICE_TYPE_SERIAL, nullptr, -5);
    QCOMPARE(yoke.period(), 100);
}

void TestMsgYokeHeartbeat::udpFramesArriveAsCopies()
{
    KrSerialCtrlConfig serial;
    serial.com = QLatin1String(kNoSuchPort);
    MsgYokeHeartbeat yoke;
    Collector got(&yoke);
    yoke.configure(COMM_DEVICE_TYPE_SERIAL, &serial, 100);
    // The service starts with false, so nothing opens until the slots below are invoked.
    yoke.startService(false);

    // A serial port that is not there: reported, nothing opens.
    QVERIFY(QMetaObject::invokeMethod(&yoke, "onOpenCtrlSerial", Qt::QueuedConnection,
                                      Q_ARG(QString, QLatin1String(kNoSuchPort)),
                                      Q_ARG(int, 100000), Q_ARG(int, 8), Q_ARG(int, 2),
                                      Q_ARG(int, 2)));
    QTRY_COMPARE_WITH_TIMEOUT(got.opened.size(), 1, 10000);
    // The pair is (UDP, success): a failed serial open is (false, false), the UDP switch below is
    // (true, true).
    QCOMPARE(got.opened.at(0), qMakePair(false, false));

    // Switch to UDP.
    const quint16 port = testports::claimUdpPort();
    QVERIFY(port != 0);
    openUdp(yoke, port);
    QTRY_COMPARE_WITH_TIMEOUT(got.opened.size(), 2, 10000);
    QCOMPARE(got.opened.at(1), qMakePair(true, true));

    // One frame: a copy of the record (25 frame bytes + frame number).
    const QByteArray first = sbusWireFrame(kChannelsA, 0x01);
    m_sender.writeDatagram(first, QHostAddress::LocalHost, port);
    QTRY_COMPARE_WITH_TIMEOUT(got.frames.size(), 1, 10000);
    // 27 bytes: the 25 wire bytes followed by a two-byte frame number.
    QCOMPARE(got.frames.at(0).size(), 27);
    QCOMPARE(got.frames.at(0).left(25).toHex(' '), first.toHex(' '));
    QCOMPARE(got.oks.at(0), true);

    // Decoded record: sixteen 16-bit channels at bytes 0 to 31, then ch17 at 32, ch18 at 33, the
    // state at 34 and a 16-bit count of decoded frames at 35; flags 0x01 gave ch17 = 1.
    QByteArray data = yoke.sbusFrame();
    QCOMPARE(data.size(), 37);
    for (int ch = 0; ch < 16; ++ch)
        QCOMPARE(le16(data, 2 * ch), kChannelsA.at(ch));
    QCOMPARE(int(data.at(32)), 1); // ch17
    QCOMPARE(int(data.at(33)), 0); // ch18
    QCOMPARE(int(data.at(34)), 0); // state
    QCOMPARE(le16(data, 35), 1);   // decoded
    const QByteArray firstCopy = got.frames.at(0);

    // Further frames keep the yoke alive and leave earlier copies as they were.
    const QByteArray second = sbusWireFrame(kChannelsB, 0x02);
    QElapsedTimer lastSend;
    QVERIFY(sendUntil(port, second, [&]() {
        return yoke.isYokeAlive() && got.frames.last().left(25) == second;
    }, &lastSend));
    QCOMPARE(firstCopy.left(25), first);
    QCOMPARE(got.frames.at(0), firstCopy);
    data = yoke.sbusFrame();
    for (int ch = 0; ch < 16; ++ch)
        QCOMPARE(le16(data, 2 * ch), kChannelsB.at(ch));
    // Flags 0x02 give ch18 = 1 and ch17 = 0.
    QCOMPARE(int(data.at(32)), 0);
    QCOMPARE(int(data.at(33)), 1);

    // Silence: no longer alive, and not before 100 ms have passed.
    QTRY_VERIFY_WITH_TIMEOUT(!yoke.isYokeAlive(), 3000);
    // 95 rather than 100 leaves 5 ms for the gap between restarting lastSend and the datagram
    // going out.
    QVERIFY2(lastSend.elapsed() >= 95, qPrintable(QString::number(lastSend.elapsed())));

    // A frame with a wrong end byte is reported bad, with the last good record.
    const int before = got.frames.size();
    m_sender.writeDatagram(sbusWireFrame(kChannelsA, 0x00, 0x55), QHostAddress::LocalHost, port);
    QTRY_COMPARE_WITH_TIMEOUT(got.frames.size(), before + 1, 10000);
    QCOMPARE(got.oks.last(), false);
    // The bad frame's copy still carries frame B, not the 0x55 frame just sent.
    QCOMPARE(got.frames.last().left(25), second);

    yoke.stopService();
    QVERIFY(yoke.wait(10000));
    QVERIFY(portIsFree(port));
}

void TestMsgYokeHeartbeat::openOnStartUsesConfiguredLink()
{
    KrUdpCtrlConfig udp;
    udp.host = QStringLiteral("127.0.0.1");
    udp.localPort = testports::claimUdpPort();
    QVERIFY(udp.localPort != 0);
    MsgYokeHeartbeat yoke;
    Collector got(&yoke);
    // Period 0 keeps the default period, and startService(true) opens the configured UDP link
    // itself, so no slot call is needed.
    yoke.configure(COMM_DEVICE_TYPE_UDP, &udp, 0);
    yoke.startService(true);

    const QByteArray frame = sbusWireFrame(kChannelsA, 0x00);
    QVERIFY(sendUntil(quint16(udp.localPort), frame, [&]() { return !got.frames.isEmpty(); }));
    QCOMPARE(got.frames.first().left(25), frame);
    QVERIFY(got.opened.isEmpty()); // the first open is not announced

    yoke.stopService();
    QVERIFY(yoke.wait(10000));
    QVERIFY(portIsFree(quint16(udp.localPort)));
}

// The same object is restarted three times on one port; each stop must release the port before the
// next start binds it again.
void TestMsgYokeHeartbeat::startStopCyclesReleaseTheLink()
{
    // The link type follows the switches: each start creates a UDP
    // controller from these settings, which the switch then opens.
    KrUdpCtrlConfig udp;
    udp.host = QStringLiteral("127.0.0.1");
    MsgYokeHeartbeat yoke;
    Collector got(&yoke);
    yoke.configure(COMM_DEVICE_TYPE_UDP, &udp, 100);
    const quint16 port = testports::claimUdpPort();
    QVERIFY(port != 0);
    const QByteArray frame = sbusWireFrame(kChannelsA, 0x00);

    for (int cycle = 0; cycle < 3; ++cycle) {
        yoke.startService(false);
        openUdp(yoke, port);
        QTRY_COMPARE_WITH_TIMEOUT(got.opened.size(), cycle + 1, 10000);
        QCOMPARE(got.opened.last(), qMakePair(true, true));
        const int before = got.frames.size();
        QVERIFY(sendUntil(port, frame, [&]() { return got.frames.size() > before; }));

        yoke.stopService();
        QVERIFY(yoke.wait(10000));
        // The controller and its socket are gone with the thread.
        QVERIFY(portIsFree(port));
    }

    // Closing the link keeps the thread; the link opens again on request;
    // destroying the running object ends the thread and frees the link.
    KrSerialCtrlConfig serial;
    // Configured for serial but opened through the UDP slot, so the link type follows the slot,
    // not the settings.
    auto *running = new MsgYokeHeartbeat();
    Collector got2(running);
    running->configure(COMM_DEVICE_TYPE_SERIAL, &serial, 100);
    running->startService(false);
    openUdp(*running, port);
    QTRY_COMPARE_WITH_TIMEOUT(got2.opened.size(), 1, 10000);
    QCOMPARE(got2.opened.last(), qMakePair(true, true));
    QVERIFY(QMetaObject::invokeMethod(running, "onCloseCtrlComm", Qt::QueuedConnection));
    QTRY_VERIFY_WITH_TIMEOUT(portIsFree(port), 10000);
    QVERIFY(running->isRunning());
    openUdp(*running, port);
    QTRY_COMPARE_WITH_TIMEOUT(got2.opened.size(), 2, 10000);
    QCOMPARE(got2.opened.last(), qMakePair(true, true));
    // The port is checked right after delete, with no waiting, so destruction must finish stopping
    // the thread and closing the socket.
    delete running;
    QVERIFY(portIsFree(port));
}

void TestMsgYokeHeartbeat::noControllerEndsThread_data()
{
    // Each row pairs a link type with missing or mismatched settings, so no controller can be
    // built.
    QTest::addColumn<int>("linkType");
    QTest::addColumn<int>("settings"); // 0 none, 1 serial, 2 UDP
    QTest::newRow("UDP without settings") << int(COMM_DEVICE_TYPE_UDP) << 0;
    QTest::newRow("UDP with serial settings") << int(COMM_DEVICE_TYPE_UDP) << 1;
    QTest::newRow("serial with UDP settings") << int(COMM_DEVICE_TYPE_SERIAL) << 2;
}

void TestMsgYokeHeartbeat::noControllerEndsThread()
{
    QFETCH(int, linkType);
    QFETCH(int, settings);
    KrSerialCtrlConfig serial;
    KrUdpCtrlConfig udp;
    KrCtrlConfigBase *config = settings == 1 ? static_cast<KrCtrlConfigBase *>(&serial)
            : settings == 2                  ? static_cast<KrCtrlConfigBase *>(&udp)
                                             : nullptr;
    MsgYokeHeartbeat yoke;
    yoke.configure(COMM_DEVICE_TYPE(linkType), config, 0);
    // Registered before starting because the warning comes from the new thread soon after start.
    // An expected message that never appears also fails the test.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("none created")));
    yoke.startService(true);
    QVERIFY(yoke.wait(10000));
    QVERIFY(yoke.isFinished());
}

void TestMsgYokeHeartbeat::buildersStayInTheirThread()
{
    KrSerialCtrlConfig serial;
    MsgYokeHeartbeat yoke;

    // heartbeat(n) is 4 bytes starting 0x10 with n at byte 3. With no live yoke, nextFrame returns
    // that heartbeat, and yokeData(n) is 20 bytes starting 0x11 with n at byte 3.
    const QByteArray beat = yoke.heartbeat(7);
    QCOMPARE(beat.size(), 4);
    QCOMPARE(beat.at(0), char(0x10));
    QCOMPARE(beat.at(3), char(7));
    QCOMPARE(yoke.nextFrame(5).size(), 4); // no yoke: the heartbeat
    const QByteArray idle = yoke.yokeData(3);
    QCOMPARE(idle.size(), 20);
    QCOMPARE(idle.at(0), char(0x11));
    QCOMPARE(idle.at(3), char(3));

    yoke.configure(COMM_DEVICE_TYPE_SERIAL, &serial, 100);
    yoke.startService(false);
    // While the thread runs, the protocol's decoder belongs to it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("yoke thread only")));
    // From the test thread yokeData is refused with a warning and returns empty, while heartbeat
    // still works.
    QVERIFY(yoke.yokeData(3).isEmpty());
    QCOMPARE(yoke.heartbeat(1).size(), 4);
    QByteArray inside;
    // BlockingQueuedConnection runs the lambda in the yoke's thread and waits, so inside is filled
    // before the compare.
    QVERIFY(QMetaObject::invokeMethod(&yoke, [&]() { inside = yoke.yokeData(3); },
                                      Qt::BlockingQueuedConnection));
    QCOMPARE(inside.size(), 20);
    yoke.stopService();
    QVERIFY(yoke.wait(10000));
}

QTEST_GUILESS_MAIN(TestMsgYokeHeartbeat)
#include "test_msgyokeheartbeat.moc"
