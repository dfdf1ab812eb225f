#include "ovyoketelemetrydata.h"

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
        const ushort raw = ushort(data[2 * k] | (ushort(data[2 * k + 1]) << 8));
        channel[k] = raw2Yoke(raw);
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
    const double x = (double(raw) - 1024.0) / 554.0;
    if (x > 1.0)
        return 238;
    if (x < -1.0)
        return 17; // 17 here, 18 in SBusProtocol::raw2Yoke
    return uchar(qint16(x * 100.0 + 128.0));
}
