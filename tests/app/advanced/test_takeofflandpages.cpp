// The take-off and landing pages of the advanced tab against the simulated
// controller in-process: their blocks in batch order per vehicle type, the
// log lines, the file sections in both forms, the import report of a missing
// block, and what each page shows its own way.

#include "advancedcfgpageform.h"
#include "altlandform.h"
#include "apptestsupport.h"
#include "autoliftkeyparaform.h"
#include "dynlandform.h"
#include "ejecttakeoffform.h"
#include "guntakeoffform.h"
#include "pagebatchcheck.h"
#include "pagerig.h"

#include "ovparamsynclist.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QSpinBox>
#include <QtTest/QtTest>

#include <cstring>

namespace {

using namespace apptest;

// Runs the advanced tab's take-off and landing pages against the in-process simulated controller,
// for the multirotor (vehicle 1), the fixed wing (2) and the quad-plane (3). Rows of data hand
// each page's block ids in batch order, its log lines, its manual-failure line and its file
// sections to shared checks. Separate tests cover a block that fails on import when one field is
// missing, which widgets each vehicle shows, retranslation, scaled and whole-number editors, batch
// stepping, the background sync list and a refused upload. Raw records are built by editing
// simulator blocks in place or, for floats, with f32, which copies a float's bytes in the
// machine's own order.
QByteArray f32(float v)
{
    QByteArray b(4, '\0');
    std::memcpy(b.data(), &v, 4);
    return b;
}

} // namespace

// Registers BatchExpect with Qt's meta-type system so QTest can hold it in a data column and
// QFETCH can copy it out.
Q_DECLARE_METATYPE(apptest::BatchExpect)

class TestTakeOffLandPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void batchLogsAndFiles_data();
    void batchLogsAndFiles();
    void xmlImportReportsTheMissingBlock_data();
    void xmlImportReportsTheMissingBlock();
    void catapultWithoutLowSpeed_data();
    void catapultWithoutLowSpeed();
    void vehicleArrangements();
    void retranslationKeepsTheFormsTexts();
    void scaledAndWholeNumberEditors();
    void alternateLandingHasOneItem();
    void netCatchOfQuadPlanesIsThePagesOnly();
    void gunTakeOffRefusedUploadBox();

private:
    SuiteFixture m_suite;
};

void TestTakeOffLandPages::initTestCase()
{
    // If the suite fixture fails to start, QtTest skips every test slot after initTestCase.
    QVERIFY(m_suite.start());
}

