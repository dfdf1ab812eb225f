// The task servo page against the simulated controller in-process: the
// output set per hardware family, one output at a time in the editors,
// download, edit, upload, refusal, batch items, editor limits, XML and JSON
// files and their import reports.

#include "pagetestsupport.h"
#include "apptestsupport.h"
#include "ovtaskservosform.h"
#include "pagerig.h"

#include "ovlogger.h"
#include "ovstratelinstance.h"
#include "ovtwinklelabel.h"

#include "krbytes.h"
#include "ovfcsprotocolbase.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtTest/QtTest>

namespace {

using namespace apptest;

using Page = OvTaskServosForm;

// Device codes of the hardware families the page knows.
constexpr int kFamily4 = 47;
constexpr int kFamily5 = 41;
constexpr int kFamily7 = 80;
constexpr int kFamily1 = 23;

// Block of int16 values, little-endian.
QByteArray outputsBytes(const QVector<int> &values, int outputs)
{
    // Sizes the buffer for all outputs before filling it, so outputs past the end of values stay
    // zero; e.g. values {1500, -2500} with 14 outputs give 28 bytes with only the first 4 set.
    QByteArray b(2 * outputs, '\0');
    // Stops at the shorter of the two counts, so a longer values vector is cut to the block size.
    for (int k = 0; k < outputs && k < values.size(); ++k)
        KrBytes::putI16(reinterpret_cast<uchar *>(b.data()) + 2 * k, qint16(values.at(k)));
    return b;
}

// Reads output k counting from 1, so k = 1 reads bytes 0 and 1 and k = 32 reads bytes 62 and 63.
int outputOf(const QByteArray &block, int k)
{
    return KrBytes::getI16(reinterpret_cast<const uchar *>(block.constData()) + 2 * (k - 1));
}

// Block ids indexed by block, in the same order as kNames, so kIds[set] and kNames[set] name the
// same block; the tests also use the literals directly when they fill the simulator.
const uint kIds[] = {0x0EA2, 0x0EA0, 0x0EA1};

// The page wired as the basic container wires it, on a controller
// in-process; deviceCode 0 leaves the device unknown (no refresh).
struct Rig : apptest::PageRig<Page>
{
    // Defaults to a family 7 board on firmware 2.20, vehicle 1, which shows the D-BUS set.
    explicit Rig(int deviceCode = kFamily7, int major = 2, int minor = 20, int vehicle = 1)
        : PageRig(vehicle, 0, 1, QStringLiteral("TaskServos"))
    {
        // With a device code of 0 nothing is announced, so the page keeps the state it has before
        // any refresh.
        if (deviceCode)
            announce(deviceCode, major, minor, 0);
    }

    // The simulator's current bytes for a block, which the tests compare with what the page kept
    // or uploaded.
    QByteArray simBlock(int block) const { return link.sim.block(kIds[block]); }
    // Builds the bytes the protocol would send to request a download of the block, so a test can
    // compare them with what the link actually sent.
    QByteArray downloadRequest(int block) const
    {
        uchar len = 0;
        // The call fills len with the request's size; r is read for exactly that many bytes.
        const uchar *r = link.protocol()->downloadCtrlPara(kIds[block], 1, len);
        return QByteArray(reinterpret_cast<const char *>(r), len);
    }
};

// Widget names of one group, by block.
struct Names
{
    // Object names of one block's group box, index editor, start editor, unload check box, receive
    // lamp and download and upload buttons.
    const char *group, *index, *startPos, *check, *lamp, *download, *upload;
};
const Names kNames[] = {
    {"gbpDefStartPos", "sbServeIndexValue", "sbServoStartPosValue", "chkUseUnloadValue",
     "labDBusDefStartPosRxDataIcon", "btnDBusDspDownload", "btnDBusDspUpload"},
    {"gbpPwmDefStartPos", "sbPwmServeIndexValue", "sbPwmServoStartPosValue",
     "chkPwmUseUnloadValue", "labPwmDefStartPosRxDataIcon", "btnPwmDspDownload",
     "btnPwmDspUpload"},
    {"gbpSBusDefStartPos", "sbSBusServeIndexValue", "sbSBusServoStartPosValue",
     "chkSBusUseUnloadValue", "labSBusDefStartPosRxDataIcon", "btnSBusDspDownload",
     "btnSBusDspUpload"},
};

// Builds one download reply sub-package by hand, so a test can deliver a reply whose size it
// chose.
QByteArray downloadReply(uint id, const QByteArray &data)
{
    QByteArray sub;
    sub.append(char(0xFC));
    // The length counts the two id bytes as well as the data, so 27 data bytes give 29.
    sub.append(char(data.size() + 2));
    // The vehicle's type code goes into the high nibble and bits 8 to 11 of the id into the low
    // nibble; for id 0x0EA0 the low nibble is 0x0E and the next byte is 0xA0.
    sub.append(char((OVFcsProtocolBase::typeCodeFromVehicle(1) << 4) | ((id >> 8) & 0x0F)));
    sub.append(char(id & 0xFF));
    return sub + data;
}

// Wraps the page's XML export in a TaskServos root attached to doc; the returned element lives
// only as long as doc does.
QDomElement exportXml(Page &page, QDomDocument &doc)
{
    QDomElement root = doc.createElement("TaskServos");
    doc.appendChild(root);
    page.exportToXml(root, doc);
    return root;
}

// Only direct children, in document order, so the tests can check both the order of the blocks and
// the number of outputs.
QStringList childNames(const QDomElement &e)
{
    QStringList names;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        names << c.tagName();
    return names;
}

} // namespace

class TestOvTaskServosForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void outputSetFollowsTheFamily_data();
    void outputSetFollowsTheFamily();
    void beforeTheFirstRefresh();
    void downloadShowsOneOutputAtATime();
    void showingAnOutputNeverWritesIt();
    void operatorEditsWriteTheWorkingCopy();
    void refusedUploadRestores_data();
    void refusedUploadRestores();
    void uploadWithoutData();
    void shortReplyFails();
    void batchItems();
    void indexEditorsStayInsideTheOutputs_data();
    void indexEditorsStayInsideTheOutputs();
    void exportsWriteTheSetWithVerNo_data();
    void exportsWriteTheSetWithVerNo();
    void fileRoundTrip_data();
    void fileRoundTrip();
    void importReports();
    void shortJsonArray();
    void fileChoosesTheSetOnlyWhileNoBoardDoes();

