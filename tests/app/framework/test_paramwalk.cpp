// Transfers of the page engine that take more than one request: walks over
// a record set with reply time-outs and shared tries, a chained batch item,
// per-record commands, read-only commands, one-shot actions and the
// first-subframe flag, all on the example page against the controller
// in-process. Time-outs run a hundred times faster.

#include "pagetestsupport.h"
#include "apptestsupport.h"
#include "examplepagerig.h"

#include "ovlogger.h"
#include "ovstratelinstance.h"
#include "ovtwinklelabel.h"

#include "krbytes.h"
#include "ovfcsprotocolbase.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtTest/QtTest>

#include <algorithm>

namespace {

using namespace apptest;

constexpr uint kTravel = 0x00DE;  // SBUS travel channels 0x00DE..0x00E1
constexpr uint kMonitor = 0x0F0F; // chained after the camera trigger timing

struct Rig : ExamplePageRig
{
    Rig() : ExamplePageRig(1) {}

    // Requests taken off the link without an answer.
    int drop()
    {
        const int n = link.drop();
        dropped += n;
        return n;
    }
    int requests() const { return link.sent.size() + dropped; }
    // Shows channel `record` of the travel set and sets its maximum.
    void editTravel(int record, int value)
    {
        w<QSpinBox>("spinBox_TravelChannel")->setValue(record + 1);
        w<QSpinBox>("spinBox_TravelMax")->setValue(value);
    }
    static int posMax(const QByteArray &record) { return u16At(record, 0); }

    int dropped = 0;
};

int count(const QStringList &lines, const QString &line)
{
    return int(std::count(lines.cbegin(), lines.cend(), line));
}

} // namespace

class TestParamWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void downloadWalk_data();
    void downloadWalk();
    void uploadWalk_data();
    void uploadWalk();
    void uploadWalkNeedsEveryRecord();
    void uploadWalkCanSkipUnreadRecords();
    void recordsMovedFollowTheFamily();
    void chainedItem();
    void perRecordCommand();
    void readOnlyCommandAndFirstSubframe();
    void actions_data();
    void actions();
    void actionAsksFirst_data();
    void actionAsksFirst();
    void acceptedUploadCommitsWhatWasSent();
    void walkOfThePagesOwn_data();
    void walkOfThePagesOwn();
    void walkOfThePagesOwnBoxes_data();
    void walkOfThePagesOwnBoxes();
    void presetShownBeforeARead();

private:
    SuiteFixture m_suite;
};

void TestParamWalk::initTestCase()
{
    QVERIFY(m_suite.start(kQuickTimeouts));
}

void TestParamWalk::downloadWalk_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("requests");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("read"); // records with data afterwards

    QTest::newRow("all answered") << "" << 4 << true << 4;
    QTest::newRow("one dropped, then answered") << "dropOnce" << 5 << true << 4;
    QTest::newRow("one short reply, then answered") << "shortOnce" << 5 << true << 4;
    QTest::newRow("reply for another record") << "otherRecord" << 5 << true << 4;
    QTest::newRow("another requester's reply for a later record") << "otherRequester" << 4 << true << 4;
    QTest::newRow("all dropped: give up") << "dropAll" << 5 << false << 1;
}

