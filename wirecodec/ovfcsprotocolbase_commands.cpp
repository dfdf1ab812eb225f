// Route, waypoint, flight-mode, correction, installation, compass, device,
// payload and recorder commands of OVFcsProtocolBase.

#include "ovfcsprotocolbase.h"
#include "krbytes.h"

#include <cmath>
#include <cstring>

namespace {

// float -> int16 in 0.1 units, fraction truncated toward zero. A value beyond
// the int16 range is held at the nearest limit: letting it wrap would send,
// say, a 5000 m height correction as a negative one. NaN sends 0.
qint16 toDeci(float v)
{
    // Multiplying by 10 and truncating toward zero turns 12.37 into 123 and -2.56 into -25, not
    // -26. An infinite input passes the NaN test and is held at a limit below.
    const double scaled = std::trunc(double(v * 10.0f));
    // NaN has to be caught first. It fails both limit comparisons, and converting it to qint16
    // would be undefined behaviour.
    if (std::isnan(scaled))
        return 0;
    // For example, 5000.0 scales to 50000 and goes out as 32767, which reads back as 3276.7.
    if (scaled >= 32767.0)
        return 32767;
    if (scaled <= -32768.0)
        return -32768;
    return qint16(scaled);
}

} // namespace

// ---- Compass calibration -----------------------------------------------------

const uchar *OVFcsProtocolBase::calibrateCompass(const uchar *p, uchar &len)
{
    // The caller's bytes go out under ID_CALIBRATE_COMPASS with 8 as the size argument.
    // SendMagCaliResult and SendExMagCaliResult follow the same pattern with their own ids, and
    // each has a respond counterpart that only calls parseStatusOnly.
    return buildCallerBytesOrZeros(ID_CALIBRATE_COMPASS, p, 8, len);
}

int OVFcsProtocolBase::respondCalibrationCompass(const uchar *sub) const
{
    return parseStatusOnly(sub, ID_CALIBRATE_COMPASS);
}

int OVFcsProtocolBase::respondMagneticRawData(const uchar *sub, tMagRawData *d) const
{
    const uchar *payload = nullptr;
    // A reply rejected by parseFixed for tMagRawData::Size (6) bytes and a null d both give -1. d
    // is written only when both checks pass. Every parseFixed-based record reader below follows
    // this pattern.
    if (parseFixed(sub, ID_MAG_RAW, tMagRawData::Size, payload) != 0 || !d)
        return -1;
    d->fromBytes(payload);
    return 0;
}

const uchar *OVFcsProtocolBase::SendMagCaliResult(const uchar *p, uchar &len)
{
    return buildCallerBytesOrZeros(ID_MAG_CALI_RESULT, p, 8, len);
}

int OVFcsProtocolBase::respondSendMagCaliResult(const uchar *sub) const
{
    return parseStatusOnly(sub, ID_MAG_CALI_RESULT);
}

int OVFcsProtocolBase::respondExMagneticRawData(const uchar *sub, tMagRawData *d) const
{
    const uchar *payload = nullptr;
    // This reader uses the same record type as the built-in one; only the id ID_EX_MAG_RAW
    // differs.
    if (parseFixed(sub, ID_EX_MAG_RAW, tMagRawData::Size, payload) != 0 || !d)
        return -1;
    d->fromBytes(payload);
    return 0;
}

const uchar *OVFcsProtocolBase::SendExMagCaliResult(const uchar *p, uchar &len)
{
    return buildCallerBytesOrZeros(ID_EX_MAG_CALI_RESULT, p, 8, len);
}

int OVFcsProtocolBase::respondSendExMagCaliResult(const uchar *sub) const
{
    return parseStatusOnly(sub, ID_EX_MAG_CALI_RESULT);
}

// ---- No-fly zone and flight mode ---------------------------------------------

const uchar *OVFcsProtocolBase::closeNoFlyZone(const uchar *p, uchar &len)
{
    // Same pattern as the compass commands, but with 6 as the size argument.
    return buildCallerBytesOrZeros(ID_CLOSE_NO_FLY, p, 6, len);
}

int OVFcsProtocolBase::respondCloseNoFlyZone(const uchar *sub) const
{
    return parseStatusOnly(sub, ID_CLOSE_NO_FLY);
}

