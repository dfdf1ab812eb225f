// The RC mode page against the simulated controller in-process: its blocks
// per vehicle type (the stick limits' id and length, the third batch item,
// the quad-plane's groups built at run time), the lost protection time in
// seconds over milliseconds, the SBUS task block in both file forms on every
// vehicle type, an import missing a block, the hidden RC filter outside the
// batch and in the files, and the exact log lines.

#include "pagerig.h"
#include "yokemodeparaform.h"

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>
#include <QtTest/QtTest>

namespace {

using namespace apptest;
using Page = YokeModeParaForm;

struct Rig : PageRig<Page>
{
    explicit Rig(int vehicle, quint32 seed = 1) : PageRig(vehicle, 0, seed, QStringLiteral("RC")) {}
};

uint requestedId(const QByteArray &request)
{
    return (uint(uchar(request.at(2)) & 0x0F) << 8) | uchar(request.at(3));
}

} // namespace

class TestYokeModeParaForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void perVehicle_data();
    void perVehicle();
    void lostProtectionInSeconds();
    void sbusTaskInBothFileForms_data();
    void sbusTaskInBothFileForms();
    void importMissingABlock_data();
    void importMissingABlock();
    void rcFilterFollowsTheVerNoRule_data();
    void rcFilterFollowsTheVerNoRule();
    void batchLogLines();

private:
    SuiteFixture m_suite;
};

void TestYokeModeParaForm::initTestCase()
{
    QVERIFY(m_suite.start());
}

void TestYokeModeParaForm::perVehicle_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QList<uint>>("batchIds");
    QTest::addColumn<int>("yokeLength");
    // The hidden RC filter (0x1B) is no batch item.
    QTest::newRow("MR") << 1 << QList<uint>{0x01, 0xF7, 0x02, 0xFC} << 20;
    QTest::newRow("FW") << 2 << QList<uint>{0x21, 0xF7, 0xA2, 0xFC} << 20;
    QTest::newRow("QP") << 3 << QList<uint>{0x81, 0xF7, 0xA2, 0xFC} << 44;
}

// The blocks of a vehicle type in batch order, and what its layout shows.
void TestYokeModeParaForm::perVehicle()
{
    QFETCH(int, vehicle);
    QFETCH(QList<uint>, batchIds);
    QFETCH(int, yokeLength);
    Rig rig(vehicle);
    QCOMPARE(rig.page.blockCount(true), batchIds.size());
    QCOMPARE(rig.page.blockCount(false), batchIds.size());
    rig.runBatch(true);
    QCOMPARE(rig.tasks.done.size(), batchIds.size());
    QList<uint> ids;
    for (const QByteArray &request : qAsConst(rig.link.sent))
        ids << requestedId(request);
    QCOMPARE(ids, batchIds);
    QCOMPARE(rig.page.unit(Page::Yoke).kept.size(), yokeLength);
    QCOMPARE(rig.page.unit(Page::Yoke).kept, rig.link.sim.block(batchIds.first()));

    rig.page.retranslate();
    // The quad-plane's limits stand in two boxes built for it, titled by the texts.
    auto *fw = rig.page.findChild<QGroupBox *>("groupBox_FWGroup");
    auto *mr = rig.page.findChild<QGroupBox *>("groupBox_MRGroup");
    QCOMPARE(fw != nullptr, vehicle == 3);
    QCOMPARE(mr != nullptr, vehicle == 3);
    if (vehicle == 3) {
        QCOMPARE(fw->title(), QStringLiteral("GpbFWGroup"));
        QCOMPARE(mr->title(), QStringLiteral("GpbMRGroup"));
        QVERIFY(rig.w<QDoubleSpinBox>("spinBox_PitchLimitValue")->parentWidget() == fw);
    }
    QCOMPARE(rig.w<QLabel>("label_MRAttAnglelimit")->text(),
             vehicle == 1 ? QStringLiteral("LabEularLimit") : QStringLiteral("LabMREularLimit"));
    QCOMPARE(rig.w<QLabel>("label_SBUSRCTCDZCh5")->text(), QStringLiteral("LabCh5DeadZone"));
    QCOMPARE(rig.w<QSpinBox>("spinBox_SBUSRCTCDZCh5Value")->isHidden(), vehicle != 3);
    QCOMPARE(rig.w<QGroupBox>("groupBox_LocModePara")->isHidden(), vehicle != 1);
    QCOMPARE(rig.w<QGroupBox>("groupBox_FWRCCfgPara")->isHidden(), vehicle == 1);
    QVERIFY(rig.w<QGroupBox>("groupBox_YokeFilterPara")->isHidden());

    rig.click("btnTabAdvPara");
    QCOMPARE(rig.w<QStackedWidget>("stackedWidget")->currentIndex(), 1);
}

