// The live telemetry pages on frames of the simulator's encoder: which
// subframe of a package reaches the page, dispatch by id and exact length per
// vehicle, the high-rate displays of the three vehicles (texts, lamps,
// refresh rules, key item, snapshot), the blocks behind the record (extension
// part, smart battery and airborne record, sensor state, additional
// information), the vibration charts, retranslation, and the page's life
// with the looper.

#include "apptestsupport.h"
#include "fakelink.h"
#include "fwtelemetrycfgpageform.h"
#include "mrtelemetrycfgpageform.h"
#include "qptelemetrycfgpageform.h"

#include "datachartitem.h"
#include "ovlivechart.h"
#include "pages/sim_telemetry.h"
#include "simbytes.h"
#include "simcontroller.h"
#include "simtelemetry.h"

#include <QtCore/QTranslator>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtTest/QtTest>

#include <memory>
#include <thread>

namespace {

using namespace SimBytes;

// A page that also notes every subframe handed to it.
template <class Page> class Spy : public Page
{
public:
    // The page is built without a parent, so its owner (Rig::page) deletes it.
    Spy() : Page(nullptr) {}
    // Notes the id and a copy of the payload before the real handler runs, so a test sees what
    // reached the page even when the page then ignores it, as the direct calls in
    // dispatchByIdAndLength do.
    void handleTelemetry(const uchar *payload, uchar length, uchar id) override
    {
        handed.append({id, QByteArray(reinterpret_cast<const char *>(payload), length)});
        Page::handleTelemetry(payload, length, id);
    }
    // One entry per call, in order: the subframe id and its bytes. Rig::handed points here.
    QVector<QPair<int, QByteArray>> handed;
};

// The page of a vehicle type wired as the main window wires it, on a
// controller in-process; the signals it sends are noted in order.
struct Rig
{
    // Vehicle 1 and 2 pick their own form, and every other value builds the quad-plane form.
    explicit Rig(int vehicle) : link(vehicle)
    {
        switch (vehicle) {
        case 1: page.reset(spied<MRTelemetryCfgPageForm>()); break;
        case 2: page.reset(spied<FWTelemetryCfgPageForm>()); break;
        default: page.reset(spied<QPTelemetryCfgPageForm>()); break;
        }
        // The protocol is set before the page registers with the looper, so the first package it
        // gets can already be decoded.
        page->setProtocol(link.protocol());
        page->registerWith(&link.looper);
        QObject::connect(page.get(), &OvTelemetryPage::keyTeleItemUpdated, page.get(),
                         [this](TelemetryKeyItem &k) {
                             events << QStringLiteral("key");
                             keys.append(k);
                         });
        QObject::connect(page.get(), &OvTelemetryPage::readyDispatchTelemetry, page.get(),
                         [this](DispatchedTelemetryData &d) {
                             events << QStringLiteral("snapshot %1").arg(d.source);
                             snapshots.append(d);
                         });
    }
    // Keeps a pointer to the concrete Spy's list. It stays valid because the Rig owns the page
    // through page.
    template <class Page> OvTelemetryPage *spied()
    {
        auto *p = new Spy<Page>;
        handed = &p->handed;
        return p;
    }

    // One package of these subframes, through the looper's receive path.
    void deliver(const QByteArray &subframes, bool ok = true)
    {
        // The subframes are wrapped into one package by the link's framer and handed to the looper
        // as if received; ok false makes the looper treat the package as bad, and the "package not
        // ok" row expects nothing to reach the page then.
        link.looper.dispatchPackage(link.framer.wrap(subframes), ok);
    }
    // A package holding a single subframe of this id and payload.
    void send(int id, const QByteArray &payload) { deliver(SimController::subframe(uchar(id), payload)); }