void TestParamWalk::downloadWalk()
{
    QFETCH(QString, fault);
    QFETCH(int, requests);
    QFETCH(bool, ok);
    QFETCH(int, read);
    Rig rig;
    LogTap log;
    DialogRecorder boxes;
    QGroupBox *group = rig.w<QGroupBox>("groupBox_Travel");
    QProgressBar *bar = rig.w<QProgressBar>("progressBar_Travel");
    const uint second = kTravel + 1;

    if (fault == "dropOnce")
        rig.link.sim.dropReplies(second, 1);
    if (fault == "dropAll")
        rig.link.sim.dropReplies(second, -1);
    rig.click("btn_TravelDownload");
    // Editors and buttons are locked while the walk runs; the bar counts.
    QVERIFY(rig.page.walkRunning());
    QVERIFY(!group->isEnabled());
    QVERIFY(!bar->isHidden());
    QCOMPARE(bar->maximum(), 4);
    QCOMPARE(rig.link.pump(1), 1);
    QCOMPARE(bar->value(), 1);

    if (fault == "shortOnce") {
        QCOMPARE(rig.drop(), 1);
        rig.receive(downloadReply(1, second, rig.link.sim.block(second).left(8)));
        QVERIFY(!rig.page.unit(ExamplePageForm::Travel, 1).hasData);
    }
    if (fault == "otherRecord") {
        // Channel 2 is awaited; a reply for channel 3 is not taken and
        // does not move the walk.
        QCOMPARE(rig.drop(), 1);
        rig.receive(downloadReply(1, kTravel + 2, rig.link.sim.block(kTravel + 2)));
        QVERIFY(!rig.page.unit(ExamplePageForm::Travel, 2).hasData);
        QCOMPARE(bar->value(), 1);
    }
    if (fault == "otherRequester") {
        // Channel 3, asked for by another requester while the walk waits
        // for channel 2, is filled; the walk keeps the lamp for its result.
        const int requester = 0;
        rig.link.looper.transfers.open(&requester, kTravel + 2, true, 1);
        rig.receive(downloadReply(1, kTravel + 2, rig.link.sim.block(kTravel + 2)));
        QVERIFY(rig.page.unit(ExamplePageForm::Travel, 2).hasData);
        QCOMPARE(rig.lamp("label_TravelRxDataIcon"), QColor(Qt::white));
        QCOMPARE(bar->value(), 1);
    }
    QVERIFY(rig.settle());

    QCOMPARE(rig.requests(), requests);
    for (int r = 0; r < 4; ++r) {
        const auto &u = rig.page.unit(ExamplePageForm::Travel, r);
        QCOMPARE(u.hasData, r < read);
        if (u.hasData)
            QCOMPARE(u.kept, rig.link.sim.block(kTravel + uint(r)));
    }
    QCOMPARE(rig.lamp("label_TravelRxDataIcon"), ok ? QColor(Qt::green) : QColor(Qt::red));
    QVERIFY(group->isEnabled());
    QVERIFY(rig.w<QPushButton>("btn_TravelDownload")->isEnabled());
    QVERIFY(bar->isHidden());
    const QStringList lines = log.lines();
    QCOMPARE(lines.first(), QStringLiteral("Download SBUS Travel parameter[Manual]"));
    QCOMPARE(count(lines, "Download SBUS Travel parameter[Manual]"), 1);
    QCOMPARE(count(lines, "Successful to download SBUS[4] Travel parameter[Manual]"), ok ? 1 : 0);
    if (ok) {
        QVERIFY(boxes.boxes.isEmpty());
        return;
    }
    QCOMPARE(lines.last(), QStringLiteral("Time out tranport SBUS[2] Travel parameter[Manual]"));
    QCOMPARE(boxes.boxes.size(), 1);
    // The page's own box names the channel it gave up on.
    QCOMPARE(boxes.boxes.at(0).kind, OvDialogService::Kind::Information);
    QCOMPARE(boxes.boxes.at(0).title, QStringLiteral("MsgInfo"));
    QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("SBUS2 MsgTranportTimeOut"));

    // Given up is over for good: a late reply changes nothing.
    rig.receive(downloadReply(1, second, rig.link.sim.block(second)));
    QTest::qWait(30);
    QVERIFY(!rig.page.unit(ExamplePageForm::Travel, 1).hasData);
    QVERIFY(!rig.page.walkRunning());
    QCOMPARE(log.lines(), lines + QStringList{apptest::strayReplyLine(second)});
    QCOMPARE(rig.link.looper.sendRing.pop(), QByteArray());
}

void TestParamWalk::uploadWalk_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("requests");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("lastLine");

    QTest::newRow("all accepted") << "" << 4 << true << ""
                                  << "Successful to upload SBUS[4] Travel parameter[Manual]";
    QTest::newRow("one refused, then accepted") << "refuseOnce" << 5 << true << ""
                                                << "Successful to upload SBUS[4] Travel parameter[Manual]";
    QTest::newRow("refused at every try") << "refuseAll" << 4 << false
                                          << "MsgUploadingParaFailed: MsgTravel\nMsgControllerRefusedStatus 3"
                                          << "Failed to upload SBUS[1] Travel parameter[Manual]";
    QTest::newRow("never acknowledged") << "silent" << 4 << false << "SBUS1 MsgTranportTimeOut"
                                        << "Time out tranport SBUS[1] Travel parameter[Manual]";
}

