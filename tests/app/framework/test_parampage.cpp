// The common page cycle end to end: the example page against the simulated
// controller in-process (download, edit, upload, refusal, batch items, log
// lines, sync colours, XML and JSON files, what an export wrote without
// values, a block the board lacks in the files).

#include "apptestsupport.h"
#include "examplepagerig.h"

#include "ovfloattext.h"
#include "ovlogger.h"
#include "ovtwinklelabel.h"

#include "krbytes.h"
#include "ovfcsprotocolbase.h"

#include <QtCore/QJsonDocument>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtTest/QtTest>

#include <cmath>
#include <cstring>
#include <thread>

namespace {

using namespace apptest;

using Rig = ExamplePageRig;

quint32 bitsOf(float f)
{
    quint32 bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// A float field under a whole-number editor, as pages show heights and
// throttles: the vertical velocity block's float (offset 4) in the KI spin
// box; the double spin box over it is left unbound.
QVector<OvParamBlock> floatUnderSpinTable()
{
    QVector<OvParamBlock> table = ExamplePageForm::blockTable();
    QVector<OvParamField> &fields = table[ExamplePageForm::VertVel].fields;
    fields[1] = OvParamField::f32("KI", 4).spin("spinBox_KI", "KI");
    fields.removeLast();
    return table;
}

// The same in a list: the battery block's float (offset 5) as the action
// list's raw values 0, 1 and 3.
QVector<OvParamBlock> floatInListTable()
{
    QVector<OvParamBlock> table = ExamplePageForm::blockTable();
    QVector<OvParamField> &fields = table[ExamplePageForm::BatProt].fields;
    fields[2] = OvParamField::f32("Action", 5).combo("cmb_Action", {0, 1, 3});
    fields.remove(3);
    return table;
}

// The options block's rate as a float in a two-decimal line edit.
QVector<OvParamBlock> floatInLineTable()
{
    QVector<OvParamBlock> table = ExamplePageForm::blockTable();
    QVector<OvParamField> &fields = table[ExamplePageForm::Options].fields;
    fields[3] = OvParamField::f32("Rate", 1).line("lineEdit_Rate", 'f', 2, "Rate", "label_RateRange")
                    .fallbackLimits(0, 500);
    return table;
}

} // namespace

class TestParamPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void downloadFillsEditorsAndCopies_data();
    void downloadFillsEditorsAndCopies();
    void editThenUploadSendsWhatIsShown();
    void refusedUploadRestoresKeptCopy();
    void refusedBatchItemIsNotRetriedWithOldValues();
    void uploadWithoutData();
    void batchPassesOverWhatTheStationLacks();
    void repliesCountOnlyForTheBlockInTransfer();
    void replyOfAnotherRequesterFillsThePage_data();
    void replyOfAnotherRequesterFillsThePage();
    void replyTakenUpAfterAnImportFillsNothing_data();
    void replyTakenUpAfterAnImportFillsNothing();
    void everyReplyOfAPackageIsHandled();
    void shortReplyFailsTheBlock();
    void batchItems_data();
    void batchItems();
    void fileRoundTrip_data();
    void fileRoundTrip();
    void importReportsMissingAndHalfBlocks();
    void jsonValuesAsNumbersAndOverflow();
    void neverReadBlocksExportAsVerNoZero();
    void exportOnlyBlockIsWrittenNeverRead_data();
    void exportOnlyBlockIsWrittenNeverRead();
    void exportNamesBlocksWrittenWithoutValues_data();
    void exportNamesBlocksWrittenWithoutValues();
    void blockTheBoardLacksTravelsInTheFiles_data();
    void blockTheBoardLacksTravelsInTheFiles();
    void valuesOutsideLimitsAreShownAndKept();
    void floatAnEditorCannotShow_data();
    void floatAnEditorCannotShow();
    void floatInList_data();
    void floatInList();
    void floatInWholeEditorFromFile_data();
    void floatInWholeEditorFromFile();
    void listOffersOnlyTheValueOnRecord_data();
    void listOffersOnlyTheValueOnRecord();
    void passOverEndsWithARealChange_data();
    void passOverEndsWithARealChange();
    void markedListKeepsNormalColoursWhenOpen_data();
    void markedListKeepsNormalColoursWhenOpen();
    void limitsFromFile();
    void destroyedPageIsNotCalled();

private:
    SuiteFixture m_suite;
};

void TestParamPage::initTestCase()
{
    QVERIFY(m_suite.start());
}

void TestParamPage::downloadFillsEditorsAndCopies_data()
{
    addVehicleRows();
}

void TestParamPage::downloadFillsEditorsAndCopies()
{
    QFETCH(int, vehicle);
    Rig rig(vehicle);
    LogTap log;
    QWidget *group = rig.w<QGroupBox>("groupBox_VertVel");
    QVERIFY(!group->isHidden());

    rig.click("btn_VertVelDownload");
    QCOMPARE(rig.link.pump(), 1);
    // The id and length follow the vehicle.
    const QByteArray request = rig.link.sent.last();
    QCOMPARE(request, downloadRequest(rig.link.protocol(), vehicle == 2 ? 0x0184 : 0x0013, vehicle));
    const QByteArray block = rig.simBlock(ExamplePageForm::VertVel);
    QCOMPARE(block.size(), vehicle == 2 ? 24 : 28);

    const auto &u = rig.page.unit(ExamplePageForm::VertVel);
    QCOMPARE(u.kept, block);
    QCOMPARE(u.working, block);
    QVERIFY(u.hasData);
    QCOMPARE(rig.w<QSpinBox>("spinBox_KP")->value(), int(KrBytes::getI16(wiretest::u(block))));
    QCOMPARE(rig.w<QSpinBox>("spinBox_KI")->value(), int(KrBytes::getI16(wiretest::u(block) + 2)));
    const float limit = KrBytes::getF32(wiretest::u(block) + 4);
    QDoubleSpinBox *limitBox = rig.w<QDoubleSpinBox>("doubleSpinBox_Limit");
    if (std::isfinite(limit))
        QCOMPARE(float(limitBox->value()), limit);
    else // a value with no number is named, and stays in the record
        QVERIFY(limitBox->text().contains(QLatin1String("nan"))
                || limitBox->text().contains(QLatin1String("inf")));
    QCOMPARE(groupColor(group), KrPrivateWidget::syncedColor());
    QCOMPARE(log.lines(), QStringList({"Download Vertical Velocity parameter[Manual]",
                                       "Successful to download Vertical Velocity parameter[Manual]"}));

    // A record of the set: the selector picks the channel the buttons move.
    rig.w<QSpinBox>("spinBox_Channel")->setValue(3);
    rig.click("btn_ActuatorDownload");
    rig.link.pump();
    QVERIFY(rig.page.unit(ExamplePageForm::Actuator, 2).hasData);
    QVERIFY(!rig.page.unit(ExamplePageForm::Actuator, 0).hasData);
    QCOMPARE(rig.w<QSpinBox>("spinBox_PosMax")->value(),
             int(KrBytes::getU16(wiretest::u(rig.simBlock(ExamplePageForm::Actuator, 2)))));
    QVERIFY(log.lines().contains("Successful to download PWM[3] Actuator control parameter[Manual]"));
    // Not all four channels are in step yet: the group keeps its colour.
    QVERIFY(groupColor(rig.w<QGroupBox>("groupBox_Actuator")) != KrPrivateWidget::syncedColor()
            || !rig.w<QGroupBox>("groupBox_Actuator")->autoFillBackground());
}

void TestParamPage::editThenUploadSendsWhatIsShown()
{
    Rig rig(1);
    rig.click("btn_BatProtDownload");
    rig.link.pump();
    const QByteArray before = rig.simBlock(ExamplePageForm::BatProt);

    LogTap log;
    rig.w<QDoubleSpinBox>("doubleSpinBox_LowVolt")->setRange(0, 100);
    rig.w<QDoubleSpinBox>("doubleSpinBox_LowVolt")->setValue(12.34);
    QComboBox *action = rig.w<QComboBox>("cmb_Action");
    action->setCurrentIndex(2);
    emit action->activated(2); // an operator's choice
    rig.w<QCheckBox>("chk_Enable")->click();
    rig.click("btn_BatProtUpload");
    QCOMPARE(rig.link.pump(), 1);

    const QByteArray after = rig.simBlock(ExamplePageForm::BatProt);
    QCOMPARE(int(KrBytes::getU16(wiretest::u(after))), 1234); // 12.34 V, rounded, not cut
    QCOMPARE(int(uchar(after.at(4))), 3);                      // the third item's value
    QCOMPARE(after.mid(10), before.mid(10));                   // bytes the page does not show
    QCOMPARE(rig.page.unit(ExamplePageForm::BatProt).kept, after);
    QCOMPARE(log.lines(), QStringList({"Upload Battery Protection parameter[Permit][Manual]",
                                       "Successful to upload Battery Protection parameter[Manual]"}));
}

