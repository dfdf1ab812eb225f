// The communication link page against the simulated controller in-process:
// the telemetry rate (0xDB/0xDA; a period the list does not offer kept and
// written back) and the multi-aircraft id switch (0xE5/0xE4), their log
// lines, lamps, refusals, batch items and the "FcsTeleCycle" block of the
// parameter files.

#include "pagetestsupport.h"
#include "apptestsupport.h"
#include "ovcomlinkcfgform.h"
#include "pagerig.h"

#include "ovlogger.h"
#include "ovstratelinstance.h"
#include "ovtwinklelabel.h"

#include "krprotocolbase.h"

#include <QtCore/QJsonDocument>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtTest/QtTest>

namespace {

using namespace apptest;

// The page wired as the basic container wires it, on a controller in-process.
struct Rig : apptest::PageRig<OvComLinkCfgForm>
{
    explicit Rig(int vehicle = 1) : PageRig(vehicle, 0, 1, QStringLiteral("ComLink")) {}

    QComboBox *rates() { return w<QComboBox>("cmb_TelPeriodInfoValue"); }
    // An operator's choice of a rate entry.
    void chooseRate(const QString &text)
    {
        const int i = rates()->findText(text);
        QVERIFY2(i >= 0, qPrintable(text));
        rates()->setCurrentIndex(i);
        emit rates()->activated(i);
    }
    OvTwinkleLabel *periodLamp() { return w<OvTwinkleLabel>("label_TelPeriodInforRxDataIcon"); }
    OvTwinkleLabel *idLamp() { return w<OvTwinkleLabel>("label_MultiPlaneInfoRxDataIcon"); }
    QGroupBox *periodGroup() { return w<QGroupBox>("group_TelPeriod"); }
    QGroupBox *idGroup() { return w<QGroupBox>("group_MultiPlaneInfo"); }
};

QByteArray periodReply(int ms)
{
    return wiretest::bytes({0xDB, 2, ms & 0xFF, (ms >> 8) & 0xFF});
}

// The telemetry period the controller holds (its 0xDB record), in ms.
quint16 simPeriod(const SimController &sim)
{
    return quint16(apptest::u16At(sim.record(0xDB), 0));
}

void setSimPeriod(SimController &sim, int ms)
{
    QByteArray r(2, '\0');
    wiretest::put16(r, 0, ms);
    QVERIFY(sim.setRecord(0xDB, r));
}

QByteArray idRecord(int byte0)
{
    QByteArray r(16, '\0');
    r[0] = char(byte0);
    r[4] = char(0x5A); // the rest of the record is the controller's own
    return r;
}

QStringList comboTexts(QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

QJsonObject exportJson(OvComLinkCfgForm &page)
{
    QJsonObject root;
    page.exportToJson(root);
    return QJsonDocument::fromJson(QJsonDocument(root).toJson()).object();
}

} // namespace

class TestOvComLinkCfgForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void rateListFollowsAdvancedDeviceSwitch_data();
    void rateListFollowsAdvancedDeviceSwitch();
    void periodDownloadShowsRate_data();
    void periodDownloadShowsRate();
    void periodUploadSendsChosenRate();
    void idDownloadAndUpload();
    void refusedUploadsRestoreAndTell_data();
    void refusedUploadsRestoreAndTell();
    void malformedAcknowledgementFails_data();
    void malformedAcknowledgementFails();
    void malformedPeriodRepliesFail_data();
    void malformedPeriodRepliesFail();
    void unlistedPeriodIsKept_data();
    void unlistedPeriodIsKept();
    void batchItems();
    void repliesCountOnlyForTheRequestInTransfer();
    void fileRoundTrip_data();
    void fileRoundTrip();
    void importFailures_data();
    void importFailures();
    void unlistedRateImported_data();
    void unlistedRateImported();
    void neverReadRateExportsVerNoZero();
    void simulatorRefusesMalformedWrites_data();
    void simulatorRefusesMalformedWrites();

private:
    SuiteFixture m_suite;
};

void TestOvComLinkCfgForm::initTestCase()
{
    QVERIFY(m_suite.start());
}

void TestOvComLinkCfgForm::init()
{
    OvStratelInstance::instance()->setAdvDevFeature(false);
}

void TestOvComLinkCfgForm::rateListFollowsAdvancedDeviceSwitch_data()
{
    QTest::addColumn<bool>("advDev");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("periods");
    QTest::newRow("basic") << false << QStringList{"10", "5", "25"} << QList<int>{100, 200, 40};
    QTest::newRow("advanced device") << true << QStringList{"10", "5", "25", "1", "2"}
                                     << QList<int>{100, 200, 40, 1000, 500};
}

