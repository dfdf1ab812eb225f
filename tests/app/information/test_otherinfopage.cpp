// The information tab: its two pages and icons, its download-only batch of
// the version page's items, the "GNCVerInfo" section it carries in the
// whole-set files and the vehicle type it reads from them, and the signals
// it relays to the main window.

#include "apptestsupport.h"
#include "batchdriver.h"
#include "fakelink.h"
#include "gncverinfopageform.h"
#include "otherinfopageform.h"
#include "ovcanroutesettingform.h"
#include "pagetestsupport.h"

#include "ovlogger.h"
#include "ovstratelinstance.h"

#include <QtCore/QJsonDocument>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

#include <memory>

namespace {

using namespace apptest;

struct Tab
{
    // Members initialize in declaration order, so link exists before info takes the address of its
    // looper, and info exists before driver is built on it; reordering the fields would hand in
    // unconstructed objects.
    explicit Tab(int vehicle = 1) : link(vehicle), info(nullptr, &link.looper)
    {
        // Sub-page titles are built from this title, so the checks below expect strings such as
        // "Info: MsgSubPageGNCVerInfo".
        info.setTitle(QStringLiteral("Info"));
        // Batches started through driver reach the tab only because of this registration.
        info.setTaskHandler(&driver);
    }
    // Dereferences versionPage() without a check; the tests rely on the tab always building the
    // page.
    GNCVerInfoPageForm &version() { return *info.versionPage(); }

    FakeLink link;
    OtherInfoPageForm info;
    BatchDriver driver{&info};
};

// Returns the icon path stored under IconPathRole, or an empty string when the item carries none.
QString iconOf(QListWidgetItem *item)
{
    return item->data(OvPageContainer::IconPathRole).toString();
}

// The result of setContent is ignored; malformed XML yields a null element. The caller owns doc,
// which lets one document be parsed again later.
QDomElement informationOf(QDomDocument &doc, const QString &xml)
{
    doc.setContent(xml);
    return doc.documentElement();
}

} // namespace

class TestOtherInfoPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void twoPagesForEveryVehicle_data();
    void twoPagesForEveryVehicle();
    void iconsFollowTheLanguage();
    void downloadOnlyBatch();
    void fileSection();
    void fileVehicleType_data();
    void fileVehicleType();
    void signalsReachTheMainWindow();

private:
    // Started once in initTestCase, before any test function runs.
    SuiteFixture m_suite;
};

void TestOtherInfoPage::initTestCase()
{
    QVERIFY(m_suite.start(kQuickTimeouts));
}

void TestOtherInfoPage::twoPagesForEveryVehicle_data()
{
    // Supplies the int column "vehicle" that the test below fetches.
    addVehicleRows();
}

void TestOtherInfoPage::twoPagesForEveryVehicle()
{
    QFETCH(int, vehicle);
    Tab tab(vehicle);
    QCOMPARE(tab.info.size(), QSize(904, 562));
    QCOMPARE(tab.info.objectName(), QStringLiteral("OtherInfoPageForm"));
    QListWidget *list = tab.info.findChild<QListWidget *>("listWidget_GuideII");
    QVERIFY(list && list == tab.info.listWidget());
    QCOMPARE(list->geometry(), QRect(0, 0, 80, 562));
    QVERIFY(tab.info.findChild<QWidget *>("horizontalLayoutWidget"));
    // The version page is row 0 and the CAN route page is row 1; with the default language both
    // icons end in "-cn.png".
    QCOMPARE(list->count(), 2);
    QVERIFY(iconOf(list->item(0)).endsWith("otherinfoconfig/gncverinfo-widget-icon-cn.png"));
    QVERIFY(iconOf(list->item(1)).endsWith("otherinfoconfig/canroute-widget-icon-cn.png"));
    // A non-null QIcon shows that the stored path names a loadable image, not just a matching
    // string.
    QVERIFY(!QIcon(iconOf(list->item(1))).isNull());
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(tab.info.pageStack()->currentWidget(), tab.info.versionPage());
    // Changing the list row is enough to switch the stacked page.
    list->setCurrentRow(1);
    QCOMPARE(tab.info.pageStack()->currentWidget(), tab.info.canRoutePage());

    QCOMPARE(tab.version().title, QStringLiteral("Info: MsgSubPageGNCVerInfo"));
    QCOMPARE(tab.info.canRoutePage()->title, QStringLiteral("Info: MsgSubPageCanRoute"));
}

