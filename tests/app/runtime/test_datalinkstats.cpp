// Link-quality statistics: rates over the sliding window, the window edge,
// the 50-sample ring and the scaling by window and factor.
#include "datalinkstats.h"

#include <QtCore/QDateTime>
#include <QtCore/QElapsedTimer>
#include <QtTest/QtTest>

namespace {

// Lets the tests set the clock.
class ClockedStats final : public DataLinkStats
{
public:
    using DataLinkStats::addSample;
    using DataLinkStats::rates;
};

// Fixed "now" in milliseconds since the epoch, passed to the timed overloads so that sample ages
// are exact and results never depend on the real clock.
const qint64 kNow = 1700000000000;

} // namespace

class TestDataLinkStats : public QObject
{
    Q_OBJECT

private slots:
    void noSamples();
    void rates_data();
    void rates();
    void windowEdge_data();
    void windowEdge();
    void walkStopsAtFirstSampleOutsideWindow();
    void onlyNewest50Count();
    void resetKeepsSettings();
    void liveClock();
};

// With the defaults, an empty store makes rates() return false and still write 0 to both outputs,
// which start at -1 so the write shows.
void TestDataLinkStats::noSamples()
{
    DataLinkStats s;
    QCOMPARE(s.window, 500);
    QCOMPARE(s.factor, 5);
    int ok = -1, fail = -1;
    QVERIFY(!s.rates(ok, fail));
    QCOMPARE(ok, 0);
    QCOMPARE(fail, 0);
}

void TestDataLinkStats::rates_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("good");
    QTest::addColumn<int>("bad");
    QTest::addColumn<int>("okRate");
    QTest::addColumn<int>("failRate");

    // Each row follows rate = count × factor × 100 / window, rounded. With the defaults 5 × 100 /
    // 500 = 1, so the rate equals the count; at 300 ms one sample gives 500 / 300 = 1.67, so 2,
    // and two give 3.33, so 3.
    QTest::newRow("defaults: rate equals count") << 500 << 5 << 7 << 0 << 7 << 0;
    QTest::newRow("defaults: bad ones") << 500 << 5 << 2 << 4 << 2 << 4;
    QTest::newRow("300 ms: one") << 300 << 5 << 1 << 0 << 2 << 0;
    QTest::newRow("300 ms: two") << 300 << 5 << 2 << 0 << 3 << 0;
    QTest::newRow("300 ms: three") << 300 << 5 << 3 << 0 << 5 << 0;
    QTest::newRow("300 ms: mixed") << 300 << 5 << 3 << 1 << 5 << 2;
    QTest::newRow("factor 10") << 500 << 10 << 4 << 1 << 8 << 2;
    // 3 × 5 × 100 / 1000 = 1.5 gives 2, and the one bad sample gives 0.5, so 1: halves round up.
    QTest::newRow("1000 ms: rounds half up") << 1000 << 5 << 3 << 1 << 2 << 1;
    // A window of 0 gives no rate at all, and rates() returns false even though samples are
    // stored.
    QTest::newRow("no window") << 0 << 5 << 3 << 0 << 0 << 0;
}

void TestDataLinkStats::rates()
{
    QFETCH(int, window);
    QFETCH(int, factor);
    QFETCH(int, good);
    QFETCH(int, bad);
    QFETCH(int, okRate);
    QFETCH(int, failRate);

    // The timed addSample and rates overloads are reached through ClockedStats, which re-declares
    // them public.
    ClockedStats s;
    s.window = window;
    s.factor = factor;
    for (int i = 0; i < good; ++i)
        s.addSample(true, kNow - 10);
    for (int i = 0; i < bad; ++i)
        s.addSample(false, kNow - 5);

    int ok = -1, fail = -1;
    // rates() is expected to return true only when the rounded rates are not both 0.
    QCOMPARE(s.rates(ok, fail, kNow), okRate + failRate > 0);
    QCOMPARE(ok, okRate);
    QCOMPARE(fail, failRate);
}

