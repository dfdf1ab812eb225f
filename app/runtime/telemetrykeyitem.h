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
    quint8 navMode = 0;          // bit 0: satellite navigation
    quint8 satelliteNum = 0;
    quint8 reserved3 = 0;
    quint16 correctedAirspeed = 0; // 0.01 m/s
    quint16 voltage = 0;           // 0.01 V
    qint32 relativeAltitude = 0;   // mm
    quint8 rcModeCode = 0;
    char rcModeText[50] = {};      // zero-terminated
    quint8 aileron = 0;            // percent + 100
    quint8 elevator = 0;           // percent + 100
    quint8 rudder = 0;             // percent + 100
    quint8 fwThrottle = 0;         // 0.5 %
    quint8 roll = 0;               // percent + 100
    quint8 pitch = 0;              // percent + 100
    quint8 yaw = 0;                // percent + 100
    quint8 mrThrottle = 0;         // 0.5 %
    quint8 reserved71 = 0;
    qint16 pitchAngle = 0;         // 0.1 degree
    qint16 rollAngle = 0;          // 0.1 degree
    qint16 yawAngle = 0;           // 0.1 degree
    quint16 actuatorRunTime = 0;   // s
};
#pragma pack(pop)

static_assert(sizeof(TelemetryKeyItem) == 80, "TelemetryKeyItem is 80 bytes");

Q_DECLARE_METATYPE(TelemetryKeyItem)

#endif // TELEMETRYKEYITEM_H
