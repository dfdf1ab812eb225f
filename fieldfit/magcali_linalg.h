/*
 * Internal linear-algebra and ring layer of fieldfit (not exported).
 *
 * Inputs are passed by value, destinations by pointer.  Element arithmetic
 * is done in floating point with sums accumulated in double and stored as
 * float32.  Most operations return 1 when done and 0 when the operands do
 * not fit; the resize operations return 0 when done and 1 for a missing
 * record or a failed allocation.
 */
#ifndef FIELDFIT_MAGCALI_LINALG_H
#define FIELDFIT_MAGCALI_LINALG_H

#include "magcali.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- vectors ---- */
int vectorResize(MagCaliVector *v, uint16_t length);
MagCaliVector vectorCreate(uint16_t length);          /* zeroed; length 0 on failure */
MagCaliVector vectorWrap(float *storage, uint16_t length);
void vectorFree(MagCaliVector *v);
int vectorFill(MagCaliVector *v, float value);
int vectorCopyIn(MagCaliVector *v, const float *values);
int vectorCopyRange(MagCaliVector *dst, MagCaliVector src, uint16_t first, uint16_t count);
int vectorAdd(MagCaliVector *dst, MagCaliVector a, MagCaliVector b);
int vectorSubtract(MagCaliVector *dst, MagCaliVector a, MagCaliVector b);
void arrayAdd(float *dst, const float *a, const float *b, int n);
void arraySubtract(float *dst, const float *a, const float *b, int n);
int vectorScale(MagCaliVector *dst, MagCaliVector src, float factor);
void vectorScaleInPlace(MagCaliVector *v, float factor);
float vectorSum(MagCaliVector v);
float arraySum(const float *values, int n);
float vectorNorm(MagCaliVector v);
int vectorNormalise(MagCaliVector *v);
int vectorCross(MagCaliVector *dst, MagCaliVector a, MagCaliVector b);
void vectorPrint(MagCaliVector v);

/* ---- matrices ---- */
int matrixResize(MagCaliMatrix *m, uint16_t rows, uint16_t cols);
MagCaliMatrix matrixCreate(uint16_t rows, uint16_t cols); /* zeroed; 0 x 0 on failure */
void matrixFree(MagCaliMatrix *m);
void matrixFreeIfOwned(MagCaliMatrix *m);
int matrixIsValid(MagCaliMatrix m);
int matrixFill(MagCaliMatrix *m, float value);
int matrixSetRows(MagCaliMatrix *m, const float *values, int count);
int matrixIdentity(MagCaliMatrix *m, float value);
int matrixCopy(MagCaliMatrix *dst, MagCaliMatrix src);
int matrixSetBlock(MagCaliMatrix *dst, MagCaliMatrix src, uint16_t row, uint16_t col);
int matrixView(MagCaliMatrix *dst, MagCaliMatrix src, uint16_t row, uint16_t col,
               uint16_t rows, uint16_t cols, float **rowTable);
int matrixTranspose(MagCaliMatrix *dst, MagCaliMatrix src);
int matrixAdd(MagCaliMatrix *dst, MagCaliMatrix a, MagCaliMatrix b);
int matrixSubtract(MagCaliMatrix *dst, MagCaliMatrix a, MagCaliMatrix b);
int matrixMultiply(MagCaliMatrix *dst, MagCaliMatrix a, MagCaliMatrix b);
int matrixInverse(MagCaliMatrix *dst, MagCaliMatrix src);
int matrixInverseInPlace(MagCaliMatrix *m);
int matrixTimesVector(MagCaliVector *y, MagCaliMatrix m, MagCaliVector x);
int matrixTimesArray(float *y, MagCaliMatrix m, const float *x);
int vectorTimesMatrix(MagCaliVector *y, MagCaliVector v, MagCaliMatrix m);
int matrixScale(MagCaliMatrix *dst, MagCaliMatrix src, float factor);
void matrixScaleInPlace(MagCaliMatrix *m, float factor);
float matrixElementSum(MagCaliMatrix m);
void matrixMirrorUpper(MagCaliMatrix *m);
void matrixZeroOffDiagonal(MagCaliMatrix *m);
void matrixPrint(MagCaliMatrix m);

/* ---- rings ---- */
int ringAlloc(MagCaliRing *r, int32_t capacity);      /* 0 done, 1 failed */
void ringRelease(MagCaliRing *r);
void ringClear(MagCaliRing *r);
int ringIsFull(const MagCaliRing *r);
void ringPush(MagCaliRing *r, int32_t value);
int ringPushIfRoom(MagCaliRing *r, int32_t value);    /* 1 when full */
int32_t ringPop(MagCaliRing *r);                       /* 0 when empty */

/* ---- context housekeeping (magcali_context.c) ---- */
void contextReleaseWork(MagCaliBuffer *ctx);
void contextReleaseRings(MagCaliBuffer *ctx);

/* ---- coverage (magcali_coverage.c) ---- */
int octantOf(const int32_t sample[3], const int32_t centre[3]);

#ifdef __cplusplus
}
#endif

#endif /* FIELDFIT_MAGCALI_LINALG_H */
