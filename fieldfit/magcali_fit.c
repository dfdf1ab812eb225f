/* Sample thinning, ellipsoid fit and trimming. */
#include "magcali_linalg.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

/* ---------------------------------------------------------------- thinning */

static int within(const float *a, const float *b, double limit)
{
    const double dx = (double)a[0] - b[0];
    const double dy = (double)a[1] - b[1];
    const double dz = (double)a[2] - b[2];
    return !(limit < dx * dx + dy * dy + dz * dz);
}

static int anyWithin(const float *points, int32_t count, const float *p, double limit)
{
    for (int32_t j = 0; j < count; ++j)
        if (within(points + 3 * j, p, limit))
            return 1;
    return 0;
}

/* Uniform grid over the kept points, cells at least as wide as the minimum
 * distance: a point closer than that lies in one of the 27 cells around.
 * Hash chains; a collision only costs an extra distance test. */
typedef struct PointGrid {
    int32_t *head;
    int32_t *next;
    uint32_t mask;
    double cell;
} PointGrid;

static int gridInit(PointGrid *g, int32_t points, float minDistance)
{
    memset(g, 0, sizeof *g);
    if (!isfinite(minDistance))
        return 0;
    uint32_t size = 1;
    while (size < 2u * (uint32_t)points)
        size <<= 1;
    g->head = (int32_t *)malloc((size_t)size * sizeof(int32_t));
    g->next = (int32_t *)malloc((size_t)points * sizeof(int32_t));
    if (!g->head || !g->next) {
        free(g->head);
        free(g->next);
        memset(g, 0, sizeof *g);
        return 0;
    }
    for (uint32_t i = 0; i < size; ++i)
        g->head[i] = -1;
    g->mask = size - 1;
    /* Coordinates are whole numbers below 2^31: with cells of at least one
     * unit every cell index fits comfortably in 64 bits.  The cells are a
     * little wider than the distance so that rounding of the quotients can
     * never put two points within the distance two cells apart. */
    g->cell = (minDistance > 1.0f ? (double)minDistance : 1.0) * (1.0 + 1e-6);
    return 1;
}

static void gridFree(PointGrid *g)
{
    free(g->head);
    free(g->next);
    memset(g, 0, sizeof *g);
}

static int64_t gridIndex(const PointGrid *g, float v)
{
    return (int64_t)floor((double)v / g->cell);
}

static uint32_t gridHash(const PointGrid *g, int64_t x, int64_t y, int64_t z)
{
    uint64_t h = (uint64_t)x * 0x9E3779B97F4A7C15ull;
    h ^= (uint64_t)y * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    h ^= (uint64_t)z * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
    return (uint32_t)(h ^ (h >> 32)) & g->mask;
}

static void gridInsert(PointGrid *g, const float *points, int32_t index)
{
    const float *p = points + 3 * index;
    const uint32_t b = gridHash(g, gridIndex(g, p[0]), gridIndex(g, p[1]), gridIndex(g, p[2]));
    g->next[index] = g->head[b];
    g->head[b] = index;
}

static int gridHasNeighbour(const PointGrid *g, const float *points, const float *p, double limit)
{
    const int64_t cx = gridIndex(g, p[0]), cy = gridIndex(g, p[1]), cz = gridIndex(g, p[2]);
    for (int64_t dx = -1; dx <= 1; ++dx)
        for (int64_t dy = -1; dy <= 1; ++dy)
            for (int64_t dz = -1; dz <= 1; ++dz)
                for (int32_t j = g->head[gridHash(g, cx + dx, cy + dy, cz + dz)]; j >= 0; j = g->next[j])
                    if (within(points + 3 * j, p, limit))
                        return 1;
    return 0;
}

