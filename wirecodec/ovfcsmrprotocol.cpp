/*
 * Defines the multirotor protocol by passing the vehicle base one constant traits table built from
 * OVFcsMrTelemetryData's lengths and ids; the ids 9 to 12, 72 and 73 are those protTypeFromId maps
 * to 1.
 */
#include "ovfcsmrprotocol.h"
#include "ovfcstelemetrydata.h"

namespace {

typedef OVFcsMrTelemetryData Mr;
constexpr OVFcsVehicleTraits kMultirotor = {
    Mr::HF_LEN, Mr::EXTERN_LEN, Mr::PDR_LEN, {Mr::HF_ID, 73}, Mr::EXTERN_ID,
    {9, 10, 11, 12, 72, 73}, 38, &OVFcsVehicleTraits::create<Mr>};

} // namespace

const QString OVFcsMrProtocol::PROT_TYPE = QStringLiteral("KrPropellersProtocol");

OVFcsMrProtocol::OVFcsMrProtocol() : OVFcsVehicleProtocol(kMultirotor)
{
    m_protocolType = PROTOCOL_TYPE_MR;
}

OVFcsMrProtocol::~OVFcsMrProtocol() = default;

KrProtocolBase *OVFcsMrProtocol::clone()
{
    return cloneOf(this);
}
