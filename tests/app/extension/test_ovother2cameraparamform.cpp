// The camera page against the in-process controller, per vehicle type and
// board family: its batch items (the shutter, then the installation on
// families 5 and 7 only) with their log lines, the groups shown, both file
// forms read back; the editors' texts, what an upload sends and what the
// shutter editor refuses; a block a file lacks.

#include "apptestsupport.h"
#include "ovother2cameraparamform.h"
#include "pagebatchcheck.h"
#include "pagerig.h"
#include "pagetestsupport.h"

#include "krbytes.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtTest/QtTest>

namespace {

using namespace apptest;
using Page = OvOther2CameraParamForm;

// The four batch lines of a block: read, then written.
QStringList batchLines(const QString &name)
{
    return {QStringLiteral("Download %1 parameter[Batch]").arg(name),
            QStringLiteral("Successful to download %1 parameter[Batch]").arg(name),
            QStringLiteral("Upload %1 parameter[Permit][Batch]").arg(name),
            QStringLiteral("Successful to %1 parameter [Batch]").arg(name)};
}

// The installation record: position in mm, attitude in degrees.
QByteArray setupRecord(int x, int y, int z, float pitch, float roll, float yaw)
{
    QByteArray b(24, '\0');
    auto *p = reinterpret_cast<uchar *>(b.data());
    KrBytes::putI32(p, x);
    KrBytes::putI32(p + 4, y);
    KrBytes::putI32(p + 8, z);
    KrBytes::putF32(p + 12, pitch);
    KrBytes::putF32(p + 16, roll);
    KrBytes::putF32(p + 20, yaw);
    return b;
}

void type(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    emit edit->editingFinished();
}

} // namespace

Q_DECLARE_METATYPE(apptest::BatchExpect)

class TestCameraPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void perBoard_data();
    void perBoard();
    void editors();
    void missingBlock_data();
    void missingBlock();

private:
    SuiteFixture m_suite;
};

void TestCameraPage::initTestCase()
{
    QVERIFY(m_suite.start());
}

void TestCameraPage::perBoard_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<BatchExpect>("expect");
    QTest::addColumn<bool>("installation"); // its group shown

    const QStringList shutter = batchLines("camera shutter");
    const QStringList setup = batchLines("camera setup");
    const QString failed = "Failed to download camera shutter parameter[Manual]";
    const QStringList both = {"CameraSetupPosPara", "CameraCapPara2"};
    const BatchExpect withSetup{{0x0F0D, 0x0F03}, {6, 24}, shutter + setup, failed, both};
    const BatchExpect shutterOnly{{0x0F0D}, {6}, shutter, failed, {"CameraCapPara2"}};
    struct Board
    {
        const char *name;
        int vehicle;
        int code;
        bool setup;
    };
    const Board boards[] = {
        {"MR family 5", 1, 41, true},  {"FW family 5", 2, 42, true}, {"QP family 7", 3, 80, true},
        {"MR family 7", 1, 82, true},  {"MR family 1", 1, 23, false}, {"FW family 1", 2, 24, false},
        {"QP family 3", 3, 33, false}, {"FW family 4", 2, 47, false},
    };
    for (const Board &b : boards) {
        BatchExpect e = b.setup ? withSetup : shutterOnly;
        e.deviceCode = b.code;
        QTest::newRow(b.name) << b.vehicle << e << b.setup;
    }
}

void TestCameraPage::perBoard()
{
    QFETCH(int, vehicle);
    QFETCH(BatchExpect, expect);
    QFETCH(bool, installation);
    checkBatchAndFiles<Page>(vehicle, expect);
    if (QTest::currentTestFailed())
        return;
    PageRig<Page> rig(vehicle, expect.deviceCode);
    QCOMPARE(rig.w<QGroupBox>("gpbCameraInstallPosAttr")->isVisibleTo(&rig.page), installation);
    QVERIFY(rig.w<QGroupBox>("gpbCameraShutter")->isVisibleTo(&rig.page));
    // A board without the installation block offers no item for it.
    QCOMPARE(rig.page.execute(true, installation ? 2 : 1), false);
    QCOMPARE(rig.link.pump(), 0);
}

