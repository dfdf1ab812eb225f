#include "ovlogger.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMutexLocker>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

OVLogger *OVLogger::instance()
{
    // Never deleted: lines may still be written while the program exits.
    static OVLogger *const logger = new OVLogger;
    return logger;
}

OVLogger::OVLogger() = default;

OVLogger::~OVLogger()
{
    delete m_file;
}

void OVLogger::setFileName(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    m_fileName = path;
}

void OVLogger::setUseUtc(bool utc)
{
    QMutexLocker lock(&m_mutex);
    m_useUtc = utc;
}

QString OVLogger::fileName() const
{
    QMutexLocker lock(&m_mutex);
    return m_fileName;
}

void OVLogger::debug(bool send, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    logLine(Debug, "D", send, format, args);
    va_end(args);
}

void OVLogger::info(bool send, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    logLine(Info, "I", send, format, args);
    va_end(args);
}

void OVLogger::warn(bool send, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    logLine(Warning, "W", send, format, args);
    va_end(args);
}

void OVLogger::error(bool send, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    logLine(Error, "E", send, format, args);
    va_end(args);
}

void OVLogger::fatal(bool send, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    logLine(Fatal, "F", send, format, args);
    va_end(args);
}

void OVLogger::logLine(int level, const char *letter, bool send, const char *format, va_list args)
{
    if (m_threshold > level || !format)
        return;

    QMutexLocker lock(&m_mutex);
    int len = 0;
    if (!formatPrefix(send, QString::fromLatin1(letter), len))
        return;

    // Nearly every message fits behind the prefix at once; a longer one is
    // formatted again in full (the formatter reports its whole length).
    va_list again;
    va_copy(again, args);
    int messageLength = std::vsnprintf(m_buffer + len, size_t(BufferSize - len), format, args);
    if (messageLength < 0) {
        m_buffer[len] = '\0';
        messageLength = 0;
    }
    if (qint64(len) + messageLength <= LineLimit) {
        va_end(again);
        writeLine(m_buffer, len + messageLength, level);
        return;
    }
    std::vector<char> message(size_t(messageLength) + 1);
    const int written = std::vsnprintf(message.data(), message.size(), format, again);
    va_end(again);
    if (written > 0)
        writeInChunks(message.data(), std::min(written, messageLength), len, level);
}

namespace {

// Length of the next chunk of `text` (`length` bytes) that fits `room`. A
// list of names is cut between two names: after the last list separator
// that fits (never after a ", " inside a name). Where none fits, a name is
// longer than the room: it is cut after the last space of the room's second
// half, else before the UTF-8 character the room would split (bytes that
// are no UTF-8 are cut where the room ends).
int chunkLength(const char *text, int length, int room)
{
    if (length <= room)
        return length;
    constexpr int separator = int(sizeof(OVLogger::ListSeparator)) - 1;
    for (int at = room; at >= separator; --at) {
        if (std::memcmp(text + at - separator, OVLogger::ListSeparator, size_t(separator)) == 0)
            return at;
    }
    int end = room;
    const auto continuation = [text](int at) { return (uchar(text[at]) & 0xC0) == 0x80; };
    while (end > room - 3 && end > 1 && continuation(end))
        --end;
    if (continuation(end))
        end = room;
    for (int at = end; at > room / 2; --at) {
        if (text[at - 1] == ' ')
            return at;
    }
    return end;
}

} // namespace

void OVLogger::writeInChunks(const char *message, int length, int prefixLength, int level)
{
    for (int at = 0; at < length;) {
        int start = prefixLength;
        if (at > 0) {
            std::memcpy(m_buffer + start, ContinuationMark, size_t(ContinuationMarkLength));
            start += ContinuationMarkLength;
        }
        const int room = LineLimit - start;
        if (room < 1)
            return; // no prefix is that long
        const int chunk = chunkLength(message + at, length - at, room);
        std::memcpy(m_buffer + start, message + at, size_t(chunk));
        writeLine(m_buffer, start + chunk, level);
        at += chunk;
    }
}

bool OVLogger::formatPrefix(bool send, const QString &levelLetter, int &len)
{
    if (levelLetter.isEmpty())
        return false;

    const QDateTime now = m_useUtc ? QDateTime::currentDateTimeUtc() : QDateTime::currentDateTime();
    const QByteArray time = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8();
    const QByteArray direction = QByteArray(send ? "S" : "R");
    const QByteArray letter = levelLetter.toUtf8();

    const int n = std::snprintf(m_buffer, BufferSize, "%s:<%s:%s> ", time.constData(),
                                direction.constData(), letter.constData());
    if (n < 0)
        return false;
    len = std::min(n, BufferSize - 1);
    return true;
}

void OVLogger::writeLine(const char *buffer, int len, int level)
{
    Q_UNUSED(level);
    if (!buffer)
        return;

    // Callers keep to LineLimit; a longer length is cut to it.
    const int kept = std::max(0, std::min<int>(len, LineLimit));

    if (!m_file && !openFile()) {
        delete m_file;
        m_file = nullptr;
        return;
    }
    m_file->write(buffer, kept);
    m_file->write("\n", 1);
    m_file->flush();
}

bool OVLogger::openFile()
{
    if (m_fileName.isEmpty())
        return false;

    int separator = m_fileName.lastIndexOf(QLatin1Char('/'));
    if (separator < 0)
        separator = m_fileName.lastIndexOf(QLatin1Char('\\'));
    if (separator < 0)
        return false;

    // A file right under the root keeps the root as its folder.
    const QString folder = m_fileName.left(separator > 0 ? separator : 1);
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        return false;

    m_file = new QFile(m_fileName);
    return m_file->open(QIODevice::WriteOnly | QIODevice::Truncate);
}