private:
    SuiteFixture m_suite;
};

void TestOvTaskServosForm::initTestCase()
{
    // Without the suite fixture no test can run, so a failed start stops the whole run here.
    QVERIFY(m_suite.start());
}

void TestOvTaskServosForm::init()
{
    // Resets the device to nothing known before each test, so a family announced by one test's Rig
    // does not carry over into the next.
    setDevice(0, 0, 0, 0);
}

void TestOvTaskServosForm::outputSetFollowsTheFamily_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("count");
    // Columns: device code, minor firmware version (major is 2), the set the page chooses, and the
    // number of blocks, counting the set's block and SBUS.
    QTest::newRow("family 7: D-BUS") << kFamily7 << 0 << int(Page::DBus) << 2;
    QTest::newRow("family 4, 2.19.0: PWM") << kFamily4 << 19 << int(Page::Pwm) << 2;
    QTest::newRow("family 5, 2.20.0: PWM") << kFamily5 << 20 << int(Page::Pwm) << 2;
    // Family 4 below 2.19 keeps the PWM set but has no outputs to show, so no blocks.
    QTest::newRow("family 4, 2.18.0: none") << kFamily4 << 18 << int(Page::Pwm) << 0;
    QTest::newRow("family 1: none") << kFamily1 << 30 << int(Page::DBus) << 0;
}

void TestOvTaskServosForm::outputSetFollowsTheFamily()
{
    QFETCH(int, code);
    QFETCH(int, minor);
    QFETCH(int, set);
    QFETCH(int, count);
    // Every row uses major version 2, so minor alone decides the firmware threshold.
    Rig rig(code, 2, minor);
    QCOMPARE(rig.page.outputSet(), set);
    QCOMPARE(rig.page.blockCount(true), count);
    QCOMPARE(rig.page.blockCount(false), count);
    // The page mirrors the hardware type held by the shared instance.
    QCOMPARE(rig.page.hardwareType, OvStratelInstance::instance()->hardwareType());
    // The set the board does not use; it stays hidden whether or not there are outputs.
    const int other = set == Page::DBus ? Page::Pwm : Page::DBus;
    QCOMPARE(rig.w<QGroupBox>(kNames[set].group)->isHidden(), count == 0);
    QCOMPARE(rig.w<QGroupBox>(kNames[Page::SBus].group)->isHidden(), count == 0);
    QVERIFY(rig.w<QGroupBox>(kNames[other].group)->isHidden());
    // A board without task servo outputs: one line instead of a blank page.
    auto *line = rig.page.findChild<QLabel *>("label_ovUnavailable");
    // A missing or hidden label counts as no text, so boards with outputs must show no unavailable
    // line.
    QCOMPARE(line && !line->isHidden() ? line->text() : QString(),
             count ? QString() : QStringLiteral("MsgTaskServosNeedOutputs"));
    // The PWM and D-BUS groups share one place.
    QCOMPARE(rig.w<QGroupBox>(kNames[Page::Pwm].group)->pos(),
             rig.w<QGroupBox>(kNames[Page::DBus].group)->pos());

    // Item 0 is the set's block, item 1 SBUS; nothing else, and nothing on a
    // board without outputs.
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    // Item 0 is the set's block and item 1 is SBUS; both are refused on a board without outputs.
    QCOMPARE(rig.page.execute(true, 0), count > 0);
    QCOMPARE(rig.page.execute(true, 1), count > 0);
    // Indexes past the two items or below zero are refused on every board.
    QVERIFY(!rig.page.execute(true, 2));
    QVERIFY(!rig.page.execute(true, -1));
    // pump returns the number of packets sent, so a board with outputs sends exactly one request
    // per accepted item and a board without sends none.
    QCOMPARE(rig.link.pump(), count);
    if (count) {
        // The set's request goes first, then SBUS, in the order the items were executed.
        QCOMPARE(rig.link.sent.at(0), rig.downloadRequest(set));
        QCOMPARE(rig.link.sent.at(1), rig.downloadRequest(Page::SBus));
    }
}

void TestOvTaskServosForm::beforeTheFirstRefresh()
{
    // A page built straight on a link, with no Rig and no device announced, shows the defaults it
    // has before any refresh.
    apptest::FakeLink link(1);
    Page page(nullptr, &link.looper);
    // Without a protocol no blocks are attached, so blockCount is 0 until setProtocol is called.
    QCOMPARE(page.blockCount(true), 0);
    QCOMPARE(page.outputSet(), int(Page::DBus));
    QVERIFY(!page.findChild<QGroupBox *>("gbpDefStartPos")->isHidden());
    QVERIFY(!page.findChild<QGroupBox *>("gbpSBusDefStartPos")->isHidden());
    QVERIFY(page.findChild<QGroupBox *>("gbpPwmDefStartPos")->isHidden());
    // Before any limits are applied the range labels show the full index span of each block,
    // written with spaces around the tilde.
    QCOMPARE(page.findChild<QLabel *>("labServeIndexRange")->text(), QStringLiteral("1 ~ 32"));
    QCOMPARE(page.findChild<QLabel *>("labPwmServeIndexRange")->text(), QStringLiteral("1 ~ 14"));
    QCOMPARE(page.findChild<QLabel *>("labSBusServoStartPosRange")->text(),
             QStringLiteral("-100 ~ 100"));
    page.setProtocol(nullptr); // no protocol: nothing is attached
    QCOMPARE(page.blockCount(true), 0);
    page.setProtocol(link.protocol());
    // Once a protocol is attached both blocks count, even though no device has been announced.
    QCOMPARE(page.blockCount(false), 2);
}

