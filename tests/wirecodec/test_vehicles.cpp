// The three flight-controller vehicle protocols: class constants, telemetry
// predicates, decoding dispatch, cloning, feature maps and the text line.
#include "ovfcsfeatures.h"
#include "ovfcsfwprotocol.h"
#include "ovfcsmrprotocol.h"
#include "ovfcsqpprotocol.h"
#include "ovfcstelemetrydata.h"
#include "wiretestsupport.h"

#include <QtCore/QByteArray>
#include <QtTest/QtTest>

#include <cstring>
#include <memory>
#include <type_traits>

using namespace wiretest;

namespace {

// Builds the protocol for a vehicle number: 1 is multirotor, 2 is fixed wing, and 3 or any other
// value is quad-plane. Passing init=false leaves the object without a telemetry record, so tests
// can check what works before init().
std::unique_ptr<OVFcsProtocolBase> make(int vehicle, bool init = true)
{
    std::unique_ptr<OVFcsProtocolBase> p;
    switch (vehicle) {
    case 1: p.reset(new OVFcsMrProtocol); break;
    case 2: p.reset(new OVFcsFwProtocol); break;
    default: p.reset(new OVFcsQpProtocol); break;
    }
    if (init)
        p->init();
    return p;
}

// A payload of `len` bytes with the leading fields of every high-frequency
// layout set, and the satellite count at `satOffset` when given.
QByteArray payload(int len, int attitudePitch = -1234, int satOffset = -1)
{
    // Zero-filled, so every field that is not set reads as zero. Payloads under 35 bytes come back
    // all zero without the lead fields. The pitch is stored scaled by ten: tests pass 10, 20 or 80
    // and read attitude[0] as 1.0, 2.0 or 8.0, and -1234 prints as -123.4.
    QByteArray p(len, '\0');
    if (len < 35)
        return p;
    putHighFrequencyLead(p, attitudePitch);
    // The value 17 is what outputString expects as the last field of the text line.
    if (satOffset >= 0)
        p[satOffset] = char(17);
    return p;
}

// Hands every good frame to a callback while the accumulator still holds it.
class Receiver : public IReceivePackage
{
public:
    explicit Receiver(KrProtocolBase *p) : proto(p) {}
    // The frame bytes are copied, and getOutputString is read inside the callback, so each entry
    // matches the frame being delivered at that moment.
    void onReceiveSuccess(const uchar *frame, int len) override
    {
        frames.append(bytes(frame, len));
        text = proto->getOutputString();
    }
    void onReceiveFailure(const uchar *, int) override { ++failures; }
    KrProtocolBase *proto;
    QList<QByteArray> frames;
    QString text;
    int failures = 0;
};

// Returns null when the protocol has no record yet, for example before init() or on a fresh clone.
// Tests also compare the pointer to see whether the record was kept or replaced.
OVFcsTelemetryDataBase *record(KrProtocolBase *p)
{
    return dynamic_cast<OVFcsTelemetryDataBase *>(p->telemetry());
}

} // namespace

// Each slot with a _data twin runs once per row that its _data slot adds.
class TestVehicles : public QObject
{
    Q_OBJECT

private slots:
    void classConstants_data();
    void classConstants();
    void telemetryPredicates_data();
    void telemetryPredicates();
    void decodeDispatch_data();
    void decodeDispatch();
    void externFlagAndFromBuffer();
    void cloneCarriesParserStateOnly_data();
    void cloneCarriesParserStateOnly();
    void featureTable_data();
    void featureTable();
    void featureAddressesPointIntoRecord_data();
    void featureAddressesPointIntoRecord();
    void outputString_data();
    void outputString();
};

void TestVehicles::classConstants_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("baseSize");
    QTest::addColumn<int>("externSize");
    QTest::addColumn<int>("pdrSize");
    // Within each vehicle, externSize is 22 more than baseSize and pdrSize is 59 more. Base and
    // extern sizes are each five more than the payload lengths the other tests decode, for example
    // multirotor 105 and 127 against 100 and 122.
    QTest::newRow("multirotor") << 1 << OVFcsMrProtocol::PROT_TYPE << 105 << 127 << 164;
    QTest::newRow("fixed wing") << 2 << OVFcsFwProtocol::PROT_TYPE << 95 << 117 << 154;
    QTest::newRow("quad-plane") << 3 << OVFcsQpProtocol::PROT_TYPE << 116 << 138 << 175;
}

