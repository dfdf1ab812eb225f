/*
 * Exercises the simulator's UDP link end to end, once with a SimUdpServer wrapping an in-process
 * SimController and once with the standalone gncsim program launched through QProcess. A
 * StationEnd plays the ground side. It binds an ephemeral localhost socket, reassembles every
 * datagram through a SimFrameLink, and looks up replies by subframe id. Each test binds the
 * station first, because the server or program must be given the station's port as its peer.
 * Requests are built with makeProtocol, and the replies are checked with that same protocol's
 * parsers, so both encoding and decoding are covered.
 */
#include "simtesthelpers.h"
#include "pages/sim_telemetry.h"

#include "simcontroller.h"
#include "simtelemetry.h"
#include "simudpserver.h"

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QNetworkDatagram>
#include <QtNetwork/QUdpSocket>
#include <QtTest/QtTest>

using namespace simtest;
using namespace wiretest;

namespace {

// The station's end of the link: a UDP socket on an ephemeral local port that
// reassembles every frame it receives.
class StationEnd
{
public:
    // Port 0 lets the system pick a free port, which is read back through socket.localPort(). If
    // binding fails, nothing is connected and the caller gets false.
    bool bind(const QHostAddress &address = QHostAddress::LocalHost)
    {
        if (!socket.bind(address, 0))
            return false;
        // One readyRead can stand for several queued datagrams, so the handler drains them all.
        // link.feed may yield zero, one or more complete frames per datagram, and all of them are
        // appended to frames in arrival order.
        QObject::connect(&socket, &QUdpSocket::readyRead, [this] {
            while (socket.hasPendingDatagrams()) {
                const QNetworkDatagram d = socket.receiveDatagram();
                frames += link.feed(d.data());
            }
        });
        return true;
    }

    // frameOf wraps the concatenated subframes into one frame sent as a single datagram, so
    // several requests can share it, as roundTrip does.
    void send(const QByteArray &subframes, quint16 port)
    {
        socket.writeDatagram(frameOf(subframes), QHostAddress::LocalHost, port);
    }

    // Byte 3 of a whole frame holds the first subframe's id, the same offset setBufferIds writes
    // in test_commands. This counts the frames led by a given id, such as telemetry. A frame
    // shorter than four bytes would trip QByteArray::at.
    int countLeadingId(int id) const
    {
        int n = 0;
        for (const QByteArray &f : frames)
            n += (uchar(f.at(3)) == id) ? 1 : 0;
        return n;
    }

    QList<QByteArray> replies() const { return replySubframes(frames); }

    // Re-splits every received frame on each call and returns the first subframe whose id byte
    // matches. An empty array means no such reply has arrived yet, which is what the QTRY loops
    // poll on.
    QByteArray reply(uchar id) const
    {
        for (const QByteArray &s : replies()) {
            if (uchar(s.at(0)) == id)
                return s;
        }
        return QByteArray();
    }

    QUdpSocket socket;
    SimFrameLink link;
    // Grows for the socket's lifetime and is never cleared, so counts include every frame since
    // bind.
    QList<QByteArray> frames;
};

SimController::Version v100()
{
    return SimController::Version{1, 0, 0};
}

} // namespace

class TestSimUdp : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip();
    void foreignSenderIgnored();
    void programServesAndStopsCleanly();
    void programRejectsBadOptions_data();
    void programRejectsBadOptions();
};

