/*
 * Implements the command set shared by the flight-controller protocols. Most builders here go
 * through buildPayload into bundleData, and the parsers check a reply's id and length byte before
 * reading its payload. Static helpers classify raw frames by header, CRC and first subframe id.
 * One process-wide atomic counter numbers the heartbeats of every object, while each object keeps
 * its own heartbeat template, which assign() copies between flight-controller objects.
 * Parameter-block requests, data replies and upload acknowledgements all carry one big-endian
 * 16-bit head: a type code in the top four bits and a 12-bit block id.
 */
#include "ovfcsprotocolbase.h"
#include "krbytes.h"

#include <atomic>
#include <cstring>

namespace {

// One heartbeat counter for every flight-controller protocol object of the
// process; atomic so that two threads sending heartbeats never tear it.
std::atomic<uchar> g_heartbeatCounter{0};

// protocoltTypeID compares these with frame bytes 0 and 1.
const uchar kFrameHeaderLo = 0xAB;
const uchar kFrameHeaderHi = 0x0E;

} // namespace

OVFcsProtocolBase::OVFcsProtocolBase()
    : KrProtocolBase(), m_spare(0)
{
    // Gives the template a valid id and length from the start, so assign() or clone() before any
    // heartbeat() copies a well-formed subframe.
    m_heartbeat[0] = ID_HEARTBEAT;
    m_heartbeat[1] = 2;
    m_heartbeat[2] = 0;
    m_heartbeat[3] = 0;
}

OVFcsProtocolBase::~OVFcsProtocolBase() = default;

KrProtocolBase *OVFcsProtocolBase::assign(KrProtocolBase *other)
{
    KrProtocolBase::assign(other);
    // The cast is null for a protocol of another family, so only the base part is copied, and the
    // self check skips a memcpy onto itself.
    const OVFcsProtocolBase *fcs = dynamic_cast<const OVFcsProtocolBase *>(other);
    if (fcs && fcs != this) {
        std::memcpy(m_heartbeat, fcs->m_heartbeat, sizeof m_heartbeat);
        m_spare = fcs->m_spare;
    }
    return this;
}

// ---- Build helpers ---------------------------------------------------------

const uchar *OVFcsProtocolBase::buildPayload(uchar id, const uchar *payload, int n, uchar &len)
{
    // A payload of 252 bytes, a negative count or a null pointer with n > 0 is refused, with len
    // cleared so that callers never send stale lengths.
    if (n < 0 || n > MAX_SUBFRAME_PAYLOAD || (n > 0 && !payload)) {
        len = 0;
        return nullptr;
    }
    // The narrowing cannot lose bits, because n is at most 251 at this point.
    uchar l = uchar(n);
    const uchar *out = bundleData(id, payload, l);
    if (!out) {
        len = 0;
        return nullptr;
    }
    len = l;
    return out;
}

const uchar *OVFcsProtocolBase::buildCallerBytes(uchar id, const uchar *p, uchar &len)
{
    // On entry len holds the payload size; it is overwritten with the built subframe length, or 0
    // on failure.
    return buildPayload(id, p, int(len), len);
}

const uchar *OVFcsProtocolBase::buildCallerBytesOrZeros(uchar id, const uchar *p, int zeros, uchar &len)
{
    if (p)
        return buildPayload(id, p, int(len), len);
    // The zero buffer is the full maximum size, and buildPayload rejects any zeros count above 251
    // or below 0, so z is never read past its end.
    uchar z[MAX_SUBFRAME_PAYLOAD] = {};
    return buildPayload(id, z, zeros, len);
}

// ---- Parser helpers --------------------------------------------------------

int OVFcsProtocolBase::parseStatusOnly(const uchar *sub, uchar id) const
{
    // Any length other than 1 gives -1, not -2. The returned status (0 to 255) never collides with
    // -1.
    if (!sub || sub[0] != id || sub[1] != 1)
        return -1;
    return sub[2];
}

