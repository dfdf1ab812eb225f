// Multirotor control pages, part one: the angular-rate blocks (0x10 rate
// gains, 0x1E extended rate terms, 0x1C6 gain schedule), the attitude block
// (0x11) and the vertical-speed-to-throttle block (0x12) of multirotors and
// quad-planes. The height block 0x13 is in the background catalogue.
#include "simregistry.h"

void registerMrControlSim(SimRegistry &r)
{
    r.block(0x0010, SimSizes(48, 0, 48))
        .block(0x001E, SimSizes(36, 0, 36))
        .block(0x01C6, SimSizes(24, 0, 24))
        .block(0x0011, SimSizes(36, 0, 36))
        .block(0x0012, SimSizes(40, 0, 40));
}
