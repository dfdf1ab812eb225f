// The protection pages of the advanced tab (endurance, data link, power, GPS
// loss, parachute and recovery, multirotor crash, flame-out, transfer)
// against the simulated controller in-process: their blocks in batch order
// per vehicle type with their log lines and file sections, the firmware,
// device-code and plane-mark gates on both sides, and what each page keeps
// its own way (a jump mode the board no longer offers, floats of the slide
// take-off, a 32-bit time-out, the layout of the GPS block, the parachute's
// fields in the page's element, times kept in milliseconds).

#include "advancedcfgpageform.h"
#include "apptestsupport.h"
#include "datalinkprotectform.h"
#include "enduranceprotectform.h"
#include "flameoutprotectionform.h"
#include "gpslostprotectform.h"
#include "mrcrashprotectform.h"
#include "pagebatchcheck.h"
#include "pagerig.h"
#include "parachuteform.h"
#include "powerprotectionparaform.h"
#include "transferprotectform.h"

#include "ovstratelinstance.h"

#include <QtCore/QJsonObject>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtTest/QtTest>

#include <cstring>

namespace {

using namespace apptest;

// The block ids of a page's download-all, in order.
template <class Page> QVector<uint> batchIds(PageRig<Page> &rig)
{
    // The sent list is cleared first, so only this batch's requests are read, in the order they
    // went out.
    rig.link.sent.clear();
    rig.runBatch(true);
    QVector<uint> ids;
    for (const QByteArray &request : qAsConst(rig.link.sent))
        ids << requestId(request);
    return ids;
}

// The block ids a page writes to a file of one form.
template <class Page> QVector<uint> fileIds(PageRig<Page> &rig, bool json)
{
    // Every block is written into one "Page" element. A block counts when its form-specific key
    // appears, so the result follows the page's block order, not the file's.
    PageFile file(QStringLiteral("Page"));
    file.write(rig.page, json);
    QVector<uint> ids;
    for (int b = 0; b < rig.page.blocks().size(); ++b) {
        const QString key = rig.page.blocks().at(b).fileKey(json);
        if (json ? file.root.contains(key) : !file.element.firstChildElement(key).isNull())
            ids << rig.page.blockId(b);
    }
    return ids;
}

// The block ids whose group box the page shows.
template <class Page> QVector<uint> shownIds(PageRig<Page> &rig)
{
    // A block's group string is the object name of its group box. The block counts as shown while
    // that widget is not hidden.
    QVector<uint> ids;
    for (int b = 0; b < rig.page.blocks().size(); ++b)
        if (!rig.template w<QWidget>(rig.page.blocks().at(b).group.toLatin1().constData())->isHidden())
            ids << rig.page.blockId(b);
    return ids;
}

// One gate for view, batch and files: the page counts, requests, shows and
// writes exactly these blocks, in this order, and has no batch item past them.
template <class Page> void checkGatedBlocks(PageRig<Page> &rig, const QVector<uint> &ids)
{
    // The same id list must hold for the download and upload counts, the requests, the visible
    // groups and both file forms, so a block gated in one place but not another fails.
    QCOMPARE(rig.page.blockCount(true), ids.size());
    QCOMPARE(rig.page.blockCount(false), ids.size());
    QCOMPARE(batchIds(rig), ids);
    QCOMPARE(shownIds(rig), ids);
    QCOMPARE(fileIds(rig, false), ids);
    QCOMPARE(fileIds(rig, true), ids);
    // An index equal to the count is one past the last item; it must be refused in both directions
    // and send nothing.
    rig.link.sent.clear();
    QVERIFY(!rig.page.execute(true, ids.size()));
    QVERIFY(!rig.page.execute(false, ids.size()));
    QCOMPARE(rig.link.pump(), 0);
}

bool offered(QComboBox *combo, int item)
{
    // An item counts as offered when it is enabled in the combo's standard item model. Disabled
    // items stay in the list, which is why the jump combo always counts three.
    return qobject_cast<QStandardItemModel *>(combo->model())->item(item)->isEnabled();
}

QByteArray f32(float v)
{
    // f32 gives a float's raw bytes in host order, and f32At reads them back, for building and
    // checking 0x200 records.
    QByteArray b(4, '\0');
    std::memcpy(b.data(), &v, 4);
    return b;
}

float f32At(const QByteArray &b, int offset)
{
    float v = 0;
    std::memcpy(&v, b.constData() + offset, 4);
    return v;
}

QStringList batchLines(const QString &request, const QString &downloaded, const QString &uploaded)
{
    // These are the four batch log lines of one block, for example batchLines("A", "B", "C") gives
    // "Download A[Batch]", "Successful to download B[Batch]", "Upload A[Permit][Batch]" and
    // "Successful to upload C[Batch]". The phrases are separate because the page words its success
    // lines differently from its requests.
    return {QStringLiteral("Download %1[Batch]").arg(request),
            QStringLiteral("Successful to download %1[Batch]").arg(downloaded),
            QStringLiteral("Upload %1[Permit][Batch]").arg(request),
            QStringLiteral("Successful to upload %1[Batch]").arg(uploaded)};
}

} // namespace

// This registration lets QTest::addColumn and QFETCH carry BatchExpect values.
Q_DECLARE_METATYPE(apptest::BatchExpect)

class TestProtectionPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void batchLogsAndFiles_data();
    void batchLogsAndFiles();
    void dataLinkFirmwareGates_data();
    void dataLinkFirmwareGates();
    void dataLinkDirectorRow_data();
    void dataLinkDirectorRow();
    void jumpModeTheBoardNoLongerOffersIsKept();
    void engineStatusAndSlideTakeOffInFiles();
    void powerChannel3Gate_data();
    void powerChannel3Gate();
    void powerTimesAndRefusal();
    void gpsLostLayoutPerVehicle_data();
    void gpsLostLayoutPerVehicle();
    void enduranceTimeOutHoldsTheWholeField_data();
    void enduranceTimeOutHoldsTheWholeField();
    void parachuteFileWithoutItsControlBlock_data();
    void parachuteFileWithoutItsControlBlock();
    void parachuteDelayAndRecoveryInXml();
    void flameoutHoldTimeInSeconds();
    void crashImportReportedInBothForms_data();
    void crashImportReportedInBothForms();
    void retranslationKeepsTheFormsKeys();

