#ifndef OVFCSFWPROTOCOL_H
#define OVFCSFWPROTOCOL_H

#include "ovfcsvehicleprotocol.h"

// Fixed-wing flight-controller protocol: the common command set plus the
// fixed-wing telemetry record (OVFcsFwTelemetryData) and its feature map.
// Sizes: base package 95, extern package 117, airborne data package 154.
class WIRECODEC_EXPORT OVFcsFwProtocol : public OVFcsVehicleProtocol
{
public:
    static const QString PROT_TYPE; // "KrFixedWingProtocol"

    OVFcsFwProtocol();
    ~OVFcsFwProtocol() override;

    // A new fixed-wing object with this object's parser state and heartbeat
    // template; no record, no features, no receiver until init().
    KrProtocolBase *clone() override;
};

#endif // OVFCSFWPROTOCOL_H
