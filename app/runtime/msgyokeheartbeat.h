#ifndef MSGYOKEHEARTBEAT_H
#define MSGYOKEHEARTBEAT_H

#include "krctrlpluginfactory.h"
#include "sbusprotocol.h"

#include <QtCore/QByteArray>
#include <QtCore/QMutex>
#include <QtCore/QString>
#include <QtCore/QThread>

#include <atomic>

class KrBaseCtrl;
class KrCtrlConfigBase;

// The thread that owns the link to an RC yoke (an S.BUS receiver), read
// through its own SBusProtocol object. Every frame that arrives is decoded
// and re-emitted as a copy; the time of the last one tells whether the yoke
// is alive.
//
// Lifecycle: configure() and startService() from the owner's thread; with
// openLink false, run() only creates the controller and the link is opened
// by a queued call of onOpenCtrlSerial() or onOpenCtrlUdp(). stopService()
// ends the thread, which closes and deletes the controller; the next start
// creates a fresh one. Destroying a running thread object ends the thread
// first.
//
// Threads: the slots, the controller and the protocol's receive path run in
// this thread. From any thread: isYokeAlive() (an atomic time), sbusFrame()
// (a copy of the last decoded S.BUS data, kept under a mutex), heartbeat(),
// raw2Yoke() and raw2FYoke(). yokeData() and nextFrame() decode the
// protocol's last frame, which the receive path writes: they serve this
// thread's own context, or any thread while this one is not running, and
// give an empty result (with a warning) otherwise.
class MsgYokeHeartbeat : public QThread
{
    Q_OBJECT
public:
    enum : int {
        ALIVE_WINDOW_MS = 100,
        SBUS_DATA_SIZE = SBusProtocol::SBUS_DATA_SIZE
    };

    MsgYokeHeartbeat();
    ~MsgYokeHeartbeat() override;

    // Stores the link type and the settings (borrowed: they must outlive the
    // next start); the period only when it is above 0.
    void configure(COMM_DEVICE_TYPE linkType, KrCtrlConfigBase *config, int period);
    // Starts the thread; with openLink the configured link opens in it.
    void startService(bool openLink);
    // Ends the thread's event loop.
    void stopService();

    // True when the last yoke frame came at most 100 ms ago (or seemingly in
    // the future); false before the first one.
    bool isYokeAlive() const;
    // The rule of isYokeAlive() for given times (ms since the epoch).
    static bool isYokeAliveAt(qint64 lastDataMs, qint64 nowMs);

    // The S.BUS data (37 bytes: channels 1..16 as little-endian uint16,
    // ch17, ch18, state, decode mark, frame number) of the last frame.
    QByteArray sbusFrame() const;

    // The protocol's heartbeat subframe for cmd.
    QByteArray heartbeat(uchar cmd);
    // The protocol's yoke-data subframe for cmd (see the class comment).
    QByteArray yokeData(uchar cmd);
    // The heartbeat when no yoke frame came for more than 100 ms or the
    // receiver reports a lost frame or failsafe; otherwise the yoke data.
    QByteArray nextFrame(uchar cmd);

    static uchar raw2Yoke(ushort raw) { return SBusProtocol::raw2Yoke(raw); }
    static float raw2FYoke(ushort raw) { return SBusProtocol::raw2FYoke(raw); }

    int period() const { return m_period; }

public slots:
    void onOpenCtrlSerial(QString com, int baud, int dataBits, int parity, int stopBits);
    void onOpenCtrlUdp(QString host, int hostPort, int localPort);
    void onCloseCtrlComm();

signals:
    void openYokeComm(bool udp, bool succ);
    // A copy of the reported frame: the 25 S.BUS bytes and the frame number
    // (uint16, little-endian); ok false for a rejected frame.
    void readyReadYokeMsg(QByteArray frame, bool ok);

protected:
    void run() override;

private slots:
    void onReceiveData(const QByteArray &frame, bool ok);

private:
    Q_DISABLE_COPY(MsgYokeHeartbeat)

    void attachController(KrBaseCtrl *controller);
    void releaseController();
    void keepSbusData();
    bool buildsHere() const;

    bool m_openOnStart;
    KrBaseCtrl *m_controller;
    KrCtrlConfigBase *m_config;
    COMM_DEVICE_TYPE m_linkType;
    SBusProtocol m_protocol;
    int m_period;
    std::atomic<qint64> m_lastDataMs;

    mutable QMutex m_sbusMutex; // guards m_sbusData
    QByteArray m_sbusData;
    QMutex m_buildMutex;        // builders of the protocol object
};

#endif // MSGYOKEHEARTBEAT_H
