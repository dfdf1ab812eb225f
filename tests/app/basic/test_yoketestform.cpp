// The RC receiver test page over a pseudo terminal standing in for the SBUS
// receiver: the test writes SBUS frames of its own making to the master
// side, the page opens the slave side as its serial port. Channel bars,
// the link lamp (good frames only, off once they stop), the refusal of
// settings that are no serial link, a port that does not open, and
// deleting the page while its link runs.

#include "apptestsupport.h"
#include "progressbar.h"
#include "yoketestform.h"

#include "krserialctrlconfig.h"
#include "krudpctrlconfig.h"

#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <memory>

namespace {

using apptest::DialogRecorder;

// A 25-byte SBUS frame: start byte, sixteen 11-bit channels packed least
// significant bit first, the flag byte and the end byte.
QByteArray sbusFrame(const QVector<int> &channels, int flags = 0, int end = 0x00)
{
    QByteArray f(25, '\0');
    f[0] = 0x0F;
    int bit = 0;
    for (int c = 0; c < 16; ++c) {
        const int value = channels.value(c, 1024);
        for (int b = 0; b < 11; ++b, ++bit)
            if ((value >> b) & 1)
                f[1 + bit / 8] = char(uchar(f.at(1 + bit / 8)) | (1u << (bit % 8)));
    }
    f[23] = char(flags);
    f[24] = char(end);
    return f;
}

// The receiver: a pseudo terminal whose slave side the page opens.
struct Receiver
{
    Receiver()
    {
        char name[128] = {};
        if (openpty(&master, &slave, name, nullptr, nullptr) == 0) {
            path = QString::fromLocal8Bit(name);
            fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        }
    }
    ~Receiver()
    {
        if (master >= 0)
            ::close(master);
        if (slave >= 0)
            ::close(slave);
    }
    // What the slave side does not read is dropped: nobody listens.
    void send(const QByteArray &bytes) const
    {
        const ssize_t written = ::write(master, bytes.constData(), size_t(bytes.size()));
        Q_UNUSED(written)
    }
    // Keeps sending `frame` every 20 ms while it lives.
    void stream(const QByteArray &frame)
    {
        pace.reset(new QTimer);
        QObject::connect(pace.get(), &QTimer::timeout, [this, frame] { send(frame); });
        pace->start(20);
    }
    void stop() { pace.reset(); }

    int master = -1;
    int slave = -1;
    QString path;
    std::unique_ptr<QTimer> pace;
};

// The page with its port list standing in for the system's.
struct Rig
{
    explicit Rig(KrCtrlConfigBase *config, const QString &port)
        : page(new YokeTestForm(nullptr, config))
    {
        page->setPortLister([port] { return QStringList{port}; });
    }
    template <class T> T *w(const char *name) const { return page->findChild<T *>(name); }
    bool lampGreen() const
    {
        return w<QLabel>("label_YokeLinkStateValue")->styleSheet().contains("0, 255, 0");
    }
    void open() { w<QToolButton>("btn_OpenCloseDriver")->click(); }
    // The controls are those of a closed link.
    bool closedControls() const
    {
        return !page->linkOpen() && !w<QToolButton>("btn_OpenCloseDriver")->isChecked()
               && w<QToolButton>("btn_OpenCloseDriver")->text() == QLatin1String("BtnOpen")
               && w<QPushButton>("btn_SearchSerialPort")->isEnabled()
               && w<QComboBox>("cmBox_SerialPortList")->isEnabled() && !lampGreen();
    }

    std::unique_ptr<YokeTestForm> page;
};

// Serial settings a pseudo terminal takes (it refuses parity and two stop
// bits).
KrSerialCtrlConfig serialConfig(const QString &port)
{
    KrSerialCtrlConfig c;
    c.com = port;
    c.baud = 115200;
    c.databits = 8;
    c.parity = 0;
    c.stopbits = 1;
    return c;
}

} // namespace

class TestYokeTestForm : public QObject
{
    Q_OBJECT

private slots:
    void barsFollowGoodFramesOnly();
    void settingsThatAreNoSerialLinkAreRefused_data();
    void settingsThatAreNoSerialLinkAreRefused();
    void failedOpenRestoresTheControls();
    void deletingThePageWhileItsLinkRuns();
};

