// Serial link controller on a pseudo-terminal pair made by socat: one
// controller writes on one end, another reads on the other.

#include "krserialctrl.h"
#include "pbtestsupport.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtSerialPort/QSerialPort>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

#include <memory>

using namespace wiretest;

#include <sys/ioctl.h>

// Each test gets a fresh socat pty pair from init(). m_reader opens m_a with CountingProtocol and
// FrameSink attached, m_writer opens m_b, and what one writes the other reads.
class TestKrSerialCtrl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void framesArriveWhole_data();
    void framesArriveWhole();
    void burstLargerThanOneReadLosesNothing();
    void misuseWhileOpenIsRefused();
    void renamedPortIsOpenedOnRestart();
    void writeAndCloseResults();
    void missingPortFailsToStart();

private:
    // Waits, without running the event loop, until the reading end holds at
    // least `bytes` bytes in its input queue.
    bool waitForInputQueue(QSerialPort *port, int bytes, int timeoutMs);

    // Holds the symlinks socat creates for every round; the directory and its contents are removed
    // when the suite object is destroyed.
    QTemporaryDir m_dir;
    QString m_a;
    QString m_b;
    std::unique_ptr<QProcess> m_socat;
    std::unique_ptr<CountingProtocol> m_protocol;
    std::unique_ptr<KrSerialCtrl> m_reader;
    std::unique_ptr<KrSerialCtrl> m_writer;
    std::unique_ptr<FrameSink> m_sink;
};

void TestKrSerialCtrl::initTestCase()
{
    // QSKIP in initTestCase skips every test of the suite, so a machine without socat reports
    // skips rather than failures.
    if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty())
        QSKIP("socat is not installed; the serial link tests need its pseudo-terminal pair");
    QVERIFY(m_dir.isValid());
}

void TestKrSerialCtrl::init()
{
    // round keeps climbing across init() calls. Together with the process id it gives each test's
    // pair names no earlier round or concurrent process used, e.g. "pb4242-3a" and "pb4242-3b" for
    // the third test of process 4242.
    static int round = 0;
    ++round;
    // Unique names: the serial port lock file is named after the last path
    // part, and other suites may run at the same time.
    const QString tag = QStringLiteral("pb%1-%2").arg(QCoreApplication::applicationPid()).arg(round);
    m_a = m_dir.filePath(tag + QStringLiteral("a"));
    m_b = m_dir.filePath(tag + QStringLiteral("b"));

    m_socat = std::make_unique<QProcess>();
    // socat's "-d -d" diagnostics go to the null device so they do not mix into the test output.
    m_socat->setStandardOutputFile(QProcess::nullDevice());
    m_socat->setStandardErrorFile(QProcess::nullDevice());
    // raw with echo=0 passes bytes unchanged and sends nothing back; link= makes the two symlinks
    // the controllers open by name.
    m_socat->start(QStringLiteral("socat"),
                   {QStringLiteral("-d"), QStringLiteral("-d"),
                    QStringLiteral("pty,raw,echo=0,link=%1").arg(m_a),
                    QStringLiteral("pty,raw,echo=0,link=%1").arg(m_b)});
    QVERIFY(m_socat->waitForStarted(5000));
    // socat makes the links only some time after it has started, so the test waits for both before
    // any controller opens them.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_a) && QFileInfo::exists(m_b), 5000);

    // The reader only gets a pointer to the protocol through setPackage. The protocol is therefore
    // made before the reader and destroyed after it in cleanup().
    m_protocol = std::make_unique<CountingProtocol>();
    m_reader = std::make_unique<KrSerialCtrl>();
    QVERIFY(m_reader->setName(m_a));
    QVERIFY(m_reader->setPort(115200));
    m_reader->setPackage(m_protocol.get());
    // The sink connects after setPackage and before start, so it sees even the first frame.
    m_sink = std::make_unique<FrameSink>(m_reader.get());
    QVERIFY(m_reader->start());

    m_writer = std::make_unique<KrSerialCtrl>();
    QVERIFY(m_writer->setName(m_b));
    QVERIFY(m_writer->setPort(115200));
    QVERIFY(m_writer->start());
}

void TestKrSerialCtrl::cleanup()
{
    // Teardown runs in reverse of init(): first the sink's connection, then both controllers, then
    // the protocol the reader pointed to, and socat only once no port is open any more.
    m_sink.reset();
    m_writer.reset();
    m_reader.reset();
    m_protocol.reset();
    if (m_socat) {
        m_socat->terminate();
        // terminate() asks socat to stop. If it has not quit within 3 s it is killed, and the
        // second wait reaps it.
        if (!m_socat->waitForFinished(3000))
            m_socat->kill();
        m_socat->waitForFinished(3000);
        m_socat.reset();
    }
}

