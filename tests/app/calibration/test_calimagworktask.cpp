// The calibration worker: sample intake and its spacing filter, the full
// store, the tick in both modes, the finish (conversion, acceptance), a run
// in its own thread, and a long run's memory.

#include "calibrationcheck.h"
#include "calimagworktask.h"
#include "synthetic.h"

#include <QtTest/QtTest>

#include <array>
#include <cmath>
#include <limits>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The worker driven from the test thread: ticks and samples are plain calls.
class DrivenTask : public CaliMagWorkTask
{
public:
    using CaliMagWorkTask::onTimeOut;
    using CaliMagWorkTask::prepareRun;
    // Builds one raw reading from three ints, each narrowed to qint16, and hands it straight to
    // onReadMagRawData in the calling thread, so the spacing filter and the store see it before
    // feed returns.
    void feed(int x, int y, int z)
    {
        tMagRawData s;
        s.x = qint16(x);
        s.y = qint16(y);
        s.z = qint16(z);
        onReadMagRawData(s);
    }
    void feed(const std::vector<int32_t> &triples)
    {
        // Walks whole triples only: a trailing group of one or two values is ignored, e.g. seven
        // values give i = 0 and 3, and i = 6 stops because 8 < 7 fails.
        for (size_t i = 0; i + 2 < triples.size(); i += 3)
            feed(triples[i], triples[i + 1], triples[i + 2]);
    }
};

using Triple = std::array<int, 3>;

} // namespace

// Registers Triple with the meta-type system so QVector<Triple> can be a QTest data column.
Q_DECLARE_METATYPE(Triple)

namespace {

// A distortion the acceptance limits take: lower-triangular after the fit,
// modest scale and shear.
const synthetic::Distortion kShape{{{1.1, 0.0, 0.0}, {0.05, 0.95, 0.0}, {-0.04, 0.03, 1.05}},
                                   {1200.0, -800.0, 450.0}};

// Samples on a plane strip: four octants around their centre at most, so
// the coverage never completes.
std::vector<int32_t> stripSamples(int count)
{
    // Each sample sits 11 from the one before it, more than the spacing filter's 10, so every one
    // is stored: i = 2000 starts a new row at x = -11000, y = 11, z = 0.
    std::vector<int32_t> out;
    for (int i = 0; i < count; ++i) {
        out.push_back((i % 2000) * 11 - 11000);
        out.push_back((i / 2000) * 11);
        out.push_back(0);
    }
    return out;
}

// Three clusters about a centre that lies on their plane: three octants.
std::vector<int32_t> threeOctantSamples(int perOctant)
{
    // Each k adds one sample per cluster, two at y = 100 with x = ±(100 + 11k) and one at y = -200
    // - 11k. Consecutive samples fall in different clusters, and within a cluster they move 11 per
    // k, so the spacing filter keeps all 3 × perOctant of them.
    std::vector<int32_t> out;
    for (int k = 0; k < perOctant; ++k) {
        for (const Triple &t : {Triple{100 + 11 * k, 100, 0}, Triple{-100 - 11 * k, 100, 0},
                                Triple{0, -200 - 11 * k, 0}})
            out.insert(out.end(), t.begin(), t.end());
    }
    return out;
}

// Takes the first argument of each emission, in order of emission, as an int.
QList<int> ints(const QSignalSpy &spy)
{
    QList<int> out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toInt();
    return out;
}

} // namespace

class CaliMagWorkTaskTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void resultRecordLayout();
    void spacingFilter_data();
    void spacingFilter();
    void fullStoreFailsOnce();
    void tick_data();
    void tick();
    void acceptance_data();
    void acceptance();
    void conversion_data();
    void conversion();
    void runInItsThread();
    void stopWaitsAndStartBeginsAfresh();
    void longRunKeepsItsFootprint();
};

