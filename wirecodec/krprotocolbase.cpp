#include "krprotocolbase.h"
#include "telemetrybase.h"
#include "krbytes.h"

#include <QtCore/QDateTime>

#include <cstring>

const QString KrProtocolBase::PROT_TYPE = QStringLiteral("KrProtocolBase");
const int KrProtocolBase::PROTOCOLTYPE = 0;

namespace {

// CRC-16/MODBUS (reflected polynomial 0xA001, init 0xFFFF, no final XOR),
// eight bytes per step. kCrc.t[0] is the classic byte table (the bitwise
// algorithm applied to every byte value); kCrc.t[k][b] is the CRC register
// contribution of byte b followed by k zero bytes. Eight independent table
// look-ups per step replace eight look-ups that each wait on the previous one.
struct Crc16Tables
{
    ushort t[8][256];
    constexpr Crc16Tables() : t()
    {
        for (int b = 0; b < 256; ++b) {
            ushort crc = ushort(b);
            for (int k = 0; k < 8; ++k)
                crc = (crc & 1u) ? ushort((crc >> 1) ^ 0xA001u) : ushort(crc >> 1);
            t[0][b] = crc;
        }
        for (int k = 1; k < 8; ++k)
            for (int b = 0; b < 256; ++b)
                t[k][b] = ushort((t[k - 1][b] >> 8) ^ t[0][t[k - 1][b] & 0xFFu]);
    }
};
constexpr Crc16Tables kCrc;

inline ushort crc16(const uchar *data, int len)
{
    uint crc = 0xFFFF;
    const auto &t = kCrc.t;
    for (; len >= 8; len -= 8, data += 8) {
        crc = t[7][(crc ^ data[0]) & 0xFFu] ^ t[6][(crc >> 8) ^ data[1]]
                ^ t[5][data[2]] ^ t[4][data[3]] ^ t[3][data[4]] ^ t[2][data[5]]
                ^ t[1][data[6]] ^ t[0][data[7]];
    }
    for (; len > 0; --len, ++data)
        crc = (crc >> 8) ^ t[0][(crc ^ *data) & 0xFFu];
    return ushort(crc);
}

// Longest whole frame a builder makes: its length returns through a uchar.
constexpr int kMaxBuiltFrame = 255;

// True when [p, p+n) overlaps [base, base+size).
inline bool overlaps(const uchar *p, int n, const uchar *base, int size)
{
    if (!p || n <= 0)
        return false;
    const quintptr a = reinterpret_cast<quintptr>(p);
    const quintptr b = reinterpret_cast<quintptr>(base);
    return a < b + quintptr(size) && b < a + quintptr(n);
}

// Copies a then b to out + at. Either part may lie inside the build buffer
// itself (wrapping a subframe just built): such parts are staged first.
void copyParts(uchar *out, int at, const uchar *a, int la, const uchar *b, int lb)
{
    uchar stage[KrProtocolBase::FRAME_BUFFER_SIZE];
    const bool inside = overlaps(a, la, out, KrProtocolBase::FRAME_BUFFER_SIZE)
            || overlaps(b, lb, out, KrProtocolBase::FRAME_BUFFER_SIZE);
    uchar *dst = inside ? stage : out + at;
    if (la > 0)
        std::memcpy(dst, a, size_t(la));
    if (lb > 0)
        std::memcpy(dst + la, b, size_t(lb));
    if (inside)
        std::memcpy(out + at, stage, size_t(la + lb));
}

} // namespace

// ---------------------------------------------------------------------------
// Construction and bookkeeping

KrProtocolBase::KrProtocolBase()
    : m_protocolType(0)
    , m_telemetry(nullptr)
    , m_receiveCount(0)
    , m_expectedLength(0)
    , m_headerFound(false)
    , m_header(0xFFFF)
    , m_receiver(nullptr)
{
    std::memset(m_receiveBuffer, 0, sizeof(m_receiveBuffer));
    std::memset(m_frameBuffer, 0, sizeof(m_frameBuffer));
}

// Releases the feature map only; the telemetry object belongs to the
// subclass that created it (it deletes it in its own destructor).
KrProtocolBase::~KrProtocolBase()
{
    m_features.clear();
}

