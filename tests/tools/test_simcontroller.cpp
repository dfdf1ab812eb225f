/*
 * Drives the flight-controller simulator with no sockets. Requests are built by the station's
 * vehicle protocol classes, wrapped into a frame, and passed to handleFrame() or feedBytes(). The
 * reply frames that come back are split into subframes and parsed with the same classes. The tests
 * cover the block table, version/download/upload/save/restore replies, and packing replies into
 * frames of at most 258 bytes with telemetry or a heartbeat first. They also cover byte-stream
 * reassembly, telemetry decoding against the sampled flight, seeded drop and corruption, silent
 * mode, and the JSON dump. The rest covers registered record commands, reply faults and extra
 * streams. Each test builds its own SimController; tests that pass a seed depend on the same seed
 * giving the same contents and fault pattern.
 */
#include "simtesthelpers.h"
#include "pages/sim_telemetry.h"

#include "ovfcstelemetrydata.h"
#include "simblocktable.h"
#include "simcontroller.h"
#include "simedgestore.h"
#include "simtelemetry.h"

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <memory>

using namespace simtest;
using namespace wiretest;

namespace {

// Each part is truncated to 8 bits, as the reply carries one byte per part.
SimController::Version version(int a, int b, int c)
{
    SimController::Version v;
    v.major = quint8(a);
    v.minor = quint8(b);
    v.patch = quint8(c);
    return v;
}

// Replies of the controller to one frame holding the given request subframes.
QList<QByteArray> ask(SimController &sim, const QByteArray &requests)
{
    // The first subframe of each returned frame is the lead (telemetry or heartbeat);
    // replySubframes() strips it to leave only the replies.
    return sim.handleFrame(frameOf(requests));
}

} // namespace

class TestSimController : public QObject
{
    Q_OBJECT

private slots:
    void blockTableIsConsistent();
    void blockAvailability_data();
    void blockAvailability();

    void versionReply_data();
    void versionReply();
    void downloadAndUpload_data();
    void downloadAndUpload();
    void requestsWithoutReply_data();
    void requestsWithoutReply();
    void refusedUpload_data();
    void refusedUpload();
    void saveAndRestoreDefaults();
    void edgeStore();
    void severalRequestsInOneFrame();
    void repliesSpreadOverFrames();
    void oversizedReplyLedByHeartbeat();
    void streamReassembly();

    void telemetryDecodes_data();
    void telemetryDecodes();

    void dropShareIsSeeded();
    void corruptBreaksCrc();
    void silentSendsNothing();

    void dumpFollowsStore();

    void ownRequestsAndFaults_data();
    void ownRequestsAndFaults();
    void streamPace();
    void replacingStreamSendsAlone();
};

// Checks the rules other lookups depend on. Ids are strictly ascending, which also makes them
// unique. Ids fit 12 bits, because the block code puts the vehicle type code in the top nibble
// (see blockCode()). Each per-vehicle size is between 0 and MaxBlockSize, where 0 means absent.
// Each vehicle mask is non-zero and within MaskAll.
void TestSimController::blockTableIsConsistent()
{
    const QVector<SimBlockInfo> &all = SimBlockTable::blocks();
    QVERIFY(!all.isEmpty());
    uint previous = 0;
    for (int i = 0; i < all.size(); ++i) {
        const SimBlockInfo &b = all.at(i);
        const QByteArray where = QByteArray::number(b.id, 16);
        QVERIFY2(i == 0 || b.id > previous, where.constData()); // ascending, unique
        QVERIFY2(b.id <= 0xFFF, where.constData());
        for (int v = 1; v <= 3; ++v)
            QVERIFY2(b.size(v) >= 0 && b.size(v) <= SimBlockTable::MaxBlockSize, where.constData());
        QVERIFY2(b.vehicleMask() != 0 && (b.vehicleMask() & ~uint(SimBlockTable::MaskAll)) == 0,
                 where.constData());
        // find() must return the table's own element, not a copy, for every id.
        QCOMPARE(SimBlockTable::find(b.id), &b);
        previous = b.id;
    }
    // 0x0999 is not in the table; other tests use it as the unknown block.
    QVERIFY(!SimBlockTable::find(0x0999));
    // The pages' simulator files register without conflicts.
    QCOMPARE(SimRegistry::pages().conflicts(), QStringList());
}

void TestSimController::blockAvailability_data()
{
    QTest::addColumn<uint>("id");
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("size");
    // Each row gives the expected size on that vehicle; absent rows still name a size, but the
    // test expects 0 for them.
    QTest::newRow("channel block on FW") << 0x00D0u << 2 << true << 9;
    QTest::newRow("airline control MR only, FW") << 0x00FFu << 2 << false << 13;
    QTest::newRow("landing gear not on QP") << 0x01D2u << 3 << false << 9;
    QTest::newRow("track control on QP") << 0x00AAu << 3 << true << 27;
    QTest::newRow("pitch/roll groups on FW") << 0x0027u << 2 << true << 64;
    QTest::newRow("camera yaw on MR") << 0x0F06u << 1 << true << 17;
    QTest::newRow("position vector FW only, QP") << 0x0F19u << 3 << false << 17;
}

void TestSimController::blockAvailability()
{
    QFETCH(uint, id);
    QFETCH(int, vehicle);
    QFETCH(bool, present);
    QFETCH(int, size);
    const SimBlockInfo *info = SimBlockTable::find(id);
    QVERIFY(info);
    // The table marks absence with size 0, and supports() must agree with it.
    QCOMPARE(info->size(vehicle), present ? size : 0);
    QCOMPARE(SimBlockTable::supports(*info, vehicle), present);
    // The controller built for that vehicle agrees with the table; an absent block reads as an
    // empty array.
    SimController sim(vehicle, SimController::defaultDeviceCode(vehicle), version(1, 0, 0));
    QCOMPARE(sim.hasBlock(id), present);
    QCOMPARE(sim.block(id).size(), present ? size : 0);
}

void TestSimController::versionReply_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("deviceCode");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("patch");
    QTest::newRow("MR") << 1 << 23 << 1 << 0 << 0;
    // Patch 255 checks that the full byte range survives the reply.
    QTest::newRow("FW") << 2 << 12 << 2 << 13 << 255;
    QTest::newRow("QP") << 3 << 82 << 0 << 9 << 7;
}