// The editors show the controller's numbers (whole millimetres, degrees
// with two decimals, the interval in full); an upload sends what they show
// and the shutter record's other bytes as the controller holds them; input
// the field cannot hold is refused with a box and changes nothing.
void TestCameraPage::editors()
{
    PageRig<Page> rig(2, 41);
    QVERIFY(rig.link.sim.setBlock(0x0F03, setupRecord(-12, 350, 80, 1.5f, -2.25f, 90)));
    QVERIFY(rig.link.sim.setBlock(0x0F0D, QByteArray::fromHex("e803a1b2c3d4")));
    rig.runBatch(true);
    QCOMPARE(rig.w<QLineEdit>("leCamInstPosX")->text(), QStringLiteral("-12"));
    QCOMPARE(rig.w<QLineEdit>("leCaminstAttrPitch")->text(), QStringLiteral("1.50"));
    QCOMPARE(rig.w<QLineEdit>("leCaminstAttrRoll")->text(), QStringLiteral("-2.25"));
    QCOMPARE(rig.w<QLineEdit>("leCaminstAttrYaw")->text(), QStringLiteral("90.00"));
    QCOMPARE(rig.w<QLineEdit>("leShutterInterval")->text(), QStringLiteral("1000"));

    DialogRecorder boxes;
    type(rig.w<QLineEdit>("leShutterInterval"), "70000");
    type(rig.w<QLineEdit>("leCamInstPosY"), "100001");
    type(rig.w<QLineEdit>("leCaminstAttrYaw"), "ninety");
    QCOMPARE(boxes.boxes.size(), 3);
    QVERIFY(boxes.boxes.at(0).text.startsWith("MsgInputOutOfRange"));
    QVERIFY(boxes.boxes.at(1).text.startsWith("MsgInputOutOfRange"));
    QVERIFY(boxes.boxes.at(2).text.startsWith("MsgInputNotNumber"));
    QCOMPARE(rig.w<QLineEdit>("leShutterInterval")->text(), QStringLiteral("1000"));

    type(rig.w<QLineEdit>("leShutterInterval"), "65535");
    type(rig.w<QLineEdit>("leCaminstAttrPitch"), "-7.5");
    LogTap log;
    rig.click("btnActuatorCsUpload");
    rig.click("btnActuatorCipaUpload");
    rig.link.pump();
    QCOMPARE(rig.link.sim.block(0x0F0D), QByteArray::fromHex("ffffa1b2c3d4"));
    QCOMPARE(rig.link.sim.block(0x0F03), setupRecord(-12, 350, 80, -7.5f, -2.25f, 90));

    // Refused: the editors show the controller's values again.
    rig.link.sim.setUploadStatus(3);
    type(rig.w<QLineEdit>("leShutterInterval"), "20");
    rig.click("btnActuatorCsUpload");
    rig.link.pump();
    rig.link.sim.setUploadStatus(0);
    QCOMPARE(rig.w<QLineEdit>("leShutterInterval")->text(), QStringLiteral("65535"));
    QCOMPARE(boxes.boxes.size(), 4);
    QVERIFY2(boxes.boxes.last().text.startsWith("MsgUploadingParaFailed: MsgCameraInstall"),
             qPrintable(boxes.boxes.last().text));
    QCOMPARE(log.lines(), QStringList({"Upload camera shutter parameter[Permit][Manual]",
                                       "Upload camera setup parameter[Permit][Manual]",
                                       "Successful to camera shutter parameter [Manual]",
                                       "Successful to camera setup parameter [Manual]",
                                       "Upload camera shutter parameter[Permit][Manual]",
                                       "Failed to camera shutter parameter [Manual]"}));
}

void TestCameraPage::missingBlock_data()
{
    addFileFormRows();
}

// A file without the shutter block names it in both forms; the installation
// is restored, and the shutter waits for a read before an upload.
void TestCameraPage::missingBlock()
{
    QFETCH(bool, json);
    PageRig<Page> source(3, 80);
    source.runBatch(true);
    PageFiles files(source.page, QStringLiteral("Parameter"));
    files.remove(QStringLiteral("CameraCapPara2"));

    PageRig<Page> target(3, 80, 5);
    target.page.clearSyncState();
    QVERIFY(!(json ? target.page.importFromJsonReport(files.json, true)
                   : target.page.importFromXmlReport(files.xml, true)));
    QCOMPARE(target.page.errorText, QStringLiteral("    MsgCameraInstall\n"));
    QCOMPARE(target.page.unit(Page::SetupPos).kept, source.page.unit(Page::SetupPos).kept);
    DialogRecorder boxes;
    target.click("btnActuatorCsUpload");
    target.click("btnActuatorCipaUpload");
    QCOMPARE(target.link.pump(), 1);
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().text, QStringLiteral("MsgMustSyncDataFirst"));
}

QTEST_MAIN(TestCameraPage)
#include "test_ovother2cameraparamform.moc"
