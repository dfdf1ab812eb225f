/*
 * The simulated flight controller: it keeps a block store for one vehicle type (seeded from
 * SimBlockTable, the pages' seed functions and optionally the edge table) and record lists for the
 * pages' read/write command pairs, answers request frames and emits telemetry frames. Requests
 * arrive through handleFrame or feedBytes, answerFrame splits them into subframes, answerSubframe
 * answers core requests itself and passes other ids to registered handlers, then reply faults,
 * random drops and packing into telemetry-led frames follow. setBlock and restoreDefaults report
 * changes through changed(), which rewrites the dump file and emits storeChanged. Hold, drop,
 * fault, status and corruption settings let a test shape the replies.
 */
#include "simcontroller.h"

#include "simbytes.h"
#include "simedgestore.h"
#include "ovfcsprotocolbase.h"
#include "simtelemetry.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QSaveFile>

namespace {

// Request ids answered by answerSubframe itself; isCoreRequest lists all of them except the upload
// ack, which is only a reply id, so setHandler and addCommand refuse to take them over.
constexpr uchar kVersionRequest = 0xE2;
constexpr uchar kDownloadRequest = 0xFD;
constexpr uchar kBlockData = 0xFC; // upload request and download reply
constexpr uchar kUploadAck = 0xFA;
constexpr uchar kSave = 0xD0;
constexpr uchar kRestoreDefaults = 0xD1;
constexpr uchar kHeartbeat = 0x10;

// Upper-case hex padded to four digits, e.g. id 0xf20 gives "0x0F20"; used as the dump's JSON key
// and in log lines.
QString blockKey(uint id)
{
    return QStringLiteral("0x") + QString::number(id, 16).rightJustified(4, QLatin1Char('0')).toUpper();
}

// Two-digit form for request and reply ids, e.g. 0x1b gives "0x1B".
QString commandKey(int id)
{
    return QStringLiteral("0x") + QString::number(id, 16).rightJustified(2, QLatin1Char('0')).toUpper();
}

// A negative count gives an empty array instead of a negative-size construction.
QByteArray payloadBytes(const uchar *payload, int n)
{
    return QByteArray(reinterpret_cast<const char *>(payload), qMax(0, n));
}

} // namespace

// The corruption generator's seed is xored with a constant so drop and corruption decisions follow
// different but repeatable sequences for one seed.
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
    // Record commands are added before page handlers, so a handler whose id a record pair already
    // took is refused by setHandler; only handlers and streams for this vehicle type are kept.
    restoreDefaults();
    const SimRegistry &pages = SimRegistry::pages();
    for (const SimRecordCommand &pair : pages.commands())
        addCommand(pair);
    for (const SimRegistry::Handler &h : pages.handlers())
        if (h.vehicleMask & SimBlockTable::vehicleBit(vehicleType))
            setHandler(h.requestId, h.handle);
    for (const SimStream &s : pages.streams())
        addStream(s);
}

SimController::~SimController() = default;

