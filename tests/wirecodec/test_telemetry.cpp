// Telemetry records of the three vehicle types: payload layouts, scales,
// packed date-time, flags, smart battery, airborne data record and the
// rejection of frames that are not the record's own.
#include "ovfcstelemetrydata.h"
#include "wiretestsupport.h"

#include <QtCore/QByteArray>
#include <QtTest/QtTest>

#include <cmath>
#include <memory>

using namespace wiretest;

namespace {

// Payload layout of one vehicle, written down independently of the decoder.
struct Layout
{
    // Checks the telemetry records of three vehicle types (1, 2 and 3) against payloads built from
    // a byte layout written down separately from the decoders. Layout holds each vehicle's
    // subframe ids, payload lengths and the offsets of three shared field blocks. payload fills a
    // high-frequency part and, depending on kind, adds the 22-byte extern part and the 23-byte
    // battery part. frame wraps the result in a whole frame padded to 300 bytes. Each test runs
    // convertFromBuffer, convertPdrFromBuffer or loadFromBuffer on a record from makeRecord and
    // reads fields back, and snapshot compares raw object bytes to show that a rejected frame
    // changed nothing.
    int vehicle;
    int hfId, hfLen, extId, extLen, sbId, sbLen, pdrLen;
    int statusOff;   // pdop .. targetAttitude
    int guidanceOff; // distanceToGo .. targetAltitude
    int tailOff;     // deviceStatus, cameraCount, cpuUsage
};

// The lengths follow one pattern for every vehicle: extern = high-frequency + 22, battery =
// high-frequency + 23 and airborne = extern + 23. For example, vehicle 2 has 90, 112, 113 and 135.
const Layout kLayouts[] = {
    {1, 9, 100, 10, 122, 11, 123, 145, 35, 60, 96},
    {2, 1, 90, 2, 112, 3, 113, 135, 39, 58, 86},
    {3, 5, 111, 6, 133, 7, 134, 156, 39, 64, 107},
};

const Layout &layout(int vehicle)
{
    // vehicle must be 1 to 3, because the index is not checked.
    return kLayouts[vehicle - 1];
}

// High-frequency part with distinctive values at every field.
void fillHighFrequency(QByteArray &p, const Layout &l)
{
    put8(p, 0, 7);
    put8(p, 1, 8);
    put8(p, 2, 0xA5);
    putHighFrequencyLead(p); // offsets 3 to 32
    put16(p, 33, -300);

    // The status block is 19 bytes: pdop, horizontal accuracy (150 -> 1.5), satellite count, four
    // date-time bytes, five mode bytes from 0x21 to 0x25, and three target-attitude words where
    // -100, 200 and 3000 read as -10, 20 and 300.
    const int s = l.statusOff;
    put8(p, s, 12);
    put16(p, s + 1, 150);
    put8(p, s + 3, 17);
    put8(p, s + 4, 0xAD); // 2024-05-17 09:30:45
    put8(p, s + 5, 0x97);
    put8(p, s + 6, 0x62);
    put8(p, s + 7, 0x39);
    for (int i = 0; i < 5; ++i)
        put8(p, s + 8 + i, 0x21 + i);
    put16(p, s + 13, -100);
    put16(p, s + 15, 200);
    put16(p, s + 17, 3000);

    // The guidance block is 14 bytes. 65535 checks that distanceToGo is read unsigned, -20, 55 and
    // 90 scale by 0.1, -75 scales by 0.01, and the 32-bit -2500 gives targetAltitude -2.5.
    const int g = l.guidanceOff;
    put16(p, g, 65535);
    put16(p, g + 2, -20);
    put16(p, g + 4, 55);
    put16(p, g + 6, -75);
    put16(p, g + 8, 90);
    put32(p, g + 10, -2500);

    // The tail block ends each high-frequency payload: for vehicle 1 it is bytes 96 to 99 of 100,
    // and for vehicle 3 bytes 107 to 110 of 111.
    const int t = l.tailOff;
    put8(p, t, 0x81);
    put16(p, t + 1, 0x1234);
    put8(p, t + 3, 77);

    // Vehicle-specific fields fill the gaps between the shared blocks, and their offsets are
    // absolute.
    switch (l.vehicle) {
    case 1:
        // Target velocity words at 54, 56 and 58 (scale 0.1) sit between the status block, which
        // ends at 53, and the guidance block at 60. The words at 74 to 78 are the NED target
        // velocity at scale 0.01.
        put16(p, 54, 10);
        put16(p, 56, -20);
        put16(p, 58, 30);
        put16(p, 74, 100);
        put16(p, 76, -200);
        put16(p, 78, 300);
        for (int i = 0; i < 16; ++i)
            put8(p, 80 + i, 1 + i); // manual 1..4, fc 5..8, motors 9..16
        break;
    case 2:
        // cas and tas at 35 and 37 push the status block to 39. 2550 and 2600 read as 25.5 and
        // 26.0, and targetCas 3000 at 72 reads as 30.0.
        put16(p, 35, 2550);
        put16(p, 37, 2600);
        put16(p, 72, 3000);
        for (int i = 0; i < 8; ++i)
            put8(p, 74 + i, 100 + i); // yoke 100..103, fc 104..107
        put16(p, 82, 6000);
        put16(p, 84, 6100);
        break;
    case 3:
        // Vehicle 3 takes cas and tas as vehicle 2 does, and target velocity at 58 to 62 and NED
        // velocity at 80 to 84 in the style of vehicle 1, with the guidance block at 64 to 77.
        put16(p, 35, 2550);
        put16(p, 37, 2600);
        put16(p, 58, 10);
        put16(p, 60, -20);
        put16(p, 62, 30);
        put16(p, 78, 3000);
        put16(p, 80, 100);
        put16(p, 82, -200);
        put16(p, 84, 300);
        for (int i = 0; i < 13; ++i)
            put8(p, 86 + i, 100 + i); // yoke 100..104, fw 105..108, mr 109..112
        for (int i = 0; i < 4; ++i)
            put8(p, 99 + i, 0xEE); // motor outputs, not kept
        put16(p, 103, 6000);
        put16(p, 105, 6100);
        break;
    }
}

// Fills the 22-byte extern part at offset h. Location words 1000000000 and -1 read as 100.0 and
// -1e-7, voltages 1250 and 2420 scale by 0.01 to 12.5 and 24.2, and the ground level 1234567
// scales by 0.001.
void fillExternPart(QByteArray &p, int h)
{
    put8(p, h, 0x19); // route 3, waypoint 25
    put8(p, h + 1, 0x18);
    put32(p, h + 2, 1000000000);
    put32(p, h + 6, -1);
    put16(p, h + 10, 600);
    put8(p, h + 12, 9);
    put16(p, h + 13, 1250);
    put16(p, h + 15, 2420);
    put32(p, h + 17, 1234567);
    put8(p, h + 21, 45);
}

// Fills the 23-byte battery part at offset o: counter, version and number, the signed current and
// state of charge, capacity, temperature (2550 -> 25.5), then twelve cell bytes at 0.02 V each, so
// 200 gives 4.0 V and 211 gives 4.22 V.
void fillBattery(QByteArray &p, int o)
{
    put8(p, o, 1);
    put8(p, o + 1, 2);
    put8(p, o + 2, 3);
    put8(p, o + 3, 0x9C); // -1.00 A
    put8(p, o + 4, 0xFF);
    put8(p, o + 5, 0x10); // 100.00 %
    put8(p, o + 6, 0x27);
    put16(p, o + 7, 16000);
    put16(p, o + 9, 2550);
    for (int i = 0; i < 12; ++i)
        put8(p, o + 11 + i, 200 + i); // cell 10 = 210 -> 4.2 V
}

QByteArray payload(const Layout &l, const QString &kind)
{
    // An unknown kind gets the airborne length but no extern or battery part.
    const int len = kind == "hf" ? l.hfLen : kind == "extern" ? l.extLen
                  : kind == "sb" ? l.sbLen : l.pdrLen;
    QByteArray p(len, '\0');
    fillHighFrequency(p, l);
    // The extern part always starts right after the high-frequency part. In the airborne payload
    // the battery part follows it at extLen.
    if (kind == "extern" || kind == "pdr")
        fillExternPart(p, l.hfLen);
    if (kind == "sb")
        fillBattery(p, l.hfLen);
    if (kind == "pdr")
        fillBattery(p, l.extLen);
    return p;
}

// Whole frame: AB 0E, L, [id][n][payload], further subframes, CRC bytes (the
// decoders do not check the CRC).
QByteArray frame(int id, const QByteArray &body, const QByteArray &more = QByteArray())
{
    QByteArray f = frameHead(kFcsHeader, sub(uchar(id), body) + more);
    f.append(char(0x55)).append(char(0xAA));
    // Short frames are padded with zeros to 300 bytes, and a frame already that long is left as it
    // is.
    f.append(QByteArray(300 - f.size() > 0 ? 300 - f.size() : 0, '\0')); // like the frame buffer
    return f;
}

std::unique_ptr<OVFcsTelemetryDataBase> makeRecord(int vehicle)
{
    // Vehicle 1 gives the multirotor record, 2 the fixed-wing record and any other value the
    // quad-plane record.
    switch (vehicle) {
    case 1: return std::unique_ptr<OVFcsTelemetryDataBase>(new OVFcsMrTelemetryData);
    case 2: return std::unique_ptr<OVFcsTelemetryDataBase>(new OVFcsFwTelemetryData);
    default: return std::unique_ptr<OVFcsTelemetryDataBase>(new OVFcsQpTelemetryData);
    }
}

// Every byte of the record object, to prove that a rejected frame wrote
// nothing.
QByteArray snapshot(const OVFcsTelemetryDataBase *r, int vehicle)
{
    // The size must match the dynamic type, because the base-class size would miss the derived
    // fields. Pointer members are copied as addresses, so a change inside the battery data they
    // point to does not show here.
    const int size = vehicle == 1 ? int(sizeof(OVFcsMrTelemetryData))
                   : vehicle == 2 ? int(sizeof(OVFcsFwTelemetryData))
                                  : int(sizeof(OVFcsQpTelemetryData));
    return QByteArray(reinterpret_cast<const char *>(r), size);
}

} // namespace

