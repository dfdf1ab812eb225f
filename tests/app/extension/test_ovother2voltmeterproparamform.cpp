// The voltage protection page against the in-process controller, on every
// vehicle type: its four channel items and their requests, the reply log
// lines, editors in volts and whole seconds, uploads refused before a read,
// its limits and its channels through both file forms.

#include "apptestsupport.h"
#include "ovother2voltmeterproparamform.h"
#include "pagerig.h"
#include "pagetestsupport.h"

#include "krbytes.h"

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtTest/QtTest>

namespace {

using namespace apptest;
using Page = OvOther2VoltmeterProParamForm;

struct Rig : PageRig<Page>
{
    explicit Rig(int vehicle, quint32 seed = 1) : PageRig(vehicle, 0, seed, QStringLiteral("Volt")) {}
};

// A channel's record: three voltages, then three delays in ms.
QByteArray channel(float v1, float v2, float v3, int d1, int d2, int d3)
{
    QByteArray b(18, '\0');
    uchar *p = reinterpret_cast<uchar *>(b.data());
    KrBytes::putF32(p, v1);
    KrBytes::putF32(p + 4, v2);
    KrBytes::putF32(p + 8, v3);
    KrBytes::putU16(p + 12, quint16(d1));
    KrBytes::putU16(p + 14, quint16(d2));
    KrBytes::putU16(p + 16, quint16(d3));
    return b;
}

} // namespace

class TestVoltmeterProtectPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void channelsPerVehicle_data();
    void channelsPerVehicle();
    void uploadBeforeReadRefused_data();
    void uploadBeforeReadRefused();
    void limits_data();
    void limits();
    void files_data();
    void files();

private:
    SuiteFixture m_suite;
};

void TestVoltmeterProtectPage::initTestCase()
{
    QVERIFY(m_suite.start());
}

void TestVoltmeterProtectPage::channelsPerVehicle_data()
{
    addVehicleRows();
}

// Four items, one per channel; only replies are logged, the download lines
// naming the channel by its index; a channel shows volts and whole seconds
// and sends back what it shows.
void TestVoltmeterProtectPage::channelsPerVehicle()
{
    QFETCH(int, vehicle);
    Rig rig(vehicle);
    QCOMPARE(rig.page.blockCount(true), 4);
    QCOMPARE(rig.page.blockCount(false), 4);

    LogTap batchLog;
    rig.runBatch(true);
    QCOMPARE(rig.link.sent.size(), 4);
    for (int ch = 0; ch < 4; ++ch)
        QCOMPARE(rig.link.sent.at(ch), downloadRequest(rig.link.protocol(), 0x0F20 + ch, vehicle));
    QCOMPARE(rig.tasks.done, QVector<QString>(4, QStringLiteral("Volt: MsgVoltmeterProtect")).toList());
    QCOMPARE(batchLog.lines(), QStringList({"Successful to download Voltmeter protection [0] parameter[Batch]",
                                            "Successful to download Voltmeter protection [1] parameter[Batch]",
                                            "Successful to download Voltmeter protection [2] parameter[Batch]",
                                            "Successful to download Voltmeter protection [3] parameter[Batch]"}));

    // Channel 3: 12.5, 11 and 10.25 V after 3000, 1500 and 0 ms.
    QVERIFY(rig.link.sim.setBlock(0x0F22, channel(12.5f, 11.0f, 10.25f, 3000, 1500, 0)));
    LogTap log;
    rig.click("btnVpCh3Download");
    rig.link.pump();
    QCOMPARE(rig.w<QDoubleSpinBox>("dsbVpCh3V1Value")->value(), 12.5);
    QCOMPARE(rig.w<QDoubleSpinBox>("dsbVpCh3V3Value")->value(), 10.25);
    QCOMPARE(rig.w<QSpinBox>("sbVpCh3Td1Value")->value(), 3);
    QCOMPARE(rig.w<QSpinBox>("sbVpCh3Td3Value")->value(), 0);
    // Level 3 set to 2 s goes up as 2000 ms, 1500 ms of level 2 unchanged.
    rig.w<QSpinBox>("sbVpCh3Td3Value")->setValue(2);
    rig.click("btnVpCh3Upload");
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.link.sim.block(0x0F22), channel(12.5f, 11.0f, 10.25f, 3000, 1500, 2000));

    // A reply one byte short fails channel 1; a refused upload restores it.
    rig.link.sim.setReplyFault(0xFD, SimController::ReplyFault::wrongLength(-1));
    rig.click("btnVpCh1Download");
    rig.link.pump();
    rig.link.sim.setReplyFault(0xFD, SimController::ReplyFault());
    rig.link.sim.setUploadStatus(3);
    DialogRecorder boxes;
    const double kept = rig.w<QDoubleSpinBox>("dsbVpCh3V2Value")->value();
    rig.w<QDoubleSpinBox>("dsbVpCh3V2Value")->setValue(kept - 1);
    rig.click("btnVpCh3Upload");
    rig.link.pump();
    QCOMPARE(rig.w<QDoubleSpinBox>("dsbVpCh3V2Value")->value(), kept);
    QCOMPARE(boxes.boxes.size(), 1);
    QVERIFY(boxes.boxes.first().text.startsWith("MsgUploadingVoltmeterProtectFailed"));
    QCOMPARE(log.lines(), QStringList({"Successful to download Voltmeter protection [2] parameter[Manual]",
                                       "Successful to upload Voltmeter protection parameter [Manual]",
                                       "Failed to download Voltmeter protection [0] parameter[Manual]",
                                       "Failed to upload Voltmeter protection parameter [Manual]"}));
}

