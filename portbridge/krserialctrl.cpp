/*
 * Drives a serial link on a QSerialPort that start() creates on first use and the controller owns.
 * start() opens the named port, wires readyRead to readData() and bytesWritten to the base signal,
 * then applies baud, data bits, parity and stop bits, closing the port again if any of them is
 * refused. readData() drains the port into the base receive buffer and hands each chunk to the
 * protocol, which calls back onReceiveSuccess() or onReceiveFailure(). While the thread flag is
 * set, writes return -1 and close() only clears the open flag.
 */
#include "krserialctrl.h"

#include <QtCore/QDebug>
#include <QtCore/QPointer>
#include <QtSerialPort/QSerialPort>

const QString KrSerialCtrl::CTRL_TYPE = QStringLiteral("KrSerialCtrl");

KrSerialCtrl::KrSerialCtrl(QObject *parent)
    : KrBaseCtrl(parent)
    , m_serial(nullptr)
    , dataBits(8)
    , parity(0)
    , stopBits(1)
    , timeout(0)
{
}

KrSerialCtrl::~KrSerialCtrl()
{
    delete m_serial; // closes the port
    m_serial = nullptr;
    m_open = false;
}

bool KrSerialCtrl::start()
{
    if (m_open)
        return true;
    m_errorString.clear();
    if (!m_serial)
        m_serial = new QSerialPort();
    // The name may have changed since the device was created (a link switch
    // keeps the controller and only renames it).
    if (m_serial->isOpen())
        m_serial->close();
    m_serial->setPortName(m_name);
    if (!m_serial->open(QIODevice::ReadWrite)) {
        qWarning("krserialctrl: cannot open serial port \"%s\": %s", qUtf8Printable(m_name),
                 qUtf8Printable(m_serial->errorString()));
        m_errorString = m_serial->errorString();
        return false;
    }

    // UniqueConnection stops repeated starts on the same device from connecting readData() more
    // than once.
    connect(m_serial, &QSerialPort::readyRead, this, &KrSerialCtrl::readData,
            Qt::UniqueConnection);
    connect(m_serial, &QSerialPort::bytesWritten, this, &KrBaseCtrl::bytesWritten,
            Qt::UniqueConnection);

    // The && chain stops at the first refused setting, so errorString() describes that one. The
    // casts pass the ints unchanged: the defaults 8, 0 and 1 are QSerialPort::Data8, NoParity and
    // OneStop.
    const bool configured = m_serial->setBaudRate(qint32(m_port), QSerialPort::AllDirections)
            && m_serial->setDataBits(static_cast<QSerialPort::DataBits>(dataBits))
            && m_serial->setParity(static_cast<QSerialPort::Parity>(parity))
            && m_serial->setStopBits(static_cast<QSerialPort::StopBits>(stopBits));
    if (!configured) {
        // A port running at settings other than the configured ones would
        // only produce garbage: report the failure instead of an open link.
        qWarning("krserialctrl: serial port \"%s\" refuses baud %d, data bits %d, parity %d, "
                 "stop bits %d: %s",
                 qUtf8Printable(m_name), m_port, dataBits, parity, stopBits,
                 qUtf8Printable(m_serial->errorString()));
        m_errorString = m_serial->errorString();
        m_serial->close();
        return false;
    }

    m_open = true;
    return true;
}

bool KrSerialCtrl::close()
{
    // In thread mode the open flag is cleared and false is returned without touching the port.
    if (m_thread) {
        m_open = false;
        return false;
    }
    if (!m_open || !m_serial)
        return false;
    m_serial->close();
    m_open = false;
    return true;
}

int KrSerialCtrl::write(const uchar *data, int len)
{
    if (m_thread || !m_open || !m_serial)
        return -1;
    // A negative length, or null data with a positive length, is rejected; a zero length returns 0
    // without touching the port, even with null data.
    if (len < 0 || (!data && len > 0))
        return -1;
    if (len == 0)
        return 0;
    return int(m_serial->write(reinterpret_cast<const char *>(data), qint64(len)));
}

int KrSerialCtrl::write()
{
    if (m_thread || !m_open || !m_serial)
        return -1;
    // Only the bytes before the first NUL are sent, so an empty text writes 0 bytes.
    return int(m_serial->write(reinterpret_cast<const char *>(m_sendBuffer),
                               qint64(sendTextLength())));
}

void KrSerialCtrl::readData()
{
    if (!m_serial)
        return;
    // A protocol delivery is at most BUFFER_SIZE bytes, so whatever is
    // waiting is handed on in chunks of that size, in order.
    QPointer<QSerialPort> port(m_serial);
    while (port && port == m_serial && port->isOpen() && port->bytesAvailable() > 0) {
        const qint64 n = port->read(reinterpret_cast<char *>(m_receiveBuffer), BUFFER_SIZE);
        if (n <= 0)
            break;
        if (m_protocol)
            m_protocol->receiveData(m_receiveBuffer, int(n));
    }
}

KrProtocolBase *KrSerialCtrl::setPackage(KrProtocolBase *protocol)
{
    // A null argument keeps the current protocol, unlike the base setPackage(), which stores it.
    if (!protocol)
        return m_protocol;
    m_protocol = protocol;
    m_protocol->setReceivePackage(this);
    return m_protocol;
}

QIODevice *KrSerialCtrl::device() const
{
    return m_serial;
}

void KrSerialCtrl::setDevice(QIODevice *device)
{
    if (m_open) {
        qWarning("krserialctrl: Can't set device, the ctrl had been opend.");
        return;
    }
    // Passing the current device returns early, so it is not deleted and then stored again.
    if (device == m_serial)
        return;
    QSerialPort *serial = nullptr;
    if (device) {
        serial = qobject_cast<QSerialPort *>(device);
        if (!serial) {
            qWarning("krserialctrl: setDevice needs a QSerialPort; device kept.");
            return;
        }
    }
    // A null device deletes the old port; the next start() then creates a new one.
    delete m_serial;
    m_serial = serial;
}
