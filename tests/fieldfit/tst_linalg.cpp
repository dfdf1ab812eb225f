// Internal linear-algebra and ring layer of fieldfit.
#include "magcali_linalg.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstring>

namespace {

// Owns a matrix from matrixCreate and frees it on scope exit. The initialiser values are copied
// into elements in row-major order, so a 2×3 matrix given {1..6} has rowPtr[1][2] == 6. Elements
// not listed keep whatever matrixCreate left in them.
struct OwnedMatrix {
    MagCaliMatrix m;
    OwnedMatrix(uint16_t rows, uint16_t cols, std::initializer_list<float> values = {})
        : m(matrixCreate(rows, cols))
    {
        int i = 0;
        for (float v : values) {
            m.elements[i] = v;
            ++i;
        }
    }
    ~OwnedMatrix() { matrixFree(&m); }
};

// Applies the same ownership pattern to vectors: the listed values fill elements from index 0, and
// vectorFree runs when the wrapper leaves scope.
struct OwnedVector {
    MagCaliVector v;
    OwnedVector(uint16_t length, std::initializer_list<float> values = {}) : v(vectorCreate(length))
    {
        int i = 0;
        for (float x : values)
            v.elements[i++] = x;
    }
    ~OwnedVector() { vectorFree(&v); }
};

} // namespace

// Each private slot is one Qt Test case; a slot ending in _data supplies the rows that the slot of
// the same name reads with QFETCH.
class LinalgTest : public QObject
{
    Q_OBJECT

private slots:
    void resizeKeepsEqualDimensions();
    void inverse_data();
    void inverse();
    void inverseOfSingularMatrixFails();
    void productsAndTranspose();
    void dimensionMismatchesAreRefused();
    void diagonalAddition();
    void blocksAndViews();
    void vectors();
    void rings();
    void octants_data();
    void octants();
};

// matrixResize and vectorResize return 0 on success and 1 on failure. This is the opposite of
// matrixInverse, matrixMultiply and the other arithmetic checked below, which return 1 for
// success.
void LinalgTest::resizeKeepsEqualDimensions()
{
    MagCaliMatrix m;
    // Zeroed so matrixResize sees a matrix with no storage and allocates it.
    std::memset(&m, 0, sizeof m);
    QCOMPARE(matrixResize(&m, 4, 3), 0);
    QCOMPARE(int(m.allocated), 1);
    // The row pointers index one contiguous block with a stride of the column count, so row r
    // starts 3·r floats in.
    for (int r = 0; r < 4; ++r)
        QCOMPARE(m.rowPtr[r], m.elements + 3 * r);
    m.rowPtr[2][1] = 5.0f;
    // Marks the matrix as diagonal so the reshaping resize below can be seen to clear the flag.
    m.diagonal = 1;
    float *storage = m.elements;
    // Identical rows and columns keep the same block and its contents.
    QCOMPARE(matrixResize(&m, 4, 3), 0);
    QCOMPARE(m.elements, storage);
    QCOMPARE(m.rowPtr[2][1], 5.0f);
    QCOMPARE(matrixResize(&m, 3, 4), 0); // same size, other shape: fresh zeroed block
    QCOMPARE(m.rowPtr[2][1], 0.0f);
    QCOMPARE(int(m.diagonal), 0);
    // A null target is refused with 1.
    QCOMPARE(matrixResize(nullptr, 2, 2), 1);
    // Zero rows succeeds and leaves an empty matrix with no storage and the allocated flag
    // cleared.
    QCOMPARE(matrixResize(&m, 0, 5), 0);
    QVERIFY(m.elements == nullptr && m.rows == 0 && m.allocated == 0);
    matrixFree(&m);

    // An empty vector with no storage; vectorResize follows the same reuse rule as matrices.
    MagCaliVector v{0, nullptr};
    QCOMPARE(vectorResize(&v, 5), 0);
    v.elements[4] = 2.0f;
    float *vs = v.elements;
    QCOMPARE(vectorResize(&v, 5), 0);
    QCOMPARE(v.elements, vs);
    QCOMPARE(v.elements[4], 2.0f);
    QCOMPARE(vectorResize(nullptr, 5), 1);
    vectorFree(&v);
    // vectorFree resets both the pointer and the length.
    QVERIFY(v.elements == nullptr && v.length == 0);
}

// Three 3×3 matrices in row-major order. The first has a zero at [0][0], so elimination cannot
// take its first pivot from row 0 without swapping.
void LinalgTest::inverse_data()
{
    QTest::addColumn<QVector<float>>("values");
    QTest::newRow("needs a row swap") << QVector<float>{0, 2, 1, 1, 0, 3, 4, -1, 0};
    QTest::newRow("diagonal dominant") << QVector<float>{4, 1, 0, 1, 5, 2, 0, 2, 6};
    QTest::newRow("negative pivots") << QVector<float>{-3, 1, 2, 0, -1, 5, 2, 2, -7};
}

