#ifndef OVFCSRECORDS_H
#define OVFCSRECORDS_H

// Fixed records exchanged with the flight controller by the command set of
// OVFcsProtocolBase. On the wire every record is packed little-endian; in
// memory it is a plain struct. The two never meet through a cast: each record
// has `Size` (its wire size), `fromBytes(p)` (reads exactly Size bytes) and
// `toBytes(p)` (writes exactly Size bytes). Callers must hand buffers of at
// least Size bytes.
//
// Bytes a record does not interpret ("reserved") are kept so that a record
// read from the controller is sent back unchanged.

#include "krbytes.h"

#include <QtCore/qglobal.h>

#include <cstring>

// Firmware identity (reply 0xE2).
struct tVer
{
    enum { Size = 4 };
    uchar deviceCode = 0; // firmware type / device code
    uchar major = 0;
    uchar minor = 0;
    uchar patch = 0;

    void fromBytes(const uchar *p) { deviceCode = p[0]; major = p[1]; minor = p[2]; patch = p[3]; }
    void toBytes(uchar *p) const { p[0] = deviceCode; p[1] = major; p[2] = minor; p[3] = patch; }
};

// Firmware build time (reply 0xE3).
struct tFcsDateTime
{
    enum { Size = 7 };
    quint16 year = 0;
    uchar month = 0;
    uchar day = 0;
    uchar hour = 0;
    uchar minute = 0;
    uchar second = 0;

    void fromBytes(const uchar *p)
    {
        year = KrBytes::getU16(p);
        month = p[2]; day = p[3]; hour = p[4]; minute = p[5]; second = p[6];
    }
    void toBytes(uchar *p) const
    {
        KrBytes::putU16(p, year);
        p[2] = month; p[3] = day; p[4] = hour; p[5] = minute; p[6] = second;
    }
};

// Route header: payload bytes 0 and 1 of a route reply (0xA2). The
// controller defines their meaning; the station copies them whole.
struct tRoute
{
    enum { Size = 2 };
    uchar data[Size] = {0, 0};

    void fromBytes(const uchar *p) { std::memcpy(data, p, Size); }
    void toBytes(uchar *p) const { std::memcpy(p, data, Size); }
};

// Route reply 0xA2 (n = 29): the route header (2 bytes), one skipped byte,
// the route point bytes (25) and one byte the station does not use.
enum { OV_ROUTE_POINT_SIZE = 25, OV_ROUTE_REPLY_SIZE = 29 };

// One waypoint as the controller sends it (reply 0xA3); opaque to the station.
struct tWaypoint
{
    enum { Size = 26 };
    uchar data[Size] = {};

    void fromBytes(const uchar *p) { std::memcpy(data, p, Size); }
    void toBytes(uchar *p) const { std::memcpy(p, data, Size); }
};

// The homing waypoint (reply 0xAA); opaque to the station.
struct tHomingPoint
{
    enum { Size = 26 };
    uchar data[Size] = {};

    void fromBytes(const uchar *p) { std::memcpy(data, p, Size); }
    void toBytes(uchar *p) const { std::memcpy(p, data, Size); }
};

// Flight-mode switch reply (0x20, n = 10).
struct tSwitchFlyMode
{
    enum { Size = 10 };
    uchar mode = 0;
    uchar second = 0;
    uchar flags[8] = {};

    void fromBytes(const uchar *p) { mode = p[0]; second = p[1]; std::memcpy(flags, p + 2, 8); }
    void toBytes(uchar *p) const { p[0] = mode; p[1] = second; std::memcpy(p + 2, flags, 8); }
};

// Installation attitude of the controller, degrees (0xF1 / 0xF0).
struct tFCInstallAttAngle
{
    enum { Size = 12 };
    float pitch = 0.0f;
    float roll = 0.0f;
    float yaw = 0.0f;

    void fromBytes(const uchar *p)
    {
        pitch = KrBytes::getF32(p);
        roll = KrBytes::getF32(p + 4);
        yaw = KrBytes::getF32(p + 8);
    }
    void toBytes(uchar *p) const
    {
        KrBytes::putF32(p, pitch);
        KrBytes::putF32(p + 4, roll);
        KrBytes::putF32(p + 8, yaw);
    }
};

// GPS antenna position (0xF3 / 0xF2): lever arm in millimetres, angles in
// 0.01 degree.
struct tFCInstallGPSAerialPos
{
    enum { Size = 17 };
    uchar antennaId = 0; // mode: 0 built-in GPS, 1 external GPS
    qint32 x = 0;        // forward
    qint32 y = 0;        // right
    qint32 z = 0;        // down
    qint16 direction = 0;
    qint16 pitch = 0;

