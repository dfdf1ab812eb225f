#include "simcontroller.h"

#include "simbytes.h"
#include "ovfcsprotocolbase.h"
#include "simtelemetry.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QSaveFile>

namespace {

constexpr uchar kVersionRequest = 0xE2;
constexpr uchar kDownloadRequest = 0xFD;
constexpr uchar kBlockData = 0xFC; // upload request and download reply
constexpr uchar kUploadAck = 0xFA;
constexpr uchar kSave = 0xD0;
constexpr uchar kRestoreDefaults = 0xD1;
constexpr uchar kHeartbeat = 0x10;
constexpr uchar kSetTelPeriod = 0xDA;
constexpr uchar kGetTelPeriod = 0xDB;
constexpr uchar kSetFcsId = 0xE4;
constexpr uchar kGetFcsId = 0xE5;
constexpr uchar kSetPwmVoltage = 0x6C;
constexpr uchar kGetPwmVoltage = 0x6D;
constexpr int kPwmVoltageSize = 14;

// The PWM output voltage record after start: valid selections (0 = 3.3 V,
// 1 = 5 V) in bytes 0..2, the controller's own bytes after them.
QByteArray initialPwmVoltage(quint32 seed)
{
    QByteArray r = SimController::initialBlock(kGetPwmVoltage, kPwmVoltageSize, seed);
    for (int i = 0; i < 3; ++i)
        r[i] = char(uchar(r.at(i)) & 1u);
    return r;
}

QByteArray subframe(uchar id, const QByteArray &payload)
{
    QByteArray s;
    s.reserve(payload.size() + 2);
    s.append(char(id));
    s.append(char(uchar(payload.size())));
    s.append(payload);
    return s;
}

QString blockKey(uint id)
{
    return QStringLiteral("0x") + QString::number(id, 16).rightJustified(4, QLatin1Char('0')).toUpper();
}

} // namespace

SimController::SimController(int vehicleType, int deviceCode, Version firmware, quint32 seed,
                             QObject *parent)
    : QObject(parent),
      m_vehicleType(vehicleType),
      m_deviceCode(deviceCode & 0xFF),
      m_firmware(firmware),
      m_seed(seed),
      m_clockStart(QDateTime::currentDateTimeUtc()),
      m_dropRng(seed),
      m_corruptRng(seed ^ 0x9E3779B9u),
      m_link(new SimFrameLink)
{
    m_pwmVoltage = initialPwmVoltage(seed);
    restoreDefaults();
}

SimController::~SimController() = default;

int SimController::vehicleForDeviceCode(int deviceCode)
{
    switch (deviceCode) {
    case 6: case 9: case 23: case 33: case 41: case 47: case 80:
        return 1;
    case 7: case 10: case 12: case 15: case 24: case 34: case 42: case 48: case 81:
        return 2;
    case 8: case 11: case 25: case 35: case 43: case 49: case 82:
        return 3;
    default:
        return 0;
    }
}

int SimController::defaultDeviceCode(int vehicleType)
{
    // The board family with the common 10-output layout.
    switch (vehicleType) {
    case 1: return 23;
    case 2: return 24;
    case 3: return 25;
    default: return 0;
    }
}

QByteArray SimController::initialBlock(uint id, int size, quint32 seed)
{
    QByteArray b(qMax(size, 0), '\0');
    for (int i = 0; i < b.size(); ++i)
        b[i] = char(uchar((id * 7u + uint(i) * 13u + seed * 31u + (id >> 8)) & 0xFFu));
    return b;
}

QByteArray SimController::block(uint id) const
{
    return m_store.value(id);
}

bool SimController::setBlock(uint id, const QByteArray &bytes)
{
    auto it = m_store.find(id);
    if (it == m_store.end() || it->size() != bytes.size())
        return false;
    if (*it != bytes) {
        *it = bytes;
        changed();
    }
    return true;
}

