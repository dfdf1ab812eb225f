/*
 * Puts a SimController on UDP. The timer drives telemetry out, each datagram from the peer is fed
 * to the controller and its returned frames are sent back, and sendReplies pushes replies on
 * demand. All outbound traffic goes through send, which drops frames while no peer is set and
 * counts only datagrams written in full. start, setPeer and setTelemetryInterval may change the
 * peer and pace at any time.
 */
#include "simudpserver.h"

#include "simcontroller.h"

#include <QtCore/QTimer>
#include <QtNetwork/QNetworkDatagram>
#include <QtNetwork/QUdpSocket>

SimUdpServer::SimUdpServer(SimController *controller, QObject *parent)
    : QObject(parent),
      m_controller(controller),
      m_socket(new QUdpSocket(this)),
      m_timer(new QTimer(this))
{
    // A precise timer keeps the telemetry pace close to the requested interval.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &SimUdpServer::onTelemetryTick);
    connect(m_socket, &QUdpSocket::readyRead, this, &SimUdpServer::onReadyRead);
}

SimUdpServer::~SimUdpServer() = default;

bool SimUdpServer::start(const QHostAddress &localAddress, quint16 localPort,
                         const QHostAddress &peerAddress, quint16 peerPort)
{
    // Closes any earlier binding first, so start can be called repeatedly.
    stop();
    // The peer is recorded before binding, so it is kept even when the bind fails.
    m_peer = peerAddress;
    m_peerPort = peerPort;
    if (!m_socket->bind(localAddress, localPort)) {
        m_error = m_socket->errorString();
        return false;
    }
    m_error.clear();
    // An interval of 0 binds without telemetry; incoming datagrams are still answered.
    if (m_intervalMs > 0)
        m_timer->start(m_intervalMs);
    return true;
}

void SimUdpServer::stop()
{
    m_timer->stop();
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->close();
}

bool SimUdpServer::isRunning() const
{
    // False after stop or a failed start.
    return m_socket->state() == QAbstractSocket::BoundState;
}

quint16 SimUdpServer::localPort() const
{
    return m_socket->localPort();
}

void SimUdpServer::setPeer(const QHostAddress &address, quint16 port)
{
    m_peer = address;
    m_peerPort = port;
}

void SimUdpServer::setTelemetryInterval(int ms)
{
    m_intervalMs = qMax(0, ms);
    // While stopped, only the interval is stored; start applies it later.
    if (!isRunning())
        return;
    if (m_intervalMs > 0)
        m_timer->start(m_intervalMs);
    else
        m_timer->stop();
}

void SimUdpServer::onReadyRead()
{
    while (m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram d = m_socket->receiveDatagram();
        if (!d.isValid())
            continue;
        // Compare as IPv4 where possible: a dual-stack socket may report the
        // sender as ::ffff:127.0.0.1.
        bool ok = false;
        // Maps an IPv4-mapped IPv6 sender back to plain IPv4 before comparing.
        const quint32 v4 = d.senderAddress().toIPv4Address(&ok);
        const QHostAddress from = ok ? QHostAddress(v4) : d.senderAddress();
        if (!from.isEqual(m_peer, QHostAddress::TolerantConversion)) {
            ++m_datagramsIgnored;
            emit datagramIgnored(from, quint16(d.senderPort()));
            continue;
        }
        ++m_datagramsIn;
        // One datagram may yield zero or more frames; each is sent at once, in order.
        for (const QByteArray &frame : m_controller->feedBytes(d.data()))
            send(frame);
    }
}

void SimUdpServer::sendReplies(const QList<QByteArray> &subframes)
{
    for (const QByteArray &frame : m_controller->packReplies(subframes))
        send(frame);
}

void SimUdpServer::onTelemetryTick()
{
    for (const QByteArray &frame : m_controller->telemetryFrames())
        send(frame);
}

void SimUdpServer::send(const QByteArray &frame)
{
    // Without a peer, frames are dropped silently and not counted.
    if (m_peerPort == 0 || m_peer.isNull())
        return;
    // Counts a frame only when all its bytes were written; a failed write returns −1.
    if (m_socket->writeDatagram(frame, m_peer, m_peerPort) == frame.size())
        ++m_framesOut;
}