void TestParamPage::refusedUploadRestoresKeptCopy()
{
    Rig rig(3);
    rig.click("btn_VertVelDownload");
    rig.link.pump();
    const QByteArray kept = rig.page.unit(ExamplePageForm::VertVel).kept;
    const int shown = rig.w<QSpinBox>("spinBox_KP")->value();

    rig.link.sim.setUploadStatus(7);
    apptest::DialogRecorder boxes;
    LogTap log;
    QSpinBox *kp = rig.w<QSpinBox>("spinBox_KP");
    kp->setRange(-1000, 1000);
    kp->setValue(shown == 5 ? 6 : 5);
    rig.click("btn_VertVelUpload");
    rig.link.pump();

    QCOMPARE(kp->value(), shown);
    QCOMPARE(rig.page.unit(ExamplePageForm::VertVel).working, kept);
    QCOMPARE(rig.simBlock(ExamplePageForm::VertVel), kept);
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.at(0).title, QStringLiteral("MsgInfo"));
    QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgUploadingParaFailed: MsgVertVel\nMsgControllerRefusedStatus 7"));
    QCOMPARE(log.lines().last(), QStringLiteral("Failed to upload Vertical Velocity parameter[Manual]"));
}

void TestParamPage::refusedBatchItemIsNotRetriedWithOldValues()
{
    // The controller refuses the operator's value in an upload-all: the
    // editors go back to the kept copy, and a retry of the item must not
    // write those old values and pass for a success.
    Rig rig(3);
    rig.click("btn_VertVelDownload");
    rig.link.pump();
    const QByteArray kept = rig.page.unit(ExamplePageForm::VertVel).kept;
    QSpinBox *kp = rig.w<QSpinBox>("spinBox_KP");
    kp->setRange(-1000, 1000);
    kp->setValue(kp->value() == 5 ? 6 : 5);

    rig.link.sim.setUploadStatus(7);
    rig.page.setBatchMode(DownUpTaskItem::UploadAll);
    int item = -1;
    for (int i = 0; i < rig.page.blockCount(false) && item < 0; ++i) {
        rig.page.execute(false, i);
        if (rig.page.unit(ExamplePageForm::VertVel).pending != OvParamPage::None)
            item = i;
        rig.link.pump();
    }
    QVERIFY(item >= 0);
    QVERIFY(rig.tasks.failed.contains(QStringLiteral("Example: MsgVertVel")));

    // The retry (the controller would take it now) fails at once, unsent.
    rig.link.sim.setUploadStatus(0);
    rig.tasks.failed.clear();
    QVERIFY(rig.page.execute(false, item));
    QCOMPARE(rig.link.pump(), 0);
    QCOMPARE(rig.tasks.failed, QStringList({"Example: MsgVertVel"}));
    QCOMPARE(rig.simBlock(ExamplePageForm::VertVel), kept);

    // The next batch starts afresh.
    rig.page.setBatchMode(DownUpTaskItem::Manual);
    rig.page.setBatchMode(DownUpTaskItem::UploadAll);
    rig.tasks.failed.clear();
    QVERIFY(rig.page.execute(false, item));
    QCOMPARE(rig.link.pump(), 1);
    QVERIFY(rig.tasks.failed.isEmpty());
}

void TestParamPage::uploadWithoutData()
{
    Rig rig(1);
    {
        apptest::DialogRecorder boxes;
        LogTap log;
        rig.click("btn_BatProtUpload");
        QCOMPARE(rig.link.pump(), 0);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgMustSyncDataFirst"));
        QCOMPARE(log.lines(), QStringList({"Upload Battery Protection parameter[Forbidden][Manual]"}));
    }
    // In a batch the item is passed over at once and named: the station
    // has no value to send, and the batch goes on.
    apptest::DialogRecorder boxes;
    rig.page.setBatchMode(DownUpTaskItem::UploadAll);
    QVERIFY(rig.page.execute(false, 0));
    QCOMPARE(rig.link.pump(), 0);
    QCOMPARE(rig.tasks.done, QStringList({"Example: MsgBatProt"}));
    QVERIFY(rig.tasks.failed.isEmpty());
    // Named by the page's path and the block's id.
    QCOMPARE(rig.page.passedOverInBatch(), QStringList({"Example: MsgBatProt (0x00FE)"}));
    QVERIFY(!rig.tasks.lastDownload);
    QVERIFY(boxes.boxes.isEmpty());
}

// An upload of all on a page that read nothing: every item, whatever its
// kind (a block, a record of a set or grid, a chained walk, a command's
// record, a setting the operator may write blind), is passed over at once
// and named; nothing is sent and the batch goes on. A command that builds
// no request for the bytes it holds is passed over the same way (by hand:
// the unread box, nothing sent).
void TestParamPage::batchPassesOverWhatTheStationLacks()
{
    Rig rig(1);
    apptest::DialogRecorder boxes;
    rig.runBatch(false);
    QVERIFY(rig.link.sent.isEmpty());
    QVERIFY(rig.tasks.failed.isEmpty());
    QCOMPARE(rig.tasks.done.size(), rig.page.blockCount(false));
    QVERIFY(boxes.boxes.isEmpty());
    // Each record with its block id; the records of the page's own commands
    // (the ports, the rate) have none.
    QStringList named{"Example: MsgBatProt (0x00FE)", "Example: MsgVertVel (0x0013)",
                      "Example: MsgGain 1 (0x00DA)", "Example: MsgGain 2 (0x00DB)",
                      "Example: MsgGain 3 (0x00DC)", "Example: MsgGain 4 (0x00DD)",
                      "Example: MsgActuator 1 (0x00D0)", "Example: MsgActuator 2 (0x00D1)",
                      "Example: MsgActuator 3 (0x00D2)", "Example: MsgActuator 4 (0x00D3)",
                      "Example: MsgOptions (0x0F0D)",
                      "Example: MsgTravel 1 (0x00DE)", "Example: MsgTravel 2 (0x00DF)",
                      "Example: MsgTravel 3 (0x00E0)", "Example: MsgTravel 4 (0x00E1)",
                      "Example: MsgCameraTrigger (0x00F0)"};
    for (int r = 1; r <= 3; ++r)
        named << QStringLiteral("Example: MsgPort %1").arg(r);
    named << "Example: MsgTeleCycle";
    QCOMPARE(rig.page.passedOverInBatch(), named);
    // The next batch starts the list afresh.
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    QVERIFY(rig.page.passedOverInBatch().isEmpty());
    rig.page.setBatchMode(DownUpTaskItem::Manual);
    // A board that moves the travel channels 4, 1, 2: named in number order.
    Rig family4(1);
    family4.announce(47);
    family4.runBatch(false);
    QCOMPARE(family4.page.passedOverInBatch().filter(QStringLiteral("MsgTravel")),
             QStringList({"Example: MsgTravel 1 (0x00DE)", "Example: MsgTravel 2 (0x00DF)",
                          "Example: MsgTravel 4 (0x00E1)"}));

    QVector<OvParamBlock> table = ExamplePageForm::blockTable();
    table[ExamplePageForm::TelRate].command.write = [](OVFcsProtocolBase *, int, const QByteArray &) {
        return QByteArray();
    };
    Rig own(1, table);
    own.click("btn_TelRateDownload");
    QCOMPARE(own.link.pump(), 1);
    QVERIFY(own.page.unit(ExamplePageForm::TelRate).hasData);
    own.click("btn_TelRateUpload");
    QCOMPARE(own.link.pump(), 0);
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgMustSyncDataFirst"));
    own.page.setBatchMode(DownUpTaskItem::UploadAll);
    QVERIFY(own.page.execute(false, own.page.blockCount(false) - 1));
    QCOMPARE(own.link.pump(), 0);
    QCOMPARE(own.tasks.done, QStringList({"Example: MsgTeleCycle"}));
    QCOMPARE(own.page.passedOverInBatch(), QStringList({"Example: MsgTeleCycle"}));
    QCOMPARE(boxes.boxes.size(), 1);
}

