#ifndef MSGLOOPER_H
#define MSGLOOPER_H

#include "messagering.h"
#include "ovtransferledger.h"

#include "krctrlconfigbase.h"
#include "krctrlpluginfactory.h"
#include "wirecodec_global.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QString>
#include <QtCore/QThread>

#include <atomic>

class IMsgHandler;
class KrBaseCtrl;
class KrProtocolBase;
class QFile;
class QTimer;

// The thread that owns one link to a flight controller.
//
// Outbound: pages build a request with `protocol` and push the bytes into
// `sendRing`, a parameter-block request noted in `transfers` first; every
// send tick (100 ms by default) frames one message, writes
// it to the link and appends a 64-byte record of it to the link log
// "log/RC/Orvane_<Mr|Fw|Qp>_Rc-<time>.log" under the working directory.
//
// Inbound: every frame the link reassembles is, while at least one handler is
// registered, announced with GNCDataRx(), decoded into the protocol's
// telemetry record (good frames only), copied out with readyReadCopyedData()
// and handed to every registered IMsgHandler in the looper thread, with the
// replies in it that answer a request in `transfers` (taken out of it
// before the first handler sees the frame); a parameter reply that answers
// none is passed over by all, with a line in the operation log.
//
// Ownership: the looper owns the protocol object (created by configure()),
// the link controller and the send timer (created in the looper thread and
// freed there when the thread's event loop ends). Pages borrow `protocol`
// for as long as the looper lives. Destroying the looper ends its thread
// first.
//
// Locks: the ring has its own mutex; the looper mutex guards the handler
// list, the send tick and the link switch (looper mutex first, then ring
// mutex). The fan-out holds the looper mutex, so once unregisterHandler()
// returns the handler is never called again; a handler must not register or
// unregister from inside onReceive().
class MsgLooper : public QThread
{
    Q_OBJECT
public:
    MsgLooper();
    ~MsgLooper() override;

    // Creates the protocol object for protocolType and stores the link
    // settings (borrowed: they must outlive the looper's thread). The RC
    // link arguments are accepted and not used. rate <= 0 gives the 100 ms
    // pace; rate >= 1000 gives 1 ms; otherwise 1000 / rate ms.
    void configure(QObject *owner, PROTOCOL_TYPE protocolType, COMM_DEVICE_TYPE linkType,
                   KrCtrlConfigBase *linkConfig, int yokeLinkType,
                   KrCtrlConfigBase *yokeLinkConfig, int rate);
    void setRate(int rate);
    // Starts the thread; with openLink the configured link opens in it.
    void startService(bool openLink);

    void registerHandler(IMsgHandler *handler);
    void unregisterHandler(IMsgHandler *handler);
    int handlerCount() const;

    int interval() const { return m_interval.load(); }
    int rate() const { return m_rate; }
    COMM_DEVICE_TYPE linkType() const { return m_linkType; }
    bool isLinkOpen() const { return m_linkOpen.load(); }
    // Full path of the link log being written; empty while none is open.
    QString linkLogPath() const;
    // Runs the receive path for one whole frame in the calling thread, as
    // if the link had delivered it: in-process controllers feed a looper
    // that has no link this way.
    void dispatchPackage(const QByteArray &frame, bool ok);

    // Frames written to the link so far.
    int sentFrameCount() const { return m_sentFrames.load(); }

    // The link-log file name for a vehicle type at a time stamp
    // ("yyyyMMddHHmmss"), under the working directory.
    static QString linkLogName(int vehicleType, const QString &stamp);
    // The 64-byte link-log record of a sent frame.
    static QByteArray linkLogRecord(const uchar *frame, int len, qint64 msSinceEpoch);

    // Every request in transfer is over (a whole-set import began): once
    // this returns, every package answered before it has reached its
    // handlers' queues (each handler voids the answers still queued) and no
    // later reply answers any of those requests. Any thread.
    void forgetTransfers();

    MessageRing sendRing;
    // The parameter-block requests in transfer on the link, whoever sent
    // them.
    OvTransferLedger transfers;
    KrProtocolBase *protocol;

public slots:
    void onOpenPlaneUdp(QString host, int hostPort, int localPort);
    void onOpenPlaneSerial(QString com, int baud, int dataBits, int parity, int stopBits);
    void onClosePlaneComm();
    void onTerminateLooper();
    void onMsgYokeFinished();

signals:
    void openPlaneComm(bool udp, bool succ);
    // Why an open failed (the link's own words), emitted right before
    // openPlaneComm(udp, false).
    void openPlaneCommFailed(bool udp, QString reason);
    void GNCDataRx();
    void readyReadCopyedData(QByteArray data, bool ok);

protected:
    void run() override;

protected slots:
    void onTimeout();
    void onReceiveData(const tdu1 *pBuffer, bool ok);

private:
    Q_DISABLE_COPY(MsgLooper)

    void attachController(KrBaseCtrl *controller);
    // openPlaneComm, led by openPlaneCommFailed when the open failed.
    void announceOpen(bool udp, bool opened, const QString &reason);
    void releaseController();
    void logSentFrame(const uchar *frame, int len);
    // One operation-log line per parameter reply of a good frame that
    // answered no request in transfer.
    static void logUnasked(const QVector<OvTransferLedger::Reply> &replies);
    bool openLinkLog();
    void closeLinkLog();
    static int intervalForRate(int rate);

    QObject *m_owner;
    bool m_openOnStart;
    KrBaseCtrl *m_controller;
    KrCtrlConfigBase *m_linkConfig;
    COMM_DEVICE_TYPE m_linkType;
    QTimer *m_sendTimer;
    int m_rate;
    std::atomic<int> m_interval;
    QList<IMsgHandler *> m_handlers;
    mutable QMutex m_mutex;
    QFile *m_linkLog;
    QString m_linkLogPath;
    mutable QMutex m_logPathMutex;
    std::atomic<bool> m_linkOpen;
    std::atomic<int> m_sentFrames;
};

#endif // MSGLOOPER_H
