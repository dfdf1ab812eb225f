// The multirotor actuator page against the simulated controller in-process:
// the SBUS channel set, the parachute block, the PWM output voltage command
// pair, the hardware-family rules, batch items, both parameter files, and
// the page's own faults (malformed voltage acknowledgement, voltage record
// from a file without a read, block count before the controller is known,
// unregistering when destroyed).

#include "pagetestsupport.h"
#include "apptestsupport.h"
#include "mrassigncontrolform.h"
#include "pagerig.h"

#include "ovlogger.h"
#include "ovstratelinstance.h"

#include "krbytes.h"
#include "ovfcsprotocolbase.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtTest/QtTest>

namespace {

using namespace apptest;

using Page = MRAssignControlForm;

// Device codes of the hardware families the page tells apart.
constexpr int kFamily1 = 23;
// Family 4 is the Rig's default. It and family 5 are the rows that expect the voltage group and 18
// blocks.
constexpr int kFamily4 = 47;
constexpr int kFamily5 = 41;
// Family 7 hides the parachute group and moves only the 16 SBUS channels.
constexpr int kFamily7 = 80;
// A negative code is clamped to 0 for PageRig and skips the announce in the Rig constructor, so
// the page never learns the board's family.
constexpr int kNoRefresh = -1;

// The page wired as the basic container wires it, facing a multirotor whose
// device code gives its hardware family; kNoRefresh leaves the family unknown.
struct Rig : apptest::PageRig<Page>
{
    // Negative device codes reach PageRig as 0. The seed is passed through unchanged, and
    // fileRoundTrip gives the source and the target different seeds.
    explicit Rig(int deviceCode = kFamily4, quint32 seed = 1)
        : PageRig(1, deviceCode > 0 ? deviceCode : 0, seed, QStringLiteral("Basic"))
    {
        // Only an explicit 0 announces device code 0; kNoRefresh (-1) falls through and announces
        // nothing.
        if (deviceCode == 0)
            announce(0);
    }

    // The selector's range is 1..16, so QSpinBox clamps anything outside it. Changing the value
    // makes the page show that channel's values.
    void selectChannel(int c) { w<QSpinBox>("spinBox_Actuator_SBUS_NumValue")->setValue(c); }
    // QComboBox::setCurrentIndex does not emit activated, which Qt sends only for user choices.
    // Emitting it here makes the page's handlers run as they would for the operator.
    void choose(const char *combo, int index)
    {
        QComboBox *box = w<QComboBox>(combo);
        box->setCurrentIndex(index);
        emit box->activated(index); // as the operator's choice
    }
    // Widening the range to 0..65535 first stops the page's configured limits from clamping the
    // value the test wants to write.
    void setSpin(const char *name, int value)
    {
        QSpinBox *box = w<QSpinBox>(name);
        box->setRange(0, 65535);
        box->setValue(value);
    }
    // Channel c lives at block 0xD9 + c, so channel 1 is 0xDA, channel 5 is 0xDE and channel 16 is
    // 0xE9.
    QByteArray channel(int c) const { return link.sim.block(0xD9 + uint(c)); }
    // Directions as a controller holds them: 0 forward, 1 reverse.
    void validDirections()
    {
        // This covers 18 ids, from the parachute block 0xD8 to channel 16's 0xE9. Masking byte 6
        // to its low bit turns 0x03 into 1 and 0x02 into 0. An import reads any nonzero direction
        // as 1, so only 0 and 1 survive an export and re-import byte for byte.
        for (uint id = 0xD8; id <= 0xE9; ++id) {
            QByteArray b = link.sim.block(id);
            b[6] = char(b.at(6) & 1);
            link.sim.setBlock(id, b);
        }
    }
};

// Builds a list of n copies of s; n of zero or less yields an empty list.
QStringList repeated(const QString &s, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << s;
    return out;
}

} // namespace

// Each test builds its own Rig or link against the in-process simulator. The suite fixture is
// started once for all of them.
class TestMRAssignControlForm : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function. If the fixture fails to start, QVERIFY aborts the whole
    // suite.
    void initTestCase();

    void formAndLimits();
    void familyRulesAndBatchOrder_data();
    void familyRulesAndBatchOrder();
    void sbusDownloadEditUpload();
    void uploadWithoutData_data();
    void uploadWithoutData();
    void parachuteRefusedUploadRestores();
    void voltageReadSetAndRefusal();
    void malformedVoltageAckFails_data();
    void malformedVoltageAckFails();
    void importedVoltageNeedsARead();
    void fileRoundTrip_data();
    void fileRoundTrip();
    void filesWithoutData();
    void destroyedPageUnregisters();
    void simulatorVoltageCommands();

private:
    // Started in initTestCase and kept for the suite's lifetime.
    SuiteFixture m_suite;
};

void TestMRAssignControlForm::initTestCase()
{
    QVERIFY(m_suite.start());
}

