// The engine page against the simulated controller in-process: what the
// board and its firmware have decides the shown groups, the batch items and
// the file blocks alike (the tachometer and the starter in the files of
// every board, read or not); the tachometer and starter commands, their
// refusal reasons and log lines; the hold times in seconds over milliseconds.

#include "apptestsupport.h"
#include "pagerig.h"
#include "rotateeletricstarterform.h"

#include "ovtwinklelabel.h"

#include "ovfcsprotocolbase.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtTest/QtTest>

namespace {

using namespace apptest;
using Page = RotateEletricStarterForm;

struct Rig : PageRig<Page>
{
    explicit Rig(int vehicle) : PageRig(vehicle, 0, 1, QStringLiteral("Engine")) {}
};

const char *const kGroups[] = {"groupBox_TachSrc", "groupBox_TachometerPara", "groupBox_ElectricStart",
                               "groupBox_ECT", "groupBox_ECUEC"};

QStringList xmlChildren(const QDomElement &e)
{
    QStringList names;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        names << c.tagName();
    return names;
}

} // namespace

class TestRotateEletricStarterForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void boardAndFirmwareGate_data();
    void boardAndFirmwareGate();
    void refusedWriteShowsItsReason_data();
    void refusedWriteShowsItsReason();
    void batchLinesAndHoldTimes();
    void engineBlocksInEveryBoardsFiles_data();
    void engineBlocksInEveryBoardsFiles();

private:
    SuiteFixture m_suite;
};

void TestRotateEletricStarterForm::initTestCase()
{
    QVERIFY(m_suite.start());
}

void TestRotateEletricStarterForm::init()
{
    setDevice(0, 0, 0, 0); // nothing known of the controller
}

void TestRotateEletricStarterForm::boardAndFirmwareGate_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("deviceCode");
    QTest::addColumn<QList<int>>("version");
    QTest::addColumn<QList<int>>("items"); // blocks in batch order
    using P = Page;
    const QList<int> plain = {P::TachSource, P::Starter, P::Tachometer};
    const QList<int> ecu = {P::TachSource, P::EcuControl, P::Starter, P::Tachometer};
    const QList<int> both = {P::TachSource, P::EcuControl, P::EngineType, P::Starter, P::Tachometer};
    QTest::newRow("QP, version unknown") << 3 << 0 << QList<int>{0, 0, 0} << plain;
    QTest::newRow("QP 2.18.99") << 3 << 0 << QList<int>{2, 18, 99} << plain;
    QTest::newRow("QP 2.19.0") << 3 << 0 << QList<int>{2, 19, 0} << ecu;
    QTest::newRow("QP 2.19.50") << 3 << 0 << QList<int>{2, 19, 50} << ecu;
    QTest::newRow("QP 2.19.51") << 3 << 0 << QList<int>{2, 19, 51} << both;
    QTest::newRow("FW 2.19.9") << 2 << 0 << QList<int>{2, 19, 9} << plain;
    QTest::newRow("FW 2.20.0") << 2 << 0 << QList<int>{2, 20, 0} << both;
    QTest::newRow("FW 2.20.0, code 80") << 2 << 80 << QList<int>{2, 20, 0} << both;
    QTest::newRow("FW 2.20.0, code 81") << 2 << 81 << QList<int>{2, 20, 0}
                                        << QList<int>{P::TachSource, P::EcuControl, P::EngineType};
    QTest::newRow("QP 2.19.0, code 82") << 3 << 82 << QList<int>{2, 19, 0}
                                        << QList<int>{P::TachSource, P::EcuControl};
    QTest::newRow("FW, version unknown, code 81") << 2 << 81 << QList<int>{0, 0, 0}
                                                  << QList<int>{P::TachSource};
}

// One rule decides the groups shown, the batch items and the file blocks
// (but for the tachometer and the starter, in the files on every board).
void TestRotateEletricStarterForm::boardAndFirmwareGate()
{
    QFETCH(int, vehicle);
    QFETCH(int, deviceCode);
    QFETCH(QList<int>, version);
    QFETCH(QList<int>, items);
    Rig rig(vehicle);
    rig.announce(deviceCode, version.at(0), version.at(1), version.at(2));

    QList<int> batch;
    for (const OvBatchItem &item : rig.page.batchItems(true))
        batch << item.block;
    QCOMPARE(batch, items);
    QCOMPARE(rig.page.blockCount(false), items.size());

    // The files carry the tachometer and the starter on every board.
    QStringList shownGroups, expectedGroups, expectedKeys;
    for (int b = 0; b < 5; ++b) {
        if (!rig.w<QGroupBox>(kGroups[b])->isHidden())
            shownGroups << kGroups[b];
        if (items.contains(b))
            expectedGroups << kGroups[b];
        if (items.contains(b) || b == Page::Tachometer || b == Page::Starter)
            expectedKeys << rig.page.blocks().at(b).key;
    }
    QCOMPARE(shownGroups, expectedGroups);

    PageFile xml(QStringLiteral("TachometerElectricStarter"));
    QVERIFY(xml.write(rig.page, false));
    QCOMPARE(xmlChildren(xml.element), expectedKeys);
    PageFile json(QStringLiteral("TachometerElectricStarter"));
    QVERIFY(json.write(rig.page, true));
    QStringList keys = json.root.keys();
    QStringList sorted = expectedKeys;
    keys.sort();
    sorted.sort();
    QCOMPARE(keys, sorted);

    // Every item moves its block against the simulated board.
    rig.runBatch(true);
    QCOMPARE(rig.tasks.done.size(), items.size());
    QVERIFY(rig.tasks.failed.isEmpty());
}

