#ifndef OVFCSVEHICLEPROTOCOL_H
#define OVFCSVEHICLEPROTOCOL_H

#include "ovfcsprotocolbase.h"

class OVFcsTelemetryDataBase;

// What sets one flight-controller vehicle protocol apart from the others.
struct OVFcsVehicleTraits
{
    // Payload lengths of the vehicle's telemetry record: high-frequency,
    // extern and airborne data record.
    int hfLen;
    int externLen;
    int pdrLen;
    // Subframe ids of the high-frequency telemetry (two of them) and of the
    // extern telemetry.
    uchar baseIds[2];
    uchar externId;
    // Every telemetry subframe id of the vehicle.
    uchar telemetryIds[6];
    // Offset of the satellite count in the high-frequency payload.
    int satelliteCountOffset;
    // A new, empty telemetry record of the vehicle.
    TelemetryBase *(*newRecord)();

    // The newRecord of the record class Record.
    template <class Record>
    static TelemetryBase *create()
    {
        return new Record;
    }
};

// Shared body of the vehicle protocols: owns the vehicle's telemetry record,
// maps its feature table, decodes telemetry frames into it and answers the
// size and subframe-id questions from the vehicle's traits.
class WIRECODEC_EXPORT OVFcsVehicleProtocol : public OVFcsProtocolBase
{
public:
    ~OVFcsVehicleProtocol() override;

    // Creates the record when missing and maps every feature id the record
    // answers to its field in the record.
    void init() override;
    bool addFeature(uint id) override;
    // Decodes the frame's first subframe into the record when it is
    // telemetry or an airborne data record of this vehicle.
    bool change2RealValue(const uchar *frame) override;
    bool isHeaderDataChanged() override;
    QString getOutputString() const override;

    uchar packageBaseSize() const override;
    uchar packageExternSize() const override;
    uchar pdrPackageSize() const override;
    bool isTelemetryData(uchar id) const override;
    bool isTelemetryDataBase(uchar id) const override;
    bool isTelemetryDataExtern(uchar id) const override;
    // `data` holds a payload of `len` bytes; the length selects its kind.
    bool fromBuffer(const uchar *data, uchar len) override;
    bool isExtern() const override;

protected:
    explicit OVFcsVehicleProtocol(const OVFcsVehicleTraits &vehicle);

    // The owned record, or null before init().
    OVFcsTelemetryDataBase *record() const;
    // Enters every feature id the owned record answers, with its address.
    void mapFeatures();

    // A new Vehicle object with the parser state and heartbeat template of
    // `self`; no record, no features, no receiver until init().
    template <class Vehicle>
    static KrProtocolBase *cloneOf(Vehicle *self)
    {
        Vehicle *copy = new Vehicle;
        copy->assign(self);
        return copy;
    }

    // The vehicle this object speaks for; a derived vehicle may replace it in
    // its constructor.
    const OVFcsVehicleTraits *m_vehicle;
};

#endif // OVFCSVEHICLEPROTOCOL_H
