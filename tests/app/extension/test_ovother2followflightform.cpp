// The follow-flight page of fixed wings and quad-planes against the
// in-process controller: its two blocks with their items, log lines and
// files, the fast-tracking gate (boards of family 7, firmware from 2.19.0
// on) on both sides, and its oscillograms fed from each airframe's own
// record.

#include "extensionpagecheck.h"
#include "ovother2followflightform.h"
#include "pagerig.h"
#include "pagetestsupport.h"

#include "simtelemetry.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtTest/QtTest>


namespace {

using namespace apptest;
using Page = OvOther2FollowFlightForm;
using Values = QVector<QVector<double>>;

struct Rig : PageRig<Page>
{
    explicit Rig(int vehicle, quint32 seed = 1) : PageRig(vehicle, 0, seed, QStringLiteral("FF")) {}
};

// The controller's version as the process state holds it, back as it was.
struct FirmwareKept
{
    tVer version = OvStratelInstance::instance()->firmwareVersion();
    ~FirmwareKept() { OvStratelInstance::instance()->setFirmwareVersion(version); }
};

} // namespace

class TestFollowFlightPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void cycle_data();
    void cycle();
    void fastTrackingGate_data();
    void fastTrackingGate();
    void charts_data();
    void charts();
    void simulatorRecordsMoveTheCharts_data();
    void simulatorRecordsMoveTheCharts();

private:
    SuiteFixture m_suite;
};

void TestFollowFlightPage::initTestCase()
{
    QVERIFY(m_suite.start());
    registerDispatchedTelemetryData();
}

void TestFollowFlightPage::cycle_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::newRow("FW") << 2;
    QTest::newRow("QP") << 3;
}

// Two items (27 and 16 bytes), their log lines, both blocks back up over a
// changed controller and through both file forms into a fresh page.
void TestFollowFlightPage::cycle()
{
    QFETCH(int, vehicle);
    FirmwareKept kept;
    Rig rig(vehicle);
    rig.announce(rig.link.sim.deviceCode(), 2, 18, 9);
    QCOMPARE(rig.page.blockCount(true), 2);
    QCOMPARE(rig.page.blockCount(false), 2);

    LogTap log;
    rig.runBatch(true);
    QCOMPARE(rig.link.sent, QList<QByteArray>({downloadRequest(rig.link.protocol(), 0xAA, vehicle),
                                               downloadRequest(rig.link.protocol(), 0x187, vehicle)}));
    QCOMPARE(rig.page.unit(Page::Track).kept.size(), 27);
    QCOMPARE(rig.page.unit(Page::FastTrack).kept.size(), 16);
    const QByteArray track = rig.link.sim.block(0xAA);
    const QByteArray fast = rig.link.sim.block(0x187);
    QVERIFY(rig.link.sim.setBlock(0xAA, QByteArray(27, '\0')));
    QVERIFY(rig.link.sim.setBlock(0x187, QByteArray(16, '\0')));
    rig.runBatch(false);
    QCOMPARE(rig.link.sim.block(0xAA), track);
    QCOMPARE(rig.link.sim.block(0x187), fast);
    QCOMPARE(log.lines(), QStringList({"Download FW Track Ctrl parameter[Batch]",
                                       "Successful to download FW Track Ctrl parameter[Batch]",
                                       "Download FW Fast Track Ctrl parameter[Batch]",
                                       "Successful to download FW Fast Track Ctrl parameter[Batch]",
                                       "Upload FW Track Ctrl parameter[Permit][Batch]",
                                       "Successful to upload FW Track Ctrl parameter [Batch]",
                                       "Upload FW Fast Track Ctrl parameter[Permit][Batch]",
                                       "Successful to upload FW Fast Track Ctrl parameter [Batch]"}));
    QCOMPARE(rig.tasks.done, QStringList({"FF: MsgFwTrackCtrlPara", "FF: MsgFwFastTrackCtrlPara",
                                          "FF: MsgFwTrackCtrlPara", "FF: MsgFwFastTrackCtrlPara"}));

    for (bool json : {false, true}) {
        PageFile file(QStringLiteral("Parameter"));
        QVERIFY(file.write(rig.page, json));
        Rig fresh(vehicle, 7);
        fresh.page.clearSyncState();
        QVERIFY(json ? fresh.page.importFromJsonReport(file.root, true)
                     : fresh.page.importFromXmlReport(file.element, true));
        QCOMPARE(fresh.page.unit(Page::Track).kept, track);
        QCOMPARE(fresh.page.unit(Page::FastTrack).kept, fast);
    }
}

void TestFollowFlightPage::fastTrackingGate_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("deviceCode");
    QTest::addColumn<int>("minor"); // of firmware 2.x.0
    QTest::addColumn<bool>("fast"); // the board has fast tracking
    for (int vehicle : {2, 3}) {
        const char *v = vehicle == 2 ? "FW" : "QP";
        const int code = SimController::defaultDeviceCode(vehicle);
        const int family7 = vehicle == 2 ? 81 : 82;
        QTest::addRow("%s 2.18.0", v) << vehicle << code << 18 << true;
        QTest::addRow("%s 2.19.0", v) << vehicle << code << 19 << false;
        QTest::addRow("%s family 7, 2.18.0", v) << vehicle << family7 << 18 << false;
    }
}

