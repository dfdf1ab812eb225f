// Live telemetry pages: the subframes that follow the high-rate record in
// frames of their own (additional information, extended record, smart
// battery, sensor state), with values that move, and the airborne record on
// demand.
#include "sim_telemetry.h"

#include "simbytes.h"
#include "simcontroller.h"
#include "simregistry.h"
#include "simtelemetry.h"

#include <QtCore/QVariant>

#include <cmath>

namespace {

using namespace SimBytes;

const char *const ExternalCompassProperty = "simExternalCompass";

int idOf(int vehicleType, int mr, int fw, int qp)
{
    switch (vehicleType) {
    case 1: return mr;
    case 2: return fw;
    case 3: return qp;
    default: return 0;
    }
}

// [id][H + block][the tick's high-rate record][block].
QByteArray behindRecord(const SimController &sim, int id, const QByteArray &block)
{
    const QByteArray leading = sim.telemetrySubframe();
    if (id == 0 || leading.size() < 2)
        return QByteArray();
    return SimController::subframe(uchar(id), leading.mid(2) + block);
}

// Height of the flight above the home point's ground (95 m), mm.
constexpr qint32 GroundLevelMm = 95000;

double altitudeAt(int vehicleType, quint32 tick)
{
    return SimTelemetry::sampleAt(vehicleType, tick, QDateTime()).altitude;
}

// A subframe in a frame of its own on every `every`th tick from `phase`.
SimStream ownFrameStream(int every, int phase, QByteArray (*subframe)(const SimController &, quint32))
{
    SimStream s;
    s.everyTicks = every;
    s.phase = phase;
    s.ownFrame = true;
    s.subframes = [subframe](SimController &sim, quint32 tick) {
        QList<QByteArray> out;
        const QByteArray sub = subframe(sim, tick);
        if (!sub.isEmpty())
            out.append(sub);
        return out;
    };
    return s;
}

} // namespace

