// The tilt-rotor control allocation page against the simulated controller
// in-process: the rotor table (flag bits, half-percent ranges, signed yaw
// outputs), a transfer of the tilt action times, the tabs, the batch items
// and the two file forms with their import report.

#include "apptestsupport.h"
#include "pagerig.h"
#include "pagetestsupport.h"
#include "trctrlallocparaform.h"

#include "krbytes.h"

#include <QtCore/QJsonDocument>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>
#include <QtTest/QtTest>

namespace {

using namespace apptest;

// Drives the tilt-rotor control allocation page with the same PageRig pattern: seed a simulator
// block with setBlock, click a download or upload button, pump the link, then compare widgets,
// sent frames or the simulator's block. The page moves four blocks, 0x99 to 0x9C, which the batch
// names in order as VTOL type, control allocation, tilt action and control optimisation; unit(b)
// and simBlock(b) index them 0 to 3. allocRecord gives the allocation block known raw values, so
// each byte can be traced to an editor and back, and into the files, which keep raw values. Each
// test builds its own rigs over the suite started in initTestCase.
constexpr uint kVtol = 0x0099;
constexpr uint kAlloc = 0x009A;
constexpr uint kAction = 0x009B;
constexpr uint kOpt = 0x009C;

struct Rig : PageRig<TRCtrlAllocParaForm>
{
    // As in the layout page's rig, the page runs as vehicle 3, and the label "TR" prefixes the
    // batch task names.
    explicit Rig(quint32 seed = 1) : PageRig(3, 0, seed, QStringLiteral("TR")) {}

    // Queues all four downloads and pumps once, so every block has arrived before the caller reads
    // the page or builds files from it.
    void downloadAll()
    {
        for (const char *b : {"btn_VTOLTypeDownloand", "btn_TRCADownload", "btn_TRTADownload",
                              "btn_TRCAOptDownload"})
            click(b);
        link.pump();
    }
};

// Yaw mode 1; rotor flags, ranges (raw), maximum tilt angles, yaw outputs.
QByteArray allocRecord()
{
    // Layout: byte 0 is the yaw mode; bytes 1 to 4 hold one flag byte per rotor; 5 to 12 hold a
    // start and end range pair per rotor; 13 to 28 hold four floats; 29 to 32 hold four signed
    // bytes. That gives 1 + 4 + 8 + 16 + 4 = 33.
    QByteArray b(33, '\0');
    b[0] = 1;
    // Rotor 1's 0x02 sets only the stall bit, rotor 2's 0x81 sets bit 0 and the high bit, rotor
    // 3's 0x03 sets both low bits, and rotor 4 sets none.
    const int flags[] = {0x02, 0x81, 0x03, 0x00};
    for (int n = 0; n < 4; ++n) {
        b[1 + n] = char(flags[n]);
        // Rotor n (from 0) gets start 91 + n and end 180 − n, so rotor 1 holds 91 and 180, shown
        // as 45.5 and 90.0.
        b[5 + 2 * n] = char(91 + n);  // tilt range start
        b[6 + 2 * n] = char(180 - n); // tilt range end
        // The maximum tilt angles are 47.25, 48.25, 49.25 and 50.25.
        KrBytes::putF32(reinterpret_cast<uchar *>(b.data()) + 13 + 4 * n, 47.25f + n);
        // The yaw outputs are −10, −20, −30 and −40, stored as signed bytes.
        b[29 + n] = char(-10 * (n + 1));
    }
    return b;
}

} // namespace

class TestTRCtrlAllocParaForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void rotorTable();
    void tiltActionTransfer();
    void tabs();
    void batchItems();
    void fileRoundTrip_data();
    void fileRoundTrip();
    void importReportsEveryMissingBlock_data();
    void importReportsEveryMissingBlock();

private:
    SuiteFixture m_suite;
};

void TestTRCtrlAllocParaForm::initTestCase()
{
    QVERIFY(m_suite.start());
}