void TestSimController::versionReply()
{
    QFETCH(int, vehicle);
    QFETCH(int, deviceCode);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, patch);
    // Both the row's device code and the vehicle's default code must map back to the vehicle.
    QCOMPARE(SimController::vehicleForDeviceCode(deviceCode), vehicle);
    QCOMPARE(SimController::vehicleForDeviceCode(SimController::defaultDeviceCode(vehicle)), vehicle);

    SimController sim(vehicle, deviceCode, version(major, minor, patch));
    auto station = makeProtocol(vehicle);
    const QList<QByteArray> frames = ask(sim, versionRequest(*station));
    QCOMPARE(frames.size(), 1);
    const QByteArray &frame = frames.first();
    QVERIFY(SimFrameLink::isValidFrame(frame));
    // The length byte at offset 2 plus 3 framing bytes gives the frame size (see
    // corruptBreaksCrc), so 255 + 3 = 258 is the largest frame.
    QVERIFY(frame.size() <= 258);

    const uchar *f = u(frame);
    // Two subframes: the high-frequency telemetry lead, then the version reply.
    QCOMPARE(KrProtocolBase::getFrameNum(f), uchar(2));
    uchar len = 0;
    const uchar *lead = KrProtocolBase::getFrameAt(f, 0, len);
    QCOMPARE(int(lead[0]), SimTelemetry::highFrequencyId(vehicle));
    QCOMPARE(int(len), SimTelemetry::highFrequencyLength(vehicle));
    QVERIFY(station->isTelemetryDataBase(lead[0]));

    const uchar *reply = KrProtocolBase::getFrameAt(f, 1, len);
    QVERIFY(reply);
    // For the FW row this is e2 04 0c 02 0d ff: id, payload length 4, device code 12, then
    // 2.13.255.
    const QByteArray expected = QByteArray::fromHex("e204") + QByteArray(1, char(deviceCode))
        + QByteArray(1, char(major)) + QByteArray(1, char(minor)) + QByteArray(1, char(patch));
    QCOMPARE(bytes(reply, len), expected);
    tVer v;
    // 0 is the parser's success result, checked before reading the fields.
    QCOMPARE(station->respondReadFcsVersion(reply, &v), 0);
    QCOMPARE(int(v.deviceCode), deviceCode);
    QCOMPARE(int(v.major), major);
    QCOMPARE(int(v.minor), minor);
    QCOMPARE(int(v.patch), patch);
}

void TestSimController::downloadAndUpload_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<uint>("id");
    QTest::newRow("MR landing gear") << 1 << 0x01D2u;
    // 0x0027 is 64 bytes on FW, per the blockAvailability rows.
    QTest::newRow("FW attitude rate, largest block") << 2 << 0x0027u;
    QTest::newRow("QP camera calibration") << 3 << 0x0F17u;
    QTest::newRow("QP channel block") << 3 << 0x00EFu;
}

void TestSimController::downloadAndUpload()
{
    QFETCH(int, vehicle);
    QFETCH(uint, id);
    // With a known seed, initialBlock() gives the expected contents on its own, without asking the
    // controller.
    const quint32 seed = 42;
    SimController sim(vehicle, SimController::defaultDeviceCode(vehicle), version(1, 0, 0), seed);
    auto station = makeProtocol(vehicle);
    const int size = SimBlockTable::find(id)->size(vehicle);
    const QByteArray initial = SimController::initialBlock(id, size, seed);
    QCOMPARE(sim.block(id), initial);

    // Download: the seeded contents come back under the right id and vehicle.
    QList<QByteArray> replies = replySubframes(ask(sim, downloadRequest(*station, id, uint(vehicle))));
    QCOMPARE(replies.size(), 1);
    uint gotId = 0, gotVehicle = 0;
    uchar data[256];
    // The parser returns the payload size, and reports the id and vehicle from the block code.
    QCOMPARE(station->respondDownloadCtrlPara(gotId, gotVehicle, u(replies[0]), data, sizeof data), size);
    QCOMPARE(gotId, id);
    QCOMPARE(int(gotVehicle), vehicle);
    QCOMPARE(bytes(data, size), initial);

    // Upload new bytes: acknowledged with status 0 and stored.
    QByteArray changed(size, '\0');
    // Each byte is 0xFF - i (0xFF, 0xFE, ...), so a stored upload cannot be mistaken for zeros.
    for (int i = 0; i < size; ++i)
        changed[i] = char(0xFF - i);
    replies = replySubframes(ask(sim, uploadRequest(*station, id, uint(vehicle), changed)));
    QCOMPARE(replies.size(), 1);
    // 0xEE is preset so that a parser leaving status untouched fails the 0 check.
    uchar status = 0xEE;
    QCOMPARE(station->respondUploadCtrlPara(gotId, gotVehicle, u(replies[0]), &status), 1);
    QCOMPARE(gotId, id);
    QCOMPARE(int(gotVehicle), vehicle);
    QCOMPARE(int(status), 0);
    QCOMPARE(sim.block(id), changed);

    // And a second download returns what was uploaded.
    replies = replySubframes(ask(sim, downloadRequest(*station, id, uint(vehicle))));
    QCOMPARE(replies.size(), 1);
    // A download reply is 4 header bytes (id, length, two-byte block code) followed by the block's
    // data.
    QCOMPARE(replies[0].mid(4), changed);
    QCOMPARE(replies[0], sim.downloadReply(id, changed));

    // A reply held back: none now, the same one when it is handed out, and
    // only the next request's.
    sim.holdReply(id);
    QVERIFY(replySubframes(ask(sim, downloadRequest(*station, id, uint(vehicle)))).isEmpty());
    QCOMPARE(sim.takeHeldReplies(), replies);
    QVERIFY(sim.takeHeldReplies().isEmpty());
    QCOMPARE(replySubframes(ask(sim, downloadRequest(*station, id, uint(vehicle)))), replies);
}

void TestSimController::requestsWithoutReply_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QByteArray>("request");
    auto mr = makeProtocol(1);
    // Each row must get no reply and change nothing. 0x00AA is absent on MR.
    QTest::newRow("block of another vehicle") << 1 << downloadRequest(*mr, 0x00AA, 1);
    // 0x00D0 exists on MR, but the FW type code in its block code does not match the controller's
    // vehicle.
    QTest::newRow("foreign type code") << 1 << downloadRequest(*mr, 0x00D0, 2);
    QTest::newRow("unknown block") << 1 << downloadRequest(*mr, 0x0999, 1);
    QTest::newRow("upload of another vehicle's block")
        << 2 << uploadRequest(*mr, 0x01D2, 2, QByteArray(9, 'x'));
    // A download (0xFD) or upload (0xFC) needs the two-byte block code, so a single payload byte
    // is too short.
    QTest::newRow("download with a short payload") << 1 << QByteArray::fromHex("fd0120");
    QTest::newRow("upload without a block code") << 1 << QByteArray::fromHex("fc0120");
    QTest::newRow("unknown command") << 1 << QByteArray::fromHex("7a0100");
    // A heartbeat subframe from the station is accepted without a reply.
    QTest::newRow("heartbeat") << 1 << QByteArray::fromHex("10020500");
}

