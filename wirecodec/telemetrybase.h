#ifndef TELEMETRYBASE_H
#define TELEMETRYBASE_H

#include "wirecodec_global.h"

// Abstract decoded telemetry record owned by a protocol object. The buffer
// handed to the converters is whatever the owning protocol passes on (a whole
// received frame for the flight-controller records, raw channel values for
// the yoke record); a converter returns false, changing nothing, for data
// that is not its own.
class WIRECODEC_EXPORT TelemetryBase
{
public:
    virtual ~TelemetryBase();
    virtual bool convertFromBuffer(const uchar *frame) = 0;
    virtual bool convertPdrFromBuffer(const uchar *frame) = 0;
};

#endif // TELEMETRYBASE_H