void TestVoltmeterProtectPage::uploadBeforeReadRefused_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<bool>("batch");
    for (int vehicle : {1, 2, 3}) {
        const char *name[] = {"", "MR", "FW", "QP"};
        QTest::newRow(qPrintable(QStringLiteral("%1 manual").arg(name[vehicle]))) << vehicle << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 batch").arg(name[vehicle]))) << vehicle << true;
    }
}

// A channel never read is not written blind (its zeros would reach the
// controller): a box by hand; in a batch the item is passed over and named,
// and the batch goes on; nothing sent.
void TestVoltmeterProtectPage::uploadBeforeReadRefused()
{
    QFETCH(int, vehicle);
    QFETCH(bool, batch);
    Rig rig(vehicle);
    const QByteArray before = rig.link.sim.block(0x0F21);
    DialogRecorder boxes;
    if (batch) {
        rig.page.setBatchMode(DownUpTaskItem::UploadAll);
        rig.page.execute(false, 1);
        QVERIFY(rig.tasks.failed.isEmpty());
        QCOMPARE(rig.tasks.done, QStringList({"Volt: MsgVoltmeterProtect"}));
        QCOMPARE(rig.page.passedOverInBatch().size(), 1);
        QVERIFY(rig.page.passedOverInBatch().first().startsWith(QLatin1String("Volt: MsgVoltmeterProtect")));
        QVERIFY(boxes.boxes.isEmpty());
    } else {
        rig.click("btnVpCh2Upload");
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().text, QStringLiteral("MsgMustSyncDataFirst"));
    }
    QCOMPARE(rig.link.pump(), 0);
    QCOMPARE(rig.link.sim.block(0x0F21), before);
}

void TestVoltmeterProtectPage::limits_data()
{
    QTest::addColumn<QByteArray>("limitsFile"); // empty: none
    QTest::addColumn<QString>("voltRange");
    QTest::addColumn<int>("voltDecimals");
    QTest::addColumn<QString>("delayRange");
    QTest::newRow("no limits file") << QByteArray() << "-1~105" << 1 << "0~50";
    QTest::newRow("no section of the page") << QByteArray("<config><Other/></config>") << "-1~105" << 1
                                            << "0~50";
    // 100 s do not fit a u16 of milliseconds: the editor stops at 65 s.
    QTest::newRow("delay past the field")
        << QByteArray("<config><Other2VoltmeterProForm><Chan1>"
                      "<Volt1 MAX=\"60\" MIN=\"10\" Precision=\"2\" SingleStep=\"0.5\"/>"
                      "<Delay1 MAX=\"100\" MIN=\"0\" SingleStep=\"1\"/>"
                      "</Chan1></Other2VoltmeterProForm></config>")
        << "10~60" << 2 << "0~65";
}

