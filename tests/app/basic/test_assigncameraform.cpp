// The camera page against the simulated controller in-process: trigger
// timing, the camera actuator on the output the board's hardware family
// gives it, the yaw compensation block that only travels through the files,
// batch items, acknowledgements and imports.

#include "pagetestsupport.h"
#include "apptestsupport.h"
#include "assigncameraform.h"
#include "pagerig.h"

#include "ovlogger.h"
#include "ovstratelinstance.h"
#include "ovtwinklelabel.h"

#include "krbytes.h"
#include "ovfcsprotocolbase.h"

#include <QtCore/QJsonDocument>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtTest/QtTest>

namespace {

using namespace apptest;

// Block ids the simulator stores records under; they are also the ids the download requests and
// acknowledgements carry. The rows of actuatorFollowsHardwareFamily give the camera actuator
// kPwm10 or kPwm15 depending on the device code.
constexpr uint kTrigger = 0x00F0;
constexpr uint kPwm10 = 0x00D9;
constexpr uint kPwm15 = 0x00EF;
constexpr uint kYaw = 0x0F06;

// The page wired as the basic container wires it. A device code other than
// 0 is announced to the page as the connected controller's.
struct Rig : apptest::PageRig<AssignCameraForm>
{
    // Forwards vehicle, device code and seed to PageRig and names the page "Camera", which is why
    // batch task titles read "Camera: ...". fileRoundTrip gives its source and target rigs
    // different seeds.
    explicit Rig(int vehicle, int deviceCode = 0, quint32 seed = 1)
        : PageRig(vehicle, deviceCode, seed, QStringLiteral("Camera"))
    {
    }

    // Reads an integer spin box by object name; the floating-point yaw editors are read through
    // w<QDoubleSpinBox> instead.
    int value(const char *spin) { return w<QSpinBox>(spin)->value(); }
    // Feeds a hand-made package to the looper as if it had arrived. Tests call link.drop() first
    // to discard the page's real request, so they can control which replies it sees and in what
    // order.
    void dispatch(const QByteArray &package) { link.looper.dispatchPackage(package, true); }
};

// Builds the second byte of a hand-made frame: the vehicle's type code from the protocol goes in
// the high nibble, and bits 8..11 of the block id go in the low nibble. For kTrigger (0x00F0),
// (0x00F0 >> 8) & 0x0F is 0, so the byte is just the type code shifted left by four.
uchar codeHigh(int vehicle, uint id)
{
    return uchar((OVFcsProtocolBase::typeCodeFromVehicle(uint(vehicle)) << 4) | ((id >> 8) & 0x0F));
}

// A trigger record is 4 bytes: focus time as a 16-bit field at offset 0 and retain time at offset
// 2, in whatever byte order wiretest::put16 writes.
QByteArray triggerRecord(int focus, int retain)
{
    QByteArray b(4, '\0');
    wiretest::put16(b, 0, focus);
    wiretest::put16(b, 2, retain);
    return b;
}

// The actuator record is 9 bytes: max, mid and min as 16-bit fields at offsets 0, 2 and 4,
// direction as one byte at 6, and unload as a 16-bit field at 7. That is why empty units compare
// equal to QByteArray(9, '\0').
QByteArray actuatorRecord(int max, int mid, int min, int direction, int unload)
{
    QByteArray b(9, '\0');
    wiretest::put16(b, 0, max);
    wiretest::put16(b, 2, mid);
    wiretest::put16(b, 4, min);
    wiretest::put8(b, 6, direction);
    wiretest::put16(b, 7, unload);
    return b;
}

// The first 9 bytes are the enable byte plus two floats at offsets 1 and 5. The tail is appended
// after them. The tests use an 8-byte tail, giving 17 bytes, but files carry only the first 9.
QByteArray yawRecord(int enable, float range, float rate, const QByteArray &tail)
{
    QByteArray b(9, '\0');
    b[0] = char(enable);
    KrBytes::putF32(reinterpret_cast<uchar *>(b.data()) + 1, range);
    KrBytes::putF32(reinterpret_cast<uchar *>(b.data()) + 5, rate);
    return b + tail;
}

} // namespace

// Qt Test runs initTestCase once and then init before every test function. For each slot that has
// a matching _data slot, init also runs before every row, and the slot runs once per row.
class TestAssignCameraForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void triggerBlockTransfers_data();
    void triggerBlockTransfers();
    void actuatorFollowsHardwareFamily_data();
    void actuatorFollowsHardwareFamily();
    void unrequestedChannelReplyChangesNothing_data();
    void unrequestedChannelReplyChangesNothing();
    void malformedAcknowledgementFailsTheBatchItem_data();
    void malformedAcknowledgementFailsTheBatchItem();
    void batchItems_data();
    void batchItems();
    void fileRoundTrip_data();
    void fileRoundTrip();
    void yawBlockOnlyWithDeviceCode35_data();
    void yawBlockOnlyWithDeviceCode35();
    void yawUploadCarriesTheUnshownBytes();
    void importCommitsOnlyWholeBlocks_data();
    void importCommitsOnlyWholeBlocks();
    void limitsAndTexts();

private:
    // Started once in initTestCase; if start fails, the whole suite stops there.
    SuiteFixture m_suite;
};

void TestAssignCameraForm::initTestCase()
{
    QVERIFY(m_suite.start());
}

// Runs before every row, so a device code announced by an earlier Rig cannot change the family
// seen by the next one.
void TestAssignCameraForm::init()
{
    // No controller known yet (family 0).
    OvStratelInstance::instance()->setFirmwareVersion(tVer{});
}

