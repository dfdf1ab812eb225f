/*
 * Tests a worker thread that streams byte chunks into a file. Each test sets filePath, calls
 * startWork(), queues chunks to the onReadRawData slot, then calls stopWork() and waits for the
 * thread. The tests check that the result replaces a longer existing target, that blank paths are
 * refused without starting, and that chunks arriving outside a running export are dropped. They
 * also check that workFailed carries 1 when the target cannot be opened and 2 when the written
 * bytes cannot take the target's place, and that deleting a running worker completes the export.
 * init() gives every test a fresh temporary folder.
 */
#include "drexportworktask.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QScopedPointer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

#include <atomic>

namespace {

// Returns a marker instead of an empty array on open failure, so a missing file never compares
// equal to expected empty content.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    // QVERIFY inside a void helper leaves only the helper on failure, but the failure is still
    // recorded. Truncate makes the file hold exactly the given content.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// Sends a chunk the way the page does: queued into the worker's thread.
void send(DRExPortWorkTask &task, const QByteArray &chunk)
{
    // invokeMethod returns false when no invokable member of that name accepts a QByteArray, so a
    // renamed or retyped slot fails here.
    QVERIFY(QMetaObject::invokeMethod(&task, "onReadRawData", Qt::QueuedConnection,
                                      Q_ARG(QByteArray, chunk)));
}

} // namespace

class TestDRExPortWorkTask : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void exportReplacesLongerFile();
    void blankPathRefused_data();
    void blankPathRefused();
    void chunksOutsideAnExportAreIgnored();
    void unopenableTargetFails();
    void failedCompletionIsReported();
    void destroyingRunningWorkerCompletesExport();

private:
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestDRExPortWorkTask::init()
{
    // Queued Q_ARG calls and QSignalSpy arguments need QByteArray registered as a meta type.
    qRegisterMetaType<QByteArray>();
    // Resetting the pointer deletes the previous test's folder along with its files.
    m_dir.reset(new QTemporaryDir());
    QVERIFY(m_dir->isValid());
}

void TestDRExPortWorkTask::exportReplacesLongerFile()
{
    const QString path = m_dir->filePath(QStringLiteral("export.bin"));
    // The 4096 old bytes outnumber the export, which is 55 bytes for chunks 0–9 plus 2 × (11 + … +
    // 50) = 2440 for chunks 10–49, 2495 in all, so any leftover tail would show.
    writeFile(path, QByteArray(4096, 'X'));

    DRExPortWorkTask task;
    QSignalSpy failed(&task, &DRExPortWorkTask::workFailed);
    task.filePath = path;
    QVERIFY(task.startWork());
    QByteArray expected;
    for (int i = 0; i < 50; ++i) {
        // Chunk i is the decimal of i repeated i + 1 times; for example, i = 12 gives "12"
        // thirteen times, 26 bytes. Both order and size of each chunk therefore show in the file.
        const QByteArray chunk = QByteArray::number(i).repeated(i + 1);
        expected += chunk;
        send(task, chunk);
        if (i == 10)
            send(task, QByteArray()); // an empty chunk changes nothing
    }
    task.stopWork(); // right behind the chunks: none of them is lost
    // wait() returns false if the thread is still running after 10 seconds.
    QVERIFY(task.wait(10000));

    QCOMPARE(readFile(path), expected);
    QCOMPARE(failed.count(), 0);
    // Only the export is left in the folder.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"export.bin"});
}

void TestDRExPortWorkTask::blankPathRefused_data()
{
    QTest::addColumn<QString>("path");
    // Empty and whitespace-only paths are refused by startWork() returning false; no thread starts
    // and workFailed is not emitted.
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("   ");
    QTest::newRow("tab and line feed") << QStringLiteral("\t\n");
}

void TestDRExPortWorkTask::blankPathRefused()
{
    QFETCH(QString, path);
    DRExPortWorkTask task;
    QSignalSpy failed(&task, &DRExPortWorkTask::workFailed);
    task.filePath = path;
    QVERIFY(!task.startWork());
    QVERIFY(!task.isRunning());
    QCOMPARE(failed.count(), 0);
}