class TestTelemetry : public QObject
{
    Q_OBJECT

private slots:
    void decodesPayloads_data();
    void decodesPayloads();
    void rejectsForeignFrames_data();
    void rejectsForeignFrames();
    void flagsAndPersistence();
    void airborneExtraRecord_data();
    void airborneExtraRecord();
    void loadFromBufferSelectsByLength_data();
    void loadFromBufferSelectsByLength();
    void packedDateTime_data();
    void packedDateTime();
    void scalePrecision();
    void newRecordIsZero();
};

void TestTelemetry::decodesPayloads_data()
{
    // Twelve rows, one for each vehicle and payload kind, with names such as mr-hf.
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QString>("kind");
    const char *names[] = {"mr", "fw", "qp"};
    for (int v = 1; v <= 3; ++v)
        for (const char *kind : {"hf", "extern", "sb", "pdr"})
            QTest::addRow("%s-%s", names[v - 1], kind) << v << QString(kind);
}

void TestTelemetry::decodesPayloads()
{
    QFETCH(int, vehicle);
    QFETCH(QString, kind);
    const Layout &l = layout(vehicle);
    const bool pdr = kind == "pdr";
    // Airborne payloads use subframe id 0xBB for every vehicle, and the other kinds use the
    // vehicle's own ids.
    const int id = kind == "hf" ? l.hfId : kind == "extern" ? l.extId : kind == "sb" ? l.sbId : 0xBB;
    const QByteArray f = frame(id, payload(l, kind));

    auto rec = makeRecord(vehicle);
    // Each kind is taken by exactly one of the two decoders.
    QVERIFY(pdr ? rec->convertPdrFromBuffer(u(f)) : rec->convertFromBuffer(u(f)));
    // The other decoder does not take the frame.
    QVERIFY(pdr ? !rec->convertFromBuffer(u(f)) : !rec->convertPdrFromBuffer(u(f)));

    // A fresh record decoded from an airborne payload leaves externLoaded false even though that
    // payload carries the extern part, and only the battery flag is set.
    QCOMPARE(rec->externLoaded, kind == "extern");
    QCOMPARE(rec->smartBatteryLoaded, kind == "sb" || pdr);

    // The shared high-frequency values are the same for every vehicle and kind, so matching them
    // shows that the offsets in Layout agree with each decoder.
    QCOMPARE(int(rec->telemetryLinkCounter), 7);
    QCOMPARE(int(rec->yokeLinkCounter), 8);
    QCOMPARE(int(rec->statusFlags), 0xA5);
    QCOMPARE(rec->attitude[0], -123.4f);
    QCOMPARE(rec->attitude[1], 45.6f);
    QCOMPARE(rec->attitude[2], 179.9f);
    QCOMPARE(rec->angularVelocity[0], -0.5f);
    QCOMPARE(rec->angularVelocity[1], 10.0f);
    QCOMPARE(rec->angularVelocity[2], 3276.7f);
    QCOMPARE(rec->location[0], 121.5);
    QCOMPARE(rec->location[1], -33.7654321);
    QVERIFY(std::fabs(rec->altitude - 1234.567) < 1e-3);
    QCOMPARE(rec->velocityNed[0], -1.5f);
    QCOMPARE(rec->velocityNed[1], 2.5f);
    QCOMPARE(rec->velocityNed[2], 0.01f);
    QCOMPARE(rec->turnRate, -30.0f);
    QCOMPARE(int(rec->pdop), 12);
    QCOMPARE(rec->horizontalAccuracy, 1.5f);
    QCOMPARE(int(rec->satelliteCount), 17);
    QCOMPARE(int(rec->year), 2024);
    QCOMPARE(int(rec->month), 5);
    QCOMPARE(int(rec->day), 17);
    QCOMPARE(int(rec->hour), 9);
    QCOMPARE(int(rec->minute), 30);
    QCOMPARE(int(rec->second), 45);
    QCOMPARE(int(rec->fcMode), 0x21);
    QCOMPARE(int(rec->fcModeStatus), 0x22);
    QCOMPARE(int(rec->flightPhase), 0x23);
    QCOMPARE(int(rec->infoCode1), 0x24);
    QCOMPARE(int(rec->infoCode2), 0x25);
    QCOMPARE(rec->targetAttitude[0], -10.0f);
    QCOMPARE(rec->targetAttitude[1], 20.0f);
    QCOMPARE(rec->targetAttitude[2], 300.0f);
    QCOMPARE(rec->distanceToGo, 65535.0f);
    QCOMPARE(rec->altitudeAccuracy, -2.0f);
    QCOMPARE(rec->lateralDistance, 5.5f);
    QCOMPARE(rec->lateralVelocity, -0.75f);
    QCOMPARE(rec->targetTurnRate, 9.0f);
    QCOMPARE(rec->targetAltitude, -2.5f);
    QCOMPARE(int(rec->deviceStatus), 0x81);
    QCOMPARE(int(rec->cameraCount), 0x1234);
    QCOMPARE(int(rec->cpuUsage), 77);

    if (kind == "extern" || pdr) {
        QCOMPARE(int(rec->targetAirlineNo), 3);
        QCOMPARE(int(rec->targetPositionNo), 25);
        QCOMPARE(rec->targetLocation[0], 100.0);
        // A raw -1 at the 1e-7 location scale.
        QCOMPARE(rec->targetLocation[1], -1e-7);
        QCOMPARE(int(rec->actuatorDuration), 600);
        QCOMPARE(int(rec->circleNo), 9);
        QCOMPARE(rec->systemVoltage, 12.5f);
        QCOMPARE(rec->actuatorVoltage, 24.2f);
        QCOMPARE(rec->groundLevel, 1234.567f);
        QCOMPARE(int(rec->temperature), 45);
    } else {
        // Without an extern part these fields stay at their zero starting values.
        QCOMPARE(int(rec->targetAirlineNo), 0);
        QCOMPARE(rec->targetLocation[0], 0.0);
        QCOMPARE(rec->systemVoltage, 0.0f);
        QCOMPARE(int(rec->temperature), 0);
    }

    if (kind == "sb" || pdr) {
        QVERIFY(rec->smartBattery);
        const OVSmartBatteryData &b = *rec->smartBattery;
        QCOMPARE(int(b.counter), 1);
        QCOMPARE(int(b.versionNo), 2);
        QCOMPARE(int(b.number), 3);
        QCOMPARE(b.circuitCurrent, -1.0f);
        QCOMPARE(b.soc, 100.0f);
        QCOMPARE(int(b.capacity), 16000);
        QCOMPARE(b.temperature, 25.5f);
        // Cell bytes 200, 210 and 211 at 0.02 V each.
        QCOMPARE(b.singleVoltage[0], 4.0f);
        QCOMPARE(b.singleVoltage[10], 4.2f);
        QCOMPARE(b.singleVoltage[11], 4.22f);
    } else {
        QVERIFY(!rec->smartBattery);
    }
    // No 0xBC subframe follows, so no extra record is created.
    QVERIFY(!rec->pdrExtra);

    // The derived type selects the vehicle-specific checks. The fixed-wing branch requires its
    // cast to succeed, so a record of the wrong type fails.
    if (auto *mr = dynamic_cast<OVFcsMrTelemetryData *>(rec.get())) {
        QCOMPARE(mr->targetVelocity[0], 1.0f);
        QCOMPARE(mr->targetVelocity[1], -2.0f);
        QCOMPARE(mr->targetVelocity[2], 3.0f);
        QCOMPARE(mr->targetVelocityNed[0], 1.0f);
        QCOMPARE(mr->targetVelocityNed[1], -2.0f);
        QCOMPARE(mr->targetVelocityNed[2], 3.0f);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(int(mr->manualControl[i]), 1 + i);
            QCOMPARE(int(mr->mrFcOutput[i]), 5 + i);
        }
        for (int i = 0; i < 8; ++i)
            QCOMPARE(int(mr->motorControl[i]), 9 + i);
    } else if (auto *qp = dynamic_cast<OVFcsQpTelemetryData *>(rec.get())) {
        QCOMPARE(qp->cas, 25.5f);
        QCOMPARE(qp->tas, 26.0f);
        QCOMPARE(qp->targetVelocity[0], 1.0f);
        QCOMPARE(qp->targetVelocity[2], 3.0f);
        QCOMPARE(qp->targetCas, 30.0f);
        QCOMPARE(qp->targetVelocityNed[1], -2.0f);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(int(qp->yokeControl[i]), 100 + i);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(int(qp->fwFcOutput[i]), 105 + i);
            QCOMPARE(int(qp->mrFcOutput[i]), 109 + i);
        }
        QCOMPARE(int(qp->engineSpeed[0]), 6000);
        QCOMPARE(int(qp->engineSpeed[1]), 6100);
    } else {
        auto *fw = dynamic_cast<OVFcsFwTelemetryData *>(rec.get());
        QVERIFY(fw);
        QCOMPARE(fw->cas, 25.5f);
        QCOMPARE(fw->tas, 26.0f);
        QCOMPARE(fw->targetCas, 30.0f);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(int(fw->yokeControl[i]), 100 + i);
            QCOMPARE(int(fw->fwFcOutput[i]), 104 + i);
        }
        QCOMPARE(int(fw->engineSpeed[0]), 6000);
        QCOMPARE(int(fw->engineSpeed[1]), 6100);
    }
}

