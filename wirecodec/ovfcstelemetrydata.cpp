/*
 * Decodes flight-controller telemetry frames into records for fixed-wing, quad-plane and
 * multirotor vehicles. A frame's subframe id at byte 3 selects a payload length from the vehicle's
 * layout, and firstSubframeFits checks it against the subframe and frame length bytes.
 * loadFromBuffer then dispatches on that length: the high-frequency part alone, or that part
 * followed by the 22-byte extern part or the 23-byte smart-battery part. Each vehicle's
 * loadHighFrequencyPart chains the shared block decoders (head, status, guidance, tail) at its own
 * offsets. Airborne records (0xBB) hold the extern payload plus the smart-battery part, and may be
 * followed by a 0xBC subframe. featureAddress resolves feature ids to field addresses: the
 * vehicle's own ids first, then the base's.
 */
#include "ovfcstelemetrydata.h"
#include "ovfcsfeatures.h"
#include "krbytes.h"

#include <cstring>

namespace {

// A scaled field: the wire integer times the factor, computed in extended
// precision and rounded once into the field's type. The factor keeps its own
// precision (0.1f is not the same number as 0.1).
template <class T, class F>
inline T scaled(qint64 raw, F factor)
{
    // Example: raw -1234 with kTenth gives about -123.4, and the float conversion happens once at
    // the end rather than after each step.
    return static_cast<T>(static_cast<long double>(raw) * static_cast<long double>(factor));
}

constexpr float kTenth = 0.1f;
constexpr float kHundredth = 0.01f;
constexpr float kThousandth = 0.001f;
constexpr float kFiftieth = 0.02f;
constexpr double kGroundLevelScale = 0.001;
// Example: raw 1234567890 times 1e-7 gives 123.456789, stored in a double to keep the seventh
// decimal.
constexpr double kDegE7 = 1e-7;

template <class T>
inline quintptr addr(const T *p)
{
    // featureAddress uses 0 to mean "no such feature"; a real member's address is never 0.
    return reinterpret_cast<quintptr>(p);
}

} // namespace

// ---------------------------------------------------------------------------
// Packed date-time

OVFcsPackedDateTime OVFcsPackedDateTime::fromPacked(quint32 v)
{
    OVFcsPackedDateTime t;
    // v >> 26 is at most 63, so year spans 2010..2073. The month (4 bits, 0..15), day and hour (5
    // bits, 0..31) and minute and second (6 bits, 0..63) are taken as they are, without range
    // checks.
    t.year = quint16((v >> 26) + 2010);
    t.month = quint16((v >> 22) & 0x0F);
    t.day = quint16((v >> 17) & 0x1F);
    t.hour = quint16((v >> 12) & 0x1F);
    t.minute = quint16((v >> 6) & 0x3F);
    t.second = quint16(v & 0x3F);
    return t;
}

// ---------------------------------------------------------------------------
// Smart battery

OVSmartBatteryData::OVSmartBatteryData()
    : counter(0), versionNo(0), number(0), circuitCurrent(0.0f), soc(0.0f),
      capacity(0), temperature(0.0f)
{
    // The cell array has no initializer in the member list, so it is zeroed here.
    for (float &v : singleVoltage)
        v = 0.0f;
}

// Reads offsets 0..22, exactly the 23 bytes of tSmartBattery. Current and temperature are signed
// (raw -500 gives -5.0). Each cell byte is in 0.02 steps, so raw 210 gives 4.2 and the largest
// byte, 255, gives 5.1.
bool OVSmartBatteryData::convertFromStruct(const tSmartBattery &p)
{
    const uchar *b = p.bytes;
    counter = KrBytes::getU8(b);
    versionNo = KrBytes::getU8(b + 1);
    number = KrBytes::getU8(b + 2);
    circuitCurrent = scaled<float>(KrBytes::getI16(b + 3), kHundredth);
    soc = scaled<float>(KrBytes::getU16(b + 5), kHundredth);
    capacity = KrBytes::getU16(b + 7);
    temperature = scaled<float>(KrBytes::getI16(b + 9), kHundredth);
    for (int i = 0; i < 12; ++i)
        singleVoltage[i] = scaled<float>(KrBytes::getU8(b + 11 + i), kFiftieth);
    return true;
}