uchar *KrProtocolBase::buildBuffer()
{
    // One build buffer per thread: two threads building on the same object
    // (GUI, background sync, looper) never overwrite each other's result, and
    // a build never touches the received-frame buffer m_frameBuffer.
    thread_local uchar buffer[FRAME_BUFFER_SIZE];
    return buffer;
}

void KrProtocolBase::resetReceiveState()
{
    m_receiveCount = 0;
    m_expectedLength = 0;
    m_headerFound = false;
}

void KrProtocolBase::copyParserState(const KrProtocolBase *other)
{
    if (!other || other == this)
        return;
    m_receiveCount = other->m_receiveCount;
    m_expectedLength = other->m_expectedLength;
    m_headerFound = other->m_headerFound;
    std::memcpy(m_receiveBuffer, other->m_receiveBuffer, FRAME_BUFFER_SIZE);
    std::memcpy(m_frameBuffer, other->m_frameBuffer, FRAME_BUFFER_SIZE);
    // Only the first 260 accumulator bytes travel; between calls the count
    // never exceeds 258, but never let a copied count point past them.
    if (m_receiveCount < 0 || m_receiveCount > FRAME_BUFFER_SIZE)
        resetReceiveState();
}

KrProtocolBase *KrProtocolBase::assign(KrProtocolBase *other)
{
    copyParserState(other);
    return this;
}

void KrProtocolBase::init()
{
    m_features.insert(0u, 0);
}

void KrProtocolBase::setReceivePackage(IReceivePackage *receiver)
{
    m_receiver = receiver;
}

int KrProtocolBase::protocolType() const
{
    return m_protocolType;
}

// ---------------------------------------------------------------------------
// Feature map

bool KrProtocolBase::hasFeature(uint id)
{
    return m_features.contains(id);
}

bool KrProtocolBase::addFeature(uint id)
{
    Q_UNUSED(id);
    return false;
}

bool KrProtocolBase::removeFeature(uint id)
{
    return m_features.remove(id) > 0;
}

quintptr KrProtocolBase::getFeatureData(uint id) const
{
    return m_features.value(id, 0);
}

bool KrProtocolBase::change2RealValue(const uchar *frame)
{
    Q_UNUSED(frame);
    return false;
}

// ---------------------------------------------------------------------------
// Buffer accessors. fromFrameBuffer == true means the last reassembled frame
// (m_frameBuffer, written only by the receive path), false the accumulator.

int KrProtocolBase::packageSize(bool fromFrameBuffer)
{
    const uchar *buf = fromFrameBuffer ? m_frameBuffer : m_receiveBuffer;
    return int(buf[2]) + 3;
}

int KrProtocolBase::packageBodySize(bool fromFrameBuffer)
{
    return packageSize(fromFrameBuffer) - 5;
}

uchar KrProtocolBase::frameNum(bool fromFrameBuffer)
{
    const uchar *area = (fromFrameBuffer ? m_frameBuffer : m_receiveBuffer) + 3;
    // B <= 253, kept signed so that L < 2 gives B < 0 (no 16-bit wrap).
    const int B = packageBodySize(fromFrameBuffer);
    auto n = [area](int p) { return int(area[p + 1]); };

    const int s0 = n(0) + 2;
    if (B <= s0 || B - s0 <= 2)
        return 1;
    int p = s0; // p < B - 2 <= 251: area[p + 1] lies inside the buffer
    if (B < p + n(p) + 2)
        return 1;
    if (n(p) == 0 && p > 245)
        return 1;
    int count = 1;
    for (;;) {
        ++count;
        const int next = p + n(p) + 2;
        if (next >= B || B - next <= 2)
            return uchar(count);
        p = next;
        if (p > 245 && n(p) == 0)
            return uchar(count);
    }
}

