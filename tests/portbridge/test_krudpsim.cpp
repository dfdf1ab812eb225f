// UDP link controller against the in-process flight-controller simulator on
// 127.0.0.1: telemetry arrives as frames, a request gets its reply.

#include "krudpctrl.h"
#include "pbtestsupport.h"

#include "ovfcsmrprotocol.h"
#include "ovfcsrecords.h"

#include "simcontroller.h"
#include "simudpserver.h"

#include <QtTest/QtTest>

#include <memory>

using namespace wiretest;

class TestKrUdpSim : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void telemetryArrives();
    void versionRequestIsAnswered();
    void vehicleProtocolEndToEnd();

private:
    // The server keeps a raw pointer to this simulator, so the simulator must outlive it;
    // cleanup() releases the server first.
    std::unique_ptr<SimController> m_sim;
    std::unique_ptr<SimUdpServer> m_server;
    // Handed to the controller as a raw pointer through setPackage(), so it must outlive m_ctrl.
    std::unique_ptr<CountingProtocol> m_protocol;
    std::unique_ptr<KrUdpCtrl> m_ctrl;
    // Built on m_ctrl and collects the frames the controller delivers; it is released before the
    // controller it watches.
    std::unique_ptr<FrameSink> m_sink;
};

// Builds a fresh link for every test function, since QtTest runs init() before each one. Firmware
// 2.3.4 is the version the reply checks expect. The controller's port must be known before the
// server starts, and the server's port before the controller can send.
void TestKrUdpSim::init()
{
    SimController::Version firmware;
    firmware.major = 2;
    firmware.minor = 3;
    firmware.patch = 4;
    // A multirotor (vehicle 1) with that vehicle's default device code. versionRequestIsAnswered
    // compares against the same code.
    m_sim = std::make_unique<SimController>(1, SimController::defaultDeviceCode(1), firmware);
    m_server = std::make_unique<SimUdpServer>(m_sim.get());
    m_protocol = std::make_unique<CountingProtocol>();

    // Free ports on both ends: the controller binds first, the simulator
    // then learns where to send.
    m_ctrl = std::make_unique<KrUdpCtrl>();
    QVERIFY(m_ctrl->setHostAddress(QStringLiteral("127.0.0.1")));
    QVERIFY(m_ctrl->setPort(0));
    m_ctrl->setPackage(m_protocol.get());
    // Attached before start(), so frames that arrive as soon as the socket binds already have a
    // receiver.
    m_sink = std::make_unique<FrameSink>(m_ctrl.get());
    QVERIFY(m_ctrl->start());
    // Uses m_ctrl->localPort(), which gives the port chosen for port 0 only after start() has
    // bound the socket. This is why the controller starts first.
    QVERIFY2(m_server->start(QHostAddress::LocalHost, 0, QHostAddress::LocalHost,
                             m_ctrl->localPort()),
             qPrintable(m_server->errorString()));
    // Set last because the server's port is only known once it has started. write() sends
    // datagrams to this port.
    m_ctrl->hostPort = m_server->localPort();
}

// Releases objects in reverse order of dependency: the server (holds m_sim), then the sink (built
// on m_ctrl), then the controller (holds m_protocol), and the simulator last.
void TestKrUdpSim::cleanup()
{
    m_server.reset();
    m_sink.reset();
    m_ctrl.reset();
    m_protocol.reset();
    m_sim.reset();
}

void TestKrUdpSim::telemetryArrives()
{
    // The simulator sends telemetry without being asked, so three frames arrive without any
    // request. QTRY_ polls while the event loop runs, for up to 5 s.
    QTRY_VERIFY_WITH_TIMEOUT(m_sink->frames.size() >= 3, 5000);
    for (const ReceivedFrame &f : m_sink->frames) {
        QVERIFY(f.ok);
        // Five bytes is the framing overhead; compare the message.size() + 5 check in
        // versionRequestIsAnswered. Every frame starts with the header bytes 0xAB 0x0E.
        QVERIFY(f.bytes.size() >= 5);
        QCOMPARE(uchar(f.bytes.at(0)), uchar(0xAB));
        QCOMPARE(uchar(f.bytes.at(1)), uchar(0x0E));
    }
    QCOMPARE(m_ctrl->droppedDatagrams(), quint64(0));
}

