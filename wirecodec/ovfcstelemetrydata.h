#ifndef OVFCSTELEMETRYDATA_H
#define OVFCSTELEMETRYDATA_H

#include "wirecodec_global.h"
#include "telemetrybase.h"

// Decoded telemetry records of the three flight-controller vehicle types.
//
// Telemetry payloads are packed little-endian byte layouts; every field is
// read with an explicit byte-level reader at its offset, never by laying a
// struct over the buffer. Physical values travel as scaled integers and are
// stored as floats (doubles for positions and altitude).

// Typed read-only view of one telemetry payload inside a received buffer.
// `bytes` must point at the payload's first byte and at least SIZE bytes must
// be readable behind it. ID is the subframe id that carries the payload (0 for
// the embedded smart-battery part).
template <int Id, int Size>
struct OVTelemetryPayload
{
    static constexpr int ID = Id;
    static constexpr int SIZE = Size;
    explicit OVTelemetryPayload(const uchar *p) : bytes(p) {}
    const uchar *bytes;
};

typedef OVTelemetryPayload<1, 90> tFwHfTelemetry;
typedef OVTelemetryPayload<2, 112> tFwTelemetry;
typedef OVTelemetryPayload<3, 113> tFwSbTelemetry;
typedef OVTelemetryPayload<5, 111> tQpHfTelemetry;
typedef OVTelemetryPayload<6, 133> tQpTelemetry;
typedef OVTelemetryPayload<7, 134> tQpSbTelemetry;
typedef OVTelemetryPayload<9, 100> tMrHfTelemetry;
typedef OVTelemetryPayload<10, 122> tMrTelemetry;
typedef OVTelemetryPayload<11, 123> tMrSbTelemetry;
typedef OVTelemetryPayload<0, 23> tSmartBattery;

// Packed date-time of the high-frequency payloads (uint32): bits 31-26
// year - 2010, 25-22 month, 21-17 day, 16-12 hour, 11-6 minute, 5-0 second.
struct WIRECODEC_EXPORT OVFcsPackedDateTime
{
    quint16 year = 0;
    quint16 month = 0;
    quint16 day = 0;
    quint16 hour = 0;
    quint16 minute = 0;
    quint16 second = 0;

    static OVFcsPackedDateTime fromPacked(quint32 v);
};

// Smart-battery part (23 bytes) of the smart-battery and airborne payloads.
class WIRECODEC_EXPORT OVSmartBatteryData
{
public:
    OVSmartBatteryData();

    // Fills every field from the 23-byte part; always true.
    bool convertFromStruct(const tSmartBattery &p);

    quint8 counter;
    quint8 versionNo;
    quint8 number;
    float circuitCurrent;   // A
    float soc;              // %
    quint16 capacity;       // mAh
    float temperature;      // degrees Celsius
    float singleVoltage[12]; // V, one per cell
};

// The 10-byte 0xBC subframe that may follow an airborne data record.
struct WIRECODEC_EXPORT PdrExtraRecord
{
    quint32 valueA = 0;
    quint32 valueB = 0;
    quint16 valueC = 0;
};

class WIRECODEC_EXPORT OVFcsTelemetryDataBase : public TelemetryBase
{
public:
    // Layout constants shared by the three vehicles.
    static constexpr int SUBFRAME_ID_OFFSET = 3;   // in a whole frame
    static constexpr int SUBFRAME_LEN_OFFSET = 4;
    static constexpr int PAYLOAD_OFFSET = 5;
    static constexpr int PDR_ID = 0xBB;            // airborne data record
    static constexpr int PDR_EXTRA_ID = 0xBC;
    static constexpr int PDR_EXTRA_LEN = 10;
    static constexpr int EXTERN_PART_LEN = 22;     // behind the high-frequency part
    static constexpr int SMART_BATTERY_LEN = 23;

    OVFcsTelemetryDataBase();
    ~OVFcsTelemetryDataBase() override;

    // Selects the payload kind by its length (high-frequency, extern or
    // smart-battery length of the vehicle); `data` points at the payload of
    // `len` bytes. Unknown lengths return false and change nothing.
    virtual bool loadFromBuffer(const uchar *data, uchar len) = 0;

