// UDP link controller and the controller factory, on the loopback interface
// with plain sockets as peers.

#include "krctrlpluginfactory.h"
#include "krserialctrl.h"
#include "krudpctrl.h"
#include "pbtestsupport.h"
#include "testports.h"

#include "krctrlconfigbase.h"
#include "krserialctrlconfig.h"
#include "krudpctrlconfig.h"

#include <QtNetwork/QNetworkInterface>
#include <QtNetwork/QUdpSocket>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

#include <memory>

using namespace wiretest;

namespace {

// This is the expected warning for a refused host address. The pattern holds no special regex
// characters, so it matches the text as written.
const QRegularExpression kIpError(QStringLiteral("IP is error!!!!"));
// Matches any warning. It is used for refusals whose exact text the test leaves open.
const QRegularExpression kAnyWarning(QStringLiteral(".*"));

// A controller bound to `localPort` (any free port for 0), talking to
// 127.0.0.1:peerPort.
std::unique_ptr<KrUdpCtrl> openCtrl(quint16 peerPort, CountingProtocol *protocol,
                                    quint16 localPort = 0)
{
    auto ctrl = std::make_unique<KrUdpCtrl>();
    // The name only labels the link; the address used for sending and for filtering senders is the
    // one set next.
    ctrl->setName(QStringLiteral("127.0.0.1"));
    ctrl->setHostAddress(QStringLiteral("127.0.0.1"));
    // hostPort is a public field and is not range-checked when set; writeRefusals shows a bad
    // value is caught only at write time.
    ctrl->hostPort = peerPort;
    ctrl->setPort(localPort);
    // A null protocol leaves the controller without one, for tests that never receive.
    if (protocol)
        ctrl->setPackage(protocol);
    if (!ctrl->start())
        return nullptr;
    return ctrl;
}

} // namespace

// This suite tests KrUdpCtrl on loopback, plus the factory that builds both controller kinds from
// settings or from class names.
class TestKrUdpCtrl : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void hostAddressText_data();
    void hostAddressText();
    void hostAddressNumber();
    void misuseWhileOpenIsRefused();
    void portRange_data();
    void portRange();
    void writeRefusals();
    void busyPortFailsToStart();
    void exchangesFramesWithPeer();
    void badCrcAndOversizedDatagram();
    void foreignSenderIsDropped();
    void subnetBroadcastPeerIsHeard();
    void setPackageAndThreadFlag();
    void frameCopyCrossesThreads();

    void factoryRefusesBadConfig_data();
    void factoryRefusesBadConfig();
    void factoryByName_data();
    void factoryByName();
    void factoryBuildsSerial();
    void factoryBuildsUdp();
};

void TestKrUdpCtrl::defaults()
{
    KrUdpCtrl udp;
    // A fresh controller has peer port 6160 but local port -1, so it cannot start until setPort
    // gives it a usable port.
    QCOMPARE(udp.hostPort, 6160);
    QCOMPARE(udp.port(), -1);
    QVERIFY(!udp.isOpen());
    QVERIFY(!udp.hasHostAddress());
    // Close on a never-started UDP controller returns true, unlike the serial controller below.
    QVERIFY(udp.close()); // never started: still true
    QCOMPARE(udp.multicastGroup(), KrUdpCtrl::DEFAULT_GROUP);
    QVERIFY(QHostAddress(udp.multicastGroup()).isMulticast());
    // Each refusal covers a different case: a unicast IPv4 address, an IPv6 multicast group, and
    // text that is no address. The group stays at the default after each of them.
    for (const char *notGroup : {"10.0.0.1", "ff02::1", "group"}) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not an IPv4 multicast group")));
        QVERIFY(!udp.setMulticastGroup(QString::fromLatin1(notGroup)));
    }
    QCOMPARE(udp.multicastGroup(), KrUdpCtrl::DEFAULT_GROUP);
    QVERIFY(udp.setMulticastGroup(QStringLiteral("239.1.2.3")));
    QCOMPARE(udp.multicastGroup(), QStringLiteral("239.1.2.3"));

    // Without a usable local port the link does not open.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("local port -1")));
    QVERIFY(!udp.start());
    QVERIFY(!udp.isOpen());

    KrSerialCtrl serial;
    // The serial controller defaults to 8 data bits, parity 0 and 1 stop bit.
    QCOMPARE(serial.dataBits, 8);
    QCOMPARE(serial.parity, 0);
    QCOMPARE(serial.stopBits, 1);
    QVERIFY(!serial.close()); // never started: false
}