    void fromBytes(const uchar *p)
    {
        antennaId = p[0];
        x = KrBytes::getI32(p + 1);
        y = KrBytes::getI32(p + 5);
        z = KrBytes::getI32(p + 9);
        direction = KrBytes::getI16(p + 13);
        pitch = KrBytes::getI16(p + 15);
    }
    void toBytes(uchar *p) const
    {
        p[0] = antennaId;
        KrBytes::putI32(p + 1, x);
        KrBytes::putI32(p + 5, y);
        KrBytes::putI32(p + 9, z);
        KrBytes::putI16(p + 13, direction);
        KrBytes::putI16(p + 15, pitch);
    }
};

// Same layout, filled by respondInstGPSAerialPOSEx.
struct tFCInstallGPSAerialPosEx : public tFCInstallGPSAerialPos
{
};

// Acknowledgement of a GPS antenna position upload (0xF2, n = 2).
struct tFCInstallGPSAerialPosAck
{
    enum { Size = 2 };
    uchar antennaIndex = 0;
    uchar status = 0; // 0 = accepted

    void fromBytes(const uchar *p) { antennaIndex = p[0]; status = p[1]; }
    void toBytes(uchar *p) const { p[0] = antennaIndex; p[1] = status; }
};

// One raw magnetometer sample (0xC1 built-in, 0xCB external).
struct tMagRawData
{
    enum { Size = 6 };
    qint16 x = 0;
    qint16 y = 0;
    qint16 z = 0;

    void fromBytes(const uchar *p)
    {
        x = KrBytes::getI16(p);
        y = KrBytes::getI16(p + 2);
        z = KrBytes::getI16(p + 4);
    }
    void toBytes(uchar *p) const
    {
        KrBytes::putI16(p, x);
        KrBytes::putI16(p + 2, y);
        KrBytes::putI16(p + 4, z);
    }
};

// Magnetic declination in 0.1 degree (0xC7 / 0xC6).
struct tFCMagDec
{
    enum { Size = 2 };
    qint16 declination = 0;

    void fromBytes(const uchar *p) { declination = KrBytes::getI16(p); }
    void toBytes(uchar *p) const { KrBytes::putI16(p, declination); }
};

// Compass type: 0 built-in, 1 external, 2 dual redundancy (0xC9 / 0xC8).
struct tFCMagType
{
    enum { Size = 2 };
    uchar type = 0;
    uchar reserved = 0;

    void fromBytes(const uchar *p) { type = p[0]; reserved = p[1]; }
    void toBytes(uchar *p) const { p[0] = type; p[1] = reserved; }
};

// GPS redundancy: 0 built-in, 1 external, 2 dual redundancy (0xD5 / 0xD4).
struct tFCGPSRedType
{
    enum { Size = 2 };
    uchar type = 0;
    uchar reserved = 0;

    void fromBytes(const uchar *p) { type = p[0]; reserved = p[1]; }
    void toBytes(uchar *p) const { p[0] = type; p[1] = reserved; }
};

// One controller serial port (0xDF / 0xDE).
struct tGNCComConfigPara
{
    enum { Size = 13 };
    uchar comIndex = 0;       // 2..8 = COM2..COM8
    uchar receiveFeature = 0; // receive-function code
    uchar sendFeature = 0;    // bits 0-6 send-function code, bit 7 flag
    qint32 baudRate = 0;      // bit/s
    uchar portType = 0;       // 0 RS232, 1 RS422
    uchar invLevel = 0;       // bit 0 receive inverted, bit 1 send inverted
    uchar reserved[4] = {};

    void fromBytes(const uchar *p)
    {
        comIndex = p[0];
        receiveFeature = p[1];
        sendFeature = p[2];
        baudRate = KrBytes::getI32(p + 3);
        portType = p[7];
        invLevel = p[8];
        std::memcpy(reserved, p + 9, 4);
    }
    void toBytes(uchar *p) const
    {
        p[0] = comIndex;
        p[1] = receiveFeature;
        p[2] = sendFeature;
        KrBytes::putI32(p + 3, baudRate);
        p[7] = portType;
        p[8] = invLevel;
        std::memcpy(p + 9, reserved, 4);
    }
};

// Tachometer input (0x60 / 0x61).
struct tTachometerPara
{
    enum { Size = 6 };
    uchar pinConfig = 0; // 0 floating, 1 pull-up, 2 pull-down
    uchar filter = 0;
    uchar reserved[4] = {};

    void fromBytes(const uchar *p) { pinConfig = p[0]; filter = p[1]; std::memcpy(reserved, p + 2, 4); }
    void toBytes(uchar *p) const { p[0] = pinConfig; p[1] = filter; std::memcpy(p + 2, reserved, 4); }
};

// Electric starter (0x6A / 0x6B).
struct tEnableElecStarterPara
{
    enum { Size = 5 };
    uchar startSignal = 0; // start-signal channel / switch
    uchar reserved[4] = {};