void TestOvTaskServosForm::downloadShowsOneOutputAtATime()
{
    Rig rig(kFamily7);
    QVector<int> values(32);
    // Output k + 1 holds (k + 1) times 300 with alternating signs: output 1 is 300 (3 %), output 4
    // is -1200 (-12 %), output 7 is 2100 (21 %).
    for (int k = 0; k < 32; ++k)
        values[k] = (k + 1) * 300 * (k % 2 ? -1 : 1);
    // Output 6 carries the unload mark in place of a value.
    values[5] = Page::UseUnloadValue;
    QVERIFY(rig.link.sim.setBlock(0x0EA2, outputsBytes(values, 32)));

    LogTap log;
    rig.click("btnDBusDspDownload");
    // One click sends one download request.
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(log.lines(), QStringList({"Download DBUS Control Assign parameter[Manual]",
                                       "Successful to download DBUS Output parameter in Task Servos[Manual]"}));
    const auto &u = rig.page.unit(Page::DBus);
    // After a download the kept copy is the controller's block and the working copy starts equal
    // to it.
    QCOMPARE(u.kept, rig.simBlock(Page::DBus));
    QCOMPARE(u.working, u.kept);
    QVERIFY(u.hasData);
    QCOMPARE(groupColor(rig.w<QGroupBox>("gbpDefStartPos")), KrPrivateWidget::syncedColor());
    QCOMPARE(rig.w<OvTwinkleLabel>("labDBusDefStartPosRxDataIcon")->shownColor(), QColor(Qt::green));

    QSpinBox *index = rig.w<QSpinBox>("sbServeIndexValue");
    QSpinBox *start = rig.w<QSpinBox>("sbServoStartPosValue");
    QCheckBox *unload = rig.w<QCheckBox>("chkUseUnloadValue");
    // The editor shows output 1 as a percent: 300 / 100 = 3.
    QCOMPARE(start->value(), 3);
    index->setValue(4);
    // Output 4 is -1200, shown as -12.
    QCOMPARE(start->value(), -12);
    QVERIFY(!unload->isChecked());
    QVERIFY(start->isEnabled());
    // An output taking its unload value: the editor keeps the last value and
    // is locked.
    index->setValue(6);
    QVERIFY(unload->isChecked());
    QVERIFY(!start->isEnabled());
    // The locked editor still shows -12, the value of output 4, not anything derived from the
    // unload mark.
    QCOMPARE(start->value(), -12);
    index->setValue(7);
    QVERIFY(!unload->isChecked());
    // Output 7 is 2100, shown as 21, and the check box clears again.
    QCOMPARE(start->value(), 21);

    // The SBUS block goes its own way with its own lines.
    LogTap sbusLog;
    // A fresh log tap shows that the SBUS download writes only its own two lines.
    rig.click("btnSBusDspDownload");
    rig.link.pump();
    QCOMPARE(sbusLog.lines(), QStringList({"Download SBUS Control Assign parameter[Manual]",
                                           "Successful to download SBUS Output parameter in Task Servos[Manual]"}));
    // SBUS fills its own unit; the D-BUS unit read before is not touched.
    QCOMPARE(rig.page.unit(Page::SBus).kept, rig.simBlock(Page::SBus));
}

// Showing an output that is not a whole percent (or lies outside the
// editor's limits, or is the unload mark) leaves the working copy alone:
// untouched, the block goes back exactly as it came.
void TestOvTaskServosForm::showingAnOutputNeverWritesIt()
{
    // Family 4 on 2.19 shows the PWM set of 14 outputs.
    Rig rig(kFamily4, 2, 19);
    // Covers a half percent (5050), the unload mark, non-whole values, values beyond 100 %
    // (15000), both 100 % ends, small values and the int16 extremes.
    const QVector<int> values = {5050, Page::UseUnloadValue, -1234, 15000, 0, -10000, 7, -99,
                                 32767, -32767, 100, 199, 4200, -1};
    const QByteArray original = outputsBytes(values, 14);
    QVERIFY(rig.link.sim.setBlock(0x0EA0, original));
    rig.click("btnPwmDspDownload");
    rig.link.pump();
    // Right after the download the working copy is byte for byte the controller's block.
    QCOMPARE(rig.page.unit(Page::Pwm).working, original);

    QSpinBox *index = rig.w<QSpinBox>("sbPwmServeIndexValue");
    QSpinBox *start = rig.w<QSpinBox>("sbPwmServoStartPosValue");
    // 5050 is shown as 50, cut rather than rounded, and marked because it is not a whole percent.
    QCOMPARE(start->value(), 50);
    QVERIFY(!start->styleSheet().isEmpty()); // not exactly 50 %: marked
    // Visits every output once downward and once upward, so each one is shown coming from both
    // neighbours.
    for (int k = 14; k >= 1; --k)
        index->setValue(k);
    for (int k = 1; k <= 14; ++k)
        index->setValue(k);
    // Showing all 14 outputs twice changed not one byte of the working copy.
    QCOMPARE(rig.page.unit(Page::Pwm).working, original);

    // 15000 is 150 %, beyond the editor's 100 % limit, so the editor widens its maximum to show
    // it.
    index->setValue(4); // 150 %: the editor widens to show it, marked
    QCOMPARE(start->value(), 150);
    QVERIFY(start->maximum() >= 150);
    QVERIFY(!start->styleSheet().isEmpty());
    // A value inside the limits brings the maximum back to 100 and drops the mark.
    index->setValue(5); // 0 %: back to the configured limits, unmarked
    QCOMPARE(start->value(), 0);
    QCOMPARE(start->maximum(), 100);
    QVERIFY(start->styleSheet().isEmpty());
    index->setValue(9);
    // Output 9 is 32767, shown as 327 because the division cuts off the fraction.
    QCOMPARE(start->value(), 327);

    // Nothing edited: the controller gets back what it gave.
    rig.link.sim.setBlock(0x0EA0, QByteArray(28, '\0'));
    rig.click("btnPwmDspUpload");
    rig.link.pump();
    // The controller gets the original bytes back, half percents and out-of-range values included.
    QCOMPARE(rig.simBlock(Page::Pwm), original);
}

