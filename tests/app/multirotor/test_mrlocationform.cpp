// The horizontal velocity page against the simulated controller in-process:
// its three blocks on multirotors and quad-planes with their batch order,
// log lines and file names, the rows the advanced feature governs, and the
// north and east position errors worked out from the telemetry snapshot.

#include "mrpagecheck.h"
#include "mrlocationform.h"

#include "ovlivechart.h"
#include "ovlogger.h"
#include "ovstratelinstance.h"

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtTest/QtTest>

namespace {

using namespace apptest;
using Rig = PageRig<MRLocationForm>;
using Bytes = QVector<QPair<int, QByteArray>>;

} // namespace

// Tests MRLocationForm through a PageRig against the simulated controller for vehicle codes 1 and
// 3, the rows' MR and QP. cycle moves blocks 0x14, 0x15 and 0x1C2 in that order and checks the log
// lines and the loaded spin box values. fileNamesAndOrder pins the XML and JSON names, and
// advancedRows checks the rows the advanced feature switches. positionErrors feeds
// DispatchedTelemetryData snapshots to onDispatchTelemetry and compares the north and east
// readouts with the second series of the page's two charts. cleanup turns the advanced feature off
// after each slot, because the flag lives in the OvStratelInstance singleton.
class TestMrLocationForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void cycle_data();
    void cycle();
    void fileNamesAndOrder();
    void advancedRows_data();
    void advancedRows();
    void positionErrors_data();
    void positionErrors();
    void formTextsThenLanguageTexts();

private:
    SuiteFixture m_suite;
};

void TestMrLocationForm::initTestCase()
{
    QVERIFY(m_suite.start());
    // Runs once, before any slot hands DispatchedTelemetryData to the page.
    registerDispatchedTelemetryData();
}

void TestMrLocationForm::cleanup()
{
    OvStratelInstance::instance()->setAdvancedFeature(false);
}

void TestMrLocationForm::cycle_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::newRow("MR") << 1;
    QTest::newRow("QP") << 3;
}

// The batch moves the velocity-to-attitude loop first; the log lines of
// 0x14 and the results of 0x1C2 say "Height" as the station always wrote.
void TestMrLocationForm::cycle()
{
    QFETCH(int, vehicle);
    Rig rig(vehicle);
    MrCycle c;
    // The blocks are 28, 12 and 12 bytes. The start lines for 0x1C2 read "Velocity&Attitude Ex"
    // and its success lines read "Height&Velocity Ex", as the test expects.
    c.items = {{0x14, 28}, {0x15, 12}, {0x1C2, 12}};
    c.downloadLines = QStringList{
        "Download Height&Velocity parameter in MR Location[Batch]",
        "Successful to download Height&Velocity parameter in MR Location[Batch]",
        "Download Location&Velocity parameter in MR Location[Batch]",
        "Successful to download Location&Velocity parameter in MR Location[Batch]",
        "Download Velocity&Attitude Ex parameter in MR Location[Batch]",
        "Successful to download Height&Velocity Ex parameter in MR Location[Batch]"};
    c.uploadLines = QStringList{
        "Upload Height&Velocity parameter in MR Location[Permit][Batch]",
        "Successful to upload Height&Velocity parameter in MR Location[Batch]",
        "Upload Location&Velocity parameter in MR Location[Permit][Batch]",
        "Successful to upload Location&Velocity parameter in MR Location[Batch]",
        "Upload Velocity&Attitude Ex parameter in MR Location[Permit][Batch]",
        "Successful to upload Height&Velocity Ex parameter in MR Location[Batch]"};
    c.xmlElement = "MRLocation";
    // filed pairs 0x1C2 with 4, and for that block the files carry a single field, AccLimit.
    c.filed = {{0x1C2, 4}};
    checkCycle(rig, c);
    if (QTest::currentTestFailed())
        return;
    // Kd at 20, feed-forward at 24 of block 0x14 (floats 11.5 + 0.25 k).
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_KdMRHVelAttrCtrlValue")->value(), 12.75);
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_FFMRHVelAttrCtrlValue")->value(), 13.0);
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_KIThrdMRHVelAttrCtrlValue")->value(), 12.0);
}