void TestDataLinkStats::windowEdge_data()
{
    QTest::addColumn<qint64>("age");
    QTest::addColumn<int>("okRate");

    // With the default 500 ms window the edge is inclusive: a sample exactly 500 ms old counts,
    // and one 501 ms old does not.
    QTest::newRow("0 ms") << qint64(0) << 1;
    QTest::newRow("500 ms") << qint64(500) << 1;
    QTest::newRow("501 ms") << qint64(501) << 0;
}

void TestDataLinkStats::windowEdge()
{
    QFETCH(qint64, age);
    QFETCH(int, okRate);
    ClockedStats s;
    s.addSample(true, kNow - age);
    int ok = -1, fail = -1;
    s.rates(ok, fail, kNow);
    QCOMPARE(ok, okRate);
    QCOMPARE(fail, 0);
}

void TestDataLinkStats::walkStopsAtFirstSampleOutsideWindow()
{
    ClockedStats s;
    for (int i = 0; i < 5; ++i)
        s.addSample(false, kNow - 1000);
    for (int i = 0; i < 7; ++i)
        s.addSample(true, kNow - 100);
    int ok = -1, fail = -1;
    // The five failures are 1000 ms old and were stored first, so only the seven younger successes
    // count.
    QVERIFY(s.rates(ok, fail, kNow));
    QCOMPARE(ok, 7);
    QCOMPARE(fail, 0);

    // A stale sample hides the ones stored before it, even young ones.
    s.addSample(true, kNow - 600);
    s.addSample(true, kNow - 50);
    s.addSample(true, kNow - 50);
    QVERIFY(s.rates(ok, fail, kNow));
    // Of the ten successes now stored, only the two newest count, and at the default scaling two
    // samples give a rate of 2.
    QCOMPARE(ok, 2);
}

void TestDataLinkStats::onlyNewest50Count()
{
    // Ten failures are followed by fifty successes. Only the newest 50 are kept, so the failures
    // drop out and the rate is 50 × 5 × 100 / 500 = 50.
    ClockedStats s;
    for (int i = 0; i < 10; ++i)
        s.addSample(false, kNow - 20);
    for (int i = 0; i < 50; ++i)
        s.addSample(true, kNow - 10);
    int ok = -1, fail = -1;
    QVERIFY(s.rates(ok, fail, kNow));
    QCOMPARE(ok, 50);
    QCOMPARE(fail, 0);
}

void TestDataLinkStats::resetKeepsSettings()
{
    ClockedStats s;
    s.window = 300;
    s.factor = 7;
    for (int i = 0; i < 20; ++i)
        s.addSample(true, kNow);
    // reset() empties the samples but leaves window and factor as they were set.
    s.reset();
    int ok = -1, fail = -1;
    QVERIFY(!s.rates(ok, fail, kNow));
    QCOMPARE(ok, 0);
    QCOMPARE(s.window, 300);
    QCOMPARE(s.factor, 7);

    s.addSample(true, kNow);
    QVERIFY(s.rates(ok, fail, kNow));
    QCOMPARE(ok, 2); // 1 x 7 x 100 / 300 = 2.33
}

void TestDataLinkStats::liveClock()
{
    // Uses the overloads that read the real clock, so the ages depend on how long these calls
    // take.
    DataLinkStats s;
    QElapsedTimer timer;
    timer.start();
    s.addSample(true);
    s.addSample(true);
    s.addSample(false);
    int ok = -1, fail = -1;
    const bool any = s.rates(ok, fail);
    // Once the samples may be older than the window, their count is no longer fixed, so the test
    // is skipped rather than failed.
    if (timer.elapsed() >= s.window)
        QSKIP("the machine stalled longer than the window");
    QVERIFY(any);
    QCOMPARE(ok, 2);
    QCOMPARE(fail, 1);
}

QTEST_GUILESS_MAIN(TestDataLinkStats)
#include "test_datalinkstats.moc"