// Channel bars follow good frames, the lamp lights while they arrive and
// goes out when they stop; frames that fail the check change nothing.
void TestYokeTestForm::barsFollowGoodFramesOnly()
{
    Receiver receiver;
    QVERIFY(!receiver.path.isEmpty());
    KrSerialCtrlConfig config = serialConfig(receiver.path);
    Rig rig(&config, receiver.path);
    rig.open();
    QVERIFY(rig.page->linkOpen());
    QCOMPARE(rig.w<QToolButton>("btn_OpenCloseDriver")->text(), QStringLiteral("BtnClose"));
    QVERIFY(!rig.w<QPushButton>("btn_SearchSerialPort")->isEnabled());

    // Only frames that fail the end-byte check: nothing shown, the lamp off
    // through a whole lamp tick.
    receiver.stream(sbusFrame({1578, 1579}, 0, 0x55));
    QTest::qWait(300);
    QVERIFY(!rig.lampGreen());
    QVERIFY(rig.w<QLabel>("labValueCH1")->text().isEmpty());

    receiver.stream(sbusFrame({1578, 1579, 0}, 0x01));
    QTRY_COMPARE(rig.w<QLabel>("labValueCH1")->text(), QStringLiteral("1578"));
    // Full travel is 100 % of the stick; one step past it 110 %.
    QCOMPARE(rig.w<ProgressBar>("pbYokeCH1")->value(), 228.0);
    QCOMPARE(rig.w<ProgressBar>("pbYokeCH1")->caption(), QStringLiteral("100.0%"));
    QCOMPARE(rig.w<ProgressBar>("pbYokeCH2")->value(), 238.0);
    QCOMPARE(rig.w<ProgressBar>("pbYokeCH2")->caption(), QStringLiteral("110.0%"));
    QCOMPARE(rig.w<ProgressBar>("pbRawCH1")->value(), 554.0);
    QCOMPARE(rig.w<ProgressBar>("pbRawCH1")->caption(), QStringLiteral("54.102%"));
    QCOMPARE(rig.w<QLabel>("labValueCH3")->text(), QStringLiteral("0"));
    QCOMPARE(rig.w<QLabel>("labValueCH17")->text(), QStringLiteral("1"));
    QCOMPARE(rig.w<QLabel>("label_ValueState")->text(), QStringLiteral("0(LabConnected)"));
    QTRY_VERIFY(rig.lampGreen());

    receiver.stop();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.lampGreen(), 1000);
    QVERIFY(rig.page->linkOpen());

    rig.open(); // closes
    QVERIFY(rig.closedControls());
}

void TestYokeTestForm::settingsThatAreNoSerialLinkAreRefused_data()
{
    QTest::addColumn<bool>("udp");
    QTest::newRow("no RC receiver link") << false;
    QTest::newRow("UDP link") << true;
}

void TestYokeTestForm::settingsThatAreNoSerialLinkAreRefused()
{
    QFETCH(bool, udp);
    KrUdpCtrlConfig udpConfig;
    Rig rig(udp ? &udpConfig : nullptr, QStringLiteral("/dev/ttyFAKE0"));
    DialogRecorder boxes;
    rig.open();
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().title, QStringLiteral("MsgError"));
    QCOMPARE(boxes.boxes.first().text, QStringLiteral("MsgYokeLinkNotSerial"));
    QVERIFY(rig.closedControls());
}

// A port that does not open: the box, and the controls as before.
void TestYokeTestForm::failedOpenRestoresTheControls()
{
    const QString missing = QStringLiteral("/dev/nonexistent-sbus-receiver");
    KrSerialCtrlConfig config = serialConfig(missing);
    Rig rig(&config, missing);
    DialogRecorder boxes;
    rig.open();
    QTRY_COMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().text, QStringLiteral("MsgFailedOpenSerialPort"));
    QVERIFY(rig.closedControls());
    QCOMPARE(config.com, missing);
}

// The page goes while frames arrive: its link thread ends first.
void TestYokeTestForm::deletingThePageWhileItsLinkRuns()
{
    Receiver receiver;
    QVERIFY(!receiver.path.isEmpty());
    KrSerialCtrlConfig config = serialConfig(receiver.path);
    Rig rig(&config, receiver.path);
    rig.open();
    receiver.stream(sbusFrame({1024}));
    QTRY_VERIFY(rig.lampGreen());
    rig.page.reset();
    // Frames keep coming; nothing is left to receive them.
    QCoreApplication::processEvents();
    QVERIFY(!rig.page);
}

QTEST_MAIN(TestYokeTestForm)
#include "test_yoketestform.moc"
