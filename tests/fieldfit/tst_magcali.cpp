// Exported interface of fieldfit: context life cycle, coverage, thinning, fit.
#include "magcali.h"
#include "synthetic.h"

#include <QtTest/QtTest>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

// A zero-filled context that is always released.
struct Context {
    // The library's context, zeroed on construction so the first call sees no storage and no
    // rings.
    MagCaliBuffer ctx;
    Context() { std::memset(&ctx, 0, sizeof ctx); }
    // Releases any ring, buffer or fit storage the test left, including when a failed QCOMPARE
    // returns early.
    ~Context() { MagCali_FreeAll(&ctx); }
    MagCaliBuffer *operator->() { return &ctx; }
    MagCaliBuffer *get() { return &ctx; }
};

using Samples = std::vector<int32_t>;

// Appends one x, y, z triple `times` times; a count of 0 or less appends nothing.
void append(Samples &s, int32_t x, int32_t y, int32_t z, int times = 1)
{
    for (int i = 0; i < times; ++i) {
        s.push_back(x);
        s.push_back(y);
        s.push_back(z);
    }
}

// `perOctant[i]` samples in octant i + 1 around the origin, mirrored pairs so
// that the mean stays at the origin as long as the counts are symmetric.
Samples octantSet(const std::array<int, 8> &perOctant, int32_t spread = 100)
{
    // Sign pattern per octant, in the library's numbering 1..8.
    static const int sign[8][3] = {{1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1},
                                   {1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1}};
    Samples s;
    for (int o = 0; o < 8; ++o)
        append(s, sign[o][0] * spread, sign[o][1] * spread, sign[o][2] * spread, perOctant[o]);
    return s;
}

// Counts int32 values, not samples, because the library takes its lengths in integers, three per
// sample.
int count(const Samples &s) { return int(s.size()); }

// Inverts by the adjugate: each cofactor, transposed, is divided by the determinant expanded along
// the first row.
void invert3(const double a[3][3], double inv[3][3])
{
    const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1])
                     - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
                     + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    inv[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) / det;
    inv[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) / det;
    inv[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) / det;
    inv[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) / det;
    inv[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) / det;
    inv[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) / det;
    inv[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) / det;
    inv[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) / det;
    inv[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) / det;
}

// RMS of the relative radial deviation of the corrected samples M (p - o).
double relativeRadialRms(const Samples &s, const double m[3][3], const double o[3])
{
    // Trailing integers that do not form a whole sample are ignored.
    const size_t n = s.size() / 3;
    std::vector<double> radius(n);
    double mean = 0.0;
    for (size_t i = 0; i < n; ++i) {
        double q[3];
        for (int r = 0; r < 3; ++r) {
            q[r] = 0.0;
            for (int c = 0; c < 3; ++c)
                q[r] += m[r][c] * (s[3 * i + c] - o[c]);
        }
        radius[i] = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2]);
        mean += radius[i];
    }
    // Each radius is divided by the mean, so a uniform scale of M leaves the result unchanged. For
    // example, radii 99 and 101 give mean 100, deviations ±0.01 and an RMS of 0.01.
    mean /= n;
    double sq = 0.0;
    for (double r : radius)
        sq += (r / mean - 1.0) * (r / mean - 1.0);
    return std::sqrt(sq / n);
}

// Writes recognisable values into the twelve result floats, so a refused fit can be shown to leave
// the result untouched.
void setSentinel(MagCaliBuffer *ctx)
{
    for (int i = 0; i < 9; ++i)
        ctx->softIron[i] = 42.0f + i;
    for (int i = 0; i < 3; ++i)
        ctx->hardIron[i] = -7.0f - i;
}

// Exact float comparison works because 42..50 and −7..−9 are stored exactly.
bool sentinelIntact(const MagCaliBuffer *ctx)
{
    for (int i = 0; i < 9; ++i)
        if (ctx->softIron[i] != 42.0f + i)
            return false;
    for (int i = 0; i < 3; ++i)
        if (ctx->hardIron[i] != -7.0f - i)
            return false;
    return true;
}

// Distinct points well spread over a sphere (golden-angle spiral).
Samples spiralSphere(int n, double radius, double ox = 0, double oy = 0, double oz = 0)
{
    Samples s;
    // The golden angle π(3 − √5), about 2.39996 rad.
    const double golden = M_PI * (3.0 - std::sqrt(5.0));
    for (int i = 0; i < n; ++i) {
        // Heights step evenly from 1 − 1/n to −1 + 1/n, so each point stands for an equal area of
        // the sphere; for n = 200 the first z is 0.995.
        const double z = 1.0 - 2.0 * (i + 0.5) / n;
        // Radius of the horizontal circle at that height.
        const double r = std::sqrt(1.0 - z * z);
        const double t = golden * i;
        // Coordinates are rounded to the nearest integer, as the library takes int32 samples.
        append(s, int32_t(std::lround(ox + radius * r * std::cos(t))),
               int32_t(std::lround(oy + radius * r * std::sin(t))),
               int32_t(std::lround(oz + radius * z)));
    }
    return s;
}

} // namespace

// Registers Samples so it can be a Qt Test data column.
Q_DECLARE_METATYPE(Samples)

class MagCaliTest : public QObject
{
    Q_OBJECT

private slots:
    void versionAndLayout();

    void octantBoundaries_data();
    void octantBoundaries();
    void coverageMask_data();
    void coverageMask();
    void coverageFollowsMovingCentre();
    void coverageDiscardsBeyondRingCapacity();
    void coveragePartialSamplesAndEmptyCalls();
    void coverageWideValuesHaveNoOverflow();
    void configRepeatedReusesRings();
    void initialisersReleaseEachOther();
    void unconfiguredOrBrokenRingsReportNoCoverage();
    void firstStage_data();
    void firstStage();
    void firstStageDropsBeyondCapacity();

    void thinning_data();
    void thinning();
    void thinningMatchesPairwiseDefinition_data();
    void thinningMatchesPairwiseDefinition();
    void thinningRefusalChangesNothing();
    void thinningCapsAt65535Points();

    void fitExactShapes_data();
    void fitExactShapes();
    void fitAccuracy_data();
    void fitAccuracy();
    void trimmingShares_data();
    void trimmingShares();
    void fitRefusals();
    void degenerateSetsReturnNullAndKeepResult_data();
    void degenerateSetsReturnNullAndKeepResult();
    void repeatedFitsReuseStorage();
};

