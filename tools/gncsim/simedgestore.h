#ifndef SIMEDGESTORE_H
#define SIMEDGESTORE_H

#include <QtCore/QByteArray>
#include <QtCore/QVector>

// The edge store: values that real controllers hold and that a page cannot
// show as one of its items or within its editor's range, written over the
// seeded store by SimController::setStore(SimController::Store::Edge). Each
// value is a place a whole-set backup must carry back unchanged: a route
// merge a controller never set (0) or set past the page's nine items,
// telemetry periods no offered rate gives (and two no file can carry, which
// a restore must pass over without failing), a choice past a page's list (on
// pages of every container), a quiet NaN, an infinity and minus zero, a
// number past an editor's limits, a block of zeros that looks unread.
//
// The table is in simedgestore.cpp, one row per value, with its reason.
struct SimEdgeValue
{
    // A parameter block (command < 0), or the records of a command pair
    // (its key: the read id, else the write id).
    uint block = 0;
    int command = -1;
    int record = -1; // a record of the pair; -1 every record
    // Vehicle mask bits (SimBlockTable::MaskMR, MaskFW, MaskQP).
    uint vehicles = 0;
    // The bytes at this offset; -1: the whole block or record is zeros.
    int offset = 0;
    QByteArray bytes;
};

namespace SimEdgeStore {

// Every row of the table, in table order.
const QVector<SimEdgeValue> &values();

} // namespace SimEdgeStore

#endif // SIMEDGESTORE_H
