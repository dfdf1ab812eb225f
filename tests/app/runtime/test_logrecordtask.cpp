/*
 * Tests a recorder thread that turns packages into fixed-size records and writes them into
 * numbered, rotating log files under log/RM of the working folder. buildRecord and airframeTag are
 * tested directly. Everything else goes through record(), which configures vehicle type, size
 * limit and file count, starts the thread, queues packages to onReadCopyedData and queues
 * stopRecord() behind them. The tests check the name pattern Orvane_<tag>_Rm-<14 digits>_<n>.log,
 * rotation to a bounded count, continuation of an existing set, that foreign files are untouched,
 * and that deleting a running task still leaves its records on disk. init() moves the working
 * folder into a fresh temporary folder and cleanup() moves it back.
 */
#include "logrecordtask.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopedPointer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <atomic>

namespace {

// Every byte differs, so the byte order of the time field shows: tail() writes 08 07 06 05 04 03
// 02 01.
const qint64 kTime = 0x0102030405060708LL;
// A 14-digit stamp for the pre-existing files. The new file is told apart by not containing it.
const char kOldStamp[] = "20240305140211";

// A package of L + 3 bytes: header AB 0E, the length byte L, then `fill`.
QByteArray package(int length, char fill)
{
    // The length byte is char(length), so package(256) has the byte 0 and 259 bytes in all; its
    // size alone makes it invalid.
    QByteArray p(length + 3, fill);
    p[0] = char(0xAB);
    p[1] = char(0x0E);
    p[2] = char(length);
    return p;
}

// `count` bytes counting up from 1, to tell positions apart.
QByteArray counting(int count)
{
    // Values run 1…255 and then wrap to 0 through the mask.
    QByteArray b(count, '\0');
    for (int i = 0; i < count; ++i)
        b[i] = char((i + 1) & 0xFF);
    return b;
}

// The time and flag bytes every record ends with.
QByteArray tail(qint64 ms, bool ok)
{
    QByteArray t;
    // Eight time bytes, least significant first, then "OK" or two zero bytes: 10 bytes in all.
    for (int i = 0; i < 8; ++i)
        t.append(char((quint64(ms) >> (8 * i)) & 0xFF));
    t.append(ok ? "OK" : QByteArray(2, '\0'));
    return t;
}

QByteArray longRecord(const QByteArray &head, qint64 ms, bool ok)
{
    // 502 bytes of head, zero-padded, plus the 10-byte tail make the 512-byte record.
    QByteArray r(502, '\0');
    r.replace(0, head.size(), head);
    return r + tail(ms, ok);
}

QByteArray shortRecord(const QByteArray &head, qint64 ms, bool ok)
{
    // 246 bytes of head plus the tail make the 256-byte record.
    QByteArray r(246, '\0');
    r.replace(0, head.size(), head);
    return r + tail(ms, ok);
}

// Record files of one airframe tag in <cwd>/log/RM, by number.
QMultiMap<int, QString> recordFiles(const QString &tag)
{
    // The number group rejects leading zeros such as "02", and the stamp must be exactly 14
    // digits. A multimap keeps files that share a number under different stamps.
    const QRegularExpression re(QStringLiteral("^Orvane_%1_Rm-(\\d{14})_(0|[1-9]\\d*)\\.log$").arg(tag));
    QMultiMap<int, QString> files;
    // The path is relative, so it depends on the working folder that init() set.
    const QStringList names = QDir(QStringLiteral("log/RM")).entryList(QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const QRegularExpressionMatch m = re.match(name);
        if (m.hasMatch())
            files.insert(m.captured(2).toInt(), name);
    }
    return files;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// The marker byte of every record in a file (frame byte 3 of a 512-byte
// record sits at record byte 4).
QString markers(const QByteArray &file)
{
    QStringList out;
    // Each whole 512-byte record gives its marker as a decimal, and a trailing remainder adds
    // "<partial>".
    for (int at = 0; at + 512 <= file.size(); at += 512)
        out << QString::number(uchar(file.at(at + 4)));
    if (file.size() % 512)
        out << QStringLiteral("<partial>");
    return out.join(QLatin1Char(' '));
}

// Files that are not this task's: other tags, near-miss names, other suffixes.
const char *const kForeignNames[] = {
    "Orvane_Fw_Rm-20240305140211_1.log",
    "Orvane_Fw_Rm-20240305140211_3.log",
    "Orvane_Mr_Rm-20240305140211_1.log.bak",
    "Orvane_Mr_Rm-2024030514021_2.log",
    "Orvane_Mr_Rm-20240305140211_02.log",
    "Orvane__Rm-20240305140211_1.log",
    "orvane_Mr_Rm-20240305140211_2.log",
    "operator.log",
    "notes.txt",
};

} // namespace

class TestLogRecordTask : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recordLayout_data();
    void recordLayout();
    void invalidPackageSizeGivesNoRecord_data();
    void invalidPackageSizeGivesNoRecord();
    void recordsThroughThreadHaveZeroFillerAndSkipBadSizes();
    void fileNameCarriesAirframeTag_data();
    void fileNameCarriesAirframeTag();
    void rotationKeepsCountAndLeavesForeignFilesAlone_data();
    void rotationKeepsCountAndLeavesForeignFilesAlone();
    void startContinuesExistingSet_data();
    void startContinuesExistingSet();
    void destroyingRunningTaskClosesFile();

private:
    // Runs one recording: starts a task configured as given, sends the
    // packages (all reported good) and stops it after the last one.
    void record(int vehicleType, qint64 sizeLimit, int count, const QList<QByteArray> &packages);
    void makeForeignFiles();
    void checkForeignFiles();

