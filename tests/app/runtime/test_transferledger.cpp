// The link's ledger of the parameter-block requests in transfer: which
// subframes of a package answer one (direction, block, vehicle type), that
// an answer ends the request of every requester that had it, that the answer
// of a request opened unshared (a merge's read) is handed to nobody, that a
// request given up, of a requester gone or past its time is answered by
// nothing, that the looper hands every handler of a package the same
// answers, and that it logs each reply nobody asked for.

#include "apptestsupport.h"
#include "imsghandler.h"
#include "msglooper.h"
#include "ovlogger.h"
#include "ovtransferledger.h"

#include "krprotocolpluginfactory.h"
#include "ovfcsprotocolbase.h"
#include "simframelink.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <memory>

namespace {

// [FC][n][type|id hi][id lo][data]
QByteArray reply(int vehicle, uint id, int size = 4)
{
    QByteArray sub;
    sub.append(char(0xFC));
    sub.append(char(size + 2));
    sub.append(char((OVFcsProtocolBase::typeCodeFromVehicle(uint(vehicle)) << 4) | ((id >> 8) & 0x0F)));
    sub.append(char(id & 0xFF));
    return sub + QByteArray(size, char(0x5A));
}

// [FA][4][FC][type|id hi][id lo][status]
QByteArray ack(int vehicle, uint id, int status = 0)
{
    return wiretest::bytes({0xFA, 4, 0xFC,
                            int((OVFcsProtocolBase::typeCodeFromVehicle(uint(vehicle)) << 4) | ((id >> 8) & 0x0F)),
                            int(id & 0xFF), status});
}

// A whole frame: a leading telemetry subframe, then these.
QByteArray frameOf(const QByteArray &subframes)
{
    SimFrameLink framer;
    return framer.wrap(wiretest::bytes({0x31, 1, 0}) + subframes);
}

// The replies are read as the link reads them, with a protocol object of its
// own (any vehicle's reads every vehicle type's head). `unasked`, when given,
// receives the subframes of the parameter replies that answered nothing.
quint32 take(OvTransferLedger &ledger, const QByteArray &frame, QList<int> *unasked = nullptr)
{
    static const std::unique_ptr<KrProtocolBase> protocol(
        KrProtocolPluginFactory::instance()->createInstance(PROTOCOL_TYPE(1)));
    QVector<OvTransferLedger::Reply> replies;
    const quint32 answered =
        ledger.take(protocol.get(), reinterpret_cast<const uchar *>(frame.constData()),
                    frame.size(), unasked ? &replies : nullptr);
    for (const OvTransferLedger::Reply &r : replies)
        unasked->append(r.subframe);
    return answered;
}

// Two requesters.
const char kA = 'A';
const char kB = 'B';

// "A d 0FE 1": requester, direction (d download, u upload; capital:
// unshared, as a merge's read), block id, vehicle.
void openAll(OvTransferLedger &ledger, const QStringList &requests)
{
    for (const QString &r : requests) {
        const QStringList p = r.split(QLatin1Char(' '));
        const QString direction = p.at(1);
        ledger.open(p.at(0) == QLatin1String("A") ? &kA : &kB, p.at(2).toUInt(nullptr, 16),
                    direction.toLower() == QLatin1String("d"), p.at(3).toInt(),
                    direction == direction.toLower());
    }
}

class AnswerRecorder : public IMsgHandler
{
public:
    void onReceive(const tdu1 *, int, bool) override { ++packages; }
    void onReceiveAnswers(const tdu1 *package, int length, bool ok, quint32 a) override
    {
        answers.append(a);
        IMsgHandler::onReceiveAnswers(package, length, ok, a);
    }
    QList<quint32> answers;
    int packages = 0;
};

// A handler that looks at packages only.
class PlainHandler : public IMsgHandler
{
public:
    void onReceive(const tdu1 *, int, bool) override { ++packages; }
    int packages = 0;
};

} // namespace

class TestTransferLedger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answersOfAPackage_data();
    void answersOfAPackage();
    void requestsEndWithoutAnAnswer();
    void looperHandsEveryHandlerTheSameAnswers();
    void looperLogsRepliesNobodyAskedFor_data();
    void looperLogsRepliesNobodyAskedFor();

private:
    QTemporaryDir m_logDir;
    QString m_logPath;
};

void TestTransferLedger::initTestCase()
{
    QVERIFY(m_logDir.isValid());
    m_logPath = m_logDir.filePath(QStringLiteral("operation.log"));
    OVLogger::instance()->setFileName(m_logPath);
}

