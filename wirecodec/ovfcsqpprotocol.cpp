#include "ovfcsqpprotocol.h"
#include "ovfcstelemetrydata.h"

const QString OVFcsQpProtocol::PROT_TYPE = QStringLiteral("KrQPProtocol");

OVFcsQpProtocol::OVFcsQpProtocol()
{
    m_protocolType = PROTOCOL_TYPE_QP;
}

OVFcsQpProtocol::~OVFcsQpProtocol()
{
    delete m_telemetry;
    m_telemetry = nullptr;
}

KrProtocolBase *OVFcsQpProtocol::clone()
{
    OVFcsQpProtocol *copy = new OVFcsQpProtocol;
    copy->assign(this);
    return copy;
}

void OVFcsQpProtocol::init()
{
    if (!m_telemetry)
        m_telemetry = new OVFcsQpTelemetryData;
    mapFeatures();
}

uchar OVFcsQpProtocol::packageBaseSize() const
{
    return uchar(OVFcsQpTelemetryData::HF_LEN + 5);
}

uchar OVFcsQpProtocol::packageExternSize() const
{
    return uchar(OVFcsQpTelemetryData::EXTERN_LEN + 5);
}

uchar OVFcsQpProtocol::pdrPackageSize() const
{
    return uchar(3 + (2 + OVFcsQpTelemetryData::PDR_LEN)
                 + (2 + OVFcsTelemetryDataBase::PDR_EXTRA_LEN) + 2);
}

bool OVFcsQpProtocol::isTelemetryData(uchar id) const
{
    return id == 5 || id == 6 || id == 7 || id == 8 || id == 68 || id == 75;
}

bool OVFcsQpProtocol::isTelemetryDataBase(uchar id) const
{
    return id == OVFcsQpTelemetryData::HF_ID || id == 75;
}

bool OVFcsQpProtocol::isTelemetryDataExtern(uchar id) const
{
    return id == OVFcsQpTelemetryData::EXTERN_ID;
}