    QScopedPointer<QTemporaryDir> m_dir;
    QString m_previousDir;
};

void TestLogRecordTask::init()
{
    // The task writes under the working folder, so the current one is saved and then replaced by
    // the temporary folder.
    m_previousDir = QDir::currentPath();
    m_dir.reset(new QTemporaryDir());
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestLogRecordTask::cleanup()
{
    // The old folder is restored before the temporary one is deleted, so the folder removed is
    // never the current one.
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
}

void TestLogRecordTask::record(int vehicleType, qint64 sizeLimit, int count,
                               const QList<QByteArray> &packages)
{
    LogRecordTask task;
    // Arguments are vehicle type, size limit and file count, as the table rows use them.
    task.configure(vehicleType, sizeLimit, count);
    task.startRecord();
    for (const QByteArray &p : packages) {
        QVERIFY(QMetaObject::invokeMethod(&task, "onReadCopyedData", Qt::QueuedConnection,
                                          Q_ARG(QByteArray, p), Q_ARG(bool, true)));
    }
    // Queued behind the packages: every one of them is handled first.
    QMetaObject::invokeMethod(&task, [&task]() { task.stopRecord(); }, Qt::QueuedConnection);
    // wait() returns only once the thread has ended after stopRecord() or after 10 seconds.
    QVERIFY(task.wait(10000));
}

void TestLogRecordTask::makeForeignFiles()
{
    // Each foreign file holds its own name, so checkForeignFiles() can tell both a rename and an
    // overwrite.
    for (const char *name : kForeignNames)
        writeFile(QStringLiteral("log/RM/") + QLatin1String(name), QByteArray("foreign ") + name);
}

void TestLogRecordTask::checkForeignFiles()
{
    for (const char *name : kForeignNames) {
        const QString path = QStringLiteral("log/RM/") + QLatin1String(name);
        QVERIFY2(QFile::exists(path), name);
        QCOMPARE(readFile(path), QByteArray("foreign ") + name);
    }
}

void TestLogRecordTask::recordLayout_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("expected");

    // The 30-byte frame with L 27 gains 0x01 after the header, so its data starts at record byte
    // 4, and zeros fill up to byte 502 before the tail.
    const QByteArray l27 = QByteArray("\xAB\x0E", 2) + char(27) + counting(27);
    QTest::newRow("L 27: 512 bytes, shifted")
            << l27 << true
            << longRecord(QByteArray("\xAB\x0E\x01", 3) + char(27) + counting(27), kTime, true);
    // A bad package ends the record in two zero bytes instead of "OK".
    QTest::newRow("bad package: zero flag")
            << l27 << false
            << longRecord(QByteArray("\xAB\x0E\x01", 3) + char(27) + counting(27), kTime, false);

    const QByteArray l246 = QByteArray("\xAB\x0E", 2) + char(246) + counting(246);
    // L 246 gives a 249-byte frame and 250 bytes of head, the largest that still gets the 512-byte
    // layout here.
    QTest::newRow("L 246: largest shifted frame")
            << l246 << true
            << longRecord(QByteArray("\xAB\x0E\x01", 3) + char(246) + counting(246), kTime, true);

    const QByteArray l247 = QByteArray("\xAB\x0E", 2) + char(247) + counting(247);
    // From L 247 on, no 0x01 is inserted. The 250-byte frame keeps its first 246 bytes, and with
    // the tail that makes 256.
    QTest::newRow("L 247: 256 bytes, first 246 kept")
            << l247 << true << shortRecord(l247.left(246), kTime, true);
    const QByteArray l255 = QByteArray("\xAB\x0E", 2) + char(255) + counting(255);
    QTest::newRow("L 255: 258-byte frame")
            << l255 << false << shortRecord(l255.left(246), kTime, false);

    // Three bytes with L 0 are the smallest valid package: the record starts AB 0E 01 00 and the
    // rest is zero.
    QTest::newRow("header and length byte only")
            << QByteArray("\xAB\x0E\x00", 3) << true
            << longRecord(QByteArray("\xAB\x0E\x01\x00", 4), kTime, true);

    // Length bytes that disagree with the package size.
    const QByteArray claimsMore = QByteArray("\xAB\x0E", 2) + char(200) + counting(7);
    QTest::newRow("L 200 in 10 bytes: bytes held only")
            << claimsMore << true
            << longRecord(QByteArray("\xAB\x0E\x01", 3) + char(200) + counting(7), kTime, true);
    // Only the smaller of L and the bytes held is taken: 5 of the 40 here, and 7 of the claimed
    // 200 in the row above.
    const QByteArray claimsLess = QByteArray("\xAB\x0E", 2) + char(5) + counting(40);
    QTest::newRow("L 5 in 43 bytes: frame by its length byte")
            << claimsLess << true
            << longRecord(QByteArray("\xAB\x0E\x01", 3) + char(5) + counting(5), kTime, true);
    // The length byte 250 picks the short layout even though 20 bytes would fit the long one. All
    // 20 are kept unshifted and zero-padded to 246.
    const QByteArray longClaim = QByteArray("\xAB\x0E", 2) + char(250) + counting(17);
    QTest::newRow("L 250 in 20 bytes: short record of the bytes held")
            << longClaim << true << shortRecord(longClaim, kTime, true);
}