const uchar *OVFcsProtocolBase::setFlyMode(uchar mode, const uchar *p, uchar &len)
{
    // The payload is zero-initialised, so every byte after the mode byte that the caller does not
    // supply goes out as zero.
    uchar payload[MAX_SUBFRAME_PAYLOAD] = {};
    payload[0] = mode;
    // Without caller bytes, the payload is the mode byte plus eight zeros, 9 bytes in all.
    if (!p)
        return buildPayload(ID_SET_FLY_MODE, payload, 9, len);
    // With p given, len is read on entry as the count of caller bytes and then overwritten with
    // the built length, so it must be set before the call. For example, len = 8 gives the same
    // 9-byte payload size as the null-p case.
    const int n = len;
    // The mode byte plus the caller bytes must fit in MAX_SUBFRAME_PAYLOAD. Otherwise nothing is
    // built, and the result is nullptr with len 0.
    if (n + 1 > MAX_SUBFRAME_PAYLOAD) {
        len = 0;
        return nullptr;
    }
    std::memcpy(payload + 1, p, size_t(n));
    return buildPayload(ID_SET_FLY_MODE, payload, n + 1, len);
}

int OVFcsProtocolBase::respondSetFlyMode(const uchar *sub) const
{
    return parseStatusOnly(sub, ID_SET_FLY_MODE);
}

// ---- Routes and waypoints ----------------------------------------------------

const uchar *OVFcsProtocolBase::uploadRoute(uchar a, uchar b, uchar &len)
{
    const uchar payload[2] = {a, b};
    return buildPayload(ID_UPLOAD_ROUTE, payload, 2, len);
}

int OVFcsProtocolBase::respondUploadRoute(const uchar *sub) const
{
    return parseStatusOnly(sub, ID_UPLOAD_ROUTE);
}

const uchar *OVFcsProtocolBase::uploadWaypoint(const uchar *p, uchar &len)
{
    return buildCallerBytes(ID_UPLOAD_WAYPOINT, p, len);
}

int OVFcsProtocolBase::respondUploadWaypoint(const uchar *sub) const
{
    return parseStatusOnly(sub, ID_UPLOAD_WAYPOINT);
}

const uchar *OVFcsProtocolBase::confirmUploadRoute(uchar a, uchar b, uchar &len)
{
    Q_UNUSED(a);
    Q_UNUSED(b);
    // a and b are not sent; the request is built from 0 alone.
    return bundle1Data(ID_CONFIRM_ROUTE, 0, len);
}

int OVFcsProtocolBase::respondConfirmUploadRoute(const uchar *sub) const
{
    return parseStatusOnly(sub, ID_CONFIRM_ROUTE);
}

const uchar *OVFcsProtocolBase::downloadRoute(uchar a, uchar &len)
{
    return bundle1Data(ID_DOWNLOAD_ROUTE, a, len);
}

int OVFcsProtocolBase::respondDownloadRoute(const uchar *sub, tRoute *r, uchar *point, int pointSize) const
{
    // Every reply uses the same layout: sub[0] is the id, sub[1] is the payload length n, and the
    // payload starts at sub + 2. A one-byte payload returns its byte as the result.
    if (!sub || sub[0] != ID_DOWNLOAD_ROUTE)
        return -1;
    if (sub[1] == 1)
        return sub[2];
    // Route header (2), one skipped byte, the route point bytes and one
    // trailing byte the station does not use.
    if (sub[1] != OV_ROUTE_REPLY_SIZE)
        return -1;
    // A reply of any length other than OV_ROUTE_REPLY_SIZE (29) has already returned -1. The point
    // buffer is checked before anything is written, so a -2 return leaves r and point untouched.
    if (point && pointSize < OV_ROUTE_POINT_SIZE)
        return -2;
    // r and point are each optional. Pass only r to take just the header, or only point to take
    // just the point bytes.
    if (r)
        r->fromBytes(sub + 2);
    if (point)
        std::memcpy(point, sub + 2 + tRoute::Size + 1, OV_ROUTE_POINT_SIZE);
    return 0;
}

const uchar *OVFcsProtocolBase::downloadWaypoint(uchar a, uchar b, uchar &len)
{
    const uchar payload[2] = {a, b};
    return buildPayload(ID_DOWNLOAD_WAYPOINT, payload, 2, len);
}

int OVFcsProtocolBase::respondDownloadWaypoint(const uchar *sub, tWaypoint *w) const
{
    if (!sub || sub[0] != ID_DOWNLOAD_WAYPOINT)
        return -1;
    if (sub[1] == 1)
        return sub[2];
    // Unlike the route reply, a null w is rejected here, with the same -1 as a wrong length.
    if (sub[1] != tWaypoint::Size || !w)
        return -1;
    w->fromBytes(sub + 2);
    return 0;
}