void TestSimUdp::roundTrip()
{
    // The second argument, 25, is what the version reply later reports as deviceCode.
    SimController sim(3, 25, v100(), 11);
    SimUdpServer server(&sim);
    StationEnd station;
    QVERIFY(station.bind());
    // The station must already be bound, because start is handed its port as the peer address.
    QVERIFY2(server.start(QHostAddress::LocalHost, 0, QHostAddress::LocalHost,
                          station.socket.localPort()),
             qPrintable(server.errorString()));
    QVERIFY(server.localPort() != 0);

    // Telemetry arrives on its own at about 10 Hz.
    QElapsedTimer clock;
    clock.start();
    // At about 10 Hz, four frames span at least three intervals, roughly 300 ms if the first is
    // sent at once. Requiring 250 ms therefore shows the telemetry is paced rather than burst. Id
    // 5 is one of the ids protTypeFromId maps to type 3, the type used by this SimController and
    // by makeProtocol(3).
    QTRY_VERIFY_WITH_TIMEOUT(station.countLeadingId(5) >= 4, 3000);
    QVERIFY(clock.elapsed() >= 250);

    auto proto = makeProtocol(3);
    const QByteArray block(17, char(0x3C));
    // Both requests travel in one datagram, which is why datagramsReceived is expected to be 1
    // below.
    station.send(versionRequest(*proto) + uploadRequest(*proto, 0x0F14, 3, block),
                 server.localPort());
    QTRY_VERIFY_WITH_TIMEOUT(!station.reply(0xFA).isEmpty(), 3000);

    tVer ver;
    QCOMPARE(proto->respondReadFcsVersion(u(station.reply(0xE2)), &ver), 0);
    QCOMPARE(int(ver.deviceCode), 25);
    uint id = 0, vehicle = 0;
    uchar status = 0xFF;
    // A parsed acknowledgement returns 1, with the block id, vehicle type and device status as
    // separate outputs. Status 0 is taken as acceptance, and the stored block is then compared
    // byte for byte.
    QCOMPARE(proto->respondUploadCtrlPara(id, vehicle, u(station.reply(0xFA)), &status), 1);
    QCOMPARE(id, 0x0F14u);
    QCOMPARE(int(status), 0);
    QCOMPARE(sim.block(0x0F14), block);
    QCOMPARE(server.datagramsReceived(), 1);

    // Every frame that came over the link carries decodable telemetry first
    // (the telemetry pages' additional information in frames of its own).
    for (const QByteArray &f : station.frames)
        if (uchar(f.at(3)) != SimTelemetryPage::additionalInfoId(3))
            QVERIFY(proto->change2RealValue(u(f)));

    server.stop();
    QVERIFY(!server.isRunning());
}

void TestSimUdp::foreignSenderIgnored()
{
    SimController sim(1, 23, v100());
    SimUdpServer server(&sim);
    // An interval of 0 turns telemetry off, so the peer's only frame later is the version reply.
    server.setTelemetryInterval(0);
    StationEnd peer;
    QVERIFY(peer.bind());
    QVERIFY(server.start(QHostAddress::LocalHost, 0, QHostAddress::LocalHost, peer.socket.localPort()));

    StationEnd stranger;
    // A second loopback address is not configured on every host; where binding fails, the test is
    // skipped rather than failed.
    if (!stranger.bind(QHostAddress(QStringLiteral("127.0.0.2"))))
        QSKIP("127.0.0.2 is not available on this host");
    QSignalSpy ignored(&server, &SimUdpServer::datagramIgnored);
    auto proto = makeProtocol(1);
    stranger.send(versionRequest(*proto), server.localPort());
    // The stranger's datagram is reported through datagramIgnored and is not counted in
    // datagramsReceived.
    QTRY_COMPARE_WITH_TIMEOUT(ignored.count(), 1, 3000);
    QCOMPARE(server.datagramsReceived(), 0);

    // The configured peer is answered.
    peer.send(versionRequest(*proto), server.localPort());
    QTRY_VERIFY_WITH_TIMEOUT(!peer.reply(0xE2).isEmpty(), 3000);
    // The short wait gives any stray reply to the stranger time to arrive before asserting that
    // none did.
    QTest::qWait(50);
    QVERIFY(stranger.frames.isEmpty());
    QCOMPARE(peer.frames.size(), 1); // no telemetry when the interval is 0
}

