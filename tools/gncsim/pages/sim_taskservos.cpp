// Task servo page: the default start positions of the outputs.
#include "simregistry.h"

void registerTaskServosSim(SimRegistry &r)
{
    r.block(0x0EA0, 28)  // PWM outputs 1..14
        .block(0x0EA1, 32)  // SBUS outputs 1..16
        .block(0x0EA2, 64); // D-BUS outputs 1..32
}
