/*
 * Engine variant of KrProtocolBase. The constructor sets its protocol type and header, clone
 * copies another instance's state through assign, and getOutputString formats the engine record
 * found in the receive buffer as one comma-separated line.
 */
#include "krengineprotocol.h"

#include <cstring>

const QString KrEngineProtocol::PROT_TYPE = QStringLiteral("KrEngineProtocol");
const int KrEngineProtocol::PROTOCOLTYPE = 4;

namespace {
template <typename T>
T readAt(const uchar *p)
{
    T v;
    std::memcpy(&v, p, sizeof(T)); // little-endian host, unaligned-safe
    return v;
}
} // namespace

KrEngineProtocol::KrEngineProtocol()
{
    m_protocolType = PROTOCOLTYPE;
    m_header = ENGINE_HEADER;
}

KrEngineProtocol::~KrEngineProtocol() = default;

KrProtocolBase *KrEngineProtocol::clone()
{
    // A fresh instance starts from the constructor's type and header; assign then copies this
    // object's state over it.
    auto *copy = new KrEngineProtocol();
    copy->assign(this);
    return copy;
}

bool KrEngineProtocol::isHeaderDataChanged()
{
    return m_header == ENGINE_HEADER;
}

QString KrEngineProtocol::getOutputString() const
{
    // Engine record: payload of the first subframe, accumulator offset 5.
    const uchar *r = m_receiveBuffer + 5;
    // Reads floats at 0, 4, 12 and 16, an int32 at 8, and doubles at 20 and 28. The record spans
    // 36 bytes from offset 5, so the receive buffer must hold at least 41 bytes.
    return QString::asprintf("%.03f, %.03f, %d, %.03f, %.03f, %.03f, %.03f\n",
                             double(readAt<float>(r + 0)), double(readAt<float>(r + 4)),
                             int(readAt<qint32>(r + 8)), double(readAt<float>(r + 12)),
                             double(readAt<float>(r + 16)), readAt<double>(r + 20),
                             readAt<double>(r + 28));
}
