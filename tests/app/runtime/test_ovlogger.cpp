// Operation logger: line format, levels, long messages written whole over
// several lines, lazy opening with its folder chain and truncation, UTC
// stamps, and whole lines from many threads.
#include "ovlogger.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <ctime>
#include <thread>
#include <vector>

namespace {

// A logger of its own for each test (the process-wide one keeps its file).
class TestLogger final : public OVLogger
{
};

// A file that cannot be opened reads as empty, so a missing log fails the content checks that
// follow.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Splits a log into its lines; each must end in one line feed.
QList<QByteArray> lines(const QByteArray &log)
{
    // Splitting "a\nb\n" gives "a", "b" and an empty part; dropping that last empty part leaves
    // two lines, while a log without its final line feed keeps its unfinished last line.
    QList<QByteArray> out = log.split('\n');
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

// Groups: 1 the 23-character stamp, 2 direction S or R, 3 the level letter, 4 the message; the
// stamp's length is why the tests read the prefix end at offset 23.
const QRegularExpression kLine(QStringLiteral(
    "^(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}):<([SR]):([DIWEF])> (.*)$"));

} // namespace

// Each test uses its own TestLogger on a file under m_tmp, so only processWideInstance touches
// OVLogger::instance().
class TestOVLogger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void levelsAndDirection_data();
    void levelsAndDirection();
    void formatsPrintfStyle();
    void longMessageIsWrittenWhole_data();
    void longMessageIsWrittenWhole();
    void nameWithoutSeparatorNeverWrites();
    void createsFolderChainAndTruncates();
    void failedOpenIsRetriedOnNextLine();
    void nameChangeKeepsOpenFile();
    void timeStampLocalOrUtc_data();
    void timeStampLocalOrUtc();
    void linesFromManyThreadsStayWhole();
    void processWideInstance();

private:
    // Lives through the whole run; each test uses its own path beneath it.
    QTemporaryDir m_tmp;
};

void TestOVLogger::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    // A zone eight hours east of UTC, so local and UTC stamps differ.
    qputenv("TZ", "CST-8");
    // tzset() makes the C runtime read the new TZ before any local stamp is made.
    tzset();
}

void TestOVLogger::levelsAndDirection_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("send");
    QTest::addColumn<QString>("prefixEnd"); // empty: nothing written

    // Debug writes nothing in either direction; every other level writes one line whose prefix
    // ends in its direction and level letter.
    QTest::newRow("debug S") << int(OVLogger::Debug) << true << QString();
    QTest::newRow("debug R") << int(OVLogger::Debug) << false << QString();
    QTest::newRow("info S") << int(OVLogger::Info) << true << QStringLiteral(":<S:I> ");
    QTest::newRow("info R") << int(OVLogger::Info) << false << QStringLiteral(":<R:I> ");
    QTest::newRow("warn S") << int(OVLogger::Warning) << true << QStringLiteral(":<S:W> ");
    QTest::newRow("error R") << int(OVLogger::Error) << false << QStringLiteral(":<R:E> ");
    QTest::newRow("fatal S") << int(OVLogger::Fatal) << true << QStringLiteral(":<S:F> ");
    QTest::newRow("fatal R") << int(OVLogger::Fatal) << false << QStringLiteral(":<R:F> ");
}

void TestOVLogger::levelsAndDirection()
{
    QFETCH(int, level);
    QFETCH(bool, send);
    QFETCH(QString, prefixEnd);

    // One file per row, named after its tag, e.g. "levels/info S.log".
    const QString path = m_tmp.filePath(QStringLiteral("levels/%1.log").arg(QTest::currentDataTag()));
    TestLogger log;
    log.setFileName(path);
    QCOMPARE(log.fileName(), path);

    switch (level) {
    case OVLogger::Debug: log.debug(send, "message %d", 1); break;
    case OVLogger::Info: log.info(send, "message %d", 1); break;
    case OVLogger::Warning: log.warn(send, "message %d", 1); break;
    case OVLogger::Error: log.error(send, "message %d", 1); break;
    case OVLogger::Fatal: log.fatal(send, "message %d", 1); break;
    }

    if (prefixEnd.isEmpty()) {
        // Not even the file exists, as it is opened only when a line is written.
        QVERIFY(!QFile::exists(path));
        return;
    }
    const QByteArray written = readAll(path);
    QVERIFY(written.endsWith("message 1\n"));
    QCOMPARE(written.count('\n'), 1);
    QVERIFY(!written.contains('\r'));
    // The 7 bytes after the 23-byte stamp, e.g. ":<S:W> ".
    QCOMPARE(written.mid(23, prefixEnd.size()), prefixEnd.toLatin1());
    QVERIFY(kLine.match(QString::fromUtf8(written.chopped(1))).hasMatch());
}