const uchar *OVFcsProtocolBase::uploadHomingPoint(const uchar *p, uchar &len)
{
    return buildCallerBytes(ID_UPLOAD_HOMING, p, len);
}

int OVFcsProtocolBase::respondUploadHomingPoint(const uchar *sub) const
{
    return parseStatusOnly(sub, ID_UPLOAD_HOMING);
}

const uchar *OVFcsProtocolBase::uploadHoveringWaypoint(const uchar *p, uchar &len)
{
    return buildCallerBytes(ID_UPLOAD_HOVERING, p, len);
}

int OVFcsProtocolBase::respondUploadHoveringWaypoint(const uchar *sub) const
{
    return parseStatusOnly(sub, ID_UPLOAD_HOVERING);
}

const uchar *OVFcsProtocolBase::downloadHWaypoint(int index, uchar &len)
{
    // index is not sent; the request is built from 0 alone.
    Q_UNUSED(index);
    return bundle1Data(ID_DOWNLOAD_HWAYPOINT, 0, len);
}

int OVFcsProtocolBase::respondDownloadHWaypoint(const uchar *sub, tHomingPoint *h) const
{
    if (!sub || sub[0] != ID_DOWNLOAD_HWAYPOINT)
        return -1;
    if (sub[1] == 1)
        return sub[2];
    if (sub[1] != tHomingPoint::Size || !h)
        return -1;
    h->fromBytes(sub + 2);
    return 0;
}

// ---- Flight mode and route-following mode -------------------------------------

const uchar *OVFcsProtocolBase::switchFlyMode(uchar a, uchar b, uchar &len)
{
    uchar payload[10] = {};
    // a goes into the high nibble and b into the low one, so each must stay within 0..15 to keep
    // its bits; a = 2, b = 3 gives 0x23. The other nine bytes are zero.
    payload[0] = uchar((a << 4) + b);
    return buildPayload(ID_SWITCH_FLY_MODE, payload, 10, len);
}

const uchar *OVFcsProtocolBase::switchLineMode(uchar a, uchar b, uchar c, uchar d, uchar &len)
{
    // This shares ID_SWITCH_FLY_MODE and the 10-byte size with switchFlyMode. The fixed lead byte
    // 0x60 sits where switchFlyMode puts its packed nibbles, followed by a, b, c, d and five
    // zeros.
    const uchar payload[10] = {0x60, a, b, c, d, 0, 0, 0, 0, 0};
    return buildPayload(ID_SWITCH_FLY_MODE, payload, 10, len);
}

int OVFcsProtocolBase::respondSwitchFlyMode(const uchar *sub) const
{
    if (!sub || sub[0] != ID_SWITCH_FLY_MODE)
        return -1;
    if (sub[1] == 1)
        return sub[2];
    if (sub[1] != tSwitchFlyMode::Size)
        return -1;
    // Bit i of the result is set when flag byte i is non-zero.
    int mask = 0;
    for (int i = 0; i < 8; ++i) {
        // The flags start at payload offset 2, matching tSwitchFlyMode::flags. Flags
        // {0,5,0,0,0,0,0,1} set bits 1 and 7, giving a mask of 0x82 = 130.
        if (sub[2 + 2 + i] != 0)
            mask |= 1 << i;
    }
    return mask;
}

int OVFcsProtocolBase::respondSwitchFlyMode(const uchar *sub, tSwitchFlyMode *m) const
{
    if (!sub || sub[0] != ID_SWITCH_FLY_MODE)
        return -1;
    // A one-byte reply is shifted into the upper byte, so 3 returns 768, whereas the flag count
    // returned below is at most 8.
    if (sub[1] == 1)
        return int(sub[2]) << 8;
    // A wrong length returns -2 and is checked before the null m (-1). This differs from the mask
    // overload, which returns -1 for a wrong length.
    if (sub[1] != tSwitchFlyMode::Size)
        return -2;
    if (!m)
        return -1;
    // m is filled first; then the same non-zero flag bytes the mask overload maps to bits are
    // counted. The example flags above give a count of 2.
    m->fromBytes(sub + 2);
    int count = 0;
    for (int i = 0; i < 8; ++i) {
        if (sub[2 + 2 + i] != 0)
            ++count;
    }
    return count;
}

// ---- Corrections ---------------------------------------------------------------