void TestSimController::requestsWithoutReply()
{
    QFETCH(int, vehicle);
    QFETCH(QByteArray, request);
    QVERIFY(!request.isEmpty());
    SimController sim(vehicle, SimController::defaultDeviceCode(vehicle), version(1, 0, 0));
    // Comparing the whole JSON dump before and after shows the request left every block as it was.
    // framesReceived() still counts the frame.
    const QJsonObject before = sim.dumpJson();
    QVERIFY(ask(sim, request).isEmpty());
    QCOMPARE(sim.dumpJson(), before);
    QCOMPARE(sim.framesReceived(), 1);
}

void TestSimController::refusedUpload_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("forcedStatus");
    QTest::addColumn<int>("expectedStatus");
    // 0x00D3 is 9 bytes on FW: 8, 10 and 0 bytes are refused as wrong length. A forced status is
    // returned as-is even when the length is right.
    QTest::newRow("one byte short") << 8 << 0 << int(SimController::StatusWrongLength);
    QTest::newRow("one byte long") << 10 << 0 << int(SimController::StatusWrongLength);
    QTest::newRow("empty block") << 0 << 0 << int(SimController::StatusWrongLength);
    QTest::newRow("forced status, right length") << 9 << 5 << 5;
}

void TestSimController::refusedUpload()
{
    QFETCH(int, length);
    QFETCH(int, forcedStatus);
    QFETCH(int, expectedStatus);
    SimController sim(2, 24, version(1, 0, 0));
    sim.setUploadStatus(forcedStatus);
    auto station = makeProtocol(2);
    const QByteArray before = sim.block(0x00D3);
    const QList<QByteArray> replies =
        replySubframes(ask(sim, uploadRequest(*station, 0x00D3, 2, QByteArray(length, 'z'))));
    QCOMPARE(replies.size(), 1);
    // Layout: ack id 0xFA, length 4, the acknowledged command 0xFC, block code 10 d3 (FW type code
    // 1 in the top nibble, id 0x0D3), status.
    QCOMPARE(replies[0], QByteArray::fromHex("fa04fc10d3") + QByteArray(1, char(expectedStatus)));
    uint id = 0, vehicle = 0;
    uchar status = 0;
    QCOMPARE(station->respondUploadCtrlPara(id, vehicle, u(replies[0]), &status), 1);
    QCOMPARE(int(status), expectedStatus);
    // Any non-zero status, forced or for length, leaves the block unchanged.
    QCOMPARE(sim.block(0x00D3), before);
}

void TestSimController::saveAndRestoreDefaults()
{
    SimController sim(1, 23, version(1, 0, 0), 9);
    auto station = makeProtocol(1);
    const QByteArray initial = sim.block(0x01C7);
    QVERIFY(!replySubframes(ask(sim, uploadRequest(*station, 0x01C7, 1, QByteArray(30, 'q')))).isEmpty());
    QCOMPARE(sim.block(0x01C7), QByteArray(30, 'q'));

    QList<QByteArray> replies = replySubframes(ask(sim, saveRequest(*station)));
    // Save reply: id 0xD0, length 1, status 0.
    QCOMPARE(replies, QList<QByteArray>{QByteArray::fromHex("d00100")});
    QCOMPARE(station->respondSaveParam(u(replies[0])), 0);
    QCOMPARE(sim.saveCount(), 1);
    // Saving does not change the stored values.
    QCOMPARE(sim.block(0x01C7), QByteArray(30, 'q')); // saving keeps the values

    replies = replySubframes(ask(sim, restoreRequest(*station)));
    QCOMPARE(replies, QList<QByteArray>{QByteArray::fromHex("d10100")});
    QCOMPARE(station->respondLoadDefaultParam(u(replies[0])), 0);
    // Restoring brings back the seeded contents rather than the saved ones.
    QCOMPARE(sim.block(0x01C7), initial);
    SimController fresh(1, 23, version(1, 0, 0), 9);
    // Matching a fresh controller with the same seed shows the restore reset every block, not only
    // the uploaded one.
    QCOMPARE(sim.dumpJson(), fresh.dumpJson());
}

void TestSimController::edgeStore()
{
    // Every value of the table lands in a block or record that a vehicle of
    // its mask has, and a read over the wire gives it; a restore of the
    // defaults keeps it; the seeded store comes back with setStore().
    QVector<int> used(SimEdgeStore::values().size(), 0);
    for (int vehicle = 1; vehicle <= 3; ++vehicle) {
        SimController sim(vehicle, SimController::defaultDeviceCode(vehicle), version(2, 18, 5));
        // A controller left on the seeded store, used to show that the edge values differ from it
        // and that switching back restores it exactly.
        const SimController seeded(vehicle, SimController::defaultDeviceCode(vehicle), version(2, 18, 5));
        sim.setStore(SimController::Store::Edge);
        QCOMPARE(int(sim.store()), int(SimController::Store::Edge));
        auto station = makeProtocol(vehicle);
        for (int i = 0; i < SimEdgeStore::values().size(); ++i) {
            const SimEdgeValue &v = SimEdgeStore::values().at(i);
            if (!(v.vehicles & SimBlockTable::vehicleBit(vehicle)))
                continue;
            const QString where = QStringLiteral("row %1, vehicle %2").arg(i).arg(vehicle);
            // A negative command means the value lives in block v.block; otherwise it is record
            // v.record of that command, with a negative record read as record 0.
            const QByteArray held = v.command < 0 ? sim.block(v.block) : sim.record(v.command, qMax(0, v.record));
            QVERIFY2(!held.isEmpty(), qPrintable(where));
            QVERIFY2(v.offset + v.bytes.size() <= held.size(), qPrintable(where));
            // A negative offset means the whole block or record is expected to be zeros; otherwise
            // v.bytes must sit at v.offset.
            const QByteArray expected = v.offset < 0 ? QByteArray(held.size(), '\0') : v.bytes;
            QCOMPARE(held.mid(qMax(0, v.offset), expected.size()), expected);
            ++used[i];
            // Record rows stop here; only block rows are read back over the wire.
            if (v.command >= 0)
                continue;
            QVERIFY2(held != seeded.block(v.block), qPrintable(where));
            const QList<QByteArray> replies =
                replySubframes(ask(sim, downloadRequest(*station, v.block, uint(vehicle))));
            QCOMPARE(replies.size(), 1);
            QCOMPARE(replies.first().mid(4), held);
        }
        // Under the edge store, restoring the defaults must keep each block row's bytes at their
        // offset.
        sim.restoreDefaults();
        for (const SimEdgeValue &v : SimEdgeStore::values())
            if (v.command < 0 && v.offset >= 0 && (v.vehicles & SimBlockTable::vehicleBit(vehicle)))
                QCOMPARE(sim.block(v.block).mid(v.offset, v.bytes.size()), v.bytes);
        // Switching back reproduces the seeded controller's blocks (via the dump) and every record
        // of every command.
        sim.setStore(SimController::Store::Seeded);
        QCOMPARE(sim.dumpJson(), seeded.dumpJson());
        for (int command : seeded.commandKeys())
            for (int k = 0; k < seeded.recordCount(command); ++k)
                QCOMPARE(sim.record(command, k), seeded.record(command, k));
    }
    for (int i = 0; i < used.size(); ++i)
        QVERIFY2(used.at(i) > 0, qPrintable(QStringLiteral("edge row %1 reaches nothing").arg(i)));
}