int OVFcsProtocolBase::parseAckOut(const uchar *sub, uchar id, uchar *status) const
{
    if (!sub || sub[0] != id || sub[1] != 1 || !status)
        return -1;
    *status = sub[2];
    return 0;
}

int OVFcsProtocolBase::parseFixed(const uchar *sub, uchar id, int size, const uchar *&payload) const
{
    // payload points into sub and is not copied, so it stays valid only as long as the reply
    // buffer does.
    if (!sub || sub[0] != id || int(sub[1]) != size)
        return -1;
    payload = sub + 2;
    return 0;
}

// ---- Sizes and predicates --------------------------------------------------

uchar OVFcsProtocolBase::packageBaseSize() const { return 0; }
uchar OVFcsProtocolBase::packageExternSize() const { return 0; }
uchar OVFcsProtocolBase::pdrPackageSize() const { return 0; }

int OVFcsProtocolBase::respondCommand(const uchar *sub, uchar id) const
{
    // Unlike parseStatusOnly, this keeps a wrong length (-2) apart from a foreign id (-1).
    if (!sub || sub[0] != id)
        return -1;
    if (sub[1] != 1)
        return -2;
    return sub[2];
}

bool OVFcsProtocolBase::isTelemetryData(uchar id) const
{
    // Ids 1 to 15 and the listed extra ids are the telemetry ids that protTypeFromId also
    // recognises.
    if (id >= 1 && id <= 15)
        return true;
    switch (id) {
    case 64: case 65: case 66: case 68: case 72: case 73: case 75: case 76:
        return true;
    default:
        return false;
    }
}

bool OVFcsProtocolBase::isTelemetryDataBase(uchar id) const
{
    switch (id) {
    case 1: case 5: case 9: case 73: case 75: case 76:
        return true;
    default:
        return false;
    }
}

bool OVFcsProtocolBase::isTelemetryDataExtern(uchar id) const
{
    return id == 2 || id == 6 || id == 10;
}

bool OVFcsProtocolBase::isTelemetrySmartBattery(uchar id) const
{
    return id == 3 || id == 7 || id == 11;
}

bool OVFcsProtocolBase::isAirborneData(uchar id) const
{
    return id == ID_AIRBORNE_DATA;
}

bool OVFcsProtocolBase::isAirborneData(bool fromAccumulator) const
{
    // Byte 3 is the first subframe id, after the two header bytes and the length byte. Neither
    // buffer is checked for null.
    const uchar *buf = fromAccumulator ? m_receiveBuffer : m_frameBuffer;
    return buf[3] == ID_AIRBORNE_DATA;
}

bool OVFcsProtocolBase::isRouteOper(uchar id) const
{
    // Covers 0xA0 to 0xA4 only. The route-merge ids (0xA5, 0xA6) and the homing and hovering ids
    // (0xAA to 0xAC) are not route operations here.
    return id >= ID_UPLOAD_ROUTE && id <= ID_UPLOAD_WAYPOINT;
}

// ---- Device and identity ---------------------------------------------------

const uchar *OVFcsProtocolBase::heartbeat(uchar arg, uchar &len)
{
    m_heartbeat[0] = ID_HEARTBEAT;
    // The id and length are rewritten on each call, so a template taken over by assign() cannot
    // change them.
    m_heartbeat[1] = 2;
    // fetch_add returns the old value, so the first heartbeat sends 0, and the uchar counter wraps
    // from 255 back to 0. The returned pointer is this object's template, which the next call
    // overwrites.
    m_heartbeat[2] = g_heartbeatCounter.fetch_add(1, std::memory_order_relaxed);
    m_heartbeat[3] = arg;
    len = HEARTBEAT_SIZE;
    return m_heartbeat;
}

uchar OVFcsProtocolBase::heartbeatCounter()
{
    // Reads without advancing, so it shows what the next heartbeat sends unless another thread
    // sends one first.
    return g_heartbeatCounter.load(std::memory_order_relaxed);
}

