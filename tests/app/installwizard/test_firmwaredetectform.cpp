// The installation wizard's firmware step against the simulated controller
// in-process: the version read (a reply, a status in its place, silence) on
// every model family, the restore behind four quick clicks and a question,
// the verdict of a loaded update list, the version section of a whole-set
// file as the version page writes it, and the import button.

#include "apptestsupport.h"
#include "clickseriescheck.h"
#include "firmwaredetectform.h"
#include "gncverinfopageform.h"
#include "pagerig.h"
#include "pagetestsupport.h"

#include "ovfirmremfileinfo.h"
#include "ovlogger.h"
#include "ovparamwalk.h"
#include "ovstratelinstance.h"
#include "ovtwinklelabel.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

namespace {

using namespace apptest;
using Ctl = SimController;

struct Rig : PageRig<FirmwareDetectForm>
{
    explicit Rig(int vehicle = 1, int deviceCode = 0) : PageRig(vehicle, deviceCode) {}

    QString shown(const char *edit) const { return w<QLineEdit>(edit)->text(); }
    QString tip() const { return w<QLabel>("label_UpgradeTip")->text(); }
    // Asks the controller (the simulator: firmware 2.3.4) for its version.
    void checkFirmware()
    {
        click("BtnCheckFirmware");
        link.pump();
        QTRY_VERIFY(!page.walkRunning()); // answered, or past the time-out
    }
};

// Restore defaults: four quick clicks, a question, then the command.
const ClickSeriesAction kRestore{"BtnRestoreCtrlPara", "MsgQuestion",
                                 "MsgConfirmRestoreAllParameterGNC", 0xD1,
                                 {"Restore all control parameters on your GNC",
                                  "Successful to restore all control parameter on your GNC"},
                                 "label_RestoreCtrlParaRxDataIcon"};

// The update list as the reminder loads it from the published file.
void loadUpdateList(const QString &items)
{
    QDomDocument doc;
    QVERIFY(doc.setContent(QStringLiteral("<FW><TimeStamp>1</TimeStamp>%1</FW>").arg(items)));
    OvStratelInstance::instance()->firmRemFileInfo.readElement(doc.documentElement());
}

QString item(int type, const QString &version, int level)
{
    return QStringLiteral("<item type=\"%1\"><version>%2</version><date>2026-11-02</date>"
                          "<level>%3</level><content><en_US><li>Faster GPS fix</li>"
                          "<li>Quieter motors</li></en_US></content></item>")
        .arg(type)
        .arg(version)
        .arg(level);
}

} // namespace

class TestFirmwareDetectForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void versionRead_data();
    void versionRead();
    void restoreClicks_data();
    void restoreClicks();
    void restoreFailure();
    void updateList_data();
    void updateList();
    void fileVersion_data();
    void fileVersion();
    void fileVersionAsTheStationWritesIt();
    void controllerVersionWinsOverTheFiles();
    void importMode();

private:
    SuiteFixture m_suite;
};

void TestFirmwareDetectForm::initTestCase()
{
    QVERIFY(m_suite.start(kQuickTimeouts));
}

void TestFirmwareDetectForm::init()
{
    setDevice(0xFF, 0, 0, 0);
}

void TestFirmwareDetectForm::cleanup()
{
    OvStratelInstance::instance()->firmRemFileInfo.clear();
}

void TestFirmwareDetectForm::versionRead_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("deviceCode");
    QTest::addColumn<int>("fault"); // 0 none, 1 status only, 2 silence
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("vehicleType");

    QTest::newRow("YQ3 multirotor") << 1 << 6 << 0 << "[YQ3 MR GNC]2.3.4" << 1;
    QTest::newRow("R7 multirotor") << 1 << 9 << 0 << "[R7 MR GNC]2.3.4" << 1;
    QTest::newRow("YQ3 fixed wing") << 2 << 7 << 0 << "[YQ3 FW GNC]2.3.4" << 2;
    QTest::newRow("YQ3 TZ fixed wing") << 2 << 15 << 0 << "[YQ3 TZ FW GNC]2.3.4" << 2;
    QTest::newRow("YQ quad-plane") << 3 << 8 << 0 << "[YQ QP GNC]2.3.4" << 3;
    QTest::newRow("R7 quad-plane") << 3 << 11 << 0 << "[R7 QP GNC]2.3.4" << 3;
    QTest::newRow("unknown board") << 2 << 99 << 0 << "[UNKNOWN GNC]2.3.4" << 0;
    QTest::newRow("status only") << 1 << 6 << 1 << "" << 0;
    QTest::newRow("status 0 only") << 3 << 8 << 3 << "" << 0;
    QTest::newRow("silence") << 2 << 7 << 2 << "" << 0;
}

