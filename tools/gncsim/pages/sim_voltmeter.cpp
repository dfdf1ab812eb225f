// Voltage protection of the four voltmeter channels (every vehicle type):
// three levels per channel, a voltage (f32, V) and a trigger delay (u16, ms).
#include "simbytes.h"
#include "simregistry.h"

void registerVoltmeterSim(SimRegistry &r)
{
    r.blocks(0x0F20, 0x0F23, 18, [](QByteArray &bytes, uint) {
        // Falling voltages with whole-second delays, from the seeded bytes.
        if (bytes.size() != 18)
            return;
        for (int k = 0; k < 3; ++k) {
            const int step = SimBytes::u8(bytes, 12 + 2 * k) % 20;
            KrBytes::putF32(reinterpret_cast<uchar *>(bytes.data()) + 4 * k,
                            24.0f - 1.5f * float(k) - 0.1f * float(step));
            SimBytes::putU16(bytes, 12 + 2 * k, quint16(1000 * (1 + step)));
        }
    });
}
