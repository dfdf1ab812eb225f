#ifndef KRBYTES_H
#define KRBYTES_H

// The project's one little-endian field codec. Every wire field wider than a
// byte is read and written through these functions over plain byte pointers;
// nothing lays a struct over wire bytes. Callers hand pointers to at least
// as many bytes as the field is wide. Floats travel as their IEEE-754 bit
// pattern (copied, not converted).

#include <QtCore/qglobal.h>

#include <cstring>

namespace KrBytes {

inline quint8 getU8(const uchar *p) { return p[0]; }
inline quint16 getU16(const uchar *p)
{
    return quint16(quint16(p[0]) | (quint16(p[1]) << 8));
}
inline qint16 getI16(const uchar *p) { return qint16(getU16(p)); }
inline quint32 getU32(const uchar *p)
{
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}
inline qint32 getI32(const uchar *p) { return qint32(getU32(p)); }
inline float getF32(const uchar *p)
{
    const quint32 bits = getU32(p);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

inline void putU16(uchar *p, quint16 v)
{
    p[0] = uchar(v & 0xFF);
    p[1] = uchar(v >> 8);
}
inline void putI16(uchar *p, qint16 v) { putU16(p, quint16(v)); }
inline void putU32(uchar *p, quint32 v)
{
    p[0] = uchar(v & 0xFF);
    p[1] = uchar((v >> 8) & 0xFF);
    p[2] = uchar((v >> 16) & 0xFF);
    p[3] = uchar(v >> 24);
}
inline void putI32(uchar *p, qint32 v) { putU32(p, quint32(v)); }
inline void putF32(uchar *p, float v)
{
    quint32 bits;
    std::memcpy(&bits, &v, sizeof bits);
    putU32(p, bits);
}

} // namespace KrBytes

#endif // KRBYTES_H