void MagCaliTest::versionAndLayout()
{
    MagCaliVersion v{0, 0, 0};
    // The version is written through the pointer and that same pointer is returned; null gives
    // null.
    QCOMPARE(MagCali_GetVersion(&v), &v);
    QCOMPARE(v.major, 1);
    QCOMPARE(v.minor, 5);
    QCOMPARE(v.revision, 3);
    QVERIFY(MagCali_GetVersion(nullptr) == nullptr);

    // The station reads the result from the first twelve floats.
    QCOMPARE(offsetof(MagCaliBuffer, softIron), size_t(0));
    QCOMPARE(offsetof(MagCaliBuffer, hardIron), 9 * sizeof(float));
    // The size is checked only with 4-byte pointers, since the context holds pointers and its size
    // depends on their width.
    if (sizeof(void *) == 4)
        QCOMPARE(sizeof(MagCaliBuffer), size_t(476));
}

void MagCaliTest::octantBoundaries_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("z");
    // Mask bit n − 1 stands for octant n. Octant 4 is 0x08, so (0, −5, 0) in octant 4 plus its
    // mirror (0, 5, 0) in octant 1 gives 0x09.
    QTest::addColumn<int>("mask");
    // Each probe is evaluated with its mirror image, so the centre is 0.
    QTest::newRow("at centre -> 1") << 0 << 0 << 0 << 0x01;
    QTest::newRow("x=cx y<cy z=cz -> 4, mirror 1") << 0 << -5 << 0 << 0x09;
    QTest::newRow("all below -> 7, mirror 1") << -1 << -1 << -1 << 0x41;
    QTest::newRow("octant 2, mirror 4") << -3 << 2 << 0 << 0x0A;
    QTest::newRow("octant 5, mirror 3") << 2 << 3 << -1 << 0x14;
    QTest::newRow("octant 6, mirror 4") << -2 << 3 << -1 << 0x28;
    QTest::newRow("octant 8, mirror 2") << 1 << -2 << -3 << 0x82;
}

void MagCaliTest::octantBoundaries()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, z);
    QFETCH(int, mask);
    Context c;
    // Ring capacity and threshold count integers, three per sample. Capacity 300 holds 100
    // samples, and a threshold of 3 lets a single sample mark its octant covered.
    QCOMPARE(MagCali_ConfigBuffer2(c.get(), 300, 3), 0);
    Samples s;
    append(s, x, y, z);
    append(s, -x, -y, -z);
    QCOMPARE(MagCali_EvaluateData2(c.get(), s.data(), count(s)), mask);
    // The mean of a point and its mirror is exactly the origin.
    QCOMPARE(c->centre2[0], 0);
    QCOMPARE(c->centre2[1], 0);
    QCOMPARE(c->centre2[2], 0);
}

void MagCaliTest::coverageMask_data()
{
    QTest::addColumn<Samples>("samples");
    QTest::addColumn<int>("mask");
    // Ten samples are 30 integers and meet the threshold of 30. Nine give 27 and leave that
    // octant's bit clear, as in 0xFB.
    QTest::newRow("ten in every octant") << octantSet({10, 10, 10, 10, 10, 10, 10, 10}) << 0xFF;
    QTest::newRow("octant 6 missing") << octantSet({10, 10, 10, 10, 10, 0, 10, 10}) << 0xDF;
    QTest::newRow("nine in octant 3") << octantSet({10, 10, 9, 10, 10, 10, 10, 10}) << 0xFB;
    // Only octants 1 and 7 are covered, giving bits 0x01 and 0x40.
    QTest::newRow("only octants 1 and 7") << octantSet({12, 0, 0, 0, 0, 0, 12, 0}) << 0x41;
    QTest::newRow("empty") << Samples() << 0x00;
}

void MagCaliTest::coverageMask()
{
    QFETCH(Samples, samples);
    QFETCH(int, mask);
    Context c;
    // The station's pattern: set-up then one evaluation over all samples.
    QCOMPARE(MagCali_ConfigBuffer2(c.get(), 300, 30), 0);
    QCOMPARE(MagCali_EvaluateData2(c.get(), samples.data(), count(samples)), mask);
    // Cleared rings behave like a fresh set-up.
    QCOMPARE(MagCali_ClearBuffer2(c.get()), 0);
    QCOMPARE(MagCali_EvaluateData2(c.get(), samples.data(), count(samples)), mask);
}

void MagCaliTest::coverageFollowsMovingCentre()
{
    Context c;
    QCOMPARE(MagCali_ConfigBuffer2(c.get(), 300, 30), 0);
    Samples first = octantSet({10, 10, 10, 10, 10, 10, 10, 10});
    // The mirrored set fills every octant and keeps the centre at 0.
    QCOMPARE(MagCali_EvaluateData2(c.get(), first.data(), count(first)), 0xFF);
    QCOMPARE(c->centre2[0], 0);

    // 80 samples far on the positive side move the centre to 500: every
    // earlier sample now lies below it on all axes (octant 7).
    Samples second;
    // Centre per axis: (80·0 + 80·1000) / 160 = 500.
    append(second, 1000, 1000, 1000, 80);
    QCOMPARE(MagCali_EvaluateData2(c.get(), second.data(), count(second)), 0x41);
    for (int a = 0; a < 3; ++a)
        QCOMPARE(c->centre2[a], 500);
    // 80 samples × 3 = 240 integers: the new ones in octant 1 and the re-filed earlier ones in
    // octant 7.
    QCOMPARE(c->rings[0].count, 240);
    QCOMPARE(c->rings[6].count, 240);
}

void MagCaliTest::coverageDiscardsBeyondRingCapacity()
{
    Context c;
    QCOMPARE(MagCali_ConfigBuffer2(c.get(), 300, 30), 0);
    Samples s;
    // 50 samples far below, then 100 that exactly fill octant 1's ring of 300 integers.
    append(s, -10000, -10000, -10000, 50);
    append(s, 100, 100, 100, 100);
    append(s, 5000, 5000, 5000); // 101st sample of octant 1: discarded
    // Provisional centre trunc(-485000 / 151) = -3211; the discarded sample
    // leaves the totals: trunc((-3211 * 151 - 5000) / 150) = -3265.
    QCOMPARE(MagCali_EvaluateData2(c.get(), s.data(), count(s)), 0x41);
    // 100 samples × 3 = 300, the full ring; octant 7 holds 50 × 3 = 150.
    QCOMPARE(c->rings[0].count, 300);
    QCOMPARE(c->rings[6].count, 150);
    for (int a = 0; a < 3; ++a)
        QCOMPARE(c->centre2[a], -3265);
}

