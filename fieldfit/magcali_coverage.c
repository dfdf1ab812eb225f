/* Octant coverage evaluation: do the samples surround their centre? */
#include "magcali_linalg.h"

#include <stdlib.h>
#include <string.h>

/* Octant 1..8 of a sample relative to a centre; a zero difference counts as
 * not negative. */
int octantOf(const int32_t sample[3], const int32_t centre[3])
{
    /* Each comparison gives 0 or 1, and the three bits pick an entry. For example, sample (-1, 5,
       0) against centre (0, 0, 0) gives nx=1, ny=0, nz=0, so index 1 and octant 2. Callers
       subtract one to get a ring or counter index from 0 to 7. */
    static const int table[8] = {
        /* index: (x<0) | (y<0) << 1 | (z<0) << 2 */
        1, 2, 4, 3, 5, 6, 8, 7,
    };
    const int nx = sample[0] < centre[0];
    const int ny = sample[1] < centre[1];
    const int nz = sample[2] < centre[2];
    return table[nx | (ny << 1) | (nz << 2)];
}

/* Centre values are means of int32 samples, but truncated intermediates can
 * push a quotient past the int32 range; clamp instead of overflowing. */
static int32_t clampToInt32(int64_t v)
{
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return (int32_t)v;
}

static int64_t sampleCountOf(const int32_t *samples, int32_t count)
{
    /* The count is in int32 values, three per sample, and is truncated: a count of 10 gives 3
       samples and the trailing value is ignored. A null pointer or a count of zero or less gives
       no samples. */
    return (samples && count > 0) ? (int64_t)(count / 3) : 0;
}

/* ------------------------------------------------------------ second stage */

int32_t MagCali_ConfigBuffer2(MagCaliBuffer *ctx, int32_t capacity, int32_t threshold)
{
    if (!ctx)
        return 1;

    /* Release everything but rings whose storage can serve again. */
    MagCaliRing reuse[8];
    /* A ring keeps its storage only when the requested capacity is positive and equals its current
       one. Every other ring is released here, so each reuse entry holds either a live ring or
       zeroes. */
    for (int i = 0; i < 8; ++i) {
        MagCaliRing *r = &ctx->rings[i];
        if (capacity > 0 && r->capacity == capacity && r->values) {
            reuse[i] = *r;
        } else {
            ringRelease(r);
            memset(&reuse[i], 0, sizeof reuse[i]);
        }
    }
    /* The saved rings sit outside the context, so they survive the memset of the whole context
       below. The first-stage buffer and the work storage are released first because the memset
       would otherwise lose their pointers. */
    free(ctx->buffer);
    contextReleaseWork(ctx);
    memset(ctx, 0, sizeof *ctx);

    ctx->threshold2 = threshold;
    /* An out-of-range capacity releases every saved ring, leaves all eight rings empty and makes
       the call return 1. */
    int failed = capacity < 0 || capacity > MAGCALI_MAX_RING_CAPACITY;
    for (int i = 0; i < 8; ++i) {
        MagCaliRing *r = &ctx->rings[i];
        if (failed) {
            ringRelease(&reuse[i]);
            continue;
        }
        /* A reused ring is emptied but keeps its storage. Once an allocation fails, `failed` is
           set and the later saved rings are released instead of being installed. */
        if (reuse[i].values) {
            *r = reuse[i];
            ringClear(r);
        } else if (ringAlloc(r, capacity) != 0) {
            failed = 1;
        }
    }
    return failed ? 1 : 0;
}

typedef struct FilingTotals {
    int64_t total[3];
    int64_t number;
} FilingTotals;

static void fileSample(MagCaliBuffer *ctx, const int32_t s[3], const int32_t centre[3],
                       FilingTotals *totals)
{
    /* Fullness is checked once per sample, and then each of the three axes is pushed on its own. */
    MagCaliRing *ring = &ctx->rings[octantOf(s, centre) - 1];
    if (ringIsFull(ring)) {
        for (int a = 0; a < 3; ++a)
            totals->total[a] -= s[a];
        totals->number--;
        return;
    }
    for (int a = 0; a < 3; ++a)
        ringPushIfRoom(ring, s[a]);
}

