/*
 * Stores each message in a fixed slot: a length byte followed by the bytes. push writes at
 * m_writeIndex and pop reads at m_readIndex, both wrapping modulo SlotCount; equal indices mean
 * empty.
 */
#include "messagering.h"

#include <QtCore/QMutexLocker>

#include <cstring>

MessageRing::MessageRing()
    : m_readIndex(0), m_writeIndex(0), m_dropped(0), m_refused(0)
{
    std::memset(m_slots, 0, sizeof m_slots);
}

bool MessageRing::push(const uchar *data, qint16 len)
{
    QMutexLocker lock(&m_mutex);
    if (!data || len <= 0 || len > MaxMessage) {
        ++m_refused;
        return false;
    }
    uchar *slot = m_slots[m_writeIndex];
    slot[0] = uchar(len);
    std::memcpy(slot + 1, data, size_t(len));
    m_writeIndex = (m_writeIndex + 1) % SlotCount;
    // When the writer catches the reader, the oldest message is dropped. With 9 waiting, a tenth
    // push leaves the count at 9.
    if (m_writeIndex == m_readIndex) {
        m_readIndex = (m_readIndex + 1) % SlotCount;
        ++m_dropped;
    }
    return true;
}

bool MessageRing::push(const QByteArray &message)
{
    // The size is checked before the qint16 cast, so a very large array cannot wrap into a valid
    // length.
    if (message.size() > MaxMessage) {
        QMutexLocker lock(&m_mutex);
        ++m_refused;
        return false;
    }
    return push(reinterpret_cast<const uchar *>(message.constData()), qint16(message.size()));
}

int MessageRing::pop(uchar *dst, int dstSize)
{
    QMutexLocker lock(&m_mutex);
    if (m_readIndex == m_writeIndex)
        return 0;
    const uchar *slot = m_slots[m_readIndex];
    const int len = slot[0];
    // The read index stays put, so the message can still be popped into a larger buffer.
    if (!dst || dstSize < len)
        return -1;
    std::memcpy(dst, slot + 1, size_t(len));
    m_readIndex = (m_readIndex + 1) % SlotCount;
    return len;
}

QByteArray MessageRing::pop()
{
    uchar buffer[MaxMessage];
    const int len = pop(buffer, int(sizeof buffer));
    return len > 0 ? QByteArray(reinterpret_cast<const char *>(buffer), len) : QByteArray();
}

void MessageRing::clear()
{
    QMutexLocker lock(&m_mutex);
    // The dropped and refused counters are kept.
    m_readIndex = 0;
    m_writeIndex = 0;
    std::memset(m_slots, 0, sizeof m_slots);
}

int MessageRing::count() const
{
    QMutexLocker lock(&m_mutex);
    // Adding SlotCount keeps the result non-negative: write 2, read 7 gives (2 - 7 + 10) % 10 = 5.
    return (m_writeIndex - m_readIndex + SlotCount) % SlotCount;
}

int MessageRing::droppedCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_dropped;
}

int MessageRing::refusedCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_refused;
}