int32_t MagCali_FilterData(MagCaliBuffer *ctx, const int32_t *samples, int32_t count, float minDistance)
{
    if (!ctx || !samples || count < 60)
        return 1;
    if (minDistance < 0.0f)
        return 1; /* a distance that is not a number passes */
    int32_t n = count / 3;
    if (n > MAGCALI_MAX_POINTS)
        n = MAGCALI_MAX_POINTS;

    if (matrixResize(&ctx->samples, (uint16_t)n, 3) != 0
        || matrixResize(&ctx->candidates, (uint16_t)n, 3) != 0) {
        matrixFree(&ctx->kept); /* no stale point set survives a failure */
        return 1;
    }
    float *in = ctx->samples.elements;
    for (int32_t i = 0; i < 3 * n; ++i)
        in[i] = (float)samples[i];

    /* A sample survives when it lies farther than the minimum distance from
     * every point kept so far.  Squared distances are compared in double:
     * the same decision as comparing the square roots, without one per pair. */
    const int keepAll = isnan(minDistance);
    const double limit = (double)minDistance * (double)minDistance;
    float *kept = ctx->candidates.elements;
    int32_t k = 1;
    memcpy(kept, in, 3 * sizeof(float));
    if (keepAll) {
        memcpy(kept, in, (size_t)n * 3 * sizeof(float));
        k = n;
    } else {
        PointGrid grid;
        const int useGrid = gridInit(&grid, n, minDistance);
        if (useGrid)
            gridInsert(&grid, kept, 0);
        for (int32_t i = 1; i < n; ++i) {
            const float *p = in + 3 * i;
            const int survives = useGrid ? !gridHasNeighbour(&grid, kept, p, limit)
                                         : !anyWithin(kept, k, p, limit);
            if (survives) {
                memcpy(kept + 3 * k, p, 3 * sizeof(float));
                if (useGrid)
                    gridInsert(&grid, kept, k);
                ++k;
            }
        }
        gridFree(&grid);
    }

    if (matrixResize(&ctx->kept, (uint16_t)k, 3) != 0) {
        matrixFree(&ctx->kept);
        return 1;
    }
    memcpy(ctx->kept.elements, kept, (size_t)k * 3 * sizeof(float));
    return 0;
}

/* --------------------------------------------------------------------- fit */

/* One fit, in coordinates centred on the points' mean and scaled to unit RMS
 * radius.  The quadric's second-order coefficients are the same in these and
 * in raw coordinates; the centre is shifted and scaled back. */
typedef struct FitResult {
    double mean[3];
    double scale;
    double c[9];          /* coefficients in conditioned coordinates */
    float softIron[9];
    float hardIron[3];
} FitResult;

/* Gauss-Jordan inversion in double with partial pivoting.  A pivot that is
 * zero or negligible against the matrix's largest diagonal element means the
 * system is singular: returns 0. */
static int invertDouble(double *inv, const double *a, int n)
{
    double w[81];
    double maxDiag = 0.0;
    for (int i = 0; i < n * n; ++i)
        w[i] = a[i];
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c)
            inv[r * n + c] = (r == c) ? 1.0 : 0.0;
        if (fabs(a[r * n + r]) > maxDiag)
            maxDiag = fabs(a[r * n + r]);
    }
    if (!(maxDiag > 0.0) || !isfinite(maxDiag))
        return 0;
    const double tolerance = 1e-10 * maxDiag;
    for (int k = 0; k < n; ++k) {
        int pivot = k;
        for (int r = k + 1; r < n; ++r)
            if (fabs(w[r * n + k]) > fabs(w[pivot * n + k]))
                pivot = r;
        if (pivot != k) {
            for (int c = 0; c < n; ++c) {
                double t = w[k * n + c]; w[k * n + c] = w[pivot * n + c]; w[pivot * n + c] = t;
                t = inv[k * n + c]; inv[k * n + c] = inv[pivot * n + c]; inv[pivot * n + c] = t;
            }
        }
        const double p = w[k * n + k];
        if (!(fabs(p) > tolerance))
            return 0;
        for (int c = 0; c < n; ++c) {
            w[k * n + c] /= p;
            inv[k * n + c] /= p;
        }
        for (int r = 0; r < n; ++r) {
            if (r == k)
                continue;
            const double f = w[r * n + k];
            if (f == 0.0)
                continue;
            for (int c = 0; c < n; ++c) {
                w[r * n + c] -= f * w[k * n + c];
                inv[r * n + c] -= f * inv[k * n + c];
            }
        }
    }
    return 1;
}