void TestOvComLinkCfgForm::rateListFollowsAdvancedDeviceSwitch()
{
    QFETCH(bool, advDev);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, periods);
    OvStratelInstance::instance()->setAdvDevFeature(advDev);
    Rig rig;
    QComboBox *box = rig.rates();
    QCOMPARE(comboTexts(box), texts);
    for (int i = 0; i < box->count(); ++i)
        QCOMPARE(box->itemData(i).toInt(), periods.at(i));
    QCOMPARE(box->currentText(), QStringLiteral("10"));
    QVERIFY(rig.w<QRadioButton>("rBtn_MPDisabled")->isChecked());

    // The switch is read again when the page is retranslated; the chosen
    // rate stays shown.
    rig.chooseRate("25");
    OvStratelInstance::instance()->setAdvDevFeature(!advDev);
    rig.page.retranslate();
    QCOMPARE(box->count(), advDev ? 3 : 5);
    QCOMPARE(box->currentText(), QStringLiteral("25"));
    QCOMPARE(rig.w<QPushButton>("btn_TelPeriodInfoDownload")->text(), QStringLiteral("BtnDownload"));
    QCOMPARE(rig.w<QWidget>("label_TelPeriodUnit")->property("text").toString(), QStringLiteral("Hz"));
}

void TestOvComLinkCfgForm::periodDownloadShowsRate_data()
{
    QTest::addColumn<bool>("advDev");
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("shown");
    QTest::newRow("40 ms") << false << 40 << "25";
    QTest::newRow("200 ms") << false << 200 << "5";
    QTest::newRow("99 ms, whole Hz") << false << 99 << "10";
    QTest::newRow("1000 ms, advanced device") << true << 1000 << "1";
    QTest::newRow("500 ms, advanced device") << true << 500 << "2";
}

void TestOvComLinkCfgForm::periodDownloadShowsRate()
{
    QFETCH(bool, advDev);
    QFETCH(int, period);
    QFETCH(QString, shown);
    OvStratelInstance::instance()->setAdvDevFeature(advDev);
    Rig rig(3);
    setSimPeriod(rig.link.sim, quint16(period));
    LogTap log;
    rig.click("btn_TelPeriodInfoDownload");
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.link.sent.last(), wiretest::bytes({0xDB, 1, 0}));
    QCOMPARE(rig.rates()->currentText(), shown);
    QCOMPARE(groupColor(rig.periodGroup()), KrPrivateWidget::syncedColor());
    QCOMPARE(rig.periodLamp()->shownColor(), QColor(Qt::green));
    QCOMPARE(log.lines(), QStringList({"Download Telemetery Period",
                                       "Success to download tele period[Manual]"}));
    QCOMPARE(exportJson(rig.page).value("FcsTeleCycle").toObject().value("teleCycle").toInt(),
             shown.toInt());
}

void TestOvComLinkCfgForm::periodUploadSendsChosenRate()
{
    // No download is needed first: the rate is the operator's to set.
    Rig rig;
    apptest::DialogRecorder boxes;
    LogTap log;
    rig.chooseRate("25");
    rig.click("btn_TelPeriodInfoUpload");
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.link.sent.last(), wiretest::bytes({0xDA, 2, 40, 0}));
    QCOMPARE(simPeriod(rig.link.sim), quint16(40));
    QCOMPARE(rig.periodLamp()->shownColor(), QColor(Qt::green));
    QVERIFY(boxes.boxes.isEmpty());
    QCOMPARE(log.lines(), QStringList({"Upload Telemetery Period[Manual]",
                                       "Success to upload Telemetery Period[Manual]"}));
    // The accepted rate is what the files now hold.
    const QJsonObject block = exportJson(rig.page).value("FcsTeleCycle").toObject();
    QCOMPARE(block.value("teleCycle").toInt(), 25);
    QCOMPARE(block.value("VerNo").toString(), QStringLiteral("1"));

    rig.chooseRate("5");
    rig.click("btn_TelPeriodInfoUpload");
    rig.link.pump();
    QCOMPARE(simPeriod(rig.link.sim), quint16(200));
}

