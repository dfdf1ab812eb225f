// The link settings dialog: what it asks of the looper, what it reports and
// when, input checks, and serial settings that name a port or a rate the
// machine does not offer; end to end with a real looper and the simulated
// flight controller on 127.0.0.1.

#include "apptestsupport.h"
#include "communicationcfgdialog.h"
#include "imsghandler.h"
#include "msglooper.h"
#include "ovlogger.h"

#include "krprotocolbase.h"
#include "krserialctrlconfig.h"
#include "krudpctrlconfig.h"
#include "ovfcstelemetrydata.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QUdpSocket>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

namespace {

// A device path assumed absent on the test machine, so every serial open fails and the dialog
// marks the port missing. The path appears verbatim in the status, box and log texts the tests
// compare.
const char *const MissingPort = "/dev/gnc-test-missing";

template <typename T>
T *child(const QWidget &w, const char *name)
{
    // Looks a child up by object name and returns null if there is none. Callers dereference the
    // result directly, so a renamed widget crashes the test rather than failing a check.
    return w.findChild<T *>(QLatin1String(name));
}

QToolButton *openButton(const CommunicationCfgDialog &d)
{
    return child<QToolButton>(d, "btn_OpenCloseDriver");
}

// Every signal the dialog sends out.
struct DialogSpies
{
    // Each test builds the spies after loading settings, so only signals from later actions are
    // counted.
    explicit DialogSpies(CommunicationCfgDialog *d)
        : udp(d, &CommunicationCfgDialog::openGNCUdpDriver),
          serial(d, &CommunicationCfgDialog::openGNCSerialDriver),
          close(d, &CommunicationCfgDialog::closeGNCDriver),
          started(d, &CommunicationCfgDialog::startReceiveData)
    {
        // updateComStateInfo passes its text by reference; the lambda copies each one into status
        // in the order sent.
        QObject::connect(d, &CommunicationCfgDialog::updateComStateInfo,
                         [this](QString &text) { status.append(text); });
    }
    int total() const
    {
        // Zero means the dialog sent nothing at all, which the refused-open tests require.
        return udp.count() + serial.count() + close.count() + started.count() + status.size();
    }

    QSignalSpy udp;
    QSignalSpy serial;
    QSignalSpy close;
    QSignalSpy started;
    QStringList status;
};

KrUdpCtrlConfig udpSettings(const QString &host, int hostPort, int localPort)
{
    KrUdpCtrlConfig c;
    c.host = host;
    c.hostPort = hostPort;
    c.localPort = localPort;
    return c;
}

KrSerialCtrlConfig serialSettings(const QString &com, int baud)
{
    KrSerialCtrlConfig c;
    c.com = com;
    c.baud = baud;
    // Data bits, parity and stop bits get the values 7, 2 and 2. serialSettingsAreKeptAsConfigured
    // can then see them arrive unchanged as the open signal's last three arguments.
    c.databits = 7;
    c.parity = 2;
    c.stopbits = 2;
    return c;
}

// Counts the packages a looper hands out.
class CountingHandler : public IMsgHandler
{
public:
    // The count is atomic and read with loadAcquire because the looper may hand out packages from
    // its own thread while the test polls.
    void onReceive(const tdu1 *, int, bool) override { packages.ref(); }
    QAtomicInt packages;
};

// The connections the main window makes between its dialog and its looper.
void wire(CommunicationCfgDialog *dialog, MsgLooper *looper)
{
    // The dialog's three requests go to the looper's open and close slots.
    QObject::connect(dialog, &CommunicationCfgDialog::openGNCUdpDriver, looper,
                     &MsgLooper::onOpenPlaneUdp);
    QObject::connect(dialog, &CommunicationCfgDialog::openGNCSerialDriver, looper,
                     &MsgLooper::onOpenPlaneSerial);
    QObject::connect(dialog, &CommunicationCfgDialog::closeGNCDriver, looper,
                     &MsgLooper::onClosePlaneComm);
    // The looper answers through onLinkOpenFailed, which carries the reason, and onLinkOpened,
    // which carries the outcome. failedOpenIsReported calls them in that order.
    QObject::connect(looper, &MsgLooper::openPlaneCommFailed, dialog,
                     &CommunicationCfgDialog::onLinkOpenFailed);
    QObject::connect(looper, &MsgLooper::openPlaneComm, dialog,
                     &CommunicationCfgDialog::onLinkOpened);
}

// A looper as the main window has it: running without a link until the
// dialog asks for one, wired to the dialog.
struct DialogLooper
{
    DialogLooper(QObject *owner, CommunicationCfgDialog *dialog)
        : idle(udpSettings("127.0.0.1", testports::claimUdpPort(), testports::claimUdpPort()))
    {
        // configure receives the address of idle. idle is declared before looper, so it is built
        // before it and destroyed after it.
        looper.configure(owner, PROTOCOL_TYPE_MR, COMM_DEVICE_TYPE_UDP, &idle, 1, nullptr, 0);
        wire(dialog, &looper);
    }
    // Stops the thread on every exit path, including a failed check that returns early.
    ~DialogLooper() { stop(); }
    // Ends the looper's thread; true once it has ended.
    bool stop()
    {
        // A looper never started, or already ended, needs nothing.
        if (!looper.isRunning())
            return true;
        // onTerminateLooper is invoked queued by name rather than called directly. wait then gives
        // the thread up to 5 seconds to finish, and false means it did not.
        QMetaObject::invokeMethod(&looper, "onTerminateLooper", Qt::QueuedConnection);
        return looper.wait(5000);
    }

    KrUdpCtrlConfig idle;
    MsgLooper looper;
};

} // namespace

class TestCommunicationCfgDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void defaults();
    void udpOpenReportsConnectedOnlyOnTheLoopersWord_data();
    void udpOpenReportsConnectedOnlyOnTheLoopersWord();
    void invalidUdpInputIsRefused_data();
    void invalidUdpInputIsRefused();
    void refusedOpens_data();
    void refusedOpens();
    void failedOpenIsReported_data();
    void failedOpenIsReported();
    void answersFollowTheRequests();
    void serialSettingsAreKeptAsConfigured_data();
    void serialSettingsAreKeptAsConfigured();
    void searchKeepsAMissingPortSelected();
    void retranslateFollowsTheState();

    void opensTheLoopersUdpLinkAndTelemetryArrives();
    void missingSerialPortFailsThroughTheLooper();
    void busyLocalPortIsNamedThroughTheLooper();
    void configuredLinkFailureWarnsAsStartUp_data();
    void configuredLinkFailureWarnsAsStartUp();

private:
    // Log lines written since the last call.
    QStringList newLogLines();

    QTemporaryDir m_logDir;
    QString m_logPath;
    qint64 m_logRead = 0;
};

void TestCommunicationCfgDialog::initTestCase()
{
    QVERIFY(m_logDir.isValid());
    // The logger opens its file once per process.
    m_logPath = m_logDir.path() + "/log/Opr/test_Opr.log";
    // Set once for the whole run; the tests then read each other's new lines by offset through
    // newLogLines.
    OVLogger::instance()->setFileName(m_logPath);
}

QStringList TestCommunicationCfgDialog::newLogLines()
{
    QFile f(m_logPath);
    // If the file is not there yet, returns nothing and keeps the offset, so lines written later
    // are still seen.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Starts where the last call stopped and advances by the bytes read, so each call returns only
    // lines written since. Tests call it once beforehand to discard earlier output.
    f.seek(m_logRead);
    const QByteArray bytes = f.readAll();
    m_logRead += bytes.size();
    QStringList lines;
    // The empty piece after the final newline, and any blank line, is dropped.
    for (const QByteArray &line : bytes.split('\n'))
        if (!line.isEmpty())
            lines.append(QString::fromUtf8(line));
    return lines;
}

void TestCommunicationCfgDialog::defaults()
{
    CommunicationCfgDialog d;
    // A fixed 778 x 239 dialog: its minimum and maximum sizes are equal.
    QCOMPARE(d.size(), QSize(778, 239));
    QCOMPARE(d.minimumSize(), d.maximumSize());
    QVERIFY(openButton(d)->isCheckable());
    QCOMPARE(openButton(d)->text(), QStringLiteral("BtnOpen"));
    QCOMPARE(d.linkState(), CommunicationCfgDialog::Closed);

    // A private IPv4 address and the ports 3521.
    const QString address = child<QLineEdit>(d, "lineEdit_GNCIpValue")->text();
    QVERIFY(CommunicationCfgDialog::isIpv4Text(address));
    const QHostAddress host(address);
    // Any address in one of the three private IPv4 ranges is accepted.
    QVERIFY(host.isInSubnet(QHostAddress::parseSubnet("10.0.0.0/8"))
            || host.isInSubnet(QHostAddress::parseSubnet("172.16.0.0/12"))
            || host.isInSubnet(QHostAddress::parseSubnet("192.168.0.0/16")));
    QCOMPARE(child<QLineEdit>(d, "lineEdit_GNCPeerPortValue")->text(), QStringLiteral("3521"));
    QCOMPARE(child<QLineEdit>(d, "lineEdit_LocalPortValue")->text(), QStringLiteral("3521"));

    auto *rates = child<QComboBox>(d, "cmBox_BaudRateList");
    // Eight rates starting at 1200, with 115200 selected. serialSettingsAreKeptAsConfigured relies
    // on this count of eight.
    QCOMPARE(rates->count(), 8);
    QCOMPARE(rates->itemText(0), QStringLiteral("1200"));
    QCOMPARE(rates->currentText(), QStringLiteral("115200"));
}

void TestCommunicationCfgDialog::udpOpenReportsConnectedOnlyOnTheLoopersWord_data()
{
    QTest::addColumn<QString>("typedAddress");
    QTest::addColumn<QString>("typedPeer");
    QTest::addColumn<QString>("typedLocal");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("peer");
    QTest::addColumn<int>("local");

    // A null typedAddress leaves the fields as loaded, while the other rows type over them. The
    // last row shows surrounding spaces are trimmed before use.
    QTest::newRow("as configured") << QString() << QString() << QString()
                                   << "127.0.0.1" << 4000 << 4001;
    QTest::newRow("as typed") << "127.0.0.7" << "65535" << "1" << "127.0.0.7" << 65535 << 1;
    QTest::newRow("spaces around") << " 127.0.0.9 " << " 5000" << "5001 "
                                   << "127.0.0.9" << 5000 << 5001;
}

