// Basic flight profile page: the profile (0x00 multirotors, 0x20 fixed
// wings, 0x80 quad-planes), the GNC mode (0x04, 0xA1, 0x83), the home-point
// defaults (0xF6) and the route merge (read [A5][1][0] -> [A5][16][value,
// ...], set [A6][16][value, zeros] -> [A6][1][status]); the glide ratio
// (0xAC) is in the catalogue. Engine page of fixed wings and quad-planes:
// the tachometer source (0xF9), ECU engine control (0xF24), engine control
// type (0xF25), the tachometer input (0x60 read, 0x61 write, 6 bytes) and
// the electric starter (0x6A, 0x6B, 5 bytes).
#include "simbytes.h"
#include "simregistry.h"

#include "ovfcsprotocolbase.h"

void registerProfileEngineSim(SimRegistry &r)
{
    // Choices the page lists: SBUS and parachute switches 0/1, modes 0/1.
    r.blocks(0x0000, 0x0000, SimSizes(2, 0, 0), [](QByteArray &b, uint) {
        SimBytes::putU8(b, 0, 1);
        SimBytes::putU8(b, 1, 0);
    });
    r.blocks(0x0020, 0x0020, SimSizes(0, 32, 0), [](QByteArray &b, uint) {
        SimBytes::putU8(b, 8, 1);   // one engine
        SimBytes::putU8(b, 19, 0);  // turn mode
        SimBytes::putU8(b, 28, 1);  // SBUS receiver
        SimBytes::putU8(b, 29, 0);  // parachute
        SimBytes::putU8(b, 30, 1);  // take-off mode
        SimBytes::putU8(b, 31, 0);  // fall-off mode
    });
    r.blocks(0x0080, 0x0080, SimSizes(0, 0, 34), [](QByteArray &b, uint) {
        SimBytes::putU8(b, 12, 1);
        SimBytes::putU8(b, 23, 1);
        SimBytes::putU8(b, 32, 1);
        SimBytes::putU8(b, 33, 2);  // crash protection
    });
    // Home point caught automatically, so its defaults are editable.
    const auto gncMode = [](QByteArray &b, uint) {
        for (int k = 0; k < 7; ++k)
            SimBytes::putU8(b, k, quint8(k == 0 ? 1 : k % 2));
    };
    r.blocks(0x0004, 0x0004, SimSizes(18, 0, 0), gncMode)
        .blocks(0x00A1, 0x00A1, SimSizes(0, 18, 0), gncMode)
        .blocks(0x0083, 0x0083, SimSizes(0, 0, 18), gncMode);
    r.blocks(0x00F6, 0x00F6, 16, [](QByteArray &b, uint) {
        SimBytes::putI32(b, 0, 50000); // 50 m
        SimBytes::putU16(b, 4, 500);   // 5 m/s
        SimBytes::putU16(b, 6, 30);    // 30 m
        SimBytes::putU8(b, 8, 0x01);
    });

    SimRecordCommand merge;
    merge.readId = OVFcsProtocolBase::ID_GET_ROUTE_MERGE;
    merge.writeId = OVFcsProtocolBase::ID_SET_ROUTE_MERGE;
    merge.sizes = 16;
    merge.seed = [](QByteArray &record, int) {
        record.fill('\0');
        SimBytes::putU8(record, 0, 3);
    };
    r.command(merge);

    r.blocks(0x00F9, 0x00F9, SimSizes(0, 9, 9), [](QByteArray &b, uint) {
        SimBytes::putU8(b, 0, 1);
        SimBytes::putU16(b, 1, 1500); // ms
        SimBytes::putU16(b, 3, 2500);
    });
    r.block(0x0F24, SimSizes(0, 36, 36))
        .blocks(0x0F25, 0x0F25, SimSizes(0, 25, 25), [](QByteArray &b, uint) { SimBytes::putU8(b, 0, 2); });

    SimRecordCommand tachometer;
    tachometer.readId = OVFcsProtocolBase::ID_TACHOMETER_GET;
    tachometer.writeId = OVFcsProtocolBase::ID_TACHOMETER_SET;
    tachometer.sizes = SimSizes(0, 6, 6);
    tachometer.seed = [](QByteArray &record, int) { SimBytes::putU8(record, 0, 1); };
    r.command(tachometer);

    SimRecordCommand starter;
    starter.readId = OVFcsProtocolBase::ID_STARTER_GET;
    starter.writeId = OVFcsProtocolBase::ID_STARTER_SET;
    starter.sizes = SimSizes(0, 5, 5);
    starter.seed = [](QByteArray &record, int) { SimBytes::putU8(record, 0, 1); };
    r.command(starter);
}
