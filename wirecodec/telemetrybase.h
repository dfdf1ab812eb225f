#ifndef TELEMETRYBASE_H
#define TELEMETRYBASE_H

#include "wirecodec_global.h"

// Abstract decoded telemetry record owned by a protocol object. `frame` is a
// whole received frame (header first). Decoders check the subframe id and its
// length byte before reading anything and return false, changing nothing,
// for frames that are not theirs.
class WIRECODEC_EXPORT TelemetryBase
{
public:
    virtual ~TelemetryBase();
    virtual bool convertFromBuffer(const uchar *frame) = 0;
    virtual bool convertPdrFromBuffer(const uchar *frame) = 0;
};

#endif // TELEMETRYBASE_H