void LinalgTest::inverse()
{
    QFETCH(QVector<float>, values);
    OwnedMatrix a(3, 3), inv(3, 3), product(3, 3);
    std::copy(values.begin(), values.end(), a.m.elements);
    // Success is 1 here; the product with the source must then match the identity to within 1e-5
    // per element.
    QCOMPARE(matrixInverse(&inv.m, a.m), 1);
    QCOMPARE(matrixMultiply(&product.m, a.m, inv.m), 1);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            QVERIFY(std::fabs(product.m.rowPtr[r][c] - (r == c ? 1.0f : 0.0f)) < 1e-5f);
    // The source is left as it was; the in-place variant gives the same.
    QCOMPARE(a.m.elements[0], values[0]);
    // The in-place inverse overwrites the source and is compared bit for bit with the result of
    // the copying variant.
    QCOMPARE(matrixInverseInPlace(&a.m), 1);
    for (int i = 0; i < 9; ++i)
        QCOMPARE(a.m.elements[i], inv.m.elements[i]);
}

void LinalgTest::inverseOfSingularMatrixFails()
{
    // The second row is twice the first, so the determinant is zero and inversion reports 0.
    OwnedMatrix a(3, 3, {1, 2, 3, 2, 4, 6, 1, 0, 1}), inv(3, 3);
    QCOMPARE(matrixInverse(&inv.m, a.m), 0);
    // A 2×2 destination cannot hold the inverse of a 3×3 source, so this call is refused as well.
    OwnedMatrix wrong(2, 2);
    QCOMPARE(matrixInverse(&wrong.m, a.m), 0);
}

void LinalgTest::productsAndTranspose()
{
    // With A = [[1,2,3],[4,5,6]]: Aᵀ[2][1] = A[1][2] = 6, (AᵀA)[0][0] = 1·1 + 4·4 = 17 and
    // (AᵀA)[1][2] = 2·3 + 5·6 = 36.
    OwnedMatrix a(2, 3, {1, 2, 3, 4, 5, 6});
    OwnedMatrix at(3, 2), ata(3, 3);
    QCOMPARE(matrixTranspose(&at.m, a.m), 1);
    QCOMPARE(at.m.rowPtr[2][1], 6.0f);
    QCOMPARE(at.m.rowPtr[0][1], 4.0f);
    QCOMPARE(matrixMultiply(&ata.m, at.m, a.m), 1);
    QCOMPARE(ata.m.rowPtr[0][0], 17.0f);
    QCOMPARE(ata.m.rowPtr[1][2], 36.0f);

    OwnedVector x(3, {1, 0, -1}), y(2), w(2, {1, 1}), z(3);
    // A·(1, 0, −1) = (1 − 3, 4 − 6) = (−2, −2).
    QCOMPARE(matrixTimesVector(&y.v, a.m, x.v), 1);
    QCOMPARE(y.v.elements[0], -2.0f);
    QCOMPARE(y.v.elements[1], -2.0f);
    // (1, 1)·A gives the column sums (5, 7, 9), whose total is 21.
    QCOMPARE(vectorTimesMatrix(&z.v, w.v, a.m), 1);
    QCOMPARE(z.v.elements[2], 9.0f);
    QCOMPARE(vectorSum(z.v), 21.0f);

    // Products into one of their own operands stay correct.
    OwnedMatrix sq(2, 2, {1, 2, 3, 4});
    // The output aliases both operands. [[1,2],[3,4]]² = [[7,10],[15,22]] comes out only if no
    // input element is overwritten before it is read.
    QCOMPARE(matrixMultiply(&sq.m, sq.m, sq.m), 1);
    QCOMPARE(sq.m.rowPtr[0][0], 7.0f);
    QCOMPARE(sq.m.rowPtr[1][1], 22.0f);
}