const uchar *OVFcsProtocolBase::enterUpdateMode(uchar &len)
{
    return bundle0Data(ID_UPDATE_MODE, len);
}

const uchar *OVFcsProtocolBase::saveParam(uchar &len)
{
    return bundle1Data(ID_SAVE_PARAM, 0, len);
}

int OVFcsProtocolBase::respondSaveParam(const uchar *sub) const
{
    return parseStatusOnly(sub, ID_SAVE_PARAM);
}

const uchar *OVFcsProtocolBase::loadDefaultParam(uchar &len)
{
    return bundle1Data(ID_LOAD_DEFAULT_PARAM, 0, len);
}

int OVFcsProtocolBase::respondLoadDefaultParam(const uchar *sub) const
{
    return parseStatusOnly(sub, ID_LOAD_DEFAULT_PARAM);
}

const uchar *OVFcsProtocolBase::getPlaneMark(uchar &len)
{
    return bundle1Data(ID_PLANE_MARK, 0, len);
}

int OVFcsProtocolBase::respondReadPlaneMark(const uchar *sub, uchar *buf, uchar size) const
{
    // A size of 0 is refused outright. A reply with n = 0 copies nothing and still returns 0.
    if (!sub || !buf || size == 0 || sub[0] != ID_PLANE_MARK)
        return -1;
    const uchar n = sub[1];
    if (n > size)
        return -1;
    std::memcpy(buf, sub + 2, n);
    return 0;
}

const uchar *OVFcsProtocolBase::getFcsVersion(uchar &len)
{
    return bundle1Data(ID_FCS_VERSION, 0, len);
}

int OVFcsProtocolBase::respondReadFcsVersion(const uchar *sub, tVer *v) const
{
    if (!sub || sub[0] != ID_FCS_VERSION)
        return -1;
    // A full record fills *v. A one-byte reply returns its status, with status 0 mapped to -2 so
    // it cannot pass for success. Any other length gives -1.
    if (sub[1] == tVer::Size) {
        if (!v)
            return -1;
        v->fromBytes(sub + 2);
        return 0;
    }
    if (sub[1] == 1)
        return sub[2] == 0 ? -2 : sub[2];
    return -1;
}

const uchar *OVFcsProtocolBase::getFcsCompileTime(uchar &len)
{
    return bundle1Data(ID_FCS_COMPILE_TIME, 0, len);
}

int OVFcsProtocolBase::respondReadFcsCompileTime(const uchar *sub, tFcsDateTime *t) const
{
    if (!sub || sub[0] != ID_FCS_COMPILE_TIME)
        return -1;
    // Same three outcomes as respondReadFcsVersion, but for the compile-time record.
    if (sub[1] == tFcsDateTime::Size) {
        if (!t)
            return -1;
        t->fromBytes(sub + 2);
        return 0;
    }
    if (sub[1] == 1)
        return sub[2] == 0 ? -2 : sub[2];
    return -1;
}

const uchar *OVFcsProtocolBase::getFcsSn(uchar a, uchar b, uchar &len)
{
    const uchar payload[2] = {a, b};
    return buildPayload(ID_FCS_SN, payload, 2, len);
}

int OVFcsProtocolBase::respondGetFcsSn(const uchar *sub, uchar *&text, uchar &len) const
{
    if (!sub || sub[0] != ID_FCS_SN)
        return -1;
    const uchar n = sub[1];
    // len takes n before the branch. For n == 1 the status byte is returned and text is left
    // untouched.
    len = n;
    if (n == 1)
        return sub[2];
    // Even n == 0 allocates one byte, so the caller gets an empty terminated string that it must
    // delete[].
    uchar *copy = new uchar[size_t(n) + 1];
    std::memcpy(copy, sub + 2, n);
    copy[n] = 0;
    text = copy;
    return 0;
}

// ---- Parameter blocks --------------------------------------------------------

