#ifndef EXAMPLEPORTS_H
#define EXAMPLEPORTS_H

// The controller side of the example page's serial-port command pair: read
// [DF][1][port] -> [DF][13][record], write [DE][13][record] -> [DE][1]
// [status], ports COM2..COM4, the port number in byte 0 of its record.

#include "simcontroller.h"

#include "ovfcsprotocolbase.h"

namespace apptest {

constexpr int kExamplePortCommand = OVFcsProtocolBase::ID_COM_CONFIG_GET;

// Adds the pair to a simulator that does not serve it yet (one that does
// serves the same shape).
inline void serveExamplePorts(SimController &sim)
{
    if (sim.servesRequest(OVFcsProtocolBase::ID_COM_CONFIG_GET))
        return;
    SimRecordCommand ports;
    ports.readId = OVFcsProtocolBase::ID_COM_CONFIG_GET;
    ports.writeId = OVFcsProtocolBase::ID_COM_CONFIG_SET;
    ports.sizes = 13;
    ports.records = 3;
    ports.indexByte = 0;
    ports.indexBase = 2;
    sim.addCommand(ports);
}

} // namespace apptest

#endif // EXAMPLEPORTS_H
