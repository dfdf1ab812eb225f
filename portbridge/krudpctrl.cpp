/*
 * Drives a UDP link on a QUdpSocket that start() creates on first use and the controller owns. The
 * local port, remote address and port, multicast mode and group are set before start() and refused
 * while the link is open. start() binds the local port, exclusively for unicast or shared with a
 * joined group for multicast, then decides once whether datagrams from any sender are accepted.
 * readData() reads each pending datagram into the base receive buffer, counts and drops those from
 * other senders, and passes the rest to the protocol; write() sends one datagram to the host
 * address and hostPort.
 */
#include "krudpctrl.h"

#include <QtCore/QDebug>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtNetwork/QNetworkInterface>
#include <QtNetwork/QUdpSocket>

const QString KrUdpCtrl::CTRL_TYPE = QStringLiteral("KrUdpCtrl");
const QString KrUdpCtrl::DEFAULT_GROUP = QStringLiteral("239.255.61.60");

namespace {

// Both the local m_port and the public hostPort are ints, so they are range-checked here before
// being cast to quint16.
bool isValidPort(int port)
{
    return port >= 0 && port <= 65535;
}

// One part of a dotted IPv4 text: decimal digits only, 0..255.
bool parseOctet(const QString &part, uint &value)
{
    // Allowing only digits rejects signs and blanks; leading zeros still pass, so "007" gives 7.
    if (part.isEmpty())
        return false;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    value = part.toUInt(&ok, 10);
    // toUInt fails for values beyond uint, and the bound catches texts such as "256".
    return ok && value <= 255;
}

// Whether `address` is the broadcast address of a subnet this machine is on.
bool isLocalSubnetBroadcast(const QHostAddress &address)
{
    // Every address entry of every interface is scanned on each call; start() calls this once per
    // open.
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        const QList<QNetworkAddressEntry> entries = iface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            if (!entry.broadcast().isNull() && entry.broadcast().isEqual(address))
                return true;
        }
    }
    return false;
}

} // namespace

KrUdpCtrl::KrUdpCtrl(QObject *parent)
    : KrBaseCtrl(parent)
    , m_socket(nullptr)
    , hostPort(6160)
    , m_multicast(false)
    , m_group(DEFAULT_GROUP)
    , m_dropped(0)
    , m_anySender(true)
{
}

KrUdpCtrl::~KrUdpCtrl()
{
    if (m_socket) {
        if (m_socket->isOpen())
            m_socket->close();
        delete m_socket;
        m_socket = nullptr;
    }
    m_open = false;
}

bool KrUdpCtrl::start()
{
    // In thread mode start() reports success without creating or binding a socket.
    if (m_thread)
        return true;
    if (m_open)
        return true;
    m_errorString.clear();
    if (!isValidPort(m_port)) {
        qWarning("krudpctrl: local port %d is outside 0..65535, the link is not opened", m_port);
        m_errorString = QStringLiteral("port %1 is outside 0..65535").arg(m_port);
        return false;
    }
    if (!m_socket)
        m_socket = new QUdpSocket();
    // A socket still bound from an earlier run is reset so that bind() can be called again.
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();

    connect(m_socket, &QAbstractSocket::stateChanged, this, &KrUdpCtrl::onSocketStateChange,
            Qt::UniqueConnection);

    const quint16 local = quint16(m_port);
    bool bound;
    // ShareAddress with ReuseAddressHint lets several receivers on this machine bind the same port
    // and hear the same group.
    if (m_multicast) {
        bound = m_socket->bind(QHostAddress::AnyIPv4, local,
                               QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
    } else {
        // Exclusive: a second program on the same port would otherwise steal
        // or duplicate the controller's traffic.
        bound = m_socket->bind(QHostAddress::Any, local, QAbstractSocket::DontShareAddress);
    }
    if (!bound) {
        qWarning("krudpctrl: cannot bind local UDP port %d: %s", m_port,
                 qUtf8Printable(m_socket->errorString()));
        m_errorString = m_socket->errorString();
        m_socket->abort();
        return false;
    }
    if (m_multicast) {
        // With loopback off, this machine's own datagrams to the group do not come back as
        // received frames.
        m_socket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, 0);
        if (!m_socket->joinMulticastGroup(QHostAddress(m_group))) {
            qWarning("krudpctrl: cannot join multicast group %s: %s", qUtf8Printable(m_group),
                     qUtf8Printable(m_socket->errorString()));
            m_errorString = m_socket->errorString();
            m_socket->abort();
            return false;
        }
    }

    // The remote address cannot change while the link is open.
    m_anySender = m_multicast || m_hostAddress.isNull() || m_hostAddress.isMulticast()
            || m_hostAddress.isBroadcast() || isLocalSubnetBroadcast(m_hostAddress);

    // m_anySender is set before reading is connected, so no datagram is filtered with a stale
    // value. Only a single unicast host that is not a local subnet broadcast narrows the filter to
    // that address.
    connect(m_socket, &QUdpSocket::readyRead, this, &KrUdpCtrl::readData, Qt::UniqueConnection);
    connect(m_socket, &QUdpSocket::bytesWritten, this, &KrBaseCtrl::bytesWritten,
            Qt::UniqueConnection);
    m_open = true;
    return true;
}