    // A misspelt object name aborts the whole run with its name, instead of dereferencing null
    // later.
    template <class T = QLineEdit> T *w(const char *name) const
    {
        T *widget = page->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    QString text(const char *name) const { return w<QLineEdit>(name)->text(); }
    // Only read-only fields are cleared, so the range editors (names ending in "Set") keep their
    // values. Tests clear, send again, and read which fields the page wrote a second time.
    void clearFields() const
    {
        for (QLineEdit *e : page->findChildren<QLineEdit *>())
            if (e->isReadOnly())
                e->clear();
    }
    // handed is set by the constructor in every case, so it is never null here.
    void clearNotes()
    {
        events.clear();
        keys.clear();
        snapshots.clear();
        handed->clear();
    }

    // Declared before page so it is destroyed after it. Members go in reverse order, and deleting
    // a page removes it from the looper (lifeWithTheLooper), so the looper must still exist then.
    apptest::FakeLink link;
    std::unique_ptr<OvTelemetryPage> page;
    // Points into the Spy owned by page; valid only while page is.
    QVector<QPair<int, QByteArray>> *handed = nullptr;
    QStringList events;
    QVector<TelemetryKeyItem> keys;
    QVector<DispatchedTelemetryData> snapshots;
};

// A payload of length copies of byte; the tests often fill with the id itself, so a payload can be
// traced back to its subframe.
QByteArray filled(int length, int byte)
{
    return QByteArray(length, char(byte));
}

// A fixed-wing high-rate record as the simulator encodes it, every value the
// page shows then set to a known one.
QByteArray fixedWingRecord()
{
    // A fixed UTC start makes the sample and its time stamp the same on every run.
    const QDateTime start(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::UTC);
    // Starts from a full simulator record of the fixed-wing length, so bytes not set below still
    // hold plausible values.
    QByteArray r = SimTelemetry::encode(2, SimTelemetry::sampleAt(2, 0, start));
    putU8(r, 0, 7);
    putU8(r, 1, 9);
    putU8(r, 2, 0x05);
    // Pitch, roll and yaw in tenths of a degree: -123, 456 and 3599 are shown as
    // P=-12.3,R=45.6,Y=359.9.
    putI16(r, 3, -123);
    putI16(r, 5, 456);
    putI16(r, 7, 3599);
    // Angular rates in tenths: 10, -20 and 300 become X=1.0,Y=-2.0,Z=30.0, the values the gyro
    // chart also receives.
    putI16(r, 9, 10);
    putI16(r, 11, -20);
    putI16(r, 13, 300);
    // Latitude and longitude in units of 1e-7 degree: 305123456 is shown as 30.5123456.
    putI32(r, 15, 305123456);
    putI32(r, 19, -1143123456);
    // Altitude in thousandths: -1500 is shown as -1.500.
    putI32(r, 23, -1500);
    // NED velocity in hundredths: 1234, -567 and 89 become N=12.34,E=-5.67,D=0.89.
    putI16(r, 27, 1234);
    putI16(r, 29, -567);
    putI16(r, 31, 89);
    // Calibrated and true airspeed in hundredths: 2250 and 2310 give CAS:22.50,TAS:23.10, and 2250
    // also goes into the key item as is.
    putU16(r, 35, 2250);
    putU16(r, 37, 2310);
    putU8(r, 39, 12);
    putU16(r, 40, 150);
    putU8(r, 42, 17);
    // Mode 0x61: high nibble 6 is the route mode, and the key item's controller mode becomes 6.
    putU8(r, 47, 0x61);
    putU8(r, 48, 2);
    putU8(r, 49, 3);
    // Information codes 4 and 0, shown in InfoCode1 and InfoCode2.
    putU8(r, 50, 4);
    putU8(r, 51, 0);
    putI16(r, 52, 100);
    putI16(r, 54, -200);
    putI16(r, 56, 1800);
    putU16(r, 58, 65535);
    putI16(r, 60, -25);
    putI16(r, 62, 33);
    putI16(r, 64, -150);
    putI32(r, 68, 120000);
    putU16(r, 72, 2200);
    // Sticks are shown as value minus 100, two digits when positive: 95, 100, 0 and 200 give
    // -05,000,-100,100.
    for (int i = 0; i < 4; ++i)
        putU8(r, 74 + i, quint8(QVector<int>{95, 100, 0, 200}.at(i)));
    // Roll, pitch and yaw outputs are shown as value minus 100 and throttle as half the value:
    // 228, 100, 100 and 201 give R128,P000,Y000,T100.5.
    for (int i = 0; i < 4; ++i)
        putU8(r, 78 + i, quint8(QVector<int>{228, 100, 100, 201}.at(i)));
    putU16(r, 82, 5200);
    putU16(r, 84, 65535);
    // The device flags are shown bit by bit from the highest: 0xA5 is 1010 0101, shown as
    // 1-0-1-0-0-1-0-1.
    putU8(r, 86, 0xA5);
    putU16(r, 87, 321);
    // CPU load 40, read by the progress bar and the CPU field.
    putU8(r, 89, 40);
    return r;
}

int highRateSize(int vehicle)
{
    return SimTelemetry::highFrequencyLength(vehicle);
}

// The multirotor and quad-plane records with known values, as
// fixedWingRecord() (the quad-plane record shares bytes 0-57 with it).
QByteArray multirotorRecord()
{
    // The first 35 bytes are shared with the fixed wing; padding to 100 gives the multirotor
    // high-rate length in the dispatch table.
    QByteArray r = fixedWingRecord().left(35) + QByteArray(65, '\0');
    putU16(r, 33, 0xFFFF); // turn rate -1
    putU8(r, 35, 12);
    putU16(r, 36, 150);
    putU8(r, 38, 17);
    // Packs the same instant as the fixed-wing start, so all three records show 2024-05-06
    // 07:08:09.
    putU32(r, 39, SimTelemetry::packDateTime(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::UTC)));
    putU8(r, 43, 0x61);
    putU8(r, 44, 2);
    putU8(r, 45, 3);
    putU8(r, 46, 0); // information code 1: a first zero is shown
    putU8(r, 47, 5);
    putI16(r, 48, 100);
    putI16(r, 50, -200);
    putI16(r, 52, 1800);
    putI16(r, 54, 11);
    putI16(r, 56, -22);
    putI16(r, 58, 33);
    putU16(r, 60, 65535);
    putI16(r, 62, -25);
    putI16(r, 64, 33);
    putI16(r, 66, -150);
    putI16(r, 68, -7);
    putI32(r, 70, 120000);
    putI16(r, 74, 100);
    putI16(r, 76, -200);
    putI16(r, 78, 300);
    // Manual control is shown as value minus 100 (130,130,000,-100), controller outputs as in the
    // fixed wing, and motors as half the value truncated: 0, 1, 2, 100, 199, 200, 255 and 50 give
    // 000,000,001,050,099,100,127,025.
    const QVector<int> bytes = {230, 230, 100, 0,                 // manual control
                                228, 100, 100, 201,               // controller outputs
                                0, 1, 2, 100, 199, 200, 255, 50}; // motors
    for (int i = 0; i < bytes.size(); ++i)
        putU8(r, 80 + i, quint8(bytes.at(i)));
    putU8(r, 96, 0xA5);
    putU16(r, 97, 321);
    putU8(r, 99, 40);
    return r;
}

QByteArray quadPlaneRecord()
{
    // 58 shared bytes plus 53 give 111, the quad-plane high-rate length.
    QByteArray r = fixedWingRecord().left(58) + QByteArray(53, '\0');
    putU16(r, 64, 65535);
    putI16(r, 66, -25);
    putI16(r, 68, 33);
    putI16(r, 70, -150);
    putI32(r, 74, 120000);
    putU16(r, 78, 2200);
    putI16(r, 80, 100);
    putI16(r, 82, -200);
    putI16(r, 84, 300);
    // Five stick bytes: four centred at 100 show 000, the fifth (0) shows -100. The multirotor
    // outputs 100, 90, 110 and 200 show R000,P-10,Y010,T100, and the lift motors 2, 200, 255 and 1
    // halve to 001,100,127,000.
    const QVector<int> bytes = {100, 100, 100, 100, 0, // sticks
                                228, 100, 100, 201,    // fixed-wing outputs
                                100, 90, 110, 200,     // multirotor outputs
                                2, 200, 255, 1};       // lift motors
    for (int i = 0; i < bytes.size(); ++i)
        putU8(r, 86 + i, quint8(bytes.at(i)));
    putU16(r, 103, 5200);
    putU16(r, 105, 65535);
    putU8(r, 107, 0xA5);
    putU16(r, 108, 321);
    putU8(r, 110, 40);
    return r;
}

// Any type other than 1 and 2 falls to the quad-plane, as in Rig.
QByteArray recordOf(int vehicle)
{
    switch (vehicle) {
    case 1: return multirotorRecord();
    case 2: return fixedWingRecord();
    default: return quadPlaneRecord();
    }
}

// Blocks behind the record with known values.
QByteArray extensionPart(int temperature = 0)
{
    // 22 bytes, the length of the extended record beyond the high-rate one (FW 90 + 22 = 112 in
    // the dispatch table).
    QByteArray b(22, '\0');
    putU16(b, 0, 0xFFFF); // route 31, waypoint 2047
    putI32(b, 2, 1);
    putI32(b, 6, -1);
    // Duration in seconds: 3661 is shown as 01:01:01.
    putU16(b, 10, 3661);
    putU8(b, 12, 5);
    // Voltages in hundredths: 1234 gives 12.34 and 2510 gives 25.10, and the key item keeps 1234
    // as is.
    putU16(b, 13, 1234);
    putU16(b, 15, 2510);
    putI32(b, 17, -1500);
    // The byte is read signed: extensionPart(-5) stores 251 and the page shows -5.
    putU8(b, 21, quint8(temperature));
    return b;
}

QByteArray batteryBlock(int charge = 5000)
{
    // 23 bytes: FW 90 + 23 = 113, the length of smart-battery id 3.
    QByteArray b(23, '\0');
    putU8(b, 0, 7);
    putU8(b, 1, 3);
    putU8(b, 2, 1);
    // Current in hundredths: -150 is shown as -1.50 A.
    putI16(b, 3, -150);
    // State of charge in hundredths of a percent: 5000 is shown as 50.00%; chargeColours varies
    // it.
    putU16(b, 5, quint16(charge));
    putU16(b, 7, 900);
    // Temperature in hundredths: 2537 is shown as 25.37 °C.
    putI16(b, 9, 2537);
    // Cell voltages in steps of 0.02 V: 185 gives 3.70 and 200 gives 4.00.
    putU8(b, 11, 185); // cell 1; cell 2 and on: 0
    putU8(b, 22, 200); // cell 12
    return b;
}

QByteArray sensorBlock(int online = 0x05)
{
    // 21 bytes: FW 90 + 21 = 111, the length of sensor-state id 4.
    QByteArray b(21, '\0');
    // Bit 0 is the external compass, bit 1 the external GPS and bit 2 the altimeter, as the
    // expected texts show: 0x05 gives compass online, GPS offline, altimeter online.
    putU8(b, 0, quint8(online));
    putU8(b, 1, 0x31); // built-in disturbed, external in use, switched by hand to it
    putU8(b, 2, 0x40); // built-in GPS in use, automatic switch
    putU8(b, 3, 0x83);
    putU8(b, 4, 9);
    // Hundredths: 12345 gives 123.45, and 65535 gives 655.35 rather than a negative value.
    putU16(b, 5, 12345);
    putU16(b, 7, 65535);
    putU8(b, 9, 18);
    // Thousandths shown with six decimals: 123456 gives 123.456000.
    putI32(b, 10, 123456);
    putU8(b, 14, 14);
    // The altimeter values 1500 and 1505 in hundredths give 15.00 and 15.05.
    putU16(b, 15, 1500);
    putU16(b, 17, 80);
    putU16(b, 19, 1505);
    return b;
}

// A translator that turns every id of the page classes into "EN:<id>".
class PrefixTranslator : public QTranslator
{
public:
    // Qt skips a translator that reports itself empty, so this one must say it holds texts.
    bool isEmpty() const override { return false; }
    // Answers for any context and any text, so every id the page asks for comes back marked with
    // "EN:".
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QStringLiteral("EN:") + QString::fromUtf8(source);
    }
};

} // namespace

class TestTelemetryPage : public QObject
{
    Q_OBJECT

private slots:
    void picksFirstDecodableSubframe_data();
    void picksFirstDecodableSubframe();
    void looperThreadHandsOverTheNewest();
    void dispatchByIdAndLength_data();
    void dispatchByIdAndLength();
    void fixedWingHighRate();
    void sticksAndThrottle_data();
    void sticksAndThrottle();
    void modeTextsOnDisplay_data();
    void modeTextsOnDisplay();
    void refreshRules();
    void recordTexts_data();
    void recordTexts();
    void keyItemsOfTheOutputs();
    void extendedRecord_data();
    void extendedRecord();
    void chargeColours_data();
    void chargeColours();
    void compassState();
    void additionalInformation();
    void vibrationCharts();
    void simulatorFeedsTheCharts_data() { apptest::addVehicleRows(); }
    void simulatorFeedsTheCharts();
    void simulatorOnDemand_data() { apptest::addVehicleRows(); }
    void simulatorOnDemand();
    void hiddenTabsDrawWhenShown();
    void retranslation();
    void multirotorModeStatusIsOneValue();
    void lifeWithTheLooper();
};

