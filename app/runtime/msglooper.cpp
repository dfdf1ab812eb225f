/*
 * Runs the flight-controller link in its own thread. run() creates the link controller and the
 * send timer, optionally opens the link, and runs the event loop until quit. Each timer tick pops
 * one message from sendRing, frames it through the protocol, writes it and appends it to a link
 * log. Each received frame updates the protocol's telemetry, goes through the transfer ledger and
 * reaches every registered handler. m_mutex guards the handler list, the controller and the send
 * path, so link switches do not overlap with sending or delivery.
 */
#include "msglooper.h"

#include "imsghandler.h"
#include "ovlogger.h"

#include "krbasectrl.h"
#include "krbytes.h"
#include "krprotocolbase.h"
#include "krprotocolpluginfactory.h"
#include "krserialctrl.h"
#include "krudpctrl.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMutexLocker>
#include <QtCore/QTimer>

#include <cstring>

namespace {
// Each log record holds 56 frame bytes followed by an 8-byte time.
constexpr int LinkLogRecordSize = 64;
constexpr int LinkLogFrameBytes = 56;
} // namespace

MsgLooper::MsgLooper()
    : QThread(nullptr),
      protocol(nullptr),
      m_owner(nullptr),
      m_openOnStart(false),
      m_controller(nullptr),
      m_linkConfig(nullptr),
      m_linkType(COMM_DEVICE_TYPE_UDP),
      m_sendTimer(nullptr),
      m_rate(10),
      m_interval(100),
      m_linkLog(nullptr),
      m_linkOpen(false),
      m_sentFrames(0)
{
    moveToThread(this);
}

MsgLooper::~MsgLooper()
{
    if (isRunning()) {
        quit();
        wait();
    }
    // run() has freed the controller and timer in the looper thread; a
    // looper that never ran may still hold a controller from a link switch.
    delete m_controller;
    m_controller = nullptr;
    closeLinkLog();
    delete protocol;
    protocol = nullptr;
}

int MsgLooper::intervalForRate(int rate)
{
    // Examples: rate 10 gives 100 ms, rate 3 gives 333 ms, 1000 or more gives 1 ms, and 0 or below
    // gives 100 ms.
    if (rate >= 1000)
        return 1;
    if (rate <= 0)
        return 100;
    return 1000 / rate;
}

void MsgLooper::configure(QObject *owner, PROTOCOL_TYPE protocolType, COMM_DEVICE_TYPE linkType,
                          KrCtrlConfigBase *linkConfig, int, KrCtrlConfigBase *, int rate)
{
    m_owner = owner;
    m_linkType = linkType;
    m_linkConfig = linkConfig;
    // The previous protocol is deleted before the new one replaces it.
    delete protocol;
    protocol = KrProtocolPluginFactory::instance()->createInstance(protocolType);
    m_interval = intervalForRate(rate);
}

void MsgLooper::setRate(int rate)
{
    if (rate == m_rate)
        return;
    // A rate of 0 or below falls back to 10 per second, a 100 ms tick.
    if (rate <= 0) {
        m_rate = 10;
        m_interval = 100;
    } else {
        m_rate = rate;
        m_interval = intervalForRate(rate);
    }
    // The timer belongs to the looper thread; let it take the new pace there.
    QMetaObject::invokeMethod(this, [this] {
        if (m_sendTimer)
            m_sendTimer->setInterval(m_interval.load());
    }, Qt::QueuedConnection);
}

void MsgLooper::startService(bool openLink)
{
    m_openOnStart = openLink;
    start();
}

void MsgLooper::registerHandler(IMsgHandler *handler)
{
    if (!handler)
        return;
    QMutexLocker lock(&m_mutex);
    // A handler registered twice is kept once, so it still hears each package once.
    if (!m_handlers.contains(handler))
        m_handlers.append(handler);
}

void MsgLooper::unregisterHandler(IMsgHandler *handler)
{
    if (!handler)
        return;
    QMutexLocker lock(&m_mutex);
    m_handlers.removeAll(handler);
}

