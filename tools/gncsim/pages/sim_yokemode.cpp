// RC mode page: the stick-mode limits (0x01 multirotors, 0x21 fixed wings,
// 0x81 quad-planes), the RC location mode (0x02, multirotors), the fixed-wing
// RC configuration (0xA2), the RC lost protection (0xF7) and the RC filter
// (0x1B, multirotors). The SBUS RC task block (0xFC) is in the catalogue.
#include "simbytes.h"
#include "simregistry.h"

void registerYokeModeSim(SimRegistry &r)
{
    // Choices the page lists: the first bytes are 0/1 selections.
    const auto choices = [](int count) {
        return [count](QByteArray &b, uint) {
            for (int k = 0; k < count; ++k)
                SimBytes::putU8(b, k, quint8(k % 2));
        };
    };
    r.block(0x0001, SimSizes(20, 0, 0))
        .block(0x0021, SimSizes(0, 20, 0))
        .block(0x0081, SimSizes(0, 0, 44))
        .blocks(0x0002, 0x0002, SimSizes(13, 0, 0), choices(2))
        .blocks(0x00A2, 0x00A2, SimSizes(0, 13, 13), choices(3))
        .blocks(0x00F7, 0x00F7, 12, [](QByteArray &b, uint) { SimBytes::putU32(b, 0, 2500); })
        .block(0x001B, SimSizes(8, 0, 0));
}
