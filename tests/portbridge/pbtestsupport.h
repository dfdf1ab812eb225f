#ifndef PBTESTSUPPORT_H
#define PBTESTSUPPORT_H

// Helpers shared by the link controller suites: a minimal flight-controller
// protocol (header AB 0E) that records the size of every delivery, a sink
// that copies every frame a controller announces, and a subframe builder.
// Frames are built with the shared wire helpers.

#include "krbasectrl.h"
#include "krprotocolbase.h"
#include "wiretestsupport.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QVector>

class CountingProtocol : public wiretest::ConcreteProtocol<CountingProtocol>
{
public:
    bool receiveData(const uchar *data, int len) override
    {
        deliveries.append(len);
        return KrProtocolBase::receiveData(data, len);
    }

    QVector<int> deliveries;
};

struct ReceivedFrame
{
    QByteArray bytes;
    bool ok;
};

// Copies each announced frame inside the (direct) signal delivery.
class FrameSink : public QObject
{
    Q_OBJECT
public:
    explicit FrameSink(KrBaseCtrl *ctrl)
    {
        connect(ctrl, &KrBaseCtrl::receiveData, this, &FrameSink::onFrame, Qt::DirectConnection);
    }

    QList<ReceivedFrame> frames;

    QList<QByteArray> goodFrames() const
    {
        QList<QByteArray> out;
        for (const ReceivedFrame &f : frames)
            if (f.ok)
                out.append(f.bytes);
        return out;
    }

signals:
    void frameArrived();

private slots:
    void onFrame(const tdu1 *frame, bool ok)
    {
        frames.append({wiretest::bytes(frame, frame[2] + 3), ok});
        emit frameArrived();
    }
};

// One subframe [id][n][payload], the payload a counting pattern from `seed`.
inline QByteArray makeSubframe(uchar id, int n, uchar seed = 0)
{
    return wiretest::sub(id, wiretest::seq(n, seed));
}

#endif // PBTESTSUPPORT_H