void TestTelemetryPage::picksFirstDecodableSubframe_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QByteArray>("subframes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("handedId"); // -1: nothing reaches the page

    // Each subframe's payload is filled with its own id byte, so the test can tell which
    // subframe's bytes reached the page.
    auto sub = [](int id, int length) { return SimController::subframe(uchar(id), filled(length, id)); };
    // A reply subframe ahead of the telemetry is skipped, and the telemetry behind it is handed
    // over.
    QTest::newRow("parameter reply, then telemetry") << 2 << sub(0xFC, 4) + sub(1, 90) << true << 1;
    // Only the first decodable subframe is handed, even when another decodable one follows.
    QTest::newRow("high rate before extended") << 2 << sub(1, 90) + sub(2, 112) << true << 1;
    QTest::newRow("FW airborne record alone") << 2 << sub(0xBB, 135) << true << 0xBB;
    QTest::newRow("MR airborne record alone") << 1 << sub(0xBB, 145) << true << 0xBB;
    QTest::newRow("QP airborne record alone") << 3 << sub(0xBB, 156) << true << 0xBB;
    // An id the page has no table entry for is skipped without hiding the subframe behind it.
    QTest::newRow("FW 0x4C does not hide") << 2 << sub(0x4C, 10) + sub(1, 90) << true << 1;
    QTest::newRow("MR 0x49 does not hide") << 1 << sub(0x49, 10) + sub(9, 100) << true << 9;
    QTest::newRow("QP 0x4B does not hide") << 3 << sub(0x4B, 10) + sub(5, 111) << true << 5;
    // Id 2 is known at 112 bytes, so at 111 it is skipped and 0x40 at its own 112 is handed.
    QTest::newRow("known id at another length does not hide")
        << 2 << sub(2, 111) + sub(0x40, 112) << true << 0x40;
    QTest::newRow("package not ok") << 2 << sub(1, 90) << false << -1;
    // Id 9 is a multirotor id, so the fixed-wing page gets nothing.
    QTest::newRow("other vehicle's id") << 2 << sub(9, 100) << true << -1;
    // A length byte past the package: never copied, nothing behind it read.
    QByteArray claims = sub(1, 90);
    // Byte 1 of a subframe is its length; 200 points far past the 90 bytes that follow.
    claims[1] = char(200);
    QTest::newRow("subframe claiming past the package") << 2 << claims << true << -1;
    QTest::newRow("claim past the package after a reply") << 2 << sub(0xFC, 4) + claims << true << -1;
}

void TestTelemetryPage::picksFirstDecodableSubframe()
{
    QFETCH(int, vehicle);
    QFETCH(QByteArray, subframes);
    QFETCH(bool, ok);
    QFETCH(int, handedId);
    Rig rig(vehicle);
    rig.deliver(subframes, ok);
    if (handedId < 0) {
        QVERIFY(rig.handed->isEmpty());
        QVERIFY(rig.snapshots.isEmpty());
        return;
    }
    // Exactly one subframe reaches the page per package.
    QCOMPARE(rig.handed->size(), 1);
    QCOMPARE(rig.handed->first().first, handedId);
    // The whole payload of that subframe, and only it.
    const QByteArray payload = rig.handed->first().second;
    QVERIFY(!payload.isEmpty());
    // A payload of the id's byte throughout proves no bytes of a neighbouring subframe were copied
    // in.
    QCOMPARE(payload, filled(payload.size(), handedId));
    // One accepted subframe gives one snapshot.
    QCOMPARE(rig.snapshots.size(), 1);
}

void TestTelemetryPage::looperThreadHandsOverTheNewest()
{
    // Two packages parked by the looper thread before the GUI thread runs:
    // each queued hand-over decodes the newest, whole.
    Rig rig(2);
    // The second package carries id 0x40, so each decode can be told apart from the first.
    const QByteArray first = rig.link.framer.wrap(SimController::subframe(1, filled(90, 0xAA)));
    const QByteArray second = rig.link.framer.wrap(SimController::subframe(0x40, filled(112, 0xBB)));
    // onReceive is called on a thread other than the GUI thread, as the looper's own thread would
    // call it.
    std::thread looper([&] {
        for (const QByteArray &frame : {first, second})
            rig.page->onReceive(reinterpret_cast<const tdu1 *>(frame.constData()), frame.size(), true);
    });
    looper.join();
    // Nothing is decoded on the calling thread; the hand-over waits for the GUI thread's event
    // loop.
    QVERIFY(rig.handed->isEmpty());
    QCoreApplication::processEvents();
    // Two queued hand-overs run, yet both decode the newest package parked, not one package each.
    QCOMPARE(rig.handed->size(), 2);
    for (const auto &h : qAsConst(*rig.handed)) {
        QCOMPARE(h.first, 0x40);
        QCOMPARE(h.second, filled(112, 0xBB));
    }
}

void TestTelemetryPage::dispatchByIdAndLength_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("acceleration");
    QTest::addColumn<bool>("extended");
    // For each vehicle the ids are high rate, extended, smart battery, sensor state, additional
    // information and airborne record. Lengths are the high-rate size plus 22, 23, 21, 22 and 45:
    // for the fixed wing 90, 112, 113, 111, 112 and 135.
    const struct
    {
        int vehicle;
        const char *name;
        QVector<int> ids;
        QVector<int> lengths;
    } tables[] = {
        {2, "FW", {1, 2, 3, 4, 0x40, 0xBB}, {90, 112, 113, 111, 112, 135}},
        {1, "MR", {9, 0x0A, 0x0B, 0x0C, 0x48, 0xBB}, {100, 122, 123, 121, 122, 145}},
        {3, "QP", {5, 6, 7, 8, 0x44, 0xBB}, {111, 133, 134, 132, 133, 156}},
    };
    // Index 4 (additional information) carries accelerations, and index 1 (extended) also sends
    // its part, which the two bool columns mark.
    for (const auto &t : tables)
        for (int i = 0; i < t.ids.size(); ++i)
            QTest::addRow("%s 0x%02X/%d", t.name, t.ids.at(i), t.lengths.at(i))
                << t.vehicle << t.ids.at(i) << t.lengths.at(i) << (i == 4) << (i == 1);
}

void TestTelemetryPage::dispatchByIdAndLength()
{
    QFETCH(int, vehicle);
    QFETCH(int, id);
    QFETCH(int, length);
    QFETCH(bool, acceleration);
    QFETCH(bool, extended);
    // Snapshot source of the high-rate record: 0 multirotor, 8 fixed wing, 4 quad-plane.
    const int source = vehicle == 1 ? 0 : vehicle == 2 ? 8 : 4;
    Rig rig(vehicle);

    // One byte shorter or longer: nothing, on the link and at the page.
    for (int other : {length - 1, length + 1}) {
        rig.send(id, filled(other, 1));
        const QByteArray payload = filled(other, 1);
        rig.page->handleTelemetry(reinterpret_cast<const uchar *>(payload.constData()), uchar(other),
                                  uchar(id));
    }
    // Only the two direct calls were noted, none from the link.
    QCOMPARE(rig.handed->size(), 2); // the direct calls only
    QVERIFY(rig.snapshots.isEmpty());

    // The exact length: the leading record is shown and dispatched once (an
    // extended record then sends its part too).
    QByteArray payload = filled(length, 0);
    // The shared gyro bytes: 10, -20 and 300 become 1.0, -2.0 and 30.0 on the gyro chart whatever
    // the id.
    putI16(payload, 9, 10);
    putI16(payload, 11, -20);
    putI16(payload, 13, 300);
    // A bool multiplies as 0 or 1, so exactly one size survives; it is where the block behind the
    // record starts.
    const int h = DispatchedTelemetryData::FWHighRateSize * (vehicle == 2)
                  + DispatchedTelemetryData::MRHighRateSize * (vehicle == 1)
                  + DispatchedTelemetryData::QPHighRateSize * (vehicle == 3);
    // The z acceleration sits 16 bytes into the additional-information block: -981 hundredths is
    // -9.81.
    if (acceleration)
        putI16(payload, h + 16, -981);
    rig.send(id, payload);
    // An extended record sends the record's snapshot and then its part's, and a key item with
    // each.
    QCOMPARE(rig.snapshots.size(), extended ? 2 : 1);
    QCOMPARE(rig.snapshots.first().source, source);
    QCOMPARE(rig.page->gyroChart()->lastValues(), (QVector<double>{1.0, -2.0, 30.0}));
    QCOMPARE(rig.page->accChart()->lastValues().value(2), acceleration ? -9.81 : 0.0);
    QCOMPARE(rig.keys.size(), extended ? 2 : 1);
    // Only the airborne record id 0xBB marks the key item as played back.
    QCOMPARE(rig.keys.first().replay, quint8(id == 0xBB ? 1 : 0));
}