void TestParamPage::repliesCountOnlyForTheBlockInTransfer()
{
    Rig rig(1);
    // A download nobody noted in transfer on the link (a request pushed
    // past its ledger) leaves it alone.
    rig.link.looper.sendRing.push(downloadRequest(rig.link.protocol(), 0x00FE, 1));
    rig.link.pump();
    QVERIFY(!rig.page.unit(ExamplePageForm::BatProt).hasData);

    // An acknowledgement while only a download is outstanding is dropped, and
    // the download still completes afterwards.
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    QVERIFY(rig.page.execute(true, 0));
    const QByteArray ack = packageOf(wiretest::bytes({0xFA, 4, 0xFC, 0x20, 0xFE, 0}));
    rig.link.looper.dispatchPackage(ack, true);
    QVERIFY(rig.tasks.done.isEmpty());
    rig.link.pump();
    QCOMPARE(rig.tasks.done, QStringList({"Example: MsgBatProt"}));

    // A reply for the right block but another vehicle changes nothing.
    QVERIFY(rig.page.execute(true, 1));
    rig.link.drop();
    const QByteArray block = rig.link.sim.block(0x0013);
    rig.link.looper.dispatchPackage(packageOf(downloadReply(3, 0x0013, block)), true);
    QVERIFY(!rig.page.unit(ExamplePageForm::VertVel).hasData);
    QCOMPARE(rig.tasks.done.size(), 1);
    // The right one is still taken.
    rig.link.looper.dispatchPackage(packageOf(downloadReply(1, 0x0013, block)), true);
    QVERIFY(rig.page.unit(ExamplePageForm::VertVel).hasData);
    QCOMPARE(rig.tasks.done.size(), 2);
}

void TestParamPage::replyOfAnotherRequesterFillsThePage_data()
{
    // Who asked for the battery block while the page waits for an item of
    // its own: another page on the link, a requester that notes its request
    // in the link's ledger and pushes it as the background sync does, or
    // nobody; for which vehicle type; the reply's length against the
    // block's; the requester giving up before the reply; a second copy of
    // the reply, with other bytes, after the first.
    QTest::addColumn<QString>("requester");
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("lengthDelta");
    QTest::addColumn<bool>("givenUp");
    QTest::addColumn<bool>("secondCopy");
    QTest::addColumn<bool>("filled");
    QTest::newRow("another page") << "page" << 1 << 0 << false << false << true;
    QTest::newRow("background requester") << "ledger" << 1 << 0 << false << false << true;
    QTest::newRow("second copy after the answer") << "ledger" << 1 << 0 << false << true << true;
    QTest::newRow("nobody") << "nobody" << 1 << 0 << false << false << false;
    // A read made only to merge an upload fills its requester alone.
    QTest::newRow("another page's merge read") << "merge" << 1 << 0 << false << false << false;
    QTest::newRow("requester's own merge read") << "unshared" << 1 << 0 << false << false << false;
    QTest::newRow("another vehicle type") << "ledger" << 3 << 0 << false << false << false;
    QTest::newRow("requester gave up") << "ledger" << 1 << 0 << true << false << false;
    QTest::newRow("half-read block") << "page" << 1 << -1 << false << false << false;
    QTest::newRow("block too long") << "ledger" << 1 << 1 << false << false << false;
}

void TestParamPage::replyOfAnotherRequesterFillsThePage()
{
    QFETCH(QString, requester);
    QFETCH(int, vehicle);
    QFETCH(int, lengthDelta);
    QFETCH(bool, givenUp);
    QFETCH(bool, secondCopy);
    QFETCH(bool, filled);
    const uint id = 0x00FE;
    const int batProt = ExamplePageForm::BatProt;

    Rig rig(1);
    ExamplePageForm other(nullptr, &rig.link.looper);
    other.setProtocol(rig.link.protocol());
    other.setTitle(QStringLiteral("Other"));
    rig.link.looper.registerHandler(&other);
    // The page's own item (the vertical velocity block) is outstanding.
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    QVERIFY(rig.page.execute(true, 1));
    QCOMPARE(rig.link.drop(), 1);

    LogTap log;
    const int requesterToken = 0;
    if (requester == QLatin1String("page")) {
        other.downloadBlock(batProt);
    } else if (requester == QLatin1String("merge")) {
        // Values from a file over bytes the page does not show (11..12):
        // the controller's record is read first.
        QVERIFY(other.commitFileRecord(batProt, 0, QByteArray(13, char(0x11)), 1,
                                       QByteArray(11, char(0xFF)) + QByteArray(2, '\0')));
        other.uploadBlock(batProt);
        QCOMPARE(int(other.unit(batProt).pending), int(OvParamPage::MergeDownload));
    } else {
        if (requester == QLatin1String("ledger") || requester == QLatin1String("unshared"))
            rig.link.looper.transfers.open(&requesterToken, id, true, vehicle,
                                           requester == QLatin1String("ledger"));
        rig.link.looper.sendRing.push(downloadRequest(rig.link.protocol(), id, vehicle));
    }
    QCOMPARE(rig.link.drop(), 1);
    if (givenUp)
        rig.link.looper.transfers.close(&requesterToken, id, true, vehicle);

    const QByteArray was = rig.page.unit(batProt).kept;
    QByteArray bytes = rig.link.sim.block(id);
    QVERIFY(bytes != was);
    bytes.resize(bytes.size() + lengthDelta);
    const QColor lamp = rig.lamp("label_BatProtRxDataIcon");
    rig.link.looper.dispatchPackage(packageOf(downloadReply(vehicle, id, bytes)), true);
    if (secondCopy) {
        QByteArray later = bytes;
        later[0] = char(~uchar(later.at(0)));
        rig.link.looper.dispatchPackage(packageOf(downloadReply(vehicle, id, later)), true);
    }

    // Filled as a download of its own would fill it ...
    const OvParamPage::Unit &u = rig.page.unit(batProt);
    QCOMPARE(u.hasData, filled);
    QCOMPARE(u.kept, filled ? bytes : was);
    QCOMPARE(u.working, u.kept);
    QCOMPARE(painted(rig.w<QGroupBox>("groupBox_BatProt"), Qt::white), filled);
    if (filled)
        QCOMPARE(rig.w<QDoubleSpinBox>("doubleSpinBox_LowVolt")->value(), u16At(bytes, 0) * 0.01);
    QCOMPARE(log.lines().count(QStringLiteral("Successful to download Battery Protection parameter[Batch]")),
             filled ? 1 : 0);
    // ... its lamp flashing green as for a read of its own, its batch left
    // to the requester, its own item still outstanding.
    QCOMPARE(rig.lamp("label_BatProtRxDataIcon"), filled ? QColor(Qt::green) : lamp);
    QVERIFY(rig.tasks.done.isEmpty() && rig.tasks.failed.isEmpty());
    QCOMPARE(int(rig.page.unit(ExamplePageForm::VertVel).pending), int(OvParamPage::Download));
    if (requester == QLatin1String("page"))
        QCOMPARE(other.unit(batProt).hasData, lengthDelta == 0);
    if (requester == QLatin1String("merge")) {
        // The requester merged it and sends the upload.
        QCOMPARE(int(other.unit(batProt).pending), int(OvParamPage::Upload));
        QCOMPARE(other.unit(batProt).working.mid(11), bytes.mid(11));
        QCOMPARE(rig.link.drop(), 1);
    }
    rig.link.looper.dispatchPackage(packageOf(downloadReply(1, 0x0013, rig.link.sim.block(0x0013))), true);
    QCOMPARE(rig.tasks.done, QStringList({"Example: MsgVertVel"}));
    QVERIFY(rig.tasks.failed.isEmpty());
}

void TestParamPage::replyTakenUpAfterAnImportFillsNothing_data()
{
    QTest::addColumn<bool>("importFirst");
    QTest::newRow("taken up before the import") << false;
    QTest::newRow("import before it is taken up") << true;
}

// Another requester's read of the battery block is answered on the link
// (the looper's thread hands the package to the page's queue, answered);
// a whole-set import begins before the page takes the package up. The
// reply was asked for before the import: it fills nothing, and the page
// keeps what the import left it.
void TestParamPage::replyTakenUpAfterAnImportFillsNothing()
{
    QFETCH(bool, importFirst);
    const uint id = 0x00FE;
    const int batProt = ExamplePageForm::BatProt;
    Rig rig(1);
    const int requester = 0;
    rig.link.looper.transfers.open(&requester, id, true, 1);
    QByteArray bytes = rig.link.sim.block(id);
    QVERIFY(bytes != rig.page.unit(batProt).kept);
    // Received on the looper's thread: the page takes it up from its queue.
    std::thread([&] { rig.link.looper.dispatchPackage(packageOf(downloadReply(1, id, bytes)), true); }).join();
    if (importFirst) {
        rig.link.looper.forgetTransfers();
        rig.page.beginFileImport();
    }
    QCoreApplication::processEvents();
    if (importFirst)
        rig.page.endFileImport();
    QCOMPARE(rig.page.unit(batProt).hasData, !importFirst);
    QCOMPARE(rig.page.unit(batProt).kept == bytes, !importFirst);
}