// The limits file is written into the temp work dir before the Rig exists, so the page finds it
// when it builds its spin boxes and range labels.
void TestMRAssignControlForm::formAndLimits()
{
    apptest::TempWorkDir work;
    QVERIFY(apptest::writeFile(work.path() + "/gncctrlparaformconfig.xml",
                               "<root><MRAssignControlForm>"
                               "<ActuatorControl><SBUSMax MAX=\"2100\" MIN=\"900\" SingleStep=\"5\"/>"
                               "<SBUSNum MAX=\"40\" MIN=\"0\" SingleStep=\"1\"/></ActuatorControl>"
                               "<ActuatorPrcht><Unload MAX=\"2000\" MIN=\"1000\" SingleStep=\"10\"/>"
                               "</ActuatorPrcht></MRAssignControlForm></root>"));
    Rig rig;
    QCOMPARE(rig.page.objectName(), QStringLiteral("MRAssignControlForm"));
    QCOMPARE(rig.page.minimumSize(), QSize(804, 562));
    QCOMPARE(rig.page.maximumSize(), QSize(804, 562));
    QCOMPARE(rig.page.windowTitle(), QStringLiteral("MsgAssignControlForm"));
    QCOMPARE(rig.w<QGroupBox>("groupBox_PWMVOLT")->title(), QStringLiteral("GpbPWMVoltPara"));

    // The SBUSMax element supplies MIN 900, MAX 2100 and SingleStep 5, and the range label shows
    // them as MIN~MAX.
    QSpinBox *max = rig.w<QSpinBox>("spinBox_Actuator_SBUS_MaxValue");
    QCOMPARE(max->minimum(), 900);
    QCOMPARE(max->maximum(), 2100);
    QCOMPARE(max->singleStep(), 5);
    QCOMPARE(rig.w<QLabel>("label_Actuator_SBUS_MaxRange")->text(), QStringLiteral("900~2100"));
    QCOMPARE(rig.w<QLabel>("label_Actuator_PWM9_UnloadRange")->text(), QStringLiteral("1000~2000"));
    // Not in the file: the defaults.
    QCOMPARE(rig.w<QLabel>("label_Actuator_PWM9_MaxRange")->text(), QStringLiteral("0~100"));
    // The selector offers exactly the sixteen channels.
    QSpinBox *channel = rig.w<QSpinBox>("spinBox_Actuator_SBUS_NumValue");
    // The file's SBUSNum says 0..40, yet the selector stays at 1..16.
    QCOMPARE(channel->minimum(), 1);
    QCOMPARE(channel->maximum(), 16);
    QCOMPARE(rig.w<QLabel>("label_Actuator_SBUS_NumRange")->text(), QStringLiteral("1~16"));

    // The combo items: directions translated, voltages as they are.
    QComboBox *dir = rig.w<QComboBox>("cmb_Actuator_PWM9_DirectionValue");
    QCOMPARE(dir->itemText(1), QStringLiteral("LitDirtReverse"));
    QComboBox *photo = rig.w<QComboBox>("cmb_PWMVOLTCHPhotoValue");
    // The photo voltage combo has only the two voltage items.
    QCOMPARE(photo->count(), 2);
    QCOMPARE(photo->itemText(0), QStringLiteral("3.3V"));
    QCOMPARE(photo->itemText(1), QStringLiteral("5V"));
    QCOMPARE(rig.w<QLabel>("label_PWMVOLTCH914")->text(), QStringLiteral("PWM9-14"));
}

void TestMRAssignControlForm::familyRulesAndBatchOrder_data()
{
    QTest::addColumn<int>("deviceCode");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("parachute");
    QTest::addColumn<bool>("voltage");
    // Until the controller is known the page moves the channels and the
    // parachute block.
    QTest::newRow("family unknown") << kNoRefresh << 17 << true << false;
    // 17 blocks is the 16 SBUS channels plus the parachute block.
    QTest::newRow("family 1") << kFamily1 << 17 << true << false;
    // 18 blocks adds the PWM voltage record to the 17.
    QTest::newRow("family 4") << kFamily4 << 18 << true << true;
    QTest::newRow("family 5") << kFamily5 << 18 << true << true;
    QTest::newRow("family 7") << kFamily7 << 16 << false << false;
}

