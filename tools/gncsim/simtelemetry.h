#ifndef SIMTELEMETRY_H
#define SIMTELEMETRY_H

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>

// Flight state of the simulated vehicle at one telemetry tick: a steady
// circle around a fixed home point with a gentle climb-and-sink and pitch
// oscillation, so every value on the wire keeps changing plausibly.
struct SimFlightSample
{
    quint32 tick = 0;            // telemetry frames sent so far
    double pitch = 0, roll = 0, yaw = 0;     // degrees, yaw 0..360
    double rateX = 0, rateY = 0, rateZ = 0;  // degrees per second
    double latitude = 0, longitude = 0;      // degrees
    double altitude = 0;                     // metres
    double targetAltitude = 0;               // metres, the height the loop steers to
    double control[3] = {0, 0, 0};           // controller outputs X, Y, Z, percent
    double velNorth = 0, velEast = 0, velDown = 0; // metres per second
    double targetVelNorth = 0, targetVelEast = 0;  // metres per second, what the velocity loop steers for
    double turnRate = 0;                     // degrees per second
    double targetTurnRate = 0;               // degrees per second, what the turn loop steers for
    double airspeed = 0;                     // metres per second (CAS)
    // What the attitude and airspeed loops steer for.
    double targetPitch = 0, targetRoll = 0;  // degrees
    double targetAirspeed = 0;               // metres per second (CAS)
    int satellites = 0;
    QDateTime utc;                           // clock of the sample
};

// Encoder of the vehicles' high-frequency telemetry payloads, in their
// packed little-endian wire layouts.
class SimTelemetry
{
public:
    // Subframe id and payload length of the high-frequency record:
    // MR 9 / 100, FW 1 / 90, QP 5 / 111; 0 for other vehicle types.
    static int highFrequencyId(int vehicleType);
    static int highFrequencyLength(int vehicleType);

    // The flight state at a tick (ticks are 100 ms apart); `start` is the
    // clock at tick 0.
    static SimFlightSample sampleAt(int vehicleType, quint32 tick, const QDateTime &start);

    // The high-frequency payload of a sample; empty for an unknown vehicle.
    static QByteArray encode(int vehicleType, const SimFlightSample &s);

    // The controller's packed date-time word: year - 2010 in bits 31-26,
    // month 25-22, day 21-17, hour 16-12, minute 11-6, second 5-0.
    static quint32 packDateTime(const QDateTime &utc);
};

#endif // SIMTELEMETRY_H
