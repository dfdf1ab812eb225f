// Fixed-wing control pages: attitude (control surfaces, Dutch roll),
// airspeed, height and the double-loop height controller of fixed wings and
// quad-planes. The inner loop 0x184 is the background list's on fixed wings;
// quad-planes have it too.
#include "simregistry.h"

void registerFwControlSim(SimRegistry &r)
{
    r.block(0x30, SimSizes(0, 48, 48))  // control surfaces, pitch and roll channels
        .block(0x31, SimSizes(0, 8, 8))   // Dutch-roll damping
        .block(0x32, SimSizes(0, 16, 16)) // airspeed loop
        .block(0x33, SimSizes(0, 21, 21)) // height loop
        .block(0x182, SimSizes(0, 5, 5))  // height control mode
        .block(0x183, SimSizes(0, 24, 24)) // height to climb speed
        .block(0x184, SimSizes(0, 0, 24)); // vertical speed to pitch
}
