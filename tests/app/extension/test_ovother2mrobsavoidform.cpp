// The obstacle-avoidance page of a multirotor against the in-process
// controller: its three blocks with their requests, log lines and refusal
// texts, and the firmware 2.19.20 gate (the omnidirectional minimum
// distance and the third mode) on both sides, in the editors and in both
// file forms.

#include "extensionpagecheck.h"
#include "ovother2mrobsavoidform.h"
#include "pagerig.h"
#include "pagetestsupport.h"

#include "krbytes.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtTest/QtTest>

namespace {

using namespace apptest;
using Page = OvOther2MrObsAvoidForm;

struct Rig : PageRig<Page>
{
    explicit Rig(quint32 seed = 1) : PageRig(1, 0, seed, QStringLiteral("Obs")) {}
    // The connected controller runs firmware 2.19.<patch>.
    void firmware(int patch) { announce(link.sim.deviceCode(), 2, 19, patch); }
};

// The controller's version as the process state holds it, back as it was.
struct FirmwareKept
{
    tVer version = OvStratelInstance::instance()->firmwareVersion();
    ~FirmwareKept() { OvStratelInstance::instance()->setFirmwareVersion(version); }
};

QStringList items(QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

float f32At(const QByteArray &b, int offset)
{
    return KrBytes::getF32(reinterpret_cast<const uchar *>(b.constData()) + offset);
}

void putF32(QByteArray &b, int offset, float v)
{
    KrBytes::putF32(reinterpret_cast<uchar *>(b.data()) + offset, v);
}

} // namespace

class TestObsAvoidPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void blocks_data();
    void blocks();
    void firmwareGate_data();
    void firmwareGate();
    void choiceSurvivesRefill();

private:
    SuiteFixture m_suite;
};

void TestObsAvoidPage::initTestCase()
{
    QVERIFY(m_suite.start());
}

void TestObsAvoidPage::blocks_data()
{
    QTest::addColumn<BlockCheck>("check");
    const auto row = [](int block, const char *base, const char *request, const char *reply, const char *refusal) {
        return BlockCheck{block, QByteArray("btn") + base + "Download", QByteArray("btn") + base + "Upload",
                          request, reply, reply, refusal};
    };
    QTest::newRow("detection") << row(Page::DetectPara, "Odp", "MR Obs Detect parameter in MR Obs Avoid Parameter",
                                      "Obs Detect parameter in MR Obs Avoid", "MsgUploadingMrObsAvoidParaFailed");
    QTest::newRow("switch and mode") << row(Page::DetectCfg, "Odc", "MR Obs Detect Config in MR Obs Avoid Parameter",
                                            "Obs Detect Config in MR Obs Avoid", "MsgUploadingMrObsAvoidCfgFailed");
    QTest::newRow("manoeuvre") << row(Page::CtrlPara, "Ocp", "MR Obs Ctrl parameter in MR Obs Avoid Parameter",
                                      "Obs Avoid Ctrl Parameter in MR Obs Avoid", "MsgUploadingMrObsAvoidCtrlParaFailed");
}

// Three items; each block by hand and as its item (request 0x21 and its
// id), with its log lines and refusal text.
void TestObsAvoidPage::blocks()
{
    QFETCH(BlockCheck, check);
    Rig rig;
    QCOMPARE(rig.page.blockCount(true), 3);
    QCOMPARE(rig.page.blockCount(false), 3);
    QCOMPARE(rig.idOf(check.block), 0x01CAu + uint(check.block));
    checkBlock(rig, check);
}

void TestObsAvoidPage::firmwareGate_data()
{
    addVersionSideRows();
}