bool TestKrSerialCtrl::waitForInputQueue(QSerialPort *port, int bytes, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        int queued = 0;
        // FIONREAD asks the kernel how many bytes wait unread on the port's descriptor; a failed
        // ioctl just counts as "not yet".
        if (::ioctl(int(port->handle()), FIONREAD, &queued) == 0 && queued >= bytes)
            return true;
        // Sleeping instead of using QTRY keeps the event loop from running, so this thread does
        // not handle the reader's incoming data while the burst piles up.
        QThread::msleep(2);
    }
    return false;
}

void TestKrSerialCtrl::framesArriveWhole_data()
{
    QTest::addColumn<QList<QByteArray>>("frames");
    QTest::addColumn<int>("splitAt"); // write in two parts at this offset, 0 = one write

    // A lone subframe with one payload byte gives the smallest frame used here.
    const QByteArray small = makeFcsFrame(makeSubframe(0xE2, 1, 0));
    const QByteArray telemetry = makeFcsFrame(makeSubframe(0x11, 60, 5) + makeSubframe(0xE2, 4, 1));
    QByteArray largest;
    for (int i = 0; i < 5; ++i)
        largest += makeSubframe(uchar(0x20 + i), i < 4 ? 49 : 47, uchar(i));
    const QByteArray biggest = makeFcsFrame(largest);
    QCOMPARE(biggest.size(), 258);

    QTest::newRow("one frame") << QList<QByteArray>{small} << 0;
    QTest::newRow("largest frame") << QList<QByteArray>{biggest} << 0;
    // An offset of 1 cuts right after the first header byte.
    QTest::newRow("split in the header") << QList<QByteArray>{telemetry} << 1;
    // The telemetry frame is 62 + 6 + 5 = 73 bytes, so offset 40 falls inside its subframes, and
    // the small frame follows in the second write.
    QTest::newRow("split in the body") << QList<QByteArray>{telemetry, small} << 40;
    QTest::newRow("several frames") << QList<QByteArray>{small, telemetry, small, biggest} << 0;
}

void TestKrSerialCtrl::framesArriveWhole()
{
    QFETCH(QList<QByteArray>, frames);
    QFETCH(int, splitAt);

    QByteArray stream;
    for (const QByteArray &f : frames)
        stream += f;
    QSignalSpy written(m_writer.get(), &KrBaseCtrl::bytesWritten);
    const auto *bytes = u(stream);
    if (splitAt > 0) {
        QCOMPARE(m_writer->write(bytes, splitAt), splitAt);
        // Waiting for a first delivery makes the reader take the first part on its own before the
        // rest is written. Without it, both writes could arrive as one read.
        QTRY_VERIFY(!m_protocol->deliveries.isEmpty());
        QCOMPARE(m_writer->write(bytes + splitAt, stream.size() - splitAt),
                 stream.size() - splitAt);
    } else {
        QCOMPARE(m_writer->write(bytes, stream.size()), stream.size());
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_sink->frames.size(), frames.size(), 5000);
    // goodFrames() drops frames announced with ok false, so a bad check on any frame makes this
    // list differ.
    QCOMPARE(m_sink->goodFrames(), frames);
    QVERIFY(!written.isEmpty());
}

void TestKrSerialCtrl::burstLargerThanOneReadLosesNothing()
{
    // Eight frames back to back in one write, far more than one 260-byte read.
    QList<QByteArray> frames;
    QByteArray stream;
    for (int i = 0; i < 8; ++i) {
        // Frame i carries 55 + i payload bytes, so the eight frames are 62 to 69 bytes long and
        // the stream is 524 bytes.
        frames << makeFcsFrame(makeSubframe(uchar(0x50 + i), 55 + i, uchar(i * 7)));
        stream += frames.last();
    }
    // This check makes sure the burst cannot fit in two reads of BUFFER_SIZE bytes.
    QVERIFY(stream.size() > 2 * KrBaseCtrl::BUFFER_SIZE);

    QCOMPARE(m_writer->write(u(stream), stream.size()), stream.size());
    // Every byte must have left the writer before the queue on the other end is measured.
    QVERIFY(m_writer->device()->waitForBytesWritten(3000));
    // Let the whole burst pile up on the reading end before it reads once.
    QVERIFY(waitForInputQueue(qobject_cast<QSerialPort *>(m_reader->device()), stream.size(), 5000));

    QTRY_COMPARE_WITH_TIMEOUT(m_sink->frames.size(), frames.size(), 5000);
    QCOMPARE(m_sink->goodFrames(), frames);
    // The burst reached the protocol in full chunks, none larger than it takes.
    int total = 0;
    for (int n : qAsConst(m_protocol->deliveries)) {
        // Every chunk handed to the protocol holds 1 to BUFFER_SIZE bytes, and the total must
        // equal the stream, so no byte is lost or repeated.
        QVERIFY(n >= 1 && n <= KrBaseCtrl::BUFFER_SIZE);
        total += n;
    }
    QCOMPARE(total, stream.size());
    // With the whole burst already queued, at least one read must have filled the buffer
    // completely.
    QVERIFY(m_protocol->deliveries.contains(KrBaseCtrl::BUFFER_SIZE));
}