private:
    SuiteFixture m_suite;
};

void TestProtectionPages::initTestCase()
{
    QVERIFY(m_suite.start());
}

void TestProtectionPages::cleanup()
{
    // No plane mark read, no controller announced, for the next case.
    OvStratelInstance::instance()->planeMarkValid = false;
    setDevice(0, 0, 0, 0);
}

void TestProtectionPages::batchLogsAndFiles_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<BatchExpect>("expect");

    // Each list below is one block's four batch lines in the page's own wording. Where the
    // download and upload phrases differ, they differ exactly as the page logs them.
    const QStringList endurance = batchLines("Endurance Protect parameter", "Durance Protect parameter",
                                             "Endurance Protect parameter");
    const QStringList info = batchLines("Datalink Protection parameter",
                                        "Datalink Protection control parameter",
                                        "Datalink Protection parameter ");
    const QStringList infoEx = batchLines("Datalink Protection External parameter",
                                          "Datalink Protection External parameter",
                                          "Datalink Protection External parameter ");
    const QStringList engine = batchLines("Engine Status Eval parameter", "Engine Status Eval parameter",
                                          "Engine Status Eval parameter ");
    const QStringList slide = batchLines("FW Slide TakeOff DL Protect parameter",
                                         "FW TakeOff Slide DL Protect parameter",
                                         "FW TakeOff Slide DL Protect parameter ");
    const QStringList power = batchLines("Power Protection control parameter",
                                         "Power Protection control parameter",
                                         "Power Protection control parameter");
    const QStringList low = batchLines("Low 3 Power Protection parameter", "Low Power 3 Protection parameter",
                                       "Low Power 3 Protection parameter");
    const QStringList land = batchLines("Low 3 Power Emgency Land parameter",
                                        "Low Power 3 Emgency Land parameter",
                                        "Low Power 3 Emgency Land parameter");
    const QStringList ch3 = batchLines("Voltage Channel 3 Protection parameter", "Voltage Channel 3 Protection",
                                       "Voltage Channel 3 Protection");
    const QStringList gps = batchLines("GPS Lost Protect parameter", "GPS Lost parameter",
                                       "GPS Lost Protect parameter");
    const QString powerFailed = "Failed to download Power Protection control parameter[Manual]";

    // The endurance page has one 5-byte block 0xF5 on multirotors and quad-planes. Its XML element
    // is "Info", while its JSON object is named after the page (as
    // enduranceTimeOutHoldsTheWholeField reads it).
    for (int vehicle : {1, 3})
        QTest::newRow(vehicle == 1 ? "endurance MR" : "endurance QP") << "endurance" << vehicle
            << BatchExpect{{0xF5}, {5}, endurance, "Failed to download Durance Protect parameter[Manual]",
                           {"Info"}, {"EnduranceProtectForm"}};
    // Version not known: both link blocks.
    QTest::newRow("data link MR") << "datalink" << 1
        << BatchExpect{{0xF2, 0xF04}, {3, 27}, info + infoEx,
                       "Failed to download Datalink Protection control parameter[Manual]",
                       {"DatalinkInfo", "DataLinkProtectPara2"}};
    // From 2.20.0 the single link block 0xF2 drops out. The fixed wing keeps 0xF04 and its 24-byte
    // slide take-off block 0x200. The last four numbers are the device code and the version
    // announced.
    QTest::newRow("data link FW 2.20.1") << "datalink" << 2
        << BatchExpect{{0xF04, 0x200}, {27, 24}, infoEx + slide,
                       "Failed to download Datalink Protection External parameter[Manual]",
                       {"DataLinkProtectPara2", "FwTakeOffDlProtectPara"}, {}, 24, 2, 20, 1};
    // On 2.18.0 the quad-plane keeps both link blocks and adds 0xF14, the 17-byte engine status
    // block.
    QTest::newRow("data link QP 2.18.0") << "datalink" << 3
        << BatchExpect{{0xF2, 0xF04, 0xF14}, {3, 27, 17}, info + infoEx + engine,
                       "Failed to download Datalink Protection control parameter[Manual]",
                       {"DatalinkInfo", "DataLinkProtectPara2", "EngineStatusEvalPara"}, {}, 25, 2, 18, 0};
    const QStringList powerKeys = {"PowerProtection", "LowPower3Protection", "LowPower3EmgencyLand",
                                   "VoltageCh3Protection"};
    // On 2.12.0 the multirotor has all four power blocks, including voltage channel 3 (0xF05).
    QTest::newRow("power MR 2.12.0") << "power" << 1
        << BatchExpect{{0xF1, 0x06, 0x07, 0xF05}, {24, 10, 17, 18}, power + low + land + ch3, powerFailed,
                       powerKeys, {}, 23, 2, 12, 0};
    // A fixed wing on 2.11.9 with code 24 has only the main power block: no low-power blocks and
    // no channel 3.
    QTest::newRow("power FW 2.11.9") << "power" << 2
        << BatchExpect{{0xF1}, {24}, power, powerFailed, {"PowerProtection"}, {}, 24, 2, 11, 9};
    // Code 49 brings channel 3 even on 2.11.9. The quad-plane has 0x06 but not 0x07.
    QTest::newRow("power QP code 49, 2.11.9") << "power" << 3
        << BatchExpect{{0xF1, 0x06, 0xF05}, {24, 10, 18}, power + low + ch3, powerFailed,
                       {"PowerProtection", "LowPower3Protection", "VoltageCh3Protection"}, {}, 49, 2, 11, 9};
    // The multirotor's GPS block differs from the other two's.
    for (int vehicle : {1, 2})
        QTest::newRow(vehicle == 1 ? "GPS lost MR" : "GPS lost FW") << "gps" << vehicle
            << BatchExpect{{vehicle == 1 ? 0x03u : 0x25u}, {vehicle == 1 ? 6 : 9}, gps,
                           "Failed to download GPS Lost parameter[Manual]", {"Info"}, {"GPSLostProtectForm"}};
    const QStringList parachute = batchLines("Parachute control parameter", "Parachute control parameter",
                                             "Parachute control parameter");
    const QStringList thresholds = batchLines("Attitude AnglarRate Threshold Protect parameter",
                                              "Attitude AnglarRate Threshold Protect parameter",
                                              "Attitude AnglarRate Threshold Protect parameter");
    const QStringList drift = batchLines("Drift Down Control parameter", "Drift Down Control parameter",
                                         "Drift Down Control parameter ");
    const QStringList recovery = batchLines("Dyn Recovery Protect parameter", "Dyn Recovery Protect parameter",
                                            "Dyn Recovery Protect parameter ");
    // The parachute's fields stand in the page's element itself.
    const QStringList parachuteXml = {"DelayTime", "CrashVeloctiyThreshold", "CrashHeightThreshold",
                                      "CrashHeightErrThreshold", "AAP-OpenAttProtect", "AAP-PitchThreshold",
                                      "AAP-RollThreshold", "AAP-AttitudeProtectDealy", "AAP-OpenAngRateProtect",
                                      "AAP-AnglarRateThreshold", "AAP-AnglarRateProtectDelay"};
    // This is the failure line expected when a manual download of the parachute block fails.
    const QString parachuteFailed = "Failed to download Parachute control parameter[Manual]";
    // On the fixed wing, the parachute page's XML holds the two blocks' fields directly in its own
    // element, while JSON has one object for each block.
    QTest::newRow("parachute FW") << "parachute" << 2
        << BatchExpect{{0x3A, 0x24}, {14, 10}, parachute + thresholds, parachuteFailed, parachuteXml,
                       {"ParachuteCtrlPara", "ParachuteCtrlParaEx"}};
    // The quad-plane adds drift down 0xA3 and dynamic recovery 0xF11. These do get their own XML
    // elements, after the flat parachute fields.
    QTest::newRow("parachute QP") << "parachute" << 3
        << BatchExpect{{0x3A, 0x24, 0xA3, 0xF11}, {14, 10, 20, 18}, parachute + thresholds + drift + recovery,
                       parachuteFailed, parachuteXml + QStringList{"DriftDownControl", "DynRecoveryProtect"},
                       {"ParachuteCtrlPara", "ParachuteCtrlParaEx", "DriftDownControl", "DynRecoveryProtect"}};
    // The multirotor's crash page has one 25-byte block, 0x1CD.
    QTest::newRow("MR crash") << "crash" << 1
        << BatchExpect{{0x1CD}, {25},
                       batchLines("MR Crash Protection parameter", "MR Crash Protection parameter",
                                  "MR Crash Protection parameter "),
                       "Failed to download MR Crash Protection parameter[Manual]", {"MRCrashProtect"}};
    // The flame-out page logs its main block, then its external block, in both the fixed-wing and
    // the quad-plane rows.
    const QStringList flameout =
        batchLines("Flameout Protection parameter", "Flameout Protection control parameter",
                   "Flameout Protection parameter ")
        + batchLines("External Flameout Protection parameter", "External Flameout Protection parameter",
                     "External Flameout Protection parameter ");
    for (int vehicle : {2, 3})
        QTest::newRow(vehicle == 2 ? "flame-out FW" : "flame-out QP") << "flameout" << vehicle
            << BatchExpect{{0x23, 0xAE}, {3, 16}, flameout,
                           "Failed to download Flameout Protection control parameter[Manual]",
                           {"FlameoutInfo", "FlameoutExInfo"}};
    // The transfer page appears only for the quad-plane, with one 3-byte block 0x94.
    QTest::newRow("transfer QP") << "transfer" << 3
        << BatchExpect{{0x94}, {3},
                       batchLines("QP Transfer Protection parameter", "QP Transfer Protection parameter",
                                  "QP Transfer Protection parameter "),
                       "Failed to download QP Transfer Protection parameter[Manual]", {"TransferProtect"}};
}