void TestAssignCameraForm::triggerBlockTransfers_data()
{
    // Supplies the "vehicle" column that triggerBlockTransfers fetches.
    addVehicleRows();
}

void TestAssignCameraForm::triggerBlockTransfers()
{
    QFETCH(int, vehicle);
    Rig rig(vehicle);
    // Only the camera group depends on nothing: the actuator group shows for vehicle 1 only, and
    // the yaw group stays hidden here.
    QVERIFY(!rig.w<QGroupBox>("groupBox_CameraInfoCtrlPara")->isHidden());
    QCOMPARE(rig.w<QGroupBox>("groupBox_ActuatorPWMInfoCtrlPara")->isHidden(), vehicle != 1);
    QVERIFY(rig.w<QGroupBox>("groupBox_CYOCInfoCtrlPara")->isHidden());

    // 500 ms lies outside the editor's 0..100: shown as it is and marked.
    QVERIFY(rig.link.sim.setBlock(kTrigger, triggerRecord(500, 60)));
    // Collects only the log lines written from here on, so the comparison below starts at the
    // first download.
    LogTap log;
    rig.click("btn_CameraInfoDownload");
    // A single download request is expected, and it must match the protocol's request for kTrigger
    // on this vehicle.
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.link.sent.last(), downloadRequest(rig.link.protocol(), kTrigger, vehicle));
    QCOMPARE(rig.value("spinBox_FocusTimeValue"), 500);
    // A non-empty style sheet is the mark for a value outside the editor's range; 500 is above
    // 100.
    QVERIFY(!rig.w<QSpinBox>("spinBox_FocusTimeValue")->styleSheet().isEmpty());
    QCOMPARE(rig.value("spinBox_RetainTimeValue"), 60);
    // kept holds the bytes exactly as received, including the out-of-range 500.
    QCOMPARE(rig.page.unit(AssignCameraForm::CameraInfo).kept, triggerRecord(500, 60));
    QVERIFY(painted(rig.w<QGroupBox>("groupBox_CameraInfoCtrlPara"), KrPrivateWidget::syncedColor()));
    OvTwinkleLabel *lamp = rig.w<OvTwinkleLabel>("label_CameraInfoRxDataIcon");
    QVERIFY(lamp->isLit());
    QCOMPARE(lamp->shownColor(), QColor(Qt::green));

    // Untouched, the value goes back as it came.
    QVERIFY(rig.link.sim.setBlock(kTrigger, QByteArray(4, '\0')));
    rig.click("btn_CameraInfoUpload");
    rig.link.pump();
    QCOMPARE(rig.link.sim.block(kTrigger), triggerRecord(500, 60));

    // An operator's edit is what goes up.
    rig.w<QSpinBox>("spinBox_FocusTimeValue")->setValue(75);
    rig.click("btn_CameraInfoUpload");
    rig.link.pump();
    QCOMPARE(rig.link.sim.block(kTrigger), triggerRecord(75, 60));
    QCOMPARE(rig.page.unit(AssignCameraForm::CameraInfo).kept, triggerRecord(75, 60));
    // The strings must match character for character: the upload success lines have a space before
    // "[Manual]" and the download lines do not.
    QCOMPARE(log.lines(),
             QStringList({"Download Assign Camera control parameter[Manual]",
                          "Successful to download Assign Camera control parameter[Manual]",
                          "Upload Assign Camera control parameter[Permit][Manual]",
                          "Successful to upload Assign Camera control parameter [Manual]",
                          "Upload Assign Camera control parameter[Permit][Manual]",
                          "Successful to upload Assign Camera control parameter [Manual]"}));

    // Refused by the controller: the editors show the controller's values again.
    rig.link.sim.setUploadStatus(7);
    // Captures message boxes instead of showing them, so their title and text can be compared.
    apptest::DialogRecorder boxes;
    rig.w<QSpinBox>("spinBox_RetainTimeValue")->setValue(90);
    rig.click("btn_CameraInfoUpload");
    rig.link.pump();
    // After the refusal the edit to 90 is discarded. Both the editor and working return to the
    // last accepted record (75, 60), not to the last attempted one.
    QCOMPARE(rig.value("spinBox_RetainTimeValue"), 60);
    QCOMPARE(rig.page.unit(AssignCameraForm::CameraInfo).working, triggerRecord(75, 60));
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.at(0).title, QStringLiteral("MsgInfo"));
    QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgUploadingParaFailed: MsgCameraInfo\nMsgControllerRefusedStatus 7"));
    QCOMPARE(log.lines().last(),
             QStringLiteral("Failed to upload Assign Camera control parameter [Manual]"));
    // The same lamp that turned green after the download turns red on the failed upload.
    QCOMPARE(lamp->shownColor(), QColor(Qt::red));
}

void TestAssignCameraForm::actuatorFollowsHardwareFamily_data()
{
    QTest::addColumn<int>("deviceCode");
    QTest::addColumn<uint>("id"); // 0: no actuator on this board
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("count");
    // Device code 0 behaves like family 1: kPwm10 on output 10 with two blocks. Only the family-7
    // row has no actuator and a single block.
    QTest::newRow("version unknown") << 0 << kPwm10 << "10" << 2;
    QTest::newRow("family 1") << 23 << kPwm10 << "10" << 2;
    QTest::newRow("family 4") << 47 << kPwm15 << "15" << 2;
    QTest::newRow("family 5") << 41 << kPwm15 << "15" << 2;
    QTest::newRow("family 7") << 80 << 0u << "10" << 1;
}

