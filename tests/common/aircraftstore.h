#ifndef AIRCRAFTSTORE_H
#define AIRCRAFTSTORE_H

// The whole store of a simulated flight controller, as one map of places
// (a parameter block by its id, or record k of a command pair), and other
// aircraft made from it: for the suites that restore a backup onto an
// aircraft the station did not read and look for bytes of the one it read
// before, bit by bit.

#include "pages/sim_installguide.h"
#include "simcontroller.h"
#include "simregistry.h"

#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace apptest {

// A place of the controller's store: a parameter block by its id, or record
// k of a command pair (by the pair's read id, else its write id).
constexpr quint32 kRecordPlace = 0x10000;
constexpr quint32 recordKey(int command, int k)
{
    return kRecordPlace | (quint32(command) << 8) | quint32(k);
}

// The byte where a record of a command pair names its record (its port or
// channel); -1 for a block, or a pair whose records do not name themselves.
inline int namingByte(quint32 place)
{
    if (!(place & kRecordPlace))
        return -1;
    if (int((place >> 8) & 0xFF) == SimInstallGuide::AntennaRead)
        return 0; // an antenna's record names the antenna

    for (const SimRecordCommand &pair : SimRegistry::pages().commands())
        if (pair.key() == int((place >> 8) & 0xFF))
            return pair.indexByte;
    return -1;
}

inline QString placeName(quint32 place)
{
    if (place & kRecordPlace)
        return QStringLiteral("0x%1#%2").arg((place >> 8) & 0xFF, 2, 16, QLatin1Char('0')).arg(place & 0xFF);
    return QStringLiteral("0x%1").arg(place, 4, 16, QLatin1Char('0'));
}

using AircraftStore = QMap<quint32, QByteArray>;

// The controller's whole store: every block, every record of its command
// pairs, and the positions of its two GPS antennas (record k of their read
// command, held apart by the simulator).
inline AircraftStore storeOf(const SimController &controller)
{
    AircraftStore out;
    for (uint id : controller.blockIds())
        out.insert(id, controller.block(id));
    for (int command : controller.commandKeys())
        for (int k = 0; k < controller.recordCount(command); ++k)
            out.insert(recordKey(command, k), controller.record(command, k));
    for (int k = 0; k < 2; ++k)
        out.insert(recordKey(SimInstallGuide::AntennaRead, k), SimInstallGuide::antenna(controller, k));
    return out;
}

// Gives the controller the values of another aircraft: every byte of `base`
// (a storeOf()) turned over by `mask`, but the byte where a record names its
// port or channel. Two masks give aircraft that differ in every other byte.
// False when the controller did not take one.
inline bool loadAircraft(SimController &controller, const AircraftStore &base, uchar mask)
{
    for (auto it = base.cbegin(); it != base.cend(); ++it) {
        QByteArray bytes = it.value();
        for (int i = 0; i < bytes.size(); ++i)
            if (i != namingByte(it.key()))
                bytes[i] = char(uchar(bytes.at(i)) ^ mask);
        const int command = int((it.key() >> 8) & 0xFF);
        const int k = int(it.key() & 0xFF);
        const bool set = !(it.key() & kRecordPlace)             ? controller.setBlock(it.key(), bytes)
                         : command == SimInstallGuide::AntennaRead ? SimInstallGuide::setAntenna(controller, k, bytes)
                                                                   : controller.setRecord(command, k, bytes);
        if (!set)
            return false;
    }
    return true;
}

// Byte `i` of a place holding `n`, with what the file's aircraft (F), the
// first (A) and the connected one (B) hold there.
inline QString byteLine(quint32 place, int i, uchar n, const AircraftStore &file, const AircraftStore &first,
                        const AircraftStore &connected)
{
    return QStringLiteral("%1[%2] %3 (F %4, A %5, B %6)")
        .arg(placeName(place))
        .arg(i)
        .arg(n)
        .arg(uchar(file.value(place).at(i)))
        .arg(uchar(first.value(place).at(i)))
        .arg(uchar(connected.value(place).at(i)));
}

// The bits of `now` that hold the first aircraft's value (`first`) where
// it differs from both the file's (`file`) and the connected one's
// (`connected`), a bit inside a byte as well as a whole byte:
// "<place>[<byte>] <value> (F .., A .., B ..) bits 0x..", a byte each. The
// bits of `passed` (masks by place: what the file gave, judged by the
// file's own values) are passed over.
inline QStringList bitsOfFirst(const AircraftStore &now, const AircraftStore &file,
                               const AircraftStore &first, const AircraftStore &connected,
                               const QMap<quint32, QByteArray> &passed = {})
{
    QStringList hits;
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        for (int i = 0; i < it.value().size(); ++i) {
            if (i >= file.value(it.key()).size() || i >= first.value(it.key()).size()
                || i >= connected.value(it.key()).size())
                continue;
            const uchar n = uchar(it.value().at(i));
            const uchar f = uchar(file.value(it.key()).at(i));
            const uchar a = uchar(first.value(it.key()).at(i));
            const uchar b = uchar(connected.value(it.key()).at(i));
            const QByteArray skip = passed.value(it.key());
            const uchar ofFirst = uchar(~(n ^ a) & (a ^ f) & (a ^ b) & ~(i < skip.size() ? uchar(skip.at(i)) : 0));
            if (ofFirst)
                hits << QStringLiteral("%1 bits 0x%2")
                            .arg(byteLine(it.key(), i, n, file, first, connected))
                            .arg(ofFirst, 2, 16, QLatin1Char('0'));
        }
    return hits;
}

// The bits of `mask` where two records part, "[<byte>] 0x.." a byte each
// (a byte past either record counts as every bit of the mask).
inline QStringList bitsApart(const QByteArray &x, const QByteArray &y, const QByteArray &mask)
{
    QStringList out;
    for (int i = 0; i < mask.size(); ++i) {
        const uchar m = uchar(mask.at(i));
        const uchar apart = i < x.size() && i < y.size() ? uchar((x.at(i) ^ y.at(i)) & m) : m;
        if (apart)
            out << QStringLiteral("[%1] 0x%2").arg(i).arg(apart, 2, 16, QLatin1Char('0'));
    }
    return out;
}

// The bits a mask sets.
inline int bitCount(const QByteArray &mask)
{
    int n = 0;
    for (char c : mask)
        for (uchar m = uchar(c); m; m &= uchar(m - 1))
            ++n;
    return n;
}

} // namespace apptest

#endif // AIRCRAFTSTORE_H