    void fromBytes(const uchar *p) { startSignal = p[0]; std::memcpy(reserved, p + 1, 4); }
    void toBytes(uchar *p) const { p[0] = startSignal; std::memcpy(p + 1, reserved, 4); }
};

// PWM output voltage selections (0x6D / 0x6C).
struct tGNCPWMVoltage
{
    enum { Size = 14 };
    uchar voltage[3] = {}; // one per output group
    uchar reserved[11] = {};

    void fromBytes(const uchar *p) { std::memcpy(voltage, p, 3); std::memcpy(reserved, p + 3, 11); }
    void toBytes(uchar *p) const { std::memcpy(p, voltage, 3); std::memcpy(p + 3, reserved, 11); }
};

// Multi-aircraft identity reply (0xE5): four words in payload order.
struct tGetFcsDevIdAck
{
    enum { Size = 16 };
    quint32 id[4] = {0, 0, 0, 0};

    void fromBytes(const uchar *p)
    {
        for (int i = 0; i < 4; ++i)
            id[i] = KrBytes::getU32(p + 4 * i);
    }
    void toBytes(uchar *p) const
    {
        for (int i = 0; i < 4; ++i)
            KrBytes::putU32(p + 4 * i, id[i]);
    }
};

// CAN routing preference of one channel (reply 0x5E; also the 0x5D payload).
struct tReadCANDevPrefAck
{
    enum { Size = 8 };
    uchar channel = 0;
    uchar enable = 0;
    quint16 canId = 0;
    uchar mixFlag = 0;
    uchar encrypt = 0;
    quint16 telPeriod = 0; // ms

    void fromBytes(const uchar *p)
    {
        channel = p[0];
        enable = p[1];
        canId = KrBytes::getU16(p + 2);
        mixFlag = p[4];
        encrypt = p[5];
        telPeriod = KrBytes::getU16(p + 6);
    }
    void toBytes(uchar *p) const
    {
        p[0] = channel;
        p[1] = enable;
        KrBytes::putU16(p + 2, canId);
        p[4] = mixFlag;
        p[5] = encrypt;
        KrBytes::putU16(p + 6, telPeriod);
    }
};

// Photo point store state (reply 0xBE). Read as one word it is the
// uint32 the controller documents; the halves are capacity and count.
struct tAerialPointsStatus
{
    enum { Size = 4 };
    quint16 capacity = 0;
    quint16 count = 0;

    quint32 word() const { return quint32(capacity) | (quint32(count) << 16); }
    void fromBytes(const uchar *p) { capacity = KrBytes::getU16(p); count = KrBytes::getU16(p + 2); }
    void toBytes(uchar *p) const { KrBytes::putU16(p, capacity); KrBytes::putU16(p + 2, count); }
};

// One stored photo point (reply 0xBF).
struct tAerialPointsInfo
{
    enum { Size = 29 };
    quint16 index = 0;
    qint16 attitude[3] = {0, 0, 0}; // 0.1 degree
    qint32 location[4] = {0, 0, 0, 0}; // two coordinates in 1e-7, two integers
    quint32 photoTime = 0; // packed date and time
    uchar counter = 0;

    void fromBytes(const uchar *p)
    {
        index = KrBytes::getU16(p);
        for (int i = 0; i < 3; ++i)
            attitude[i] = KrBytes::getI16(p + 2 + 2 * i);
        for (int i = 0; i < 4; ++i)
            location[i] = KrBytes::getI32(p + 8 + 4 * i);
        photoTime = KrBytes::getU32(p + 24);
        counter = p[28];
    }
    void toBytes(uchar *p) const
    {
        KrBytes::putU16(p, index);
        for (int i = 0; i < 3; ++i)
            KrBytes::putI16(p + 2 + 2 * i, attitude[i]);
        for (int i = 0; i < 4; ++i)
            KrBytes::putI32(p + 8 + 4 * i, location[i]);
        KrBytes::putU32(p + 24, photoTime);
        p[28] = counter;
    }
};

// Airborne data recorder status (reply 0xB4).
struct tPlaneDataRecord
{
    enum { Size = 10 };
    quint32 capacity = 0;  // storage capacity
    quint32 recorded = 0;  // recorded data amount
    quint16 frequency = 0; // record frequency

    void fromBytes(const uchar *p)
    {
        capacity = KrBytes::getU32(p);
        recorded = KrBytes::getU32(p + 4);
        frequency = KrBytes::getU16(p + 8);
    }
    void toBytes(uchar *p) const
    {
        KrBytes::putU32(p, capacity);
        KrBytes::putU32(p + 4, recorded);
        KrBytes::putU16(p + 8, frequency);
    }
};

#endif // OVFCSRECORDS_H
