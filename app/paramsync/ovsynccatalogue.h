#ifndef OVSYNCCATALOGUE_H
#define OVSYNCCATALOGUE_H

#include "ovparamblock.h"

#include <QtCore/QString>
#include <QtCore/QVector>

// A run of the channel class's ids named alike: channel k of the run is
// "<name><firstNumber + k>" in the parameter file, inside the group object
// `group` (at the file's root when empty), and its title is the text of
// `titleKey` with the channel's number for "%1".
struct OvSyncChannelRun
{
    int first = 0;
    int last = 0;
    const char *name = "";
    int firstNumber = 1;
    const char *group = "";
    const char *titleKey = "";
};

// The parameter blocks the station keeps as block objects beside its pages:
// what a full download fetches after the pages and what the JSON parameter
// file carries for them. One entry per block class; the channel class
// serves a range of ids.
//
// The entries are plain data. The simulator takes the sizes and vehicle
// masks of its blocks from here too, so the two can never disagree.
struct OvSyncBlockEntry
{
    int id = 0;
    int lastId = 0;          // the channel class spans id..lastId
    const char *className = "";
    // The block's title, a translation id in the context OvSyncCatalogue
    // ("MsgBkgMRTrackCtrl": "Multirotor track control"); the channel class
    // titles its channels by their run instead.
    const char *titleKey = "";
    QString jsonKey;         // empty for the channel class (the channel name)
    int size = 0;
    uint vehicleMask = 0;    // bit 1 MR, bit 2 FW, bit 3 QP
    bool excluded = false;   // no background list may hold it
    bool inFactory = true;   // the factory builds it by id
    // Fields the JSON object carries, in the block's order. Bytes no field
    // covers are not carried: they keep their value on import and go out
    // unchanged with an upload.
    QVector<OvParamField> fields;
    // The channel class: its ids by run, first to last.
    QVector<OvSyncChannelRun> channels;

    bool covers(int blockId) const { return blockId >= id && blockId <= lastId; }
};

namespace OvSyncCatalogue {

enum : uint { MR = 0x02, FW = 0x04, QP = 0x08, AllVehicles = MR | FW | QP };

// The translation context of the titles.
inline constexpr char titleContext[] = "OvSyncCatalogue";

inline OvSyncBlockEntry block(int id, const char *className, const char *jsonKey, int size,
                             uint vehicleMask)
{
    OvSyncBlockEntry b;
    b.id = id;
    b.lastId = id;
    b.className = className;
    b.jsonKey = QString::fromLatin1(jsonKey);
    b.size = size;
    b.vehicleMask = vehicleMask;
    return b;
}

// Every entry, ids ascending (entries the factory does not build included).
const QVector<OvSyncBlockEntry> &entries();
// The entry the factory builds for a block id; null when it has none.
const OvSyncBlockEntry *find(int blockId);

// The block's title in the current language, for a box or a log line that
// names a block no page shows: "Multirotor track control" (0x01C7),
// "Output channel 3" (0x00D2), "SBUS output 1" (0x00DA). Every block the
// catalogue holds has one of its own, the entries the factory does not build
// included; empty for an id the catalogue does not know.
QString title(int blockId);

// Channel blocks 0x00D0..0x00EF: the name of a channel's JSON object
// ("PWM1".."PWM10", "SBUS1".."SBUS17", "PWM11".."PWM15") and the group
// object of the parameter file that holds it ("ActuatorPWMInfo" or
// "MRActuatorSBUSInfo"; none for SBUS17); empty for any other id.
QString channelName(int blockId);
QString channelGroup(int blockId);

// The parts of the table, one per block range.
void appendBlocks0005to0185(QVector<OvSyncBlockEntry> &out);
void appendBlocks0186to0F05(QVector<OvSyncBlockEntry> &out);
void appendBlocks0F06to0F19(QVector<OvSyncBlockEntry> &out);

} // namespace OvSyncCatalogue

#endif // OVSYNCCATALOGUE_H
