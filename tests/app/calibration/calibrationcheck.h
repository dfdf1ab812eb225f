#ifndef CALIBRATIONCHECK_H
#define CALIBRATIONCHECK_H

// A calibration result checked against the distortion its samples came
// from: the soft-iron matrix M (times 10000 in the result) must turn the
// distortion A into a scaled rotation, (MA)(MA)' = s I, and the offset must
// match, both within 2 % (of the field radius for the offset).

#include "calimagworktask.h"

#include <QtTest/QtTest>

#include <cmath>

namespace apptest {

inline void verifyCalibration(const tHSMagCaliPara &r, const double a[3][3], const double offset[3],
                              double radius)
{
    double m[3][3];
    for (int i = 0; i < 9; ++i)
        m[i / 3][i % 3] = r.softIron[i] / 10000.0;
    double ma[3][3] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                ma[i][j] += m[i][k] * a[k][j];
    double g[3][3] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                g[i][j] += ma[i][k] * ma[j][k];
    const double scale = (g[0][0] + g[1][1] + g[2][2]) / 3.0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double want = i == j ? 1.0 : 0.0;
            QVERIFY2(std::fabs(g[i][j] / scale - want) < 0.02,
                     qPrintable(QStringLiteral("(MA)(MA)' %1,%2 = %3").arg(i).arg(j).arg(g[i][j] / scale)));
        }
    for (int i = 0; i < 3; ++i)
        QVERIFY2(std::fabs(r.hardIron[i] - offset[i]) < 0.02 * radius,
                 qPrintable(QStringLiteral("offset %1: %2, expected %3").arg(i).arg(r.hardIron[i]).arg(offset[i])));
}

} // namespace apptest

#endif // CALIBRATIONCHECK_H