const uchar *OVFcsProtocolBase::setHeightCorrection(float v, uchar &len)
{
    uchar payload[2];
    // toDeci stores the correction in 0.1 units, so 1.25 goes out as 12 and -3.0 as -30.
    KrBytes::putI16(payload, toDeci(v));
    return buildPayload(ID_SET_HEIGHT_CORR, payload, 2, len);
}

const uchar *OVFcsProtocolBase::getHeightCorrection(uchar &len)
{
    return bundle1Data(ID_GET_HEIGHT_CORR, 0, len);
}

// Both correction getters share this parser. A two-byte payload is the signed value in 0.1 units,
// a one-byte payload returns its byte, and any other length returns -2. v changes only in the
// two-byte case.
static int parseCorrection(const uchar *sub, uchar id, float &v)
{
    if (!sub || sub[0] != id)
        return -1;
    if (sub[1] == 2) {
        // Raw -15 reads back as -1.5. A value set as 1.25 was sent as 12, so it reads back as 1.2;
        // anything finer than 0.1 is lost.
        v = float(KrBytes::getI16(sub + 2)) * 0.1f;
        return 0;
    }
    if (sub[1] == 1)
        return sub[2];
    return -2;
}

int OVFcsProtocolBase::respondGetHeightCorrection(const uchar *sub, float &v) const
{
    return parseCorrection(sub, ID_GET_HEIGHT_CORR, v);
}

const uchar *OVFcsProtocolBase::setSideOffsetCorrection(float v, uchar &len)
{
    uchar payload[2];
    KrBytes::putI16(payload, toDeci(v));
    return buildPayload(ID_SET_SIDE_CORR, payload, 2, len);
}

const uchar *OVFcsProtocolBase::getSideOffsetCorrection(uchar &len)
{
    return bundle1Data(ID_GET_SIDE_CORR, 0, len);
}

int OVFcsProtocolBase::respondGetSideOffsetCorrection(const uchar *sub, float &v) const
{
    return parseCorrection(sub, ID_GET_SIDE_CORR, v);
}

// ---- Emergency commands ----------------------------------------------------------

const uchar *OVFcsProtocolBase::nitroEngineFlameout(ushort value, uchar &len, const uchar *code)
{
    // Without an authorisation code nothing is built, and the result is nullptr with len 0.
    // Otherwise code must point at AUTH_CODE_SIZE readable bytes.
    if (!code) {
        len = 0;
        return nullptr;
    }
    uchar payload[2 + AUTH_CODE_SIZE];
    // The payload is value in two bytes followed by the code. Its length comes from sizeof, so it
    // follows any change to AUTH_CODE_SIZE.
    KrBytes::putU16(payload, value);
    std::memcpy(payload + 2, code, AUTH_CODE_SIZE);
    return buildPayload(ID_NITRO_FLAMEOUT, payload, int(sizeof payload), len);
}

const uchar *OVFcsProtocolBase::switchParachute(bool open, uchar &len, const uchar *code)
{
    if (!code) {
        len = 0;
        return nullptr;
    }
    uchar payload[1 + AUTH_CODE_SIZE];
    // One state byte, 1 to open and 0 to close, comes before the code.
    payload[0] = open ? 1 : 0;
    std::memcpy(payload + 1, code, AUTH_CODE_SIZE);
    return buildPayload(ID_PARACHUTE, payload, int(sizeof payload), len);
}

// ---- Data recorder and payload ------------------------------------------------------

const uchar *OVFcsProtocolBase::readPDRStatus(uchar &len)
{
    return bundle1Data(ID_PDR_STATUS, 0, len);
}

int OVFcsProtocolBase::respondReadPDRStatus(const uchar *sub, tPlaneDataRecord *r) const
{
    if (!sub || sub[0] != ID_PDR_STATUS)
        return -1;
    if (sub[1] == 1)
        return sub[2];
    // A wrong length and a null r both give -1. r is filled only from exactly
    // tPlaneDataRecord::Size (10) payload bytes.
    if (sub[1] != tPlaneDataRecord::Size || !r)
        return -1;
    r->fromBytes(sub + 2);
    return 0;
}

const uchar *OVFcsProtocolBase::executePdrCmd(uchar cmd, ushort arg, uchar &len)
{
    uchar payload[3];
    // The payload is three bytes: cmd, then arg written by KrBytes::putU16.
    payload[0] = cmd;
    KrBytes::putU16(payload + 1, arg);
    return buildPayload(ID_PDR_CMD, payload, 3, len);
}

const uchar *OVFcsProtocolBase::cleanAerialPointsInfo(uchar &len)
{
    return bundle1Data(ID_CLEAN_AERIAL_POINTS, 0, len);
}