void TestKrUdpCtrl::hostAddressText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<quint32>("address");

    QTest::newRow("four parts") << "192.168.1.20" << true << quint32(0xC0A80114);
    QTest::newRow("zeros") << "0.0.0.0" << true << quint32(0);
    QTest::newRow("all 255") << "255.255.255.255" << true << quint32(0xFFFFFFFF);
    // Leading zeros are read as decimal, so 010 gives 0x0A (10), not octal 8.
    QTest::newRow("leading zeros") << "010.001.0.7" << true << quint32(0x0A010007);
    // For refused rows the address column is unused; the test checks that the old address stays
    // instead.
    QTest::newRow("three parts") << "10.0.0" << false << quint32(0);
    QTest::newRow("five parts") << "10.0.0.1.2" << false << quint32(0);
    QTest::newRow("empty part") << "10..0.1" << false << quint32(0);
    QTest::newRow("trailing dot") << "10.0.0." << false << quint32(0);
    QTest::newRow("part 256") << "10.0.256.1" << false << quint32(0);
    // A part too large for any integer type must be refused, not wrapped into range.
    QTest::newRow("huge part") << "10.0.99999999999.1" << false << quint32(0);
    QTest::newRow("letters") << "a.b.c.d" << false << quint32(0);
    QTest::newRow("sign") << "+1.2.3.4" << false << quint32(0);
    QTest::newRow("negative") << "-1.2.3.4" << false << quint32(0);
    // Blanks and signs are not trimmed; any character other than digits and dots makes the text
    // refused.
    QTest::newRow("blank") << " 1.2.3.4" << false << quint32(0);
    QTest::newRow("hex") << "0x1.2.3.4" << false << quint32(0);
    // Host names are not looked up; only dotted numbers are accepted.
    QTest::newRow("host name") << "localhost" << false << quint32(0);
    QTest::newRow("empty") << "" << false << quint32(0);
}

void TestKrUdpCtrl::hostAddressText()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(quint32, address);

    KrUdpCtrl udp;
    QVERIFY(udp.setHostAddress(QStringLiteral("1.2.3.4")));
    udp.setName(QStringLiteral("shown"));
    if (!accepted)
        QTest::ignoreMessage(QtWarningMsg, kIpError);
    // A refused text warns with kIpError and returns false.
    QCOMPARE(udp.setHostAddress(text), accepted);
    // A refused text leaves the previous address; the name is never touched.
    QCOMPARE(udp.hostAddress().toIPv4Address(), accepted ? address : quint32(0x01020304));
    QCOMPARE(udp.name(), QStringLiteral("shown"));

    // The const char* form behaves the same.
    KrUdpCtrl other;
    if (!accepted)
        QTest::ignoreMessage(QtWarningMsg, kIpError);
    // toUtf8 keeps each row's bytes, so the const char* overload sees the same text.
    QCOMPARE(other.setHostAddress(text.toUtf8().constData()), accepted);
    // other starts with no address, so hasHostAddress tells whether the text was taken.
    QCOMPARE(other.hasHostAddress(), accepted);
}

void TestKrUdpCtrl::hostAddressNumber()
{
    KrUdpCtrl udp;
    // The number is in host order: 0x7F000001 reads as 127.0.0.1.
    QVERIFY(udp.setHostAddress(uint(0x7F000001)));
    QCOMPARE(udp.hostAddress(), QHostAddress(QStringLiteral("127.0.0.1")));
    QTest::ignoreMessage(QtWarningMsg, kIpError);
    QVERIFY(!udp.setHostAddress(static_cast<const char *>(nullptr)));
    QCOMPARE(udp.hostAddress(), QHostAddress(QStringLiteral("127.0.0.1")));
}