void TestOvTaskServosForm::operatorEditsWriteTheWorkingCopy()
{
    Rig rig(kFamily7);
    // SBUS has 16 outputs: 5050, the unload mark, 15000, then zeros.
    const QByteArray original = outputsBytes({5050, Page::UseUnloadValue, 15000}, 16);
    QVERIFY(rig.link.sim.setBlock(0x0EA1, original));
    rig.click("btnSBusDspDownload");
    rig.link.pump();

    QSpinBox *index = rig.w<QSpinBox>("sbSBusServeIndexValue");
    QSpinBox *start = rig.w<QSpinBox>("sbSBusServoStartPosValue");
    QCheckBox *unload = rig.w<QCheckBox>("chkSBusUseUnloadValue");
    // An edit writes value times 100 into the working copy at once, while the kept copy keeps the
    // controller's bytes.
    start->setValue(42); // the operator's value
    QCOMPARE(outputOf(rig.page.unit(Page::SBus).working, 1), 4200);
    QVERIFY(start->styleSheet().isEmpty());
    QCOMPARE(rig.page.unit(Page::SBus).kept, original);

    // Clearing the check box of an unload output stores what the editor
    // shows, not what the output had before.
    index->setValue(2);
    // Output 2 takes the unload mark, so the locked editor still shows the 42 from output 1.
    QCOMPARE(start->value(), 42);
    unload->click();
    // Clearing the check box stores the shown 42 as 4200, not anything taken from the old unload
    // mark.
    QCOMPARE(outputOf(rig.page.unit(Page::SBus).working, 2), 4200);
    QVERIFY(start->isEnabled());
    unload->click();
    // Checking it again puts the unload mark back and locks the editor.
    QCOMPARE(outputOf(rig.page.unit(Page::SBus).working, 2), int(Page::UseUnloadValue));
    QVERIFY(!start->isEnabled());

    // A widened value brought back inside the limits loses its mark.
    index->setValue(3);
    // Output 3 is 15000, so the editor is widened and marked.
    QVERIFY(!start->styleSheet().isEmpty());
    start->setValue(90);
    // 90 is stored as 9000, and since it is inside the limits the mark goes and the maximum falls
    // back to 100.
    QCOMPARE(outputOf(rig.page.unit(Page::SBus).working, 3), 9000);
    QVERIFY(start->styleSheet().isEmpty());
    QCOMPARE(start->maximum(), 100);
    // The edits leave the group in the synced colour.
    QCOMPARE(groupColor(rig.w<QGroupBox>("gbpSBusDefStartPos")), KrPrivateWidget::syncedColor());

    LogTap log;
    rig.click("btnSBusDspUpload");
    QCOMPARE(rig.link.pump(), 1);
    // The block the controller receives: output 1 edited to 4200, output 2 the unload mark again,
    // output 3 now 9000, the rest zero.
    const QByteArray expected = outputsBytes({4200, Page::UseUnloadValue, 9000}, 16);
    QCOMPARE(rig.simBlock(Page::SBus), expected);
    // A successful upload makes the uploaded bytes the new kept copy.
    QCOMPARE(rig.page.unit(Page::SBus).kept, expected);
    QCOMPARE(log.lines(), QStringList({"Upload SBUS Control Assign parameter[Permit][Manual]",
                                       "Successful to upload SBUS Default Output parameter [Manual]"}));
}

void TestOvTaskServosForm::refusedUploadRestores_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("block");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    // Columns: device code, block, the text of the box the page shows, and the last log line
    // written on refusal.
    QTest::newRow("D-BUS") << kFamily7 << int(Page::DBus)
                           << "MsgUploadingParaFailed: MsgDBusOutputPara\nMsgControllerRefusedStatus 3"
                           << "Failed to upload DBUS Default Output parameter [Manual]";
    QTest::newRow("SBUS") << kFamily7 << int(Page::SBus)
                          << "MsgUploadingParaFailed: MsgSBusOutputPara\nMsgControllerRefusedStatus 3"
                          << "Failed to upload SBUS Default Output parameter [Manual]";
    // PWM needs a family with PWM outputs, so this row uses family 5, which has them on the Rig's
    // default firmware 2.20.
    QTest::newRow("PWM") << kFamily5 << int(Page::Pwm) << "MsgUploadingPWMOutputParaFailed\nMsgControllerRefusedStatus 3"
                         << "Failed to upload PWM Default Output parameter [Manual]";
}

void TestOvTaskServosForm::refusedUploadRestores()
{
    QFETCH(int, code);
    QFETCH(int, block);
    QFETCH(QString, text);
    QFETCH(QString, line);
    Rig rig(code);
    const int n = Page::outputCount(block);
    // Output 1 is 1500, shown as 15 after the download.
    QVERIFY(rig.link.sim.setBlock(kIds[block], outputsBytes({1500, -2500}, n)));
    rig.click(kNames[block].download);
    rig.link.pump();
    const QByteArray kept = rig.page.unit(block).kept;

    // From here the simulator refuses every upload with status 3.
    rig.link.sim.setUploadStatus(3);
    apptest::DialogRecorder boxes;
    LogTap log;
    QSpinBox *start = rig.w<QSpinBox>(kNames[block].startPos);
    // An operator edit to 77 that the refusal must undo.
    start->setValue(77);
    rig.click(kNames[block].upload);
    rig.link.pump();

    // On refusal the editor goes back to the kept 15 and the working copy is restored from the
    // kept copy.
    QCOMPARE(start->value(), 15);
    QCOMPARE(rig.page.unit(block).working, kept);
    // The controller's block is unchanged by the refused upload.
    QCOMPARE(rig.simBlock(block), kept);
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.at(0).title, QStringLiteral("MsgInfo"));
    QCOMPARE(boxes.boxes.at(0).text, text);
    QCOMPARE(log.lines().last(), line);
    // The lamp turns red when the upload fails.
    QCOMPARE(rig.w<OvTwinkleLabel>(kNames[block].lamp)->shownColor(), QColor(Qt::red));
}

void TestOvTaskServosForm::uploadWithoutData()
{
    Rig rig(kFamily7);
    apptest::DialogRecorder boxes;
    LogTap log;
    // Uploading before any download is refused on the spot.
    rig.click("btnSBusDspUpload");
    // Nothing reaches the link; the page only shows a box asking for a download first and logs the
    // upload as forbidden.
    QCOMPARE(rig.link.pump(), 0);
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgMustSyncDataFirst"));
    QCOMPARE(log.lines(), QStringList({"Upload SBUS Control Assign parameter[Forbidden][Manual]"}));
}

