// Start-up detection of the airframe against the simulated flight controller.

#include "apptestsupport.h"
#include "ovfirmwaredetector.h"
#include "ovstratelinstance.h"

#include <QtCore/QElapsedTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

// Each test writes sysconfig.xml into a temporary work directory, then constructs
// OvFirmwareDetector and only waits on its signals, so detection runs from construction alone;
// every test ends with onTerminate() while the simulator is still alive.
class TestOvFirmwareDetector : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void deviceCodes_data();
    void deviceCodes();
    void detectsEachVehicle_data();
    void detectsEachVehicle();
    void unknownDeviceCodeNeverConfirms();
    void silentLinkFailsOnce();
    void linkThatCannotOpenIsNamed_data();
    void linkThatCannotOpenIsNamed();
    void missingSettingsFailCleanly_data();
    void missingSettingsFailCleanly();
    void onlyConsecutiveSilentTicksFail();
    void lateAnswerAfterFailureIsStillStored();
};

// QtTest calls init() before every test function; clearing the process-wide firmware type to 0 and
// the version to a default tVer keeps a value stored by one test from passing the next one's
// checks, such as the 0 expected in unknownDeviceCodeNeverConfirms.
void TestOvFirmwareDetector::init()
{
    OvStratelInstance::instance()->setFirmwareType(0);
    OvStratelInstance::instance()->setFirmwareVersion(tVer());
}

// Rows expect type 1, 2 or 3 for codes in the three lists and 0 for any code in none of them,
// including both ends of the byte, 0 and 255.
void TestOvFirmwareDetector::deviceCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("type");
    for (int c : {6, 9, 23, 33, 41, 47, 80})
        QTest::addRow("MR %d", c) << c << 1;
    for (int c : {7, 10, 12, 15, 24, 34, 42, 48, 81})
        QTest::addRow("FW %d", c) << c << 2;
    for (int c : {8, 11, 25, 35, 43, 49, 82})
        QTest::addRow("QP %d", c) << c << 3;
    for (int c : {0, 5, 13, 21, 22, 26, 83, 255})
        QTest::addRow("unlisted %d", c) << c << 0;
}

void TestOvFirmwareDetector::deviceCodes()
{
    QFETCH(int, code);
    QFETCH(int, type);
    QCOMPARE(OvFirmwareDetector::mapDeviceCodeToFirmwareType(uchar(code)), type);
}

void TestOvFirmwareDetector::detectsEachVehicle_data()
{
    // configured is the type written into the settings, vehicle the type the simulator plays, and
    // deviceCode what it reports in its version reply.
    QTest::addColumn<int>("configured");
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("deviceCode");
    QTest::newRow("MR") << 1 << 1 << 23;
    QTest::newRow("FW") << 2 << 2 << 24;
    QTest::newRow("QP") << 3 << 3 << 25;
    // A second listed fixed-wing code, besides the 24 of the row above.
    QTest::newRow("FW code 12") << 2 << 2 << 12;
    // Telemetry of another vehicle gives no guess; the version reply decides.
    QTest::newRow("MR settings, FW aircraft") << 1 << 2 << 24;
}