void TestParamPage::everyReplyOfAPackageIsHandled()
{
    Rig rig(1);
    rig.click("btn_BatProtDownload");
    rig.click("btn_VertVelDownload");
    rig.link.drop();
    const QByteArray both = downloadReply(1, 0x00FE, rig.link.sim.block(0x00FE))
                            + downloadReply(1, 0x0013, rig.link.sim.block(0x0013));
    rig.link.looper.dispatchPackage(packageOf(both), true);
    QVERIFY(rig.page.unit(ExamplePageForm::BatProt).hasData);
    QVERIFY(rig.page.unit(ExamplePageForm::VertVel).hasData);

    // A last subframe that claims more than the package holds is dropped.
    rig.click("btn_ActuatorDownload");
    rig.link.drop();
    QByteArray cut = downloadReply(1, 0x00D0, rig.link.sim.block(0x00D0));
    cut[1] = char(uchar(cut.at(1)) + 20);
    rig.link.looper.dispatchPackage(packageOf(cut), true);
    QVERIFY(!rig.page.unit(ExamplePageForm::Actuator).hasData);
}

void TestParamPage::shortReplyFailsTheBlock()
{
    Rig rig(1);
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    LogTap log;
    QVERIFY(rig.page.execute(true, 0));
    rig.link.drop();
    rig.link.looper.dispatchPackage(
        packageOf(downloadReply(1, 0x00FE, rig.link.sim.block(0x00FE).left(12))), true);
    QVERIFY(!rig.page.unit(ExamplePageForm::BatProt).hasData);
    QCOMPARE(rig.tasks.failed, QStringList({"Example: MsgBatProt"}));
    QVERIFY(rig.tasks.lastDownload);
    QCOMPARE(log.lines(), QStringList({"Download Battery Protection parameter[Batch]",
                                       "Failed to download Battery Protection parameter[Batch]"}));
    QCOMPARE(rig.w<OvTwinkleLabel>("label_BatProtRxDataIcon")->grab().toImage().pixelColor(15, 15),
             QColor(Qt::red));
}

void TestParamPage::batchItems_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::newRow("MR") << 1;
    QTest::newRow("FW") << 2;
}

void TestParamPage::batchItems()
{
    QFETCH(int, vehicle);
    Rig rig(vehicle);
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    QVERIFY(!rig.w<QPushButton>("btn_BatProtDownload")->isEnabled());
    const int count = rig.page.blockCount(true);
    for (int i = 0; i < count; ++i) {
        QVERIFY(rig.page.execute(true, i));
        rig.link.pump();
        QCOMPARE(rig.tasks.done.size(), i + 1);
    }
    QVERIFY(!rig.page.execute(true, count));
    QVERIFY(!rig.page.execute(true, -1));
    // The page's own item order, not its table (file) order: every record
    // of a set or grid is an item; the camera pair is one chained item,
    // reported under the monitor whose reply ends it.
    const QString bat = "Example: MsgBatProt", vert = "Example: MsgVertVel",
                  gain = "Example: MsgGain", act = "Example: MsgActuator",
                  opt = "Example: MsgOptions", travel = "Example: MsgTravel",
                  camera = "Example: MsgStructMonitor", port = "Example: MsgSerialPort",
                  rate = "Example: MsgTeleCycle";
    QCOMPARE(rig.tasks.done, QStringList({bat, vert, gain, gain, gain, gain, act, act, act, act, opt,
                                          travel, travel, travel, travel, camera, port, port, port,
                                          rate}));
    QVERIFY(rig.tasks.failed.isEmpty());
    for (int r = 0; r < 4; ++r) {
        QCOMPARE(rig.page.unit(ExamplePageForm::Actuator, r).kept,
                 rig.simBlock(ExamplePageForm::Actuator, r));
        QCOMPARE(rig.page.unit(ExamplePageForm::Gain, r).kept,
                 rig.simBlock(ExamplePageForm::Gain, r));
    }
    QCOMPARE(groupColor(rig.w<QGroupBox>("groupBox_Actuator")), KrPrivateWidget::syncedColor());

    rig.page.setBatchMode(DownUpTaskItem::UploadAll);
    for (int i = 0; i < rig.page.blockCount(false); ++i) {
        QVERIFY(rig.page.execute(false, i));
        rig.link.pump();
    }
    QCOMPARE(rig.tasks.done.size(), 2 * count);
    QCOMPARE(rig.tasks.done.mid(count), rig.tasks.done.mid(0, count));
    QVERIFY(!rig.tasks.lastDownload);
    rig.page.setBatchMode(DownUpTaskItem::Manual);
    QVERIFY(rig.w<QPushButton>("btn_BatProtDownload")->isEnabled());
}

void TestParamPage::fileRoundTrip_data()
{
    QTest::addColumn<bool>("json");
    QTest::newRow("XML") << false;
    QTest::newRow("JSON") << true;
}

// Export from one aircraft, import into a fresh station facing another: the
// blocks come back byte for byte, and the bytes the page does not show are
// taken from the aircraft before the upload.
void TestParamPage::fileRoundTrip()
{
    QFETCH(bool, json);
    Rig source(1, 1);
    // Float fields with plain numbers (a file cannot keep a NaN's payload).
    QByteArray vert = source.link.sim.block(0x0013);
    KrBytes::putF32(reinterpret_cast<uchar *>(vert.data()) + 4, 0.1f);
    QVERIFY(source.link.sim.setBlock(0x0013, vert));
    QByteArray bat = source.link.sim.block(0x00FE);
    KrBytes::putF32(reinterpret_cast<uchar *>(bat.data()) + 5, -1234.5678f);
    QVERIFY(source.link.sim.setBlock(0x00FE, bat));
    source.runBatch(true);

    QDomDocument doc;
    QDomElement root = doc.createElement("Parameter");
    doc.appendChild(root);
    QJsonObject object;
    QVERIFY(json ? source.page.exportToJson(object) : source.page.exportToXml(root, doc));
    // Reparse from text, as a file would be.
    QDomDocument reread;
    QJsonObject rereadJson;
    if (json) {
        rereadJson = QJsonDocument::fromJson(QJsonDocument(object).toJson()).object();
        QVERIFY(rereadJson.contains("ActuatorInfo"));
        QCOMPARE(rereadJson.value("ActuatorInfo").toObject().value("PWM2").toObject().value("VerNo").toInt(), 1);
        QVERIFY(rereadJson.value("VerticalVelocity").toObject().value("KP").isString());
    } else {
        QVERIFY(reread.setContent(doc.toString()));
        QCOMPARE(reread.documentElement().firstChildElement("Actuator").firstChildElement("PWM4")
                     .attribute("VerNo"), QStringLiteral("1"));
    }

    Rig target(1, 99);
    target.page.clearSyncState();
    QVERIFY(json ? target.page.importFromJson(rereadJson)
                 : target.page.importFromXml(reread.documentElement()));
    QVERIFY(target.page.errorText.isEmpty());
    for (int r = 0; r < 4; ++r)
        QCOMPARE(target.page.unit(ExamplePageForm::Actuator, r).kept,
                 source.page.unit(ExamplePageForm::Actuator, r).kept);
    // The fields of the vertical velocity block; its tail is not in the file.
    QCOMPARE(target.page.unit(ExamplePageForm::VertVel).kept.left(8),
             source.page.unit(ExamplePageForm::VertVel).kept.left(8));
    QCOMPARE(target.w<QSpinBox>("spinBox_KP")->value(), source.w<QSpinBox>("spinBox_KP")->value());

    // The battery block's tail is the target aircraft's own: the upload
    // fetches it first and writes the file's values over it.
    const QByteArray targetBefore = target.simBlock(ExamplePageForm::BatProt);
    const QByteArray fromFile = source.page.unit(ExamplePageForm::BatProt).kept;
    QVERIFY(targetBefore.mid(10) != fromFile.mid(10));
    target.click("btn_BatProtUpload");
    QCOMPARE(target.link.pump(), 2); // download, then upload
    const QByteArray targetAfter = target.simBlock(ExamplePageForm::BatProt);
    QCOMPARE(targetAfter.left(10), fromFile.left(10));
    QCOMPARE(targetAfter.mid(10), targetBefore.mid(10));
}