const uchar *OVFcsProtocolBase::takePhoto(uchar &len)
{
    return bundle1Data(ID_TAKE_PHOTO, 0, len);
}

const uchar *OVFcsProtocolBase::readAerialPointsStatus(uchar &len)
{
    return bundle1Data(ID_AERIAL_POINTS_STATUS, 0, len);
}

int OVFcsProtocolBase::respondReadAerialPointsStatus(const uchar *sub, tAerialPointsStatus *s) const
{
    if (!sub || sub[0] != ID_AERIAL_POINTS_STATUS)
        return -1;
    if (sub[1] == 1)
        return sub[2];
    if (sub[1] != tAerialPointsStatus::Size || !s)
        return -1;
    s->fromBytes(sub + 2);
    return 0;
}

const uchar *OVFcsProtocolBase::readAerialPointsInfo(ushort index, uchar &len)
{
    uchar payload[2];
    // The index goes out as two bytes, the same width as tAerialPointsInfo::index in the reply.
    KrBytes::putU16(payload, index);
    return buildPayload(ID_AERIAL_POINTS_INFO, payload, 2, len);
}

int OVFcsProtocolBase::respondReadAerialPointsInfo(const uchar *sub, tAerialPointsInfo *info) const
{
    if (!sub || sub[0] != ID_AERIAL_POINTS_INFO)
        return -1;
    if (sub[1] == 1)
        return sub[2];
    if (sub[1] != tAerialPointsInfo::Size || !info)
        return -1;
    info->fromBytes(sub + 2);
    return 0;
}

const uchar *OVFcsProtocolBase::forwardingData2Can(const uchar *p, uchar &len)
{
    return buildCallerBytes(ID_FORWARD_CAN, p, len);
}

const uchar *OVFcsProtocolBase::adjustGimbal(float angle, bool flag, uchar &len)
{
    uchar payload[10] = {};
    // This goes out under ID_FORWARD_CAN, like forwardingData2Can, as a fixed 10-byte payload. The
    // lead byte is 0xC0 when flag is set and 0xC1 otherwise, byte 1 is zero, the angle fills bytes
    // 2-3, and the rest are zero.
    payload[0] = flag ? 0xC0 : 0xC1;
    payload[1] = 0;
    // The angle is in 0.1 units through toDeci, so 45.67 becomes 456. Values past the int16 range
    // are held at 32767 or -32768.
    KrBytes::putI16(payload + 2, toDeci(angle));
    return buildPayload(ID_FORWARD_CAN, payload, 10, len);
}

const uchar *OVFcsProtocolBase::enterExitSimulation(const uchar *p, uchar &len)
{
    return buildCallerBytes(ID_SIMULATION, p, len);
}

// ---- Installation ----------------------------------------------------------------------

const uchar *OVFcsProtocolBase::downloadInstAttAngle(uchar a, uchar &len)
{
    return bundle1Data(ID_INST_ATT_GET, a, len);
}

int OVFcsProtocolBase::respondInstAttAngle(const uchar *sub, tFCInstallAttAngle *r) const
{
    const uchar *payload = nullptr;
    if (parseFixed(sub, ID_INST_ATT_GET, tFCInstallAttAngle::Size, payload) != 0 || !r)
        return -1;
    r->fromBytes(payload);
    return 0;
}

const uchar *OVFcsProtocolBase::uploadInstAttAngle(const uchar *p, uchar &len)
{
    return buildCallerBytes(ID_INST_ATT_SET, p, len);
}

int OVFcsProtocolBase::respondUploadInstAttAngle(const uchar *sub, uchar *status) const
{
    return parseAckOut(sub, ID_INST_ATT_SET, status);
}

const uchar *OVFcsProtocolBase::downloadInstGPSAerialPOS(uchar a, uchar &len)
{
    return bundle1Data(ID_INST_GPS_GET, a, len);
}

int OVFcsProtocolBase::respondInstGPSAerialPOS(const uchar *sub, tFCInstallGPSAerialPos *r) const
{
    const uchar *payload = nullptr;
    if (parseFixed(sub, ID_INST_GPS_GET, tFCInstallGPSAerialPos::Size, payload) != 0 || !r)
        return -1;
    r->fromBytes(payload);
    return 0;
}

int OVFcsProtocolBase::respondInstGPSAerialPOSEx(const uchar *sub, tFCInstallGPSAerialPosEx *r) const
{
    // tFCInstallGPSAerialPosEx derives from tFCInstallGPSAerialPos and adds no fields, so the base
    // reader fills it under the same id and size.
    return respondInstGPSAerialPOS(sub, r);
}

