/*
 * Runs the link to the yoke in its own thread. run() creates the controller for the configured
 * type, routes its frames to onReceiveData() in this thread, and keeps the event loop going until
 * stopService() or the destructor ends it; it then closes and deletes the controller. Each
 * received frame stamps the arrival time, refreshes the shared S.BUS copy and is re-emitted.
 * Frames are built through m_protocol under m_buildMutex, and nextFrame() chooses between
 * heartbeat and yoke data from the alive window and the protocol state. The open slots replace the
 * controller with one of the requested kind before starting it.
 */
#include "msgyokeheartbeat.h"

#include "krbasectrl.h"
#include "krserialctrl.h"
#include "krudpctrl.h"

#include <QtCore/QDateTime>
#include <QtCore/QDebug>
#include <QtCore/QMutexLocker>

MsgYokeHeartbeat::MsgYokeHeartbeat()
    : QThread(nullptr)
    , m_openOnStart(true)
    , m_controller(nullptr)
    , m_config(nullptr)
    , m_linkType(COMM_DEVICE_TYPE_SERIAL)
    , m_period(50)
    , m_lastDataMs(0)
{
    // What the protocol's decoder gives before any frame arrived.
    keepSbusData();
    // Queued slot calls on this object then run in the thread that run() starts, not in the
    // creator's thread.
    moveToThread(this);
}

MsgYokeHeartbeat::~MsgYokeHeartbeat()
{
    // Ending the event loop first lets run() release the controller in its own thread; wait()
    // blocks until it has done so.
    if (isRunning()) {
        quit();
        wait();
    }
    // run() has released the controller; nothing else can still hold one.
    releaseController();
}

void MsgYokeHeartbeat::configure(COMM_DEVICE_TYPE linkType, KrCtrlConfigBase *config, int period)
{
    m_linkType = linkType;
    m_config = config;
    // A period of 0 or less keeps the one already set (50 ms at construction).
    if (period > 0)
        m_period = period;
}

void MsgYokeHeartbeat::startService(bool openLink)
{
    m_openOnStart = openLink;
    start();
}

void MsgYokeHeartbeat::stopService()
{
    exit(0);
}

bool MsgYokeHeartbeat::isYokeAliveAt(qint64 lastDataMs, qint64 nowMs)
{
    // With the last data at 1000 ms, a time of 1100 is alive (100 <= 100) and 1101 is not. A last
    // time later than now gives a negative difference and also counts as alive. Before any frame
    // the last time is 0, so any real clock is far outside the window.
    return nowMs - lastDataMs <= ALIVE_WINDOW_MS;
}

bool MsgYokeHeartbeat::isYokeAlive() const
{
    return isYokeAliveAt(m_lastDataMs.load(), QDateTime::currentMSecsSinceEpoch());
}

QByteArray MsgYokeHeartbeat::sbusFrame() const
{
    QMutexLocker lock(&m_sbusMutex);
    return m_sbusData;
}

QByteArray MsgYokeHeartbeat::heartbeat(uchar cmd)
{
    QMutexLocker lock(&m_buildMutex);
    uchar len = 0;
    const uchar *p = m_protocol.heartbeat(cmd, len);
    // A null pointer from the protocol gives an empty array, whatever len holds.
    return QByteArray(reinterpret_cast<const char *>(p), p ? len : 0);
}

bool MsgYokeHeartbeat::buildsHere() const
{
    // Before the thread starts, or after it ends, no receive path writes the protocol, so any
    // caller may build.
    if (!isRunning() || QThread::currentThread() == this)
        return true;
    qWarning("msgyokeheartbeat: the yoke data is built in the yoke thread only, nothing built");
    return false;
}

QByteArray MsgYokeHeartbeat::yokeData(uchar cmd)
{
    if (!buildsHere())
        return QByteArray();
    QMutexLocker lock(&m_buildMutex);
    uchar len = 0;
    const uchar *p = m_protocol.yokeData(cmd, len);
    return QByteArray(reinterpret_cast<const char *>(p), p ? len : 0);
}

QByteArray MsgYokeHeartbeat::nextFrame(uchar cmd)
{
    if (!buildsHere())
        return QByteArray();
    // Any nonzero protocol state sends the heartbeat, just as a stale yoke does. heartbeat() takes
    // m_buildMutex itself, so none is held here.
    if (!isYokeAlive() || m_protocol.getState() != 0)
        return heartbeat(cmd);
    return yokeData(cmd);
}