void TestTakeOffLandPages::batchLogsAndFiles_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("vehicle");
    // Each BatchExpect gives, in order: the block ids in the order the batch sends them, one
    // number per id, the batch log lines, the line written when a manual download fails, and the
    // file section names in file order.
    QTest::addColumn<BatchExpect>("expect");

    // These shared four-line groups are a download request and its success, then an upload with
    // Permit and its success. The lines are compared verbatim, so their wording and spacing must
    // match the pages' own text.
    const QStringList takeOff = {
        "Download Auto TakeOff control parameter[Batch]",
        "Successful to download Auto TakeOff control parameter[Batch]",
        "Upload Auto TakeOff control parameter[Permit][Batch]",
        "Successful to upload Auto TakeOff control parameter [Batch]"};
    const QStringList fallOff = {
        "Download Auto FallOff control parameter[Batch]",
        "Successful to download Auto FallOff control parameter[Batch]",
        "Upload Auto FallOff control parameter[Permit][Batch]",
        "Successful to upload Auto FallOff control parameter [Batch]"};
    const QStringList threshold = {
        "Download Auto Land Threshold control parameter[Batch]",
        "Successful to download Auto Land control parameter[Batch]",
        "Upload Auto Land Threshold control parameter[Permit][Batch]",
        "Successful to upload Auto Land Threshold control parameter [Batch]"};
    const QStringList landYaw = {
        "Download Dynamic Recovery Land Yaw parameter[Batch]",
        "Successful to Dynamic Recovery Land Yaw parameter[Batch]",
        "Upload Dynamic Recovery Land Yaw parameter[Permit][Batch]",
        "Successful to upload Dynamic Recovery Land Yaw parameter [Batch]"};

    // On the fixed wing the gun page sends a single block, so these four lines cover the whole
    // batch.
    QTest::newRow("gun take-off FW") << "gun" << 2
        << BatchExpect{{0x2C}, {29},
                  {"Download Gun TakeOff parameter[Batch]",
                   "Successful to download Gun TakeOff control parameter[Batch]",
                   "Upload GunTO TakeOff parameter[Permit][Batch]",
                   "Successful to upload Gun TakeOff parameter [Batch]"},
                  "Failed to download Gun TakeOff control parameter[Manual]",
                  {"GunTakeoff"}};
    // A multirotor's keys page adds its external take-off block, 0x1C9, after the three shared
    // groups.
    QTest::newRow("keys MR") << "keys" << 1
        << BatchExpect{{0x18, 0x19, 0x1A, 0x1C9}, {9, 13, 6, 15},
                  takeOff + fallOff + threshold
                      + QStringList{"Download MR Exteranl Take-Off 3 parameter[Batch]",
                                    "Successful to download MR External Take-Off 3 parameter[Batch]",
                                    "Upload MR Exteranl Take-Off 3 parameter[Permit][Batch]",
                                    "Successful to upload MR External Take-Off 3 parameter [Batch]"},
                  "Failed to download Auto TakeOff control parameter[Manual]",
                  {"TakeOff", "FallOff", "AutoLandThreshold", "MRAutoTakeOffEx3"}};
    // Ids and log groups run in the same batch order, with 0x93 sent before 0x92, so the threshold
    // lines follow fall-off. The file sections instead end with AutoLandThreshold.
    QTest::newRow("keys QP") << "keys" << 3
        << BatchExpect{{0x90, 0x91, 0x93, 0x92, 0x97, 0x9E, 0x9D, 0x181}, {21, 13, 6, 8, 17, 13, 20, 13},
                  takeOff + fallOff + threshold
                      + QStringList{"Download FW to MR convert control parameter[Batch]",
                                    "Successful to download FWtoMR Convet control parameter[Batch]",
                                    "Upload FW to MR convert control parameter[Permit][Batch]",
                                    "Successful to upload FWtoMR Convert control parameter [Batch]",
                                    "Download Auto TakeOff Ex2 parameter[Batch]",
                                    "Successful to download Auto TakeOff Ex2 control parameter[Batch]",
                                    "Upload Auto TakeOff Ex2 parameter[Permit][Batch]",
                                    "Successful to upload Auto TakeOff Ex2 control parameter [Batch]",
                                    "Download Auto Land External parameter[Batch]",
                                    "Successful to download Auto Land External parameter[Batch]",
                                    "Upload Auto Land External parameter[Permit][Batch]",
                                    "Successful to upload Auto Land External parameter [Batch]",
                                    "Download Front Thrust Resist Wind parameter[Batch]",
                                    "Successful to download Front Thrust Resist Wind parameter[Batch]",
                                    "Upload Front Thrust Resist Wind parameter[Permit][Batch]",
                                    "Successful to upload Front Thrust Resist Wind parameter [Batch]",
                                    "Download QP External Landing 3 parameter[Batch]",
                                    "Successful to download QP Landing External 3 parameter[Batch]",
                                    "Upload QP External Landing 3 parameter[Permit][Batch]",
                                    "Successful to upload QP Landing External 3 parameter [Batch]"},
                  "Failed to download Auto TakeOff control parameter[Manual]",
                  {"TakeOff", "FallOff", "FWtoMRConvert", "TakeOffEx2", "AutoLandEx",
                   "FrontResistWind", "AutoLandEx2", "AutoLandThreshold"}};
    // Alternate landing has a single block, 0x0F01, which alternateLandingHasOneItem also checks
    // on the wire.
    QTest::newRow("alternate landing QP") << "altland" << 3
        << BatchExpect{{0x0F01}, {15},
                  {"Download Alternate Land parameter[Batch]",
                   "Successful to download Alternate Land parameter[Batch]",
                   "Upload Alternate Land parameter[Permit][Batch]",
                   "Successful to upload Alternate Land parameter[Batch]"},
                  "Failed to download Alternate Land parameter[Manual]",
                  {"AltLanding"}};
    // On a multirotor the landing-yaw block 0x1C8 comes first, ahead of the follow-me block 0x1CE.
    // The failure line keeps its double space.
    QTest::newRow("dynamic landing MR") << "dynland" << 1
        << BatchExpect{{0x1C8, 0x1CE}, {16, 20},
                  landYaw
                      + QStringList{"Download MR FollowMe Control parameter[Batch]",
                                    "Successful to MR FollowMe Control parameter[Batch]",
                                    "Upload MR FollowMe Control parameter[Permit][Batch]",
                                    "Successful to upload MR FollowMe Control parameter [Batch]"},
                  "Failed to download  Dynamic Recovery Land Yaw parameter[Manual]",
                  {"DLYLandYaw", "FollowMeControl"}};
    // On a quad-plane the order turns around: net catch 0x3E and the extended recovery block 0xA4
    // come before the landing yaw, which is 0x180 here.
    QTest::newRow("dynamic landing QP") << "dynland" << 3
        << BatchExpect{{0x3E, 0xA4, 0x180}, {18, 20, 16},
                  QStringList{"Download Net Catch parameter[Batch]",
                              "Successful to Net Catch parameter[Batch]",
                              "Upload Net Catch parameter[Permit][Batch]",
                              "Successful to upload Net Catch parameter [Batch]",
                              "Download Dynamic Recovery Ex parameter[Batch]",
                              "Successful to Dynamic Recovery Ex parameter[Batch]",
                              "Upload Dynamic Recovery Ex parameter[Permit][Batch]",
                              "Successful to upload Dynamic Recovery Ex parameter [Batch]"}
                      + landYaw,
                  "Failed to download Net Catch parameter[Manual]",
                  {"NetCatchInfo", "DynRecoveryEx", "DLYLandYaw"}};
    // The batch takes the drift-down block before the airspeed lock; the
    // files keep the lock first.
    QTest::newRow("catapult FW") << "catapult" << 2
        << BatchExpect{{0x39, 0x3B, 0x3C, 0x26, 0xA3, 0xA8}, {12, 12, 11, 17, 20, 17},
                  {"Download Ejecting TakeOff parameter[Batch]",
                   "Successful to download Ejecting TakeOff control parameter[Batch]",
                   "Upload Ejecting TakeOff parameter[Permit][Batch]",
                   "Successful to upload Ejecting TakeOff parameter [Batch]",
                   "Download Parachute Landing parameter[Batch]",
                   "Successful to download Parachute Landing control parameter[Batch]",
                   "Upload Parachute Landing parameter[Permit][Batch]",
                   "Successful to upload Parachute Landing parameter [Batch]",
                   "Download CATO Start Engine parameter[Batch]",
                   "Successful to download CATO Start Engine control parameter[Batch]",
                   "Upload CATO Start Engine parameter[Permit][Batch]",
                   "Successful to upload CATO Start Engine parameter [Batch]",
                   "Download Eject TakeOff Ex parameter[Batch]",
                   "Successful to download Eject TakeOff Ex parameter[Batch]",
                   "Upload Eject TakeOff Ex parameter[Permit][Batch]",
                   "Successful to upload Eject TakeOff Ex parameter [Batch]",
                   "Download Drift Down Control parameter[Batch]",
                   "Successful to download Drift Down Control parameter[Batch]",
                   "Upload Drift Down Control parameter[Permit][Batch]",
                   "Successful to upload Drift Down Control parameter [Batch]",
                   "Download Eject TakeOff Ex3 parameter[Batch]",
                   "Successful to download Eject TakeOff Ex3 parameter[Batch]",
                   "Upload Eject TakeOff Ex3 parameter[Permit][Batch]",
                   "Successful to upload Eject TakeOff Ex3 parameter [Batch]"},
                  "Failed to download Ejecting TakeOff control parameter[Manual]",
                  {"EjectTakeoff", "ParachuteLandThreshold", "CATOStartEngine", "EjectTakeOffEx",
                   "EjectTakeOffEx3", "DriftDownControl"}};
}