void TestTelemetry::rejectsForeignFrames_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QByteArray>("frame");

    // Each row is a frame that the given vehicle's record must refuse: ids of another vehicle, ids
    // it does not decode, a command reply, a length one off its own, a correct id with another
    // kind's length, or an L byte too short for the subframe.
    const Layout &fw = layout(2);
    const Layout &mr = layout(1);
    const Layout &qp = layout(3);
    const QByteArray fwHf = payload(fw, "hf");

    QTest::newRow("fw: multirotor id 9") << 2 << frame(9, payload(mr, "hf"));
    QTest::newRow("fw: undecoded telemetry id 4") << 2 << frame(4, fwHf);
    QTest::newRow("fw: undecoded id 64") << 2 << frame(64, fwHf);
    QTest::newRow("fw: undecoded id 76") << 2 << frame(76, fwHf);
    QTest::newRow("qp: undecoded id 75") << 3 << frame(75, payload(qp, "hf"));
    QTest::newRow("mr: undecoded id 73") << 1 << frame(73, payload(mr, "hf"));
    QTest::newRow("fw: command reply E2") << 2 << frame(0xE2, QByteArray::fromHex("02010307"));
    // 89 and 91 bracket the fixed-wing high-frequency length of 90, so the length must match
    // exactly.
    QTest::newRow("fw: id 1 length 89") << 2 << frame(1, fwHf.left(89));
    QTest::newRow("fw: id 1 length 91") << 2 << frame(1, fwHf + '\0');
    QTest::newRow("mr: extern id, high-frequency length") << 1 << frame(10, payload(mr, "hf"));
    QTest::newRow("qp: battery id, extern length") << 3 << frame(7, payload(qp, "extern"));

    // The length byte is right but the frame's own L does not cover it.
    QByteArray shortL = frame(1, fwHf);
    // L is byte 2 of the frame.
    shortL[2] = char(uchar(fw.hfLen + 3));
    QTest::newRow("fw: L too short for the subframe") << 2 << shortL;

    // An airborne record with another vehicle's length is refused.
    QTest::newRow("mr: airborne record of fixed-wing length")
        << 1 << frame(0xBB, payload(fw, "pdr"));
    QTest::newRow("qp: airborne record of fixed-wing length")
        << 3 << frame(0xBB, payload(fw, "pdr"));
    QTest::newRow("fw: airborne record of multirotor length")
        << 2 << frame(0xBB, payload(mr, "pdr"));
    QByteArray pdrShortL = frame(0xBB, payload(fw, "pdr"));
    pdrShortL[2] = char(uchar(fw.pdrLen + 3));
    QTest::newRow("fw: airborne record beyond L") << 2 << pdrShortL;
}

