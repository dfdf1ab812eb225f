#ifndef SIMUDPSERVER_H
#define SIMUDPSERVER_H

#include <QtCore/QObject>
#include <QtNetwork/QHostAddress>

class QTimer;
class QUdpSocket;
class SimController;

// Puts a SimController on a UDP socket: telemetry goes to the peer at a fixed
// pace (10 Hz by default), every datagram from the peer's address is fed to
// the controller as link bytes, and its reply frames go back to the peer.
// Datagrams from any other address are ignored.
class SimUdpServer : public QObject
{
    Q_OBJECT
public:
    explicit SimUdpServer(SimController *controller, QObject *parent = nullptr);
    ~SimUdpServer() override;

    // Binds localAddress:localPort (0 picks a free port) and starts the
    // telemetry timer. False, with errorString() set, when the bind fails.
    bool start(const QHostAddress &localAddress, quint16 localPort,
               const QHostAddress &peerAddress, quint16 peerPort);
    void stop();
    bool isRunning() const;

    quint16 localPort() const;
    QHostAddress peerAddress() const { return m_peer; }
    quint16 peerPort() const { return m_peerPort; }
    // The peer can be changed while running (e.g. once its port is known).
    void setPeer(const QHostAddress &address, quint16 port);

    // Sends reply subframes to the peer now, packed as the controller packs
    // its replies (replies held back, or one nobody asked for).
    void sendReplies(const QList<QByteArray> &subframes);

    // Telemetry period in milliseconds; 0 stops telemetry.
    void setTelemetryInterval(int ms);
    int telemetryInterval() const { return m_intervalMs; }
    QString errorString() const { return m_error; }

    int datagramsReceived() const { return m_datagramsIn; }
    int datagramsIgnored() const { return m_datagramsIgnored; }
    int framesSent() const { return m_framesOut; }

signals:
    void datagramIgnored(const QHostAddress &from, quint16 port);

private:
    void onReadyRead();
    void onTelemetryTick();
    void send(const QByteArray &frame);

    SimController *m_controller;
    QUdpSocket *m_socket;
    QTimer *m_timer;
    QHostAddress m_peer;
    quint16 m_peerPort = 0;
    int m_intervalMs = 100;
    QString m_error;
    int m_datagramsIn = 0;
    int m_datagramsIgnored = 0;
    int m_framesOut = 0;
};

#endif // SIMUDPSERVER_H