void TestAssignCameraForm::actuatorFollowsHardwareFamily()
{
    QFETCH(int, deviceCode);
    QFETCH(uint, id);
    QFETCH(QString, output);
    QFETCH(int, count);
    Rig rig(1, deviceCode);
    // The block count is the same in both batch directions, and counts the actuator only where the
    // board has one.
    QCOMPARE(rig.page.blockCount(true), count);
    QCOMPARE(rig.page.blockCount(false), count);
    QCOMPARE(rig.w<QLabel>("label_Actuator_PWM_NumValue")->text(), output);
    QGroupBox *group = rig.w<QGroupBox>("groupBox_ActuatorPWMInfoCtrlPara");
    // With no actuator, the group stays hidden and export leaves out the "Actuator" key entirely,
    // so the test ends here.
    if (id == 0) {
        QVERIFY(group->isHidden());
        QJsonObject root;
        rig.page.exportToJson(root);
        QVERIFY(!root.contains("Actuator"));
        return;
    }
    QVERIFY(!group->isHidden());

    // The channel this board does not use is seeded as well, so the final check can prove the
    // upload left it alone.
    const uint other = id == kPwm10 ? kPwm15 : kPwm10;
    const QByteArray otherBefore = actuatorRecord(2000, 1500, 1000, 0, 900);
    QVERIFY(rig.link.sim.setBlock(id, actuatorRecord(1900, 1500, 1100, 1, 1000)));
    QVERIFY(rig.link.sim.setBlock(other, otherBefore));

    LogTap log;
    {
        apptest::DialogRecorder boxes;
        rig.click("btn_ActuatorPWMInfoUpload");
        QCOMPARE(rig.link.pump(), 0);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgMustSyncDataFirst"));
    }
    rig.click("btn_ActuatorPWMInfoDownload");
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.link.sent.last(), downloadRequest(rig.link.protocol(), id, 1));
    QCOMPARE(rig.value("spinBox_Actuator_PWM_MaxValue"), 1900);
    QCOMPARE(rig.value("spinBox_Actuator_PWM_MidValue"), 1500);
    QCOMPARE(rig.value("spinBox_Actuator_PWM_MinValue"), 1100);
    QCOMPARE(rig.w<QComboBox>("cmb_ActuatorDirationValue")->currentIndex(), 1);
    QCOMPARE(rig.value("spinBox_Actuator_PWM_UnloadValue"), 1000);

    rig.w<QSpinBox>("spinBox_Actuator_PWM_MaxValue")->setValue(1800);
    QComboBox *direction = rig.w<QComboBox>("cmb_ActuatorDirationValue");
    direction->setCurrentIndex(0);
    // setCurrentIndex alone does not emit QComboBox::activated, which Qt emits only for user
    // choices, so the test emits it by hand.
    emit direction->activated(0); // the operator's choice
    rig.click("btn_ActuatorPWMInfoUpload");
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.link.sim.block(id), actuatorRecord(1800, 1500, 1100, 0, 1000));
    // Only the block for this board's output changed; the other channel's record is byte for byte
    // as seeded.
    QCOMPARE(rig.link.sim.block(other), otherBefore);
    QCOMPARE(log.lines(),
             QStringList({"Upload Camera Actuator control parameter[Forbidden][Manual]",
                          "Download Camera Actuator control parameter[Manual]",
                          "Successful to download Camera Actuator control parameter[Manual]",
                          "Upload Camera Actuator control parameter[Permit][Manual]",
                          "Successful to upload Camera Actuator control parameter[Manual]"}));
}

// The background sync downloads the output-channel blocks for its own
// purposes; the camera page takes only the block it has asked for.
void TestAssignCameraForm::unrequestedChannelReplyChangesNothing_data()
{
    QTest::addColumn<int>("deviceCode");
    QTest::addColumn<uint>("ownId");
    QTest::addColumn<uint>("strayId");
    // Each row pairs the id this family uses with the other channel's id, which the page must
    // ignore.
    QTest::newRow("family 4, PWM10 reply") << 47 << kPwm15 << kPwm10;
    QTest::newRow("family 5, PWM10 reply") << 41 << kPwm15 << kPwm10;
    QTest::newRow("family 1, PWM15 reply") << 23 << kPwm10 << kPwm15;
}