void TestProtectionPages::batchLogsAndFiles()
{
    QFETCH(QString, page);
    QFETCH(int, vehicle);
    QFETCH(BatchExpect, expect);
    // The page string picks the form type. Any string not matched above, here "transfer", falls to
    // the last branch.
    if (page == "endurance")
        checkBatchAndFiles<EnduranceProtectForm>(vehicle, expect);
    else if (page == "datalink")
        checkBatchAndFiles<DatalinkProtectForm>(vehicle, expect);
    else if (page == "power")
        checkBatchAndFiles<PowerProtectionParaForm>(vehicle, expect);
    else if (page == "gps")
        checkBatchAndFiles<GPSLostProtectForm>(vehicle, expect);
    else if (page == "parachute")
        checkBatchAndFiles<ParachuteForm>(vehicle, expect);
    else if (page == "crash")
        checkBatchAndFiles<MrCrashProtectForm>(vehicle, expect);
    else if (page == "flameout")
        checkBatchAndFiles<FlameoutProtectionForm>(vehicle, expect);
    else
        checkBatchAndFiles<TransferProtectForm>(vehicle, expect);
}

// One gate for view, batch and files: the single link protection before
// 2.20.0, the per-phase one from 2.17.0 on, nothing gated while the version
// is not known. Fixed wings and quad-planes newer than 2.17.6 offer no home
// hover; the fixed wing's take-off row from 2.18 on.
void TestProtectionPages::dataLinkFirmwareGates_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("patch");
    QTest::addColumn<QVector<uint>>("ids");
    // ids lists the blocks expected in order; hover says whether jump item 1 is enabled;
    // takeOffRow says whether the take-off editors show.
    QTest::addColumn<bool>("hover");
    QTest::addColumn<bool>("takeOffRow");

    using V = QVector<uint>;
    // The boundaries are traced on the multirotor: 2.16.9 lacks 0xF04, which appears at 2.17.0;
    // 2.19.255 still has 0xF2, which is gone at 2.20.0. An unknown version gates nothing.
    QTest::newRow("MR unknown") << 1 << 23 << 0 << 0 << 0 << V{0xF2, 0xF04} << true << true;
    QTest::newRow("MR 2.16.9") << 1 << 23 << 2 << 16 << 9 << V{0xF2} << true << true;
    QTest::newRow("MR 2.17.0") << 1 << 23 << 2 << 17 << 0 << V{0xF2, 0xF04} << true << true;
    QTest::newRow("MR 2.19.255") << 1 << 33 << 2 << 19 << 255 << V{0xF2, 0xF04} << true << true;
    QTest::newRow("MR 2.20.0") << 1 << 33 << 2 << 20 << 0 << V{0xF04} << true << true;
    // The fixed wing's 0x200 is present in every row, even on 2.16.0. Only the two link blocks
    // follow the version.
    QTest::newRow("FW unknown") << 2 << 24 << 0 << 0 << 0 << V{0xF2, 0xF04, 0x200} << true << true;
    QTest::newRow("FW 2.16.0") << 2 << 24 << 2 << 16 << 0 << V{0xF2, 0x200} << true << false;
    QTest::newRow("FW 2.17.6") << 2 << 24 << 2 << 17 << 6 << V{0xF2, 0xF04, 0x200} << true << false;
    // Between 2.17.6 and 2.17.7 only home hover changes: item 1 stops being offered while the
    // blocks stay the same.
    QTest::newRow("FW 2.17.7") << 2 << 34 << 2 << 17 << 7 << V{0xF2, 0xF04, 0x200} << false << false;
    QTest::newRow("FW 2.18.0") << 2 << 24 << 2 << 18 << 0 << V{0xF2, 0xF04, 0x200} << false << true;
    QTest::newRow("FW 2.20.1") << 2 << 24 << 2 << 20 << 1 << V{0xF04, 0x200} << false << true;
    // On 2.16.255 the quad-plane has no 0xF04, but it always has its engine status block 0xF14.
    QTest::newRow("QP 2.16.255") << 3 << 25 << 2 << 16 << 255 << V{0xF2, 0xF14} << true << true;
    QTest::newRow("QP 2.17.6") << 3 << 25 << 2 << 17 << 6 << V{0xF2, 0xF04, 0xF14} << true << true;
    QTest::newRow("QP 2.17.7") << 3 << 35 << 2 << 17 << 7 << V{0xF2, 0xF04, 0xF14} << false << true;
    QTest::newRow("QP 2.20.0") << 3 << 25 << 2 << 20 << 0 << V{0xF04, 0xF14} << false << true;
    // Major 99 compares as newer than every 2.x, so only the newer link block remains.
    QTest::newRow("QP 99.0.0") << 3 << 25 << 99 << 0 << 0 << V{0xF04, 0xF14} << false << true;
}