void TestOvComLinkCfgForm::idDownloadAndUpload()
{
    Rig rig(2);
    QVERIFY(rig.link.sim.setRecord(0xE5, idRecord(7)));
    LogTap log;
    rig.click("btn_MultiPlaneInfoDownload");
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.link.sent.last(), wiretest::bytes({0xE5, 1, 0}));
    QVERIFY(rig.w<QRadioButton>("rBtn_MPEnabled")->isChecked());
    QCOMPARE(rig.page.unit(OvComLinkCfgForm::MultiPlaneId).kept, idRecord(7));
    QCOMPARE(groupColor(rig.idGroup()), KrPrivateWidget::syncedColor());
    QCOMPARE(rig.idLamp()->shownColor(), QColor(Qt::green));

    // Shown as enabled, written as enabled.
    rig.click("btn_MultiPlaneInfoUpload");
    rig.link.pump();
    QCOMPARE(rig.link.sent.last(), wiretest::bytes({0xE4, 16, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(rig.link.sim.record(0xE5), idRecord(1));

    rig.click("rBtn_MPDisabled");
    rig.click("btn_MultiPlaneInfoUpload");
    rig.link.pump();
    QCOMPARE(int(rig.link.sent.last().at(2)), 0);
    QCOMPARE(rig.link.sim.record(0xE5), idRecord(0));
    QCOMPARE(rig.page.unit(OvComLinkCfgForm::MultiPlaneId).kept.at(0), char(0));
    QCOMPARE(log.lines(), QStringList({"Download Multi-Plane FcsID[Manual]",
                                       "Success to download Multi-Plane FcsID[Manual]",
                                       "Upload Multi-Plane FcsID[Manual]",
                                       "Success to upload Multi-Plane FcsID[Manual]",
                                       "Upload Multi-Plane FcsID[Manual]",
                                       "Success to upload Multi-Plane FcsID[Manual]"}));
}

void TestOvComLinkCfgForm::refusedUploadsRestoreAndTell_data()
{
    QTest::addColumn<bool>("period");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("resultLine");
    QTest::newRow("period") << true << "MsgUploadingSetTelPeriodFailed\nMsgControllerRefusedStatus 4"
                            << "Failed to upload Telemetery Period[Manual]";
    QTest::newRow("id") << false << "MsgUploadingSetMultiPlaneFcsIdFailed\nMsgControllerRefusedStatus 4"
                        << "Fail to upload Multi-Plane FcsID[Manual]";
}

// The controller refuses (the simulator's upload status): the editors go
// back to what it holds and the operator is told.
void TestOvComLinkCfgForm::refusedUploadsRestoreAndTell()
{
    QFETCH(bool, period);
    QFETCH(QString, boxText);
    QFETCH(QString, resultLine);
    Rig rig;
    setSimPeriod(rig.link.sim, 200);
    QVERIFY(rig.link.sim.setRecord(0xE5, idRecord(1)));
    rig.click(period ? "btn_TelPeriodInfoDownload" : "btn_MultiPlaneInfoDownload");
    rig.link.pump();

    rig.link.sim.setUploadStatus(4);
    apptest::DialogRecorder boxes;
    LogTap log;
    if (period)
        rig.chooseRate("25");
    else
        rig.click("rBtn_MPDisabled");
    rig.click(period ? "btn_TelPeriodInfoUpload" : "btn_MultiPlaneInfoUpload");
    rig.link.pump();

    QCOMPARE(simPeriod(rig.link.sim), quint16(200));
    QCOMPARE(rig.link.sim.record(0xE5), idRecord(1));
    if (period)
        QCOMPARE(rig.rates()->currentText(), QStringLiteral("5"));
    else
        QVERIFY(rig.w<QRadioButton>("rBtn_MPEnabled")->isChecked());
    const int block = period ? OvComLinkCfgForm::TelPeriod : OvComLinkCfgForm::MultiPlaneId;
    QCOMPARE(rig.page.unit(block).working, rig.page.unit(block).kept);
    QCOMPARE((period ? rig.periodLamp() : rig.idLamp())->shownColor(), QColor(Qt::red));
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.at(0).title, QStringLiteral("MsgInfo"));
    QCOMPARE(boxes.boxes.at(0).text, boxText);
    QCOMPARE(log.lines().last(), resultLine);
}

void TestOvComLinkCfgForm::malformedAcknowledgementFails_data()
{
    QTest::addColumn<bool>("period");
    QTest::addColumn<QByteArray>("ack");
    QTest::addColumn<bool>("batch");
    const QByteArray periodLong = wiretest::bytes({0xDA, 2, 0, 0});
    const QByteArray periodEmpty = wiretest::bytes({0xDA, 0});
    const QByteArray idLong = wiretest::bytes({0xE4, 2, 0, 0});
    QTest::newRow("period, two bytes") << true << periodLong << false;
    QTest::newRow("period, empty") << true << periodEmpty << false;
    QTest::newRow("period, two bytes, batch") << true << periodLong << true;
    QTest::newRow("id, two bytes") << false << idLong << false;
}

// An acknowledgement the parser refuses is no acceptance.
void TestOvComLinkCfgForm::malformedAcknowledgementFails()
{
    QFETCH(bool, period);
    QFETCH(QByteArray, ack);
    QFETCH(bool, batch);
    Rig rig;
    rig.click(period ? "btn_TelPeriodInfoDownload" : "btn_MultiPlaneInfoDownload");
    rig.link.pump();
    const int block = period ? OvComLinkCfgForm::TelPeriod : OvComLinkCfgForm::MultiPlaneId;
    const QByteArray kept = rig.page.unit(block).kept;

    apptest::DialogRecorder boxes;
    LogTap log;
    if (period)
        rig.chooseRate("25");
    else
        rig.click("rBtn_MPEnabled");
    if (batch) {
        rig.page.setBatchMode(DownUpTaskItem::UploadAll);
        QVERIFY(rig.page.execute(false, 0));
    } else {
        rig.click(period ? "btn_TelPeriodInfoUpload" : "btn_MultiPlaneInfoUpload");
    }
    QCOMPARE(rig.link.drop(), 1);
    rig.receive(ack);

    QCOMPARE(rig.page.unit(block).kept, kept);
    QCOMPARE(rig.page.unit(block).working, kept);
    if (period)
        QCOMPARE(rig.rates()->currentText(), QStringLiteral("10"));
    else
        QVERIFY(rig.w<QRadioButton>("rBtn_MPDisabled")->isChecked());
    QCOMPARE((period ? rig.periodLamp() : rig.idLamp())->shownColor(), QColor(Qt::red));
    const QString mode = batch ? "Batch" : "Manual";
    QCOMPARE(log.lines().last(), period ? "Failed to upload Telemetery Period[" + mode + "]"
                                        : "Fail to upload Multi-Plane FcsID[" + mode + "]");
    if (batch) {
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(rig.tasks.failed, QStringList({"ComLink: "}));
        QVERIFY(!rig.tasks.lastDownload);
    } else {
        QCOMPARE(boxes.boxes.size(), 1);
    }
    QVERIFY(rig.tasks.done.isEmpty());
}

void TestOvComLinkCfgForm::malformedPeriodRepliesFail_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("status only, 0") << wiretest::bytes({0xDB, 1, 0});
    QTest::newRow("status only, 5") << wiretest::bytes({0xDB, 1, 5});
    QTest::newRow("three bytes") << wiretest::bytes({0xDB, 3, 40, 0, 0});
}

