#ifndef KRBASECTRL_H
#define KRBASECTRL_H

#include "portbridge_global.h"

#include "krprotocolbase.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>

class QIODevice;

// Common base of the link controllers: owns one I/O device, feeds every read
// into a protocol object and announces each reassembled frame with
// receiveData().
//
// Threads. A controller lives in the thread that created it; its device
// signals, readData(), the protocol callbacks and receiveData() all run there.
//
// receiveData(const tdu1*, bool) hands out a pointer into the protocol's
// received-frame buffer. It is valid only while the signal is being
// delivered, so that signal must only be connected directly
// (Qt::DirectConnection, or AutoConnection to an object of this thread).
// Qt would queue the pointer to another thread without complaint, and it
// would dangle there. A receiver in another thread connects frameReceived()
// instead, which carries a copy of the frame and is built only while
// something is connected to it. In receiveData() the frame length is byte 2
// of the frame plus 3 (or the protocol's packageSize(false)).
//
// Misuse (changing the name or port of an open link, malformed addresses,
// ports out of range) is refused with a qWarning and changes nothing.
class PORTBRIDGE_EXPORT KrBaseCtrl : public QObject, public IReceivePackage
{
    Q_OBJECT
public:
    enum : int { BUFFER_SIZE = 260 };

    static const QString CTRL_TYPE; // "KrBaseCtrl"

    explicit KrBaseCtrl(QObject *parent = nullptr);
    ~KrBaseCtrl() override;

    virtual bool start() = 0;
    virtual bool close() = 0;
    // Sends the NUL-terminated text of the send buffer (see setSendText()).
    virtual int write() = 0;
    virtual int write(const uchar *data, int len) = 0;

    virtual bool isValid() const;
    virtual bool isOpen() const;
    virtual bool isThread() const;
    virtual bool isSpare() const;
    virtual void setSpare(bool spare);
    // The thread flag is always cleared, whatever the argument.
    virtual void setThread(bool thread);

    virtual QIODevice *device() const = 0;
    virtual void setDevice(QIODevice *device) = 0;

    // Stores the protocol object (not owned). Returns the protocol in effect.
    virtual KrProtocolBase *setPackage(KrProtocolBase *protocol);
    KrProtocolBase *package() const { return m_protocol; }

    // IReceivePackage: called by the protocol from inside its receiveData(),
    // i.e. from this controller's readData(), once per reassembled frame.
    void onReceiveSuccess(const uchar *frame, int len) override;
    void onReceiveFailure(const uchar *frame, int len) override;

    // Baud rate (serial) or local UDP port. Refused while the link is open
    // and for values the link kind cannot use; returns whether it was stored.
    bool setPort(int port);
    int port() const { return m_port; }

    // Serial port name, or the remote host text of a UDP link (display only).
    // Refused while the link is open; returns whether it was stored.
    bool setName(const QString &name);
    QString name() const { return m_name; }

    // Fills the send buffer used by write() without arguments: at most
    // BUFFER_SIZE - 1 bytes are kept, always NUL-terminated.
    void setSendText(const QByteArray &text);

    // Two hexadecimal digits and a blank per byte.
    static QString outputString(const QByteArray &data, int = 0);

    // Why the last start() failed, as the system said it ("The bound address
    // is already in use"); empty after a start that succeeded.
    QString errorString() const { return m_errorString; }

signals:
    // Connect directly only; see the class comment.
    void receiveData(const tdu1 *pBuffer, bool ok);
    // The same frame as a copy; safe across threads.
    void frameReceived(const QByteArray &frame, bool ok);
    void bytesWritten(qint64 size);
    void failToSend(int);

public slots:
    virtual void readData() = 0;

protected:
    void announceFrame(const uchar *frame, int len, bool ok);
    // Whether `port` is usable for this link kind; a refusal is reported by
    // the override. The base accepts every value.
    virtual bool acceptPort(int port) const;
    // Length of the NUL-terminated text in the send buffer.
    int sendTextLength() const;

    bool m_open;
    bool m_thread;
    bool m_spare;
    QString m_name;
    int m_port;
    KrProtocolBase *m_protocol;
    uchar m_receiveBuffer[BUFFER_SIZE];
    uchar m_sendBuffer[BUFFER_SIZE];
    QString m_errorString;
};

#endif // KRBASECTRL_H