// A version is shown and checks the step; a status in its place or no
// reply is a failure that stores nothing, so the step stays undone.
void TestFirmwareDetectForm::versionRead()
{
    QFETCH(int, vehicle);
    QFETCH(int, deviceCode);
    QFETCH(int, fault);
    QFETCH(QString, shown);
    QFETCH(int, vehicleType);
    Rig rig(vehicle, deviceCode);
    if (fault == 1 || fault == 3)
        rig.link.sim.setReplyFault(0xE2, Ctl::ReplyFault::statusOnly(fault == 1 ? 1 : 0));
    rig.link.sim.setSilent(fault == 2);
    rig.checkFirmware();

    const bool ok = fault == 0;
    QCOMPARE(rig.link.sentOf(0xE2), 1);
    QCOMPARE(rig.shown("lineEdit_CurFirmwareVer"), shown);
    QCOMPARE(rig.page.firmwareChecked(), ok);
    QCOMPARE(rig.page.vehicleTypeFromVersionText(), vehicleType);
    QCOMPARE(rig.lamp("label_CheckFirmwareRxDataIcon"), ok ? QColor(Qt::green) : QColor(Qt::red));
    // With nothing in the update list the board is not one the list knows.
    QCOMPARE(rig.tip(), ok ? QStringLiteral("MsgCurGNCNotCommonManualConfirm") : QString());
    QCOMPARE(rig.shown("lineEdit_NewFirmwareVer"), QString());
    // The process state keeps what the start-up detection found.
    QCOMPARE(OvStratelInstance::instance()->firmwareVersion().deviceCode,
             uchar(deviceCode ? deviceCode : 0xFF));

    // Once the controller answers, a second try checks the step.
    if (ok)
        return;
    rig.link.sim.setReplyFault(0xE2, Ctl::ReplyFault());
    rig.link.sim.setSilent(false);
    rig.checkFirmware();
    QVERIFY(rig.page.firmwareChecked());
    QCOMPARE(rig.lamp("label_CheckFirmwareRxDataIcon"), QColor(Qt::green));
}

void TestFirmwareDetectForm::restoreClicks_data()
{
    addClickSeriesRows();
}

void TestFirmwareDetectForm::restoreClicks()
{
    Rig rig(2);
    checkClickSeriesRow(rig, kRestore);
}

// A refused restore and a lost reply each end in a red lamp, a line and a box.
void TestFirmwareDetectForm::restoreFailure()
{
    for (const bool silent : {false, true}) {
        DialogRecorder boxes{QMessageBox::Yes};
        Rig rig(3);
        rig.link.sim.setReplyFault(0xD1, Ctl::ReplyFault::statusOnly(3));
        rig.link.sim.setSilent(silent);
        LogTap log;
        rig.clickSeries("BtnRestoreCtrlPara", {0, 100, 200, 300});
        rig.link.pump();
        QTRY_COMPARE(boxes.boxes.size(), 2);
        QCOMPARE(boxes.boxes.last().text, QStringLiteral("MsgRestoreCtrlParaFailed"));
        QCOMPARE(log.lines().last(),
                 silent ? QStringLiteral("Time out to restore all control parameter on your GNC")
                        : QStringLiteral("Failed to restore all control parameter on your GNC"));
        QCOMPARE(rig.lamp("label_RestoreCtrlParaRxDataIcon"), QColor(Qt::red));
    }
}

void TestFirmwareDetectForm::updateList_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("newest");
    QTest::addColumn<QString>("tip");

    const QString outdated = QStringLiteral("MsgCurFirmwareNotNewestNeedUpgradeWithTool");
    const QString latest = QStringLiteral("MsgGNCIsLatestNoUpgrade");
    // The simulated board: device code 7, firmware 2.3.4.
    QTest::newRow("newer patch published") << item(7, "2.3.5", 5) << 2 << "2.3.5" << outdated;
    QTest::newRow("newer minor published") << item(7, "2.4.0", 5) << 2 << "2.4.0" << outdated;
    QTest::newRow("same version") << item(7, "2.3.4", 5) << 1 << "2.3.4" << latest;
    QTest::newRow("older published") << item(7, "2.2.9", 5) << 1 << "2.2.9" << latest;
    QTest::newRow("level 1 outdates every version") << item(7, "2.2.9", 1) << 2 << "2.2.9"
                                                    << outdated;
    QTest::newRow("first entry of the code wins")
        << item(7, "2.3.4", 5) + item(7, "9.0.0", 5) << 1 << "2.3.4" << latest;
    QTest::newRow("only other boards listed") << item(10, "9.0.0", 5) + item(8, "9.0.0", 5) << 3
                                              << "" << "MsgCurGNCNotCommonManualConfirm";
}