void MagCaliTest::coveragePartialSamplesAndEmptyCalls()
{
    Context c;
    QCOMPARE(MagCali_ConfigBuffer2(c.get(), 300, 3), 0);
    const int32_t data[5] = {7, 8, 9, 100, 100};
    QCOMPARE(MagCali_EvaluateData2(c.get(), data, 2), 0); // no whole sample
    QCOMPARE(c->centre2[0], 0);
    // Five integers hold one whole sample, (7, 8, 9); the trailing two are ignored. That sample
    // becomes the centre, and a sample equal to the centre belongs to octant 1.
    QCOMPARE(MagCali_EvaluateData2(c.get(), data, 5), 0x01); // one sample
    QCOMPARE(c->rings[0].count, 3);
    QCOMPARE(c->centre2[0], 7);
    QCOMPARE(c->centre2[2], 9);
    // No new samples: the stored one is re-filed and the centre kept.
    QCOMPARE(MagCali_EvaluateData2(c.get(), nullptr, 0), 0x01);
    // A negative count is likewise treated as no new samples.
    QCOMPARE(MagCali_EvaluateData2(c.get(), data, -6), 0x01);
    QCOMPARE(c->centre2[1], 8);

    // Capacities that do not hold whole samples stay within their storage.
    for (int capacity : {1, 2, 4, 5, 7}) {
        // Capacities that are not multiples of 3, with a threshold of one integer. Four rounds
        // re-file the stored samples together with the same input each time.
        QCOMPARE(MagCali_ConfigBuffer2(c.get(), capacity, 1), 0);
        Samples s = octantSet({3, 1, 2, 0, 5, 1, 1, 2}, 50);
        for (int round = 0; round < 4; ++round) {
            const int mask = MagCali_EvaluateData2(c.get(), s.data(), count(s));
            // The mask stays within the eight octant bits and every ring index within its
            // capacity.
            QVERIFY(mask >= 0 && mask <= 0xFF);
            for (const MagCaliRing &r : c->rings) {
                QVERIFY(r.count >= 0 && r.count <= r.capacity);
                QVERIFY(r.readIndex >= 0 && r.readIndex < r.capacity);
                QVERIFY(r.writeIndex >= 0 && r.writeIndex < r.capacity);
            }
        }
    }
}

void MagCaliTest::coverageWideValuesHaveNoOverflow()
{
    const int32_t hi = std::numeric_limits<int32_t>::max();
    const int32_t lo = std::numeric_limits<int32_t>::min();
    Context c;
    QCOMPARE(MagCali_ConfigBuffer2(c.get(), 300, 30), 0);
    Samples s;
    // 40 samples at (max, min, max). The per-axis sum of 40·INT32_MAX is about 8.6·10¹⁰, far
    // beyond int32, yet the centre must come out exact.
    append(s, hi, lo, hi, 40);
    QCOMPARE(MagCali_EvaluateData2(c.get(), s.data(), count(s)), 0x01); // all at the centre
    QCOMPARE(c->centre2[0], hi);
    QCOMPARE(c->centre2[1], lo);
    // Repeated evaluations weight the stored centre by the stored count.
    QCOMPARE(MagCali_EvaluateData2(c.get(), s.data(), count(s)), 0x01);
    // 40 stored plus 40 new samples, so 80 × 3 = 240 integers.
    QCOMPARE(c->rings[0].count, 240);
    QCOMPARE(c->centre2[2], hi);

    Samples mixed;
    append(mixed, hi, hi, hi, 20);
    // Per axis the sum is 20·(INT32_MAX + INT32_MIN) = 20·(−1) = −20.
    append(mixed, lo, lo, lo, 20);
    QCOMPARE(MagCali_ConfigBuffer2(c.get(), 300, 30), 0);
    // The hi samples lie above centre 0 (octant 1) and the lo samples below it on every axis
    // (octant 7).
    QCOMPARE(MagCali_EvaluateData2(c.get(), mixed.data(), count(mixed)), 0x41);
    QCOMPARE(c->centre2[0], 0); // trunc(-20 / 40)

    // The first-stage buffer keeps the same width: its centre of the identical samples is exactly
    // hi and lo.
    QCOMPARE(MagCali_InitBuffer(c.get(), 300, 10), 0);
    // EvaluateData returns 1 while coverage is not reached; all 40 samples sit at one point.
    QCOMPARE(MagCali_EvaluateData(c.get(), s.data(), count(s)), 1);
    QCOMPARE(c->centre[0], hi);
    QCOMPARE(c->centre[1], lo);
    // 60 integers are the first 20 samples of mixed, all at hi.
    QCOMPARE(MagCali_EvaluateData(c.get(), mixed.data(), 60), 1);
}

void MagCaliTest::configRepeatedReusesRings()
{
    Context c;
    QCOMPARE(MagCali_ConfigBuffer2(c.get(), 300, 30), 0);
    // Records each ring's storage to show that reconfiguring with the same capacity keeps it.
    int32_t *stores[8];
    for (int r = 0; r < 8; ++r)
        stores[r] = c->rings[r].values;
    Samples s = octantSet({10, 10, 10, 10, 10, 10, 10, 10});
    // The station sets up again on every tick: no growth, same result.
    for (int tick = 0; tick < 500; ++tick) {
        QCOMPARE(MagCali_ConfigBuffer2(c.get(), 300, 30), 0);
        QCOMPARE(MagCali_EvaluateData2(c.get(), s.data(), count(s)), 0xFF);
    }
    // After 500 set-ups, every ring still has its original storage and capacity 300.
    for (int r = 0; r < 8; ++r) {
        QCOMPARE(c->rings[r].values, stores[r]);
        QCOMPARE(c->rings[r].capacity, 300);
    }
    // Another capacity replaces the stores; the old ones are released
    // (checked by the leak detector of the sanitized run).
    QCOMPARE(MagCali_ConfigBuffer2(c.get(), 600, 30), 0);
    QCOMPARE(c->rings[0].capacity, 600);
    // New rings start empty, and the threshold is stored as given.
    QCOMPARE(c->rings[0].count, 0);
    QCOMPARE(c->threshold2, 30);
    // The results are cleared with the rest of the context.
    QCOMPARE(c->softIron[0], 0.0f);
}