void TestDRExPortWorkTask::chunksOutsideAnExportAreIgnored()
{
    const QString first = m_dir->filePath(QStringLiteral("first.bin"));
    const QString second = m_dir->filePath(QStringLiteral("second.bin"));
    DRExPortWorkTask task;
    QSignalSpy failed(&task, &DRExPortWorkTask::workFailed);

    // Before any start: no file, nothing written.
    task.filePath = first;
    // A direct call before any start must neither create nor write the target.
    task.onReadRawData(QByteArray("early"));
    QVERIFY(!QFile::exists(first));

    QVERIFY(task.startWork());
    send(task, QByteArray("one"));
    task.stopWork();
    QVERIFY(task.wait(10000));
    QCOMPARE(readFile(first), QByteArray("one"));

    // Late chunks of the finished export never reach the next one.
    send(task, QByteArray("late"));
    task.stopWork(); // not running: nothing to stop
    // Runs the event loop briefly so the queued "late" chunk is handled while no export runs,
    // before the next start could pick it up.
    QTest::qWait(20);
    task.filePath = second;
    QVERIFY(task.startWork());
    send(task, QByteArray("two"));
    task.stopWork();
    QVERIFY(task.wait(10000));

    QCOMPARE(readFile(second), QByteArray("two"));
    // first.bin is unchanged, so the late chunk was not appended to the finished export either.
    QCOMPARE(readFile(first), QByteArray("one"));
    QCOMPARE(failed.count(), 0);
}

void TestDRExPortWorkTask::unopenableTargetFails()
{
    DRExPortWorkTask task;
    QSignalSpy failed(&task, &DRExPortWorkTask::workFailed);
    QSignalSpy finished(&task, &QThread::finished);
    // The parent folder does not exist, so the target cannot be opened.
    task.filePath = m_dir->filePath(QStringLiteral("no-such-folder/export.bin"));
    QVERIFY(task.startWork());
    QVERIFY(task.wait(10000));
    // The signal may arrive through the event loop after wait() returns, so the spy is polled.
    QTRY_COMPARE(failed.count(), 1);
    // Code 1 is the failure to open the target.
    QCOMPARE(failed.first().first().toInt(), 1);
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(!QFile::exists(task.filePath));

    // The same worker still exports once the target can be opened.
    task.filePath = m_dir->filePath(QStringLiteral("export.bin"));
    QVERIFY(task.startWork());
    send(task, QByteArray("data"));
    task.stopWork();
    QVERIFY(task.wait(10000));
    QCOMPARE(readFile(task.filePath), QByteArray("data"));
    // The count stays at the earlier failure: the second run adds none.
    QCOMPARE(failed.count(), 1);
}

void TestDRExPortWorkTask::failedCompletionIsReported()
{
    // The target's folder disappears during the export: the bytes cannot
    // take the target's place when the work stops.
    const QString folder = m_dir->filePath(QStringLiteral("sub"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/export.bin");

    DRExPortWorkTask task;
    QSignalSpy failed(&task, &DRExPortWorkTask::workFailed);
    task.filePath = path;
    QVERIFY(task.startWork());
    send(task, QByteArray("data"));
    std::atomic<bool> written(false);
    // Queued behind the data chunk, this lambda runs only after that chunk was handled. The flag
    // is atomic because it is set from whatever thread runs it.
    QMetaObject::invokeMethod(&task, [&written]() { written = true; }, Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(written.load(), 10000);
    // The temporary file may be named or unnamed; either way it goes.
    QVERIFY(QDir(folder).removeRecursively());

    task.stopWork();
    QVERIFY(task.wait(10000));
    QTRY_COMPARE(failed.count(), 1);
    // Code 2 is the failure at completion, and no target is left behind.
    QCOMPARE(failed.first().first().toInt(), 2);
    QVERIFY(!QFile::exists(path));
}

void TestDRExPortWorkTask::destroyingRunningWorkerCompletesExport()
{
    const QString path = m_dir->filePath(QStringLiteral("export.bin"));
    // The old content is longer than "new", so a write in place would leave its tail visible.
    writeFile(path, QByteArray("old contents, longer than the export"));
    auto *task = new DRExPortWorkTask();
    task->filePath = path;
    QVERIFY(task->startWork());
    send(*task, QByteArray("new"));
    delete task; // no stopWork(): the destructor ends the work
    // After the delete the target holds exactly the chunk sent, with nothing of the old content.
    QCOMPARE(readFile(path), QByteArray("new"));
}

QTEST_GUILESS_MAIN(TestDRExPortWorkTask)
#include "test_drexportworktask.moc"
