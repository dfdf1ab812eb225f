// Communication link page: the telemetry period (0xDB read, 0xDA write) and
// the multi-aircraft id (0xE5 read, 0xE4 write).
#include "simbytes.h"
#include "simregistry.h"

void registerComLinkCfgSim(SimRegistry &r)
{
    SimRecordCommand period;
    period.readId = 0xDB;
    period.writeId = 0xDA;
    period.sizes = 2;
    period.seed = [](QByteArray &record, int) { SimBytes::putU16(record, 0, 100); }; // ms
    r.command(period);

    // The id record is 16 bytes; a write carries the switch in byte 0 and
    // zeros after it, and only the switch is stored.
    SimRecordCommand id;
    id.readId = 0xE5;
    id.writeId = 0xE4;
    id.sizes = 16;
    id.seed = [](QByteArray &record, int) { record.fill('\0'); };
    id.store = [](const QByteArray &stored, const QByteArray &written) {
        QByteArray out = stored;
        out[0] = written.at(0);
        return out;
    };
    r.command(id);
}