void MagCaliTest::initialisersReleaseEachOther()
{
    Context c;
    QCOMPARE(MagCali_InitBuffer(c.get(), 300, 10), 0);
    Samples s = octantSet({2, 2, 2, 2, 2, 2, 2, 2});
    MagCali_EvaluateData(c.get(), s.data(), count(s));
    // 16 samples × 3 = 48 integers stored.
    QCOMPARE(c->used, 48);
    QCOMPARE(MagCali_InitBuffer(c.get(), 300, 10), 0); // again, over a store
    QCOMPARE(c->used, 0);

    // Configuring the rings releases the first-stage buffer and zeroes its bookkeeping; InitBuffer
    // in turn releases the rings.
    QCOMPARE(MagCali_ConfigBuffer2(c.get(), 300, 30), 0);
    QVERIFY(c->buffer == nullptr);
    QCOMPARE(c->used, 0);
    QCOMPARE(c->capacity, 0);

    QCOMPARE(MagCali_InitBuffer(c.get(), 90, 1), 0);
    for (const MagCaliRing &r : c->rings) {
        QVERIFY(r.values == nullptr);
        QCOMPARE(r.capacity, 0);
    }

    // Everything goes back to empty, including work storage of a fit.
    Samples sphere = spiralSphere(200, 1000.0);
    QCOMPARE(MagCali_ConfigBuffer2(c.get(), 300, 30), 0);
    // Thinning then fitting allocates the work matrices and vectors checked below.
    QCOMPARE(MagCali_FilterData(c.get(), sphere.data(), count(sphere), 1.1f), 0);
    QVERIFY(MagCali_DoCali(c.get(), 5) != nullptr);
    // FreeAll empties every ring, the buffer and each work matrix and vector.
    QCOMPARE(MagCali_FreeAll(c.get()), 0);
    QVERIFY(c->buffer == nullptr);
    for (const MagCaliRing &r : c->rings)
        QVERIFY(r.values == nullptr && r.capacity == 0 && r.count == 0);
    for (const MagCaliMatrix *m : {&c->samples, &c->candidates, &c->kept, &c->trimmed, &c->design,
                                   &c->designT, &c->normal, &c->normalInverse, &c->centreSystem,
                                   &c->centreInverse})
        QVERIFY(m->rows == 0 && m->cols == 0 && m->allocated == 0 && m->elements == nullptr);
    for (const MagCaliVector *v : {&c->scores, &c->terms, &c->sortedScores, &c->rhs, &c->coeffs,
                                   &c->designTRhs, &c->linearTerms, &c->centreSolution})
        QVERIFY(v->length == 0 && v->elements == nullptr);
    QCOMPARE(MagCali_FreeAll(c.get()), 0); // twice is harmless
    // Freeing or clearing an already empty context still reports success.
    QCOMPARE(MagCali_FreeBuffer(c.get()), 0);
    QCOMPARE(MagCali_ClearBuffer(c.get()), 0);
    QCOMPARE(MagCali_ClearBuffer2(c.get()), 0);
}

void MagCaliTest::unconfiguredOrBrokenRingsReportNoCoverage()
{
    Samples s = octantSet({10, 10, 10, 10, 10, 10, 10, 10});
    {
        Context c; // zero-filled, never configured: rings of capacity 0
        // Capacity-0 rings never store a sample, so no octant is covered; the first stage reports
        // 1 without a buffer.
        QCOMPARE(MagCali_EvaluateData2(c.get(), s.data(), count(s)), 0);
        QCOMPARE(MagCali_EvaluateData(c.get(), s.data(), count(s)), 1);
    }
    {
        Context c;
        // A negative capacity is refused with 1 and leaves rings that report no coverage.
        QCOMPARE(MagCali_ConfigBuffer2(c.get(), -3, 30), 1);
        QCOMPARE(MagCali_EvaluateData2(c.get(), s.data(), count(s)), 0);
        // One integer above the limit is refused too.
        QCOMPARE(MagCali_ConfigBuffer2(c.get(), MAGCALI_MAX_RING_CAPACITY + 1, 30), 1);
        // Capacity 0 is accepted but holds nothing, so the mask stays 0.
        QCOMPARE(MagCali_ConfigBuffer2(c.get(), 0, 0), 0);
        QCOMPARE(MagCali_EvaluateData2(c.get(), s.data(), count(s)), 0);
        // A negative first-stage capacity is refused and no buffer is allocated.
        QCOMPARE(MagCali_InitBuffer(c.get(), -1, 1), 1);
        QVERIFY(c->buffer == nullptr);
        QCOMPARE(MagCali_EvaluateData(c.get(), s.data(), count(s)), 1);
        QCOMPARE(MagCali_InitBuffer(c.get(), 0, 0), 0);
        // With capacity 0, even null data with a positive count yields 1.
        QCOMPARE(MagCali_EvaluateData(c.get(), nullptr, 30), 1);
    }
    // With a null context, the set-up calls return 1, EvaluateData2 0, EvaluateData 1, FilterData
    // 1, DoCali null and FreeAll 0.
    QCOMPARE(MagCali_ConfigBuffer2(nullptr, 300, 30), 1);
    QCOMPARE(MagCali_EvaluateData2(nullptr, s.data(), count(s)), 0);
    QCOMPARE(MagCali_InitBuffer(nullptr, 300, 30), 1);
    QCOMPARE(MagCali_EvaluateData(nullptr, s.data(), count(s)), 1);
    QCOMPARE(MagCali_FilterData(nullptr, s.data(), count(s), 1.1f), 1);
    QVERIFY(MagCali_DoCali(nullptr, 5) == nullptr);
    QCOMPARE(MagCali_FreeAll(nullptr), 0);
}

void MagCaliTest::firstStage_data()
{
    QTest::addColumn<Samples>("samples");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("result");
    // In the first stage the threshold counts samples per octant: ten each meet 10 and return 0,
    // while nine in one octant return 1.
    QTest::newRow("ten in every octant") << octantSet({10, 10, 10, 10, 10, 10, 10, 10}) << 10 << 0;
    QTest::newRow("nine in octant 8") << octantSet({10, 10, 10, 10, 10, 10, 10, 9}) << 10 << 1;
    QTest::newRow("octant 2 missing") << octantSet({10, 0, 10, 10, 10, 10, 10, 10}) << 10 << 1;
    // Threshold 0 passes with one sample per octant, yet an empty set still returns 1.
    QTest::newRow("threshold 0, one each") << octantSet({1, 1, 1, 1, 1, 1, 1, 1}) << 0 << 0;
    QTest::newRow("threshold 0, nothing") << Samples() << 0 << 1;
}

