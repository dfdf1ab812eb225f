#ifndef TELEMETRYWIDGET_H
#define TELEMETRYWIDGET_H

#include "imsghandler.h"
#include "krprivatewidget.h"

#include <QtCore/QMutex>
#include <QtCore/QPair>
#include <QtCore/QVector>
#include <QtCore/QString>

class MsgLooper;
class OVFcsProtocolBase;

// Base of the live telemetry pages (one per vehicle type, built once by the
// main window).
//
// In the looper thread onReceive() looks at every received package and parks
// the first subframe the page can decode (a telemetry or airborne-data id of
// the protocol at a length the page has a decoder for) in a one-subframe
// slot; in the GUI thread onReceiverTelemetry() hands the slot's content to
// handleTelemetry(). The slot keeps the newest subframe only: under load a
// subframe may be skipped, never torn.
//
// It also turns the controller's flight-state codes into the four texts the
// pages show (modeText() and friends, translation context "TelemetryWidget").
class TelemetryWidget : public KrPrivateWidget, public IMsgHandler
{
    Q_OBJECT
public:
    explicit TelemetryWidget(QWidget *parent);
    ~TelemetryWidget() override;

    // Borrowed from the looper, never owned. Connects the slot hand-over.
    virtual void setProtocol(OVFcsProtocolBase *protocol);
    // Registers the page with the looper (after setProtocol()); the page
    // takes itself off again when destroyed.
    void registerWith(MsgLooper *looper);

    // GUI thread: one parked subframe, its payload and payload length.
    virtual void handleTelemetry(const uchar *payload, uchar length, uchar id);
    // Looper thread: parks the first decodable subframe of the package.
    void onReceive(const tdu1 *package, int len, bool ok) override;

    // Flight-state texts (GUI thread). The mode byte holds the controller
    // mode in its high nibble and the sub-mode in its low nibble.
    virtual void modeText(uchar mode, uchar modeStatus);
    virtual void landingStateText(uchar state);
    virtual void taxiLandingStateText(uchar state);
    virtual QString flightPhaseText(uchar phase);
    QString gpsFixText(uchar fix) const;

    OVFcsProtocolBase *protocolObject() const { return protocol; }
    const QString &modeTextString() const { return modeString; }
    const QString &subModeTextString() const { return subModeString; }
    const QString &modeStatusTextString() const { return modeStatusString; }
    const QString &flightPhaseTextString() const { return flightPhaseString; }

signals:
    void receiverTelemetry();
    // 2: an external compass is online, 1: not.
    void updateCompassState(int state);

public slots:
    void onReceiverTelemetry();

protected:
    // The subframes (id, payload length) the page decodes; set once by the
    // page's constructor, before it is registered, and read in the looper
    // thread. Empty: every telemetry subframe.
    void setDecodable(const QVector<QPair<int, int>> &subframes);
    void wheelEvent(QWheelEvent *event) override;

    OVFcsProtocolBase *protocol;
    QString modeString;
    QString subModeString;
    QString modeStatusString;
    QString flightPhaseString;

private:
    int vehicleType() const;
    // "<unknown sub-mode>: n".
    static QString fallBack(int n);
    void setListStatus(uchar t, const char *const *texts, int count, int first);

    bool decodes(uchar id, uchar length) const;

    MsgLooper *registeredLooper;
    QVector<quint16> decodable; // id << 8 | length, sorted
    // The frame slot, guarded by frameLock.
    uchar frameId;
    uchar frameLength;
    uchar framePayload[256];
    QMutex frameLock;
};

#endif // TELEMETRYWIDGET_H