// The files list the fields apart from their byte order; JSON names the
// feed-forward "FF"; the unshown words of 0x1C2 stay out of the files.
void TestMrLocationForm::fileNamesAndOrder()
{
    Rig rig(1);
    PageFiles files(rig.page, "MRLocation");
    QCOMPARE(childNames(files.xml), (QStringList{"LocationVelocity", "LocationAttitude", "MRHorVelocityAttitudeEx"}));
    QCOMPARE(childNames(files.xml.firstChildElement("LocationVelocity")), (QStringList{"KP", "KD", "Limit"}));
    QCOMPARE(childNames(files.xml.firstChildElement("LocationAttitude")),
             (QStringList{"KP", "KD", "Limit", "FeedForword", "KI", "KIOpenLimit", "KILimit"}));
    QCOMPARE(childNames(files.xml.firstChildElement("MRHorVelocityAttitudeEx")), QStringList{"AccLimit"});
    // QJsonObject::keys returns its keys sorted, so this list is alphabetical and says nothing
    // about write order. The JSON block names also differ from the XML ones.
    QCOMPARE(files.json.keys(), (QStringList{"MRHorVelocityAttitudeEx", "MRLocationVel", "MRLocationVelAttr"}));
    const QJsonObject attitude = files.json.value("MRLocationVelAttr").toObject();
    // The field written to XML as FeedForword appears in JSON only as FF.
    QVERIFY(attitude.contains("FF") && !attitude.contains("FeedForword"));
    // In JSON the extended block carries VerNo alongside AccLimit, which its XML element does not
    // list.
    QCOMPARE(files.json.value("MRHorVelocityAttitudeEx").toObject().keys(), (QStringList{"AccLimit", "VerNo"}));
}

void TestMrLocationForm::advancedRows_data()
{
    QTest::addColumn<bool>("advanced");
    QTest::newRow("advanced feature off") << false;
    QTest::newRow("advanced feature on") << true;
}

void TestMrLocationForm::advancedRows()
{
    QFETCH(bool, advanced);
    OvStratelInstance::instance()->setAdvancedFeature(advanced);
    Rig rig(1);
    // The 20 rows are checked against the LocationAttitude block through its Kd spin box.
    QCOMPARE(MRLocationForm::advancedRows().size(), 20);
    checkSwitchedRows(rig, advanced, MRLocationForm::advancedRows(), "spinBox_KdMRHVelAttrCtrlValue",
                      MRLocationForm::LocationAttitude);
}