void TestCommunicationCfgDialog::udpOpenReportsConnectedOnlyOnTheLoopersWord()
{
    QFETCH(QString, typedAddress);
    QFETCH(QString, typedPeer);
    QFETCH(QString, typedLocal);
    QFETCH(QString, address);
    QFETCH(int, peer);
    QFETCH(int, local);

    apptest::DialogRecorder boxes;
    CommunicationCfgDialog d;
    KrUdpCtrlConfig settings = udpSettings("127.0.0.1", 4000, 4001);
    d.loadLinkSettings(true, &settings);
    // isNull, not isEmpty: only the "as configured" row passes a null string.
    if (!typedAddress.isNull()) {
        child<QLineEdit>(d, "lineEdit_GNCIpValue")->setText(typedAddress);
        child<QLineEdit>(d, "lineEdit_GNCPeerPortValue")->setText(typedPeer);
        child<QLineEdit>(d, "lineEdit_LocalPortValue")->setText(typedLocal);
    }
    DialogSpies spies(&d);
    // Discards log lines from earlier tests and from loading.
    newLogLines();

    // One click sends one UDP request carrying address, peer port and local port as read from the
    // fields.
    d.clickOpenDriverBtn(true);
    QCOMPARE(spies.udp.count(), 1);
    QCOMPARE(spies.udp.at(0).at(0).toString(), address);
    QCOMPARE(spies.udp.at(0).at(1).toInt(), peer);
    QCOMPARE(spies.udp.at(0).at(2).toInt(), local);

    // Asked, not yet answered: nothing is reported as connected.
    QCOMPARE(d.linkState(), CommunicationCfgDialog::Opening);
    QVERIFY(!d.isOpen());
    QCOMPARE(spies.started.count(), 0);
    QVERIFY(spies.status.isEmpty());
    // Nothing is logged until the looper answers.
    QVERIFY(newLogLines().isEmpty());
    // The settings cannot change under the request; the button cancels it.
    QVERIFY(!child<QRadioButton>(d, "RadioBtn_UDPMode")->isEnabled());
    QVERIFY(!child<QRadioButton>(d, "RadioBtn_SerialPortMode")->isEnabled());
    QVERIFY(!child<QLineEdit>(d, "lineEdit_GNCIpValue")->isEnabled());
    QVERIFY(openButton(d)->isEnabled());
    QCOMPARE(openButton(d)->text(), QStringLiteral("BtnClose"));

    // onLinkOpened(true, true) is the looper's success answer for the UDP link. Only now does the
    // link count as open, startReceiveData go out once and the connection get logged with its
    // endpoint.
    d.onLinkOpened(true, true);
    QCOMPARE(d.linkState(), CommunicationCfgDialog::Open);
    QVERIFY(d.isOpen());
    QCOMPARE(spies.started.count(), 1);
    const QString endpoint = QStringLiteral("%1:%2").arg(address).arg(peer);
    QCOMPARE(spies.status, QStringList{"MsgDriverUDPConnected: " + endpoint});
    QStringList log = newLogLines();
    QCOMPARE(log.size(), 1);
    QVERIFY(log.at(0).contains(":<S:F> Connect to " + endpoint + " now"));

    // A repeated answer changes nothing.
    d.onLinkOpened(true, true);
    QCOMPARE(spies.started.count(), 1);

    // Closing names what was opened.
    d.clickOpenDriverBtn(true);
    // Closing needs no answer: the state becomes Closed at once. The close is logged with the same
    // endpoint, and the status text names no endpoint.
    QCOMPARE(spies.close.count(), 1);
    QCOMPARE(d.linkState(), CommunicationCfgDialog::Closed);
    QCOMPARE(spies.status.last(), QStringLiteral("MsgDriverUDPDisconnected"));
    log = newLogLines();
    QCOMPARE(log.size(), 1);
    QVERIFY(log.at(0).contains(":<S:F> Disconnect to " + endpoint + " now"));
    // The UDP fields are editable again, while the serial list stays disabled because UDP is the
    // chosen type.
    QVERIFY(child<QLineEdit>(d, "lineEdit_GNCIpValue")->isEnabled());
    QVERIFY(!child<QComboBox>(d, "cmBox_SerialPortList")->isEnabled());
    // No message box was shown at any step.
    QVERIFY(boxes.boxes.isEmpty());
}

void TestCommunicationCfgDialog::invalidUdpInputIsRefused_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("peer");
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("message");

    const QString ip = QStringLiteral("MsgInvalidIPv4Address");
    const QString peer = QStringLiteral("MsgInvalidPeerPort");
    const QString local = QStringLiteral("MsgInvalidLocalPort");
    // The address checks come first, then each port. Zero, above 65535, negative, non-digits,
    // empty or hex values are refused, each with its own message key.
    QTest::newRow("empty address") << "" << "4000" << "4001" << ip;
    QTest::newRow("part over 255") << "256.1.1.1" << "4000" << "4001" << ip;
    QTest::newRow("three parts") << "127.0.1" << "4000" << "4001" << ip;
    QTest::newRow("five parts") << "1.2.3.4.5" << "4000" << "4001" << ip;
    QTest::newRow("host name") << "localhost" << "4000" << "4001" << ip;
    // Leading zeros and signs are refused even though the part could still be read as a number.
    QTest::newRow("leading zero") << "127.0.0.01" << "4000" << "4001" << ip;
    QTest::newRow("sign") << "127.0.0.+1" << "4000" << "4001" << ip;
    QTest::newRow("ipv6") << "::1" << "4000" << "4001" << ip;
    QTest::newRow("peer 0") << "127.0.0.1" << "0" << "4001" << peer;
    QTest::newRow("peer 65536") << "127.0.0.1" << "65536" << "4001" << peer;
    QTest::newRow("peer negative") << "127.0.0.1" << "-1" << "4001" << peer;
    QTest::newRow("peer text") << "127.0.0.1" << "40x0" << "4001" << peer;
    QTest::newRow("peer empty") << "127.0.0.1" << "" << "4001" << peer;
    QTest::newRow("peer hex") << "127.0.0.1" << "0x10" << "4001" << peer;
    QTest::newRow("local 0") << "127.0.0.1" << "4000" << "0" << local;
    QTest::newRow("local huge") << "127.0.0.1" << "4000" << "99999999999" << local;
}

