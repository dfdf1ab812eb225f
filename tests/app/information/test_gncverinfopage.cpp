// The firmware version page against the simulated controller in-process:
// version, build time and plane mark read and announced, status-only replies
// and silence as failures, the automatic requests, the two download items,
// the restore of the default parameters, the file section and the whole-set
// file buttons.

#include "apptestsupport.h"
#include "clickseriescheck.h"
#include "gncverinfopageform.h"
#include "ovfirmwaremodels.h"
#include "pagerig.h"
#include "pagetestsupport.h"

#include "ovlogger.h"
#include "ovstratelinstance.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonDocument>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

namespace {

using namespace apptest;
using Ctl = SimController;

struct Rig : PageRig<GNCVerInfoPageForm>
{
    explicit Rig(int vehicle = 1, int deviceCode = 0)
        : PageRig(vehicle, deviceCode, 1, QStringLiteral("Info")),
          announced(&page, &GNCVerInfoPageForm::sigSynGNCFirmwareVerType),
          markRead(&page, &GNCVerInfoPageForm::sigReadPlaneMark)
    {
    }

    // Both readers look the line edits up by object name, so they see exactly what the user sees.
    QString versionShown() { return w<QLineEdit>("lineEdit_GNCVerNo")->text(); }
    QString buildShown() { return w<QLineEdit>("lineEdit_GNCVerBuildTime")->text(); }
    // A package from the controller (the link delivers), then for a little
    // longer than an automatic request's period whatever the page asks goes
    // out at once and is answered.
    void tick(int ms = 130)
    {
        receive(wiretest::bytes({0x10, 2, 0, 0}));
        QElapsedTimer t;
        t.start();
        // Each pass lets timers fire and then answers whatever the page has queued. The 130 ms
        // default is just over the 100 ms automatic period set in initTestCase, so each tick
        // covers at least one automatic request.
        while (t.elapsed() < ms) {
            QCoreApplication::processEvents();
            link.pump();
        }
    }

    // announced counts the signal for a taken version; markRead counts the signal for a plane mark
    // read.
    QSignalSpy announced;
    QSignalSpy markRead;
};

// Restore defaults: four quick clicks, a question, then the command.
const ClickSeriesAction kRestore{"btn_RestoreCtrlPara", "MsgQuestion", "MsgWantRestorePara", 0xD1,
                                 {"Restore all control parameters on your GNC",
                                  "Successful to restore all control parameter on your GNC"},
                                 "label_RestoreCtrlParaRxDataIcon"};

tVer storedVersion()
{
    return OvStratelInstance::instance()->firmwareVersion();
}

QString versionOf(const tVer &v)
{
    return QStringLiteral("%1.%2.%3.%4").arg(v.deviceCode).arg(v.major).arg(v.minor).arg(v.patch);
}

QByteArray markBytes()
{
    // The expected text "1000: 5-6-77, 2025 - 11" traces back to this record. 1000 comes from
    // bytes 2–3, "5-6" from bytes 0 and 1, 77 from bytes 8–9, 25 in byte 6 shows as 2025, and 11
    // comes from byte 7.
    QByteArray m(16, '\0');
    m[0] = 5;
    m[1] = 6;
    wiretest::put16(m, 2, 1000);
    m[6] = 25;
    m[7] = 11;
    wiretest::put16(m, 8, 77);
    return m;
}

QDomDocument xmlWith(const QString &section)
{
    QDomDocument doc;
    // Sections are wrapped in an Information root, the parent that importFromXmlReport is given.
    doc.setContent(QStringLiteral("<Information>%1</Information>").arg(section));
    return doc;
}

} // namespace

class TestGNCVerInfoPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void readsShowsAndAnnounces();
    void unknownDeviceIsShownNotTaken();
    void statusOnlyReplyIsAFailure_data();
    void statusOnlyReplyIsAFailure();
    void silenceEndsTheRequestAndAutomaticRequestsGoOn();
    void requestsWaitTheirTurn();
    void automaticPassAsksForBoth();
    void batchItems();
    void restoreClicks_data();
    void restoreClicks();
    void restoreTimeOutIsLoggedAndSaid();
    void modelNames_data();
    void modelNames();
    void fileSection();
    void importKeepsTheFileVersionApart();
    void importRules_data();
    void importRules();
    void fileButtons();

private:
    SuiteFixture m_suite;
};

void TestGNCVerInfoPage::initTestCase()
{
    // Reply time-outs of 10 ms, automatic requests every 100 ms.
    QVERIFY(m_suite.start(kQuickTimeouts));
}

void TestGNCVerInfoPage::init()
{
    // Device code 0xFF marks "no version taken"; the failure tests check for it.
    setDevice(0xFF, 0, 0, 0);
    OvStratelInstance::instance()->planeMarkValid = false;
}

void TestGNCVerInfoPage::readsShowsAndAnnounces()
{
    Rig rig(1); // the simulator: device code 23, firmware 2.3.4
    rig.click("btn_GetVerNoDownload");
    rig.link.pump();
    QCOMPARE(rig.versionShown(), QStringLiteral("[HIL MR GNC]2.3.4"));
    QCOMPARE(rig.page.versionText(), rig.versionShown());
    QCOMPARE(versionOf(storedVersion()), QStringLiteral("23.2.3.4"));
    QCOMPARE(rig.announced.count(), 1);

    // The same version again: shown, not announced again; a changed minor
    // number is.
    rig.click("btn_GetVerNoDownload");
    rig.link.pump();
    QCOMPARE(rig.announced.count(), 1);
    // From the expected results, 6 is the device code and 2, 19, 0 are the version numbers.
    rig.receive(wiretest::bytes({0xE2, 4, 6, 2, 19, 0}));
    QCOMPARE(rig.announced.count(), 1); // nobody asked: not taken
    // The pending request is dropped rather than pumped to the simulator, so the reply received
    // next is the one that answers it.
    rig.page.requestVersion();
    rig.link.drop();
    rig.receive(wiretest::bytes({0xE2, 4, 6, 2, 19, 0}));
    QCOMPARE(rig.versionShown(), QStringLiteral("[YQ3 MR GNC]2.19.0"));
    QCOMPARE(versionOf(storedVersion()), QStringLiteral("6.2.19.0"));
    QCOMPARE(rig.announced.count(), 2);

    rig.click("btn_GetVerBuildTime");
    rig.link.pump();
    QCOMPARE(rig.buildShown(), QStringLiteral("2024-02-29 02:18:07"));

    // The plane mark is stored and announced, never shown.
    QVERIFY(rig.link.sim.setRecord(0x7B, markBytes()));
    rig.page.requestPlaneMark();
    rig.link.pump();
    QCOMPARE(rig.markRead.count(), 1);
    QCOMPARE(OvStratelInstance::instance()->planeMarkText(), QStringLiteral("1000: 5-6-77, 2025 - 11"));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(OvStratelInstance::instance()->planeMark), 16),
             markBytes());
}

void TestGNCVerInfoPage::unknownDeviceIsShownNotTaken()
{
    Rig rig(1);
    rig.page.requestVersion();
    rig.link.drop();
    // Device 99 is not in the model table. It is shown as UNKNOWN, but the stored device code
    // keeps init()'s 0xFF and nothing is announced.
    rig.receive(wiretest::bytes({0xE2, 4, 99, 2, 19, 0}));
    QCOMPARE(rig.versionShown(), QStringLiteral("[UNKNOWN GNC]2.19.0"));
    QCOMPARE(storedVersion().deviceCode, uchar(0xFF));
    QCOMPARE(rig.announced.count(), 0);
}