void TestProtectionPages::dataLinkFirmwareGates()
{
    QFETCH(int, vehicle);
    QFETCH(int, code);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, patch);
    QFETCH(QVector<uint>, ids);
    QFETCH(bool, hover);
    QFETCH(bool, takeOffRow);

    PageRig<DatalinkProtectForm> rig(vehicle);
    rig.announce(code, major, minor, patch);
    QComboBox *jump = rig.w<QComboBox>("cmb_JumpModeValue");
    // The jump combo always holds three items. Item 2 is offered everywhere, and only item 1
    // follows the version.
    QCOMPARE(jump->count(), 3);
    QCOMPARE(offered(jump, 1), hover);
    QVERIFY(offered(jump, 2));

    checkGatedBlocks(rig, ids);
    // A failed QCOMPARE returns only from checkGatedBlocks, so this stops the case from checking
    // widgets after a failure.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(rig.w<QWidget>("spinBox_DLEXTakeOffTimeValue")->isHidden(), !takeOffRow);
    QCOMPARE(rig.w<QWidget>("cmb_DLEXTakeOffModeValue")->isHidden(), !takeOffRow);
    // The label shows its translation key. The fixed wing's key names the slide take-off, and the
    // other vehicles share the plain take-off key.
    QCOMPARE(rig.w<QLabel>("label_DLEXTakeOffTime")->text(),
             vehicle == 2 ? QStringLiteral("LabProtTimeOnSlideTakeOff") : QStringLiteral("LabProtTimeOnTakeOff"));
}

// The director row: by firmware while no plane mark was read (or its first
// byte is 0), hidden on every vehicle once a plane mark says otherwise,
// unless the board is of family 1.
void TestProtectionPages::dataLinkDirectorRow_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("patch");
    QTest::addColumn<int>("mark"); // first byte of the plane mark read; -1: none read
    QTest::addColumn<bool>("shown");

    // Without a plane mark, the multirotor shows the row from 2.19.3, the quad-plane from 2.17.9
    // and the fixed wing already at 2.17.0. A mark whose first byte is 7 hides the row on codes
    // 33, 34 and 25 but not on 23 and 24. A first byte of 0 acts as no mark.
    QTest::newRow("MR 2.19.2") << 1 << 23 << 19 << 2 << -1 << false;
    QTest::newRow("MR 2.19.3") << 1 << 23 << 19 << 3 << -1 << true;
    QTest::newRow("QP 2.17.8") << 3 << 35 << 17 << 8 << -1 << false;
    QTest::newRow("QP 2.17.9") << 3 << 35 << 17 << 9 << -1 << true;
    QTest::newRow("FW 2.17.0") << 2 << 34 << 17 << 0 << -1 << true;
    QTest::newRow("FW 2.17.0, mark 0") << 2 << 34 << 17 << 0 << 0 << true;
    QTest::newRow("FW 2.17.0, mark, code 34") << 2 << 34 << 17 << 0 << 7 << false;
    QTest::newRow("FW 2.17.0, mark, code 24") << 2 << 24 << 17 << 0 << 7 << true;
    QTest::newRow("MR 2.20.0, mark, code 33") << 1 << 33 << 20 << 0 << 7 << false;
    QTest::newRow("MR 2.20.0, mark, code 23") << 1 << 23 << 20 << 0 << 7 << true;
    QTest::newRow("QP 2.17.8, mark, code 25") << 3 << 25 << 17 << 8 << 7 << false;
}