void TestOtherInfoPage::iconsFollowTheLanguage()
{
    Tab tab;
    // Only the exact string "zh_CN" selects the Chinese icons; "zh_cn" and "fr" both expect
    // "-en.png", so the match is case-sensitive and anything else falls back to English.
    for (const char *language : {"zh_CN", "en_US", "zh_cn", "fr"}) {
        tab.info.language = QLatin1String(language);
        tab.info.retranslate();
        const QString suffix = QLatin1String(language) == QLatin1String("zh_CN")
                                   ? QStringLiteral("-cn.png") : QStringLiteral("-en.png");
        for (int i = 0; i < tab.info.listWidget()->count(); ++i)
            QVERIFY2(iconOf(tab.info.listWidget()->item(i)).endsWith(suffix), language);
    }
}

void TestOtherInfoPage::downloadOnlyBatch()
{
    Tab tab;
    // Both directions report two blocks, although the upload run at the end finds nothing to do.
    QCOMPARE(tab.info.blockCount(true), 2);
    QCOMPARE(tab.info.blockCount(false), 2);
    tab.info.setBatchMode(DownUpTaskItem::DownloadAll);
    // In DownloadAll mode execute refuses, and pump returning 0 shows that nothing was queued. The
    // mode is then set back to Manual before the driver runs.
    QVERIFY(!tab.info.execute(true, 2));
    QCOMPARE(tab.link.pump(), 0);
    tab.info.setBatchMode(DownUpTaskItem::Manual);

    // Each item is titled by the version page's task title; the batch reads
    // version and build time.
    QStringList titles;
    // blockTitle is read before any pumping for the first item, then after one frame for the
    // second, so titles records the order in which the items run.
    tab.driver.start(true);
    titles << tab.info.blockTitle;
    tab.link.pump(1);
    titles << tab.info.blockTitle;
    // Pump until the link reports no more traffic.
    while (tab.link.pump() > 0) {
    }
    QVERIFY(tab.driver.succeeded());
    QCOMPARE(tab.driver.done, (QStringList{"Info: MsgSubPageGNCVerInfo: MsgGNVVersion",
                                           "Info: MsgSubPageGNCVerInfo: MsgGNCBuildTime"}));
    QCOMPARE(titles, tab.driver.done);
    // Vehicle 1 gives the "MR" tag; fileSection uses vehicle 2 and expects "FW".
    QCOMPARE(tab.version().versionText(), QStringLiteral("[HIL MR GNC]2.3.4"));
    QCOMPARE(tab.version().buildTimeText(), QStringLiteral("2024-02-29 02:18:07"));

    // An upload batch has no item here.
    tab.driver.start(false);
    // An upload batch neither succeeds nor sends any frame.
    QVERIFY(!tab.driver.succeeded());
    QCOMPARE(tab.link.pump(), 0);
}

void TestOtherInfoPage::fileSection()
{
    Tab tab(2);
    QVERIFY(tab.driver.run(tab.link, true));
    // With the plane mark marked invalid, the export writes "--" in PlaneMark.
    OvStratelInstance::instance()->planeMarkValid = false;

    // XML: the container's element around the page's.
    QDomDocument doc;
    QDomElement information = doc.createElement("Information");
    doc.appendChild(information);
    QVERIFY(tab.info.exportToXml(information, doc));
    // The container writes its own GNCVerInfo element and the page nests another one inside it,
    // which is why two elements carry that tag.
    const QDomElement page = information.firstChildElement("GNCVerInfo").firstChildElement("GNCVerInfo");
    QCOMPARE(page.firstChildElement("Version").text(), QStringLiteral("[HIL FW GNC]2.3.4"));
    QCOMPARE(page.firstChildElement("BuildTime").text(), QStringLiteral("2024-02-29 02:18:07"));
    QCOMPARE(page.firstChildElement("PlaneMark").text(), QStringLiteral("--"));
    QCOMPARE(information.elementsByTagName("GNCVerInfo").size(), 2);

    // JSON: one object.
    QJsonObject json;
    QVERIFY(tab.info.exportToJson(json));
    QCOMPARE(json.keys(), QStringList{"GNCVerInfo"});
    QCOMPARE(json.value("GNCVerInfo").toObject().value("Version").toString(),
             QStringLiteral("[HIL FW GNC]2.3.4"));

    // Both read back on a station that has read nothing itself.
    for (bool asJson : {false, true}) {
        Tab other(2);
        // Serializing and parsing again gives the import a freshly parsed object rather than the
        // exporter's own.
        const QJsonObject copy = QJsonDocument::fromJson(QJsonDocument(json).toJson()).object();
        // The Tab is new, so the texts compared afterwards can only have come from the import.
        QVERIFY(asJson ? other.info.importFromJson(copy) : other.info.importFromXml(information));
        QCOMPARE(other.version().versionText(), QStringLiteral("[HIL FW GNC]2.3.4"));
        QCOMPARE(other.version().buildTimeText(), QStringLiteral("2024-02-29 02:18:07"));
    }
}

