// Pages of the advanced tab built so far: attitude smoothing (0xF3, 0xF4,
// 0xF8 on every vehicle, 0xAD on fixed wings and quad-planes; 0xFB is in the
// catalogue), flight-phase thresholds (0x22 fixed wings, 0x82 quad-planes),
// quad-plane conversion (0x96) and the controller's serial ports COM2..COM8
// (read [DF][1][port] -> [DF][13][record], write [DE][13][record] ->
// [DE][1][status], the port number in byte 0 of its record). The payload's
// gimbal frame (0xF02) is in the catalogue.
#include "simbytes.h"
#include "simregistry.h"

#include "ovfcsprotocolbase.h"

namespace {

constexpr int kFirstPort = 2;
constexpr int kPorts = 7; // COM2..COM8

} // namespace

void registerAdvancedSim(SimRegistry &r)
{
    r.block(0x00F3, 12)                  // attitude smoothing
        .block(0x00F4, 2)                // IMU measure filter
        .block(0x00F8, 24)               // IMU low-pass filter
        .block(0x00AD, SimSizes(0, 20, 20)) // target attitude-rate limit
        .block(0x0022, SimSizes(0, 60, 0))  // flight phase, fixed wings
        .block(0x0082, SimSizes(0, 0, 60))  // flight phase, quad-planes
        .block(0x0096, SimSizes(0, 0, 21)); // quad-plane conversion

    SimRecordCommand ports;
    ports.readId = OVFcsProtocolBase::ID_COM_CONFIG_GET;
    ports.writeId = OVFcsProtocolBase::ID_COM_CONFIG_SET;
    ports.sizes = 13;
    ports.records = kPorts;
    ports.indexByte = 0;
    ports.indexBase = kFirstPort;
    // A plausible port: a receive and a send function the station lists,
    // the send byte with the station's mark, a common baud rate, RS232.
    ports.seed = [](QByteArray &record, int k) {
        static const quint8 rx[kPorts] = {4, 0, 2, 19, 0, 11, 0};
        static const quint8 tx[kPorts] = {0, 0, 2, 18, 0, 11, 0};
        record.fill('\0');
        SimBytes::putU8(record, 0, quint8(kFirstPort + k));
        SimBytes::putU8(record, 1, rx[k % kPorts]);
        SimBytes::putU8(record, 2, quint8(0x80 | tx[k % kPorts]));
        SimBytes::putI32(record, 3, k % 2 ? 57600 : 115200);
    };
    r.command(ports);
}