void TestRotateEletricStarterForm::refusedWriteShowsItsReason_data()
{
    QTest::addColumn<bool>("starter");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");
    QTest::newRow("tachometer, 1") << false << 1 << "MsgProtocolError";
    QTest::newRow("tachometer, 3") << false << 3 << "MsgGNCSetError";
    QTest::newRow("starter, 1") << true << 1 << "MsgProtocolError";
    QTest::newRow("starter, 2") << true << 2 << "MsgGNCNonWaitMode";
    QTest::newRow("starter, 3") << true << 3 << "MsgGNCSetError";
    QTest::newRow("starter, 9") << true << 9 << "MsgUnknownError";
}

// A refused write names the status's reason, the same for both commands;
// the editors go back to what the controller holds.
void TestRotateEletricStarterForm::refusedWriteShowsItsReason()
{
    QFETCH(bool, starter);
    QFETCH(int, status);
    QFETCH(QString, reason);
    Rig rig(2);
    const char *base = starter ? "StartEngine" : "Tachometer";
    const int block = starter ? Page::Starter : Page::Tachometer;
    rig.click(qPrintable(QStringLiteral("btn_%1Download").arg(base)));
    rig.link.pump();
    const QByteArray kept = rig.page.unit(block).kept;
    QComboBox *combo = rig.w<QComboBox>(starter ? "cmb_PWM10ForSigValue" : "cmb_PinConfigValue");
    combo->setCurrentIndex(0);
    emit combo->activated(0);

    rig.link.sim.setUploadStatus(status);
    DialogRecorder boxes;
    LogTap log;
    rig.click(qPrintable(QStringLiteral("btn_%1Upload").arg(base)));
    rig.link.pump();
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().title, QStringLiteral("MsgInfo"));
    QCOMPARE(boxes.boxes.first().text,
             QStringLiteral("%1,%2").arg(starter ? "MsgUploadingElectricStarterFailed"
                                                 : "MsgUploadingTachometerFailed",
                                         reason));
    QCOMPARE(log.lines().last(),
             starter ? QStringLiteral("Failed to upload Electric Starter parameter[Manual],RetCode:%1").arg(status)
                     : QStringLiteral("Failed to upload Tachometer parameter[Manual],resultcode:%1").arg(status));
    QCOMPARE(rig.page.unit(block).working, kept);
    QCOMPARE(combo->currentIndex(), 1); // the simulator's choice
    QCOMPARE(rig.w<OvTwinkleLabel>(starter ? "label_StartEngineRxDataIcon"
                                           : "label_TachometerRxDataIcon")->shownColor(),
             QColor(Qt::red));
}

// A fixed wing with both engine-control blocks: the lines of a download and
// an upload of all, and hold times shown in seconds.
void TestRotateEletricStarterForm::batchLinesAndHoldTimes()
{
    Rig rig(2);
    rig.announce(80, 2, 20, 0);
    LogTap log;
    rig.runBatch(true);
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_EleStartHoldTimeValue")->value(), 1.5);
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_FlameHoldTimeValue")->value(), 2.5);
    rig.w<QDoubleSpinBox>("spinBox_EleStartHoldTimeValue")->setValue(1.23);
    rig.runBatch(false);
    QCOMPARE(rig.tasks.done.size(), 10);
    QCOMPARE(apptest::u16At(rig.link.sim.block(0xF9), 1), 1230);
    // The tachometer's bytes the page does not show go back as read.
    QCOMPARE(rig.link.sim.record(0x60), rig.page.unit(Page::Tachometer).kept);
    QCOMPARE(log.lines(), QStringList({
        "Download Tachmeter Source parameter[Batch]",
        "Successful to download Tachmeter Source parameter[Batch]",
        "Download ECU Engine Control parameter[Batch]",
        "Successful to download ECU Engine Control parameter[Batch]",
        "Download Engine Type parameter[Batch]",
        "Successful to download Engine Type parameter[Batch]",
        "Download Electirc Starter parameter[Batch]",
        "Successful to download Electric Starter parameter[Batch]",
        "Download Tachometer parameter[Batch]",
        "Successful to download Tachmometer parameter[Batch]",
        "Upload Tachmeter Source parameter[Permit][Batch]",
        "Successful to upload Tachmeter Source parameter [Batch]",
        "Upload ECU Engine Control parameter[Permit][Batch]",
        "Successful to upload ECU Engine Control parameter [Batch]",
        "Upload Engine Type parameter[Permit][Batch]",
        "Successful to upload Engine Type parameter [Batch]",
        "Upload Electirc Starter parameter[Permit][Batch]",
        "Successful to upload Electric Starter parameter[Batch],RetCode:0",
        "Upload Tachometer parameter[Permit][Batch]",
        "Successful to upload Tachometer parameter[Batch],resultcode:0",
    }));
}

