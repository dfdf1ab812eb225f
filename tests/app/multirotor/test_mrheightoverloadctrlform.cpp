// The height overload page against the simulated controller in-process: its
// blocks on multirotors and quad-planes with their log lines and file field
// order, the airline control offered from firmware 2.19 on multirotors only
// (group, batch, files), and the texts of each vehicle (its charts, readouts
// and dial: test_mrcontrolcharts).

#include "mrpagecheck.h"
#include "mrheightoverloadctrlform.h"

#include "ovlogger.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtTest/QtTest>

namespace {

using namespace apptest;
using Rig = PageRig<MRHeightOverLoadCtrlForm>;

// Drives MRHeightOverLoadCtrlForm for vehicle codes 1 and 3 against the simulated controller. kAlg
// and kPara are moved in every case. kAirline joins them only when both the announced firmware
// version and the vehicle allow it; announce passes that version through the rig as the device
// code plus major, minor and patch numbers. The slots check the full cycle with its log lines and
// files, the gate across versions, that the airline block is imported only from the top level of a
// JSON document, and the texts each vehicle gets after retranslate.
constexpr uint kAlg = 0x1D;
constexpr uint kPara = 0x1C;
constexpr uint kAirline = 0x1D1;

// The connected controller's version, as the container hands it to the page.
void announce(Rig &rig, const QVector<int> &version)
{
    // QVector::value returns 0 for a missing index, so a short vector announces zeros for its
    // absent parts instead of reading out of range.
    rig.announce(rig.link.sim.deviceCode(), version.value(0), version.value(1), version.value(2));
}

} // namespace

class TestMrHeightOverLoadCtrlForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void cycle_data();
    void cycle();
    void airlineControlGate_data();
    void airlineControlGate();
    void airlineControlOnlyAtTheTopOfJson();
    void textsOfEachVehicle_data();
    void textsOfEachVehicle();

private:
    SuiteFixture m_suite;
};

void TestMrHeightOverLoadCtrlForm::initTestCase()
{
    QVERIFY(m_suite.start());
    registerDispatchedTelemetryData();
}

void TestMrHeightOverLoadCtrlForm::cycle_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<bool>("airline");
    // Both rows announce 2.19.0, but only the multirotor row expects the airline block, so the QP
    // row shows that the gate also depends on the vehicle.
    QTest::newRow("MR, firmware 2.19.0") << 1 << true;
    QTest::newRow("QP, firmware 2.19.0") << 3 << false;
}

void TestMrHeightOverLoadCtrlForm::cycle()
{
    QFETCH(int, vehicle);
    QFETCH(bool, airline);
    Rig rig(vehicle);
    announce(rig, {2, 19, 0});
    MrCycle c;
    // The algorithm block is one byte and the parameter block 32 bytes.
    c.items = {{kAlg, 1}, {kPara, 32}};
    c.downloadLines = QStringList{
        "Download Overload control algorithm parameter in MR Height[Batch]",
        "Successful to download algorithm of overload control in MR height[Batch]",
        "Download Overload control parameter in MR Height[Batch]",
        "Successful to download MR Overload control parameter in MR height[Batch]"};
    c.uploadLines = QStringList{
        "Upload Overload control algorithm parameterin MR Height[Permit][Batch]",
        "Successful to upload overload control algorithm parameter in MR height[Batch]",
        "Upload Overload control parameter in MR Height[Permit][Batch]",
        "Successful to upload Overload control parameter in MR height[Batch]"};
    if (airline) {
        // The 20-byte airline block goes after the two others, and its log lines close each list,
        // so it is expected last in the batch.
        c.items << qMakePair(kAirline, 20);
        c.downloadLines << "Download Airline control parameter in MR Height[Batch]"
                        << "Successful to download MR Airline control parameter in MR height[Batch]";
        c.uploadLines << "Upload Airline control parameter in MR Height[Permit][Batch]"
                      << "Successful to upload Airline control parameter in MR height[Batch]";
    }
    c.xmlElement = "MRHeightOverload";
    c.filed = {{kAirline, 9}};
    checkCycle(rig, c);
    if (QTest::currentTestFailed())
        return;
    // Overload control chosen; max down acceleration at 4, max up at 8.
    QCOMPARE(rig.w<QComboBox>("cmb_OLCAlgValue")->currentIndex(), 1);
    // These values fit the 11.5 + 0.25 k fill named in the location test, where k is the float
    // index. Byte 4 is k = 1 (11.75), byte 8 is k = 2 (12.0), and 13.25 is k = 7 at byte 28, the
    // last float of the 32-byte block.
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_MaxDownAccOLCValue")->value(), 11.75);
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_MaxUpAccOLCValue")->value(), 12.0);
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_ThrLPFLimitOLCValue")->value(), 13.25);

    // The files name the loop's fields apart from their byte order.
    PageFiles files(rig.page, "MRHeightOverload");
    QCOMPARE(childNames(files.xml.firstChildElement("OLCPara")),
             (QStringList{"KPVelAcc", "KPAccThr", "MaxDownAcc", "MaxUpAcc", "KIAccThr", "MinThr", "MaxThr",
                          "ThrLowPassedFilterLimit"}));
    // JSON stores the chosen algorithm as the string "1", which matches combo index 1 above.
    QCOMPARE(files.json.value("OLCAlg").toObject().value("Alg").toString(), QStringLiteral("1"));
    if (airline)
        QCOMPARE(childNames(files.xml.firstChildElement("MrAirlineCtrl")),
                 (QStringList{"TarVelLimitDown", "TarVelLimitUp", "YawYokeCtrl"}));
}