const uchar *KrProtocolBase::frameAt(uchar index, bool fromFrameBuffer)
{
    const uchar *area = (fromFrameBuffer ? m_frameBuffer : m_receiveBuffer) + 3;
    if (index == 0)
        return area;
    const int B = packageBodySize(fromFrameBuffer);
    const int s0 = int(area[1]) + 2;
    if (B <= s0)
        return nullptr;
    int rem = B - s0;
    if (rem <= 2)
        return nullptr;
    int p = s0; // invariant p + rem == B, rem > 2: every read lies in the area
    for (int i = 1; i < int(index); ++i) {
        const int size = int(area[p + 1]) + 2;
        if (rem <= size)
            return nullptr;
        rem -= size;
        if (rem <= 2)
            return nullptr;
        p += size;
    }
    return area + p;
}

bool KrProtocolBase::isCommand(const uchar *subframe, uchar id) const
{
    return subframe && subframe[0] == id;
}

uchar *KrProtocolBase::firstFrameData()
{
    return m_receiveBuffer + 5;
}

uchar *KrProtocolBase::receiveBuffer()
{
    return m_receiveBuffer;
}

void KrProtocolBase::addExtraData(bool ok)
{
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    quint64 v = quint64(ms);
    for (int i = 0; i < 8; ++i) {
        m_receiveBuffer[250 + i] = uchar(v & 0xFF);
        v >>= 8;
    }
    m_receiveBuffer[258] = ok ? uchar('O') : uchar(0);
    m_receiveBuffer[259] = ok ? uchar('K') : uchar(0);
}

bool KrProtocolBase::isHeaderDataChanged()
{
    return false;
}

// ---------------------------------------------------------------------------
// Builders: all write into the calling thread's build buffer (never into the
// received-frame buffer) and never beyond its 260 bytes. A payload that
// cannot fit (or a missing payload pointer with a non-zero length) builds
// nothing: nullptr and length 0. Source bytes may point into the build
// buffer itself (e.g. wrapping a subframe just built): they are staged first.

const uchar *KrProtocolBase::bundle0Data(uchar id, uchar &len)
{
    uchar *out = buildBuffer();
    out[0] = id;
    out[1] = 0;
    len = 2;
    return out;
}

const uchar *KrProtocolBase::bundle1Data(uchar id, uchar value, uchar &len)
{
    uchar *out = buildBuffer();
    out[0] = id;
    out[1] = 1;
    out[2] = value;
    len = 3;
    return out;
}

const uchar *KrProtocolBase::bundleData(uchar id, const uchar *data, uchar &len)
{
    const int n = len;
    // The returned length n + 2 is one byte.
    if (n + 2 > 255 || (n > 0 && !data)) {
        len = 0;
        return nullptr;
    }
    uchar *out = buildBuffer();
    if (n > 0)
        std::memmove(out + 2, data, size_t(n)); // data may alias the build buffer
    out[0] = id;
    out[1] = uchar(n);
    len = uchar(n + 2);
    return out;
}

const uchar *KrProtocolBase::bundleData(uchar id, const uchar *a, uchar na, const uchar *b, uchar &nb)
{
    const int la = na;
    const int lb = nb;
    const int n = la + lb;
    if (n + 2 > 255 || (la > 0 && !a) || (lb > 0 && !b)) {
        nb = 0;
        return nullptr;
    }
    uchar *out = buildBuffer();
    copyParts(out, 2, a, la, b, lb);
    out[0] = id;
    out[1] = uchar(n);
    nb = uchar(n + 2);
    return out;
}

const uchar *KrProtocolBase::packageData(ushort header, uchar id, const uchar *data, uchar &len)
{
    const int n = len;
    // Whole frame n + 7 <= 258 (L = n + 4 is one byte), and the length is
    // returned through a uchar: frames of 256..258 bytes could not be
    // reported, so n + 7 <= 255.
    if (n + 7 > kMaxBuiltFrame || (n > 0 && !data)) {
        len = 0;
        return nullptr;
    }
    uchar *out = buildBuffer();
    if (n > 0)
        std::memmove(out + 5, data, size_t(n));
    KrBytes::putU16(out, header);
    out[2] = uchar(n + 4);
    out[3] = id;
    out[4] = uchar(n);
    KrBytes::putU16(out + 5 + n, crc16(out, n + 5));
    len = uchar(n + 7);
    return out;
}