int SimController::vehicleForDeviceCode(int deviceCode)
{
    // Board device codes grouped by vehicle type (1, 2 or 3); any other code gives 0.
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

// Layout is id, length byte, payload: a 4-byte version payload gives six bytes starting E2 04.
QByteArray SimController::subframe(uchar id, const QByteArray &payload)
{
    QByteArray s;
    s.reserve(payload.size() + 2);
    s.append(char(id));
    s.append(char(uchar(payload.size())));
    s.append(payload);
    return s;
}

bool SimController::isCoreRequest(int requestId)
{
    // Core requests count as served, so servesRequest blocks handlers on these ids.
    switch (requestId) {
    case kVersionRequest: case kDownloadRequest: case kBlockData: case kSave:
    case kRestoreDefaults: case kHeartbeat:
        return true;
    default:
        return false;
    }
}

// Deterministic: the same id, size and seed always give the same bytes, so a restart with one seed
// reproduces the store.
QByteArray SimController::initialBlock(uint id, int size, quint32 seed)
{
    QByteArray b(qMax(size, 0), '\0');
    for (int i = 0; i < b.size(); ++i) {
        // Without the id>>8 term, ids 256 apart would give equal bytes, since 256*7 is 0x700 and
        // vanishes under the 0xFF mask.
        uchar v = uchar((id * 7u + uint(i) * 13u + seed * 31u + (id >> 8)) & 0xFFu);
        // No byte 0x7F or 0xFF: a float of seeded bytes is never a NaN or an
        // infinity (the edge store holds those on purpose).
        if ((v & 0x7F) == 0x7F)
            --v;
        b[i] = char(v);
    }
    return b;
}

QByteArray SimController::block(uint id) const
{
    // Unknown ids give an empty array.
    return m_store.value(id);
}

// Refuses ids not in the store and any size change, so each block keeps its table size; identical
// contents neither rewrite the dump nor emit storeChanged.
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

// Rebuilds only the blocks: page seeds overwrite the initial bytes, and edge values go last so
// they win over both; record lists are left as they are.
void SimController::restoreDefaults()
{
    m_store.clear();
    for (const SimBlockInfo &b : SimBlockTable::blocksFor(m_vehicleType))
        m_store.insert(b.id, initialBlock(b.id, b.size(m_vehicleType), m_seed));
    // The pages' blocks that ask for plausible contents.
    for (const SimBlockSpec &spec : SimRegistry::pages().blockSpecs()) {
        if (!spec.seed)
            continue;
        // Walks only the ids of the spec's range that this vehicle's store holds; ids missing from
        // the store are skipped.
        for (auto it = m_store.lowerBound(spec.firstId); it != m_store.end() && it.key() <= spec.lastId; ++it)
            spec.seed(it.value(), it.key());
    }
    if (m_storeKind == Store::Edge)
        applyEdgeValues(true, false);
    changed();
}

// The kind is set first because restoreDefaults reads it to decide whether edge values go into the
// blocks; records are reseeded here, then edge records applied, then the blocks rebuilt.
void SimController::setStore(Store store)
{
    m_storeKind = store;
    for (auto it = m_commands.cbegin(); it != m_commands.cend(); ++it)
        m_records.insert(it.key(), seededRecords(it.value()));
    if (store == Store::Edge)
        applyEdgeValues(false, true);
    restoreDefaults();
}

// The values of the edge table this controller has (its vehicle type, a
// block or record it serves, bytes that fit): in the blocks, and in the
// records of every pair or (onlyCommand) of one.
void SimController::applyEdgeValues(bool blocks, bool records, int onlyCommand)
{
    // A value with a negative command targets a block; otherwise records of that command, all of
    // them when its record index is negative. A negative offset zeroes the whole target, and a
    // value that does not fit is skipped.
    const uint bit = SimBlockTable::vehicleBit(m_vehicleType);
    for (const SimEdgeValue &v : SimEdgeStore::values()) {
        if (!(v.vehicles & bit))
            continue;
        QVector<QByteArray *> targets;
        if (v.command < 0 && blocks) {
            auto it = m_store.find(v.block);
            if (it != m_store.end())
                targets.append(&it.value());
        } else if (v.command >= 0 && records && (onlyCommand < 0 || onlyCommand == v.command)) {
            auto it = m_records.find(v.command);
            for (int k = 0; it != m_records.end() && k < it->size(); ++k)
                if (v.record < 0 || v.record == k)
                    targets.append(&(*it)[k]);
        }
        for (QByteArray *bytes : qAsConst(targets)) {
            if (v.offset < 0)
                bytes->fill('\0');
            else if (v.offset + v.bytes.size() <= bytes->size())
                bytes->replace(v.offset, v.bytes.size(), v.bytes);
        }
    }
}

// Blocks only, as hex strings keyed by blockKey; records are not dumped.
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
    // QSaveFile writes to a temporary file and commit replaces the target only on success, so a
    // failed write leaves the previous dump.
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
    // A silent controller ignores whole frames without counting them.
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
    // Bad frames are taken from the link's own counter difference, so they are counted even while
    // silent.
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
    // Subframes are answered in frame order; a null subframe ends the walk.
    const int count = KrProtocolBase::getFrameNum(frame, len);
    for (int i = 0; i < count; ++i) {
        uchar subLen = 0;
        const uchar *sub = KrProtocolBase::getFrameAt(frame, len, uchar(i), subLen);
        if (!sub)
            break;
        // The fault is applied before the drop decision; empty answers (heartbeat, unserved
        // requests) are skipped and use no drop random number.
        const QByteArray reply = applyReplyFault(sub[0], answerSubframe(sub, int(sub[1]) + 2));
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

// subLen is the length byte plus two, so n is the payload length given by the sender.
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
        // The acknowledgement is built after the store is rebuilt.
        restoreDefaults();
        return subframe(kRestoreDefaults, QByteArray(1, '\0'));
    case kHeartbeat:
        return QByteArray(); // the station's keep-alive needs no answer
    default:
        return answerOwn(id, payloadBytes(payload, n));
    }
}