int MsgLooper::handlerCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_handlers.size();
}

QString MsgLooper::linkLogPath() const
{
    QMutexLocker lock(&m_logPathMutex);
    return m_linkLogPath;
}

void MsgLooper::attachController(KrBaseCtrl *controller)
{
    m_controller = controller;
    if (!m_controller)
        return;
    m_controller->setPackage(protocol);
    // The frame pointer is valid only during delivery: same thread, direct.
    connect(m_controller, &KrBaseCtrl::receiveData, this, &MsgLooper::onReceiveData,
            Qt::DirectConnection);
}

// Callers hold m_mutex; the link is marked closed along with the controller.
void MsgLooper::releaseController()
{
    if (!m_controller)
        return;
    if (m_controller->isOpen())
        m_controller->close();
    delete m_controller;
    m_controller = nullptr;
    m_linkOpen = false;
}

void MsgLooper::run()
{
    {
        QMutexLocker lock(&m_mutex);
        // A link switch before the start may already have attached a controller, and that one is
        // kept.
        if (!m_controller)
            attachController(
                KrCtrlPluginFactory::instance()->createInstance(m_linkType, m_linkConfig));
    }

    // Created inside run(), the timer belongs to the looper thread, where it must be started and
    // stopped.
    m_sendTimer = new QTimer;
    m_sendTimer->setInterval(m_interval.load());
    connect(m_sendTimer, &QTimer::timeout, this, &MsgLooper::onTimeout, Qt::DirectConnection);
    m_sendTimer->start();

    if (m_openOnStart) {
        bool opened = false;
        QString reason;
        {
            QMutexLocker lock(&m_mutex);
            // A controller that is already open counts as opened.
            if (m_controller && !m_controller->isOpen())
                opened = m_controller->start();
            else if (m_controller)
                opened = true;
            m_linkOpen = opened;
            if (m_controller)
                reason = m_controller->errorString();
        }
        announceOpen(m_linkType == COMM_DEVICE_TYPE_UDP, opened, reason);
    }

    exec();

    // Everything created in this thread ends here, in this thread.
    delete m_sendTimer;
    m_sendTimer = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        releaseController();
    }
    closeLinkLog();
}

void MsgLooper::onTimeout()
{
    if (!m_controller || !m_controller->isOpen())
        return;

    QMutexLocker lock(&m_mutex);
    uchar message[MessageRing::MaxMessage];
    // Only one message goes out per tick: at rate 10, at most 10 messages a second.
    const int len = sendRing.pop(message, int(sizeof message));
    if (len <= 0 || !protocol)
        return;

    // A message holds at most 149 bytes, so its length fits the uchar.
    uchar frameLen = uchar(len);
    const uchar *frame = protocol->bundleData(nullptr, 0, message, frameLen);
    if (!frame || frameLen == 0)
        return;
    m_controller->write(frame, frameLen);
    ++m_sentFrames;
    logSentFrame(frame, frameLen);
}

QByteArray MsgLooper::linkLogRecord(const uchar *frame, int len, qint64 msSinceEpoch)
{
    QByteArray record(LinkLogRecordSize, '\0');
    uchar *r = reinterpret_cast<uchar *>(record.data());
    // A shorter frame leaves zero filler, and a longer one is cut at 56 bytes. The time's low word
    // goes to 56 and its high word to 60.
    if (frame && len > 0)
        std::memcpy(r, frame, size_t(qMin(len, LinkLogFrameBytes)));
    KrBytes::putU32(r + LinkLogFrameBytes, quint32(quint64(msSinceEpoch) & 0xFFFFFFFFu));
    KrBytes::putU32(r + LinkLogFrameBytes + 4, quint32(quint64(msSinceEpoch) >> 32));
    return record;
}

