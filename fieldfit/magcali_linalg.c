/* Vectors, matrices and rings of the calibration context. */
#include "magcali_linalg.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* ------------------------------------------------------------------ vectors */

int vectorResize(MagCaliVector *v, uint16_t length)
{
    /* Returns 0 on success and 1 on failure. Storage of the same length is kept with its contents.
       Otherwise the old block is freed and a zero-filled block is allocated. On failure the vector
       is left empty, with length 0 and no elements. */
    if (!v)
        return 1;
    if (v->length == length && (length == 0 || v->elements))
        return 0;
    free(v->elements);
    v->elements = NULL;
    v->length = 0;
    if (length == 0)
        return 0;
    v->elements = (float *)calloc(length, sizeof(float));
    if (!v->elements)
        return 1;
    v->length = length;
    return 0;
}

/* A failed allocation yields the empty vector {0, NULL} rather than an error code. */
MagCaliVector vectorCreate(uint16_t length)
{
    MagCaliVector v = {0, NULL};
    vectorResize(&v, length);
    return v;
}

/* The vector borrows the caller's storage. vectorFree, and vectorResize to another length, would
   free it, so a wrapped vector must not be passed to either. Null storage gives length 0. */
MagCaliVector vectorWrap(float *storage, uint16_t length)
{
    MagCaliVector v;
    v.length = storage ? length : 0;
    v.elements = storage;
    return v;
}

void vectorFree(MagCaliVector *v)
{
    if (!v)
        return;
    free(v->elements);
    v->elements = NULL;
    v->length = 0;
}

/* These helpers return 1 on success and 0 on refusal, the opposite of vectorResize. An empty
   vector is refused. */
int vectorFill(MagCaliVector *v, float value)
{
    if (!v || v->length == 0 || !v->elements)
        return 0;
    for (uint16_t i = 0; i < v->length; ++i)
        v->elements[i] = value;
    return 1;
}

int vectorCopyIn(MagCaliVector *v, const float *values)
{
    if (!v || v->length == 0 || !v->elements || !values)
        return 0;
    memcpy(v->elements, values, (size_t)v->length * sizeof(float));
    return 1;
}

/* The sum is taken in 32 bits so that first = 65535 with count = 2 is refused rather than
   wrapping. memmove allows dst and src to share storage. The range lands at the start of dst. */
int vectorCopyRange(MagCaliVector *dst, MagCaliVector src, uint16_t first, uint16_t count)
{
    if (!dst || (uint32_t)first + count > src.length || count > dst->length)
        return 0;
    if (count)
        memmove(dst->elements, src.elements + first, (size_t)count * sizeof(float));
    return 1;
}

int vectorAdd(MagCaliVector *dst, MagCaliVector a, MagCaliVector b)
{
    if (!dst || a.length != b.length || dst->length != a.length)
        return 0;
    arrayAdd(dst->elements, a.elements, b.elements, a.length);
    return 1;
}

int vectorSubtract(MagCaliVector *dst, MagCaliVector a, MagCaliVector b)
{
    if (!dst || a.length != b.length || dst->length != a.length)
        return 0;
    arraySubtract(dst->elements, a.elements, b.elements, a.length);
    return 1;
}

/* Each sum is formed in double and rounded once to float. dst may be a or b because every index is
   read before it is written. */
void arrayAdd(float *dst, const float *a, const float *b, int n)
{
    for (int i = 0; i < n; ++i)
        dst[i] = (float)((double)a[i] + (double)b[i]);
}

void arraySubtract(float *dst, const float *a, const float *b, int n)
{
    for (int i = 0; i < n; ++i)
        dst[i] = (float)((double)a[i] - (double)b[i]);
}

int vectorScale(MagCaliVector *dst, MagCaliVector src, float factor)
{
    if (!dst || dst->length != src.length)
        return 0;
    for (uint16_t i = 0; i < src.length; ++i)
        dst->elements[i] = (float)((double)src.elements[i] * factor);
    return 1;
}

/* Source and destination are the same vector, which works because each element depends only on
   itself. */
void vectorScaleInPlace(MagCaliVector *v, float factor)
{
    if (v)
        vectorScale(v, *v, factor);
}