void TestKrUdpSim::versionRequestIsAnswered()
{
    // Request [E2][1][0], framed by the protocol object.
    uchar len = 0;
    // Command 0xE2 with an empty payload. The result is copied at once, because the next builder
    // call writes len again.
    const uchar *sub = m_protocol->bundle1Data(0xE2, 0, len);
    QVERIFY(sub);
    const QByteArray message = bytes(sub, len);
    const uchar *frame = m_protocol->bundleData(nullptr, 0, u(message), len);
    QVERIFY(frame);
    // The framed request is the subframe plus 5 bytes of framing; write() must send all of it as
    // one datagram.
    QCOMPARE(int(len), message.size() + 5);
    QCOMPARE(m_ctrl->write(frame, len), int(len));

    // The reply is the second subframe of a frame led by telemetry.
    const auto versionReply = [this]() -> QByteArray {
        // Rescans every frame collected so far on each poll. Index 0 of each frame is the
        // telemetry subframe, so the search starts at 1. The subframe length is s[1] + 2 (id and
        // length bytes plus payload); for a version reply that is 4 + 2 = 6.
        for (const ReceivedFrame &f : m_sink->frames) {
            const uchar *raw = u(f.bytes);
            const int count = KrProtocolBase::getFrameNum(raw, f.bytes.size());
            for (int i = 1; i < count; ++i) {
                uchar n = 0;
                const uchar *s = KrProtocolBase::getFrameAt(raw, f.bytes.size(), uchar(i), n);
                if (s && s[0] == 0xE2)
                    return bytes(s, s[1] + 2);
            }
        }
        return QByteArray();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!versionReply().isEmpty(), 5000);
    const QByteArray reply = versionReply();
    // Layout: 0xE2, length 4, device code, major, minor, patch. This matches the 2.3.4 firmware
    // set in init().
    QCOMPARE(reply.size(), 6);
    QCOMPARE(uchar(reply.at(1)), uchar(4));
    QCOMPARE(uchar(reply.at(2)), uchar(SimController::defaultDeviceCode(1)));
    QCOMPARE(uchar(reply.at(3)), uchar(2));
    QCOMPARE(uchar(reply.at(4)), uchar(3));
    QCOMPARE(uchar(reply.at(5)), uchar(4));
    // Only the single request reached the simulator; telemetry flows one way.
    QCOMPARE(m_sim->framesReceived(), 1);
}

// The looper's way: the multirotor protocol object decodes telemetry inside
// the direct receiveData() delivery, and its reply parser reads the version.
void TestKrUdpSim::vehicleProtocolEndToEnd()
{
    // A second controller with the real multirotor decoder. The fixture's server is pointed at it
    // through setPeer(), which needs this controller's port and so comes after start().
    OVFcsMrProtocol protocol;
    protocol.init();
    KrUdpCtrl ctrl;
    QVERIFY(ctrl.setHostAddress(QStringLiteral("127.0.0.1")));
    QVERIFY(ctrl.setPort(0));
    ctrl.setPackage(&protocol);
    QVERIFY(ctrl.start());
    m_server->setPeer(QHostAddress::LocalHost, ctrl.localPort());
    ctrl.hostPort = m_server->localPort();

    int decoded = 0;
    int frames = 0;
    tVer version;
    int versionResult = -1;
    // Runs inside the receiveData() emission (DirectConnection), so the frame pointer is read
    // before the controller reuses its buffer. frames counts good frames; decoded counts those the
    // telemetry decoder accepts.
    connect(&ctrl, &KrBaseCtrl::receiveData, this, [&](const tdu1 *frame, bool ok) {
        if (!ok)
            return;
        ++frames;
        if (protocol.change2RealValue(frame))
            ++decoded;
        // The signal passes only a pointer, so the frame length comes from the protocol's package
        // size.
        const int len = protocol.packageSize(false);
        const int count = KrProtocolBase::getFrameNum(frame, len);
        for (int i = 1; i < count; ++i) {
            uchar n = 0;
            const uchar *sub = KrProtocolBase::getFrameAt(frame, len, uchar(i), n);
            // respondReadFcsVersion returns 0 only for a version reply, and it fills version.
            // Other subframes leave versionResult at -1.
            if (sub && protocol.respondReadFcsVersion(sub, &version) == 0)
                versionResult = 0;
        }
    }, Qt::DirectConnection);

    uchar len = 0;
    const uchar *sub = protocol.getFcsVersion(len);
    QVERIFY(sub);
    const QByteArray message = bytes(sub, len);
    const uchar *frame = protocol.bundleData(nullptr, 0, u(message), len);
    QVERIFY(frame);
    QCOMPARE(ctrl.write(frame, len), int(len));

    // Waits for the version and for at least two decoded telemetry frames.
    QTRY_VERIFY_WITH_TIMEOUT(versionResult == 0 && decoded >= 2, 5000);
    QCOMPARE(int(version.deviceCode), SimController::defaultDeviceCode(1));
    QCOMPARE(int(version.major), 2);
    QCOMPARE(int(version.minor), 3);
    QCOMPARE(int(version.patch), 4);
    // Every decode happens inside a counted good frame, so decoded can never exceed frames.
    QVERIFY(frames >= decoded);
}

QTEST_GUILESS_MAIN(TestKrUdpSim)
#include "test_krudpsim.moc"