// Seconds in the editor, milliseconds on the wire, to the millisecond.
void TestYokeModeParaForm::lostProtectionInSeconds()
{
    Rig rig(2);
    rig.click("btn_YokeLostProtectDownload");
    rig.link.pump();
    QDoubleSpinBox *time = rig.w<QDoubleSpinBox>("spinBox_BrokenTimeValue");
    QCOMPARE(time->value(), 2.5);
    time->setValue(1.234);
    rig.click("btn_YokeLostProtectUpload");
    rig.link.pump();
    QCOMPARE(KrBytes::getU32(wiretest::u(rig.link.sim.block(0xF7))), 1234u);
    // The bytes the page does not show go back as read.
    QCOMPARE(rig.link.sim.block(0xF7).mid(4), rig.page.unit(Page::LostProtect).kept.mid(4));
}

void TestYokeModeParaForm::sbusTaskInBothFileForms_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<bool>("json");
    for (int vehicle : {1, 2, 3}) {
        const char *name = vehicle == 1 ? "MR" : vehicle == 2 ? "FW" : "QP";
        QTest::addRow("%s, XML", name) << vehicle << false;
        QTest::addRow("%s, JSON", name) << vehicle << true;
    }
}

// Every vehicle type writes the SBUS task block in both forms (the
// quad-plane with its fifth dead zone) and reads it back.
void TestYokeModeParaForm::sbusTaskInBothFileForms()
{
    QFETCH(int, vehicle);
    QFETCH(bool, json);
    Rig source(vehicle);
    source.runBatch(true);
    PageFile file(QStringLiteral("YokeMode"));
    QVERIFY(file.write(source.page, json));

    QStringList blocks;
    bool ch5 = false;
    if (json) {
        blocks = file.root.keys();
        ch5 = file.root.value("SBUSRCTaskConfig").toObject().contains("CH5DeadZone");
    } else {
        for (QDomElement e = file.element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            blocks << e.tagName();
        ch5 = !file.element.firstChildElement("SBUSRCTaskConfig").firstChildElement("CH5DeadZone").isNull();
    }
    QStringList expected = {json ? "YokeMode" : "Info", "RCLostProtection"};
    expected += vehicle == 1 ? QStringList{"RCLocation", "RCFilter"} : QStringList{"FWRCConfiguration"};
    expected << "SBUSRCTaskConfig";
    if (json)
        expected.sort();
    QCOMPARE(blocks, expected);
    QCOMPARE(ch5, vehicle == 3);

    Rig target(vehicle, 7);
    QVERIFY(file.read(target.page, json));
    QVERIFY(target.page.unit(Page::SbusTask).inSync);
    const int fileBytes = vehicle == 3 ? 6 : 5;
    QCOMPARE(target.page.unit(Page::SbusTask).kept.left(fileBytes),
             source.page.unit(Page::SbusTask).kept.left(fileBytes));
    QCOMPARE(target.page.unit(Page::Yoke).kept, source.page.unit(Page::Yoke).kept);
}

void TestYokeModeParaForm::importMissingABlock_data()
{
    addFileFormRows();
}

// A file without one block says which, in both forms, and gives the rest.
void TestYokeModeParaForm::importMissingABlock()
{
    QFETCH(bool, json);
    Rig source(1);
    source.runBatch(true);
    PageFile file(QStringLiteral("YokeMode"));
    QVERIFY(file.write(source.page, json));
    if (json)
        file.root.remove("RCLostProtection");
    else
        file.element.removeChild(file.element.firstChildElement("RCLostProtection"));

    Rig target(1, 7);
    target.page.clearSyncState();
    QVERIFY(!file.read(target.page, json));
    QCOMPARE(target.page.errorText, QStringLiteral("    MsgRCLostProtection\n"));
    QVERIFY(!target.page.unit(Page::LostProtect).hasData);
    QVERIFY(target.page.unit(Page::SbusTask).hasData);
    QVERIFY(target.page.unit(Page::Location).hasData);
}

void TestYokeModeParaForm::rcFilterFollowsTheVerNoRule_data()
{
    addFileFormRows();
}

// The hidden RC filter: no batch moves it, so a controller that does not
// answer it fails no download of all. Never read, the files carry it
// without values, which an import passes over without naming it (the
// operator has no way to read it); read (or from a
// file that holds values), they carry its values and an import takes them.
void TestYokeModeParaForm::rcFilterFollowsTheVerNoRule()
{
    QFETCH(bool, json);
    Rig source(1);
    source.link.sim.dropReplies(0x1B, -1);
    source.runBatch(true);
    QVERIFY(source.tasks.failed.isEmpty());
    QVERIFY(!source.page.unit(Page::Filter).hasData);
    PageFile unread(QStringLiteral("YokeMode"));
    QVERIFY(unread.write(source.page, json));
    QCOMPARE(unread.verNo(QStringLiteral("RCFilter")), QStringLiteral("0"));

    Rig target(1, 7);
    target.page.clearSyncState();
    QVERIFY(unread.read(target.page, json));
    QCOMPARE(target.page.errorText, QString());
    QVERIFY(!target.page.unit(Page::Filter).hasData);
    // Passed over, and not named: the operator has no way to read it.
    QVERIFY(target.page.noValuesInFile().isEmpty());

    source.link.sim.dropReplies(0x1B, 0);
    source.page.downloadBlock(Page::Filter);
    QCOMPARE(source.link.pump(), 1);
    QVERIFY(source.page.unit(Page::Filter).hasData);
    PageFile read(QStringLiteral("YokeMode"));
    QVERIFY(read.write(source.page, json));
    target.page.beginFileImport();
    target.page.clearSyncState();
    QVERIFY(read.read(target.page, json));
    QVERIFY(target.page.noValuesInFile().isEmpty());
    QVERIFY(target.page.unit(Page::Filter).hasData);
    QCOMPARE(target.page.unit(Page::Filter).kept.left(4), source.page.unit(Page::Filter).kept.left(4));
}

// Download all, then upload all, of a multirotor: the lines in order.
void TestYokeModeParaForm::batchLogLines()
{
    Rig rig(1);
    LogTap log;
    rig.runBatch(true);
    rig.runBatch(false);
    QCOMPARE(rig.tasks.done.size(), 8);
    QCOMPARE(log.lines(), QStringList({
        "Download Yoke Mode control parameter[Batch]",
        "Successful to download Yoke Mode control parameter[Batch]",
        "Download RC Lost Protection parameter[Batch]",
        "Successful to download Yoke Lost Protect parameter[Batch]",
        "Download RC Location Mode parameter[Batch]",
        "Successful to download Yoke Location Mode parameter[Batch]",
        "Download SBUS RC Task Config parameter[Batch]",
        "Successful to download SBUS RC Task Config parameter[Batch]",
        "Upload Yoke Mode control parameter[Permit][Batch]",
        "Successful to upload RC Mode parameter[Batch]",
        "Upload RC Lost Protection parameter[Permit][Batch]",
        "Successful to upload RC Lost Protect parameter[Batch]",
        "Upload RC Location Mode parameter[Permit][Batch]",
        "Successful to upload RC Location Mode parameter[Batch]",
        "Upload SBUS RC Task Conifg parameter[Permit][Batch]",
        "Successful to upload SBUS RC Task Config parameter[Batch]",
    }));
}

QTEST_MAIN(TestYokeModeParaForm)
#include "test_yokemodeparaform.moc"