void TestParamPage::importReportsMissingAndHalfBlocks()
{
    Rig source(1);
    source.runBatch(true);
    QDomDocument doc;
    QDomElement root = doc.createElement("Parameter");
    doc.appendChild(root);
    source.page.exportToXml(root, doc);
    // Drop the vertical velocity block and one field of the battery block.
    root.removeChild(root.firstChildElement("VerticalVelocity"));
    QDomElement bat = root.firstChildElement("BatteryProtection");
    bat.removeChild(bat.firstChildElement("Delay"));

    Rig target(1, 5);
    target.click("btn_BatProtDownload");
    target.link.pump();
    const QByteArray keptBefore = target.page.unit(ExamplePageForm::BatProt).kept;

    target.page.clearSyncState();
    QVERIFY(!target.page.importFromXml(root));
    target.page.highlightUnsyncedGroups();
    QCOMPARE(target.page.errorText, QStringLiteral("    MsgBatProt\n    MsgVertVel\n"));
    // The half block changed nothing.
    QCOMPARE(target.page.unit(ExamplePageForm::BatProt).kept, keptBefore);
    QCOMPARE(groupColor(target.w<QGroupBox>("groupBox_BatProt")), KrPrivateWidget::unsyncedColor());
    QCOMPARE(groupColor(target.w<QGroupBox>("groupBox_VertVel")), KrPrivateWidget::unsyncedColor());
    QCOMPARE(groupColor(target.w<QGroupBox>("groupBox_Actuator")), KrPrivateWidget::syncedColor());
    QVERIFY(target.page.unit(ExamplePageForm::Actuator, 3).hasData);
}

void TestParamPage::jsonValuesAsNumbersAndOverflow()
{
    Rig rig(1);
    QJsonObject vert{{"VerNo", 4}, {"KP", 1234}, {"KI", "-56"}, {"Limit", 2.5}};
    QJsonObject root{{"MRSection", QJsonObject{{"VerticalVelocity", vert}}}};
    rig.page.importFromJson(root);
    const auto &u = rig.page.unit(ExamplePageForm::VertVel);
    QVERIFY(u.hasData);
    QCOMPARE(u.verNo, 4);
    QCOMPARE(int(KrBytes::getI16(wiretest::u(u.kept))), 1234);
    QCOMPARE(int(KrBytes::getI16(wiretest::u(u.kept) + 2)), -56);
    QCOMPARE(KrBytes::getF32(wiretest::u(u.kept) + 4), 2.5f);

    // 40000 does not fit a signed 16-bit field: the block fails whole.
    rig.page.clearSyncState();
    vert["KP"] = 40000;
    vert["KI"] = "7";
    QVERIFY(!rig.page.importFromJson(QJsonObject{{"VerticalVelocity", vert}}));
    QVERIFY(rig.page.errorText.contains("MsgVertVel"));
    QCOMPARE(int(KrBytes::getI16(wiretest::u(u.kept) + 2)), -56);
}

void TestParamPage::neverReadBlocksExportAsVerNoZero()
{
    Rig fresh(2);
    QJsonObject object;
    fresh.page.exportToJson(object);
    QCOMPARE(object.value("BatteryProtection").toObject().value("VerNo").toInt(), 0);
    QCOMPARE(object.value("ActuatorInfo").toObject().value("PWM1").toObject().value("VerNo").toInt(), 0);

    // Such a file holds no values: the import takes nothing from it, fails
    // for none of it and names its blocks (the controller keeps its own); a
    // block that holds values keeps them. Every upload after it passes over
    // them, the block read before included (by hand with a box saying so),
    // until a block is read again.
    Rig target(2);
    target.click("btn_BatProtDownload");
    target.link.pump();
    const QByteArray own = target.page.unit(ExamplePageForm::BatProt).kept;
    QVERIFY(target.page.unit(ExamplePageForm::BatProt).hasData);
    target.page.clearSyncState();
    QVERIFY(target.page.importFromJson(object));
    QCOMPARE(target.page.errorText, QString());
    QCOMPARE(target.page.unit(ExamplePageForm::BatProt).kept, own);
    QVERIFY(!target.page.unit(ExamplePageForm::Options).hasData);
    const QStringList named = target.page.noValuesInFile();
    QVERIFY2(named.contains(target.page.title + QStringLiteral(": MsgBatProt (0x00FE)")), qPrintable(named.join('|')));
    QVERIFY(named.contains(target.page.title + QStringLiteral(": MsgOptions (0x0F0D)")));
    apptest::DialogRecorder boxes;
    target.click("btn_OptionsUpload");
    target.click("btn_BatProtUpload");
    QCOMPARE(target.link.pump(), 0);
    QCOMPARE(boxes.boxes.size(), 2);
    QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgOptions: MsgUploadKeptByController"));
    QCOMPARE(boxes.boxes.at(1).text, QStringLiteral("MsgBatProt: MsgUploadKeptByController"));
    for (bool read : {false, true}) {
        if (read) {
            target.click("btn_BatProtDownload");
            QCOMPARE(target.link.pump(), 1);
        }
        target.link.sent.clear();
        target.tasks.done.clear();
        target.runBatch(false);
        QVERIFY2(target.tasks.failed.isEmpty(), qPrintable(target.tasks.failed.join('|')));
        QCOMPARE(target.tasks.done.size(), target.page.blockCount(false));
        QCOMPARE(target.link.sent.size(), read ? 1 : 0); // the battery block, read again
        QCOMPARE(target.page.passedOverInBatch().contains(target.page.title + QStringLiteral(": MsgBatProt (0x00FE)")),
                 !read);
    }

    // A record without its "VerNo" is no such record: it still fails.
    QJsonObject bat = object.value("BatteryProtection").toObject();
    bat.remove("VerNo");
    object.insert("BatteryProtection", bat);
    target.page.clearSyncState();
    QVERIFY(!target.page.importFromJson(object));
    QVERIFY(target.page.errorText.contains("MsgBatProt"));
}

void TestParamPage::exportOnlyBlockIsWrittenNeverRead_data()
{
    QTest::addColumn<bool>("json");
    QTest::newRow("XML") << false;
    QTest::newRow("JSON") << true;
}

// A block written for the record only: the export carries what the page
// holds, an import neither takes it nor reports it, and its group keeps its
// mark.
void TestParamPage::exportOnlyBlockIsWrittenNeverRead()
{
    QFETCH(bool, json);
    QVector<OvParamBlock> table = ExamplePageForm::blockTable();
    table[ExamplePageForm::Options].fileImport = false;
    Rig source(2, table);
    source.runBatch(true);
    QVERIFY(source.page.unit(ExamplePageForm::Options).hasData);
    QDomDocument doc;
    QDomElement root = doc.createElement("Parameter");
    doc.appendChild(root);
    QJsonObject object;
    QVERIFY(json ? source.page.exportToJson(object) : source.page.exportToXml(root, doc));
    const QString verNo = json ? QString::number(object.value("Options").toObject().value("VerNo").toInt())
                               : root.firstChildElement("Options").attribute("VerNo");
    QCOMPARE(verNo, QStringLiteral("1"));

    Rig target(2, table, 7);
    target.click("btn_OptionsDownload");
    target.link.pump();
    const QByteArray own = target.page.unit(ExamplePageForm::Options).kept;
    QVERIFY(own != source.page.unit(ExamplePageForm::Options).kept);
    target.page.clearSyncState();
    QVERIFY(json ? target.page.importFromJson(object) : target.page.importFromXml(root));
    target.page.highlightUnsyncedGroups();
    QCOMPARE(target.page.errorText, QString());
    QCOMPARE(target.page.unit(ExamplePageForm::Options).kept, own);
    QCOMPARE(target.page.unit(ExamplePageForm::BatProt).kept.left(10),
             source.page.unit(ExamplePageForm::BatProt).kept.left(10));
    QVERIFY(painted(target.w<QGroupBox>("groupBox_Options"), KrPrivateWidget::syncedColor()));
}

void TestParamPage::exportNamesBlocksWrittenWithoutValues_data()
{
    addFileFormRows();
}

