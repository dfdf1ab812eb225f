#ifndef SIM_CALIMAG_H
#define SIM_CALIMAG_H

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

// The simulated magnetometers of the calibration page: each compass sees
// the earth's field through a hard-iron offset and a soft-iron distortion,
// fixed by the controller's seed, so a test can compare a calibration with
// the ellipsoid its samples came from.
namespace SimCaliMag {

enum : int {
    Calibrate = 0xC0,  // [C0][1][1 start | 0 stop] -> [C0][1][status]
    RawSample = 0xC1,  // built-in compass sample [C1][6][x y z]
    Result = 0xC2,     // [C2][26][result] -> [C2][1][status]
    ExRawSample = 0xCB,
    ExResult = 0xCC,
    ResultSize = 26,
    // Samples of each compass on every telemetry tick while the stream is on.
    SamplesPerTick = 6
};

struct Ellipsoid
{
    double radius;     // field strength, raw units
    double a[3][3];    // soft-iron distortion of the undistorted field
    double offset[3];  // hard-iron offset, raw units (up to ten radii)
};

// The compass of a controller with this seed (external: the second one).
Ellipsoid ellipsoid(quint32 seed, bool external);

// Sample k of a tick: a direction drawn over the sphere, distorted and
// offset, rounded; the subframe [id][6][x y z].
QByteArray sampleSubframe(const Ellipsoid &e, bool external, quint32 seed, quint32 tick, int k);

} // namespace SimCaliMag

#endif // SIM_CALIMAG_H
