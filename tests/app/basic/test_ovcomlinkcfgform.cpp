// The communication link page against the simulated controller in-process:
// the telemetry rate (0xDB/0xDA; the period shown as it stands, a period no
// offered rate stands for kept and written back, one no whole rate gives back
// in the files without values) and the multi-aircraft id switch (0xE5/0xE4),
// their log lines, lamps, refusals, batch items and the "FcsTeleCycle" block
// of the parameter files.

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

// The "FcsTeleCycle" block of a file holding `rate` in Hz, in either form.
bool importRate(OvComLinkCfgForm &page, bool json, const QString &rate)
{
    page.clearSyncState();
    if (json) {
        QJsonValue value = rate;
        bool number = false;
        const double v = rate.toDouble(&number);
        if (number)
            value = v;
        return page.importFromJsonReport(
            QJsonObject{{"FcsTeleCycle", QJsonObject{{"VerNo", "1"}, {"teleCycle", value}}}}, true);
    }
    QDomDocument doc;
    if (!doc.setContent(QStringLiteral("<ComLink><FcsTeleCycle VerNo=\"1\"><teleCycle>%1"
                                       "</teleCycle></FcsTeleCycle></ComLink>").arg(rate)))
        return false;
    return page.importFromXmlReport(doc.documentElement(), true);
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
    void periodShownAsItStands_data();
    void periodShownAsItStands();
    void batchItems();
    void repliesCountOnlyForTheRequestInTransfer();
    void fileRoundTrip_data();
    void fileRoundTrip();
    void importFailures_data();
    void importFailures();
    void fileRateSendsItsPeriod_data();
    void fileRateSendsItsPeriod();
    void fileRateWithoutPeriodIsPassedOver_data();
    void fileRateWithoutPeriodIsPassedOver();
    void neverReadRateExportsVerNoZero();
    void sessionListOffersOnlyThePeriodOnRecord_data();
    void sessionListOffersOnlyThePeriodOnRecord();
    void importPassOverHoldsAfterASwap_data();
    void importPassOverHoldsAfterASwap();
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

void TestOvComLinkCfgForm::periodShownAsItStands_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("shown");  // the rate item shown
    QTest::addColumn<bool>("marked");    // no offered rate stands for it
    QTest::addColumn<int>("fileRate");   // what the files hold; -1: no values
    QTest::newRow("40 ms") << 40 << "25" << false << 25;
    QTest::newRow("100 ms") << 100 << "10" << false << 10;
    QTest::newRow("99 ms") << 99 << "10.1" << true << -1;
    QTest::newRow("95 ms") << 95 << "10.5" << true << -1;
    QTest::newRow("300 ms, 3 Hz gives 333") << 300 << "3.33" << true << -1;
    QTest::newRow("333 ms, 3 Hz") << 333 << "3" << true << 3;
    QTest::newRow("250 ms, 4 Hz") << 250 << "4" << true << 4;
    QTest::newRow("1000 ms without the advanced device") << 1000 << "1" << true << 1;
    QTest::newRow("0 ms") << 0 << "-" << true << -1;
    QTest::newRow("2000 ms") << 2000 << "0.5" << true << -1;
    QTest::newRow("65535 ms") << 65535 << "0.0153" << true << -1;
}

