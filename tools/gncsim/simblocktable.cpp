#include "simblocktable.h"

#include "ovsynccatalogue.h"

#include <QtCore/QMap>

#include <algorithm>

namespace {

// The catalogue's blocks, one per id (a range entry gives one block per
// channel). Two entries of one id (the fixed-wing and quad-plane forms of a
// block) give one block for both vehicles; its size is that of the entry the
// factory builds. Entries the simulator cannot carry (no size, larger than
// an upload request holds, no vehicle) are left out.
QMap<uint, SimBlockInfo> catalogueBlocks()
{
    QMap<uint, SimBlockInfo> out;
    QMap<uint, uint> masks;
    QMap<uint, int> sizes;
    for (const OvSyncBlockEntry &e : OvSyncCatalogue::entries()) {
        const uint mask = e.vehicleMask & SimBlockTable::MaskAll;
        if (e.size <= 0 || e.size > SimBlockTable::MaxBlockSize || mask == 0)
            continue;
        for (int id = e.id; id <= e.lastId; ++id) {
            masks[uint(id)] |= mask;
            if (e.inFactory || !sizes.contains(uint(id)))
                sizes[uint(id)] = e.size;
        }
    }
    for (auto it = masks.cbegin(); it != masks.cend(); ++it) {
        SimBlockInfo b;
        b.id = it.key();
        for (int v = 1; v <= 3; ++v)
            if (it.value() & SimBlockTable::vehicleBit(v))
                b.sizes.set(v, sizes.value(it.key()));
        out.insert(b.id, b);
    }
    return out;
}

} // namespace

const QVector<SimBlockInfo> &SimBlockTable::blocks()
{
    static const QVector<SimBlockInfo> all = [] {
        QMap<uint, SimBlockInfo> byId = catalogueBlocks();
        // The pages' blocks fill in the vehicles the catalogue leaves out.
        for (const SimBlockSpec &spec : SimRegistry::pages().blockSpecs()) {
            for (uint id = spec.firstId; id <= spec.lastId; ++id) {
                SimBlockInfo &b = byId[id];
                b.id = id;
                for (int v = 1; v <= 3; ++v)
                    if (b.size(v) == 0)
                        b.sizes.set(v, spec.sizes.of(v));
            }
        }
        // QMap keeps the ids ascending.
        QVector<SimBlockInfo> v;
        v.reserve(byId.size());
        for (const SimBlockInfo &b : qAsConst(byId))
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
    return block.size(vehicleType) > 0;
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