namespace SimTelemetryPage {

int additionalInfoId(int vehicleType) { return idOf(vehicleType, 0x48, 0x40, 0x44); }
int extendedId(int vehicleType) { return idOf(vehicleType, 0x0A, 0x02, 0x06); }
int smartBatteryId(int vehicleType) { return idOf(vehicleType, 0x0B, 0x03, 0x07); }
int sensorStateId(int vehicleType) { return idOf(vehicleType, 0x0C, 0x04, 0x08); }

QByteArray additionalInfoBlock(int vehicleType, quint32 tick)
{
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

QByteArray extensionPart(int vehicleType, quint32 tick)
{
    QByteArray b(ExtensionSize, '\0');
    const quint16 waypoint = quint16(1 + (tick / 50) % 20); // a new waypoint every 5 s
    putU16(b, 0, quint16((2u << 11) | waypoint));           // route 2
    putI32(b, 2, qint32(std::lround((30.5123456 + 0.0018 * std::cos(waypoint)) * 1e7)));
    putI32(b, 6, qint32(std::lround((114.3123456 + 0.0021 * std::sin(waypoint)) * 1e7)));
    putU16(b, 10, quint16(tick / 10));                           // running time, s
    putU8(b, 12, quint8((tick / 600) % 256));                    // circles flown
    putU16(b, 13, quint16(2520 - (tick / 100) % 200));           // system voltage, 0.01 V
    putU16(b, 15, quint16((vehicleType == 1 ? 2480 : 1210) + tick % 7)); // second voltage
    putI32(b, 17, GroundLevelMm);
    putU8(b, 21, quint8(qint8(31 + (tick / 300) % 5)));          // degrees
    return b;
}

QByteArray smartBatteryBlock(int vehicleType, quint32 tick)
{
    Q_UNUSED(vehicleType);
    const double t = tick * 0.1;
    QByteArray b(SmartBatterySize, '\0');
    putU8(b, 0, quint8(tick / 10));                                           // counter
    putU8(b, 1, 3);                                                           // version
    putU8(b, 2, 1);                                                           // battery number
    putI16(b, 3, qint16(1500 + std::lround(200.0 * std::sin(0.3 * t))));      // 0.01 A
    putU16(b, 5, quint16(9500 - (tick / 10) % 9000));                         // 0.01 %
    putU16(b, 7, 16000);                                                      // mAh
    putI16(b, 9, qint16(2537 + (tick / 50) % 100));                           // 0.01 degree
    // A 6S pack: six cells of about 3.9 V (0.02 V steps), the rest empty.
    for (int cell = 0; cell < 6; ++cell)
        putU8(b, 11 + cell, quint8(195 - (tick / 600) % 20 - quint32(cell % 2)));
    return b;
}

QByteArray sensorStateBlock(int vehicleType, quint32 tick, bool externalCompass)
{
    QByteArray b(SensorStateSize, '\0');
    // External GPS receiver and altimeter online; the compass by the switch,
    // and in use when it is online. Both switch automatically.
    putU8(b, 0, quint8((externalCompass ? 0x01 : 0x00) | 0x02 | 0x04));
    putU8(b, 1, quint8(0x40 | (externalCompass ? 0x10 : 0x00)));
    putU8(b, 2, 0x50);                                             // external GPS in use
    putU8(b, 3, 0x83);                                             // 3D fix, high quality
    putU8(b, 4, 9);                                                // PDOP
    putU16(b, 5, quint16(110 + tick % 5));                         // 0.01 m
    putU16(b, 7, 180);
    putU8(b, 9, quint8(18 + (tick / 300) % 3));
    const double altitude = altitudeAt(vehicleType, tick);
    putI32(b, 10, qint32(std::lround(altitude * 1000.0)) + 250);   // mm
    putU8(b, 14, quint8(tick / 10));                               // counter
    const quint16 height = quint16(qBound(0L, std::lround((altitude - GroundLevelMm / 1000.0) * 100.0), 65535L));
    putU16(b, 15, height);                                         // 0.01 m
    putU16(b, 17, quint16(80 + tick % 10));                        // signal
    putU16(b, 19, quint16(height + 5));
    return b;
}

QByteArray additionalInfoSubframe(const SimController &sim, quint32 tick)
{
    const int v = sim.vehicleType();
    return behindRecord(sim, additionalInfoId(v), additionalInfoBlock(v, tick));
}

QByteArray extendedSubframe(const SimController &sim, quint32 tick)
{
    const int v = sim.vehicleType();
    return behindRecord(sim, extendedId(v), extensionPart(v, tick));
}

QByteArray smartBatterySubframe(const SimController &sim, quint32 tick)
{
    const int v = sim.vehicleType();
    return behindRecord(sim, smartBatteryId(v), smartBatteryBlock(v, tick));
}

QByteArray sensorStateSubframe(const SimController &sim, quint32 tick)
{
    const int v = sim.vehicleType();
    return behindRecord(sim, sensorStateId(v), sensorStateBlock(v, tick, externalCompass(sim)));
}

QByteArray airborneRecordSubframe(const SimController &sim, quint32 tick)
{
    const int v = sim.vehicleType();
    const int id = idOf(v, AirborneRecordId, AirborneRecordId, AirborneRecordId);
    return behindRecord(sim, id, extensionPart(v, tick) + smartBatteryBlock(v, tick));
}

SimStream airborneStream(int everyTicks, int phase)
{
    return ownFrameStream(everyTicks, phase, &airborneRecordSubframe);
}

void setExternalCompass(SimController &sim, bool online)
{
    sim.setProperty(ExternalCompassProperty, online);
}

bool externalCompass(const SimController &sim)
{
    return sim.property(ExternalCompassProperty).toBool();
}

} // namespace SimTelemetryPage

void registerTelemetrySim(SimRegistry &r)
{
    using namespace SimTelemetryPage;
    r.stream(ownFrameStream(EveryTicks, 1, &additionalInfoSubframe));
    // Once a second each, on even ticks apart from one another (subframes of
    // their own due at one tick would share a frame).
    r.stream(ownFrameStream(LowRateTicks, 0, &extendedSubframe));
    r.stream(ownFrameStream(LowRateTicks, 4, &smartBatterySubframe));
    r.stream(ownFrameStream(LowRateTicks, 6, &sensorStateSubframe));
}