// The first code byte's high nibble is the vehicle type code and its low nibble with the second
// byte the 12-bit id: hi 0x2F, lo 0x20 gives id 0xF20 with type code 2. The id is set even when
// refused so callers can log it.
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
    // A download request is exactly the two code bytes.
    if (n != 2)
        return QByteArray();
    uint id = 0;
    if (!blockForCode(payload[0], payload[1], &id)) {
        emit requestLogged(QStringLiteral("download %1 (type code %2): not served")
                               .arg(blockKey(id)).arg(payload[0] >> 4));
        return QByteArray();
    }
    // Counted before drop or hold, so a test sees requests whose replies it suppressed.
    ++m_downloadRequests[id];
    auto drop = m_dropDownloads.find(id);
    if (drop != m_dropDownloads.end()) {
        // A positive count shrinks on each drop and the entry goes at zero: count 2 drops two
        // replies. A negative count never reaches zero and drops until dropReplies(id, 0).
        if (*drop > 0 && --*drop == 0)
            m_dropDownloads.erase(drop);
        ++m_repliesDropped;
        emit requestLogged(QStringLiteral("download %1: reply dropped").arg(blockKey(id)));
        return QByteArray();
    }
    // Holding is one-shot per holdReply; the reply carries the block as it is now and waits for
    // takeHeldReplies.
    if (m_holdDownloads.remove(id)) {
        emit requestLogged(QStringLiteral("download %1: reply held").arg(blockKey(id)));
        m_heldReplies.append(downloadReply(id, m_store.value(id)));
        return QByteArray();
    }
    emit requestLogged(QStringLiteral("download %1").arg(blockKey(id)));
    return downloadReply(id, m_store.value(id));
}

QByteArray SimController::downloadReply(uint id, const QByteArray &bytes) const
{
    QByteArray p;
    // Same code bytes as the request: type code in the high nibble, id bits 8 to 11 in the low
    // one.
    p.append(char(uchar((OVFcsProtocolBase::typeCodeFromVehicle(uint(m_vehicleType)) << 4) | ((id >> 8) & 0x0F))));
    p.append(char(uchar(id & 0xFF)));
    p.append(bytes);
    return subframe(kBlockData, p);
}

void SimController::holdReply(uint blockId)
{
    m_holdDownloads.insert(blockId);
}

QList<QByteArray> SimController::takeHeldReplies()
{
    // Swapping empties the queue, so each held reply is handed out once.
    QList<QByteArray> held;
    held.swap(m_heldReplies);
    return held;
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
    // Two code bytes, then the block bytes.
    if (n < 2)
        return QByteArray();
    uint id = 0;
    const SimBlockInfo *info = blockForCode(payload[0], payload[1], &id);
    if (!info) {
        emit requestLogged(QStringLiteral("upload %1 (type code %2, %3 bytes): not served")
                               .arg(blockKey(id)).arg(payload[0] >> 4).arg(n - 2));
        return QByteArray();
    }
    // A forced status set by the test takes precedence over the length check; the block is stored
    // only with StatusOk.
    quint8 status = StatusOk;
    if (m_uploadStatus != 0)
        status = m_uploadStatus;
    else if (n - 2 != info->size(m_vehicleType))
        status = StatusWrongLength;

    emit requestLogged(QStringLiteral("upload %1 (%2 bytes): status %3")
                           .arg(blockKey(id)).arg(n - 2).arg(status));
    if (status == StatusOk)
        setBlock(id, QByteArray(reinterpret_cast<const char *>(payload + 2), n - 2));

    // The ack payload echoes the request id 0xFC and both code bytes, then the status, sent under
    // the ack id.
    QByteArray p(4, '\0');
    SimBytes::putU8(p, 0, kBlockData);
    SimBytes::putU8(p, 1, payload[0]);
    SimBytes::putU8(p, 2, payload[1]);
    SimBytes::putU8(p, 3, status);
    return subframe(kUploadAck, p);
}

