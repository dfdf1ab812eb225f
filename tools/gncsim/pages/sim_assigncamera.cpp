// Camera page: the trigger timing block.
#include "simregistry.h"

void registerAssignCameraSim(SimRegistry &r)
{
    r.block(0x00F0, 4); // focus and retain times
}