void MsgYokeHeartbeat::run()
{
    KrBaseCtrl *controller = KrCtrlPluginFactory::instance()->createInstance(m_linkType, m_config);
    // Without a controller the thread ends at once and never runs an event loop, so queued open or
    // close calls are not handled.
    if (!controller)
        return;
    attachController(controller);
    if (m_openOnStart)
        m_controller->start();
    // Queued open and close slot calls and the controller's frames are handled here until exit()
    // or quit() ends the loop.
    exec();
    releaseController();
}

void MsgYokeHeartbeat::attachController(KrBaseCtrl *controller)
{
    m_controller = controller;
    m_controller->setPackage(&m_protocol);
    // The copy carries the frame's length; both live in this thread.
    connect(m_controller, &KrBaseCtrl::frameReceived, this, &MsgYokeHeartbeat::onReceiveData,
            Qt::DirectConnection);
}

void MsgYokeHeartbeat::releaseController()
{
    if (!m_controller)
        return;
    if (m_controller->isOpen())
        m_controller->close();
    delete m_controller;
    m_controller = nullptr;
    // The protocol must not call back into the deleted controller.
    m_protocol.setReceivePackage(nullptr);
}

void MsgYokeHeartbeat::onOpenCtrlSerial(QString com, int baud, int dataBits, int parity,
                                        int stopBits)
{
    // Any open link is closed before its settings change or its controller is replaced.
    if (m_controller && m_controller->isOpen())
        m_controller->close();
    auto *serial = qobject_cast<KrSerialCtrl *>(m_controller);
    // A controller of another kind is deleted and a serial one is attached in its place, wired the
    // same way run() wires its own. m_linkType is updated to name the kind now attached.
    if (m_linkType != COMM_DEVICE_TYPE_SERIAL || !serial) {
        releaseController();
        serial = new KrSerialCtrl();
        m_linkType = COMM_DEVICE_TYPE_SERIAL;
        attachController(serial);
    }
    serial->setName(com);
    serial->setPort(baud);
    serial->dataBits = dataBits;
    serial->parity = parity;
    serial->stopBits = stopBits;
    emit openYokeComm(false, serial->start());
}

void MsgYokeHeartbeat::onOpenCtrlUdp(QString host, int hostPort, int localPort)
{
    if (m_controller && m_controller->isOpen())
        m_controller->close();
    auto *udp = qobject_cast<KrUdpCtrl *>(m_controller);
    if (m_linkType != COMM_DEVICE_TYPE_UDP || !udp) {
        releaseController();
        udp = new KrUdpCtrl();
        m_linkType = COMM_DEVICE_TYPE_UDP;
        attachController(udp);
    }
    udp->setName(host);
    // The remote address follows the host text when it is one (a malformed
    // text is refused and reported, the previous address stays).
    if (!host.trimmed().isEmpty())
        udp->setHostAddress(host.trimmed());
    // The local port goes through setPort(), and the remote port is stored in hostPort.
    udp->setPort(localPort);
    udp->hostPort = hostPort;
    emit openYokeComm(true, udp->start());
}

void MsgYokeHeartbeat::onCloseCtrlComm()
{
    if (m_controller)
        m_controller->close();
}

void MsgYokeHeartbeat::onReceiveData(const QByteArray &frame, bool ok)
{
    // The time is stamped for every reported frame, ok or not, so a rejected frame still keeps the
    // yoke alive.
    m_lastDataMs.store(QDateTime::currentMSecsSinceEpoch());
    keepSbusData();
    emit readyReadYokeMsg(frame, ok);
}

void MsgYokeHeartbeat::keepSbusData()
{
    // The decoder writes the protocol's record area; only this thread (or
    // the constructor) gets here, and the copy is what other threads see.
    QMutexLocker build(&m_buildMutex);
    m_protocol.change2SBusData();
    const QByteArray data(reinterpret_cast<const char *>(m_protocol.receiveBuffer()),
                          SBUS_DATA_SIZE);
    // The build mutex is taken first, then the S.BUS mutex. sbusFrame() takes only the S.BUS
    // mutex, so readers never wait on a decode.
    QMutexLocker lock(&m_sbusMutex);
    m_sbusData = data;
}