QString MsgLooper::linkLogName(int vehicleType, const QString &stamp)
{
    QString name;
    switch (vehicleType) {
    case 1:
        name = QStringLiteral("/log/RC/%1_Mr_Rc-%2.log").arg(QStringLiteral("Orvane"), stamp);
        break;
    case 2:
        name = QStringLiteral("/log/RC/%1_Fw_Rc-%2.log").arg(QStringLiteral("Orvane"), stamp);
        break;
    case 3:
        name = QStringLiteral("/log/RC/%1_Qp_Rc-%2.log").arg(QStringLiteral("Orvane"), stamp);
        break;
    default:
        // An unknown type shows as two lowercase hex digits of its low byte: type 10 gives "0a".
        name = QStringLiteral("/log/RC/%1_%2_Rc-%3.log")
                   .arg(QStringLiteral("Orvane"))
                   .arg(vehicleType & 0xFF, 2, 16, QLatin1Char('0'))
                   .arg(stamp);
        break;
    }
    return QDir::currentPath() + name;
}

bool MsgLooper::openLinkLog()
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    // The vehicle type is the protocol's type, or 0 without a protocol.
    const QString path = linkLogName(protocol ? protocol->protocolType() : 0, stamp);
    int sep = path.lastIndexOf(QLatin1Char('/'));
    if (sep < 0)
        sep = path.lastIndexOf(QLatin1Char('\\'));
    if (sep < 0)
        return false;
    const QString folder = path.left(sep);
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        return false;
    auto *file = new QFile(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        delete file;
        return false;
    }
    m_linkLog = file;
    // The path has its own mutex, so linkLogPath() can read it from other threads without taking
    // m_mutex.
    QMutexLocker lock(&m_logPathMutex);
    m_linkLogPath = path;
    return true;
}

void MsgLooper::closeLinkLog()
{
    if (m_linkLog) {
        m_linkLog->close();
        delete m_linkLog;
        m_linkLog = nullptr;
    }
    QMutexLocker lock(&m_logPathMutex);
    m_linkLogPath.clear();
}

void MsgLooper::logSentFrame(const uchar *frame, int len)
{
    // The log opens on the first sent frame. If opening fails, that frame goes unlogged and the
    // next frame tries again.
    if (!m_linkLog && !openLinkLog())
        return;
    const QByteArray record = linkLogRecord(frame, len, QDateTime::currentMSecsSinceEpoch());
    m_linkLog->write(record);
    // Each record is flushed, so the file holds every frame sent so far.
    m_linkLog->flush();
}

void MsgLooper::onReceiveData(const tdu1 *pBuffer, bool ok)
{
    if (!pBuffer)
        return;
    QMutexLocker lock(&m_mutex);
    // Without handlers the frame is dropped entirely: no telemetry update, no copy and no ledger
    // entry.
    if (m_handlers.isEmpty())
        return;

    emit GNCDataRx();
    // A frame that failed its check says nothing trustworthy about the
    // aircraft: only good frames update the telemetry record.
    if (ok && protocol)
        protocol->change2RealValue(pBuffer);

    // The length is L + 3, clamped to the frame size range: L = 20 gives 23.
    const int len = qBound(int(KrProtocolBase::MIN_FRAME_SIZE), int(pBuffer[2]) + 3,
                           int(KrProtocolBase::MAX_FRAME_SIZE));
    // The signal carries a copy because pBuffer is valid only during this call.
    emit readyReadCopyedData(QByteArray(reinterpret_cast<const char *>(pBuffer), len), ok);
    // Once for all handlers: each hears the same answers, and a later copy
    // of a reply answers nothing.
    QVector<OvTransferLedger::Reply> unasked;
    // A frame that failed its check answers no request.
    const quint32 answered = ok ? transfers.take(protocol, pBuffer, len, &unasked) : 0;
    logUnasked(unasked);
    for (IMsgHandler *handler : qAsConst(m_handlers))
        handler->onReceiveAnswers(pBuffer, len, ok, answered);
}

void MsgLooper::forgetTransfers()
{
    // The handlers hear a package's answers under this lock.
    QMutexLocker lock(&m_mutex);
    transfers.clear();
}