    // Address of the field a feature id names, 0 when this record has no such
    // feature (see ovfcsfeatures.h). The base answers the shared ids.
    virtual quintptr featureAddress(uint id) const;

    // Copies the 10-byte 0xBC payload into pdrExtra (created on first use).
    bool loadPdrExternData(const uchar *data);

    bool externLoaded;
    bool smartBatteryLoaded;
    quint8 telemetryLinkCounter;
    quint8 yokeLinkCounter;
    quint8 statusFlags;
    float attitude[3];
    float angularVelocity[3];
    double location[2];
    double altitude;
    float velocityNed[3];
    float turnRate;
    quint8 pdop;
    float horizontalAccuracy;
    quint8 satelliteCount;
    quint16 year;
    quint16 month;
    quint16 day;
    quint16 hour;
    quint16 minute;
    quint16 second;
    quint8 fcMode;
    quint8 fcModeStatus;
    quint8 flightPhase;
    quint8 infoCode1;
    quint8 infoCode2;
    float targetAttitude[3];
    float distanceToGo;
    float altitudeAccuracy;
    float lateralDistance;
    float lateralVelocity;
    float targetTurnRate;
    float targetAltitude;
    quint8 deviceStatus;
    quint16 cameraCount;
    quint8 cpuUsage;
    quint16 targetAirlineNo;
    quint16 targetPositionNo;
    double targetLocation[2];
    quint16 actuatorDuration;
    quint8 circleNo;
    float systemVoltage;
    float actuatorVoltage;
    float groundLevel;
    quint8 temperature;
    OVSmartBatteryData *smartBattery;
    PdrExtraRecord *pdrExtra;

protected:
    // Subframe ids and payload lengths of one vehicle's telemetry.
    struct VehicleLayout
    {
        int hfId;
        int hfLen;
        int externId;
        int externLen;
        int sbId;
        int sbLen;
        int pdrLen;
    };

    // Decodes the vehicle's own high-frequency payload at `p`.
    virtual void loadHighFrequencyPart(const uchar *p) = 0;

    // The decoding steps every vehicle shares, driven by its layout `v`.
    // High-frequency part, then the extern part behind it.
    bool loadExternPayload(const VehicleLayout &v, const uchar *p);
    // High-frequency part, then the smart-battery part behind it.
    bool loadSmartBatteryPayload(const VehicleLayout &v, const uchar *p);
    // An airborne data record: extern payload, then the smart-battery part.
    bool loadPdrPayload(const VehicleLayout &v, const uchar *p);
    // Selects the payload kind by `len` and sets the loaded flags.
    bool loadPayloadOfLength(const VehicleLayout &v, const uchar *data, uchar len);
    // Decodes the frame's first subframe when it is one of the vehicle's
    // telemetry subframes (through loadFromBuffer()).
    bool convertTelemetryFrame(const VehicleLayout &v, const uchar *frame);
    // Decodes the frame's first subframe when it is the vehicle's airborne
    // data record, and the 0xBC subframe behind it when present.
    bool convertPdrFrame(const VehicleLayout &v, const uchar *frame);

    // True when the frame's first subframe has payload length `payloadLen` and
    // the frame's own length byte covers that whole subframe.
    static bool firstSubframeFits(const uchar *frame, int payloadLen);

    // Decoders of the layout blocks the vehicles share; `p` points at the
    // block's first byte.
    void loadHead(const uchar *p);        // offsets 0..34 of every payload
    void loadStatusBlock(const uchar *p); // pdop .. targetAttitude (19 bytes)
    void loadGuidanceBlock(const uchar *p); // distanceToGo .. targetAltitude (14 bytes)
    void loadTailBlock(const uchar *p);   // deviceStatus, cameraCount, cpuUsage
    void loadExternPart(const uchar *p);  // 22-byte extern part
    void loadSmartBatteryPart(const uchar *p);
    // True when the frame's first subframe is an airborne data record of
    // payload length `pdrLen` that the frame's length byte covers.
    static bool isPdrFrame(const uchar *frame, int pdrLen);
    // Takes the 0xBC subframe behind an airborne record of `pdrLen` bytes
    // when it is there, has length 10 and lies inside the frame.
    void loadPdrExtraBehind(const uchar *frame, int pdrLen);

private:
    Q_DISABLE_COPY(OVFcsTelemetryDataBase)
};