void TestKrUdpCtrl::misuseWhileOpenIsRefused()
{
    // A peer port of this suite's own: nothing is sent to it.
    auto ctrl = openCtrl(testports::claimUdpPort(), nullptr);
    QVERIFY(ctrl);
    QVERIFY(ctrl->isOpen());
    // The second start() keeps the same socket, as the unchanged localPort at the end of the test
    // shows.
    QVERIFY(ctrl->start()); // a second start is harmless
    const int port = ctrl->port();
    // port() returns the configured 0, while localPort() reports the port the system actually
    // bound.
    const quint16 bound = ctrl->localPort();
    QVERIFY(bound != 0);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
        "Can't set port, the ctrl had been opend, can't setPort\\.")));
    QVERIFY(!ctrl->setPort(9600));
    QCOMPARE(ctrl->port(), port);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
        "Can't set name, the ctrl had been opend, can't setPort\\.")));
    QVERIFY(!ctrl->setName(QStringLiteral("other")));
    QCOMPARE(ctrl->name(), QStringLiteral("127.0.0.1"));

    // Both address setters refuse while the link is open, whatever form the address comes in.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("error")));
    QVERIFY(!ctrl->setHostAddress(QStringLiteral("10.0.0.1")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("error")));
    QVERIFY(!ctrl->setHostAddress(uint(0x0A000001)));
    QCOMPARE(ctrl->hostAddress(), QHostAddress(QStringLiteral("127.0.0.1")));

    // Turning multicast on is refused while open, with a warning whose text the test does not pin
    // down.
    QTest::ignoreMessage(QtWarningMsg, kAnyWarning);
    QVERIFY(!ctrl->setMulticast(true));
    QVERIFY(!ctrl->isMulticast());
    QTest::ignoreMessage(QtWarningMsg, kAnyWarning);
    ctrl->setDevice(nullptr);
    QVERIFY(ctrl->device());
    // The socket survives the setDevice(nullptr) refusal and is still bound to the same port.
    QCOMPARE(ctrl->localPort(), bound);

    // Once closed, the same calls go through.
    QVERIFY(ctrl->close());
    QVERIFY(!ctrl->isOpen());
    // After close, every setting refused above is accepted.
    QVERIFY(ctrl->setPort(0));
    QVERIFY(ctrl->setName(QStringLiteral("other")));
    QVERIFY(ctrl->setHostAddress(QStringLiteral("10.0.0.1")));
}

void TestKrUdpCtrl::portRange_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("accepted");
    // 0 is a valid setting that asks the system for any free port; 65535 is the top of the range.
    QTest::newRow("0") << 0 << true;
    QTest::newRow("65535") << 65535 << true;
    QTest::newRow("-1") << -1 << false;
    QTest::newRow("65536") << 65536 << false;
    // 1 << 20 is 1048576, far above 65535.
    QTest::newRow("huge") << (1 << 20) << false;
}

void TestKrUdpCtrl::portRange()
{
    QFETCH(int, port);
    QFETCH(bool, accepted);
    KrUdpCtrl udp;
    QVERIFY(udp.setPort(1234));
    if (!accepted)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("outside 0\\.\\.65535")));
    QCOMPARE(udp.setPort(port), accepted);
    // A refused port leaves the previous value, 1234.
    QCOMPARE(udp.port(), accepted ? port : 1234);

    // The serial port number is a baud rate and has no such limit.
    KrSerialCtrl serial;
    // The serial controller treats its port as a baud rate, so 115200 passes although it exceeds
    // 65535.
    QVERIFY(serial.setPort(115200));
}