int32_t MagCali_EvaluateData2(MagCaliBuffer *ctx, const int32_t *samples, int32_t count)
{
    if (!ctx)
        return 0;
    const int64_t n = sampleCountOf(samples, count);

    int64_t sum[3] = {0, 0, 0};
    for (int64_t i = 0; i < n; ++i)
        for (int a = 0; a < 3; ++a)
            sum[a] += samples[3 * i + a];

    /* The counts are taken before re-filing because popping and pushing below change them. They
       are in int32 values, three per sample. */
    int32_t noted[8];
    int64_t storedInts = 0;
    for (int r = 0; r < 8; ++r) {
        noted[r] = ctx->rings[r].count > 0 ? ctx->rings[r].count : 0;
        storedInts += noted[r];
    }
    const int64_t m = storedInts / 3;
    const int64_t number = n + m;

    /* Provisional centre: the mean of the stored samples (represented by the
     * previous centre) and the new ones.  Nothing to average keeps it. */
    int32_t provisional[3];
    for (int a = 0; a < 3; ++a) {
        /* For example, centre2 x = 10 with m = 2 stored samples, plus two new samples whose x
           values sum to 40, gives (10·2 + 40) / 4 = 15. Integer division truncates toward zero. */
        provisional[a] = number > 0
            ? clampToInt32(((int64_t)ctx->centre2[a] * m + sum[a]) / number)
            : ctx->centre2[a];
        ctx->centre2[a] = provisional[a];
    }

    /* The totals start as if every sample sat at the provisional centre. fileSample subtracts each
       sample that finds its ring full and lowers the count, and the final centre is this adjusted
       total divided by the remaining count. */
    FilingTotals totals;
    for (int a = 0; a < 3; ++a)
        totals.total[a] = (int64_t)provisional[a] * number;
    totals.number = number;

    /* Re-file what the rings hold against the provisional centre, oldest first. */
    for (int r = 0; r < 8; ++r) {
        MagCaliRing *ring = &ctx->rings[r];
        const int32_t take = noted[r] / 3;
        for (int32_t t = 0; t < take; ++t) {
            int32_t s[3];
            for (int a = 0; a < 3; ++a)
                s[a] = ringPop(ring);
            fileSample(ctx, s, provisional, &totals);
        }
    }
    /* New samples are filed after the stored ones, so when a ring fills up, the older samples keep
       the room. */
    for (int64_t i = 0; i < n; ++i)
        fileSample(ctx, &samples[3 * i], provisional, &totals);

    /* Bit r is set when ring r is non-empty and holds at least threshold2 values. threshold2 is
       compared with int32 values, not with samples. */
    int32_t mask = 0;
    for (int r = 0; r < 8; ++r) {
        const int32_t held = ctx->rings[r].count;
        if (held > 0 && held >= ctx->threshold2)
            mask |= 1 << r;
    }

    /* With no samples counted, centre2 keeps the provisional value already written. */
    if (totals.number > 0)
        for (int a = 0; a < 3; ++a)
            ctx->centre2[a] = clampToInt32(totals.total[a] / totals.number);
    return mask;
}

int32_t MagCali_ClearBuffer2(MagCaliBuffer *ctx)
{
    if (!ctx)
        return 0;
    /* Storage and capacities stay; only the counts and the centre are reset, so the next
       EvaluateData2 starts with m = 0. */
    for (int r = 0; r < 8; ++r)
        ringClear(&ctx->rings[r]);
    memset(ctx->centre2, 0, sizeof ctx->centre2);
    return 0;
}

/* ------------------------------------------------------------- first stage */

int32_t MagCali_InitBuffer(MagCaliBuffer *ctx, int32_t capacity, int32_t threshold)
{
    if (!ctx)
        return 1;
    MagCali_FreeAll(ctx);
    memset(ctx, 0, sizeof *ctx);
    /* A negative capacity leaves a zeroed context and returns 1. A capacity of zero succeeds
       without a buffer, so EvaluateData then stores nothing. */
    if (capacity < 0)
        return 1;
    if (capacity > 0) {
        ctx->buffer = (int32_t *)calloc((size_t)capacity, sizeof(int32_t));
        if (!ctx->buffer)
            return 1;
    }
    ctx->capacity = capacity;
    ctx->threshold = threshold;
    return 0;
}

int32_t MagCali_EvaluateData(MagCaliBuffer *ctx, const int32_t *samples, int32_t count)
{
    if (!ctx)
        return 1;
    /* A used count outside the buffer is treated as empty instead of being used as an index. */
    if (!ctx->buffer || ctx->used < 0 || ctx->used > ctx->capacity)
        ctx->used = 0;
    /* m is taken before appending, so the old centre is weighted only by the samples stored
       earlier. */
    const int64_t m = ctx->used / 3;
    const int64_t n = sampleCountOf(samples, count);

    int64_t sum[3] = {0, 0, 0};
    int64_t stored = 0;
    for (int64_t i = 0; i < n; ++i) {
        /* Samples beyond the free room are dropped and are left out of the sum. */
        if (!ctx->buffer || ctx->capacity - ctx->used < 3)
            break;
        for (int a = 0; a < 3; ++a) {
            ctx->buffer[ctx->used++] = samples[3 * i + a];
            sum[a] += samples[3 * i + a];
        }
        ++stored;
    }

    const int64_t number = m + stored;
    if (number > 0)
        for (int a = 0; a < 3; ++a)
            ctx->centre[a] = clampToInt32(((int64_t)ctx->centre[a] * m + sum[a]) / number);

    /* All stored samples, old and new, are counted against the updated centre. 3·number equals
       used, so every read stays inside the buffer. */
    int64_t perOctant[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    for (int64_t j = 0; j < number; ++j)
        perOctant[octantOf(&ctx->buffer[3 * j], ctx->centre) - 1]++;

    /* Returns 1 when any octant has fewer than `need` samples, and 0 only when all eight reach it.
       A threshold of zero or less asks for one sample per octant. */
    const int64_t need = ctx->threshold > 0 ? ctx->threshold : 1;
    for (int r = 0; r < 8; ++r)
        if (perOctant[r] < need)
            return 1;
    return 0;
}

int32_t MagCali_ClearBuffer(MagCaliBuffer *ctx)
{
    if (!ctx)
        return 0;
    /* Only the used prefix is zeroed; the capacity and the threshold are kept. */
    if (ctx->buffer && ctx->used > 0 && ctx->used <= ctx->capacity)
        memset(ctx->buffer, 0, (size_t)ctx->used * sizeof(int32_t));
    ctx->used = 0;
    memset(ctx->centre, 0, sizeof ctx->centre);
    return 0;
}

int32_t MagCali_FreeBuffer(MagCaliBuffer *ctx)
{
    if (!ctx)
        return 0;
    /* Only first-stage state is reset here; the rings and centre2 are not touched. */
    free(ctx->buffer);
    ctx->buffer = NULL;
    ctx->used = 0;
    ctx->capacity = 0;
    ctx->threshold = 0;
    memset(ctx->centre, 0, sizeof ctx->centre);
    return 0;
}