void TestOvTaskServosForm::shortReplyFails()
{
    // Family 4 on 2.19 gives a PWM block of 14 outputs, 28 bytes.
    Rig rig(kFamily4, 2, 19);
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    LogTap log;
    QVERIFY(rig.page.execute(true, 0));
    // The link's pending traffic is dropped so that the hand-built reply below is the one the page
    // handles.
    rig.link.drop();
    rig.link.looper.dispatchPackage(
        packageOf(downloadReply(0x0EA0, rig.simBlock(Page::Pwm).left(27))), true);
    // A short reply fills nothing: the unit still has no data.
    QVERIFY(!rig.page.unit(Page::Pwm).hasData);
    // The batch item is reported as failed under the page's task name and the block's label.
    QCOMPARE(rig.tasks.failed, QStringList({"TaskServos: MsgPwmOutputPara"}));
    QCOMPARE(log.lines(), QStringList({"Download PWM Control Assign parameter[Batch]",
                                       "Failed to download PWM Output parameter in Task Servos[Batch]"}));
    QCOMPARE(rig.w<OvTwinkleLabel>("labPwmDefStartPosRxDataIcon")->shownColor(), QColor(Qt::red));
}

void TestOvTaskServosForm::batchItems()
{
    Rig rig(kFamily7);
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    // During a batch run the editors and buttons of each block are disabled.
    for (const Names &n : kNames) {
        QVERIFY(!rig.w<QSpinBox>(n.index)->isEnabled());
        QVERIFY(!rig.w<QSpinBox>(n.startPos)->isEnabled());
        QVERIFY(!rig.w<QPushButton>(n.download)->isEnabled());
        QVERIFY(!rig.w<QPushButton>(n.upload)->isEnabled());
        // The check box itself is not disabled, only relative to its group box, so its own enabled
        // state is left for the manual mode to use.
        QVERIFY(rig.w<QCheckBox>(n.check)->isEnabledTo(rig.w<QGroupBox>(n.group)));
    }
    // The task index counts the items done, whichever item runs.
    QVERIFY(rig.page.execute(true, 1));
    rig.link.pump();
    QCOMPARE(rig.page.taskIndex, 1);
    QVERIFY(rig.page.execute(true, 0));
    rig.link.pump();
    QCOMPARE(rig.page.taskIndex, 2);
    QCOMPARE(rig.tasks.done, QStringList({"TaskServos: MsgSBusOutputPara",
                                          "TaskServos: MsgDBusOutputPara"}));
    QCOMPARE(rig.page.unit(Page::DBus).kept, rig.simBlock(Page::DBus));

    rig.page.setBatchMode(DownUpTaskItem::UploadAll);
    // Switching to another batch mode starts the count again at 0.
    QCOMPARE(rig.page.taskIndex, 0);
    // blockCount(false) is 2 on family 7, so the upload run adds two more done items to the two
    // downloads.
    for (int i = 0; i < rig.page.blockCount(false); ++i) {
        QVERIFY(rig.page.execute(false, i));
        rig.link.pump();
    }
    QCOMPARE(rig.tasks.done.size(), 4);
    QVERIFY(rig.tasks.failed.isEmpty());

    rig.page.setBatchMode(DownUpTaskItem::Manual);
    // Back in manual mode the buttons and editors work again.
    QVERIFY(rig.w<QPushButton>("btnDBusDspDownload")->isEnabled());
    QVERIFY(rig.w<QSpinBox>("sbServeIndexValue")->isEnabled());
    // An unload output keeps its editor locked after the batch.
    QSpinBox *index = rig.w<QSpinBox>("sbSBusServeIndexValue");
    QCheckBox *unload = rig.w<QCheckBox>("chkSBusUseUnloadValue");
    // Checks the unload box of the shown SBUS output, locking its start editor.
    unload->click();
    QVERIFY(unload->isChecked());
    // Setting manual mode again must not unlock an editor whose output takes its unload value.
    rig.page.setBatchMode(DownUpTaskItem::Manual);
    QVERIFY(!rig.w<QSpinBox>("sbSBusServoStartPosValue")->isEnabled());
    QVERIFY(index->isEnabled());
}

void TestOvTaskServosForm::indexEditorsStayInsideTheOutputs_data()
{
    // The limits element is wrapped in a root element and written to the working directory as the
    // page's configuration file.
    QTest::addColumn<QString>("limits"); // the page's element; empty: no file
    QTest::addColumn<QStringList>("ranges"); // D-BUS, PWM, SBUS: index, start
    // Without a file the start editors span 0 to 100; with a file that lacks the page's element
    // they span -100 to 100.
    QTest::newRow("no file") << QString()
                             << QStringList{"1~32", "0~100", "1~14", "0~100", "1~16", "0~100"};
    QTest::newRow("no page element") << "<Other/>"
                                     << QStringList{"1~32", "-100~100", "1~14", "-100~100",
                                                    "1~16", "-100~100"};
    // D-BUS index 0..100 is cut to the 32 outputs and start -500..500 to -327..327, the largest
    // percents an int16 holds (32767 / 100); PWM index 3..10 lies inside 1..14 and stays; SBUS
    // index 20..40 has no output in common with 1..16, so the whole 1..16 is used; PWM start, not
    // given, keeps 0..100.
    QTest::newRow("wide, narrow and disjoint")
        << "<OvTaskServosForm>"
           "<DBusDefaultStartPos><ServoIndex MIN=\"0\" MAX=\"100\" SingleStep=\"1\"/>"
           "<StartPos MIN=\"-500\" MAX=\"500\" SingleStep=\"5\"/></DBusDefaultStartPos>"
           "<PwmDefaultStartPos><ServoIndex MIN=\"3\" MAX=\"10\" SingleStep=\"1\"/></PwmDefaultStartPos>"
           "<SBusDefaultStartPos><ServoIndex MIN=\"20\" MAX=\"40\" SingleStep=\"1\"/>"
           "<StartPos MIN=\"-50\" MAX=\"50\" SingleStep=\"1\"/></SBusDefaultStartPos>"
           "</OvTaskServosForm>"
        << QStringList{"1~32", "-327~327", "3~10", "0~100", "1~16", "-50~50"};
}