void TestOVLogger::formatsPrintfStyle()
{
    const QString path = m_tmp.filePath(QStringLiteral("printf.log"));
    TestLogger log;
    log.setFileName(path);
    log.info(true, "Download %s parameter[%s]", "Compass Type", "Manual");
    // Debug is dropped whatever the direction.
    log.debug(true, "not written");
    // %.1f of 2.25 gives "2.2", as the expected line shows, and UTF-8 bytes passed through %s come
    // out unchanged.
    log.fatal(false, "%d%% of %u blocks, %.1f s, %s", 50, 8u, 2.25, "\xe6\x88\x90\xe5\x8a\x9f");

    const QList<QByteArray> got = lines(readAll(path));
    QCOMPARE(got.size(), 2);
    QVERIFY(got[0].endsWith(":<S:I> Download Compass Type parameter[Manual]"));
    QVERIFY(got[1].endsWith(":<R:F> 50% of 8 blocks, 2.2 s, \xe6\x88\x90\xe5\x8a\x9f"));
}

namespace {

// Block names as the export's line lists them, of several lengths, with
// spaces, colons and brackets inside.
QByteArray blockName(int n)
{
    static const char *const titles[] = {
        "Flight %1: Inner loop",
        "Output channel %1 (0x00D1)",
        "Multirotor track control %1",
        "Fixed-wing airspeed to pitch control %1 (0x0186)",
        "Basic: Camera %1",
        "GPS loss protection %1",
    };
    // 7 is 1 modulo 6, so this is titles[n % 6], e.g. n = 8 gives "Multirotor track control 8".
    return QString::fromLatin1(titles[(n * 7) % 6]).arg(n).toUtf8();
}

QByteArray nameList(int count, const QByteArray &separator)
{
    QByteArrayList names;
    for (int n = 0; n < count; ++n)
        names << blockName(n);
    return names.join(separator);
}

// Where a name of a list begins: after each "; ", what the log joins the
// names of a list with (a name may hold ", " itself).
QList<int> nameStarts(const QByteArray &message)
{
    // For "ab; cd" the start is 4, the index after "; "; a message ending in "; " gets a start
    // equal to its size.
    QList<int> starts;
    for (int at = 2; at <= message.size(); ++at) {
        if (message.at(at - 1) == ' ' && message.at(at - 2) == ';')
            starts << at;
    }
    return starts;
}

} // namespace

