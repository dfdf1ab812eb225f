/*
 * fieldfit - magnetometer calibration mathematics.
 *
 * A flat C interface over one caller-owned context record, MagCaliBuffer:
 *   - coverage evaluation: do the raw samples surround their centre in all
 *     eight octants? (first stage: MagCali_InitBuffer / MagCali_EvaluateData,
 *     second stage: MagCali_ConfigBuffer2 / MagCali_EvaluateData2),
 *   - thinning of the raw samples (MagCali_FilterData),
 *   - ellipsoid fit with trimming of the worst-fitting share (MagCali_DoCali),
 *     yielding a hard-iron offset and a lower-triangular soft-iron matrix.
 *
 * Samples are arrays of int32 triples x, y, z; every count argument counts
 * integers, not samples (samples = count / 3, truncated).  Status results are
 * 0 for done and 1 for refused or failed.
 *
 * Context lifetime
 * ----------------
 * The library recognises a fresh context only by its content: before its
 * first use a context MUST be filled with zero bytes by its owner
 * (e.g. `MagCaliBuffer ctx; memset(&ctx, 0, sizeof ctx);` or
 * `MagCaliBuffer ctx = {0};`).  From then on every pointer in it is either
 * null or a block this library allocated, and every export keeps it so.
 * Calling any export on a context that was never zero-filled is undefined.
 *
 * Re-initialising is safe: MagCali_InitBuffer and MagCali_ConfigBuffer2
 * release (or, for rings of an unchanged capacity, reuse) whatever the
 * context holds before clearing it, so they may be called any number of
 * times on the same context without leaking or growing.
 * MagCali_FreeAll releases everything the context holds (sample store, ring
 * stores, work matrices) and returns it to the empty state; call it before
 * the context's storage goes away.
 *
 * One context must not be used by two threads at once; different contexts
 * are independent.  The library keeps no global state.
 *
 * The size of MagCaliBuffer follows from its field order on the target
 * platform (476 bytes on 32-bit targets); it is never a file or wire format.
 */
#ifndef FIELDFIT_MAGCALI_H
#define FIELDFIT_MAGCALI_H

#include <stdint.h>

#if defined(FIELDFIT_STATIC)
#  define FIELDFIT_API
#elif defined(_WIN32) || defined(__CYGWIN__)
#  if defined(FIELDFIT_BUILDING)
#    define FIELDFIT_API __declspec(dllexport)
#  else
#    define FIELDFIT_API __declspec(dllimport)
#  endif
#elif defined(__GNUC__)
#  define FIELDFIT_API __attribute__((visibility("default")))
#else
#  define FIELDFIT_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define MAGCALI_VERSION_MAJOR 1
#define MAGCALI_VERSION_MINOR 5
#define MAGCALI_VERSION_REVISION 3

/* Largest ring capacity (in integers) MagCali_ConfigBuffer2 accepts; a larger
 * one is refused like a failed allocation. */
#define MAGCALI_MAX_RING_CAPACITY 0x10000000

/* Point sets have 16-bit dimensions: at most this many samples are read. */
#define MAGCALI_MAX_POINTS 65535

/* Matrix of float32, rows x cols, row-major in one contiguous block. */
typedef struct MagCaliMatrix {
    uint16_t rows;
    uint16_t cols;
    float **rowPtr;      /* one pointer per row into elements */
    float *elements;     /* rows * cols floats */
    uint8_t allocated;   /* 1: owns rowPtr and elements; 0: owns nothing */
    uint8_t diagonal;    /* marks a diagonal matrix (addition adds the diagonal only) */
} MagCaliMatrix;

typedef struct MagCaliVector {
    uint16_t length;
    float *elements;
} MagCaliVector;

/* First-in-first-out store of integers; indexes wrap at capacity. */
typedef struct MagCaliRing {
    int32_t *values;
    int32_t capacity;    /* in integers */
    int32_t count;       /* integers held */
    int32_t writeIndex;  /* next slot to write */
    int32_t readIndex;   /* oldest slot */
} MagCaliRing;

typedef struct MagCaliVersion {
    int32_t major;
    int32_t minor;
    int32_t revision;
} MagCaliVersion;

/* Calibration context.  The field order is part of the interface: callers
 * read the result from the first twelve floats. */