void TestTakeOffLandPages::batchLogsAndFiles()
{
    QFETCH(QString, page);
    QFETCH(int, vehicle);
    QFETCH(BatchExpect, expect);
    // Any key not listed falls through to the catapult form, so "catapult" needs no branch of its
    // own.
    if (page == "gun")
        checkBatchAndFiles<GunTakeoffForm>(vehicle, expect);
    else if (page == "keys")
        checkBatchAndFiles<AutoLiftKeyParaForm>(vehicle, expect);
    else if (page == "altland")
        checkBatchAndFiles<AltLandForm>(vehicle, expect);
    else if (page == "dynland")
        checkBatchAndFiles<DynLandForm>(vehicle, expect);
    else
        checkBatchAndFiles<EjectTakeoffForm>(vehicle, expect);
}

// An XML import that misses a block: the tab's line for the page; only the
// take-off and landing keys page adds its own report after it.
void TestTakeOffLandPages::xmlImportReportsTheMissingBlock_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QString>("pageElement");
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("report");
    // Each report is the exact text expected: a page with a single-line report indents it by two
    // spaces. The keys page follows its line with the missing block's line at six spaces and then
    // a blank line.
    QTest::newRow("gun take-off") << 2 << "GunTakeOff" << "GunTakeoff"
                                  << "  MsgGunTakeOff\n";
    QTest::newRow("keys MR") << 1 << "AutoTakOnOff" << "MRAutoTakeOffEx3"
                             << "  MsgAutoTakOnOff\n      MsgMRAutoTakeOffEx3\n\n";
    QTest::newRow("keys QP, extended take-off") << 3 << "AutoTakOnOff" << "TakeOffEx2"
                                                << "  MsgAutoTakOnOff\n      MsgTakeOffEx2\n\n";
    QTest::newRow("keys QP, landing engine") << 3 << "AutoTakOnOff" << "AutoLandEx2"
                                             << "  MsgAutoTakOnOff\n      MsgAutoLandEx2\n\n";
    QTest::newRow("alternate landing") << 3 << "AlternateLand" << "AltLanding"
                                       << "  MsgAlternateLand\n";
    // Both dynamic-landing rows expect the bare element name with no Msg prefix, whichever block
    // is missing.
    QTest::newRow("dynamic landing MR") << 1 << "DynLandCtrl" << "FollowMeControl"
                                        << "  DynLandCtrl\n";
    QTest::newRow("dynamic landing QP") << 3 << "DynLandCtrl" << "NetCatchInfo"
                                        << "  DynLandCtrl\n";
    QTest::newRow("catapult") << 2 << "EjectTakeOff" << "ParachuteLandThreshold"
                              << "  MsgEjectTakeOff\n";
}