/* The sum is accumulated in double, so adding many floats loses less precision; it is rounded only
   on return. */
float arraySum(const float *values, int n)
{
    double s = 0.0;
    for (int i = 0; i < n; ++i)
        s += values[i];
    return (float)s;
}

float vectorSum(MagCaliVector v)
{
    return arraySum(v.elements, v.length);
}

float vectorNorm(MagCaliVector v)
{
    double s = 0.0;
    for (uint16_t i = 0; i < v.length; ++i)
        s += (double)v.elements[i] * v.elements[i];
    return (float)sqrt(s);
}

/* A zero norm returns 0 and leaves the elements unchanged instead of dividing by zero. */
int vectorNormalise(MagCaliVector *v)
{
    if (!v || v->length == 0)
        return 0;
    const float norm = vectorNorm(*v);
    if (norm == 0.0f)
        return 0;
    for (uint16_t i = 0; i < v->length; ++i)
        v->elements[i] = (float)((double)v->elements[i] / norm);
    return 1;
}

int vectorCross(MagCaliVector *dst, MagCaliVector a, MagCaliVector b)
{
    if (!dst || a.length != 3 || b.length != 3 || dst->length != 3)
        return 0;
    /* All inputs are read into locals before any output is written, so dst may be the same vector
       as a or b. */
    const double ax = a.elements[0], ay = a.elements[1], az = a.elements[2];
    const double bx = b.elements[0], by = b.elements[1], bz = b.elements[2];
    dst->elements[0] = (float)(ay * bz - az * by);
    dst->elements[1] = (float)(az * bx - ax * bz);
    dst->elements[2] = (float)(ax * by - ay * bx);
    return 1;
}

void vectorPrint(MagCaliVector v)
{
    /* The empty message is printed without a trailing newline. */
    if (v.length == 0 || !v.elements) {
        printf("vector is empty!");
        return;
    }
    printf("vector dim: %d\n", v.length);
    for (uint16_t i = 0; i < v.length; ++i)
        printf("%f\t", v.elements[i]);
    printf("\n");
}

/* ----------------------------------------------------------------- matrices */

static int matrixHasStorage(const MagCaliMatrix *m)
{
    /* A matrix counts as having storage only with non-zero dimensions, a row table and an element
       block. */
    return m->rows > 0 && m->cols > 0 && m->rowPtr && m->elements;
}

int matrixResize(MagCaliMatrix *m, uint16_t rows, uint16_t cols)
{
    if (!m)
        return 1;
    /* Storage is reused only when this matrix owns it and the shape matches. A view (allocated 0)
       always gets fresh storage, and the storage it pointed into is left alone by
       matrixFreeIfOwned. */
    if (m->allocated && m->rows == rows && m->cols == cols && m->rowPtr && m->elements)
        return 0;
    matrixFreeIfOwned(m);
    m->rowPtr = NULL;
    m->elements = NULL;
    m->rows = 0;
    m->cols = 0;
    m->allocated = 0;
    m->diagonal = 0;
    if (rows == 0 || cols == 0)
        return 0;
    /* The rows live in one zero-filled contiguous block; the row table points at each row's start,
       so rowPtr[r] equals elements + r·cols. */
    float **table = (float **)malloc((size_t)rows * sizeof(float *));
    float *data = (float *)calloc((size_t)rows * cols, sizeof(float));
    if (!table || !data) {
        free(table);
        free(data);
        return 1;
    }
    for (uint16_t r = 0; r < rows; ++r)
        table[r] = data + (size_t)r * cols;
    m->rowPtr = table;
    m->elements = data;
    m->rows = rows;
    m->cols = cols;
    m->allocated = 1;
    return 0;
}

MagCaliMatrix matrixCreate(uint16_t rows, uint16_t cols)
{
    MagCaliMatrix m;
    memset(&m, 0, sizeof m);
    matrixResize(&m, rows, cols);
    return m;
}

void matrixFree(MagCaliMatrix *m)
{
    if (!m)
        return;
    /* Only owned storage is freed. For a view the pointers are just dropped, and the storage
       belongs to the matrix it was taken from. */
    if (m->allocated) {
        free(m->rowPtr);
        free(m->elements);
    }
    m->rowPtr = NULL;
    m->elements = NULL;
    m->rows = 0;
    m->cols = 0;
    m->allocated = 0;
    m->diagonal = 0;
}

