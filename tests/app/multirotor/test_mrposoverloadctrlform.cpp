// The position overload page, which the multirotor tab leaves out, built by
// hand against the simulated controller in-process: its two blocks on
// multirotors and quad-planes with their log lines and files, JSON keys
// apart from the height overload page's in one document, the velocity
// errors worked out on the raw integers, and its texts.

#include "mrpagecheck.h"
#include "mrheightoverloadctrlform.h"
#include "mrposoverloadctrlform.h"

#include "ovlivechart.h"
#include "ovlogger.h"

#include <QtWidgets/QLabel>
#include <QtTest/QtTest>

namespace {

using namespace apptest;
using Rig = PageRig<MRPosOverLoadCtrlForm>;

// Tests MRPosOverLoadCtrlForm through a PageRig for vehicle codes 1 and 3, building the page
// directly. kAlg and kPara are its two blocks. cycle checks their log lines, the XML element and
// the field order. jsonKeysApartFromTheHeightPage writes this page and MRHeightOverLoadCtrlForm
// into one JSON object and reads each back into fresh pages. velocityErrors feeds one snapshot,
// checks the north and east readouts and the charted errors, and then shows that an extended
// record adds no point.
constexpr uint kAlg = 0x1C0;
constexpr uint kPara = 0x1C1;

} // namespace

class TestMrPosOverLoadCtrlForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void cycle_data();
    void cycle();
    void jsonKeysApartFromTheHeightPage();
    void velocityErrors_data();
    void velocityErrors();
    void formTextsThenLanguageTexts();

private:
    SuiteFixture m_suite;
};

void TestMrPosOverLoadCtrlForm::initTestCase()
{
    QVERIFY(m_suite.start());
    registerDispatchedTelemetryData();
}

void TestMrPosOverLoadCtrlForm::cycle_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::newRow("MR") << 1;
    QTest::newRow("QP") << 3;
}

void TestMrPosOverLoadCtrlForm::cycle()
{
    QFETCH(int, vehicle);
    Rig rig(vehicle);
    MrCycle c;
    // The algorithm block is one byte; the 24-byte parameter block holds six floats, the size
    // floatBlock(6, ...) fills below.
    c.items = {{kAlg, 1}, {kPara, 24}};
    c.downloadLines = QStringList{
        "Download Overload control algorithm parameter in MR Position[Batch]",
        "Successful to download algorithm of overload control in MR POSition[Batch]",
        "Download Overload control parameter in MR Position[Batch]",
        "Successful to download MR Overload control parameter in MR POSition[Batch]"};
    c.uploadLines = QStringList{
        "Upload Overload control algorithm parameterin MR Position[Permit][Batch]",
        "Successful to upload Overload control algorithm parameter in MR Position[Batch]",
        "Upload Overload control parameter in MR Position[Permit][Batch]",
        "Successful to upload Overload control parameter in MR Postion[Batch]"};
    c.xmlElement = "MRPositionOverload";
    checkCycle(rig, c);
    if (QTest::currentTestFailed())
        return;
    // After the cycle, executing at index 2, one past the last of the two blocks, returns false.
    QCOMPARE(rig.page.execute(true, 2), false);
    PageFiles files(rig.page, "MRPositionOverload");
    QCOMPARE(childNames(files.xml.firstChildElement("OLCPara")), (QStringList{"Forward", "KPVelAcc", "AcceleterLimit", "KpAccAtt", "KIAccAtt", "AttitudeLimit"}));
}

// Both overload pages in one flat JSON document, the height page first as
// the tab writes them: each reads back its own blocks.
void TestMrPosOverLoadCtrlForm::jsonKeysApartFromTheHeightPage()
{
    Rig position(1);
    PageRig<MRHeightOverLoadCtrlForm> height(1);
    QVERIFY(position.link.sim.setBlock(kAlg, u8(1)));
    // The two pages get different values, 2.5 in the six floats here and 7.0 in the height page's
    // 32-byte block, so any import that crossed pages would show in the kept bytes.
    QVERIFY(position.link.sim.setBlock(kPara, floatBlock(6, 2.5f)));
    QVERIFY(height.link.sim.setBlock(0x1D, u8(0)));
    QVERIFY(height.link.sim.setBlock(0x1C, floatBlock(8, 7.0f)));
    position.runBatch(true);
    height.runBatch(true);

    QJsonObject root;
    QVERIFY(height.page.exportToJson(root));
    QVERIFY(position.page.exportToJson(root));
    // The keys are sorted by QJsonObject. The MRPos prefix keeps this page's blocks apart from the
    // height page's OLCAlg and OLCPara in the same object.
    QCOMPARE(root.keys(), (QStringList{"MRPosOLCAlg", "MRPosOLCPara", "OLCAlg", "OLCPara"}));
    Rig freshPosition(1);
    PageRig<MRHeightOverLoadCtrlForm> freshHeight(1);
    // Each fresh page imports the whole shared object and has to take only its own keys, which the
    // kept bytes below confirm.
    QVERIFY2(freshPosition.page.importFromJson(root), qPrintable(freshPosition.page.errorText));
    QVERIFY2(freshHeight.page.importFromJson(root), qPrintable(freshHeight.page.errorText));
    QCOMPARE(freshPosition.page.unit(MRPosOverLoadCtrlForm::OLCAlg).kept, u8(1));
    QCOMPARE(freshPosition.page.unit(MRPosOverLoadCtrlForm::OLCPara).kept, floatBlock(6, 2.5f));
    QCOMPARE(freshHeight.page.unit(MRHeightOverLoadCtrlForm::OLCAlg).kept, u8(0));
    QCOMPARE(freshHeight.page.unit(MRHeightOverLoadCtrlForm::OLCPara).kept, floatBlock(8, 7.0f));
}

