#include "simframelink.h"

#include "krbytes.h"

#include <cstring>

SimFrameLink::SimFrameLink()
{
    m_header = Header;
    setReceivePackage(this);
}

SimFrameLink::~SimFrameLink() = default;

KrProtocolBase *SimFrameLink::clone()
{
    return new SimFrameLink;
}

QString SimFrameLink::getOutputString() const
{
    return QStringLiteral("gncsim frame link");
}

QByteArray SimFrameLink::wrap(const QByteArray &subframes)
{
    // Framed here: the wire library's frame builder reports the frame length
    // in one byte and so cannot build the 256- to 258-byte frames a full
    // subframe area makes, which the controller does send.
    if (subframes.size() > MaxSubframeArea)
        return QByteArray();
    const int body = subframes.size();
    QByteArray frame(body + 5, '\0');
    auto *out = reinterpret_cast<uchar *>(frame.data());
    KrBytes::putU16(out, m_header);
    out[2] = uchar(body + 2);
    if (body > 0)
        std::memcpy(out + 3, subframes.constData(), size_t(body));
    KrBytes::putU16(out + 3 + body, CRCCITT(out, ushort(body + 3)));
    return frame;
}

QList<QByteArray> SimFrameLink::feed(const QByteArray &bytes)
{
    m_pending.clear();
    const uchar *p = reinterpret_cast<const uchar *>(bytes.constData());
    int left = bytes.size();
    while (left > 0) {
        const int chunk = qMin(left, int(MAX_DELIVERY));
        receiveData(p, chunk);
        p += chunk;
        left -= chunk;
    }
    QList<QByteArray> frames;
    frames.swap(m_pending);
    return frames;
}

bool SimFrameLink::isValidFrame(const QByteArray &frame)
{
    const int size = frame.size();
    if (size < MIN_FRAME_SIZE || size > MAX_FRAME_SIZE)
        return false;
    const uchar *f = reinterpret_cast<const uchar *>(frame.constData());
    if (f[0] != (Header & 0xFF) || f[1] != (Header >> 8))
        return false;
    if (int(f[2]) + 3 != size)
        return false;
    const ushort crc = KrBytes::getU16(f + size - 2);
    return CRCCITT(f, ushort(size - 2)) == crc;
}

QList<QByteArray> SimFrameLink::subframes(const QByteArray &frame)
{
    QList<QByteArray> out;
    if (!isValidFrame(frame))
        return out;
    const uchar *f = reinterpret_cast<const uchar *>(frame.constData());
    const int count = getFrameNum(f, frame.size());
    for (int i = 0; i < count; ++i) {
        uchar len = 0;
        const uchar *sub = getFrameAt(f, frame.size(), uchar(i), len);
        if (!sub)
            break;
        // The walker reports the payload length for index 0 and the whole
        // subframe length for the others; byte 1 is the payload length.
        out.append(QByteArray(reinterpret_cast<const char *>(sub), int(sub[1]) + 2));
    }
    return out;
}

void SimFrameLink::onReceiveSuccess(const uchar *frame, int len)
{
    if (frame && len > 0)
        m_pending.append(QByteArray(reinterpret_cast<const char *>(frame), len));
}

void SimFrameLink::onReceiveFailure(const uchar *, int)
{
    ++m_bad;
}