// The controller's version against a loaded update list.
void TestFirmwareDetectForm::updateList()
{
    QFETCH(QString, items);
    QFETCH(int, state);
    QFETCH(QString, newest);
    QFETCH(QString, tip);
    loadUpdateList(items);
    Rig rig(2, 7);
    QCOMPARE(rig.page.firmwareState(), int(FirmwareDetectForm::Unknown));
    QCOMPARE(rig.tip(), QString());
    rig.checkFirmware();
    QCOMPARE(rig.page.firmwareState(), state);
    QCOMPARE(rig.shown("lineEdit_NewFirmwareVer"), newest);
    QCOMPARE(rig.tip(), tip);
    // What the newer firmware brings is at hand for an outdated board only.
    QCOMPARE(rig.w<QLabel>("label_UpgradeTip")->toolTip(),
             state == FirmwareDetectForm::Outdated ? QStringLiteral("Faster GPS fix\r\nQuieter motors")
                                                   : QString());
    // A language switch keeps the verdict.
    rig.page.retranslate();
    QCOMPARE(rig.tip(), tip);
}

void TestFirmwareDetectForm::fileVersion_data()
{
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("section"); // the wizard hands over the outer one
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("vehicleType");

    const QString v = QStringLiteral("<Version>[R7 QP GNC]2.19.0</Version>");
    QTest::newRow("XML") << false << "<GNCVerInfo><GNCVerInfo>" + v + "</GNCVerInfo></GNCVerInfo>"
                         << true << 3;
    QTest::newRow("XML without the inner section") << false << "<GNCVerInfo>" + v + "</GNCVerInfo>"
                                                   << false << 0;
    QTest::newRow("XML empty version")
        << false << "<GNCVerInfo><GNCVerInfo><Version/></GNCVerInfo></GNCVerInfo>" << false << 0;
    QTest::newRow("XML without vehicle tag")
        << false << "<GNCVerInfo><GNCVerInfo><Version>2.19.0</Version></GNCVerInfo></GNCVerInfo>"
        << true << 0;
    QTest::newRow("JSON") << true << R"({"Version": "[R7 MR GNC]2.19.0", "BuildTime": "B"})" << true
                          << 1;
    QTest::newRow("JSON nested once more") << true << R"({"GNCVerInfo": {"Version": "[R7 MR GNC]2.19.0"}})"
                                           << false << 0;
    QTest::newRow("JSON empty version") << true << R"({"Version": ""})" << false << 0;
    QTest::newRow("JSON version a number") << true << R"({"Version": 2})" << false << 0;
}

// The version section of a whole-set file: read only, it only tells the
// vehicle type; applied, it checks the step and is shown while the
// controller's version is unknown. A failed import forgets the last text.
void TestFirmwareDetectForm::fileVersion()
{
    QFETCH(bool, json);
    QFETCH(QString, section);
    QFETCH(bool, result);
    QFETCH(int, vehicleType);
    QDomDocument doc;
    if (!json)
        QVERIFY(doc.setContent(section));
    const QJsonObject object = QJsonDocument::fromJson(section.toUtf8()).object();
    const auto import = [&](FirmwareDetectForm &page, bool apply) {
        return json ? page.importFromJsonReport(object, apply)
                    : page.importFromXmlReport(doc.documentElement(), apply);
    };

    Rig rig(1);
    QVERIFY(rig.page.importFromJsonReport(QJsonObject{{"Version", "[YQ QP GNC]1.0.0"}}, false));
    QCOMPARE(rig.page.vehicleTypeFromVersionText(), 3);

    QCOMPARE(import(rig.page, false), result);
    QCOMPARE(rig.page.vehicleTypeFromVersionText(), vehicleType);
    QVERIFY(!rig.page.firmwareChecked());
    QCOMPARE(rig.shown("lineEdit_CurFirmwareVer"), QString());
    QCOMPARE(rig.page.errorText.isEmpty(), result);

    QCOMPARE(import(rig.page, true), result);
    QCOMPARE(rig.page.firmwareChecked(), result);
    QCOMPARE(rig.page.vehicleTypeFromVersionText(), vehicleType);
    QCOMPARE(rig.shown("lineEdit_CurFirmwareVer"), result ? rig.page.versionText() : QString());
    // The controller's verdict is not the file's to give.
    QCOMPARE(rig.tip(), QString());
}