void SimController::restoreDefaults()
{
    m_store.clear();
    for (const SimBlockInfo &b : SimBlockTable::blocksFor(m_vehicleType))
        m_store.insert(b.id, initialBlock(b.id, b.size, m_seed));
    changed();
}

QJsonObject SimController::dumpJson() const
{
    QJsonObject o;
    for (auto it = m_store.cbegin(); it != m_store.cend(); ++it)
        o.insert(blockKey(it.key()), QString::fromLatin1(it.value().toHex()));
    return o;
}

bool SimController::writeDump(const QString &path) const
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(dumpJson()).toJson(QJsonDocument::Indented));
    return file.commit();
}

void SimController::changed()
{
    if (!m_dumpPath.isEmpty())
        writeDump(m_dumpPath);
    emit storeChanged();
}

QList<QByteArray> SimController::handleFrame(const QByteArray &wholeFrame)
{
    if (m_silent)
        return {};
    if (!SimFrameLink::isValidFrame(wholeFrame)) {
        ++m_badFrames;
        return {};
    }
    ++m_framesReceived;
    return answerFrame(reinterpret_cast<const uchar *>(wholeFrame.constData()), wholeFrame.size());
}

QList<QByteArray> SimController::feedBytes(const QByteArray &bytes)
{
    const int badBefore = m_link->badFrames();
    const QList<QByteArray> frames = m_link->feed(bytes);
    m_badFrames += m_link->badFrames() - badBefore;
    if (m_silent)
        return {};
    QList<QByteArray> out;
    for (const QByteArray &f : frames) {
        ++m_framesReceived;
        out += answerFrame(reinterpret_cast<const uchar *>(f.constData()), f.size());
    }
    return out;
}

QList<QByteArray> SimController::answerFrame(const uchar *frame, int len)
{
    QList<QByteArray> replies;
    const int count = KrProtocolBase::getFrameNum(frame, len);
    for (int i = 0; i < count; ++i) {
        uchar subLen = 0;
        const uchar *sub = KrProtocolBase::getFrameAt(frame, len, uchar(i), subLen);
        if (!sub)
            break;
        const QByteArray reply = answerSubframe(sub, int(sub[1]) + 2);
        if (reply.isEmpty())
            continue;
        if (m_dropRate > 0.0 && m_dropRng.generateDouble() < m_dropRate) {
            ++m_repliesDropped;
            emit requestLogged(QStringLiteral("reply 0x%1 dropped")
                                   .arg(uchar(reply.at(0)), 2, 16, QLatin1Char('0')));
            continue;
        }
        replies.append(reply);
    }
    return packReplies(replies);
}

QByteArray SimController::answerSubframe(const uchar *sub, int subLen)
{
    const uchar id = sub[0];
    const int n = subLen - 2;
    const uchar *payload = sub + 2;
    switch (id) {
    case kVersionRequest: {
        emit requestLogged(QStringLiteral("version request"));
        QByteArray p(4, '\0');
        SimBytes::putU8(p, 0, quint8(m_deviceCode));
        SimBytes::putU8(p, 1, m_firmware.major);
        SimBytes::putU8(p, 2, m_firmware.minor);
        SimBytes::putU8(p, 3, m_firmware.patch);
        return subframe(kVersionRequest, p);
    }
    case kDownloadRequest:
        return answerDownload(payload, n);
    case kBlockData:
        return answerUpload(payload, n);
    case kSave:
        ++m_saveCount;
        emit requestLogged(QStringLiteral("save parameters"));
        return subframe(kSave, QByteArray(1, '\0'));
    case kRestoreDefaults:
        emit requestLogged(QStringLiteral("restore default parameters"));
        restoreDefaults();
        return subframe(kRestoreDefaults, QByteArray(1, '\0'));
    case kGetTelPeriod: {
        emit requestLogged(QStringLiteral("telemetry period request"));
        QByteArray p(2, '\0');
        SimBytes::putU16(p, 0, m_telemetryPeriod);
        return subframe(kGetTelPeriod, p);
    }
    case kGetFcsId:
        emit requestLogged(QStringLiteral("multi-aircraft id request"));
        return subframe(kGetFcsId, m_multiAircraftId);
    case kSetTelPeriod:
    case kSetFcsId:
        return answerLinkSetting(id, payload, n);
    case kGetPwmVoltage:
    case kSetPwmVoltage:
        return answerPwmVoltage(id, payload, n);
    case kHeartbeat:
        return QByteArray(); // the station's keep-alive needs no answer
    default:
        emit requestLogged(QStringLiteral("command 0x%1 (%2 bytes): not served")
                               .arg(id, 2, 16, QLatin1Char('0')).arg(n));
        return QByteArray();
    }
}