// The fixed wing's high-rate record beyond its texts (those: recordTexts):
// the CPU bar, the navigation lamps, the key item and the snapshot.
void TestTelemetryPage::fixedWingHighRate()
{
    Rig rig(2);
    const QByteArray record = fixedWingRecord();
    rig.send(1, record);
    // The bar reads byte 89 (40).
    QCOMPARE(rig.w<QProgressBar>("progressBar_CPUUsageValue")->value(), 40);

    // Lamps of the navigation byte 0x05: GPS quality high, the rest clear.
    const QVector<std::tuple<const char *, QString, bool>> lamps = {
        {"label_GPSPosQuality", "LabGPSPositionQualityHigh", true},
        {"label_GyrosOverRange", "LabGyroscopesNotOverRange", true},
        {"label_MagPosOverRange", "LabMagPosnotOverRange", true},
        {"label_MagInterfere", "LabMagInterfereNotOccurs", true},
        {"label_MagNeedCali", "LabMagDoesNotNeedCalibration", true},
    };
    for (const auto &l : lamps) {
        auto *lamp = rig.w<QLabel>(std::get<0>(l));
        QCOMPARE(lamp->text(), std::get<1>(l));
        QCOMPARE(lamp->styleSheet(), QStringLiteral("background-color:rgb(119, 208, 66)"));
    }
    // Navigation byte 0xF0 flips GPS quality to low and calibration to needed, drawn in the
    // warning colour.
    rig.send(1, [&] { QByteArray r = record; putU8(r, 2, 0xF0); return r; }());
    QCOMPARE(rig.w<QLabel>("label_GPSPosQuality")->text(), QStringLiteral("LabGPSPositionQualityLow"));
    QCOMPARE(rig.w<QLabel>("label_MagNeedCali")->text(), QStringLiteral("LabMagNeedCalibration"));
    QCOMPARE(rig.w<QLabel>("label_MagNeedCali")->styleSheet(),
             QStringLiteral("background-color:rgb(219, 83, 37)"));
    QCOMPARE(rig.text("lineEdit_NavStatusValue"), QStringLiteral("AHRS"));

    // Key item first, then the snapshot of the fixed-wing area.
    QCOMPARE(rig.events, (QStringList{"key", "snapshot 8", "key", "snapshot 8"}));
    const TelemetryKeyItem &k = rig.keys.first();
    QCOMPARE(k.replay, quint8(0));
    QCOMPARE(k.navStatus, quint8(0x05));
    QCOMPARE(k.satelliteCount, quint8(17));
    QCOMPARE(k.airspeed, quint16(2250));
    // 0x61 >> 4 = 6.
    QCOMPARE(k.controllerMode, quint8(6));
    QCOMPARE(QString::fromUtf8(k.modeName), QStringLiteral("MsgGNCRoute"));
    QCOMPARE(QVector<int>({k.fwOutputs[0], k.fwOutputs[1], k.fwOutputs[2], k.fwOutputs[3]}),
             QVector<int>({228, 100, 100, 201}));
    QCOMPARE(QVector<int>({k.attitude[0], k.attitude[1], k.attitude[2]}), QVector<int>({-123, 456, 3599}));
    // A fixed-wing record leaves the multirotor outputs and the voltage of the key item at zero.
    QCOMPARE(QVector<int>({k.mrOutputs[0], k.mrOutputs[1], k.mrOutputs[2], k.mrOutputs[3], k.voltage}),
             QVector<int>(5, 0));
    const DispatchedTelemetryData &d = rig.snapshots.first();
    // The fixed-wing area is 155 bytes: the 90-byte record, then room for the 22-byte part and 43
    // more, all zero here.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(d.fwArea), 90), record);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(d.fwArea) + 90, 65), QByteArray(65, '\0'));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(d.mrArea), int(sizeof d.mrArea)),
             QByteArray(int(sizeof d.mrArea), '\0'));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(d.qpArea), int(sizeof d.qpArea)),
             QByteArray(int(sizeof d.qpArea), '\0'));
}

void TestTelemetryPage::sticksAndThrottle_data()
{
    QTest::addColumn<QVector<int>>("sticks");
    QTest::addColumn<QVector<int>>("outputs");
    QTest::addColumn<QString>("sticksText");
    QTest::addColumn<QString>("outputsText");
    // Roll, pitch and yaw are value minus 100; throttle is half the value, so 199 gives T99.5 and
    // 255 gives T127.5.
    QTest::newRow("centred, throttle off") << QVector<int>{100, 100, 100, 100} << QVector<int>{100, 100, 100, 0}
                                           << "000,000,000,000" << "R000,P000,Y000,T0";
    QTest::newRow("full throttle") << QVector<int>{100, 100, 100, 100} << QVector<int>{100, 100, 100, 200}
                                   << "000,000,000,000" << "R000,P000,Y000,T100";
    QTest::newRow("230 on every channel") << QVector<int>{230, 230, 230, 230} << QVector<int>{230, 230, 230, 199}
                                          << "130,130,130,130" << "R130,P130,Y130,T99.5";
    // Sticks show a sign only when negative and pad positives to three digits: 105 gives 005 and 5
    // gives -95.
    QTest::newRow("extremes") << QVector<int>{0, 255, 5, 105} << QVector<int>{0, 255, 1, 255}
                              << "-100,155,-95,005" << "R-100,P155,Y-99,T127.5";
}

void TestTelemetryPage::sticksAndThrottle()
{
    QFETCH(QVector<int>, sticks);
    QFETCH(QVector<int>, outputs);
    Rig rig(2);
    QByteArray record = fixedWingRecord();
    // Bytes 74 to 77 are the sticks and 78 to 81 the fixed-wing outputs.
    for (int i = 0; i < 4; ++i) {
        putU8(record, 74 + i, quint8(sticks.at(i)));
        putU8(record, 78 + i, quint8(outputs.at(i)));
    }
    rig.send(1, record);
    QTEST(rig.text("lineEdit_YokeControl"), "sticksText");
    QTEST(rig.text("lineEdit_FWFCOutputValue"), "outputsText");
    const TelemetryKeyItem &k = rig.keys.last();
    // The key item keeps the raw output bytes, not the shown values.
    QCOMPARE(QVector<int>({k.fwOutputs[0], k.fwOutputs[1], k.fwOutputs[2], k.fwOutputs[3]}), outputs);
}

void TestTelemetryPage::modeTextsOnDisplay_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("texts"); // mode, sub-mode, mode status
    QTest::newRow("engine-out return") << 0x42 << 9
                                       << QStringList{"MsgGNCHome", "MsgFCSMUrgentHomeFlameouted", ""};
    QTest::newRow("catapult take-off") << 0x72 << 1
                                       << QStringList{"MsgGNCTakeOff", "MsgFCSMCatapultTakeOff", ""};
    QTest::newRow("runway take-off") << 0x73 << 3
                                     << QStringList{"MsgGNCTakeOff", "MsgFCSMTaxiingTakeOff", ""};
    QTest::newRow("status alone changes") << 0x41 << 4
                                          << QStringList{"MsgGNCHome", "MsgGNCHome", "MsgFHMSHoming"};
    QTest::newRow("taxi landing") << 0x86 << 6
                                  << QStringList{"MsgGNCLand", "MsgFCSMTaxiingLand", "MsgFLFSLanded"};
}

void TestTelemetryPage::modeTextsOnDisplay()
{
    QFETCH(int, mode);
    QFETCH(int, status);
    QFETCH(QStringList, texts);
    Rig rig(2);
    QByteArray record = fixedWingRecord();
    // Seeds mode 0x41 with status 3, so every row starts from a named status and a home mode text.
    putU8(record, 47, 0x41);
    putU8(record, 48, 3);
    rig.send(1, record);
    QCOMPARE(rig.text("lineEdit_FCModeStatusValue"), QStringLiteral("MsgFHMSOrient"));
    QCOMPARE(QString::fromUtf8(rig.keys.last().modeName), QStringLiteral("MsgGNCHome"));

    putU8(record, 47, quint8(mode));
    putU8(record, 48, quint8(status));
    rig.send(1, record);
    QCOMPARE(QStringList({rig.text("lineEdit_FCModeValue"), rig.text("lineEdit_FCSubModeValue"),
                          rig.text("lineEdit_FCModeStatusValue")}),
             texts);
    // The key item holds exactly the new mode text (no rest of a longer one).
    QCOMPARE(QString::fromUtf8(rig.keys.last().modeName), texts.first());
    // The controller mode is the high nibble: 0x86 gives 8.
    QCOMPARE(int(rig.keys.last().controllerMode), mode >> 4);

    // The same mode again: the fields are left alone.
    rig.clearFields();
    rig.send(1, record);
    QCOMPARE(rig.text("lineEdit_FCModeValue"), QString());
}

void TestTelemetryPage::refreshRules()
{
    Rig rig(2);
    QByteArray record = fixedWingRecord();
    rig.send(1, record);
    rig.clearFields();
    rig.clearNotes();

    // The same record again: every-call fields and zero values only; the
    // key item is not sent (nothing it holds changed, no zero rule met).
    rig.send(1, record);
    // Attitude and sticks are written on every record.
    QCOMPARE(rig.text("lineEdit_AttitudeAngleValue"), QStringLiteral("P=-12.3,R=45.6,Y=359.9"));
    QCOMPARE(rig.text("lineEdit_YokeControl"), QStringLiteral("-05,000,-100,100"));
    // A zero information code is written again, while the non-zero first code is not.
    QCOMPARE(rig.text("lineEdit_InfoCode2Value"), QStringLiteral("0"));
    for (const char *kept : {"lineEdit_CurrentAltitudeValue", "lineEdit_PDOP", "lineEdit_StatelliteNumValue",
                             "lineEdit_TimeStampValue", "lineEdit_FCModeValue", "lineEdit_FlightPhaseValue",
                             "lineEdit_InfoCode1Value", "lineEdit_NavStatusValue", "lineEdit_CPUUsageValue"})
        QVERIFY2(rig.text(kept).isEmpty(), kept);
    // Nothing the key item holds changed and no zero rule applies, so only the snapshot goes out.
    QCOMPARE(rig.events, QStringList{"snapshot 8"});

    // A zero navigation byte or airspeed sends the key item on every record.
    putU8(record, 2, 0);
    rig.send(1, record);
    rig.send(1, record);
    QCOMPARE(rig.events.count("key"), 2);

    // The CPU peak only rises.
    for (int load : {70, 55}) {
        putU8(record, 89, quint8(load));
        rig.send(1, record);
        QCOMPARE(rig.w<QProgressBar>("progressBar_CPUUsageValue")->value(), load);
    }
    QCOMPARE(rig.text("lineEdit_CPUUsageValue"), QStringLiteral("70"));

    // A played-back airborne record marks the key item, the next live one
    // clears the mark; both send it.
    putU8(record, 2, 0x05);
    rig.send(1, record);
    rig.keys.clear();
    // 90 + 45 = 135, the fixed-wing airborne record length.
    rig.send(0xBB, record + QByteArray(45, '\0'));
    rig.send(1, record);
    QCOMPARE(rig.keys.size(), 2);
    QCOMPARE(rig.keys.at(0).replay, quint8(1));
    QCOMPARE(rig.keys.at(1).replay, quint8(0));
}