void TestKrUdpCtrl::writeRefusals()
{
    const uchar data[3] = {0xD0, 0x01, 0x00};
    KrUdpCtrl udp;
    QVERIFY(udp.setPort(0));
    // Closed and without an address, the controller returns -1 for writes.
    QCOMPARE(udp.write(data, 3), -1); // closed, no address

    QTest::ignoreMessage(QtWarningMsg, kIpError);
    // An empty string is refused with kIpError, so the controller stays without an address, as it
    // would be when built from default settings.
    udp.setHostAddress(QString()); // the default settings' empty host
    // Starting needs only a local port, so the link opens without a peer.
    QVERIFY(udp.start());
    QCOMPARE(udp.write(data, 3), -1); // open, no address
    QCOMPARE(udp.write(), -1);
    QVERIFY(udp.close());

    QVERIFY(udp.setHostAddress(QStringLiteral("127.0.0.1")));
    QCOMPARE(udp.write(data, 3), -1); // address, but closed
    QVERIFY(udp.start());
    // Unlike the serial controller, a zero length returns -1 here rather than 0.
    QCOMPARE(udp.write(data, 0), -1);
    QCOMPARE(udp.write(nullptr, 3), -1);
    // 70000 does not fit a 16-bit port. The field takes it, and write() refuses it with a warning
    // naming the value.
    udp.hostPort = 70000; // written directly by the owner
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("remote port 70000")));
    QCOMPARE(udp.write(data, 3), -1);
}

void TestKrUdpCtrl::busyPortFailsToStart()
{
    // A claimed port: once the first link lets it go, no other process can
    // take it before the second binds it.
    const quint16 port = testports::claimUdpPort();
    // first binds exactly this port, so second must collide with it.
    auto first = openCtrl(testports::claimUdpPort(), nullptr, port);
    QVERIFY(first);
    QCOMPARE(first->localPort(), port);
    KrUdpCtrl second;
    QVERIFY(second.setPort(port));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot bind")));
    QVERIFY(!second.start());
    QVERIFY(!second.isOpen());
    // The system's reason is kept for the operator.
    QVERIFY(second.errorString().contains(QLatin1String("in use")));
    // The port frees up once the first link closes.
    QVERIFY(first->close());
    // The same controller can start again after a failed start.
    QVERIFY(second.start());
    // A successful start clears the error kept from the failed one.
    QVERIFY(second.errorString().isEmpty());
}

void TestKrUdpCtrl::exchangesFramesWithPeer()
{
    QUdpSocket peer;
    // The peer listens on loopback on a free port, which becomes the controller's peer port.
    QVERIFY(peer.bind(QHostAddress(QHostAddress::LocalHost), 0));
    CountingProtocol protocol;
    auto ctrl = openCtrl(peer.localPort(), &protocol);
    QVERIFY(ctrl);
    FrameSink sink(ctrl.get());
    // The spy is attached before the first write so the first bytesWritten is counted.
    QSignalSpy written(ctrl.get(), &KrBaseCtrl::bytesWritten);

    // Station -> peer: one datagram per write.
    const QByteArray request = makeFcsFrame(makeSubframe(0xE2, 1, 0));
    QCOMPARE(ctrl->write(u(request), request.size()), request.size());
    QTRY_VERIFY(peer.hasPendingDatagrams());
    QByteArray got(peer.pendingDatagramSize(), 0);
    QHostAddress from;
    quint16 fromPort = 0;
    // fromPort records the port the datagram came from, which the later replies are sent to.
    peer.readDatagram(got.data(), got.size(), &from, &fromPort);
    QCOMPARE(got, request);
    // The datagram leaves from the controller's own bound socket, so the peer can answer to
    // localPort.
    QCOMPARE(fromPort, ctrl->localPort());
    QTRY_COMPARE(written.count(), 1);
    // The signal's argument is the byte count, here the whole frame sent as one datagram.
    QCOMPARE(written.at(0).at(0).toLongLong(), qint64(request.size()));

    // Peer -> station: two frames in one datagram, then one split over two.
    const QByteArray a = makeFcsFrame(makeSubframe(0x10, 20, 1));
    const QByteArray b = makeFcsFrame(makeSubframe(0x11, 3, 2));
    const QByteArray c = makeFcsFrame(makeSubframe(0x12, 40, 3));
    peer.writeDatagram(a + b, QHostAddress::LocalHost, fromPort);
    // The first of these datagrams holds only one byte of c, so the protocol must keep a partial
    // frame across datagrams.
    peer.writeDatagram(c.left(1), QHostAddress::LocalHost, fromPort);
    peer.writeDatagram(c.mid(1), QHostAddress::LocalHost, fromPort);
    QTRY_COMPARE(sink.frames.size(), 3);
    QCOMPARE(sink.goodFrames(), (QList<QByteArray>{a, b, c}));
    QCOMPARE(ctrl->droppedDatagrams(), quint64(0));
}

