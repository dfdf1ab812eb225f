#ifndef SIM_TELEMETRY_PAGE_H
#define SIM_TELEMETRY_PAGE_H

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

class SimController;
struct SimStream;

// What the live telemetry pages get beyond the high-rate record of every
// tick, each subframe the vehicle's high-rate record of the tick followed by
// a block, in a frame of its own:
//   - the additional information (22 bytes: remaining loop count, distance
//     flown, built-in GPS fix mode, altitude and vertical accuracy, body
//     accelerations with a little vibration), every other tick;
//   - once a second, on ticks of their own: the extended record (the 22-byte
//     extension part: route and waypoint, target position, actuator running
//     time, circle, voltages, ground level, temperature), the smart battery
//     (23 bytes: counter, version, number, current, charge, capacity,
//     temperature, twelve cells) and the sensor state (21 bytes: external
//     sensors, compass and GPS redundancy, the external receiver's fix and
//     readings, the relative altimeter);
//   - on demand (airborneStream() added to a controller): the airborne
//     record, the high-rate record with the extension part and the battery
//     block, as recorded on board.
namespace SimTelemetryPage {

enum : int {
    BlockSize = 22, // the additional-information block
    ExtensionSize = 22,
    SmartBatterySize = 23,
    SensorStateSize = 21,
    EveryTicks = 2,   // the additional information
    LowRateTicks = 10 // the extended, battery and sensor-state subframes
};

// Subframe ids per vehicle type (MR, FW, QP); 0 for other vehicle types.
int additionalInfoId(int vehicleType);     // 0x48, 0x40, 0x44
int extendedId(int vehicleType);           // 0x0A, 0x02, 0x06
int smartBatteryId(int vehicleType);       // 0x0B, 0x03, 0x07
int sensorStateId(int vehicleType);        // 0x0C, 0x04, 0x08
constexpr int AirborneRecordId = 0xBB;

// The blocks at a tick.
QByteArray additionalInfoBlock(int vehicleType, quint32 tick);
QByteArray extensionPart(int vehicleType, quint32 tick);
QByteArray smartBatteryBlock(int vehicleType, quint32 tick);
QByteArray sensorStateBlock(int vehicleType, quint32 tick, bool externalCompass);

// The whole subframes [id][n][high-rate record][...] of the controller's
// current tick; empty for an unknown vehicle type.
QByteArray additionalInfoSubframe(const SimController &sim, quint32 tick);
QByteArray extendedSubframe(const SimController &sim, quint32 tick);
QByteArray smartBatterySubframe(const SimController &sim, quint32 tick);
QByteArray sensorStateSubframe(const SimController &sim, quint32 tick);
QByteArray airborneRecordSubframe(const SimController &sim, quint32 tick);

// The airborne record in a frame of its own every `everyTicks` ticks, from
// `phase` (a controller sends it once added: sim.addStream(...)). Frames of
// their own due at one tick share a frame where they fit, and a page sees
// only the first subframe of a frame: the default tick (2 of every 10) is
// one no other subframe of its own takes.
SimStream airborneStream(int everyTicks = LowRateTicks, int phase = 2);

// Whether the sensor state reports an external compass online (off at
// start).
void setExternalCompass(SimController &sim, bool online);
bool externalCompass(const SimController &sim);

} // namespace SimTelemetryPage

#endif // SIM_TELEMETRY_PAGE_H