void TestParamWalk::uploadWalk()
{
    QFETCH(QString, fault);
    QFETCH(int, requests);
    QFETCH(bool, ok);
    QFETCH(QString, box);
    QFETCH(QString, lastLine);
    Rig rig;
    rig.click("btn_TravelDownload");
    QVERIFY(rig.settle());
    QVector<QByteArray> before;
    for (int r = 0; r < 4; ++r)
        before.append(rig.link.sim.block(kTravel + uint(r)));
    rig.editTravel(0, 42);
    rig.editTravel(2, 43);
    rig.link.sent.clear();

    LogTap log;
    DialogRecorder boxes;
    if (fault == "refuseOnce" || fault == "refuseAll")
        rig.link.sim.setUploadStatus(3);
    if (fault == "silent")
        rig.link.sim.setSilent(true);
    rig.click("btn_TravelUpload");
    if (fault == "refuseOnce") {
        QCOMPARE(rig.link.pump(1), 1);
        rig.link.sim.setUploadStatus(0);
    }
    QVERIFY(rig.settle());
    QTest::qWait(40); // no time-out reported after the end

    QCOMPARE(rig.requests(), requests);
    QCOMPARE(rig.lamp("label_TravelRxDataIcon"), ok ? QColor(Qt::green) : QColor(Qt::red));
    QCOMPARE(log.lines().first(), QStringLiteral("Upload SBUS Travel parameter[Permit][Manual]"));
    QCOMPARE(log.lines().last(), lastLine);
    QCOMPARE(boxes.boxes.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty())
        QCOMPARE(boxes.boxes.at(0).text, box);
    QVERIFY(rig.w<QGroupBox>("groupBox_Travel")->isEnabled());
    const auto &first = rig.page.unit(ExamplePageForm::Travel, 0);
    if (ok) {
        // Every resend carried the operator's value.
        QCOMPARE(Rig::posMax(rig.link.sim.block(kTravel)), 42);
        QCOMPARE(Rig::posMax(rig.link.sim.block(kTravel + 2)), 43);
        for (int r = 0; r < 4; ++r)
            QCOMPARE(rig.page.unit(ExamplePageForm::Travel, r).kept, rig.link.sim.block(kTravel + uint(r)));
        return;
    }
    // Nothing reached the controller, nothing after the first channel was
    // sent, and nothing counts as accepted.
    for (int r = 0; r < 4; ++r)
        QCOMPARE(rig.link.sim.block(kTravel + uint(r)), before.at(r));
    QCOMPARE(first.kept, before.at(0));
    if (fault == "refuseAll") {
        // Refused: the editors show what the controller holds again.
        QCOMPARE(first.working, before.at(0));
        rig.w<QSpinBox>("spinBox_TravelChannel")->setValue(1);
        QCOMPARE(rig.w<QSpinBox>("spinBox_TravelMax")->value(), Rig::posMax(before.at(0)));
    } else {
        // No answer says nothing about the controller: the edit stays, and a
        // late acknowledgement is not taken.
        QCOMPARE(Rig::posMax(first.working), 42);
        rig.link.sim.setSilent(false);
        rig.receive(uploadAck(1, kTravel));
        QCOMPARE(first.kept, before.at(0));
    }
}

void TestParamWalk::uploadWalkNeedsEveryRecord()
{
    Rig rig;
    DialogRecorder boxes;
    rig.link.sim.dropReplies(kTravel + 3, -1);
    rig.click("btn_TravelDownload");
    QVERIFY(rig.settle());
    QVERIFY(rig.page.unit(ExamplePageForm::Travel, 0).hasData);
    QVERIFY(!rig.page.unit(ExamplePageForm::Travel, 3).hasData);

    LogTap log;
    boxes.boxes.clear();
    rig.link.sent.clear();
    rig.click("btn_TravelUpload");
    QCOMPARE(rig.link.pump(), 0);
    QCOMPARE(log.lines(), QStringList({"Upload SBUS Travel parameter[Forbidden][Manual]"}));
    QCOMPARE(boxes.boxes.size(), 1);
    // The page's own box names the first channel never read.
    QCOMPARE(boxes.boxes.at(0).title, QStringLiteral("MsgInfo"));
    QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("SBUS4 MsgNotDownloaded,MsgMustSyncDataFirst"));
    QVERIFY(!rig.page.walkRunning());
}

