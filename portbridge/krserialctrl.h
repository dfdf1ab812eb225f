#ifndef KRSERIALCTRL_H
#define KRSERIALCTRL_H

#include "krbasectrl.h"

class QSerialPort;

// Link controller on a serial port. The base name is the port name (such as
// "COM1" or "/dev/ttyUSB0"), the base port the baud rate. dataBits, parity and
// stopBits are written directly by the owner before start() and passed to
// QSerialPort unchanged (8, 0 = no parity, 1 = one stop bit by default).
class PORTBRIDGE_EXPORT KrSerialCtrl : public KrBaseCtrl
{
    Q_OBJECT
public:
    static const QString CTRL_TYPE; // "KrSerialCtrl"

    explicit KrSerialCtrl(QObject *parent = nullptr);
    ~KrSerialCtrl() override;

    // Opens the named port read-write and applies baud rate, data bits,
    // parity and stop bits. A port that cannot be opened, or whose settings
    // it refuses, leaves the link closed and returns false.
    bool start() override;
    bool close() override;
    int write() override;
    int write(const uchar *data, int len) override;

    QIODevice *device() const override;
    // Takes ownership of a QSerialPort (anything else is refused); refused
    // while the link is open. The previous device is deleted.
    void setDevice(QIODevice *device) override;

    // A null protocol is ignored; otherwise this controller becomes the
    // protocol's frame receiver.
    KrProtocolBase *setPackage(KrProtocolBase *protocol) override;

private:
    QSerialPort *m_serial; // created by the first start(), owned

public:
    int dataBits;
    int parity;
    int stopBits;
    int timeout; // stored from the settings; not used

private slots:
    // Drains the port in chunks of at most BUFFER_SIZE bytes, each handed to
    // the protocol; nothing that arrived is dropped.
    void readData() override;
};

#endif // KRSERIALCTRL_H