const uchar *KrProtocolBase::bundleData(const uchar *a, uchar na, const uchar *b, uchar &nb)
{
    const int la = na;
    const int lb = nb;
    const int body = la + lb;
    // Whole frame body + 5 <= 258 (L = body + 2 is one byte), and its
    // length returns through the uchar nb: body + 5 <= 255.
    if (body + 5 > kMaxBuiltFrame || (la > 0 && !a) || (lb > 0 && !b)) {
        nb = 0;
        return nullptr;
    }
    uchar *out = buildBuffer();
    copyParts(out, 3, a, la, b, lb);
    KrBytes::putU16(out, m_header);
    out[2] = uchar(body + 2);
    KrBytes::putU16(out + 3 + body, crc16(out, body + 3));
    nb = uchar(body + 5);
    return out;
}

// ---------------------------------------------------------------------------
// Receive side

bool KrProtocolBase::checkHeader(const uchar *p) const
{
    return p && KrBytes::getU16(p) == m_header;
}

bool KrProtocolBase::checkCRC(const uchar *frame, ushort len) const
{
    if (!frame || len < 5)
        return false;
    return crc16(frame, len - 2) == KrBytes::getU16(frame + len - 2);
}

bool KrProtocolBase::receiveData(const uchar *data, int len)
{
    if (len <= 0 || !data)
        return false;
    if (len > MAX_DELIVERY) {
        resetReceiveState();
        return false;
    }
    // Between calls at most 258 bytes are held (a partial frame); guard the
    // 520-byte accumulator anyway.
    if (m_receiveCount < 0 || m_receiveCount + len > RECEIVE_BUFFER_SIZE)
        resetReceiveState();
    std::memcpy(m_receiveBuffer + m_receiveCount, data, size_t(len));
    m_receiveCount += len;
    if (m_receiveCount <= 2) {
        m_headerFound = false;
        m_expectedLength = 0;
        return true;
    }
    return parsePackage();
}

// Reassembly, written as a loop (bounded stack). Complete frames are copied into
// m_frameBuffer, the received-frame buffer that no builder writes.
bool KrProtocolBase::parsePackage()
{
    uchar *A = m_receiveBuffer;
    for (;;) {
        int c = m_receiveCount;
        if (!m_headerFound) {
            if (c <= 1)
                return true;
            int at = -1;
            for (int i = 0; i <= c - 2; ++i) {
                if (checkHeader(A + i)) {
                    at = i;
                    break;
                }
            }
            if (at < 0) {
                // Keep the last byte: it may be the first half of a header.
                A[0] = A[c - 1];
                m_receiveCount = 1;
                return true;
            }
            if (at > 0) {
                c -= at;
                std::memmove(A, A + at, size_t(c));
                m_receiveCount = c;
                if (c == 2)
                    return true;
            }
            m_headerFound = true;
        }

        // c >= 2 here; when c < 3 the byte A[2] is not yet received, but then
        // c is below any expected length (>= 3) and we simply wait.
        const int expected = packageSize(false);
        m_expectedLength = ushort(expected);
        if (c < expected)
            return true;

        std::memcpy(m_frameBuffer, A, size_t(expected));
        const bool ok = checkCRC(m_frameBuffer, ushort(expected));
        if (ok) {
            // The receiver runs before the accumulator changes.
            if (m_receiver)
                m_receiver->onReceiveSuccess(m_frameBuffer, expected);
            // The loop goes on until fewer bytes than a frame remain, so the
            // accumulator never holds more than one partial frame between
            // deliveries; good frames behind a long one are never dropped.
            c -= expected;
            std::memmove(A, A + expected, size_t(c));
        } else {
            if (m_receiver)
                m_receiver->onReceiveFailure(m_frameBuffer, expected);
            // Drop only the two header bytes: a frame hidden behind a false
            // header is still found.
            c -= 2;
            std::memmove(A, A + 2, size_t(c));
        }
        m_receiveCount = c;
        m_headerFound = false;
        m_expectedLength = 0;
        if (c <= 1)
            return true;
    }
}