void TestSimController::severalRequestsInOneFrame()
{
    // Quad-plane with device code 25 (0x19) and firmware 3.1.4, both visible in the version reply
    // bytes.
    SimController sim(3, 25, version(3, 1, 4));
    auto station = makeProtocol(3);
    const QByteArray requests = versionRequest(*station) + downloadRequest(*station, 0x0F14, 3)
        + downloadRequest(*station, 0x0999, 3) // unknown: skipped, the rest still answered
        + saveRequest(*station);
    const QList<QByteArray> frames = ask(sim, requests);
    QCOMPARE(frames.size(), 1);
    const QList<QByteArray> subs = SimFrameLink::subframes(frames[0]);
    // Lead plus three replies: the unknown 0x0999 download is dropped, and the others keep request
    // order.
    QCOMPARE(subs.size(), 4);
    // 5 is the lead telemetry id these quad-plane frames carry (compare streamPace).
    QCOMPARE(uchar(subs[0].at(0)), uchar(5));
    QCOMPARE(subs[1], QByteArray::fromHex("e20419030104"));
    // 0x13 = 19 bytes of payload: a 2-byte block code and 17 data bytes. 3f 14 is QP type code 3
    // with id 0x0F14.
    QCOMPARE(subs[2].left(4), QByteArray::fromHex("fc13" "3f14"));
    QCOMPARE(subs[2].mid(4), sim.block(0x0F14));
    QCOMPARE(subs[3], QByteArray::fromHex("d00100"));
    // The station's static walkers see the same subframes.
    const uchar *f = u(frames[0]);
    // The station's walkers count the lead too, so index 3 is the save reply.
    QCOMPARE(KrProtocolBase::getFrameNum(f), uchar(4));
    uchar len = 0;
    const uchar *third = KrProtocolBase::getFrameAt(f, 3, len);
    QVERIFY(third);
    QCOMPARE(third[0], uchar(0xD0));
}

void TestSimController::repliesSpreadOverFrames()
{
    // Four 60-byte blocks do not fit behind one quad-plane telemetry subframe.
    SimController sim(3, 25, version(1, 0, 0));
    auto station = makeProtocol(3);
    QByteArray requests;
    for (int i = 0; i < 4; ++i)
        requests += downloadRequest(*station, 0x0F17, 3);
    // Each reply is 60 + 4 = 64 bytes. Behind the 113-byte telemetry subframe, two replies take
    // 241 bytes, and three would take 305, more than a frame holds.
    const QList<QByteArray> frames = ask(sim, requests);
    QVERIFY(frames.size() >= 2);
    int replies = 0;
    for (const QByteArray &f : frames) {
        QVERIFY(SimFrameLink::isValidFrame(f));
        QVERIFY(f.size() <= 258);
        const QList<QByteArray> subs = SimFrameLink::subframes(f);
        QVERIFY(subs.size() >= 2);
        // Every frame gets its own telemetry lead, and all four replies are found across the
        // frames.
        QCOMPARE(uchar(subs[0].at(0)), uchar(5)); // every frame led by telemetry
        for (const QByteArray &s : subs.mid(1)) {
            QCOMPARE(s.mid(4), sim.block(0x0F17));
            ++replies;
        }
    }
    QCOMPARE(replies, 4);
}

void TestSimController::oversizedReplyLedByHeartbeat()
{
    // A 145-byte block reply (149 bytes) does not fit behind the 113-byte
    // quad-plane telemetry subframe: a short heartbeat leads instead.
    SimController sim(3, 25, version(1, 0, 0));
    // fc 93 3f 20: upload-reply id, length 0x93 = 147 (2-byte block code plus 145 bytes), then QP
    // block 0x0F20.
    QByteArray big = QByteArray::fromHex("fc933f20") + QByteArray(145, char(0x5A));
    QByteArray small = QByteArray::fromHex("d00100");
    const QList<QByteArray> frames = sim.packReplies({small, big, small});
    // Telemetry (113) plus the small reply fits in the first frame. 113 + 149 is over the limit,
    // so the big reply starts a second frame led by a heartbeat, with the last small reply after
    // it.
    QCOMPARE(frames.size(), 2);
    QList<QByteArray> first = SimFrameLink::subframes(frames[0]);
    QList<QByteArray> second = SimFrameLink::subframes(frames[1]);
    QCOMPARE(first.size(), 2);
    QCOMPARE(uchar(first[0].at(0)), uchar(5));
    QCOMPARE(first[1], small);
    QCOMPARE(second.size(), 3);
    QCOMPARE(second[0].left(2), QByteArray::fromHex("1002"));
    QCOMPARE(second[1], big);
    QCOMPARE(second[2], small);
    QVERIFY(frames[1].size() <= 258);
}

void TestSimController::streamReassembly()
{
    SimController sim(1, 23, version(1, 0, 0));
    auto station = makeProtocol(1);
    // a and b must each be answered; the broken frame's save must not happen.
    const QByteArray a = frameOf(versionRequest(*station));
    const QByteArray b = frameOf(downloadRequest(*station, 0x0F00, 1));
    QByteArray broken = frameOf(saveRequest(*station));
    // Flipping one bit of byte 4 breaks the CRC; the header and length stay intact.
    broken[4] = char(broken.at(4) ^ 0x01); // bad CRC: counted, not answered

    // Three leading bytes of noise, including a stray 0xAB header byte, must be skipped before the
    // first real frame.
    const QByteArray stream = QByteArray::fromHex("00ab17") + a + broken + b;
    QList<QByteArray> frames;
    // Odd chunks: a frame split across deliveries is answered once complete.
    frames += sim.feedBytes(stream.left(1));
    // The first 8 bytes hold no complete frame, so nothing is answered yet.
    frames += sim.feedBytes(stream.mid(1, 7));
    QVERIFY(frames.isEmpty());
    frames += sim.feedBytes(stream.mid(8));
    const QList<QByteArray> replies = replySubframes(frames);
    // Only the version and download are answered. The broken frame shows up in
    // badFramesReceived(), and saveCount() stays 0.
    QCOMPARE(replies.size(), 2);
    QCOMPARE(uchar(replies[0].at(0)), uchar(0xE2));
    QCOMPARE(replies[1].mid(4), sim.block(0x0F00));
    QCOMPARE(sim.badFramesReceived(), 1);
    QCOMPARE(sim.saveCount(), 0);

    // More than one delivery's worth in one call still works.
    QByteArray many;
    for (int i = 0; i < 40; ++i)
        many += a;
    // One call holding 40 frames gives 40 replies.
    QCOMPARE(replySubframes(sim.feedBytes(many)).size(), 40);
}