// The section as the version page of the main window writes it, read back
// into the step in both forms.
void TestFirmwareDetectForm::fileVersionAsTheStationWritesIt()
{
    PageRig<GNCVerInfoPageForm> info(3, 11);
    info.page.requestVersion();
    info.link.pump();
    QCOMPARE(info.page.versionText(), QStringLiteral("[R7 QP GNC]2.3.4"));
    QDomDocument doc;
    QDomElement outer = doc.createElement("GNCVerInfo"); // the information section's
    doc.appendChild(outer);
    QVERIFY(info.page.exportToXml(outer, doc));
    QJsonObject json;
    QVERIFY(info.page.exportToJson(json));

    for (const bool inJson : {false, true}) {
        Rig rig(3);
        QVERIFY(inJson ? rig.page.importFromJsonReport(json, true)
                       : rig.page.importFromXmlReport(outer, true));
        QVERIFY(rig.page.firmwareChecked());
        QCOMPARE(rig.page.vehicleTypeFromVersionText(), 3);
        QCOMPARE(rig.shown("lineEdit_CurFirmwareVer"), QStringLiteral("[R7 QP GNC]2.3.4"));
    }
}

// The shown version is the controller's once read; a file's version still
// decides the vehicle-type test after it.
void TestFirmwareDetectForm::controllerVersionWinsOverTheFiles()
{
    Rig rig(1, 6);
    const QJsonObject file{{"Version", "[R7 FW GNC]2.19.0"}};
    QVERIFY(rig.page.importFromJsonReport(file, true));
    QCOMPARE(rig.shown("lineEdit_CurFirmwareVer"), QStringLiteral("[R7 FW GNC]2.19.0"));
    rig.checkFirmware();
    QCOMPARE(rig.shown("lineEdit_CurFirmwareVer"), QStringLiteral("[YQ3 MR GNC]2.3.4"));
    QCOMPARE(rig.page.vehicleTypeFromVersionText(), 1);
    QVERIFY(rig.page.importFromJsonReport(file, true));
    rig.page.retranslate();
    QCOMPARE(rig.shown("lineEdit_CurFirmwareVer"), QStringLiteral("[YQ3 MR GNC]2.3.4"));
    QCOMPARE(rig.page.vehicleTypeFromVersionText(), 2);
    QCOMPARE(rig.tip(), QStringLiteral("MsgCurGNCNotCommonManualConfirm"));
}

// A multirotor has no actuator assignment: its import always takes all; the
// others choose. The file the main window imported is shown.
void TestFirmwareDetectForm::importMode()
{
    for (const int vehicle : {1, 2, 3}) {
        Rig rig(vehicle);
        QSignalSpy asked(&rig.page, &FirmwareDetectForm::importAllParaFromFile);
        auto *all = rig.w<QRadioButton>("RBtnAllPara");
        auto *without = rig.w<QRadioButton>("RBtnParaWithoutCtrl");
        QVERIFY(all->isChecked());
        QCOMPARE(all->isEnabled(), vehicle != 1);
        QCOMPARE(without->isVisibleTo(&rig.page), vehicle != 1);
        rig.click("BtnImportCtrlPara");
        if (vehicle != 1) {
            without->click();
            rig.click("BtnImportCtrlPara");
        }
        QCOMPARE(asked.count(), vehicle == 1 ? 1 : 2);
        QCOMPARE(asked.first().at(0).toBool(), true);
        if (vehicle != 1)
            QCOMPARE(asked.last().at(0).toBool(), false);

        QString path = QStringLiteral("/tmp/params/R7.json");
        rig.page.onShowLocalFileName(path);
        QCOMPARE(rig.shown("lineEdit_CtrlParaFilePath"), path);
    }
}

QTEST_MAIN(TestFirmwareDetectForm)
#include "test_firmwaredetectform.moc"