void TestAssignCameraForm::unrequestedChannelReplyChangesNothing()
{
    QFETCH(int, deviceCode);
    QFETCH(uint, ownId);
    QFETCH(uint, strayId);
    Rig rig(1, deviceCode);
    const QByteArray own = actuatorRecord(1900, 1500, 1100, 1, 1000);
    const QByteArray stray = actuatorRecord(1700, 1400, 1200, 0, 1300);
    QVERIFY(rig.link.sim.setBlock(ownId, own));
    QVERIFY(rig.link.sim.setBlock(strayId, stray));
    QGroupBox *group = rig.w<QGroupBox>("groupBox_ActuatorPWMInfoCtrlPara");
    OvTwinkleLabel *lamp = rig.w<OvTwinkleLabel>("label_ActuatorPWMInfoRxDataIcon");

    // Both channels read while the page asked for none (and no request of
    // them in transfer): nobody takes the replies, and the log says so.
    LogTap log;
    // Requests pushed straight into the send ring bypass the page, so the page has no download
    // outstanding when the replies come back.
    rig.link.looper.sendRing.push(downloadRequest(rig.link.protocol(), strayId, 1));
    rig.link.looper.sendRing.push(downloadRequest(rig.link.protocol(), ownId, 1));
    QCOMPARE(rig.link.pump(), 2);
    // Held by reference, so the checks after the batch dispatches below see the unit's later
    // state.
    const auto &u = rig.page.unit(AssignCameraForm::Actuator);
    QVERIFY(!u.hasData);
    // An actuator unit that never received data holds 9 zero bytes in both kept and working.
    QCOMPARE(u.kept, QByteArray(9, '\0'));
    QCOMPARE(u.working, QByteArray(9, '\0'));
    QCOMPARE(rig.value("spinBox_Actuator_PWM_MaxValue"), 0);
    // No background fill means the group was not painted with a sync colour.
    QVERIFY(!group->autoFillBackground());
    QVERIFY(!lamp->isLit());
    // One stray-reply line per reply, in the order the requests were pushed.
    QCOMPARE(log.lines(),
             QStringList({apptest::strayReplyLine(strayId), apptest::strayReplyLine(ownId)}));

    // In a batch, the stray reply neither fails nor completes the item.
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    LogTap batchLog;
    // Item 1 is the actuator download. drop() removes the request the page sent, so only the
    // hand-dispatched replies below reach the page.
    QVERIFY(rig.page.execute(true, 1));
    QCOMPARE(rig.link.drop(), 1);
    rig.dispatch(packageOf(downloadReply(1, strayId, stray)));
    QVERIFY(rig.tasks.done.isEmpty());
    QVERIFY(rig.tasks.failed.isEmpty());
    QVERIFY(!u.hasData);
    QVERIFY(!lamp->isLit());
    QCOMPARE(batchLog.lines(), QStringList({"Download Camera Actuator control parameter[Batch]",
                                            apptest::strayReplyLine(strayId)}));
    // The page's own reply still completes it.
    rig.dispatch(packageOf(downloadReply(1, ownId, own)));
    // Task titles join the page title and the block's name; the right reply alone completes the
    // item and fills the editors.
    QCOMPARE(rig.tasks.done, QStringList({"Camera: MsgActuator"}));
    QCOMPARE(u.kept, own);
    QCOMPARE(rig.value("spinBox_Actuator_PWM_MaxValue"), 1900);
}

void TestAssignCameraForm::malformedAcknowledgementFailsTheBatchItem_data()
{
    QTest::addColumn<QByteArray>("ack");
    // Logged as an acknowledgement nobody asked for (one that parses).
    QTest::addColumn<QStringList>("stray");
    // Built for vehicle 1 and kTrigger, so the hand-made frames below differ from a real
    // acknowledgement only in length or kind.
    const int hi = codeHigh(1, kTrigger);
    QTest::newRow("short") << wiretest::bytes({0xFA, 3, 0xFC, hi, 0xF0}) << QStringList();
    QTest::newRow("not a block acknowledgement")
        << wiretest::bytes({0xFA, 4, 0xFD, hi, 0xF0, 0}) << QStringList();
    // Only this row parses as an acknowledgement, so only it produces a log line, saying it
    // belonged to no request.
    QTest::newRow("other vehicle") << uploadAck(2, kTrigger)
                                   << QStringList{apptest::strayReplyLine(kTrigger, false)};
}

void TestAssignCameraForm::malformedAcknowledgementFailsTheBatchItem()
{
    QFETCH(QByteArray, ack);
    QFETCH(QStringList, stray);
    Rig rig(1);
    // The download comes first because an upload before any sync is refused without traffic; the
    // received record is kept for the batch reply below.
    rig.click("btn_CameraInfoDownload");
    rig.link.pump();
    const QByteArray kept = rig.page.unit(AssignCameraForm::CameraInfo).kept;

    // Manual: dropped, and the upload's own acknowledgement still counts.
    {
        apptest::DialogRecorder boxes;
        LogTap log;
        rig.click("btn_CameraInfoUpload");
        // The real upload request is dropped so the malformed frame arrives first, ahead of the
        // proper acknowledgement.
        rig.link.drop();
        rig.dispatch(packageOf(ack));
        QVERIFY(boxes.boxes.isEmpty());
        // mid(1) skips the "Upload ...[Permit]" line the click wrote; what remains is the stray
        // line, if the frame parsed.
        QCOMPARE(log.lines().mid(1), stray);
        rig.dispatch(packageOf(uploadAck(1, kTrigger)));
        QCOMPARE(log.lines().last(),
                 QStringLiteral("Successful to upload Assign Camera control parameter [Manual]"));
        QVERIFY(rig.tasks.failed.isEmpty());
    }

    // Batch download in transfer: no upload outstanding, nothing to fail.
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    // Item 0 is the trigger download. A malformed acknowledgement during a download has no upload
    // to fail, and the reply dispatched after it still completes the item.
    QVERIFY(rig.page.execute(true, 0));
    rig.link.drop();
    rig.dispatch(packageOf(ack));
    QVERIFY(rig.tasks.failed.isEmpty());
    rig.dispatch(packageOf(downloadReply(1, kTrigger, kept)));
    QCOMPARE(rig.tasks.done.size(), 1);

    // Batch upload outstanding: the item fails at once, and nothing else.
    rig.page.setBatchMode(DownUpTaskItem::UploadAll);
    // Item 0 is now the trigger upload; the bad frame fails it at once and leaves kept untouched.
    QVERIFY(rig.page.execute(false, 0));
    rig.link.drop();
    LogTap log;
    rig.dispatch(packageOf(ack));
    QCOMPARE(rig.tasks.failed, QStringList({"Camera: MsgCameraInfo"}));
    QCOMPARE(log.lines(), stray);
    QCOMPARE(rig.page.unit(AssignCameraForm::CameraInfo).kept, kept);
    // A late acknowledgement does not report the item a second time.
    rig.dispatch(packageOf(uploadAck(1, kTrigger)));
    // done still holds only the earlier download, and failed only one entry: a late
    // acknowledgement is not reported again.
    QCOMPARE(rig.tasks.done.size(), 1);
    QCOMPARE(rig.tasks.failed.size(), 1);
}