void TestKrUdpCtrl::badCrcAndOversizedDatagram()
{
    QUdpSocket peer;
    QVERIFY(peer.bind(QHostAddress(QHostAddress::LocalHost), 0));
    CountingProtocol protocol;
    auto ctrl = openCtrl(peer.localPort(), &protocol);
    QVERIFY(ctrl);
    FrameSink sink(ctrl.get());

    QByteArray bad = makeFcsFrame(makeSubframe(0x20, 4, 9));
    // XOR with 0x5A changes the last byte, which spoils the frame's check, so the frame is
    // announced with ok false.
    bad[bad.size() - 1] = char(bad.at(bad.size() - 1) ^ 0x5A);
    const QByteArray good = makeFcsFrame(makeSubframe(0x21, 2, 7));
    peer.writeDatagram(bad + good, QHostAddress::LocalHost, ctrl->localPort());
    // The bad frame keeps its length byte, so the good frame after it is still found and both are
    // announced in order.
    QTRY_COMPARE(sink.frames.size(), 2);
    QCOMPARE(sink.frames.at(0).ok, false);
    QCOMPARE(sink.frames.at(0).bytes, bad);
    QCOMPARE(sink.frames.at(1).ok, true);
    QCOMPARE(sink.frames.at(1).bytes, good);

    // A 300-byte datagram reaches the protocol cut to one 260-byte delivery.
    protocol.deliveries.clear();
    peer.writeDatagram(QByteArray(300, char(0x33)), QHostAddress::LocalHost, ctrl->localPort());
    // The test expects exactly one delivery of 260 bytes; the 40 bytes past that never reach the
    // protocol.
    QTRY_COMPARE(protocol.deliveries, QVector<int>{260});
}

void TestKrUdpCtrl::foreignSenderIsDropped()
{
    // 127.0.0.2 is loopback on Linux but another sender address.
    QUdpSocket stranger;
    // If the second loopback address cannot be bound, the test is skipped rather than failed.
    if (!stranger.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0))
        QSKIP("127.0.0.2 cannot be bound on this machine");
    QUdpSocket peer;
    QVERIFY(peer.bind(QHostAddress(QHostAddress::LocalHost), 0));
    CountingProtocol protocol;
    auto ctrl = openCtrl(peer.localPort(), &protocol);
    QVERIFY(ctrl);
    FrameSink sink(ctrl.get());

    const QByteArray forged = makeFcsFrame(makeSubframe(0x30, 5, 1));
    const QByteArray genuine = makeFcsFrame(makeSubframe(0x31, 5, 2));
    // Two forged datagrams are sent so the counter must count each drop, not just note that one
    // happened.
    stranger.writeDatagram(forged, QHostAddress::LocalHost, ctrl->localPort());
    stranger.writeDatagram(forged, QHostAddress::LocalHost, ctrl->localPort());
    // Waiting on the counter makes sure both drops happened before the genuine datagram is sent.
    QTRY_COMPARE(ctrl->droppedDatagrams(), quint64(2));
    peer.writeDatagram(genuine, QHostAddress::LocalHost, ctrl->localPort());
    QTRY_COMPARE(sink.frames.size(), 1);
    QCOMPARE(sink.frames.at(0).bytes, genuine);
    // Only the genuine datagram reached the protocol; the forged ones never got to it.
    QCOMPARE(protocol.deliveries.size(), 1);

    // Without a configured peer address every sender is heard.
    KrUdpCtrl open;
    // No setHostAddress call here, so no sender filter applies.
    QVERIFY(open.setPort(0));
    open.setPackage(&protocol);
    QVERIFY(open.start());
    FrameSink openSink(&open);
    stranger.writeDatagram(forged, QHostAddress::LocalHost, open.localPort());
    QTRY_COMPARE(openSink.frames.size(), 1);
    QCOMPARE(open.droppedDatagrams(), quint64(0));
}

