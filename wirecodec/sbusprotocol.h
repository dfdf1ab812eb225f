#ifndef SBUSPROTOCOL_H
#define SBUSPROTOCOL_H

#include "krprotocolbase.h"

// Decoded SBUS record. After every decode it is also written, field by
// field in little-endian order (channels at 0, ch17 at 32, ch18 at 33, state
// at 34, decode mark at 35, frame number at 37), to the start of the receive
// accumulator, so receiveBuffer() carries the same 39-byte layout; the first
// 37 bytes are what the RC link thread hands on.
struct tSBusData
{
    quint16 channel[16] = {}; // channels 1..16, 0..2047
    quint8 ch17 = 0;          // digital channel 17 (0/1)
    quint8 ch18 = 0;          // digital channel 18 (0/1)
    quint8 state = 0;         // 0 normal, 1 frame lost, 3 failsafe
    quint16 decodeMark = 0;   // 1 after every decode
    quint16 frameNumber = 0;  // frame number of the decoded frame
};

// SBUS receiver protocol: decodes 25-byte SBUS frames from the
// RC receiver link and builds the heartbeat and yoke-data subframes.
//
// receiveData decodes EVERY frame of a
// delivery and reports each one to the receiver, instead of discarding the
// bytes that follow the first completed frame.
class WIRECODEC_EXPORT SBusProtocol : public KrProtocolBase
{
public:
    static const QString PROT_TYPE; // "SBusProtocol"
    static const int PROTOCOLTYPE;  // 5

    enum : int {
        SBUS_FRAME_SIZE = 25,
        SBUS_RECORD_SIZE = 27,  // 25 frame bytes + uint16 frame number
        SBUS_DATA_SIZE = 37     // bytes of tSBusData handed to the page
    };

    SBusProtocol();
    ~SBusProtocol() override;

    // Creates the OVYokeTelemetryData record and maps features 257..260.
    void init() override;
    // 257..260: (re)maps the id to channel[id - 257] of the yoke record
    // (created here when init() has not run yet), true; other ids: false.
    bool addFeature(uint id) override;
    bool change2RealValue(const uchar *frame) override;
    KrProtocolBase *clone() override; // null: not cloned
    // Feeds the bytes to the SBUS decoder; true when at least one frame
    // completed (accepted or rejected) during this delivery.
    bool receiveData(const uchar *data, int len) override;
    QString getOutputString() const override;

    // Decodes the last accepted frame into the decoded record; true.
    bool change2SBusData();
    uchar getState() const;
    // [0x10][0x02][counter][arg] in the object's heartbeat template; len 4.
    const uchar *heartbeat(uchar arg, uchar &len);
    // Decodes the last accepted frame, then builds
    // [0x11][18][yoke counter][arg][16 yoke bytes]; len 20.
    const uchar *yokeData(uchar arg, uchar &len);
    // Same as above for a plain integer argument, so that a call such as
    // yokeData(0, len) is not ambiguous with the raw-channel overload.
    const uchar *yokeData(int arg, uchar &len) { return yokeData(uchar(arg), len); }
    // From sixteen little-endian uint16 channel values:
    // [0x11][19][0x00][0x11][0x00][16 yoke bytes]; len 21 (null, len 0, for
    // a null pointer).
    const uchar *yokeData(const uchar *raw, uchar &len);

    // x = (raw - 1024) / 554: x > 1 -> 238, x < -1 -> 18, else trunc(x*100+128).
    static uchar raw2Yoke(ushort raw);
    // x > 1 -> 110, x < -1 -> -110, else x * 100.
    static float raw2FYoke(ushort raw);

    void outputDebugInfo();
    void outputRawInfo(tSBusData *data);

    const tSBusData *sbusData() const;
    // The last accepted record (25 frame bytes + uint16 frame number).
    const uchar *lastRecord() const { return m_lastRecord; }

private:
    // Owns its telemetry record: not copyable.
    Q_DISABLE_COPY(SBusProtocol)

    void decodeLastRecord();
    void writeRecordBytes();

    tSBusData m_sbus;

    uchar m_rawFrame[SBUS_FRAME_SIZE];
    uchar m_lastRecord[SBUS_RECORD_SIZE];
    uchar m_decodeCopy[SBUS_RECORD_SIZE];
    uchar m_heartbeat[4];
};

#endif // SBUSPROTOCOL_H