// What an export wrote without values (never read): each record of a set on
// a line of its own, as the import's report names them; a block read is
// carried; after a download of all nothing is missing. A block outside the
// batch is named while its group (with its Download button) is shown, not
// when the operator has no way to read it.
void TestParamPage::exportNamesBlocksWrittenWithoutValues()
{
    QFETCH(bool, json);
    const auto exported = [json](Rig &rig) {
        PageFile file(QStringLiteral("Page"));
        file.write(rig.page, json);
        return rig.page.exportedWithoutValues();
    };
    Rig rig(1);
    const QStringList all = exported(rig);
    for (const char *line : {"Example: MsgBatProt (0x00FE)", "Example: MsgVertVel (0x0013)",
                             "Example: MsgActuator 2 (0x00D1)", "Example: MsgOptions (0x0F0D)",
                             "Example: MsgGain 4 (0x00DD)", "Example: MsgTravel 1 (0x00DE)",
                             "Example: MsgCameraTrigger (0x00F0)", "Example: MsgStructMonitor (0x0F0F)",
                             "Example: MsgPort 3"})
        QVERIFY2(all.contains(QLatin1String(line)), line);
    QVERIFY(all.filter(QStringLiteral("MsgVersion")).isEmpty()); // in no file
    rig.click("btn_BatProtDownload");
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(exported(rig).size(), all.size() - 1);
    QVERIFY(exported(rig).filter(QStringLiteral("MsgBatProt")).isEmpty());
    rig.runBatch(true);
    QCOMPARE(exported(rig), QStringList());

    QVector<OvParamBlock> table = ExamplePageForm::blockTable();
    table[ExamplePageForm::Options].inBatch = false;
    Rig partial(1, table);
    partial.runBatch(true);
    QCOMPARE(exported(partial), QStringList{QStringLiteral("Example: MsgOptions (0x0F0D)")});
    partial.w<QGroupBox>("groupBox_Options")->hide();
    QCOMPARE(exported(partial), QStringList());
}

void TestParamPage::blockTheBoardLacksTravelsInTheFiles_data()
{
    addFileFormRows();
}

// The example's options block, which boards of family 6 lack: their files
// carry it without values (named in no export report); a file that holds it
// gives the page its values, which no upload sends; a file without it is no
// failure there, while a board that has the block misses it.
void TestParamPage::blockTheBoardLacksTravelsInTheFiles()
{
    QFETCH(bool, json);
    Rig source(1);
    source.runBatch(true);
    PageFile file(QStringLiteral("Page"));
    QVERIFY(file.write(source.page, json));

    Rig lacking(1, 7);
    lacking.announce(6);
    lacking.runBatch(true);
    QVERIFY(lacking.tasks.failed.isEmpty());
    QVERIFY(lacking.w<QGroupBox>("groupBox_Options")->isHidden());
    QVERIFY(!lacking.page.isAvailable(ExamplePageForm::Options));
    PageFile own(QStringLiteral("Page"));
    QVERIFY(own.write(lacking.page, json));
    QCOMPARE(own.verNo(QStringLiteral("Options")), QStringLiteral("0"));
    QVERIFY(lacking.page.exportedWithoutValues().filter(QStringLiteral("MsgOptions")).isEmpty());

    const QByteArray onBoard = lacking.simBlock(ExamplePageForm::Options);
    lacking.page.clearSyncState();
    QVERIFY(file.read(lacking.page, json));
    QCOMPARE(lacking.page.errorText, QString());
    // The bytes the files carry (flags, rate, mode).
    const QByteArray taken = lacking.page.unit(ExamplePageForm::Options).kept;
    const QByteArray read = source.page.unit(ExamplePageForm::Options).kept;
    QCOMPARE(taken.left(3) + taken.mid(5), read.left(3) + read.mid(5));
    lacking.runBatch(false);
    QVERIFY(lacking.tasks.failed.isEmpty());
    QCOMPARE(lacking.simBlock(ExamplePageForm::Options), onBoard);

    file.removeBlock(QStringLiteral("Options"));
    lacking.page.clearSyncState();
    QVERIFY(file.read(lacking.page, json));
    QCOMPARE(lacking.page.errorText, QString());
    source.page.clearSyncState();
    QVERIFY(!file.read(source.page, json));
    QVERIFY(source.page.errorText.contains(QStringLiteral("MsgOptions")));
    setDevice(0, 0, 0, 0);
}

void TestParamPage::valuesOutsideLimitsAreShownAndKept()
{
    Rig rig(1);
    QByteArray channel = rig.link.sim.block(0x00D0);
    KrBytes::putU16(reinterpret_cast<uchar *>(channel.data()), 2500); // limits 0..100
    channel[6] = char(7);                                              // no such direction
    QVERIFY(rig.link.sim.setBlock(0x00D0, channel));

    QSpinBox *max = rig.w<QSpinBox>("spinBox_PosMax");
    max->setToolTip(QStringLiteral("the form's own tip"));
    const QString formStyle = QStringLiteral("color: rgb(0, 0, 0);");
    max->setStyleSheet(formStyle);
    rig.click("btn_ActuatorDownload");
    rig.link.pump();
    QCOMPARE(max->value(), 2500);
    QVERIFY(max->styleSheet().startsWith(formStyle)); // marked over the form's style
    QVERIFY(max->styleSheet().contains(QLatin1String("background-color")));
    QComboBox *dir = rig.w<QComboBox>("cmb_Reverse");
    QCOMPARE(dir->currentText(), QStringLiteral("7"));
    // Each marked editor says why, with the value and the limits.
    QCOMPARE(max->toolTip(), QStringLiteral("MsgValueOutsideLimits\nLabControllerValue: 2500\n"
                                            "LabEditorLimits: 0~100"));
    QCOMPARE(dir->toolTip(), QStringLiteral("MsgValueNotInList\nLabControllerValue: 7"));

    // Untouched, they go back exactly as they came.
    rig.link.sim.setBlock(0x00D0, QByteArray(9, '\0'));
    rig.click("btn_ActuatorUpload");
    rig.link.pump();
    QCOMPARE(rig.link.sim.block(0x00D0), channel);

    // A value inside the limits again: unmarked, the form's tip is back.
    KrBytes::putU16(reinterpret_cast<uchar *>(channel.data()), 50);
    channel[6] = char(0);
    QVERIFY(rig.link.sim.setBlock(0x00D0, channel));
    rig.click("btn_ActuatorDownload");
    rig.link.pump();
    QCOMPARE(max->value(), 50);
    QCOMPARE(max->styleSheet(), formStyle);
    QCOMPARE(max->toolTip(), QStringLiteral("the form's own tip"));
    QCOMPARE(dir->toolTip(), QString());
}

void TestParamPage::floatAnEditorCannotShow_data()
{
    QTest::addColumn<bool>("line"); // a two-decimal line edit, else a whole-number spin box
    QTest::addColumn<quint32>("bits");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("marked");
    QTest::newRow("spin: NaN (erased flash)") << false << 0xFFFFFFFFu << "nan" << true;
    QTest::newRow("spin: inf") << false << 0x7F800000u << "inf" << true;
    QTest::newRow("spin: -inf") << false << 0xFF800000u << "-inf" << true;
    QTest::newRow("spin: 4.29e9") << false << bitsOf(4.29e9f) << "2147483647" << true;
    QTest::newRow("spin: -2.76e13") << false << bitsOf(-2.76e13f) << "-2147483647" << true;
    QTest::newRow("spin: just inside int") << false << bitsOf(2147483520.0f) << "2147483520" << true;
    QTest::newRow("spin: ordinary") << false << bitsOf(42.0f) << "42" << false;
    QTest::newRow("line: shown as it is") << true << bitsOf(12.5f) << "12.50" << false;
    QTest::newRow("line: a decimal finer") << true << bitsOf(12.345f) << "12.35" << true;
    QTest::newRow("line: below the last decimal") << true << bitsOf(0.001f) << "0.00" << true;
    QTest::newRow("line: outside the limits") << true << bitsOf(700.0f) << "700.00" << true;
    QTest::newRow("line: NaN") << true << 0x7FC00000u << "nan" << true;
}

// A float an editor cannot show as it stands (named, held at a whole-number
// box's extreme, rounded in a line edit's text, outside the limits) is
// marked; untouched it goes back as the controller's bytes, and a value the
// operator picks replaces it.
void TestParamPage::floatAnEditorCannotShow()
{
    QFETCH(bool, line);
    QFETCH(quint32, bits);
    QFETCH(QString, text);
    QFETCH(bool, marked);
    // The vertical-velocity block's KI in a spin box, or the options
    // block's rate in a line edit.
    const int block = line ? ExamplePageForm::Options : ExamplePageForm::VertVel;
    const uint id = line ? 0x0F0D : 0x0013;
    const int offset = line ? 1 : 4;
    Rig rig(1, line ? floatInLineTable() : floatUnderSpinTable());
    QByteArray record = rig.link.sim.block(id);
    KrBytes::putU32(reinterpret_cast<uchar *>(record.data()) + offset, bits);
    rig.download(block, record);

    QWidget *editor = line ? static_cast<QWidget *>(rig.w<QLineEdit>("lineEdit_Rate"))
                           : rig.w<QSpinBox>("spinBox_KI");
    QCOMPARE(line ? rig.w<QLineEdit>("lineEdit_Rate")->text() : rig.w<QSpinBox>("spinBox_KI")->text(),
             text);
    QCOMPARE(!editor->styleSheet().isEmpty(), marked);
    QCOMPARE(editor->toolTip().startsWith(QLatin1String("MsgValueOutsideLimits\n")), marked);

    rig.link.sim.setBlock(id, QByteArray(record.size(), '\0'));
    rig.click(line ? "btn_OptionsUpload" : "btn_VertVelUpload");
    rig.link.pump();
    QCOMPARE(rig.link.sim.block(id), record);
    if (line)
        return; // typed values: the line-edit input tests

    QSpinBox *spin = rig.w<QSpinBox>("spinBox_KI");
    spin->setValue(7);
    QCOMPARE(KrBytes::getF32(wiretest::u(rig.page.unit(ExamplePageForm::VertVel).working) + 4), 7.0f);
    QCOMPARE(spin->text(), QStringLiteral("7"));
    QVERIFY(spin->styleSheet().isEmpty());
}