void CaliMagWorkTaskTest::initTestCase()
{
    // Registering both types lets them travel through queued invokeMethod calls and come back out
    // of QSignalSpy arguments through QVariant::value.
    qRegisterMetaType<tMagRawData>("tMagRawData");
    qRegisterMetaType<tHSMagCaliPara>("tHSMagCaliPara");
}

void CaliMagWorkTaskTest::resultRecordLayout()
{
    tHSMagCaliPara r;
    for (int i = 0; i < tHSMagCaliPara::Count; ++i)
        r.set(i, qint16(-1000 * i - 1 + (i == 12 ? 40000 : 0)));
    const QByteArray b = r.bytes();
    QCOMPARE(b.size(), 26);
    // Little-endian int16, offsets first, declination last.
    QCOMPARE(quint8(b[0]), quint8(0xFF));
    QCOMPARE(quint8(b[1]), quint8(0xFF));
    // Low byte first, then high byte: element 3 at offsets 6 and 7 shows two bytes per value in
    // index order.
    QCOMPARE(qint16(quint8(b[6]) | quint8(b[7]) << 8), qint16(-3001));
    tHSMagCaliPara back;
    // Reading the bytes back must give every value again.
    back.fromBytes(reinterpret_cast<const uchar *>(b.constData()));
    for (int i = 0; i < tHSMagCaliPara::Count; ++i)
        QCOMPARE(back.at(i), r.at(i));
}

void CaliMagWorkTaskTest::spacingFilter_data()
{
    QTest::addColumn<QVector<Triple>>("samples");
    QTest::addColumn<int>("stored");
    QTest::newRow("first sample of a run is stored") << QVector<Triple>{{5, 5, 5}} << 1;
    QTest::newRow("within 10 of the last is dropped") << QVector<Triple>{{0, 0, 0}, {6, 5, 5}} << 1;
    // A sample exactly 10 away is dropped, so only a distance strictly above 10 is stored.
    QTest::newRow("exactly 10 away is dropped") << QVector<Triple>{{0, 0, 0}, {0, -10, 0}} << 1;
    // 11 is stored and becomes the reference; 16 is then 5 from it and dropped, which leaves 2.
    QTest::newRow("farther is stored and becomes the reference")
        << QVector<Triple>{{0, 0, 0}, {11, 0, 0}, {16, 0, 0}} << 2;
    // 6 is dropped, and 12 is measured from 0, not 6, so it is stored; if the reference had moved
    // to 6, 12 would be only 6 away and the count would be 1.
    QTest::newRow("a dropped sample does not move the reference")
        << QVector<Triple>{{0, 0, 0}, {6, 0, 0}, {12, 0, 0}} << 2;
    QTest::newRow("extremes do not overflow the distance")
        << QVector<Triple>{{-32768, -32768, -32768}, {32767, 32767, 32767}} << 2;
}

void CaliMagWorkTaskTest::spacingFilter()
{
    QFETCH(QVector<Triple>, samples);
    QFETCH(int, stored);
    DrivenTask task;
    // Each case starts an empty run first; -1 is the target that the coverage rows of tick_data
    // use.
    task.prepareRun(-1);
    for (const Triple &t : samples)
        task.feed(t[0], t[1], t[2]);
    QCOMPARE(task.storedSamples(), stored);
}

void CaliMagWorkTaskTest::fullStoreFailsOnce()
{
    DrivenTask task;
    QSignalSpy failed(&task, &CaliMagWorkTask::magCaliFailed);
    task.prepareRun(-1);
    // The strip fills the store exactly without one failure.
    task.feed(stripSamples(CaliMagWorkTask::MaxSamples));
    QCOMPARE(task.storedSamples(), CaliMagWorkTask::MaxSamples);
    QCOMPARE(failed.count(), 0);
    // Every further sample is dropped; the failure is said once.
    for (int i = 0; i < 50; ++i)
        task.feed(20000, 20000 + 11 * i, -5000);
    QCOMPARE(task.storedSamples(), CaliMagWorkTask::MaxSamples);
    QCOMPARE(failed.count(), 1);
    // A new run starts empty and may fail again.
    task.prepareRun(-1);
    QCOMPARE(task.storedSamples(), 0);
    // One sample past the limit in the new run raises the spy's count to two.
    task.feed(stripSamples(CaliMagWorkTask::MaxSamples + 1));
    QCOMPARE(failed.count(), 2);
}