void matrixFreeIfOwned(MagCaliMatrix *m)
{
    if (m && m->allocated)
        matrixFree(m);
}

/* Only rows plus cols is checked: 1×1 passes, while 1×0 and 0×0 fail. Storage is checked
   separately. */
int matrixIsValid(MagCaliMatrix m)
{
    return m.rows + m.cols > 1;
}

int matrixFill(MagCaliMatrix *m, float value)
{
    if (!m || !matrixIsValid(*m) || !matrixHasStorage(m))
        return 0;
    for (uint16_t r = 0; r < m->rows; ++r)
        for (uint16_t c = 0; c < m->cols; ++c)
            m->rowPtr[r][c] = value;
    return 1;
}

/* Every element of row r is set to values[r], so count must equal the number of rows. */
int matrixSetRows(MagCaliMatrix *m, const float *values, int count)
{
    if (!m || !matrixIsValid(*m) || !matrixHasStorage(m) || !values || count != m->rows)
        return 0;
    for (uint16_t r = 0; r < m->rows; ++r)
        for (uint16_t c = 0; c < m->cols; ++c)
            m->rowPtr[r][c] = values[r];
    return 1;
}

/* `value` goes on the diagonal and zero everywhere else; the matrix must be square. */
int matrixIdentity(MagCaliMatrix *m, float value)
{
    if (!m || m->rows != m->cols || !matrixHasStorage(m))
        return 0;
    for (uint16_t r = 0; r < m->rows; ++r)
        for (uint16_t c = 0; c < m->cols; ++c)
            m->rowPtr[r][c] = (r == c) ? value : 0.0f;
    return 1;
}

int matrixCopy(MagCaliMatrix *dst, MagCaliMatrix src)
{
    if (!dst)
        return 0;
    /* A destination with no storage that it owns is sized to src. Any other destination must
       already match src's shape, or the copy is refused. memmove per row allows overlap, and the
       diagonal flag travels with the data. */
    if (!dst->allocated && !matrixHasStorage(dst)) {
        if (matrixResize(dst, src.rows, src.cols) != 0)
            return 0;
    }
    if (dst->rows != src.rows || dst->cols != src.cols)
        return 0;
    for (uint16_t r = 0; r < src.rows; ++r)
        memmove(dst->rowPtr[r], src.rowPtr[r], (size_t)src.cols * sizeof(float));
    dst->diagonal = src.diagonal;
    return 1;
}

int matrixSetBlock(MagCaliMatrix *dst, MagCaliMatrix src, uint16_t row, uint16_t col)
{
    /* A block that does not fit its destination is refused as a whole. */
    if (!dst || (uint32_t)row + src.rows > dst->rows || (uint32_t)col + src.cols > dst->cols)
        return 0;
    for (uint16_t r = 0; r < src.rows; ++r)
        memmove(dst->rowPtr[row + r] + col, src.rowPtr[r], (size_t)src.cols * sizeof(float));
    return 1;
}

int matrixView(MagCaliMatrix *dst, MagCaliMatrix src, uint16_t row, uint16_t col,
               uint16_t rows, uint16_t cols, float **rowTable)
{
    /* rowTable must have room for `rows` pointers and must outlive the view. The view shares src's
       elements, so it is valid only while src keeps its storage. When cols is less than src.cols,
       the rows are not contiguous from `elements`. */
    if (!dst || !rowTable || (uint32_t)row + rows > src.rows || (uint32_t)col + cols > src.cols)
        return 0;
    /* The destination's own storage is released first; a destination that was itself a view is
       simply redirected. */
    matrixFreeIfOwned(dst);
    for (uint16_t r = 0; r < rows; ++r)
        rowTable[r] = src.rowPtr[row + r] + col;
    dst->rowPtr = rowTable;
    dst->elements = rows ? rowTable[0] : NULL;
    dst->rows = rows;
    dst->cols = cols;
    dst->allocated = 0;
    dst->diagonal = 0;
    return 1;
}