const SimBlockInfo *SimController::blockForCode(quint8 hi, quint8 lo, uint *id) const
{
    *id = (uint(hi & 0x0F) << 8) | lo;
    if (uint(hi >> 4) != OVFcsProtocolBase::typeCodeFromVehicle(uint(m_vehicleType)))
        return nullptr;
    const SimBlockInfo *info = SimBlockTable::find(*id);
    if (!info || !SimBlockTable::supports(*info, m_vehicleType) || !m_store.contains(*id))
        return nullptr;
    return info;
}

QByteArray SimController::answerDownload(const uchar *payload, int n)
{
    if (n != 2)
        return QByteArray();
    uint id = 0;
    if (!blockForCode(payload[0], payload[1], &id)) {
        emit requestLogged(QStringLiteral("download %1 (type code %2): not served")
                               .arg(blockKey(id)).arg(payload[0] >> 4));
        return QByteArray();
    }
    ++m_downloadRequests[id];
    auto drop = m_dropDownloads.find(id);
    if (drop != m_dropDownloads.end()) {
        if (*drop > 0 && --*drop == 0)
            m_dropDownloads.erase(drop);
        ++m_repliesDropped;
        emit requestLogged(QStringLiteral("download %1: reply dropped").arg(blockKey(id)));
        return QByteArray();
    }
    emit requestLogged(QStringLiteral("download %1").arg(blockKey(id)));
    QByteArray p;
    p.append(char(payload[0]));
    p.append(char(payload[1]));
    p.append(m_store.value(id));
    return subframe(kBlockData, p);
}

void SimController::dropReplies(uint blockId, int count)
{
    if (count == 0)
        m_dropDownloads.remove(blockId);
    else
        m_dropDownloads.insert(blockId, count);
}

QByteArray SimController::answerUpload(const uchar *payload, int n)
{
    if (n < 2)
        return QByteArray();
    uint id = 0;
    const SimBlockInfo *info = blockForCode(payload[0], payload[1], &id);
    if (!info) {
        emit requestLogged(QStringLiteral("upload %1 (type code %2, %3 bytes): not served")
                               .arg(blockKey(id)).arg(payload[0] >> 4).arg(n - 2));
        return QByteArray();
    }
    quint8 status = StatusOk;
    if (m_uploadStatus != 0)
        status = m_uploadStatus;
    else if (n - 2 != info->size)
        status = StatusWrongLength;

    emit requestLogged(QStringLiteral("upload %1 (%2 bytes): status %3")
                           .arg(blockKey(id)).arg(n - 2).arg(status));
    if (status == StatusOk)
        setBlock(id, QByteArray(reinterpret_cast<const char *>(payload + 2), n - 2));

    QByteArray p(4, '\0');
    SimBytes::putU8(p, 0, kBlockData);
    SimBytes::putU8(p, 1, payload[0]);
    SimBytes::putU8(p, 2, payload[1]);
    SimBytes::putU8(p, 3, status);
    return subframe(kUploadAck, p);
}

