// Control allocation pages: the multirotor layout block (0x17), the
// quad-plane layout and allocation extension (0x95, 0x98) and the four
// tilt-rotor blocks (0x99 VTOL type, 0x9A allocation, 0x9B tilt action
// times, 0x9C control optimisation). The Y3R geometry block (0x08) is the
// catalogue's, the D-BUS records (0x0E00..0x0E1F) the D-BUS file's.
#include "simregistry.h"

void registerCtrlAllocSim(SimRegistry &r)
{
    r.block(0x0017, SimSizes(15, 0, 0))
        .block(0x0095, SimSizes(0, 0, 1))
        .block(0x0098, SimSizes(0, 0, 20))
        .block(0x0099, SimSizes(0, 0, 1))
        .block(0x009A, SimSizes(0, 0, 33))
        .block(0x009B, SimSizes(0, 0, 6))
        .block(0x009C, SimSizes(0, 0, 20));
}
