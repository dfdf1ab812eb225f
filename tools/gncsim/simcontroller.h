#ifndef SIMCONTROLLER_H
#define SIMCONTROLLER_H

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QRandomGenerator>
#include <QtCore/QSet>
#include <QtCore/QString>

#include "simblocktable.h"
#include "simregistry.h"

#include <memory>

#include "simframelink.h"

// The simulated flight controller's request/reply logic, without any socket.
//
// Input is whole frames (handleFrame) or a raw byte stream (feedBytes), which
// goes through the wire library's reassembly. Output is whole frames: every
// reply frame leads with the vehicle's high-frequency telemetry subframe, as
// the real controller's frames do, and the replies follow it. When telemetry
// and a reply together would exceed the 258-byte frame limit (a quad-plane
// frame with a block of more than 136 bytes), the frame leads with a 4-byte
// heartbeat subframe [0x10][2][counter][0] instead, so the station, which
// skips the first subframe of every frame, still finds the reply at index 1.
// Several requests in one frame are answered in order, packed into as few
// frames as fit.
//
// Requests served:
//   0xE2 version           -> [E2][4][device code][major][minor][patch]
//   0xFD download block    -> [FC][n + 2][code hi][code lo][n block bytes]
//   0xFC upload block      -> [FA][4][FC][code hi][code lo][status]
//   0xD0 save              -> [D0][1][0]
//   0xD1 restore defaults  -> [D1][1][0], the block store back to its seed
//                             (and the edge table's values, setStore())
// and the pages' own commands and streams, registered from their files
// (SimRegistry::pages(); addCommand(), setHandler() and addStream() add more
// to one controller). A block request is answered only when the block is in
// SimBlockTable for this vehicle and its type code is this vehicle's;
// anything else, and every unregistered command, gets no reply. An upload of
// the wrong length is refused with StatusWrongLength and changes nothing.
class SimController : public QObject
{
    Q_OBJECT
public:
    enum : int {
        StatusOk = 0,
        StatusWrongLength = 1,
        StatusNoRecord = 2 // a record write naming a record the pair does not have
    };

    // A reply fault of one request id (setReplyFault()).
    struct ReplyFault
    {
        enum Kind { None, StatusOnly, WrongLength };
        Kind kind = None;
        int value = 0;
        // [X][1][status] instead of the reply's payload.
        static ReplyFault statusOnly(int status = 1) { return {StatusOnly, status}; }
        // The reply's payload `delta` bytes longer (zeros) or, negative,
        // shorter.
        static ReplyFault wrongLength(int delta = -1) { return {WrongLength, delta}; }
    };

    // What the block store and the records of the command pairs hold at
    // start and after a restore of the defaults.
    enum class Store {
        // Seeded bytes, made plausible where a page's file asks for it: the
        // values a page shows.
        Seeded,
        // The seeded store with the values of the edge table
        // (simedgestore.h): values real controllers hold that a page cannot
        // show (a choice past a page's list, NaN, a period no rate gives,
        // a block of zeros).
        Edge
    };

    struct Version
    {
        // A current controller unless a test or the command line names one.
        quint8 major = 2;
        quint8 minor = 20;
        quint8 patch = 0;
    };

    // vehicleType 1 MR, 2 FW, 3 QP. The seed fixes the initial block contents
    // and the fault generators.
    SimController(int vehicleType, int deviceCode, Version firmware, quint32 seed = 1,
                  QObject *parent = nullptr);
    ~SimController() override;

    int vehicleType() const { return m_vehicleType; }
    int deviceCode() const { return m_deviceCode; }
    // Another board behind the same link from now on (its version replies
    // name this code); the blocks keep what they hold.
    void setDeviceCode(int deviceCode) { m_deviceCode = deviceCode & 0xFF; }
    Version firmware() const { return m_firmware; }
    quint32 seed() const { return m_seed; }

    // Vehicle type of a device code (0 when the code is not listed), and the
    // code the simulator reports by default for a vehicle type.
    static int vehicleForDeviceCode(int deviceCode);
    static int defaultDeviceCode(int vehicleType);