void TestProtectionPages::dataLinkDirectorRow()
{
    QFETCH(int, vehicle);
    QFETCH(int, code);
    QFETCH(int, minor);
    QFETCH(int, patch);
    QFETCH(int, mark);
    QFETCH(bool, shown);

    PageRig<DatalinkProtectForm> rig(vehicle);
    rig.announce(code, 2, minor, patch);
    if (mark >= 0) {
        // This is a 16-byte plane mark whose first byte is the row's value; the remaining bytes
        // are 1, 2, 3 and then zeros.
        uchar bytes[16] = {uchar(mark), 1, 2, 3};
        OvStratelInstance::instance()->setPlaneMark(bytes);
        // The container calls it by name.
        QVERIFY(QMetaObject::invokeMethod(&rig.page, "updatePlaneMark"));
    }
    for (const char *w : {"label_DLEXDirectorTime", "spinBox_DLEXDirectorTimeValue",
                          "label_DLEXDirectorTimeRange", "cmb_DLEXDirectorModeValue"})
        QCOMPARE(rig.w<QWidget>(w)->isHidden(), !shown);

    // The row's fields travel whatever it shows.
    QByteArray ex = rig.link.sim.block(0x0F04);
    // Bytes 15 to 17 of 0xF04 are set before the download. The exported Director_TimeOut then
    // reads 42, whether or not the row's widgets are shown.
    ex[15] = 1;
    ex[16] = 42;
    ex[17] = 0;
    QVERIFY(rig.link.sim.setBlock(0x0F04, ex));
    rig.click("btn_DLEXInfoDownload");
    rig.link.pump();
    QJsonObject root;
    // The page exports straight into a JSON object, without a container file.
    rig.page.exportToJson(root);
    QCOMPARE(root.value("DataLinkProtectPara2").toObject().value("Director_TimeOut").toString(),
             QStringLiteral("42"));
}

// A fixed wing on 2.18 no longer offers home hover (1): a record holding it
// shows it marked and sends it back as it is until the operator chooses.
void TestProtectionPages::jumpModeTheBoardNoLongerOffersIsKept()
{
    PageRig<DatalinkProtectForm> rig(2);
    // A fixed wing with code 24 on 2.18.0 does not offer home hover, as the gate rows show.
    rig.announce(24, 2, 18, 0);
    QByteArray rec = rig.link.sim.block(0xF2);
    // Byte 2 of the 3-byte 0xF2 record holds the jump mode; 1 is the item no longer offered.
    rec[2] = 1;
    QVERIFY(rig.link.sim.setBlock(0xF2, rec));
    rig.click("btn_InfoDownload");
    rig.link.pump();
    QComboBox *jump = rig.w<QComboBox>("cmb_JumpModeValue");
    QCOMPARE(jump->currentIndex(), 1);
    // The disabled item is still selected, and a non-empty style sheet marks it.
    QVERIFY(!jump->styleSheet().isEmpty());
    // The working copy matches the record byte for byte, so nothing was remapped on download.
    QCOMPARE(rig.page.unit(DatalinkProtectForm::Info).working, rec);
    rig.page.retranslate();
    QCOMPARE(jump->currentIndex(), 1);

    // Zeroing the controller's copy first makes the upload's effect visible: afterwards the
    // controller holds mode 1 again.
    QVERIFY(rig.link.sim.setBlock(0xF2, QByteArray(3, '\0')));
    rig.click("btn_InfoUpload");
    rig.link.pump();
    QCOMPARE(rig.link.sim.block(0xF2), rec);

    // The operator's choice of home and land is what goes out next.
    jump->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, so the signal is sent here as an operator's choice
    // would send it. That choice clears the marking.
    emit jump->activated(2);
    QVERIFY(jump->styleSheet().isEmpty());
    rig.click("btn_InfoUpload");
    rig.link.pump();
    // The next upload sends the chosen mode 2 in byte 2.
    QCOMPARE(int(rig.link.sim.block(0xF2).at(2)), 2);

    // A quad-plane's mode 3, which no item stands for, goes back as it is.
    PageRig<DatalinkProtectForm> qp(3);
    qp.announce(25, 2, 18, 0);
    // Mode 3 lies past the combo's three items (0 to 2), yet it is marked and goes back unchanged.
    rec[2] = 3;
    QVERIFY(qp.link.sim.setBlock(0xF2, rec));
    qp.click("btn_InfoDownload");
    qp.link.pump();
    QVERIFY(!qp.w<QComboBox>("cmb_JumpModeValue")->styleSheet().isEmpty());
    QVERIFY(qp.link.sim.setBlock(0xF2, QByteArray(3, '\0')));
    qp.click("btn_InfoUpload");
    qp.link.pump();
    QCOMPARE(qp.link.sim.block(0xF2), rec);
}

// The quad-plane's engine status evaluation travels in XML as in JSON; the
// fixed wing's slide take-off values are floats and keep their fractions.
void TestProtectionPages::engineStatusAndSlideTakeOffInFiles()
{
    {
        PageRig<DatalinkProtectForm> rig(3);
        // The TLP download button fetches the quad-plane's engine status block.
        rig.click("btn_TlpDownload");
        rig.link.pump();
        PageFile file(QStringLiteral("DatalinkProtection"));
        QVERIFY(file.write(rig.page, false));
        // The XML form writes the engine status block as its own element with the LimitThrottle_2
        // field.
        QVERIFY(!file.element.firstChildElement("EngineStatusEvalPara").firstChildElement("LimitThrottle_2").isNull());
        PageRig<DatalinkProtectForm> other(3, 0, 5);
        // The seed-5 page starts with a different engine status, so the compare after the import
        // proves the import changed it.
        QVERIFY(other.page.unit(DatalinkProtectForm::EngineStatus).kept != rig.simBlock(DatalinkProtectForm::EngineStatus));
        other.page.importFromXml(file.element);
        QCOMPARE(other.page.unit(DatalinkProtectForm::EngineStatus).kept, rig.simBlock(DatalinkProtectForm::EngineStatus));
        // The import also marks the block as holding data.
        QVERIFY(other.page.unit(DatalinkProtectForm::EngineStatus).hasData);
    }
    PageRig<DatalinkProtectForm> rig(2);
    // The 24-byte 0x200 record holds three floats (55.5, 20 and 80.25) followed by twelve 0x11
    // bytes.
    QVERIFY(rig.link.sim.setBlock(0x200, f32(55.5f) + f32(20.0f) + f32(80.25f) + QByteArray(12, '\x11')));
    rig.click("btn_FwStdpDownload");
    rig.link.pump();
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_DecisionAsValue")->value(), 55.5);
    rig.w<QDoubleSpinBox>("spinBox_BrakeQuanValue")->setValue(12.7);
    rig.click("btn_FwStdpUpload");
    rig.link.pump();
    const QByteArray sent = rig.link.sim.block(0x200);
    // 12.7 goes up as the float 12.7f at offset 4, not rounded. The third float and the tail stay
    // as they came down.
    QCOMPARE(f32At(sent, 4), 12.7f);
    QCOMPARE(f32At(sent, 8), 80.25f);
    QCOMPARE(sent.mid(12), QByteArray(12, '\x11'));
}