void TestGNCVerInfoPage::statusOnlyReplyIsAFailure_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("requestId");
    QTest::addColumn<int>("status");
    QTest::newRow("version") << int(GNCVerInfoPageForm::Version) << 0xE2 << 1;
    // A status of 0 with no data is still a failure: only a reply with data counts.
    QTest::newRow("version, status 0") << int(GNCVerInfoPageForm::Version) << 0xE2 << 0;
    QTest::newRow("build time") << int(GNCVerInfoPageForm::BuildTime) << 0xE3 << 2;
    QTest::newRow("plane mark") << int(GNCVerInfoPageForm::PlaneMark) << 0x7B << 1;
}

void TestGNCVerInfoPage::statusOnlyReplyIsAFailure()
{
    QFETCH(int, block);
    QFETCH(int, requestId);
    QFETCH(int, status);
    Rig rig(2);
    // The simulator answers this request id with nothing but the status byte.
    rig.link.sim.setReplyFault(requestId, Ctl::ReplyFault::statusOnly(status));
    rig.page.downloadBlock(block);
    rig.link.pump();
    QVERIFY(!rig.page.unit(block).hasData);
    QCOMPARE(rig.versionShown(), QString());
    QCOMPARE(rig.buildShown(), QString());
    QCOMPARE(storedVersion().deviceCode, uchar(0xFF));
    QVERIFY(!OvStratelInstance::instance()->planeMarkValid);
    QCOMPARE(rig.announced.count() + rig.markRead.count(), 0);

    // In a batch the item fails at once (the plane mark is no item).
    if (block == GNCVerInfoPageForm::PlaneMark)
        return;
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    QVERIFY(rig.page.execute(true, block));
    rig.link.pump();
    QCOMPARE(rig.tasks.done, QStringList());
    // The failure is reported under the page's task title, with no entry in done.
    QCOMPARE(rig.tasks.failed, QStringList{rig.page.taskTitle()});
    // Once the controller answers, the retry passes.
    rig.link.sim.setReplyFault(requestId, Ctl::ReplyFault());
    QVERIFY(rig.page.execute(true, block));
    rig.link.pump();
    QCOMPARE(rig.tasks.done, QStringList{rig.page.taskTitle()});
    QVERIFY(rig.page.unit(block).hasData);
}

void TestGNCVerInfoPage::silenceEndsTheRequestAndAutomaticRequestsGoOn()
{
    Rig rig(3);
    // Nothing is asked while the link is quiet.
    QTest::qWait(250);
    rig.link.pump();
    QCOMPARE(rig.link.sentOf(0xE2), 0);

    // A lost reply ends its request; the next ticks ask again, the plane
    // mark once the version's request is over.
    rig.link.sim.setSilent(true);
    rig.tick();
    QCOMPARE(rig.link.sentOf(0xE2), 1);
    QCOMPARE(rig.link.sentOf(0x7B), 0);
    rig.tick();
    rig.tick();
    // "At least": a tick can span more than one period, so several requests may go out.
    QVERIFY(rig.link.sentOf(0xE2) >= 2);
    QVERIFY(rig.link.sentOf(0x7B) >= 1);
    // Once the silent exchanges have timed out, no request is left pending.
    QTRY_VERIFY(!rig.page.walkRunning());

    // Answered: the version and the plane mark, then nothing more.
    rig.link.sim.setSilent(false);
    rig.tick();
    QVERIFY(rig.page.unit(GNCVerInfoPageForm::Version).hasData);
    rig.tick();
    QCOMPARE(rig.markRead.count(), 1);
    const int sent = rig.link.sent.size();
    rig.tick();
    rig.tick();
    // With the version and the plane mark both held, further ticks send nothing at all.
    QCOMPARE(rig.link.sent.size(), sent);
    QCOMPARE(rig.link.sentOf(0xE3), 0); // the build time is never asked by itself

    // Nor during a batch.
    Rig batch(3);
    batch.page.setBatchMode(DownUpTaskItem::DownloadAll);
    batch.tick();
    batch.tick();
    batch.page.requestVersion();
    batch.page.requestPlaneMark();
    // pump() returns how many requests went out: none, from either the automatic ticks or the
    // direct requests.
    QCOMPARE(batch.link.pump(), 0);
    // A batch item whose reply was lost (the batch engine times it) leaves
    // nothing behind that would stop the automatic requests afterwards.
    batch.link.sim.setSilent(true);
    QVERIFY(batch.page.execute(true, 0));
    // The batch item itself still goes out, once.
    QCOMPARE(batch.link.pump(), 1);
    batch.page.setBatchMode(DownUpTaskItem::Manual);
    batch.link.sim.setSilent(false);
    batch.tick();
    // Exactly one more version request after the batch: the lost batch reply left nothing pending
    // that would block it or send it twice.
    QCOMPARE(batch.link.sentOf(0xE2), 2);
    QVERIFY(batch.page.unit(GNCVerInfoPageForm::Version).hasData);
}