    // Replies to one whole frame (header AB 0E, length, subframes, CRC). A
    // frame that fails the checks is counted and answered with nothing.
    QList<QByteArray> handleFrame(const QByteArray &wholeFrame);
    // Feeds raw link bytes through the reassembly and answers every frame
    // completed by them. Partial frames wait for the next call.
    QList<QByteArray> feedBytes(const QByteArray &bytes);

    // Packs reply subframes into outgoing frames in order, each frame led by
    // the telemetry subframe, or by a heartbeat subframe when telemetry and
    // the reply would not fit together. Applies the corruption fault.
    QList<QByteArray> packReplies(const QList<QByteArray> &replies);

    // The frames of the next telemetry tick: the high-frequency telemetry
    // subframe with the streams due at this tick (and, when they do not all
    // fit, further frames); each call advances the flight by one 100 ms
    // tick. Empty while silent.
    QList<QByteArray> telemetryFrames();
    // The telemetry subframe of the current tick, as leading reply frames.
    QByteArray telemetrySubframe() const;
    quint32 tick() const { return m_tick; }
    void setClockStart(const QDateTime &utc) { m_clockStart = utc; }

    // Block store: every block of SimBlockTable that exists for this vehicle.
    QByteArray block(uint id) const;
    bool hasBlock(uint id) const { return m_store.contains(id); }
    QList<uint> blockIds() const { return m_store.keys(); }
    // Replaces a block's bytes; false (nothing changes) for a block this
    // vehicle does not have or a size other than the table's.
    bool setBlock(uint id, const QByteArray &bytes);
    void restoreDefaults();
    // Seeds every block and every record of the command pairs again, as
    // the store says; restoreDefaults() keeps to it from then on.
    void setStore(Store store);
    Store store() const { return m_storeKind; }
    // Deterministic contents of a block after start and after restore (no
    // byte 0x7F or 0xFF, so no float of them is a NaN or an infinity).
    static QByteArray initialBlock(uint id, int size, quint32 seed);
    int saveCount() const { return m_saveCount; }

    // Block store as JSON: "0x00AA" -> lower-case hex bytes.
    QJsonObject dumpJson() const;
    // Writes the dump atomically; false when the file cannot be written.
    bool writeDump(const QString &path) const;
    // When set, the dump is rewritten after every change of the store.
    void setDumpPath(const QString &path) { m_dumpPath = path; }
    QString dumpPath() const { return m_dumpPath; }

    // Faults.
    void setDropRate(double rate) { m_dropRate = qBound(0.0, rate, 1.0); }
    void setCorruptRate(double rate) { m_corruptRate = qBound(0.0, rate, 1.0); }
    void setSilent(bool silent) { m_silent = silent; }
    // Answers every upload with this status instead of storing it (0 = off).
    void setUploadStatus(int status) { m_uploadStatus = quint8(status); }
    // The next `count` download requests of the block get no reply (count
    // below 0: every one from now on; 0 ends the fault for the block).
    // Deterministic, unlike setDropRate().
    void dropReplies(uint blockId, int count);
    // The next download reply of the block is held back, not sent, until
    // takeHeldReplies() hands it out (a controller slow to answer one
    // request).
    void holdReply(uint blockId);
    // The replies held back so far, in order, as reply subframes; the
    // controller holds none afterwards.
    QList<QByteArray> takeHeldReplies();
    double dropRate() const { return m_dropRate; }
    double corruptRate() const { return m_corruptRate; }
    bool isSilent() const { return m_silent; }
    int uploadStatus() const { return m_uploadStatus; }

    // Every reply to requests of this id gets the fault (kind None ends it).
    // It applies to the core commands too (0xFD: every block download).
    void setReplyFault(int requestId, ReplyFault fault);