void TestAssignCameraForm::batchItems_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("deviceCode");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("MR") << 1 << 23 << QStringList({"Camera: MsgCameraInfo", "Camera: MsgActuator"});
    QTest::newRow("MR family 7") << 1 << 80 << QStringList({"Camera: MsgCameraInfo"});
    QTest::newRow("FW") << 2 << 0 << QStringList({"Camera: MsgCameraInfo"});
    // The yaw block is never a batch item, even where the page has it.
    QTest::newRow("QP device 35") << 3 << 35 << QStringList({"Camera: MsgCameraInfo"});
}

void TestAssignCameraForm::batchItems()
{
    QFETCH(int, vehicle);
    QFETCH(int, deviceCode);
    QFETCH(QStringList, titles);
    Rig rig(vehicle, deviceCode);
    LogTap log;
    // Both directions run on one rig. done is cleared each pass but failed is not, so failed must
    // stay empty across both passes.
    for (const bool download : {true, false}) {
        rig.page.setBatchMode(download ? DownUpTaskItem::DownloadAll : DownUpTaskItem::UploadAll);
        QVERIFY(!rig.w<QPushButton>("btn_CameraInfoDownload")->isEnabled());
        // Both buttons are disabled in batch mode; the actuator button is checked even where its
        // group is hidden.
        QVERIFY(!rig.w<QPushButton>("btn_ActuatorPWMInfoUpload")->isEnabled());
        rig.tasks.done.clear();
        QCOMPARE(rig.page.blockCount(download), titles.size());
        for (int i = 0; i < titles.size(); ++i) {
            QVERIFY(rig.page.execute(download, i));
            QCOMPARE(rig.link.pump(), 1);
        }
        // Asking for an item past the last returns false and sends nothing.
        QVERIFY(!rig.page.execute(download, titles.size()));
        QCOMPARE(rig.link.pump(), 0);
        QCOMPARE(rig.tasks.done, titles);
        QVERIFY(rig.tasks.failed.isEmpty());
    }
    // Returning to manual mode turns the buttons back on.
    rig.page.setBatchMode(DownUpTaskItem::Manual);
    QVERIFY(rig.w<QPushButton>("btn_CameraInfoDownload")->isEnabled());
    const QStringList lines = log.lines();
    QVERIFY(lines.contains("Successful to download Assign Camera control parameter[Batch]"));
    QVERIFY(lines.contains("Successful to upload Assign Camera control parameter [Batch]"));
    // The actuator upload line appears only on the rows with two items.
    QCOMPARE(lines.contains("Successful to upload Camera Actuator control parameter[Batch]"),
             titles.size() == 2);
}

void TestAssignCameraForm::fileRoundTrip_data()
{
    QTest::addColumn<bool>("json");
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("deviceCode");
    // Device 47 puts the actuator on kPwm15 (as in the actuator rows); vehicle 3 with device 35
    // carries the yaw block instead.
    QTest::newRow("MR XML") << false << 1 << 47;
    QTest::newRow("MR JSON") << true << 1 << 47;
    QTest::newRow("QP XML") << false << 3 << 35;
    QTest::newRow("QP JSON") << true << 3 << 35;
}