// The voltage channel 3 block: on boards of device codes 47-49 and on
// firmware 2.12.0 and newer; group, batch items and files agree.
void TestProtectionPages::powerChannel3Gate_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("code");
    // -1 stands for 2.12.0; any other value is the patch number of 2.11.
    QTest::addColumn<int>("patch"); // of 2.11.x; -1: 2.12.0
    QTest::addColumn<bool>("channel3");

    // other[vehicle] is each vehicle's own code (23, 24 or 25); entry 0 only pads the index.
    const int other[] = {0, 23, 24, 25};
    for (int vehicle = 1; vehicle <= 3; ++vehicle) {
        for (int code : {47, 48, 49, other[vehicle]}) {
            for (bool newer : {false, true}) {
                const QByteArray name = QStringLiteral("%1 code %2 %3")
                                            .arg(QLatin1String(vehicle == 1 ? "MR" : vehicle == 2 ? "FW" : "QP"))
                                            .arg(code)
                                            .arg(QLatin1String(newer ? "2.12.0" : "2.11.9"))
                                            .toLatin1();
                // Channel 3 is expected on 2.12.0, or on codes 47 and up. For example "FW code 24
                // 2.11.9" expects none, while "MR code 47 2.11.9" expects it.
                QTest::newRow(name.constData()) << vehicle << code << (newer ? -1 : 9)
                                                << (newer || code >= 47);
            }
        }
    }
}

void TestProtectionPages::powerChannel3Gate()
{
    QFETCH(int, vehicle);
    QFETCH(int, code);
    QFETCH(int, patch);
    QFETCH(bool, channel3);

    PageRig<PowerProtectionParaForm> rig(vehicle);
    if (patch < 0)
        rig.announce(code, 2, 12, 0);
    else
        rig.announce(code, 2, 11, patch);
    // The expected ids are built as in the batch rows: 0xF1 always, 0x06 except on the fixed wing,
    // 0x07 only on the multirotor, and 0xF05 by the gate.
    QVector<uint> ids = {0xF1};
    if (vehicle != 2)
        ids << 0x06;
    if (vehicle == 1)
        ids << 0x07;
    if (channel3)
        ids << 0xF05;
    checkGatedBlocks(rig, ids);
}

// Times are kept in milliseconds and shown in seconds; a refused upload
// says so in the page's own words and brings the kept values back.
void TestProtectionPages::powerTimesAndRefusal()
{
    PageRig<PowerProtectionParaForm> rig(1);
    QByteArray rec = rig.link.sim.block(0xF1);
    // Bytes 20 and 21 of 0xF1 hold 2000 ms, low byte first, and the page shows this as 2.0
    // seconds.
    rec[20] = char(2000 & 0xFF);
    rec[21] = char(2000 >> 8);
    QVERIFY(rig.link.sim.setBlock(0xF1, rec));
    rig.click("btn_PPDownload");
    rig.link.pump();
    auto *delay = rig.w<QDoubleSpinBox>("spinBox_DelayTimeIPPValue");
    QCOMPARE(delay->value(), 2.0);
    delay->setValue(2.5);
    // An edit of 2.5 s reaches the working copy as 2500 ms at once, before any upload.
    QCOMPARE(u16At(rig.page.unit(PowerProtectionParaForm::Power).working, 20), 2500);
    // A delay beyond what 16 bits of milliseconds hold is not offered.
    delay->setValue(99.99);
    // The editor caps the value, so 99.99 s is stored as 65530 ms rather than wrapping past 65535.
    QCOMPARE(u16At(rig.page.unit(PowerProtectionParaForm::Power).working, 20), 65530);

    // The simulated controller answers the next upload with status 3.
    rig.link.sim.setUploadStatus(3);
    DialogRecorder boxes;
    rig.click("btn_PPUpload");
    rig.link.pump();
    QCOMPARE(boxes.boxes.size(), 1);
    // The message box names the failed upload and the block by their keys, followed by the refusal
    // status.
    QCOMPARE(boxes.boxes.first().text,
             QStringLiteral("MsgUploadinParaFailed: MsgPowerProtection\nMsgControllerRefusedStatus 3"));
    // After the refusal the editor shows the kept 2.0 s again, and the controller's record is
    // unchanged.
    QCOMPARE(delay->value(), 2.0);
    QCOMPARE(rig.link.sim.block(0xF1), rec);
}

void TestProtectionPages::gpsLostLayoutPerVehicle_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<uint>("id");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("editor"); // a 16-bit field's editor
    QTest::addColumn<int>("offset");
    // Each row gives the vehicle's block, its length, its group box, and a 16-bit field's editor
    // with the byte offset of that field. The quad-plane uses the fixed wing's 9-byte 0x25 layout
    // and group box.
    QTest::newRow("MR") << 1 << 0x03u << 6 << "groupBox_MRGPSLost" << "spinBox_MRHoldTimeValue" << 2;
    QTest::newRow("FW") << 2 << 0x25u << 9 << "groupBox_FWGPSLost" << "spinBox_FWYawHoldTimeValue" << 7;
    QTest::newRow("QP") << 3 << 0x25u << 9 << "groupBox_FWGPSLost" << "spinBox_FWRelHeightLimitValue" << 5;
}