void TestOVLogger::longMessageIsWrittenWhole_data()
{
    QTest::addColumn<QByteArray>("message");
    // Bytes of the message on each line; empty where only the names decide.
    QTest::addColumn<QList<int>>("chunks");

    // The prefix is 30 bytes: 23 for the time, then ":<S:I> ". A line holds
    // 4094 bytes before its line feed, so 4064 of the message on the first
    // line and 4060 on each line after it, behind its "... ".
    const int room = OVLogger::LineLimit - 30;
    // So LineLimit is 4094.
    QCOMPARE(room, 4064);
    const int next = room - 4;
    const QByteArray x(room, 'x');
    const QByteArray cheng("\xe6\x88\x90"); // three bytes
    const QByteArray smile("\xf0\x9f\x98\x80"); // four bytes
    // 29 bytes a name with its separator: 140 of them fill 4060 bytes.
    QByteArray uniform;
    // 141 names make 4089 bytes, so the list runs past room.
    for (int n = 1; n <= 141; ++n)
        uniform += QByteArray("Output channel ") + QByteArray::number(n).rightJustified(3, '0')
                   + " (0x" + QByteArray::number(0x100 + n, 16).toUpper().rightJustified(4, '0')
                   + "); ";
    QCOMPARE(uniform.left(29), QByteArray("Output channel 001 (0x0101); "));

    QTest::newRow("short") << QByteArray(100, 'x') << QList<int>{100};
    QTest::newRow("exactly the limit") << x << QList<int>{room};
    QTest::newRow("one past the limit") << x + 'y' << QList<int>{room, 1};
    // 3 × 4064 + 17 = 12209 bytes: 4064, then 4060 twice, leaving 25.
    QTest::newRow("several times the limit, no space")
        << x + x + x + QByteArray(17, 'z') << QList<int>{room, next, next, 25};
    // 140 whole names are 4060 bytes, and 4 more of the 141st end exactly at room, so one line
    // holds it all.
    QTest::newRow("list exactly at the limit") << uniform.left(room) << QList<int>{room};
    // At 4065 bytes the first line ends after the 140th "; ", at 4060, and "Outpu" goes on.
    QTest::newRow("list one byte past the limit")
        << uniform.left(room + 1) << QList<int>{140 * 29, 5};
    // The "; " ends at byte 4064, so the first line is full and "b" follows.
    QTest::newRow("separator ending the room")
        << QByteArray(room - 2, 'n') + "; b" << QList<int>{room, 1};
    // The space is byte 4065, so the next name's start lies beyond room, no separator fits, and
    // the line breaks plainly at room, leaving " b".
    QTest::newRow("separator one byte past the room")
        << QByteArray(room - 1, 'n') + "; b" << QList<int>{room, 2};

    // Lists of names: every line but the last ends after the last
    // separator that fits, so no name is split.
    QTest::newRow("names after \"; \"") << nameList(300, "; ") << QList<int>();
    QCOMPARE(QByteArray(OVLogger::ListSeparator), QByteArray("; "));
    // A name holding ", " whose comma would end the room: the line ends
    // after the "; " before the name, which goes whole onto the next line.
    const QByteArray landing("Advanced: Take-off and landing: Landing, extended (0x009E)");
    // The ", " inside the name ends exactly at room, while the name itself begins at
    // beforeLanding; the second line is the name plus "; end".
    const int beforeLanding = room - int(landing.indexOf(", ")) - 2;
    QTest::newRow("name holding \", \" across the limit")
        << QByteArray(beforeLanding - 2, 'n') + "; " + landing + "; end"
        << QList<int>{beforeLanding, int(landing.size()) + 5};
    QTest::newRow("names holding \", \" throughout")
        << (landing + "; Take-off, extended (0x009D); Landing, engine (0x00A1); ").repeated(120)
        << QList<int>();
    QTest::newRow("export line")
        << "Exported without values (never read, or holding a value the file has no form for)["
               + nameList(400, "; ") + ']'
        << QList<int>();
    const QStringList chineseTitles = {
        QStringLiteral("\u98de\u884c %1\uff1a\u5185\u73af"),           // flight 1: inner loop
        QStringLiteral("\u8f93\u51fa\u901a\u9053 %1 (0x00D1)"),         // output channel
        QStringLiteral("\u591a\u65cb\u7ffc \u822a\u8ff9\u63a7\u5236 %1"), // multirotor track control
        QStringLiteral("\u6210\u529f %1"),
    };
    QByteArrayList chinese;
    for (int n = 0; n < 600; ++n)
        chinese << chineseTitles.at((n * 7) % 4).arg(n).toUtf8();
    QTest::newRow("Chinese names after \"; \"") << chinese.join("; ") << QList<int>();

    // A name longer than a line begins a line of its own and goes on over
    // the next ones: after a space, else between characters.
    QByteArray longName = QByteArray("abcdefghi ").repeated(500);
    // 500 words of 10 bytes without the last space: 4999 bytes.
    longName.chop(1);
    QTest::newRow("name longer than the room, with spaces")
        << "short; " + longName + "; end" << QList<int>{7, next, 944};
    QTest::newRow("name longer than the room, no space")
        << "a; " + QByteArray(5000, 'x') + ", b" << QList<int>{3, next, 943};
    QTest::newRow("words") << QByteArray("abcdefghi ").repeated(1000)
                           << QList<int>{4060, 4060, 1880};
    QTest::newRow("a space early in the room is not taken")
        << QByteArray(100, 'x') + ' ' + QByteArray(5000, 'x') << QList<int>{room, 5101 - room};
    QTest::newRow("3-byte character across the limit")
        << x.left(room - 1) + cheng + "yy" << QList<int>{room - 1, 5};
    QTest::newRow("4-byte character ending at the limit")
        << x.left(room - 4) + smile + 'y' << QList<int>{room, 1};
    QTest::newRow("4-byte character one byte past the limit")
        << x.left(room - 3) + smile << QList<int>{room - 3, 4};
    QTest::newRow("3-byte character across a continuation's limit")
        << x + x.left(next - 2) + cheng << QList<int>{room, next - 2, 3};
    // 3000 characters are 9000 bytes: 4062 is the most whole characters within 4064, 4059 within
    // 4060, leaving 879.
    QTest::newRow("Chinese throughout") << cheng.repeated(3000) << QList<int>{4062, 4059, 879};
}