const uchar *OVFcsProtocolBase::uploadInstGPSAerialPOS(const uchar *p, uchar &len)
{
    return buildCallerBytes(ID_INST_GPS_SET, p, len);
}

int OVFcsProtocolBase::respondUploadInstGPSAerailPOS(const uchar *sub, tFCInstallGPSAerialPosAck *r) const
{
    const uchar *payload = nullptr;
    if (parseFixed(sub, ID_INST_GPS_SET, tFCInstallGPSAerialPosAck::Size, payload) != 0 || !r)
        return -1;
    r->fromBytes(payload);
    return 0;
}

// ---- Compass settings --------------------------------------------------------------------

const uchar *OVFcsProtocolBase::downloadMagDec(uchar a, uchar &len)
{
    return bundle1Data(ID_MAG_DEC_GET, a, len);
}

int OVFcsProtocolBase::respondDownloadMagDec(const uchar *sub, tFCMagDec *r) const
{
    const uchar *payload = nullptr;
    if (parseFixed(sub, ID_MAG_DEC_GET, tFCMagDec::Size, payload) != 0 || !r)
        return -1;
    r->fromBytes(payload);
    return 0;
}

const uchar *OVFcsProtocolBase::uploadMagDec(const uchar *p, uchar &len)
{
    return buildCallerBytes(ID_MAG_DEC_SET, p, len);
}

int OVFcsProtocolBase::respondUploadMagDec(const uchar *sub, uchar *status) const
{
    return parseAckOut(sub, ID_MAG_DEC_SET, status);
}

const uchar *OVFcsProtocolBase::downloadMagType(uchar a, uchar &len)
{
    return bundle1Data(ID_MAG_TYPE_GET, a, len);
}

int OVFcsProtocolBase::respondDownloadMagType(const uchar *sub, tFCMagType *r) const
{
    const uchar *payload = nullptr;
    if (parseFixed(sub, ID_MAG_TYPE_GET, tFCMagType::Size, payload) != 0 || !r)
        return -1;
    r->fromBytes(payload);
    return 0;
}

const uchar *OVFcsProtocolBase::uploadMagType(const tFCMagType *p, uchar &len)
{
    if (!p) {
        len = 0;
        return nullptr;
    }
    uchar payload[tFCMagType::Size];
    // Serialising the record, instead of taking raw bytes, sends its reserved byte back exactly as
    // it was read. A null p builds nothing and sets len to 0.
    p->toBytes(payload);
    return buildPayload(ID_MAG_TYPE_SET, payload, tFCMagType::Size, len);
}

int OVFcsProtocolBase::respondUploadMagType(const uchar *sub, uchar *status) const
{
    return parseAckOut(sub, ID_MAG_TYPE_SET, status);
}

const uchar *OVFcsProtocolBase::downloadGPSRedMgr(uchar a, uchar &len)
{
    return bundle1Data(ID_GPS_RED_GET, a, len);
}

int OVFcsProtocolBase::respondDownloadGPSRedMgr(const uchar *sub, tFCGPSRedType *r) const
{
    const uchar *payload = nullptr;
    if (parseFixed(sub, ID_GPS_RED_GET, tFCGPSRedType::Size, payload) != 0 || !r)
        return -1;
    r->fromBytes(payload);
    return 0;
}

const uchar *OVFcsProtocolBase::uploadGPSRedMgr(const tFCGPSRedType *p, uchar &len)
{
    if (!p) {
        len = 0;
        return nullptr;
    }
    uchar payload[tFCGPSRedType::Size];
    // The GPS redundancy upload uses the same approach as uploadMagType: the record is serialised,
    // and a null p gives nullptr with len 0.
    p->toBytes(payload);
    return buildPayload(ID_GPS_RED_SET, payload, tFCGPSRedType::Size, len);
}

int OVFcsProtocolBase::respondUploadGPSRedMgr(const uchar *sub, uchar *status) const
{
    return parseAckOut(sub, ID_GPS_RED_SET, status);
}

// ---- Controller devices and identity ---------------------------------------------------------

const uchar *OVFcsProtocolBase::downloadGNCComConfig(uchar a, uchar &len)
{
    return bundle1Data(ID_COM_CONFIG_GET, a, len);
}

