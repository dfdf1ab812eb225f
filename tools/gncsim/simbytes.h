#ifndef SIMBYTES_H
#define SIMBYTES_H

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

// Little-endian field codecs over a byte buffer. Every telemetry payload and
// reply the simulator produces is written field by field through these, never
// by laying a struct over the bytes. Writers ignore fields that would fall
// outside the buffer.
namespace SimBytes {

inline void putU8(QByteArray &buf, int off, quint8 v)
{
    if (off >= 0 && off < buf.size())
        buf[off] = char(v);
}

inline void putU16(QByteArray &buf, int off, quint16 v)
{
    putU8(buf, off, quint8(v & 0xFF));
    putU8(buf, off + 1, quint8(v >> 8));
}

inline void putI16(QByteArray &buf, int off, qint16 v) { putU16(buf, off, quint16(v)); }

inline void putU32(QByteArray &buf, int off, quint32 v)
{
    putU16(buf, off, quint16(v & 0xFFFF));
    putU16(buf, off + 2, quint16(v >> 16));
}

inline void putI32(QByteArray &buf, int off, qint32 v) { putU32(buf, off, quint32(v)); }

inline quint8 u8(const QByteArray &buf, int off)
{
    return (off >= 0 && off < buf.size()) ? quint8(buf.at(off)) : quint8(0);
}

inline quint16 u16(const QByteArray &buf, int off)
{
    return quint16(u8(buf, off) | (quint16(u8(buf, off + 1)) << 8));
}

inline qint16 i16(const QByteArray &buf, int off) { return qint16(u16(buf, off)); }

inline quint32 u32(const QByteArray &buf, int off)
{
    return quint32(u16(buf, off)) | (quint32(u16(buf, off + 2)) << 16);
}

inline qint32 i32(const QByteArray &buf, int off) { return qint32(u32(buf, off)); }

} // namespace SimBytes

#endif // SIMBYTES_H
