/*
 * Turns each received package into a fixed-size record and appends it to the open record file of a
 * numbered set. onReadCopyedData copies the package into the record buffer and emits receiveData.
 * run() connects that signal directly to onRecordData, so the record is built and written at once
 * in the task's thread. pruneFiles runs at thread start to pick the next number from the files on
 * disk, and again whenever a full set must be renumbered. m_index holds the number of the file
 * being written.
 */
#include "logrecordtask.h"

#include "krbytes.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QVector>

#include <algorithm>
#include <cstring>

namespace {

const char kFilePrefix[] = "Orvane_";
const char kStampFormat[] = "yyyyMMddHHmmss";

// Signed 64-bit little-endian, low word first.
void putI64(uchar *p, qint64 v)
{
    // The value is split into two unsigned 32-bit halves, so a negative time keeps its
    // two's-complement bits.
    const quint64 bits = quint64(v);
    KrBytes::putU32(p, quint32(bits & 0xFFFFFFFFu));
    KrBytes::putU32(p + 4, quint32(bits >> 32));
}

void putTimeAndFlag(uchar *p, qint64 msSinceEpoch, bool ok)
{
    putI64(p, msSinceEpoch);
    p[8] = ok ? 'O' : 0;
    p[9] = ok ? 'K' : 0;
}

QString recordFileName(const QString &tag, const QString &stamp, int number)
{
    // With tag "Mr" and number 3 this gives Orvane_Mr_Rm-<stamp>_3.log.
    return QLatin1String(kFilePrefix) + tag + QLatin1String("_Rm-") + stamp + QLatin1Char('_')
            + QString::number(number) + QLatin1String(".log");
}

} // namespace

LogRecordTask::LogRecordTask()
    : QThread(nullptr)
    , m_file(this)
    , m_sizeLimit(DEFAULT_SIZE_LIMIT)
    , m_fileCount(DEFAULT_FILE_COUNT)
    , m_index(0)
    , m_packageSize(0)
{
    std::memset(m_recordBuffer, 0, sizeof(m_recordBuffer));
    moveToThread(this);
}

LogRecordTask::~LogRecordTask()
{
    if (isRunning()) {
        quit();
        wait();
    }
    if (m_file.isOpen())
        m_file.close();
}

void LogRecordTask::configure(int firmwareType, qint64 fileSizeMax, int fileNumMax)
{
    // An unknown type leaves the tag empty, and the files are then named "Orvane__Rm-…".
    m_airframeTag = airframeTag(firmwareType);
    m_sizeLimit = fileSizeMax;
    m_fileCount = fileNumMax;
}

QString LogRecordTask::airframeTag(int firmwareType)
{
    switch (firmwareType) {
    case 1:
        return QStringLiteral("Mr");
    case 2:
        return QStringLiteral("Fw");
    case 3:
        return QStringLiteral("Qp");
    default:
        return QString();
    }
}

void LogRecordTask::startRecord()
{
    // The buffer belongs to the running thread.
    if (isRunning())
        return;
    std::memset(m_recordBuffer, 0, sizeof(m_recordBuffer));
    m_packageSize = 0;
    start();
}

void LogRecordTask::stopRecord()
{
    exit(0);
}

QByteArray LogRecordTask::buildRecord(const QByteArray &frame, bool ok, qint64 msSinceEpoch)
{
    const int size = frame.size();
    if (size < MIN_PACKAGE_SIZE || size > MAX_PACKAGE_SIZE)
        return QByteArray();
    const auto *in = reinterpret_cast<const uchar *>(frame.constData());
    // The byte at index 2 is the frame's length byte L.
    const int length = in[2];

    uchar out[LONG_RECORD_SIZE] = {};
    // Example: L = 10 in a 13-byte frame. Bytes 0..1 are copied, 1 goes to byte 2, and min(11, 11)
    // = 11 bytes (frame 2..12) land at 3..13. The time goes to 502 and the flag to 510.
    if (length <= MAX_SHIFTED_LENGTH) {
        out[0] = in[0];
        out[1] = in[1];
        out[2] = 1;
        // The length byte, the subframes and the CRC, as far as the package
        // holds them.
        const int body = qMin(length + 1, size - 2);
        std::memcpy(out + 3, in + 2, size_t(body));
        putTimeAndFlag(out + LONG_RECORD_SIZE - 10, msSinceEpoch, ok);
        return QByteArray(reinterpret_cast<const char *>(out), LONG_RECORD_SIZE);
    }

    // A frame with L = 255 (258 bytes) keeps only bytes 0..245; its last 12 bytes are not
    // recorded.
    std::memcpy(out, in, size_t(qMin(size, SHORT_RECORD_SIZE - 10)));
    putTimeAndFlag(out + SHORT_RECORD_SIZE - 10, msSinceEpoch, ok);
    return QByteArray(reinterpret_cast<const char *>(out), SHORT_RECORD_SIZE);
}

bool LogRecordTask::isOwnRecordFile(const QString &fileName, const QString &tag, int *number)
{
    // Numbers this task writes: no leading zeros, and they fit an int.
    const QRegularExpression pattern(
            QLatin1Char('^') + QRegularExpression::escape(QLatin1String(kFilePrefix) + tag)
            + QLatin1String("_Rm-[0-9]{14}_(0|[1-9][0-9]{0,8})\\.log$"));
    // The number is at most 9 digits, so toInt cannot overflow.
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return false;
    if (number)
        *number = match.captured(1).toInt();
    return true;
}

