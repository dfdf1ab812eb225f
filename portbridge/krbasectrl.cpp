/*
 * Holds the state shared by the serial and UDP link controllers: open, thread and spare flags, the
 * link name and port, the protocol pointer and two fixed buffers of BUFFER_SIZE bytes. setPort()
 * and setName() refuse changes while m_open is set, and setPort() first asks the virtual
 * acceptPort() so a subclass can veto a value. Frames come back from the protocol through
 * onReceiveSuccess() and onReceiveFailure(), which both end in announceFrame(). setSendText()
 * fills the send buffer and sendTextLength() measures it for a subclass's argument-less write().
 */
#include "krbasectrl.h"

#include <QtCore/QDebug>
#include <QtCore/QMetaMethod>

#include <cstring>

const QString KrBaseCtrl::CTRL_TYPE = QStringLiteral("KrBaseCtrl");

KrBaseCtrl::KrBaseCtrl(QObject *parent)
    : QObject(parent)
    , m_open(false)
    , m_thread(false)
    , m_spare(false)
    , m_port(-1)
    , m_protocol(nullptr)
{
    // Zeroed so the send buffer reads as empty text, with sendTextLength() returning 0, before
    // setSendText() is ever called.
    std::memset(m_receiveBuffer, 0, sizeof(m_receiveBuffer));
    std::memset(m_sendBuffer, 0, sizeof(m_sendBuffer));
}

// The subclasses close and delete their device in their own destructors.
// The protocol object is not ours and keeps its receiver pointer: whoever
// feeds it next hands it a new receiver with setPackage().
KrBaseCtrl::~KrBaseCtrl() = default;

bool KrBaseCtrl::isValid() const
{
    return true;
}

bool KrBaseCtrl::isOpen() const
{
    return m_open;
}

bool KrBaseCtrl::isThread() const
{
    return m_thread;
}

bool KrBaseCtrl::isSpare() const
{
    return m_spare;
}

void KrBaseCtrl::setSpare(bool spare)
{
    m_spare = spare;
}

void KrBaseCtrl::setThread(bool)
{
    m_thread = false;
}

KrProtocolBase *KrBaseCtrl::setPackage(KrProtocolBase *protocol)
{
    m_protocol = protocol;
    return m_protocol;
}

void KrBaseCtrl::onReceiveSuccess(const uchar *frame, int len)
{
    announceFrame(frame, len, true);
}

void KrBaseCtrl::onReceiveFailure(const uchar *frame, int len)
{
    announceFrame(frame, len, false);
}

void KrBaseCtrl::announceFrame(const uchar *frame, int len, bool ok)
{
    emit receiveData(frame, ok);
    // The meta-method is looked up once, and isSignalConnected() lets the QByteArray copy be
    // skipped when nothing listens. An empty frame, a null one or one longer than BUFFER_SIZE is
    // announced only through receiveData().
    static const QMetaMethod copySignal = QMetaMethod::fromSignal(&KrBaseCtrl::frameReceived);
    if (frame && len > 0 && len <= BUFFER_SIZE && isSignalConnected(copySignal))
        emit frameReceived(QByteArray(reinterpret_cast<const char *>(frame), len), ok);
}

bool KrBaseCtrl::setPort(int port)
{
    if (m_open) {
        qWarning("krbasectrl: Can't set port, the ctrl had been opend, can't setPort. (port %d kept)",
                 m_port);
        return false;
    }
    if (!acceptPort(port))
        return false;
    m_port = port;
    return true;
}

bool KrBaseCtrl::setName(const QString &name)
{
    if (m_open) {
        qWarning("krbasectrl: Can't set name, the ctrl had been opend, can't setPort. (name \"%s\" kept)",
                 qUtf8Printable(m_name));
        return false;
    }
    m_name = name;
    return true;
}

void KrBaseCtrl::setSendText(const QByteArray &text)
{
    // One byte is always left for the terminator: a 300-byte text keeps 259 bytes and byte 259
    // stays 0. A text with an embedded NUL is later cut there by sendTextLength().
    const int n = qMin(text.size(), int(BUFFER_SIZE) - 1);
    std::memset(m_sendBuffer, 0, sizeof(m_sendBuffer));
    if (n > 0)
        std::memcpy(m_sendBuffer, text.constData(), size_t(n));
}

int KrBaseCtrl::sendTextLength() const
{
    int n = 0;
    while (n < BUFFER_SIZE && m_sendBuffer[n] != 0)
        ++n;
    return n;
}

QString KrBaseCtrl::outputString(const QByteArray &data, int)
{
    // Byte 0x3A becomes "3A " through digits[3] and digits[10], so the result always ends with a
    // blank.
    static const char digits[] = "0123456789ABCDEF";
    QString text;
    text.reserve(data.size() * 3);
    for (const char c : data) {
        const uchar b = uchar(c);
        text += QLatin1Char(digits[b >> 4]);
        text += QLatin1Char(digits[b & 0x0F]);
        text += QLatin1Char(' ');
    }
    return text;
}

bool KrBaseCtrl::acceptPort(int) const
{
    return true;
}