// ---------------------------------------------------------------------------
// Common record

OVFcsTelemetryDataBase::OVFcsTelemetryDataBase()
    : externLoaded(false), smartBatteryLoaded(false), telemetryLinkCounter(0),
      yokeLinkCounter(0), statusFlags(0), attitude{0, 0, 0}, angularVelocity{0, 0, 0},
      location{0, 0}, altitude(0), velocityNed{0, 0, 0}, turnRate(0), pdop(0),
      horizontalAccuracy(0), satelliteCount(0), year(0), month(0), day(0), hour(0),
      minute(0), second(0), fcMode(0), fcModeStatus(0), flightPhase(0), infoCode1(0),
      infoCode2(0), targetAttitude{0, 0, 0}, distanceToGo(0), altitudeAccuracy(0),
      lateralDistance(0), lateralVelocity(0), targetTurnRate(0), targetAltitude(0),
      deviceStatus(0), cameraCount(0), cpuUsage(0), targetAirlineNo(0), targetPositionNo(0),
      targetLocation{0, 0}, actuatorDuration(0), circleNo(0), systemVoltage(0),
      actuatorVoltage(0), groundLevel(0), temperature(0), smartBattery(nullptr),
      pdrExtra(nullptr)
{
}

// The record owns both lazily created parts. Copying is disabled in the header, so two records
// never delete the same pointer.
OVFcsTelemetryDataBase::~OVFcsTelemetryDataBase()
{
    delete smartBattery;
    smartBattery = nullptr;
    delete pdrExtra;
    pdrExtra = nullptr;
}

// Null input returns false and leaves any earlier pdrExtra as it was. Otherwise the record is
// created once and then overwritten on each call, reading bytes 0..9.
bool OVFcsTelemetryDataBase::loadPdrExternData(const uchar *data)
{
    if (!data)
        return false;
    if (!pdrExtra)
        pdrExtra = new PdrExtraRecord;
    pdrExtra->valueA = KrBytes::getU32(data);
    pdrExtra->valueB = KrBytes::getU32(data + 4);
    pdrExtra->valueC = KrBytes::getU16(data + 8);
    return true;
}