void TestMrLocationForm::positionErrors_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<Bytes>("bytes");
    QTest::addColumn<QString>("north");
    QTest::addColumn<QString>("east");
    QTest::addColumn<double>("northMetres"); // charted; 0 where there is none
    QTest::addColumn<double>("eastMetres");

    // 1e-4 degree north of 45 degrees: 11.1 m; 1e-4 degree of longitude at
    // 60 degrees: 5.6 m. Velocities north 1.50 (target 2.50), east -0.20
    // (target 0.35).
    const int mrTarget = DispatchedTelemetryData::MRHighRateSize;
    const int qpTarget = DispatchedTelemetryData::QPHighRateSize;
    // For the multirotor, the target position sits past the high-rate record size, at +2 and +6.
    // Velocities are at 27 and 29 in hundredths (150 shows as 1.50), and the targets are at 74 and
    // 76.
    QTest::newRow("MR, target north") << 1
        << Bytes{{15, i32(450000000)}, {19, i32(100000000)}, {mrTarget + 2, i32(450001000)},
                 {mrTarget + 6, i32(100000000)}, {27, i16(150)}, {29, i16(-20)}, {74, i16(250)}, {76, i16(35)}}
        << readoutOf("11.1", "2.50", "1.50") << readoutOf("0.0", "0.35", "-0.20") << 11.1195 << 0.0;
    QTest::newRow("QP, target west") << 3
        << Bytes{{15, i32(600000000)}, {19, i32(-1200000000)}, {qpTarget + 2, i32(600000000)},
                 {qpTarget + 6, i32(-1200001000)}, {27, i16(150)}, {29, i16(-20)}, {80, i16(250)}, {82, i16(35)},
                 {74, i16(999)}}
        << readoutOf("0.0", "2.50", "1.50") << readoutOf("5.6", "0.35", "-0.20") << 0.0 << 5.5597;
    QTest::newRow("MR, no target received yet") << 1
        << Bytes{{15, i32(450000000)}, {19, i32(100000000)}, {27, i16(150)}, {74, i16(250)}}
        << readoutOf("--", "2.50", "1.50") << readoutOf("--", "0.00", "0.00") << 0.0 << 0.0;
    QTest::newRow("QP, target latitude past the pole") << 3
        << Bytes{{15, i32(600000000)}, {19, i32(100000000)}, {qpTarget + 2, i32(900000000)},
                 {qpTarget + 6, i32(100001000)}}
        << readoutOf("--", "0.00", "0.00") << readoutOf("5.6", "0.00", "0.00") << 0.0 << 5.5597;
}

void TestMrLocationForm::positionErrors()
{
    QFETCH(int, vehicle);
    QFETCH(Bytes, bytes);
    QFETCH(QString, north);
    QFETCH(QString, east);
    QFETCH(double, northMetres);
    QFETCH(double, eastMetres);
    Rig rig(vehicle);
    const QVector<OvLiveChart *> &charts = rig.page.charts();
    QCOMPARE(charts.size(), 2);

    // The other airframe's record draws nothing.
    DispatchedTelemetryData other = snapshot(vehicle, bytes, false);
    // A snapshot built with false belongs to the other airframe, so the north chart's series 1
    // stays empty after it.
    rig.page.onDispatchTelemetry(other);
    QVERIFY(charts.at(0)->chart()->series(1).isEmpty());

    DispatchedTelemetryData d = snapshot(vehicle, bytes);
    rig.page.onDispatchTelemetry(d);
    QCOMPARE(rig.w<QLabel>("label_NorthBoundErrVelVecValue")->text(), north);
    QCOMPARE(rig.w<QLabel>("label_EastBoundErrVelValue")->text(), east);
    const double metres[] = {northMetres, eastMetres};
    for (int k = 0; k < 2; ++k) {
        const QVector<double> &chart = charts.at(k)->chart()->series(1);
        // Exactly one point per chart, so the other airframe's record added nothing.
        QCOMPARE(chart.size(), 1);
        // Metres come from floating-point trigonometry, so they are compared within 1e-3, and a
        // failure prints the value with ten digits.
        QVERIFY2(qAbs(chart.first() - metres[k]) < 1e-3, qPrintable(QString::number(chart.first(), 'g', 10)));
    }
}

void TestMrLocationForm::formTextsThenLanguageTexts()
{
    Rig rig(1);
    QCOMPARE(rig.w<QLabel>("label_KdMRHVelAttrCtrl")->text(), QStringLiteral("LabDifferential"));
    rig.page.retranslate();
    // After retranslate the attitude loop's Kd label takes a different key from the velocity
    // loop's, which stays LabDifferential.
    QCOMPARE(rig.w<QLabel>("label_KdMRHVelAttrCtrl")->text(), QStringLiteral("LabDifferentianal"));
    QCOMPARE(rig.w<QLabel>("label_KdMRHVelCtrl")->text(), QStringLiteral("LabDifferential"));
    QCOMPARE(rig.w<QLabel>("label_KdMRHVelAttrCtrlRange")->text(), QStringLiteral("0~99.99"));
}

QTEST_MAIN(TestMrLocationForm)
#include "test_mrlocationform.moc"