void TestParamPage::floatInList_data()
{
    QTest::addColumn<quint32>("bits");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("marked");
    QTest::newRow("NaN (erased flash)") << 0xFFFFFFFFu << "-nan" << true; // its sign bit set
    QTest::newRow("-inf") << 0xFF800000u << "-inf" << true;
    QTest::newRow("beyond int") << bitsOf(4.29e9f) << "4289999872" << true;
    QTest::newRow("between items") << bitsOf(2.5f) << "2.5" << true;
    QTest::newRow("an item's value") << bitsOf(3.0f) << "LitActLand" << false;
}

// A float a list does not offer is an item of its own, marked, and goes
// back unchanged; picking it again changes nothing.
void TestParamPage::floatInList()
{
    QFETCH(quint32, bits);
    QFETCH(QString, text);
    QFETCH(bool, marked);
    Rig rig(1, floatInListTable());
    QByteArray record = rig.link.sim.block(0x00FE);
    KrBytes::putU32(reinterpret_cast<uchar *>(record.data()) + 5, bits);
    rig.download(ExamplePageForm::BatProt, record);

    QComboBox *list = rig.w<QComboBox>("cmb_Action");
    QCOMPARE(list->currentText(), text);
    QCOMPARE(!list->styleSheet().isEmpty(), marked);
    emit list->activated(list->currentIndex());
    QCOMPARE(rig.page.unit(ExamplePageForm::BatProt).working, record);

    rig.link.sim.setBlock(0x00FE, QByteArray(13, '\0'));
    rig.click("btn_BatProtUpload");
    rig.link.pump();
    QCOMPARE(rig.link.sim.block(0x00FE), record);
}

void TestParamPage::floatInWholeEditorFromFile_data()
{
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("text");
    for (const bool json : {false, true})
        for (const char *text : {"nan", "inf", "-inf"})
            QTest::addRow("%s %s", json ? "JSON" : "XML", text) << json << QString::fromLatin1(text);
}

// The same values from a parameter file: shown by name, marked, and
// uploaded as the file has them.
void TestParamPage::floatInWholeEditorFromFile()
{
    QFETCH(bool, json);
    QFETCH(QString, text);
    Rig source(1, floatUnderSpinTable());
    source.runBatch(true);
    PageFiles files(source.page, QStringLiteral("Parameter"));
    QDomElement field = files.xml.firstChildElement("VerticalVelocity").firstChildElement("KI");
    field.replaceChild(files.doc.createTextNode(text), field.firstChild());
    QJsonObject vert = files.json.value("VerticalVelocity").toObject();
    vert["KI"] = text;
    files.json["VerticalVelocity"] = vert;

    Rig target(1, floatUnderSpinTable(), 7);
    QVERIFY(files.importInto(target.page, json));
    QSpinBox *spin = target.w<QSpinBox>("spinBox_KI");
    QCOMPARE(spin->text(), text);
    QVERIFY(!spin->styleSheet().isEmpty());

    target.click("btn_VertVelUpload");
    target.link.pump();
    const float sent = KrBytes::getF32(wiretest::u(target.simBlock(ExamplePageForm::VertVel)) + 4);
    QCOMPARE(OvFloatText::floatText(sent), text);
}

void TestParamPage::listOffersOnlyTheValueOnRecord_data()
{
    QTest::addColumn<bool>("inFloat"); // the float-in-list table
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<double>("a"); // two values the list lacks
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("b"); // a listed one
    QTest::newRow("combo of item indexes") << false << int(ExamplePageForm::Actuator) << 3
                                           << "cmb_Reverse" << 7.0 << 9.0 << 1.0;
    QTest::newRow("whole number with a list") << false << int(ExamplePageForm::BatProt) << 2
                                              << "cmb_Action" << 2.0 << 5.0 << 3.0;
    QTest::newRow("float in a list") << true << int(ExamplePageForm::BatProt) << 2 << "cmb_Action"
                                     << 2.5 << -1.5 << 1.0;
}

// A list offers its items and at most one of its own: the value on record
// (the last read or imported) when the list lacks it, its tooltip saying
// where it came from. A later value on record replaces it, a listed one
// removes it; the operator picking a listed item keeps it, and picking it
// again sends the value on record. No value of an earlier read or file is
// ever offered.
void TestParamPage::listOffersOnlyTheValueOnRecord()
{
    QFETCH(bool, inFloat);
    QFETCH(int, block);
    QFETCH(int, field);
    QFETCH(QString, combo);
    QFETCH(double, a);
    QFETCH(double, c);
    QFETCH(double, b);
    Rig rig(1, inFloat ? floatInListTable() : ExamplePageForm::blockTable());
    const OvParamField f = rig.page.blocks().at(block).fields.at(field);
    QComboBox *list = rig.w<QComboBox>(combo.toLatin1().constData());
    const auto items = [list] {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    };
    const QStringList listed = items();
    const auto withOwn = [&](double raw) { return listed + QStringList{f.ownItemText(raw)}; };
    const auto read = [&](double raw) {
        QByteArray bytes = rig.simBlock(block);
        QVERIFY(f.write(bytes, raw));
        rig.download(block, bytes);
    };
    const auto pick = [list](int i) {
        list->setCurrentIndex(i);
        emit list->activated(i);
    };
    const auto tip = [](const char *why, const char *from, double raw) {
        return QStringLiteral("%1\n%2: %3").arg(QLatin1String(why), QLatin1String(from)).arg(raw, 0, 'g', 12);
    };

    read(a);
    QCOMPARE(items(), withOwn(a));
    QCOMPARE(list->currentIndex(), listed.size());
    QVERIFY(!list->styleSheet().isEmpty());
    QCOMPARE(list->toolTip(), tip("MsgValueNotInList", "LabControllerValue", a));
    QCOMPARE(list->itemData(listed.size(), Qt::ToolTipRole).toString(), list->toolTip());
    read(b);
    QCOMPARE(items(), listed);
    QVERIFY(list->styleSheet().isEmpty());
    read(a);
    read(c);
    QCOMPARE(items(), withOwn(c));

    // A file's value, then a listed read.
    read(a);
    const PageFiles file(rig.page, QStringLiteral("Page"));
    read(b);
    QVERIFY(file.importInto(rig.page, false));
    QCOMPARE(items(), withOwn(a));
    QCOMPARE(list->toolTip(), tip("MsgFileValueNotInList", "LabFileValue", a));
    read(b);
    QCOMPARE(items(), listed);

    // The operator picks a listed item, then the own one again: the value
    // on record is what is sent.
    read(a);
    const int listedIndex = f.items.isEmpty() ? int(b) : f.items.indexOf(int(b));
    pick(listedIndex);
    QCOMPARE(items(), withOwn(a));
    QVERIFY(list->styleSheet().isEmpty());
    pick(listed.size());
    QVERIFY(!list->styleSheet().isEmpty());
    rig.link.sim.setBlock(rig.idOf(block), QByteArray(rig.simBlock(block).size(), '\0'));
    rig.page.uploadBlock(block);
    rig.link.pump();
    QCOMPARE(f.read(rig.simBlock(block)), a);
    // A listed item sent: the controller holds it, and the list offers no
    // other.
    pick(listedIndex);
    rig.page.uploadBlock(block);
    rig.link.pump();
    QCOMPARE(f.read(rig.simBlock(block)), b);
    QCOMPARE(items(), listed);
}

void TestParamPage::passOverEndsWithARealChange_data()
{
    QTest::addColumn<QString>("how"); // what the import made of the battery block
    QTest::newRow("written without values") << "without values";
    QTest::newRow("missing from the file") << "missing";
    QTest::newRow("not read by the import") << "not read";
}