void TestTelemetry::rejectsForeignFrames()
{
    QFETCH(int, vehicle);
    QFETCH(QByteArray, frame);

    auto rec = makeRecord(vehicle);
    // Give the record some state first: an extern and a battery record.
    const Layout &l = layout(vehicle);
    // The battery frame creates smartBattery, so its soc can be read below.
    QVERIFY(rec->convertFromBuffer(u(::frame(l.sbId, payload(l, "sb")))));
    QVERIFY(rec->convertFromBuffer(u(::frame(l.extId, payload(l, "extern")))));
    const QByteArray before = snapshot(rec.get(), vehicle);
    const float soc = rec->smartBattery->soc;

    QVERIFY(!rec->convertFromBuffer(u(frame)));
    QVERIFY(!rec->convertPdrFromBuffer(u(frame)));
    // snapshot covers the record's own bytes, including the smartBattery pointer. The soc check
    // covers the battery data it points to, which the snapshot does not reach.
    QCOMPARE(snapshot(rec.get(), vehicle), before);
    QCOMPARE(rec->smartBattery->soc, soc);

    // Both decoders refuse a null buffer.
    QVERIFY(!rec->convertFromBuffer(nullptr));
    QVERIFY(!rec->convertPdrFromBuffer(nullptr));
}

void TestTelemetry::flagsAndPersistence()
{
    const Layout &l = layout(2);
    OVFcsFwTelemetryData rec;

    QVERIFY(rec.convertFromBuffer(u(frame(l.extId, payload(l, "extern")))));
    QVERIFY(rec.externLoaded);
    QCOMPARE(int(rec.targetPositionNo), 25);

    // A high-frequency frame with other values: the extern fields stay.
    QByteArray hf = payload(l, "hf");
    // Offset 3 is the first attitude word, and 10 reads as 1.0, so the changed value proves that
    // this frame was decoded.
    put16(hf, 3, 10);
    QVERIFY(rec.convertFromBuffer(u(frame(l.hfId, hf))));
    // A high-frequency frame clears both loaded flags.
    QVERIFY(!rec.externLoaded);
    QVERIFY(!rec.smartBatteryLoaded);
    QCOMPARE(rec.attitude[0], 1.0f);
    QCOMPARE(rec.targetLocation[0], 100.0);
    QCOMPARE(int(rec.targetPositionNo), 25);

    // The first battery record creates the battery part, later ones reuse it.
    QVERIFY(rec.convertFromBuffer(u(frame(l.sbId, payload(l, "sb")))));
    QVERIFY(rec.smartBatteryLoaded);
    OVSmartBatteryData *battery = rec.smartBattery;
    QVERIFY(battery);
    QByteArray sb = payload(l, "sb");
    // Offset 5 of the battery part is the state of charge, and 5000 reads as 50.0.
    put16(sb, l.hfLen + 5, 5000);
    QVERIFY(rec.convertFromBuffer(u(frame(l.sbId, sb))));
    QCOMPARE(rec.smartBattery, battery);
    QCOMPARE(battery->soc, 50.0f);

    // An airborne record keeps externLoaded as it was and sets the battery flag.
    QVERIFY(rec.convertFromBuffer(u(frame(l.hfId, payload(l, "hf")))));
    QVERIFY(rec.convertPdrFromBuffer(u(frame(0xBB, payload(l, "pdr")))));
    QVERIFY(!rec.externLoaded);
    QVERIFY(rec.smartBatteryLoaded);
    QCOMPARE(rec.smartBattery, battery);
    // The battery object is reused, and its soc goes back from 50 to 100.
    QCOMPARE(battery->soc, 100.0f);
    QVERIFY(rec.convertFromBuffer(u(frame(l.extId, payload(l, "extern")))));
    QVERIFY(rec.convertPdrFromBuffer(u(frame(0xBB, payload(l, "pdr")))));
    QVERIFY(rec.externLoaded);
}