// Derived records check their own ids before falling back here. Multi-field ids return the first
// member: the date-time id gives &year, and the info code id gives &infoCode1.
quintptr OVFcsTelemetryDataBase::featureAddress(uint id) const
{
    switch (id) {
    case FEATURE_TELEMETRY_LINK_COUNTER: return addr(&telemetryLinkCounter);
    case FEATURE_STATUS_FLAGS: return addr(&statusFlags);
    case FEATURE_ATTITUDE: return addr(&attitude[0]);
    case FEATURE_ANGULAR_VELOCITY: return addr(&angularVelocity[0]);
    case FEATURE_LOCATION: return addr(&location[0]);
    case FEATURE_ALTITUDE: return addr(&altitude);
    case FEATURE_VELOCITY_NED: return addr(&velocityNed[0]);
    case FEATURE_TURN_RATE: return addr(&turnRate);
    case FEATURE_PDOP: return addr(&pdop);
    case FEATURE_HORIZONTAL_ACCURACY: return addr(&horizontalAccuracy);
    case FEATURE_SATELLITE_COUNT: return addr(&satelliteCount);
    case FEATURE_DATE_TIME: return addr(&year);
    case FEATURE_FC_MODE: return addr(&fcMode);
    case FEATURE_FC_MODE_STATUS: return addr(&fcModeStatus);
    case FEATURE_FLIGHT_PHASE: return addr(&flightPhase);
    case FEATURE_INFO_CODE: return addr(&infoCode1);
    case FEATURE_TARGET_ATTITUDE: return addr(&targetAttitude[0]);
    case FEATURE_DISTANCE_TO_GO: return addr(&distanceToGo);
    case FEATURE_ALTITUDE_ACCURACY: return addr(&altitudeAccuracy);
    case FEATURE_LATERAL_DISTANCE: return addr(&lateralDistance);
    case FEATURE_LATERAL_VELOCITY: return addr(&lateralVelocity);
    case FEATURE_TARGET_TURN_RATE: return addr(&targetTurnRate);
    case FEATURE_TARGET_ALTITUDE: return addr(&targetAltitude);
    case FEATURE_DEVICE_STATUS: return addr(&deviceStatus);
    case FEATURE_CAMERA_COUNT: return addr(&cameraCount);
    case FEATURE_CPU_USAGE: return addr(&cpuUsage);
    case FEATURE_TARGET_AIRLINE_NO: return addr(&targetAirlineNo);
    case FEATURE_TARGET_LOCATION: return addr(&targetLocation[0]);
    case FEATURE_ACTUATOR_DURATION: return addr(&actuatorDuration);
    case FEATURE_CIRCLE_NO: return addr(&circleNo);
    case FEATURE_SYSTEM_VOLTAGE: return addr(&systemVoltage);
    case FEATURE_GROUND_LEVEL: return addr(&groundLevel);
    case FEATURE_TEMPERATURE: return addr(&temperature);
    default: return 0;
    }
}

// L is frame[2] and must be at least payloadLen + 4: 2 bytes for id and length, and 2 for the CRC.
// For example, a fixed-wing high-frequency payload of 90 needs frame[4] == 90 and frame[2] >= 94.
// A length of -1 from an unknown id fails the first check.
bool OVFcsTelemetryDataBase::firstSubframeFits(const uchar *frame, int payloadLen)
{
    if (!frame || payloadLen < 0)
        return false;
    // The subframe [id][n][n bytes] and the two CRC bytes must all lie inside
    // the L bytes that follow the length byte.
    return frame[SUBFRAME_LEN_OFFSET] == payloadLen && int(frame[2]) >= payloadLen + 4;
}

bool OVFcsTelemetryDataBase::isPdrFrame(const uchar *frame, int pdrLen)
{
    // The null check comes first, so frame[3] is read only from a real buffer.
    return frame && frame[SUBFRAME_ID_OFFSET] == PDR_ID && firstSubframeFits(frame, pdrLen);
}

void OVFcsTelemetryDataBase::loadPdrExtraBehind(const uchar *frame, int pdrLen)
{
    // Subframe area (L - 2 bytes) must hold the 0xBB subframe and a whole
    // 0xBC subframe of 10 bytes behind it.
    if (int(frame[2]) - 2 < (pdrLen + 2) + (PDR_EXTRA_LEN + 2))
        return;
    // Fixed-wing example: pdrLen = 112 + 23 = 135, so the check needs frame[2] - 2 >= 137 + 12,
    // that is frame[2] >= 151, and extra starts at frame index 140. The frame is not null-checked
    // here; convertPdrFrame reaches this only after isPdrFrame has accepted it.
    const uchar *extra = frame + PAYLOAD_OFFSET + pdrLen;
    // When the id or length differs, nothing is read, and pdrExtra keeps the contents from any
    // earlier frame.
    if (extra[0] == PDR_EXTRA_ID && extra[1] == PDR_EXTRA_LEN)
        loadPdrExternData(extra + 2);
}

