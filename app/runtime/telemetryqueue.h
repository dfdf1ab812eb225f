#ifndef TELEMETRYQUEUE_H
#define TELEMETRYQUEUE_H

#include <QtCore/QByteArray>
#include <QtCore/QMutex>

// Hands received packages from the looper thread to the consumer's thread:
// a fixed ring of fixed-size slots under a mutex. It holds at most
// capacity - 1 packages; a push into a full queue drops the oldest.
//
// Each slot keeps the package's true length (up to the item size, so a
// 258-byte frame fits a 260-byte slot and a 256-byte package is not mistaken
// for an empty one). A package larger than the item size, or empty, is
// refused and counted; nothing is written outside a slot. pop() copies the
// package out under the mutex, so the consumer parses bytes that a later
// push cannot change.
//
// A package may carry a tag of its consumer's (what the looper said of it,
// say), given back with it by pop(); 0 when none was given.
//
// Owners size the queue once with resize() before any push.
class TelemetryQueue
{
public:
    TelemetryQueue();
    TelemetryQueue(quint16 itemSize, quint16 capacity);
    virtual ~TelemetryQueue();

    // Package form. Nothing happens when both values equal the current ones;
    // a capacity of 0 keeps the current capacity. The queue starts empty.
    void resize(quint16 itemSize, quint16 capacity);

    // False (and counted) when len is 0 or larger than the item size, or the
    // queue has no room allocated.
    bool push(const uchar *data, quint16 len, quint32 tag = 0);
    bool push(const QByteArray &package);

    // The oldest package as a copy, and its tag; empty when there is none.
    QByteArray pop(quint32 *tag = nullptr);
    // Copies the oldest package into dst; returns its length, 0 when empty,
    // -1 (queue unchanged) when dst is too small.
    int pop(uchar *dst, int dstSize);

    void clear();
    // Every queued package's tag becomes 0 (what the looper said of them no
    // longer holds); the packages stay.
    void clearTags();

    // Record form: slots of exactly recordSize bytes without a length; the
    // last two bytes of each record are "OK" for a good package, else zero.
    void resizeRecords(quint16 capacity, quint16 recordSize);
    // False (and counted) when the data does not fit in front of the flag.
    bool pushRecord(const uchar *data, quint16 len, bool ok);
    // The oldest record (recordSize bytes); frameLength, when given, receives
    // the length its frame's own length byte names (byte 2 + 3), bounded by
    // the record. Empty when there is none.
    QByteArray popRecord(int *frameLength = nullptr);

    quint16 itemSize() const { return m_itemSize; }
    quint16 capacity() const { return m_capacity; }
    int count() const;
    int droppedCount() const;
    int refusedCount() const;

private:
    Q_DISABLE_COPY(TelemetryQueue)

    // A package slot: its length, its tag, the package.
    enum : int { LengthBytes = 2, TagBytes = 4, HeaderBytes = LengthBytes + TagBytes };

    void allocate(int slotSize);
    uchar *slotAt(int index) const { return m_buffer + index * m_slotSize; }
    void advanceWrite();

    quint16 m_itemSize;
    quint16 m_capacity;
    uchar *m_buffer;
    int m_slotSize;
    bool m_records;
    int m_readIndex;
    int m_writeIndex;
    int m_dropped;
    int m_refused;
    mutable QMutex m_mutex;
};

#endif // TELEMETRYQUEUE_H
