#ifndef DISPATCHEDTELEMETRYDATA_H
#define DISPATCHEDTELEMETRYDATA_H

#include <QtCore/QByteArray>
#include <QtCore/QMetaType>
#include <QtCore/QtGlobal>

// The latest raw telemetry records of the three airframes, as the live
// telemetry page hands them to the parameter pages' charts with
// readyDispatchTelemetry(DispatchedTelemetryData&). The one definition for
// the whole station.
//
// Each area is a byte image of four blocks back to back, every byte as the
// subframe carried it (little-endian): the airframe's whole high-rate record,
// the extended record's bytes behind its high-rate part, then the sensor-state
// and additional-information blocks (which nothing fills; they stay zero).
// A reader takes the area of its own airframe by `source` and reads its
// fields at the record's own offsets; the extension block starts where the
// high-rate record ends (ExtensionOffset of the area).
//
// Passed by reference within the GUI thread: a receiver copies what it keeps
// before it returns.
struct DispatchedTelemetryData
{
    // Which block was refreshed last.
    enum Source : qint32 {
        MRHighRate = 0,
        MRExtended = 1,
        QPHighRate = 4, // also the value of a snapshot never filled
        QPExtended = 5,
        FWHighRate = 8,
        FWExtended = 9,
    };

    // Block sizes. The high-rate size of an airframe is also the offset of
    // its extension block within its area.
    static constexpr int QPHighRateSize = 111;
    static constexpr int FWHighRateSize = 90;
    static constexpr int MRHighRateSize = 100;
    static constexpr int ExtensionSize = 22;
    static constexpr int SensorStateSize = 21;
    static constexpr int AdditionalInfoSize = 22;
    static constexpr int TrailerSize = ExtensionSize + SensorStateSize + AdditionalInfoSize;

    static constexpr int QPAreaSize = QPHighRateSize + TrailerSize; // 176
    static constexpr int FWAreaSize = FWHighRateSize + TrailerSize; // 155
    static constexpr int MRAreaSize = MRHighRateSize + TrailerSize; // 165

    qint32 source = QPHighRate;
    quint8 qpArea[QPAreaSize] = {};
    quint8 fwArea[FWAreaSize] = {};
    quint8 mrArea[MRAreaSize] = {};

    // The area of a vehicle type's airframe (1 MR, 2 FW, 3 QP) and its size
    // when this snapshot was refreshed by that airframe's high-rate record;
    // null for any other snapshot or type.
    const quint8 *highRateArea(int vehicleType, int *size) const
    {
        const auto area = [size](const quint8 *a, int n) {
            if (size)
                *size = n;
            return a;
        };
        if (vehicleType == 1 && source == MRHighRate)
            return area(mrArea, MRAreaSize);
        if (vehicleType == 2 && source == FWHighRate)
            return area(fwArea, FWAreaSize);
        if (vehicleType == 3 && source == QPHighRate)
            return area(qpArea, QPAreaSize);
        return nullptr;
    }

    // A copy of that area; empty for any other snapshot or type.
    QByteArray highRateImage(int vehicleType) const
    {
        int size = 0;
        const quint8 *area = highRateArea(vehicleType, &size);
        return area ? QByteArray(reinterpret_cast<const char *>(area), size) : QByteArray();
    }
};

static_assert(DispatchedTelemetryData::QPAreaSize == 176, "quad-plane area");
static_assert(DispatchedTelemetryData::FWAreaSize == 155, "fixed-wing area");
static_assert(DispatchedTelemetryData::MRAreaSize == 165, "multirotor area");

Q_DECLARE_METATYPE(DispatchedTelemetryData)

// Registers the type by its name; repeating it is harmless.
inline int registerDispatchedTelemetryData()
{
    return qRegisterMetaType<DispatchedTelemetryData>("DispatchedTelemetryData");
}

#endif // DISPATCHEDTELEMETRYDATA_H