// A reply that carries no period fails: line, red lamp, batch failure; the
// last good rate stays shown, kept and exported.
void TestOvComLinkCfgForm::malformedPeriodRepliesFail()
{
    QFETCH(QByteArray, reply);
    Rig rig;
    setSimPeriod(rig.link.sim, 200);
    rig.click("btn_TelPeriodInfoDownload");
    rig.link.pump();
    QCOMPARE(rig.rates()->currentText(), QStringLiteral("5"));
    const QByteArray kept = rig.page.unit(OvComLinkCfgForm::TelPeriod).kept;

    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    LogTap log;
    QVERIFY(rig.page.execute(true, 0));
    QCOMPARE(rig.link.drop(), 1);
    rig.receive(reply);

    QCOMPARE(log.lines(), QStringList({"Download Telemetery Period",
                                       "Fail to download tele period[Batch]"}));
    QCOMPARE(rig.tasks.failed, QStringList({"ComLink: "}));
    QVERIFY(rig.tasks.lastDownload);
    QVERIFY(rig.tasks.done.isEmpty());
    QCOMPARE(rig.periodLamp()->shownColor(), QColor(Qt::red));
    QCOMPARE(rig.rates()->currentText(), QStringLiteral("5"));
    QCOMPARE(rig.rates()->count(), 3);
    QCOMPARE(rig.page.unit(OvComLinkCfgForm::TelPeriod).kept, kept);
    QCOMPARE(rig.page.unit(OvComLinkCfgForm::TelPeriod).working, kept);
    QCOMPARE(exportJson(rig.page).value("FcsTeleCycle").toObject().value("teleCycle").toInt(), 5);
}

