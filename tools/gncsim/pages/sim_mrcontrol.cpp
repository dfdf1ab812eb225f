// Multirotor control pages: the angular-rate blocks (0x10 rate gains, 0x1E
// extended rate terms, 0x1C6 gain schedule), the attitude block (0x11), the
// vertical-speed-to-throttle block (0x12), the horizontal loops (0x15
// position to velocity, 0x14 velocity to attitude, 0x1C2 its acceleration
// limit) and the vertical and horizontal overload controllers (0x1D and
// 0x1C0 the algorithm, 0x1C and 0x1C1 the loop) of multirotors and
// quad-planes. The height block 0x13 and the airline control 0x1D1 are in
// the background catalogue.
#include "simregistry.h"

namespace {

// An algorithm byte names one of two algorithms.
void algorithm(QByteArray &bytes, uint)
{
    bytes[0] = char(bytes.at(0) & 1);
}

} // namespace

void registerMrControlSim(SimRegistry &r)
{
    r.block(0x0010, SimSizes(48, 0, 48))
        .block(0x001E, SimSizes(36, 0, 36))
        .block(0x01C6, SimSizes(24, 0, 24))
        .block(0x0011, SimSizes(36, 0, 36))
        .block(0x0012, SimSizes(40, 0, 40))
        .block(0x0015, SimSizes(12, 0, 12))
        .block(0x0014, SimSizes(28, 0, 28))
        .block(0x01C2, SimSizes(12, 0, 12))
        .block(0x001C, SimSizes(32, 0, 32))
        .block(0x01C1, SimSizes(24, 0, 24))
        .blocks(0x001D, 0x001D, SimSizes(1, 0, 1), algorithm)
        .blocks(0x01C0, 0x01C0, SimSizes(1, 0, 1), algorithm);
}