void TestSimUdp::programServesAndStopsCleanly()
{
    // gncsim is looked for next to the test executable.
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/gncsim");
    QVERIFY(QFile::exists(program));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString dump = dir.filePath(QStringLiteral("store.json"));
    StationEnd station;
    QVERIFY(station.bind());

    QProcess sim;
    // With --port 0 the program chooses its own port, which is learned from the banner. --seed and
    // --store fix the initial parameter blocks that are checked in the dump.
    sim.start(program, {QStringLiteral("--vehicle"), QStringLiteral("FW"),
                        QStringLiteral("--port"), QStringLiteral("0"),
                        QStringLiteral("--peer-port"), QString::number(station.socket.localPort()),
                        QStringLiteral("--firmware"), QStringLiteral("2.3.4"),
                        QStringLiteral("--seed"), QStringLiteral("77"),
                        QStringLiteral("--store"), QStringLiteral("edge"),
                        QStringLiteral("--dump"), dump});
    QVERIFY(sim.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(sim.canReadLine(), 5000);
    const QString banner = QString::fromLocal8Bit(sim.readLine()).trimmed();
    // Capture 1 is the program's own port and capture 2 its peer port, which must equal the
    // station's.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^gncsim: FW on 127\\.0\\.0\\.1:(\\d+) -> 127\\.0\\.0\\.1:(\\d+)"))
            .match(banner);
    QVERIFY2(m.hasMatch(), qPrintable(banner));
    QCOMPARE(m.captured(2).toUShort(), station.socket.localPort());
    const quint16 port = m.captured(1).toUShort();

    // Fixed-wing telemetry (id 1) flows to the station's port.
    QTRY_VERIFY_WITH_TIMEOUT(station.countLeadingId(1) >= 2, 5000);

    auto proto = makeProtocol(2);
    const QByteArray block(27, char(0x81));
    station.send(versionRequest(*proto) + uploadRequest(*proto, 0x00AA, 2, block), port);
    QTRY_VERIFY_WITH_TIMEOUT(!station.reply(0xFA).isEmpty(), 5000);
    // The version reply ends with the three --firmware digits 02 03 04.
    QCOMPARE(station.reply(0xE2), QByteArray::fromHex("e20418020304"));
    // Same shape as the fw accepted row of uploadCtrlPara_data: echoed fc, type nibble 1 for FW,
    // block 0x0AA, status 0.
    QCOMPARE(station.reply(0xFA), QByteArray::fromHex("fa04fc10aa00"));

    // A normal exit with code 0 after SIGTERM shows the program handles the signal; stdout and the
    // dump are read only after it has finished.
    sim.terminate(); // SIGTERM
    QVERIFY(sim.waitForFinished(5000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 0);
    const QString log = QString::fromLocal8Bit(sim.readAllStandardOutput());
    QVERIFY2(log.contains(QStringLiteral("upload 0x00AA")), qPrintable(log));

    QFile f(dump);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The dump is a JSON object keyed by block id in 0x%04X form, and each value is the block's
    // bytes as lower-case hex from toHex.
    const QJsonObject stored = QJsonDocument::fromJson(f.readAll()).object();
    QCOMPARE(stored.value(QStringLiteral("0x00AA")).toString(), QString(block.toHex()));
    // A block that was never uploaded keeps its seeded content, reproducible with
    // SimController::initialBlock using the same id, size and --seed 77.
    QCOMPARE(stored.value(QStringLiteral("0x0F19")).toString(),
             QString(SimController::initialBlock(0x0F19, 17, 77).toHex()));
    // The edge store: the attitude smoothing block is all zeros.
    QCOMPARE(stored.value(QStringLiteral("0x00F3")).toString(), QString(QByteArray(12, '\0').toHex()));
}

void TestSimUdp::programRejectsBadOptions_data()
{
    // Each row passes only the one offending option, so rejecting it alone decides the outcome.
    QTest::addColumn<QStringList>("args");
    QTest::newRow("unknown vehicle") << QStringList{QStringLiteral("--vehicle"), QStringLiteral("XX")};
    QTest::newRow("drop above 1") << QStringList{QStringLiteral("--drop"), QStringLiteral("1.5")};
    QTest::newRow("short firmware") << QStringList{QStringLiteral("--firmware"), QStringLiteral("1.2")};
    // 300 does not fit in a single byte.
    QTest::newRow("device code too big") << QStringList{QStringLiteral("--device-code"), QStringLiteral("300")};
    // 70000 is beyond the 16-bit port range.
    QTest::newRow("port out of range") << QStringList{QStringLiteral("--port"), QStringLiteral("70000")};
    QTest::newRow("unknown store") << QStringList{QStringLiteral("--store"), QStringLiteral("tidy")};
}

void TestSimUdp::programRejectsBadOptions()
{
    QFETCH(QStringList, args);
    QProcess sim;
    sim.start(QCoreApplication::applicationDirPath() + QStringLiteral("/gncsim"), args);
    QVERIFY(sim.waitForFinished(5000));
    // Exit code 2, text on stderr and nothing on stdout together show the option was refused
    // before any banner was printed.
    QCOMPARE(sim.exitCode(), 2);
    QVERIFY(!sim.readAllStandardError().isEmpty());
    QVERIFY(sim.readAllStandardOutput().isEmpty()); // never got as far as the banner
}

QTEST_GUILESS_MAIN(TestSimUdp)
#include "test_simudp.moc"