void TestKrUdpCtrl::subnetBroadcastPeerIsHeard()
{
    // Requests sent to the broadcast address of a local subnet are answered
    // from the controller's own address, so no sender may be dropped.
    QString broadcast;
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            const QHostAddress b = entry.broadcast();
            if (broadcast.isEmpty() && b.protocol() == QAbstractSocket::IPv4Protocol
                && b != QHostAddress(QHostAddress::Broadcast))
                broadcast = b.toString();
        }
    }
    if (broadcast.isEmpty())
        QSKIP("no local IPv4 subnet with a broadcast address");

    CountingProtocol protocol;
    KrUdpCtrl ctrl;
    // The peer address is a broadcast address, which no answer can come from.
    QVERIFY(ctrl.setHostAddress(broadcast));
    QVERIFY(ctrl.setPort(0));
    ctrl.setPackage(&protocol);
    QVERIFY(ctrl.start());
    FrameSink sink(&ctrl);

    QUdpSocket answerer;
    QVERIFY(answerer.bind(QHostAddress(QHostAddress::LocalHost), 0));
    const QByteArray reply = makeFcsFrame(makeSubframe(0x32, 4, 7));
    answerer.writeDatagram(reply, QHostAddress::LocalHost, ctrl.localPort());
    QTRY_COMPARE(sink.frames.size(), 1);
    QCOMPARE(sink.frames.at(0).bytes, reply);
    QCOMPARE(ctrl.droppedDatagrams(), quint64(0));
}

void TestKrUdpCtrl::setPackageAndThreadFlag()
{
    CountingProtocol first;
    CountingProtocol second;
    KrUdpCtrl udp;
    // setPackage returns the protocol in force after the call: the new one when one is given, the
    // old one when the argument is null.
    QCOMPARE(udp.setPackage(&first), static_cast<KrProtocolBase *>(&first));
    // A null protocol is ignored, so first stays.
    QCOMPARE(udp.setPackage(nullptr), static_cast<KrProtocolBase *>(&first));
    QCOMPARE(udp.package(), static_cast<KrProtocolBase *>(&first));

    // The protocol reports to the controller it was handed to.
    FrameSink sink(&udp);
    const QByteArray frame = makeFcsFrame(makeSubframe(0x40, 2, 0));
    // No socket is opened here: the frame reaches the sink through the protocol alone, and the
    // count is checked without waiting.
    feed(first, frame);
    QCOMPARE(sink.frames.size(), 1);
    udp.setPackage(&second);
    // After the switch, frames from second reach the same controller's signal.
    feed(second, frame);
    QCOMPARE(sink.frames.size(), 2);

    udp.setThread(true);
    // As with the serial controller, the thread request is not taken.
    QVERIFY(!udp.isThread());
}

void TestKrUdpCtrl::frameCopyCrossesThreads()
{
    // The frame pointer dies with the delivery; the copy signal carries
    // frames intact to a receiver in another thread, even after later
    // frames have overwritten the protocol's buffer.
    CountingProtocol protocol;
    KrUdpCtrl udp;
    udp.setPackage(&protocol);
    QThread worker;
    QObject receiver;
    // receiver lives in the worker thread, so the connection below is queued and the lambda runs
    // there with its own QByteArray.
    receiver.moveToThread(&worker);
    QList<QPair<QByteArray, bool>> copies;
    // The mutex guards copies, which is written in the worker thread and read by the QTRY loop in
    // the test thread.
    QMutex mutex;
    connect(&udp, &KrBaseCtrl::frameReceived, &receiver,
            [&](const QByteArray &frame, bool ok) {
                QMutexLocker lock(&mutex);
                copies.append(qMakePair(frame, ok));
            });
    worker.start();

    const QByteArray a = makeFcsFrame(makeSubframe(0x41, 3, 0));
    // b is 200 + 2 + 5 = 207 bytes, far longer than a at 3 + 2 + 5 = 10, so a's copy must survive
    // a much larger frame parsed after it.
    QByteArray b = makeFcsFrame(makeSubframe(0x42, 200, 1));
    b[b.size() - 1] = char(b.at(b.size() - 1) ^ 1); // bad CRC
    const QByteArray both = a + b;
    feed(protocol, both);
    QTRY_VERIFY([&] { QMutexLocker lock(&mutex); return copies.size() == 2; }());
    worker.quit();
    // Stopping and joining the worker before reading copies means no queued call can still change
    // it.
    QVERIFY(worker.wait(5000));
    QCOMPARE(copies.at(0).first, a);
    QCOMPARE(copies.at(0).second, true);
    QCOMPARE(copies.at(1).first, b);
    QCOMPARE(copies.at(1).second, false);
}