void TestCommunicationCfgDialog::invalidUdpInputIsRefused()
{
    QFETCH(QString, address);
    QFETCH(QString, peer);
    QFETCH(QString, local);
    QFETCH(QString, message);

    apptest::DialogRecorder boxes;
    CommunicationCfgDialog d;
    KrUdpCtrlConfig settings = udpSettings("127.0.0.1", 4000, 4001);
    d.loadLinkSettings(true, &settings);
    child<QLineEdit>(d, "lineEdit_GNCIpValue")->setText(address);
    child<QLineEdit>(d, "lineEdit_GNCPeerPortValue")->setText(peer);
    child<QLineEdit>(d, "lineEdit_LocalPortValue")->setText(local);
    DialogSpies spies(&d);
    newLogLines();

    d.clickOpenDriverBtn(true);
    // One critical box titled MsgError; its text starts with the row's key, and startsWith leaves
    // room for detail after it.
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.at(0).kind, OvDialogService::Kind::Critical);
    QCOMPARE(boxes.boxes.at(0).title, QStringLiteral("MsgError"));
    QVERIFY2(boxes.boxes.at(0).text.startsWith(message), qPrintable(boxes.boxes.at(0).text));
    // Refused input sends no signal, writes no log line and leaves the dialog closed and editable.
    QCOMPARE(spies.total(), 0);
    QVERIFY(newLogLines().isEmpty());
    QCOMPARE(d.linkState(), CommunicationCfgDialog::Closed);
    QVERIFY(!openButton(d)->isChecked());
    QCOMPARE(openButton(d)->text(), QStringLiteral("BtnOpen"));
    QVERIFY(child<QRadioButton>(d, "RadioBtn_UDPMode")->isEnabled());
    QVERIFY(child<QLineEdit>(d, "lineEdit_GNCIpValue")->isEnabled());

    // Settings that carry an unusable value are refused the same way.
    KrUdpCtrlConfig bad = udpSettings(address, peer.toInt(), local.toInt());
    d.loadLinkSettings(true, &bad);
    // Settings hold ports as ints, so only port texts that survive toInt unchanged can be loaded.
    // "0", "65536" and "-1" round-trip and are tested; "40x0", "0x10", "" and "99999999999" read
    // as 0 and are skipped.
    if (QString::number(peer.toInt()) == peer && QString::number(local.toInt()) == local) {
        d.clickOpenDriverBtn(true);
        QCOMPARE(boxes.boxes.size(), 2);
        QVERIFY(boxes.boxes.at(1).text.startsWith(message));
        QCOMPARE(spies.total(), 0);
    }
}

void TestCommunicationCfgDialog::refusedOpens_data()
{
    QTest::addColumn<int>("mode"); // 0 none chosen, 1 serial
    QTest::addColumn<QString>("com");
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");

    // With no settings loaded no link type is chosen, and the open is refused outright. With
    // serial chosen, a missing port only warns, while a zero rate is critical; these texts are
    // exactly the keys.
    QTest::newRow("no mode") << 0 << QString() << 0 << int(OvDialogService::Kind::Critical)
                             << "MsgNotSelectAnyDevice";
    QTest::newRow("no serial port") << 1 << QString() << 115200
                                    << int(OvDialogService::Kind::Warning)
                                    << "MsgMustSelectSerialport";
    QTest::newRow("baud rate 0") << 1 << QString(MissingPort) << 0
                                 << int(OvDialogService::Kind::Critical) << "MsgMustSelectBaudRate";
}

void TestCommunicationCfgDialog::refusedOpens()
{
    QFETCH(int, mode);
    QFETCH(QString, com);
    QFETCH(int, baud);
    QFETCH(int, kind);
    QFETCH(QString, message);

    apptest::DialogRecorder boxes;
    CommunicationCfgDialog d;
    KrSerialCtrlConfig settings = serialSettings(com, baud);
    // Mode 0 skips loading, so the dialog keeps its defaults with no link type selected.
    if (mode == 1)
        d.loadLinkSettings(false, &settings);
    DialogSpies spies(&d);
    newLogLines();

    d.clickOpenDriverBtn(true);
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(int(boxes.boxes.at(0).kind), kind);
    QCOMPARE(boxes.boxes.at(0).text, message);
    QCOMPARE(spies.total(), 0);
    QVERIFY(newLogLines().isEmpty());
    QVERIFY(!openButton(d)->isChecked());
    QCOMPARE(d.linkState(), CommunicationCfgDialog::Closed);
    // After a refused serial open the serial choices stay enabled so they can be corrected.
    if (mode == 1) {
        QVERIFY(child<QRadioButton>(d, "RadioBtn_SerialPortMode")->isEnabled());
        QVERIFY(child<QComboBox>(d, "cmBox_SerialPortList")->isEnabled());
    }
}

void TestCommunicationCfgDialog::failedOpenIsReported_data()
{
    QTest::addColumn<bool>("udp");
    QTest::addColumn<QString>("logLine");
    QTest::addColumn<QString>("status");

    QTest::addColumn<QString>("reason"); // the looper's word on why

    QTest::newRow("udp") << true << "Connect to 127.0.0.1:4000 failed"
                         << "MsgDriverUDPConnectFailed: 127.0.0.1:4000" << QString();
    // A UDP reason adds two lines after the status: the local port with the reason, then a hint.
    QTest::newRow("udp, local port in use")
        << true << "Connect to 127.0.0.1:4000 failed"
        << "MsgDriverUDPConnectFailed: 127.0.0.1:4000\nMsgLocalPortNotBound 4001: "
           "The bound address is already in use\nMsgLocalPortNotBoundHint"
        << "The bound address is already in use";
    // The missing port is marked in the status; a serial reason is appended on a line of its own.
    QTest::newRow("serial, missing port")
        << false << QString("Open %1 failed").arg(MissingPort)
        << QString("MsgDriverSerialPortOpenFailed: %1 (MsgSerialPortMissing)").arg(MissingPort)
        << QString();
    QTest::newRow("serial, with a cause")
        << false << QString("Open %1 failed").arg(MissingPort)
        << QString("MsgDriverSerialPortOpenFailed: %1 (MsgSerialPortMissing)\nNo such file or directory")
               .arg(MissingPort)
        << "No such file or directory";
}

