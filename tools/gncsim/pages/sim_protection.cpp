// Protection pages: endurance, data link, power and GPS loss. The per-phase
// data-link block (0x0F04), the voltage channel 3 block (0x0F05) and the
// engine status evaluation (0x0F14) are catalogue blocks.
#include "simregistry.h"

void registerProtectionSim(SimRegistry &r)
{
    // Endurance and the single data-link protection, every vehicle type;
    // the fixed wing's slide take-off protection.
    r.block(0x00F5, SimSizes(5, 5, 5))
        .block(0x00F2, SimSizes(3, 3, 3))
        .block(0x0200, SimSizes(0, 24, 0));

    // Power protection; the low-power III blocks of multirotors (and the
    // quad-plane's protection).
    r.block(0x00F1, SimSizes(24, 24, 24))
        .block(0x0006, SimSizes(10, 0, 10))
        .block(0x0007, SimSizes(17, 0, 0));

    // GPS loss: the multirotor's layout, and the fixed wing's and quad-plane's.
    r.block(0x0003, SimSizes(6, 0, 0))
        .block(0x0025, SimSizes(0, 9, 9));
}