void TestOvComLinkCfgForm::unlistedPeriodIsKept_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("rate"); // as shown and saved
    QTest::newRow("333 ms, 3 Hz") << 333 << 3;
    QTest::newRow("300 ms, 3 Hz") << 300 << 3;
    QTest::newRow("250 ms, 4 Hz") << 250 << 4;
    QTest::newRow("1000 ms without the advanced device") << 1000 << 1;
    QTest::newRow("0 ms") << 0 << 0;
    QTest::newRow("1001 ms") << 1001 << 0;
    QTest::newRow("65535 ms") << 65535 << 0;
}

// A period whose rate the list does not offer is read all the same: the
// batch goes on, the rate is shown as an item of its own, marked, uploading
// all writes the period back as it came, and the files hold the rate.
void TestOvComLinkCfgForm::unlistedPeriodIsKept()
{
    QFETCH(int, period);
    QFETCH(int, rate);
    Rig rig;
    setSimPeriod(rig.link.sim, period);
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    LogTap log;
    QVERIFY(rig.page.execute(true, 0));
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(log.lines(), QStringList({"Download Telemetery Period",
                                       "Success to download tele period[Batch]"}));
    QCOMPARE(rig.tasks.done, QStringList({"ComLink: "}));
    QVERIFY(rig.tasks.failed.isEmpty());
    QCOMPARE(rig.periodLamp()->shownColor(), QColor(Qt::green));
    QCOMPARE(groupColor(rig.periodGroup()), KrPrivateWidget::syncedColor());
    QCOMPARE(rig.rates()->currentText(), QString::number(rate));
    QVERIFY(!rig.rates()->styleSheet().isEmpty());
    QCOMPARE(exportJson(rig.page).value("FcsTeleCycle").toObject().value("teleCycle").toInt(), rate);

    // A language switch refills the list and shows the rate again.
    rig.page.retranslate();
    QCOMPARE(rig.rates()->currentText(), QString::number(rate));

    rig.page.setBatchMode(DownUpTaskItem::UploadAll);
    setSimPeriod(rig.link.sim, 100);
    QVERIFY(rig.page.execute(false, 0));
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(simPeriod(rig.link.sim), quint16(period));
    QCOMPARE(rig.tasks.done, QStringList({"ComLink: ", "ComLink: "}));
    rig.page.setBatchMode(DownUpTaskItem::Manual);

    // The station's own backup, read back by it, restores the period.
    const QJsonObject file = exportJson(rig.page);
    rig.page.clearSyncState();
    QVERIFY(rig.page.importFromJsonReport(file, true));
    setSimPeriod(rig.link.sim, 100);
    rig.click("btn_TelPeriodInfoUpload");
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(simPeriod(rig.link.sim), quint16(period));

    // The operator's choice replaces it.
    rig.chooseRate("25");
    QVERIFY(rig.rates()->styleSheet().isEmpty());
    rig.click("btn_TelPeriodInfoUpload");
    rig.link.pump();
    QCOMPARE(simPeriod(rig.link.sim), quint16(40));
}