void TestOvTaskServosForm::indexEditorsStayInsideTheOutputs()
{
    QFETCH(QString, limits);
    QFETCH(QStringList, ranges);
    // The file is written to a temporary working directory, so each row starts without the one the
    // row before wrote.
    apptest::TempWorkDir work;
    if (!limits.isEmpty())
        QVERIFY(apptest::writeFile(work.path() + "/gncctrlparaformconfig.xml",
                                   ("<root>" + limits + "</root>").toUtf8()));
    Rig rig(kFamily7);
    const char *indexLabels[] = {"labServeIndexRange", "labPwmServeIndexRange",
                                 "labSBusServeIndexRange"};
    const char *startLabels[] = {"labServoStartPosRange", "labPwmServoStartPosRange",
                                 "labSBusServoStartPosRange"};
    for (int b = 0; b < 3; ++b) {
        QCOMPARE(rig.w<QLabel>(indexLabels[b])->text(), ranges.at(2 * b));
        QCOMPARE(rig.w<QLabel>(startLabels[b])->text(), ranges.at(2 * b + 1));
        QSpinBox *index = rig.w<QSpinBox>(kNames[b].index);
        const int n = Page::outputCount(b);
        // Whatever the file says, an index editor never offers an output below 1 or beyond the
        // block's count.
        QVERIFY(index->minimum() >= 1);
        QVERIFY(index->maximum() <= n);
        // Values beyond either end are clamped into 1..n by the editor.
        index->setValue(n + 5);
        QVERIFY(index->value() <= n);
        index->setValue(-3);
        QVERIFY(index->value() >= 1);
    }

    // The last output of each visible block can be edited and uploaded; the
    // largest percent still fits the block.
    rig.click("btnDBusDspDownload");
    rig.link.pump();
    QSpinBox *index = rig.w<QSpinBox>("sbServeIndexValue");
    QSpinBox *start = rig.w<QSpinBox>("sbServoStartPosValue");
    // Output 32 is the last D-BUS output, the one a limit off by one would lose.
    index->setValue(32);
    start->setValue(start->maximum());
    // The largest percent times 100 must still fit the block; e.g. 327 gives 32700, below 32767.
    QCOMPARE(outputOf(rig.page.unit(Page::DBus).working, 32), start->maximum() * 100);
    rig.click("btnDBusDspUpload");
    rig.link.pump();
    QCOMPARE(outputOf(rig.simBlock(Page::DBus), 32), start->maximum() * 100);

    // A language switch leaves the ranges and the window title alone.
    rig.page.retranslate();
    QCOMPARE(rig.w<QLabel>("labServeIndexRange")->text(), ranges.at(0));
    QCOMPARE(rig.page.windowTitle(), QStringLiteral("WndTaskServosForm"));
    QCOMPARE(rig.w<QGroupBox>("gbpPwmDefStartPos")->title(), QStringLiteral("GbpPwmDefaultStartPos"));
}

void TestOvTaskServosForm::exportsWriteTheSetWithVerNo_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("setKey");
    // Columns: device code, minor firmware version, and the key the set's block is written under.
    QTest::newRow("family 7") << kFamily7 << 20 << "DBUS_Output";
    QTest::newRow("family 4") << kFamily4 << 20 << "PWM_Output";
    // Family 4 below 2.19 has no outputs to show, yet it still writes the PWM set.
    QTest::newRow("family 4, old firmware") << kFamily4 << 18 << "PWM_Output";
    // Device code 0 announces nothing, so the set is the default D-BUS one.
    QTest::newRow("device unknown") << 0 << 0 << "DBUS_Output";
    QTest::newRow("family 1") << kFamily1 << 20 << "DBUS_Output";
}

// Both exports write the output set's block and the SBUS block, whatever the
// board shows; a block never read is marked VerNo 0.
void TestOvTaskServosForm::exportsWriteTheSetWithVerNo()
{
    QFETCH(int, code);
    QFETCH(int, minor);
    QFETCH(QString, setKey);
    Rig rig(code, 2, minor);

    // Checks both exports against the VerNo each block should carry.
    auto check = [&](int setVerNo, int sbusVerNo) {
        QDomDocument doc;
        const QDomElement root = exportXml(rig.page, doc);
        // The set's block comes first, then SBUS, and nothing else.
        QCOMPARE(childNames(root), QStringList({setKey, "SBUS_Output"}));
        QCOMPARE(root.firstChildElement(setKey).attribute("VerNo"), QString::number(setVerNo));
        QCOMPARE(root.firstChildElement("SBUS_Output").attribute("VerNo"), QString::number(sbusVerNo));
        // The SBUS block is written as 16 elements, Output_1 to Output_16.
        QCOMPARE(childNames(root.firstChildElement("SBUS_Output")).size(), 16);
        QCOMPARE(childNames(root.firstChildElement("SBUS_Output")).last(), QStringLiteral("Output_16"));

        QJsonObject json;
        QVERIFY(rig.page.exportToJson(json));
        // QJsonObject returns its keys sorted, and both set keys sort before SBUS_Output, so this
        // list fits either set.
        QCOMPARE(json.keys(), (QStringList{setKey, "SBUS_Output"}));
        QCOMPARE(json.value(setKey).toObject().value("VerNo"), QJsonValue(setVerNo));
        QCOMPARE(json.value("SBUS_Output").toObject().value("VerNo"), QJsonValue(sbusVerNo));
        const QJsonArray outputs = json.value(setKey).toObject().value("Output").toArray();
        // D-BUS writes 32 outputs and PWM 14; each is written as a number.
        QCOMPARE(outputs.size(), setKey == "DBUS_Output" ? 32 : 14);
        QVERIFY(outputs.at(0).isDouble());
    };
    // Nothing has been read yet, so both blocks are written with VerNo 0.
    check(0, 0);

    // On a board without outputs nothing can be downloaded, so only the first check applies.
    if (rig.page.blockCount(true) == 0)
        return;
    rig.click("btnSBusDspDownload");
    rig.link.pump();
    // Reading SBUS sets its VerNo to 1 while the set's block, never read, stays at 0.
    check(0, 1);
}

void TestOvTaskServosForm::fileRoundTrip_data()
{
    QTest::addColumn<bool>("json");
    QTest::addColumn<int>("code");
    // Columns: whether the round trip goes through JSON or XML, and the family, which picks D-BUS
    // or PWM.
    QTest::newRow("XML, family 7") << false << kFamily7;
    QTest::newRow("JSON, family 7") << true << kFamily7;
    QTest::newRow("XML, family 5") << false << kFamily5;
    QTest::newRow("JSON, family 5") << true << kFamily5;
}

