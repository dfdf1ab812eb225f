// Follow flight of fixed wings and quad-planes: the fast-tracking hover
// radius (0x0187). The tracking block 0x00AA is a catalogue block.
#include "simregistry.h"

void registerFollowFlightSim(SimRegistry &r)
{
    r.block(0x0187, SimSizes(0, 16, 16));
}
