// The vertical velocity and throttle page against the simulated controller
// in-process: its two blocks on multirotors and quad-planes with their log
// lines and file field order, the rows the advanced feature governs, and the
// height readouts and throttle dial fed by the telemetry snapshot.

#include "mrpagecheck.h"
#include "mrheightform.h"

#include "acceleratorhudwidget.h"
#include "ovlivechart.h"
#include "ovlogger.h"
#include "ovstratelinstance.h"

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtTest/QtTest>

namespace {

using namespace apptest;
using Rig = PageRig<MRHeightForm>;

constexpr uint kVVel = 0x13;
constexpr uint kVVelThr = 0x12;

QStringList childNames(const QDomElement &e)
{
    QStringList out;
    for (QDomElement f = e.firstChildElement(); !f.isNull(); f = f.nextSiblingElement())
        out << f.tagName();
    return out;
}

} // namespace

class TestMrHeightForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void cycle_data();
    void cycle();
    void fieldOrderInTheFiles();
    void advancedRows_data();
    void advancedRows();
    void readoutsAndThrottleDial_data();
    void readoutsAndThrottleDial();
    void formTextsThenLanguageTexts();

private:
    QTemporaryDir m_logDir;
};

void TestMrHeightForm::initTestCase()
{
    QVERIFY(m_logDir.isValid());
    OVLogger::instance()->setFileName(m_logDir.path() + "/log/Opr/test_Opr.log");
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
    if (QTest::currentTestFailed())
        return;
    // Max climb speed at 24, max descent speed at 20 of block 0x13.
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_MaxLimitMRHeightVVelValue")->value(), 3.0);
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_MinLimitMRHeightVVelValue")->value(), 2.75);
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_KPDivThrdMRHeightVVelThrValue")->value(), 13.75);
}

void TestMrHeightForm::fieldOrderInTheFiles()
{
    Rig rig(1);
    QDomDocument doc;
    QDomElement e = doc.createElement("MRHeight");
    doc.appendChild(e);
    QVERIFY(rig.page.exportToXml(e, doc));
    QCOMPARE(childNames(e), (QStringList{"VVel", "VVelThr"}));
    QCOMPARE(childNames(e.firstChildElement("VVel")),
             (QStringList{"KP", "KD", "MaxLimit", "MinLimit", "KI", "KIThreshold", "IntegralLimit"}));
    QCOMPARE(childNames(e.firstChildElement("VVelThr")),
             (QStringList{"KP", "KD", "MaxThr", "MidThr", "MinThr", "MinErrKP", "KI", "KIThreshold",
                          "KILimit", "PropDivide"}));
    QJsonObject root;
    QVERIFY(rig.page.exportToJson(root));
    QCOMPARE(root.value("VVelThr").toObject().size(), 11);
    QVERIFY(root.value("VVel").toObject().value("MinLimit").isString());
}

void TestMrHeightForm::advancedRows_data()
{
    QTest::addColumn<bool>("advanced");
    QTest::newRow("advanced feature off") << false;
    QTest::newRow("advanced feature on") << true;
}

// The rows follow the switch; their fields travel either way.
void TestMrHeightForm::advancedRows()
{
    QFETCH(bool, advanced);
    OvStratelInstance::instance()->setAdvancedFeature(advanced);
    Rig rig(1);
    const QStringList rows = MRHeightForm::advancedRows();
    QCOMPARE(rows.size(), 32);
    for (const QString &name : rows) {
        QWidget *w = rig.page.findChild<QWidget *>(name);
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(w->isEnabled(), advanced);
        QVERIFY(!w->isHidden());
    }
    QVERIFY(rig.w<QDoubleSpinBox>("spinBox_KpMRHeightVVelThrValue")->isEnabled());

    QVERIFY(rig.link.sim.setBlock(kVVelThr, floatBlock(10, 1, 1)));
    rig.click("btn_MRHeightVVelThrDownload");
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_KPDivThrdMRHeightVVelThrValue")->value(), 10.0);
    QVERIFY(rig.link.sim.setBlock(kVVelThr, QByteArray(40, '\0')));
    rig.click("btn_MRHeightVVelThrUpload");
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.link.sim.block(kVVelThr), floatBlock(10, 1, 1));
}

void TestMrHeightForm::readoutsAndThrottleDial_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("throttle");
    QTest::addColumn<int>("shown"); // in the lower chart and its readout
    QTest::addColumn<double>("dial");
    QTest::newRow("MR, throttle 0") << 1 << 0 << 0 << 0.0;
    QTest::newRow("MR, throttle 200") << 1 << 200 << 100 << 100.0;
    QTest::newRow("MR, throttle 255: the dial stops at its scale") << 1 << 255 << 127 << 100.0;
    QTest::newRow("QP, throttle 255") << 3 << 255 << 127 << 100.0;
    QTest::newRow("QP, throttle 101") << 3 << 101 << 50 << 50.0;
}

void TestMrHeightForm::readoutsAndThrottleDial()
{
    QFETCH(int, vehicle);
    QFETCH(int, throttle);
    QFETCH(int, shown);
    QFETCH(double, dial);
    Rig rig(vehicle);
    AcceleratorHUDWidget *gauge = rig.page.throttleGauge();
    QVERIFY(gauge);
    QCOMPARE(gauge->value(), 0.0);
    QVERIFY(rig.page.findChild<QLayout *>("MrFcMeterWidgetLayout")->indexOf(gauge) >= 0);

    const bool qp = vehicle == 3;
    DispatchedTelemetryData d = snapshot(vehicle, {{23, i32(105250)},
                                                   {qp ? 66 : 62, i16(-35)},
                                                   {qp ? 74 : 70, i32(110000)},
                                                   {qp ? 98 : 87, u8(throttle)}});
    rig.page.onDispatchTelemetry(d);
    QCOMPARE(rig.w<QLabel>("label_TargetHeightValue")->text(), QStringLiteral("110"));
    QCOMPARE(rig.w<QLabel>("label_CurrentHeightValue")->text(), QStringLiteral("105.25"));
    QCOMPARE(rig.w<QLabel>("label_DiffHeightValue")->text(), QStringLiteral("-3.5"));
    QCOMPARE(rig.page.charts().at(1)->lastValues().at(2), double(shown));
    QVERIFY(rig.w<QLabel>("label_VelocityThrVecValue")->text().contains(
        QStringLiteral(">%1</FONT>]").arg(shown)));
    QCOMPARE(gauge->value(), dial);

    // A snapshot of the other airframe's record changes nothing.
    DispatchedTelemetryData other = snapshot(vehicle, {{qp ? 98 : 87, u8(20)}}, false);
    rig.page.onDispatchTelemetry(other);
    QCOMPARE(gauge->value(), dial);
    QCOMPARE(rig.w<QLabel>("label_TargetHeightValue")->text(), QStringLiteral("110"));
}

void TestMrHeightForm::formTextsThenLanguageTexts()
{
    Rig rig(1);
    QCOMPARE(rig.w<QLabel>("label_KdMRHeightVVelThr")->text(), QStringLiteral("LabDifferential"));
    QCOMPARE(rig.w<QLabel>("label_TargetVelocity")->text(), QStringLiteral("LabTargetVeloctiy"));
    QVERIFY(rig.w<QLabel>("label_LEPAnttenMRHeightVVelThrUnit")->text().isEmpty());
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