void TestTRCtrlAllocParaForm::rotorTable()
{
    Rig rig;
    auto *yaw1 = rig.w<QSpinBox>("spinBox_TRCAYawCtrl1Value");
    // Without limits of their own the yaw outputs take the signed range.
    QCOMPARE(yaw1->minimum(), -128);
    QCOMPARE(yaw1->maximum(), 127);

    QVERIFY(rig.link.sim.setBlock(kAlloc, allocRecord()));
    rig.click("btn_TRCADownload");
    rig.link.pump();
    QCOMPARE(rig.w<QComboBox>("cmb_TRCAYawCtrlModeValue")->currentIndex(), 1);
    // Flag 0x02 has bit 0 clear, so rotor 1's combo is at index 0 while its stall box (bit 1) is
    // checked; rotor 2's 0x81 gives the reverse.
    QCOMPARE(rig.w<QComboBox>("cmb_TRCATiltAlloc1Value")->currentIndex(), 0);
    QVERIFY(rig.w<QCheckBox>("cbxTrCaTiltStall1")->isChecked());
    QCOMPARE(rig.w<QComboBox>("cmb_TRCATiltAlloc2Value")->currentIndex(), 1);
    QVERIFY(!rig.w<QCheckBox>("cbxTrCaTiltStall2")->isChecked());
    // Each raw range unit is half a percent: 91 shows as 45.5 and 180 as 90.0.
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_TRCATilt01Value")->value(), 45.5);
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_TRCACTR1Value")->value(), 90.0);
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_TRCAMaxTiltAng1Value")->value(), 47.25);
    QCOMPARE(yaw1->value(), -10);

    // Rotor 1 tilts (bit 0 joins the stall bit); rotor 3 no longer stalls...
    QComboBox *alloc1 = rig.w<QComboBox>("cmb_TRCATiltAlloc1Value");
    alloc1->setCurrentIndex(1);
    // Emitted by hand, because setCurrentIndex does not send activated.
    emit alloc1->activated(1);
    // The click toggles rotor 3's stall box off, which clears bit 1 of 0x03.
    rig.click("cbxTrCaTiltStall3");
    // ...a range in half percent and a negative yaw output.
    rig.w<QDoubleSpinBox>("spinBox_TRCACTR2Value")->setValue(12.5);
    rig.w<QSpinBox>("spinBox_TRCAYawCtrl4Value")->setValue(-100);
    rig.click("btn_TRCAUpload");
    rig.link.pump();
    // Traced edits: byte 1 becomes 0x02 | 0x01 = 0x03; byte 3, 0x03 without bit 1, becomes 0x01;
    // byte 8, rotor 2's range end, becomes 12.5 × 2 = 25; byte 32, rotor 4's yaw, becomes −100.
    // Rotor 2's 0x81, high bit included, goes back untouched.
    QByteArray expected = allocRecord();
    expected[1] = char(0x03);
    expected[3] = char(0x01);
    expected[8] = char(25);
    expected[32] = char(-100);
    QCOMPARE(rig.link.sim.block(kAlloc), expected);
}

void TestTRCtrlAllocParaForm::tiltActionTransfer()
{
    Rig rig;
    // Three 16-bit times sit at offsets 0, 2 and 4; 40000 is beyond the signed 16-bit range, so
    // showing it as 40000 means the value is read unsigned.
    QByteArray times(6, '\0');
    wiretest::put16(times, 0, 1500);
    wiretest::put16(times, 2, 40000);
    wiretest::put16(times, 4, 800);
    QVERIFY(rig.link.sim.setBlock(kAction, times));
    LogTap log;
    rig.click("btn_TRTADownload");
    QCOMPARE(rig.link.pump(), 1);
    // The request frame ends in 0x9B, the low byte of kAction, as the layout page's download frame
    // ends in its block's low byte.
    QCOMPARE(rig.link.sent.last(), wiretest::bytes({0xFD, 2, 0x30, 0x9B}));
    QCOMPARE(rig.w<QSpinBox>("spinBox_TRTAConvtFWTimeValue")->value(), 40000);
    QVERIFY(painted(rig.w<QGroupBox>("groupBox_TRTiltAction"), KrPrivateWidget::syncedColor()));
    // This is the editor for the third time, at offset 4, the only value that changes in the
    // expected block.
    rig.w<QSpinBox>("spinBox_TRTAFWToMRTimeValue")->setValue(60);
    rig.click("btn_TRTAUpload");
    rig.link.pump();
    wiretest::put16(times, 4, 60);
    QCOMPARE(rig.link.sim.block(kAction), times);
    QCOMPARE(log.lines(), QStringList({"Download TiltRotor Action parameter[Manual]",
                                       "Successful to download TiltRotor Action parameter[Manual]",
                                       "Upload TiltRotor Action parameter[Permit][Manual]",
                                       "Successful to upload TiltRotor Action parameter[Manual]"}));
}

void TestTRCtrlAllocParaForm::tabs()
{
    Rig rig;
    auto *stack = rig.w<QStackedWidget>("stackedWidget");
    auto *basic = rig.w<QPushButton>("btnTabBasicPara");
    auto *advanced = rig.w<QPushButton>("btnTabAdvPara");
    // The active tab's button carries this bottom border in its style sheet and the other button
    // does not.
    const QString underline = QStringLiteral("border-bottom: 5px solid rgb(0,112,192)");
    QCOMPARE(stack->currentIndex(), 0);
    QVERIFY(basic->styleSheet().contains(underline));
    QVERIFY(!advanced->styleSheet().contains(underline));
    rig.click("btnTabAdvPara");
    // The advanced tab is the stacked widget page named pageAP.
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("pageAP"));
    QVERIFY(advanced->styleSheet().contains(underline));
    QVERIFY(!basic->styleSheet().contains(underline));
    // The inactive tab's style sheet starts with a white background and a bare border-bottom
    // width.
    QVERIFY(basic->styleSheet().startsWith(QStringLiteral("QPushButton{background-color:white;border-bottom:6px;")));
    rig.click("btnTabBasicPara");
    QCOMPARE(stack->currentIndex(), 0);
}