void TestMrPosOverLoadCtrlForm::velocityErrors_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QString>("north");
    QTest::addColumn<QString>("east");
    // North: velocity 150, target 250; east: velocity -25, target 35.
    // A multirotor shows the error with one digit.
    QTest::newRow("MR") << 1 << readoutOf("1.0", "2.50", "1.50") << readoutOf("0.6", "0.35", "-0.25");
    QTest::newRow("QP") << 3 << readoutOf("1.00", "2.50", "1.50") << readoutOf("0.60", "0.35", "-0.25");
}

void TestMrPosOverLoadCtrlForm::velocityErrors()
{
    QFETCH(int, vehicle);
    QFETCH(QString, north);
    QFETCH(QString, east);
    Rig rig(vehicle);
    // The target velocities sit at 80 on a quad-plane and at 74 on a multirotor, each followed by
    // the east target two bytes on.
    const int target = vehicle == 3 ? 80 : 74;
    // Where the other airframe keeps its targets, numbers that must not show.
    const int decoy = vehicle == 3 ? 74 : 80;
    DispatchedTelemetryData d = snapshot(vehicle, {{27, i16(150)}, {29, i16(-25)}, {target, i16(250)},
                                                   {target + 2, i16(35)}, {decoy, i16(-999)},
                                                   {decoy + 2, i16(-999)}});
    rig.page.onDispatchTelemetry(d);
    QCOMPARE(rig.w<QLabel>("label_NorthBoundErrVelVecValue")->text(), north);
    QCOMPARE(rig.w<QLabel>("label_EastBoundErrVelValue")->text(), east);
    const double errors[] = {1.0, 0.6};
    for (int k = 0; k < 2; ++k) {
        const QVector<double> &charted = rig.page.charts().at(k)->chart()->series(1);
        QCOMPARE(charted.size(), 1);
        // A tolerance of 1e-12 holds because the difference is taken on the raw integers before
        // scaling, giving the same doubles as 1.0 and 0.6.
        QVERIFY(qAbs(charted.first() - errors[k]) < 1e-12);
    }

    // The extended record is not drawn.
    DispatchedTelemetryData extended = d;
    // The bytes are the same but the source is the vehicle's extended record, and the point count
    // stays at 1 after it.
    extended.source = vehicle == 3 ? DispatchedTelemetryData::QPExtended : DispatchedTelemetryData::MRExtended;
    rig.page.onDispatchTelemetry(extended);
    QCOMPARE(rig.page.charts().at(0)->chart()->series(1).size(), 1);
}

void TestMrPosOverLoadCtrlForm::formTextsThenLanguageTexts()
{
    Rig rig(1);
    // Before retranslate the unit labels hold the form's own keys; retranslate replaces both with
    // different language keys.
    QCOMPARE(rig.w<QLabel>("label_KpVelAccOLCUnit")->text(), QStringLiteral("LabMeterPserSecTWOPerMeterPerSec"));
    QCOMPARE(rig.w<QLabel>("label_KpAccAttOLCUnit")->text(), QStringLiteral("LabDeghPerMeterPerSecTWO"));
    rig.page.retranslate();
    QCOMPARE(rig.w<QLabel>("label_KpVelAccOLCUnit")->text(), QStringLiteral("LabMeterPerSecTWOPerMeterPerSec"));
    QCOMPARE(rig.w<QLabel>("label_KpAccAttOLCUnit")->text(), QStringLiteral("LabDegPerMeterPerSecTWO"));
    QCOMPARE(rig.w<QLabel>("label_AccLimitOLCRange")->text(), QStringLiteral("0~99.99"));
}

QTEST_MAIN(TestMrPosOverLoadCtrlForm)
#include "test_mrposoverloadctrlform.moc"
