/*
 * Implements the yoke record: each of four channel bytes is converted from a little-endian raw
 * value by the shared yoke scaling, using 17 as the below-scale byte.
 */
#include "ovyoketelemetrydata.h"

#include "krbytes.h"
#include "yokescale.h"

OVYokeTelemetryData::OVYokeTelemetryData()
    : channel{0, 0, 0, 0}
{
}

OVYokeTelemetryData::~OVYokeTelemetryData() = default;

bool OVYokeTelemetryData::convertFromBuffer(const uchar *data)
{
    if (!data)
        return false;
    for (int k = 0; k < 4; ++k) {
        channel[k] = raw2Yoke(KrBytes::getU16(data + 2 * k));
    }
    return true;
}

bool OVYokeTelemetryData::convertPdrFromBuffer(const uchar *data)
{
    Q_UNUSED(data);
    return true;
}

uchar OVYokeTelemetryData::raw2Yoke(ushort raw)
{
    // Example: raw 1578 gives x = 1.0, not above 1, so the result is trunc(100 + 128) = 228.
    return KrYoke::rawToYoke(raw, 17); // 17 here, 18 in SBusProtocol::raw2Yoke
}