void MsgLooper::logUnasked(const QVector<OvTransferLedger::Reply> &replies)
{
    // No part of the station takes such a reply: the log says it came and
    // went. (A reply that answered a merge's own download only is no stray.)
    for (const OvTransferLedger::Reply &r : replies)
        OVLogger::instance()->info(false, "Passed over a reply nobody asked for: %s of 0X%04X",
                                   r.download ? "download" : "upload acknowledgement",
                                   r.blockId);
}

void MsgLooper::dispatchPackage(const QByteArray &frame, bool ok)
{
    if (frame.size() < KrProtocolBase::MIN_FRAME_SIZE || frame.size() > KrProtocolBase::MAX_FRAME_SIZE)
        return;
    // The receive path reads the frame's own length byte: give it a buffer
    // as large as the largest frame.
    uchar buffer[KrProtocolBase::FRAME_BUFFER_SIZE] = {};
    std::memcpy(buffer, frame.constData(), size_t(frame.size()));
    onReceiveData(buffer, ok);
}

void MsgLooper::onOpenPlaneSerial(QString com, int baud, int dataBits, int parity, int stopBits)
{
    QMutexLocker lock(&m_mutex);
    if (m_controller && m_controller->isOpen())
        m_controller->close();
    // Both the ring and the ledger are emptied, so no message meant for the old link goes out on
    // the new one.
    sendRing.clear();
    transfers.clear(); // what was waiting in the ring never goes out
    // A new controller is made only when none exists or the link type changes. That keeps
    // m_linkType matching the controller, which the static_cast below relies on.
    if (!m_controller || m_linkType != COMM_DEVICE_TYPE_SERIAL) {
        releaseController();
        attachController(new KrSerialCtrl);
        m_linkType = COMM_DEVICE_TYPE_SERIAL;
    }
    auto *serial = static_cast<KrSerialCtrl *>(m_controller);
    serial->setName(com);
    serial->setPort(baud);
    serial->dataBits = dataBits;
    serial->parity = parity;
    serial->stopBits = stopBits;
    const bool opened = serial->start();
    m_linkOpen = opened;
    announceOpen(false, opened, serial->errorString());
}

void MsgLooper::onOpenPlaneUdp(QString host, int hostPort, int localPort)
{
    QMutexLocker lock(&m_mutex);
    if (m_controller && m_controller->isOpen())
        m_controller->close();
    sendRing.clear();
    transfers.clear(); // what was waiting in the ring never goes out
    if (!m_controller || m_linkType != COMM_DEVICE_TYPE_UDP) {
        releaseController();
        attachController(new KrUdpCtrl);
        m_linkType = COMM_DEVICE_TYPE_UDP;
    }
    auto *udp = static_cast<KrUdpCtrl *>(m_controller);
    udp->setName(host);
    udp->setHostAddress(host);
    // setPort gets the local port; hostPort holds the remote one.
    udp->setPort(localPort);
    udp->hostPort = hostPort;
    const bool opened = udp->start();
    m_linkOpen = opened;
    announceOpen(true, opened, udp->errorString());
}

void MsgLooper::announceOpen(bool udp, bool opened, const QString &reason)
{
    // On failure the reason is emitted first, then openPlaneComm with false.
    if (!opened)
        emit openPlaneCommFailed(udp, reason);
    emit openPlaneComm(udp, opened);
}

void MsgLooper::onClosePlaneComm()
{
    {
        QMutexLocker lock(&m_mutex);
        // The controller is kept for a later reopen. Closing the log makes the next sent frame
        // start a new file with a fresh stamp.
        if (m_controller)
            m_controller->close();
        m_linkOpen = false;
    }
    closeLinkLog();
}

void MsgLooper::onTerminateLooper()
{
    // run() then frees the timer and controller and closes the link log in the looper thread.
    quit();
}

void MsgLooper::onMsgYokeFinished()
{
    quit();
}