// The record of one vehicle type, given by its three payload views: Hf (the
// high-frequency payload), Ext (high-frequency plus extern part) and Sb
// (high-frequency plus smart-battery part). The subframe ids and lengths come
// from those views; the airborne data record is the extern payload followed
// by the smart-battery part. The vehicle class supplies
// loadHighFrequencyPart() for its own high-frequency field layout.
template <class Hf, class Ext, class Sb>
class OVFcsVehicleTelemetryData : public OVFcsTelemetryDataBase
{
public:
    static constexpr int HF_ID = Hf::ID;
    static constexpr int HF_LEN = Hf::SIZE;
    static constexpr int EXTERN_ID = Ext::ID;
    static constexpr int EXTERN_LEN = Ext::SIZE;
    static constexpr int SB_ID = Sb::ID;
    static constexpr int SB_LEN = Sb::SIZE;
    static constexpr int PDR_LEN = EXTERN_LEN + SMART_BATTERY_LEN;

    static_assert(EXTERN_LEN == HF_LEN + EXTERN_PART_LEN, "extern payload layout");
    static_assert(SB_LEN == HF_LEN + SMART_BATTERY_LEN, "smart-battery payload layout");

    bool convertFromBuffer(const uchar *frame) override
    {
        return convertTelemetryFrame(LAYOUT, frame);
    }
    bool convertPdrFromBuffer(const uchar *frame) override
    {
        return convertPdrFrame(LAYOUT, frame);
    }
    bool loadFromBuffer(const uchar *data, uchar len) override
    {
        return loadPayloadOfLength(LAYOUT, data, len);
    }

    bool loadTelemetryData(const Hf &p)
    {
        loadHighFrequencyPart(p.bytes);
        return true;
    }
    bool loadTelemetryData(const Ext &p) { return loadExternPayload(LAYOUT, p.bytes); }
    bool loadTelemetryData(const Sb &p) { return loadSmartBatteryPayload(LAYOUT, p.bytes); }
    bool loadPdrData(const uchar *p) { return loadPdrPayload(LAYOUT, p); }

private:
    static constexpr VehicleLayout LAYOUT = {HF_ID, HF_LEN, EXTERN_ID, EXTERN_LEN,
                                             SB_ID, SB_LEN, PDR_LEN};
};

class WIRECODEC_EXPORT OVFcsFwTelemetryData
    : public OVFcsVehicleTelemetryData<tFwHfTelemetry, tFwTelemetry, tFwSbTelemetry>
{
public:
    OVFcsFwTelemetryData();

    quintptr featureAddress(uint id) const override;

    float cas;
    float tas;
    float targetCas;
    quint8 yokeControl[4];
    quint8 fwFcOutput[4];
    quint16 engineSpeed[2];

protected:
    void loadHighFrequencyPart(const uchar *p) override;
};

class WIRECODEC_EXPORT OVFcsQpTelemetryData
    : public OVFcsVehicleTelemetryData<tQpHfTelemetry, tQpTelemetry, tQpSbTelemetry>
{
public:
    OVFcsQpTelemetryData();

    quintptr featureAddress(uint id) const override;

    float cas;
    float tas;
    float targetVelocity[3];
    float targetCas;
    float targetVelocityNed[3];
    quint8 yokeControl[5];
    quint8 fwFcOutput[4];
    quint8 mrFcOutput[4];
    quint16 engineSpeed[2];

protected:
    void loadHighFrequencyPart(const uchar *p) override;
};

class WIRECODEC_EXPORT OVFcsMrTelemetryData
    : public OVFcsVehicleTelemetryData<tMrHfTelemetry, tMrTelemetry, tMrSbTelemetry>
{
public:
    OVFcsMrTelemetryData();

    quintptr featureAddress(uint id) const override;

    float targetVelocity[3];
    float targetVelocityNed[3];
    quint8 manualControl[4];
    quint8 mrFcOutput[4];
    quint8 motorControl[8];

protected:
    void loadHighFrequencyPart(const uchar *p) override;
};

#endif // OVFCSTELEMETRYDATA_H