void TestLogRecordTask::recordLayout()
{
    QFETCH(QByteArray, frame);
    QFETCH(bool, ok);
    QFETCH(QByteArray, expected);
    // The explicit time keeps the tail predictable.
    const QByteArray record = LogRecordTask::buildRecord(frame, ok, kTime);
    QCOMPARE(record.size(), expected.size());
    // The hex dumps with spaces show which byte differs when the comparison fails.
    QCOMPARE(record.toHex(' '), expected.toHex(' '));
}

void TestLogRecordTask::invalidPackageSizeGivesNoRecord_data()
{
    QTest::addColumn<int>("size");
    // The sizes are 0 and 2, below the 3-byte minimum, and 259 and 512, above the 258 bytes of an
    // L 255 frame.
    QTest::newRow("empty") << 0;
    QTest::newRow("2 bytes") << 2;
    QTest::newRow("259 bytes") << 259;
    QTest::newRow("512 bytes") << 512;
}

void TestLogRecordTask::invalidPackageSizeGivesNoRecord()
{
    QFETCH(int, size);
    QByteArray p(size, char(0x10));
    QVERIFY(LogRecordTask::buildRecord(p, true, kTime).isEmpty());
}

void TestLogRecordTask::recordsThroughThreadHaveZeroFillerAndSkipBadSizes()
{
    // Records carry the real clock here, so its value is bracketed before and after the run.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    // Three of the six packages are invalid (2 bytes, 259 bytes, empty), so exactly three records
    // are expected.
    record(1, 0, 0,
           {package(246, char(0xEE)), package(27, char(0x11)), QByteArray("\xAB\x0E", 2),
            package(256, char(0x22)), QByteArray(), package(27, char(0x33))});
    const qint64 after = QDateTime::currentMSecsSinceEpoch();

    const QMultiMap<int, QString> files = recordFiles(QStringLiteral("Mr"));
    QCOMPARE(files.keys(), QList<int>{1});
    const QString name = files.value(1);
    // "Orvane_Mr_Rm-" is 13 characters long, so the 14-digit stamp starts at index 13.
    const QDateTime opened = QDateTime::fromString(name.mid(13, 14), QStringLiteral("yyyyMMddHHmmss"));
    QVERIFY2(opened.isValid(), qPrintable(name));
    // The stamp has whole seconds, so the opening time may read up to a second earlier than the
    // measured start.
    QVERIFY(opened >= QDateTime::fromMSecsSinceEpoch(before).addSecs(-1));
    QVERIFY(opened <= QDateTime::fromMSecsSinceEpoch(after));

    const QByteArray content = readFile(QStringLiteral("log/RM/") + name);
    QCOMPARE(content.size(), 3 * 512);
    for (int r = 0; r < 3; ++r) {
        const QByteArray rec = content.mid(r * 512, 512);
        const auto *p = reinterpret_cast<const uchar *>(rec.constData());
        qint64 ms = 0;
        for (int i = 7; i >= 0; --i)
            ms = (ms << 8) | p[502 + i];
        QVERIFY(ms >= before && ms <= after);
        QCOMPARE(rec.mid(510), QByteArray("OK"));
        // Byte 2 of every long record is the inserted 0x01.
        QCOMPARE(rec.at(2), char(1));
    }
    // The short frame after the long one: nothing of the long one behind it.
    const QByteArray second = content.mid(512, 512);
    QCOMPARE(second.left(31),
             QByteArray("\xAB\x0E\x01", 3) + char(27) + QByteArray(27, char(0x11)));
    // Bytes 31–501 are zero although the previous record had 0xEE up to byte 250, so no content
    // carries over between records.
    QCOMPARE(second.mid(31, 502 - 31), QByteArray(502 - 31, '\0'));
    // The third record is the last package's, so the invalid packages in between produced nothing.
    QCOMPARE(content.at(2 * 512 + 4), char(0x33));
}

