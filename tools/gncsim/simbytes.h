#ifndef SIMBYTES_H
#define SIMBYTES_H

#include "krbytes.h"

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

// Bounds-checked little-endian field access over a QByteArray, layered on the
// project codec (KrBytes). Every telemetry payload and reply the simulator
// produces is written field by field through these, never by laying a struct
// over the bytes. Bytes of a field that fall outside the buffer are dropped
// on writing and read as zero.
namespace SimBytes {

inline void putU8(QByteArray &buf, int off, quint8 v)
{
    if (off >= 0 && off < buf.size())
        buf[off] = char(v);
}

inline quint8 u8(const QByteArray &buf, int off)
{
    return (off >= 0 && off < buf.size()) ? quint8(buf.at(off)) : quint8(0);
}

namespace detail {

inline bool fits(const QByteArray &buf, int off, int width)
{
    return off >= 0 && off <= buf.size() - width;
}

// Encodes a field of N bytes with `enc` (a KrBytes put function) and stores
// it at `off`; a field reaching past either end keeps only its inside bytes.
template <int N, class T>
inline void put(QByteArray &buf, int off, T v, void (*enc)(uchar *, T))
{
    if (fits(buf, off, N)) {
        enc(reinterpret_cast<uchar *>(buf.data()) + off, v);
        return;
    }
    uchar field[N];
    enc(field, v);
    for (int i = 0; i < N; ++i)
        putU8(buf, off + i, field[i]);
}

// Decodes a field of N bytes at `off` with `dec` (a KrBytes get function);
// bytes outside the buffer count as zero.
template <int N, class T>
inline T get(const QByteArray &buf, int off, T (*dec)(const uchar *))
{
    if (fits(buf, off, N))
        return dec(reinterpret_cast<const uchar *>(buf.constData()) + off);
    uchar field[N];
    for (int i = 0; i < N; ++i)
        field[i] = u8(buf, off + i);
    return dec(field);
}

} // namespace detail

inline void putU16(QByteArray &buf, int off, quint16 v) { detail::put<2>(buf, off, v, &KrBytes::putU16); }
inline void putI16(QByteArray &buf, int off, qint16 v) { detail::put<2>(buf, off, v, &KrBytes::putI16); }
inline void putU32(QByteArray &buf, int off, quint32 v) { detail::put<4>(buf, off, v, &KrBytes::putU32); }
inline void putI32(QByteArray &buf, int off, qint32 v) { detail::put<4>(buf, off, v, &KrBytes::putI32); }

inline quint16 u16(const QByteArray &buf, int off) { return detail::get<2>(buf, off, &KrBytes::getU16); }
inline qint16 i16(const QByteArray &buf, int off) { return detail::get<2>(buf, off, &KrBytes::getI16); }
inline quint32 u32(const QByteArray &buf, int off) { return detail::get<4>(buf, off, &KrBytes::getU32); }
inline qint32 i32(const QByteArray &buf, int off) { return detail::get<4>(buf, off, &KrBytes::getI32); }

} // namespace SimBytes

#endif // SIMBYTES_H