void TestProtectionPages::gpsLostLayoutPerVehicle()
{
    QFETCH(int, vehicle);
    QFETCH(uint, id);
    QFETCH(int, length);
    QFETCH(QString, box);
    QFETCH(QString, editor);
    QFETCH(int, offset);

    PageRig<GPSLostProtectForm> rig(vehicle);
    auto *shown = rig.w<QGroupBox>(box.toLatin1().constData());
    QVERIFY(!shown->isHidden());
    // Whichever group box shows sits at the same spot, and the other one is hidden.
    QCOMPARE(shown->pos(), QPoint(15, 20));
    QVERIFY(rig.w<QGroupBox>(vehicle == 1 ? "groupBox_FWGPSLost" : "groupBox_MRGPSLost")->isHidden());

    rig.click("btn_GPSLostDownload");
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(requestId(rig.link.sent.last()), id);
    QCOMPARE(rig.page.unit(GPSLostProtectForm::GPSLost).kept.size(), length);
    auto *spin = rig.w<QSpinBox>(editor.toLatin1().constData());
    // Choosing 77, or 78 when the value is already 77, makes sure the upload carries a change.
    spin->setValue(spin->value() == 77 ? 78 : 77);
    rig.click("btn_GPSLostUpload");
    rig.link.pump();
    QCOMPARE(rig.link.sim.block(id).size(), length);
    // The upload keeps the block's length and writes the editor's value at the row's offset.
    QCOMPARE(u16At(rig.link.sim.block(id), offset), spin->value());
}

// A 32-bit time-out beyond what an int holds is shown whole and survives
// both file forms.
void TestProtectionPages::enduranceTimeOutHoldsTheWholeField_data()
{
    // addFileFormRows supplies the json column, so the case runs once for each file form.
    addFileFormRows();
}

void TestProtectionPages::enduranceTimeOutHoldsTheWholeField()
{
    QFETCH(bool, json);
    // 3000000000 is above the largest int (2147483647), so the field must be handled as unsigned
    // 32 bits.
    const quint32 timeOut = 3000000000u;
    // The 5-byte 0xF5 record has byte 0 set to 2, followed by the time-out in host byte order.
    QByteArray rec(5, '\0');
    rec[0] = 2;
    std::memcpy(rec.data() + 1, &timeOut, 4);

    PageRig<EnduranceProtectForm> rig(2);
    QVERIFY(rig.link.sim.setBlock(0xF5, rec));
    rig.click("btn_DuranceDownload");
    rig.link.pump();
    QCOMPARE(rig.w<QLineEdit>("spinBox_TimeOutValue")->text(), QStringLiteral("3000000000"));

    PageFile file(QStringLiteral("EnduranceProtectForm"));
    QVERIFY(file.write(rig.page, json));
    // JSON names the object after the page, while XML puts the field under the "Info" element.
    const QString written = json ? file.root.value("EnduranceProtectForm").toObject().value("TimeOut").toString()
                                 : file.element.firstChildElement("Info").firstChildElement("TimeOut").text();
    QCOMPARE(written, QStringLiteral("3000000000"));
    PageRig<EnduranceProtectForm> other(2, 0, 3);
    QVERIFY(file.read(other.page, json));
    // Reading the file back restores all five bytes, and the upload sends them unchanged.
    QCOMPARE(other.page.unit(EnduranceProtectForm::Endurance).kept, rec);
    other.click("btn_DuranceUpload");
    other.link.pump();
    QCOMPARE(other.link.sim.block(0xF5), rec);
}

// A JSON file whose parachute control object is missing or empty: the
// page's import fails with the block's line and its group is the one left
// unsynced; the other blocks are read.
void TestProtectionPages::parachuteFileWithoutItsControlBlock_data()
{
    // The "missing" row removes the parachute control object, and the "empty" row leaves it
    // present with no fields.
    QTest::addColumn<bool>("empty");
    QTest::newRow("missing") << false;
    QTest::newRow("empty") << true;
}

void TestProtectionPages::parachuteFileWithoutItsControlBlock()
{
    QFETCH(bool, empty);
    PageRig<ParachuteForm> rig(3);
    // A full batch download fills every block before the export, so every other block has real
    // data to import.
    rig.runBatch(true);
    QJsonObject root;
    rig.page.exportToJson(root);
    if (empty)
        root.insert("ParachuteCtrlPara", QJsonObject());
    else
        root.remove("ParachuteCtrlPara");

    PageRig<ParachuteForm> other(3, 0, 5);
    other.page.clearSyncState();
    QVERIFY(!other.page.importFromJsonReport(root, true));
    // The report lists the block's key, indented by four spaces.
    QCOMPARE(other.page.errorText, QStringLiteral("    MsgParachute\n"));
    other.page.highlightUnsyncedGroups();
    // Only the parachute's group is painted as unsynced; the blocks checked below are painted as
    // synced.
    QVERIFY(painted(other.w<QWidget>("group_Parachute"), KrPrivateWidget::unsyncedColor()));
    QVERIFY(!other.page.unit(ParachuteForm::Parachute).hasData);
    // What the files carry of each: all of 0x24, 0xA3's pitch, 0xF11's two thresholds.
    const QVector<QPair<int, int>> carried = {
        {ParachuteForm::AttAngThrd, 10}, {ParachuteForm::DriftDown, 4}, {ParachuteForm::DynRecovery, 2}};
    for (const auto &c : carried) {
        const int b = c.first;
        QCOMPARE(other.page.unit(b).kept.left(c.second), rig.simBlock(b).left(c.second));
        QVERIFY(painted(other.w<QWidget>(other.page.blocks().at(b).group.toLatin1().constData()),
                        KrPrivateWidget::syncedColor()));
    }
}

