/*
 * Generates a synthetic flight state for each telemetry tick and packs it into a vehicle's
 * high-frequency payload. sampleAt derives every value from the tick, the vehicle type and the
 * start clock alone, so the same inputs always give the same sample. encode dispatches on vehicle
 * type to one of three layout builders. Each builder allocates a zero-filled buffer of the length
 * highFrequencyLength reports, writes the shared head with encodeCommon, then the navigation block
 * at its own offset, then its own tail. Physical values become fixed-point integers through
 * scaled, which saturates rather than wraps.
 */
#include "simtelemetry.h"

#include "simbytes.h"

#include <QtCore/QtMath>

#include <cmath>
#include <limits>

using namespace SimBytes;

namespace {

// Centre of the simulated circle, which the trajectory orbits at kRadius.
constexpr double kHomeLat = 30.5123456;
constexpr double kHomeLon = 114.3123456;
constexpr double kHomeAlt = 100.0;
constexpr double kRadius = 200.0;        // metres
// Approximate metres per degree of latitude; longitude also divides by cos(latitude).
constexpr double kMetresPerDegree = 111320.0;
// Standard gravity, used to derive the coordinated-turn bank angle.
constexpr double kGravity = 9.80665;

// Scaled integer of a physical value, saturated to the field's range.
template <typename T>
T scaled(double value, double scale)
{
    // Rounds to the nearest step and then clamps to the type's range. For example,
    // scaled<qint16>(12.34, 0.1) gives 123, and scaled<qint16>(4000.0, 0.1) gives 32767 instead of
    // wrapping. An unsigned T clamps negatives to 0.
    const double raw = std::round(value / scale);
    const double lo = double(std::numeric_limits<T>::min());
    const double hi = double(std::numeric_limits<T>::max());
    return T(qBound(lo, raw, hi));
}

// Offsets 0..34 are shared by the three high-frequency layouts.
void encodeCommon(QByteArray &p, const SimFlightSample &s)
{
    // Both counters wrap at 256; the second advances once every two ticks.
    putU8(p, 0, quint8(s.tick & 0xFF));          // telemetry link counter
    putU8(p, 1, quint8((s.tick / 2) & 0xFF));    // yoke link counter
    putU8(p, 2, 0x01);                           // status flags: armed
    putI16(p, 3, scaled<qint16>(s.pitch, 0.1));
    putI16(p, 5, scaled<qint16>(s.roll, 0.1));
    putI16(p, 7, scaled<qint16>(s.yaw, 0.1));
    putI16(p, 9, scaled<qint16>(s.rateX, 0.1));
    putI16(p, 11, scaled<qint16>(s.rateY, 0.1));
    putI16(p, 13, scaled<qint16>(s.rateZ, 0.1));
    // Latitude and longitude go out in 1e-7 degree units, so 30.5123456 becomes 305123456, well
    // inside qint32.
    putI32(p, 15, scaled<qint32>(s.latitude, 1e-7));
    putI32(p, 19, scaled<qint32>(s.longitude, 1e-7));
    putI32(p, 23, scaled<qint32>(s.altitude, 0.001));
    putI16(p, 27, scaled<qint16>(s.velNorth, 0.01));
    putI16(p, 29, scaled<qint16>(s.velEast, 0.01));
    putI16(p, 31, scaled<qint16>(s.velDown, 0.01));
    putI16(p, 33, scaled<qint16>(s.turnRate, 0.1));
}

// pdop, accuracy, satellites, date-time, the five mode bytes and the target
// attitude: the same sequence in every layout, starting at `at`.
int encodeNavBlock(QByteArray &p, int at, const SimFlightSample &s)
{
    // The block fills at..at+18 and returns the offset just past it. A block at 39 therefore ends
    // at 57.
    putU8(p, at, 12);                                  // pdop (raw)
    // A fixed 1.2 encodes as 120.
    putU16(p, at + 1, scaled<quint16>(1.2, 0.01));     // horizontal accuracy
    putU8(p, at + 3, quint8(s.satellites));
    putU32(p, at + 4, SimTelemetry::packDateTime(s.utc));
    putU8(p, at + 8, 3);                               // fc mode: route
    putU8(p, at + 9, 1);                               // mode status
    putU8(p, at + 10, 4);                              // flight phase: cruise
    putU8(p, at + 11, 0);                              // info codes
    putU8(p, at + 12, 0);
    putI16(p, at + 13, scaled<qint16>(s.targetPitch, 0.1)); // target attitude
    putI16(p, at + 15, scaled<qint16>(s.targetRoll, 0.1));
    putI16(p, at + 17, scaled<qint16>(s.yaw, 0.1));
    return at + 19;
}

quint16 distanceToGo(const SimFlightSample &s)
{
    // Counts down 500, 499, … 1 and restarts: tick 0 gives 500, tick 499 gives 1, tick 500 gives
    // 500 again.
    return quint16(500 - (s.tick % 500));
}

quint8 throttleByte(const SimFlightSample &s)
{
    // Cycles through 120..139 with a period of 20 ticks.
    return quint8(120 + (s.tick % 20));
}

// A controller output as the record carries it: 100 + percent.
quint8 controlByte(const SimFlightSample &s, int axis)
{
    // The samples' ±20 percent controls map to bytes 80..120. For example, 12.6 rounds to 13 and
    // gives 113. The clamp keeps any other input within a byte.
    return quint8(qBound(0.0, 100.0 + std::round(s.control[axis]), 255.0));
}

QByteArray encodeFw(const SimFlightSample &s)
{
    // Fixed-wing layout, 90 bytes, with the airspeed pair placed before the navigation block.
    QByteArray p(90, '\0');
    encodeCommon(p, s);
    putU16(p, 35, scaled<quint16>(s.airspeed, 0.01));        // cas
    // True airspeed is approximated as 5% above calibrated airspeed.
    putU16(p, 37, scaled<quint16>(s.airspeed * 1.05, 0.01)); // tas
    encodeNavBlock(p, 39, s);                                // 39..57
    putU16(p, 58, distanceToGo(s));
    putI16(p, 60, scaled<qint16>(2.5, 0.1));                 // altitude accuracy
    // Lateral distance oscillates ±3 m. The argument advances 0.05 rad per tick, so one period is
    // about 126 ticks.
    putI16(p, 62, scaled<qint16>(std::sin(s.tick * 0.05) * 3.0, 0.1)); // lateral distance
    putI16(p, 64, scaled<qint16>(std::cos(s.tick * 0.05) * 0.5, 0.01)); // lateral velocity
    putI16(p, 66, scaled<qint16>(s.targetTurnRate, 0.1));    // target turn rate
    putI32(p, 68, scaled<qint32>(s.targetAltitude, 0.001));  // target altitude
    putU16(p, 72, scaled<quint16>(s.targetAirspeed, 0.01));  // target cas
    for (int i = 0; i < 4; ++i)
        putU8(p, 74 + i, 100);                               // yoke sticks centred
    for (int i = 0; i < 3; ++i)
        putU8(p, 78 + i, controlByte(s, i));                 // controller outputs
    putU8(p, 81, throttleByte(s));
    // Engine speed cycles 5200..5299.
    putU16(p, 82, quint16(5200 + (s.tick % 100)));           // engine speed
    putU16(p, 84, 0);
    putU8(p, 86, 0);                                         // device status
    // Rises by one every 50 ticks; the 16-bit cast wraps on very long runs.
    putU16(p, 87, quint16(s.tick / 50));                     // camera count
    putU8(p, 89, quint8(30 + s.tick % 10));                  // cpu usage
    return p;
}

QByteArray encodeMr(const SimFlightSample &s)
{
    // Multirotor layout, 100 bytes. It has no airspeed fields, so the navigation block follows the
    // head directly at 35.
    QByteArray p(100, '\0');
    encodeCommon(p, s);
    encodeNavBlock(p, 35, s);                                // 35..53
    // The measured velocity fills this first velocity triple at 0.1 m/s resolution; the triple at
    // 74 uses 0.01 m/s.
    putI16(p, 54, scaled<qint16>(s.velNorth, 0.1));          // target velocity X
    putI16(p, 56, scaled<qint16>(s.velEast, 0.1));
    putI16(p, 58, scaled<qint16>(s.velDown, 0.1));
    putU16(p, 60, distanceToGo(s));
    putI16(p, 62, scaled<qint16>(1.5, 0.1));
    putI16(p, 64, scaled<qint16>(std::sin(s.tick * 0.05), 0.1));
    putI16(p, 66, scaled<qint16>(std::cos(s.tick * 0.05) * 0.2, 0.01));
    putI16(p, 68, scaled<qint16>(s.turnRate, 0.1));
    putI32(p, 70, scaled<qint32>(s.targetAltitude, 0.001));
    putI16(p, 74, scaled<qint16>(s.targetVelNorth, 0.01));   // target velocity NED
    putI16(p, 76, scaled<qint16>(s.targetVelEast, 0.01));
    putI16(p, 78, scaled<qint16>(s.velDown, 0.01));
    for (int i = 0; i < 4; ++i)
        putU8(p, 80 + i, 100);                               // manual control centred
    for (int i = 0; i < 3; ++i)
        putU8(p, 84 + i, controlByte(s, i));                 // controller outputs
    putU8(p, 87, throttleByte(s));
    for (int i = 0; i < 8; ++i)
        putU8(p, 88 + i, quint8(110 + ((s.tick + quint32(i) * 3) % 30))); // motors
    putU8(p, 96, 0);
    putU16(p, 97, quint16(s.tick / 50));
    putU8(p, 99, quint8(30 + s.tick % 10));
    return p;
}

QByteArray encodeQp(const SimFlightSample &s)
{
    // Combined layout, 111 bytes. It carries the fixed-wing airspeed pair and target airspeed as
    // well as the multirotor velocity triples.
    QByteArray p(111, '\0');
    encodeCommon(p, s);
    putU16(p, 35, scaled<quint16>(s.airspeed, 0.01));
    putU16(p, 37, scaled<quint16>(s.airspeed * 1.05, 0.01));
    encodeNavBlock(p, 39, s);                                // 39..57
    putI16(p, 58, scaled<qint16>(s.velNorth, 0.1));          // target velocity
    putI16(p, 60, scaled<qint16>(s.velEast, 0.1));
    putI16(p, 62, scaled<qint16>(s.velDown, 0.1));
    putU16(p, 64, distanceToGo(s));
    putI16(p, 66, scaled<qint16>(2.0, 0.1));
    putI16(p, 68, scaled<qint16>(std::sin(s.tick * 0.05) * 2.0, 0.1));
    putI16(p, 70, scaled<qint16>(std::cos(s.tick * 0.05) * 0.3, 0.01));
    putI16(p, 72, scaled<qint16>(s.targetTurnRate, 0.1));
    putI32(p, 74, scaled<qint32>(s.targetAltitude, 0.001));
    putU16(p, 78, scaled<quint16>(s.targetAirspeed, 0.01));  // target cas
    putI16(p, 80, scaled<qint16>(s.targetVelNorth, 0.01));   // target velocity NED
    putI16(p, 82, scaled<qint16>(s.targetVelEast, 0.01));
    putI16(p, 84, scaled<qint16>(s.velDown, 0.01));
    for (int i = 0; i < 5; ++i)
        putU8(p, 86 + i, 100);                               // yoke sticks centred
    putU8(p, 91, 100);
    putU8(p, 92, 100);
    putU8(p, 93, 100);
    putU8(p, 94, throttleByte(s));
    for (int i = 0; i < 3; ++i)
        putU8(p, 95 + i, controlByte(s, i));                 // multirotor outputs
    putU8(p, 98, throttleByte(s));
    for (int i = 0; i < 4; ++i)
        putU8(p, 99 + i, quint8(110 + ((s.tick + quint32(i) * 5) % 30))); // lift motors
    putU16(p, 103, quint16(5200 + (s.tick % 100)));
    putU16(p, 105, 0);
    putU8(p, 107, 0);
    putU16(p, 108, quint16(s.tick / 50));
    putU8(p, 110, quint8(30 + s.tick % 10));
    return p;
}

} // namespace