QByteArray SimController::telemetrySubframe() const
{
    // The sample depends on the tick and the clock start, so one tick always encodes the same
    // flight state within a run.
    const SimFlightSample s = SimTelemetry::sampleAt(m_vehicleType, m_tick, m_clockStart);
    return subframe(uchar(SimTelemetry::highFrequencyId(m_vehicleType)),
                    SimTelemetry::encode(m_vehicleType, s));
}

QByteArray SimController::heartbeatSubframe()
{
    QByteArray p(2, '\0');
    // The first byte counts heartbeats sent; the second stays zero.
    SimBytes::putU8(p, 0, m_heartbeat++);
    return subframe(kHeartbeat, p);
}

QList<QByteArray> SimController::telemetryFrames()
{
    // A silent controller sends nothing and its tick does not advance.
    if (m_silent)
        return {};
    QByteArray area = telemetrySubframe();
    QList<QByteArray> overflow;
    QList<QByteArray> own;
    // A controller streaming its recorder sends that alone: on a tick where
    // such a stream gives frames, no telemetry and no other stream's records
    // (the station takes a flight-state record as the end of the export).
    QVector<QList<QByteArray>> given(m_streams.size());
    bool telemetryReplaced = false;
    // Replacing streams are run first so the second pass knows whether telemetry and ordinary
    // streams are suppressed on this tick.
    for (int k = 0; k < m_streams.size(); ++k) {
        const SimStream &s = m_streams.at(k);
        if (s.replacesTelemetry && s.dueAt(m_tick)) {
            given[k] = s.subframes(*this, m_tick);
            telemetryReplaced = telemetryReplaced || !given.at(k).isEmpty();
        }
    }
    for (int k = 0; k < m_streams.size(); ++k) {
        const SimStream &s = m_streams.at(k);
        if (!s.dueAt(m_tick))
            continue;
        if (!s.replacesTelemetry) {
            if (telemetryReplaced)
                continue;
            given[k] = s.subframes(*this, m_tick);
        }
        for (const QByteArray &sub : qAsConst(given.at(k))) {
            // A subframe must hold its own length byte and fit a frame.
            if (sub.size() < 2 || uchar(sub.at(1)) != sub.size() - 2
                || sub.size() > SimFrameLink::MaxSubframeArea) {
                emit requestLogged(QStringLiteral("stream subframe of %1 bytes dropped").arg(sub.size()));
                continue;
            }
            // Own-frame subframes get frames without telemetry; others join the telemetry frame
            // while they fit and nothing has overflowed yet, so a later small subframe never
            // overtakes an earlier overflowed one.
            if (s.ownFrame)
                own.append(sub);
            else if (overflow.isEmpty() && area.size() + sub.size() <= SimFrameLink::MaxSubframeArea)
                area.append(sub);
            else
                overflow.append(sub);
        }
    }
    QList<QByteArray> frames;
    if (!telemetryReplaced)
        frames.append(finishFrame(area));
    frames += packFrames(overflow, true);
    frames += packFrames(own, false);
    // Drops any empty frame left by packing or wrapping.
    frames.removeAll(QByteArray());
    ++m_tick;
    return frames;
}

QList<QByteArray> SimController::packReplies(const QList<QByteArray> &replies)
{
    return packFrames(replies, true);
}