void TestParamWalk::uploadWalkCanSkipUnreadRecords()
{
    // A walk that sends what was read: the channel never read stays out,
    // and an upload that times out says so with its own text.
    QVector<OvParamBlock> table = ExamplePageForm::blockTable();
    table[ExamplePageForm::Travel].walk.skipUnread = true;
    table[ExamplePageForm::Travel].walk.uploadTimeoutText = QStringLiteral("MsgUploadTimedOut");
    // Texts instead of the page's own give-up box (which would win over them).
    table[ExamplePageForm::Travel].walk.timeoutBox = OvParamBox();
    table[ExamplePageForm::Travel].walk.timeoutText = QStringLiteral("MsgTranportTimeOut");
    ExamplePageRig rig(1, table);
    DialogRecorder boxes;
    rig.link.sim.dropReplies(kTravel + 3, -1);
    rig.click("btn_TravelDownload");
    QElapsedTimer t;
    t.start();
    while ((rig.link.pump() > 0 || rig.page.walkRunning()) && t.elapsed() < 5000)
        QTest::qWait(2);
    QVERIFY(!rig.page.unit(ExamplePageForm::Travel, 3).hasData);
    QCOMPARE(boxes.boxes.size(), 1);

    LogTap log;
    rig.link.sent.clear();
    rig.click("btn_TravelUpload");
    rig.link.pump();
    QCOMPARE(rig.link.sent.size(), 3);
    for (int r = 0; r < 3; ++r)
        QCOMPARE(uint(uchar(rig.link.sent.at(r).at(3))), (kTravel + uint(r)) & 0xFF);
    QCOMPARE(log.lines().first(), QStringLiteral("Upload SBUS Travel parameter[Permit][Manual]"));

    rig.link.sim.setSilent(true);
    rig.click("btn_TravelUpload");
    t.restart();
    while (rig.page.walkRunning() && t.elapsed() < 5000) {
        rig.link.pump();
        QTest::qWait(2);
    }
    QCOMPARE(boxes.boxes.size(), 2);
    QCOMPARE(boxes.boxes.last().text, QStringLiteral("MsgUploadTimedOut"));
}

void TestParamWalk::recordsMovedFollowTheFamily()
{
    // The example page's family rule: no third travel channel on family 4
    // boards, the fourth moved first. Walk, batch items and the group's
    // colour follow the records the board has.
    Rig rig;
    const int before = rig.page.blockCount(true);
    rig.announce(47); // a family 4 board
    QCOMPARE(rig.page.blockCount(true), before - 1);
    rig.click("btn_TravelDownload");
    QVERIFY(rig.settle());
    QVector<uint> asked;
    for (const QByteArray &request : qAsConst(rig.link.sent))
        asked << ((uint(uchar(request.at(2))) & 0x0F) << 8 | uchar(request.at(3)));
    QCOMPARE(asked, QVector<uint>({kTravel + 3, kTravel, kTravel + 1}));
    QVERIFY(!rig.page.unit(ExamplePageForm::Travel, 2).hasData);
    QVERIFY(painted(rig.w<QGroupBox>("groupBox_Travel"), KrPrivateWidget::syncedColor()));
    OvStratelInstance::instance()->setFirmwareVersion(tVer{});
}