// One automatic pass asks for both, the version first; the plane mark goes
// out once the version's answer is in.
void TestGNCVerInfoPage::automaticPassAsksForBoth()
{
    Rig rig(1);
    rig.receive(wiretest::bytes({0x10, 2, 0, 0})); // the link delivers
    // The slot is called by name instead of waiting for the timer. pump(1) then answers one
    // request at a time, which shows the order.
    QVERIFY(QMetaObject::invokeMethod(&rig.page, "onAutoRequest"));
    QCOMPARE(rig.link.pump(1), 1);
    QCOMPARE(rig.link.sentOf(0xE2), 1);
    QCOMPARE(rig.link.sentOf(0x7B), 0);
    QVERIFY(rig.page.unit(GNCVerInfoPageForm::Version).hasData);
    QCOMPARE(rig.link.pump(1), 1);
    QCOMPARE(rig.link.sentOf(0x7B), 1);
    QCOMPARE(rig.markRead.count(), 1);
    QCOMPARE(rig.link.pump(), 0);
}

void TestGNCVerInfoPage::requestsWaitTheirTurn()
{
    // The main window asks for the version and the plane mark one after the
    // other: both are read, one at a time.
    Rig rig(1);
    rig.page.requestVersion();
    rig.page.requestPlaneMark();
    rig.page.requestVersion(); // asked already: not twice
    QCOMPARE(rig.link.pump(1), 1);
    // The plane mark goes out only after the version's exchange has ended, as a separate pump.
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.link.pump(), 0);
    QCOMPARE(rig.link.sentOf(0xE2), 1);
    QCOMPARE(rig.link.sentOf(0x7B), 1);
    QCOMPARE(rig.announced.count(), 1);
    QCOMPARE(rig.markRead.count(), 1);
}

void TestGNCVerInfoPage::batchItems()
{
    Rig rig(1);
    // There are two items, version and build time, in either direction; the plane mark is read
    // outside the batch.
    QCOMPARE(rig.page.blockCount(true), 2);
    QCOMPARE(rig.page.blockCount(false), 2);
    rig.page.setBatchMode(DownUpTaskItem::UploadAll);
    // Upload has nothing to send: execute refuses and nothing goes out.
    QVERIFY(!rig.page.execute(false, 0));
    QCOMPARE(rig.link.pump(), 0);

    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    QVERIFY(!rig.w<QPushButton>("btn_GetVerNoDownload")->isEnabled());
    QVERIFY(!rig.w<QPushButton>("btn_GetVerBuildTime")->isEnabled());
    // Index 2 is past the last item and is refused.
    QVERIFY(!rig.page.execute(true, 2));
    rig.runBatch(true);
    // Titles come in item order, version first; the second exchange uses the build time request
    // 0xE3.
    QCOMPARE(rig.tasks.done, (QStringList{"Info: MsgGNVVersion", "Info: MsgGNCBuildTime"}));
    QVERIFY(rig.tasks.lastDownload);
    QCOMPARE(rig.link.sentOf(0xE2), 1);
    QCOMPARE(rig.link.sentOf(0xE3), 1);
    QCOMPARE(rig.versionShown(), QStringLiteral("[HIL MR GNC]2.3.4"));
    rig.page.setBatchMode(DownUpTaskItem::Manual);
    // Leaving batch mode enables the manual buttons again.
    QVERIFY(rig.w<QPushButton>("btn_GetVerNoDownload")->isEnabled());
}