    // Own command pairs and request handlers (see SimRegistry). A pair or
    // handler for a request id that is served already is refused (false).
    bool addCommand(const SimRecordCommand &pair);
    bool setHandler(int requestId, SimHandler handler);
    bool servesRequest(int requestId) const;
    // Records of the command pairs, by the pair's key (its read id, else its
    // write id) and record number; empty when there is none. setRecord() is
    // false (nothing changes) for a record or size the pair does not have.
    QByteArray record(int command, int k = 0) const;
    bool setRecord(int command, int k, const QByteArray &bytes);
    bool setRecord(int command, const QByteArray &bytes) { return setRecord(command, 0, bytes); }
    int recordCount(int command) const { return m_records.value(command).size(); }
    // The keys of the command pairs this controller serves, ascending.
    QList<int> commandKeys() const { return m_records.keys(); }

    // Streams added to the telemetry ticks (those registered for this
    // vehicle are added at construction).
    void addStream(const SimStream &stream);

    // One reply subframe [id][payload size][payload].
    static QByteArray subframe(uchar id, const QByteArray &payload);
    // The reply subframe to a download of a block of this vehicle,
    // [FC][n + 2][code hi][code lo][bytes], whatever the store holds (a
    // test sends one nobody asked for).
    QByteArray downloadReply(uint id, const QByteArray &bytes) const;
    // A line for the request log (the requestLogged signal).
    void log(const QString &text) { emit requestLogged(text); }
    // Request ids the controller serves itself; no page may register them.
    static bool isCoreRequest(int requestId);

    // Counters.
    int framesReceived() const { return m_framesReceived; }
    int badFramesReceived() const { return m_badFrames; }
    int repliesDropped() const { return m_repliesDropped; }
    // Download requests of a block this controller serves, answered or not.
    int downloadRequests(uint blockId) const { return m_downloadRequests.value(blockId); }

signals:
    // A request was handled; the text describes it (for the log).
    void requestLogged(const QString &text);
    void storeChanged();

private:
    QList<QByteArray> answerFrame(const uchar *frame, int len);
    QByteArray answerSubframe(const uchar *sub, int subLen);
    QByteArray answerDownload(const uchar *payload, int n);
    QByteArray answerUpload(const uchar *payload, int n);
    QByteArray answerOwn(uchar id, const QByteArray &payload);
    QByteArray applyReplyFault(uchar requestId, const QByteArray &reply);
    QByteArray readRecord(const SimRecordCommand &pair, const QByteArray &payload);
    QByteArray writeRecord(const SimRecordCommand &pair, const QByteArray &payload);
    QList<QByteArray> packFrames(const QList<QByteArray> &subframes, bool ownFrame);
    const SimBlockInfo *blockForCode(quint8 hi, quint8 lo, uint *id) const;
    QVector<QByteArray> seededRecords(const SimRecordCommand &pair) const;
    void applyEdgeValues(bool blocks, bool records, int onlyCommand = -1);
    QByteArray finishFrame(const QByteArray &area);
    QByteArray heartbeatSubframe();
    void changed();

    int m_vehicleType;
    int m_deviceCode;
    Version m_firmware;
    quint32 m_seed;
    QMap<uint, QByteArray> m_store;
    Store m_storeKind = Store::Seeded;
    int m_saveCount = 0;
    QString m_dumpPath;

    quint32 m_tick = 0;
    QDateTime m_clockStart;
    quint8 m_heartbeat = 0;

    double m_dropRate = 0.0;
    double m_corruptRate = 0.0;
    bool m_silent = false;
    quint8 m_uploadStatus = 0;
    QMap<int, ReplyFault> m_replyFaults;
    QMap<int, SimHandler> m_handlers;
    QMap<int, SimRecordCommand> m_commands; // by key
    QMap<int, QVector<QByteArray>> m_records; // by command key
    QVector<SimStream> m_streams;
    QRandomGenerator m_dropRng;
    QRandomGenerator m_corruptRng;

    int m_framesReceived = 0;
    int m_badFrames = 0;
    int m_repliesDropped = 0;
    QMap<uint, int> m_dropDownloads;
    QSet<uint> m_holdDownloads;
    QList<QByteArray> m_heldReplies;
    QMap<uint, int> m_downloadRequests;

    std::unique_ptr<SimFrameLink> m_link;
};

#endif // SIMCONTROLLER_H