void TestVoltmeterProtectPage::limits()
{
    QFETCH(QByteArray, limitsFile);
    QFETCH(QString, voltRange);
    QFETCH(int, voltDecimals);
    QFETCH(QString, delayRange);
    TempWorkDir work;
    if (!limitsFile.isEmpty())
        QVERIFY(writeFile(work.path() + "/gncctrlparaformconfig.xml", limitsFile));
    Rig rig(2);
    QCOMPARE(rig.w<QLabel>("labVpCh1V1Range")->text(), voltRange);
    QCOMPARE(rig.w<QDoubleSpinBox>("dsbVpCh1V1Value")->decimals(), voltDecimals);
    QCOMPARE(rig.w<QLabel>("labVpCh1Td1Range")->text(), delayRange);
    QCOMPARE(rig.w<QSpinBox>("sbVpCh1Td1Value")->maximum(), delayRange.section('~', 1).toInt());
    // The other channels keep the page's own limits.
    QCOMPARE(rig.w<QLabel>("labVpCh4Td1Range")->text(), QStringLiteral("0~50"));
}

void TestVoltmeterProtectPage::files_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<bool>("json");
    for (bool json : {false, true}) {
        const QString form = json ? QStringLiteral("JSON") : QStringLiteral("XML");
        QTest::newRow(qPrintable("MR " + form)) << 1 << json;
        QTest::newRow(qPrintable("FW " + form)) << 2 << json;
        QTest::newRow(qPrintable("QP " + form)) << 3 << json;
    }
}

// The four channels written (XML counting from 0, JSON from 1, delays in
// ms) and read back exactly; a file lacking channel 2 says so by number and
// restores the other three.
void TestVoltmeterProtectPage::files()
{
    QFETCH(int, vehicle);
    QFETCH(bool, json);
    Rig source(vehicle);
    QVERIFY(source.link.sim.setBlock(0x0F21, channel(25.3f, 0.1f, -0.5f, 65535, 300, 0)));
    source.runBatch(true);

    PageFile file(QStringLiteral("Parameter"));
    QVERIFY(file.write(source.page, json));
    const QString second = json ? "VoltmeterProtect_2" : "VoltmeterProtect_1";
    if (json) {
        QCOMPARE(file.root.keys(), QStringList({"VoltmeterProtect_1", "VoltmeterProtect_2",
                                                "VoltmeterProtect_3", "VoltmeterProtect_4"}));
        QCOMPARE(file.root.value(second).toObject().value("Delay_1").toString(), QStringLiteral("65535"));
        QCOMPARE(file.root.value(second).toObject().value("VerNo").toInt(), 1);
    } else {
        QStringList keys;
        for (QDomElement e = file.element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            keys << e.tagName();
        QCOMPARE(keys, QStringList({"VoltmeterProtect_0", "VoltmeterProtect_1", "VoltmeterProtect_2",
                                    "VoltmeterProtect_3"}));
        QStringList fields;
        const QDomElement e = file.element.firstChildElement(second);
        for (QDomElement f = e.firstChildElement(); !f.isNull(); f = f.nextSiblingElement())
            fields << f.tagName() + "=" + f.text();
        QCOMPARE(fields, QStringList({"Volt_1=25.3", "Delay_1=65535", "Volt_2=0.1", "Delay_2=300",
                                      "Volt_3=-0.5", "Delay_3=0"}));
    }

    Rig target(vehicle, 7);
    target.page.clearSyncState();
    QVERIFY(json ? target.page.importFromJsonReport(file.root, true)
                 : target.page.importFromXmlReport(file.element, true));
    QCOMPARE(target.page.errorText, QString());
    for (int ch = 0; ch < 4; ++ch)
        QCOMPARE(target.page.unit(ch).kept, source.page.unit(ch).kept);

    // Without channel 2.
    if (json)
        file.root.remove(second);
    else
        file.element.removeChild(file.element.firstChildElement(second));
    Rig third(vehicle, 9);
    third.page.clearSyncState();
    QVERIFY(!(json ? third.page.importFromJsonReport(file.root, true)
                   : third.page.importFromXmlReport(file.element, true)));
    third.page.highlightUnsyncedGroups();
    QCOMPARE(third.page.errorText, QStringLiteral("    MsgVoltmeterProtect 2\n"));
    for (int ch = 0; ch < 4; ++ch) {
        QCOMPARE(third.page.unit(ch).hasData, ch != 1);
        const QColor expected = ch != 1 ? KrPrivateWidget::syncedColor() : KrPrivateWidget::unsyncedColor();
        QCOMPARE(groupColor(third.w<QGroupBox>(qPrintable(QStringLiteral("gpbChan%1").arg(ch + 1)))), expected);
    }
}

QTEST_MAIN(TestVoltmeterProtectPage)
#include "test_ovother2voltmeterproparamform.moc"