void TestLogRecordTask::fileNameCarriesAirframeTag_data()
{
    QTest::addColumn<int>("vehicleType");
    QTest::addColumn<QString>("tag");
    QTest::newRow("multirotor") << 1 << "Mr";
    QTest::newRow("fixed wing") << 2 << "Fw";
    QTest::newRow("tilt rotor") << 3 << "Qp";
    // An unknown type gives an empty tag, and the name then reads "Orvane__Rm-…".
    QTest::newRow("unknown type") << 7 << "";
}

void TestLogRecordTask::fileNameCarriesAirframeTag()
{
    QFETCH(int, vehicleType);
    QFETCH(QString, tag);
    QCOMPARE(LogRecordTask::airframeTag(vehicleType), tag);
    record(vehicleType, 0, 0, {package(27, char(1))});
    const QStringList names = QDir(QStringLiteral("log/RM")).entryList(QDir::Files);
    // In a fresh folder the one file written is number 1.
    QCOMPARE(names.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^Orvane_%1_Rm-\\d{14}_1\\.log$").arg(tag))
                     .match(names.first())
                     .hasMatch(),
             qPrintable(names.first()));
}

void TestLogRecordTask::rotationKeepsCountAndLeavesForeignFilesAlone_data()
{
    QTest::addColumn<qint64>("sizeLimit");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("packages");
    // Marker lists of the files numbered 1, 2, ... after the recording.
    QTest::addColumn<QStringList>("expected");

    // A 1024-byte limit holds two records per file, so ten packages fill five files. Count 3 keeps
    // the newest three, renumbered 1–3.
    QTest::newRow("two records a file, three files")
            << qint64(1024) << 3 << 10 << QStringList{"5 6", "7 8", "9 10"};
    // The 1000-byte limit still takes two records: after one the file has 512 < 1000, and the
    // second brings it to 1024. A record is never split, and the next file starts once the limit
    // is reached.
    QTest::newRow("limit not a record multiple")
            << qint64(1000) << 3 << 7 << QStringList{"3 4", "5 6", "7"};
    // Twelve one-record files with count 0 keep the newest ten, packages 3–12.
    QTest::newRow("count 0 keeps ten files")
            << qint64(512) << 0 << 12
            << QStringList{"3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    // The five records, 2560 bytes, all stay in the one file.
    QTest::newRow("size limit 0 is 10 MiB")
            << qint64(0) << 3 << 5 << QStringList{"1 2 3 4 5"};
    QTest::newRow("one file")
            << qint64(512) << 1 << 3 << QStringList{"3"};
}

void TestLogRecordTask::rotationKeepsCountAndLeavesForeignFilesAlone()
{
    QFETCH(qint64, sizeLimit);
    QFETCH(int, count);
    QFETCH(int, packages);
    QFETCH(QStringList, expected);

    makeForeignFiles();
    QList<QByteArray> list;
    for (int i = 1; i <= packages; ++i)
        list << package(27, char(i));
    record(1, sizeLimit, count, list);

    const QMultiMap<int, QString> files = recordFiles(QStringLiteral("Mr"));
    QStringList found;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        // The file numbers must run 1, 2, … with no gap.
        QCOMPARE(it.key(), found.size() + 1);
        found << markers(readFile(QStringLiteral("log/RM/") + it.value()));
    }
    QCOMPARE(found, expected);
    checkForeignFiles();
}