void MagCaliTest::firstStage()
{
    QFETCH(Samples, samples);
    QFETCH(int, threshold);
    QFETCH(int, result);
    Context c;
    // A first-stage buffer of 3000 integers, room for 1000 samples.
    QCOMPARE(MagCali_InitBuffer(c.get(), 3000, threshold), 0);
    // Fed in two calls: the centre is carried between them.
    const int half = (count(samples) / 6) * 3;
    MagCali_EvaluateData(c.get(), samples.data(), half);
    QCOMPARE(MagCali_EvaluateData(c.get(), samples.data() + half, count(samples) - half), result);
    // used counts integers, so it equals count(samples) when everything fitted.
    QCOMPARE(c->used, count(samples));
    // ClearBuffer zeroes used and the contents but keeps the storage and capacity.
    QCOMPARE(MagCali_ClearBuffer(c.get()), 0);
    QCOMPARE(c->used, 0);
    QCOMPARE(c->capacity, 3000);
    QCOMPARE(c->buffer[0], 0);
    // FreeBuffer releases the storage and sets the capacity to 0.
    QCOMPARE(MagCali_FreeBuffer(c.get()), 0);
    QVERIFY(c->buffer == nullptr);
    QCOMPARE(c->capacity, 0);
}

void MagCaliTest::firstStageDropsBeyondCapacity()
{
    Context c;
    QCOMPARE(MagCali_InitBuffer(c.get(), 10, 1), 0); // three whole samples
    Samples s;
    append(s, 3, 3, 3, 3);
    // Five far samples that arrive after the buffer is full.
    append(s, -1000, -1000, -1000, 5);
    QCOMPARE(MagCali_EvaluateData(c.get(), s.data(), count(s)), 1);
    // A fourth sample would need integers 9..11 of a 10-integer buffer, so only 9 are used.
    QCOMPARE(c->used, 9);
    // The centre is the mean of the stored samples only, the three at 3; the dropped ones would
    // have pulled it below 0.
    QCOMPARE(c->centre[0], 3);
}

void MagCaliTest::thinning_data()
{
    QTest::addColumn<Samples>("samples");
    QTest::addColumn<float>("minDistance");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("kept");

    // Twenty samples one unit apart along x.
    Samples line; // 20 distinct samples, one unit apart along x
    for (int i = 0; i < 20; ++i)
        append(line, i, 0, 0);
    Samples diagonal;
    for (int i = 0; i < 20; ++i)
        append(diagonal, i, i, 0);
    // Every sample twice: 40 samples, 20 of them distinct.
    Samples repeats = line;
    repeats.insert(repeats.end(), line.begin(), line.end());
    // 57 integers are 19 whole samples, one short of the 20 FilterData needs.
    Samples shortSet(line.begin(), line.begin() + 57);
    Samples trailing = line;
    // One extra integer: 61 integers still make exactly 20 whole samples.
    trailing.push_back(99);

    QTest::newRow("19 samples refused") << shortSet << 0.0f << 1 << 0;
    QTest::newRow("20 samples thinned") << line << 0.0f << 0 << 20;
    QTest::newRow("61 integers make 20 samples") << trailing << 0.0f << 0 << 20;
    // A point is kept only if it lies strictly farther than the distance from every kept point;
    // repeats lie at 0 and go.
    QTest::newRow("distance 0 drops exact repeats") << repeats << 0.0f << 0 << 20;
    QTest::newRow("1.1 drops axis neighbours") << line << 1.1f << 0 << 10;
    // Diagonal neighbours lie √2 ≈ 1.41 apart, more than 1.1.
    QTest::newRow("1.1 keeps diagonal neighbours") << diagonal << 1.1f << 0 << 20;
    QTest::newRow("distance 1 is not smaller than 1") << line << 1.0f << 0 << 10;
    QTest::newRow("negative distance refused") << line << -0.5f << 1 << 0;
    // No comparison with NaN marks a point as too close, so all 40 survive, repeats included.
    QTest::newRow("NaN keeps everything") << repeats << std::numeric_limits<float>::quiet_NaN() << 0 << 40;
    // No finite distance exceeds infinity, so only the first point stays.
    QTest::newRow("infinite keeps the first") << line << std::numeric_limits<float>::infinity() << 0 << 1;
}

void MagCaliTest::thinning()
{
    QFETCH(Samples, samples);
    QFETCH(float, minDistance);
    QFETCH(int, result);
    QFETCH(int, kept);
    Context c;
    QCOMPARE(MagCali_FilterData(c.get(), samples.data(), count(samples), minDistance), result);
    // A refused call on a fresh context leaves kept empty.
    QCOMPARE(int(c->kept.rows), kept);
    if (result == 0) {
        QCOMPARE(int(c->kept.cols), 3);
        // samples holds every whole input sample before thinning.
        QCOMPARE(int(c->samples.rows), count(samples) / 3);
        // Kept points appear in input order and the first sample always survives.
        QCOMPARE(c->kept.rowPtr[0][0], float(samples[0]));
        for (int i = 1; i < kept; ++i)
            for (int j = 0; j < i; ++j) {
                const float *a = c->kept.rowPtr[i], *b = c->kept.rowPtr[j];
                const double d = std::sqrt(double(a[0] - b[0]) * (a[0] - b[0]) + double(a[1] - b[1]) * (a[1] - b[1])
                                           + double(a[2] - b[2]) * (a[2] - b[2]));
                // Each kept pair lies strictly farther apart than minDistance.
                QVERIFY(std::isnan(minDistance) || d > minDistance);
            }
    }
}

void MagCaliTest::thinningMatchesPairwiseDefinition_data()
{
    QTest::addColumn<int>("centre");
    QTest::addColumn<int>("spread");
    QTest::addColumn<float>("minDistance");
    // Dense random clouds around the origin, around negative and very large
    // coordinates; distances below, at and above the integer spacing.
    const struct { const char *name; int centre; int spread; } clouds[] = {
        {"origin", 0, 6}, {"negative", -40000, 9}, {"far", 2000000000, 8}, {"wide", -3, 400}};
    // Four clouds times nine distances give 36 rows.
    const float distances[] = {0.0f, 0.5f, 1.0f, 1.1f, 1.5f, 2.0f, 3.7f, 25.0f, 1e6f};
    for (const auto &cloud : clouds)
        for (float d : distances)
            QTest::newRow(qPrintable(QString("%1, distance %2").arg(cloud.name).arg(d)))
                << cloud.centre << cloud.spread << d;
}

