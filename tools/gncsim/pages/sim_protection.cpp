// Protection pages: endurance, data link, power, GPS loss, parachute and
// recovery, multirotor crash, flame-out and transfer. The per-phase data-link
// block (0x0F04), the voltage channel 3 block (0x0F05), the engine status
// evaluation (0x0F14) and the dynamic recovery protection (0x0F11) are
// catalogue blocks; the drift-down block (0x00A3) is the take-off pages'.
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

    // Parachute control and the attitude and angular-rate thresholds of
    // fixed wings and quad-planes; the multirotor's crash protection.
    r.block(0x003A, SimSizes(0, 14, 14))
        .block(0x0024, SimSizes(0, 10, 10))
        .block(0x01CD, SimSizes(25, 0, 0));

    // Flame-out protection and its extension; the quad-plane's transfer
    // protection.
    r.block(0x0023, SimSizes(0, 3, 3))
        .block(0x00AE, SimSizes(0, 16, 16))
        .block(0x0094, SimSizes(0, 0, 3));
}