void TestTakeOffLandPages::xmlImportReportsTheMissingBlock()
{
    QFETCH(int, vehicle);
    QFETCH(QString, pageElement);
    QFETCH(QString, block);
    QFETCH(QString, report);
    // Runs the import through the whole advanced tab for the row's vehicle, not through the page
    // alone.
    checkImportReportWithout<AdvancedCfgPageForm>(vehicle, pageElement, block, false, report);
}

void TestTakeOffLandPages::catapultWithoutLowSpeed_data()
{
    QTest::addColumn<bool>("json");
    QTest::newRow("XML") << false;
    QTest::newRow("JSON") << true;
}

void TestTakeOffLandPages::catapultWithoutLowSpeed()
{
    QFETCH(bool, json);
    PageRig<EjectTakeoffForm> rig(2);
    // The source rig runs its batch first so every block holds data before it is exported.
    rig.runBatch(true);
    PageRig<EjectTakeoffForm> other(2, 0, 9);
    // The target was built with another seed. Its own Ex3 record is captured here and must survive
    // the failed import untouched.
    const QByteArray before = other.page.unit(EjectTakeoffForm::EjectTakeOffEx3).kept;

    bool ok = true;
    if (json) {
        QJsonObject root;
        rig.page.exportToJson(root);
        // QJsonObject::value returns a copy, so the edited block must be inserted back before the
        // removal reaches root.
        QJsonObject lock = root.value("EjectTakeOffEx3").toObject();
        lock.remove("LowSpeed");
        root.insert("EjectTakeOffEx3", lock);
        ok = other.page.importFromJson(root);
    } else {
        QDomDocument doc;
        // The section is named like the tab's page element, and export writes into it. QDomElement
        // handles share one document, so removing LowSpeed below edits the document in place.
        QDomElement section = doc.createElement("EjectTakeOff");
        doc.appendChild(section);
        rig.page.exportToXml(section, doc);
        QDomElement lock = section.firstChildElement("EjectTakeOffEx3");
        lock.removeChild(lock.firstChildElement("LowSpeed"));
        ok = other.page.importFromXml(section);
    }
    // The block fails whole and says so; the others are read.
    QVERIFY(!ok);
    // This line has four spaces of indent, two deeper than the tab-level lines in the
    // import-report rows above.
    QCOMPARE(other.page.errorText, QStringLiteral("    MsgEjectTakeOffEx3\n"));
    QVERIFY(!other.page.unit(EjectTakeoffForm::EjectTakeOffEx3).hasData);
    QCOMPARE(other.page.unit(EjectTakeoffForm::EjectTakeOffEx3).kept, before);
    // EjectTakeOffEx3 is left out of this list; the page's other five blocks are still read from
    // the same section.
    for (int b : {EjectTakeoffForm::EjectTakeoff, EjectTakeoffForm::ParachuteLandThreshold,
                  EjectTakeoffForm::CATOStartEngine, EjectTakeoffForm::EjectTakeOffEx,
                  EjectTakeoffForm::DriftDownControl})
        QVERIFY(other.page.unit(b).hasData);
}