void TestSimController::telemetryDecodes_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::newRow("MR") << 1;
    QTest::newRow("FW") << 2;
    QTest::newRow("QP") << 3;
}

void TestSimController::telemetryDecodes()
{
    QFETCH(int, vehicle);
    // A fixed UTC start, so the decoded date and time can be checked exactly.
    const QDateTime start(QDate(2024, 5, 17), QTime(9, 30, 45), Qt::UTC);
    SimController sim(vehicle, SimController::defaultDeviceCode(vehicle), version(1, 0, 0));
    sim.setClockStart(start);
    auto station = makeProtocol(vehicle);
    // The station's telemetry record is what change2RealValue() fills in.
    auto *record = dynamic_cast<OVFcsTelemetryDataBase *>(station->telemetry());
    QVERIFY(record);

    QList<QByteArray> frames;
    // Each telemetryFrames() call advances one tick; value(0) is the frame carrying telemetry.
    // After 51 calls, tick() reads 51.
    for (int i = 0; i < 51; ++i)
        frames.append(sim.telemetryFrames().value(0));
    QCOMPARE(sim.tick(), quint32(51));

    for (quint32 tick : {0u, 50u}) {
        const QByteArray &frame = frames.at(int(tick));
        QVERIFY(SimFrameLink::isValidFrame(frame));
        // Seven bytes beyond the high-frequency subframe length.
        QCOMPARE(frame.size(), SimTelemetry::highFrequencyLength(vehicle) + 7);
        QVERIFY(station->change2RealValue(u(frame)));
        const SimFlightSample s = SimTelemetry::sampleAt(vehicle, tick, start);
        // The link counter carries the tick. The float values are compared within a tolerance, not
        // exactly.
        QCOMPARE(int(record->telemetryLinkCounter), int(tick));
        QVERIFY(qAbs(record->attitude[0] - s.pitch) <= 0.051);
        QVERIFY(qAbs(record->attitude[1] - s.roll) <= 0.051);
        QVERIFY(qAbs(record->attitude[2] - s.yaw) <= 0.051);
        QVERIFY(record->attitude[2] >= 0.0f && record->attitude[2] < 360.0f);
        QVERIFY(qAbs(record->location[0] - s.latitude) <= 1e-7);
        QVERIFY(qAbs(record->location[1] - s.longitude) <= 1e-7);
        QVERIFY(qAbs(record->altitude - s.altitude) <= 0.001);
        QVERIFY(qAbs(record->targetAltitude - s.targetAltitude) <= 0.001);
        QVERIFY(qAbs(record->velocityNed[0] - s.velNorth) <= 0.0051);
        QVERIFY(qAbs(record->velocityNed[1] - s.velEast) <= 0.0051);
        QCOMPARE(int(record->satelliteCount), s.satellites);
        QVERIFY(record->satelliteCount >= 6);
        QCOMPARE(int(record->year), 2024);
        QCOMPARE(int(record->month), 5);
        QCOMPARE(int(record->day), 17);
        QCOMPARE(int(record->hour), 9);
        // The clock advances one second per 10 ticks: tick 50 gives 09:30:50, still in minute 30.
        QCOMPARE(int(record->minute), 30 + int(tick / 600));
        QCOMPARE(int(record->second), (45 + int(tick / 10)) % 60);
        // Only the fixed-wing and quad-plane records have airspeed and attitude targets; the cast
        // follows the vehicle.
        if (vehicle != 1) {
            auto *fw = static_cast<const float *>(nullptr);
            if (vehicle == 2)
                fw = &static_cast<OVFcsFwTelemetryData *>(record)->cas;
            else
                fw = &static_cast<OVFcsQpTelemetryData *>(record)->cas;
            QVERIFY(qAbs(*fw - s.airspeed) <= 0.006);
            // What the autopilot steers for, as the control pages chart it.
            const float targetCas = vehicle == 2 ? static_cast<OVFcsFwTelemetryData *>(record)->targetCas
                                                 : static_cast<OVFcsQpTelemetryData *>(record)->targetCas;
            QVERIFY(qAbs(targetCas - s.targetAirspeed) <= 0.006);
            QVERIFY(qAbs(record->targetAttitude[0] - s.targetPitch) <= 0.051);
            QVERIFY(qAbs(record->targetAttitude[1] - s.targetRoll) <= 0.051);
        }
        // The multirotor and quad-plane records carry the velocity targets.
        if (vehicle != 2) {
            // The velocity loop's targets, as the horizontal charts show them.
            const float *ned = vehicle == 1 ? static_cast<OVFcsMrTelemetryData *>(record)->targetVelocityNed
                                            : static_cast<OVFcsQpTelemetryData *>(record)->targetVelocityNed;
            QVERIFY(qAbs(ned[0] - s.targetVelNorth) <= 0.0051);
            QVERIFY(qAbs(ned[1] - s.targetVelEast) <= 0.0051);
        }
    }
    // The values move between ticks, the targets of the fixed-wing and
    // quad-plane records too.
    const SimFlightSample a = SimTelemetry::sampleAt(vehicle, 0, start);
    const SimFlightSample b = SimTelemetry::sampleAt(vehicle, 50, start);
    // Over 50 ticks, position, yaw and target altitude must visibly change, so a frozen sample
    // would fail.
    QVERIFY(qAbs(a.latitude - b.latitude) > 1e-5 || qAbs(a.longitude - b.longitude) > 1e-5);
    QVERIFY(qAbs(a.yaw - b.yaw) > 1.0);
    QVERIFY(qAbs(a.targetAltitude - b.targetAltitude) > 0.1);
    if (vehicle != 1) {
        QVERIFY(qAbs(a.targetPitch - b.targetPitch) > 0.5);
        QVERIFY(qAbs(a.targetRoll - b.targetRoll) > 0.5);
        QVERIFY(qAbs(a.targetAirspeed - b.targetAirspeed) > 0.5);
    }
    // The velocity targets move and lead the velocity.
    QVERIFY(qAbs(a.targetVelNorth - b.targetVelNorth) > 0.1 || qAbs(a.targetVelEast - b.targetVelEast) > 0.1);
    // At tick 0 the velocity target already differs from the velocity.
    QVERIFY(qAbs(a.targetVelNorth - a.velNorth) > 0.05 || qAbs(a.targetVelEast - a.velEast) > 0.05);
    QVERIFY(frames[0] != frames[1]);

    // The telemetry leading a reply frame decodes the same way.
    const QList<QByteArray> replyFrames = ask(sim, versionRequest(*station));
    QCOMPARE(replyFrames.size(), 1);
    // The reply frame was built at tick 51, so its lead decodes with counter 51.
    QVERIFY(station->change2RealValue(u(replyFrames[0])));
    QCOMPARE(int(record->telemetryLinkCounter), 51);
    // Another vehicle's decoder does not take it.
    auto other = makeProtocol(vehicle % 3 + 1);
    QVERIFY(!other->change2RealValue(u(frames[0])));
}

