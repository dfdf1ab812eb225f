// The vertical velocity and throttle page against the simulated controller
// in-process: its two blocks on multirotors and quad-planes with their log
// lines and file field order, the rows the advanced feature governs, and its
// texts (its charts, readouts and dial: test_mrcontrolcharts).

#include "mrpagecheck.h"
#include "mrheightform.h"

#include "ovlogger.h"
#include "ovstratelinstance.h"

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtTest/QtTest>

namespace {

using namespace apptest;
using Rig = PageRig<MRHeightForm>;

// Drives MRHeightForm through a PageRig against the simulated controller for vehicle codes 1 and
// 3, which the rows name MR and QP. kVVel and kVVelThr are the two block numbers the page moves.
// checkCycle takes them with their byte counts, the expected download and upload log lines and the
// XML element name, and the test then reads the loaded values from the spin boxes. Other slots
// export the page to XML and JSON to pin its field order, switch the advanced feature to check the
// rows it governs, and compare label texts before and after retranslate.
constexpr uint kVVel = 0x13;
constexpr uint kVVelThr = 0x12;

} // namespace

class TestMrHeightForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // cleanup runs after every slot, so a row that turned the advanced feature on cannot carry
    // into the next test through the shared OvStratelInstance singleton.
    void cleanup();

    void cycle_data();
    void cycle();
    void fieldOrderInTheFiles();
    void advancedRows_data();
    void advancedRows();
    void formTextsThenLanguageTexts();

private:
    SuiteFixture m_suite;
};

void TestMrHeightForm::initTestCase()
{
    QVERIFY(m_suite.start());
}

void TestMrHeightForm::cleanup()
{
    OvStratelInstance::instance()->setAdvancedFeature(false);
}

void TestMrHeightForm::cycle_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::newRow("MR") << 1;
    QTest::newRow("QP") << 3;
}

void TestMrHeightForm::cycle()
{
    QFETCH(int, vehicle);
    Rig rig(vehicle);
    MrCycle c;
    // Each pair is a block number and its size in bytes: 28 for the vertical velocity block and 40
    // for the velocity-to-throttle block, listed in the same order as the log lines below.
    c.items = {{kVVel, 28}, {kVVelThr, 40}};
    c.downloadLines = QStringList{
        "Download Height&Vertical Speed parameter in MR Height[Batch]",
        "Successful to download Height&Vertical Speed parameter in MR height[Batch]",
        "Download Vertical Speed&Throttle parameter in MR Height[Batch]",
        "Successful to download Vertical Speed&Throttle parameter in MR height[Batch]"};
    c.uploadLines = QStringList{
        "Upload Height&Vertical Speed parameter in MR Height[Permit][Batch]",
        "Successful to upload Height&Vertical Speed parameter in MR height[Batch]",
        "Upload Vertical Speed&Throttle parameter in MR Height[Permit][Batch]",
        "Successful to upload Vertical Speed&Throttle parameter in MR height[Batch]"};
    c.xmlElement = "MRHeight";
    checkCycle(rig, c);
    // Stops at the first failed cycle instead of comparing widgets the cycle may not have filled.
    if (QTest::currentTestFailed())
        return;
    // Max climb speed at 24, max descent speed at 20 of block 0x13.
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_MaxLimitMRHeightVVelValue")->value(), 3.0);
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_MinLimitMRHeightVVelValue")->value(), 2.75);
    // This value comes from block 0x12, the second block of the batch.
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_KPDivThrdMRHeightVVelThrValue")->value(), 13.75);
}

void TestMrHeightForm::fieldOrderInTheFiles()
{
    Rig rig(1);
    QDomDocument doc;
    QDomElement e = doc.createElement("MRHeight");
    doc.appendChild(e);
    QVERIFY(rig.page.exportToXml(e, doc));
    // Pins the order the writer emits: the block VVel and then VVelThr, and inside each block the
    // fields in the listed order.
    QCOMPARE(childNames(e), (QStringList{"VVel", "VVelThr"}));
    QCOMPARE(childNames(e.firstChildElement("VVel")),
             (QStringList{"KP", "KD", "MaxLimit", "MinLimit", "KI", "KIThreshold", "IntegralLimit"}));
    QCOMPARE(childNames(e.firstChildElement("VVelThr")),
             (QStringList{"KP", "KD", "MaxThr", "MidThr", "MinThr", "MinErrKP", "KI", "KIThreshold",
                          "KILimit", "PropDivide"}));
    QJsonObject root;
    QVERIFY(rig.page.exportToJson(root));
    // The JSON VVelThr object has 11 members, one more than the ten XML fields, and MinLimit is
    // written as a JSON string rather than a number.
    QCOMPARE(root.value("VVelThr").toObject().size(), 11);
    QVERIFY(root.value("VVel").toObject().value("MinLimit").isString());
}

void TestMrHeightForm::advancedRows_data()
{
    QTest::addColumn<bool>("advanced");
    QTest::newRow("advanced feature off") << false;
    QTest::newRow("advanced feature on") << true;
}

void TestMrHeightForm::advancedRows()
{
    QFETCH(bool, advanced);
    // The flag is set before the Rig is built, so the page is created under the row's setting.
    OvStratelInstance::instance()->setAdvancedFeature(advanced);
    Rig rig(1);
    // The count of 32 is checked in both rows. checkSwitchedRows then takes these rows with the KP
    // spin box of the VVelThr block.
    QCOMPARE(MRHeightForm::advancedRows().size(), 32);
    checkSwitchedRows(rig, advanced, MRHeightForm::advancedRows(), "spinBox_KpMRHeightVVelThrValue",
                      MRHeightForm::VVelThr);
}

void TestMrHeightForm::formTextsThenLanguageTexts()
{
    Rig rig(1);
    QCOMPARE(rig.w<QLabel>("label_KdMRHeightVVelThr")->text(), QStringLiteral("LabDifferential"));
    QCOMPARE(rig.w<QLabel>("label_TargetVelocity")->text(), QStringLiteral("LabTargetVeloctiy"));
    QVERIFY(rig.w<QLabel>("label_LEPAnttenMRHeightVVelThrUnit")->text().isEmpty());
    // Before this call the labels keep the form's own keys. Afterwards the VVelThr KD row shows
    // the descending feed-forward text, and the unit label that was empty is filled.
    rig.page.retranslate();
    QCOMPARE(rig.w<QLabel>("label_KdMRHeightVVelThr")->text(), QStringLiteral("LabDescendingFeedForward"));
    QCOMPARE(rig.w<QLabel>("label_KpMRHeightVVelThrlUnit")->text(), QStringLiteral("LabPercentPerMeterPerSec"));
    QCOMPARE(rig.w<QLabel>("label_LEPAnttenMRHeightVVelThr")->text(), QStringLiteral("LabAscentFeedForward"));
    QCOMPARE(rig.w<QLabel>("label_LEPAnttenMRHeightVVelThrUnit")->text(),
             QStringLiteral("LabPercentPerTwoMeterPerSec"));
    QCOMPARE(rig.w<QLabel>("label_TargetVelocity")->text(), QStringLiteral("LabTargetVelocity"));
    QCOMPARE(rig.w<QLabel>("label_KpMRHeightVVelRange")->text(), QStringLiteral("0~99.99"));
}

QTEST_MAIN(TestMrHeightForm)
#include "test_mrheightform.moc"