uint OVFcsProtocolBase::typeCodeFromVehicle(uint vehicleType)
{
    // Types 1 and 2 swap codes and 3 keeps its own, so vehicleFromTypeCode is its exact inverse.
    switch (vehicleType) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 3;
    default: return 0;
    }
}

uint OVFcsProtocolBase::vehicleFromTypeCode(uint typeCode)
{
    switch (typeCode) {
    case 2: return 1;
    case 1: return 2;
    case 3: return 3;
    default: return 0;
    }
}

const uchar *OVFcsProtocolBase::downloadCtrlPara(uint blockId, uint vehicleType, uchar &len)
{
    const uint code = typeCodeFromVehicle(vehicleType);
    // An unknown vehicle returns before any build, leaving len as the caller passed it.
    if (code == 0)
        return nullptr;
    // Example: vehicle 1 gives code 2, and block 0x123 gives head 0x2123, sent as 0x21 then 0x23.
    // A block id of 0x1005 is masked down to 0x005.
    const uint head = (code << 12) | (blockId & 0xFFF);
    const uchar payload[2] = {uchar(head >> 8), uchar(head & 0xFF)};
    return buildPayload(ID_PARAM_REQUEST, payload, 2, len);
}

int OVFcsProtocolBase::respondDownloadCtrlPara(uint &blockId, uint &vehicleType, const uchar *sub,
                                               uchar *data, int dataSize) const
{
    if (!sub || sub[0] != ID_PARAM_DATA)
        return -1;
    const int n = sub[1];
    // n must cover the two head bytes. This is checked before sub[2] and sub[3] are read.
    if (n <= 1)
        return -2;
    const uint head = (uint(sub[2]) << 8) | sub[3];
    const uint vehicle = vehicleFromTypeCode(head >> 12);
    if (vehicle == 0)
        return -1;
    // Example: n = 10 copies 8 bytes from sub + 4. n = 2 is an empty block that returns 0 and
    // accepts a null data pointer.
    const int blockBytes = n - 2;
    if (blockBytes > 0 && (!data || blockBytes > dataSize))
        return -2;
    if (blockBytes > 0)
        std::memcpy(data, sub + 4, size_t(blockBytes));
    // The outputs are written only after every check has passed.
    blockId = head & 0xFFF;
    vehicleType = vehicle;
    return blockBytes;
}

int OVFcsProtocolBase::respondDownloadCtrlParaId(const uchar *sub) const
{
    // No id check is made, and 0 stands both for a failure and for block 0.
    if (!sub || sub[1] <= 1)
        return 0;
    return int(((uint(sub[2]) << 8) | sub[3]) & 0xFFF);
}

int OVFcsProtocolBase::respondUploadCtrlParaId(const uchar *sub) const
{
    // The acknowledgement echoes 0xFC at byte 2, so the head sits one byte later than in a data
    // reply.
    if (!sub || sub[1] != 4 || sub[2] != ID_PARAM_DATA)
        return 0;
    return int(((uint(sub[3]) << 8) | sub[4]) & 0xFFF);
}

const uchar *OVFcsProtocolBase::uploadCtrlPara(uint blockId, uint vehicleType, const uchar *data,
                                               uchar n, uchar &len)
{
    const uint code = typeCodeFromVehicle(vehicleType);
    if (code == 0)
        return nullptr;
    // The two head bytes share the payload with the block, so the block can hold at most 249
    // bytes.
    if (int(n) + 2 > MAX_SUBFRAME_PAYLOAD || (n > 0 && !data)) {
        len = 0;
        return nullptr;
    }
    const uint head = (code << 12) | (blockId & 0xFFF);
    const uchar headBytes[2] = {uchar(head >> 8), uchar(head & 0xFF)};
    uchar nb = n;
    const uchar *out = bundleData(ID_PARAM_DATA, headBytes, 2, data, nb);
    if (!out) {
        len = 0;
        return nullptr;
    }
    len = nb;
    return out;
}