void LinalgTest::dimensionMismatchesAreRefused()
{
    // Every call below has incompatible shapes and must return 0. Here scalar has one row and no
    // columns.
    OwnedMatrix a(2, 3), b(2, 3), c(3, 3), d(2, 2), scalar(1, 0);
    OwnedVector v2(2), v3(3);
    // The inner dimensions 3 and 2 differ.
    QCOMPARE(matrixMultiply(&d.m, a.m, b.m), 0);
    // a·c is 2×3, not the 3×3 destination.
    QCOMPARE(matrixMultiply(&c.m, a.m, c.m), 0);
    // The transpose of a 2×3 needs a 3×2 destination.
    QCOMPARE(matrixTranspose(&b.m, a.m), 0);
    // A 2×3 matrix needs an input vector of length 3.
    QCOMPARE(matrixTimesVector(&v2.v, a.m, v2.v), 0);
    // v2·a yields length 3, not the length 2 of the output.
    QCOMPARE(vectorTimesMatrix(&v2.v, v2.v, a.m), 0);
    QCOMPARE(matrixAdd(&a.m, a.m, c.m), 0);
    QCOMPARE(matrixAdd(&a.m, a.m, scalar.m), 0);
    // An identity needs a square matrix, and a 1×0 matrix has no elements to fill.
    QCOMPARE(matrixIdentity(&a.m, 1.0f), 0);
    QCOMPARE(matrixFill(&scalar.m, 1.0f), 0);
    float rowsValues[3] = {1, 2, 3};
    // Three row values match the three rows of c but not the two rows of a; in c the third value
    // appears at rowPtr[2][0].
    QCOMPARE(matrixSetRows(&a.m, rowsValues, 3), 0);
    QCOMPARE(matrixSetRows(&c.m, rowsValues, 3), 1);
    QCOMPARE(c.m.rowPtr[2][0], 3.0f);
    QCOMPARE(matrixCopy(&c.m, a.m), 0);
    QCOMPARE(vectorAdd(&v3.v, v2.v, v3.v), 0);
    QCOMPARE(vectorCross(&v2.v, v3.v, v3.v), 0);
}

void LinalgTest::diagonalAddition()
{
    // Plain addition comes first: [0][1] = 1 + 20 = 21.
    OwnedMatrix a(2, 2, {1, 1, 1, 1}), b(2, 2, {10, 20, 30, 40}), sum(2, 2);
    QCOMPARE(matrixAdd(&sum.m, a.m, b.m), 1);
    QCOMPARE(sum.m.rowPtr[0][1], 21.0f);
    // With the diagonal flag set, only b's diagonal (10 and 40) takes part. This gives [0][0] = 11
    // and [1][1] = 41, and the off-diagonal keeps a's 1 rather than 1 + 20.
    b.m.diagonal = 1;
    QCOMPARE(matrixAdd(&sum.m, a.m, b.m), 1);
    QCOMPARE(sum.m.rowPtr[0][0], 11.0f);
    QCOMPARE(sum.m.rowPtr[0][1], 1.0f);
    QCOMPARE(sum.m.rowPtr[1][1], 41.0f);
    // Subtraction honours the flag the same way: [1][1] = 1 − 40 = −39, while [1][0] keeps 1.
    QCOMPARE(matrixSubtract(&sum.m, a.m, b.m), 1);
    QCOMPARE(sum.m.rowPtr[1][1], -39.0f);
    QCOMPARE(sum.m.rowPtr[1][0], 1.0f);
}

void LinalgTest::blocksAndViews()
{
    OwnedMatrix big(4, 4), block(2, 2, {1, 2, 3, 4});
    // The 2×2 block lands at rows and columns 2..3, so its last element, 4, ends at [3][3].
    QCOMPARE(matrixSetBlock(&big.m, block.m, 2, 2), 1);
    QCOMPARE(big.m.rowPtr[3][3], 4.0f);
    QCOMPARE(matrixSetBlock(&big.m, block.m, 3, 0), 0); // would not fit
    float *table[2];
    MagCaliMatrix view;
    std::memset(&view, 0, sizeof view);
    // A 2×2 view of rows 2..3 and columns 2..3 of big, using the caller's two-entry table for its
    // row pointers; it does not own storage.
    QCOMPARE(matrixView(&view, big.m, 2, 2, 2, 2, table), 1);
    QCOMPARE(int(view.allocated), 0);
    // view[1][0] is big[3][2], the block's 3.
    QCOMPARE(view.rowPtr[1][0], 3.0f);
    matrixFreeIfOwned(&view); // owns nothing: the big matrix stays intact
    QCOMPARE(big.m.rowPtr[3][2], 3.0f);
    // Only the block's 1 + 2 + 3 + 4 = 10 is non-zero.
    QCOMPARE(matrixElementSum(big.m), 10.0f);
    // After mirroring and zeroing the off-diagonal entries, only big's diagonal remains: 1 at
    // [2][2] and 4 at [3][3], which sum to 5.
    matrixMirrorUpper(&big.m);
    matrixZeroOffDiagonal(&big.m);
    QCOMPARE(matrixElementSum(big.m), 5.0f);
}