// The page read controller A; B, connected after it, holds other values.
// An import gives the battery block no value: the controller keeps its
// own. The list still shows what was read from A, its tooltip saying so,
// and picking the item shown again changes nothing (no upload by hand or
// in a batch sends it); picking another item sends that one, and a read
// ends the pass-over as well.
void TestParamPage::passOverEndsWithARealChange()
{
    QFETCH(QString, how);
    Rig rig(1);
    const int block = ExamplePageForm::BatProt;
    const OvParamField f = rig.page.blocks().at(block).fields.at(2);
    QComboBox *list = rig.w<QComboBox>("cmb_Action");
    QByteArray a = rig.simBlock(block);
    QVERIFY(f.write(a, 1));
    rig.download(block, a);
    QByteArray b = a;
    QVERIFY(f.write(b, 3));
    for (char &c : b)
        c = char(uchar(c) ^ 0x10);
    QVERIFY(f.write(b, 3));
    QVERIFY(rig.link.sim.setBlock(rig.idOf(block), b));

    const auto passOver = [&] {
        const QByteArray shown = rig.page.unit(block).working;
        PageFiles file(rig.page, QStringLiteral("Page"));
        QJsonObject bat = file.json.value("BatteryProtection").toObject();
        bat.insert("VerNo", 0);
        file.json.insert("BatteryProtection", bat);
        if (how == QLatin1String("missing"))
            file.json.remove("BatteryProtection");
        rig.page.beginFileImport();
        if (how != QLatin1String("not read"))
            QCOMPARE(file.importInto(rig.page, true), how != QLatin1String("missing"));
        rig.page.endFileImport();
        QVERIFY(rig.page.unit(block).origin.keptByController());
        const OvFileResult expected = how == QLatin1String("missing") ? OvFileResult::NotTaken
                                      : how == QLatin1String("not read") ? OvFileResult::NotRead
                                                                         : OvFileResult::NoValues;
        QCOMPARE(int(rig.page.unit(block).origin.importResult()), int(expected));
        // What the editors show was read before the import, and is not sent.
        QCOMPARE(list->toolTip(), QStringLiteral("MsgKeptByControllerTip"));
        // A value outside the editor's limits says so after it.
        QVERIFY(rig.w<QDoubleSpinBox>("doubleSpinBox_Delay")->toolTip().startsWith(
            QStringLiteral("MsgKeptByControllerTip\nLabLastReadValue: ")));
        QCOMPARE(rig.page.unit(block).working, shown);
    };
    const auto pick = [list](int i) {
        list->setCurrentIndex(i);
        emit list->activated(i);
    };
    const int shown = list->currentIndex();
    const int other = f.items.indexOf(3);
    QVERIFY(other >= 0 && other != shown);

    passOver();
    DialogRecorder boxes;
    pick(shown);
    QVERIFY(rig.page.unit(block).origin.keptByController());
    rig.page.uploadBlock(block);
    QCOMPARE(rig.link.pump(), 0);
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.last().text, QStringLiteral("MsgBatProt: MsgUploadKeptByController"));
    rig.link.sent.clear();
    rig.runBatch(false);
    QCOMPARE(rig.link.sent.size(), 0); // the only block read, and passed over
    QCOMPARE(rig.page.passedOverInBatch().filter(QStringLiteral("MsgBatProt")).size(), 1);
    QCOMPARE(rig.simBlock(block), b);

    // Another item: that field alone is sent, over the controller's own
    // record (read first); the other editors still say the controller keeps
    // its own.
    pick(other);
    QVERIFY(!rig.page.unit(block).origin.keptByController());
    QVERIFY(list->toolTip() != QStringLiteral("MsgKeptByControllerTip"));
    QVERIFY(rig.w<QDoubleSpinBox>("doubleSpinBox_Delay")->toolTip().startsWith(
        QStringLiteral("MsgKeptByControllerTip")));
    const QByteArray aOnPage = rig.page.unit(block).working;
    rig.link.sent.clear();
    rig.page.uploadBlock(block);
    QCOMPARE(rig.link.pump(), 2); // the controller's record, then the upload
    QByteArray expected = b;
    QVERIFY(f.write(expected, 3));
    QCOMPARE(rig.simBlock(block), expected);
    QVERIFY(aOnPage != b);
    QCOMPARE(boxes.boxes.size(), 1);
    // The page now shows what the controller holds.
    QCOMPARE(rig.page.unit(block).kept, expected);
    QVERIFY(!rig.w<QDoubleSpinBox>("doubleSpinBox_Delay")->toolTip().contains(
        QStringLiteral("MsgKeptByControllerTip")));

    // Passed over again, then read: what was read is sent.
    passOver();
    rig.download(block, b);
    QVERIFY(!rig.page.unit(block).origin.keptByController());
    rig.link.sim.setBlock(rig.idOf(block), a);
    rig.page.uploadBlock(block);
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.simBlock(block), b);
}

void TestParamPage::markedListKeepsNormalColoursWhenOpen_data()
{
    QTest::addColumn<QString>("form"); // the style the form gave the list
    QTest::newRow("no style") << QString();
    QTest::newRow("declarations") << QStringLiteral("color: rgb(0, 0, 96);");
    QTest::newRow("rules") << QStringLiteral("QComboBox { color: rgb(0, 0, 96); }");
}

// The mark colours the closed list's face; the open list is drawn as it is
// unmarked, every item readable, the current one too.
void TestParamPage::markedListKeepsNormalColoursWhenOpen()
{
    QFETCH(QString, form);
    Rig rig(1);
    QComboBox *list = rig.w<QComboBox>("cmb_Reverse");
    list->setStyleSheet(form);
    rig.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.page));
    const QImage plainFace = list->grab().toImage();
    QByteArray channel = rig.link.sim.block(0x00D0);
    channel[6] = char(7); // no such direction: marked
    rig.download(ExamplePageForm::Actuator, channel);
    QVERIFY(list->styleSheet() != form);
    QVERIFY(list->grab().toImage() != plainFace);

    const auto open = [list](QPalette *palette) {
        list->showPopup();
        QCoreApplication::processEvents();
        *palette = list->view()->palette();
        const QImage shown = list->view()->viewport()->grab().toImage();
        list->hidePopup();
        return shown;
    };
    QPalette marked;
    const QImage markedList = open(&marked);
    const QString markedStyle = list->styleSheet();
    list->setStyleSheet(form); // the same list unmarked
    QPalette plain;
    const QImage plainList = open(&plain);
    list->setStyleSheet(markedStyle);
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Text, QPalette::Window, QPalette::WindowText,
                                     QPalette::Highlight, QPalette::HighlightedText})
        QCOMPARE(marked.color(role), plain.color(role));
    QCOMPARE(markedList, plainList);
}

void TestParamPage::limitsFromFile()
{
    apptest::TempWorkDir work;
    QVERIFY(apptest::writeFile(work.path() + "/gncctrlparaformconfig.xml",
                               "<root><ExamplePageForm><VertVel>"
                               "<KP MAX=\"500\" MIN=\"10\" SingleStep=\"10\"/>"
                               "<KI MIN=\"-5\" SingleStep=\"x\"/>"
                               "<Limit MAX=\"9.5\" MIN=\"0.5\" Precision=\"3\" SingleStep=\"0.005\"/>"
                               "</VertVel></ExamplePageForm></root>"));
    Rig rig(1);
    QSpinBox *kp = rig.w<QSpinBox>("spinBox_KP");
    QCOMPARE(kp->minimum(), 10);
    QCOMPARE(kp->maximum(), 500);
    QCOMPARE(kp->singleStep(), 10);
    QCOMPARE(rig.w<QLabel>("label_KPRange")->text(), QStringLiteral("10~500"));
    QSpinBox *ki = rig.w<QSpinBox>("spinBox_KI");
    QCOMPARE(ki->minimum(), -5);
    QCOMPARE(ki->maximum(), 100); // missing: the default stays
    QCOMPARE(ki->singleStep(), 1); // not a number: the default stays
    QDoubleSpinBox *limit = rig.w<QDoubleSpinBox>("doubleSpinBox_Limit");
    QCOMPARE(limit->decimals(), 3);
    QCOMPARE(limit->maximum(), 9.5);
    // Without a section the editors keep the defaults.
    QCOMPARE(rig.w<QLabel>("label_LowVoltRange")->text(), QStringLiteral("0~99.99"));
}

void TestParamPage::destroyedPageIsNotCalled()
{
    apptest::FakeLink link(1);
    auto *page = new ExamplePageForm(nullptr, &link.looper);
    page->setProtocol(link.protocol());
    link.looper.registerHandler(page);
    page->findChild<QPushButton *>("btn_BatProtDownload")->click();
    delete page;
    QCOMPARE(link.looper.handlerCount(), 0);
    link.pump(); // the reply finds no page
}

QTEST_MAIN(TestParamPage)
#include "test_parampage.moc"
