#include "krprotocolbase.h"
#include "telemetrybase.h"
#include "krbytes.h"
#include "krcrc16.h"

#include <QtCore/QDateTime>

#include <cstring>

const QString KrProtocolBase::PROT_TYPE = QStringLiteral("KrProtocolBase");
const int KrProtocolBase::PROTOCOLTYPE = 0;

namespace {

inline ushort crc16(const uchar *data, int len)
{
    return KrCrc16::compute(data, len);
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

namespace {
// First position i in [0, c - 2] where `proto` sees its header, or -1. Only
// positions holding the header's first byte are offered to checkHeader().
int findHeader(const KrProtocolBase &proto, const uchar *d, int c)
{
    const uchar first = uchar(proto.header() & 0xFF);
    const uchar *p = d;
    const uchar *const end = d + c - 1; // a header start needs a byte behind it
    if (p < end && *p == first && proto.checkHeader(p))
        return 0; // the usual case: the next frame follows at once
    while (p < end) {
        p = static_cast<const uchar *>(std::memchr(p, first, size_t(end - p)));
        if (!p)
            return -1;
        if (proto.checkHeader(p))
            return int(p - d);
        ++p;
    }
    return -1;
}
} // namespace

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
    if (m_receiveCount + len <= 2) {
        std::memmove(m_receiveBuffer + m_receiveCount, data, size_t(len));
        m_receiveCount += len;
        m_headerFound = false;
        m_expectedLength = 0;
        return true;
    }
    reassemble(data, len);
    return true;
}

bool KrProtocolBase::parsePackage()
{
    if (m_receiveCount < 0 || m_receiveCount > RECEIVE_BUFFER_SIZE)
        resetReceiveState();
    reassemble(nullptr, 0);
    return true;
}

// First stream position i in [from, total - 2] where a header starts; the
// stream is the `held` accumulator bytes followed by `data`.
int KrProtocolBase::scanHeader(const uchar *data, int held, int from, int total) const
{
    const uchar first = uchar(m_header & 0xFF);
    int i = from;
    for (; i < held && i <= total - 2; ++i) {
        if (m_receiveBuffer[i] != first)
            continue;
        if (i + 1 < held) {
            if (checkHeader(m_receiveBuffer + i))
                return i;
        } else {
            const uchar pair[2] = {m_receiveBuffer[i], data[0]};
            if (checkHeader(pair))
                return i;
        }
    }
    if (i > total - 2)
        return -1;
    const int at = findHeader(*this, data + (i - held), total - i);
    return at < 0 ? -1 : i + at;
}

// Moves the stream bytes from position s on to the head of the accumulator:
// what is kept for the next delivery.
void KrProtocolBase::keepFrom(const uchar *data, int held, int total, int s)
{
    if (s < held) {
        std::memmove(m_receiveBuffer, m_receiveBuffer + s, size_t(held - s));
        if (total > held)
            std::memmove(m_receiveBuffer + held - s, data, size_t(total - held));
    } else if (total > s) {
        std::memmove(m_receiveBuffer, data + (s - held), size_t(total - s));
    }
    m_receiveCount = total - s;
}

// Reassembly over the stream made of the bytes held in the accumulator and
// the `len` bytes of the delivery, written as a loop (bounded stack). The
// delivery is read where it lies: only a frame is brought to the head of the
// accumulator (completing one split across deliveries, or copied whole from
// the delivery) and into m_frameBuffer, the received-frame buffer that no
// builder writes, before it is checked and reported. The receiver thus sees
// both buffers holding the frame, and only what is left over is kept: the
// tail of a partial frame, or the last byte when no header was found.
void KrProtocolBase::reassemble(const uchar *data, int len)
{
    uchar *const A = m_receiveBuffer;
    int held = m_receiveCount;
    int total = held + len;
    int s = 0; // first stream byte not yet consumed
    auto byteAt = [&](int i) { return i < held ? A[i] : data[i - held]; };
    for (;;) {
        int c = total - s;
        if (!m_headerFound) {
            if (c <= 1) {
                keepFrom(data, held, total, s);
                return;
            }
            // Usually the next frame follows at once.
            const int at = s >= held && checkHeader(data + (s - held)) ? s
                                                                       : scanHeader(data, held, s, total);
            if (at < 0) {
                // Keep the last byte: it may be the first half of a header.
                A[0] = byteAt(total - 1);
                m_receiveCount = 1;
                return;
            }
            if (at > s) {
                s = at;
                c = total - s;
                if (c == 2) {
                    keepFrom(data, held, total, s);
                    return;
                }
            }
            m_headerFound = true;
        }

        // A header at stream position s; its length byte may not be here
        // yet, and then we simply wait.
        if (c < 3) {
            keepFrom(data, held, total, s);
            m_expectedLength = ushort(packageSize(false));
            return;
        }
        const int expected = int(byteAt(s + 2)) + 3;
        m_expectedLength = ushort(expected);
        if (c < expected) {
            keepFrom(data, held, total, s);
            return;
        }

        if (s < held) {
            // The frame begins among the held bytes: bring those to the head,
            // then complete the frame from the delivery.
            if (s > 0) {
                std::memmove(A, A + s, size_t(held - s));
                held -= s;
                total -= s;
                s = 0;
            }
            if (expected > held)
                std::memmove(A + held, data, size_t(expected - held));
        } else {
            std::memmove(A, data + (s - held), size_t(expected));
        }
        // The whole buffer in one fixed-size copy: cheaper than a copy whose
        // length changes from frame to frame. Bytes behind the frame mean
        // nothing in either buffer.
        static_assert(int(FRAME_BUFFER_SIZE) <= int(RECEIVE_BUFFER_SIZE), "frame buffer fits the accumulator");
        std::memcpy(m_frameBuffer, A, FRAME_BUFFER_SIZE);
        m_receiveCount = expected;
        const bool ok = checkCRC(m_frameBuffer, ushort(expected));
        if (m_receiver) {
            if (ok)
                m_receiver->onReceiveSuccess(m_frameBuffer, expected);
            else
                m_receiver->onReceiveFailure(m_frameBuffer, expected);
        }
        // A good frame is consumed whole; a bad one drops only its two header
        // bytes, so a frame hidden behind a false header is still found. The
        // loop goes on until fewer bytes than a frame remain: good frames
        // behind a long one are never dropped.
        s += ok ? expected : 2;
        m_headerFound = false;
        m_expectedLength = 0;
        if (total - s <= 1) {
            keepFrom(data, held, total, s);
            return;
        }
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