void TestTRCtrlAllocParaForm::batchItems()
{
    Rig rig(3);
    // Four blocks; index 4 is past the last one, so execute refuses it.
    QCOMPARE(rig.page.blockCount(true), 4);
    QVERIFY(!rig.page.execute(true, 4));
    rig.runBatch(true);
    // Items run in block order and carry the rig's "TR" prefix.
    QCOMPARE(rig.tasks.done, QStringList({"TR: MsgVTOLType", "TR: MsgControlAllocation",
                                          "TR: MsgTiltAction", "TR: MsgControlOptimization"}));
    // Each unit's kept bytes equal the simulator's block with the same index.
    for (int b = 0; b < 4; ++b)
        QCOMPARE(rig.page.unit(b).kept, rig.simBlock(b));
}

void TestTRCtrlAllocParaForm::fileRoundTrip_data()
{
    addFileFormRows();
}

void TestTRCtrlAllocParaForm::fileRoundTrip()
{
    QFETCH(bool, json);
    Rig source;
    QVERIFY(source.link.sim.setBlock(kAlloc, allocRecord()));
    source.downloadAll();
    const PageFiles files(source.page, QStringLiteral("TiltRotorControlAllocation"));
    // Raw values: the range byte, the whole flag byte, the signed output.
    const QDomElement alloc = files.xml.firstChildElement(QStringLiteral("TRCtrlAllocPara"));
    // The XML holds the raw range byte 91, not the 45.5 shown on screen.
    QCOMPARE(alloc.firstChildElement(QStringLiteral("RangeTilt01")).text(), QStringLiteral("91"));
    // 129 is 0x81, the whole flag byte with its high bit, not only the tilt and stall bits.
    QCOMPARE(alloc.firstChildElement(QStringLiteral("TiltRotor2Valid")).text(), QStringLiteral("129"));
    // Rotor 4's yaw output is written signed, as −40.
    QCOMPARE(alloc.firstChildElement(QStringLiteral("YawCtrlAllocMat4")).text(), QStringLiteral("-40"));
    // JSON carries the float as a string.
    QCOMPARE(files.json.value(QStringLiteral("TRCtrlAllocPara")).toObject().value(QStringLiteral("TiltAngleMax1")),
             QJsonValue(QStringLiteral("47.25")));

    Rig target(9);
    QVERIFY(files.importInto(target.page, json));
    // Unlike the layout page's extension, every byte of all four blocks reaches the second rig
    // through the file.
    for (int b = 0; b < 4; ++b)
        QCOMPARE(target.page.unit(b).kept, source.simBlock(b));
    // Rotor 2's range start, 92, shows as 46.0.
    QCOMPARE(target.w<QDoubleSpinBox>("spinBox_TRCATilt02Value")->value(), 46.0);
}

void TestTRCtrlAllocParaForm::importReportsEveryMissingBlock_data()
{
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("group");
    for (bool json : {false, true}) {
        const QByteArray form = json ? "JSON, " : "XML, ";
        QTest::newRow(form + "VTOL type") << json << "VTOLType" << "    MsgVTOLType\n" << "groupBox_VTOLType";
        QTest::newRow(form + "allocation")
            << json << "TRCtrlAllocPara" << "    MsgControlAllocation\n" << "groupBox_TRCtrlAlloc";
        QTest::newRow(form + "optimisation")
            << json << "ControlOptimization" << "    MsgControlOptimization\n" << "groupBox_TRCAOpt";
    }
}

void TestTRCtrlAllocParaForm::importReportsEveryMissingBlock()
{
    QFETCH(bool, json);
    QFETCH(QString, missing);
    QFETCH(QString, report);
    QFETCH(QString, group);
    Rig source;
    source.downloadAll();
    PageFiles files(source.page, QStringLiteral("TiltRotorControlAllocation"));
    files.remove(missing);
    // A section nested deeper is not this page's.
    files.json.insert(QStringLiteral("Other"),
                      QJsonObject{{missing, files.json.value(QStringLiteral("TRTiltActionPara"))}});

    Rig target(5);
    // Cleared so that only the imported blocks count as in sync.
    target.page.clearSyncState();
    QVERIFY(!files.importInto(target.page, json));
    QCOMPARE(target.page.errorText, report);
    target.page.highlightUnsyncedGroups();
    int taken = 0;
    for (int b = 0; b < 4; ++b)
        taken += target.page.unit(b).hasData ? 1 : 0;
    // Three of the four blocks are taken; only the dropped one has no data.
    QCOMPARE(taken, 3);
    // The dropped block's group is painted out of sync.
    QVERIFY(painted(target.w<QGroupBox>(group.toLatin1().constData()), KrPrivateWidget::unsyncedColor()));
    // The tilt action group, imported in every row, is painted in sync.
    QVERIFY(painted(target.w<QGroupBox>("groupBox_TRTiltAction"), KrPrivateWidget::syncedColor()));
}

QTEST_MAIN(TestTRCtrlAllocParaForm)
#include "test_trctrlallocparaform.moc"