// Covers bytes 0..34 of every vehicle's payload. Example: attitude raw 1800 gives 180.0, and
// altitude raw 123456 gives 123.456 in a double.
void OVFcsTelemetryDataBase::loadHead(const uchar *p)
{
    telemetryLinkCounter = KrBytes::getU8(p);
    yokeLinkCounter = KrBytes::getU8(p + 1);
    statusFlags = KrBytes::getU8(p + 2);
    for (int i = 0; i < 3; ++i)
        attitude[i] = scaled<float>(KrBytes::getI16(p + 3 + 2 * i), kTenth);
    for (int i = 0; i < 3; ++i)
        angularVelocity[i] = scaled<float>(KrBytes::getI16(p + 9 + 2 * i), kTenth);
    location[0] = scaled<double>(KrBytes::getI32(p + 15), kDegE7);
    location[1] = scaled<double>(KrBytes::getI32(p + 19), kDegE7);
    altitude = scaled<double>(KrBytes::getI32(p + 23), kThousandth);
    for (int i = 0; i < 3; ++i)
        velocityNed[i] = scaled<float>(KrBytes::getI16(p + 27 + 2 * i), kHundredth);
    turnRate = scaled<float>(KrBytes::getI16(p + 33), kTenth);
}

// Covers 19 bytes: 0..3 accuracy and satellites, 4..7 the packed date-time, 8..12 mode and info
// bytes, and 13..18 the three target-attitude words.
void OVFcsTelemetryDataBase::loadStatusBlock(const uchar *p)
{
    pdop = KrBytes::getU8(p);
    horizontalAccuracy = scaled<float>(KrBytes::getU16(p + 1), kHundredth);
    satelliteCount = KrBytes::getU8(p + 3);
    const OVFcsPackedDateTime t = OVFcsPackedDateTime::fromPacked(KrBytes::getU32(p + 4));
    year = t.year;
    month = t.month;
    day = t.day;
    hour = t.hour;
    minute = t.minute;
    second = t.second;
    fcMode = KrBytes::getU8(p + 8);
    fcModeStatus = KrBytes::getU8(p + 9);
    flightPhase = KrBytes::getU8(p + 10);
    infoCode1 = KrBytes::getU8(p + 11);
    infoCode2 = KrBytes::getU8(p + 12);
    for (int i = 0; i < 3; ++i)
        targetAttitude[i] = scaled<float>(KrBytes::getI16(p + 13 + 2 * i), kTenth);
}

void OVFcsTelemetryDataBase::loadGuidanceBlock(const uchar *p)
{
    // distanceToGo is the raw unsigned value with no scale. The block ends with the int32 at
    // 10..13, 14 bytes in total.
    distanceToGo = float(KrBytes::getU16(p));
    altitudeAccuracy = scaled<float>(KrBytes::getI16(p + 2), kTenth);
    lateralDistance = scaled<float>(KrBytes::getI16(p + 4), kTenth);
    lateralVelocity = scaled<float>(KrBytes::getI16(p + 6), kHundredth);
    targetTurnRate = scaled<float>(KrBytes::getI16(p + 8), kTenth);
    targetAltitude = scaled<float>(KrBytes::getI32(p + 10), kThousandth);
}

void OVFcsTelemetryDataBase::loadTailBlock(const uchar *p)
{
    // Covers 4 bytes: the status byte, cameraCount at 1..2 and cpuUsage at 3.
    deviceStatus = KrBytes::getU8(p);
    cameraCount = KrBytes::getU16(p + 1);
    cpuUsage = KrBytes::getU8(p + 3);
}

void OVFcsTelemetryDataBase::loadExternPart(const uchar *p)
{
    const quint16 w = KrBytes::getU16(p);
    // The top 5 bits give the airline number (0..31) and the low 11 bits the position (0..2047).
    // For example, w = 0x0805 gives airline 1 and position 5.
    targetAirlineNo = quint16(w >> 11);
    targetPositionNo = quint16(w & 0x7FF);
    targetLocation[0] = scaled<double>(KrBytes::getI32(p + 2), kDegE7);
    targetLocation[1] = scaled<double>(KrBytes::getI32(p + 6), kDegE7);
    actuatorDuration = KrBytes::getU16(p + 10);
    circleNo = KrBytes::getU8(p + 12);
    systemVoltage = scaled<float>(KrBytes::getU16(p + 13), kHundredth);
    actuatorVoltage = scaled<float>(KrBytes::getU16(p + 15), kHundredth);
    // The double factor multiplies at long-double precision, and only then is the result rounded
    // to the float field. The temperature at byte 21 is stored raw, unscaled.
    groundLevel = scaled<float>(KrBytes::getI32(p + 17), kGroundLevelScale);
    temperature = KrBytes::getU8(p + 21);
}

