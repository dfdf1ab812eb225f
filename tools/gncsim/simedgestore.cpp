#include "simedgestore.h"

#include "simblocktable.h"
#include "simbytes.h"

#include <cstring>
#include <limits>

namespace {

constexpr uint MR = SimBlockTable::MaskMR;
constexpr uint FW = SimBlockTable::MaskFW;
constexpr uint QP = SimBlockTable::MaskQP;
constexpr uint All = SimBlockTable::MaskAll;

// Command pairs (read ids) with records in the table.
constexpr int RouteMerge = 0xA5;
constexpr int TelemetryPeriod = 0xDB;
constexpr int InstallAttitude = 0xF1;
constexpr int Declination = 0xC7;
constexpr int CompassType = 0xC9;
constexpr int GpsRedundancy = 0xD5;
constexpr int SerialPorts = 0xDF;
constexpr int Tachometer = 0x60;
constexpr int Starter = 0x6A;

QByteArray u8(quint8 v)
{
    return QByteArray(1, char(v));
}

QByteArray u16(quint16 v)
{
    QByteArray b(2, '\0');
    SimBytes::putU16(b, 0, v);
    return b;
}

QByteArray u32(quint32 v)
{
    QByteArray b(4, '\0');
    SimBytes::putU32(b, 0, v);
    return b;
}

QByteArray f32(float v)
{
    quint32 bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    QByteArray b(4, '\0');
    SimBytes::putU32(b, 0, bits);
    return b;
}

// A quiet NaN without payload: what a file's "nan" reads back as.
QByteArray quietNaN()
{
    QByteArray b(4, '\0');
    SimBytes::putU32(b, 0, 0x7FC00000u);
    return b;
}

SimEdgeValue block(uint id, uint vehicles, int offset, const QByteArray &bytes)
{
    SimEdgeValue v;
    v.block = id;
    v.vehicles = vehicles;
    v.offset = offset;
    v.bytes = bytes;
    return v;
}

SimEdgeValue zeroBlock(uint id, uint vehicles)
{
    return block(id, vehicles, -1, QByteArray());
}

SimEdgeValue record(int command, int k, uint vehicles, int offset, const QByteArray &bytes)
{
    SimEdgeValue v = block(0, vehicles, offset, bytes);
    v.command = command;
    v.record = k;
    return v;
}

} // namespace

const QVector<SimEdgeValue> &SimEdgeStore::values()
{
    static const QVector<SimEdgeValue> table = {
        // ---- Basic configuration -----------------------------------------
        // Route merge: a controller never set holds 0; a later firmware may
        // merge more than the page's nine routes.
        record(RouteMerge, 0, MR | QP, 0, u8(0)),
        record(RouteMerge, 0, FW, 0, u8(12)),
        // Telemetry periods no offered rate stands for: 0 ms (MR) and
        // 2000 ms (FW), which no whole rate gives back either, so the files
        // hold no value for them and a restore leaves the controller's own;
        // 20 ms (QP), 50 Hz, which the files carry.
        record(TelemetryPeriod, 0, MR, 0, u16(0)),
        record(TelemetryPeriod, 0, FW, 0, u16(2000)),
        record(TelemetryPeriod, 0, QP, 0, u16(20)),
        // Flight profile: the land mode (MR) and the turn mode (FW, QP)
        // past their two items.
        block(0x0004, MR, 1, u8(2)),
        block(0x0020, FW, 19, u8(2)),
        block(0x0080, QP, 23, u8(2)),
        // Home-point defaults: a radius past the editor's limits, and
        // option bits the page does not name.
        block(0x00F6, All, 6, u16(65535)),
        block(0x00F6, All, 8, u8(0xF5)),
        // RC lost protection: a time-out past the editor's 99.99 s.
        block(0x00F7, All, 0, u32(0xFFFFFFFFu)),
        // Installation guide: a NaN pitch, a declination past the editor's
        // limits, a compass type and a GPS redundancy mode past their lists.
        record(InstallAttitude, 0, All, 0, quietNaN()),
        record(Declination, 0, All, 0, u16(0x7FFF)),
        record(CompassType, 0, All, 0, u8(7)),
        record(GpsRedundancy, 0, All, 0, u8(9)),
        // Engine page: a tachometer pin and a starter signal past their lists.
        record(Tachometer, 0, FW | QP, 0, u8(9)),
        record(Starter, 0, FW | QP, 0, u8(5)),

        // ---- Advanced configuration --------------------------------------
        // Data-link protection on the route past its two modes.
        block(0x0F04, All, 0, u8(2)),
        // IMU low-pass filter: a NaN, an infinity and minus zero.
        block(0x00F8, All, 0, quietNaN()),
        block(0x00F8, All, 4, f32(std::numeric_limits<float>::infinity())),
        block(0x00F8, All, 8, f32(-0.0f)),
        // Attitude smoothing all zeros, as an unread record looks.
        zeroBlock(0x00F3, All),
        // Serial port COM3: a receive code the page does not list, inverted
        // levels with a bit the page does not name, reserved bytes in use.
        record(SerialPorts, 1, All, 1, u8(9)),
        record(SerialPorts, 1, All, 8, u8(0x05)),
        record(SerialPorts, 1, All, 9, QByteArray("\x11\x22\x33\x44", 4)),

        // ---- Multirotor control ------------------------------------------
        // Height overload: the algorithm past its two items; the stick's yaw
        // switch (MR) past its two.
        block(0x001D, MR | QP, 0, u8(2)),
        block(0x01D1, MR, 8, u8(2)),
        // Angular rate: the pitch gain NaN.
        block(0x0010, MR | QP, 16, quietNaN()),

        // ---- Fixed-wing control ------------------------------------------
        // Height loop: the gain NaN, the integrator switch past off and on.
        block(0x0033, FW | QP, 0, quietNaN()),
        block(0x0033, FW | QP, 20, u8(2)),

        // ---- Extension ---------------------------------------------------
        // Obstacle avoidance mode (MR), engine type of the throttle rate
        // limit (QP), the airspeed fuel curve switch (FW), each past its
        // list.
        block(0x01CB, MR, 1, u8(3)),
        block(0x00AF, QP, 4, u8(2)),
        block(0x0201, FW, 0, u8(2)),
    };
    return table;
}