int OVFcsProtocolBase::respondGetGNCComConfig(const uchar *sub, tGNCComConfigPara *r) const
{
    const uchar *payload = nullptr;
    if (parseFixed(sub, ID_COM_CONFIG_GET, tGNCComConfigPara::Size, payload) != 0 || !r)
        return -1;
    r->fromBytes(payload);
    return 0;
}

const uchar *OVFcsProtocolBase::uploadGNCComConfig(const uchar *p, uchar &len)
{
    return buildCallerBytes(ID_COM_CONFIG_SET, p, len);
}

int OVFcsProtocolBase::respondSetGNCComConfig(const uchar *sub, uchar *status) const
{
    return parseAckOut(sub, ID_COM_CONFIG_SET, status);
}

const uchar *OVFcsProtocolBase::downloadTachometer(uchar a, uchar &len)
{
    return bundle1Data(ID_TACHOMETER_GET, a, len);
}

int OVFcsProtocolBase::respondTachometer(const uchar *sub, tTachometerPara *r) const
{
    const uchar *payload = nullptr;
    if (parseFixed(sub, ID_TACHOMETER_GET, tTachometerPara::Size, payload) != 0 || !r)
        return -1;
    r->fromBytes(payload);
    return 0;
}

const uchar *OVFcsProtocolBase::uploadTachometer(const uchar *p, uchar &len)
{
    return buildCallerBytes(ID_TACHOMETER_SET, p, len);
}

int OVFcsProtocolBase::respondUploadTachometer(const uchar *sub, uchar *status) const
{
    return parseAckOut(sub, ID_TACHOMETER_SET, status);
}

const uchar *OVFcsProtocolBase::downloadElectricStarter(uchar a, uchar &len)
{
    return bundle1Data(ID_STARTER_GET, a, len);
}

int OVFcsProtocolBase::respondElectricStarter(const uchar *sub, tEnableElecStarterPara *r) const
{
    const uchar *payload = nullptr;
    if (parseFixed(sub, ID_STARTER_GET, tEnableElecStarterPara::Size, payload) != 0 || !r)
        return -1;
    r->fromBytes(payload);
    return 0;
}

const uchar *OVFcsProtocolBase::uploadElectricStarter(const uchar *p, uchar &len)
{
    return buildCallerBytes(ID_STARTER_SET, p, len);
}

int OVFcsProtocolBase::respondUploadElectricStarter(const uchar *sub, uchar *status) const
{
    return parseAckOut(sub, ID_STARTER_SET, status);
}

const uchar *OVFcsProtocolBase::getRouteMergeParam(uchar &len)
{
    return bundle1Data(ID_GET_ROUTE_MERGE, 0, len);
}

int OVFcsProtocolBase::respondGetRouteMergeParam(const uchar *sub, uchar &value) const
{
    if (!sub || sub[0] != ID_GET_ROUTE_MERGE)
        return -1;
    // Only a 16-byte payload is accepted, and only its first byte is used. A one-byte reply has no
    // branch here and returns -2.
    if (sub[1] != 16)
        return -2;
    value = sub[2];
    return 0;
}

const uchar *OVFcsProtocolBase::setRouteMergeParam(uchar value, uchar &len)
{
    // This mirrors the 16-byte reply: value goes in byte 0 and the other 15 bytes are zero.
    // setMulitPlaneFcsId builds its payload the same way.
    uchar payload[16] = {};
    payload[0] = value;
    return buildPayload(ID_SET_ROUTE_MERGE, payload, 16, len);
}

int OVFcsProtocolBase::respondSetRouteMergeParam(const uchar *sub) const
{
    return respondCommand(sub, ID_SET_ROUTE_MERGE);
}

const uchar *OVFcsProtocolBase::readPWMVoltage(uchar &len)
{
    return bundle1Data(ID_PWM_VOLTAGE_GET, 0, len);
}

int OVFcsProtocolBase::respondReadPWMVoltage(const uchar *sub, tGNCPWMVoltage *r) const
{
    const uchar *payload = nullptr;
    if (parseFixed(sub, ID_PWM_VOLTAGE_GET, tGNCPWMVoltage::Size, payload) != 0 || !r)
        return -1;
    r->fromBytes(payload);
    return 0;
}

const uchar *OVFcsProtocolBase::setPWMVoltage(const uchar *p, uchar &len)
{
    return buildCallerBytes(ID_PWM_VOLTAGE_SET, p, len);
}

int OVFcsProtocolBase::respondSetPWMVoltage(const uchar *sub, uchar *status) const
{
    return parseAckOut(sub, ID_PWM_VOLTAGE_SET, status);
}

