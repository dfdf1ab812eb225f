#ifndef KRCRC16_H
#define KRCRC16_H

// CRC-16/MODBUS (reflected polynomial 0xA001, init 0xFFFF, no final XOR), the
// check of every frame. Internal to the library (KrProtocolBase::CRCCITT and
// the frame check use it) and to its tests, which compare every path below
// with the bitwise definition.
//
// Table path: sixteen bytes per step. kTables.t[0] is the classic byte table
// (the bitwise algorithm applied to every byte value); t[k][b] is the CRC
// register contribution of byte b followed by k zero bytes, so the look-ups of
// one step are independent of each other, where a byte-at-a-time loop makes
// every look-up wait on the one before. The tables are built at compile time.
//
// Folding path (x86-64 processors with carry-less multiplication, checked at
// run time): sixteen bytes per step are folded into a 128-bit remainder that
// stays congruent to the message modulo the polynomial; the table path then
// finishes the remainder and the tail.

#include <QtCore/qglobal.h>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define KRCRC16_FOLD 1
#endif

namespace KrCrc16 {

struct Tables
{
    ushort t[16][256];
    constexpr Tables() : t()
    {
        for (int b = 0; b < 256; ++b) {
            ushort crc = ushort(b);
            for (int k = 0; k < 8; ++k)
                crc = (crc & 1u) ? ushort((crc >> 1) ^ 0xA001u) : ushort(crc >> 1);
            t[0][b] = crc;
        }
        for (int k = 1; k < 16; ++k)
            for (int b = 0; b < 256; ++b)
                t[k][b] = ushort((t[k - 1][b] >> 8) ^ t[0][t[k - 1][b] & 0xFFu]);
    }
};
static constexpr Tables kTables;

// CRC of `len` bytes, starting from the register value `crc`.
static inline ushort byTables(const uchar *data, int len, uint crc = 0xFFFF)
{
    const auto &t = kTables.t;
    for (; len >= 16; len -= 16, data += 16) {
        crc = t[15][(crc ^ data[0]) & 0xFFu] ^ t[14][(crc >> 8) ^ data[1]]
                ^ t[13][data[2]] ^ t[12][data[3]] ^ t[11][data[4]] ^ t[10][data[5]]
                ^ t[9][data[6]] ^ t[8][data[7]] ^ t[7][data[8]] ^ t[6][data[9]]
                ^ t[5][data[10]] ^ t[4][data[11]] ^ t[3][data[12]] ^ t[2][data[13]]
                ^ t[1][data[14]] ^ t[0][data[15]];
    }
    // The tail in steps of 8, 4 and 2 bytes, then the last odd byte.
    if (len & 8) {
        crc = t[7][(crc ^ data[0]) & 0xFFu] ^ t[6][(crc >> 8) ^ data[1]]
                ^ t[5][data[2]] ^ t[4][data[3]] ^ t[3][data[4]] ^ t[2][data[5]]
                ^ t[1][data[6]] ^ t[0][data[7]];
        data += 8;
    }
    if (len & 4) {
        crc = t[3][(crc ^ data[0]) & 0xFFu] ^ t[2][(crc >> 8) ^ data[1]] ^ t[1][data[2]]
                ^ t[0][data[3]];
        data += 4;
    }
    if (len & 2) {
        crc = t[1][(crc ^ data[0]) & 0xFFu] ^ t[0][(crc >> 8) ^ data[1]];
        data += 2;
    }
    if (len & 1)
        crc = (crc >> 8) ^ t[0][(crc ^ data[0]) & 0xFFu];
    return ushort(crc);
}

#ifdef KRCRC16_FOLD
static inline bool canFold()
{
    static const bool yes = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    }();
    return yes;
}

// CRC of `len` >= 16 bytes; only where canFold().
//
// A 16-byte block loaded little-endian holds, bit j, the coefficient of
// x^(127 - j): its low half H is the high-degree half. One step makes
// H * x^192 + L * x^128 + next block; a carry-less product of two such
// reflected values lands one bit low, so the constants are x^191 and x^127
// modulo the polynomial, reflected into the top 16 bits of a 64-bit half.
// The initial register value enters as the XOR of the first two bytes.
//
// A tail of r < 16 bytes: the remainder's first r bytes A move to a block of
// their own, and the rest, followed by the tail, make the last block B (the
// tail read with the 16 bytes that end the message). A * x^128 + B is the
// remainder followed by the tail, so A is folded once more into B.
__attribute__((target("pclmul,sse4.1"))) static inline __m128i fold(__m128i v)
{
    const __m128i k = _mm_set_epi64x(static_cast<long long>(0xC100000000000000ull),  // x^127
                                     static_cast<long long>(0xCCD0000000000000ull)); // x^191
    return _mm_xor_si128(_mm_clmulepi64_si128(v, k, 0x00), _mm_clmulepi64_si128(v, k, 0x11));
}

__attribute__((target("pclmul,sse4.1"))) static inline ushort folded(const uchar *data, int len)
{
    const uchar *const end = data + len;
    __m128i x = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(data)),
                              _mm_cvtsi32_si128(0xFFFF));
    data += 16;
    len -= 16;
    for (; len >= 16; len -= 16, data += 16)
        x = _mm_xor_si128(fold(x), _mm_loadu_si128(reinterpret_cast<const __m128i *>(data)));
    if (len > 0) {
        // Shuffle controls: shift[r + i] moves lane i - (16 - r) to lane i,
        // shift[16 + r + i] lane i + r; 0x80 clears the lane.
        alignas(16) static const uchar shift[48] = {
            0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
            0x80, 0x80, 0x80, 0x80, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
            0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
            0x80, 0x80, 0x80, 0x80};
        const __m128i toEnd = _mm_loadu_si128(reinterpret_cast<const __m128i *>(shift + len));
        const __m128i toFront = _mm_loadu_si128(reinterpret_cast<const __m128i *>(shift + 16 + len));
        const __m128i a = _mm_shuffle_epi8(x, toEnd);
        const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i *>(end - 16));
        const __m128i b = _mm_blendv_epi8(last, _mm_shuffle_epi8(x, toFront), toEnd);
        x = _mm_xor_si128(fold(a), b);
    }
    uchar rest[16];
    _mm_storeu_si128(reinterpret_cast<__m128i *>(rest), x);
    return byTables(rest, 16, 0);
}
#endif

static inline ushort compute(const uchar *data, int len)
{
#ifdef KRCRC16_FOLD
    // Below two blocks the tables are as fast.
    if (len >= 32 && canFold())
        return folded(data, len);
#endif
    return byTables(data, len);
}

} // namespace KrCrc16

#endif // KRCRC16_H