void TestCommunicationCfgDialog::failedOpenIsReported()
{
    QFETCH(bool, udp);
    QFETCH(QString, logLine);
    QFETCH(QString, status);
    QFETCH(QString, reason);

    apptest::DialogRecorder boxes;
    CommunicationCfgDialog d;
    KrUdpCtrlConfig udpLink = udpSettings("127.0.0.1", 4000, 4001);
    KrSerialCtrlConfig serialLink = serialSettings(MissingPort, 115200);
    if (udp)
        d.loadLinkSettings(true, &udpLink);
    else
        d.loadLinkSettings(false, &serialLink);
    DialogSpies spies(&d);
    newLogLines();

    // Two rounds show that a failed open leaves the dialog ready for another try. The second try
    // is reported the same way, with one more box.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        d.clickOpenDriverBtn(true);
        // Each attempt adds one request of the loaded link type.
        QCOMPARE(spies.udp.count() + spies.serial.count(), attempt);
        // The reason, when there is one, arrives before the failing onLinkOpened.
        if (!reason.isEmpty())
            d.onLinkOpenFailed(udp, reason);
        d.onLinkOpened(udp, false);

        QCOMPARE(d.linkState(), CommunicationCfgDialog::Closed);
        QVERIFY(!d.isOpen());
        QCOMPARE(spies.started.count(), 0);
        QCOMPARE(spies.status.last(), status);
        QCOMPARE(boxes.boxes.size(), attempt);
        QCOMPARE(boxes.boxes.last().kind, OvDialogService::Kind::Critical);
        // The box text is the same as the last status text.
        QCOMPARE(boxes.boxes.last().text, status);
        const QStringList log = newLogLines();
        QCOMPARE(log.size(), 1);
        // Exactly one log line per attempt, ending with what failed.
        QVERIFY2(log.at(0).endsWith(":<S:F> " + logLine), qPrintable(log.at(0)));
        // Ready for another try: nothing to close, everything editable.
        QCOMPARE(spies.close.count(), 0);
        QVERIFY(!openButton(d)->isChecked());
        QCOMPARE(openButton(d)->text(), QStringLiteral("BtnOpen"));
        QVERIFY(child<QRadioButton>(d, "RadioBtn_UDPMode")->isEnabled());
        // Only the fields of the chosen link type come back enabled.
        QCOMPARE(child<QLineEdit>(d, "lineEdit_GNCIpValue")->isEnabled(), udp);
        QCOMPARE(child<QComboBox>(d, "cmBox_SerialPortList")->isEnabled(), !udp);
    }
}

void TestCommunicationCfgDialog::answersFollowTheRequests()
{
    apptest::DialogRecorder boxes;
    CommunicationCfgDialog d;
    KrUdpCtrlConfig settings = udpSettings("127.0.0.1", 4000, 4001);
    d.loadLinkSettings(true, &settings);
    DialogSpies spies(&d);

    // An answer nobody asked for, while closed, is ignored.
    d.onLinkOpened(true, true);
    QCOMPARE(d.linkState(), CommunicationCfgDialog::Closed);
    QCOMPARE(spies.total(), 0);

    // Open, cancel, open again: the first answer belongs to the cancelled
    // request, the second one decides.
    d.clickOpenDriverBtn(true);
    // A second click while Opening cancels. closeGNCDriver is sent, and the state is Closed
    // without waiting for any answer.
    d.clickOpenDriverBtn(true);
    QCOMPARE(spies.close.count(), 1);
    QCOMPARE(d.linkState(), CommunicationCfgDialog::Closed);
    d.clickOpenDriverBtn(true);
    QCOMPARE(spies.udp.count(), 2);
    // Two requests are out and answers are matched to them in order. This success belongs to the
    // cancelled one, so the state stays Opening.
    d.onLinkOpened(true, true);
    QCOMPARE(d.linkState(), CommunicationCfgDialog::Opening);
    QCOMPARE(spies.started.count(), 0);
    // This answer belongs to the second request and fails it: the state is Closed and one box is
    // shown.
    d.onLinkOpened(true, false);
    QCOMPARE(d.linkState(), CommunicationCfgDialog::Closed);
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(spies.started.count(), 0);

    // A cancelled request's late answer leaves the dialog closed.
    d.clickOpenDriverBtn(true);
    d.clickOpenDriverBtn(true);
    d.onLinkOpened(true, true);
    QCOMPARE(d.linkState(), CommunicationCfgDialog::Closed);
    QCOMPARE(spies.started.count(), 0);

    // Open; then the looper reports the link failed: it is down.
    d.clickOpenDriverBtn(true);
    d.onLinkOpened(true, true);
    QCOMPARE(d.linkState(), CommunicationCfgDialog::Open);
    QCOMPARE(spies.started.count(), 1);
    d.onLinkOpened(false, false); // not this link
    QCOMPARE(d.linkState(), CommunicationCfgDialog::Open);
    // A failure for the open UDP link closes it, unchecks the button and shows the same failure
    // status in a box.
    d.onLinkOpened(true, false);
    QCOMPARE(d.linkState(), CommunicationCfgDialog::Closed);
    QVERIFY(!openButton(d)->isChecked());
    QCOMPARE(boxes.boxes.size(), 2);
    QCOMPARE(spies.status.last(), QStringLiteral("MsgDriverUDPConnectFailed: 127.0.0.1:4000"));
}

