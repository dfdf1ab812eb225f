#ifndef MRHORIZONTALCHART_H
#define MRHORIZONTALCHART_H

#include "ovlivechart.h"

// The north or the east chart of the horizontal multirotor pages, with its
// widgets as their forms name them: an error worked out by the page, the
// target velocity (at 74/76 of the multirotor record, 80/82 of the
// quad-plane's) and the velocity on that axis.
inline OvLiveChartSpec mrHorizontalChart(bool east, const OvChartSeries &error)
{
    const int k = east ? 1 : 0;
    const QString axis = east ? QStringLiteral("East") : QStringLiteral("North");
    OvLiveChartSpec spec;
    spec.useWidgets(east ? QStringLiteral("EErrVel") : QStringLiteral("NErrVel"));
    spec.layout = QStringLiteral("VLayout_%1LineErrVInfoOscillogram").arg(axis.left(1));
    spec.valueLabel = east ? QStringLiteral("label_EastBoundErrVelValue") : QStringLiteral("label_NorthBoundErrVelVecValue");
    spec.legends = QStringList{QStringLiteral("label_%1BoundError").arg(axis),
                               QStringLiteral("label_Target%1BoundVel").arg(axis),
                               QStringLiteral("label_Current%1BoundVel").arg(axis)};
    spec.series = {error, OvChartSeries::i16(74, 0.01, 2).perVehicle({{1, 74 + 2 * k}, {3, 80 + 2 * k}}).shown(2),
                   OvChartSeries::i16(27 + 2 * k, 0.01, 3).shown(2)};
    return spec;
}

#endif // MRHORIZONTALCHART_H
