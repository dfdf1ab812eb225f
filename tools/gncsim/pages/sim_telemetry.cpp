// Live telemetry pages: the additional-information subframe in a frame of
// its own every other telemetry tick, so the vibration charts have data.
#include "sim_telemetry.h"

#include "simbytes.h"
#include "simcontroller.h"
#include "simregistry.h"

#include <cmath>

namespace SimTelemetryPage {

int additionalInfoId(int vehicleType)
{
    switch (vehicleType) {
    case 1: return 0x48;
    case 2: return 0x40;
    case 3: return 0x44;
    default: return 0;
    }
}

QByteArray additionalInfoBlock(int vehicleType, quint32 tick)
{
    using namespace SimBytes;
    const double t = tick * 0.1;
    const double speed = vehicleType == 1 ? 8.0 : 22.0; // m/s over ground
    QByteArray b(BlockSize, '\0');
    putU8(b, 0, quint8(200 - (tick / 600) % 200));             // loops left
    putU32(b, 1, quint32(std::lround(speed * t * 1000.0)));      // distance flown, mm
    putU8(b, 5, 3);                                              // 3D fix
    putI32(b, 6, qint32(std::lround((100.0 + 3.0 * std::sin(0.05 * t)) * 1000.0))); // mm
    putU16(b, 10, 150);                                          // vertical accuracy, cm
    // Body accelerations in 0.01 m/s^2: gravity on Z and a little vibration.
    putI16(b, 12, qint16(std::lround(30.0 * std::sin(tick * 1.7) + 12.0 * std::sin(tick * 0.31))));
    putI16(b, 14, qint16(std::lround(25.0 * std::sin(tick * 2.3 + 1.0))));
    putI16(b, 16, qint16(std::lround(-981.0 + 40.0 * std::sin(tick * 2.9 + 2.0))));
    return b;
}

QByteArray additionalInfoSubframe(const SimController &sim, quint32 tick)
{
    const int id = additionalInfoId(sim.vehicleType());
    const QByteArray leading = sim.telemetrySubframe();
    if (id == 0 || leading.size() < 2)
        return QByteArray();
    return SimController::subframe(uchar(id), leading.mid(2) + additionalInfoBlock(sim.vehicleType(), tick));
}

} // namespace SimTelemetryPage

void registerTelemetrySim(SimRegistry &r)
{
    SimStream additional;
    additional.everyTicks = SimTelemetryPage::EveryTicks;
    additional.phase = 1;
    additional.ownFrame = true;
    additional.subframes = [](SimController &sim, quint32 tick) {
        QList<QByteArray> out;
        const QByteArray sub = SimTelemetryPage::additionalInfoSubframe(sim, tick);
        if (!sub.isEmpty())
            out.append(sub);
        return out;
    };
    r.stream(additional);
}
