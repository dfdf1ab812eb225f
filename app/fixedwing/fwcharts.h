#ifndef FWCHARTS_H
#define FWCHARTS_H

#include "ovlivechart.h"

// What the fixed-wing pages' charts are made of: a chart panel, and the
// guidance quantities of the fixed-wing and quad-plane high-rate records that
// the lateral guidance and runway take-off pages chart, each at its offset in
// either record.
namespace FwCharts {

using S = OvChartSeries;

// Lateral offset from the track, metres.
inline S lateralOffset(int series) { return S::i16(62, 0.1, series).perVehicle({{2, 62}, {3, 68}}); }
// Its rate, metres per second (two digits shown).
inline S lateralVelocity(int series)
{
    return S::i16(64, 0.01, series).shown(2).perVehicle({{2, 64}, {3, 70}});
}
// Turn rate the guidance asks for, and the one flown, degrees per second.
inline S targetTurnRate(int series) { return S::i16(66, 0.1, series).perVehicle({{2, 66}, {3, 72}}); }
inline S turnRate(int series) { return S::i16(33, 0.1, series).forVehicles(OvFW | OvQP); }
// Roll the guidance asks for, degrees.
inline S targetRoll(int series) { return S::i16(54, 0.1, series).forVehicles(OvFW | OvQP); }
// Rudder output in percent about the centre (100 on the wire), whole.
inline S rudder(int series) { return S::u8(80, 1.0, series).plus(-100).asWhole().perVehicle({{2, 80}, {3, 93}}); }

// A chart panel: its layout, the usual range widgets of `stem`, the value
// label, the legends and the series.
inline OvLiveChartSpec panel(const char *stem, const char *layout, const char *valueLabel,
                             const QStringList &legends, const QVector<S> &series)
{
    OvLiveChartSpec c;
    c.layout = QString::fromLatin1(layout);
    c.useWidgets(QString::fromLatin1(stem));
    c.valueLabel = QString::fromLatin1(valueLabel);
    c.legends = legends;
    c.series = series;
    return c;
}

} // namespace FwCharts

#endif // FWCHARTS_H