// The delay is kept in milliseconds: a delay beyond 16 bits is capped, never
// wrapped to 0. A quad-plane's XML file restores the dynamic recovery
// thresholds from the page's element.
void TestProtectionPages::parachuteDelayAndRecoveryInXml()
{
    PageRig<ParachuteForm> rig(3);
    QByteArray rec = rig.link.sim.block(0x3A);
    // Bytes 0 and 1 of 0x3A hold 2500 ms, low byte first, which shows as 2.5 s.
    rec[0] = char(2500 & 0xFF);
    rec[1] = char(2500 >> 8);
    QVERIFY(rig.link.sim.setBlock(0x3A, rec));
    rig.runBatch(true);
    auto *delay = rig.w<QDoubleSpinBox>("spinBox_DelayTimeValue");
    QCOMPARE(delay->value(), 2.5);
    delay->setValue(70);
    // 70 s would be 70000 ms, which does not fit 16 bits. The editor stops below 65.54 s, and the
    // upload sends 65530.
    QVERIFY(delay->value() < 65.54);
    rig.click("btn_PrchtUpload");
    rig.link.pump();
    QCOMPARE(u16At(rig.link.sim.block(0x3A), 0), 65530);

    PageFile file(QStringLiteral("Parachute"));
    QVERIFY(file.write(rig.page, false));
    // XML writes the delay in milliseconds as a direct child of the page's element, and the
    // version as an AAP-VerNo attribute on that element.
    QCOMPARE(file.element.firstChildElement("DelayTime").text(), QStringLiteral("65530"));
    QVERIFY(file.element.hasAttribute("AAP-VerNo"));
    const QDomElement recovery = file.element.firstChildElement("DynRecoveryProtect");
    // CHErrTh_Hover is byte 0 of 0xF11, read as unsigned.
    QCOMPARE(recovery.firstChildElement("CHErrTh_Hover").text(),
             QString::number(uchar(rig.link.sim.block(0xF11).at(0))));
    PageRig<ParachuteForm> other(3, 0, 5);
    QVERIFY(other.page.importFromXmlReport(file.element, true));
    QCOMPARE(other.page.unit(ParachuteForm::DynRecovery).kept.left(2),
             rig.simBlock(ParachuteForm::DynRecovery).left(2));
    // After the import, the target editor shows byte 1 of 0xF11.
    QCOMPARE(other.w<QSpinBox>("sbCHErrTh_Target")->value(), int(uchar(rig.link.sim.block(0xF11).at(1))));
}

void TestProtectionPages::flameoutHoldTimeInSeconds()
{
    PageRig<FlameoutProtectionForm> rig(2);
    QByteArray rec = rig.link.sim.block(0xAE);
    // Bytes 4 and 5 of 0xAE hold 1500 ms, which shows as 1.5 s.
    rec[4] = char(1500 & 0xFF);
    rec[5] = char(1500 >> 8);
    QVERIFY(rig.link.sim.setBlock(0xAE, rec));
    rig.click("btn_FLPEInfoDownload");
    rig.link.pump();
    auto *hold = rig.w<QDoubleSpinBox>("spinBox_FLPEHoldTimeValue");
    QCOMPARE(hold->value(), 1.5);
    hold->setValue(2.25);
    // The 2.25 s edit reaches the working copy at once as 2250 ms.
    QCOMPARE(u16At(rig.page.unit(FlameoutProtectionForm::FlameoutEx).working, 4), 2250);
    QJsonObject root;
    rig.page.exportToJson(root);
    // The export writes the downloaded 1500 ms, not the unsent 2250 ms in the working copy, and it
    // writes milliseconds rather than seconds.
    QCOMPARE(root.value("FlameoutExInfo").toObject().value("HoldTime").toString(), QStringLiteral("1500"));
}

// The crash protection's block missing from a whole-set file: the advanced
// tab names the page and the page names its block, in both forms.
void TestProtectionPages::crashImportReportedInBothForms_data()
{
    addFileFormRows();
}

void TestProtectionPages::crashImportReportedInBothForms()
{
    QFETCH(bool, json);
    // On a multirotor file without the crash block, the tab's report indents the page key by two
    // spaces and the block key by six, then ends with a blank line.
    checkImportReportWithout<AdvancedCfgPageForm>(1, "MRCrashProtection", "MRCrashProtect", json,
                                                  "  MsgMRCrashProtection\n      MsgMRCrashProtect\n\n");
}

// A label keeps the key its form gives it through a language switch; the
// crash page's switches keep their items and the values read.
void TestProtectionPages::retranslationKeepsTheFormsKeys()
{
    PageRig<MrCrashProtectForm> crash(1);
    PageRig<TransferProtectForm> transfer(3);
    PageRig<GPSLostProtectForm> gps(1);
    QByteArray rec = crash.link.sim.block(0x1CD);
    rec[0] = 1;
    // Bytes 0 and 3 are set so that the first switch reads index 1 and the second reads index 0
    // after the download.
    rec[3] = 0;
    QVERIFY(crash.link.sim.setBlock(0x1CD, rec));
    crash.click("btn_CPDownload");
    crash.link.pump();
    // The first pass checks before any retranslate and the second after one, so the same checks
    // prove that the keys, items and selections survive it.
    for (int pass = 0; pass < 2; ++pass) {
        for (const QPair<const char *, int> &c : QVector<QPair<const char *, int>>{{"cmb_CPOPenPrchtValue", 1},
                                                                               {"cmb_CPDescentRPrtValue", 0}}) {
            QComboBox *combo = crash.w<QComboBox>(c.first);
            QCOMPARE(combo->count(), 2);
            // Each switch keeps exactly two items, with the key "LitOpen" at item 1.
            QCOMPARE(combo->itemText(1), QStringLiteral("LitOpen"));
            QCOMPARE(combo->currentIndex(), c.second);
        }
        // Each label keeps the key its form set, not one assigned by retranslate.
        QCOMPARE(crash.w<QLabel>("label_CPDescentRTh")->text(), QStringLiteral("LabDescentRTh"));
        QCOMPARE(transfer.w<QLabel>("label_TransProt")->text(), QStringLiteral("LaTransferProtect"));
        QCOMPARE(gps.w<QLabel>("label_MROpenProtect")->text(), QStringLiteral("LaOpenProtect"));
        crash.page.retranslate();
        transfer.page.retranslate();
        gps.page.retranslate();
    }
}

QTEST_MAIN(TestProtectionPages)
#include "test_protectionpages.moc"