void TestParamWalk::chainedItem()
{
    Rig rig;
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    // The camera pair is one item, after the four travel channels.
    const int item = 15;
    QCOMPARE(rig.page.blockCount(true), 20);
    LogTap log;
    QVERIFY(rig.page.execute(true, item));
    QCOMPARE(rig.link.pump(), 2);
    // Reported once, under the block whose reply ended the walk.
    QCOMPARE(rig.tasks.done, QStringList({"Example: MsgStructMonitor"}));
    QVERIFY(rig.tasks.failed.isEmpty());
    QCOMPARE(rig.page.unit(ExamplePageForm::Monitor).kept, rig.link.sim.block(kMonitor));
    QCOMPARE(log.lines(), QStringList({"Download Camera Trigger parameter[Batch]",
                                       "Successful to download Camera Trigger parameter[Batch]",
                                       "Successful to download Structure Monitor parameter[Batch]"}));
    // Uploaded as one item too; the monitor's result line has a blank before the mode.
    rig.page.setBatchMode(DownUpTaskItem::UploadAll);
    LogTap up;
    QVERIFY(rig.page.execute(false, item));
    rig.link.pump();
    QVERIFY(up.lines().contains("Successful to upload Structure Monitor parameter [Batch]"));

    // A lost reply in a batch: no timer of the page's own reports anything;
    // the batch engine starts the item again, and only the new walk counts.
    rig.link.sim.dropReplies(kMonitor, 1);
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    rig.tasks.done.clear();
    QVERIFY(rig.page.execute(true, item));
    QCOMPARE(rig.link.pump(), 2);
    QTest::qWait(40);
    QVERIFY(rig.tasks.done.isEmpty() && rig.tasks.failed.isEmpty());
    QVERIFY(rig.page.execute(true, item));
    rig.link.pump();
    QCOMPARE(rig.tasks.done, QStringList({"Example: MsgStructMonitor"}));

    // Upload: a refused first block fails the item once, under its own
    // title; the second is not sent.
    rig.page.setBatchMode(DownUpTaskItem::UploadAll);
    rig.tasks.done.clear();
    rig.link.sim.setUploadStatus(2);
    const QByteArray capture = rig.link.sim.block(kMonitor);
    rig.link.sent.clear();
    QVERIFY(rig.page.execute(false, item));
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.tasks.failed, QStringList({"Example: MsgCameraTrigger"}));
    QVERIFY(rig.tasks.done.isEmpty());
    QCOMPARE(rig.link.sim.block(kMonitor), capture);
    rig.link.sim.setUploadStatus(0);

    // Manual: the buttons run the same chain.
    rig.page.setBatchMode(DownUpTaskItem::Manual);
    rig.click("btn_CameraUpload");
    QVERIFY(rig.settle());
    QCOMPARE(rig.link.sent.size(), 3);
    QCOMPARE(rig.lamp("label_CameraRxDataIcon"), QColor(Qt::green));
}

void TestParamWalk::perRecordCommand()
{
    Rig rig;
    LogTap log;
    QComboBox *port = rig.w<QComboBox>("cmb_Port");
    port->setCurrentIndex(1);
    emit port->activated(1); // COM3
    rig.click("btn_PortDownload");
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.link.sent.last(), QByteArray::fromHex("df0103"));
    QCOMPARE(rig.page.unit(ExamplePageForm::Port, 1).kept, rig.port(1));
    QCOMPARE(rig.w<QSpinBox>("spinBox_PortRx")->value(), int(uchar(rig.port(1).at(1))));
    QVERIFY(!rig.page.unit(ExamplePageForm::Port, 0).hasData);

    // Awaiting COM2: the reply for COM4 is dropped, a status in place of the
    // record fails COM2.
    rig.page.selectRecord(ExamplePageForm::Port, 0);
    rig.click("btn_PortDownload");
    QCOMPARE(rig.drop(), 1);
    rig.receive(QByteArray::fromHex("df0d") + rig.port(2));
    QVERIFY(!rig.page.unit(ExamplePageForm::Port, 2).hasData);
    QCOMPARE(rig.page.unit(ExamplePageForm::Port, 0).pending, OvParamPage::Download);
    rig.link.drop();
    rig.link.sim.setReplyFault(kExamplePortCommand, SimController::ReplyFault::statusOnly(0));
    rig.click("btn_PortDownload");
    QCOMPARE(rig.link.pump(), 1);
    rig.link.sim.setReplyFault(kExamplePortCommand, SimController::ReplyFault());
    QVERIFY(!rig.page.unit(ExamplePageForm::Port, 0).hasData);
    QCOMPARE(rig.page.unit(ExamplePageForm::Port, 0).pending, OvParamPage::None);
    QCOMPARE(log.lines().last(), QStringLiteral("Failed to download COM[1] parameter[Manual]"));
    QCOMPARE(rig.lamp("label_PortRxDataIcon"), QColor(Qt::red));

    // The write names its port through the record; the controller keeps it.
    rig.page.selectRecord(ExamplePageForm::Port, 1);
    rig.w<QSpinBox>("spinBox_PortRx")->setValue(21);
    rig.click("btn_PortUpload");
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.link.sent.last().left(3), QByteArray::fromHex("de0d03"));
    QCOMPARE(int(rig.port(1).at(1)), 21);
    QCOMPARE(rig.page.unit(ExamplePageForm::Port, 1).kept, rig.port(1));
    // A refused write.
    rig.link.sim.setUploadStatus(5);
    DialogRecorder boxes;
    rig.w<QSpinBox>("spinBox_PortRx")->setValue(22);
    rig.click("btn_PortUpload");
    rig.link.pump();
    QCOMPARE(int(rig.port(1).at(1)), 21);
    QCOMPARE(rig.w<QSpinBox>("spinBox_PortRx")->value(), 21);
    QCOMPARE(boxes.boxes.size(), 1);
}