int SimTelemetry::highFrequencyId(int vehicleType)
{
    // The case numbers must select the same vehicle here, in highFrequencyLength and in encode, or
    // the id, the length and the payload disagree.
    switch (vehicleType) {
    case 1: return 9;
    case 2: return 1;
    case 3: return 5;
    default: return 0;
    }
}

int SimTelemetry::highFrequencyLength(int vehicleType)
{
    switch (vehicleType) {
    case 1: return 100;
    case 2: return 90;
    case 3: return 111;
    default: return 0;
    }
}

SimFlightSample SimTelemetry::sampleAt(int vehicleType, quint32 tick, const QDateTime &start)
{
    SimFlightSample s;
    s.tick = tick;
    // Ticks are 100 ms apart, so t is in seconds.
    const double t = tick * 0.1;
    const double speed = (vehicleType == 1) ? 8.0 : 22.0;   // ground speed, m/s
    // Fixed-wing: 22/200 = 0.11 rad/s, about 57 s per lap. Multirotor: 8/200 = 0.04 rad/s, about
    // 157 s per lap.
    const double omega = speed / kRadius;                    // rad/s around the circle
    const double a = omega * t;

    const double north = kRadius * std::cos(a);
    const double east = kRadius * std::sin(a);
    s.latitude = kHomeLat + north / kMetresPerDegree;
    // A degree of longitude shrinks by cos(latitude), so the east offset is divided by that factor
    // too.
    s.longitude = kHomeLon + east / (kMetresPerDegree * std::cos(qDegreesToRadians(kHomeLat)));
    s.altitude = kHomeAlt + 3.0 * std::sin(0.05 * t);
    // The height loop runs a little behind its target.
    s.targetAltitude = kHomeAlt + 3.0 * std::sin(0.05 * (t + 4.0));

    // The velocity is the time derivative of the position: d/dt of R·cos(ωt) is −R·ω·sin(ωt) =
    // −speed·sin(a).
    s.velNorth = -speed * std::sin(a);
    s.velEast = speed * std::cos(a);
    // The velocity loop steers for the velocity a second further round.
    s.targetVelNorth = -speed * std::sin(a + omega);
    s.targetVelEast = speed * std::cos(a + omega);
    // Down is the negative of the climb rate. d/dt of 3·sin(0.05t) is 0.15·cos(0.05t), hence
    // −0.15·cos.
    s.velDown = -3.0 * 0.05 * std::cos(0.05 * t);

    // atan2(east, north) gives a compass heading in −180..180, shifted to 0..360. At t = 0 the
    // vehicle moves due east, so the heading is 90.
    double yaw = qRadiansToDegrees(std::atan2(s.velEast, s.velNorth));
    if (yaw < 0)
        yaw += 360.0;
    s.yaw = yaw;
    // Coordinated-turn bank angle: tan φ = v·ω/g. Fixed-wing: 22·0.11/9.80665 ≈ 0.247, so about
    // 13.9°. Multirotor: about 1.9°.
    s.roll = qRadiansToDegrees(std::atan(speed * omega / kGravity));
    s.pitch = 2.0 * std::sin(0.2 * t);
    // The turn loop weaves about the circle's rate, a little behind its
    // target.
    s.targetTurnRate = qRadiansToDegrees(omega) + 2.0 * std::sin(0.15 * t);
    // The mean turn rate is the circle's rate, 0.11 rad/s ≈ 6.3 °/s for fixed-wing, delayed 1 s
    // behind the target's weave.
    s.turnRate = qRadiansToDegrees(omega) + 2.0 * std::sin(0.15 * (t - 1.0));
    s.rateX = 0.0;
    // The pitch rate is the derivative of the pitch 2·sin(0.2t), which is 0.4·cos(0.2t).
    s.rateY = 2.0 * 0.2 * std::cos(0.2 * t);
    s.rateZ = s.turnRate;
    for (int i = 0; i < 3; ++i)
        s.control[i] = 20.0 * std::sin(0.3 * t + 2.0 * i);
    // Vehicle type 1 reports no airspeed.
    s.airspeed = (vehicleType == 1) ? 0.0 : speed;
    // The attitude loop follows its targets closely; the roll target
    // carries the loop's corrections.
    s.targetPitch = s.pitch * 0.9;
    s.targetRoll = s.roll * 0.9 + std::sin(t);
    s.targetAirspeed = (vehicleType == 1) ? 0.0 : speed + 1.5 * std::sin(0.08 * t);
    // Satellites cycle 16, 17, 18, changing every 300 ticks (30 s).
    s.satellites = 16 + int((tick / 300) % 3);
    // The sample clock advances 100 ms per tick from start.
    s.utc = start.addMSecs(qint64(tick) * 100);
    return s;
}

QByteArray SimTelemetry::encode(int vehicleType, const SimFlightSample &s)
{
    switch (vehicleType) {
    case 1: return encodeMr(s);
    case 2: return encodeFw(s);
    case 3: return encodeQp(s);
    // An unknown type yields an empty payload, matching the id and length of 0.
    default: return QByteArray();
    }
}

quint32 SimTelemetry::packDateTime(const QDateTime &utc)
{
    // Converting to UTC first means a local-time input still packs UTC fields.
    const QDateTime u = utc.toUTC();
    const QDate d = u.date();
    const QTime tm = u.time();
    // The year offset is clamped to 0..63 to fit its 6 bits. Years before the base pack as 0, and
    // years more than 63 after it pack as 63.
    const quint32 year = quint32(qBound(0, d.year() - 2010, 63));
    return (year << 26) | (quint32(d.month()) << 22) | (quint32(d.day()) << 17)
        | (quint32(tm.hour()) << 12) | (quint32(tm.minute()) << 6) | quint32(tm.second());
}