void TestRotateEletricStarterForm::engineBlocksInEveryBoardsFiles_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("lacking"); // a board without tachometer and starter
    QTest::addColumn<int>("other");
    QTest::newRow("FW, 81 and 24") << 2 << 81 << 24;
    QTest::newRow("QP, 82 and 25") << 3 << 82 << 25;
}

// A board without tachometer and starter writes both, without values; the
// other board's import passes over them and names them. (The process
// knows one controller: each rig is announced again before it is used.) A file of the
// other board imports onto it with no report: the page takes the values
// (its next file carries them), and no upload sends them to the board. A
// file without them is no failure on it either.
void TestRotateEletricStarterForm::engineBlocksInEveryBoardsFiles()
{
    QFETCH(int, vehicle);
    QFETCH(int, lacking);
    QFETCH(int, other);
    const QStringList engineKeys{"Tachometer", "EngineStarter"};
    for (bool json : {false, true}) {
        Rig without(vehicle);
        without.announce(lacking, 2, 20, 0);
        without.runBatch(true);
        PageFile own(QStringLiteral("TachometerElectricStarter"));
        QVERIFY(own.write(without.page, json));
        for (const QString &key : engineKeys)
            QCOMPARE(own.verNo(key), QStringLiteral("0"));
        QVERIFY(without.page.exportedWithoutValues().isEmpty()); // the board has neither

        Rig with(vehicle);
        with.announce(other, 2, 20, 0);
        with.runBatch(true);
        const QByteArray tach = with.page.unit(Page::Tachometer).kept;
        with.page.clearSyncState();
        QVERIFY(own.read(with.page, json));
        QCOMPARE(with.page.errorText, QString());
        QCOMPARE(with.page.noValuesInFile(),
                 QStringList({"Engine: MsgTachometer", "Engine: MsgEngineStarter"}));
        QCOMPARE(with.page.unit(Page::Tachometer).kept, tach);
        // What it shows was read before the import: a file holds no values
        // for it until the board is read again.
        QVERIFY(with.page.unit(Page::Tachometer).origin.keptByController());
        with.runBatch(true);
        QVERIFY(!with.page.unit(Page::Tachometer).origin.keptByController());

        PageFile theirs(QStringLiteral("TachometerElectricStarter"));
        QVERIFY(theirs.write(with.page, json));
        without.announce(lacking, 2, 20, 0); // the controller the station talks to
        without.page.clearSyncState();
        QVERIFY(theirs.read(without.page, json));
        QCOMPARE(without.page.errorText, QString());
        QVERIFY(without.page.importTally().missing.isEmpty());
        // The bytes the files carry (pin and filter).
        QCOMPARE(without.page.unit(Page::Tachometer).kept.left(2), tach.left(2));
        QVERIFY(without.w<QGroupBox>("groupBox_TachometerPara")->isHidden());
        PageFile again(QStringLiteral("TachometerElectricStarter"));
        QVERIFY(again.write(without.page, json));
        QCOMPARE(again.verNo(QStringLiteral("Tachometer")), QStringLiteral("1"));
        without.link.sent.clear();
        without.runBatch(false);
        QVERIFY(without.tasks.failed.isEmpty());
        QCOMPARE(without.link.sentOf(OVFcsProtocolBase::ID_TACHOMETER_SET), 0);
        QCOMPARE(without.link.sentOf(OVFcsProtocolBase::ID_STARTER_SET), 0);

        for (const QString &key : engineKeys)
            theirs.removeBlock(key);
        without.page.clearSyncState();
        QVERIFY(theirs.read(without.page, json));
        QCOMPARE(without.page.errorText, QString());
        // The other board misses them.
        with.announce(other, 2, 20, 0);
        with.page.clearSyncState();
        QVERIFY(!theirs.read(with.page, json));
        QCOMPARE(with.page.errorText, QStringLiteral("    MsgTachometer\n    MsgEngineStarter\n"));
    }
}

QTEST_MAIN(TestRotateEletricStarterForm)
#include "test_rotateeletricstarterform.moc"