void TestCommunicationCfgDialog::serialSettingsAreKeptAsConfigured_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("rateItems");

    // 57600 is already in the list. 230400 is not, so loading adds it as a ninth item and selects
    // it.
    QTest::newRow("standard rate") << 57600 << 8;
    QTest::newRow("rate outside the list") << 230400 << 9;
}

void TestCommunicationCfgDialog::serialSettingsAreKeptAsConfigured()
{
    QFETCH(int, baud);
    QFETCH(int, rateItems);

    apptest::DialogRecorder boxes;
    // Discards older lines before the dialog is built, so the "not found" line written while
    // loading is among the next ones read.
    newLogLines();
    CommunicationCfgDialog d;
    KrSerialCtrlConfig settings = serialSettings(MissingPort, baud);
    d.loadLinkSettings(false, &settings);

    // The port the search did not find is shown, selected, as missing.
    auto *ports = child<QComboBox>(d, "cmBox_SerialPortList");
    // portNames() is what the search found. The missing port is not among them, yet it is shown
    // selected with a marker.
    QVERIFY(!d.portNames().contains(MissingPort));
    QCOMPARE(ports->currentText(), QString("%1 (MsgSerialPortMissing)").arg(MissingPort));
    QVERIFY(ports->isEnabled());
    QVERIFY(!child<QLineEdit>(d, "lineEdit_GNCIpValue")->isEnabled());
    QVERIFY(child<QRadioButton>(d, "RadioBtn_SerialPortMode")->isChecked());
    auto *rates = child<QComboBox>(d, "cmBox_BaudRateList");
    QCOMPARE(rates->count(), rateItems);
    QCOMPARE(rates->currentText(), QString::number(baud));
    const QStringList log = newLogLines();
    QVERIFY(!log.filter(QString("Serial port %1 not found").arg(MissingPort)).isEmpty());

    // The open asks for exactly what was configured.
    DialogSpies spies(&d);
    d.clickOpenDriverBtn(true);
    QCOMPARE(spies.serial.count(), 1);
    // The arguments arrive in order: port, rate, data bits, parity, stop bits.
    const QList<QVariant> args = spies.serial.at(0);
    QCOMPARE(args.at(0).toString(), QString(MissingPort));
    QCOMPARE(args.at(1).toInt(), baud);
    QCOMPARE(args.at(2).toInt(), 7);
    QCOMPARE(args.at(3).toInt(), 2);
    QCOMPARE(args.at(4).toInt(), 2);
    // While the request is out, the port list and the search button are disabled.
    QVERIFY(!ports->isEnabled());
    QVERIFY(!child<QPushButton>(d, "btn_SearchSerialPort")->isEnabled());

    // A serial success gives a connected status naming the port and an "Open ... now" log line.
    // The next click closes with "Close ... now".
    d.onLinkOpened(false, true);
    QCOMPARE(spies.status.last(), QString("MsgDriverSerialPortConnected: %1").arg(MissingPort));
    QVERIFY(newLogLines().last().endsWith(QString(":<S:F> Open %1 now").arg(MissingPort)));
    d.clickOpenDriverBtn(true);
    QCOMPARE(spies.status.last(), QStringLiteral("MsgDriverSerialPortDisconnected"));
    QVERIFY(newLogLines().last().endsWith(QString(":<S:F> Close %1 now").arg(MissingPort)));
    QVERIFY(boxes.boxes.isEmpty());
}

void TestCommunicationCfgDialog::searchKeepsAMissingPortSelected()
{
    apptest::DialogRecorder boxes;
    CommunicationCfgDialog d;
    KrSerialCtrlConfig settings = serialSettings(MissingPort, 115200);
    d.loadLinkSettings(false, &settings);
    auto *ports = child<QComboBox>(d, "cmBox_SerialPortList");

    // A real click on the search button refills the list, and the missing entry survives as one
    // extra item.
    QTest::mouseClick(child<QPushButton>(d, "btn_SearchSerialPort"), Qt::LeftButton);
    QCOMPARE(ports->count(), d.portNames().size() + 1);
    QCOMPARE(ports->currentText(), QString("%1 (MsgSerialPortMissing)").arg(MissingPort));

    // Loading other settings replaces the missing entry rather than adding one.
    KrSerialCtrlConfig other = serialSettings("/dev/gnc-test-other", 115200);
    d.loadLinkSettings(false, &other);
    QCOMPARE(ports->count(), d.portNames().size() + 1);
    // The newly loaded port carries its marker after a blank, like the first.
    QVERIFY(ports->currentText().startsWith("/dev/gnc-test-other ("));
}

void TestCommunicationCfgDialog::retranslateFollowsTheState()
{
    apptest::DialogRecorder boxes;
    CommunicationCfgDialog d;
    KrUdpCtrlConfig settings = udpSettings("127.0.0.1", 4000, 4001);
    d.loadLinkSettings(true, &settings);
    // retranslate sets texts from the current state: BtnOpen when closed, BtnClose both while
    // Opening and when Open.
    d.retranslate();
    QCOMPARE(child<QGroupBox>(d, "groupBox_GNCComCfg")->title(),
             QStringLiteral("MsgFCCommunictiaonConfig"));
    QCOMPARE(child<QPushButton>(d, "btn_SearchSerialPort")->text(),
             QStringLiteral("LabSearchSerialPort"));
    QCOMPARE(openButton(d)->text(), QStringLiteral("BtnOpen"));
    d.clickOpenDriverBtn(true);
    d.retranslate();
    QCOMPARE(openButton(d)->text(), QStringLiteral("BtnClose"));
    d.onLinkOpened(true, true);
    d.retranslate();
    QCOMPARE(openButton(d)->text(), QStringLiteral("BtnClose"));
}