void TestOVLogger::longMessageIsWrittenWhole()
{
    QFETCH(QByteArray, message);
    QFETCH(QList<int>, chunks);

    static int row = 0; // the tags hold quotes and separators
    const QString path = m_tmp.filePath(QStringLiteral("long/%1.log").arg(++row));
    TestLogger log;
    log.setFileName(path);
    // Passing the message as a %s argument keeps its bytes from being read as a format.
    log.warn(true, "%s", message.constData());
    // A following line shows the long message is finished before the next one begins.
    log.info(false, "next");

    QList<QByteArray> got = lines(readAll(path));
    QVERIFY(got.size() >= 2);
    // Removing "next" leaves only the lines of the long message.
    QVERIFY(got.takeLast().endsWith(":<R:I> next"));
    if (!chunks.isEmpty())
        QCOMPARE(got.size(), chunks.size());
    else
        QVERIFY2(got.size() >= 3, "the list should take three lines or more");

    const QList<int> starts = nameStarts(message);
    QByteArray whole;
    for (int i = 0; i < got.size(); ++i) {
        const QByteArray &line = got.at(i);
        // LineLimit bounds each line without its line feed: 4094 bytes.
        QVERIFY2(line.size() <= OVLogger::LineLimit, qPrintable(QString::number(line.size())));
        // Every line a whole one, of the same moment, direction and level.
        QCOMPARE(line.left(30), got.at(0).left(30));
        QCOMPARE(line.mid(23, 7), QByteArray(":<S:W> "));
        QByteArray body = line.mid(30);
        // The first line as it was; every line after it says it continues.
        if (i > 0) {
            QVERIFY2(body.startsWith("... "), body.left(40).constData());
            body.remove(0, 4);
        }
        if (!chunks.isEmpty())
            QCOMPARE(body.size(), chunks.at(i));
        // Decoding to QString replaces a cut character, so a byte-exact round trip shows each line
        // holds whole characters.
        QCOMPARE(QString::fromUtf8(body).toUtf8(), body); // whole characters

        // A line that ends before the message does, ends after the last
        // separator that fits in it, when one does.
        const int begin = whole.size();
        const int end = begin + body.size();
        // 4064 on the first line, 4060 behind "... ".
        const int room = OVLogger::LineLimit - 30 - (i > 0 ? 4 : 0);
        int lastFitting = -1;
        // The last name start after this line's beginning that still fits within its room.
        for (int at : starts) {
            if (at > begin && at <= begin + room)
                lastFitting = at;
        }
        if (end < message.size() && lastFitting >= 0)
            QVERIFY2(end == lastFitting,
                     qPrintable(QStringLiteral("line %1 ends at %2 in \"%3\", not after the separator at %4")
                                    .arg(i)
                                    .arg(end)
                                    .arg(QString::fromUtf8(message.mid(end - 20, 40)))
                                    .arg(lastFitting)));
        whole += body;
    }
    // Joined without their "... ", the bodies give back the message, nothing lost or added.
    QCOMPARE(whole, message);
    QVERIFY(!got.at(0).mid(30).startsWith("... "));
    QVERIFY(kLine.match(QString::fromUtf8(got.at(0))).hasMatch());
}