// Fast tracking on boards that have it: group, batch item, and a file
// lacking it reported; elsewhere none of them, while both file forms still
// carry the block.
void TestFollowFlightPage::fastTrackingGate()
{
    QFETCH(int, vehicle);
    QFETCH(int, deviceCode);
    QFETCH(int, minor);
    QFETCH(bool, fast);
    FirmwareKept kept;
    Rig rig(vehicle);
    rig.announce(deviceCode, 2, minor, 0);
    QCOMPARE(rig.w<QGroupBox>("gbpFwFastTrackCtrlParam")->isHidden(), !fast);
    QCOMPARE(rig.page.blockCount(true), fast ? 2 : 1);
    QCOMPARE(rig.page.blockCount(false), fast ? 2 : 1);
    rig.runBatch(true);

    for (bool json : {false, true}) {
        PageFile file(QStringLiteral("Parameter"));
        QVERIFY(file.write(rig.page, json));
        QVERIFY(json ? file.root.contains("FwFastTrackCtrlPara")
                     : !file.element.firstChildElement("FwFastTrackCtrlPara").isNull());
        if (json)
            file.root.remove("FwFastTrackCtrlPara");
        else
            file.element.removeChild(file.element.firstChildElement("FwFastTrackCtrlPara"));
        Rig fresh(vehicle, 7);
        fresh.announce(deviceCode, 2, minor, 0);
        fresh.page.clearSyncState();
        QCOMPARE(json ? fresh.page.importFromJsonReport(file.root, true)
                      : fresh.page.importFromXmlReport(file.element, true),
                 !fast);
        QCOMPARE(fresh.page.errorText, fast ? QStringLiteral("    MsgFwFastTrackCtrlPara\n") : QString());
        QCOMPARE(fresh.page.unit(Page::Track).kept, rig.page.unit(Page::Track).kept);
    }
}

void TestFollowFlightPage::charts_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<TelemetryBytes>("bytes");
    QTest::newRow("FW") << 2
        << TelemetryBytes{{62, i16Bytes(-35)}, {64, i16Bytes(125)}, {66, i16Bytes(45)}, {33, i16Bytes(61)},
                          {54, i16Bytes(-123)}, {81, QByteArray(1, char(255))}};
    QTest::newRow("QP") << 3
        << TelemetryBytes{{68, i16Bytes(-35)}, {70, i16Bytes(125)}, {72, i16Bytes(45)}, {33, i16Bytes(61)},
                          {54, i16Bytes(-123)}, {94, QByteArray(1, char(255))}};
}

// Each airframe's charts read its own record (the fixed wing's turn rate,
// roll target and yaw throttle at 33, 54 and 81); the other airframe's
// snapshot moves nothing.
void TestFollowFlightPage::charts()
{
    QFETCH(int, vehicle);
    QFETCH(TelemetryBytes, bytes);
    Rig rig(vehicle);
    DispatchedTelemetryData other = airframeSnapshot(vehicle, bytes, false);
    rig.page.onDispatchTelemetry(other);
    for (int c = 0; c < 3; ++c)
        QVERIFY(rig.page.chart(c)->chart()->series(1).isEmpty());

    DispatchedTelemetryData d = airframeSnapshot(vehicle, bytes);
    rig.page.onDispatchTelemetry(d);
    // Side distance, side speed, target turn rate; target and current turn
    // rate, target roll; the same rates and the yaw throttle, halved.
    const Values values = {{-3.5, 1.25, 4.5}, {4.5, 6.1, -12.3}, {4.5, 6.1, 127}};
    for (int c = 0; c < 3; ++c)
        compareSeries(rig.page.chart(c)->lastValues(), values.at(c), QStringLiteral("chart %1").arg(c + 1));
    QCOMPARE(rig.w<QLabel>("labFFOsc3VecValue")->text(),
             QStringLiteral(R"([<FONT COLOR="#FF0000">4.5</FONT>, <FONT COLOR="#00FF00">6.1</FONT>, <FONT COLOR="#0055FF">127</FONT>])"));
    QCOMPARE(rig.w<QLabel>("labFFOsc1VecValue")->text(),
             QStringLiteral(R"([<FONT COLOR="#FF0000">-3.5</FONT>, <FONT COLOR="#00FF00">1.25</FONT>, <FONT COLOR="#0055FF">4.5</FONT>])"));
}

void TestFollowFlightPage::simulatorRecordsMoveTheCharts_data()
{
    cycle_data();
}

// The simulator's records move every value the charts read.
void TestFollowFlightPage::simulatorRecordsMoveTheCharts()
{
    QFETCH(int, vehicle);
    Rig rig(vehicle);
    const QDateTime start(QDate(2024, 5, 17), QTime(9, 30), Qt::UTC);
    Values seen[2];
    for (int i = 0; i < 2; ++i) {
        const quint32 tick = i ? 107u : 0u;
        const QByteArray payload = SimTelemetry::encode(vehicle, SimTelemetry::sampleAt(vehicle, tick, start));
        DispatchedTelemetryData d = airframeSnapshot(vehicle, {{0, payload}});
        rig.page.onDispatchTelemetry(d);
        for (int c = 0; c < 3; ++c)
            seen[i] << rig.page.chart(c)->lastValues();
    }
    for (int c = 0; c < 3; ++c)
        for (int s = 0; s < 3; ++s)
            QVERIFY2(seen[0].at(c).at(s) != seen[1].at(c).at(s),
                     qPrintable(QStringLiteral("chart %1 series %2 stands at %3").arg(c + 1).arg(s + 1).arg(seen[0].at(c).at(s))));
}

QTEST_MAIN(TestFollowFlightPage)
#include "test_ovother2followflightform.moc"