void TestKrUdpCtrl::factoryRefusesBadConfig_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("config");
    QTest::newRow("udp, null") << int(COMM_DEVICE_TYPE_UDP) << "null";
    QTest::newRow("udp, serial settings") << int(COMM_DEVICE_TYPE_UDP) << "serial";
    QTest::newRow("udp, base settings") << int(COMM_DEVICE_TYPE_UDP) << "base";
    QTest::newRow("serial, null") << int(COMM_DEVICE_TYPE_SERIAL) << "null";
    QTest::newRow("serial, udp settings") << int(COMM_DEVICE_TYPE_SERIAL) << "udp";
    QTest::newRow("serial, base settings") << int(COMM_DEVICE_TYPE_SERIAL) << "base";
    QTest::newRow("type 2") << 2 << "udp";
    QTest::newRow("type -1") << -1 << "serial";
}

void TestKrUdpCtrl::factoryRefusesBadConfig()
{
    QFETCH(int, type);
    QFETCH(QString, config);
    // For "null" no branch matches, so settings stays empty and createInstance gets nullptr.
    std::unique_ptr<KrCtrlConfigBase> settings;
    if (config == QLatin1String("serial"))
        settings = std::make_unique<KrSerialCtrlConfig>();
    else if (config == QLatin1String("udp"))
        settings = std::make_unique<KrUdpCtrlConfig>();
    else if (config == QLatin1String("base"))
        settings = std::make_unique<KrCtrlConfigBase>();
    // The "none created" warning is expected only for the UDP and serial types; the other types
    // just have to yield nullptr.
    if (type == COMM_DEVICE_TYPE_UDP || type == COMM_DEVICE_TYPE_SERIAL)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("none created")));
    std::unique_ptr<KrBaseCtrl> ctrl(KrCtrlPluginFactory::instance()->createInstance(
        static_cast<COMM_DEVICE_TYPE>(type), settings.get()));
    QVERIFY(!ctrl);
}

void TestKrUdpCtrl::factoryByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("created");
    // The name must match the class name exactly, so the lower-case name and the base class create
    // nothing.
    QTest::newRow("serial") << "KrSerialCtrl" << "KrSerialCtrl";
    QTest::newRow("udp") << "KrUdpCtrl" << "KrUdpCtrl";
    QTest::newRow("base") << "KrBaseCtrl" << "";
    QTest::newRow("lower case") << "krudpctrl" << "";
    QTest::newRow("empty") << "" << "";
}

void TestKrUdpCtrl::factoryByName()
{
    QFETCH(QString, name);
    QFETCH(QString, created);
    std::unique_ptr<KrBaseCtrl> ctrl(KrCtrlPluginFactory::instance()->createInstance(name));
    if (created.isEmpty()) {
        QVERIFY(!ctrl);
        return;
    }
    QVERIFY(ctrl);
    // className from the meta object names the concrete type that was built.
    QCOMPARE(QString::fromLatin1(ctrl->metaObject()->className()), created);
    QVERIFY(!ctrl->isOpen());
    // A controller made by name gets no settings, so its port is -1 and its name is empty.
    QCOMPARE(ctrl->port(), -1);
    QVERIFY(ctrl->name().isEmpty());
    // instance() returns the same object on each call.
    QCOMPARE(KrCtrlPluginFactory::instance(), KrCtrlPluginFactory::instance());
}