void TestMRAssignControlForm::familyRulesAndBatchOrder()
{
    QFETCH(int, deviceCode);
    QFETCH(int, count);
    QFETCH(bool, parachute);
    QFETCH(bool, voltage);
    Rig rig(deviceCode);
    // The download count and the upload count must match, or an upload batch would index items
    // that a download batch never had.
    QCOMPARE(rig.page.blockCount(true), count);
    QCOMPARE(rig.page.blockCount(false), count);
    QCOMPARE(!rig.w<QGroupBox>("groupBox_ActuatorPWM9InfoCtrlPara")->isHidden(), parachute);
    QCOMPARE(!rig.w<QGroupBox>("groupBox_PWMVOLT")->isHidden(), voltage);
    QVERIFY(!rig.w<QGroupBox>("groupBox_ActuatorSBUSInfoCtrlPara")->isHidden());

    // SBUS 1..16, then the parachute block, then the voltage.
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    // Batch mode disables the manual buttons, so the operator cannot start an exchange in the
    // middle of the batch.
    QVERIFY(!rig.w<QPushButton>("btn_ActuatorSBUSInfoDownload")->isEnabled());
    // Each valid index puts exactly one exchange on the link, and pump() answers it.
    for (int i = 0; i < count; ++i) {
        QVERIFY(rig.page.execute(true, i));
        QCOMPARE(rig.link.pump(), 1);
    }
    // Out-of-range indexes, count and -1, are refused and send nothing, as the zero pump after
    // them shows.
    QVERIFY(!rig.page.execute(true, count));
    QVERIFY(!rig.page.execute(true, -1));
    QCOMPARE(rig.link.pump(), 0);
    // The "Basic: " prefix comes from the container name given to the Rig. The order is SBUS ×16,
    // then the parachute block, then the voltage.
    QStringList expected = repeated("Basic: MsgMRActuatorSBUSInfo", 16);
    if (parachute)
        expected << "Basic: MsgActuatorPrcht";
    if (voltage)
        expected << "Basic: MsgPWMVoltage";
    QCOMPARE(rig.tasks.done, expected);
    QVERIFY(rig.tasks.failed.isEmpty());
    // The test function's argument c counts from 1, while the page's unit index counts from 0,
    // hence c - 1.
    for (int c = 1; c <= 16; ++c)
        QCOMPARE(rig.page.unit(Page::SbusActuator, c - 1).kept, rig.channel(c));
    QCOMPARE(rig.page.unit(Page::ParachuteActuator).hasData, parachute);
    QCOMPARE(rig.page.unit(Page::PwmVoltage).hasData, voltage);
    // The group turns the synced colour only after all 16 channels hold data.
    QVERIFY(painted(rig.w<QGroupBox>("groupBox_ActuatorSBUSInfoCtrlPara"),
                    KrPrivateWidget::syncedColor()));

    // The same items go back in the same order.
    rig.tasks.done.clear();
    rig.page.setBatchMode(DownUpTaskItem::UploadAll);
    for (int i = 0; i < count; ++i) {
        QVERIFY(rig.page.execute(false, i));
        QCOMPARE(rig.link.pump(), 1);
    }
    QCOMPARE(rig.tasks.done, expected);
    // An upload batch leaves lastDownload false.
    QVERIFY(!rig.tasks.lastDownload);
    // Returning to Manual re-enables the buttons. The voltage upload comes back only where the
    // family shows the voltage group.
    rig.page.setBatchMode(DownUpTaskItem::Manual);
    QVERIFY(rig.w<QPushButton>("btn_ActuatorSBUSInfoUpload")->isEnabled());
    QCOMPARE(rig.w<QPushButton>("btn_PWMVOLTUpload")->isEnabled(), voltage);

    // A board of another family brings the parachute group back.
    setDevice(kFamily1);
    rig.page.refreshDeviceInfo();
    QCOMPARE(rig.page.blockCount(true), 17);
    QVERIFY(!rig.w<QGroupBox>("groupBox_ActuatorPWM9InfoCtrlPara")->isHidden());
    QVERIFY(rig.w<QGroupBox>("groupBox_PWMVOLT")->isHidden());
}

void TestMRAssignControlForm::sbusDownloadEditUpload()
{
    Rig rig;
    QGroupBox *group = rig.w<QGroupBox>("groupBox_ActuatorSBUSInfoCtrlPara");
    {
        LogTap log;
        // Each download asks for the channel currently shown in the selector, and the log names it
        // as SBUS[n].
        rig.selectChannel(3);
        rig.click("btn_ActuatorSBUSInfoDownload");
        QCOMPARE(rig.link.pump(), 1);
        rig.selectChannel(5);
        rig.click("btn_ActuatorSBUSInfoDownload");
        QCOMPARE(rig.link.pump(), 1);
        QCOMPARE(log.lines(),
                 QStringList({"Download SBUS[3] Actuator control parameter[Manual]",
                              "Successful to download SBUS[3] Actuator control parameter[Manual]",
                              "Download SBUS[5] Actuator control parameter[Manual]",
                              "Successful to download SBUS[5] Actuator control parameter[Manual]"}));
    }
    // The page now shows channel 5, the last one downloaded. Its max is the u16 at offset 0 and
    // its unload the u16 at offset 7.
    const QByteArray five = rig.channel(5);
    QCOMPARE(rig.w<QSpinBox>("spinBox_Actuator_SBUS_MaxValue")->value(), u16At(five, 0));
    QCOMPARE(rig.w<QSpinBox>("spinBox_Actuator_SBUS_UnloadValue")->value(), u16At(five, 7));
    // Two of sixteen channels: the group is not in step yet.
    QVERIFY(!painted(group, KrPrivateWidget::syncedColor()));

    // An edit of channel 3 survives a look at channel 5 and is what goes up.
    rig.selectChannel(3);
    QCOMPARE(rig.w<QSpinBox>("spinBox_Actuator_SBUS_MidValue")->value(), u16At(rig.channel(3), 2));
    // The mid value is written at byte offset 2, and choosing index 1 of the direction combo sets
    // byte 6 to 1.
    rig.setSpin("spinBox_Actuator_SBUS_MidValue", 1500);
    rig.choose("cmb_Actuator_SBUS_DirectionValue", 1);
    // Moving to channel 5 and back must not lose channel 3's edit, so the page keeps a working
    // copy for each channel.
    rig.selectChannel(5);
    rig.selectChannel(3);
    QCOMPARE(rig.w<QSpinBox>("spinBox_Actuator_SBUS_MidValue")->value(), 1500);
    const QByteArray before = rig.channel(3);
    {
        LogTap log;
        rig.click("btn_ActuatorSBUSInfoUpload");
        QCOMPARE(rig.link.pump(), 1);
        QCOMPARE(log.lines(),
                 QStringList({"Upload SBUS[3] Actuator control parameter[Permit][Manual]",
                              "Successful to upload SBUS[3] Actuator control parameter[Manual]"}));
    }
    // The expected block is the old one with 1500 put at offset 2 and direction byte 6 set to 1.
    // Nothing else changes, and channel 5 stays as it was.
    QByteArray expected = before;
    KrBytes::putU16(reinterpret_cast<uchar *>(expected.data()) + 2, 1500);
    expected[6] = char(1);
    QCOMPARE(rig.channel(3), expected);
    QCOMPARE(rig.page.unit(Page::SbusActuator, 2).kept, expected);
    QCOMPARE(rig.channel(5), five);

    // All sixteen in step: white.
    for (int c = 1; c <= 16; ++c) {
        rig.selectChannel(c);
        rig.click("btn_ActuatorSBUSInfoDownload");
        rig.link.pump();
    }
    QVERIFY(painted(group, KrPrivateWidget::syncedColor()));
}