void TestOtherInfoPage::fileVehicleType_data()
{
    QTest::addColumn<QString>("version"); // empty: no "GNCVerInfo" at all
    QTest::addColumn<int>("type");
    QTest::newRow("multirotor") << "[R7 MR GNC]2.19.3" << 1;
    QTest::newRow("fixed wing") << "[YQ3 TZ FW GNC]2.19.3" << 2;
    QTest::newRow("quad-plane") << "[R86 QP GNC]2.19.3" << 3;
    // The bracket needs no prefix before the type tag: "[QP GNC]" still maps to 3.
    QTest::newRow("tag only") << "[QP GNC]1.2.3" << 3;
    QTest::newRow("no tag") << "[UNKNOWN GNC]2.0.0" << 0;
    QTest::newRow("no section") << "" << 0;
}

void TestOtherInfoPage::fileVehicleType()
{
    QFETCH(QString, version);
    QFETCH(int, type);
    Tab tab;
    // A file read before leaves nothing behind.
    QDomDocument before;
    // A fixed-wing file is loaded first, so the next load must clear type 2 instead of keeping it.
    QVERIFY(tab.info.loadVersionInfoFromXml(informationOf(
        before, "<Information><GNCVerInfo><GNCVerInfo><Version>[R9 FW GNC]1.0.0</Version>"
                "<BuildTime>x</BuildTime></GNCVerInfo></GNCVerInfo></Information>")));
    QCOMPARE(tab.info.fileFirmwareType(), 2);

    QDomDocument doc;
    const QString section = version.isEmpty()
        ? QString()
        : QStringLiteral("<GNCVerInfo><GNCVerInfo><Version>%1</Version><BuildTime>x</BuildTime>"
                         "</GNCVerInfo></GNCVerInfo>").arg(version);
    const QDomElement xml = informationOf(doc, "<Information>" + section + "</Information>");
    // Without the section the load returns false and the type drops to 0, as the "no section" row
    // expects.
    QCOMPARE(tab.info.loadVersionInfoFromXml(xml), !version.isEmpty());
    QCOMPARE(tab.info.fileFirmwareType(), type);
    QCOMPARE(tab.info.importFromXml(xml), !version.isEmpty());

    QJsonObject json;
    if (!version.isEmpty())
        json.insert("GNCVerInfo", QJsonObject{{"Version", version}});
    // Re-parsing before from its own text restores type 2 ahead of the JSON case.
    QVERIFY(tab.info.loadVersionInfoFromXml(informationOf(before, before.toString())));
    QCOMPARE(tab.info.loadVersionInfoFromJson(json), !version.isEmpty());
    QCOMPARE(tab.info.fileFirmwareType(), type);
    // Only the applied import shows the file's text.
    QCOMPARE(tab.version().versionText(), version.isEmpty() ? QString() : version);
}

void TestOtherInfoPage::signalsReachTheMainWindow()
{
    Tab tab;
    QSignalSpy version(&tab.info, &OtherInfoPageForm::sigSynGNCFirmwareVerType);
    QSignalSpy mark(&tab.info, &OtherInfoPageForm::sigReadPlaneMark);
    QSignalSpy exported(&tab.info, &OtherInfoPageForm::exportAllPara);
    QSignalSpy imported(&tab.info, &OtherInfoPageForm::importAllPara);
    // Both requests only queue traffic; each signal fires once the link is drained.
    tab.info.onGetVersionType();
    tab.info.onGetPlaneMark();
    while (tab.link.pump() > 0) {
    }
    QCOMPARE(version.count(), 1);
    QCOMPARE(mark.count(), 1);
    // Clicks on the version page's buttons are relayed as the tab's exportAllPara and
    // importAllPara signals.
    tab.version().findChild<QPushButton *>("btn_ExportAllPara")->click();
    tab.version().findChild<QPushButton *>("btn_ImportAllPara")->click();
    QCOMPARE(exported.count(), 1);
    QCOMPARE(imported.count(), 1);
    // Turning file actions off disables the version page's import button.
    tab.info.setFileActionsEnabled(false);
    QVERIFY(!tab.version().findChild<QPushButton *>("btn_ImportAllPara")->isEnabled());
}

QTEST_MAIN(TestOtherInfoPage)
#include "test_otherinfopage.moc"