void LinalgTest::vectors()
{
    OwnedVector v(3, {3, 0, 4}), zero(3), out(3);
    // |(3, 0, 4)| = 5.
    QCOMPARE(vectorNorm(v.v), 5.0f);
    // A zero vector cannot be normalised and is refused with 0.
    QCOMPARE(vectorNormalise(&zero.v), 0);
    QCOMPARE(vectorNormalise(&v.v), 1);
    // After normalising, z is 4 / 5 = 0.8.
    QVERIFY(std::fabs(v.v.elements[2] - 0.8f) < 1e-7f);
    OwnedVector ex(3, {1, 0, 0}), ey(3, {0, 1, 0});
    QCOMPARE(vectorCross(&out.v, ex.v, ey.v), 1);
    QCOMPARE(out.v.elements[2], 1.0f);
    MagCaliVector empty{0, nullptr};
    // Fill and copy into a vector of length 0 are both refused.
    QCOMPARE(vectorFill(&empty, 1.0f), 0);
    QCOMPARE(vectorCopyIn(&empty, out.v.elements), 0);
    float storage[4] = {1, 2, 3, 4};
    // Wraps the caller's four-element array as a vector, whose sum is 1 + 2 + 3 + 4 = 10.
    MagCaliVector wrapped = vectorWrap(storage, 4);
    QCOMPARE(vectorSum(wrapped), 10.0f);
    // Three elements from index 1 fill out with (2, 3, 4).
    QCOMPARE(vectorCopyRange(&out.v, wrapped, 1, 3), 1);
    QCOMPARE(out.v.elements[0], 2.0f);
    // Three elements from index 2 would need index 4 of a four-element vector, so the copy is
    // refused.
    QCOMPARE(vectorCopyRange(&out.v, wrapped, 2, 3), 0);
}

void LinalgTest::rings()
{
    MagCaliRing r;
    std::memset(&r, 0, sizeof r);
    // A zeroed ring has capacity 0 and counts as full. Pushing reports 1, and popping the empty
    // ring yields 0.
    QVERIFY(ringIsFull(&r)); // no storage accepts nothing
    QCOMPARE(ringPushIfRoom(&r, 1), 1);
    QCOMPARE(ringPop(&r), 0);
    // A negative capacity is refused with 1; capacity 3 succeeds with 0.
    QCOMPARE(ringAlloc(&r, -1), 1);
    QCOMPARE(ringAlloc(&r, 3), 0);
    QCOMPARE(ringPushIfRoom(&r, 1), 0);
    QCOMPARE(ringPushIfRoom(&r, 2), 0);
    QCOMPARE(ringPushIfRoom(&r, 3), 0);
    // The fourth push finds all three slots taken and returns 1.
    QCOMPARE(ringPushIfRoom(&r, 4), 1);
    // Pops come out oldest first.
    QCOMPARE(ringPop(&r), 1);
    QCOMPARE(ringPushIfRoom(&r, 4), 0); // wraps to slot 0
    QCOMPARE(r.writeIndex, 1);
    QCOMPARE(ringPop(&r), 2);
    QCOMPARE(ringPop(&r), 3);
    // The rest come out in insertion order 2, 3, 4. The read index wraps like the write index and
    // ends at 1.
    QCOMPARE(ringPop(&r), 4);
    QCOMPARE(r.count, 0);
    QCOMPARE(r.readIndex, 1);
    // Clearing resets the count and indices but keeps capacity 3; only ringRelease drops the
    // storage.
    ringClear(&r);
    QVERIFY(r.count == 0 && r.readIndex == 0 && r.writeIndex == 0 && r.capacity == 3);
    ringRelease(&r);
    QVERIFY(r.values == nullptr && r.capacity == 0);
}

// Octants around the centre (10, 20, 30) are numbered 1 (+,+,+), 2 (−,+,+), 3 (−,−,+), 4 (+,−,+),
// 5 (+,+,−), 6 (−,+,−), 7 (−,−,−) and 8 (+,−,−). A coordinate equal to the centre's counts as +.
void LinalgTest::octants_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("octant");
    QTest::newRow("equal to centre") << 10 << 20 << 30 << 1;
    QTest::newRow("x- y+ z+") << 9 << 20 << 30 << 2;
    QTest::newRow("x- y- z+") << 9 << 19 << 31 << 3;
    QTest::newRow("x=cx y- z=cz") << 10 << 19 << 30 << 4;
    QTest::newRow("x+ y+ z-") << 11 << 21 << 29 << 5;
    QTest::newRow("x- y+ z-") << 9 << 20 << 29 << 6;
    QTest::newRow("all below") << 9 << 19 << 29 << 7;
    QTest::newRow("x+ y- z-") << 10 << 19 << 29 << 8;
}

void LinalgTest::octants()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, z);
    QFETCH(int, octant);
    const int32_t centre[3] = {10, 20, 30};
    const int32_t sample[3] = {x, y, z};
    QCOMPARE(octantOf(sample, centre), octant);
}

// Runs every slot of the suite with the given arguments. Qt Test returns non-zero when any case
// fails, and main passes that on as the exit status.
int runLinalgSuite(int argc, char **argv)
{
    LinalgTest suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_linalg.moc"