void LogRecordTask::onReadCopyedData(QByteArray data, bool ok)
{
    // These are the same bounds buildRecord checks, so the copy never exceeds the 512-byte buffer.
    if (data.size() < MIN_PACKAGE_SIZE || data.size() > MAX_PACKAGE_SIZE)
        return;
    // A fresh buffer for every package: nothing of an earlier one survives.
    std::memset(m_recordBuffer, 0, sizeof(m_recordBuffer));
    std::memcpy(m_recordBuffer, data.constData(), size_t(data.size()));
    m_packageSize = data.size();
    // The direct connection set up in run() makes this call onRecordData before returning, so the
    // buffer is used before the next package can replace it.
    emit receiveData(ok);
}

void LogRecordTask::onRecordData(bool ok)
{
    // fromRawData does not copy; the buffer stays unchanged until onRecordData returns.
    const QByteArray package = QByteArray::fromRawData(
            reinterpret_cast<const char *>(m_recordBuffer), m_packageSize);
    const QByteArray record = buildRecord(package, ok, QDateTime::currentMSecsSinceEpoch());
    if (record.isEmpty())
        return;
    // A record is dropped when no file could be opened.
    if (rotateIfNeeded() && m_file.isOpen())
        m_file.write(record);
}

void LogRecordTask::run()
{
    pruneFiles(false);
    // UniqueConnection keeps a restarted thread from adding a second connection, which would write
    // every record twice.
    connect(this, &LogRecordTask::receiveData, this, &LogRecordTask::onRecordData,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    exec();
    if (m_file.isOpen())
        m_file.close();
}

qint64 LogRecordTask::sizeLimit() const
{
    return m_sizeLimit > 0 ? m_sizeLimit : qint64(DEFAULT_SIZE_LIMIT);
}

int LogRecordTask::fileCount() const
{
    return m_fileCount > 0 ? m_fileCount : int(DEFAULT_FILE_COUNT);
}

QString LogRecordTask::recordFolder() const
{
    return QDir::currentPath() + QLatin1String("/log/RM");
}

bool LogRecordTask::rotateIfNeeded()
{
    // The size is checked before writing, so a file can grow past the limit by up to one record.
    if (m_file.isOpen() && m_file.size() < sizeLimit())
        return true;
    const int count = fileCount();
    // Example with count 10: m_index 3 opens number 4. m_index 10 renumbers the set and then opens
    // number 10.
    if (m_index < count) {
        ++m_index;
    } else {
        if (!pruneFiles(true))
            return false;
        m_index = count;
    }
    return openNextFile();
}

bool LogRecordTask::openNextFile()
{
    if (m_file.isOpen())
        m_file.close();
    // The C locale keeps the stamp's digits ASCII, so isOwnRecordFile's [0-9]{14} still matches.
    const QString stamp = QLocale::c().toString(QDateTime::currentDateTime(),
                                                QLatin1String(kStampFormat));
    m_currentPath = QDir::currentPath() + QLatin1String("/log/RM/")
            + recordFileName(m_airframeTag, stamp, m_index);

    int cut = m_currentPath.lastIndexOf(QLatin1Char('/'));
    if (cut < 0)
        cut = m_currentPath.lastIndexOf(QLatin1Char('\\'));
    if (cut < 0)
        return false;
    if (!QDir().mkpath(m_currentPath.left(cut)))
        return false;
    m_file.setFileName(m_currentPath);
    // Truncate empties any file that already has this name.
    return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

bool LogRecordTask::pruneFiles(bool rotate)
{
    if (m_file.isOpen())
        m_file.close();
    const int count = fileCount();
    QDir folder(recordFolder());
    // At start a missing folder leaves m_index unchanged, and openNextFile creates the folder
    // later. During rotation it makes rotateIfNeeded drop the record.
    if (!folder.exists())
        return false;

    struct RecordFile
    {
        int number;
        QString name;
    };
    QVector<RecordFile> own;
    const QFileInfoList entries = folder.entryInfoList(
            QDir::Files | QDir::Readable | QDir::Writable | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &entry : entries) {
        int number = 0;
        if (entry.isFile() && isOwnRecordFile(entry.fileName(), m_airframeTag, &number))
            own.append({number, entry.fileName()});
    }

    // Numbering continues after the number of own files found, not after their highest number.
    if (!rotate && own.size() < count) {
        m_index = own.size();
        return true;
    }

    // Lowest numbers first, so that every new name has been given up
    // already (several files of one second differ only in their number).
    std::stable_sort(own.begin(), own.end(),
                     [](const RecordFile &a, const RecordFile &b) { return a.number < b.number; });
    // Example: files 1, 2 and 3. File 1 is deleted, 2 becomes 1 and 3 becomes 2; each keeps its
    // stamp.
    for (const RecordFile &file : own) {
        if (file.number <= 1) {
            folder.remove(file.name);
            continue;
        }
        // "Orvane_<tag>_Rm-" is followed by the 14-digit stamp.
        const int stampAt = int(qstrlen(kFilePrefix)) + m_airframeTag.size() + 4;
        const QString stamp = file.name.mid(stampAt, 14);
        folder.rename(file.name, recordFileName(m_airframeTag, stamp, file.number - 1));
    }
    // After a rotation the new file takes number count directly. At start rotateIfNeeded first
    // increments count - 1 to count.
    m_index = rotate ? count : count - 1;
    return true;
}
