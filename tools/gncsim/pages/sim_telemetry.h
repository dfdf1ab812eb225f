#ifndef SIM_TELEMETRY_PAGE_H
#define SIM_TELEMETRY_PAGE_H

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

class SimController;

// What the live telemetry pages get beyond the high-rate record of every
// tick: the additional-information subframe, the vehicle's high-rate record
// followed by a 22-byte block (remaining loop count, distance flown, built-in
// GPS fix mode, altitude and vertical accuracy, body accelerations with a
// little vibration), sent in a frame of its own every other tick.
namespace SimTelemetryPage {

enum : int {
    BlockSize = 22,
    EveryTicks = 2
};

// Subframe id of the additional information: MR 0x48, FW 0x40, QP 0x44;
// 0 for other vehicle types.
int additionalInfoId(int vehicleType);
// The 22-byte block at a tick.
QByteArray additionalInfoBlock(int vehicleType, quint32 tick);
// The whole subframe [id][H + 22][high-rate record][block] of the
// controller's current tick; empty for an unknown vehicle type.
QByteArray additionalInfoSubframe(const SimController &sim, quint32 tick);

} // namespace SimTelemetryPage

#endif // SIM_TELEMETRY_PAGE_H
