#include "ovfcsfwprotocol.h"
#include "ovfcsfeatures.h"
#include "ovfcstelemetrydata.h"

namespace {

constexpr ushort kFcsHeader = 0x0EAB;
// Offset of the satellite count in the high-frequency payload.
constexpr int kSatelliteCountOffset = 42;

inline qint16 rdI16(const uchar *p, int o)
{
    return qint16(ushort(p[o] | (p[o + 1] << 8)));
}

inline qint32 rdI32(const uchar *p, int o)
{
    return qint32(quint32(p[o]) | (quint32(p[o + 1]) << 8) | (quint32(p[o + 2]) << 16)
                  | (quint32(p[o + 3]) << 24));
}

} // namespace

const QString OVFcsFwProtocol::PROT_TYPE = QStringLiteral("KrFixedWingProtocol");

OVFcsFwProtocol::OVFcsFwProtocol()
{
    m_protocolType = PROTOCOL_TYPE_FW;
    m_header = kFcsHeader;
}

OVFcsFwProtocol::~OVFcsFwProtocol()
{
    delete m_telemetry;
    m_telemetry = nullptr;
}

KrProtocolBase *OVFcsFwProtocol::clone()
{
    OVFcsFwProtocol *copy = new OVFcsFwProtocol;
    copy->assign(this);
    return copy;
}

OVFcsTelemetryDataBase *OVFcsFwProtocol::record() const
{
    return dynamic_cast<OVFcsTelemetryDataBase *>(m_telemetry);
}

void OVFcsFwProtocol::mapFeatures()
{
    const OVFcsTelemetryDataBase *rec = record();
    if (!rec)
        return;
    for (uint id = 1; id <= FEATURE_VEHICLE_LAST; ++id) {
        const quintptr address = rec->featureAddress(id);
        if (address)
            m_features.insert(id, address);
    }
}

void OVFcsFwProtocol::init()
{
    if (!m_telemetry)
        m_telemetry = new OVFcsFwTelemetryData;
    mapFeatures();
}

bool OVFcsFwProtocol::addFeature(uint id)
{
    const OVFcsTelemetryDataBase *rec = record();
    if (!rec)
        return false;
    const quintptr address = rec->featureAddress(id);
    if (!address)
        return false;
    m_features.insert(id, address);
    return true;
}

bool OVFcsFwProtocol::change2RealValue(const uchar *frame)
{
    if (!m_telemetry || !frame)
        return false;
    if (m_telemetry->convertFromBuffer(frame))
        return true;
    return m_telemetry->convertPdrFromBuffer(frame);
}

bool OVFcsFwProtocol::isHeaderDataChanged()
{
    return m_header == kFcsHeader;
}

QString OVFcsFwProtocol::getOutputString() const
{
    const uchar *p = m_receiveBuffer + 5;
    return QString::asprintf("%.01f, %.01f, %.01f, %.01f, %.01f, %.01f, %.07f, %.07f %d, %d, %d, %d, %d\n",
                             rdI16(p, 3) * 0.1, rdI16(p, 5) * 0.1, rdI16(p, 7) * 0.1,
                             rdI16(p, 9) * 0.1, rdI16(p, 11) * 0.1, rdI16(p, 13) * 0.1,
                             rdI32(p, 15) * 1e-7, rdI32(p, 19) * 1e-7, int(rdI32(p, 23)),
                             int(rdI16(p, 27)), int(rdI16(p, 29)), int(rdI16(p, 31)),
                             int(p[kSatelliteCountOffset]));
}

uchar OVFcsFwProtocol::packageBaseSize() const
{
    return uchar(OVFcsFwTelemetryData::HF_LEN + 5);
}

uchar OVFcsFwProtocol::packageExternSize() const
{
    return uchar(OVFcsFwTelemetryData::EXTERN_LEN + 5);
}

uchar OVFcsFwProtocol::pdrPackageSize() const
{
    // header, L, 0xBB subframe, 0xBC subframe of 10, CRC
    return uchar(3 + (2 + OVFcsFwTelemetryData::PDR_LEN)
                 + (2 + OVFcsTelemetryDataBase::PDR_EXTRA_LEN) + 2);
}

bool OVFcsFwProtocol::isTelemetryData(uchar id) const
{
    return id == 1 || id == 2 || id == 3 || id == 4 || id == 64 || id == 76;
}

bool OVFcsFwProtocol::isTelemetryDataBase(uchar id) const
{
    return id == OVFcsFwTelemetryData::HF_ID || id == 76;
}

bool OVFcsFwProtocol::isTelemetryDataExtern(uchar id) const
{
    return id == OVFcsFwTelemetryData::EXTERN_ID;
}

bool OVFcsFwProtocol::fromBuffer(const uchar *data, uchar len)
{
    OVFcsTelemetryDataBase *rec = record();
    return rec ? rec->loadFromBuffer(data, len) : false;
}

bool OVFcsFwProtocol::isExtern() const
{
    const OVFcsTelemetryDataBase *rec = record();
    return rec ? rec->externLoaded : false;
}