void MagCaliTest::thinningMatchesPairwiseDefinition()
{
    QFETCH(int, centre);
    QFETCH(int, spread);
    QFETCH(float, minDistance);
    // The seed is built from the row's own values, so each row draws the same cloud on every run.
    std::mt19937 rng(uint32_t(centre) ^ uint32_t(spread) ^ uint32_t(minDistance * 10));
    std::uniform_int_distribution<int> offset(-spread, spread);
    Samples s;
    for (int i = 0; i < 1500; ++i)
        append(s, centre + offset(rng), centre / 2 + offset(rng), -centre / 3 + offset(rng));

    // Reference: every sample against every point kept before it.
    std::vector<std::array<double, 3>> expected;
    for (size_t i = 0; i < s.size(); i += 3) {
        // Coordinates pass through float, the precision the kept points are compared with. Near
        // 2·10⁹ floats lie 128 apart, so the far cloud collapses to a few distinct values.
        const std::array<double, 3> p{double(float(s[i])), double(float(s[i + 1])), double(float(s[i + 2]))};
        bool survives = true;
        for (const auto &q : expected) {
            const double d = std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1])
                                       + (p[2] - q[2]) * (p[2] - q[2]));
            // A point stays only if its distance exceeds minDistance from every earlier kept
            // point.
            if (!(double(minDistance) < d)) {
                survives = false;
                break;
            }
        }
        if (survives)
            expected.push_back(p);
    }

    Context c;
    QCOMPARE(MagCali_FilterData(c.get(), s.data(), count(s), minDistance), 0);
    // The count, the order and each coordinate of the kept points must match the reference
    // exactly.
    QCOMPARE(int(c->kept.rows), int(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i)
        for (int a = 0; a < 3; ++a)
            QCOMPARE(double(c->kept.rowPtr[i][a]), expected[i][a]);
}

void MagCaliTest::thinningRefusalChangesNothing()
{
    Context c;
    Samples sphere = spiralSphere(100, 500.0);
    // 100 spiral points of radius 500 lie far more than 1.1 apart, so all 100 are kept.
    QCOMPARE(MagCali_FilterData(c.get(), sphere.data(), count(sphere), 1.1f), 0);
    float *before = c->kept.elements;
    // 57 integers are 19 samples, too few.
    QCOMPARE(MagCali_FilterData(c.get(), sphere.data(), 57, 1.1f), 1);
    QCOMPARE(MagCali_FilterData(c.get(), sphere.data(), count(sphere), -1.0f), 1);
    QCOMPARE(MagCali_FilterData(c.get(), nullptr, count(sphere), 1.1f), 1);
    QCOMPARE(MagCali_FilterData(c.get(), sphere.data(), -300, 1.1f), 1);
    // After four refusals, kept still holds the same 100 points in the same storage.
    QCOMPARE(int(c->kept.rows), 100);
    QCOMPARE(c->kept.elements, before);
}

void MagCaliTest::thinningCapsAt65535Points()
{
    // 70000 samples cycling through 400 distinct sphere points: the thinning
    // reads the first 65535 and keeps the 400; the fit still works.
    Samples base = spiralSphere(400, 2000.0, 300, -200, 100);
    Samples many;
    many.reserve(70000 * 3);
    for (int i = 0; i < 70000; ++i)
        many.insert(many.end(), base.begin() + 3 * (i % 400), base.begin() + 3 * (i % 400) + 3);
    Context c;
    // Distance 0 drops only exact repeats.
    QCOMPARE(MagCali_FilterData(c.get(), many.data(), count(many), 0.0f), 0);
    QCOMPARE(int(c->samples.rows), 65535);
    QCOMPARE(int(c->kept.rows), 400);
    // The fit over the 400 points puts the hard-iron x within 2 of 300.
    QVERIFY(MagCali_DoCali(c.get(), 5) != nullptr);
    QVERIFY(std::fabs(c->hardIron[0] - 300.0f) < 2.0f);

    // Even the largest count an int32 can express is read only up to the cap.
    QCOMPARE(MagCali_FilterData(c.get(), many.data(), 65535 * 3 + 2, 0.0f), 0);
    QCOMPARE(int(c->samples.rows), 65535);

    // 70000 distinct noisy samples: the full-size point set thins and fits.
    synthetic::Distortion d = synthetic::identityAt(-4000, 2500, 900);
    // 70000 samples on radius 5000 with noise σ 50 around (−4000, 2500, 900).
    Samples dense = synthetic::ellipsoidSamples(70000, 5000.0, d, 50.0, 17);
    QCOMPARE(MagCali_FilterData(c.get(), dense.data(), count(dense), 1.1f), 0);
    // More than 60000 of the capped 65535 survive thinning at 1.1.
    QVERIFY(c->kept.rows > 60000);
    QCOMPARE(MagCali_DoCali(c.get(), 5), c.get());
    // Hard-iron x within 50, one noise σ, of −4000.
    QVERIFY(std::fabs(c->hardIron[0] + 4000.0f) < 50.0f);
}

void MagCaliTest::fitExactShapes_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("ox");
    QTest::addColumn<double>("oy");
    QTest::addColumn<double>("oz");
    QTest::newRow("sphere around an offset") << 20000.0 << 20000.0 << 20000.0 << 1500.0 << -2500.0 << 800.0;
    QTest::newRow("axis ellipsoid at origin") << 20000.0 << 16000.0 << 25000.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("ellipsoid far from origin") << 10000.0 << 13000.0 << 8000.0 << 90000.0 << -70000.0 << 50000.0;
}

void MagCaliTest::fitExactShapes()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, ox);
    QFETCH(double, oy);
    QFETCH(double, oz);
    // Semi-axes a, b, c along the coordinate axes, centred at (ox, oy, oz).
    synthetic::Distortion d{{{a, 0, 0}, {0, b, 0}, {0, 0, c}}, {ox, oy, oz}};
    // The unit radius lets the distortion alone set the semi-axes; with no noise only rounding to
    // integers perturbs them.
    Samples s = synthetic::ellipsoidSamples(1500, 1.0, d, 0.0, 7);
    Context ctx;
    QCOMPARE(MagCali_FilterData(ctx.get(), s.data(), count(s), 1.1f), 0);
    QCOMPARE(MagCali_DoCali(ctx.get(), 5), ctx.get());
    // The correction maps each axis onto the x semi-axis: for a = 20000, b = 16000 and c = 25000
    // it is diag(1, 1.25, 0.8).
    const double expected[9] = {1, 0, 0, 0, a / b, 0, 0, 0, a / c};
    for (int i = 0; i < 9; ++i)
        QVERIFY2(std::fabs(ctx->softIron[i] - expected[i]) < 1e-3,
                 qPrintable(QString("m%1 = %2").arg(i).arg(ctx->softIron[i])));
    // The structural zeros are exact.
    QCOMPARE(ctx->softIron[1], 0.0f);
    // Row-major indices 1, 2 and 5 are the entries above the diagonal.
    QCOMPARE(ctx->softIron[2], 0.0f);
    QCOMPARE(ctx->softIron[5], 0.0f);
    // Each offset component must lie within one raw unit.
    QVERIFY(std::fabs(ctx->hardIron[0] - ox) < 1.0);
    QVERIFY(std::fabs(ctx->hardIron[1] - oy) < 1.0);
    QVERIFY(std::fabs(ctx->hardIron[2] - oz) < 1.0);
}

