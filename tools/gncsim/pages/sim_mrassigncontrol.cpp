// Multirotor actuator page: the PWM output voltage record (0x6D read,
// 0x6C write).
#include "simregistry.h"

void registerMrAssignControlSim(SimRegistry &r)
{
    SimRecordCommand voltage;
    voltage.readId = 0x6D;
    voltage.writeId = 0x6C;
    voltage.sizes = 14;
    // Valid selections (0 = 3.3 V, 1 = 5 V) in bytes 0..2, the controller's
    // own bytes after them.
    voltage.seed = [](QByteArray &record, int) {
        for (int i = 0; i < 3; ++i)
            record[i] = char(uchar(record.at(i)) & 1u);
    };
    r.command(voltage);
}
