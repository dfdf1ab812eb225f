#ifndef SIM_INSTALLGUIDE_H
#define SIM_INSTALLGUIDE_H

#include <QtCore/QByteArray>
#include <QtCore/QVector>
#include <QtCore/QtGlobal>

class SimController;

// The installation guide's side of the simulated controller: the two GPS
// antenna positions and the devices on its CAN bus (avionics modules and the
// flight light), reached through the CAN transfer request. Tests read and
// set them here.
namespace SimInstallGuide {

enum : int {
    AntennaRead = 0xF3,  // [F3][1][0x80 + k] (0: the built-in antenna) -> [F3][17][record k]
    AntennaWrite = 0xF2, // [F2][17][record] -> [F2][2][antenna][status]
    AntennaSize = 17,
    CanTransfer = 0x5B,  // [5B][n][record] -> [5F][10][answer], one per answering device
    CanResponse = 0x5F,
    ModuleNode = 0x41,   // the node the modules answer at
    LightNode = 0x24
};

// An avionics module on the bus.
struct Module
{
    quint16 serial = 0;
    quint8 major = 1;
    quint8 minor = 0;
    quint8 patch = 0;
    quint8 channel = 0; // 0 CH1, 1 CH2
    quint8 scope = 0;   // 0 avionics, else UAV
};

// Antenna k's record (byte 0 holds k); empty for another k.
QByteArray antenna(const SimController &sim, int k);
bool setAntenna(SimController &sim, int k, const QByteArray &record);

// The modules that answer (two at start).
QVector<Module> modules(const SimController &sim);
void setModules(SimController &sim, const QVector<Module> &modules);

// The last flight-light record the light took (12 bytes), empty before.
QByteArray flightLight(const SimController &sim);

} // namespace SimInstallGuide

#endif // SIM_INSTALLGUIDE_H
