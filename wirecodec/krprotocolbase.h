#ifndef KRPROTOCOLBASE_H
#define KRPROTOCOLBASE_H

#include "wirecodec_global.h"

#include <QtCore/QMap>
#include <QtCore/QString>

class TelemetryBase;

// Receiver of reassembled frames. `frame` points at the protocol's received
// frame buffer and is valid only until the next bytes are fed in; `len` is the
// true frame length (5..258 bytes).
class WIRECODEC_EXPORT IReceivePackage
{
public:
    virtual ~IReceivePackage() = default;
    virtual void onReceiveSuccess(const uchar *frame, int len) = 0;
    virtual void onReceiveFailure(const uchar *frame, int len) = 0;
};

// Root of every protocol object: the frame codec (header, length byte,
// subframes, CRC-16/MODBUS), the receive reassembly, the subframe walkers and
// the telemetry feature map.
//
// Buffers and threads. The receive path (receiveData/parsePackage) runs on the
// link's thread and writes only the receive accumulator and the received-frame
// buffer. Builders never touch either: each calling thread builds into a
// 260-byte buffer of its own (see buildBuffer()), so the GUI thread, the
// background sync thread and the looper thread may build on the same protocol
// object at once. A builder's result stays intact until the same thread builds
// again; callers still copy it at once.
class WIRECODEC_EXPORT KrProtocolBase
{
public:
    enum : int {
        FRAME_BUFFER_SIZE = 260,   // one frame, or one built subframe
        RECEIVE_BUFFER_SIZE = 520, // leftovers plus one delivery
        MAX_FRAME_SIZE = 258,      // L is one byte: L + 3
        MIN_FRAME_SIZE = 5,
        MAX_DELIVERY = 260
    };

    static const QString PROT_TYPE;   // "KrProtocolBase"
    static const int PROTOCOLTYPE;    // 0

    KrProtocolBase();
    virtual ~KrProtocolBase();

    virtual KrProtocolBase *assign(KrProtocolBase *other);
    virtual KrProtocolBase *clone() = 0;
    virtual void init();
    virtual void setReceivePackage(IReceivePackage *receiver);
    virtual int protocolType() const;

    // Feature map: feature id -> address of a decoded value inside the
    // telemetry object. Addresses are kept pointer-sized.
    virtual bool hasFeature(uint id);
    virtual bool addFeature(uint id);
    virtual bool removeFeature(uint id);
    virtual quintptr getFeatureData(uint id) const;

    virtual bool change2RealValue(const uchar *frame);

    // fromFrameBuffer: false = receive accumulator, true = the last
    // reassembled frame.
    virtual int packageSize(bool fromFrameBuffer);
    virtual int packageBodySize(bool fromFrameBuffer);
    virtual uchar frameNum(bool fromFrameBuffer);
    virtual const uchar *frameAt(uchar index, bool fromFrameBuffer);
    virtual bool isCommand(const uchar *subframe, uchar id) const;

    // Reassembles the held bytes followed by `data` (1..260 bytes) and reports
    // every whole frame, in order, to the receiver. The delivery is read where
    // it lies; only a frame is copied (to the head of the accumulator and into
    // the received-frame buffer) before it is reported, and only what is left
    // over is kept for the next delivery.
    virtual bool receiveData(const uchar *data, int len);
    virtual bool isHeaderDataChanged();

    // Builders. Each returns the start of the calling thread's build buffer
    // and reports the built length through its last argument. A payload that
    // cannot fit builds nothing: nullptr and length 0. Subframes are at most
    // 255 bytes and whole frames (packageData, the frame-wrapping bundleData)
    // at most 255 bytes too, since every length returns through a uchar.
    virtual const uchar *packageData(ushort header, uchar id, const uchar *data, uchar &len);
    virtual const uchar *bundle0Data(uchar id, uchar &len);
    virtual const uchar *bundle1Data(uchar id, uchar value, uchar &len);
    virtual const uchar *bundleData(uchar id, const uchar *data, uchar &len);
    virtual const uchar *bundleData(uchar id, const uchar *a, uchar na, const uchar *b, uchar &nb);
    // Wraps subframe bytes into a whole frame with the object's header; on
    // entry nb is the length of b, on return the whole frame length.
    virtual const uchar *bundleData(const uchar *a, uchar na, const uchar *b, uchar &nb);

    virtual uchar *firstFrameData();
    virtual uchar *receiveBuffer();
    virtual QString getOutputString() const = 0;
    virtual void addExtraData(bool ok);
    // The header search offers checkHeader() only the positions that hold the
    // first byte of header().
    virtual bool checkHeader(const uchar *p) const;
    virtual bool checkCRC(const uchar *frame, ushort len) const;
    // Reassembles what the accumulator holds (the same loop as receiveData()).
    virtual bool parsePackage();

    // Static walkers over a caller's frame. `frameLen`, when given (> 0),
    // bounds every access to the bytes the caller actually holds.
    static uchar getFrameNum(const uchar *frame);
    static uchar getFrameNum(const uchar *frame, int frameLen);
    static const uchar *getFrameAt(const uchar *frame, uchar index, uchar &len);
    static const uchar *getFrameAt(const uchar *frame, int frameLen, uchar index, uchar &len);
    static uchar getFrameSize(const uchar *subframe);
    static const uchar *cmdFrame(const uchar *frame, uchar &len);
    static const uchar *allFrames(const uchar *frame, uchar &len);
    static ushort CRCCITT(const uchar *data, ushort len);

    ushort header() const { return m_header; }
    TelemetryBase *telemetry() const { return m_telemetry; }
    const uchar *frameBuffer() const { return m_frameBuffer; }

private:
    void reassemble(const uchar *data, int len);
    int scanHeader(const uchar *data, int held, int from, int total) const;
    void keepFrom(const uchar *data, int held, int total, int s);

protected:
    // The calling thread's build buffer (FRAME_BUFFER_SIZE bytes).
    static uchar *buildBuffer();
    void resetReceiveState();
    // Copies the parser state of `other` (counts, flag, accumulator head and
    // received-frame buffer).
    void copyParserState(const KrProtocolBase *other);

    int m_protocolType;
    TelemetryBase *m_telemetry;
    QMap<uint, quintptr> m_features;
    int m_receiveCount;
    ushort m_expectedLength;
    bool m_headerFound;
    ushort m_header;
    IReceivePackage *m_receiver;
    uchar m_receiveBuffer[RECEIVE_BUFFER_SIZE];
    uchar m_frameBuffer[FRAME_BUFFER_SIZE];
};

#endif // KRPROTOCOLBASE_H