void TestMRAssignControlForm::uploadWithoutData_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("title");
    // Channel 4 has never been read, so its upload is logged as Forbidden.
    QTest::newRow("SBUS 4") << "btn_ActuatorSBUSInfoUpload"
                            << "Upload SBUS[4] Actuator control parameter[Forbidden][Manual]"
                            << "Basic: MsgMRActuatorSBUSInfo";
    QTest::newRow("parachute") << "btn_ActuatorPWM9InfoUpload"
                               << "Upload Parachute Actuator control parameter[Forbidden][Manual]"
                               << "Basic: MsgActuatorPrcht";
    QTest::newRow("voltage") << "btn_PWMVOLTUpload"
                             << "Upload PWM Voltage parameter[Forbidden][Manual]"
                             << "Basic: MsgPWMVoltage";
}

void TestMRAssignControlForm::uploadWithoutData()
{
    QFETCH(QString, button);
    QFETCH(QString, line);
    QFETCH(QString, title);
    Rig rig;
    // Selecting channel 4 makes the SBUS row log SBUS[4]. The other rows ignore the selector.
    rig.selectChannel(4);
    apptest::DialogRecorder boxes;
    LogTap log;
    rig.click(button.toLatin1().constData());
    // A block without data sends nothing. It logs one Forbidden line and shows a single
    // information box.
    QCOMPARE(rig.link.pump(), 0);
    QCOMPARE(log.lines(), QStringList({line}));
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.at(0).title, QStringLiteral("MsgInfo"));
    QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgMustSyncDataFirst"));
    // blockTitle drops the 7 characters of "Basic: ", so "Basic: MsgActuatorPrcht" becomes
    // "MsgActuatorPrcht".
    QCOMPARE(rig.page.blockTitle, title.mid(7));
}

void TestMRAssignControlForm::parachuteRefusedUploadRestores()
{
    // Family 1 is used because that family shows the parachute group.
    Rig rig(kFamily1);
    {
        LogTap log;
        rig.click("btn_ActuatorPWM9InfoDownload");
        QCOMPARE(rig.link.pump(), 1);
        // The parachute download logs its request only.
        QCOMPARE(log.lines(), QStringList({"Download Parachute Actuator control parameter[Manual]"}));
    }
    // The parachute block is 0xD8, and its min value is the u16 at offset 4, the same layout as a
    // channel.
    const QByteArray kept = rig.link.sim.block(0xD8);
    QCOMPARE(rig.page.unit(Page::ParachuteActuator).kept, kept);
    QCOMPARE(rig.w<QSpinBox>("spinBox_Actuator_PWM9_MinValue")->value(), u16At(kept, 4));
    QVERIFY(painted(rig.w<QGroupBox>("groupBox_ActuatorPWM9InfoCtrlPara"),
                    KrPrivateWidget::syncedColor()));

    // From here on the simulator refuses writes with status 3.
    rig.link.sim.setUploadStatus(3);
    // Picks a value that surely differs from the kept one: 1001 if kept is 1000, otherwise 1000.
    rig.setSpin("spinBox_Actuator_PWM9_MinValue", u16At(kept, 4) == 1000 ? 1001 : 1000);
    apptest::DialogRecorder boxes;
    LogTap log;
    rig.click("btn_ActuatorPWM9InfoUpload");
    QCOMPARE(rig.link.pump(), 1);
    // The failure line says PWM[9] even though the request line says Parachute.
    QCOMPARE(log.lines(), QStringList({"Upload Parachute Actuator control parameter[Permit][Manual]",
                                       "Failed to upload PWM[9] Actuator control parameter[Manual]"}));
    // After the refusal, the spin box and the working copy go back to the kept bytes, and the
    // simulator still holds them.
    QCOMPARE(rig.w<QSpinBox>("spinBox_Actuator_PWM9_MinValue")->value(), u16At(kept, 4));
    QCOMPARE(rig.page.unit(Page::ParachuteActuator).working, kept);
    QCOMPARE(rig.link.sim.block(0xD8), kept);
    QCOMPARE(boxes.boxes.size(), 1);
    // The box text carries the controller's refusal status, here 3.
    QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgUploadingParaFailed: MsgActuatorPrcht\nMsgControllerRefusedStatus 3"));
}