void TestTelemetryPage::recordTexts_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("texts"); // "widget=text"

    // What every vehicle shows of the record's first bytes alike (the fixed
    // wing names its stick link apart).
    const QString rcCounter = "lineEdit_LinkCounterValue=LabTelemetry:7,LabRC:9";
    const QStringList common = {
        "lineEdit_NavStatusValue=GPS",
        "lineEdit_AttitudeAngleValue=P=-12.3,R=45.6,Y=359.9",
        "lineEdit_AngleVelocityValue=X=1.0,Y=-2.0,Z=30.0",
        "lineEdit_LatLonValue=30.5123456,-114.3123456",
        "lineEdit_CurrentAltitudeValue=-1.500",
        "lineEdit_NEDVelocityValue=N=12.34,E=-5.67,D=0.89",
        "lineEdit_PDOP=12",
        "lineEdit_HorAccValue=1.50",
        "lineEdit_StatelliteNumValue=17",
        "lineEdit_TimeStampValue=2024-05-06 07:08:09",
        "lineEdit_FCModeValue=MsgGNCRoute",
        "lineEdit_FCSubModeValue=MsgGNCRoute",
        "lineEdit_FlightPhaseValue=MsgFCPCruise",
        "lineEdit_TarAttitudeAngleValue=P=10.0,R=-20.0,Y=180.0",
        "lineEdit_DistanceToGoValue=65535",
        "lineEdit_AltitudeDeviationValue=-2.5",
        "lineEdit_LateralDistanceValue=3.3",
        "lineEdit_LateralVelocityValue=-1.50",
        "lineEdit_TarAltitudeValue=120.000",
        "lineEdit_DeviceStatusFlagValue=1-0-1-0-0-1-0-1",
        "lineEdit_CameraCapCntValue=321",
        "lineEdit_CPUUsageValue=40",
    };
    // TarCAS 2200 in hundredths gives 22.00; engine speeds 5200 and 65535 are shown raw.
    QTest::newRow("FW high rate")
        << 2 << 1 << fixedWingRecord()
        << common + QStringList{"lineEdit_LinkCounterValue=LabTelemetry:7,LabYoke:9",
                                "lineEdit_CASandTASValue=CAS:22.50,TAS:23.10",
                                "lineEdit_FCModeStatusValue=MsgFLMSArriveWaypoint",
                                "lineEdit_InfoCode1Value=4",
                                "lineEdit_InfoCode2Value=0",
                                "lineEdit_TarCASValue=22.00",
                                "lineEdit_YokeControl=-05,000,-100,100",
                                "lineEdit_FWFCOutputValue=R128,P000,Y000,T100.5",
                                "lineEdit_EngineSpeedValue=5200,65535"};
    // Turn rate 0xFFFF is read signed as -1, and the target rates 11, -22 and 33 in tenths give
    // 1.1, -2.2 and 3.3.
    QTest::newRow("MR high rate")
        << 1 << 9 << multirotorRecord()
        << common + QStringList{rcCounter,
                                "lineEdit_TurnRateValue=-1",
                                "lineEdit_TarTurnRateValue=-7",
                                "lineEdit_TargetAngleVelocityValue=X=1.1,Y=-2.2,Z=3.3",
                                "lineEdit_NEDTarVelocityValue=N=1.00,E=-2.00,D=3.00",
                                "lineEdit_InfoCode1Value=0",
                                "lineEdit_InfoCode2Value=5",
                                "lineEdit_ManualControlValue=130,130,000,-100",
                                "lineEdit_MRFCOutputValue=R128,P000,Y000,T100.5",
                                "lineEdit_MotorControlValue=000,000,001,050,099,100,127,025"};
    QTest::newRow("QP high rate")
        << 3 << 5 << quadPlaneRecord()
        << common + QStringList{rcCounter,
                                "lineEdit_FCModeStatusValue=MsgFLMSArriveWaypoint",
                                "lineEdit_InfoCode1Value=4",
                                "lineEdit_InfoCode2Value=0",
                                "lineEdit_TargetVelocityValue=N=1.00,E=-2.00,D=3.00",
                                "lineEdit_TarCASValue=22.00",
                                "lineEdit_CASandTASValue=CAS:22.50,TAS:23.10",
                                "lineEdit_YokeControl=000,000,000,000,-100",
                                "lineEdit_FWFCOutputValue=R128,P000,Y000,T100.5",
                                "lineEdit_MRFCOutputValue=R000,P-10,Y010,T100",
                                "lineEdit_MotorOutputValue=001,100,127,000",
                                "lineEdit_EngineSpeedValue=5200,65535"};

    const QStringList battery = {"lineEdit_SBCntValue=7",          "lineEdit_SBVersionNoValue=3",
                                 "lineEdit_SBNumValue=1",          "lineEdit_SBAmpValue=-1.50 A",
                                 "lineEdit_SBSOCValue=50.00%",     "lineEdit_SBCapacityValue=900.00 mAh",
                                 "lineEdit_SBTempValue=25.37 °C",  "lineEdit_SBVolt1_Value=3.70",
                                 "lineEdit_SBVolt2_Value=0.00",    "lineEdit_SBVolt12_Value=4.00"};
    const QStringList sensor = {
        "lineEdit_ExSensorsValid=LabExternalCompassOnline|LabExternalGPSOffline|LabAltimeterOnline",
        "lineEdit_CompassState=LabBuiltInCompassInterference|LabExternalCompassNonInterference",
        "lineEdit_MagRedundantSwitchState=LabUseExternalCompass",
        "lineEdit_MagRedundantState=LabSwitchToExternalCompassManually",
        "lineEdit_GPSRedundantSwitchState=LabUseBuiltInGPS",
        "lineEdit_GPSRedundantState=LabAutomaticSwitch",
        "lineEdit_ExGPSFixMode=LabHighQuiltyLocated",
        "lineEdit_ExGPSPDOP=9",
        "lineEdit_ExGPSHorAcc=123.45",
        "lineEdit_ExGPSVerAcc=655.35",
        "lineEdit_ExGPSSatNum=18",
        "lineEdit_ExGPSAlt=123.456000",
        "lineEdit_ExGPSCnt=14",
        "lineEdit_RelAltimeter=15.00",
        "lineEdit_RelAltimeterSignal=80",
        "lineEdit_RelAltimeterComp=15.05"};
    for (int vehicle : {1, 2, 3}) {
        const char *name = vehicle == 1 ? "MR" : vehicle == 2 ? "FW" : "QP";
        const QByteArray record = recordOf(vehicle);
        const QString voltage2 = vehicle == 1 ? "lineEdit_BattaryVoltageValue" : "lineEdit_ActuatorVoltageValue";
        // Each vehicle's extended, battery, airborne and sensor ids come from the simulator page,
        // so the rows follow its numbering.
        QTest::addRow("%s extended", name)
            << vehicle << SimTelemetryPage::extendedId(vehicle) << record + extensionPart()
            << QStringList{"lineEdit_TarAirlineNumValue=31",
                           "lineEdit_TarPositionNumValue=2047",
                           "lineEdit_TargetLatLonValue=0.0000001,-0.0000001",
                           "lineEdit_ActuatorDurationValue=01:01:01",
                           "lineEdit_CircleNumValue=5",
                           "lineEdit_SystemVoltageValue=12.34",
                           voltage2 + "=25.10",
                           "lineEdit_GroundLevelValue=-1.500",
                           "lineEdit_TemperatureValue=0", // zero on the first record
                           "lineEdit_AttitudeAngleValue=P=-12.3,R=45.6,Y=359.9"};
        QTest::addRow("%s smart battery", name)
            << vehicle << SimTelemetryPage::smartBatteryId(vehicle) << record + batteryBlock() << battery;
        // The battery behind the extension part; the part itself is not shown.
        QTest::addRow("%s airborne record", name)
            << vehicle << 0xBB << record + extensionPart(-5) + batteryBlock()
            << battery + QStringList{"lineEdit_TarAirlineNumValue=", "lineEdit_TemperatureValue="};
        QTest::addRow("%s sensor state", name)
            << vehicle << SimTelemetryPage::sensorStateId(vehicle) << record + sensorBlock() << sensor;
    }
}