// ---------------------------------------------------------------------------
// Static walkers. The unbounded versions keep the exact historic 8-bit
// algorithms (the caller must hold the whole 260-byte frame buffer); the
// bounded versions never read outside the bytes the caller holds.

uchar KrProtocolBase::getFrameNum(const uchar *frame)
{
    if (!frame)
        return 0;
    const uchar *area = frame + 3;
    auto n = [area](uchar p) { return area[int(p) + 1]; };
    const uchar B = uchar(frame[2] - 2);
    uchar count = 1;
    const uchar s0 = uchar(n(0) + 2);
    if (B < s0)
        return 1;
    uchar rem = uchar(B - s0);
    uchar p = s0;
    while (rem > 2) {
        const uchar size = uchar(n(p) + 2);
        if (size == 0)
            break;
        ++count;
        if (rem < size)
            break;
        rem = uchar(rem - size);
        p = uchar(p + size);
    }
    return count;
}

const uchar *KrProtocolBase::getFrameAt(const uchar *frame, uchar index, uchar &len)
{
    if (!frame)
        return nullptr;
    const uchar *area = frame + 3;
    if (index == 0) {
        len = area[1];
        return area;
    }
    const int B = uchar(frame[2] - 2);
    len = area[1];
    int p = int(area[1]) + 2;
    uchar i = 1;
    for (;;) {
        if (p >= B)
            return nullptr;
        const uchar size = uchar(area[p + 1] + 2);
        len = size;
        if (size == 0)
            return nullptr;
        if (i == index)
            return area + p;
        p += size;
        ++i;
    }
}

namespace {
// End (exclusive frame offset) of the subframe area that is both declared by
// L and actually held by the caller: min(L + 1, frameLen - 2). Returns -1
// when the caller does not even hold the length byte.
inline int boundedAreaEnd(const uchar *frame, int frameLen)
{
    if (!frame || frameLen < 3)
        return -1;
    const int declared = int(frame[2]) + 1; // 3 + (L - 2)
    return qMin(declared, frameLen - 2);
}
} // namespace

uchar KrProtocolBase::getFrameNum(const uchar *frame, int frameLen)
{
    if (frameLen <= 0)
        return getFrameNum(frame);
    const int end = boundedAreaEnd(frame, frameLen);
    if (end < 0)
        return 0;
    int count = 0;
    int off = 3;
    while (off + 2 <= end) {
        const int n = frame[off + 1];
        if (n == 254)
            break; // n = 254 ends every walk
        if (off + n + 2 > end)
            break; // claims more bytes than the frame holds: dropped
        ++count;
        off += n + 2;
    }
    return uchar(count);
}

const uchar *KrProtocolBase::getFrameAt(const uchar *frame, int frameLen, uchar index, uchar &len)
{
    if (frameLen <= 0)
        return getFrameAt(frame, index, len);
    const int end = boundedAreaEnd(frame, frameLen);
    if (end < 0)
        return nullptr;
    int off = 3;
    int i = 0;
    while (off + 2 <= end) {
        const int n = frame[off + 1];
        if (n == 254 || off + n + 2 > end)
            return nullptr;
        if (i == int(index)) {
            len = uchar(index == 0 ? n : n + 2);
            return frame + off;
        }
        off += n + 2;
        ++i;
    }
    return nullptr;
}

uchar KrProtocolBase::getFrameSize(const uchar *subframe)
{
    return subframe ? subframe[1] : uchar(0);
}

const uchar *KrProtocolBase::cmdFrame(const uchar *frame, uchar &len)
{
    if (!frame)
        return nullptr;
    const uchar n = frame[4];
    len = uchar(uchar(frame[2] - 2) - uchar(n + 2));
    return len != 0 ? frame + 3 + int(n) + 2 : nullptr;
}

const uchar *KrProtocolBase::allFrames(const uchar *frame, uchar &len)
{
    if (!frame)
        return nullptr;
    len = uchar(frame[2] - 2);
    return frame + 3;
}

ushort KrProtocolBase::CRCCITT(const uchar *data, ushort len)
{
    if (!data)
        return 0xFFFF;
    return crc16(data, len);
}