void TestMRAssignControlForm::voltageReadSetAndRefusal()
{
    // Family 5 shows the voltage group.
    Rig rig(kFamily5);
    const QByteArray read = rig.link.sim.record(0x6D);
    QCOMPARE(read.size(), 14);
    {
        LogTap log;
        rig.click("btn_PWMVOLTDownload");
        QCOMPARE(rig.link.pump(), 1);
        // The read request is id 0x6D with a one-byte payload of 0.
        QCOMPARE(rig.link.sent.last(), wiretest::bytes({0x6D, 1, 0}));
        QCOMPARE(log.lines(), QStringList({"Download PWM Voltage parameter[Manual]",
                                           "Successful to Read PWM Voltage parameter[Manual]"}));
    }
    const auto &u = rig.page.unit(Page::PwmVoltage);
    QCOMPARE(u.kept, read);
    // Combo indexes mirror record bytes 0, 1 and 2, so these bytes must be 0 or 1.
    QCOMPARE(rig.w<QComboBox>("cmb_PWMVOLTCH18Value")->currentIndex(), int(read.at(0)));
    QCOMPARE(rig.w<QComboBox>("cmb_PWMVOLTCH914Value")->currentIndex(), int(read.at(1)));
    QCOMPARE(rig.w<QComboBox>("cmb_PWMVOLTCHPhotoValue")->currentIndex(), int(read.at(2)));
    QVERIFY(painted(rig.w<QGroupBox>("groupBox_PWMVOLT"), KrPrivateWidget::syncedColor()));

    // The set carries the operator's choice and the bytes of the read.
    const int flipped = read.at(1) ? 0 : 1;
    rig.choose("cmb_PWMVOLTCH914Value", flipped);
    // retranslate refills the combos, yet the current index must survive it.
    rig.page.retranslate(); // the language switch keeps the choice
    QCOMPARE(rig.w<QComboBox>("cmb_PWMVOLTCH914Value")->currentIndex(), flipped);
    {
        LogTap log;
        rig.click("btn_PWMVOLTUpload");
        QCOMPARE(rig.link.pump(), 1);
        QCOMPARE(log.lines(), QStringList({"Upload PWM Voltage parameter[Permit][Manual]",
                                           "Successful to set PWM Voltage parameter[Manual]"}));
    }
    QByteArray expected = read;
    expected[1] = char(flipped);
    // The set is id 0x6C with length 14, followed by the read bytes with only byte 1 replaced.
    // Bytes 3..13 go back exactly as they were read.
    QCOMPARE(rig.link.sent.last(), wiretest::bytes({0x6C, 14}) + expected);
    QCOMPARE(rig.link.sim.record(0x6D), expected);
    QCOMPARE(u.kept, expected);

    // Refused: the combos go back to what the controller holds.
    rig.link.sim.setUploadStatus(2);
    rig.choose("cmb_PWMVOLTCH18Value", read.at(0) ? 0 : 1);
    apptest::DialogRecorder boxes;
    LogTap log;
    rig.click("btn_PWMVOLTUpload");
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(log.lines().last(), QStringLiteral("Failed to set PWM Voltage parameter[Manual]"));
    // Only byte 1 changed in the accepted set, so expected[0] equals read[0], and the refused
    // combo returns to it.
    QCOMPARE(rig.w<QComboBox>("cmb_PWMVOLTCH18Value")->currentIndex(), int(read.at(0)));
    // The working copy falls back to the last accepted record, not to the first read.
    QCOMPARE(u.working, expected);
    QCOMPARE(rig.link.sim.record(0x6D), expected);
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgUploadingParaFailed: MsgPWMVoltage\nMsgControllerRefusedStatus 2"));
}

void TestMRAssignControlForm::malformedVoltageAckFails_data()
{
    QTest::addColumn<QByteArray>("ack");
    // The simulator's good acknowledgement is id, length 1 and a status byte. These rows carry two
    // status bytes or none.
    QTest::newRow("two bytes") << wiretest::bytes({0x6C, 2, 0, 0});
    QTest::newRow("no byte") << wiretest::bytes({0x6C, 0});
}

void TestMRAssignControlForm::malformedVoltageAckFails()
{
    QFETCH(QByteArray, ack);
    Rig rig;
    rig.click("btn_PWMVOLTDownload");
    rig.link.pump();
    const QByteArray read = rig.page.unit(Page::PwmVoltage).kept;
    // Flips the photo choice, which is byte 2 of the record.
    const int flipped = read.at(2) ? 0 : 1;

    // Manual: a failure line, the box, the choice undone, nothing kept.
    rig.choose("cmb_PWMVOLTCHPhotoValue", flipped);
    rig.click("btn_PWMVOLTUpload");
    // drop() takes the pending request off the link without an answer, so the hand-made ack
    // becomes the only reply the page sees.
    QCOMPARE(rig.link.drop(), 1);
    {
        apptest::DialogRecorder boxes;
        LogTap log;
        rig.link.looper.dispatchPackage(packageOf(ack), true);
        QCOMPARE(log.lines(), QStringList({"Failed to set PWM Voltage parameter[Manual]"}));
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgUploadingParaFailed: MsgPWMVoltage"));
    }
    // The malformed ack leaves the kept bytes at the read, and the combo returns to read[2].
    QCOMPARE(rig.page.unit(Page::PwmVoltage).kept, read);
    QCOMPARE(rig.w<QComboBox>("cmb_PWMVOLTCHPhotoValue")->currentIndex(), int(read.at(2)));

    // Batch: the item fails.
    rig.page.setBatchMode(DownUpTaskItem::UploadAll);
    // For family 4, indexes 0..15 are the channels, 16 is the parachute and 17 is the voltage.
    QVERIFY(rig.page.execute(false, 17));
    QCOMPARE(rig.link.drop(), 1);
    rig.link.looper.dispatchPackage(packageOf(ack), true);
    QVERIFY(rig.tasks.done.isEmpty());
    // In a batch the malformed ack counts as a failed item, not a done one.
    QCOMPARE(rig.tasks.failed, QStringList({"Basic: MsgPWMVoltage"}));
    QVERIFY(!rig.tasks.lastDownload);
}