bool KrUdpCtrl::close()
{
    // In thread mode close() reports success without touching the socket, whereas the serial
    // controller returns false.
    if (m_thread) {
        m_open = false;
        return true;
    }
    if (!m_socket)
        return true;
    // The socket is closed but kept, so the next start() binds the same object again.
    m_socket->close();
    m_open = false;
    return true;
}

bool KrUdpCtrl::checkHostPort() const
{
    if (isValidPort(hostPort))
        return true;
    qWarning("krudpctrl: remote port %d is outside 0..65535, nothing sent", hostPort);
    return false;
}

int KrUdpCtrl::write(const uchar *data, int len)
{
    // Without a host address nothing is sent.
    if (m_thread || !m_open || !m_socket || m_hostAddress.isNull())
        return -1;
    // Unlike the serial write, a zero length returns -1 rather than 0.
    if (!data || len <= 0)
        return -1;
    if (!checkHostPort())
        return -1;
    return int(m_socket->writeDatagram(reinterpret_cast<const char *>(data), qint64(len),
                                       m_hostAddress, quint16(hostPort)));
}

int KrUdpCtrl::write()
{
    if (m_thread || !m_open || !m_socket || m_hostAddress.isNull())
        return -1;
    if (!checkHostPort())
        return -1;
    return int(m_socket->writeDatagram(reinterpret_cast<const char *>(m_sendBuffer),
                                       qint64(sendTextLength()), m_hostAddress,
                                       quint16(hostPort)));
}

bool KrUdpCtrl::acceptsSender(const QHostAddress &sender) const
{
    if (m_anySender)
        return true;
    // With ConvertV4MappedToIPv4, an IPv4-mapped IPv6 sender, as a socket bound to
    // QHostAddress::Any can report, compares equal to the plain IPv4 host.
    return sender.isEqual(m_hostAddress, QHostAddress::ConvertV4MappedToIPv4);
}

void KrUdpCtrl::readData()
{
    if (!m_socket)
        return;
    QPointer<QUdpSocket> socket(m_socket);
    // The QPointer and the comparison with m_socket end the loop if the protocol callback deletes
    // or replaces the socket.
    while (socket && socket == m_socket && socket->hasPendingDatagrams()) {
        QHostAddress sender;
        // A longer datagram is cut at BUFFER_SIZE bytes; the rest is lost.
        const qint64 n = socket->readDatagram(reinterpret_cast<char *>(m_receiveBuffer),
                                              BUFFER_SIZE, &sender, nullptr);
        if (n < 0)
            break;
        // readDatagram has already consumed the datagram, so a foreign one is only counted in
        // m_dropped; empty datagrams are read but never passed on.
        if (!acceptsSender(sender)) {
            ++m_dropped;
            continue;
        }
        if (n > 0 && m_protocol)
            m_protocol->receiveData(m_receiveBuffer, int(n));
    }
}

void KrUdpCtrl::onSocketStateChange(QAbstractSocket::SocketState state)
{
    // Connects readyRead once the socket reaches BoundState; UniqueConnection makes the later
    // connect in start() a no-op.
    if (state == QAbstractSocket::BoundState && m_socket)
        connect(m_socket, &QUdpSocket::readyRead, this, &KrUdpCtrl::readData,
                Qt::UniqueConnection);
}