void TestOvFirmwareDetector::detectsEachVehicle()
{
    QFETCH(int, configured);
    QFETCH(int, vehicle);
    QFETCH(int, deviceCode);

    apptest::TempWorkDir work;
    const quint16 stationPort = testports::claimUdpPort();
    // The simulator and the settings get the same stationPort, and the settings also get the
    // simulator's own port, so the detector's link reaches the simulator.
    apptest::SimPeer sim(vehicle, stationPort, deviceCode);
    QVERIFY(sim.started);
    QVERIFY(apptest::writeFile(work.path() + "/sysconfig.xml",
                               apptest::sysconfigXml(configured, sim.port(), stationPort)));

    OvFirmwareDetector detector;
    QSignalSpy result(&detector, &OvFirmwareDetector::sigDetectResult);
    QSignalSpy type(&detector, &OvFirmwareDetector::sigDevFirmwareType);
    QSignalSpy unknown(&detector, &OvFirmwareDetector::sigUnknownDevice);
    // Result code 0 is success here, against 1 in every failure test below; the stored version
    // 2.3.4 and the device code come from the simulator's reply.
    QVERIFY(result.wait(5000));
    QCOMPARE(result.at(0).at(0).value<unsigned char>(), uchar(0));
    QCOMPARE(type.at(0).at(0).toInt(), vehicle);
    QCOMPARE(detector.firmwareType(), vehicle);
    QCOMPARE(detector.resultText(), QString());
    QCOMPARE(OvStratelInstance::instance()->firmwareType(), vehicle);
    const tVer stored = OvStratelInstance::instance()->firmwareVersion();
    QCOMPARE(int(stored.deviceCode), deviceCode);
    QCOMPARE(int(stored.major), 2);
    QCOMPARE(int(stored.minor), 3);
    QCOMPARE(int(stored.patch), 4);
    QCOMPARE(unknown.count(), 0);

    // Once confirmed, no more version requests go out while packages flow.
    const int requests = sim.controller.framesReceived();
    QTest::qWait(1200);
    QVERIFY(sim.controller.framesReceived() <= requests + 1);

    detector.onTerminate();
}

void TestOvFirmwareDetector::unknownDeviceCodeNeverConfirms()
{
    apptest::TempWorkDir work;
    const quint16 stationPort = testports::claimUdpPort();
    // Device code 99 is in none of the lists of deviceCodes_data, while vehicle 3 makes the
    // telemetry guess QP.
    apptest::SimPeer sim(3, stationPort, 99);
    QVERIFY(sim.started);
    QVERIFY(apptest::writeFile(work.path() + "/sysconfig.xml",
                               apptest::sysconfigXml(3, sim.port(), stationPort)));

    OvFirmwareDetector detector;
    QSignalSpy result(&detector, &OvFirmwareDetector::sigDetectResult);
    QSignalSpy unknown(&detector, &OvFirmwareDetector::sigUnknownDevice);
    // The telemetry guess is QP, but only a listed device code confirms.
    QTRY_VERIFY_WITH_TIMEOUT(sim.controller.framesReceived() >= 4, 5000);
    QCOMPARE(result.count(), 0);
    // The guess shows in firmwareType() while the result code stays 0 and nothing reaches the
    // process-wide instance.
    QCOMPARE(detector.firmwareType(), 3);
    QCOMPARE(detector.resultCode(), uchar(0));
    QCOMPARE(OvStratelInstance::instance()->firmwareType(), 0);
    // Reported once, not on every reply.
    QCOMPARE(unknown.count(), 1);
    QCOMPARE(unknown.at(0).at(0).value<unsigned char>(), uchar(99));
    detector.onTerminate();
}

void TestOvFirmwareDetector::silentLinkFailsOnce()
{
    apptest::TempWorkDir work;
    const quint16 stationPort = testports::claimUdpPort();
    // The peer port is claimed but nothing listens on it, so no reply ever comes.
    QVERIFY(apptest::writeFile(work.path() + "/sysconfig.xml",
                               apptest::sysconfigXml(1, testports::claimUdpPort(), stationPort)));

    QElapsedTimer clock;
    clock.start();
    OvFirmwareDetector detector;
    QSignalSpy result(&detector, &OvFirmwareDetector::sigDetectResult);
    QVERIFY(result.wait(6000));
    const qint64 elapsed = clock.elapsed();
    // Six silent ticks of 500 ms take about 3000 ms; the window allows for timer slack and
    // start-up.
    QVERIFY2(elapsed >= 2800 && elapsed <= 4500, qPrintable(QString::number(elapsed)));
    QCOMPARE(result.at(0).at(0).value<unsigned char>(), uchar(1));
    QCOMPARE(detector.resultText(), QStringLiteral("MsgNeedConnectGNC"));
    // Two more seconds without a second result show the failure is reported only once.
    QVERIFY(!result.wait(2000));
    QCOMPARE(result.count(), 1);
    detector.onTerminate();
}

