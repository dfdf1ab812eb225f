/*
 * Builds the quad-plane variant of the fixed-wing protocol. The constructor installs the
 * quad-plane vehicle traits and protocol type, and clone copies the object through cloneOf.
 */
#include "ovfcsqpprotocol.h"
#include "ovfcstelemetrydata.h"

namespace {

// The satellite count sits where the fixed-wing payload has it.
typedef OVFcsQpTelemetryData Qp;
constexpr OVFcsVehicleTraits kQuadPlane = {
    Qp::HF_LEN, Qp::EXTERN_LEN, Qp::PDR_LEN, {Qp::HF_ID, 75}, Qp::EXTERN_ID,
    {5, 6, 7, 8, 68, 75}, 42, &OVFcsVehicleTraits::create<Qp>};

} // namespace

const QString OVFcsQpProtocol::PROT_TYPE = QStringLiteral("KrQPProtocol");

OVFcsQpProtocol::OVFcsQpProtocol()
{
    m_protocolType = PROTOCOL_TYPE_QP;
    // This points at the file-static kQuadPlane, which outlives every instance.
    m_vehicle = &kQuadPlane;
}

OVFcsQpProtocol::~OVFcsQpProtocol() = default;

KrProtocolBase *OVFcsQpProtocol::clone()
{
    return cloneOf(this);
}