void TestTelemetryPage::recordTexts()
{
    QFETCH(int, vehicle);
    QFETCH(int, id);
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, texts);
    Rig rig(vehicle);
    rig.send(id, payload);
    // Only the extended id sends a second snapshot for its part.
    QCOMPARE(rig.snapshots.size(), id == SimTelemetryPage::extendedId(vehicle) ? 2 : 1);
    for (const QString &t : qAsConst(texts)) {
        // Splits at the first '=' only, since expected texts like P=-12.3 hold more of them.
        const int split = t.indexOf(QLatin1Char('='));
        const QByteArray widget = t.left(split).toLatin1();
        QVERIFY2(rig.text(widget.constData()) == t.mid(split + 1),
                 qPrintable(QStringLiteral("%1: \"%2\"").arg(t.left(split), rig.text(widget.constData()))));
    }
}

void TestTelemetryPage::keyItemsOfTheOutputs()
{
    // The multirotor takes its controller outputs, the quad-plane both sets;
    // neither is marked by the other's bytes.
    Rig mr(1);
    // Its controller outputs at bytes 84 to 87 (228, 100, 100, 201) go to the multirotor outputs.
    mr.send(9, multirotorRecord());
    const TelemetryKeyItem &m = mr.keys.last();
    QCOMPARE(QVector<int>({m.mrOutputs[0], m.mrOutputs[1], m.mrOutputs[2], m.mrOutputs[3]}),
             QVector<int>({228, 100, 100, 201}));
    QCOMPARE(QVector<int>({m.fwOutputs[0], m.fwOutputs[1], m.fwOutputs[2], m.fwOutputs[3], m.airspeed}),
             QVector<int>(5, 0));
    QCOMPARE(m.satelliteCount, quint8(17));
    QCOMPARE(QVector<int>({m.attitude[0], m.attitude[1], m.attitude[2]}), QVector<int>({-123, 456, 3599}));

    Rig qp(3);
    QByteArray record = quadPlaneRecord();
    qp.send(5, record);
    const TelemetryKeyItem &q = qp.keys.last();
    QCOMPARE(QVector<int>({q.fwOutputs[0], q.fwOutputs[1], q.fwOutputs[2], q.fwOutputs[3]}),
             QVector<int>({228, 100, 100, 201}));
    QCOMPARE(QVector<int>({q.mrOutputs[0], q.mrOutputs[1], q.mrOutputs[2], q.mrOutputs[3]}),
             QVector<int>({100, 90, 110, 200}));
    QCOMPARE(q.airspeed, quint16(2250));
    qp.keys.clear();
    qp.send(5, record);
    // The same record again changes nothing the key item holds, so none is sent.
    QVERIFY(qp.keys.isEmpty()); // nothing it holds changed
    // Byte 96 is the second multirotor output (86 + 5 sticks + 4 fixed-wing outputs + 1), changed
    // from 90 to 95.
    putU8(record, 96, 95);
    qp.send(5, record);
    QCOMPARE(qp.keys.size(), 1);
    QCOMPARE(int(qp.keys.last().mrOutputs[1]), 95);
    QCOMPARE(int(qp.keys.last().fwOutputs[3]), 201);
}

void TestTelemetryPage::extendedRecord_data()
{
    apptest::addVehicleRows();
}

void TestTelemetryPage::extendedRecord()
{
    QFETCH(int, vehicle);
    const int h = highRateSize(vehicle);
    const int id = SimTelemetryPage::extendedId(vehicle);
    const int highRate = vehicle == 1 ? 0 : vehicle == 2 ? 8 : 4;
    Rig rig(vehicle);
    QByteArray record = recordOf(vehicle);
    // A non-zero navigation byte, so the key item is not forced by the zero rule.
    putU8(record, 2, 0x05);
    // Altitude in thousandths; 100000 is 100 m.
    putI32(record, 23, 100000); // 100 m
    rig.send(SimTelemetry::highFrequencyId(vehicle), record);
    rig.clearNotes();

    // The record goes out with the part shown before (none yet), then the
    // new part under the vehicle's extended source; the key item once for
    // the part whatever the record did.
    const QByteArray part = extensionPart(-5);
    // The extended subframe carries the record and its part together.
    rig.send(id, record + part);
    QCOMPARE(rig.events, (QStringList{QString("snapshot %1").arg(highRate), "key",
                                      QString("snapshot %1").arg(highRate + 1)}));
    auto area = [vehicle](const DispatchedTelemetryData &d) {
        const quint8 *a = vehicle == 1 ? d.mrArea : vehicle == 2 ? d.fwArea : d.qpArea;
        // Area sizes per vehicle are the high-rate length plus 22 + 43: 165, 155 and 176.
        return QByteArray(reinterpret_cast<const char *>(a), vehicle == 1 ? 165 : vehicle == 2 ? 155 : 176);
    };
    // The first snapshot still carries the previous part, all zeros before any part was shown.
    QCOMPARE(area(rig.snapshots.at(0)).left(h + 22), record + QByteArray(22, '\0'));
    QCOMPARE(area(rig.snapshots.at(1)).left(h + 22), record + part);
    QCOMPARE(area(rig.snapshots.at(1)).mid(h + 22), QByteArray(43, '\0'));
    // The part's snapshot carries no high-rate image of its own.
    QVERIFY(rig.snapshots.at(1).highRateImage(vehicle).isEmpty());
    QCOMPARE(rig.page->lastExtension(), part);
    const TelemetryKeyItem &k = rig.keys.last();
    QCOMPARE(k.voltage, quint16(1234));
    QCOMPARE(k.duration, quint16(3661));
    QCOMPARE(k.relativeAltitude, qint32(101500)); // 100 m over a ground level of -1.5 m
    QCOMPARE(rig.text("lineEdit_TemperatureValue"), QStringLiteral("-5"));

    // The same part again: only the target position is written again, yet
    // the record and the part both go out.
    rig.clearFields();
    rig.clearNotes();
    rig.send(id, record + part);
    QCOMPARE(rig.events.count(QString("snapshot %1").arg(highRate + 1)), 1);
    QCOMPARE(rig.events.count("key"), 1);
    QCOMPARE(rig.text("lineEdit_TargetLatLonValue"), QStringLiteral("0.0000001,-0.0000001"));
    for (const char *kept : {"lineEdit_TarAirlineNumValue", "lineEdit_ActuatorDurationValue",
                             "lineEdit_SystemVoltageValue", "lineEdit_TemperatureValue"})
        QVERIFY2(rig.text(kept).isEmpty(), kept);
}

void TestTelemetryPage::chargeColours_data()
{
    QTest::addColumn<int>("charge");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("style");
    // Above 50 % the field is green, below 50 % orange and below 30 % red.
    QTest::newRow("50.01 %") << 5001 << "50.01%" << "background-color:rgb(0, 255, 0)";
    QTest::newRow("49.99 %") << 4999 << "49.99%" << "background-color:rgb(255, 143, 0)";
    QTest::newRow("29.99 %") << 2999 << "29.99%" << "background-color:rgb(255, 0, 0)";
}

void TestTelemetryPage::chargeColours()
{
    QFETCH(int, charge);
    Rig rig(2);
    // Id 3 at 90 + 23 bytes is the fixed-wing smart battery.
    rig.send(3, fixedWingRecord() + batteryBlock(charge));
    auto *edit = rig.w<QLineEdit>("lineEdit_SBSOCValue");
    QTEST(edit->text(), "text");
    QTEST(edit->styleSheet(), "style");
}

void TestTelemetryPage::compassState()
{
    // A built-in compass only, then an external one online: said once each,
    // on the first block that carries the byte.
    Rig rig(2);
    QSignalSpy states(rig.page.get(), &TelemetryWidget::updateCompassState);
    const QByteArray record = fixedWingRecord();
    // 0x06 has the external compass off, 0x07 on; each state is signalled only on its first block,
    // so four blocks give two signals.
    for (int online : {0x06, 0x06, 0x07, 0x07})
        rig.send(4, record + sensorBlock(online));
    QCOMPARE(states.size(), 2);
    QCOMPARE(states.at(0).at(0).toInt(), 1);
    QCOMPARE(states.at(1).at(0).toInt(), 2);
    QCOMPARE(rig.text("lineEdit_ExSensorsValid"),
             QStringLiteral("LabExternalCompassOnline|LabExternalGPSOnline|LabAltimeterOnline"));

    // Nothing online: said on every block; a switching code 3 keeps the
    // mode lines.
    states.clear();
    QByteArray block = sensorBlock(0);
    // With nothing online the same block twice signals twice, unlike the repeats above.
    putU8(block, 1, 0x60);
    putU8(block, 2, 0x60);
    putU8(block, 3, 0x05);
    rig.send(4, record + block);
    rig.send(4, record + block);
    QCOMPARE(states.size(), 2);
    QCOMPARE(states.at(1).at(0).toInt(), 1);
    QCOMPARE(rig.text("lineEdit_MagRedundantState"), QStringLiteral("LabSwitchToExternalCompassManually"));
    QCOMPARE(rig.text("lineEdit_GPSRedundantState"), QStringLiteral("LabAutomaticSwitch"));
    QCOMPARE(rig.text("lineEdit_MagRedundantSwitchState"), QStringLiteral("LabUseBuiltInCompass"));
    // Fix byte 0x05 gives normal quality and 0x80 (sent next) gives unlocated.
    QCOMPARE(rig.text("lineEdit_ExGPSFixMode"), QStringLiteral("LabNormalQuiltyLocated"));
    putU8(block, 3, 0x80);
    rig.send(4, record + block);
    QCOMPARE(rig.text("lineEdit_ExGPSFixMode"), QStringLiteral("LabUnLocated"));
}