void TestSimController::dropShareIsSeeded()
{
    auto station = makeProtocol(1);
    const QByteArray request = frameOf(versionRequest(*station));
    // Runs 1000 version requests on a fresh controller and records which got a reply. The same
    // seed must give the same pattern, and a different seed a different one.
    auto pattern = [&](quint32 seed, double rate) {
        SimController sim(1, 23, version(1, 0, 0), seed);
        sim.setDropRate(rate);
        QVector<bool> answered;
        for (int i = 0; i < 1000; ++i)
            answered.append(!sim.handleFrame(request).isEmpty());
        return answered;
    };
    const QVector<bool> first = pattern(7, 0.3);
    QCOMPARE(pattern(7, 0.3), first);
    QVERIFY(pattern(8, 0.3) != first);
    const int answered = int(std::count(first.begin(), first.end(), true));
    // With drop rate 0.3, about 700 of 1000 are answered; the window 640–760 allows for chance.
    QVERIFY2(answered > 640 && answered < 760, QByteArray::number(answered).constData());
    const QVector<bool> none = pattern(7, 1.0);
    QCOMPARE(int(std::count(none.begin(), none.end(), true)), 0);
    const QVector<bool> all = pattern(7, 0.0);
    QCOMPARE(int(std::count(all.begin(), all.end(), true)), 1000);
}

void TestSimController::corruptBreaksCrc()
{
    auto station = makeProtocol(2);
    SimController sim(2, 24, version(1, 0, 0), 3);
    // Rate 1.0 corrupts every outgoing frame, telemetry and replies alike.
    sim.setCorruptRate(1.0);
    const QByteArray frame = sim.telemetryFrames().value(0);
    const QList<QByteArray> replies = ask(sim, versionRequest(*station));
    QCOMPARE(replies.size(), 1);
    for (const QByteArray &f : {frame, replies[0]}) {
        // Header and length stay intact, so the station's reassembly finds
        // the frame and reports it as a CRC failure.
        QCOMPARE(f.left(2), QByteArray::fromHex("ab0e"));
        // The length byte still matches the frame size, so only the CRC check rejects it.
        QCOMPARE(int(uchar(f.at(2))) + 3, f.size());
        QVERIFY(!crcMatches(f));
        QVERIFY(!SimFrameLink::isValidFrame(f));
        SimFrameLink receiver;
        QVERIFY(receiver.feed(f).isEmpty());
        QCOMPARE(receiver.badFrames(), 1);
    }

    // A share of frames: roughly the rate, never all or none.
    sim.setCorruptRate(0.5);
    int bad = 0;
    for (int i = 0; i < 400; ++i)
        bad += crcMatches(sim.telemetryFrames().value(0)) ? 0 : 1;
    // At rate 0.5, about 200 of 400 frames fail the CRC; 150–250 allows for chance.
    QVERIFY2(bad > 150 && bad < 250, QByteArray::number(bad).constData());
}

void TestSimController::silentSendsNothing()
{
    auto station = makeProtocol(1);
    SimController sim(1, 23, version(1, 0, 0));
    sim.setSilent(true);
    // Silent mode stops telemetry as well as replies.
    QVERIFY(sim.telemetryFrames().isEmpty());
    const QByteArray before = sim.block(0x01D2);
    QVERIFY(ask(sim, versionRequest(*station)).isEmpty());
    // An upload arriving through feedBytes() is neither answered nor stored while silent.
    QVERIFY(sim.feedBytes(frameOf(uploadRequest(*station, 0x01D2, 1, QByteArray(9, 'a')))).isEmpty());
    QCOMPARE(sim.block(0x01D2), before);
    sim.setSilent(false);
    // Leaving silent mode answers again at once.
    QCOMPARE(ask(sim, versionRequest(*station)).size(), 1);
    QVERIFY(!sim.telemetryFrames().isEmpty());
}

void TestSimController::dumpFollowsStore()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("store.json"));
    SimController sim(2, 24, version(1, 0, 0), 5);
    // After this, accepted uploads are written to the file, so readDump() sees them without any
    // explicit write.
    sim.setDumpPath(path);
    auto station = makeProtocol(2);

    auto readDump = [&path]() {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object()
                                           : QJsonObject();
    };
    QVERIFY(!ask(sim, uploadRequest(*station, 0x00AA, 2, QByteArray(27, char(0xC3)))).isEmpty());
    QJsonObject dump = readDump();
    // Keys are the id as "0x" plus four upper-case hex digits; values are the block bytes in
    // lower-case hex.
    QCOMPARE(dump.value(QStringLiteral("0x00AA")).toString(), QString(QByteArray(27, char(0xC3)).toHex()));
    QCOMPARE(dump.value(QStringLiteral("0x0F19")).toString(),
             QString(SimController::initialBlock(0x0F19, 17, 5).toHex()));
    QVERIFY(!dump.contains(QStringLiteral("0x00FF"))); // MR only
    // One key per block the FW has; 0x00FF, an MR-only block, is absent.
    QCOMPARE(dump.size(), SimBlockTable::blocksFor(2).size());
    QCOMPARE(dump, sim.dumpJson());

    // A refused upload leaves the file as it was.
    sim.setUploadStatus(3);
    // Status 3 refuses the upload; a reply still comes back, but the file stays as it was.
    QVERIFY(!ask(sim, uploadRequest(*station, 0x00AA, 2, QByteArray(27, 0))).isEmpty());
    QCOMPARE(readDump(), dump);

    // writeDump() reports false when the target directory does not exist.
    QVERIFY(!sim.writeDump(dir.filePath(QStringLiteral("missing/dir/x.json"))));
}

