// The fixed-wing fuel curve page: the switch of the automatic speed
// calculation (0x0201) and six curves (0x0202..0x0207) of four points, fuel
// (f32, %) then airspeed (f32, m/s).
#include "simbytes.h"
#include "simregistry.h"

void registerAsFuelCurveSim(SimRegistry &r)
{
    r.blocks(0x0201, 0x0201, SimSizes(0, 1, 0), [](QByteArray &bytes, uint) {
         if (bytes.size() == 1)
             bytes[0] = char(SimBytes::u8(bytes, 0) & 1);
     })
        .blocks(0x0202, 0x0207, SimSizes(0, 32, 0), [](QByteArray &bytes, uint id) {
            // Falling fuel, the speed rising a little as the tank empties.
            if (bytes.size() != 32)
                return;
            auto *p = reinterpret_cast<uchar *>(bytes.data());
            const float base = 14.0f + 2.0f * float(id - 0x0202) + float(SimBytes::u8(bytes, 0) % 4);
            for (int k = 0; k < 4; ++k) {
                KrBytes::putF32(p + 8 * k, 100.0f - 30.0f * float(k));
                KrBytes::putF32(p + 8 * k + 4, base + 0.5f * float(k));
            }
        });
}