void TestGNCVerInfoPage::restoreClicks_data()
{
    addClickSeriesRows();
}

void TestGNCVerInfoPage::restoreClicks()
{
    Rig rig(1);
    // The rows come from addClickSeriesRows; kRestore ties them to this page's button, question
    // and command.
    checkClickSeriesRow(rig, kRestore);
}

void TestGNCVerInfoPage::restoreTimeOutIsLoggedAndSaid()
{
    // The recorder answers Yes to every question, so the restore command is sent.
    DialogRecorder boxes{QMessageBox::Yes};
    Rig rig(1);
    rig.link.sim.setSilent(true);
    LogTap log;
    // Four clicks, 100 ms apart, count as the quick series that raises the question.
    rig.clickSeries("btn_RestoreCtrlPara", {0, 100, 200, 300});
    rig.link.pump();
    // Two boxes: the question first, then the failure notice once the reply time-out runs out.
    QTRY_COMPARE(boxes.boxes.size(), 2);
    QCOMPARE(boxes.boxes.last().kind, OvDialogService::Kind::Information);
    QCOMPARE(boxes.boxes.last().text, QStringLiteral("MsgRestoreCtrlParaFailed"));
    QCOMPARE(log.lines(), (QStringList{"Restore all control parameters on your GNC",
                                       "Time out to restore all control parameter on your GNC"}));
    // A late reply changes nothing.
    rig.receive(wiretest::bytes({0xD1, 1, 0}));
    QCOMPARE(log.lines().size(), 2);
    QCOMPARE(boxes.boxes.size(), 2);
}

void TestGNCVerInfoPage::modelNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("vehicle");
    for (const OvFirmwareModel &m : OvFirmwareModels::table())
        QTest::newRow(m.name) << QStringLiteral("[%1]2.19.3").arg(QLatin1String(m.name))
                              << m.deviceCode << OvFirmwareModels::vehicleType(m.deviceCode);
    // "QP GNC" is not a model name, so the code is -1, yet the tag alone still yields vehicle 3.
    // Text with no brackets, or with the UNKNOWN tag, yields vehicle 0.
    QTest::newRow("tag only") << "[QP GNC]1.2.3" << -1 << 3;
    QTest::newRow("no brackets") << "2.19.0" << -1 << 0;
    QTest::newRow("unknown") << "[UNKNOWN GNC]2.19.0" << -1 << 0;
}

void TestGNCVerInfoPage::modelNames()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(int, vehicle);
    QCOMPARE(GNCVerInfoPageForm::firmwareTypeCode(text), code);
    if (code >= 0) {
        // Each family names its vehicle, as the simulator's boards fly them.
        QCOMPARE(OvFirmwareModels::vehicleType(code), SimController::vehicleForDeviceCode(code));
        tVer v;
        v.deviceCode = uchar(code);
        v.major = 2;
        v.minor = 19;
        v.patch = 3;
        // versionText builds back the very text firmwareTypeCode parsed, so the two agree for
        // every model.
        QCOMPARE(OvFirmwareModels::versionText(v), text);
    }
    Rig rig(1);
    // A read-only import (false) still sets the firmware type derived from the file's version.
    QVERIFY(rig.page.importFromJsonReport(QJsonObject{{"Version", text}}, false));
    QCOMPARE(rig.page.versionFirmwareType(), vehicle);
}