// Export from one aircraft, import into a fresh station facing another of
// the same family: the blocks come back as they were and upload unchanged.
void TestOvTaskServosForm::fileRoundTrip()
{
    QFETCH(bool, json);
    QFETCH(int, code);
    Rig source(code);
    const int set = source.page.outputSet();
    const int n = Page::outputCount(set);
    // Covers a half percent, the unload mark, -100 %, the int16 maximum and a value below one
    // percent.
    QVERIFY(source.link.sim.setBlock(kIds[set], outputsBytes({5050, Page::UseUnloadValue, -10000, 32767, -7}, n)));
    source.page.setBatchMode(DownUpTaskItem::DownloadAll);
    // Items 0 and 1 fill the set's block and SBUS.
    for (int i = 0; i < 2; ++i) {
        QVERIFY(source.page.execute(true, i));
        source.link.pump();
    }
    source.page.setBatchMode(DownUpTaskItem::Manual);

    QDomDocument doc;
    const QDomElement root = exportXml(source.page, doc);
    QJsonObject object;
    source.page.exportToJson(object);
    QDomDocument reread;
    // Both exports are turned into text and parsed again, so the import reads what a saved file
    // holds.
    QVERIFY(reread.setContent(doc.toString()));
    const QJsonObject rereadJson = QJsonDocument::fromJson(QJsonDocument(object).toJson()).object();
    // Output 2 holds the unload mark, which the file writes as -32768.
    QCOMPARE(reread.documentElement().firstChildElement(set == Page::DBus ? "DBUS_Output" : "PWM_Output")
                 .firstChildElement("Output_2").text(),
             QStringLiteral("-32768"));

    Rig target(code);
    // The target's controller starts with zeroed blocks, 2 * n bytes for the set and 32 bytes for
    // SBUS's 16 outputs.
    QVERIFY(target.link.sim.setBlock(kIds[set], QByteArray(2 * n, '\0')));
    QVERIFY(target.link.sim.setBlock(0x0EA1, QByteArray(32, '\0')));
    // The sync state is cleared before the import, as when a file is loaded.
    target.page.clearSyncState();
    QVERIFY(json ? target.page.importFromJsonReport(rereadJson, false)
                 : target.page.importFromXmlReport(reread.documentElement(), false));
    // Both blocks were read, so the import reports no error text.
    QVERIFY(target.page.errorText.isEmpty());
    for (int b : {set, int(Page::SBus)}) {
        QCOMPARE(target.page.unit(b).kept, source.page.unit(b).kept);
        QCOMPARE(target.page.unit(b).working, source.page.unit(b).kept);
        // The imported blocks take the file's VerNo, which is 1 since the source read each block
        // once.
        QCOMPARE(target.page.unit(b).verNo, 1);
        QCOMPARE(groupColor(target.w<QGroupBox>(kNames[b].group)), KrPrivateWidget::syncedColor());
    }
    // Shown although the caller asked only to parse.
    QCOMPARE(target.w<QSpinBox>(kNames[set].startPos)->value(), 50);

    target.click(kNames[set].upload);
    target.click("btnSBusDspUpload");
    // Both uploads go out, one packet each.
    QCOMPARE(target.link.pump(), 2);
    // The target's controller now holds exactly the source's bytes.
    QCOMPARE(target.simBlock(set), source.simBlock(set));
    QCOMPARE(target.simBlock(Page::SBus), source.simBlock(Page::SBus));
}

void TestOvTaskServosForm::importReports()
{
    Rig source(kFamily7);
    source.click("btnDBusDspDownload");
    source.click("btnSBusDspDownload");
    source.link.pump();
    QDomDocument doc;
    QDomElement root = exportXml(source.page, doc);
    // The D-BUS block claims VerNo 5, loses Output_7 and so is incomplete; SBUS is removed
    // altogether.
    root.firstChildElement("DBUS_Output").setAttribute("VerNo", 5);
    QDomElement dbus = root.firstChildElement("DBUS_Output");
    dbus.removeChild(dbus.firstChildElement("Output_7"));
    root.removeChild(root.firstChildElement("SBUS_Output"));

    Rig target(kFamily7, 2, 20);
    // The target reads SBUS only, so before the import its D-BUS unit has no data and its SBUS
    // unit does.
    target.click("btnSBusDspDownload");
    target.link.pump();
    const QByteArray dbusBefore = target.page.unit(Page::DBus).kept;
    target.page.clearSyncState();
    // The import fails because one block is incomplete and the other missing.
    QVERIFY(!target.page.importFromXmlReport(root, true));
    target.page.highlightUnsyncedGroups();
    // Each failed block is named on its own line, indented four spaces, set's block first.
    QCOMPARE(target.page.errorText, QStringLiteral("    MsgDBusOutputPara\n    MsgSBusOutputPara\n"));
    // The half block changed nothing, its VerNo neither.
    QCOMPARE(target.page.unit(Page::DBus).kept, dbusBefore);
    // VerNo stays 1, not the 5 the incomplete block claimed.
    QCOMPARE(target.page.unit(Page::DBus).verNo, 1);
    QVERIFY(!target.page.unit(Page::DBus).hasData);
    QCOMPARE(groupColor(target.w<QGroupBox>("gbpDefStartPos")), KrPrivateWidget::unsyncedColor());
    // SBUS, missing from the file, is marked unsynced although the target had read it before.
    QCOMPARE(groupColor(target.w<QGroupBox>("gbpSBusDefStartPos")), KrPrivateWidget::unsyncedColor());

    // JSON: a value the int16 cannot hold fails the block, a block written
    // without data (VerNo 0) restores nothing and is not a failure.
    QJsonObject object;
    source.page.exportToJson(object);
    QJsonObject d = object.value("DBUS_Output").toObject();
    QJsonArray outputs = d.value("Output").toArray();
    // 40000 is beyond 32767, the largest value an int16 holds.
    outputs[3] = 40000;
    d["Output"] = outputs;
    object["DBUS_Output"] = d;
    QJsonObject s = object.value("SBUS_Output").toObject();
    s["VerNo"] = 0;
    object["SBUS_Output"] = s;
    const QByteArray sbusBefore = target.page.unit(Page::SBus).kept;
    // The blocks sit one level down, under Basic.
    QVERIFY(!target.page.importFromJsonReport(QJsonObject{{"Basic", object}}, true));
    // The block without values fails nothing: only the bad one is named.
    QCOMPARE(target.page.errorText, QStringLiteral("    MsgDBusOutputPara\n"));
    QCOMPARE(target.page.unit(Page::DBus).kept, dbusBefore);
    // The rejected D-BUS block and the SBUS block with VerNo 0 both leave the kept copies as they
    // were.
    QCOMPARE(target.page.unit(Page::SBus).kept, sbusBefore);

    // Nested anywhere in the file, the blocks are found.
    QJsonObject good;
    source.page.exportToJson(good);
    // Two levels down, under Basic and then Tasks, the blocks are still found and the import
    // succeeds.
    QVERIFY(target.page.importFromJson(QJsonObject{{"Basic", QJsonObject{{"Tasks", good}}}}));
    QVERIFY(target.page.errorText.isEmpty());
    // The D-BUS block is now taken from the good file.
    QCOMPARE(target.page.unit(Page::DBus).kept, source.page.unit(Page::DBus).kept);

    // A board without task servos reads its own export back (both blocks
    // written without data): nothing is missed, nothing is taken.
    Rig plain(kFamily1);
    QDomDocument plainDoc;
    QDomElement plainXml = exportXml(plain.page, plainDoc);
    QJsonObject plainJson;
    plain.page.exportToJson(plainJson);
    // Both imports succeed with no error text, since blocks with VerNo 0 are neither failures nor
    // data to take.
    QVERIFY(plain.page.importFromXmlReport(plainXml, true));
    QVERIFY(plain.page.importFromJsonReport(plainJson, true));
    QVERIFY(plain.page.errorText.isEmpty());
    // Nothing was taken: SBUS still has no data.
    QVERIFY(!plain.page.unit(Page::SBus).hasData);
}