// Export from one aircraft, import into a fresh station facing another.
void TestAssignCameraForm::fileRoundTrip()
{
    QFETCH(bool, json);
    QFETCH(int, vehicle);
    QFETCH(int, deviceCode);
    // mr selects which second block the file holds: the actuator on vehicle 1, the yaw block
    // otherwise. The other one must be absent.
    const bool mr = vehicle == 1;
    Rig source(vehicle, deviceCode, 1);
    QVERIFY(source.link.sim.setBlock(kTrigger, triggerRecord(40, 65)));
    QVERIFY(source.link.sim.setBlock(kPwm15, actuatorRecord(1900, 1500, 1100, 1, 1000)));
    // All three blocks are seeded whatever the vehicle; only the two the page downloads can reach
    // the file.
    QVERIFY(source.link.sim.setBlock(kYaw, yawRecord(1, 12.5f, 33.25f, QByteArray(8, '\x11'))));
    source.click("btn_CameraInfoDownload");
    if (mr)
        source.click("btn_ActuatorPWMInfoDownload");
    else
        source.page.downloadBlock(AssignCameraForm::CameraYOC); // its group is never shown
    QCOMPARE(source.link.pump(), 2);

    QDomDocument doc;
    QDomElement camera = doc.createElement("Camera");
    doc.appendChild(camera);
    QJsonObject object;
    // One export call fills either the JSON object or the Camera element, depending on the row.
    QVERIFY(json ? source.page.exportToJson(object) : source.page.exportToXml(camera, doc));

    const QString second = mr ? QStringLiteral("Actuator") : QStringLiteral("CameraYOC");
    const QString absent = mr ? QStringLiteral("CameraYOC") : QStringLiteral("Actuator");
    QDomDocument reread;
    QJsonObject rereadJson;
    if (json) {
        // Written out as text and parsed back, so only what survives serialization is imported.
        rereadJson = QJsonDocument::fromJson(QJsonDocument(object).toJson()).object();
        // QJsonObject keeps its keys sorted, so the expected lists are alphabetical, not in write
        // order.
        QCOMPARE(QStringList(rereadJson.keys()),
                 mr ? QStringList({"Actuator", "CameraInfo"}) : QStringList({"CameraInfo", "CameraYOC"}));
        const QJsonObject info = rereadJson.value("CameraInfo").toObject();
        // VerNo is written as a number, while field values are written as strings, even the floats
        // (12.5, 33.25).
        QVERIFY(info.value("VerNo").isDouble());
        QCOMPARE(info.value("VerNo").toInt(), 1);
        QCOMPARE(info.value("FocusTime").toString(), QStringLiteral("40"));
        QCOMPARE(info.value("RetainTime").toString(), QStringLiteral("65"));
        const QJsonObject block = rereadJson.value(second).toObject();
        if (mr) {
            QCOMPARE(QStringList(block.keys()),
                     QStringList({"Direction", "PosMax", "PosMid", "PosMin", "Unload", "VerNo"}));
            QCOMPARE(block.value("PosMax").toString(), QStringLiteral("1900"));
        } else {
            // The form of the background block under the same key.
            QCOMPARE(QStringList(block.keys()),
                     QStringList({"CtrlRange", "Enable", "MaxRate", "VerNo"}));
            QCOMPARE(block.value("CtrlRange").toString(), QStringLiteral("12.5"));
            QCOMPARE(block.value("MaxRate").toString(), QStringLiteral("33.25"));
        }
    } else {
        // Reparsing the written text gives the import a tree that shares nothing with the exported
        // one.
        QVERIFY(reread.setContent(doc.toString()));
        const QDomElement top = reread.documentElement();
        QVERIFY(top.firstChildElement(absent).isNull());
        QCOMPARE(top.firstChildElement("CameraInfo").attribute("VerNo"), QStringLiteral("1"));
        QCOMPARE(top.firstChildElement("CameraInfo").firstChildElement("FocusTime").text(),
                 QStringLiteral("40"));
        QCOMPARE(top.firstChildElement(second).attribute("VerNo"), QStringLiteral("1"));
        QVERIFY(!top.firstChildElement(second).firstChildElement(mr ? "Direction" : "Enable").isNull());
    }

    Rig target(vehicle, deviceCode, 99);
    // Sync state is cleared before the import.
    target.page.clearSyncState();
    QVERIFY(json ? target.page.importFromJson(rereadJson)
                 : target.page.importFromXml(reread.documentElement()));
    QVERIFY(target.page.errorText.isEmpty());
    // The import rebuilds the raw record from the file's text fields and fills the editors from
    // it.
    QCOMPARE(target.page.unit(AssignCameraForm::CameraInfo).kept, triggerRecord(40, 65));
    QCOMPARE(target.value("spinBox_FocusTimeValue"), 40);
    if (mr) {
        QCOMPARE(target.page.unit(AssignCameraForm::Actuator).kept,
                 actuatorRecord(1900, 1500, 1100, 1, 1000));
        QCOMPARE(target.w<QComboBox>("cmb_ActuatorDirationValue")->currentIndex(), 1);
        target.click("btn_ActuatorPWMInfoUpload");
        QCOMPARE(target.link.pump(), 1);
        QCOMPARE(target.link.sim.block(kPwm15), actuatorRecord(1900, 1500, 1100, 1, 1000));
    } else {
        // Only the first 9 bytes come from the file, so only they are compared.
        QCOMPARE(target.page.unit(AssignCameraForm::CameraYOC).kept.left(9),
                 yawRecord(1, 12.5f, 33.25f, QByteArray()));
        QCOMPARE(target.w<QDoubleSpinBox>("spinBox_CYOCAngRateValue")->value(), 33.25);
        // The file does not hold the last eight bytes: the upload keeps the
        // target's own.
        const QByteArray tail = target.link.sim.block(kYaw).mid(9);
        target.page.uploadBlock(AssignCameraForm::CameraYOC);
        // Two exchanges here, where yawUploadCarriesTheUnshownBytes sees one after its own
        // download. Either way the result carries the target's tail behind the imported fields.
        QCOMPARE(target.link.pump(), 2);
        QCOMPARE(target.link.sim.block(kYaw), yawRecord(1, 12.5f, 33.25f, tail));
    }
}

void TestAssignCameraForm::yawBlockOnlyWithDeviceCode35_data()
{
    QTest::addColumn<int>("deviceCode");
    QTest::addColumn<bool>("carried");
    QTest::newRow("version unknown") << 0 << false;
    QTest::newRow("device code 34") << 34 << false;
    QTest::newRow("device code 35") << 35 << true;
}

void TestAssignCameraForm::yawBlockOnlyWithDeviceCode35()
{
    QFETCH(int, deviceCode);
    QFETCH(bool, carried);
    Rig rig(3, deviceCode);
    // The yaw group stays hidden even with device code 35; the block is reachable through files
    // and direct calls only.
    QVERIFY(rig.w<QGroupBox>("groupBox_CYOCInfoCtrlPara")->isHidden());

    // The background block's object stands in the root before the pages write.
    const QJsonObject background{{"VerNo", 0}, {"Enable", "1"}, {"CtrlRange", "7"}, {"MaxRate", "8"}};
    QJsonObject root{{"CameraYOC", background}};
    rig.page.exportToJson(root);
    // carried means the export replaced the object under "CameraYOC"; otherwise the page left it
    // exactly as it stood.
    QCOMPARE(root.value("CameraYOC").toObject() != background, carried);
    QDomDocument doc;
    QDomElement camera = doc.createElement("Camera");
    rig.page.exportToXml(camera, doc);
    // In XML the element is written only when carried.
    QCOMPARE(!camera.firstChildElement("CameraYOC").isNull(), carried);

    // Import reads the block, or neither reads nor misses it.
    const QJsonObject file{
        {"CameraInfo", QJsonObject{{"VerNo", 2}, {"FocusTime", "10"}, {"RetainTime", "20"}}},
        {"CameraYOC", QJsonObject{{"VerNo", 3}, {"Enable", "1"}, {"CtrlRange", "15"}, {"MaxRate", "4.5"}}}};
    rig.page.clearSyncState();
    QVERIFY(rig.page.importFromJson(file));
    QVERIFY(rig.page.errorText.isEmpty());
    const auto &u = rig.page.unit(AssignCameraForm::CameraYOC);
    // Without device code 35 the file's yaw block is neither read nor reported: errorText stays
    // empty and the unit keeps its zero bytes.
    QCOMPARE(u.hasData, carried);
    QCOMPARE(u.kept.left(9), carried ? yawRecord(1, 15.0f, 4.5f, QByteArray()) : QByteArray(9, '\0'));
}