void TestOvComLinkCfgForm::batchItems()
{
    Rig rig;
    setSimPeriod(rig.link.sim, 40);
    QVERIFY(rig.link.sim.setRecord(0xE5, idRecord(1)));
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    for (const char *name : {"btn_TelPeriodInfoDownload", "btn_TelPeriodInfoUpload",
                             "btn_MultiPlaneInfoDownload", "btn_MultiPlaneInfoUpload"})
        QVERIFY(!rig.w<QPushButton>(name)->isEnabled());
    QVERIFY(rig.rates()->isEnabled());
    QVERIFY(rig.w<QRadioButton>("rBtn_MPEnabled")->isEnabled());

    QCOMPARE(rig.page.blockCount(true), 2);
    QCOMPARE(rig.page.blockCount(false), 1);
    LogTap log;
    for (int i = 0; i < 2; ++i) {
        QVERIFY(rig.page.execute(true, i));
        QCOMPARE(rig.link.pump(), 1);
    }
    QVERIFY(!rig.page.execute(true, 2));
    QVERIFY(!rig.page.execute(true, -1));
    QCOMPARE(rig.link.pump(), 0);
    QCOMPARE(rig.tasks.done, QStringList({"ComLink: ", "ComLink: "}));
    QCOMPARE(rig.rates()->currentText(), QStringLiteral("25"));
    QVERIFY(rig.w<QRadioButton>("rBtn_MPEnabled")->isChecked());
    QCOMPARE(log.lines(), QStringList({"Download Telemetery Period",
                                       "Success to download tele period[Batch]",
                                       "Download Multi-Plane FcsID[Manual]",
                                       "Success to download Multi-Plane FcsID[Batch]"}));

    // A batch upload moves the rate only; the id switch is no batch item.
    rig.page.setBatchMode(DownUpTaskItem::UploadAll);
    setSimPeriod(rig.link.sim, 100);
    rig.link.sim.setRecord(0xE5, idRecord(0));
    QVERIFY(!rig.page.execute(false, 1));
    QCOMPARE(rig.link.pump(), 0);
    QVERIFY(rig.page.execute(false, 0));
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(simPeriod(rig.link.sim), quint16(40));
    QCOMPARE(rig.link.sim.record(0xE5), idRecord(0));
    QCOMPARE(rig.tasks.done.size(), 3);
    QVERIFY(!rig.tasks.lastDownload);

    // A refusal in a batch is reported, not boxed.
    apptest::DialogRecorder boxes;
    rig.link.sim.setUploadStatus(2);
    QVERIFY(rig.page.execute(false, 0));
    rig.link.pump();
    QCOMPARE(rig.tasks.failed, QStringList({"ComLink: "}));
    QVERIFY(boxes.boxes.isEmpty());

    rig.page.setBatchMode(DownUpTaskItem::Manual);
    QVERIFY(rig.w<QPushButton>("btn_MultiPlaneInfoUpload")->isEnabled());
}

void TestOvComLinkCfgForm::repliesCountOnlyForTheRequestInTransfer()
{
    Rig rig;
    // A reply nobody asked for changes nothing.
    rig.receive(periodReply(40));
    QCOMPARE(rig.rates()->currentText(), QStringLiteral("10"));
    QVERIFY(!rig.page.unit(OvComLinkCfgForm::TelPeriod).hasData);

    // The period request goes unanswered; the batch moves on to the id.
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    QVERIFY(rig.page.execute(true, 0));
    QVERIFY(rig.page.execute(true, 1));
    QCOMPARE(rig.link.drop(), 2);
    LogTap log;
    // The late period reply is applied, but it does not answer the id item.
    rig.receive(periodReply(40));
    QCOMPARE(rig.rates()->currentText(), QStringLiteral("25"));
    QCOMPARE(log.lines(), QStringList({"Success to download tele period[Batch]"}));
    QVERIFY(rig.tasks.done.isEmpty());
    QVERIFY(rig.tasks.failed.isEmpty());
    // Nor does a bad one fail it.
    QVERIFY(rig.page.execute(true, 0));
    QVERIFY(rig.page.execute(true, 1));
    rig.link.drop();
    rig.receive(wiretest::bytes({0xDB, 1, 5}));
    QVERIFY(rig.tasks.failed.isEmpty());
    // The id reply does.
    rig.receive(wiretest::sub(0xE5, idRecord(1)));
    QCOMPARE(rig.tasks.done, QStringList({"ComLink: "}));
}

void TestOvComLinkCfgForm::fileRoundTrip_data()
{
    QTest::addColumn<bool>("json");
    QTest::newRow("XML") << false;
    QTest::newRow("JSON") << true;
}

