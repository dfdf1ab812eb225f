#ifndef TELEMETRYKEYITEM_H
#define TELEMETRYKEYITEM_H

#include <QtCore/QMetaType>
#include <QtCore/QtGlobal>

// The key values of one telemetry frame, as the telemetry pages hand them to
// the main window's status bar. 80 bytes, little-endian, packed.
#pragma pack(push, 1)
struct TelemetryKeyItem
{
    quint8 replay = 0;           // non-zero while recorded data is replayed
    quint8 navStatus = 0;        // bit 0: satellite navigation
    quint8 satelliteCount = 0;
    quint8 reserved3 = 0;
    quint16 airspeed = 0;          // corrected airspeed, 0.01 m/s
    quint16 voltage = 0;           // 0.01 V
    qint32 relativeAltitude = 0;   // mm
    quint8 controllerMode = 0;
    char modeName[50] = {};        // zero-terminated
    // Roll, pitch and yaw (percent + 100), throttle (0.5 %): the fixed-wing
    // outputs (aileron, elevator, rudder, throttle), then the multirotor's.
    quint8 fwOutputs[4] = {};
    quint8 mrOutputs[4] = {};
    quint8 reserved71 = 0;
    qint16 attitude[3] = {};       // pitch, roll, yaw; 0.1 degree
    quint16 duration = 0;          // s
};
#pragma pack(pop)

static_assert(sizeof(TelemetryKeyItem) == 80, "TelemetryKeyItem is 80 bytes");

Q_DECLARE_METATYPE(TelemetryKeyItem)

#endif // TELEMETRYKEYITEM_H