void TestTelemetry::airborneExtraRecord_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QByteArray>("extra");
    QTest::addColumn<int>("lAdjust"); // added to the frame's L byte
    QTest::addColumn<bool>("taken");

    // A 0xBC subframe of 10 bytes holds two little-endian 32-bit values and a 16-bit value, read
    // as 0x11223344, 0x55667788 and 0x0102.
    const QByteArray good = QByteArray::fromHex("BC0A44332211887766550201");
    for (int v = 1; v <= 3; ++v) {
        QTest::addRow("vehicle %d: 0xBC of 10", v) << v << good << 0 << true;
        // A 0xBC subframe of 9 bytes, one byte short, is ignored.
        QTest::addRow("vehicle %d: 0xBC of 9", v) << v << QByteArray::fromHex("BC09443322118877665502") << 0 << false;
    }
    QTest::newRow("other id behind") << 2 << QByteArray::fromHex("BD0A44332211887766550201") << 0 << false;
    // Lowering L by 12, the size of the added subframe, puts that subframe outside the frame.
    QTest::newRow("0xBC outside L") << 2 << good << -12 << false;
}

void TestTelemetry::airborneExtraRecord()
{
    QFETCH(int, vehicle);
    QFETCH(QByteArray, extra);
    QFETCH(int, lAdjust);
    QFETCH(bool, taken);

    const Layout &l = layout(vehicle);
    QByteArray f = frame(0xBB, payload(l, "pdr"), extra);
    // lAdjust is added to L at byte 2, wrapping as an unsigned byte.
    f[2] = char(uchar(uchar(f[2]) + lAdjust));

    auto rec = makeRecord(vehicle);
    // The airborne record is taken in every row, and only whether pdrExtra is filled depends on
    // the extra subframe.
    QVERIFY(rec->convertPdrFromBuffer(u(f)));
    QVERIFY(rec->smartBattery);
    QCOMPARE(int(rec->targetPositionNo), 25);
    QCOMPARE(rec->pdrExtra != nullptr, taken);
    if (taken) {
        QCOMPARE(rec->pdrExtra->valueA, 0x11223344u);
        QCOMPARE(rec->pdrExtra->valueB, 0x55667788u);
        QCOMPARE(int(rec->pdrExtra->valueC), 0x0102);
        // Reused by the next record.
        PdrExtraRecord *first = rec->pdrExtra;
        // A second identical frame reuses the same extra object.
        QVERIFY(rec->convertPdrFromBuffer(u(f)));
        QCOMPARE(rec->pdrExtra, first);
    }
}