void TestTakeOffLandPages::vehicleArrangements()
{
    {
        // A multirotor's take-off: three rows; its landing yaw is 0x1C8.
        PageRig<AutoLiftKeyParaForm> keys(1);
        // On a multirotor the preset-height row shows and the throttle row hides. The fixed-wing
        // group is not merely hidden but never created, so findChild returns null.
        QVERIFY(!keys.w<QWidget>("spinBox_PresetHeightTakeOffValue")->isHidden());
        QVERIFY(keys.w<QWidget>("spinBox_ThrTakeOffValue")->isHidden());
        QVERIFY(keys.w<QWidget>("groupBox_FWMRConvtCtrlPara")->isHidden());
        QVERIFY(!keys.w<QWidget>("groupBox_MRTOE3")->isHidden());
        QVERIFY(!keys.page.findChild<QGroupBox *>("groupBox_TakeOffFW"));
        PageRig<DynLandForm> dyn(1);
        QVERIFY(dyn.w<QWidget>("groupBox_NetCatchCtrlPara")->isHidden());
        // With the net-catch box hidden, the landing-yaw box sits at (10, 10).
        QCOMPARE(dyn.w<QWidget>("groupBox_DynLandYawPara")->pos(), QPoint(10, 10));
        // idOf maps a unit to its block id for the current vehicle, so the same LandYaw unit
        // checks as 0x1C8 here and 0x180 on a quad-plane.
        QCOMPARE(dyn.idOf(DynLandForm::LandYaw), 0x01C8u);
    }
    {
        // A quad-plane's take-off: its multirotor and fixed-wing rows in two
        // boxes; its landing yaw is 0x180; the yoke rows stay hidden.
        PageRig<AutoLiftKeyParaForm> keys(3);
        auto *fw = keys.page.findChild<QGroupBox *>("groupBox_TakeOffFW");
        QVERIFY(fw);
        // On a quad-plane the fixed-wing angle editor sits directly inside the fixed-wing group
        // box.
        QCOMPARE(keys.w<QWidget>("spinBox_FWAngleTakeOffValue")->parentWidget(), fw);
        QVERIFY(!keys.w<QWidget>("spinBox_FWAngleTakeOffValue")->isHidden());
        QVERIFY(keys.w<QWidget>("groupBox_MRTOE3")->isHidden());
        PageRig<DynLandForm> dyn(3);
        QVERIFY(!dyn.w<QWidget>("groupBox_NetCatchCtrlPara")->isHidden());
        QVERIFY(dyn.w<QWidget>("spinBox_YokeToLineErrLimitValue")->isHidden());
        QVERIFY(dyn.w<QWidget>("groupBox_MRFollowCtrl")->isHidden());
        QCOMPARE(dyn.idOf(DynLandForm::LandYaw), 0x0180u);
    }
    // The keys page opens on its take-off tab; the tabs switch the stack.
    PageRig<AutoLiftKeyParaForm> keys(3);
    auto *stack = keys.w<QStackedWidget>("stackedWidget");
    // The stack shows page 0, the take-off tab, before any click.
    QCOMPARE(stack->currentIndex(), 0);
    keys.click("btnTabLandPara");
    QCOMPARE(stack->currentIndex(), 1);
    // The styles swap with the tab: the active button gets tabButtonStyle(true) and the other the
    // inactive style.
    QCOMPARE(keys.w<QPushButton>("btnTabLandPara")->styleSheet(), KrPrivateWidget::tabButtonStyle(true));
    QCOMPARE(keys.w<QPushButton>("btnTabTakeOffPara")->styleSheet(), KrPrivateWidget::tabButtonStyle(false));
    // Pins the active style at 694 characters, so any edit to that style text changes the count
    // and fails here.
    QCOMPARE(KrPrivateWidget::tabButtonStyle(true).size(), 694);
}

