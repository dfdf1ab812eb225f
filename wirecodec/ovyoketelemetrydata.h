#ifndef OVYOKETELEMETRYDATA_H
#define OVYOKETELEMETRYDATA_H

#include "telemetrybase.h"

// Telemetry record of SBusProtocol : the yoke bytes of RC
// channels 1 to 4, mapped to the feature ids 257 to 260.
class WIRECODEC_EXPORT OVYokeTelemetryData : public TelemetryBase
{
public:
    OVYokeTelemetryData();
    ~OVYokeTelemetryData() override;

    // Reads four little-endian uint16 channel values at data + 2k and stores
    // raw2Yoke of each in channel[k]; true (false only for a null pointer).
    bool convertFromBuffer(const uchar *data) override;
    // Nothing to decode: true, changes nothing.
    bool convertPdrFromBuffer(const uchar *data) override;

    // x = (raw - 1024) / 554: x > 1 -> 238, x < -1 -> 17, else
    // trunc(x * 100 + 128) (28..228).
    static uchar raw2Yoke(ushort raw);

    uchar channel[4];
};

#endif // OVYOKETELEMETRYDATA_H
