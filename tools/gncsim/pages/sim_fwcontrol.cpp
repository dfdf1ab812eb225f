// Fixed-wing control pages: attitude (control surfaces, Dutch roll),
// airspeed, height and the double-loop height controller of fixed wings and
// quad-planes; lateral guidance with the rudder turn loop (fixed wings and
// quad-planes); runway take-off and runway landing (fixed wings). The inner
// loop 0x184 is the background list's on fixed wings; quad-planes have it
// too.
#include "simregistry.h"

void registerFwControlSim(SimRegistry &r)
{
    r.block(0x30, SimSizes(0, 48, 48))  // control surfaces, pitch and roll channels
        .block(0x31, SimSizes(0, 8, 8))   // Dutch-roll damping
        .block(0x32, SimSizes(0, 16, 16)) // airspeed loop
        .block(0x33, SimSizes(0, 21, 21)) // height loop
        .block(0x182, SimSizes(0, 5, 5))  // height control mode
        .block(0x183, SimSizes(0, 24, 24)) // height to climb speed
        .block(0x184, SimSizes(0, 0, 24)) // vertical speed to pitch
        .block(0x34, SimSizes(0, 48, 48)) // lateral guidance
        .block(0x35, SimSizes(0, 8, 8))   // rudder turn loop
        .block(0x28, SimSizes(0, 16, 16)) // rudder turn integral limit (and the controller's bytes)
        .block(0x36, SimSizes(0, 36, 0))  // runway take-off
        .block(0x2E, SimSizes(0, 8, 0))   // landing intervention limits
        .block(0x38, SimSizes(0, 24, 0))  // landing control and wheel brake
        .block(0x3D, SimSizes(0, 6, 0))   // external landing thresholds
        .block(0x210, SimSizes(0, 16, 0)); // ground velocity controller
}