void TestMRAssignControlForm::importedVoltageNeedsARead()
{
    Rig rig;
    const QByteArray controller = rig.link.sim.record(0x6D);
    // The file carries only the version and the three choices, as strings.
    const QJsonObject file{{"PWMVoltage", QJsonObject{{"VerNo", 3},
                                                      {"voltCfg0", "1"},
                                                      {"voltCfg1", "0"},
                                                      {"voltCfg2", "1"}}}};
    // Sync state is cleared before importing, so any data the page shows afterwards comes from the
    // file.
    rig.page.clearSyncState();
    rig.page.importFromJson(file); // the actuator blocks are missing
    // The import alone marks the record as having data with version 3, though bytes 3..13 were
    // never read.
    QVERIFY(rig.page.unit(Page::PwmVoltage).hasData);
    QCOMPARE(rig.page.unit(Page::PwmVoltage).verNo, 3);
    QCOMPARE(rig.w<QComboBox>("cmb_PWMVOLTCH18Value")->currentIndex(), 1);

    // Bytes 3..13 are unknown: neither a manual nor a batch set goes out.
    {
        apptest::DialogRecorder boxes;
        LogTap log;
        rig.click("btn_PWMVOLTUpload");
        QCOMPARE(rig.link.pump(), 0);
        QCOMPARE(log.lines(), QStringList({"Upload PWM Voltage parameter[Forbidden][Manual]"}));
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgMustSyncDataFirst"));
    }
    rig.page.setBatchMode(DownUpTaskItem::UploadAll);
    // Index 17 is the voltage item for the default family 4.
    QVERIFY(rig.page.execute(false, 17));
    QCOMPARE(rig.link.pump(), 0);
    // A batch passes over the item, names it and goes on.
    QVERIFY(rig.tasks.failed.isEmpty());
    QCOMPARE(rig.tasks.done, QStringList({"Basic: MsgPWMVoltage"}));
    QCOMPARE(rig.page.passedOverInBatch(), QStringList({"Basic: MsgPWMVoltage"}));
    rig.page.setBatchMode(DownUpTaskItem::Manual);
    // Nothing reached the controller, so its record is untouched.
    QCOMPARE(rig.link.sim.record(0x6D), controller);

    // After a read, the same file sets its three choices and keeps the
    // controller's own bytes: read again first, as what was read came
    // before the import (the controller may have changed since, or be
    // another one).
    rig.click("btn_PWMVOLTDownload");
    rig.link.pump();
    QByteArray changed = controller;
    // XOR with the nonzero 0x5A always changes byte 5, so the controller now differs from what the
    // page read.
    changed[5] = char(uchar(changed.at(5)) ^ 0x5A);
    QVERIFY(rig.link.sim.setRecord(0x6D, changed));
    rig.page.importFromJson(file);
    rig.click("btn_PWMVOLTUpload");
    // Two exchanges take place, a fresh read and then the set. The record that goes up therefore
    // carries the changed byte 5 and the file's three choices.
    QCOMPARE(rig.link.pump(), 2);
    QByteArray expected = changed;
    expected[0] = char(1);
    expected[1] = char(0);
    expected[2] = char(1);
    QCOMPARE(rig.link.sim.record(0x6D), expected);
    // Bytes 3..13 are not all zero, so an upload that zeroed them would fail this comparison.
    QVERIFY(expected.mid(3) != QByteArray(11, '\0'));
}

void TestMRAssignControlForm::fileRoundTrip_data()
{
    QTest::addColumn<bool>("json");
    QTest::newRow("xml") << false;
    QTest::newRow("json") << true;
}

