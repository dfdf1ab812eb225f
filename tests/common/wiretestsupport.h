#ifndef WIRETESTSUPPORT_H
#define WIRETESTSUPPORT_H

// Wire helpers shared by the test suites: byte views and literals, subframe
// and whole-frame builders, little-endian payload writers, a receiver that
// records every reported frame and a minimal concrete protocol.

#include "krprotocolbase.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <initializer_list>

namespace wiretest {

// The flight-controller frame header (AB 0E on the wire).
constexpr ushort kFcsHeader = 0x0EAB;

// ---- Bytes ------------------------------------------------------------------

inline const uchar *u(const QByteArray &b)
{
    return reinterpret_cast<const uchar *>(b.constData());
}

// Byte literal: bytes({0xAB, 0x0E, 4}).
inline QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(uchar(v)));
    return b;
}

// A copy of `len` bytes at `p` (a builder's result); empty for a null `p`.
inline QByteArray bytes(const uchar *p, int len)
{
    return p ? QByteArray(reinterpret_cast<const char *>(p), len) : QByteArray();
}

// `n` bytes counting up from `start` (wrapping at 256).
inline QByteArray seq(int n, int start = 1)
{
    QByteArray b(n, 0);
    for (int i = 0; i < n; ++i)
        b[i] = char(uchar(start + i));
    return b;
}

// ---- Little-endian writers into a payload ------------------------------------

inline void put8(QByteArray &b, int o, int v)
{
    b[o] = char(uchar(v));
}

inline void put16(QByteArray &b, int o, int v)
{
    put8(b, o, v & 0xFF);
    put8(b, o + 1, (v >> 8) & 0xFF);
}

inline void put32(QByteArray &b, int o, qint64 v)
{
    for (int i = 0; i < 4; ++i)
        put8(b, o + i, int((v >> (8 * i)) & 0xFF));
}

// The fields every high-frequency telemetry layout starts with (attitude,
// rates, location, velocities; offsets 3 to 32), with distinctive values.
inline void putHighFrequencyLead(QByteArray &p, int attitudePitch = -1234)
{
    put16(p, 3, attitudePitch);
    put16(p, 5, 456);
    put16(p, 7, 1799);
    put16(p, 9, -5);
    put16(p, 11, 100);
    put16(p, 13, 32767);
    put32(p, 15, 1215000000);
    put32(p, 19, -337654321);
    put32(p, 23, 1234567);
    put16(p, 27, -150);
    put16(p, 29, 250);
    put16(p, 31, 1);
}

// ---- Frames -------------------------------------------------------------------

// One subframe [id][n][payload].
inline QByteArray sub(uchar id, const QByteArray &payload)
{
    QByteArray s;
    s.append(char(id));
    s.append(char(uchar(payload.size())));
    s.append(payload);
    return s;
}

// Header (low byte first), L and the subframe area, without the CRC bytes.
inline QByteArray frameHead(ushort header, const QByteArray &area)
{
    QByteArray f;
    f.append(char(header & 0xFF));
    f.append(char(header >> 8));
    f.append(char(uchar(area.size() + 2)));
    f.append(area);
    return f;
}

// Whole frame: header, L, subframe area, CRC-16 (low byte first).
inline QByteArray makeFrame(ushort header, const QByteArray &area)
{
    QByteArray f = frameHead(header, area);
    const ushort crc = KrProtocolBase::CRCCITT(u(f), ushort(f.size()));
    f.append(char(crc & 0xFF));
    f.append(char(crc >> 8));
    return f;
}

// Whole flight-controller frame (header AB 0E) around the subframe area.
inline QByteArray makeFcsFrame(const QByteArray &area)
{
    return makeFrame(kFcsHeader, area);
}

// Whole flight-controller frame holding the one subframe [id][n][payload].
inline QByteArray makeFcsFrame(uchar id, const QByteArray &payload)
{
    return makeFcsFrame(sub(id, payload));
}

// True when the last two bytes of a whole frame are the CRC of the rest.
inline bool crcMatches(const QByteArray &frame)
{
    const int n = frame.size();
    if (n < 2)
        return false;
    const ushort crc = ushort(uchar(frame.at(n - 2)) | (uchar(frame.at(n - 1)) << 8));
    return KrProtocolBase::CRCCITT(u(frame), ushort(n - 2)) == crc;
}

// Hands all of `b` to the protocol's reassembly in one delivery.
inline bool feed(KrProtocolBase &p, const QByteArray &b)
{
    return p.receiveData(u(b), b.size());
}

// ---- Receiver and protocol -------------------------------------------------------

// Copies every frame the protocol reports, good and bad.
class FrameRecorder : public IReceivePackage
{
public:
    void onReceiveSuccess(const uchar *frame, int len) override { good.append(bytes(frame, len)); }
    void onReceiveFailure(const uchar *frame, int len) override { bad.append(bytes(frame, len)); }

    QList<QByteArray> good;
    QList<QByteArray> bad;
};

// What every concrete test protocol needs over `Base` (KrProtocolBase or one
// of its abstract descendants): a chosen header and a clone() that makes
// another `Derived` with this one's header and parser state.
template <typename Derived, typename Base = KrProtocolBase>
class ConcreteProtocol : public Base
{
public:
    explicit ConcreteProtocol(ushort header = kFcsHeader) { this->m_header = header; }
    KrProtocolBase *clone() override
    {
        auto *c = new Derived;
        static_cast<ConcreteProtocol *>(c)->m_header = this->m_header;
        c->assign(this);
        return c;
    }
    QString getOutputString() const override { return QString(); }
};

// A concrete protocol with a chosen header (the flight-controller header by
// default) that shows its reassembly state.
class TestProtocol : public ConcreteProtocol<TestProtocol>
{
public:
    explicit TestProtocol(ushort header = kFcsHeader) : ConcreteProtocol(header) {}
    int receiveCount() const { return m_receiveCount; }
    bool headerFound() const { return m_headerFound; }
};

} // namespace wiretest

#endif // WIRETESTSUPPORT_H
