// Terminal guidance of a fixed wing: guidance limits (0x00A5), single-loop
// and dual-loop overload gains (0x0029, 0x00A7), angular rate to rudder
// (0x002B), the loop setting (0x00AB) and the overload to angular rate loop
// (0x00A6).
#include "simregistry.h"

void registerMissileCtrlSim(SimRegistry &r)
{
    r.block(0x00A5, SimSizes(0, 31, 0))
        .block(0x0029, SimSizes(0, 16, 0))
        .block(0x002B, SimSizes(0, 40, 0))
        .block(0x00AB, SimSizes(0, 13, 0))
        .block(0x00A7, SimSizes(0, 16, 0))
        .block(0x00A6, SimSizes(0, 32, 0));
}