void TestParamWalk::readOnlyCommandAndFirstSubframe()
{
    Rig rig;
    LogTap log;
    const int device = rig.link.sim.deviceCode();
    rig.click("btn_VersionDownload");
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.page.unit(ExamplePageForm::Version).kept,
             wiretest::bytes({device, 2, 3, 4}));
    // Read only: no upload, no upload batch item.
    rig.page.uploadBlock(ExamplePageForm::Version);
    QCOMPARE(rig.link.pump(), 0);

    // A status where the version belongs is a failure, not version 0.0.0.
    Rig fresh;
    fresh.link.sim.setReplyFault(OVFcsProtocolBase::ID_FCS_VERSION,
                                 SimController::ReplyFault::statusOnly(0));
    fresh.click("btn_VersionDownload");
    QCOMPARE(fresh.link.pump(), 1);
    QVERIFY(!fresh.page.unit(ExamplePageForm::Version).hasData);
    QCOMPARE(log.lines().last(), QStringLiteral("Failed to download firmware version[Manual]"));

    // A package whose only subframe is the reply reaches a page only when
    // it says it reads the first subframe.
    const QByteArray single = SimFrameLink().wrap(wiretest::bytes({0xE2, 4, device, 7, 8, 9}));
    fresh.click("btn_VersionDownload");
    fresh.drop();
    fresh.link.looper.dispatchPackage(single, true);
    QVERIFY(!fresh.page.unit(ExamplePageForm::Version).hasData);
    fresh.page.setSeesFirstSubframe(true);
    fresh.link.looper.dispatchPackage(single, true);
    QCOMPARE(fresh.page.unit(ExamplePageForm::Version).kept, wiretest::bytes({device, 7, 8, 9}));
}

void TestParamWalk::actions_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("ok");

    QTest::newRow("restore, answered")
        << int(ExamplePageForm::Restore) << true
        << QStringList{"Restore all control parameters on your GNC",
                       "Successful to restore all control parameter on your GNC"}
        << true;
    QTest::newRow("restore, no reply")
        << int(ExamplePageForm::Restore) << false
        << QStringList{"Restore all control parameters on your GNC",
                       "Failed to restore all control parameter on your GNC"}
        << false;
    QTest::newRow("photo, nothing comes back")
        << int(ExamplePageForm::Photo) << false
        << QStringList{"Take a photo", "Successful to send the photo command"} << true;
}

void TestParamWalk::actions()
{
    QFETCH(int, action);
    QFETCH(bool, answered);
    QFETCH(QStringList, lines);
    QFETCH(bool, ok);
    Rig rig;
    LogTap log;
    DialogRecorder boxes;
    rig.click(action == ExamplePageForm::Restore ? "btn_Restore" : "btn_Photo");
    if (answered)
        QCOMPARE(rig.link.pump(), 1);
    else
        QCOMPARE(rig.drop(), 1);
    QTest::qWait(40); // past the time-out
    QCOMPARE(log.lines(), lines);
    QCOMPARE(rig.lamp(action == ExamplePageForm::Restore ? "label_RestoreRxDataIcon"
                                                         : "label_PhotoRxDataIcon"),
             ok ? QColor(Qt::green) : QColor(Qt::red));
    QCOMPARE(boxes.boxes.size(), ok ? 0 : 1);
    if (ok)
        return;
    QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgRestoreFailed"));
    // One line per result: a reply after the time-out changes nothing.
    rig.receive(wiretest::bytes({0xD1, 1, 0}));
    QCOMPARE(log.lines(), lines);
}

