/*
 * Implements the ring under one mutex: a single heap buffer of capacity slots, read and write
 * indices chasing each other, and counters of dropped and refused pushes. The last resize call
 * picks the form: package slots with a 6-byte head (length, then tag) before item-size bytes, or
 * bare record slots of the record size. Each push and pop checks the form and refuses or returns
 * empty for the other. Reallocating resets both indices, so a resize that does not return early
 * discards queued data.
 */
#include "telemetryqueue.h"

#include "krbytes.h"

#include <QtCore/QMutexLocker>

#include <cstring>

// No buffer exists until a resize, so pushes are refused and counted until then.
TelemetryQueue::TelemetryQueue()
    : m_itemSize(0), m_capacity(10), m_buffer(nullptr), m_slotSize(0), m_records(false),
      m_readIndex(0), m_writeIndex(0), m_dropped(0), m_refused(0)
{
}

TelemetryQueue::TelemetryQueue(quint16 itemSize, quint16 capacity)
    : TelemetryQueue()
{
    resize(itemSize, capacity);
}

TelemetryQueue::~TelemetryQueue()
{
    delete[] m_buffer;
}

void TelemetryQueue::allocate(int slotSize)
{
    delete[] m_buffer;
    m_slotSize = slotSize;
    // The trailing () zero-fills the buffer. For example, capacity 10 with item size 260 gives
    // 266-byte slots, 2660 bytes in all.
    m_buffer = new uchar[size_t(m_capacity) * size_t(m_slotSize)]();
    m_readIndex = 0;
    m_writeIndex = 0;
}

void TelemetryQueue::resize(quint16 itemSize, quint16 capacity)
{
    QMutexLocker lock(&m_mutex);
    // Same form and sizes: returns early and keeps the queued packages.
    if (!m_records && m_buffer && itemSize == m_itemSize && capacity == m_capacity)
        return;
    m_records = false;
    m_itemSize = itemSize;
    if (capacity != 0)
        m_capacity = capacity;
    allocate(HeaderBytes + m_itemSize);
}

void TelemetryQueue::resizeRecords(quint16 capacity, quint16 recordSize)
{
    QMutexLocker lock(&m_mutex);
    if (m_records && m_buffer && recordSize == m_itemSize && capacity == m_capacity)
        return;
    m_records = true;
    m_itemSize = recordSize;
    if (capacity != 0)
        m_capacity = capacity;
    allocate(m_itemSize);
}

void TelemetryQueue::advanceWrite()
{
    // When the write index catches the read index, the oldest entry is dropped. One slot always
    // stays empty, so equal indices mean empty, and capacity 10 holds 9 entries.
    m_writeIndex = (m_writeIndex + 1) % m_capacity;
    if (m_writeIndex == m_readIndex) {
        m_readIndex = (m_readIndex + 1) % m_capacity;
        ++m_dropped;
    }
}

bool TelemetryQueue::push(const uchar *data, quint16 len, quint32 tag)
{
    QMutexLocker lock(&m_mutex);
    // A capacity of 1 would drop every push at once, because advancing leaves both indices at 0.
    if (m_records || !m_buffer || !data || len == 0 || len > m_itemSize || m_capacity < 2) {
        ++m_refused;
        return false;
    }
    uchar *slot = slotAt(m_writeIndex);
    // Head layout: length at offset 0, tag at offset 2, package at offset 6.
    KrBytes::putU16(slot, len);
    KrBytes::putU32(slot + LengthBytes, tag);
    std::memcpy(slot + HeaderBytes, data, len);
    advanceWrite();
    return true;
}

bool TelemetryQueue::push(const QByteArray &package)
{
    // A length above 65535 cannot be stored in the 16-bit head. This overload refuses it itself,
    // so it counts the refusal under its own lock.
    if (package.size() > 0xFFFF) {
        QMutexLocker lock(&m_mutex);
        ++m_refused;
        return false;
    }
    return push(reinterpret_cast<const uchar *>(package.constData()), quint16(package.size()));
}