void TestOvComLinkCfgForm::fileRoundTrip()
{
    QFETCH(bool, json);
    OvStratelInstance::instance()->setAdvDevFeature(true);
    Rig source;
    setSimPeriod(source.link.sim, 500);
    QVERIFY(source.link.sim.setRecord(0xE5, idRecord(1)));
    source.click("btn_TelPeriodInfoDownload");
    source.click("btn_MultiPlaneInfoDownload");
    source.link.pump();

    QDomDocument doc;
    QDomElement root = doc.createElement("ComLink");
    doc.appendChild(root);
    QJsonObject object;
    QVERIFY(json ? source.page.exportToJson(object) : source.page.exportToXml(root, doc));
    QDomDocument reread;
    QJsonObject rereadJson;
    if (json) {
        rereadJson = QJsonDocument::fromJson(QJsonDocument(object).toJson()).object();
        QCOMPARE(rereadJson.keys(), QStringList({"FcsTeleCycle"})); // the id is not saved
        const QJsonObject block = rereadJson.value("FcsTeleCycle").toObject();
        QVERIFY(block.value("VerNo").isString());
        QCOMPARE(block.value("VerNo").toString(), QStringLiteral("1"));
        QVERIFY(block.value("teleCycle").isDouble());
        QCOMPARE(block.value("teleCycle").toInt(), 2);
        // Found at any depth of the file.
        rereadJson = QJsonObject{{"Basic", QJsonObject{{"ComLink", rereadJson}}}};
    } else {
        QVERIFY(reread.setContent(doc.toString()));
        const QDomElement block = reread.documentElement().firstChildElement();
        QCOMPARE(block.tagName(), QStringLiteral("FcsTeleCycle"));
        QVERIFY(block.nextSiblingElement().isNull());
        QCOMPARE(block.attribute("VerNo"), QStringLiteral("1"));
        QCOMPARE(block.firstChildElement("teleCycle").text(), QStringLiteral("2"));
    }

    Rig target;
    target.page.clearSyncState();
    QVERIFY(json ? target.page.importFromJsonReport(rereadJson, false)
                 : target.page.importFromXmlReport(reread.documentElement(), false));
    QVERIFY(target.page.errorText.isEmpty());
    QCOMPARE(target.rates()->currentText(), QStringLiteral("2")); // shown, whatever `show` says
    QCOMPARE(groupColor(target.periodGroup()), KrPrivateWidget::syncedColor());
    QVERIFY(target.w<QRadioButton>("rBtn_MPDisabled")->isChecked());
    target.click("btn_TelPeriodInfoUpload");
    target.link.pump();
    QCOMPARE(simPeriod(target.link.sim), quint16(500));
}

void TestOvComLinkCfgForm::importFailures_data()
{
    QTest::addColumn<QJsonObject>("file");
    QTest::newRow("no rate") << QJsonObject{{"FcsTeleCycle", QJsonObject{{"VerNo", "1"}}}};
    QTest::newRow("empty block") << QJsonObject{{"FcsTeleCycle", QJsonObject{}}};
    QTest::newRow("no block") << QJsonObject{{"Other", 1}};
    QTest::newRow("not a number")
        << QJsonObject{{"FcsTeleCycle", QJsonObject{{"VerNo", "1"}, {"teleCycle", "fast"}}}};
    QTest::newRow("beyond 16 bits")
        << QJsonObject{{"FcsTeleCycle", QJsonObject{{"VerNo", "1"}, {"teleCycle", 70000}}}};
}

void TestOvComLinkCfgForm::importFailures()
{
    QFETCH(QJsonObject, file);
    Rig rig;
    setSimPeriod(rig.link.sim, 200);
    rig.click("btn_TelPeriodInfoDownload");
    rig.click("btn_MultiPlaneInfoDownload");
    rig.link.pump();
    const QByteArray kept = rig.page.unit(OvComLinkCfgForm::TelPeriod).kept;

    rig.page.clearSyncState();
    QVERIFY(!rig.page.importFromJsonReport(file, true));
    rig.page.highlightUnsyncedGroups();
    QCOMPARE(rig.page.errorText, QStringLiteral("    MsgTeleCycle\n"));
    QCOMPARE(rig.page.unit(OvComLinkCfgForm::TelPeriod).kept, kept);
    QCOMPARE(rig.rates()->currentText(), QStringLiteral("5"));
    QCOMPARE(groupColor(rig.periodGroup()), KrPrivateWidget::unsyncedColor());
    // The files do not hold the id: its group keeps its colour.
    QCOMPARE(groupColor(rig.idGroup()), KrPrivateWidget::syncedColor());

    // The same through XML; a second import reports afresh.
    QDomDocument doc;
    QVERIFY(doc.setContent(QStringLiteral("<ComLink><FcsTeleCycle VerNo=\"1\"><teleCycle>fast"
                                          "</teleCycle></FcsTeleCycle></ComLink>")));
    QVERIFY(!rig.page.importFromXmlReport(doc.documentElement(), true));
    QCOMPARE(rig.page.errorText, QStringLiteral("    MsgTeleCycle\n"));
    QCOMPARE(rig.page.unit(OvComLinkCfgForm::TelPeriod).kept, kept);
}

void TestOvComLinkCfgForm::unlistedRateImported_data()
{
    QTest::addColumn<bool>("json");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("sent"); // period the upload writes, -1 none
    for (bool json : {false, true}) {
        const char *form = json ? "JSON" : "XML";
        QTest::addRow("33 Hz, %s", form) << json << 33 << 30;
        QTest::addRow("1 Hz without the advanced device, %s", form) << json << 1 << 1000;
        QTest::addRow("0 Hz, %s", form) << json << 0 << -1;
    }
}