/* Each element is read and written once with no scratch, so dst must not share storage with src. */
int matrixTranspose(MagCaliMatrix *dst, MagCaliMatrix src)
{
    if (!dst || dst->rows != src.cols || dst->cols != src.rows)
        return 0;
    for (uint16_t r = 0; r < src.rows; ++r)
        for (uint16_t c = 0; c < src.cols; ++c)
            dst->rowPtr[c][r] = src.rowPtr[r][c];
    return 1;
}

/* When b is flagged diagonal, only its diagonal is applied, and off-diagonal elements come from a
   alone. For example, a = [[1,2],[3,4]] and a diagonal b = [[10,9],[9,10]] add to [[11,2],[3,14]].
   Each result is formed in double. */
static int matrixAddSigned(MagCaliMatrix *dst, MagCaliMatrix a, MagCaliMatrix b, double sign)
{
    if (!dst || !matrixIsValid(a) || !matrixIsValid(b) || !matrixIsValid(*dst))
        return 0;
    if (a.rows != b.rows || a.cols != b.cols || dst->rows != a.rows || dst->cols != a.cols)
        return 0;
    for (uint16_t r = 0; r < a.rows; ++r) {
        for (uint16_t c = 0; c < a.cols; ++c) {
            double v = a.rowPtr[r][c];
            if (!b.diagonal || r == c)
                v += sign * b.rowPtr[r][c];
            dst->rowPtr[r][c] = (float)v;
        }
    }
    return 1;
}

int matrixAdd(MagCaliMatrix *dst, MagCaliMatrix a, MagCaliMatrix b)
{
    return matrixAddSigned(dst, a, b, 1.0);
}

int matrixSubtract(MagCaliMatrix *dst, MagCaliMatrix a, MagCaliMatrix b)
{
    return matrixAddSigned(dst, a, b, -1.0);
}

int matrixMultiply(MagCaliMatrix *dst, MagCaliMatrix a, MagCaliMatrix b)
{
    if (!dst || a.cols != b.rows || dst->rows != a.rows || dst->cols != b.cols)
        return 0;
    /* An empty product leaves dst unchanged and still reports success. */
    if (a.rows == 0 || b.cols == 0)
        return 1;
    /* The destination may share storage with an operand: build into scratch. */
    double *row = (double *)malloc((size_t)b.cols * sizeof(double));
    float *out = (float *)malloc((size_t)a.rows * b.cols * sizeof(float));
    if (!row || !out) {
        free(row);
        free(out);
        return 0;
    }
    for (uint16_t i = 0; i < a.rows; ++i) {
        for (uint16_t j = 0; j < b.cols; ++j)
            row[j] = 0.0;
        for (uint16_t k = 0; k < a.cols; ++k) {
            const double aik = a.rowPtr[i][k];
            const float *bk = b.rowPtr[k];
            for (uint16_t j = 0; j < b.cols; ++j)
                row[j] += aik * bk[j];
        }
        for (uint16_t j = 0; j < b.cols; ++j)
            out[(size_t)i * b.cols + j] = (float)row[j];
    }
    /* Results are copied out only after every row is computed, so dst may be a or b. */
    for (uint16_t i = 0; i < a.rows; ++i)
        memcpy(dst->rowPtr[i], out + (size_t)i * b.cols, (size_t)b.cols * sizeof(float));
    free(row);
    free(out);
    dst->diagonal = 0;
    return 1;
}