// A link that cannot open fails detection at once, naming the port or the
// address with the system's reason and what mends that case, instead of
// waiting for an answer.
void TestOvFirmwareDetector::linkThatCannotOpenIsNamed_data()
{
    QTest::addColumn<QByteArray>("settings"); // %HOST%, %PEER% and %LOCAL% filled in
    QTest::addColumn<QString>("text");        // what resultText() starts with
    QTest::addColumn<QString>("reason");      // and holds after it
    QTest::addColumn<QString>("hint");        // its last line
    // Link settings with placeholders: each row fills %HOST% here, and the test fills %PEER% and
    // %LOCAL% once the ports are claimed.
    const QByteArray udp = "<?xml version=\"1.0\"?><config><ctrl type=\"0\"><host>%HOST%</host>"
                           "<hostPort>%PEER%</hostPort><localPort>%LOCAL%</localPort></ctrl>"
                           "<protocol type=\"1\"/></config>";
    // The test holds the local port with its own socket, so the detector's bind fails and the
    // system's reason holds "in use".
    QTest::newRow("local port in use")
        << QByteArray(udp).replace("%HOST%", "127.0.0.1")
        << "MsgUdpLinkNotOpened %LOCAL%: " << "in use" << "MsgUdpLinkNotOpenedHint";
    // A host name, an IPv6 address and an empty host are each refused and quoted in the text;
    // their empty reason leaves only the prefix and the hint to check.
    QTest::newRow("address not valid")
        << QByteArray(udp).replace("%HOST%", "localhost")
        << "MsgLinkAddressInvalid: \"localhost\"" << "" << "MsgLinkAddressInvalidHint";
    QTest::newRow("IPv6 address")
        << QByteArray(udp).replace("%HOST%", "::1")
        << "MsgLinkAddressInvalid: \"::1\"" << "" << "MsgLinkAddressInvalidHint";
    QTest::newRow("no address")
        << QByteArray(udp).replace("%HOST%", "")
        << "MsgLinkAddressInvalid: \"\"" << "" << "MsgLinkAddressInvalidHint";
    // Settings from sysconfigXml with a fourth argument of 1 name the serial device
    // /dev/gnc-test-missing, which the expected text reports as not opened.
    QTest::newRow("serial port missing")
        << apptest::sysconfigXml(1, 0, 0, 1)
        << "MsgSerialLinkNotOpened /dev/gnc-test-missing: " << "" << "MsgSerialLinkNotOpenedHint";
}

void TestOvFirmwareDetector::linkThatCannotOpenIsNamed()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    QFETCH(QString, hint);

    // Another program holds the station's port.
    apptest::TempWorkDir work;
    const quint16 localPort = testports::claimUdpPort();
    QUdpSocket holder;
    // DontShareAddress on every address keeps the port from being bound a second time while holder
    // lives, in every row.
    QVERIFY(holder.bind(QHostAddress::Any, localPort, QAbstractSocket::DontShareAddress));
    const QByteArray local = QByteArray::number(localPort);
    settings.replace("%LOCAL%", local).replace("%PEER%", QByteArray::number(testports::claimUdpPort()));
    // For a claimed port P the expected start becomes "MsgUdpLinkNotOpened P: "; rows without
    // %LOCAL% are unchanged.
    text.replace("%LOCAL%", QString::fromLatin1(local));
    QVERIFY(apptest::writeFile(work.path() + "/sysconfig.xml", settings));

    OvFirmwareDetector detector;
    QSignalSpy result(&detector, &OvFirmwareDetector::sigDetectResult);
    QVERIFY(result.wait(6000));
    QCOMPARE(result.at(0).at(0).value<unsigned char>(), uchar(1));
    const QString told = detector.resultText();
    QVERIFY2(told.startsWith(text), qPrintable(told));
    // Searching from text.size() places the reason after the expected start; an empty reason is
    // found at text.size() itself, so those rows check nothing more here.
    QVERIFY2(told.indexOf(reason, text.size()) >= text.size(), qPrintable(told));
    // Its own hint alone on the last line.
    QCOMPARE(told.count(QLatin1Char('\n')), 1);
    QVERIFY2(told.endsWith(QLatin1Char('\n') + hint), qPrintable(told));
    // Once, as any failure.
    QVERIFY(!result.wait(700));
    detector.onTerminate();
}