void CaliMagWorkTaskTest::tick_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<std::vector<int32_t>>("samples");
    QTest::addColumn<QList<int>>("progress");
    QTest::addColumn<int>("results"); // -1 none, 0 rejected, 1 accepted

    const std::vector<int32_t> sphere = synthetic::ellipsoidSamples(200, 500.0, kShape, 1.0, 11);
    QTest::newRow("no samples: nothing") << -1 << std::vector<int32_t>() << QList<int>() << -1;
    QTest::newRow("fixed 300: 150 samples give 50")
        << 300 << stripSamples(150) << QList<int>{50} << -1;
    QTest::newRow("fixed 300: 300 samples finish without coverage")
        << 300 << stripSamples(300) << QList<int>{100} << 0;
    // 330 samples against a target of 300 report 110, so progress is not capped at 100.
    QTest::newRow("fixed 300: more than the target shows more than 100")
        << 300 << stripSamples(330) << QList<int>{110} << 0;
    QTest::newRow("coverage: three octants give 36")
        << -1 << threeOctantSamples(12) << QList<int>{36} << -1;
    QTest::newRow("coverage: all octants finish with 100")
        << -1 << sphere << QList<int>{100, 100} << 1;
    // With a fixed target, full coverage still ends the run in this one tick, before the target is
    // reached.
    QTest::newRow("fixed 300: full coverage finishes early")
        << 300 << sphere << QList<int>{66, 100, 100} << 1;
}

void CaliMagWorkTaskTest::tick()
{
    QFETCH(int, target);
    QFETCH(std::vector<int32_t>, samples);
    QFETCH(QList<int>, progress);
    QFETCH(int, results);

    DrivenTask task;
    QSignalSpy prog(&task, &CaliMagWorkTask::magCaliProg);
    QSignalSpy result(&task, &CaliMagWorkTask::magCalibratedResult);
    task.prepareRun(target);
    task.feed(samples);
    // One tick reports progress and perhaps a result; argument 1 of the result is the acceptance
    // flag.
    task.onTimeOut();
    QCOMPARE(ints(prog), progress);
    QCOMPARE(result.count(), results < 0 ? 0 : 1);
    if (results >= 0)
        QCOMPARE(result.at(0).at(1).toBool(), results == 1);
    // A run gives at most one result: later ticks do nothing.
    task.onTimeOut();
    task.onTimeOut();
    // Progress is checked after the extra ticks only when a result came, since ticks before a
    // result may keep reporting.
    QCOMPARE(result.count(), results < 0 ? 0 : 1);
    if (results >= 0)
        QCOMPARE(prog.count(), progress.size());
}