static void storeSquare(MagCaliMatrix *m, const double *values, int n)
{
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            m->rowPtr[r][c] = (float)values[r * n + c];
}

static int allFinite(const float *v, int n)
{
    for (int i = 0; i < n; ++i)
        if (!isfinite(v[i]))
            return 0;
    return 1;
}

/* Fits the point set; fills the work storage and `out`.  Returns 1 when the
 * points determine a real ellipsoid with a finite result, else 0.  Never
 * touches the context's softIron/hardIron. */
static int fitEllipsoid(MagCaliBuffer *ctx, MagCaliMatrix points, FitResult *out)
{
    const uint16_t k = points.rows;
    if (k < 9 || points.cols != 3)
        return 0;
    if (matrixResize(&ctx->design, k, 9) || vectorResize(&ctx->rhs, k)
        || matrixResize(&ctx->designT, 9, k) || matrixResize(&ctx->normal, 9, 9)
        || matrixResize(&ctx->normalInverse, 9, 9) || matrixResize(&ctx->centreSystem, 3, 3)
        || matrixResize(&ctx->centreInverse, 3, 3) || vectorResize(&ctx->designTRhs, 9)
        || vectorResize(&ctx->coeffs, 9) || vectorResize(&ctx->linearTerms, 3)
        || vectorResize(&ctx->centreSolution, 3))
        return 0;

    /* Condition: centre on the mean, scale to unit RMS radius. */
    double mean[3] = {0.0, 0.0, 0.0};
    for (uint16_t i = 0; i < k; ++i)
        for (int a = 0; a < 3; ++a)
            mean[a] += points.rowPtr[i][a];
    for (int a = 0; a < 3; ++a)
        mean[a] /= k;
    double spread = 0.0;
    for (uint16_t i = 0; i < k; ++i)
        for (int a = 0; a < 3; ++a) {
            const double d = points.rowPtr[i][a] - mean[a];
            spread += d * d;
        }
    const double scale = sqrt(spread / k);
    if (!(scale > 0.0) || !isfinite(scale))
        return 0;

    /* Normal equations in double. */
    double normal[81] = {0.0};
    double atb[9] = {0.0};
    for (uint16_t i = 0; i < k; ++i) {
        const double x = (points.rowPtr[i][0] - mean[0]) / scale;
        const double y = (points.rowPtr[i][1] - mean[1]) / scale;
        const double z = (points.rowPtr[i][2] - mean[2]) / scale;
        const double row[9] = {x * x, y * y, x * y, x * z, y * z, x, y, z, 1.0};
        const double b = -z * z;
        for (int r = 0; r < 9; ++r) {
            ctx->design.rowPtr[i][r] = (float)row[r];
            atb[r] += row[r] * b;
            for (int c = r; c < 9; ++c)
                normal[r * 9 + c] += row[r] * row[c];
        }
        ctx->rhs.elements[i] = (float)b;
    }
    for (int r = 1; r < 9; ++r)
        for (int c = 0; c < r; ++c)
            normal[r * 9 + c] = normal[c * 9 + r];
    matrixTranspose(&ctx->designT, ctx->design);
    storeSquare(&ctx->normal, normal, 9);
    for (int r = 0; r < 9; ++r)
        ctx->designTRhs.elements[r] = (float)atb[r];

    double normalInverse[81];
    if (!invertDouble(normalInverse, normal, 9))
        return 0;
    storeSquare(&ctx->normalInverse, normalInverse, 9);
    double c[9];
    for (int r = 0; r < 9; ++r) {
        double s = 0.0;
        for (int j = 0; j < 9; ++j)
            s += normalInverse[r * 9 + j] * atb[j];
        c[r] = s;
    }

    /* Centre: -2 Q o = (c5, c6, c7). */
    const double system[9] = {
        -2.0 * c[0], -c[2], -c[3],
        -c[2], -2.0 * c[1], -c[4],
        -c[3], -c[4], -2.0,
    };
    storeSquare(&ctx->centreSystem, system, 3);
    double systemInverse[9];
    if (!invertDouble(systemInverse, system, 3))
        return 0;
    storeSquare(&ctx->centreInverse, systemInverse, 3);
    double o[3];
    for (int r = 0; r < 3; ++r)
        o[r] = systemInverse[r * 3] * c[5] + systemInverse[r * 3 + 1] * c[6]
             + systemInverse[r * 3 + 2] * c[7];

    /* Coefficients and centre back in raw units. */
    const double mx = mean[0], my = mean[1], mz = mean[2];
    double raw[9];
    raw[0] = c[0];
    raw[1] = c[1];
    raw[2] = c[2];
    raw[3] = c[3];
    raw[4] = c[4];
    raw[5] = -2.0 * c[0] * mx - c[2] * my - c[3] * mz + scale * c[5];
    raw[6] = -2.0 * c[1] * my - c[2] * mx - c[4] * mz + scale * c[6];
    raw[7] = -c[3] * mx - c[4] * my - 2.0 * mz + scale * c[7];
    raw[8] = c[0] * mx * mx + c[1] * my * my + c[2] * mx * my + c[3] * mx * mz
           + c[4] * my * mz - scale * (c[5] * mx + c[6] * my + c[7] * mz)
           + scale * scale * c[8] + mz * mz;
    for (int r = 0; r < 9; ++r)
        ctx->coeffs.elements[r] = (float)raw[r];
    for (int a = 0; a < 3; ++a) {
        ctx->linearTerms.elements[a] = (float)raw[5 + a];
        out->hardIron[a] = (float)(mean[a] + scale * o[a]);
        ctx->centreSolution.elements[a] = out->hardIron[a];
    }

    /* A real ellipsoid: Q positive definite and a positive squared radius. */
    const double d2 = c[1] - c[4] * c[4] / 4.0;
    if (!(d2 > 0.0))
        return 0;
    const double d = sqrt(d2);
    const double f = (c[2] - c[3] * c[4] / 2.0) / (2.0 * d);
    const double g2 = c[0] - c[3] * c[3] / 4.0 - f * f;
    if (!(g2 > 0.0))
        return 0;
    const double g = sqrt(g2);
    const double qo[3] = {
        c[0] * o[0] + c[2] / 2.0 * o[1] + c[3] / 2.0 * o[2],
        c[2] / 2.0 * o[0] + c[1] * o[1] + c[4] / 2.0 * o[2],
        c[3] / 2.0 * o[0] + c[4] / 2.0 * o[1] + o[2],
    };
    const double radius2 = o[0] * qo[0] + o[1] * qo[1] + o[2] * qo[2] - c[8];
    if (!(radius2 > 0.0) || !isfinite(radius2))
        return 0;

    /* Soft-iron matrix: lower triangular, M^T M = Q / g^2. */
    const double alpha = -atan(f / g);
    const double P = (d / g) * cos(alpha);
    const double q = (c[4] / 2.0 / g) / P;
    const double beta = -atan(c[3] / 2.0 / g + q * sin(alpha));
    const double gamma = -atan(q * cos(alpha) * cos(beta));
    const double tanAlpha = (float)tan(alpha);
    float *m = out->softIron;
    m[0] = 1.0f;
    m[1] = 0.0f;
    m[2] = 0.0f;
    m[3] = (float)(-tanAlpha);
    m[4] = (float)(1.0 / (cos(alpha) / P));
    m[5] = 0.0f;
    m[6] = (float)(tan(alpha) * tan(gamma) / cos(beta) - tan(beta));
    m[7] = (float)(-tan(gamma) / ((cos(alpha) / P) * cos(beta)));
    m[8] = (float)(1.0 / (cos(gamma) * (cos(beta) * (g / (cos(gamma) * cos(beta))))));
    if (!allFinite(out->softIron, 9) || !allFinite(out->hardIron, 3))
        return 0;

    for (int a = 0; a < 3; ++a)
        out->mean[a] = mean[a];
    out->scale = scale;
    memcpy(out->c, c, sizeof c);
    return 1;
}