void TestOvFirmwareDetector::missingSettingsFailCleanly_data()
{
    QTest::addColumn<QByteArray>("settings");
    // No file at all, and a file holding a protocol but no ctrl element, so no link is described.
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("no link element")
        << QByteArray("<?xml version=\"1.0\"?><config><protocol type=\"1\"/></config>");
}

void TestOvFirmwareDetector::missingSettingsFailCleanly()
{
    QFETCH(QByteArray, settings);
    apptest::TempWorkDir work;
    if (!settings.isEmpty())
        QVERIFY(apptest::writeFile(work.path() + "/sysconfig.xml", settings));

    OvFirmwareDetector detector;
    QSignalSpy result(&detector, &OvFirmwareDetector::sigDetectResult);
    // Failure within 2000 ms, sooner than the roughly 3000 ms of silent ticks, so missing settings
    // do not wait for an answer.
    QVERIFY(result.wait(2000));
    QCOMPARE(result.at(0).at(0).value<unsigned char>(), uchar(1));
    QVERIFY(!result.wait(700));
    detector.onTerminate();
}

// Silent ticks early on, then packages, then silence again: detection ends
// only after six consecutive silent ticks of the second silence.
void TestOvFirmwareDetector::onlyConsecutiveSilentTicksFail()
{
    apptest::TempWorkDir work;
    const quint16 stationPort = testports::claimUdpPort();
    apptest::SimPeer sim(1, stationPort, 99); // never confirms: detection stays open
    QVERIFY(sim.started);
    // Silent from the start, so the first ticks get no answer.
    sim.controller.setSilent(true);
    QVERIFY(apptest::writeFile(work.path() + "/sysconfig.xml",
                               apptest::sysconfigXml(1, sim.port(), stationPort)));

    OvFirmwareDetector detector;
    QSignalSpy result(&detector, &OvFirmwareDetector::sigDetectResult);
    QTest::qWait(2700); // five silent ticks
    QCOMPARE(result.count(), 0);
    sim.controller.setSilent(false);
    // Two frames at the answering controller give its replies time to end the first silence before
    // it is silenced again.
    QTRY_VERIFY_WITH_TIMEOUT(sim.controller.framesReceived() >= 2, 3000);
    sim.controller.setSilent(true);
    QElapsedTimer silence;
    silence.start();
    // A failure that also counted the five early ticks would need only one more, about 500 ms, and
    // fail the bound below.
    QVERIFY(result.wait(10000));
    QCOMPARE(result.at(0).at(0).value<unsigned char>(), uchar(1));
    // 3000 ms to become silent, then six ticks of 500 ms.
    QVERIFY2(silence.elapsed() >= 5000, qPrintable(QString::number(silence.elapsed())));
    detector.onTerminate();
}

void TestOvFirmwareDetector::lateAnswerAfterFailureIsStillStored()
{
    apptest::TempWorkDir work;
    const quint16 stationPort = testports::claimUdpPort();
    // No device code given, so the simulator's own; the checks below show it confirms type 2.
    apptest::SimPeer sim(2, stationPort);
    QVERIFY(sim.started);
    sim.controller.setSilent(true);
    QVERIFY(apptest::writeFile(work.path() + "/sysconfig.xml",
                               apptest::sysconfigXml(2, sim.port(), stationPort)));

    OvFirmwareDetector detector;
    QSignalSpy result(&detector, &OvFirmwareDetector::sigDetectResult);
    QSignalSpy type(&detector, &OvFirmwareDetector::sigDevFirmwareType);
    // The silent controller makes detection fail first, with result 1.
    QVERIFY(result.wait(6000));
    QCOMPARE(result.at(0).at(0).value<unsigned char>(), uchar(1));

    // Once the controller answers, its reply is still taken: the type signal fires and the
    // process-wide instance stores 2 even after the failure.
    sim.controller.setSilent(false);
    QVERIFY(type.wait(5000));
    QCOMPARE(type.at(0).at(0).toInt(), 2);
    QCOMPARE(OvStratelInstance::instance()->firmwareType(), 2);
    detector.onTerminate();
}

QTEST_MAIN(TestOvFirmwareDetector)
#include "test_ovfirmwaredetector.moc"
