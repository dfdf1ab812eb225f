#ifndef AIRCRAFTSTORE_H
#define AIRCRAFTSTORE_H

// The whole store of a simulated flight controller, as one map of places
// (a parameter block by its id, or record k of a command pair), and other
// aircraft made from it: for the suites that restore a backup onto an
// aircraft the station did not read and look for bytes of the one it read
// before.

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

// The controller's whole store: every block, and every record of its
// command pairs.
inline AircraftStore storeOf(const SimController &controller)
{
    AircraftStore out;
    for (uint id : controller.blockIds())
        out.insert(id, controller.block(id));
    for (int command : controller.commandKeys())
        for (int k = 0; k < controller.recordCount(command); ++k)
            out.insert(recordKey(command, k), controller.record(command, k));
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
        const bool set = (it.key() & kRecordPlace)
                             ? controller.setRecord(int((it.key() >> 8) & 0xFF), int(it.key() & 0xFF), bytes)
                             : controller.setBlock(it.key(), bytes);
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

// The bytes of `now` that hold the first aircraft's value (`first`) where
// it differs from both the file's (`file`) and the connected one's
// (`connected`): "<place>[<byte>] <value> (F .., A .., B ..)", one each.
inline QStringList bytesOfFirst(const AircraftStore &now, const AircraftStore &file,
                                const AircraftStore &first, const AircraftStore &connected)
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
            if (n == a && a != f && a != b)
                hits << byteLine(it.key(), i, n, file, first, connected);
        }
    return hits;
}

} // namespace apptest

#endif // AIRCRAFTSTORE_H