void TestParamWalk::actionAsksFirst_data()
{
    QTest::addColumn<QList<int>>("clicks"); // ms from the first
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("sent");
    QTest::addColumn<QStringList>("lines");
    const QStringList done{"Clear the aerial-photo points",
                           "Successful to clear the aerial-photo points"};
    const int yes = QMessageBox::Yes;
    QTest::newRow("yes") << QList<int>{0, 400} << yes << 1 << 1 << done;
    QTest::newRow("no") << QList<int>{0, 400} << int(QMessageBox::No) << 1 << 0 << QStringList{};
    QTest::newRow("one click") << QList<int>{0} << yes << 0 << 0 << QStringList{};
    QTest::newRow("too slow") << QList<int>{0, 1000} << yes << 0 << 0 << QStringList{};
    QTest::newRow("third click of the series") << QList<int>{0, 400, 800} << yes << 1 << 1 << done;
    QTest::newRow("new series") << QList<int>{0, 1000, 1100} << yes << 1 << 1 << done;
}

// An action of two clicks within a second asks on the second; it is sent
// only after Yes, No sends and logs nothing. Its lines carry the action's
// level.
void TestParamWalk::actionAsksFirst()
{
    QFETCH(QList<int>, clicks);
    QFETCH(int, answer);
    QFETCH(int, asked);
    QFETCH(int, sent);
    QFETCH(QStringList, lines);
    Rig rig;
    LogTap log;
    const qint64 start = QFileInfo(OVLogger::instance()->fileName()).size();
    DialogRecorder boxes{QMessageBox::StandardButton(answer)};
    rig.clickSeries("btn_Clear", clicks);
    QCOMPARE(boxes.boxes.size(), asked);
    if (asked) {
        QCOMPARE(boxes.boxes.at(0).kind, OvDialogService::Kind::Question);
        QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgClearPointsQuestion"));
    }
    QCOMPARE(rig.link.pump(), sent);
    QCOMPARE(log.lines(), lines);
    QFile file(OVLogger::instance()->fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    file.seek(start);
    const QByteArray raw = file.readAll();
    QCOMPARE(raw.count(":F> "), lines.size());
    if (sent)
        QCOMPARE(rig.lamp("label_ClearRxDataIcon"), QColor(Qt::green));
}

// The controller holds the bytes that were sent; an edit made while the
// acknowledgement was on its way stays in the working copy only.
void TestParamWalk::acceptedUploadCommitsWhatWasSent()
{
    Rig rig;
    rig.click("btn_ActuatorDownload");
    rig.link.pump();
    QSpinBox *max = rig.w<QSpinBox>("spinBox_PosMax");
    max->setValue(61);
    rig.click("btn_ActuatorUpload");
    max->setValue(62);
    rig.link.pump();
    const auto &u = rig.page.unit(ExamplePageForm::Actuator, 0);
    QCOMPARE(Rig::posMax(rig.link.sim.block(0x00D0)), 61);
    QCOMPARE(u.kept, rig.link.sim.block(0x00D0));
    QCOMPARE(Rig::posMax(u.working), 62);
}

// A walk the page starts over records it prepared: only accepted records
// become the kept copies, a refused one shows the controller's again.
void TestParamWalk::walkOfThePagesOwn_data()
{
    QTest::addColumn<bool>("refuseSecond");
    QTest::newRow("both accepted") << false;
    QTest::newRow("second refused") << true;
}

void TestParamWalk::walkOfThePagesOwn()
{
    QFETCH(bool, refuseSecond);
    Rig rig;
    rig.click("btn_TravelDownload");
    QVERIFY(rig.settle());
    const QByteArray second = rig.link.sim.block(kTravel + 1);
    rig.link.sent.clear();
    LogTap log;
    DialogRecorder boxes;
    QVERIFY(rig.page.writeTravelUnload(1500));
    QVERIFY(!rig.w<QGroupBox>("groupBox_Travel")->isEnabled());
    QCOMPARE(rig.link.pump(1), 1);
    if (refuseSecond)
        rig.link.sim.setUploadStatus(3);
    QVERIFY(rig.settle());

    // No start line: the channels' own lines only.
    QCOMPARE(log.lines().first(), QStringLiteral("Successful to upload SBUS[1] Travel parameter[Manual]"));
    QCOMPARE(rig.requests(), refuseSecond ? 3 : 2);
    QCOMPARE(u16At(rig.link.sim.block(kTravel), 7), 1500);
    QCOMPARE(rig.page.unit(ExamplePageForm::Travel, 0).kept, rig.link.sim.block(kTravel));
    const auto &refused = rig.page.unit(ExamplePageForm::Travel, 1);
    if (refuseSecond) {
        QCOMPARE(refused.kept, second);
        QCOMPARE(refused.working, second);
        QCOMPARE(boxes.boxes.size(), 1);
    } else {
        QCOMPARE(u16At(refused.kept, 7), 1500);
        QVERIFY(boxes.boxes.isEmpty());
    }
    QCOMPARE(rig.lamp("label_TravelRxDataIcon"), refuseSecond ? QColor(Qt::red) : QColor(Qt::green));
    QVERIFY(rig.w<QGroupBox>("groupBox_Travel")->isEnabled());
}

// The boxes a page's own walk shows in its own texts: asked in a batch, with
// a channel never read, giving up. None of them sends a thing after it.
void TestParamWalk::walkOfThePagesOwnBoxes_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("requests");
    QTest::addColumn<bool>("critical");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    QTest::newRow("in a batch") << "batch" << 0 << false << "MsgInfo" << "MsgSyncAllParaNotUpload";
    QTest::newRow("channel never read") << "unread" << 0 << false << "MsgInfo" << "MsgMustDownloadPara";
    QTest::newRow("no answer") << "silent" << 2 << true << "MsgInfomation" << "MsgUploadFailedTimeOut";
}

