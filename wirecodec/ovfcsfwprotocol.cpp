/*
 * Defines the fixed-wing protocol by passing the vehicle base one constant traits table built from
 * OVFcsFwTelemetryData's lengths and ids; the ids 1 to 4, 64 and 76 are those protTypeFromId maps
 * to 2.
 */
#include "ovfcsfwprotocol.h"
#include "ovfcstelemetrydata.h"

namespace {

typedef OVFcsFwTelemetryData Fw;
constexpr OVFcsVehicleTraits kFixedWing = {
    Fw::HF_LEN, Fw::EXTERN_LEN, Fw::PDR_LEN, {Fw::HF_ID, 76}, Fw::EXTERN_ID,
    {1, 2, 3, 4, 64, 76}, 42, &OVFcsVehicleTraits::create<Fw>};

} // namespace

const QString OVFcsFwProtocol::PROT_TYPE = QStringLiteral("KrFixedWingProtocol");

OVFcsFwProtocol::OVFcsFwProtocol() : OVFcsVehicleProtocol(kFixedWing)
{
    m_protocolType = PROTOCOL_TYPE_FW;
}

OVFcsFwProtocol::~OVFcsFwProtocol() = default;

KrProtocolBase *OVFcsFwProtocol::clone()
{
    return cloneOf(this);
}