int matrixInverse(MagCaliMatrix *dst, MagCaliMatrix src)
{
    const uint16_t n = src.rows;
    if (!dst || src.rows != src.cols || dst->rows != n || dst->cols != n || n == 0)
        return 0;
    /* The work copy must exist before dst is set to the identity, so dst may share storage with
       src. On a zero pivot dst is left partly reduced and 0 is returned. */
    MagCaliMatrix w = matrixCreate(n, n);
    if (!w.allocated)
        return 0;
    matrixCopy(&w, src);
    matrixIdentity(dst, 1.0f);
    for (uint16_t k = 0; k < n; ++k) {
        uint16_t pivot = k;
        for (uint16_t r = (uint16_t)(k + 1); r < n; ++r)
            if (fabsf(w.rowPtr[r][k]) > fabsf(w.rowPtr[pivot][k]))
                pivot = r;
        if (pivot != k) {
            /* Rows of the work copy are swapped by exchanging row pointers; the rows of dst are
               swapped element by element because its row table stays fixed. */
            float *t = w.rowPtr[k]; w.rowPtr[k] = w.rowPtr[pivot]; w.rowPtr[pivot] = t;
            for (uint16_t c = 0; c < n; ++c) {
                float x = dst->rowPtr[k][c];
                dst->rowPtr[k][c] = dst->rowPtr[pivot][c];
                dst->rowPtr[pivot][c] = x;
            }
        }
        const double p = w.rowPtr[k][k];
        /* Only an exactly zero pivot is refused; a tiny pivot proceeds and can give large values. */
        if (p == 0.0) {
            matrixFree(&w);
            return 0;
        }
        for (uint16_t c = 0; c < n; ++c) {
            w.rowPtr[k][c] = (float)(w.rowPtr[k][c] / p);
            dst->rowPtr[k][c] = (float)(dst->rowPtr[k][c] / p);
        }
        for (uint16_t r = 0; r < n; ++r) {
            if (r == k)
                continue;
            const double f = w.rowPtr[r][k];
            if (f == 0.0)
                continue;
            for (uint16_t c = 0; c < n; ++c) {
                w.rowPtr[r][c] = (float)(w.rowPtr[r][c] - f * w.rowPtr[k][c]);
                dst->rowPtr[r][c] = (float)(dst->rowPtr[r][c] - f * dst->rowPtr[k][c]);
            }
        }
    }
    /* w's row table was permuted; its element block is still the one allocated. */
    matrixFree(&w);
    dst->diagonal = 0;
    return 1;
}

int matrixInverseInPlace(MagCaliMatrix *m)
{
    if (!m)
        return 0;
    /* The inverse is built from a separate copy, so the matrix's own storage and shape are kept. */
    MagCaliMatrix src = matrixCreate(m->rows, m->cols);
    if (!src.allocated || !matrixCopy(&src, *m)) {
        matrixFree(&src);
        return 0;
    }
    const int ok = matrixInverse(m, src);
    matrixFree(&src);
    return ok;
}

int matrixTimesArray(float *y, MagCaliMatrix m, const float *x)
{
    if (!y || !x)
        return 0;
    /* Results go to scratch first, so y may share storage with x. At least one slot is allocated
       so that a zero-row matrix does not request zero bytes. x must hold m.cols values and y
       m.rows values. */
    double *acc = (double *)malloc((size_t)(m.rows ? m.rows : 1) * sizeof(double));
    if (!acc)
        return 0;
    for (uint16_t r = 0; r < m.rows; ++r) {
        double s = 0.0;
        for (uint16_t c = 0; c < m.cols; ++c)
            s += (double)m.rowPtr[r][c] * x[c];
        acc[r] = s;
    }
    for (uint16_t r = 0; r < m.rows; ++r)
        y[r] = (float)acc[r];
    free(acc);
    return 1;
}

int matrixTimesVector(MagCaliVector *y, MagCaliMatrix m, MagCaliVector x)
{
    if (!y || x.length != m.cols || y->length != m.rows)
        return 0;
    return matrixTimesArray(y->elements, m, x.elements);
}

int vectorTimesMatrix(MagCaliVector *y, MagCaliVector v, MagCaliMatrix m)
{
    if (!y || v.length != m.rows || y->length != m.cols)
        return 0;
    /* The zero-filled accumulators let each row add into every column, so y may share storage with
       v. */
    double *acc = (double *)calloc((size_t)(m.cols ? m.cols : 1), sizeof(double));
    if (!acc)
        return 0;
    for (uint16_t r = 0; r < m.rows; ++r)
        for (uint16_t c = 0; c < m.cols; ++c)
            acc[c] += (double)v.elements[r] * m.rowPtr[r][c];
    for (uint16_t c = 0; c < m.cols; ++c)
        y->elements[c] = (float)acc[c];
    free(acc);
    return 1;
}