void TestVehicles::classConstants()
{
    QFETCH(int, vehicle);
    QFETCH(QString, name);
    QFETCH(int, baseSize);
    QFETCH(int, externSize);
    QFETCH(int, pdrSize);

    // Indexed by vehicle - 1, which pins each PROT_TYPE string to its vehicle.
    static const char *const names[] = {"KrPropellersProtocol", "KrFixedWingProtocol", "KrQPProtocol"};
    QCOMPARE(name, QString::fromLatin1(names[vehicle - 1]));

    // Each constant must be the same before and after init(); only whether telemetry() exists
    // depends on it.
    for (bool init : {false, true}) {
        auto p = make(vehicle, init);
        QCOMPARE(p->protocolType(), vehicle);
        QCOMPARE(int(p->header()), 0x0EAB);
        QVERIFY(p->isHeaderDataChanged());
        QCOMPARE(p->telemetry() != nullptr, init);
        QCOMPARE(int(p->packageBaseSize()), baseSize);
        QCOMPARE(int(p->packageExternSize()), externSize);
        QCOMPARE(int(p->pdrPackageSize()), pdrSize);
        // Both fixed wing and quad-plane must cast to OVFcsFwProtocol; multirotor must not.
        QCOMPARE(dynamic_cast<OVFcsFwProtocol *>(p.get()) != nullptr, vehicle != 1);
    }
    // A new object holds no features; the record appears with init().
    auto p = make(vehicle, false);
    QVERIFY(!p->hasFeature(FEATURE_ATTITUDE));
    QVERIFY(!p->addFeature(FEATURE_ATTITUDE));
    // Ids 9, 1 and 5 are the high-frequency ids of multirotor, fixed wing and quad-plane. Without
    // a record the frame is refused whatever its length.
    QVERIFY(!p->change2RealValue(u(makeFcsFrame(vehicle == 1 ? 9 : vehicle == 2 ? 1 : 5, payload(111)))));
    QVERIFY(!p->isExtern());
}

void TestVehicles::telemetryPredicates_data()
{
    // Masks: 1 multirotor, 2 fixed wing, 4 quad-plane.
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("telemetry");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("externId");
    QTest::addColumn<int>("battery");
    // Each row is an id followed by one vehicle mask per predicate. For example, {3, 2, 0, 0, 7}
    // means id 3 is telemetry only for fixed wing, yet counts as smart battery for all three
    // vehicles (1|2|4). Id 64 is fixed-wing telemetry but none of the three kinds.
    const int rows[][5] = {
        {0, 0, 0, 0, 0},   {1, 2, 2, 0, 0},   {2, 2, 0, 2, 0},   {3, 2, 0, 0, 7},
        {4, 2, 0, 0, 0},   {5, 4, 4, 0, 0},   {6, 4, 0, 4, 0},   {7, 4, 0, 0, 7},
        {8, 4, 0, 0, 0},   {9, 1, 1, 0, 0},   {10, 1, 0, 1, 0},  {11, 1, 0, 0, 7},
        {12, 1, 0, 0, 0},  {13, 0, 0, 0, 0},  {15, 0, 0, 0, 0},  {64, 2, 0, 0, 0},
        {65, 0, 0, 0, 0},  {66, 0, 0, 0, 0},  {68, 4, 0, 0, 0},  {72, 1, 0, 0, 0},
        {73, 1, 1, 0, 0},  {75, 4, 4, 0, 0},  {76, 2, 2, 0, 0},  {0xBB, 0, 0, 0, 0},
    };
    for (const auto &r : rows)
        QTest::addRow("id %d", r[0]) << r[0] << r[1] << r[2] << r[3] << r[4];
}

void TestVehicles::telemetryPredicates()
{
    QFETCH(int, id);
    QFETCH(int, telemetry);
    QFETCH(int, base);
    QFETCH(int, externId);
    QFETCH(int, battery);
    for (int v = 1; v <= 3; ++v) {
        // Maps vehicle 1, 2, 3 to mask bits 1, 2, 4.
        const int bit = 1 << (v - 1);
        // Built without init(), which shows that the predicates need no record.
        auto p = make(v, false);
        QCOMPARE(p->isTelemetryData(uchar(id)), bool(telemetry & bit));
        QCOMPARE(p->isTelemetryDataBase(uchar(id)), bool(base & bit));
        QCOMPARE(p->isTelemetryDataExtern(uchar(id)), bool(externId & bit));
        QCOMPARE(p->isTelemetrySmartBattery(uchar(id)), bool(battery & bit));
    }
}