void TestTakeOffLandPages::retranslationKeepsTheFormsTexts()
{
    // One text per widget, before and after a language switch.
    PageRig<AutoLiftKeyParaForm> keys(3);
    // After retranslate each widget must show its own text key, even where the key's name differs
    // from the widget's, as with the net-catch box and the resume-height label.
    keys.page.retranslate();
    QCOMPARE(keys.w<QGroupBox>("groupBox_TakeOffEx2CtrlPara")->title(), QStringLiteral("GpbTakeOffEx2CtrlPara"));
    QCOMPARE(keys.w<QGroupBox>("groupBox_TakeOffMR")->title(), QStringLiteral("GpbMRGroup"));
    QCOMPARE(keys.w<QComboBox>("cmb_ALPCheckRPMValue")->itemText(1), QStringLiteral("LitEnabled"));
    PageRig<DynLandForm> dyn(3);
    dyn.page.retranslate();
    QCOMPARE(dyn.w<QGroupBox>("groupBox_NetCatchCtrlPara")->title(), QStringLiteral("GpbDynLandCtrlPara"));
    QCOMPARE(dyn.w<QLabel>("label_AntRelHeight")->text(), QStringLiteral("LabResumeHeight"));
}

void TestTakeOffLandPages::scaledAndWholeNumberEditors()
{
    {
        // Hover speed is kept in hundredths: 1234 shows 12.34, the files
        // carry 1234.
        PageRig<DynLandForm> dyn(3);
        // Edits the simulator's own record in place. 1234 is 0x04D2, written little-endian into
        // bytes 15 and 16, low byte 0xD2 first.
        QByteArray net = dyn.link.sim.block(0x3E);
        net[15] = char(1234 & 0xFF);
        net[16] = char(1234 >> 8);
        QVERIFY(dyn.link.sim.setBlock(0x3E, net));
        dyn.click("btn_InfoDownload");
        dyn.link.pump();
        // The editor shows 1234 / 100 = 12.34.
        QCOMPARE(dyn.w<QDoubleSpinBox>("spinBox_DynRecvHoverSpeedValue")->value(), 12.34);
        QJsonObject root;
        dyn.page.exportToJson(root);
        // The JSON carries the stored integer as text, not the value shown.
        QCOMPARE(root.value("NetCatchInfo").toObject().value("HoverSpeed").toString(), QStringLiteral("1234"));
    }
    {
        // The tilted climb time is kept in milliseconds, shown in seconds.
        PageRig<AutoLiftKeyParaForm> keys(1);
        QByteArray rec = keys.link.sim.block(0x1C9);
        // Byte 0 is set to 1, and the time goes little-endian into bytes 1 and 2: 1500 ms shows as
        // 1.5 s.
        rec[0] = 1;
        rec[1] = char(1500 & 0xFF);
        rec[2] = char(1500 >> 8);
        QVERIFY(keys.link.sim.setBlock(0x1C9, rec));
        keys.click("btn_MRTOE3Download");
        keys.link.pump();
        QCOMPARE(keys.w<QDoubleSpinBox>("spinBox_MRTOE3HoldTimeValue")->value(), 1.5);
        keys.w<QDoubleSpinBox>("spinBox_MRTOE3HoldTimeValue")->setValue(2.25);
        // Editing alone updates the working copy, with no upload: 2.25 s × 1000 = 2250 at byte 1.
        QCOMPARE(u16At(keys.page.unit(AutoLiftKeyParaForm::MRAutoTakeOffEx3).working, 1), 2250);
    }
    {
        // A whole-number editor over a float field shows 12.7 marked and
        // sends it back unchanged unless the operator edits it.
        PageRig<EjectTakeoffForm> eject(2);
        // Three floats make 12 bytes in native order, and the first is the climb height.
        QByteArray climb = f32(12.7f) + f32(10.0f) + f32(80.0f);
        QVERIFY(eject.link.sim.setBlock(0x39, climb));
        eject.click("btn_InfoDownload");
        eject.link.pump();
        auto *height = eject.w<QSpinBox>("spinBox_ClimbHeightValue");
        // The whole-number editor rounds 12.7 to 13 and marks itself with a non-empty style sheet.
        QCOMPARE(height->value(), 13);
        QVERIFY(!height->styleSheet().isEmpty());
        // The simulator's block is zeroed first, so the bytes found after the upload came from the
        // page: 12.7 returns intact rather than 13.
        QVERIFY(eject.link.sim.setBlock(0x39, QByteArray(12, '\0')));
        eject.click("btn_InfoUpload");
        eject.link.pump();
        QCOMPARE(eject.link.sim.block(0x39), climb);
    }
}