bool KrUdpCtrl::setHostAddress(const QString &ip)
{
    if (m_open) {
        qWarning("krudpctrl: error: can't set the host address \"%s\", the ctrl had been opend",
                 qUtf8Printable(ip));
        return false;
    }
    QHostAddress address;
    if (!parseHostAddress(ip, &address)) {
        qWarning("krudpctrl: IP is error!!!! \"%s\"", qUtf8Printable(ip));
        return false;
    }
    m_hostAddress = address;
    return true;
}

bool KrUdpCtrl::parseHostAddress(const QString &ip, QHostAddress *address)
{
    // KeepEmptyParts turns "1..2.3" into four parts with one empty, which parseOctet() rejects;
    // "1.2.3" and "1.2.3.4.5" fail the count check.
    const QStringList parts = ip.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return false;
    quint32 value = 0;
    for (const QString &part : parts) {
        uint octet = 0;
        if (!parseOctet(part, octet))
            return false;
        value = (value << 8) | octet;
    }
    if (address)
        *address = QHostAddress(value);
    return true;
}

bool KrUdpCtrl::setHostAddress(const char *ip)
{
    // A null pointer becomes an empty string, which splits into one part and is refused.
    return setHostAddress(ip ? QString::fromUtf8(ip) : QString());
}

bool KrUdpCtrl::setHostAddress(uint ip)
{
    if (m_open) {
        qWarning("krudpctrl: error: can't set the host address, the ctrl had been opend");
        return false;
    }
    // Any value is accepted, 0 included; QHostAddress(quint32) reads it in host byte order.
    m_hostAddress = QHostAddress(quint32(ip));
    return true;
}

bool KrUdpCtrl::setMulticast(bool on)
{
    if (m_open) {
        qWarning("krudpctrl: error: can't change the multicast mode, the ctrl had been opend");
        return false;
    }
    m_multicast = on;
    return true;
}

bool KrUdpCtrl::setMulticastGroup(const QString &group)
{
    if (m_open) {
        qWarning("krudpctrl: error: can't set the multicast group, the ctrl had been opend");
        return false;
    }
    const QHostAddress address(group);
    // Only IPv4 groups are allowed because start() binds AnyIPv4 in multicast mode.
    if (address.protocol() != QAbstractSocket::IPv4Protocol || !address.isMulticast()) {
        qWarning("krudpctrl: \"%s\" is not an IPv4 multicast group", qUtf8Printable(group));
        return false;
    }
    m_group = group;
    return true;
}

quint16 KrUdpCtrl::localPort() const
{
    // Returns 0 until the socket is bound; after binding local port 0 it reports the port the
    // system chose.
    return m_socket && m_socket->state() == QAbstractSocket::BoundState ? m_socket->localPort()
                                                                         : quint16(0);
}

bool KrUdpCtrl::acceptPort(int port) const
{
    if (isValidPort(port))
        return true;
    // This warning is the refusal report the base contract expects, and setPort() then leaves
    // m_port unchanged.
    qWarning("krudpctrl: local port %d is outside 0..65535; port %d kept", port, m_port);
    return false;
}

KrProtocolBase *KrUdpCtrl::setPackage(KrProtocolBase *protocol)
{
    // A null argument keeps the current protocol; otherwise this controller becomes the protocol's
    // frame receiver.
    if (!protocol)
        return m_protocol;
    m_protocol = protocol;
    m_protocol->setReceivePackage(this);
    return m_protocol;
}

QIODevice *KrUdpCtrl::device() const
{
    return m_socket;
}

void KrUdpCtrl::setDevice(QIODevice *device)
{
    if (m_open) {
        qWarning("krudpctrl: Can't set device, the ctrl had been opend.");
        return;
    }
    if (device == m_socket)
        return;
    QUdpSocket *socket = nullptr;
    if (device) {
        socket = qobject_cast<QUdpSocket *>(device);
        if (!socket) {
            qWarning("krudpctrl: setDevice needs a QUdpSocket; device kept.");
            return;
        }
    }
    // The old socket is deleted; a null device leaves start() to create a new one.
    delete m_socket;
    m_socket = socket;
}