void TestVehicles::decodeDispatch_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("len");
    QTest::addColumn<bool>("decoded");

    // Length is part of the check. Multirotor takes id 9 at 100 bytes but not at 101. The airborne
    // id 0xBB decodes at 135 bytes for fixed wing, at 145 for multirotor and at 156 for
    // quad-plane, and is refused at 135 for the other two.
    QTest::newRow("fw hf 1/90") << 2 << 1 << 90 << true;
    QTest::newRow("fw battery 3/113") << 2 << 3 << 113 << true;
    QTest::newRow("fw multirotor id 9") << 2 << 9 << 100 << false;
    QTest::newRow("fw id 76 not decoded") << 2 << 76 << 90 << false;
    QTest::newRow("fw id 4 not decoded") << 2 << 4 << 90 << false;
    QTest::newRow("fw airborne 135") << 2 << 0xBB << 135 << true;
    QTest::newRow("mr airborne 135") << 1 << 0xBB << 135 << false;
    QTest::newRow("mr airborne 145") << 1 << 0xBB << 145 << true;
    QTest::newRow("mr hf 9/100") << 1 << 9 << 100 << true;
    QTest::newRow("mr id 9 with 101 bytes") << 1 << 9 << 101 << false;
    QTest::newRow("mr id 72 not decoded") << 1 << 72 << 100 << false;
    QTest::newRow("qp airborne 135") << 3 << 0xBB << 135 << false;
    QTest::newRow("qp airborne 156") << 3 << 0xBB << 156 << true;
    QTest::newRow("qp extern 6/133") << 3 << 6 << 133 << true;
    QTest::newRow("qp fixed-wing id 1") << 3 << 1 << 90 << false;
    QTest::newRow("qp id 68 not decoded") << 3 << 68 << 111 << false;
    QTest::newRow("version reply") << 2 << 0xE2 << 4 << false;
}

void TestVehicles::decodeDispatch()
{
    QFETCH(int, vehicle);
    QFETCH(int, id);
    QFETCH(int, len);
    QFETCH(bool, decoded);

    auto p = make(vehicle);
    OVFcsTelemetryDataBase *rec = record(p.get());
    QVERIFY(rec);
    // A null frame is refused before anything is read.
    QVERIFY(!p->change2RealValue(nullptr));

    // A known-good decode with pitch 10 sets attitude[0] to 1.0. A rejected second frame can then
    // be seen as that value left unchanged.
    QVERIFY(p->change2RealValue(u(makeFcsFrame(vehicle == 1 ? 9 : vehicle == 2 ? 1 : 5,
                                               payload(vehicle == 1 ? 100 : vehicle == 2 ? 90 : 111, 10)))));
    QCOMPARE(rec->attitude[0], 1.0f);

    // Pitch 20 gives 2.0 only when decoded. A refused frame must leave the record as it was.
    QCOMPARE(p->change2RealValue(u(makeFcsFrame(id, payload(len, 20)))), decoded);
    QCOMPARE(rec->attitude[0], decoded ? 2.0f : 1.0f);
    // Decoding, accepted or not, never swaps the record object.
    QCOMPARE(record(p.get()), rec);
}

void TestVehicles::externFlagAndFromBuffer()
{
    OVFcsFwProtocol fw;
    fw.init();
    QVERIFY(!fw.isExtern());
    // An id 2 frame with 112 bytes is the fixed-wing extern layout and sets the flag. A base frame
    // (id 1, 90 bytes) clears it again below.
    QVERIFY(fw.change2RealValue(u(makeFcsFrame(2, payload(112)))));
    QVERIFY(fw.isExtern());
    // An airborne record leaves the flag as it was.
    QVERIFY(fw.change2RealValue(u(makeFcsFrame(0xBB, payload(135)))));
    QVERIFY(fw.isExtern());
    QVERIFY(fw.change2RealValue(u(makeFcsFrame(1, payload(90)))));
    QVERIFY(!fw.isExtern());

    // fromBuffer takes a bare payload; its length selects the kind.
    QVERIFY(fw.fromBuffer(u(payload(112, 30)), 112));
    QVERIFY(fw.isExtern());
    QCOMPARE(record(&fw)->attitude[0], 3.0f);
    // A 135-byte airborne payload is refused through fromBuffer even though the same length
    // decodes as a whole 0xBB frame. The record keeps 3.0.
    QVERIFY(!fw.fromBuffer(u(payload(135, 40)), 135));
    QCOMPARE(record(&fw)->attitude[0], 3.0f);

    OVFcsMrProtocol mr;
    mr.init();
    QVERIFY(mr.fromBuffer(u(payload(100, 50)), 100));
    QCOMPARE(record(&mr)->attitude[0], 5.0f);
    QVERIFY(!mr.isExtern());
    // Multirotor extern payloads are 122 bytes, which is 22 more than the 100-byte base.
    QVERIFY(mr.fromBuffer(u(payload(122, 60)), 122));
    QVERIFY(mr.isExtern());

    OVFcsQpProtocol qp;
    qp.init();
    // For quad-plane, 134 bytes is read as a smart-battery payload: the extern flag stays clear
    // and smartBatteryLoaded is set. A length of 132 matches nothing and is refused.
    QVERIFY(qp.fromBuffer(u(payload(134, 70)), 134));
    QVERIFY(!qp.isExtern());
    QVERIFY(record(&qp)->smartBatteryLoaded);
    QVERIFY(!qp.fromBuffer(u(payload(132)), 132));
}

