#ifndef OVFCSMRPROTOCOL_H
#define OVFCSMRPROTOCOL_H

#include "ovfcsvehicleprotocol.h"

// Multirotor flight-controller protocol: the common command set plus the
// multirotor telemetry record (OVFcsMrTelemetryData) and its feature map.
// Sizes: base package 105, extern package 127, airborne data package 164.
class WIRECODEC_EXPORT OVFcsMrProtocol : public OVFcsVehicleProtocol
{
public:
    static const QString PROT_TYPE; // "KrPropellersProtocol"

    OVFcsMrProtocol();
    ~OVFcsMrProtocol() override;

    // A new multirotor object with this object's parser state and heartbeat
    // template; no record, no features, no receiver until init().
    KrProtocolBase *clone() override;
};

#endif // OVFCSMRPROTOCOL_H