void TestOVLogger::nameWithoutSeparatorNeverWrites()
{
    QTemporaryDir cwd;
    QVERIFY(cwd.isValid());
    const QString previous = QDir::currentPath();
    // Working in an empty temporary folder, any file made from a bare or missing name would show
    // up there.
    QVERIFY(QDir::setCurrent(cwd.path()));

    TestLogger unnamed;
    unnamed.info(true, "no name yet");

    TestLogger bare;
    bare.setFileName(QStringLiteral("operation.log"));
    bare.info(true, "one");
    bare.fatal(false, "two");

    // Restored before the check below, whose failure would return from the test.
    QDir::setCurrent(previous);
    QVERIFY(QDir(cwd.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void TestOVLogger::createsFolderChainAndTruncates()
{
    const QString path = m_tmp.filePath(QStringLiteral("a/b/c/op.log"));
    QVERIFY(QDir().mkpath(m_tmp.filePath(QStringLiteral("a"))));
    {
        // A file of the same name left over from before.
        QVERIFY(QDir().mkpath(m_tmp.filePath(QStringLiteral("a/b/c"))));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old content\nold content\n");
    }

    TestLogger log;
    log.setFileName(path);
    QVERIFY(readAll(path).startsWith("old content")); // opened only when a line is written
    // The first line truncates the old file: two lines afterwards, neither of them old content.
    log.info(true, "first");
    log.info(true, "second");
    const QList<QByteArray> got = lines(readAll(path));
    QCOMPARE(got.size(), 2);
    QVERIFY(got[0].endsWith("> first"));
    QVERIFY(got[1].endsWith("> second"));

    const QString fresh = m_tmp.filePath(QStringLiteral("x/y/z/op.log"));
    TestLogger other;
    other.setFileName(fresh);
    // Writing to x/y/z/op.log makes all three missing folders.
    other.warn(false, "made the folders");
    QVERIFY(QFileInfo(m_tmp.filePath(QStringLiteral("x/y/z"))).isDir());
    QCOMPARE(lines(readAll(fresh)).size(), 1);
}

void TestOVLogger::failedOpenIsRetriedOnNextLine()
{
    // A plain file stands where the folder should be, so the folder cannot be made.
    const QString blocker = m_tmp.filePath(QStringLiteral("blocker"));
    {
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QString path = blocker + QStringLiteral("/logs/op.log");
    TestLogger log;
    log.setFileName(path);
    // The folder cannot be made under a plain file, so this line is lost, not kept for later.
    log.info(true, "dropped");
    QVERIFY(!QFile::exists(path));

    QVERIFY(QFile::remove(blocker));
    // With the blocker gone the folders can be made, and only this line is in the file.
    log.info(true, "kept");
    const QList<QByteArray> got = lines(readAll(path));
    QCOMPARE(got.size(), 1);
    QVERIFY(got[0].endsWith("> kept"));
}

void TestOVLogger::nameChangeKeepsOpenFile()
{
    const QString first = m_tmp.filePath(QStringLiteral("keep/first.log"));
    const QString second = m_tmp.filePath(QStringLiteral("keep/second.log"));
    TestLogger log;
    log.setFileName(first);
    log.info(true, "one");
    // The new name is reported at once but the open file is kept, so "two" goes to first.log and
    // second.log is never made.
    log.setFileName(second);
    QCOMPARE(log.fileName(), second);
    log.info(true, "two");

    QCOMPARE(lines(readAll(first)).size(), 2);
    QVERIFY(!QFile::exists(second));
}

void TestOVLogger::timeStampLocalOrUtc_data()
{
    QTest::addColumn<bool>("utc");
    QTest::newRow("local") << false;
    QTest::newRow("utc") << true;
}

void TestOVLogger::timeStampLocalOrUtc()
{
    QFETCH(bool, utc);
    const QString path = m_tmp.filePath(QStringLiteral("stamp-%1.log").arg(utc));
    TestLogger log;
    log.setFileName(path);
    log.setUseUtc(utc);

    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    log.info(true, "stamped");
    const qint64 after = QDateTime::currentMSecsSinceEpoch();

    const QList<QByteArray> got = lines(readAll(path));
    QCOMPARE(got.size(), 1);
    const QRegularExpressionMatch m = kLine.match(QString::fromUtf8(got[0]));
    QVERIFY(m.hasMatch());
    // The parsed stamp has no zone; setTimeSpec says which to read it in, and reading in the wrong
    // one would be 8 hours off under CST-8, far outside [before, after].
    QDateTime stamp = QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    QVERIFY(stamp.isValid());
    stamp.setTimeSpec(utc ? Qt::UTC : Qt::LocalTime);
    const qint64 at = stamp.toMSecsSinceEpoch();
    QVERIFY2(at >= before && at <= after,
             qPrintable(QStringLiteral("stamp %1 outside [%2, %3]").arg(at).arg(before).arg(after)));
}

void TestOVLogger::linesFromManyThreadsStayWhole()
{
    const QString path = m_tmp.filePath(QStringLiteral("threads/op.log"));
    TestLogger log;
    log.setFileName(path);

    const int threadCount = 8;
    // 12000 lines, bodies 0 to 299 bytes long, alternating fatal and info, with the direction from
    // the thread's parity.
    const int linesPerThread = 1500;
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&log, t] {
            for (int n = 0; n < linesPerThread; ++n) {
                const QByteArray body((n * 37) % 300, char('a' + t));
                if (n % 2)
                    log.info(t % 2 == 0, "t=%d n=%d len=%d %s", t, n, body.size(), body.constData());
                else
                    log.fatal(t % 2 == 0, "t=%d n=%d len=%d %s", t, n, body.size(), body.constData());
            }
        });
    }
    for (std::thread &th : threads)
        th.join();

    const QList<QByteArray> got = lines(readAll(path));
    // The count shows no line was split or merged with another.
    QCOMPARE(got.size(), threadCount * linesPerThread);

    const QRegularExpression body(QStringLiteral("^t=(\\d+) n=(\\d+) len=(\\d+) ([a-z]*)$"));
    QVector<QVector<int>> seen(threadCount, QVector<int>(linesPerThread, 0));
    for (const QByteArray &line : got) {
        // The bodies are ASCII letters, so Latin-1 reads them as written.
        const QRegularExpressionMatch m = kLine.match(QString::fromLatin1(line));
        QVERIFY2(m.hasMatch(), line.left(200).constData());
        const QRegularExpressionMatch b = body.match(m.captured(4));
        QVERIFY2(b.hasMatch(), line.left(200).constData());
        const int t = b.captured(1).toInt();
        const int n = b.captured(2).toInt();
        QVERIFY(t >= 0 && t < threadCount && n >= 0 && n < linesPerThread);
        QCOMPARE(m.captured(2), QString(t % 2 == 0 ? "S" : "R"));
        QCOMPARE(m.captured(3), QString(n % 2 ? "I" : "F"));
        QCOMPARE(b.captured(3).toInt(), (n * 37) % 300);
        // Every letter from its own thread, so no two threads' bytes mix within a line.
        QCOMPARE(b.captured(4), QString((n * 37) % 300, QChar('a' + t)));
        ++seen[t][n];
    }
    for (int t = 0; t < threadCount; ++t)
        QVERIFY(!seen[t].contains(0) && !seen[t].contains(2));
}

void TestOVLogger::processWideInstance()
{
    OVLogger *log = OVLogger::instance();
    QVERIFY(log);
    QCOMPARE(OVLogger::instance(), log);
    // No name yet: no test above sets one on the process-wide instance.
    QVERIFY(log->fileName().isEmpty());
    log->info(true, "dropped without a name"); // nothing to open, nothing fails

    const QString path = m_tmp.filePath(QStringLiteral("instance/op.log"));
    // Once named, the same instance writes.
    log->setFileName(path);
    log->info(true, "kept");
    QCOMPARE(lines(readAll(path)).size(), 1);
}

QTEST_GUILESS_MAIN(TestOVLogger)
#include "test_ovlogger.moc"
