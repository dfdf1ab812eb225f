// The port helper the suites hand the station its ports with, played by real
// processes: this program run again as a claimer ("--claim N" claims N ports
// and prints them; "--try PORT" claims that one and prints "claimed" or
// "refused"; each holds what it claimed until its standard input closes;
// "--uid UID" before them plays another account: run as root, the claimer
// takes that user and group id first).

#include "testports.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QSet>
#include <QtNetwork/QUdpSocket>
#include <QtTest/QtTest>

#include <cstdio>
#include <memory>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// The account a claimer plays another one with: "nobody".
uid_t otherAccount()
{
    const passwd *user = ::getpwnam("nobody");
    return user ? user->pw_uid : 65534;
}

// A claimer: this program in its claiming role.
class Claimer
{
public:
    // `locks` empty: the set of port locks every test process shares.
    // `uid` >= 0: run as that account.
    Claimer(const QStringList &arguments, const QString &locks = QString(), int uid = -1)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!locks.isEmpty())
            env.insert(QStringLiteral("GNC_TEST_PORT_LOCK"), locks);
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList all = arguments;
        if (uid >= 0)
            all = QStringList{QStringLiteral("--uid"), QString::number(uid)} + all;
        process.start(QCoreApplication::applicationFilePath(), all);
    }
    ~Claimer() { end(); }

    // The next `n` lines it prints; fewer when it fails or is too slow.
    QStringList lines(int n, int ms = 30000)
    {
        QElapsedTimer clock;
        clock.start();
        while (m_lines.size() < n && clock.elapsed() < ms) {
            while (process.canReadLine())
                m_lines << QString::fromLatin1(process.readLine()).trimmed();
            if (m_lines.size() < n && !process.waitForReadyRead(100)
                && process.state() == QProcess::NotRunning) {
                while (process.canReadLine())
                    m_lines << QString::fromLatin1(process.readLine()).trimmed();
                break;
            }
        }
        const QStringList out = m_lines.mid(0, n);
        m_lines = m_lines.mid(out.size());
        return out;
    }
    QString line() { return lines(1).value(0); }

    // Lets it go: it ends, and the kernel drops its locks.
    bool end()
    {
        if (process.state() == QProcess::NotRunning)
            return true;
        process.closeWriteChannel();
        if (process.waitForFinished(10000))
            return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        process.kill();
        process.waitForFinished(5000);
        return false;
    }

    QProcess process;

private:
    QStringList m_lines;
};

// The claiming role: prints what it claimed, then holds it until its
// standard input closes.
int runClaimer(QStringList args)
{
    if (args.size() == 5 && args.at(1) == QLatin1String("--uid")) {
        bool ok = false;
        const uid_t id = uid_t(args.at(2).toUInt(&ok));
        const passwd *user = ok ? ::getpwuid(id) : nullptr;
        if (!user || ::setgroups(0, nullptr) != 0 || ::setgid(user->pw_gid) != 0 || ::setuid(id) != 0)
            return 3;
        args.erase(args.begin() + 1, args.begin() + 3);
    }
    if (args.size() != 3)
        return 2;
    if (args.at(1) == QLatin1String("--claim")) {
        const int n = args.at(2).toInt();
        for (int i = 0; i < n; ++i)
            std::printf("%u\n", unsigned(testports::claimUdpPort()));
    } else if (args.at(1) == QLatin1String("--try")) {
        std::printf("%s\n", testports::claimUdpPort(quint16(args.at(2).toUInt())) ? "claimed"
                                                                                 : "refused");
    } else {
        return 2;
    }
    std::fflush(stdout);
    char buffer[64];
    while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
    }
    return 0;
}

// Another account is played only by root.
bool canPlayAnotherAccount()
{
    return ::geteuid() == 0;
}

} // namespace

class TestTestPorts : public QObject
{
    Q_OBJECT

private slots:
    void claimsOfProcessesAtOnceNeverMeet_data();
    void claimsOfProcessesAtOnceNeverMeet();
    void claimedPortIsRefusedUntilItsHolderEnds_data();
    void claimedPortIsRefusedUntilItsHolderEnds();
};

void TestTestPorts::claimsOfProcessesAtOnceNeverMeet_data()
{
    QTest::addColumn<int>("processes");
    QTest::addColumn<int>("ports"); // each
    QTest::addColumn<bool>("mixed"); // every second claimer of another account
    QTest::newRow("2 x 1") << 2 << 1 << false;
    QTest::newRow("8 x 25") << 8 << 25 << false;
    QTest::newRow("24 x 40") << 24 << 40 << false;
    QTest::newRow("2 x 1, two accounts") << 2 << 1 << true;
    QTest::newRow("24 x 40, two accounts") << 24 << 40 << true;
}