namespace {

// A command pair of three records of 6 bytes (MR) or 8 (QP), none on FW:
// read 0x71 [k], write 0x70 with the record number (from 1) in byte 0.
constexpr int kPairRead = 0x71;
// The write command of the pair; its acknowledgement carries one status byte (see the rows below).
constexpr int kPairWrite = 0x70;

QByteArray pairRecord(int vehicle, int k, int start = 0x40)
{
    // Record k gets bytes from start + 16 * k, so with start 0x40, record 1 starts from 0x50. Byte
    // 0 is then overwritten with k + 1, the base-1 record number a write carries.
    QByteArray r = seq(vehicle == 1 ? 6 : 8, start + 16 * k);
    r[0] = char(k + 1);
    return r;
}

QByteArray blockCode(int vehicle, uint id)
{
    // The top nibble of the first byte is the vehicle type code, the low nibble is id bits 8–11,
    // and the second byte is id bits 0–7. QP 0x0F14 gives 3f 14, FW 0x00D3 gives 10 d3.
    return bytes({int((OVFcsProtocolBase::typeCodeFromVehicle(uint(vehicle)) << 4) | (id >> 8)),
                  int(id & 0xFF)});
}

// The controller with the pair added and every record and D-BUS block
// holding known bytes.
std::unique_ptr<SimController> prepared(int vehicle)
{
    // The pair's sizes are 6 on MR, 0 on FW and 8 on QP. addCommand() must fail only on FW. qFatal
    // stops the run because a helper that returns a value cannot use QVERIFY.
    std::unique_ptr<SimController> sim(
        new SimController(vehicle, SimController::defaultDeviceCode(vehicle), version(1, 0, 0)));
    SimRecordCommand pair;
    pair.readId = kPairRead;
    pair.writeId = kPairWrite;
    pair.sizes = SimSizes(6, 0, 8);
    pair.records = 3;
    pair.indexByte = 0;
    pair.indexBase = 1;
    const bool added = sim->addCommand(pair);
    if (added != (vehicle != 2))
        qFatal("pair not added as expected");
    // Records are set only where the pair exists; FW gets none.
    for (int k = 0; vehicle != 2 && k < 3; ++k)
        sim->setRecord(kPairRead, k, pairRecord(vehicle, k));
    // Record 0x6D comes from a page file; the PWM voltage row reads it back.
    sim->setRecord(0x6D, seq(14, 0x60));
    // All 32 D-BUS ids 0x0E00–0x0E1F get 5 bytes on MR and 25 otherwise, matching each vehicle's
    // block size.
    for (uint id = 0x0E00; id <= 0x0E1F; ++id)
        sim->setBlock(id, seq(vehicle == 1 ? 5 : 25, 0x10));
    return sim;
}

} // namespace

void TestSimController::ownRequestsAndFaults_data()
{
    // The values 1 and 2 pick the statusOnly and wrongLength(-1) faults in ownRequestsAndFaults().
    enum Fault { NoFault, StatusOnly, OneShort };
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("fault"); // on the request's id
    QTest::addColumn<int>("uploadStatus");
    QTest::addColumn<QByteArray>("reply"); // empty: no reply
    QTest::addColumn<QByteArray>("record1"); // pair record 1 afterwards (empty: unchecked)

    auto mr = makeProtocol(1);
    auto fw = makeProtocol(2);
    auto qp = makeProtocol(3);
    const QByteArray none;
    // Blocks whose size depends on the vehicle.
    QTest::newRow("D-BUS record on MR: 5 bytes")
        << 1 << downloadRequest(*mr, 0x0E00, 1) << 0 << 0
        << sub(0xFC, blockCode(1, 0x0E00) + seq(5, 0x10)) << none;
    QTest::newRow("D-BUS record on FW: 25 bytes")
        << 2 << downloadRequest(*fw, 0x0E00, 2) << 0 << 0
        << sub(0xFC, blockCode(2, 0x0E00) + seq(25, 0x10)) << none;
    // A 5-byte upload into QP's 25-byte block is acknowledged with status 1 and not stored.
    QTest::newRow("D-BUS record on QP, MR length refused")
        << 3 << uploadRequest(*qp, 0x0E1F, 3, seq(5)) << 0 << 0
        << sub(0xFA, bytes({0xFC}) + blockCode(3, 0x0E1F) + bytes({1})) << none;
    // A registered read/write pair.
    // The request names a record as its index byte does (base 1).
    QTest::newRow("pair read, record 2")
        << 1 << bytes({kPairRead, 1, 2}) << 0 << 0 << sub(kPairRead, pairRecord(1, 1)) << none;
    QTest::newRow("pair read past the records")
        << 1 << bytes({kPairRead, 1, 4}) << 0 << 0 << none << none;
    QTest::newRow("pair read below the index base")
        << 1 << bytes({kPairRead, 1, 0}) << 0 << 0 << none << none;
    QTest::newRow("pair read with two bytes")
        << 3 << bytes({kPairRead, 2, 0, 0}) << 0 << 0 << none << none;
    // On QP, byte 0 = 2 names record 1. It is stored and acknowledged with status 0.
    QTest::newRow("pair write, stored")
        << 3 << sub(kPairWrite, pairRecord(3, 1, 0x90)) << 0 << 0 << bytes({kPairWrite, 1, 0})
        << pairRecord(3, 1, 0x90);
    // A 6-byte MR-sized record sent to QP is acknowledged with status 1, and the old record stays.
    QTest::newRow("pair write of the wrong length")
        << 3 << sub(kPairWrite, pairRecord(1, 1, 0x90)) << 0 << 0 << bytes({kPairWrite, 1, 1})
        << pairRecord(3, 1);
    // Byte 0 = 9 names no record: status 2, nothing stored.
    QTest::newRow("pair write naming no record")
        << 1 << sub(kPairWrite, bytes({9, 0, 0, 0, 0, 0})) << 0 << 0 << bytes({kPairWrite, 1, 2})
        << pairRecord(1, 1);
    // A forced upload status of 7 is returned in the acknowledgement, and nothing is stored.
    QTest::newRow("pair write refused by the upload status")
        << 1 << sub(kPairWrite, pairRecord(1, 1, 0x90)) << 0 << 7 << bytes({kPairWrite, 1, 7})
        << pairRecord(1, 1);
    QTest::newRow("pair on a vehicle without it")
        << 2 << bytes({kPairRead, 1, 0}) << 0 << 0 << none << none;
    // Reply faults.
    QTest::newRow("status-only read reply")
        << 1 << bytes({kPairRead, 1, 2}) << int(StatusOnly) << 0 << bytes({kPairRead, 1, 1}) << none;
    QTest::newRow("read reply one byte short")
        << 3 << bytes({kPairRead, 1, 2}) << int(OneShort) << 0
        << sub(kPairRead, pairRecord(3, 1).left(7)) << none;
    QTest::newRow("status-only block download")
        << 2 << downloadRequest(*fw, 0x0E00, 2) << int(StatusOnly) << 0 << bytes({0xFC, 1, 1}) << none;
    // The write is stored even though its acknowledgement loses its status byte (length 0).
    QTest::newRow("write acknowledgement one byte short, still stored")
        << 1 << sub(kPairWrite, pairRecord(1, 1, 0x90)) << int(OneShort) << 0
        << bytes({kPairWrite, 0}) << pairRecord(1, 1, 0x90);
    // A pair registered by a page file.
    QTest::newRow("PWM voltage read") << 1 << bytes({0x6D, 1, 0}) << 0 << 0
                                      << sub(0x6D, seq(14, 0x60)) << none;
}