void TestTelemetry::loadFromBufferSelectsByLength_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("len");
    QTest::addColumn<bool>("ok");

    // loadFromBuffer takes a bare payload and its length and picks the part by length alone. The
    // vehicle's high-frequency, extern and battery lengths are accepted, while its airborne length
    // and other vehicles' lengths are refused.
    QTest::newRow("qp 111 high-frequency") << 3 << "hf" << 111 << true;
    QTest::newRow("qp 133 extern") << 3 << "extern" << 133 << true;
    QTest::newRow("qp 134 battery") << 3 << "sb" << 134 << true;
    QTest::newRow("qp 132") << 3 << "extern" << 132 << false;
    QTest::newRow("qp 156 airborne") << 3 << "pdr" << 156 << false;
    QTest::newRow("fw 112 extern") << 2 << "extern" << 112 << true;
    QTest::newRow("fw 100") << 2 << "hf" << 100 << false;
    QTest::newRow("mr 100 high-frequency") << 1 << "hf" << 100 << true;
    QTest::newRow("mr 123 battery") << 1 << "sb" << 123 << true;
    QTest::newRow("mr 90") << 1 << "hf" << 90 << false;
}

void TestTelemetry::loadFromBufferSelectsByLength()
{
    QFETCH(int, vehicle);
    QFETCH(QString, kind);
    QFETCH(int, len);
    QFETCH(bool, ok);

    const Layout &l = layout(vehicle);
    QByteArray p = payload(l, kind);
    // Resizing cuts or zero-pads the payload to the length under test. For example, 132 is one
    // byte short of the quad-plane extern length, and fw 100 pads a 90-byte payload.
    p.resize(len);
    auto rec = makeRecord(vehicle);
    rec->externLoaded = true; // shows that a rejected length changes nothing
    const QByteArray before = snapshot(rec.get(), vehicle);

    // The length is passed as a uchar, which fits every length here (at most 156).
    QCOMPARE(rec->loadFromBuffer(u(p), uchar(len)), ok);
    if (!ok) {
        QCOMPARE(snapshot(rec.get(), vehicle), before);
        return;
    }
    // The payload is read at the given pointer for every vehicle.
    QCOMPARE(rec->attitude[0], -123.4f);
    QCOMPARE(int(rec->cpuUsage), 77);
    // externLoaded was set true before the call, so a high-frequency or battery payload is seen
    // clearing it.
    QCOMPARE(rec->externLoaded, kind == "extern");
    QCOMPARE(rec->smartBatteryLoaded, kind == "sb");
    QCOMPARE(rec->smartBattery != nullptr, kind == "sb");
    if (kind == "extern")
        QCOMPARE(int(rec->targetAirlineNo), 3);
    // A null payload is refused even at an accepted length.
    QVERIFY(!rec->loadFromBuffer(nullptr, uchar(len)));
}