void OVFcsTelemetryDataBase::loadSmartBatteryPart(const uchar *p)
{
    // Created on first use and reused, so later payloads overwrite the same object.
    if (!smartBattery)
        smartBattery = new OVSmartBatteryData;
    smartBattery->convertFromStruct(tSmartBattery(p));
}

// ---------------------------------------------------------------------------
// Decoding steps shared by the vehicles

bool OVFcsTelemetryDataBase::loadExternPayload(const VehicleLayout &v, const uchar *p)
{
    // The extern part starts right at hfLen, because the static_assert fixes EXTERN_LEN as HF_LEN
    // + 22.
    loadHighFrequencyPart(p);
    loadExternPart(p + v.hfLen);
    return true;
}

bool OVFcsTelemetryDataBase::loadSmartBatteryPayload(const VehicleLayout &v, const uchar *p)
{
    loadHighFrequencyPart(p);
    loadSmartBatteryPart(p + v.hfLen);
    return true;
}

bool OVFcsTelemetryDataBase::loadPdrPayload(const VehicleLayout &v, const uchar *p)
{
    if (!p)
        return false;
    // Unlike loadPayloadOfLength, this path does not change externLoaded; only smartBatteryLoaded
    // is set.
    loadExternPayload(v, p);
    // The battery part follows the extern payload, so it spans externLen..pdrLen - 1.
    loadSmartBatteryPart(p + v.externLen);
    smartBatteryLoaded = true;
    return true;
}

// The payload is read at `data`, for every vehicle: `data` holds exactly `len`
// payload bytes.
bool OVFcsTelemetryDataBase::loadPayloadOfLength(const VehicleLayout &v, const uchar *data,
                                                 uchar len)
{
    if (!data)
        return false;
    // The three lengths are hf, hf+22 and hf+23 (by the static_asserts), so at most one branch
    // matches. Each branch sets both flags, so stale flags from an earlier payload are cleared.
    if (len == v.hfLen) {
        externLoaded = false;
        smartBatteryLoaded = false;
        loadHighFrequencyPart(data);
        return true;
    }
    if (len == v.externLen) {
        externLoaded = true;
        smartBatteryLoaded = false;
        return loadExternPayload(v, data);
    }
    if (len == v.sbLen) {
        externLoaded = false;
        smartBatteryLoaded = true;
        return loadSmartBatteryPayload(v, data);
    }
    // An unknown length returns here before any field or flag is touched.
    return false;
}

bool OVFcsTelemetryDataBase::convertTelemetryFrame(const VehicleLayout &v, const uchar *frame)
{
    if (!frame)
        return false;
    const int id = frame[SUBFRAME_ID_OFFSET];
    // Quad-plane example: id 6 gives 133. firstSubframeFits then needs frame[4] == 133 and
    // frame[2] >= 137, and loadFromBuffer receives frame+5 with 133, which picks the extern
    // branch.
    const int len = id == v.hfId       ? v.hfLen
                    : id == v.externId ? v.externLen
                    : id == v.sbId     ? v.sbLen
                                       : -1;
    if (len < 0 || !firstSubframeFits(frame, len))
        return false;
    // This goes through the virtual loadFromBuffer, so an override there also changes frame
    // decoding.
    return loadFromBuffer(frame + PAYLOAD_OFFSET, uchar(len));
}