void TestTelemetryPage::additionalInformation()
{
    Rig rig(2);
    const QByteArray record = fixedWingRecord();
    // A 22-byte additional-information block with the loop count in byte 0 as given.
    auto block = [](int loops) {
        QByteArray b(22, '\0');
        putU8(b, 0, quint8(loops));
        // Thousandths: 123456 gives 123.456, and -1500 gives -1.500.
        putU32(b, 1, 123456);
        putU8(b, 5, 3);
        putI32(b, 6, -1500);
        putU16(b, 10, 65535);
        // Accelerations in hundredths: 100, -250 and 981 give X=1.00,Y=-2.50,Z=9.81 in the field
        // and on the chart.
        putI16(b, 12, 100);
        putI16(b, 14, -250);
        putI16(b, 16, 981);
        return b;
    };
    rig.send(0x40, record + block(0));
    QCOMPARE(rig.text("lineEdit_GPSAddReLoopCnt"), QStringLiteral("0"));
    QCOMPARE(rig.text("lineEdit_GPSAddVoyage"), QStringLiteral("123.456"));
    QCOMPARE(rig.text("lineEdit_GPSAddBuiltInFixMode"), QStringLiteral("3"));
    QCOMPARE(rig.text("lineEdit_GPSAddBuiltInGPSAlt"), QStringLiteral("-1.500"));
    QCOMPARE(rig.text("lineEdit_GPSAddBuiltInGPSVerAcc"), QStringLiteral("655.35"));
    QCOMPARE(rig.text("lineEdit_GPSAddCurAcc"), QStringLiteral("X=1.00,Y=-2.50,Z=9.81"));
    QCOMPARE(rig.page->accChart()->lastValues(), (QVector<double>{1.0, -2.5, 9.81}));
    // The leading record is shown and dispatched as a high-rate one.
    QCOMPARE(rig.text("lineEdit_AttitudeAngleValue"), QStringLiteral("P=-12.3,R=45.6,Y=359.9"));
    // The leading record is handled as a high-rate one: key item, then snapshot 8.
    QCOMPARE(rig.events, (QStringList{"key", "snapshot 8"}));
    QCOMPARE(rig.page->lastAdditionalInfo(), block(0));

    // Zero loops are written again, an unchanged count is not; the
    // accelerations on every record.
    rig.clearFields();
    rig.send(0x40, record + block(0));
    QCOMPARE(rig.text("lineEdit_GPSAddReLoopCnt"), QStringLiteral("0"));
    QCOMPARE(rig.text("lineEdit_GPSAddVoyage"), QString());
    QCOMPARE(rig.text("lineEdit_GPSAddCurAcc"), QStringLiteral("X=1.00,Y=-2.50,Z=9.81"));
    rig.send(0x40, record + block(5));
    rig.clearFields();
    // A non-zero count sent twice unchanged is not written the second time.
    rig.send(0x40, record + block(5));
    QCOMPARE(rig.text("lineEdit_GPSAddReLoopCnt"), QString());
}

void TestTelemetryPage::vibrationCharts()
{
    Rig rig(2);
    OvLiveChart *gyro = rig.page->gyroChart();
    OvLiveChart *acc = rig.page->accChart();
    QVERIFY(gyro && acc);
    // Manual ranges from the form's editors; the charts sit in their layouts.
    QCOMPARE(gyro->span(), 100.0);
    QCOMPARE(acc->span(), 20.0);
    QCOMPARE(gyro->chart()->manualMin(), -50.0);
    QCOMPARE(acc->chart()->manualMax(), 10.0);
    QCOMPARE(gyro->chart()->parentWidget(), rig.w<QWidget>("layoutWidget"));
    QCOMPARE(acc->chart()->parentWidget(), rig.w<QWidget>("layoutWidget1"));
    QVERIFY(!gyro->isAuto() && !rig.w<QCheckBox>("checkBox_Gypro")->isChecked());

    // Checking automatic range disables that chart's set button and editors, and leaves the other
    // chart manual.
    rig.w<QCheckBox>("checkBox_AccXYZ")->setChecked(true);
    QVERIFY(acc->isAuto() && acc->chart()->isAutoRange());
    QVERIFY(!rig.w<QPushButton>("pushButton_AccXYZ_Set")->isEnabled());
    QVERIFY(!rig.w<QLineEdit>("lineEdit_AccXYZMaxSet")->isEnabled());
    QVERIFY(!gyro->isAuto()); // each chart on its own
    rig.w<QCheckBox>("checkBox_AccXYZ")->setChecked(false);
    QVERIFY(rig.w<QPushButton>("pushButton_AccXYZ_Set")->isEnabled());

    // Manual range -100..100 applied by the button gives span 200.
    rig.w<QLineEdit>("lineEdit_GyproMaxSet")->setText("100");
    rig.w<QLineEdit>("lineEdit_GyproMinSet")->setText("-100");
    rig.w<QPushButton>("pushButton_Gypro_Set")->click();
    QCOMPARE(gyro->span(), 200.0);
    QCOMPARE(gyro->chart()->manualMax(), 100.0);

    // A sample on the shown chart: readout and the extremes it holds.
    rig.page->show();
    rig.w<QTabWidget>("tabWidget_Tel")->setCurrentIndex(2);
    rig.page->grab();
    rig.send(1, fixedWingRecord());
    // The readout shows each axis in its own colour with one decimal.
    QCOMPARE(rig.w<QLabel>("label_GyproVecValue")->text(),
             QStringLiteral("[<FONT COLOR=\"#FF0000\">1.0</FONT>, <FONT COLOR=\"#00FF00\">-2.0</FONT>, "
                            "<FONT COLOR=\"#0055FF\">30.0</FONT>]"));
    // The extremes held are those of the one sample: 30 and -2.
    QCOMPARE(rig.w<QLabel>("label_GyproMaxValue")->text(), QStringLiteral("30"));
    QCOMPARE(rig.w<QLabel>("label_GyproMinValue")->text(), QStringLiteral("-2"));
}

void TestTelemetryPage::simulatorFeedsTheCharts()
{
    // The simulator's ticks: the high-rate record on every one, in frames
    // of their own the additional information every other one and once a
    // second the extended record, the smart battery and the sensor state.
    QFETCH(int, vehicle);
    Rig rig(vehicle);
    // Ten ticks; each tick can yield several frames, each dispatched as a good package.
    for (int tick = 0; tick < 10; ++tick)
        for (const QByteArray &frame : rig.link.sim.telemetryFrames())
            rig.link.looper.dispatchPackage(frame, true);
    QVector<int> ids;
    for (const auto &h : qAsConst(*rig.handed))
        if (h.first != SimTelemetry::highFrequencyId(vehicle))
            ids << h.first;
    const int additional = SimTelemetryPage::additionalInfoId(vehicle);
    // Apart from high-rate records, the handed ids come in this order over the ten ticks.
    QCOMPARE(ids, (QVector<int>{SimTelemetryPage::extendedId(vehicle), additional, additional,
                                SimTelemetryPage::smartBatteryId(vehicle), additional,
                                SimTelemetryPage::sensorStateId(vehicle), additional, additional}));
    // Ten high-rate records plus the eight other subframes above.
    QCOMPARE(rig.handed->size(), 18);
    QCOMPARE(rig.page->lastAdditionalInfo(), SimTelemetryPage::additionalInfoBlock(vehicle, 9));
    QCOMPARE(rig.page->lastExtension(), SimTelemetryPage::extensionPart(vehicle, 0));
    QCOMPARE(rig.page->lastSmartBattery(), SimTelemetryPage::smartBatteryBlock(vehicle, 4));
    QCOMPARE(rig.page->lastSensorState(), SimTelemetryPage::sensorStateBlock(vehicle, 6, false));
    const QVector<double> acc = rig.page->accChart()->lastValues();
    // The simulated z acceleration lies near gravity, between -10.5 and -9.0.
    QVERIFY(acc.size() == 3 && acc.at(2) < -9.0 && acc.at(2) > -10.5);
    // Eighteen subframes give nineteen snapshots, since the extended record sends two.
    QCOMPARE(rig.snapshots.size(), 19); // the extended record twice
    QCOMPARE(rig.text("lineEdit_ExSensorsValid"),
             QStringLiteral("LabExternalCompassOffline|LabExternalGPSOnline|LabAltimeterOnline"));
}