void TestKrSerialCtrl::misuseWhileOpenIsRefused()
{
    QVERIFY(m_reader->isOpen());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
        "Can't set port, the ctrl had been opend, can't setPort\\.")));
    // The refusal leaves the baud at the value from init().
    QVERIFY(!m_reader->setPort(9600));
    QCOMPARE(m_reader->port(), 115200);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
        "Can't set name, the ctrl had been opend, can't setPort\\.")));
    QVERIFY(!m_reader->setName(QStringLiteral("COM7")));
    QCOMPARE(m_reader->name(), m_a);
    // The device stays the one start() opened.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Can't set device")));
    m_reader->setDevice(nullptr);
    QVERIFY(m_reader->device());

    // The link keeps working after the refusals.
    const QByteArray frame = makeFcsFrame(makeSubframe(0x61, 8, 3));
    m_writer->write(u(frame), frame.size());
    QTRY_COMPARE(m_sink->goodFrames(), QList<QByteArray>{frame});

    QVERIFY(m_reader->close());
    QVERIFY(!m_reader->isOpen());
    // Closing an already closed controller reports false.
    QVERIFY(!m_reader->close()); // already closed
    // Once the controller is closed, the port setting is accepted again.
    QVERIFY(m_reader->setPort(9600));
}

void TestKrSerialCtrl::renamedPortIsOpenedOnRestart()
{
    // A link switch keeps the controller and only renames it: the next start
    // must open the new port, not the old one.
    QVERIFY(m_writer->close());
    QVERIFY(m_reader->close());
    // Reader and writer swap ends: the reader now listens on m_b and a local writer sends from
    // m_a.
    QVERIFY(m_reader->setName(m_b));
    QVERIFY(m_reader->start());

    // This writer is destroyed when the test returns, before cleanup() stops socat.
    KrSerialCtrl writer;
    writer.setName(m_a);
    writer.setPort(115200);
    QVERIFY(writer.start());
    const QByteArray frame = makeFcsFrame(makeSubframe(0x62, 12, 4));
    QCOMPARE(writer.write(u(frame), frame.size()), frame.size());
    QTRY_COMPARE(m_sink->goodFrames(), QList<QByteArray>{frame});
}

void TestKrSerialCtrl::writeAndCloseResults()
{
    const uchar data[2] = {1, 2};
    // A zero length writes nothing and returns 0, while a null buffer or a negative length returns
    // -1.
    QCOMPARE(m_writer->write(data, 0), 0);
    QCOMPARE(m_writer->write(nullptr, 2), -1);
    QCOMPARE(m_writer->write(data, -1), -1);

    // Text from the send buffer, up to its NUL.
    m_writer->setSendText(QByteArray("\xAB\x0E\x02\x41\x12", 5));
    QCOMPARE(m_writer->write(), 5);
    QVERIFY(m_writer->close());
    // After close, both write forms return -1 and a second close returns false.
    QCOMPARE(m_writer->write(data, 2), -1);
    QCOMPARE(m_writer->write(), -1);
    QVERIFY(!m_writer->close());

    // The request for a thread is not taken: isThread stays false.
    m_writer->setThread(true);
    QVERIFY(!m_writer->isThread());
}

void TestKrSerialCtrl::missingPortFailsToStart()
{
    KrSerialCtrl ctrl;
    ctrl.setName(m_dir.filePath(QStringLiteral("no-such-port")));
    ctrl.setPort(115200);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot open serial port")));
    QVERIFY(!ctrl.start());
    QVERIFY(!ctrl.isOpen());
    // A controller that never opened refuses writes with -1.
    QCOMPARE(ctrl.write(reinterpret_cast<const uchar *>("x"), 1), -1);

    // A baud rate the port refuses is reported, not hidden behind an open link.
    KrSerialCtrl bad;
    bad.setName(m_b);
    bad.setPort(-5);
    // Closing the writer frees m_b, so the only reason left for bad.start() to fail is the baud
    // rate of -5.
    m_writer->close();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refuses baud -5")));
    QVERIFY(!bad.start());
    QVERIFY(!bad.isOpen());
}

QTEST_GUILESS_MAIN(TestKrSerialCtrl)
#include "test_krserialctrl.moc"