void TestOvTaskServosForm::shortJsonArray()
{
    Rig rig(kFamily4, 2, 19);
    QVector<int> values(14);
    // Outputs 1 to 14 hold 1000 to 1013, so any output the import leaves alone is easy to tell
    // apart.
    for (int k = 0; k < 14; ++k)
        values[k] = 1000 + k;
    QVERIFY(rig.link.sim.setBlock(0x0EA0, outputsBytes(values, 14)));
    rig.click("btnPwmDspDownload");
    rig.link.pump();

    QJsonArray ten;
    // Ten values, -100 to -1000, against a block of 14 outputs.
    for (int k = 1; k <= 10; ++k)
        ten.append(-k * 100);
    QJsonObject root{{"PWM_Output", QJsonObject{{"VerNo", 3}, {"Output", ten}}},
                     {"SBUS_Output", QJsonObject{{"VerNo", 1}, {"Output", QJsonArray{1, 2}}}}};
    QVERIFY(rig.page.importFromJsonReport(root, true));
    const auto &u = rig.page.unit(Page::Pwm);
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(outputOf(u.kept, k), -k * 100);
    for (int k = 11; k <= 14; ++k)
        QCOMPARE(outputOf(u.kept, k), 1000 + k - 1);
    QCOMPARE(u.working, u.kept);
    // The unit takes VerNo 3 from the file.
    QCOMPARE(u.verNo, 3);

    // "Output" that is no array fails the block.
    root["PWM_Output"] = QJsonObject{{"VerNo", 1}, {"Output", 5}};
    // An Output that is not an array fails the PWM block, which is named in the error text.
    QVERIFY(!rig.page.importFromJsonReport(root, true));
    QCOMPARE(rig.page.errorText, QStringLiteral("    MsgPwmOutputPara\n"));
}

// While no board fixes the output set, a file brings its own set along and
// both exports follow it; a board's family keeps its set against the file.
void TestOvTaskServosForm::fileChoosesTheSetOnlyWhileNoBoardDoes()
{
    // The source is a PWM board, so its file holds a PWM block and an SBUS block.
    Rig source(kFamily4, 2, 19);
    source.click("btnPwmDspDownload");
    source.click("btnSBusDspDownload");
    source.link.pump();
    QDomDocument doc;
    const QDomElement pwmFile = exportXml(source.page, doc);

    // With device code 0 no board fixes the set, so the page starts on D-BUS.
    Rig offline(0);
    QCOMPARE(offline.page.outputSet(), int(Page::DBus));
    offline.page.clearSyncState();
    QVERIFY(offline.page.importFromXmlReport(pwmFile, true));
    // The file's PWM block switches the page to the PWM set and shows its group in place of the
    // D-BUS group.
    QCOMPARE(offline.page.outputSet(), int(Page::Pwm));
    QVERIFY(!offline.w<QGroupBox>("gbpPwmDefStartPos")->isHidden());
    QVERIFY(offline.w<QGroupBox>("gbpDefStartPos")->isHidden());
    QCOMPARE(offline.page.unit(Page::Pwm).kept, source.page.unit(Page::Pwm).kept);
    QDomDocument again;
    // The exports now follow the file's set.
    QCOMPARE(childNames(exportXml(offline.page, again)), QStringList({"PWM_Output", "SBUS_Output"}));
    QJsonObject json;
    offline.page.exportToJson(json);
    // Keys come back sorted, and PWM_Output sorts before SBUS_Output.
    QCOMPARE(json.keys(), QStringList({"PWM_Output", "SBUS_Output"}));

    // A family 7 board has no PWM outputs: the file's PWM block is not taken.
    Rig dbus(kFamily7);
    // A family 7 board keeps D-BUS: the file has no D-BUS block, so the import fails and names it.
    QVERIFY(!dbus.page.importFromXmlReport(pwmFile, true));
    QCOMPARE(dbus.page.errorText, QStringLiteral("    MsgDBusOutputPara\n"));
    QCOMPARE(dbus.page.outputSet(), int(Page::DBus));
    QVERIFY(!dbus.page.unit(Page::Pwm).hasData);
    // The PWM block is not taken, but the SBUS block in the same file is.
    QVERIFY(dbus.page.unit(Page::SBus).hasData);
}

QTEST_MAIN(TestOvTaskServosForm)
#include "test_ovtaskservosform.moc"
