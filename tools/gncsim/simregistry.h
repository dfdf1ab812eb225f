#ifndef SIMREGISTRY_H
#define SIMREGISTRY_H

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <functional>

class SimController;

// What the simulated controller serves beyond its core commands, registered
// page by page: each page has a file of its own in tools/gncsim/pages/ with
// one function `void registerXxxSim(SimRegistry &)` and one line
// GNCSIM_PAGE(registerXxxSim) in tools/gncsim/pages/simpagelist.h. A file
// registers
//   - the parameter blocks only its page moves (blocks()), with their size on
//     each vehicle type (SimSizes; 0 = the vehicle does not have the block),
//   - the page's own command pairs (command()): a read [X][1][k] answered
//     with [X][n][record k] and a write [Y][n][record] answered with
//     [Y][1][status],
//   - handlers of its own for requests the pair shape does not fit
//     (handler()), and
//   - streams (stream()): subframes sent with every telemetry tick or at a
//     pace of their own.
// The block catalogue of the background sync keeps precedence over the
// blocks registered here; a second registration of a block id or request id
// is refused and listed in conflicts().

// Byte count of a block or record by vehicle type (1 MR, 2 FW, 3 QP); 0 where
// the vehicle does not have it.
struct SimSizes
{
    int mr = 0;
    int fw = 0;
    int qp = 0;

    SimSizes() = default;
    // The same size on every vehicle type.
    SimSizes(int all) : mr(all), fw(all), qp(all) {} // NOLINT: implicit on purpose
    SimSizes(int mrSize, int fwSize, int qpSize) : mr(mrSize), fw(fwSize), qp(qpSize) {}

    int of(int vehicleType) const;
    void set(int vehicleType, int size);
    // Vehicle mask bits (the bit numbered by the vehicle type) of the
    // vehicles with a size.
    uint mask() const;
    bool isEmpty() const { return mr <= 0 && fw <= 0 && qp <= 0; }
    bool operator==(const SimSizes &o) const { return mr == o.mr && fw == o.fw && qp == o.qp; }
    bool operator!=(const SimSizes &o) const { return !(*this == o); }
};

// Parameter blocks firstId..lastId of one layout.
struct SimBlockSpec
{
    uint firstId = 0;
    uint lastId = 0;
    SimSizes sizes;
    // Turns a seeded block into a plausible one; optional.
    std::function<void(QByteArray &bytes, uint id)> seed;
};

// A page's own command pair serving `records` records of `sizes` bytes:
//   read  [readId][1][k]        -> [readId][n][record k] (no reply for a k
//                                  past the records)
//   write [writeId][n][record]  -> [writeId][1][status], stored on status 0
// A write of another length gets SimController::StatusWrongLength, one
// naming a record the pair does not have StatusNoRecord; the upload-status
// fault refuses every write; the silent, drop and reply faults apply. Either
// id may be -1 for a pair with only one direction.
struct SimRecordCommand
{
    int readId = -1;
    int writeId = -1;
    SimSizes sizes;
    int records = 1;
    // The byte of a written record that holds its record number, counted
    // from indexBase; -1: every write is record 0. Seeded records carry their
    // own number there, and a read request names record k as k + indexBase.
    int indexByte = -1;
    int indexBase = 0;
    // Turns a seeded record into a plausible one (valid selections, a sane
    // period); optional.
    std::function<void(QByteArray &record, int k)> seed;
    // The record a write leaves, from the stored one and the written bytes;
    // optional (default: the written bytes).
    std::function<QByteArray(const QByteArray &stored, const QByteArray &written)> store;

    // The key of its records in SimController::record(): readId when set,
    // else writeId.
    int key() const { return readId >= 0 ? readId : writeId; }
};

// A request handler: the payload of the request subframe in, the whole reply
// subframe ([id][n][payload], SimController::subframe()) out; empty for no
// reply.
using SimHandler = std::function<QByteArray(SimController &sim, const QByteArray &payload)>;

// Subframes the controller adds to telemetry ticks (100 ms apart): on every
// tick where tick % everyTicks == phase. Normally they follow the tick's
// telemetry subframe in its frame (further frames, led by a heartbeat, take
// what does not fit); with ownFrame they make frames of their own, the first
// of them at index 0.
struct SimStream
{
    int everyTicks = 1;
    int phase = 0;
    bool ownFrame = false;
    // A tick where the stream gives subframes sends nothing else: no
    // telemetry frame and no other stream's records (a controller streaming
    // its recorder instead of its flight state).
    bool replacesTelemetry = false;
    uint vehicleMask = 0x0E; // the vehicles whose controller sends it
    std::function<QList<QByteArray>(SimController &sim, quint32 tick)> subframes;

    bool dueAt(quint32 tick) const;
};

class SimRegistry
{
public:
    // Everything the page files register (tools/gncsim/pages/simpagelist.h).
    static const SimRegistry &pages();

    SimRegistry &block(uint id, SimSizes sizes) { return blocks(id, id, sizes); }
    SimRegistry &blocks(uint firstId, uint lastId, SimSizes sizes,
                        std::function<void(QByteArray &bytes, uint id)> seed = nullptr);
    SimRegistry &command(const SimRecordCommand &pair);
    SimRegistry &handler(int requestId, SimHandler handler, uint vehicleMask = 0x0E);
    SimRegistry &stream(const SimStream &stream);

    struct Handler
    {
        int requestId = -1;
        uint vehicleMask = 0x0E;
        SimHandler handle;
    };

    const QVector<SimBlockSpec> &blockSpecs() const { return m_blocks; }
    const QVector<SimRecordCommand> &commands() const { return m_commands; }
    const QVector<Handler> &handlers() const { return m_handlers; }
    const QVector<SimStream> &streams() const { return m_streams; }
    // Registrations refused: a block id or request id registered before, a
    // size no upload request can carry, a pair without ids or records.
    const QStringList &conflicts() const { return m_conflicts; }

private:
    bool requestTaken(int requestId) const;

    QVector<SimBlockSpec> m_blocks;
    QVector<SimRecordCommand> m_commands;
    QVector<Handler> m_handlers;
    QVector<SimStream> m_streams;
    QStringList m_conflicts;
};

#endif // SIMREGISTRY_H
