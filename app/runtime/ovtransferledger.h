#ifndef OVTRANSFERLEDGER_H
#define OVTRANSFERLEDGER_H

#include <QtCore/QElapsedTimer>
#include <QtCore/QMutex>
#include <QtCore/QVector>
#include <QtCore/QtGlobal>

class KrProtocolBase;
class OVFcsProtocolBase;

// The parameter-block requests in transfer on one link, whoever sent them (a
// page, the background sync, the installation wizard's pages): block id,
// direction and vehicle type. A reply counts only for a request in transfer,
// and then for every part of the station that serves its block, asked or
// not: the looper takes the answers out of each package it receives
// (take()) and hands them to every handler with the package.
//
// A request is in transfer from open() (right before its bytes go into the
// send ring; opening it again renews it) until
//  - a package answers it: a download reply (0xFC) of its block and vehicle
//    type answers a download, an acknowledgement (0xFA) an upload; the
//    looper takes the answer before any handler sees the package, so a
//    second copy of the reply arriving later answers nothing;
//  - its requester closes it (given up, or never sent), or goes away
//    (closeAll());
//  - it has waited lifetimeMs() without an answer (DefaultLifetimeMs: longer
//    than the batch's item time-out and the background sync's resend): a
//    request nobody answered is over, and a reply that still comes is no
//    answer to it.
// Several requesters may have the same request in transfer: one answer ends
// them all.
//
// A request is shared unless opened otherwise: its answer is handed to every
// handler of the package, and fills every part of the station that holds the
// block. A download made only to merge an upload (the controller's bytes
// under the values about to be written) is opened unshared: its answer ends
// it all the same, but is handed out only when a shared request of the same
// block was answered with it, so it fills no other holder of the block; the
// requester takes its own reply by its own bookkeeping.
//
// Threads: every call locks the ledger's mutex. Pages open and close in the
// GUI thread, the background sync in its own thread, the looper takes in
// its own.
class OvTransferLedger
{
public:
    enum : int { DefaultLifetimeMs = 3000, MaxSubframes = 32 };

    OvTransferLedger();

    // A parameter reply of a package (the subframe's index) that answered no
    // request in transfer.
    struct Reply
    {
        uint blockId;
        bool download;
        int vehicleType;
        int subframe;
    };

    // Opening a request again renews it and takes its `shared` anew.
    void open(const void *requester, uint blockId, bool download, int vehicleType,
              bool shared = true);
    void close(const void *requester, uint blockId, bool download, int vehicleType);
    void closeAll(const void *requester);
    // Every request, of every requester (the link switched: the send ring
    // was emptied).
    void clear();

    bool inTransfer(uint blockId, bool download, int vehicleType) const;
    int count() const;

    // The subframes of a whole package (bit i for subframe i, i below
    // MaxSubframes) that answer a shared request in transfer, read with the
    // link's protocol object; every request they answer (shared or not) is
    // over. `unasked`, when given, receives the parameter replies that
    // answered no request at all. Nothing without a parameter protocol (an
    // engine or SBUS link).
    quint32 take(const KrProtocolBase *protocol, const uchar *package, int len,
                 QVector<Reply> *unasked = nullptr);

    int lifetimeMs() const;
    void setLifetimeMs(int ms);

    // The request a parameter subframe answers, as the protocol's reply
    // parsers read it: 0xFC a download, 0xFA an upload (any status), with the
    // block id and vehicle type its head names. False for any other
    // subframe, or one the parsers refuse.
    static bool answerOf(const OVFcsProtocolBase &protocol, const uchar *sub, uint &blockId,
                         bool &download, int &vehicleType);

private:
    Q_DISABLE_COPY(OvTransferLedger)

    struct Entry
    {
        const void *requester;
        uint blockId;
        bool download;
        int vehicleType;
        qint64 until; // on the ledger's clock
        bool shared;
    };

    // Drops the requests past their time. Called with the mutex held.
    void expire(qint64 now);
    static bool same(const Entry &e, uint blockId, bool download, int vehicleType)
    {
        return e.blockId == blockId && e.download == download && e.vehicleType == vehicleType;
    }

    mutable QMutex m_mutex;
    QVector<Entry> m_entries;
    QElapsedTimer m_clock;
    int m_lifetimeMs;
};

#endif // OVTRANSFERLEDGER_H