void TestTelemetryPage::simulatorOnDemand()
{
    // The airborne record added to a controller plays back marked as such,
    // the next live record clears the mark; the compass switch reaches the
    // page as a compass state.
    QFETCH(int, vehicle);
    Rig rig(vehicle);
    QSignalSpy states(rig.page.get(), &TelemetryWidget::updateCompassState);
    // Adds the airborne record to the simulated controller's output.
    rig.link.sim.addStream(SimTelemetryPage::airborneStream());
    SimTelemetryPage::setExternalCompass(rig.link.sim, true);
    QVector<int> marks; // the replay mark each frame sent, -1: none
    for (int tick = 0; tick < 10; ++tick)
        for (const QByteArray &frame : rig.link.sim.telemetryFrames()) {
            rig.keys.clear();
            rig.link.looper.dispatchPackage(frame, true);
            // Keys are cleared before each frame, so the mark noted belongs to that frame alone.
            marks << (rig.keys.isEmpty() ? -1 : rig.keys.last().replay);
        }
    QCOMPARE(rig.handed->size(), marks.size());
    int at = -1;
    for (int i = 0; i < rig.handed->size(); ++i)
        if (rig.handed->at(i).first == SimTelemetryPage::AirborneRecordId)
            at = i;
    // The airborne record must occur, not first, and have a frame after it.
    QVERIFY(at > 0 && at + 1 < marks.size());
    QCOMPARE(marks.at(at), 1);
    QCOMPARE(marks.at(at + 1), 0);
    // Only the airborne record's frame carries the mark.
    QCOMPARE(marks.count(1), 1);
    QCOMPARE(rig.page->lastSmartBattery(), SimTelemetryPage::smartBatteryBlock(vehicle, 4));
    QCOMPARE(states.size(), 1);
    // The external compass switched on is signalled once, as state 2.
    QCOMPARE(states.first().first().toInt(), 2);
}

void TestTelemetryPage::hiddenTabsDrawWhenShown()
{
    // A tab off screen takes the records (the snapshot goes on) and shows
    // the latest once it is shown; on screen the fields draw at most once
    // an interval, with the latest record then.
    Rig rig(2);
    QByteArray record = fixedWingRecord();
    auto *tabs = rig.w<QTabWidget>("tabWidget_Tel");
    // With tab 2 current, the basic tab holding the attitude field is off screen.
    tabs->setCurrentIndex(2);
    rig.page->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.page.get()));
    const auto pitch = [&](int tenths) {
        putI16(record, 3, qint16(tenths));
        rig.send(1, record);
    };
    const auto attitude = [&rig] { return rig.text("lineEdit_AttitudeAngleValue"); };
    pitch(-123);
    pitch(11);
    // Nothing is drawn on the hidden tab, yet both records still went out as snapshots.
    QCOMPARE(attitude(), QString());
    QCOMPARE(rig.snapshots.size(), 2);

    tabs->setCurrentIndex(0);
    // Showing the tab draws the latest record: pitch 11 tenths is P=1.1.
    QCOMPARE(attitude(), QStringLiteral("P=1.1,R=45.6,Y=359.9"));
    pitch(22);
    pitch(33);
    // On screen, records arriving within one interval are not drawn at once; QTRY_COMPARE then
    // waits until the latest, pitch 33, is drawn.
    QCOMPARE(attitude(), QStringLiteral("P=1.1,R=45.6,Y=359.9"));
    QTRY_COMPARE(attitude(), QStringLiteral("P=3.3,R=45.6,Y=359.9"));
}

void TestTelemetryPage::retranslation()
{
    Rig rig(2);
    PrefixTranslator english;
    // Installed globally, so every text the page asks for after this comes back marked.
    QCoreApplication::installTranslator(&english);
    rig.page->retranslate();
    auto *tabs = rig.w<QTabWidget>("tabWidget_Tel");
    QCOMPARE(QStringList({tabs->tabText(0), tabs->tabText(1), tabs->tabText(2)}),
             QStringList({"EN:LabBasicTelemetery", "EN:LabExternalTelemetery", "EN:LabAnalysisShake"}));
    // The trailing space is part of the expected label text.
    QCOMPARE(rig.w<QLabel>("label_TelStrLQ_ActuatorDuration")->text(), QStringLiteral("EN:LabActuatorDuration "));
    QCOMPARE(rig.w<QLabel>("label_SBTemp")->text(), QStringLiteral("EN:LabTemperatureDeg"));
    // Before any record the mode fields stay empty.
    QCOMPARE(rig.text("lineEdit_FCModeValue"), QString());

    // Removed before the record, so the mode fields first hold raw ids.
    QCoreApplication::removeTranslator(&english);
    rig.send(1, fixedWingRecord());
    QCOMPARE(rig.text("lineEdit_FCModeStatusValue"), QStringLiteral("MsgFLMSArriveWaypoint"));
    QCoreApplication::installTranslator(&english);
    // Retranslating with the marking translator turns the stored ids into marked texts; it is
    // removed again so later tests see raw ids.
    rig.page->retranslate();
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(rig.text("lineEdit_FCModeValue"), QStringLiteral("EN:MsgGNCRoute"));
    QCOMPARE(rig.text("lineEdit_FCSubModeValue"), QStringLiteral("EN:MsgGNCRoute"));
    QCOMPARE(rig.text("lineEdit_FCModeStatusValue"), QStringLiteral("EN:MsgFLMSArriveWaypoint"));
    QCOMPARE(rig.text("lineEdit_FlightPhaseValue"), QStringLiteral("EN:MsgFCPCruise"));
    // Numbers keep their texts.
    QCOMPARE(rig.text("lineEdit_PDOP"), QStringLiteral("12"));
}

void TestTelemetryPage::multirotorModeStatusIsOneValue()
{
    // The multirotor record's mode status (byte 44) goes with its mode into
    // the display and into a retranslation alike.
    Rig rig(1);
    // An all-zero 100-byte multirotor record except the mode and its status.
    QByteArray record(100, '\0');
    putU8(record, 43, 0x86); // runway landing
    putU8(record, 44, 3);
    rig.send(9, record);
    QCOMPARE(rig.text("lineEdit_FCModeValue"), QStringLiteral("MsgGNCLand"));
    QCOMPARE(rig.text("lineEdit_FCSubModeValue"), QStringLiteral("MsgFCSMTaxiingLand"));
    rig.page->retranslate();
    QCOMPARE(rig.text("lineEdit_FCModeValue"), QStringLiteral("MsgGNCLand"));
    // The multirotor form has no mode-status field; the status only feeds the mode texts.
    QVERIFY(!rig.page->findChild<QLineEdit *>("lineEdit_FCModeStatusValue"));

    // A change of the status alone is shown.
    putU8(record, 44, 0);
    // Status 0 turns the mode text to the unknown id, as taxi-landing state 0 does in the
    // flight-state texts.
    rig.send(9, record);
    QCOMPARE(rig.text("lineEdit_FCModeValue"), QStringLiteral("MsgFCMUnknown"));
}

void TestTelemetryPage::lifeWithTheLooper()
{
    apptest::FakeLink link(2);
    const int before = link.looper.handlerCount();
    auto *page = new FWTelemetryCfgPageForm(nullptr);
    page->setProtocol(link.protocol());
    page->registerWith(&link.looper);
    // Registering twice adds a single handler.
    page->registerWith(&link.looper);
    QCOMPARE(link.looper.handlerCount(), before + 1);
    // The form's fixed size: minimum and maximum are equal.
    QCOMPARE(page->size(), QSize(904, 562));
    QCOMPARE(page->minimumSize(), page->maximumSize());
    QCOMPARE(page->windowTitle(), QStringLiteral("MsgFWTelForm"));
    for (const char *lamp : {"label_HFRxStateIcon", "label_LFRxStateIcon", "label_SensorInfoLFRxStateIcon",
                             "label_AddInfoLFRxStateIcon"})
        QVERIFY(page->findChild<QWidget *>(lamp)->isHidden());
    // Only the range editors take input.
    for (QLineEdit *e : page->findChildren<QLineEdit *>())
        QCOMPARE(e->isReadOnly(), !e->objectName().endsWith("Set"));

    // A wheel turn stops at the page.
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Marked ignored before sending, so acceptance can only come from the page.
    wheel.ignore();
    QCoreApplication::sendEvent(page, &wheel);
    QVERIFY(wheel.isAccepted());

    // Gone from the looper with the page: no package reaches a dead page.
    delete page;
    QCOMPARE(link.looper.handlerCount(), before);
    // Dispatched after deletion; the test expects the looper no longer calls the page.
    link.looper.dispatchPackage(link.framer.wrap(SimController::subframe(1, QByteArray(90, '\0'))), true);
}

QTEST_MAIN(TestTelemetryPage)
#include "test_telemetrypage.moc"