int matrixScale(MagCaliMatrix *dst, MagCaliMatrix src, float factor)
{
    if (!dst || dst->rows != src.rows || dst->cols != src.cols)
        return 0;
    for (uint16_t r = 0; r < src.rows; ++r)
        for (uint16_t c = 0; c < src.cols; ++c)
            dst->rowPtr[r][c] = (float)((double)src.rowPtr[r][c] * factor);
    return 1;
}

void matrixScaleInPlace(MagCaliMatrix *m, float factor)
{
    if (m)
        matrixScale(m, *m, factor);
}

float matrixElementSum(MagCaliMatrix m)
{
    double s = 0.0;
    for (uint16_t r = 0; r < m.rows; ++r)
        for (uint16_t c = 0; c < m.cols; ++c)
            s += m.rowPtr[r][c];
    return (float)s;
}

/* The upper triangle is copied onto the lower one, so callers need fill only entries with c ≥ r. */
void matrixMirrorUpper(MagCaliMatrix *m)
{
    if (!m || m->rows != m->cols)
        return;
    for (uint16_t r = 1; r < m->rows; ++r)
        for (uint16_t c = 0; c < r; ++c)
            m->rowPtr[r][c] = m->rowPtr[c][r];
}

void matrixZeroOffDiagonal(MagCaliMatrix *m)
{
    if (!m)
        return;
    for (uint16_t r = 0; r < m->rows; ++r)
        for (uint16_t c = 0; c < m->cols; ++c)
            if (r != c)
                m->rowPtr[r][c] = 0.0f;
}

void matrixPrint(MagCaliMatrix m)
{
    if (m.rows == 0 || m.cols == 0 || !m.rowPtr) {
        printf("matrix is empty!");
        return;
    }
    printf("matrix col M: %d\n", m.rows);
    printf("matrix raw N: %d\n", m.cols);
    for (uint16_t r = 0; r < m.rows; ++r) {
        for (uint16_t c = 0; c < m.cols; ++c)
            printf("%f\t", m.rowPtr[r][c]);
        printf("\n");
    }
}

/* -------------------------------------------------------------------- rings */

int ringAlloc(MagCaliRing *r, int32_t capacity)
{
    if (!r)
        return 1;
    /* Any previous storage is released first. A capacity of zero succeeds with no storage, and
       such a ring reports full forever. */
    ringRelease(r);
    if (capacity < 0)
        return 1;
    if (capacity > 0) {
        r->values = (int32_t *)malloc((size_t)capacity * sizeof(int32_t));
        if (!r->values)
            return 1;
    }
    r->capacity = capacity;
    return 0;
}

void ringRelease(MagCaliRing *r)
{
    if (!r)
        return;
    free(r->values);
    /* Zeroing after free clears count, indices and capacity together, so a released ring accepts
       nothing. */
    memset(r, 0, sizeof *r);
}

void ringClear(MagCaliRing *r)
{
    if (!r)
        return;
    r->count = 0;
    r->writeIndex = 0;
    r->readIndex = 0;
}

int ringIsFull(const MagCaliRing *r)
{
    /* A ring without storage holds nothing and accepts nothing. */
    return !r->values || r->capacity <= 0 || r->count >= r->capacity;
}

/* Full is not checked here; count grows past capacity and old values are overwritten, so callers
   go through ringPushIfRoom. For example, with capacity 4 and writeIndex 3, one push wraps
   writeIndex to 0. */
void ringPush(MagCaliRing *r, int32_t value)
{
    if (!r->values || r->capacity <= 0)
        return;
    r->values[r->writeIndex] = value;
    r->count++;
    r->writeIndex = (r->writeIndex + 1) % r->capacity;
}

int ringPushIfRoom(MagCaliRing *r, int32_t value)
{
    if (ringIsFull(r))
        return 1;
    ringPush(r, value);
    return 0;
}

int32_t ringPop(MagCaliRing *r)
{
    /* An empty ring or one without storage yields 0, which cannot be told apart from a stored
       zero, so callers pop only as many values as count reported. */
    if (!r->values || r->capacity <= 0 || r->count <= 0)
        return 0;
    const int32_t v = r->values[r->readIndex];
    r->readIndex = (r->readIndex + 1) % r->capacity;
    r->count--;
    return v;
}