void TestAssignCameraForm::yawUploadCarriesTheUnshownBytes()
{
    Rig rig(3, 35);
    // A distinct tail makes it visible whose bytes end up in the controller.
    const QByteArray tail = wiretest::bytes({1, 2, 3, 4, 5, 6, 7, 8});
    QVERIFY(rig.link.sim.setBlock(kYaw, yawRecord(0, 10.0f, 20.0f, tail)));
    LogTap log;
    rig.page.downloadBlock(AssignCameraForm::CameraYOC);
    QCOMPARE(rig.link.pump(), 1);
    // The edit changes only the float at offset 1: 10.0 becomes 20.5.
    rig.w<QDoubleSpinBox>("spinBox_CYOCMaxAngleValue")->setValue(20.5);

    // Whatever the controller holds there now, the page sends what it last
    // received.
    QVERIFY(rig.link.sim.setBlock(kYaw, yawRecord(0, 10.0f, 20.0f, QByteArray(8, '\0'))));
    rig.page.uploadBlock(AssignCameraForm::CameraYOC);
    QCOMPARE(rig.link.pump(), 1);
    // The result is the edited range, the untouched rate, and the tail the page last received,
    // replacing the zeros just written to the simulator.
    QCOMPARE(rig.link.sim.block(kYaw), yawRecord(0, 20.5f, 20.0f, tail));
    QCOMPARE(log.lines(), QStringList({"Download Camera YOC parameter[Manual]",
                                       "Successful to download Camera YOC parameter[Manual]",
                                       "Upload Camera YOC parameter[Permit][Manual]",
                                       "Successful to upload Camera YOC parameter [Manual]"}));
}

void TestAssignCameraForm::importCommitsOnlyWholeBlocks_data()
{
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("focus");  // null: left out
    QTest::addColumn<QString>("retain"); // null: left out
    // A null string leaves the field out of the file entirely. The other rows give a value too
    // large for 16 bits, a negative one, or one that is not a number.
    QTest::newRow("XML without RetainTime") << false << "90" << QString();
    QTest::newRow("JSON without RetainTime") << true << "90" << QString();
    QTest::newRow("XML FocusTime too large") << false << "70000" << "5";
    QTest::newRow("JSON FocusTime too large") << true << "70000" << "5";
    QTest::newRow("JSON FocusTime negative") << true << "-1" << "5";
    QTest::newRow("JSON FocusTime no number") << true << "abc" << "5";
}

void TestAssignCameraForm::importCommitsOnlyWholeBlocks()
{
    QFETCH(bool, json);
    QFETCH(QString, focus);
    QFETCH(QString, retain);
    Rig rig(1);
    // The download gives the trigger unit a known baseline of 40 and 60 with version 1.
    QVERIFY(rig.link.sim.setBlock(kTrigger, triggerRecord(40, 60)));
    rig.click("btn_CameraInfoDownload");
    rig.link.pump();

    // The actuator block of the file is whole and is still taken.
    const QByteArray actuator = actuatorRecord(1900, 1500, 1100, 1, 1000);
    // QMap iterates in key order, so the fields are written alphabetically in both formats.
    QMap<QString, QString> info;
    if (!focus.isNull())
        info.insert("FocusTime", focus);
    if (!retain.isNull())
        info.insert("RetainTime", retain);
    const QMap<QString, QString> act{{"PosMax", "1900"}, {"PosMid", "1500"}, {"PosMin", "1100"},
                                     {"Direction", "1"}, {"Unload", "1000"}};
    QDomDocument doc;
    QDomElement camera = doc.createElement("Camera");
    QJsonObject root;
    // The same two blocks go into both the XML element and the JSON object, each with VerNo 3, so
    // the rows differ only in format.
    for (const auto &block : {qMakePair(QStringLiteral("CameraInfo"), info),
                              qMakePair(QStringLiteral("Actuator"), act)}) {
        QDomElement e = doc.createElement(block.first);
        e.setAttribute("VerNo", 3);
        QJsonObject o{{"VerNo", 3}};
        for (auto it = block.second.cbegin(); it != block.second.cend(); ++it) {
            QDomElement f = doc.createElement(it.key());
            f.appendChild(doc.createTextNode(it.value()));
            e.appendChild(f);
            o.insert(it.key(), it.value());
        }
        camera.appendChild(e);
        root.insert(block.first, o);
    }

    rig.page.clearSyncState();
    // The import reports failure because the trigger block is incomplete or invalid.
    QVERIFY(!(json ? rig.page.importFromJson(root) : rig.page.importFromXml(camera)));
    // Paints the groups after the import, so the colours checked below show which blocks were
    // committed.
    rig.page.highlightUnsyncedGroups();
    // errorText names each rejected block on its own line, indented by four spaces.
    QCOMPARE(rig.page.errorText, QStringLiteral("    MsgCameraInfo\n"));
    const auto &u = rig.page.unit(AssignCameraForm::CameraInfo);
    QCOMPARE(u.kept, triggerRecord(40, 60));
    QCOMPARE(u.working, triggerRecord(40, 60));
    // The rejected block keeps everything from the download, including version 1. The actuator
    // block, committed whole, takes version 3.
    QCOMPARE(u.verNo, 1);
    QCOMPARE(rig.value("spinBox_FocusTimeValue"), 40);
    QVERIFY(painted(rig.w<QGroupBox>("groupBox_CameraInfoCtrlPara"), KrPrivateWidget::unsyncedColor()));
    QCOMPARE(rig.page.unit(AssignCameraForm::Actuator).kept, actuator);
    QCOMPARE(rig.page.unit(AssignCameraForm::Actuator).verNo, 3);
    QVERIFY(painted(rig.w<QGroupBox>("groupBox_ActuatorPWMInfoCtrlPara"), KrPrivateWidget::syncedColor()));
    // Import changes the page only; the controller's trigger record still starts with 40.
    QCOMPARE(u16At(rig.link.sim.block(kTrigger), 0), 40);
}