// A rate the list does not offer is taken from a file and shown marked; the
// upload writes 1000 / rate. A rate of 0 (a period of 0 or above 1000 ms on
// the controller that wrote the file) names no period: the upload is refused
// with the page's box and sends nothing.
void TestOvComLinkCfgForm::unlistedRateImported()
{
    QFETCH(bool, json);
    QFETCH(int, rate);
    QFETCH(int, sent);
    Rig rig;
    rig.page.clearSyncState();
    bool taken = false;
    if (json) {
        taken = rig.page.importFromJsonReport(
            QJsonObject{{"FcsTeleCycle", QJsonObject{{"VerNo", "1"}, {"teleCycle", rate}}}}, true);
    } else {
        QDomDocument doc;
        QVERIFY(doc.setContent(QStringLiteral("<ComLink><FcsTeleCycle VerNo=\"1\"><teleCycle>%1"
                                              "</teleCycle></FcsTeleCycle></ComLink>").arg(rate)));
        taken = rig.page.importFromXmlReport(doc.documentElement(), true);
    }
    QVERIFY(taken);
    QVERIFY(rig.page.errorText.isEmpty());
    QCOMPARE(rig.rates()->currentText(), QString::number(rate));
    QVERIFY(!rig.rates()->styleSheet().isEmpty());
    QCOMPARE(groupColor(rig.periodGroup()), KrPrivateWidget::syncedColor());

    apptest::DialogRecorder boxes;
    setSimPeriod(rig.link.sim, 200);
    rig.click("btn_TelPeriodInfoUpload");
    QCOMPARE(rig.link.pump(), sent < 0 ? 0 : 1);
    QCOMPARE(int(simPeriod(rig.link.sim)), sent < 0 ? 200 : sent);
    QCOMPARE(boxes.boxes.size(), sent < 0 ? 1 : 0);
    if (sent < 0)
        QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgUploadingSetTelPeriodFailed"));
}

// Before anything was read the file says so: the rate shown (10 Hz) with
// VerNo "0", which restores nothing and is no failure.
void TestOvComLinkCfgForm::neverReadRateExportsVerNoZero()
{
    Rig fresh;
    const QJsonObject file = exportJson(fresh.page);
    const QJsonObject block = file.value("FcsTeleCycle").toObject();
    QCOMPARE(block.value("VerNo").toString(), QStringLiteral("0"));
    QCOMPARE(block.value("teleCycle").toInt(), 10);

    Rig target;
    target.chooseRate("5");
    QVERIFY(target.page.importFromJsonReport(file, true));
    QVERIFY(!target.page.noValuesInFile().isEmpty());
    QCOMPARE(target.rates()->currentText(), QStringLiteral("5"));
    QVERIFY(!target.page.unit(OvComLinkCfgForm::TelPeriod).hasData);
}

void TestOvComLinkCfgForm::simulatorRefusesMalformedWrites_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("period, one byte") << wiretest::bytes({0xDA, 1, 40});
    QTest::newRow("period, three bytes") << wiretest::bytes({0xDA, 3, 40, 0, 0});
    QTest::newRow("id, two bytes") << wiretest::bytes({0xE4, 2, 1, 0});
}

// The simulated controller answers a write of the wrong length with a
// refusal and keeps its settings.
void TestOvComLinkCfgForm::simulatorRefusesMalformedWrites()
{
    QFETCH(QByteArray, request);
    apptest::FakeLink link(1);
    const QList<QByteArray> frames = link.sim.handleFrame(link.framer.wrap(request));
    QCOMPARE(frames.size(), 1);
    const auto *frame = wiretest::u(frames.first());
    uchar len = 0;
    const uchar *reply = KrProtocolBase::getFrameAt(frame, frames.first().size(), 1, len);
    QVERIFY(reply);
    QCOMPARE(wiretest::bytes(reply, 3),
             wiretest::bytes({uchar(request.at(0)), 1, SimController::StatusWrongLength}));
    QCOMPARE(simPeriod(link.sim), quint16(100));
    QCOMPARE(link.sim.record(0xE5), QByteArray(16, '\0'));
}

QTEST_MAIN(TestOvComLinkCfgForm)
#include "test_ovcomlinkcfgform.moc"