void TestTransferLedger::answersOfAPackage_data()
{
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QByteArray>("subframes"); // behind the leading one (subframe 0)
    QTest::addColumn<quint32>("answered");     // bit i: subframe i
    QTest::addColumn<int>("left");             // requests still in transfer
    QTest::addColumn<QList<int>>("unasked");   // replies that answered nothing

    const QList<int> none;
    const QList<int> first{1};
    QTest::newRow("download reply") << QStringList{"A d 0FE 1"} << reply(1, 0xFE) << 2u << 0 << none;
    QTest::newRow("acknowledgement") << QStringList{"A u 0FE 1"} << ack(1, 0xFE) << 2u << 0 << none;
    QTest::newRow("refusing acknowledgement")
        << QStringList{"A u F06 3"} << ack(3, 0xF06, 7) << 2u << 0 << none;
    QTest::newRow("acknowledgement of a download")
        << QStringList{"A d 0FE 1"} << ack(1, 0xFE) << 0u << 1 << first;
    QTest::newRow("reply of an upload") << QStringList{"A u 0FE 1"} << reply(1, 0xFE) << 0u << 1 << first;
    QTest::newRow("another vehicle type")
        << QStringList{"A d 0FE 1"} << reply(3, 0xFE) << 0u << 1 << first;
    QTest::newRow("another block") << QStringList{"A d 0FE 1"} << reply(1, 0x13) << 0u << 1 << first;
    QTest::newRow("one answer, every requester")
        << QStringList{"A d 0FE 1", "B d 0FE 1", "B d 013 1"} << reply(1, 0xFE) << 2u << 1 << none;
    QTest::newRow("two replies and a copy in one package")
        << QStringList{"A d 0FE 1", "B d 013 1"}
        << reply(1, 0xFE) + wiretest::bytes({0x40, 1, 0}) + reply(1, 0x13) + reply(1, 0xFE)
        << ((1u << 1) | (1u << 3)) << 0 << QList<int>{4};
    QByteArray cut = reply(1, 0xFE);
    cut[1] = char(uchar(cut.at(1)) + 40);
    QTest::newRow("reply past the package") << QStringList{"A d 0FE 1"} << cut << 0u << 1 << none;
    QTest::newRow("nothing in transfer") << QStringList{} << reply(1, 0xFE) << 0u << 0 << first;
    // A merge's read: the answer ends it, and is handed to nobody (nor is it
    // a reply nobody asked for) unless a shared request of the block had it
    // too.
    QTest::newRow("unshared download") << QStringList{"A D 0FE 1"} << reply(1, 0xFE) << 0u << 0 << none;
    QTest::newRow("unshared and shared download")
        << QStringList{"A D 0FE 1", "B d 0FE 1"} << reply(1, 0xFE) << 2u << 0 << none;
    QTest::newRow("unshared download, shared of another block")
        << QStringList{"A D 0FE 1", "B d 013 1"} << reply(1, 0xFE) << 0u << 1 << none;
}

void TestTransferLedger::answersOfAPackage()
{
    QFETCH(QStringList, requests);
    QFETCH(QByteArray, subframes);
    QFETCH(quint32, answered);
    QFETCH(int, left);

    QFETCH(QList<int>, unasked);

    OvTransferLedger ledger;
    openAll(ledger, requests);
    const QByteArray frame = frameOf(subframes);
    QList<int> strays;
    QCOMPARE(take(ledger, frame, &strays), answered);
    QCOMPARE(ledger.count(), left);
    QCOMPARE(strays, unasked);
    // Answered requests are over: the same package again answers nothing.
    QCOMPARE(take(ledger, frame), 0u);
}

void TestTransferLedger::requestsEndWithoutAnAnswer()
{
    OvTransferLedger ledger;
    const QByteArray frame = frameOf(reply(1, 0xFE));

    // Given up by one requester: still in transfer for the other.
    openAll(ledger, {"A d 0FE 1", "B d 0FE 1", "B u 0FE 1"});
    ledger.close(&kA, 0xFE, true, 1);
    QVERIFY(ledger.inTransfer(0xFE, true, 1));
    ledger.closeAll(&kB);
    QCOMPARE(ledger.count(), 0);
    QCOMPARE(take(ledger, frame), 0u);

    // Past its time; renewed by opening it again (margins for a busy
    // machine: each wait may overrun by a few hundred ms).
    ledger.setLifetimeMs(1000);
    openAll(ledger, {"A d 0FE 1", "B d 013 1"});
    QTest::qWait(600);
    openAll(ledger, {"A d 0FE 1"});
    QTest::qWait(600);
    QVERIFY(ledger.inTransfer(0xFE, true, 1));
    QVERIFY(!ledger.inTransfer(0x13, true, 1));
    QCOMPARE(take(ledger, frameOf(reply(1, 0x13))), 0u);
    QTest::qWait(1100);
    QCOMPARE(take(ledger, frame), 0u);
    QCOMPARE(ledger.count(), 0);

    // The link switched: nothing waits any more.
    openAll(ledger, {"A d 0FE 1", "B d 013 1"});
    ledger.clear();
    QCOMPARE(take(ledger, frame), 0u);
}

