#ifndef MRTHROTTLEDIAL_H
#define MRTHROTTLEDIAL_H

#include "acceleratorhudwidget.h"
#include "ovlivechart.h"

#include <QtCore/QtGlobal>

// The throttle dial of the vertical pages follows the throttle, series 3 of
// the chart given. Throttle / 2 reaches 127: the dial shows no more than its
// scale.
inline void followThrottle(AcceleratorHUDWidget *dial, const OvLiveChart *chart)
{
    if (dial && chart && chart->lastValues().size() == 3)
        dial->setValue(qBound(AcceleratorHUDWidget::ScaleMin, chart->lastValues().at(2), AcceleratorHUDWidget::ScaleMax));
}

#endif // MRTHROTTLEDIAL_H