void TestMRAssignControlForm::fileRoundTrip()
{
    QFETCH(bool, json);
    Rig source(kFamily4, 1);
    // Directions are normalised first so the exported Reverse values come back byte for byte.
    source.validDirections();
    // Downloads every block of the source, so all three groups export with data.
    source.runBatch(true);
    QVERIFY(source.tasks.failed.isEmpty());

    QDomDocument doc;
    QDomElement basic = doc.createElement("Basic");
    doc.appendChild(basic);
    // A group object already in the file is replaced whole.
    QJsonObject object{{"MRActuatorSBUSInfo", QJsonObject{{"Stale", "1"}}}};
    QVERIFY(json ? source.page.exportToJson(object) : source.page.exportToXml(basic, doc));

    QDomDocument reread;
    QJsonObject rereadJson;
    if (json) {
        // A round trip through JSON text makes the re-read values the ones a saved file would
        // give.
        rereadJson = QJsonDocument::fromJson(QJsonDocument(object).toJson()).object();
        const QJsonObject sbus = rereadJson.value("MRActuatorSBUSInfo").toObject();
        // 17 keys are VerNo plus SBUS1..SBUS16; the "Stale" key is gone.
        QCOMPARE(sbus.size(), 17);
        QVERIFY(sbus.value("VerNo").isDouble());
        QCOMPARE(sbus.value("VerNo").toInt(), 1);
        const QJsonObject s16 = sbus.value("SBUS16").toObject();
        // QJsonObject keeps its keys sorted, so they compare alphabetically.
        QCOMPARE(s16.keys(), QStringList({"PosMax", "PosMid", "PosMin", "Reverse", "Unload"}));
        // The values are written as decimal strings, not numbers. VerNo is the exception.
        QCOMPARE(s16.value("PosMid").toString(), QString::number(u16At(source.channel(16), 2)));
        const QJsonObject prcht = rereadJson.value("Actuator_PWM9_MR").toObject();
        QCOMPARE(prcht.keys(),
                 QStringList({"Direction", "PosMax", "PosMid", "PosMin", "Unload", "VerNo"}));
        const QJsonObject volt = rereadJson.value("PWMVoltage").toObject();
        QCOMPARE(volt.keys(), QStringList({"VerNo", "voltCfg0", "voltCfg1", "voltCfg2"}));
    } else {
        QVERIFY(reread.setContent(doc.toString()));
        // In XML the SBUS group is named Actuator_SBUS_MR, while in JSON it is MRActuatorSBUSInfo.
        const QDomElement sbus = reread.documentElement().firstChildElement("Actuator_SBUS_MR");
        QCOMPARE(sbus.attribute("VerNo"), QStringLiteral("1"));
        // The 16 channel elements carry no version; VerNo sits only on the group element.
        QCOMPARE(sbus.childNodes().size(), 16);
        QVERIFY(!sbus.firstChildElement("SBUS1").hasAttribute("VerNo"));
        QVERIFY(!sbus.firstChildElement("SBUS16").firstChildElement("Reverse").isNull());
        QVERIFY(!reread.documentElement().firstChildElement("Actuator_PWM9_MR")
                     .firstChildElement("Direction").isNull());
        QVERIFY(!reread.documentElement().firstChildElement("PWMVoltage")
                     .firstChildElement("voltCfg2").isNull());
    }

    // The target uses another seed and clears its sync state, so equal bytes afterwards can only
    // come from the import.
    Rig target(kFamily4, 77);
    target.page.clearSyncState();
    QVERIFY(json ? target.page.importFromJson(rereadJson)
                 : target.page.importFromXml(reread.documentElement()));
    QVERIFY(target.page.errorText.isEmpty());
    for (int c = 0; c < 16; ++c)
        QCOMPARE(target.page.unit(Page::SbusActuator, c).kept,
                 source.page.unit(Page::SbusActuator, c).kept);
    QCOMPARE(target.page.unit(Page::ParachuteActuator).kept,
             source.page.unit(Page::ParachuteActuator).kept);
    // Only the three choices travel in the file.
    QCOMPARE(target.page.unit(Page::PwmVoltage).kept.left(3),
             source.page.unit(Page::PwmVoltage).kept.left(3));
    QVERIFY(painted(target.w<QGroupBox>("groupBox_ActuatorSBUSInfoCtrlPara"),
                    KrPrivateWidget::syncedColor()));

    // What was imported is what goes up.
    target.selectChannel(7);
    target.click("btn_ActuatorSBUSInfoUpload");
    target.click("btn_ActuatorPWM9InfoUpload");
    QCOMPARE(target.link.pump(), 2);
    QCOMPARE(target.channel(7), source.channel(7));
    QCOMPARE(target.link.sim.block(0xD8), source.link.sim.block(0xD8));
}

void TestMRAssignControlForm::filesWithoutData()
{
    // A page that read nothing writes VerNo 0 and no channels; such a file
    // restores nothing.
    Rig fresh;
    QJsonObject object;
    fresh.page.exportToJson(object);
    // A page that read nothing exports only VerNo 0 for the SBUS group.
    QCOMPARE(object.value("MRActuatorSBUSInfo").toObject(), QJsonObject({{"VerNo", 0}}));
    QCOMPARE(object.value("Actuator_PWM9_MR").toObject().value("VerNo").toInt(), 0);

    // Channels 2 and 5 read: only those two are written, and come back.
    Rig source;
    source.validDirections();
    for (int c : {2, 5}) {
        source.selectChannel(c);
        source.click("btn_ActuatorSBUSInfoDownload");
        source.link.pump();
    }
    QDomDocument doc;
    QDomElement basic = doc.createElement("Basic");
    doc.appendChild(basic);
    source.page.exportToXml(basic, doc);
    const QDomElement sbus = basic.firstChildElement("Actuator_SBUS_MR");
    QCOMPARE(sbus.attribute("VerNo"), QStringLiteral("1"));
    // Only the two channels that were read are written as children.
    QCOMPARE(sbus.childNodes().size(), 2);

    Rig target(kFamily4, 9);
    target.page.clearSyncState();
    // The import reports failure because 14 channels are missing, but channels 2 and 5 still load.
    QVERIFY(!target.page.importFromXml(basic));
    target.page.highlightUnsyncedGroups();
    // The channels the file lacks on one line of their numbers; the blocks
    // written without values are named as such, no failure.
    QCOMPARE(target.page.errorText,
             QStringLiteral("    MsgActuatorSBUS:MsgChannel1 ,3 ,4 ,6 ,7 ,8 ,9 ,10 ,11 ,12 ,13 ,14 ,15 ,16\n"));
    // The parachute and voltage blocks were written without values. Each is named once, and
    // neither counts as a failure.
    QCOMPARE(target.page.noValuesInFile().filter("MsgActuatorPrcht").size(), 1);
    QCOMPARE(target.page.noValuesInFile().filter("MsgPWMVoltage").size(), 1);
    for (int c = 1; c <= 16; ++c)
        QCOMPARE(target.page.unit(Page::SbusActuator, c - 1).hasData, c == 2 || c == 5);
    // Unit index 4 is channel 5.
    QCOMPARE(target.page.unit(Page::SbusActuator, 4).kept, source.channel(5));
    // With only 2 of 16 channels holding data, the group shows the unsynced colour.
    QVERIFY(painted(target.w<QGroupBox>("groupBox_ActuatorSBUSInfoCtrlPara"),
                    KrPrivateWidget::unsyncedColor()));

    // Elements without "VerNo" restore nothing, and export as VerNo 0.
    QDomDocument bare;
    QVERIFY(bare.setContent(QStringLiteral(
        "<Basic><Actuator_SBUS_MR><SBUS1><PosMax>1</PosMax><PosMid>2</PosMid><PosMin>3</PosMin>"
        "<Reverse>5</Reverse><Unload>4</Unload></SBUS1></Actuator_SBUS_MR>"
        "<Actuator_PWM9_MR><PosMax>1</PosMax><PosMid>2</PosMid><PosMin>3</PosMin>"
        "<Direction>1</Direction><Unload>4</Unload></Actuator_PWM9_MR></Basic>")));
    Rig blank;
    // Neither group element has a VerNo, so nothing is restored and the import returns false.
    QVERIFY(!blank.page.importFromXml(bare.documentElement()));
    QVERIFY(!blank.page.unit(Page::SbusActuator, 0).hasData);
    QVERIFY(!blank.page.unit(Page::ParachuteActuator).hasData);
    QDomDocument out;
    QDomElement outBasic = out.createElement("Basic");
    out.appendChild(outBasic);
    blank.page.exportToXml(outBasic, out);
    // A page with no data exports VerNo 0 for both groups.
    QCOMPARE(outBasic.firstChildElement("Actuator_SBUS_MR").attribute("VerNo"), QStringLiteral("0"));
    QCOMPARE(outBasic.firstChildElement("Actuator_PWM9_MR").attribute("VerNo"), QStringLiteral("0"));

    // With a version they are read; a direction other than 0 means reverse.
    QDomElement bareSbus = bare.documentElement().firstChildElement("Actuator_SBUS_MR");
    bareSbus.setAttribute("VerNo", 2);
    blank.page.importFromXml(bare.documentElement());
    // Trace: PosMax 1, PosMid 2 and PosMin 3 become u16 pairs at offsets 0, 2 and 4. Reverse 5 is
    // nonzero and becomes 1 at byte 6, and Unload 4 fills offsets 7..8, giving 1,0,2,0,3,0,1,4,0.
    QCOMPARE(blank.page.unit(Page::SbusActuator, 0).kept,
             wiretest::bytes({1, 0, 2, 0, 3, 0, 1, 4, 0}));
    QCOMPARE(blank.page.unit(Page::SbusActuator, 0).verNo, 2);
    // Still no version on the parachute element, so it stays without data.
    QVERIFY(!blank.page.unit(Page::ParachuteActuator).hasData);
}

