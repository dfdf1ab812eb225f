// Information tab: the firmware build time (0xE3), the plane mark (0x7B,
// read only; tests set it with setRecord), the routing preferences of the
// five CAN channels (0x5E read naming the channel, 0x5D write naming it in
// byte 0) and the pull of a CAN device's information (0x5C, acknowledged,
// the device's record following as 0x5F).
#include "simbytes.h"
#include "simcontroller.h"
#include "simregistry.h"

namespace {

constexpr int kCanRecordSize = 8;

// The record of the bus device with this CAN id: the id, then eight bytes
// made from it.
QByteArray canDeviceRecord(quint16 canId)
{
    QByteArray record(10, '\0');
    SimBytes::putU16(record, 0, canId);
    for (int k = 2; k < record.size(); ++k)
        SimBytes::putU8(record, k, quint8((canId >> (k % 2 ? 8 : 0)) + k * 17));
    return record;
}

} // namespace

void registerInformationSim(SimRegistry &r)
{
    // Built on 2024-02-29 at 02:18:07.
    r.handler(0xE3, [](SimController &sim, const QByteArray &) {
        QByteArray p(7, '\0');
        SimBytes::putU16(p, 0, 2024);
        SimBytes::putU8(p, 2, 2);
        SimBytes::putU8(p, 3, 29);
        SimBytes::putU8(p, 4, 2);
        SimBytes::putU8(p, 5, 18);
        SimBytes::putU8(p, 6, 7);
        sim.log(QStringLiteral("build time request"));
        return SimController::subframe(0xE3, p);
    });

    SimRecordCommand mark;
    mark.readId = 0x7B;
    mark.sizes = 16;
    mark.seed = [](QByteArray &record, int) {
        record.fill('\0');
        SimBytes::putU8(record, 0, 3);   // batch
        SimBytes::putU8(record, 1, 7);
        SimBytes::putU32(record, 2, 20240229);
        SimBytes::putU8(record, 6, 24);  // year 2024
        SimBytes::putU8(record, 7, 2);
        SimBytes::putU16(record, 8, 512);
    };
    r.command(mark);

    SimRecordCommand can;
    can.readId = 0x5E;
    can.writeId = 0x5D;
    can.sizes = kCanRecordSize;
    can.records = 5;
    can.indexByte = 0;
    can.seed = [](QByteArray &record, int k) {
        SimBytes::putU8(record, 1, quint8(k % 2));            // routing open on odd channels
        SimBytes::putU16(record, 2, quint16(0x100 + k));      // CAN id
        SimBytes::putU8(record, 4, 0);
        SimBytes::putU8(record, 5, 0);
        SimBytes::putU16(record, 6, quint16(200 + 100 * k));  // telemetry period, ms
    };
    r.command(can);

    // [5C][8][CAN id, mix, encryption, 4 zeros] -> [5C][1][status], and for a
    // well-formed pull the device's record [5F][10][record].
    r.handler(0x5C, [](SimController &sim, const QByteArray &payload) {
        if (payload.size() != 8) {
            sim.log(QStringLiteral("CAN pull of %1 bytes refused").arg(payload.size()));
            return SimController::subframe(0x5C, QByteArray(1, char(SimController::StatusWrongLength)));
        }
        const quint16 canId = SimBytes::u16(payload, 0);
        sim.log(QStringLiteral("CAN pull of device %1").arg(canId));
        return SimController::subframe(0x5C, QByteArray(1, '\0'))
               + SimController::subframe(0x5F, canDeviceRecord(canId));
    });
}