// Fills frames with the subframes in order, as many to a frame as fit; with
// `led` each frame starts with the telemetry subframe, or a heartbeat when
// telemetry and the first subframe would not fit together.
QList<QByteArray> SimController::packFrames(const QList<QByteArray> &subframes, bool led)
{
    QList<QByteArray> frames;
    QByteArray area;
    for (const QByteArray &sub : subframes) {
        // With led, a frame starts with telemetry; when telemetry plus this subframe exceed the
        // area, a heartbeat (two payload bytes) leads instead.
        if (!area.isEmpty() && area.size() + sub.size() <= SimFrameLink::MaxSubframeArea) {
            area.append(sub);
            continue;
        }
        if (!area.isEmpty())
            frames.append(finishFrame(area));
        area.clear();
        if (led) {
            area = telemetrySubframe();
            if (area.size() + sub.size() > SimFrameLink::MaxSubframeArea)
                area = heartbeatSubframe();
        }
        area.append(sub);
    }
    if (!area.isEmpty())
        frames.append(finishFrame(area));
    frames.removeAll(QByteArray());
    return frames;
}

// ---- Own commands, reply faults, streams ---------------------------------------

bool SimController::servesRequest(int requestId) const
{
    return isCoreRequest(requestId) || m_handlers.contains(requestId);
}

bool SimController::setHandler(int requestId, SimHandler handler)
{
    // Ids must fit a byte; the first registration of an id wins.
    if (requestId < 0 || requestId > 0xFF || !handler || servesRequest(requestId))
        return false;
    m_handlers.insert(requestId, std::move(handler));
    return true;
}

bool SimController::addCommand(const SimRecordCommand &pair)
{
    // A pair with no size for this vehicle, no records, a duplicate key or an id already served is
    // refused.
    const int size = pair.sizes.of(m_vehicleType);
    const int key = pair.key();
    if (size <= 0 || key < 0 || pair.records < 1 || m_commands.contains(key)
        || (pair.readId >= 0 && servesRequest(pair.readId))
        || (pair.writeId >= 0 && servesRequest(pair.writeId)))
        return false;
    m_commands.insert(key, pair);
    if (pair.readId >= 0)
        m_handlers.insert(pair.readId, [key](SimController &sim, const QByteArray &payload) {
            return sim.readRecord(sim.m_commands[key], payload);
        });
    if (pair.writeId >= 0)
        m_handlers.insert(pair.writeId, [key](SimController &sim, const QByteArray &payload) {
            return sim.writeRecord(sim.m_commands[key], payload);
        });
    m_records.insert(key, seededRecords(pair));
    if (m_storeKind == Store::Edge)
        applyEdgeValues(false, true, key);
    return true;
}

QVector<QByteArray> SimController::seededRecords(const SimRecordCommand &pair) const
{
    // Each record gets its own seed (m_seed + k*7919) so records differ; the index byte is written
    // before the pair's seed function, which may overwrite it. With indexBase 1, records 0, 1, 2
    // get index bytes 1, 2, 3.
    const int size = pair.sizes.of(m_vehicleType);
    QVector<QByteArray> records;
    for (int k = 0; k < pair.records; ++k) {
        QByteArray r = initialBlock(uint(pair.key()), size, m_seed + quint32(k) * 7919u);
        if (pair.indexByte >= 0 && pair.indexByte < size)
            r[pair.indexByte] = char(k + pair.indexBase);
        if (pair.seed)
            pair.seed(r, k);
        records.append(r);
    }
    return records;
}

QByteArray SimController::record(int command, int k) const
{
    // An unknown command or index gives an empty array.
    return m_records.value(command).value(k);
}

bool SimController::setRecord(int command, int k, const QByteArray &bytes)
{
    // Same size rule as setBlock; records do not go through changed(), since the dump holds blocks
    // only.
    auto it = m_records.find(command);
    if (it == m_records.end() || k < 0 || k >= it->size() || it->at(k).size() != bytes.size())
        return false;
    (*it)[k] = bytes;
    return true;
}

void SimController::addStream(const SimStream &stream)
{
    // Streams without a subframe function or for other vehicle types are ignored.
    if (stream.subframes && (stream.vehicleMask & SimBlockTable::vehicleBit(m_vehicleType)))
        m_streams.append(stream);
}

void SimController::setReplyFault(int requestId, ReplyFault fault)
{
    // Faults are keyed by request id; None removes the entry.
    if (fault.kind == ReplyFault::None)
        m_replyFaults.remove(requestId);
    else
        m_replyFaults.insert(requestId, fault);
}