void TestVehicles::cloneCarriesParserStateOnly_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::newRow("multirotor") << 1;
    QTest::newRow("fixed wing") << 2;
    QTest::newRow("quad-plane") << 3;
}

void TestVehicles::cloneCarriesParserStateOnly()
{
    QFETCH(int, vehicle);
    const int id = vehicle == 1 ? 9 : vehicle == 2 ? 1 : 5;
    const int len = vehicle == 1 ? 100 : vehicle == 2 ? 90 : 111;
    const QByteArray f = makeFcsFrame(id, payload(len, 80));

    auto src = make(vehicle);
    // A whole frame first (fills the frame buffer), then the start of another.
    QVERIFY(src->receiveData(u(f), f.size()));
    QVERIFY(src->receiveData(u(f), 20));

    // clone() returns a raw KrProtocolBase pointer. The unique_ptr takes ownership so the copy is
    // deleted at scope end.
    std::unique_ptr<KrProtocolBase> copy(src->clone());
    QVERIFY(copy);
    QCOMPARE(copy->protocolType(), vehicle);
    QCOMPARE(int(copy->header()), 0x0EAB);
    QCOMPARE(dynamic_cast<OVFcsQpProtocol *>(copy.get()) != nullptr, vehicle == 3);
    QCOMPARE(dynamic_cast<OVFcsMrProtocol *>(copy.get()) != nullptr, vehicle == 1);
    // The clone copies parser state only: no record, no features, feature addresses 0, but a frame
    // buffer identical byte for byte.
    QVERIFY(!copy->telemetry());
    QVERIFY(!copy->hasFeature(FEATURE_ATTITUDE));
    QCOMPARE(copy->getFeatureData(FEATURE_ATTITUDE), quintptr(0));
    QVERIFY(std::memcmp(copy->frameBuffer(), src->frameBuffer(), KrProtocolBase::FRAME_BUFFER_SIZE) == 0);
    // Without a record nothing is decoded, and nothing breaks.
    QVERIFY(!copy->change2RealValue(u(f)));
    auto *fcs = dynamic_cast<OVFcsProtocolBase *>(copy.get());
    QVERIFY(fcs);
    QVERIFY(!fcs->isExtern());
    // The length is passed as uchar. Every payload length here is at most 111, so it fits.
    QVERIFY(!fcs->fromBuffer(u(payload(len)), uchar(len)));

    // The clone completes the partly received frame.
    Receiver receiver(copy.get());
    copy->setReceivePackage(&receiver);
    // Feeding the rest from offset 20 must finish exactly the frame that src had started, which
    // proves the partial state came across in the copy.
    QVERIFY(copy->receiveData(u(f) + 20, f.size() - 20));
    QCOMPARE(receiver.frames.size(), 1);
    QCOMPARE(receiver.frames.first(), f);

    // init() on the clone creates a record of its own rather than sharing the source's.
    copy->init();
    QVERIFY(copy->telemetry());
    QVERIFY(copy->telemetry() != src->telemetry());
    QVERIFY(copy->change2RealValue(u(f)));
    QCOMPARE(record(copy.get())->attitude[0], 8.0f);
    QVERIFY(copy->hasFeature(FEATURE_ATTITUDE));
}

