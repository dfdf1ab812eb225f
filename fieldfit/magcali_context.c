/* Context housekeeping: version, release of everything a context holds. */
#include "magcali_linalg.h"

#include <stdlib.h>
#include <string.h>

/* Returns the pointer it was given, so a null record gives null and nothing is written. */
MagCaliVersion *MagCali_GetVersion(MagCaliVersion *version)
{
    if (version) {
        version->major = MAGCALI_VERSION_MAJOR;
        version->minor = MAGCALI_VERSION_MINOR;
        version->revision = MAGCALI_VERSION_REVISION;
    }
    return version;
}

/* Releases the thinning and fit work storage; dimensions become 0. */
void contextReleaseWork(MagCaliBuffer *ctx)
{
    /* Lists every work matrix and vector so that one loop releases them all. A work field missing
       from these lists is never released. */
    MagCaliMatrix *matrices[] = {
        &ctx->samples, &ctx->candidates, &ctx->kept, &ctx->trimmed,
        &ctx->centreSystem, &ctx->centreInverse, &ctx->design, &ctx->designT,
        &ctx->normal, &ctx->normalInverse,
    };
    MagCaliVector *vectors[] = {
        &ctx->scores, &ctx->terms, &ctx->sortedScores, &ctx->rhs,
        &ctx->centreSolution, &ctx->linearTerms, &ctx->coeffs, &ctx->designTRhs,
    };
    for (size_t i = 0; i < sizeof matrices / sizeof matrices[0]; ++i)
        matrixFree(matrices[i]);
    for (size_t i = 0; i < sizeof vectors / sizeof vectors[0]; ++i)
        vectorFree(vectors[i]);
}

void contextReleaseRings(MagCaliBuffer *ctx)
{
    for (int i = 0; i < 8; ++i)
        ringRelease(&ctx->rings[i]);
}

int32_t MagCali_FreeAll(MagCaliBuffer *ctx)
{
    /* A null context is accepted and reports 0, like a normal release. */
    if (!ctx)
        return 0;
    /* free(NULL) does nothing, so a zero-filled context releases cleanly. Setting the pointer to
       null keeps a later release from freeing it twice. */
    free(ctx->buffer);
    ctx->buffer = NULL;
    ctx->capacity = 0;
    ctx->used = 0;
    memset(ctx->centre, 0, sizeof ctx->centre);
    contextReleaseWork(ctx);
    contextReleaseRings(ctx);
    /* centre2 is zeroed, but threshold and threshold2 keep their values. */
    memset(ctx->centre2, 0, sizeof ctx->centre2);
    return 0;
}
