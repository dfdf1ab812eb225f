// Obstacle avoidance of a multirotor: detection geometry (0x01CA), switch
// and mode (0x01CB), avoidance manoeuvre (0x01CC); the bytes past the
// fields are the controller's own.
#include "simbytes.h"
#include "simregistry.h"

void registerObsAvoidSim(SimRegistry &r)
{
    r.block(0x01CA, SimSizes(36, 0, 0));
    r.blocks(0x01CB, 0x01CB, SimSizes(13, 0, 0), [](QByteArray &bytes, uint) {
        SimBytes::putU8(bytes, 0, SimBytes::u8(bytes, 0) & 1); // switch
        SimBytes::putU8(bytes, 1, SimBytes::u8(bytes, 1) % 3); // mode
    });
    r.block(0x01CC, SimSizes(20, 0, 0));
}
