#ifndef MESSAGERING_H
#define MESSAGERING_H

#include <QtCore/QByteArray>
#include <QtCore/QMutex>

// The looper's outbound queue: 10 slots of up to 149 bytes, one slot always
// free, so at most 9 messages wait. A push into a full ring drops the oldest
// message. Every operation takes the ring's own mutex, so pages, the
// background sync thread and the looper's send tick use it from any thread.
//
// A message that does not fit a slot (empty or longer than MaxMessage) is
// refused and counted; nothing is ever written outside a slot. pop() copies
// the message out under the mutex, so a later push cannot change it while
// the caller frames it.
class MessageRing
{
public:
    enum : int { SlotCount = 10, MaxMessage = 149 };

    MessageRing();

    // False (and counted in refusedCount()) when len is not 1..MaxMessage.
    bool push(const uchar *data, qint16 len);
    bool push(const QByteArray &message);

    // Copies the oldest message into dst (which holds dstSize bytes) and
    // removes it. Returns its length, 0 when the ring is empty. A dst too
    // small for the message leaves the ring unchanged and returns -1.
    int pop(uchar *dst, int dstSize);
    // The oldest message as a copy; empty when the ring is empty.
    QByteArray pop();

    void clear();

    int count() const;
    bool isEmpty() const { return count() == 0; }
    // Messages dropped because the ring was full, and pushes refused.
    int droppedCount() const;
    int refusedCount() const;

private:
    Q_DISABLE_COPY(MessageRing)

    uchar m_slots[SlotCount][MaxMessage + 1];
    int m_readIndex;
    int m_writeIndex;
    int m_dropped;
    int m_refused;
    mutable QMutex m_mutex;
};

#endif // MESSAGERING_H
