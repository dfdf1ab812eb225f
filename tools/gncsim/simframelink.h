#ifndef SIMFRAMELINK_H
#define SIMFRAMELINK_H

#include <QtCore/QByteArray>
#include <QtCore/QList>

#include "krprotocolbase.h"

// The flight-controller frame format (header AB 0E) on the simulator's side,
// on top of the wire library: wraps subframes into whole frames and
// reassembles whole frames from a byte stream, CRC checked.
class SimFrameLink : public KrProtocolBase, private IReceivePackage
{
public:
    enum : ushort { Header = 0x0EAB };
    enum : int { MaxSubframeArea = MAX_FRAME_SIZE - 5 };

    SimFrameLink();
    ~SimFrameLink() override;

    KrProtocolBase *clone() override;
    QString getOutputString() const override;

    // One whole frame around the given subframe bytes; empty when they do not
    // fit the 253-byte subframe area.
    QByteArray wrap(const QByteArray &subframes);

    // Feeds link bytes (any amount, split into deliveries the reassembly
    // accepts) and returns the good frames completed by them; frames with a
    // bad CRC are counted only.
    QList<QByteArray> feed(const QByteArray &bytes);
    int badFrames() const { return m_bad; }

    // Checks one whole frame: header, length byte against the size, CRC.
    static bool isValidFrame(const QByteArray &frame);
    // The subframes of a valid whole frame, walked within its own bytes.
    static QList<QByteArray> subframes(const QByteArray &frame);

private:
    void onReceiveSuccess(const uchar *frame, int len) override;
    void onReceiveFailure(const uchar *frame, int len) override;

    QList<QByteArray> m_pending;
    int m_bad = 0;
};

#endif // SIMFRAMELINK_H
