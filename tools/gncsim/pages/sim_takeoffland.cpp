// Take-off and landing pages: gun and catapult take-off, take-off and
// landing keys, dynamic landing and recovery. Alternate landing (0x0F01) and
// the quad-plane's landing yaw (0x0180) and external landing (0x0181) are
// catalogue blocks.
#include "simregistry.h"

void registerTakeOffLandSim(SimRegistry &r)
{
    // Gun take-off (fixed wing).
    r.block(0x002C, SimSizes(0, 29, 0));

    // Take-off and landing keys: multirotor ids, then quad-plane ids.
    r.block(0x0018, SimSizes(9, 0, 0))      // take-off
        .block(0x0019, SimSizes(13, 0, 0))  // fall-off
        .block(0x001A, SimSizes(6, 0, 0))   // landing thresholds
        .block(0x01C9, SimSizes(15, 0, 0))  // external take-off 3
        .block(0x0090, SimSizes(0, 0, 21))  // take-off with the fixed-wing climb
        .block(0x0091, SimSizes(0, 0, 13))
        .block(0x0092, SimSizes(0, 0, 8))   // conversion to multirotor flight
        .block(0x0093, SimSizes(0, 0, 6));
    r.block(0x0097, SimSizes(0, 0, 17))     // take-off ex2
        .block(0x009D, SimSizes(0, 0, 20))  // front thrust against the wind
        .block(0x009E, SimSizes(0, 0, 13)); // landing ex

    // Dynamic landing: the quad-plane's net catch (the fixed wing's is a
    // catalogue block), the multirotor's landing yaw and follow-me limits.
    r.block(0x003E, SimSizes(0, 0, 18))
        .block(0x01C8, SimSizes(16, 0, 0))
        .block(0x01CE, SimSizes(20, 0, 0));

    // Catapult take-off (fixed wing); the drift-down block is the quad-plane
    // parachute page's too.
    r.block(0x0026, SimSizes(0, 17, 0))
        .block(0x0039, SimSizes(0, 12, 0))
        .block(0x003B, SimSizes(0, 12, 0))
        .block(0x003C, SimSizes(0, 11, 0))
        .block(0x00A3, SimSizes(0, 20, 20))
        .block(0x00A8, SimSizes(0, 17, 0));
}