void TestTakeOffLandPages::alternateLandingHasOneItem()
{
    PageRig<AltLandForm> rig(3);
    // In DownloadAll mode execute steps the page's items. The page is set back to Manual at the
    // end.
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    // Any index runs the page's one item; once it is done, none runs again.
    QVERIFY(rig.page.execute(true, 1));
    QCOMPARE(rig.link.pump(), 1);
    // The last frame sent asks for the alternate landing block.
    QCOMPARE(requestId(rig.link.sent.last()), 0x0F01u);
    QCOMPARE(rig.tasks.done.size(), 1);
    // With its one item done, execute returns false and nothing more goes out on the link.
    QVERIFY(!rig.page.execute(true, 0));
    QCOMPARE(rig.link.pump(), 0);
    rig.page.setBatchMode(DownUpTaskItem::Manual);
}

void TestTakeOffLandPages::netCatchOfQuadPlanesIsThePagesOnly()
{
    // The background list keeps block 0x3E in the fixed wing's layout; a
    // quad-plane's record (hover direction and speed at bytes 14..16) is the
    // dynamic-landing page's, and no background copy of it exists.
    for (int vehicle : {2, 3}) {
        // Each vehicle type gets its own link, and the list takes that link's protocol before the
        // same id is added.
        FakeLink link(vehicle);
        OvParamSyncList list;
        list.setProtocol(link.protocol());
        list.add(0x003E);
        // add is called the same way for both vehicles, but only the fixed wing's list keeps an
        // entry, so find returns null for the quad-plane.
        QCOMPARE(list.find(0x003E) != nullptr, vehicle == 2);
    }
}

// The controller refusing the gun take-off block: the page's own text.
void TestTakeOffLandPages::gunTakeOffRefusedUploadBox()
{
    PageRig<GunTakeoffForm> rig(2);
    // The batch runs first so the page holds data to upload.
    rig.runBatch(true);
    // From here on the simulator answers uploads with status 1, and that number appears in the
    // message box text.
    rig.link.sim.setUploadStatus(1);
    DialogRecorder boxes;
    rig.click("btn_GunTOInfoUpload");
    rig.link.pump();
    // Exactly one box is recorded: its title key is MsgInfo, and its text is the failure key and
    // the status line joined by a newline.
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.at(0).title, QStringLiteral("MsgInfo"));
    QCOMPARE(boxes.boxes.at(0).text,
             QStringLiteral("MsgUploadingGunTakeOffParaFailed\nMsgControllerRefusedStatus 1"));
}

// Builds main() for this test object. The moc include below supplies the Q_OBJECT code for a class
// defined in this source file.
QTEST_MAIN(TestTakeOffLandPages)
#include "test_takeofflandpages.moc"