// Below 2.19.20 the minimum distance is hidden, carried and out of the
// files, and the third mode is no item (a controller's mode 2 stays as it
// is); from 2.19.20 on both are there. Files with and without the distance
// import at either version.
void TestObsAvoidPage::firmwareGate()
{
    QFETCH(int, patch);
    QFETCH(bool, json);
    const bool open = patch >= 20;
    FirmwareKept kept;
    Rig rig;
    rig.firmware(patch);

    for (const char *w : {"labOdpMiniAvoidDistance", "sbOdpMiniAvoidDistanceValue", "labOdpMiniAvoidDistanceRange"})
        QCOMPARE(rig.w<QWidget>(w)->isHidden(), !open);
    QVERIFY(!rig.w<QWidget>("labOdpMiniAvoidDistanceUnit")->isHidden());
    QComboBox *mode = rig.w<QComboBox>("cmbAvoidObsMode");
    QStringList modes = {"LitAvoidObsClimb", "LitAvoidObsLand"};
    if (open)
        modes << "LitTopLotier";
    QCOMPARE(items(mode), modes);

    QByteArray detect = rig.link.sim.block(0x01CA);
    putF32(detect, 24, 42.5f);
    QVERIFY(rig.link.sim.setBlock(0x01CA, detect));
    QByteArray config = rig.link.sim.block(0x01CB);
    config[1] = char(2);
    QVERIFY(rig.link.sim.setBlock(0x01CB, config));
    rig.runBatch(true);
    QDoubleSpinBox *distance = rig.w<QDoubleSpinBox>("sbOdpMiniAvoidDistanceValue");
    QCOMPARE(distance->value(), open ? 42.5 : 0.0);
    QCOMPARE(mode->currentText(), QString(open ? "LitTopLotier" : "2"));

    PageFile file(QStringLiteral("Parameter"));
    QVERIFY(file.write(rig.page, json));
    QCOMPARE(file.hasField("ObsDetectPara", "OmniMinDistance"), open);

    // A file with the distance: taken from 2.19.20 on, passed over below.
    file.setField("ObsDetectPara", "OmniMinDistance", QStringLiteral("7"));
    rig.page.clearSyncState();
    QVERIFY(json ? rig.page.importFromJsonReport(file.root, true)
                 : rig.page.importFromXmlReport(file.element, true));
    QCOMPARE(f32At(rig.page.unit(Page::DetectPara).kept, 24), open ? 7.0f : 42.5f);
    // A file written without it imports at either version.
    file.setField("ObsDetectPara", "OmniMinDistance", QString());
    rig.page.clearSyncState();
    QVERIFY(json ? rig.page.importFromJsonReport(file.root, true)
                 : rig.page.importFromXmlReport(file.element, true));
    QCOMPARE(rig.page.errorText, QString());

    // Uploads send the distance and the mode as the page holds them.
    rig.runBatch(false);
    QCOMPARE(f32At(rig.link.sim.block(0x01CA), 24), open ? 7.0f : 42.5f);
    QCOMPARE(int(rig.link.sim.block(0x01CB).at(1)), 2);
}

// An operator's unsent choice stays shown when the controller's version
// refills the mode list, so what is shown is what an upload sends: the
// third mode chosen on 2.19.20, then a controller below it.
void TestObsAvoidPage::choiceSurvivesRefill()
{
    FirmwareKept kept;
    Rig rig;
    rig.firmware(20);
    QByteArray config = rig.link.sim.block(0x01CB);
    config[1] = char(0);
    QVERIFY(rig.link.sim.setBlock(0x01CB, config));
    rig.click("btnOdcDownload");
    rig.link.pump();
    QComboBox *mode = rig.w<QComboBox>("cmbAvoidObsMode");
    mode->setCurrentIndex(2);
    emit mode->activated(2); // the operator's choice
    rig.firmware(19);
    QCOMPARE(mode->currentText(), QStringLiteral("2"));
    rig.page.retranslate();
    QCOMPARE(mode->currentText(), QStringLiteral("2"));
    rig.firmware(20);
    QCOMPARE(mode->currentText(), QStringLiteral("LitTopLotier"));
    rig.click("btnOdcUpload");
    rig.link.pump();
    QCOMPARE(int(rig.link.sim.block(0x01CB).at(1)), 2);
}

QTEST_MAIN(TestObsAvoidPage)
#include "test_ovother2mrobsavoidform.moc"