int OVFcsProtocolBase::respondUploadCtrlPara(uint &blockId, uint &vehicleType, const uchar *sub,
                                             uchar *status) const
{
    if (!sub || sub[0] != ID_PARAM_UPLOAD_ACK)
        return -1;
    if (sub[1] != 4)
        return -2;
    if (sub[2] != ID_PARAM_DATA)
        return -3;
    const uint head = (uint(sub[3]) << 8) | sub[4];
    const uint vehicle = vehicleFromTypeCode(head >> 12);
    if (vehicle == 0)
        return -1;
    blockId = head & 0xFFF;
    vehicleType = vehicle;
    if (status)
        *status = sub[5];
    // Success returns 1 rather than 0. status is optional.
    return 1;
}

// ---- Static helpers ----------------------------------------------------------

bool OVFcsProtocolBase::isHeartbeat(uchar id)
{
    return id == ID_HEARTBEAT;
}

int OVFcsProtocolBase::protTypeFromId(uchar id)
{
    // Telemetry ids come in groups of four per vehicle type. The ids 13 to 15, 65 and 66 belong to
    // RC telemetry.
    if (id >= 1 && id <= 4)
        return 2;
    if (id >= 5 && id <= 8)
        return 3;
    if (id >= 9 && id <= 12)
        return 1;
    if (id >= 13 && id <= 15)
        return RC_TELEMETRY_TYPE;
    switch (id) {
    case 64: return 2;
    case 65: case 66: return RC_TELEMETRY_TYPE;
    case 68: return 3;
    case 72: case 73: return 1;
    case 75: return 3;
    case 76: return 2;
    default: return 0;
    }
}

int OVFcsProtocolBase::protocoltTypeID(const uchar *frame, int len)
{
    // Frames of 7 bytes or fewer are rejected before any header byte is read.
    if (!frame || len <= 7)
        return 0;
    if (frame[0] != kFrameHeaderLo || frame[1] != kFrameHeaderHi)
        return 0;
    const int L = frame[2];
    // The frame is the header, the length byte, then L bytes, the last two of which are the CRC.
    // Example: L = 10 gives 13 bytes, with the CRC at bytes 11 and 12 computed over bytes 0 to 10.
    const int whole = L + 3;
    if (len < whole)
        return 0;
    // At least the id byte of a first subframe besides the CRC.
    if (L < 3)
        return 0;
    const ushort crc = KrBytes::getU16(frame + whole - 2);
    if (CRCCITT(frame, ushort(whole - 2)) != crc)
        return 0;
    const uchar id = frame[3];
    if (id != ID_PARAM_DATA)
        return protTypeFromId(id);
    // A parameter reply needs its length byte, and its payload must lie
    // inside the subframe area (bytes 3 .. L).
    if (L < 4)
        return -2;
    const int n = frame[4];
    // The payload occupies bytes 5 to 4 + n, which must not pass byte L. With L = 10, n may be at
    // most 6.
    if (n <= 1 || 5 + n > L + 1)
        return -2;
    // The vehicle comes from the high nibble of the head's first byte; a foreign code gives 0.
    return int(vehicleFromTypeCode(uint(frame[5]) >> 4));
}

bool OVFcsProtocolBase::isFirstFrameTelemetry(const uchar *frame)
{
    // Only the id byte is read. No frame length is checked, and id 0 also counts as telemetry.
    return frame && frame[3] <= 15;
}

bool OVFcsProtocolBase::isFirstFrameABD(const uchar *frame)
{
    return frame && frame[3] == ID_AIRBORNE_DATA;
}

uchar OVFcsProtocolBase::firstFrameId(const uchar *frame)
{
    return frame ? frame[3] : 0;
}

uchar OVFcsProtocolBase::firstFrameLen(const uchar *frame)
{
    // Byte 4 is the first subframe's payload length n. A null frame gives 0.
    return frame ? frame[4] : 0;
}
