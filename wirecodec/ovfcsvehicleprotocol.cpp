/*
 * Implements the flight-controller vehicle protocol shared by all vehicles, steered entirely by an
 * OVFcsVehicleTraits. The constructor stores the traits and sets the header word. init() creates
 * the vehicle's record through the traits' factory and maps every feature id the record answers to
 * that field's address. Decode and load calls are forwarded to the record, while sizes and
 * subframe-id tests come straight from the traits. The record is owned here and deleted in the
 * destructor; before init() the record is null and the feature, decode and load calls return
 * false.
 */
#include "ovfcsvehicleprotocol.h"
#include "ovfcsfeatures.h"
#include "ovfcstelemetrydata.h"
#include "krbytes.h"

#include <algorithm>
#include <iterator>

namespace {

// Header word set by the constructor; isHeaderDataChanged compares m_header against it.
constexpr ushort kFcsHeader = 0x0EAB;

template <std::size_t N>
inline bool contains(const uchar (&ids)[N], uchar id)
{
    // N comes from the array type, so the two-id and six-id arrays of the traits both work without
    // a length argument.
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

} // namespace

OVFcsVehicleProtocol::OVFcsVehicleProtocol(const OVFcsVehicleTraits &vehicle)
    : m_vehicle(&vehicle)
{
    m_header = kFcsHeader;
}

OVFcsVehicleProtocol::~OVFcsVehicleProtocol()
{
    delete m_telemetry;
    m_telemetry = nullptr;
}

OVFcsTelemetryDataBase *OVFcsVehicleProtocol::record() const
{
    // Null both before init() and when the record is not an OVFcsTelemetryDataBase, so callers
    // test this result rather than m_telemetry.
    return dynamic_cast<OVFcsTelemetryDataBase *>(m_telemetry);
}

void OVFcsVehicleProtocol::mapFeatures()
{
    const OVFcsTelemetryDataBase *rec = record();
    if (!rec)
        return;
    // Ids run from 1 through FEATURE_VEHICLE_LAST inclusive; a zero address means the record has
    // no field for that id, so it is left out.
    for (uint id = 1; id <= FEATURE_VEHICLE_LAST; ++id) {
        const quintptr address = rec->featureAddress(id);
        if (address)
            m_features.insert(id, address);
    }
}

void OVFcsVehicleProtocol::init()
{
    // The record is created only once; a second init() keeps it and maps its features again.
    if (!m_telemetry)
        m_telemetry = m_vehicle->newRecord();
    mapFeatures();
}

bool OVFcsVehicleProtocol::addFeature(uint id)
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

bool OVFcsVehicleProtocol::change2RealValue(const uchar *frame)
{
    if (!m_telemetry || !frame)
        return false;
    // The airborne-data-record decoder is tried only when the telemetry decoder returns false for
    // this frame.
    if (m_telemetry->convertFromBuffer(frame))
        return true;
    return m_telemetry->convertPdrFromBuffer(frame);
}

bool OVFcsVehicleProtocol::isHeaderDataChanged()
{
    return m_header == kFcsHeader;
}

QString OVFcsVehicleProtocol::getOutputString() const
{
    // Skips 5 leading bytes of the receive buffer. The int16 fields are tenths, e.g. a raw 123
    // prints 12.3; the two int32 fields are scaled by 1e-7; the remaining values and the satellite
    // count byte are printed as they are.
    const uchar *p = m_receiveBuffer + 5;
    return QString::asprintf("%.01f, %.01f, %.01f, %.01f, %.01f, %.01f, %.07f, %.07f %d, %d, %d, %d, %d\n",
                             KrBytes::getI16(p + 3) * 0.1, KrBytes::getI16(p + 5) * 0.1,
                             KrBytes::getI16(p + 7) * 0.1, KrBytes::getI16(p + 9) * 0.1,
                             KrBytes::getI16(p + 11) * 0.1, KrBytes::getI16(p + 13) * 0.1,
                             KrBytes::getI32(p + 15) * 1e-7, KrBytes::getI32(p + 19) * 1e-7,
                             int(KrBytes::getI32(p + 23)), int(KrBytes::getI16(p + 27)),
                             int(KrBytes::getI16(p + 29)), int(KrBytes::getI16(p + 31)),
                             int(p[m_vehicle->satelliteCountOffset]));
}

uchar OVFcsVehicleProtocol::packageBaseSize() const
{
    // Payload length plus 5 framing bytes, e.g. an hfLen of 40 gives 45; the uchar cast wraps any
    // sum above 255.
    return uchar(m_vehicle->hfLen + 5);
}

uchar OVFcsVehicleProtocol::packageExternSize() const
{
    return uchar(m_vehicle->externLen + 5);
}

uchar OVFcsVehicleProtocol::pdrPackageSize() const
{
    // header, L, 0xBB subframe, 0xBC subframe of 10, CRC
    return uchar(3 + (2 + m_vehicle->pdrLen) + (2 + OVFcsTelemetryDataBase::PDR_EXTRA_LEN) + 2);
}

bool OVFcsVehicleProtocol::isTelemetryData(uchar id) const
{
    return contains(m_vehicle->telemetryIds, id);
}

bool OVFcsVehicleProtocol::isTelemetryDataBase(uchar id) const
{
    return contains(m_vehicle->baseIds, id);
}

bool OVFcsVehicleProtocol::isTelemetryDataExtern(uchar id) const
{
    return id == m_vehicle->externId;
}

bool OVFcsVehicleProtocol::fromBuffer(const uchar *data, uchar len)
{
    OVFcsTelemetryDataBase *rec = record();
    // The record's loadFromBuffer decides by len which payload kind this is.
    return rec ? rec->loadFromBuffer(data, len) : false;
}

bool OVFcsVehicleProtocol::isExtern() const
{
    const OVFcsTelemetryDataBase *rec = record();
    // The record's own flag; false before init().
    return rec ? rec->externLoaded : false;
}