void TestVehicles::featureTable_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<uint>("id");
    QTest::addColumn<bool>("known");

    // Ids 1, 12, 26, 33 and 39 are known to every vehicle. The listed others, including 0 and ids
    // past 257, are known to none. The rows below add each vehicle's own ids.
    for (int v = 1; v <= 3; ++v) {
        for (uint id : {0u, 27u, 32u, 40u, 64u, 70u, 128u, 134u, 257u, 300u})
            QTest::addRow("vehicle %d, id %u", v, id) << v << id << false;
        for (uint id : {1u, 12u, 26u, 33u, 39u})
            QTest::addRow("vehicle %d, id %u", v, id) << v << id << true;
    }
    QTest::newRow("mr 65") << 1 << 65u << true;
    QTest::newRow("mr 67") << 1 << 67u << true;
    QTest::newRow("mr 69") << 1 << 69u << true;
    QTest::newRow("mr 129") << 1 << 129u << false;
    QTest::newRow("mr 133") << 1 << 133u << false;
    QTest::newRow("fw 65") << 2 << 65u << false;
    QTest::newRow("fw 68") << 2 << 68u << false;
    QTest::newRow("fw 129") << 2 << 129u << true;
    QTest::newRow("fw 133") << 2 << 133u << true;
    QTest::newRow("qp 65") << 3 << 65u << true;
    QTest::newRow("qp 66") << 3 << 66u << true;
    QTest::newRow("qp 67") << 3 << 67u << false;
    QTest::newRow("qp 68") << 3 << 68u << true;
    QTest::newRow("qp 69") << 3 << 69u << false;
    QTest::newRow("qp 131") << 3 << 131u << true;
}

void TestVehicles::featureTable()
{
    QFETCH(int, vehicle);
    QFETCH(uint, id);
    QFETCH(bool, known);

    // Removing and re-adding a known id must give back the same address, since the address points
    // into the record that is still there. An unknown id fails both calls.
    auto p = make(vehicle);
    QCOMPARE(p->hasFeature(id), known);
    const quintptr address = p->getFeatureData(id);
    QCOMPARE(address != 0, known);

    QCOMPARE(p->removeFeature(id), known);
    QVERIFY(!p->hasFeature(id));
    QCOMPARE(p->getFeatureData(id), quintptr(0));
    QCOMPARE(p->addFeature(id), known);
    QCOMPARE(p->hasFeature(id), known);
    QCOMPARE(p->getFeatureData(id), address);

    // init() again keeps the record and the addresses.
    TelemetryBase *rec = p->telemetry();
    p->init();
    QCOMPARE(p->telemetry(), rec);
    QCOMPARE(p->getFeatureData(id), address);
    QVERIFY(!p->hasFeature(0));
}

void TestVehicles::featureAddressesPointIntoRecord_data()
{
    // Reuses the three vehicle rows.
    cloneCarriesParserStateOnly_data();
}

