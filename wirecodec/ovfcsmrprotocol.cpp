#include "ovfcsmrprotocol.h"
#include "ovfcsfeatures.h"
#include "ovfcstelemetrydata.h"

namespace {

constexpr ushort kFcsHeader = 0x0EAB;
// Offset of the satellite count in the high-frequency payload.
constexpr int kSatelliteCountOffset = 38;

inline qint16 rdI16(const uchar *p, int o)
{
    return qint16(ushort(p[o] | (p[o + 1] << 8)));
}

inline qint32 rdI32(const uchar *p, int o)
{
    return qint32(quint32(p[o]) | (quint32(p[o + 1]) << 8) | (quint32(p[o + 2]) << 16)
                  | (quint32(p[o + 3]) << 24));
}

inline OVFcsMrTelemetryData *mrRecord(TelemetryBase *t)
{
    return dynamic_cast<OVFcsMrTelemetryData *>(t);
}

} // namespace

const QString OVFcsMrProtocol::PROT_TYPE = QStringLiteral("KrPropellersProtocol");

OVFcsMrProtocol::OVFcsMrProtocol()
{
    m_protocolType = PROTOCOL_TYPE_MR;
    m_header = kFcsHeader;
}

OVFcsMrProtocol::~OVFcsMrProtocol()
{
    delete m_telemetry;
    m_telemetry = nullptr;
}

KrProtocolBase *OVFcsMrProtocol::clone()
{
    OVFcsMrProtocol *copy = new OVFcsMrProtocol;
    copy->assign(this);
    return copy;
}

void OVFcsMrProtocol::init()
{
    if (!m_telemetry)
        m_telemetry = new OVFcsMrTelemetryData;
    const OVFcsMrTelemetryData *rec = mrRecord(m_telemetry);
    if (!rec)
        return;
    for (uint id = 1; id <= FEATURE_VEHICLE_LAST; ++id) {
        const quintptr address = rec->featureAddress(id);
        if (address)
            m_features.insert(id, address);
    }
}

bool OVFcsMrProtocol::addFeature(uint id)
{
    const OVFcsMrTelemetryData *rec = mrRecord(m_telemetry);
    if (!rec)
        return false;
    const quintptr address = rec->featureAddress(id);
    if (!address)
        return false;
    m_features.insert(id, address);
    return true;
}

bool OVFcsMrProtocol::change2RealValue(const uchar *frame)
{
    if (!m_telemetry || !frame)
        return false;
    if (m_telemetry->convertFromBuffer(frame))
        return true;
    return m_telemetry->convertPdrFromBuffer(frame);
}

bool OVFcsMrProtocol::isHeaderDataChanged()
{
    return m_header == kFcsHeader;
}

QString OVFcsMrProtocol::getOutputString() const
{
    const uchar *p = m_receiveBuffer + 5;
    return QString::asprintf("%.01f, %.01f, %.01f, %.01f, %.01f, %.01f, %.07f, %.07f %d, %d, %d, %d, %d\n",
                             rdI16(p, 3) * 0.1, rdI16(p, 5) * 0.1, rdI16(p, 7) * 0.1,
                             rdI16(p, 9) * 0.1, rdI16(p, 11) * 0.1, rdI16(p, 13) * 0.1,
                             rdI32(p, 15) * 1e-7, rdI32(p, 19) * 1e-7, int(rdI32(p, 23)),
                             int(rdI16(p, 27)), int(rdI16(p, 29)), int(rdI16(p, 31)),
                             int(p[kSatelliteCountOffset]));
}

uchar OVFcsMrProtocol::packageBaseSize() const
{
    return uchar(OVFcsMrTelemetryData::HF_LEN + 5);
}

uchar OVFcsMrProtocol::packageExternSize() const
{
    return uchar(OVFcsMrTelemetryData::EXTERN_LEN + 5);
}

uchar OVFcsMrProtocol::pdrPackageSize() const
{
    // header, L, 0xBB subframe, 0xBC subframe of 10, CRC
    return uchar(3 + (2 + OVFcsMrTelemetryData::PDR_LEN)
                 + (2 + OVFcsTelemetryDataBase::PDR_EXTRA_LEN) + 2);
}

bool OVFcsMrProtocol::isTelemetryData(uchar id) const
{
    return id == 9 || id == 10 || id == 11 || id == 12 || id == 72 || id == 73;
}

bool OVFcsMrProtocol::isTelemetryDataBase(uchar id) const
{
    return id == OVFcsMrTelemetryData::HF_ID || id == 73;
}

bool OVFcsMrProtocol::isTelemetryDataExtern(uchar id) const
{
    return id == OVFcsMrTelemetryData::EXTERN_ID;
}

bool OVFcsMrProtocol::fromBuffer(const uchar *data, uchar len)
{
    OVFcsMrTelemetryData *rec = mrRecord(m_telemetry);
    return rec ? rec->loadFromBuffer(data, len) : false;
}

bool OVFcsMrProtocol::isExtern() const
{
    const OVFcsMrTelemetryData *rec = mrRecord(m_telemetry);
    return rec ? rec->externLoaded : false;
}