void TestKrUdpCtrl::factoryBuildsSerial()
{
    KrSerialCtrlConfig config;
    // thread is set on purpose: the built controller still reports isThread false.
    config.thread = true;
    std::unique_ptr<KrBaseCtrl> ctrl(
        KrCtrlPluginFactory::instance()->createInstance(COMM_DEVICE_TYPE_SERIAL, &config));
    auto *serial = dynamic_cast<KrSerialCtrl *>(ctrl.get());
    QVERIFY(serial);
    QVERIFY(!serial->isOpen());
    QVERIFY(!serial->isThread());
    // Default serial settings give the name COM1 and 115200 baud.
    QCOMPARE(serial->name(), QStringLiteral("COM1"));
    QCOMPARE(serial->port(), 115200);
    QCOMPARE(serial->dataBits, 8);
    QCOMPARE(serial->parity, 0);
    QCOMPARE(serial->stopBits, 1);

    // Each settings field maps to a controller member: com to name, baud to port, and databits,
    // parity, stopbits and timeout to the matching fields.
    config.com = QStringLiteral("/dev/ttyUSB3");
    config.baud = 57600;
    config.databits = 7;
    config.parity = 2;
    config.stopbits = 2;
    config.timeout = 15;
    // reset() deletes the previous controller once the new one is built.
    ctrl.reset(KrCtrlPluginFactory::instance()->createInstance(COMM_DEVICE_TYPE_SERIAL, &config));
    serial = dynamic_cast<KrSerialCtrl *>(ctrl.get());
    QVERIFY(serial);
    QCOMPARE(serial->name(), config.com);
    QCOMPARE(serial->port(), 57600);
    QCOMPARE(serial->dataBits, 7);
    QCOMPARE(serial->parity, 2);
    QCOMPARE(serial->stopBits, 2);
    QCOMPARE(serial->timeout, 15);
}

void TestKrUdpCtrl::factoryBuildsUdp()
{
    const uchar data[1] = {0};
    KrUdpCtrlConfig config;
    // The default settings have an empty host: refused, so nothing is sent.
    QTest::ignoreMessage(QtWarningMsg, kIpError);
    std::unique_ptr<KrBaseCtrl> ctrl(
        KrCtrlPluginFactory::instance()->createInstance(COMM_DEVICE_TYPE_UDP, &config));
    auto *udp = dynamic_cast<KrUdpCtrl *>(ctrl.get());
    QVERIFY(udp);
    QVERIFY(!udp->hasHostAddress());
    // Default settings give both the local and the peer port 6160.
    QCOMPARE(udp->port(), 6160);
    QCOMPARE(udp->hostPort, 6160);
    // With no host address, nothing is sent.
    QCOMPARE(udp->write(data, 1), -1);

    config.host = QStringLiteral("127.0.0.1");
    config.hostPort = 7001;
    // localPort 0 makes start() below bind any free port, so the test does not depend on 6160
    // being free.
    config.localPort = 0;
    config.thread = true;
    ctrl.reset(KrCtrlPluginFactory::instance()->createInstance(COMM_DEVICE_TYPE_UDP, &config));
    udp = dynamic_cast<KrUdpCtrl *>(ctrl.get());
    QVERIFY(udp);
    // The host text becomes both the name and the peer address.
    QCOMPARE(udp->name(), config.host);
    QCOMPARE(udp->hostAddress(), QHostAddress(QStringLiteral("127.0.0.1")));
    QCOMPARE(udp->hostPort, 7001);
    QCOMPARE(udp->port(), 0);
    QVERIFY(!udp->isThread());
    QVERIFY(!udp->isOpen());
    // Nothing is sent, so no socket needs to listen on the peer port 7001.
    QVERIFY(udp->start());
    QVERIFY(udp->close());
}

QTEST_GUILESS_MAIN(TestKrUdpCtrl)
#include "test_krudpctrl.moc"