void TestMrHeightOverLoadCtrlForm::airlineControlGate_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QVector<int>>("version"); // empty: not read yet
    QTest::addColumn<bool>("offered");
    // The rows with an empty version never call announce, so the group keeps its initial state.
    // 2.18.9 is one step under the threshold. 1.20.0 has a higher minor number but a lower major
    // one, so it shows the major number decides first. QP is refused even at 2.19.0.
    QTest::newRow("MR, version not read") << 1 << QVector<int>{} << false;
    QTest::newRow("MR 2.18.9") << 1 << QVector<int>{2, 18, 9} << false;
    QTest::newRow("MR 2.19.0") << 1 << QVector<int>{2, 19, 0} << true;
    QTest::newRow("MR 3.0.0") << 1 << QVector<int>{3, 0, 0} << true;
    QTest::newRow("MR 1.20.0") << 1 << QVector<int>{1, 20, 0} << false;
    QTest::newRow("QP 2.19.0") << 3 << QVector<int>{2, 19, 0} << false;
}

// Decided again with every version the page is given: the group, the place
// of the algorithm group, the batch and the files.
void TestMrHeightOverLoadCtrlForm::airlineControlGate()
{
    QFETCH(int, vehicle);
    QFETCH(QVector<int>, version);
    QFETCH(bool, offered);
    Rig rig(vehicle);
    if (!version.isEmpty()) {
        // The opposite answer is announced first, so the page has to change its decision on the
        // second announce. A page that kept its first decision would fail every row.
        announce(rig, offered ? QVector<int>{2, 18, 9} : QVector<int>{2, 19, 0});
        announce(rig, version);
    }
    QCOMPARE(!rig.w<QGroupBox>("groupBox_MRAirlineCtrl")->isHidden(), offered);
    // The algorithm group's position changes from y 320 to y 456 depending on whether the airline
    // group is shown.
    QCOMPARE(rig.w<QGroupBox>("groupBox_MROLCAlgPara")->pos(), offered ? QPoint(10, 456) : QPoint(10, 320));
    const int items = offered ? 3 : 2;
    QCOMPARE(rig.page.blockCount(true), items);
    QCOMPARE(rig.page.blockCount(false), items);
    // Both directions count the same blocks. Executing at index items, one past the last block,
    // returns false and nothing reaches the link.
    QCOMPARE(rig.page.execute(true, items), false);
    QVERIFY(rig.link.sent.isEmpty());

    // A download of all reads the blocks offered, and the files carry them.
    if (offered)
        QVERIFY(rig.link.sim.setBlock(kAirline, cycleBytes(20, -1.5f, 9)));
    rig.runBatch(true);
    // Every counted block finishes and none fails, so the length of the batch follows the gate.
    QCOMPARE(rig.tasks.done.size(), items);
    QVERIFY(rig.tasks.failed.isEmpty());
    PageFiles files(rig.page, "MRHeightOverload");
    const QStringList blocks = offered ? QStringList{"OLCAlg", "OLCPara", "MrAirlineCtrl"}
                                       : QStringList{"OLCAlg", "OLCPara"};
    // Only the blocks that are offered appear in the XML and JSON files.
    QCOMPARE(childNames(files.xml), blocks);
    QCOMPARE(files.json.contains("MrAirlineCtrl"), offered);
    if (offered)
        QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_TarVelDownLimitValue")->value(), -1.5);
}