void MagCaliTest::fitAccuracy_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<int>("distortion");
    QTest::addColumn<double>("offsetRadii");
    QTest::addColumn<uint>("seed");
    // radius, distortion, offset as a multiple of the radius along (1, -0.6, 0.4)
    const double radii[] = {200.0, 1000.0, 5000.0};
    const double offsets[] = {0.0, 3.0, 10.0, 30.0}; // 30R: beyond the 10R target, as margin
    // Three radii × four offsets × three shapes give 36 rows, with seeds 1..36.
    uint seed = 1;
    for (double r : radii)
        for (double o : offsets)
            for (int dist = 0; dist < 3; ++dist)
                QTest::newRow(qPrintable(QString("R=%1 offset=%2R distortion %3").arg(r).arg(o).arg(dist)))
                    << r << dist << o << seed++;
}

void MagCaliTest::fitAccuracy()
{
    QFETCH(double, radius);
    QFETCH(int, distortion);
    QFETCH(double, offsetRadii);
    QFETCH(uint, seed);
    // The identity, an axis-aligned scaling, and a general shape with cross terms.
    static const double shapes[3][3][3] = {
        {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}},
        {{1.4, 0.0, 0.0}, {0.0, 0.7, 0.0}, {0.0, 0.0, 1.1}},
        {{1.2, 0.2, -0.1}, {0.15, 0.8, 0.2}, {-0.2, 0.1, 1.35}},
    };
    synthetic::Distortion d;
    std::memcpy(d.a, shapes[distortion], sizeof d.a);
    const double dir[3] = {1.0, -0.6, 0.4};
    // |(1, −0.6, 0.4)| = √1.52 ≈ 1.233, so the offset has length offsetRadii·radius, for example
    // 30·5000 = 150000.
    const double dirLen = std::sqrt(1.0 + 0.36 + 0.16);
    for (int a = 0; a < 3; ++a)
        d.offset[a] = offsetRadii * radius * dir[a] / dirLen;

    // Noise σ is 1% of the radius per axis.
    const double noise = 0.01 * radius;
    Samples s = synthetic::ellipsoidSamples(1500, radius, d, noise, seed);
    Context c;
    QCOMPARE(MagCali_FilterData(c.get(), s.data(), count(s), 1.1f), 0);
    QCOMPARE(MagCali_DoCali(c.get(), 5), c.get());

    double offsetError = 0.0;
    for (int a = 0; a < 3; ++a)
        offsetError += (c->hardIron[a] - d.offset[a]) * (c->hardIron[a] - d.offset[a]);
    offsetError = std::sqrt(offsetError);
    // The offset must be found within 1% of the radius, for example 2 units at radius 200.
    QVERIFY2(offsetError < 0.01 * radius, qPrintable(QString("offset error %1").arg(offsetError)));

    // The noise as the exact correction leaves it on the same samples.
    double exact[3][3];
    invert3(d.a, exact);
    const double baseline = relativeRadialRms(s, exact, d.offset);
    // Bounds the generated noise itself: the exact correction must leave a relative RMS between
    // 0.5% and 2%.
    QVERIFY2(baseline > 0.005 && baseline < 0.02, qPrintable(QString::number(baseline)));

    double fitted[3][3];
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col)
            fitted[r][col] = c->softIron[3 * r + col];
    const double o[3] = {c->hardIron[0], c->hardIron[1], c->hardIron[2]};
    const double rms = relativeRadialRms(s, fitted, o);
    // The fitted correction may leave at most 20% more residual than the exact inverse. The
    // relative measure ignores any uniform scale between the two.
    QVERIFY2(rms <= 1.2 * baseline, qPrintable(QString("rms %1, noise %2").arg(rms).arg(baseline)));
}

void MagCaliTest::trimmingShares_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("percentage");
    QTest::addColumn<int>("trimmed");
    // The rows follow trimmed = points·(100 − percentage)/100 − 1; for example, 300 at 5% gives
    // 285 − 1 = 284, and 300 at 99% gives 3 − 1 = 2.
    QTest::newRow("0% drops only the last point") << 100 << 0 << 99;
    QTest::newRow("50% of 100 keeps 49") << 100 << 50 << 49;
    QTest::newRow("5% of 300 keeps 284") << 300 << 5 << 284;
    QTest::newRow("60 points fit") << 60 << 5 << 56;
    QTest::newRow("99% leaves too few: null") << 300 << 99 << 2;
}

void MagCaliTest::trimmingShares()
{
    QFETCH(int, points);
    QFETCH(int, percentage);
    QFETCH(int, trimmed);
    // A lower-triangular distortion around (50, 60, 70).
    synthetic::Distortion d{{{1.1, 0, 0}, {0.1, 0.9, 0}, {0, -0.1, 1.2}}, {50, 60, 70}};
    Samples s = synthetic::ellipsoidSamples(points, 3000.0, d, 30.0, 99);
    Context c;
    QCOMPARE(MagCali_FilterData(c.get(), s.data(), count(s), 1.1f), 0);
    // Radius 3000 with noise 30 leaves every point more than 1.1 from the others, so none is
    // thinned.
    QCOMPARE(int(c->kept.rows), points);
    setSentinel(c.get());
    MagCaliBuffer *result = MagCali_DoCali(c.get(), percentage);
    // The trimmed row count is set even when the fit is then refused.
    QCOMPARE(int(c->trimmed.rows), trimmed);
    // Below nine trimmed points the fit returns null, and the sentinel shows nothing was written.
    if (trimmed < 9) {
        QVERIFY(result == nullptr);
        QVERIFY(sentinelIntact(c.get()));
        return;
    }
    QCOMPARE(result, c.get());
    // The trimmed set is the kept points in order whose score does not
    // exceed the limit; the dropped points all score at least as high.
    const float limit = c->sortedScores.elements[trimmed];
    int next = 0;
    // Walks the kept points in order, skipping those above the limit; the trimmed rows must follow
    // in that same order.
    for (int i = 0; i < points && next < trimmed; ++i) {
        if (c->scores.elements[i] > limit)
            continue;
        QCOMPARE(c->trimmed.rowPtr[next][0], c->kept.rowPtr[i][0]);
        QCOMPARE(c->trimmed.rowPtr[next][2], c->kept.rowPtr[i][2]);
        ++next;
    }
    QCOMPARE(next, trimmed);
    // sortedScores is ascending throughout.
    for (int i = 1; i < points; ++i)
        QVERIFY(c->sortedScores.elements[i - 1] <= c->sortedScores.elements[i]);
}