void TestTelemetry::packedDateTime_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QList<int>>("expected");
    // The packed value, read little-endian, holds from bit 0 up: second (6 bits), minute (6), hour
    // (5), day (5), month (4) and year (6) added to 2010. For AD 97 62 39 the value is 0x396297AD,
    // whose fields from the bottom are 45, 30, 9, 17, 5 and 14, and 14 + 2010 = 2024. All ones
    // give 63, 63, 31, 31, 15 and 2073.
    QTest::newRow("2024-05-17 09:30:45") << QByteArray::fromHex("AD976239")
                                         << QList<int>{2024, 5, 17, 9, 30, 45};
    QTest::newRow("zero") << QByteArray::fromHex("00000000") << QList<int>{2010, 0, 0, 0, 0, 0};
    QTest::newRow("all ones") << QByteArray::fromHex("FFFFFFFF")
                              << QList<int>{2073, 15, 31, 31, 63, 63};
}

void TestTelemetry::packedDateTime()
{
    QFETCH(QByteArray, raw);
    QFETCH(QList<int>, expected);
    const uchar *b = u(raw);
    // Builds the value little-endian, the byte order the payload stores it in.
    const quint32 v = quint32(b[0]) | (quint32(b[1]) << 8) | (quint32(b[2]) << 16) | (quint32(b[3]) << 24);
    const OVFcsPackedDateTime t = OVFcsPackedDateTime::fromPacked(v);
    QCOMPARE((QList<int>{t.year, t.month, t.day, t.hour, t.minute, t.second}), expected);

    // The same bytes inside a quad-plane high-frequency payload.
    const Layout &l = layout(3);
    QByteArray p = payload(l, "hf");
    // The same four bytes replace the date in the status block at statusOff + 4.
    p.replace(l.statusOff + 4, 4, raw);
    OVFcsQpTelemetryData rec;
    QVERIFY(rec.convertFromBuffer(u(frame(l.hfId, p))));
    QCOMPARE((QList<int>{rec.year, rec.month, rec.day, rec.hour, rec.minute, rec.second}), expected);
}

