#ifndef YOKESCALE_H
#define YOKESCALE_H

// Internal to wirecodec: the one scaling from a raw 11-bit receiver channel
// (centre 1024, +/-554 full scale) to the station's yoke byte (centre 128,
// +/-100). Values beyond full scale saturate to 238 above and to the
// caller's `belowScale` byte below.

#include <QtCore/qglobal.h>

namespace KrYoke {

inline uchar rawToYoke(ushort raw, uchar belowScale)
{
    const double x = (double(raw) - 1024.0) / 554.0;
    if (x > 1.0)
        return 238;
    if (x < -1.0)
        return belowScale;
    return uchar(qint16(x * 100.0 + 128.0));
}

} // namespace KrYoke

#endif // YOKESCALE_H