/* ---------------------------------------------------------------- trimming */

static int compareFloat(const void *a, const void *b)
{
    const float x = *(const float *)a, y = *(const float *)b;
    return (x > y) - (x < y);
}

MagCaliBuffer *MagCali_DoCali(MagCaliBuffer *ctx, int32_t percentage)
{
    if (!ctx)
        return NULL;
    const uint16_t n = ctx->kept.rows;
    if (n < 60 || ctx->kept.cols != 3 || !ctx->kept.rowPtr)
        return NULL;
    if (percentage < 0 || percentage >= 100)
        return NULL;
    if (vectorResize(&ctx->scores, n) || vectorResize(&ctx->terms, 9)
        || vectorResize(&ctx->sortedScores, n))
        return NULL;

    FitResult first;
    if (!fitEllipsoid(ctx, ctx->kept, &first))
        return NULL;

    /* Score every kept point by the absolute residual of the fitted equation,
     * evaluated in conditioned coordinates and scaled back to raw units. */
    const double s2 = first.scale * first.scale;
    const double *c = first.c;
    for (uint16_t i = 0; i < n; ++i) {
        const double x = (ctx->kept.rowPtr[i][0] - first.mean[0]) / first.scale;
        const double y = (ctx->kept.rowPtr[i][1] - first.mean[1]) / first.scale;
        const double z = (ctx->kept.rowPtr[i][2] - first.mean[2]) / first.scale;
        const double t[9] = {c[0] * x * x, c[1] * y * y, c[2] * x * y, c[3] * x * z,
                             c[4] * y * z, c[5] * x, c[6] * y, c[7] * z, c[8]};
        double sum = z * z;
        for (int j = 0; j < 9; ++j) {
            ctx->terms.elements[j] = (float)(t[j] * s2);
            sum += t[j];
        }
        ctx->scores.elements[i] = (float)fabs(sum * s2);
    }
    memcpy(ctx->sortedScores.elements, ctx->scores.elements, (size_t)n * sizeof(float));
    qsort(ctx->sortedScores.elements, n, sizeof(float), compareFloat);

    /* keep = trunc(n * (1 - p/100)) - 1, in exact integer arithmetic. */
    const int32_t keep = (int32_t)n * (100 - percentage) / 100 - 1;
    if (matrixResize(&ctx->trimmed, (uint16_t)(keep > 0 ? keep : 0), 3) != 0)
        return NULL;
    if (keep > 0) {
        const float limit = ctx->sortedScores.elements[keep];
        int32_t copied = 0;
        for (uint16_t i = 0; i < n && copied < keep; ++i) {
            if (ctx->scores.elements[i] > limit)
                continue;
            memcpy(ctx->trimmed.rowPtr[copied], ctx->kept.rowPtr[i], 3 * sizeof(float));
            ++copied;
        }
    }

    FitResult second;
    if (!fitEllipsoid(ctx, ctx->trimmed, &second))
        return NULL;
    memcpy(ctx->softIron, second.softIron, sizeof ctx->softIron);
    memcpy(ctx->hardIron, second.hardIron, sizeof ctx->hardIron);
    return ctx;
}