QByteArray SimController::answerOwn(uchar id, const QByteArray &payload)
{
    auto it = m_handlers.find(id);
    // Unknown ids are logged and get no reply.
    if (it == m_handlers.end()) {
        emit requestLogged(QStringLiteral("command %1 (%2 bytes): not served")
                               .arg(commandKey(id)).arg(payload.size()));
        return QByteArray();
    }
    // A copy: a handler may add or replace handlers.
    const SimHandler handle = it.value();
    return handle(*this, payload);
}

QByteArray SimController::applyReplyFault(uchar requestId, const QByteArray &reply)
{
    const auto it = m_replyFaults.constFind(requestId);
    // The reply keeps its own id; the fault only reshapes the payload.
    if (reply.size() < 2 || it == m_replyFaults.cend())
        return reply;
    const uchar id = uchar(reply.at(0));
    QByteArray payload = reply.mid(2);
    // StatusOnly leaves a single status byte. A negative value chops at most the whole payload (4
    // bytes, value -6 gives 0); a positive value pads with zeros up to 255 payload bytes (4 bytes,
    // value 300 gives 255).
    if (it->kind == ReplyFault::StatusOnly) {
        payload = QByteArray(1, char(uchar(it->value)));
    } else if (it->value < 0) {
        payload.chop(qMin(payload.size(), -it->value));
    } else {
        payload.append(QByteArray(qMin(it->value, 255 - payload.size()), '\0'));
    }
    emit requestLogged(QStringLiteral("reply %1 to %2: %3 bytes by fault")
                           .arg(commandKey(id), commandKey(requestId)).arg(payload.size()));
    return subframe(id, payload);
}

QByteArray SimController::readRecord(const SimRecordCommand &pair, const QByteArray &payload)
{
    const QVector<QByteArray> &records = m_records[pair.key()];
    // The request names the record as the record's own index byte does.
    const int k = payload.size() == 1 ? int(uchar(payload.at(0))) - pair.indexBase : -1;
    if (k < 0 || k >= records.size()) {
        emit requestLogged(QStringLiteral("read %1 (%2 bytes): no such record")
                               .arg(commandKey(pair.readId)).arg(payload.size()));
        return QByteArray();
    }
    emit requestLogged(QStringLiteral("read %1 record %2").arg(commandKey(pair.readId)).arg(k));
    return subframe(uchar(pair.readId), records.at(k));
}

QByteArray SimController::writeRecord(const SimRecordCommand &pair, const QByteArray &payload)
{
    QVector<QByteArray> &records = m_records[pair.key()];
    const int size = pair.sizes.of(m_vehicleType);
    int k = 0;
    // The index comes from the record's own index byte in the payload; a pair without one writes
    // record 0.
    if (pair.indexByte >= 0 && pair.indexByte < payload.size())
        k = int(uchar(payload.at(pair.indexByte))) - pair.indexBase;
    quint8 status = StatusOk;
    if (m_uploadStatus != 0)
        status = m_uploadStatus;
    else if (payload.size() != size)
        status = StatusWrongLength;
    else if (k < 0 || k >= records.size())
        status = StatusNoRecord;
    emit requestLogged(QStringLiteral("write %1 record %2 (%3 bytes): status %4")
                           .arg(commandKey(pair.writeId)).arg(k).arg(payload.size()).arg(status));
    // A store hook may merge the old record with the payload; a result of the wrong size is
    // dropped, though the reply still says Ok.
    if (status == StatusOk) {
        const QByteArray stored = pair.store ? pair.store(records.at(k), payload) : payload;
        if (stored.size() == size)
            records[k] = stored;
    }
    return subframe(uchar(pair.writeId), QByteArray(1, char(status)));
}

QByteArray SimController::finishFrame(const QByteArray &area)
{
    QByteArray frame = m_link->wrap(area);
    // Frames of five bytes or fewer are never corrupted.
    if (frame.size() > 5 && m_corruptRate > 0.0 && m_corruptRng.generateDouble() < m_corruptRate) {
        // Flip one byte of the subframe area: the frame still reassembles
        // (header and length intact) but its CRC no longer matches.
        const int pos = 3 + int(m_corruptRng.bounded(quint32(frame.size() - 5)));
        frame[pos] = char(uchar(frame.at(pos)) ^ 0xA5);
    }
    return frame;
}