void TestSimController::ownRequestsAndFaults()
{
    QFETCH(int, vehicle);
    QFETCH(QByteArray, request);
    QFETCH(int, fault);
    QFETCH(int, uploadStatus);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, record1);
    // The fault is keyed by the request's first byte, its command id.
    std::unique_ptr<SimController> sim = prepared(vehicle);
    if (fault == 1)
        sim->setReplyFault(uchar(request.at(0)), SimController::ReplyFault::statusOnly(1));
    else if (fault == 2)
        sim->setReplyFault(uchar(request.at(0)), SimController::ReplyFault::wrongLength(-1));
    sim->setUploadStatus(uploadStatus);

    const QList<QByteArray> replies = replySubframes(ask(*sim, request));
    // An empty reply column means no reply at all.
    QCOMPARE(replies, reply.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{reply});
    if (!record1.isEmpty())
        QCOMPARE(sim->record(kPairRead, 1), record1);

    // The fault ends when cleared.
    sim->setReplyFault(uchar(request.at(0)), SimController::ReplyFault());
    sim->setUploadStatus(0);
    if (fault != 0 && request.at(0) != char(kPairWrite))
        QVERIFY(replySubframes(ask(*sim, request)).value(0) != reply);
}

void TestSimController::streamPace()
{
    // A stream every third tick from tick 1 rides in the telemetry frame; a
    // large one every tick makes frames of its own; one for another vehicle
    // type never comes.
    SimController sim(3, 25, version(1, 0, 0));
    SimStream paced;
    // Every third tick from tick 1 means ticks 1 and 4 within 0–6.
    paced.everyTicks = 3;
    paced.phase = 1;
    paced.subframes = [](SimController &, quint32 tick) {
        return QList<QByteArray>{sub(0x77, bytes({int(tick & 0xFF), 0}))};
    };
    sim.addStream(paced);
    SimStream own;
    own.ownFrame = true;
    own.subframes = [](SimController &, quint32) {
        // Two 133-byte subframes do not fit together in one frame, so each gets its own. The last
        // subframe declares 5 payload bytes but carries none and is dropped.
        return QList<QByteArray>{sub(0x44, seq(133)), sub(0x45, seq(133)), QByteArray("\x46\x05", 2)};
    };
    sim.addStream(own);
    SimStream foreign = paced;
    foreign.everyTicks = 1;
    // The mask leaves out this quad-plane controller, so the stream never appears.
    foreign.vehicleMask = 0x02; // MR only
    sim.addStream(foreign);

    QList<quint32> pacedTicks;
    for (quint32 tick = 0; tick < 7; ++tick) {
        // The telemetry pages' subframes (streams of the page files, in
        // frames of their own) are left out here.
        const QList<QByteArray> pages = {SimTelemetryPage::additionalInfoSubframe(sim, tick),
                                         SimTelemetryPage::extendedSubframe(sim, tick),
                                         SimTelemetryPage::smartBatterySubframe(sim, tick),
                                         SimTelemetryPage::sensorStateSubframe(sim, tick)};
        // Page-file frames are removed by matching their wrapped bytes; their ticks follow the
        // same sim and tick.
        QList<QByteArray> frames = sim.telemetryFrames();
        for (const QByteArray &page : pages)
            frames.removeAll(SimFrameLink().wrap(page));
        // Telemetry frame, then one frame for each large subframe (two do
        // not fit one frame); the malformed one is dropped.
        QCOMPARE(frames.size(), 3);
        for (const QByteArray &f : frames)
            QVERIFY(SimFrameLink::isValidFrame(f));
        const QList<QByteArray> lead = SimFrameLink::subframes(frames[0]);
        QCOMPARE(uchar(lead[0].at(0)), uchar(SimTelemetry::highFrequencyId(3)));
        // The paced subframe rides behind the telemetry only on its ticks; its first byte is the
        // tick.
        if (lead.size() == 2) {
            QCOMPARE(lead[1], sub(0x77, bytes({int(tick), 0})));
            pacedTicks << tick;
        }
        QCOMPARE(SimFrameLink::subframes(frames[1]), QList<QByteArray>{sub(0x44, seq(133))});
        QCOMPARE(SimFrameLink::subframes(frames[2]), QList<QByteArray>{sub(0x45, seq(133))});
    }
    QCOMPARE(pacedTicks, (QList<quint32>{1, 4}));
    // Silent mode suppresses the added streams too.
    sim.setSilent(true);
    QVERIFY(sim.telemetryFrames().isEmpty());
}

void TestSimController::replacingStreamSendsAlone()
{
    // A stream standing in for the telemetry (a recorder export) sends its
    // frames alone on the ticks it gives any; on the others, telemetry and
    // every other stream flow as before (the recorder idles here all along).
    SimController sim(2, 25, version(1, 0, 0));
    SimStream other;
    other.subframes = [](SimController &, quint32) { return QList<QByteArray>{sub(0x77, bytes({1}))}; };
    sim.addStream(other);
    SimStream replacing;
    replacing.ownFrame = true;
    replacing.replacesTelemetry = true;
    // Odd ticks give a subframe, and even ticks give none.
    replacing.subframes = [](SimController &, quint32 tick) {
        return tick % 2 ? QList<QByteArray>{sub(0xBB, seq(20))} : QList<QByteArray>{};
    };
    sim.addStream(replacing);
    for (quint32 tick = 0; tick < 4; ++tick) {
        const QList<QByteArray> frames = sim.telemetryFrames();
        // On a tick where the replacing stream gives frames, they are sent alone: no telemetry and
        // no other stream.
        if (tick % 2) {
            QCOMPARE(frames.size(), 1);
            QCOMPARE(SimFrameLink::subframes(frames[0]), QList<QByteArray>{sub(0xBB, seq(20))});
            continue;
        }
        QVERIFY(!frames.isEmpty());
        const QList<QByteArray> lead = SimFrameLink::subframes(frames[0]);
        // On the other ticks, telemetry leads and the other stream's subframe rides in the same
        // frame.
        QCOMPARE(uchar(lead.value(0).at(0)), uchar(SimTelemetry::highFrequencyId(2)));
        QVERIFY(lead.contains(sub(0x77, bytes({1}))));
    }
}

QTEST_GUILESS_MAIN(TestSimController)
#include "test_simcontroller.moc"