void TestVehicles::featureAddressesPointIntoRecord()
{
    QFETCH(int, vehicle);
    // Compile-time check that addresses are returned as quintptr, so the pointer casts below keep
    // their width.
    static_assert(std::is_same<decltype(std::declval<KrProtocolBase &>().getFeatureData(0u)), quintptr>::value,
                  "feature addresses are pointer-sized");

    auto p = make(vehicle);
    OVFcsTelemetryDataBase *rec = record(p.get());
    QVERIFY(rec);
    // Every non-zero address from 1 to FEATURE_VEHICLE_LAST must fall inside the record's own
    // bytes, [lo, lo + sizeof of the vehicle's record type).
    const quintptr lo = reinterpret_cast<quintptr>(p->telemetry());
    const quintptr hi = lo + (vehicle == 1 ? sizeof(OVFcsMrTelemetryData)
                              : vehicle == 2 ? sizeof(OVFcsFwTelemetryData)
                                             : sizeof(OVFcsQpTelemetryData));
    for (uint id = 1; id <= FEATURE_VEHICLE_LAST; ++id) {
        const quintptr a = p->getFeatureData(id);
        if (a)
            QVERIFY2(a >= lo && a < hi, qPrintable(QString("feature %1").arg(id)));
    }

    QCOMPARE(p->getFeatureData(FEATURE_LOCATION), reinterpret_cast<quintptr>(&rec->location[0]));
    QCOMPARE(p->getFeatureData(FEATURE_DATE_TIME), reinterpret_cast<quintptr>(&rec->year));
    QCOMPARE(p->getFeatureData(FEATURE_SYSTEM_VOLTAGE), reinterpret_cast<quintptr>(&rec->systemVoltage));

    // Reading through the addresses gives the newest decoded values.
    const int id = vehicle == 1 ? 10 : vehicle == 2 ? 2 : 6;
    const int len = vehicle == 1 ? 122 : vehicle == 2 ? 112 : 133;
    QByteArray body = payload(len, 90);
    // The date-time field sits at offset 39 in the multirotor extern payload and at 43 for the
    // other two. Four bytes are overwritten there, and the six fields checked below are what
    // decoding must give from them.
    const int dt = vehicle == 1 ? 39 : 43;
    body.replace(dt, 4, QByteArray::fromHex("AD976239"));
    QVERIFY(p->change2RealValue(u(makeFcsFrame(id, body))));
    // Each address is read as the field's own element type: float for attitude, double for
    // location, quint16 for the date parts.
    const float *attitude = reinterpret_cast<const float *>(p->getFeatureData(FEATURE_ATTITUDE));
    QCOMPARE(attitude[0], 9.0f);
    QCOMPARE(attitude[2], 179.9f);
    const double *location = reinterpret_cast<const double *>(p->getFeatureData(FEATURE_LOCATION));
    QCOMPARE(location[0], 121.5);
    QCOMPARE(location[1], -33.7654321);
    const quint16 *date = reinterpret_cast<const quint16 *>(p->getFeatureData(FEATURE_DATE_TIME));
    QCOMPARE((QList<int>{date[0], date[1], date[2], date[3], date[4], date[5]}),
             (QList<int>{2024, 5, 17, 9, 30, 45}));

    // The quad-plane cast is tried first, so a quad-plane record gets its own checks even if it
    // would also convert to the fixed-wing type.
    if (auto *qp = dynamic_cast<OVFcsQpTelemetryData *>(rec)) {
        QCOMPARE(p->getFeatureData(FEATURE_YOKE_CONTROL), reinterpret_cast<quintptr>(&qp->yokeControl[0]));
        QCOMPARE(p->getFeatureData(FEATURE_TARGET_CAS), reinterpret_cast<quintptr>(&qp->targetCas));
        QCOMPARE(p->getFeatureData(FEATURE_MR_FC_OUTPUT), reinterpret_cast<quintptr>(&qp->mrFcOutput[0]));
        QCOMPARE(p->getFeatureData(FEATURE_CAS), reinterpret_cast<quintptr>(&qp->cas));
    } else if (auto *fw = dynamic_cast<OVFcsFwTelemetryData *>(rec)) {
        QCOMPARE(p->getFeatureData(FEATURE_YOKE_CONTROL), reinterpret_cast<quintptr>(&fw->yokeControl[0]));
        QCOMPARE(p->getFeatureData(FEATURE_ENGINE_SPEED), reinterpret_cast<quintptr>(&fw->engineSpeed[0]));
    } else {
        auto *mr = dynamic_cast<OVFcsMrTelemetryData *>(rec);
        QVERIFY(mr);
        QCOMPARE(p->getFeatureData(FEATURE_MOTOR_CONTROL), reinterpret_cast<quintptr>(&mr->motorControl[0]));
        QCOMPARE(p->getFeatureData(FEATURE_TARGET_VELOCITY_NED),
                 reinterpret_cast<quintptr>(&mr->targetVelocityNed[0]));
    }
}

void TestVehicles::outputString_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("len");
    QTest::addColumn<int>("satOffset");
    // The satellite byte sits at offset 38 in the multirotor high-frequency payload and at 42 in
    // the other two.
    QTest::newRow("multirotor") << 1 << 9 << 100 << 38;
    QTest::newRow("fixed wing") << 2 << 1 << 90 << 42;
    QTest::newRow("quad-plane") << 3 << 5 << 111 << 42;
}

void TestVehicles::outputString()
{
    QFETCH(int, vehicle);
    QFETCH(int, id);
    QFETCH(int, len);
    QFETCH(int, satOffset);

    auto p = make(vehicle);
    Receiver receiver(p.get());
    p->setReceivePackage(&receiver);
    const QByteArray f = makeFcsFrame(id, payload(len, -1234, satOffset));
    QVERIFY(p->receiveData(u(f), f.size()));
    QCOMPARE(receiver.frames.size(), 1);
    // The text line is built from the lead fields. Pitch -1234 prints as -123.4, location prints
    // with seven decimals, and 17 from satOffset ends the line before the newline.
    QCOMPARE(receiver.text, QString("-123.4, 45.6, 179.9, -0.5, 10.0, 3276.7, 121.5000000, "
                                    "-33.7654321 1234567, -150, 250, 1, 17\n"));
}

// Test main without a QApplication; the tests need no event loop.
QTEST_APPLESS_MAIN(TestVehicles)
#include "test_vehicles.moc"