void TestTelemetry::scalePrecision()
{
    // Altitude: single-precision factor 0.001f applied in extended precision
    // and stored as a double; the ground level uses the double factor 0.001.
    const Layout &l = layout(2);
    // Offset 23 of the high-frequency part is the altitude, and hfLen + 17 is the ground level in
    // the extern part.
    QByteArray p = payload(l, "extern");
    put32(p, 23, 1234567);
    put32(p, l.hfLen + 17, -98765);
    OVFcsFwTelemetryData rec;
    QVERIFY(rec.convertFromBuffer(u(frame(l.extId, p))));
    // 1234567 * 0.001f comes out near 1234.56705864 rather than 1234.567, and the second check
    // proves the result is not the exact decimal.
    QVERIFY(std::fabs(rec.altitude - 1234.56705864) < 1e-7);
    QVERIFY(std::fabs(rec.altitude - 1234.567) > 1e-5);
    QCOMPARE(rec.groundLevel, float(-98.765));
    // Positions keep double precision.
    QCOMPARE(rec.location[1], -33.7654321);
    QVERIFY(std::fabs(rec.location[1] + 33.7654321) < 1e-12);
}

void TestTelemetry::newRecordIsZero()
{
    // Every vehicle's record starts with both flags false, no battery or extra part, and zeroed
    // fields.
    for (int v = 1; v <= 3; ++v) {
        auto rec = makeRecord(v);
        QVERIFY(!rec->externLoaded);
        QVERIFY(!rec->smartBatteryLoaded);
        QVERIFY(!rec->smartBattery);
        QVERIFY(!rec->pdrExtra);
        QCOMPARE(rec->altitude, 0.0);
        QCOMPARE(int(rec->year), 0);
        QCOMPARE(rec->groundLevel, 0.0f);
    }
    // A battery object also starts zeroed.
    OVSmartBatteryData b;
    QCOMPARE(b.soc, 0.0f);
    QCOMPARE(b.singleVoltage[11], 0.0f);
    QCOMPARE(int(b.capacity), 0);
}

// Runs the test slots without creating an application object.
QTEST_APPLESS_MAIN(TestTelemetry)
#include "test_telemetry.moc"