void TestMRAssignControlForm::destroyedPageUnregisters()
{
    // A bare link and page without a Rig, so the test itself owns the registration and the delete.
    apptest::FakeLink link(1);
    auto *page = new MRAssignControlForm(nullptr, &link.looper);
    page->setProtocol(link.protocol());
    link.looper.registerHandler(page);
    QCOMPARE(link.looper.handlerCount(), 1);
    // The click sends a request whose reply has not yet been pumped.
    page->findChild<QPushButton *>("btn_ActuatorSBUSInfoDownload")->click();
    // Deleting the page must take it out of the looper before the pending reply arrives.
    delete page;
    QCOMPARE(link.looper.handlerCount(), 0);
    // The reply is still delivered, but no handler remains to receive it.
    QCOMPARE(link.pump(), 1); // the reply reaches no page
}

void TestMRAssignControlForm::simulatorVoltageCommands()
{
    // A standalone simulator and framer, driven directly without any page.
    SimController sim(1, kFamily4, SimController::Version{2, 3, 4}, 5);
    SimFrameLink framer;
    const QByteArray initial = sim.record(0x6D);
    QCOMPARE(initial.size(), 14);
    // The first three bytes must be valid combo indexes, 0 or 1.
    for (int i = 0; i < 3; ++i)
        QVERIFY(initial.at(i) == 0 || initial.at(i) == 1);

    // The reply of each request: the subframe after the leading one.
    auto answer = [&](const QByteArray &request) {
        const QList<QByteArray> frames = sim.handleFrame(framer.wrap(request));
        if (frames.size() != 1)
            return QByteArray();
        const QByteArray &f = frames.first();
        uchar len = 0;
        const uchar *sub = KrProtocolBase::getFrameAt(wiretest::u(f), f.size(), 1, len);
        return sub ? QByteArray(reinterpret_cast<const char *>(sub), sub[1] + 2) : QByteArray();
    };
    QCOMPARE(answer(wiretest::bytes({0x6D, 1, 0})), wiretest::bytes({0x6D, 14}) + initial);

    const QByteArray record = wiretest::seq(14);
    // A 14-byte set is acknowledged with status 0 and stored as sent.
    QCOMPARE(answer(wiretest::bytes({0x6C, 14}) + record), wiretest::bytes({0x6C, 1, 0}));
    QCOMPARE(sim.record(0x6D), record);
    // Another length is refused and changes nothing.
    QCOMPARE(answer(wiretest::bytes({0x6C, 3, 1, 1, 1})), wiretest::bytes({0x6C, 1, 1}));
    QCOMPARE(sim.record(0x6D), record);
    // The upload status fault refuses the write too.
    sim.setUploadStatus(6);
    QCOMPARE(answer(wiretest::bytes({0x6C, 14}) + initial), wiretest::bytes({0x6C, 1, 6}));
    QCOMPARE(sim.record(0x6D), record);
    // setRecord also accepts only 14 bytes, so 13 returns false.
    QVERIFY(!sim.setRecord(0x6D, QByteArray(13, '\0')));
}

QTEST_MAIN(TestMRAssignControlForm)
#include "test_mrassigncontrolform.moc"
