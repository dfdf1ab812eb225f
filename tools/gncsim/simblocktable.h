#ifndef SIMBLOCKTABLE_H
#define SIMBLOCKTABLE_H

#include "simregistry.h"

#include <QtCore/QVector>

// One parameter block of the flight controller as the simulator holds it.
struct SimBlockInfo
{
    uint id = 0;    // 12-bit block id
    SimSizes sizes; // bytes in the block's wire layout, per vehicle type

    int size(int vehicleType) const { return sizes.of(vehicleType); }
    // SimBlockTable::MaskMR | MaskFW | MaskQP of the vehicles that have it.
    uint vehicleMask() const { return sizes.mask(); }
};

// The parameter blocks the simulated controller knows: id and size on each
// vehicle type that has the block. Every block of the station's block
// catalogue (OvSyncCatalogue) is taken from it, so the station's block
// objects and the simulator agree on sizes and vehicles; the blocks only the
// pages move come from the pages' simulator files (SimRegistry::pages()),
// for the vehicles the catalogue leaves without the block.
class SimBlockTable
{
public:
    // Vehicle mask bits: the bit numbered by the vehicle type (1 MR, 2 FW,
    // 3 QP), as the station's block objects use them.
    enum : uint {
        MaskMR = 0x02,
        MaskFW = 0x04,
        MaskQP = 0x08,
        MaskAll = MaskMR | MaskFW | MaskQP
    };

    // An upload request is at most 149 bytes: id, length, two code bytes and
    // the block.
    enum : int { MaxBlockSize = 145 };

    // Every block, ids ascending.
    static const QVector<SimBlockInfo> &blocks();
    // The block with this id, or null.
    static const SimBlockInfo *find(uint id);
    // Mask bit of a vehicle type; 0 for a type other than 1, 2 or 3.
    static uint vehicleBit(int vehicleType);
    static bool supports(const SimBlockInfo &block, int vehicleType);
    // The blocks that exist for one vehicle type, ids ascending.
    static QVector<SimBlockInfo> blocksFor(int vehicleType);
};

#endif // SIMBLOCKTABLE_H
