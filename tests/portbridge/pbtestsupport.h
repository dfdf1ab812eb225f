#ifndef PBTESTSUPPORT_H
#define PBTESTSUPPORT_H

// Helpers shared by the link controller suites: a minimal flight-controller
// protocol (header AB 0E) that records the size of every delivery, a sink
// that copies every frame a controller announces, and a frame builder.

#include "krbasectrl.h"
#include "krprotocolbase.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QVector>

class TestProtocol : public KrProtocolBase
{
public:
    TestProtocol() { m_header = 0x0EAB; }
    KrProtocolBase *clone() override { return new TestProtocol; }
    QString getOutputString() const override { return QStringLiteral("TestProtocol"); }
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
        frames.append({QByteArray(reinterpret_cast<const char *>(frame), frame[2] + 3), ok});
        emit frameArrived();
    }
};

// A whole frame with header AB 0E around the given subframe bytes.
inline QByteArray makeFrame(const QByteArray &subframes)
{
    QByteArray f;
    f.append(char(0xAB)).append(char(0x0E)).append(char(subframes.size() + 2)).append(subframes);
    const ushort crc = KrProtocolBase::CRCCITT(reinterpret_cast<const uchar *>(f.constData()),
                                               ushort(f.size()));
    f.append(char(crc & 0xFF)).append(char(crc >> 8));
    return f;
}

// One subframe [id][n][payload], the payload a counting pattern from `seed`.
inline QByteArray makeSubframe(uchar id, int n, uchar seed = 0)
{
    QByteArray s;
    s.append(char(id)).append(char(n));
    for (int i = 0; i < n; ++i)
        s.append(char(uchar(seed + i)));
    return s;
}

#endif // PBTESTSUPPORT_H