// The two data-link writes: the period [DA][2][ms] and the id switch
// [E4][16][switch, 15 zero bytes]; any other length is refused.
QByteArray SimController::answerLinkSetting(uchar id, const uchar *payload, int n)
{
    const bool period = id == kSetTelPeriod;
    quint8 status = StatusOk;
    if (m_uploadStatus != 0)
        status = m_uploadStatus;
    else if (n != (period ? 2 : 16))
        status = StatusWrongLength;
    emit requestLogged(QStringLiteral("%1 (%2 bytes): status %3")
                           .arg(period ? QStringLiteral("set telemetry period")
                                       : QStringLiteral("set multi-aircraft id"))
                           .arg(n).arg(status));
    if (status == StatusOk) {
        if (period)
            m_telemetryPeriod = KrBytes::getU16(payload);
        else
            m_multiAircraftId[0] = char(payload[0]);
    }
    return subframe(id, QByteArray(1, char(status)));
}

bool SimController::setMultiAircraftId(const QByteArray &record)
{
    if (record.size() != m_multiAircraftId.size())
        return false;
    m_multiAircraftId = record;
    return true;
}

// PWM output voltage: the read [6D][1][0] -> [6D][14][record]; the write
// [6C][14][record] -> [6C][1][status], stored on status 0; a write of
// another length is refused.
QByteArray SimController::answerPwmVoltage(uchar id, const uchar *payload, int n)
{
    if (id == kGetPwmVoltage) {
        if (n != 1)
            return QByteArray();
        emit requestLogged(QStringLiteral("PWM voltage request"));
        return subframe(kGetPwmVoltage, m_pwmVoltage);
    }
    quint8 status = StatusOk;
    if (m_uploadStatus != 0)
        status = m_uploadStatus;
    else if (n != kPwmVoltageSize)
        status = StatusWrongLength;
    emit requestLogged(QStringLiteral("set PWM voltage (%1 bytes): status %2").arg(n).arg(status));
    if (status == StatusOk)
        m_pwmVoltage = QByteArray(reinterpret_cast<const char *>(payload), n);
    return subframe(kSetPwmVoltage, QByteArray(1, char(status)));
}

bool SimController::setPwmVoltage(const QByteArray &record)
{
    if (record.size() != kPwmVoltageSize)
        return false;
    m_pwmVoltage = record;
    return true;
}

QByteArray SimController::telemetrySubframe() const
{
    const SimFlightSample s = SimTelemetry::sampleAt(m_vehicleType, m_tick, m_clockStart);
    return subframe(uchar(SimTelemetry::highFrequencyId(m_vehicleType)),
                    SimTelemetry::encode(m_vehicleType, s));
}

QByteArray SimController::heartbeatSubframe()
{
    QByteArray p(2, '\0');
    SimBytes::putU8(p, 0, m_heartbeat++);
    return subframe(kHeartbeat, p);
}

QByteArray SimController::telemetryFrame()
{
    if (m_silent)
        return QByteArray();
    const QByteArray frame = finishFrame(telemetrySubframe());
    ++m_tick;
    return frame;
}

QList<QByteArray> SimController::packReplies(const QList<QByteArray> &replies)
{
    QList<QByteArray> frames;
    QByteArray area;
    for (const QByteArray &reply : replies) {
        if (!area.isEmpty() && area.size() + reply.size() <= SimFrameLink::MaxSubframeArea) {
            area.append(reply);
            continue;
        }
        if (!area.isEmpty())
            frames.append(finishFrame(area));
        QByteArray lead = telemetrySubframe();
        if (lead.size() + reply.size() > SimFrameLink::MaxSubframeArea)
            lead = heartbeatSubframe();
        area = lead + reply;
    }
    if (!area.isEmpty())
        frames.append(finishFrame(area));
    frames.removeAll(QByteArray());
    return frames;
}

QByteArray SimController::finishFrame(const QByteArray &area)
{
    QByteArray frame = m_link->wrap(area);
    if (frame.size() > 5 && m_corruptRate > 0.0 && m_corruptRng.generateDouble() < m_corruptRate) {
        // Flip one byte of the subframe area: the frame still reassembles
        // (header and length intact) but its CRC no longer matches.
        const int pos = 3 + int(m_corruptRng.bounded(quint32(frame.size() - 5)));
        frame[pos] = char(uchar(frame.at(pos)) ^ 0xA5);
    }
    return frame;
}