void TestLogRecordTask::startContinuesExistingSet_data()
{
    QTest::addColumn<int>("existing");
    QTest::addColumn<int>("count");
    // Numbers the old files carry afterwards (old file i+1 -> entry i; 0 gone).
    QTest::addColumn<QList<int>>("oldNumbers");
    QTest::addColumn<int>("newNumber");

    QTest::newRow("three of ten: continue at 4") << 3 << 10 << QList<int>{1, 2, 3} << 4;
    QTest::newRow("two of three: continue at 3") << 2 << 3 << QList<int>{1, 2} << 3;
    QTest::newRow("full set of three: shift down") << 3 << 3 << QList<int>{0, 1, 2} << 3;
    QTest::newRow("full set of ten: shift down")
            << 10 << 10 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << 10;
}

void TestLogRecordTask::startContinuesExistingSet()
{
    QFETCH(int, existing);
    QFETCH(int, count);
    QFETCH(QList<int>, oldNumbers);
    QFETCH(int, newNumber);

    makeForeignFiles();
    for (int n = 1; n <= existing; ++n) {
        // Old files carry the fixed stamp and the content "old n".
        writeFile(QStringLiteral("log/RM/Orvane_Mr_Rm-%1_%2.log").arg(QLatin1String(kOldStamp)).arg(n),
                  "old " + QByteArray::number(n));
    }
    record(1, 0, count, {package(27, char(0x5A))});

    QMultiMap<int, QString> files = recordFiles(QStringLiteral("Mr"));
    for (int i = 0; i < oldNumbers.size(); ++i) {
        const QString oldName = QStringLiteral("Orvane_Mr_Rm-%1_%2.log")
                                        .arg(QLatin1String(kOldStamp))
                                        .arg(oldNumbers.at(i));
        if (oldNumbers.at(i) == 0) {
            QVERIFY2(!QFile::exists(QStringLiteral("log/RM/") + oldName), qPrintable(oldName));
            continue;
        }
        QVERIFY2(files.values(oldNumbers.at(i)).contains(oldName), qPrintable(oldName));
        // The content follows the rename: old file i+1 now carries number oldNumbers[i] and keeps
        // its stamp.
        QCOMPARE(readFile(QStringLiteral("log/RM/") + oldName), "old " + QByteArray::number(i + 1));
        // Removing each matched entry leaves only files not accounted for.
        files.remove(oldNumbers.at(i), oldName);
    }
    // What is left is the one new file.
    QCOMPARE(files.size(), 1);
    QCOMPARE(files.firstKey(), newNumber);
    QVERIFY(!files.first().contains(QLatin1String(kOldStamp)));
    // The package fill 0x5A is 90 in decimal.
    QCOMPARE(markers(readFile(QStringLiteral("log/RM/") + files.first())), QStringLiteral("90"));
    checkForeignFiles();
}

void TestLogRecordTask::destroyingRunningTaskClosesFile()
{
    auto *task = new LogRecordTask();
    task->configure(1, 0, 0);
    task->startRecord();
    QVERIFY(QMetaObject::invokeMethod(task, "onReadCopyedData", Qt::QueuedConnection,
                                      Q_ARG(QByteArray, package(27, char(7))), Q_ARG(bool, true)));
    std::atomic<bool> handled(false);
    // Queued behind the package, this lambda runs only after the package was handled.
    QMetaObject::invokeMethod(task, [&handled]() { handled = true; }, Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(handled.load(), 10000);
    // Without stopRecord() the thread is still running when the task is deleted.
    QVERIFY(task->isRunning());

    delete task; // no stopRecord(): the destructor ends the thread

    const QMultiMap<int, QString> files = recordFiles(QStringLiteral("Mr"));
    QCOMPARE(files.size(), 1);
    // The one record (marker 7) is in the file after the delete.
    QCOMPARE(markers(readFile(QStringLiteral("log/RM/") + files.first())), QStringLiteral("7"));
}

QTEST_GUILESS_MAIN(TestLogRecordTask)
#include "test_logrecordtask.moc"