void TestTransferLedger::looperHandsEveryHandlerTheSameAnswers()
{
    MsgLooper looper;
    looper.configure(nullptr, PROTOCOL_TYPE(1), COMM_DEVICE_TYPE_UDP, nullptr, 1, nullptr, 0);
    AnswerRecorder first, second;
    PlainHandler plain;
    looper.registerHandler(&first);
    looper.registerHandler(&plain);
    looper.registerHandler(&second);
    looper.transfers.open(&kA, 0xFE, true, 1);

    const QByteArray frame = frameOf(reply(1, 0xFE));
    looper.dispatchPackage(frame, true);
    looper.dispatchPackage(frame, true); // a second copy
    // A frame that failed its check answers nothing and leaves the request.
    looper.transfers.open(&kA, 0xFE, true, 1);
    looper.dispatchPackage(frame, false);
    QCOMPARE(first.answers, (QList<quint32>{2u, 0u, 0u}));
    QCOMPARE(second.answers, first.answers);
    QCOMPARE(first.packages, 3);
    QCOMPARE(plain.packages, 3);
    QVERIFY(looper.transfers.inTransfer(0xFE, true, 1));
    looper.unregisterHandler(&first);
    looper.unregisterHandler(&plain);
    looper.unregisterHandler(&second);
}

void TestTransferLedger::looperLogsRepliesNobodyAskedFor_data()
{
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QByteArray>("subframes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<quint32>("answered");
    QTest::addColumn<QStringList>("lines");

    // Written out once here; the other suites use apptest::strayReplyLine().
    const QString stray = QStringLiteral("Passed over a reply nobody asked for: ");
    QTest::newRow("download nobody asked for")
        << QStringList{} << reply(1, 0xD7) << true << 0u
        << QStringList{stray + QStringLiteral("download of 0X00D7")};
    QTest::newRow("acknowledgement nobody asked for")
        << QStringList{"A d 0D7 1"} << ack(1, 0xD7) << true << 0u
        << QStringList{stray + QStringLiteral("upload acknowledgement of 0X00D7")};
    QTest::newRow("another vehicle type's reply")
        << QStringList{"A d 0D7 1"} << reply(3, 0xD7) << true << 0u
        << QStringList{apptest::strayReplyLine(0xD7)};
    QTest::newRow("two in one package, beside telemetry")
        << QStringList{"A d 0FE 1"}
        << reply(1, 0xD7) + wiretest::bytes({0x40, 1, 0}) + reply(1, 0xFE) + ack(1, 0xF06)
        << true << (1u << 3)
        << QStringList{apptest::strayReplyLine(0xD7), apptest::strayReplyLine(0xF06, false)};
    QTest::newRow("answered") << QStringList{"A d 0D7 1"} << reply(1, 0xD7) << true << 2u << QStringList{};
    QTest::newRow("a merge's own read") << QStringList{"A D 0D7 1"} << reply(1, 0xD7) << true << 0u
                                        << QStringList{};
    QTest::newRow("frame that failed its check")
        << QStringList{} << reply(1, 0xD7) << false << 0u << QStringList{};
    QTest::newRow("telemetry only") << QStringList{} << wiretest::bytes({0x40, 1, 0}) << true << 0u
                                    << QStringList{};
}

void TestTransferLedger::looperLogsRepliesNobodyAskedFor()
{
    QFETCH(QStringList, requests);
    QFETCH(QByteArray, subframes);
    QFETCH(bool, ok);
    QFETCH(quint32, answered);
    QFETCH(QStringList, lines);

    MsgLooper looper;
    looper.configure(nullptr, PROTOCOL_TYPE(1), COMM_DEVICE_TYPE_UDP, nullptr, 1, nullptr, 0);
    AnswerRecorder first, second;
    looper.registerHandler(&first);
    looper.registerHandler(&second);
    openAll(looper.transfers, requests);
    const qint64 logStart = QFileInfo(m_logPath).size();

    looper.dispatchPackage(frameOf(subframes), ok);
    QCOMPARE(first.answers, QList<quint32>{answered});
    QCOMPARE(second.answers, first.answers);
    // One line per reply, however many handlers heard the package.
    QStringList logged;
    QFile log(m_logPath);
    if (log.open(QIODevice::ReadOnly)) {
        log.seek(qMax<qint64>(0, logStart));
        for (const QByteArray &line : log.readAll().split('\n')) {
            const int at = line.indexOf("> ");
            if (at >= 0)
                logged.append(QString::fromLatin1(line.mid(at + 2)).trimmed());
        }
    }
    QCOMPARE(logged, lines);
    looper.unregisterHandler(&first);
    looper.unregisterHandler(&second);
}

QTEST_GUILESS_MAIN(TestTransferLedger)
#include "test_transferledger.moc"