void CaliMagWorkTaskTest::acceptance_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("accepted");
    // The element is a row-major index into a 3×3 matrix: 4 is m11 and 3 is m10.
    QTest::newRow("identity") << 0 << 1.0f << true;
    QTest::newRow("m11 1.3") << 4 << 1.3f << true;
    // The diagonal takes 1.3 and 0.71 but not 0.7 or 1.31; the lower elements take magnitudes up
    // to 0.149 and reject 0.15.
    QTest::newRow("m11 0.7: distance equals the limit") << 4 << 0.7f << false;
    QTest::newRow("m11 1.31") << 4 << 1.31f << false;
    QTest::newRow("m22 0.71") << 8 << 0.71f << true;
    QTest::newRow("m10 0.149") << 3 << 0.149f << true;
    QTest::newRow("m10 0.15") << 3 << 0.15f << false;
    QTest::newRow("m20 -0.149") << 6 << -0.149f << true;
    QTest::newRow("m21 -0.15") << 7 << -0.15f << false;
    // An upper element must be zero: 1e-7 is rejected and -0 passes.
    QTest::newRow("m01 1e-7") << 1 << 1e-7f << false;
    QTest::newRow("m12 -0") << 5 << -0.0f << true;
    // NaN is rejected on the diagonal, below it and above it.
    QTest::newRow("m00 NaN") << 0 << std::numeric_limits<float>::quiet_NaN() << false;
    QTest::newRow("m10 NaN") << 3 << std::numeric_limits<float>::quiet_NaN() << false;
    QTest::newRow("m02 NaN") << 2 << std::numeric_limits<float>::quiet_NaN() << false;
}

void CaliMagWorkTaskTest::acceptance()
{
    QFETCH(int, element);
    QFETCH(float, value);
    QFETCH(bool, accepted);
    float m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    m[element] = value;
    QCOMPARE(CaliMagWorkTask::acceptable(m), accepted);
}

void CaliMagWorkTaskTest::conversion_data()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    QTest::addColumn<QVector<float>>("fit"); // hard-iron x, y, z, then the matrix
    QTest::addColumn<bool>("converted");
    QTest::addColumn<QVector<int>>("values"); // the first twelve values
    // 0.01f is a little below 0.01: its product truncates to 99.
    QTest::newRow("offsets and elements truncate toward zero")
        << QVector<float>{123.9f, -123.9f, 0.5f, 1.0f, 0, 0, 0.12345f, 0.98765f, 0, -0.05678f, 0.01f, 1.1f}
        << true << QVector<int>{123, -123, 0, 10000, 0, 0, 1234, 9876, 0, -567, 99, 11000};
    // 5.0 × 10000 = 50000 clamps to 32767, -4.0 clamps to -32768, and 3.2768 reaches 32768, one
    // past the limit, which also clamps.
    QTest::newRow("out of range saturates")
        << QVector<float>{40000.f, -1e9f, 32767.9f, 5.0f, 0, 0, -4.0f, 1, 0, 0, 0, 3.2768f}
        << true << QVector<int>{32767, -32768, 32767, 32767, 0, 0, -32768, 10000, 0, 0, 0, 32767};
    // A non-finite value makes convertFit return false and leave all twelve values zero.
    QTest::newRow("a NaN offset is never converted")
        << QVector<float>{nan, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1} << false << QVector<int>(12, 0);
    QTest::newRow("an infinite element is never converted")
        << QVector<float>{1, 2, 3, 1, 0, 0, 0, inf, 0, 0, 0, 1} << false << QVector<int>(12, 0);
    QTest::newRow("a negative infinity is never converted")
        << QVector<float>{1, 2, 3, 1, 0, 0, -inf, 1, 0, 0, 0, 1} << false << QVector<int>(12, 0);
}

void CaliMagWorkTaskTest::conversion()
{
    QFETCH(QVector<float>, fit);
    QFETCH(bool, converted);
    QFETCH(QVector<int>, values);
    tHSMagCaliPara r;
    // Declination is preset to 77 and must come back 0 in every row, failed conversions included.
    r.declination = 77;
    // The matrix pointer goes first (fit + 3), the offsets second.
    QCOMPARE(CaliMagWorkTask::convertFit(fit.constData() + 3, fit.constData(), r), converted);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(int(r.at(i)), values.at(i));
    QCOMPARE(int(r.declination), 0);
}