void TestParamWalk::walkOfThePagesOwnBoxes()
{
    QFETCH(QString, state);
    QFETCH(int, requests);
    QFETCH(bool, critical);
    QFETCH(QString, title);
    QFETCH(QString, text);
    Rig rig;
    if (state != "unread") {
        rig.click("btn_TravelDownload");
        QVERIFY(rig.settle());
    }
    rig.link.sent.clear();
    const QByteArray before = rig.link.sim.block(kTravel);
    DialogRecorder boxes;
    if (state == "batch")
        rig.page.setBatchMode(OvParamPage::UploadAll);
    if (state == "silent")
        rig.link.sim.setSilent(true);

    QCOMPARE(rig.page.writeTravelUnload(1500), state == "silent");
    QVERIFY(rig.settle());
    QCOMPARE(rig.requests(), requests);
    QCOMPARE(rig.link.sim.block(kTravel), before);
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.at(0).kind,
             critical ? OvDialogService::Kind::Critical : OvDialogService::Kind::Information);
    QCOMPARE(boxes.boxes.at(0).title, title);
    QCOMPARE(boxes.boxes.at(0).text, text);
    QVERIFY(rig.tasks.done.isEmpty() && rig.tasks.failed.isEmpty()); // nothing reported to a batch
}

// A value the page writes itself shows in its editor at once, on a record
// never read too; it stays the page's working copy, and the upload of a
// record never read is still refused.
void TestParamWalk::presetShownBeforeARead()
{
    Rig rig;
    DialogRecorder boxes;
    rig.page.presetTravelMax(1234);
    QCOMPARE(rig.w<QSpinBox>("spinBox_TravelMax")->value(), 1234);
    const auto &u = rig.page.unit(ExamplePageForm::Travel, 0);
    QCOMPARE(Rig::posMax(u.working), 1234);
    QVERIFY(!u.hasData);
    QCOMPARE(Rig::posMax(u.kept), 0);
    rig.click("btn_TravelUpload");
    QVERIFY(rig.settle());
    QCOMPARE(rig.requests(), 0);
    QCOMPARE(boxes.boxes.size(), 1);
}

QTEST_MAIN(TestParamWalk)
#include "test_paramwalk.moc"