void TestTestPorts::claimsOfProcessesAtOnceNeverMeet()
{
    QFETCH(int, processes);
    QFETCH(int, ports);
    QFETCH(bool, mixed);
    if (mixed && !canPlayAnotherAccount())
        QSKIP("another account is played only when the suite runs as root");

    std::vector<std::unique_ptr<Claimer>> claimers;
    for (int i = 0; i < processes; ++i)
        claimers.push_back(std::make_unique<Claimer>(
            QStringList{QStringLiteral("--claim"), QString::number(ports)}, QString(),
            mixed && i % 2 ? int(otherAccount()) : -1));

    int first = 0;
    int last = 0;
    testports::ephemeralRange(&first, &last);
    QHash<quint16, int> owner;
    for (int i = 0; i < processes; ++i) {
        const QStringList got = claimers[i]->lines(ports);
        QCOMPARE(got.size(), ports);
        for (const QString &text : got) {
            const quint16 port = quint16(text.toUInt());
            QVERIFY2(port >= 1024, qPrintable(text));
            // No bind to port 0 can be given it.
            QVERIFY2(port < first || port > last, qPrintable(text));
            QVERIFY2(!owner.contains(port), qPrintable(QStringLiteral("port %1 went to claimers %2 and %3")
                                                           .arg(port)
                                                           .arg(owner.value(port))
                                                           .arg(i)));
            owner.insert(port, i);
        }
    }
    // Nor to this process, while they hold them.
    for (auto it = owner.constBegin(); it != owner.constEnd(); ++it)
        QVERIFY2(!testports::claimUdpPort(it.key()), qPrintable(QString::number(it.key())));
    for (auto &claimer : claimers)
        QVERIFY(claimer->end());
}

void TestTestPorts::claimedPortIsRefusedUntilItsHolderEnds_data()
{
    QTest::addColumn<bool>("byProcess"); // held by another claimer, or bound by this process
    QTest::addColumn<bool>("holderOther"); // the holder of another account
    QTest::addColumn<bool>("contenderOther"); // the contenders of another account
    QTest::newRow("claimed by another process") << true << false << false;
    QTest::newRow("claimed by a process of another account") << true << true << false;
    QTest::newRow("claimed, then tried by another account") << true << false << true;
    QTest::newRow("bound by a program that claims nothing") << false << false << false;
}

void TestTestPorts::claimedPortIsRefusedUntilItsHolderEnds()
{
    QFETCH(bool, byProcess);
    QFETCH(bool, holderOther);
    QFETCH(bool, contenderOther);
    if ((holderOther || contenderOther) && !canPlayAnotherAccount())
        QSKIP("another account is played only when the suite runs as root");
    const int holderUid = holderOther ? int(otherAccount()) : -1;
    const int contenderUid = contenderOther ? int(otherAccount()) : -1;

    // This process holds the port in the set of locks every suite shares,
    // so no suite running beside touches it; the claimers meet in a set of
    // their own.
    const quint16 port = testports::claimUdpPort();
    QVERIFY(!testports::claimUdpPort(port)); // never twice to one process
    const QString locks = QStringLiteral("gnc-test-ports-suite-%1-%2")
                              .arg(QCoreApplication::applicationPid())
                              .arg(port);
    const QStringList tryPort{QStringLiteral("--try"), QString::number(port)};

    std::unique_ptr<Claimer> holder;
    QUdpSocket socket;
    if (byProcess) {
        holder = std::make_unique<Claimer>(tryPort, locks, holderUid);
        QCOMPARE(holder->line(), QStringLiteral("claimed"));
    } else {
        QVERIFY(socket.bind(QHostAddress::Any, port, QAbstractSocket::DontShareAddress));
    }

    Claimer contender(tryPort, locks, contenderUid);
    QCOMPARE(contender.line(), QStringLiteral("refused"));
    QVERIFY(contender.end());

    if (holder)
        QVERIFY(holder->end());
    else
        socket.close();
    Claimer next(tryPort, locks, contenderUid);
    QCOMPARE(next.line(), QStringLiteral("claimed"));
    QVERIFY(next.end());
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 1
        && (args.at(1) == QLatin1String("--claim") || args.at(1) == QLatin1String("--try")
            || args.at(1) == QLatin1String("--uid")))
        return runClaimer(args);
    TestTestPorts test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_testports.moc"
