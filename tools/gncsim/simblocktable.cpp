#include "simblocktable.h"

#include <algorithm>

namespace {

constexpr uint MR = SimBlockTable::MaskMR;
constexpr uint FW = SimBlockTable::MaskFW;
constexpr uint QP = SimBlockTable::MaskQP;
constexpr uint ALL = SimBlockTable::MaskAll;

// id, size in bytes, vehicle types. Keep the ids ascending.
const SimBlockInfo kBlocks[] = {
    {0x0005, 13, MR | QP},  // multirotor thrust curve
    {0x0008, 33, MR},       // Y3 reverse mixer
    {0x0013, 28, MR | QP},  // vertical velocity control
    {0x0027, 64, FW | QP},  // attitude rate control, pitch and roll groups
    {0x003E, 18, FW | QP},  // net-catch recovery
    {0x00A4, 20, FW | QP},  // dynamic recovery, extended
    {0x00AA, 27, FW | QP},  // fixed-wing track control
    {0x00AC, 16, FW | QP},  // alternate landing glide
    {0x00AF, 8, FW | QP},   // throttle rate limit
    // Actuator channels: one 9-byte block per PWM / SBUS / D-BUS channel.
    {0x00D0, 9, ALL}, {0x00D1, 9, ALL}, {0x00D2, 9, ALL}, {0x00D3, 9, ALL},
    {0x00D4, 9, ALL}, {0x00D5, 9, ALL}, {0x00D6, 9, ALL}, {0x00D7, 9, ALL},
    {0x00D8, 9, ALL}, {0x00D9, 9, ALL}, {0x00DA, 9, ALL}, {0x00DB, 9, ALL},
    {0x00DC, 9, ALL}, {0x00DD, 9, ALL}, {0x00DE, 9, ALL}, {0x00DF, 9, ALL},
    {0x00E0, 9, ALL}, {0x00E1, 9, ALL}, {0x00E2, 9, ALL}, {0x00E3, 9, ALL},
    {0x00E4, 9, ALL}, {0x00E5, 9, ALL}, {0x00E6, 9, ALL}, {0x00E7, 9, ALL},
    {0x00E8, 9, ALL}, {0x00E9, 9, ALL}, {0x00EA, 9, ALL}, {0x00EB, 9, ALL},
    {0x00EC, 9, ALL}, {0x00ED, 9, ALL}, {0x00EE, 9, ALL}, {0x00EF, 9, ALL},
    {0x00FA, 11, ALL},      // inner loop configuration
    {0x00FB, 24, ALL},      // angular rate filter
    {0x00FC, 13, ALL},      // SBUS RC task configuration
    {0x00FE, 13, ALL},      // battery protection
    {0x00FF, 13, MR},       // airline control
    {0x0180, 16, QP},       // quad-plane dynamic recovery / landing yaw
    {0x0181, 13, QP},       // quad-plane landing 3
    {0x0184, 24, FW},       // vertical velocity control
    {0x0185, 37, QP},       // quad-plane manual control 2
    {0x0186, 16, QP},       // airspeed to pitch control
    {0x0188, 12, QP},       // horizontal brake control
    {0x018B, 14, QP},       // quad-plane airspeed control 2
    {0x01C7, 30, MR},       // multirotor track control
    {0x01CF, 18, MR},       // multirotor manual control 2
    {0x01D0, 20, MR | QP},  // target attitude rate limits
    {0x01D1, 20, MR},       // multirotor airline control
    {0x01D2, 9, MR},        // landing gear
    {0x01D3, 12, MR | QP},  // vertical velocity control 3
    {0x01D4, 12, MR | QP},  // rate control 2
    {0x01D5, 5, MR | QP},   // rate control 3
    {0x01D6, 16, MR | QP},  // attitude control 2
    {0x02EF, 9, ALL},       // actuator position pin
    {0x0F00, 13, MR},       // data-link protection, extended
    // Fixed-wing and quad-plane forms of the alternate-landing protection
    // share the id and the size.
    {0x0F01, 15, FW | QP},
    {0x0F02, 17, ALL},      // seeker / gimbal frame
    {0x0F03, 24, ALL},      // camera set-up position
    {0x0F04, 27, ALL},      // data-link protection 2
    {0x0F05, 18, ALL},      // voltage channel 3 protection
    {0x0F06, 17, ALL},      // camera yaw control
    {0x0F07, 19, FW | QP},  // torque XY filter
    {0x0F08, 25, MR | QP},  // multirotor motor test
    {0x0F09, 25, FW | QP},  // fixed-wing motor test
    {0x0F0A, 13, ALL},      // pose stamp
    {0x0F0B, 15, FW | QP},  // fixed-wing motor monitor
    {0x0F0C, 15, MR | QP},  // multirotor motor monitor
    {0x0F0D, 6, ALL},       // camera capture 2
    {0x0F0E, 18, FW | QP},  // servo monitor
    {0x0F0F, 10, ALL},      // structure monitor
    {0x0F10, 18, FW | QP},  // terrain following
    {0x0F11, 18, QP},       // dynamic recovery protection
    {0x0F12, 4, QP},        // motor test time
    {0x0F13, 10, FW | QP},  // attitude rate control 2
    {0x0F14, 17, QP},       // engine status evaluation
    {0x0F15, 12, ALL},      // lever arm compensation
    {0x0F16, 23, ALL},      // IMU filter
    {0x0F17, 60, QP},       // camera calibration
    {0x0F18, 24, QP},       // gimbal set-up
    {0x0F19, 17, FW},       // position vector control
};

} // namespace

const QVector<SimBlockInfo> &SimBlockTable::blocks()
{
    static const QVector<SimBlockInfo> all = [] {
        QVector<SimBlockInfo> v(std::begin(kBlocks), std::end(kBlocks));
        std::sort(v.begin(), v.end(),
                  [](const SimBlockInfo &a, const SimBlockInfo &b) { return a.id < b.id; });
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
