// D-BUS control assignment: one record per D-BUS output. A multirotor keeps
// the short layout record, a fixed wing and a quad-plane the full assignment.
#include "simregistry.h"

void registerDBusAssignSim(SimRegistry &r)
{
    r.blocks(0x0E00, 0x0E1F, SimSizes(5, 25, 25));
}
