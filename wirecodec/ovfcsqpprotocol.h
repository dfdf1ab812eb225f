#ifndef OVFCSQPPROTOCOL_H
#define OVFCSQPPROTOCOL_H

#include "ovfcsfwprotocol.h"

// Quad-plane flight-controller protocol. It shares the fixed-wing decoding
// dispatch, feature handling and text output, but owns a quad-plane
// telemetry record (OVFcsQpTelemetryData): every feature address points
// into that record, and the quad-plane feature table is the one that record
// answers (the shared ids, 65, 66, 68 and 129 to 133).
// Sizes: base package 116, extern package 138, airborne data package 175.
class WIRECODEC_EXPORT OVFcsQpProtocol : public OVFcsFwProtocol
{
public:
    static const QString PROT_TYPE; // "KrQPProtocol"

    OVFcsQpProtocol();
    ~OVFcsQpProtocol() override;

    KrProtocolBase *clone() override;
};

#endif // OVFCSQPPROTOCOL_H