void TestAssignCameraForm::limitsAndTexts()
{
    apptest::TempWorkDir work;
    // A config file in the working directory overrides chosen limits. Fields it does not name keep
    // the defaults checked below (0~100, 0~99.99).
    QVERIFY(apptest::writeFile(work.path() + "/gncctrlparaformconfig.xml",
                               "<root><AssignCameraForm>"
                               "<Camera><FocusTime MAX=\"500\" MIN=\"10\" SingleStep=\"10\"/></Camera>"
                               "<Actuator><Unload MAX=\"2200\" MIN=\"800\" SingleStep=\"5\"/></Actuator>"
                               "<CYOC><AngRate MAX=\"45.5\" MIN=\"0.5\" Precision=\"3\" SingleStep=\"0.005\"/></CYOC>"
                               "</AssignCameraForm></root>"));
    Rig rig(1);
    QSpinBox *focus = rig.w<QSpinBox>("spinBox_FocusTimeValue");
    QCOMPARE(focus->minimum(), 10);
    QCOMPARE(focus->maximum(), 500);
    QCOMPARE(focus->singleStep(), 10);
    QCOMPARE(rig.w<QLabel>("label_FocusTimeRange")->text(), QStringLiteral("10~500"));
    QCOMPARE(rig.w<QLabel>("label_RetainTimeRange")->text(), QStringLiteral("0~100"));
    QCOMPARE(rig.w<QLabel>("label_Actuator_PWM_UnloadRange")->text(), QStringLiteral("800~2200"));
    QCOMPARE(rig.w<QSpinBox>("spinBox_Actuator_PWM_UnloadValue")->singleStep(), 5);
    QCOMPARE(rig.w<QLabel>("label_Actuator_PWM_MaxRange")->text(), QStringLiteral("0~100"));
    QDoubleSpinBox *rate = rig.w<QDoubleSpinBox>("spinBox_CYOCAngRateValue");
    // Precision in the config sets the double spin box's decimals.
    QCOMPARE(rate->decimals(), 3);
    QCOMPARE(rate->maximum(), 45.5);
    QCOMPARE(rig.w<QLabel>("label_CYOCAngRateRange")->text(), QStringLiteral("0.5~45.5"));
    QCOMPARE(rig.w<QLabel>("label_CYOCMaxAngleRange")->text(), QStringLiteral("0~99.99"));

    // The form's own keys stand until the first retranslation.
    QCOMPARE(rig.page.windowTitle(), QStringLiteral("MsgAssignCameraForm"));
    QCOMPARE(rig.w<QGroupBox>("groupBox_CYOCInfoCtrlPara")->title(), QStringLiteral("GpbCameraYOCPara"));
    QCOMPARE(rig.w<QLabel>("label_CYOCEnable")->text(), QStringLiteral("LabEnableSwt"));
    QComboBox *direction = rig.w<QComboBox>("cmb_ActuatorDirationValue");
    QCOMPARE(direction->count(), 2);
    QCOMPARE(direction->itemText(0), QStringLiteral("LitDirtForward"));
    QCOMPARE(rig.w<QComboBox>("cmb_CYOCEnableValue")->itemText(1), QStringLiteral("LitEnabled"));
    // Set before retranslate to prove the refill of the combo box keeps the operator's choice.
    direction->setCurrentIndex(1);
    emit direction->activated(1); // an operator's choice

    // Retranslation replaces the form's own keys with the page's keys, both for labels and titles
    // and for the direction items, without changing the item count.
    rig.page.retranslate();
    QCOMPARE(rig.w<QGroupBox>("groupBox_CYOCInfoCtrlPara")->title(), QStringLiteral("GpbCameraYOCInfoPara"));
    QCOMPARE(rig.w<QGroupBox>("groupBox_ActuatorPWMInfoCtrlPara")->title(),
             QStringLiteral("GpbActuatorPWMInfoPara"));
    QCOMPARE(rig.w<QLabel>("label_CYOCEnable")->text(), QStringLiteral("LabCYOCEnable"));
    QCOMPARE(rig.w<QLabel>("label_CYOCMaxAngle")->text(), QStringLiteral("LabMaxAngle"));
    QCOMPARE(rig.w<QLabel>("label_CYOCAngRate")->text(), QStringLiteral("LabMaxAnglarRate"));
    QCOMPARE(rig.w<QPushButton>("btn_CameraYOCInfoUpload")->text(), QStringLiteral("BtnUpload"));
    QCOMPARE(direction->count(), 2);
    QCOMPARE(direction->currentIndex(), 1);
    QCOMPARE(direction->currentText(), QStringLiteral("LitDirtReverse"));
}

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT test class is
// declared in this .cpp file.
QTEST_MAIN(TestAssignCameraForm)
#include "test_assigncameraform.moc"