void TestCommunicationCfgDialog::opensTheLoopersUdpLinkAndTelemetryArrives()
{
    apptest::DialogRecorder boxes;
    apptest::TempWorkDir work;
    const quint16 stationPort = testports::claimUdpPort();
    // stationPort is handed both to the simulator and to the link as its local port; the link's
    // host port is the simulator's own port.
    apptest::SimPeer sim(1, stationPort);
    QVERIFY(sim.started);

    // The looper runs without a link until the dialog asks for one.
    CommunicationCfgDialog d;
    CountingHandler handler;
    // Declared after the handler and the dialog, so it is destroyed first and stops the thread
    // while they still exist.
    DialogLooper idle(this, &d);
    MsgLooper &looper = idle.looper;
    // Registered before the looper starts, so every package it hands out is counted.
    looper.registerHandler(&handler);

    KrUdpCtrlConfig link = udpSettings("127.0.0.1", sim.port(), stationPort);
    d.loadLinkSettings(true, &link);
    DialogSpies spies(&d);
    QSignalSpy answers(&looper, &MsgLooper::openPlaneComm);
    QSignalSpy rx(&looper, &MsgLooper::GNCDataRx);

    // The looper starts with no link open; QTRY polls until its thread runs.
    looper.startService(false);
    QTRY_VERIFY(looper.isRunning());
    QVERIFY(!looper.isLinkOpen());

    d.clickOpenDriverBtn(true);
    QCOMPARE(d.linkState(), CommunicationCfgDialog::Opening);
    // The open happens on the looper's side and is reported through openPlaneComm within 5
    // seconds. Both arguments must be true: the UDP link, and success.
    QTRY_VERIFY_WITH_TIMEOUT(answers.count() >= 1, 5000);
    QCOMPARE(answers.at(0).at(0).toBool(), true);
    QCOMPARE(answers.at(0).at(1).toBool(), true);
    QTRY_COMPARE(d.linkState(), CommunicationCfgDialog::Open);
    QVERIFY(looper.isLinkOpen());
    QCOMPARE(spies.started.count(), 1);
    QCOMPARE(spies.status.last(),
             QString("MsgDriverUDPConnected: 127.0.0.1:%1").arg(sim.port()));

    // The simulator's telemetry reaches the looper's handlers and record.
    QTRY_VERIFY_WITH_TIMEOUT(handler.packages.loadAcquire() >= 3, 5000);
    QTRY_VERIFY(rx.count() >= 3);
    // A null result from the cast would mean the protocol's telemetry is of another type.
    auto *telemetry = dynamic_cast<OVFcsTelemetryDataBase *>(looper.protocol->telemetry());
    QVERIFY(telemetry);
    // A year field of 2000 or more shows the simulator's packets were decoded, not only counted.
    QTRY_VERIFY_WITH_TIMEOUT(telemetry->year >= 2000, 5000);

    // Closing from the dialog closes the looper's link.
    d.clickOpenDriverBtn(true);
    // The close request is sent at once; the looper's link goes down on its side, hence QTRY.
    QCOMPARE(spies.close.count(), 1);
    QTRY_VERIFY(!looper.isLinkOpen());
    QVERIFY(boxes.boxes.isEmpty());

    looper.unregisterHandler(&handler);
    // Stopping is checked here, not only left to the destructor, so a thread that hangs fails the
    // test.
    QVERIFY(idle.stop());
}

void TestCommunicationCfgDialog::missingSerialPortFailsThroughTheLooper()
{
    apptest::DialogRecorder boxes;
    apptest::TempWorkDir work;
    CommunicationCfgDialog d;
    DialogLooper idle(this, &d);
    MsgLooper &looper = idle.looper;
    KrSerialCtrlConfig link = serialSettings(MissingPort, 115200);
    d.loadLinkSettings(false, &link);
    DialogSpies spies(&d);
    looper.startService(false);

    d.clickOpenDriverBtn(true);
    // The failure comes back through the looper. The newline right after the status line shows
    // that a reason follows it in the box.
    QTRY_COMPARE_WITH_TIMEOUT(d.linkState(), CommunicationCfgDialog::Closed, 5000);
    QVERIFY(!looper.isLinkOpen());
    QCOMPARE(spies.started.count(), 0);
    QCOMPARE(boxes.boxes.size(), 1);
    QVERIFY(boxes.boxes.at(0).text.startsWith(
        QString("MsgDriverSerialPortOpenFailed: %1 (MsgSerialPortMissing)\n").arg(MissingPort)));
    QVERIFY(idle.stop());
}

void TestCommunicationCfgDialog::busyLocalPortIsNamedThroughTheLooper()
{
    // Another program holds the local port: the box names the port and the
    // system's reason, not only standard error.
    apptest::DialogRecorder boxes;
    apptest::TempWorkDir work;
    QUdpSocket holder;
    // Port 0 lets the system pick a free port, and DontShareAddress keeps the looper from binding
    // it too.
    QVERIFY(holder.bind(QHostAddress::Any, 0, QAbstractSocket::DontShareAddress));
    CommunicationCfgDialog d;
    DialogLooper idle(this, &d);
    const quint16 peerPort = testports::claimUdpPort();
    KrUdpCtrlConfig link = udpSettings("127.0.0.1", peerPort, holder.localPort());
    d.loadLinkSettings(true, &link);
    idle.looper.startService(false);

    // The looper's bind failure prints a Qt warning matching "cannot bind". ignoreMessage keeps it
    // out of the output, and the test fails if the warning never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot bind")));
    d.clickOpenDriverBtn(true);
    // Waits up to 5 seconds for the box, since the failure arrives from the looper.
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, 5000);
    QCOMPARE(d.linkState(), CommunicationCfgDialog::Closed);
    const QString text = boxes.boxes.at(0).text;
    // The box starts with the failed endpoint, then names the held local port. The system's
    // wording follows, checked only for "in use", and the hint line closes the box.
    QVERIFY2(text.startsWith(QStringLiteral("MsgDriverUDPConnectFailed: 127.0.0.1:%1\n"
                                            "MsgLocalPortNotBound %2: ")
                                 .arg(peerPort)
                                 .arg(holder.localPort())),
             qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("in use")), qPrintable(text));
    QVERIFY(text.endsWith(QLatin1String("\nMsgLocalPortNotBoundHint")));
    QVERIFY(idle.stop());
}