void TestGNCVerInfoPage::fileSection()
{
    Rig rig(1);
    // The batch fills the version and the build time from the simulator; the plane mark is read
    // separately just below.
    rig.runBatch(true);
    QVERIFY(rig.link.sim.setRecord(0x7B, markBytes()));
    rig.page.requestPlaneMark();
    rig.link.pump();

    QDomDocument doc;
    QDomElement info = doc.createElement("GNCVerInfo");
    doc.appendChild(info);
    QVERIFY(rig.page.exportToXml(info, doc));
    // exportToXml adds its own GNCVerInfo element beneath the one passed in, so the section is
    // looked up one level down.
    const QDomElement section = info.firstChildElement("GNCVerInfo");
    QStringList children;
    for (QDomElement e = section.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        children << e.tagName() + "=" + e.text();
    QCOMPARE(children, (QStringList{"Version=[HIL MR GNC]2.3.4", "BuildTime=2024-02-29 02:18:07",
                                    "PlaneMark=1000: 5-6-77, 2025 - 11"}));
    QJsonObject json;
    QVERIFY(rig.page.exportToJson(json));
    QCOMPARE(json, (QJsonObject{{"Version", "[HIL MR GNC]2.3.4"},
                                {"BuildTime", "2024-02-29 02:18:07"},
                                {"PlaneMark", "1000: 5-6-77, 2025 - 11"}}));

    // A page that has read nothing writes empty texts; reading them back
    // fails at once.
    Rig fresh(1);
    OvStratelInstance::instance()->planeMarkValid = false;
    QJsonObject empty;
    fresh.page.exportToJson(empty);
    QCOMPARE(empty.value("Version").toString(), QString());
    // An invalid plane mark is written as "--", not as an empty text.
    QCOMPARE(empty.value("PlaneMark").toString(), QStringLiteral("--"));
    // Empty texts make the import fail, and the page's firmware type stays 0.
    QVERIFY(!fresh.page.importFromJsonReport(empty, true));
    QCOMPARE(fresh.page.versionFirmwareType(), 0);
}

void TestGNCVerInfoPage::importKeepsTheFileVersionApart()
{
    Rig rig(1);
    setDevice(23, 2, 3, 4);
    const QJsonObject file{{"Version", "[R7 MR GNC]2.19.3"}, {"BuildTime", "2023-01-02 03:04:05"},
                           {"PlaneMark", "9: 9-9-9, 2009 - 9"}};
    // Read only: nothing visible changes.
    QVERIFY(rig.page.importFromJsonReport(file, false));
    QCOMPARE(rig.versionShown(), QString());
    // Type 1 comes from the file's "[R7 MR GNC]" tag, even though nothing is shown.
    QCOMPARE(rig.page.versionFirmwareType(), 1);

    // Applied while nothing was read from the controller: the file's texts
    // are shown and exported again, never taken as the station's version.
    QVERIFY(rig.page.importFromJsonReport(file, true));
    QCOMPARE(rig.versionShown(), QStringLiteral("[R7 MR GNC]2.19.3"));
    QCOMPARE(rig.buildShown(), QStringLiteral("2023-01-02 03:04:05"));
    QCOMPARE(versionOf(storedVersion()), QStringLiteral("23.2.3.4"));
    QCOMPARE(rig.announced.count(), 0);
    QVERIFY(!OvStratelInstance::instance()->planeMarkValid);
    QJsonObject out;
    rig.page.exportToJson(out);
    QCOMPARE(out.value("Version").toString(), QStringLiteral("[R7 MR GNC]2.19.3"));

    // The controller's version wins once read, and stays after a later
    // import (also through a language switch).
    rig.runBatch(true);
    QCOMPARE(rig.versionShown(), QStringLiteral("[HIL MR GNC]2.3.4"));
    QVERIFY(rig.page.importFromJsonReport(file, true));
    // A language switch redraws the texts from what the controller gave, not from the file.
    rig.page.retranslate();
    QCOMPARE(rig.versionShown(), QStringLiteral("[HIL MR GNC]2.3.4"));
    QCOMPARE(rig.buildShown(), QStringLiteral("2024-02-29 02:18:07"));
    QCOMPARE(versionOf(storedVersion()), QStringLiteral("23.2.3.4"));
    QCOMPARE(rig.page.versionFirmwareType(), 1);
}

void TestGNCVerInfoPage::importRules_data()
{
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("section");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("build"); // shown after an applied import
    const QString v = QStringLiteral("<Version>[R9 FW GNC]2.19.0</Version>");
    // XML needs the section, a non-empty Version and a BuildTime. JSON needs Version as a string
    // and allows BuildTime to be missing but not empty.
    QTest::newRow("XML") << false << "<GNCVerInfo>" + v + "<BuildTime>B</BuildTime></GNCVerInfo>"
                         << true << "B";
    QTest::newRow("XML without build time") << false << "<GNCVerInfo>" + v + "</GNCVerInfo>"
                                            << false << "";
    QTest::newRow("XML empty version")
        << false << "<GNCVerInfo><Version/><BuildTime>B</BuildTime></GNCVerInfo>" << false << "";
    QTest::newRow("XML without section") << false << v << false << "";
    QTest::newRow("JSON") << true << R"({"Version": "[R9 FW GNC]2.19.0", "BuildTime": "B"})" << true
                          << "B";
    QTest::newRow("JSON without build time") << true << R"({"Version": "[R9 FW GNC]2.19.0"})"
                                             << true << "";
    QTest::newRow("JSON empty build time")
        << true << R"({"Version": "[R9 FW GNC]2.19.0", "BuildTime": ""})" << false << "";
    QTest::newRow("JSON version a number") << true << R"({"Version": 2, "BuildTime": "B"})" << false
                                           << "";
}

void TestGNCVerInfoPage::importRules()
{
    QFETCH(bool, json);
    QFETCH(QString, section);
    QFETCH(bool, result);
    QFETCH(QString, build);
    Rig rig(2);
    const QDomDocument doc = xmlWith(section);
    // JSON rows parse the section text as an object; XML rows pass the Information root built by
    // xmlWith.
    const bool read = json ? rig.page.importFromJsonReport(
                                 QJsonDocument::fromJson(section.toUtf8()).object(), true)
                           : rig.page.importFromXmlReport(doc.documentElement(), true);
    QCOMPARE(read, result);
    // A failed import changes nothing visible; a successful one shows the file's version.
    QCOMPARE(rig.versionShown(), result ? QStringLiteral("[R9 FW GNC]2.19.0") : QString());
    QCOMPARE(rig.buildShown(), build);
}

void TestGNCVerInfoPage::fileButtons()
{
    Rig rig(1);
    QSignalSpy exported(&rig.page, &GNCVerInfoPageForm::exportAllPara2File);
    QSignalSpy imported(&rig.page, &GNCVerInfoPageForm::improtAllParaFromFile);
    rig.click("btn_ExportAllPara");
    rig.click("btn_ImportAllPara");
    QCOMPARE(exported.count(), 1);
    QCOMPARE(imported.count(), 1);
    // The import signal's argument is true when it comes from this button.
    QCOMPARE(imported.at(0).at(0).toBool(), true);

    // The flag switches both file buttons together.
    rig.page.setFileActionsEnabled(false);
    QVERIFY(!rig.w<QPushButton>("btn_ExportAllPara")->isEnabled());
    QVERIFY(!rig.w<QPushButton>("btn_ImportAllPara")->isEnabled());
    rig.page.setFileActionsEnabled(true);
    QVERIFY(rig.w<QPushButton>("btn_ImportAllPara")->isEnabled());

    OvStratelInstance::instance()->importSerialParam = false;
    // Each click flips the shared import flag; two clicks restore the starting value.
    rig.click("chkImportSerialParam");
    QVERIFY(OvStratelInstance::instance()->importSerialParam);
    rig.click("chkImportSerialParam");
    QVERIFY(!OvStratelInstance::instance()->importSerialParam);
}

QTEST_MAIN(TestGNCVerInfoPage)
#include "test_gncverinfopage.moc"