int TelemetryQueue::pop(uchar *dst, int dstSize)
{
    QMutexLocker lock(&m_mutex);
    if (m_records || !m_buffer || m_readIndex == m_writeIndex)
        return 0;
    const uchar *slot = slotAt(m_readIndex);
    const int len = KrBytes::getU16(slot);
    // The read index is not advanced, so the package stays for a retry with a larger buffer.
    if (!dst || dstSize < len)
        return -1;
    std::memcpy(dst, slot + HeaderBytes, size_t(len));
    m_readIndex = (m_readIndex + 1) % m_capacity;
    return len;
}

QByteArray TelemetryQueue::pop(quint32 *tag)
{
    QMutexLocker lock(&m_mutex);
    // The tag is zeroed first, so an empty queue reports tag 0.
    if (tag)
        *tag = 0;
    if (m_records || !m_buffer || m_readIndex == m_writeIndex)
        return QByteArray();
    const uchar *slot = slotAt(m_readIndex);
    const int len = KrBytes::getU16(slot);
    if (tag)
        *tag = KrBytes::getU32(slot + LengthBytes);
    // Copied while locked, so a later push cannot change the returned bytes.
    QByteArray package(reinterpret_cast<const char *>(slot + HeaderBytes), len);
    m_readIndex = (m_readIndex + 1) % m_capacity;
    return package;
}

bool TelemetryQueue::pushRecord(const uchar *data, quint16 len, bool ok)
{
    QMutexLocker lock(&m_mutex);
    // The data must leave the last two bytes free for the flag.
    if (!m_records || !m_buffer || !data || m_itemSize < 2 || len > m_itemSize - 2
        || m_capacity < 2) {
        ++m_refused;
        return false;
    }
    uchar *slot = slotAt(m_writeIndex);
    // Clearing the whole slot removes an older record's bytes and flag, so a bad record ends in
    // zeros.
    std::memset(slot, 0, size_t(m_slotSize));
    std::memcpy(slot, data, len);
    if (ok) {
        slot[m_itemSize - 2] = 'O';
        slot[m_itemSize - 1] = 'K';
    }
    advanceWrite();
    return true;
}

QByteArray TelemetryQueue::popRecord(int *frameLength)
{
    QMutexLocker lock(&m_mutex);
    if (frameLength)
        *frameLength = 0;
    if (!m_records || !m_buffer || m_readIndex == m_writeIndex)
        return QByteArray();
    const uchar *slot = slotAt(m_readIndex);
    // The whole slot is returned, flag bytes included.
    QByteArray record(reinterpret_cast<const char *>(slot), m_slotSize);
    if (frameLength && m_itemSize >= 3)
        *frameLength = qMin(int(slot[2]) + 3, int(m_itemSize) - 2);
    m_readIndex = (m_readIndex + 1) % m_capacity;
    return record;
}

void TelemetryQueue::clear()
{
    QMutexLocker lock(&m_mutex);
    // Nothing is freed or zeroed, and the dropped and refused counters stay.
    m_readIndex = 0;
    m_writeIndex = 0;
}

void TelemetryQueue::clearTags()
{
    QMutexLocker lock(&m_mutex);
    // Record slots carry no tag.
    if (m_records || !m_capacity)
        return;
    // Only slots between read and write hold packages; the walk wraps modulo capacity.
    for (int i = m_readIndex; i != m_writeIndex; i = (i + 1) % m_capacity)
        std::memset(slotAt(i) + LengthBytes, 0, TagBytes);
}

int TelemetryQueue::count() const
{
    QMutexLocker lock(&m_mutex);
    if (!m_capacity)
        return 0;
    // Capacity 10, write 2, read 8 gives (2 - 8 + 10) % 10 = 4.
    return (m_writeIndex - m_readIndex + m_capacity) % m_capacity;
}

int TelemetryQueue::droppedCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_dropped;
}

int TelemetryQueue::refusedCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_refused;
}