bool OVFcsTelemetryDataBase::convertPdrFrame(const VehicleLayout &v, const uchar *frame)
{
    if (!isPdrFrame(frame, v.pdrLen))
        return false;
    // Returns true after the record loads, whether or not a 0xBC subframe follows.
    loadPdrPayload(v, frame + PAYLOAD_OFFSET);
    loadPdrExtraBehind(frame, v.pdrLen);
    return true;
}

namespace {

// Feature entries of the fixed-wing fields that the fixed-wing and the
// quad-plane records both carry; 0 for any other id.
template <class Record>
quintptr fixedWingFeatureAddress(const Record &r, uint id)
{
    switch (id) {
    case FEATURE_CAS: return addr(&r.cas);
    case FEATURE_TARGET_CAS: return addr(&r.targetCas);
    case FEATURE_YOKE_CONTROL: return addr(&r.yokeControl[0]);
    case FEATURE_FW_FC_OUTPUT: return addr(&r.fwFcOutput[0]);
    case FEATURE_ENGINE_SPEED: return addr(&r.engineSpeed[0]);
    default: return 0;
    }
}

// Feature entries of the target velocities that the quad-plane and the
// multirotor records both carry; 0 for any other id.
template <class Record>
quintptr targetVelocityFeatureAddress(const Record &r, uint id)
{
    switch (id) {
    case FEATURE_TARGET_VELOCITY: return addr(&r.targetVelocity[0]);
    case FEATURE_TARGET_VELOCITY_NED: return addr(&r.targetVelocityNed[0]);
    case FEATURE_MR_FC_OUTPUT: return addr(&r.mrFcOutput[0]);
    default: return 0;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Fixed wing

OVFcsFwTelemetryData::OVFcsFwTelemetryData()
    : cas(0), tas(0), targetCas(0), yokeControl{0, 0, 0, 0}, fwFcOutput{0, 0, 0, 0},
      engineSpeed{0, 0}
{
}

void OVFcsFwTelemetryData::loadHighFrequencyPart(const uchar *p)
{
    loadHead(p);
    cas = scaled<float>(KrBytes::getU16(p + 35), kHundredth);
    tas = scaled<float>(KrBytes::getU16(p + 37), kHundredth);
    loadStatusBlock(p + 39);
    loadGuidanceBlock(p + 58);
    targetCas = scaled<float>(KrBytes::getU16(p + 72), kHundredth);
    // Fixed-wing layout: head 0..34, cas/tas 35..38, status 39..57, guidance 58..71, targetCas
    // 72..73, yoke 74..77, FC outputs 78..81, engine 82..85, tail 86..89, which is the 90 bytes of
    // tFwHfTelemetry.
    std::memcpy(yokeControl, p + 74, sizeof yokeControl);
    std::memcpy(fwFcOutput, p + 78, sizeof fwFcOutput);
    engineSpeed[0] = KrBytes::getU16(p + 82);
    engineSpeed[1] = KrBytes::getU16(p + 84);
    loadTailBlock(p + 86);
}

quintptr OVFcsFwTelemetryData::featureAddress(uint id) const
{
    // Non-zero means found, so a fixed-wing id never reaches the base switch.
    if (const quintptr a = fixedWingFeatureAddress(*this, id))
        return a;
    return OVFcsTelemetryDataBase::featureAddress(id);
}

// ---------------------------------------------------------------------------
// Quad-plane

OVFcsQpTelemetryData::OVFcsQpTelemetryData()
    : cas(0), tas(0), targetVelocity{0, 0, 0}, targetCas(0), targetVelocityNed{0, 0, 0},
      yokeControl{0, 0, 0, 0, 0}, fwFcOutput{0, 0, 0, 0}, mrFcOutput{0, 0, 0, 0},
      engineSpeed{0, 0}
{
}

void OVFcsQpTelemetryData::loadHighFrequencyPart(const uchar *p)
{
    loadHead(p);
    cas = scaled<float>(KrBytes::getU16(p + 35), kHundredth);
    tas = scaled<float>(KrBytes::getU16(p + 37), kHundredth);
    loadStatusBlock(p + 39);
    // Quad-plane: targetVelocity sits at 58..63 between the status and guidance blocks, which
    // moves every later field. This layout ends with the tail at 107..110, the 111 bytes of
    // tQpHfTelemetry.
    for (int i = 0; i < 3; ++i)
        targetVelocity[i] = scaled<float>(KrBytes::getI16(p + 58 + 2 * i), kTenth);
    loadGuidanceBlock(p + 64);
    targetCas = scaled<float>(KrBytes::getU16(p + 78), kHundredth);
    for (int i = 0; i < 3; ++i)
        targetVelocityNed[i] = scaled<float>(KrBytes::getI16(p + 80 + 2 * i), kHundredth);
    // Raw byte copies into quint8 arrays: 5 yoke bytes at 86..90, then 91..94 and 95..98.
    std::memcpy(yokeControl, p + 86, sizeof yokeControl);
    std::memcpy(fwFcOutput, p + 91, sizeof fwFcOutput);
    std::memcpy(mrFcOutput, p + 95, sizeof mrFcOutput);
    // Bytes 99..102 (motor outputs) are not kept in this record.
    engineSpeed[0] = KrBytes::getU16(p + 103);
    engineSpeed[1] = KrBytes::getU16(p + 105);
    loadTailBlock(p + 107);
}

quintptr OVFcsQpTelemetryData::featureAddress(uint id) const
{
    // Tries the target-velocity ids, then the fixed-wing ids, then the shared ids; each helper
    // returns 0 for any id it does not handle.
    if (const quintptr a = targetVelocityFeatureAddress(*this, id))
        return a;
    if (const quintptr a = fixedWingFeatureAddress(*this, id))
        return a;
    return OVFcsTelemetryDataBase::featureAddress(id);
}

// ---------------------------------------------------------------------------
// Multirotor

OVFcsMrTelemetryData::OVFcsMrTelemetryData()
    : targetVelocity{0, 0, 0}, targetVelocityNed{0, 0, 0}, manualControl{0, 0, 0, 0},
      mrFcOutput{0, 0, 0, 0}, motorControl{0, 0, 0, 0, 0, 0, 0, 0}
{
}

void OVFcsMrTelemetryData::loadHighFrequencyPart(const uchar *p)
{
    loadHead(p);
    // Multirotor has no airspeed words, so the status block starts at 35 instead of 39. Layout:
    // targetVelocity 54..59, guidance 60..73, NED 74..79, manual 80..83, outputs 84..87, motors
    // 88..95, tail 96..99, which is 100 bytes.
    loadStatusBlock(p + 35);
    for (int i = 0; i < 3; ++i)
        targetVelocity[i] = scaled<float>(KrBytes::getI16(p + 54 + 2 * i), kTenth);
    loadGuidanceBlock(p + 60);
    for (int i = 0; i < 3; ++i)
        targetVelocityNed[i] = scaled<float>(KrBytes::getI16(p + 74 + 2 * i), kHundredth);
    std::memcpy(manualControl, p + 80, sizeof manualControl);
    std::memcpy(mrFcOutput, p + 84, sizeof mrFcOutput);
    std::memcpy(motorControl, p + 88, sizeof motorControl);
    loadTailBlock(p + 96);
}

quintptr OVFcsMrTelemetryData::featureAddress(uint id) const
{
    switch (id) {
    // These two ids belong only to the multirotor record; break falls through to the shared
    // helpers.
    case FEATURE_MANUAL_CONTROL: return addr(&manualControl[0]);
    case FEATURE_MOTOR_CONTROL: return addr(&motorControl[0]);
    default: break;
    }
    if (const quintptr a = targetVelocityFeatureAddress(*this, id))
        return a;
    return OVFcsTelemetryDataBase::featureAddress(id);
}