typedef struct MagCaliBuffer {
    float softIron[9];            /* result: soft-iron matrix, row-major */
    float hardIron[3];            /* result: hard-iron offset x, y, z */
    MagCaliMatrix samples;        /* n x 3: samples given to MagCali_FilterData */
    MagCaliMatrix candidates;     /* n x 3: points kept so far by the thinning */
    MagCaliMatrix kept;           /* k x 3: thinned point set, input of the fit */
    MagCaliMatrix trimmed;        /* kept points surviving the trimming */
    MagCaliVector scores;         /* k: fit score of each kept point */
    MagCaliVector terms;          /* 9: weighted terms of one point (scratch) */
    MagCaliVector sortedScores;   /* k: scores in ascending order */
    MagCaliMatrix centreSystem;   /* 3 x 3: linear system of the centre */
    MagCaliMatrix centreInverse;  /* 3 x 3: its inverse */
    MagCaliMatrix design;         /* k x 9: design matrix (conditioned coordinates) */
    MagCaliMatrix designT;        /* 9 x k: its transpose */
    MagCaliMatrix normal;         /* 9 x 9: normal matrix (conditioned coordinates) */
    MagCaliMatrix normalInverse;  /* 9 x 9: its inverse */
    MagCaliVector rhs;            /* k: right-hand side of the fit */
    MagCaliVector centreSolution; /* 3: solved centre (copied to hardIron) */
    MagCaliVector linearTerms;    /* 3: right-hand side of the centre system */
    MagCaliVector coeffs;         /* 9: quadric coefficients c0..c8, raw units */
    MagCaliVector designTRhs;     /* 9: transposed design times right-hand side */
    MagCaliRing rings[8];         /* second coverage stage: octants 1..8 */
    int32_t *buffer;              /* first stage: sample store */
    int32_t capacity;             /* first stage: size of buffer in integers */
    int32_t used;                 /* first stage: integers stored */
    int32_t threshold;            /* first stage: samples needed per octant */
    int32_t centre[3];            /* first stage: running centre */
    int32_t threshold2;           /* second stage: integers needed per ring */
    int32_t centre2[3];           /* second stage: running centre */
} MagCaliBuffer;

/* Writes 1, 5, 3 into the caller's record and returns it (null stays null). */
FIELDFIT_API MagCaliVersion *MagCali_GetVersion(MagCaliVersion *version);

/* First coverage stage.  InitBuffer releases what the context held, clears
 * it and allocates a store of `capacity` integers; `threshold` is the number
 * of samples every octant needs.  Returns 1 when the store cannot be
 * allocated (or capacity is negative), else 0. */
FIELDFIT_API int32_t MagCali_InitBuffer(MagCaliBuffer *ctx, int32_t capacity, int32_t threshold);
/* Stores the new samples (as long as whole samples fit) and recounts the
 * octants around the updated centre: 0 when every octant holds at least
 * max(threshold, 1) samples, else 1. */
FIELDFIT_API int32_t MagCali_EvaluateData(MagCaliBuffer *ctx, const int32_t *samples, int32_t count);
FIELDFIT_API int32_t MagCali_ClearBuffer(MagCaliBuffer *ctx);
FIELDFIT_API int32_t MagCali_FreeBuffer(MagCaliBuffer *ctx);

/* Second coverage stage.  ConfigBuffer2 releases the context's other
 * storage, clears it, and sets up eight rings of `capacity` integers; rings
 * that already have that capacity keep their storage.  Returns 1 when a ring
 * cannot be allocated (or capacity is negative or above
 * MAGCALI_MAX_RING_CAPACITY), else 0. */
FIELDFIT_API int32_t MagCali_ConfigBuffer2(MagCaliBuffer *ctx, int32_t capacity, int32_t threshold);
/* Files the samples into the rings around the running centre.  Returns the
 * mask of octants whose ring holds at least threshold2 integers (and at
 * least one): bit 0 = octant 1 ... bit 7 = octant 8. */
FIELDFIT_API int32_t MagCali_EvaluateData2(MagCaliBuffer *ctx, const int32_t *samples, int32_t count);
/* Empties the rings and zeroes centre2; keeps ring storage and threshold2. */
FIELDFIT_API int32_t MagCali_ClearBuffer2(MagCaliBuffer *ctx);

/* Thins the samples so that no two kept points lie within minDistance of
 * each other.  Returns 1 (and changes nothing) for fewer than 20 samples or
 * a negative distance; a distance that is not a number keeps every sample.
 * At most MAGCALI_MAX_POINTS samples are read. */
FIELDFIT_API int32_t MagCali_FilterData(MagCaliBuffer *ctx, const int32_t *samples, int32_t count, float minDistance);
/* Fits an ellipsoid to the kept points, drops the worst-fitting `percentage`
 * share and fits again.  Returns ctx with the result in softIron/hardIron,
 * or null - leaving softIron and hardIron untouched - when fewer than 60
 * points are kept, the percentage lies outside 0..99, the system is
 * singular, or the fitted surface is not a real ellipsoid with a finite
 * result. */
FIELDFIT_API MagCaliBuffer *MagCali_DoCali(MagCaliBuffer *ctx, int32_t percentage);
/* Releases every allocation of the context (sample store, ring stores, work
 * matrices and vectors); their dimensions and capacities become 0. */
FIELDFIT_API int32_t MagCali_FreeAll(MagCaliBuffer *ctx);

#ifdef __cplusplus
}
#endif

#endif /* FIELDFIT_MAGCALI_H */