const uchar *OVFcsProtocolBase::getMulitPlaneFcsId(uchar &len)
{
    return bundle1Data(ID_GET_FCS_ID, 0, len);
}

int OVFcsProtocolBase::respondGetMulitPlaneFcsId(const uchar *sub, tGetFcsDevIdAck *r) const
{
    if (!sub || sub[0] != ID_GET_FCS_ID)
        return -1;
    // The length is checked before r, so a wrong size returns -2 even when r is null.
    // respondReadCANDevPrefResponse checks in the same order.
    if (sub[1] != tGetFcsDevIdAck::Size)
        return -2;
    if (!r)
        return -1;
    r->fromBytes(sub + 2);
    return 0;
}

const uchar *OVFcsProtocolBase::setMulitPlaneFcsId(uchar value, uchar &len)
{
    uchar payload[16] = {};
    payload[0] = value;
    return buildPayload(ID_SET_FCS_ID, payload, 16, len);
}

int OVFcsProtocolBase::respondSetMulitPlaneFcsId(const uchar *sub, uchar *status) const
{
    return parseAckOut(sub, ID_SET_FCS_ID, status);
}

const uchar *OVFcsProtocolBase::setTelPeriod(ushort period, uchar &len)
{
    uchar payload[2];
    // The period goes out as two bytes, so it is limited to 0..65535, the same range
    // respondGetTelPeriod reads back.
    KrBytes::putU16(payload, period);
    return buildPayload(ID_SET_TEL_PERIOD, payload, 2, len);
}

int OVFcsProtocolBase::respondSetTelPeriod(const uchar *sub, uchar *status) const
{
    return parseAckOut(sub, ID_SET_TEL_PERIOD, status);
}

const uchar *OVFcsProtocolBase::getTelPeriod(uchar &len)
{
    return bundle1Data(ID_GET_TEL_PERIOD, 0, len);
}

int OVFcsProtocolBase::respondGetTelPeriod(const uchar *sub, int &period) const
{
    if (!sub || sub[0] != ID_GET_TEL_PERIOD)
        return -1;
    // A two-byte payload is the period, widened from unsigned 16 bits so it is never negative. A
    // one-byte payload returns its byte, and any other length returns -2. period is set only in
    // the two-byte case.
    if (sub[1] == 2) {
        period = KrBytes::getU16(sub + 2);
        return 0;
    }
    if (sub[1] == 1)
        return sub[2];
    return -2;
}

// ---- CAN routing and forwarding ---------------------------------------------------------------

int OVFcsProtocolBase::respondCANTransResponse(const uchar *sub, ushort &code, uchar *data, int dataSize,
                                               ushort &len) const
{
    if (!sub || sub[0] != ID_CAN_TRANS_RESP)
        return -1;
    // n comes from one byte, so it is at most 255, and data must hold all of it.
    const int n = sub[1];
    // The record type code occupies the first two payload bytes.
    if (n < 2 || !data || n > dataSize)
        return -2;
    // The whole payload is copied, including the two code bytes, so data starts with the same
    // bytes code is read from. For example, n = 6 gives len 6 with four bytes after the code. On
    // any failure, code, data and len keep their old values.
    std::memcpy(data, sub + 2, size_t(n));
    len = ushort(n);
    code = KrBytes::getU16(sub + 2);
    return 0;
}

const uchar *OVFcsProtocolBase::packCANTransReq(const uchar *p, uchar &len)
{
    return buildCallerBytes(ID_CAN_TRANS_REQ, p, len);
}

int OVFcsProtocolBase::respondReadCANDevPrefResponse(const uchar *sub, tReadCANDevPrefAck *r) const
{
    if (!sub || sub[0] != ID_CAN_READ_PREF)
        return -1;
    if (sub[1] != tReadCANDevPrefAck::Size)
        return -2;
    if (!r)
        return -1;
    r->fromBytes(sub + 2);
    return 0;
}

const uchar *OVFcsProtocolBase::packReadCANDevPref(uchar channel, uchar &len)
{
    // The channel is passed to bundle1Data as the request's only argument. The reply record names
    // a channel in its first byte.
    return bundle1Data(ID_CAN_READ_PREF, channel, len);
}

const uchar *OVFcsProtocolBase::packSetCANDevPref(const uchar *p, uchar &len)
{
    return buildCallerBytes(ID_CAN_SET_PREF, p, len);
}

const uchar *OVFcsProtocolBase::packPullCANInfo(const uchar *p, uchar &len)
{
    return buildCallerBytes(ID_CAN_PULL_INFO, p, len);
}
