#include "simblocktable.h"

#include "ovsynccatalogue.h"

#include <QtCore/QMap>

#include <algorithm>

namespace {

constexpr uint MR = SimBlockTable::MaskMR;
constexpr uint FW = SimBlockTable::MaskFW;
constexpr uint QP = SimBlockTable::MaskQP;
constexpr uint ALL = SimBlockTable::MaskAll;

// The blocks only the pages move, which the station's block catalogue does
// not hold: id, size in bytes, vehicle types. Every block of the catalogue
// comes from the catalogue itself (see blocks()); an entry here with an id
// the catalogue holds is overridden by it.
const SimBlockInfo kPageBlocks[] = {
    {0x00F0, 4, ALL},       // camera trigger timing
    {0x0EA0, 28, ALL},      // PWM outputs 1..14
    {0x0EA1, 32, ALL},      // SBUS outputs 1..16
    {0x0EA2, 64, ALL},      // D-BUS outputs 1..32
};

// The catalogue's blocks, one per id (a range entry gives one block per
// channel). Two entries of one id (the fixed-wing and quad-plane forms of a
// block) give one block for both vehicles; its size is that of the entry the
// factory builds. Entries the simulator cannot carry (no size, larger than
// an upload request holds, no vehicle) are left out.
QMap<uint, SimBlockInfo> catalogueBlocks()
{
    QMap<uint, SimBlockInfo> out;
    for (const OvSyncBlockEntry &e : OvSyncCatalogue::entries()) {
        const uint mask = e.vehicleMask & SimBlockTable::MaskAll;
        if (e.size <= 0 || e.size > SimBlockTable::MaxBlockSize || mask == 0)
            continue;
        for (int id = e.id; id <= e.lastId; ++id) {
            auto it = out.find(uint(id));
            if (it == out.end()) {
                out.insert(uint(id), SimBlockInfo{uint(id), e.size, mask});
                continue;
            }
            it->vehicleMask |= mask;
            if (e.inFactory)
                it->size = e.size;
        }
    }
    return out;
}

} // namespace

const QVector<SimBlockInfo> &SimBlockTable::blocks()
{
    static const QVector<SimBlockInfo> all = [] {
        QMap<uint, SimBlockInfo> byId = catalogueBlocks();
        for (const SimBlockInfo &b : kPageBlocks) {
            if (!byId.contains(b.id))
                byId.insert(b.id, b);
        }
        // QMap keeps the ids ascending.
        QVector<SimBlockInfo> v;
        v.reserve(byId.size());
        for (const SimBlockInfo &b : byId)
            v.append(b);
        return v;
    }();
    return all;
}

const SimBlockInfo *SimBlockTable::find(uint id)
{
    const QVector<SimBlockInfo> &all = blocks();
    auto it = std::lower_bound(all.cbegin(), all.cend(), id,
                               [](const SimBlockInfo &b, uint key) { return b.id < key; });
    return (it != all.cend() && it->id == id) ? &*it : nullptr;
}

uint SimBlockTable::vehicleBit(int vehicleType)
{
    return (vehicleType >= 1 && vehicleType <= 3) ? (1u << vehicleType) : 0u;
}

bool SimBlockTable::supports(const SimBlockInfo &block, int vehicleType)
{
    return (block.vehicleMask & vehicleBit(vehicleType)) != 0;
}

QVector<SimBlockInfo> SimBlockTable::blocksFor(int vehicleType)
{
    QVector<SimBlockInfo> out;
    for (const SimBlockInfo &b : blocks()) {
        if (supports(b, vehicleType))
            out.append(b);
    }
    return out;
}