void CaliMagWorkTaskTest::runInItsThread()
{
    // Samples cross into the worker's thread queued, as the page sends them;
    // progress and result come back queued.
    CaliMagWorkTask task;
    QSignalSpy result(&task, &CaliMagWorkTask::magCalibratedResult);
    QSignalSpy prog(&task, &CaliMagWorkTask::magCaliProg);
    // startCalibration starts the worker's own thread, so samples must cross into it through the
    // event queue.
    task.startCalibration(-1);
    QVERIFY(task.isRunning());
    const double radius = 500.0;
    const std::vector<int32_t> s = synthetic::ellipsoidSamples(400, radius, kShape, 1.0, 5);
    for (size_t i = 0; i + 2 < s.size(); i += 3) {
        tMagRawData d;
        d.x = qint16(s[i]);
        d.y = qint16(s[i + 1]);
        d.z = qint16(s[i + 2]);
        // The queued call by slot name needs tMagRawData registered, which initTestCase does.
        QMetaObject::invokeMethod(&task, "onReadMagRawData", Qt::QueuedConnection,
                                  Q_ARG(tMagRawData, d));
    }
    // The result is emitted in the worker's thread, perhaps before this one waits.
    QTRY_VERIFY_WITH_TIMEOUT(result.count() >= 1, 5000);
    QCOMPARE(result.count(), 1);
    QVERIFY(result.at(0).at(1).toBool());
    QCOMPARE(prog.last().at(0).toInt(), 100);
    apptest::verifyCalibration(result.at(0).at(0).value<tHSMagCaliPara>(), kShape.a, kShape.offset,
                               radius);
    QTest::qWait(300); // a few more ticks: nothing more
    QCOMPARE(result.count(), 1);
    // After stopCalibration returns, the thread has already finished.
    task.stopCalibration();
    QVERIFY(task.isFinished());
}

void CaliMagWorkTaskTest::stopWaitsAndStartBeginsAfresh()
{
    CaliMagWorkTask task;
    QSignalSpy ended(&task, &QThread::finished);
    for (int round = 1; round <= 3; ++round) {
        task.startCalibration(300);
        QVERIFY(task.isRunning());
        QMetaObject::invokeMethod(&task, "onReadMagRawData", Qt::QueuedConnection,
                                  Q_ARG(tMagRawData, tMagRawData()));
        // Stop returns once the thread has ended, so a Start right after it
        // never meets the previous run.
        task.stopCalibration();
        QVERIFY(!task.isRunning());
        // Each round adds exactly one finished signal, so every stop ends its own thread.
        QCOMPARE(ended.count(), round);
    }
    // A sample queued for an ended run does not count in the next one.
    QCOMPARE(task.storedSamples() <= 1, true);
    // This sample is queued before the start, and the run that follows must not count it.
    QMetaObject::invokeMethod(&task, "onReadMagRawData", Qt::QueuedConnection,
                              Q_ARG(tMagRawData, tMagRawData()));
    task.startCalibration(300);
    task.stopCalibration();
    QCOMPARE(task.storedSamples(), 0);
}

void CaliMagWorkTaskTest::longRunKeepsItsFootprint()
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    // Five minutes of ticks over a full store that never covers every
    // octant: the heap must not grow.
    DrivenTask task;
    task.prepareRun(-1);
    task.feed(stripSamples(CaliMagWorkTask::MaxSamples));
    // Twenty warm-up ticks let any first-use allocations happen before the heap is measured.
    for (int i = 0; i < 20; ++i)
        task.onTimeOut();
    // uordblks is the number of heap bytes in use; after 3000 more ticks it may rise by at most 16
    // KiB.
    const size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 3000; ++i)
        task.onTimeOut();
    const size_t after = mallinfo2().uordblks;
    QVERIFY2(after <= before + 16 * 1024,
             qPrintable(QStringLiteral("heap grew from %1 to %2 bytes").arg(before).arg(after)));
#else
    QSKIP("heap statistics need glibc 2.33 or later");
#endif
}

// The queued calls and timed ticks need an event loop, which the GUI-less main provides without
// widgets.
QTEST_GUILESS_MAIN(CaliMagWorkTaskTest)
#include "test_calimagworktask.moc"
