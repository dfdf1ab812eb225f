/*
 * Keeps the requests in transfer in one vector under one mutex, timed by a clock started at
 * construction; each entry holds its expiry time on that clock. open renews or appends an entry,
 * and close, closeAll and clear remove entries. take parses each subframe of a package with
 * answerOf, removes every entry that subframe answers, and reports which subframes answered a
 * shared entry. open and take erase expired entries; the const queries only skip them.
 */
#include "ovtransferledger.h"

#include "krprotocolbase.h"
#include "ovfcsprotocolbase.h"

#include <QtCore/QMutexLocker>

#include <algorithm>

OvTransferLedger::OvTransferLedger()
    : m_lifetimeMs(DefaultLifetimeMs)
{
    // The clock must run before the first elapsed() call, or every expiry time is meaningless.
    m_clock.start();
}

void OvTransferLedger::expire(qint64 now)
{
    // An entry whose expiry equals now is kept, which matches the >= test in inTransfer and count.
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [now](const Entry &e) { return e.until < now; }),
                    m_entries.end());
}

void OvTransferLedger::open(const void *requester, uint blockId, bool download, int vehicleType,
                            bool shared)
{
    QMutexLocker lock(&m_mutex);
    const qint64 now = m_clock.elapsed();
    // Expiring first means reopening a lapsed request appends a fresh entry instead of reviving
    // the old one.
    expire(now);
    // With the default lifetime, opening at 5000 ms gives 8000 ms, and the entry counts through
    // 8000.
    const qint64 until = now + m_lifetimeMs;
    // A match needs the same requester. Another requester's identical request gets its own entry,
    // and take removes both with one answer because it ignores the requester.
    for (Entry &e : m_entries) {
        if (e.requester == requester && same(e, blockId, download, vehicleType)) {
            e.until = until;
            e.shared = shared;
            return;
        }
    }
    m_entries.append(Entry{requester, blockId, download, vehicleType, until, shared});
}

void OvTransferLedger::close(const void *requester, uint blockId, bool download, int vehicleType)
{
    QMutexLocker lock(&m_mutex);
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&](const Entry &e) {
                                       // Only this requester's entry goes; another requester's
                                       // identical request stays in transfer.
                                       return e.requester == requester
                                              && same(e, blockId, download, vehicleType);
                                   }),
                    m_entries.end());
}

void OvTransferLedger::closeAll(const void *requester)
{
    QMutexLocker lock(&m_mutex);
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [requester](const Entry &e) { return e.requester == requester; }),
                    m_entries.end());
}

void OvTransferLedger::clear()
{
    QMutexLocker lock(&m_mutex);
    m_entries.clear();
}

bool OvTransferLedger::inTransfer(uint blockId, bool download, int vehicleType) const
{
    QMutexLocker lock(&m_mutex);
    const qint64 now = m_clock.elapsed();
    return std::any_of(m_entries.cbegin(), m_entries.cend(), [&](const Entry &e) {
        // Being const, this cannot erase; expired entries are just not counted.
        return e.until >= now && same(e, blockId, download, vehicleType);
    });
}

int OvTransferLedger::count() const
{
    QMutexLocker lock(&m_mutex);
    const qint64 now = m_clock.elapsed();
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(),
                             [now](const Entry &e) { return e.until >= now; }));
}

int OvTransferLedger::lifetimeMs() const
{
    QMutexLocker lock(&m_mutex);
    return m_lifetimeMs;
}

void OvTransferLedger::setLifetimeMs(int ms)
{
    QMutexLocker lock(&m_mutex);
    // Negative values become 0, so a request then lives only within the millisecond it was opened.
    // The change applies only to entries opened afterwards.
    m_lifetimeMs = qMax(0, ms);
}

bool OvTransferLedger::answerOf(const OVFcsProtocolBase &protocol, const uchar *sub,
                                uint &blockId, bool &download, int &vehicleType)
{
    uint id = 0;
    uint vehicle = 0;
    if (sub[0] == OVFcsProtocolBase::ID_PARAM_DATA) {
        // Scratch buffer for the parser's decoded values; only the id and vehicle it reports are
        // used.
        uchar data[256];
        if (protocol.respondDownloadCtrlPara(id, vehicle, sub, data, int(sizeof data)) < 0)
            return false;
        download = true;
    } else if (sub[0] == OVFcsProtocolBase::ID_PARAM_UPLOAD_ACK) {
        uchar status = 0;
        // Here a result of 0 counts as a refusal, unlike the download parser, which refuses only
        // below 0.
        if (protocol.respondUploadCtrlPara(id, vehicle, sub, &status) <= 0)
            return false;
        download = false;
    } else {
        return false;
    }
    // The outputs are written only on success.
    blockId = id;
    vehicleType = int(vehicle);
    return true;
}

quint32 OvTransferLedger::take(const KrProtocolBase *protocol, const uchar *package, int len,
                               QVector<Reply> *unasked)
{
    // Links whose protocol is not a parameter protocol fail the cast and answer nothing.
    const auto *parameters = dynamic_cast<const OVFcsProtocolBase *>(protocol);
    if (!parameters || !package || len <= 0)
        return 0;
    QMutexLocker lock(&m_mutex);
    const qint64 now = m_clock.elapsed();
    expire(now);
    // Nothing in transfer answers nothing; the package is still read when
    // the replies nobody asked for are wanted.
    if (m_entries.isEmpty() && !unasked)
        return 0;
    quint32 answered = 0;
    // Capped at 32 so the shift building the result bit stays within quint32.
    const int n = qMin(int(KrProtocolBase::getFrameNum(package, len)), int(MaxSubframes));
    for (int i = 0; i < n; ++i) {
        uchar subLen = 0;
        const uchar *sub = KrProtocolBase::getFrameAt(package, len, uchar(i), subLen);
        // Only what the package holds is read.
        if (!sub || sub + 2 > package + len || sub + sub[1] + 2 > package + len)
            break;
        uint id = 0;
        bool download = true;
        int vehicle = 0;
        // Subframes that are not parameter replies are skipped without ending the walk.
        if (!answerOf(*parameters, sub, id, download, vehicle))
            continue;
        const auto answers = [&](const Entry &e) { return same(e, id, download, vehicle); };
        // Asked before the requests go: what remove_if leaves behind is
        // not to be read.
        const bool shared = std::any_of(m_entries.cbegin(), m_entries.cend(), [&](const Entry &e) {
            return e.shared && answers(e);
        });
        // remove_if moves the surviving entries to the front; gone == end means no entry matched.
        // A second copy of a reply in the same package therefore finds none and is reported as
        // unasked.
        const auto gone = std::remove_if(m_entries.begin(), m_entries.end(), answers);
        if (gone == m_entries.end()) {
            if (unasked)
                unasked->append(Reply{id, download, vehicle, i});
            continue;
        }
        m_entries.erase(gone, m_entries.end());
        // If only unshared entries were answered, the requests still end but the bit stays clear.
        // For example, shared answers in subframes 0 and 3 return 9.
        if (shared)
            answered |= quint32(1) << i;
    }
    return answered;
}