// Any period is read (the batch goes on) and shown as it stands: the item of
// an offered rate only when 1000 / rate is that period, else an item of its
// own, marked, its period in ms in the tooltip. Untouched it goes back as it
// came; a rate the operator picks, the same one again included, is sent as
// 1000 / rate. The files hold the rate when it gives the period back; else
// the block goes in without values, named with its period, and a restore
// leaves the controller's own.
void TestOvComLinkCfgForm::periodShownAsItStands()
{
    QFETCH(int, period);
    QFETCH(QString, shown);
    QFETCH(bool, marked);
    QFETCH(int, fileRate);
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
    QCOMPARE(rig.rates()->currentText(), shown);
    QCOMPARE(!rig.rates()->styleSheet().isEmpty(), marked);
    if (marked)
        QVERIFY2(rig.rates()->toolTip().contains(QStringLiteral("LabControllerValue: %1 ms").arg(period)),
                 qPrintable(rig.rates()->toolTip()));

    // Both file forms, and what the export says of them.
    const QJsonObject json = exportJson(rig.page).value("FcsTeleCycle").toObject();
    QCOMPARE(json.value("VerNo").toString(), QString::number(fileRate < 0 ? 0 : 1));
    if (fileRate >= 0)
        QCOMPARE(json.value("teleCycle").toInt(), fileRate);
    const QStringList named = rig.page.exportedWithoutValues();
    apptest::PageFiles files(rig.page, QStringLiteral("ComLink"));
    const QDomElement xml = files.xml.firstChildElement("FcsTeleCycle");
    QCOMPARE(xml.attribute("VerNo"), QString::number(fileRate < 0 ? 0 : 1));
    if (fileRate >= 0)
        QCOMPARE(xml.firstChildElement("teleCycle").text(), QString::number(fileRate));
    const QStringList withoutValues =
        fileRate < 0 ? QStringList{QStringLiteral("ComLink: MsgTeleCycle (%1 ms)").arg(period)} : QStringList();
    QCOMPARE(named, withoutValues);
    QCOMPARE(rig.page.exportedWithoutValues(), withoutValues);

    // A language switch refills the list and shows the period again.
    rig.page.retranslate();
    QCOMPARE(rig.rates()->currentText(), shown);

    rig.page.setBatchMode(DownUpTaskItem::UploadAll);
    setSimPeriod(rig.link.sim, 200);
    QVERIFY(rig.page.execute(false, 0));
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(simPeriod(rig.link.sim), quint16(period));
    QCOMPARE(rig.tasks.done, QStringList({"ComLink: ", "ComLink: "}));
    rig.page.setBatchMode(DownUpTaskItem::Manual);

    // The station's own backup, read back by it onto a controller holding
    // another period: the period, or, when the file holds none, the
    // controller's own (as the import's box says), whatever the station
    // read before.
    for (bool inJson : {true, false}) {
        rig.page.clearSyncState();
        rig.page.beginFileImport();
        QVERIFY(files.importInto(rig.page, inJson));
        rig.page.endFileImport();
        QCOMPARE(rig.page.noValuesInFile(),
                 fileRate < 0 ? QStringList{QStringLiteral("ComLink: MsgTeleCycle")} : QStringList());
        setSimPeriod(rig.link.sim, 200);
        rig.page.setBatchMode(DownUpTaskItem::UploadAll);
        QVERIFY(rig.page.execute(false, 0));
        rig.link.pump();
        rig.page.setBatchMode(DownUpTaskItem::Manual);
        QCOMPARE(simPeriod(rig.link.sim), quint16(fileRate < 0 ? 200 : period));
        QCOMPARE(rig.page.passedOverInBatch(),
                 fileRate < 0 ? QStringList{QStringLiteral("ComLink: MsgTeleCycle")} : QStringList());
    }

    // The operator picks the rate shown (or the nearest offered one): what
    // is sent is 1000 / rate, never the period read.
    const QString pick = shown == QLatin1String("25") ? shown : QStringLiteral("10");
    rig.chooseRate(pick);
    QVERIFY(rig.rates()->styleSheet().isEmpty());
    rig.click("btn_TelPeriodInfoUpload");
    rig.link.pump();
    QCOMPARE(simPeriod(rig.link.sim), quint16(1000 / pick.toInt()));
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

void TestOvComLinkCfgForm::fileRateSendsItsPeriod_data()
{
    QTest::addColumn<bool>("json");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("sent"); // the period an upload writes
    for (bool json : {false, true}) {
        const char *form = json ? "JSON" : "XML";
        QTest::addRow("10 Hz onto 95 ms, %s", form) << json << 10 << "10" << 100;
        QTest::addRow("33 Hz, %s", form) << json << 33 << "33.3" << 30;
        QTest::addRow("3 Hz, %s", form) << json << 3 << "3" << 333;
        QTest::addRow("1 Hz without the advanced device, %s", form) << json << 1 << "1" << 1000;
    }
}

// A rate from a file is sent as 1000 / rate, never as the period the
// controller held before (95 ms is no 10 Hz); a rate the list does not
// offer is shown marked.
void TestOvComLinkCfgForm::fileRateSendsItsPeriod()
{
    QFETCH(bool, json);
    QFETCH(int, rate);
    QFETCH(QString, shown);
    QFETCH(int, sent);
    Rig rig;
    setSimPeriod(rig.link.sim, 95);
    rig.click("btn_TelPeriodInfoDownload");
    rig.link.pump();
    QCOMPARE(rig.rates()->currentText(), QStringLiteral("10.5"));

    QVERIFY(importRate(rig.page, json, QString::number(rate)));
    QVERIFY(rig.page.errorText.isEmpty());
    QVERIFY(rig.page.noValuesInFile().isEmpty());
    QCOMPARE(rig.rates()->currentText(), shown);
    QCOMPARE(!rig.rates()->styleSheet().isEmpty(), rate != 10);
    QCOMPARE(groupColor(rig.periodGroup()), KrPrivateWidget::syncedColor());

    rig.page.setBatchMode(DownUpTaskItem::UploadAll);
    QVERIFY(rig.page.execute(false, 0));
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(int(simPeriod(rig.link.sim)), sent);
    QCOMPARE(rig.tasks.done, QStringList({"ComLink: "}));
}

void TestOvComLinkCfgForm::fileRateWithoutPeriodIsPassedOver_data()
{
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<bool>("readFirst"); // the page read the controller's period
    for (bool json : {false, true})
        for (const char *rate : {"0", "1001", "70000", "-5", "2.5"})
            for (bool readFirst : {true, false})
                QTest::addRow("%s, %s, %s", rate, json ? "JSON" : "XML",
                              readFirst ? "read first" : "nothing read")
                    << json << QString::fromLatin1(rate) << readFirst;
}

// A rate no period stands for (0, which stations wrote for a period of 0
// or above 1000 ms; past 1000; a fraction) is passed over and named, never a
// failure: the page keeps what it shows, and an upload of all passes over
// the item and names it, whatever was read before (the controller keeps its
// own, as the import's box says).
void TestOvComLinkCfgForm::fileRateWithoutPeriodIsPassedOver()
{
    QFETCH(bool, json);
    QFETCH(QString, rate);
    QFETCH(bool, readFirst);
    Rig rig;
    setSimPeriod(rig.link.sim, 95);
    if (readFirst) {
        rig.click("btn_TelPeriodInfoDownload");
        rig.link.pump();
    }
    const QByteArray held = rig.page.unit(OvComLinkCfgForm::TelPeriod).kept;
    const QString shown = rig.rates()->currentText();

    QVERIFY(importRate(rig.page, json, rate));
    QVERIFY(rig.page.errorText.isEmpty());
    QCOMPARE(rig.page.noValuesInFile(),
             QStringList{QStringLiteral("ComLink: MsgTeleCycle (teleCycle %1)").arg(rate)});
    QCOMPARE(rig.page.unit(OvComLinkCfgForm::TelPeriod).kept, held);
    QCOMPARE(rig.rates()->currentText(), shown);

    setSimPeriod(rig.link.sim, 200);
    rig.page.setBatchMode(DownUpTaskItem::UploadAll);
    QVERIFY(rig.page.execute(false, 0));
    QCOMPARE(rig.link.pump(), 0);
    QCOMPARE(rig.tasks.done, QStringList({"ComLink: "}));
    QVERIFY(rig.tasks.failed.isEmpty());
    QCOMPARE(rig.page.passedOverInBatch(), QStringList{QStringLiteral("ComLink: MsgTeleCycle")});
    QCOMPARE(int(simPeriod(rig.link.sim)), 200);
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

void TestOvComLinkCfgForm::sessionListOffersOnlyThePeriodOnRecord_data()
{
    QTest::addColumn<QList<int>>("periods"); // read in turn, one station session
    QTest::addColumn<QString>("own");        // the list's item of its own after the last
    const QList<int> session = {99, 95, 300, 0, 2000, 100};
    const QStringList own = {"10.1", "10.5", "3.33", "-", "0.5", QString()};
    for (int n = 1; n <= session.size(); ++n) {
        QStringList read;
        for (int ms : session.mid(0, n))
            read << QString::number(ms);
        QTest::addRow("%s ms", qPrintable(read.join(QStringLiteral(", "))))
            << session.mid(0, n) << own.at(n - 1);
    }
}

// Controllers at several periods read in one session: the list offers its
// rates and at most the period on record (the last read) as an item of its
// own, never one of an earlier read. Every item the operator can pick sends
// a listed rate's period or the period on record; once a listed one is sent
// the controller holds it, and the list offers no other.
void TestOvComLinkCfgForm::sessionListOffersOnlyThePeriodOnRecord()
{
    QFETCH(QList<int>, periods);
    QFETCH(QString, own);
    Rig rig;
    for (int ms : periods) {
        setSimPeriod(rig.link.sim, ms);
        rig.click("btn_TelPeriodInfoDownload");
        QCOMPARE(rig.link.pump(), 1);
    }
    const QStringList listed{"10", "5", "25"};
    QCOMPARE(comboTexts(rig.rates()), own.isEmpty() ? listed : listed + QStringList{own});
    if (!own.isEmpty())
        QCOMPARE(rig.rates()->itemData(listed.size(), Qt::ToolTipRole).toString(),
                 QStringLiteral("MsgValueNotInList\nLabControllerValue: %1 ms").arg(periods.last()));

    // The own item first, then the rates from the last.
    bool ownOffered = !own.isEmpty();
    for (int i = rig.rates()->count() - 1; i >= 0; --i) {
        setSimPeriod(rig.link.sim, 7);
        rig.rates()->setCurrentIndex(i);
        emit rig.rates()->activated(i);
        rig.click("btn_TelPeriodInfoUpload");
        QCOMPARE(rig.link.pump(), 1);
        const bool ownItem = i == listed.size();
        QCOMPARE(int(simPeriod(rig.link.sim)), ownItem ? periods.last() : 1000 / listed.at(i).toInt());
        ownOffered = ownOffered && ownItem;
        QCOMPARE(comboTexts(rig.rates()), ownOffered ? listed + QStringList{own} : listed);
    }
}

void TestOvComLinkCfgForm::importPassOverHoldsAfterASwap_data()
{
    QTest::addColumn<bool>("batch");   // the upload is an upload of all, else by hand
    QTest::addColumn<bool>("json");    // the file: JSON with a rate of 0, else XML written at 0 ms
    QTest::addColumn<bool>("readEnds"); // a read ends the pass-over, else the operator's pick
    for (bool batch : {false, true})
        for (bool json : {false, true})
            for (bool readEnds : {true, false})
                QTest::addRow("%s, %s, until %s", batch ? "in a batch" : "by hand",
                              json ? "JSON rate 0" : "XML without values", readEnds ? "read" : "picked")
                    << batch << json << readEnds;
}

// The station read a controller at 100 ms; another at 95 ms is connected
// and not read; a file without the period is imported (its box: the
// controller keeps its own). Every upload then passes over the period (by
// hand a box says so, a batch names it) and 95 ms stays, until the period is
// read (then sent as read) or picked by the operator (then sent as picked).
void TestOvComLinkCfgForm::importPassOverHoldsAfterASwap()
{
    QFETCH(bool, batch);
    QFETCH(bool, json);
    QFETCH(bool, readEnds);
    Rig writer;
    setSimPeriod(writer.link.sim, 0);
    writer.click("btn_TelPeriodInfoDownload");
    QCOMPARE(writer.link.pump(), 1);
    const apptest::PageFiles written(writer.page, QStringLiteral("ComLink"));

    Rig rig;
    rig.click("btn_TelPeriodInfoDownload");
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.rates()->currentText(), QStringLiteral("10"));
    setSimPeriod(rig.link.sim, 95);
    rig.page.clearSyncState();
    QVERIFY(json ? importRate(rig.page, true, QStringLiteral("0")) : written.importInto(rig.page, false));
    QCOMPARE(rig.page.noValuesInFile().size(), 1);
    QCOMPARE(rig.rates()->currentText(), QStringLiteral("10"));

    const auto upload = [&] {
        if (!batch) {
            rig.click("btn_TelPeriodInfoUpload");
            return rig.link.pump();
        }
        rig.page.setBatchMode(DownUpTaskItem::UploadAll);
        rig.page.execute(false, 0);
        const int sent = rig.link.pump();
        rig.page.setBatchMode(DownUpTaskItem::Manual);
        return sent;
    };
    for (int twice = 0; twice < 2; ++twice) {
        apptest::DialogRecorder boxes;
        QCOMPARE(upload(), 0);
        QCOMPARE(simPeriod(rig.link.sim), quint16(95));
        if (batch) {
            QVERIFY(boxes.boxes.isEmpty());
            QCOMPARE(rig.page.passedOverInBatch(), QStringList{QStringLiteral("ComLink: MsgTeleCycle")});
        } else {
            QCOMPARE(boxes.boxes.size(), 1);
            QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgTeleCycle: MsgUploadKeptByController"));
        }
    }

    if (readEnds) {
        rig.click("btn_TelPeriodInfoDownload");
        QCOMPARE(rig.link.pump(), 1);
        QCOMPARE(rig.rates()->currentText(), QStringLiteral("10.5"));
    } else {
        rig.chooseRate(QStringLiteral("5"));
    }
    setSimPeriod(rig.link.sim, 40);
    QCOMPARE(upload(), 1);
    QCOMPARE(simPeriod(rig.link.sim), quint16(readEnds ? 95 : 200));
    if (batch)
        QVERIFY(rig.page.passedOverInBatch().isEmpty());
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