// The airline control is read from the document's own member only.
void TestMrHeightOverLoadCtrlForm::airlineControlOnlyAtTheTopOfJson()
{
    Rig source(1);
    announce(source, {2, 19, 0});
    source.runBatch(true);
    QCOMPARE(source.tasks.done.size(), 3);
    PageFiles files(source.page, "MRHeightOverload");
    QJsonObject nested;
    // The whole exported document is wrapped under "Inner", so none of its blocks sits at the top
    // level.
    nested.insert("Inner", files.json);

    Rig rig(1);
    announce(rig, {2, 19, 0});
    // Clearing before each import makes hasData reflect only that import.
    rig.page.clearSyncState();
    QVERIFY(!rig.page.importFromJson(nested));
    // The import fails and errorText names only the airline block, yet OLCPara still gets data
    // from the nested copy. Only the airline block has to be at the top level.
    QCOMPARE(rig.page.errorText, QStringLiteral("    MsgMrAirlineCtrlPara\n"));
    QVERIFY(rig.page.unit(MRHeightOverLoadCtrlForm::OLCPara).hasData);
    QVERIFY(!rig.page.unit(MRHeightOverLoadCtrlForm::MrAirlineCtrl).hasData);
    rig.page.clearSyncState();
    // The same members placed at the top level import without error and fill the airline block.
    QVERIFY2(rig.page.importFromJson(files.json), qPrintable(rig.page.errorText));
    QVERIFY(rig.page.unit(MRHeightOverLoadCtrlForm::MrAirlineCtrl).hasData);
}

void TestMrHeightOverLoadCtrlForm::textsOfEachVehicle_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QStringList>("legends"); // of the acceleration chart
    // After retranslate the three acceleration chart labels take different keys on a multirotor
    // and on a quad-plane.
    QTest::newRow("MR") << 1 << QStringList{"LabTargetACC", "LabCurrentACC", "LabThrottle"};
    QTest::newRow("QP") << 3 << QStringList{"LabDiffHeight", "LabCurrentVelocity", "LabTargetVeloctiy"};
}

void TestMrHeightOverLoadCtrlForm::textsOfEachVehicle()
{
    QFETCH(int, vehicle);
    QFETCH(QStringList, legends);
    Rig rig(vehicle);
    // These are the label widgets whose texts are compared, in order, with the row's legends once
    // retranslate has run.
    const char *names[] = {"label_TarAcc", "label_CurrentAcc", "label_Throttle2"};
    // The form's texts until the language is set, the combo items at once.
    QCOMPARE(rig.w<QLabel>("label_TarAcc")->text(), QStringLiteral("LabTargetACC"));
    QCOMPARE(rig.w<QLabel>("label_ThrLPFLimitOLC")->text(), QStringLiteral("LabThrLPFLimit"));
    // The combo items already hold their keys before retranslate, while the labels keep the form's
    // text until then.
    QCOMPARE(rig.w<QComboBox>("cmb_OLCAlgValue")->itemText(1), QStringLiteral("LitOLCAlg"));
    QCOMPARE(rig.w<QComboBox>("cmb_EnableYawCtrl")->itemText(1), QStringLiteral("LibEnable"));
    rig.page.retranslate();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(rig.w<QLabel>(names[i])->text(), legends.at(i));
    QCOMPARE(rig.w<QLabel>("label_ThrLPFLimitOLC")->text(), QStringLiteral("LabThrLowPassedFilterLimit"));
    QCOMPARE(rig.w<QLabel>("label_TarVelUpLimitUnit")->text(), QStringLiteral("m/s"));
    // Without its limits the downward limit stays below zero.
    QCOMPARE(rig.w<QLabel>("label_TarVelDownLimitRange")->text(), QStringLiteral("-5~0"));
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_TarVelDownLimitValue")->singleStep(), 0.1);
}

QTEST_MAIN(TestMrHeightOverLoadCtrlForm)
#include "test_mrheightoverloadctrlform.moc"
