#ifndef KRUDPCTRL_H
#define KRUDPCTRL_H

#include "krbasectrl.h"

#include <QtNetwork/QAbstractSocket>
#include <QtNetwork/QHostAddress>

class QUdpSocket;

// Link controller on a UDP socket. The base port is the local port that
// start() binds, the base name the remote host text (display only); the
// remote address is set with setHostAddress() and the remote port is the
// public member hostPort, written directly by the owner before start().
//
// Once a unicast remote address is set, datagrams from any other sender
// address are dropped (and counted, see droppedDatagrams()); the sender's
// port is not checked. Without an address, or with a multicast or broadcast
// one (the limited broadcast or the broadcast address of a local subnet),
// every datagram is accepted: the answers then come from the peer's own
// address.
class PORTBRIDGE_EXPORT KrUdpCtrl : public KrBaseCtrl
{
    Q_OBJECT
public:
    static const QString CTRL_TYPE;        // "KrUdpCtrl"
    static const QString DEFAULT_GROUP;    // multicast group preset

    explicit KrUdpCtrl(QObject *parent = nullptr);
    ~KrUdpCtrl() override;

    // Binds the local port exclusively (shared only in multicast mode, which
    // also joins the group). A port that cannot be bound leaves the link
    // closed and returns false.
    bool start() override;
    bool close() override;
    // Both refuse (-1) on a closed link or without a remote address.
    int write() override;
    int write(const uchar *data, int len) override;

    QIODevice *device() const override;
    // Takes ownership of a QUdpSocket (anything else is refused); refused
    // while the link is open. The previous socket is deleted.
    void setDevice(QIODevice *device) override;

    // A null protocol is ignored; otherwise this controller becomes the
    // protocol's frame receiver.
    KrProtocolBase *setPackage(KrProtocolBase *protocol) override;

    // Remote address as dotted IPv4 text "a.b.c.d", each part 0..255.
    // Refused while open or when malformed; the previous address stays.
    bool setHostAddress(const QString &ip);
    bool setHostAddress(const char *ip);
    // First octet in the top byte.
    bool setHostAddress(uint ip);
    // Whether setHostAddress() takes this text (dotted IPv4, each part a
    // decimal 0..255); the address in `address` when it does.
    static bool parseHostAddress(const QString &ip, QHostAddress *address = nullptr);
    QHostAddress hostAddress() const { return m_hostAddress; }
    bool hasHostAddress() const { return !m_hostAddress.isNull(); }

    // Multicast mode (off by default): start() binds AnyIPv4 with address
    // sharing, turns multicast loopback off and joins the group. Both are
    // refused while open; the group must be an IPv4 multicast address.
    bool setMulticast(bool on);
    bool isMulticast() const { return m_multicast; }
    bool setMulticastGroup(const QString &group);
    QString multicastGroup() const { return m_group; }

    // Port the socket is bound to (useful after binding port 0), 0 when none.
    quint16 localPort() const;
    // Datagrams dropped because they came from another sender address.
    quint64 droppedDatagrams() const { return m_dropped; }

private:
    QUdpSocket *m_socket;         // created by the first start(), owned
    QHostAddress m_hostAddress;   // destination of every datagram; null until set

public:
    int hostPort; // remote UDP port, 6160 by default

private:
    bool m_multicast;
    QString m_group;
    quint64 m_dropped;
    bool m_anySender; // decided by start(): the remote address names no single peer

private slots:
    void readData() override;
    void onSocketStateChange(QAbstractSocket::SocketState state);

protected:
    bool acceptPort(int port) const override;

private:
    bool acceptsSender(const QHostAddress &sender) const;
    bool checkHostPort() const;
};

#endif // KRUDPCTRL_H