void MagCaliTest::fitRefusals()
{
    Samples sphere = spiralSphere(100, 800.0);
    Context c;
    setSentinel(c.get());
    // With nothing thinned, no fit is attempted and the sentinel stays.
    QVERIFY(MagCali_DoCali(c.get(), 5) == nullptr); // nothing thinned yet
    QVERIFY(sentinelIntact(c.get()));

    // 59 points, one below the 60 that trimmingShares shows fitting.
    QCOMPARE(MagCali_FilterData(c.get(), sphere.data(), 59 * 3, 1.1f), 0);
    setSentinel(c.get());
    QVERIFY(MagCali_DoCali(c.get(), 5) == nullptr); // 59 kept points
    QVERIFY(sentinelIntact(c.get()));

    QCOMPARE(MagCali_FilterData(c.get(), sphere.data(), count(sphere), 1.1f), 0);
    // Percentages below 0 or from 100 up are refused without touching the result.
    for (int p : {-1, 100, 1000, std::numeric_limits<int>::min()}) {
        QVERIFY(MagCali_DoCali(c.get(), p) == nullptr);
        QVERIFY(sentinelIntact(c.get()));
    }
    QCOMPARE(MagCali_DoCali(c.get(), 5), c.get());
    QVERIFY(!sentinelIntact(c.get()));
    // A successful fit overwrites the sentinel, and its first soft-iron element is exactly 1, as
    // in fitExactShapes.
    QCOMPARE(c->softIron[0], 1.0f);
}

void MagCaliTest::degenerateSetsReturnNullAndKeepResult_data()
{
    QTest::addColumn<Samples>("samples");
    Samples identical, collinear, coplanar, tiltedPlane, hyperboloid, twoClusters;
    // 200 copies of one point; thinning at 1.1 leaves a single point.
    append(identical, 123, -45, 678, 200);
    for (int i = 0; i < 200; ++i)
        append(collinear, 3 * i, -2 * i + 7, i);
    for (int i = 0; i < 200; ++i) {
        const double t = 0.1 * i;
        // Every point lies at z = 250; the y extent varies with i mod 3.
        append(coplanar, int32_t(std::lround(900 * std::cos(t))), int32_t(std::lround(500 * std::sin(t) * (1 + i % 3))), 250);
        const int32_t x = int32_t(std::lround(700 * std::cos(0.37 * i))) + (i % 7);
        const int32_t y = int32_t(std::lround(700 * std::sin(0.53 * i))) - (i % 5);
        // z = 2x − 3y + 11 puts every point on one tilted plane; the i mod 7 and i mod 5 terms
        // spread x and y.
        append(tiltedPlane, x, y, 2 * x - 3 * y + 11);
    }
    // x^2 + y^2 - z^2 = R^2: a quadric, but not an ellipsoid.
    for (int i = 0; i < 300; ++i) {
        // u runs over 30 steps in [−1.5, 1.5]; v advances per block of 30 samples, plus a twist of
        // 0.1 per step.
        const double u = -1.5 + 3.0 * (i % 30) / 29.0, v = 2 * M_PI * (i / 30) / 10.0 + 0.1 * (i % 30);
        append(hyperboloid, int32_t(std::lround(1000 * std::cosh(u) * std::cos(v))),
               int32_t(std::lround(1000 * std::cosh(u) * std::sin(v))), int32_t(std::lround(1000 * std::sinh(u))));
    }
    QTest::newRow("all identical") << identical;
    QTest::newRow("collinear") << collinear;
    QTest::newRow("coplanar, axis-aligned") << coplanar;
    QTest::newRow("coplanar, tilted") << tiltedPlane;
    QTest::newRow("hyperboloid") << hyperboloid;
}

void MagCaliTest::degenerateSetsReturnNullAndKeepResult()
{
    QFETCH(Samples, samples);
    Context c;
    QCOMPARE(MagCali_FilterData(c.get(), samples.data(), count(samples), 1.1f), 0);
    setSentinel(c.get());
    QVERIFY(MagCali_DoCali(c.get(), 5) == nullptr);
    QVERIFY(sentinelIntact(c.get()));
    // A 0% trim must refuse as well and keep the sentinel.
    QVERIFY(MagCali_DoCali(c.get(), 0) == nullptr);
    QVERIFY(sentinelIntact(c.get()));
}

void MagCaliTest::repeatedFitsReuseStorage()
{
    synthetic::Distortion d = synthetic::identityAt(100, 200, 300);
    // 600 samples on radius 1000 with noise 10 around (100, 200, 300).
    Samples s = synthetic::ellipsoidSamples(600, 1000.0, d, 10.0, 5);
    Context c;
    QCOMPARE(MagCali_FilterData(c.get(), s.data(), count(s), 1.1f), 0);
    QCOMPARE(MagCali_DoCali(c.get(), 5), c.get());
    // Point sets of unchanged dimensions keep their storage.
    const float *samples = c->samples.elements;
    // Records the storage of the sample and trimmed sets to compare after the repeats.
    const float *trimmed = c->trimmed.elements;
    float first[12];
    std::memcpy(first, c->softIron, sizeof first);
    // Twenty more thin-and-fit rounds on the same input.
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(MagCali_FilterData(c.get(), s.data(), count(s), 1.1f), 0);
        QCOMPARE(MagCali_DoCali(c.get(), 5), c.get());
    }
    QCOMPARE(c->samples.elements, samples);
    QCOMPARE(c->trimmed.elements, trimmed);
    // All twelve result floats match bit for bit, so repeated fits on the same input agree
    // exactly.
    QCOMPARE(std::memcmp(first, c->softIron, sizeof first), 0);
    // The quadric coefficients describe the raw-unit surface: the centre
    // satisfies the centre equations within float precision.
    const float *k = c->coeffs.elements;
    // The checks below are the x and z components of the quadric's gradient, which must vanish at
    // the centre. They read k0 as the x² coefficient and k2, k3, k4 as the xy, xz, yz
    // coefficients. k5 and k7 are the x and z linear terms, and the z² coefficient is 1.
    const double ox = c->hardIron[0], oy = c->hardIron[1], oz = c->hardIron[2];
    QVERIFY(std::fabs(2 * k[0] * ox + k[2] * oy + k[3] * oz + k[5]) < 1e-3 * std::fabs(k[5]) + 1e-3);
    QVERIFY(std::fabs(k[4] * oy + k[3] * ox + 2 * oz + k[7]) < 1e-3 * std::fabs(k[7]) + 1e-3);
}

// Called both by the standalone magcali main and by the combined sanitized executable.
int runMagCaliSuite(int argc, char **argv)
{
    MagCaliTest suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_magcali.moc"
