/*
 * Builds and checks the registry the page files fill. pages() builds one shared registry by
 * calling each function listed in simpagelist.h in list order. blocks(), command(), handler() and
 * stream() each append a registration or add a reason to the conflicts list, and return the
 * registry so calls can chain. Request ids are checked against core requests and earlier pairs and
 * handlers, block ranges against earlier ranges.
 */
#include "simregistry.h"

#include "simblocktable.h"
#include "simcontroller.h"

// The page files' registration functions, declared from the list.
#define GNCSIM_PAGE(function) void function(SimRegistry &);
#include "pages/simpagelist.h"
#undef GNCSIM_PAGE

namespace {

QString hexId(int id)
{
    // Only the digits are upper-cased and padded to two, so 0x5 gives "0x05" and 0x1d1 gives
    // "0x1D1".
    return QStringLiteral("0x") + QString::number(id, 16).rightJustified(2, QLatin1Char('0')).toUpper();
}

bool sizesFit(const SimSizes &s, int max)
{
    // Every vehicle's size must lie in 0..max and at least one must be positive, so all zeros is
    // refused too.
    for (int v = 1; v <= 3; ++v)
        if (s.of(v) < 0 || s.of(v) > max)
            return false;
    return !s.isEmpty();
}

} // namespace

int SimSizes::of(int vehicleType) const
{
    switch (vehicleType) {
    case 1: return mr;
    case 2: return fw;
    case 3: return qp;
    default: return 0;
    }
}

void SimSizes::set(int vehicleType, int size)
{
    switch (vehicleType) {
    case 1: mr = size; break;
    case 2: fw = size; break;
    case 3: qp = size; break;
    default: break;
    }
}

uint SimSizes::mask() const
{
    uint m = 0;
    // Bits are numbered by vehicle type, so bit 0 is never set: MR alone gives 0x2 and all three
    // give 0x0E, the default vehicle mask.
    for (int v = 1; v <= 3; ++v)
        if (of(v) > 0)
            m |= 1u << v;
    return m;
}

bool SimStream::dueAt(quint32 tick) const
{
    // A pace below 1 counts as 1, a negative phase as 0, and the phase is taken modulo the pace:
    // pace 5, phase 7 is due at ticks 2, 7, 12.
    const quint32 every = quint32(qMax(1, everyTicks));
    return tick % every == quint32(qMax(0, phase)) % every;
}

const SimRegistry &SimRegistry::pages()
{
    // Built once, on the first call; registrations run in page-list order, so of two claims on one
    // id the later one lands in conflicts.
    static const SimRegistry registry = [] {
        SimRegistry r;
#define GNCSIM_PAGE(function) function(r);
#include "pages/simpagelist.h"
#undef GNCSIM_PAGE
        return r;
    }();
    return registry;
}

SimRegistry &SimRegistry::blocks(uint firstId, uint lastId, SimSizes sizes,
                                 std::function<void(QByteArray &bytes, uint id)> seed)
{
    const QString what = QStringLiteral("blocks %1..%2").arg(hexId(int(firstId)), hexId(int(lastId)));
    if (lastId < firstId || lastId > 0xFFF || !sizesFit(sizes, SimBlockTable::MaxBlockSize)) {
        m_conflicts << what + QStringLiteral(": ids or sizes out of range");
        return *this;
    }
    for (const SimBlockSpec &b : qAsConst(m_blocks)) {
        // Closed ranges overlap when each starts no later than the other ends: 0x10..0x12 then
        // 0x12..0x20 share 0x12, and the second is refused.
        if (firstId <= b.lastId && b.firstId <= lastId) {
            m_conflicts << what + QStringLiteral(": registered before");
            return *this;
        }
    }
    m_blocks.append({firstId, lastId, sizes, seed});
    return *this;
}

bool SimRegistry::requestTaken(int requestId) const
{
    if (SimController::isCoreRequest(requestId))
        return true;
    for (const SimRecordCommand &c : m_commands)
        if (c.readId == requestId || c.writeId == requestId)
            return true;
    for (const Handler &h : m_handlers)
        if (h.requestId == requestId)
            return true;
    return false;
}

SimRegistry &SimRegistry::command(const SimRecordCommand &pair)
{
    const QString what = QStringLiteral("command pair %1/%2").arg(hexId(pair.readId), hexId(pair.writeId));
    // A record travels in one subframe: at most 255 payload bytes.
    if (pair.key() < 0 || pair.key() > 0xFF || pair.writeId > 0xFF || pair.readId == pair.writeId
        || pair.records < 1 || pair.records > 256 || !sizesFit(pair.sizes, 255)) {
        // Refused when neither id is set, an id is above 0xFF, both ids are equal, records are
        // outside 1..256 or a size is above 255.
        m_conflicts << what + QStringLiteral(": ids, records or sizes out of range");
        return *this;
    }
    // An id of -1 is skipped, so a pair with one direction is checked on its set id only.
    if ((pair.readId >= 0 && requestTaken(pair.readId))
        || (pair.writeId >= 0 && requestTaken(pair.writeId))) {
        m_conflicts << what + QStringLiteral(": request id registered before");
        return *this;
    }
    m_commands.append(pair);
    return *this;
}

SimRegistry &SimRegistry::handler(int requestId, SimHandler handle, uint vehicleMask)
{
    const QString what = QStringLiteral("handler %1").arg(hexId(requestId));
    if (requestId < 0 || requestId > 0xFF || !handle) {
        m_conflicts << what + QStringLiteral(": no request id or no handler");
        return *this;
    }
    if (requestTaken(requestId)) {
        m_conflicts << what + QStringLiteral(": request id registered before");
        return *this;
    }
    m_handlers.append({requestId, vehicleMask, std::move(handle)});
    return *this;
}

SimRegistry &SimRegistry::stream(const SimStream &s)
{
    // The phase is not checked here; dueAt() reduces it.
    if (!s.subframes || s.everyTicks < 1) {
        m_conflicts << QStringLiteral("stream without subframes or pace");
        return *this;
    }
    m_streams.append(s);
    return *this;
}