// The first open at start-up opens the settings file's link: when it cannot
// be opened the box is start-up's warning (the same text as the detection's,
// ending with opening the link again instead of the vehicle-type choice).
// An open the operator asks for afterwards is told in the dialog's own box.
void TestCommunicationCfgDialog::configuredLinkFailureWarnsAsStartUp_data()
{
    QTest::addColumn<QString>("host");  // empty: the serial link
    QTest::addColumn<QString>("text");  // how the box begins; %LOCAL%: the local port
    QTest::addColumn<QString>("hint");  // its last line
    QTest::addColumn<QString>("manual"); // how the box of the operator's open begins

    QTest::newRow("IPv6 address") << "::1" << "MsgLinkAddressInvalid: \"::1\""
                                  << "MsgLinkAddressInvalidRetryHint"
                                  << "MsgInvalidIPv4Address: \"::1\"";
    QTest::newRow("local port in use") << "127.0.0.1" << "MsgUdpLinkNotOpened %LOCAL%: "
                                       << "MsgUdpLinkNotOpenedRetryHint"
                                       << "MsgDriverUDPConnectFailed: 127.0.0.1:";
    QTest::newRow("serial port missing")
        << "" << QString("MsgSerialLinkNotOpened %1: ").arg(MissingPort)
        << "MsgSerialLinkNotOpenedRetryHint"
        << QString("MsgDriverSerialPortOpenFailed: %1 (MsgSerialPortMissing)").arg(MissingPort);
}

void TestCommunicationCfgDialog::configuredLinkFailureWarnsAsStartUp()
{
    QFETCH(QString, host);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    QFETCH(QString, manual);

    apptest::DialogRecorder boxes;
    apptest::TempWorkDir work;
    // Another program holds the local port.
    const quint16 localPort = testports::claimUdpPort();
    QUdpSocket holder;
    // The claimed port is held by another socket, so a UDP open using it as the local port fails.
    QVERIFY(holder.bind(QHostAddress::Any, localPort, QAbstractSocket::DontShareAddress));

    CommunicationCfgDialog d;
    DialogLooper idle(this, &d);
    KrUdpCtrlConfig udpLink = udpSettings(host, testports::claimUdpPort(), localPort);
    KrSerialCtrlConfig serialLink = serialSettings(MissingPort, 115200);
    if (host.isEmpty())
        d.loadLinkSettings(false, &serialLink);
    else
        d.loadLinkSettings(true, &udpLink);
    DialogSpies spies(&d);
    idle.looper.startService(false);
    newLogLines();

    if (host == QLatin1String("127.0.0.1"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot bind")));
    // openConfiguredLink is the start-up path. Its failure shows a Warning titled MsgWarning, not
    // the dialog's critical error box.
    d.openConfiguredLink();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, 5000);
    QCOMPARE(d.linkState(), CommunicationCfgDialog::Closed);
    QVERIFY(!openButton(d)->isChecked());
    QCOMPARE(openButton(d)->text(), QStringLiteral("BtnOpen"));
    QCOMPARE(spies.started.count(), 0);
    const apptest::DialogRecorder::Box box = boxes.boxes.at(0);
    QCOMPARE(box.kind, OvDialogService::Kind::Warning);
    QCOMPARE(box.title, QStringLiteral("MsgWarning"));
    // The placeholder is filled in here because the port is only known at run time.
    text.replace(QLatin1String("%LOCAL%"), QString::number(localPort));
    QVERIFY2(box.text.startsWith(text), qPrintable(box.text));
    // Exactly two lines: the reason line and the retry hint.
    QCOMPARE(box.text.count(QLatin1Char('\n')), 1);
    QVERIFY2(box.text.endsWith(QLatin1Char('\n') + hint), qPrintable(box.text));
    QCOMPARE(spies.status.last(), box.text);
    // The log says what failed as for any open; nothing for a refused one.
    const QStringList log = newLogLines();
    // The ::1 row is refused before any open, so nothing is logged; the other rows log one failed
    // open.
    QCOMPARE(log.size(), host == QLatin1String("::1") ? 0 : 1);

    // The operator tries again from the dialog: its own box.
    if (host == QLatin1String("127.0.0.1"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot bind")));
    // The same settings opened through the button give the dialog's own Critical MsgError box,
    // beginning with the row's manual text.
    d.clickOpenDriverBtn(true);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 2, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(d.linkState(), CommunicationCfgDialog::Closed, 5000);
    QCOMPARE(boxes.boxes.at(1).kind, OvDialogService::Kind::Critical);
    QCOMPARE(boxes.boxes.at(1).title, QStringLiteral("MsgError"));
    QVERIFY2(boxes.boxes.at(1).text.startsWith(manual), qPrintable(boxes.boxes.at(1).text));
    QVERIFY(idle.stop());
}

QTEST_MAIN(TestCommunicationCfgDialog)
#include "test_communicationcfgdialog.moc"
