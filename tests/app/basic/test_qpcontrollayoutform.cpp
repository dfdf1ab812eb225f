// The quad-plane control allocation page against the simulated controller
// in-process: the layout code (items 1, 10, 19 and codes the list lacks),
// the allocation extension whose twelve unshown bytes go back as read, the
// batch items and the two file forms.

#include "apptestsupport.h"
#include "pagerig.h"
#include "pagetestsupport.h"
#include "qpcontrollayoutform.h"

#include "krbytes.h"

#include <QtCore/QJsonDocument>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtTest/QtTest>

namespace {

using namespace apptest;

// Drives the quad-plane control allocation page through a PageRig: a test seeds a simulator block
// with setBlock, clicks a page button, calls link.pump() to deliver the queued exchanges (it
// returns their count), then checks the widgets, the frames in link.sent or the simulator's
// block(). kLayout holds one layout-code byte, and kEx holds two floats followed by twelve bytes
// that no editor shows. Each test builds its own rigs over the suite started once in initTestCase.
// LogTap and the painted checks capture the log lines and group colours that each transfer leaves.
constexpr uint kLayout = 0x0095;
// The extension block is 20 bytes as exRecord builds it: the tilt and yaw coefficients at offsets
// 0 and 4, then kTail.
constexpr uint kEx = 0x0098;

// The first argument is the vehicle, as in the engine page's rig; the label "QP" prefixes the
// batch task names that batchItems checks.
struct Rig : PageRig<QPControlLayoutForm>
{
    explicit Rig(quint32 seed = 1) : PageRig(3, 0, seed, QStringLiteral("QP")) {}

    QComboBox *type() const { return w<QComboBox>("cmb_FlightTypeValue"); }
    // Pumps after each click, so both blocks have arrived before the caller builds files from the
    // page.
    void downloadBoth()
    {
        click("btn_downloand");
        link.pump();
        click("btn_CtrlAllocExDownload");
        link.pump();
    }
};

// Tilt goes at bytes 0 to 3 and yaw at 4 to 7, then the tail; with kTail that is 8 + 12 = 20
// bytes, the size of the zeroed block the upload test writes.
QByteArray exRecord(float tilt, float yaw, const QByteArray &tail)
{
    QByteArray b(8, '\0');
    KrBytes::putF32(reinterpret_cast<uchar *>(b.data()), tilt);
    KrBytes::putF32(reinterpret_cast<uchar *>(b.data()) + 4, yaw);
    return b + tail;
}

// Twelve bytes the page has no editor for; the tests expect them back unchanged after an upload
// and absent from both file forms.
const QByteArray kTail = wiretest::seq(12, 0xA0);

} // namespace

class TestQPControlLayoutForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void layoutCodes_data();
    void layoutCodes();
    void extensionKeepsItsOwnBytes();
    void batchItems();
    void fileRoundTrip_data();
    void fileRoundTrip();
    void importReportsEveryMissingBlock_data();
    void importReportsEveryMissingBlock();

private:
    SuiteFixture m_suite;
};

void TestQPControlLayoutForm::initTestCase()
{
    // A failing initTestCase stops QtTest from running any test function in the class.
    QVERIFY(m_suite.start());
}

void TestQPControlLayoutForm::layoutCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("listed");
    // Codes 1, 10 and 19 are the three list entries in order, so combo index 2 stands for 19; code
    // 5 has no entry and is shown as its number.
    QTest::newRow("X4") << 1 << "X4" << true;
    QTest::newRow("X4R") << 10 << "X4R" << true;
    QTest::newRow("Y3R") << 19 << "Y3R" << true;
    QTest::newRow("a code the list lacks") << 5 << "5" << false;
}

void TestQPControlLayoutForm::layoutCodes()
{
    QFETCH(int, code);
    QFETCH(QString, shown);
    QFETCH(bool, listed);
    Rig rig;
    // The list holds only the three named layouts, so any other code has to be shown outside them.
    QCOMPARE(rig.type()->count(), 3);
    QVERIFY(rig.link.sim.setBlock(kLayout, QByteArray(1, char(code))));

    LogTap log;
    rig.click("btn_downloand");
    // One click gives one exchange; the request frame ends in 0x95, the low byte of kLayout.
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.link.sent.last(), wiretest::bytes({0xFD, 2, 0x30, 0x95}));
    QCOMPARE(rig.type()->currentText(), shown);
    // Listed codes leave the style sheet empty and code 5 gets one, so the expected value is
    // simply the listed flag.
    QCOMPARE(rig.type()->styleSheet().isEmpty(), listed); // an odd code is marked
    QVERIFY(painted(rig.w<QGroupBox>("groupBox_QPControlAlloc"), KrPrivateWidget::syncedColor()));

    // Untouched, the code goes back as it came, whatever it is.
    QVERIFY(rig.link.sim.setBlock(kLayout, QByteArray(1, '\0')));
    // The simulator block was zeroed first, so the code in this frame can only come from the page;
    // the length byte grows from 2 to 3 to hold the code byte.
    rig.click("btn_upload");
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.link.sent.last(), wiretest::bytes({0xFC, 3, 0x30, 0x95, code}));
    QCOMPARE(log.lines(),
             QStringList({"Download QP Control Layout control parameter[Manual]",
                          "Successful to download QP Control Layout control parameter[Manual]",
                          "Upload QP Control Layout control parameter[Permit][Manual]",
                          "Successful to upload QP Control Layout control parameter[Manual]"}));

    // A choice is sent as its code.
    rig.type()->setCurrentIndex(2);
    // Qt emits activated only on a user choice, not on setCurrentIndex, so the test emits it to
    // make the page take the edit.
    emit rig.type()->activated(2);
    rig.click("btn_upload");
    rig.link.pump();
    // Index 2 is Y3R, so the single byte uploaded is 19.
    QCOMPARE(rig.link.sim.block(kLayout), QByteArray(1, char(19)));
}

void TestQPControlLayoutForm::extensionKeepsItsOwnBytes()
{
    Rig rig;
    auto *tilt = rig.w<QDoubleSpinBox>("spinBox_SlopeCoeffValue");
    auto *yaw = rig.w<QDoubleSpinBox>("spinBox_YawCoeffValue");
    // The spin box maximum and the yaw range label agree on 99.99.
    QCOMPARE(tilt->maximum(), 99.99);
    QCOMPARE(rig.w<QLabel>("label_YawCoeffRange")->text(), QStringLiteral("0~99.99"));

    QVERIFY(rig.link.sim.setBlock(kEx, exRecord(0.123f, 1.5f, kTail)));
    LogTap log;
    rig.click("btn_CtrlAllocExDownload");
    rig.link.pump();
    // Yaw is compared rather than tilt: 1.5 is exact as both float and double, while 0.123f
    // widened to double would not equal 0.123.
    QCOMPARE(yaw->value(), 1.5);

    // Untouched: the exact bytes go back, the twelve unshown ones included.
    QVERIFY(rig.link.sim.setBlock(kEx, QByteArray(20, '\0')));
    rig.click("btn_CtrlAllocExUpload");
    rig.link.pump();
    // The block was zeroed before this upload, so matching exRecord again shows that all 20 bytes,
    // tail included, came from the page.
    QCOMPARE(rig.link.sim.block(kEx), exRecord(0.123f, 1.5f, kTail));

    // An edit is what goes up; the other bytes stay.
    tilt->setValue(0.5);
    rig.click("btn_CtrlAllocExUpload");
    rig.link.pump();
    // Only the first float changes, to 0.5f; yaw and the twelve tail bytes stay as downloaded.
    QCOMPARE(rig.link.sim.block(kEx), exRecord(0.5f, 1.5f, kTail));
    // One download pair of lines, then one upload pair for each of the two upload clicks.
    QCOMPARE(log.lines(),
             QStringList({"Download QP Control Layout Ex control parameter[Manual]",
                          "Successful to download QP Control Layout Ex parameter[Manual]",
                          "Upload QP Control Layout Ex control parameter[Permit][Manual]",
                          "Successful to upload QP Control Layout Ex parameter[Manual]",
                          "Upload QP Control Layout Ex control parameter[Permit][Manual]",
                          "Successful to upload QP Control Layout Ex parameter[Manual]"}));
}

void TestQPControlLayoutForm::batchItems()
{
    Rig rig(4);
    // Two blocks each way: the layout code and the extension.
    QCOMPARE(rig.page.blockCount(true), 2);
    QCOMPARE(rig.page.blockCount(false), 2);
    // Index 2 is one past the last block, so execute refuses it.
    QVERIFY(!rig.page.execute(true, 2));
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    // In download-all batch mode the manual upload button is disabled.
    QVERIFY(!rig.w<QPushButton>("btn_CtrlAllocExUpload")->isEnabled());
    rig.runBatch(true);
    // Batch items run in block order and carry the rig's "QP" prefix.
    QCOMPARE(rig.tasks.done, QStringList({"QP: MsgQPControlAllocation", "QP: MsgQPControlAllocationEx"}));
    // After the batch, each unit's kept bytes equal the simulator's block, the extension's tail
    // included.
    QCOMPARE(rig.page.unit(QPControlLayoutForm::FlightType).kept, rig.link.sim.block(kLayout));
    QCOMPARE(rig.page.unit(QPControlLayoutForm::CtrlAllocEx).kept, rig.link.sim.block(kEx));
}

void TestQPControlLayoutForm::fileRoundTrip_data()
{
    addFileFormRows();
}

void TestQPControlLayoutForm::fileRoundTrip()
{
    QFETCH(bool, json);
    Rig source;
    QVERIFY(source.link.sim.setBlock(kLayout, QByteArray(1, char(19))));
    QVERIFY(source.link.sim.setBlock(kEx, exRecord(0.3f, 2.25f, kTail)));
    source.downloadBoth();

    const PageFiles files(source.page, QStringLiteral("QPControlAllocation"));
    // QJsonObject keeps its keys sorted, so TiltK comes before VerNo and YawK; the values are
    // strings while VerNo is a number, and neither form holds the tail bytes.
    QCOMPARE(QJsonDocument(files.json).toJson(QJsonDocument::Compact),
             QByteArray("{\"QPControlAllocation\":{\"Type\":\"19\",\"VerNo\":1},"
                        "\"QPControlAllocationEx\":{\"TiltK\":\"0.3\",\"VerNo\":1,\"YawK\":\"2.25\"}}"));
    // toString(-1) adds no whitespace, so the XML compares as one line; the outer element reuses
    // the file key around both blocks.
    QCOMPARE(files.doc.toString(-1),
             QStringLiteral("<QPControlAllocation><QPControlAllocation VerNo=\"1\"><Type>19</Type>"
                            "</QPControlAllocation><QPControlAllocationEx VerNo=\"1\"><TiltK>0.3</TiltK>"
                            "<YawK>2.25</YawK></QPControlAllocationEx></QPControlAllocation>"));

    // Another station takes both; the unshown bytes are not in the file.
    Rig target(9);
    QVERIFY(files.importInto(target.page, json));
    QCOMPARE(target.type()->currentText(), QStringLiteral("Y3R"));
    // Only the first eight bytes, the two floats, are compared, because the file never carried the
    // tail.
    QCOMPARE(target.page.unit(QPControlLayoutForm::CtrlAllocEx).kept.left(8),
             exRecord(0.3f, 2.25f, kTail).left(8));
    // The group filled from the file is painted as in sync.
    QVERIFY(painted(target.w<QGroupBox>("groupBox_CtrlAllocEx"), KrPrivateWidget::syncedColor()));
}

void TestQPControlLayoutForm::importReportsEveryMissingBlock_data()
{
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("report");
    for (bool json : {false, true}) {
        const QByteArray form = json ? "JSON, " : "XML, ";
        // Each row drops one block; the report names it by its message key, indented four spaces
        // and ended by a newline.
        QTest::newRow(form + "layout missing")
            << json << "QPControlAllocation" << "    MsgQPControlAllocation\n";
        QTest::newRow(form + "extension missing")
            << json << "QPControlAllocationEx" << "    MsgQPControlAllocationEx\n";
    }
}

void TestQPControlLayoutForm::importReportsEveryMissingBlock()
{
    QFETCH(bool, json);
    QFETCH(QString, missing);
    QFETCH(QString, report);
    Rig source;
    source.downloadBoth();
    PageFiles files(source.page, QStringLiteral("QPControlAllocation"));
    files.remove(missing);

    // Both forms: the block read is taken, the missing one reported and
    // painted out of sync.
    Rig target(5);
    // Clears the sync state so that only what this import sets counts as in sync.
    target.page.clearSyncState();
    // The import returns false for the missing block but still takes the other one, as the hasData
    // checks below show.
    QVERIFY(!files.importInto(target.page, json));
    QCOMPARE(target.page.errorText, report);
    target.page.highlightUnsyncedGroups();
    const bool layoutMissing = missing == QLatin1String("QPControlAllocation");
    QCOMPARE(target.page.unit(QPControlLayoutForm::FlightType).hasData, !layoutMissing);
    // Exactly one of the two units has data, the one whose block stayed in the file.
    QCOMPARE(target.page.unit(QPControlLayoutForm::CtrlAllocEx).hasData, layoutMissing);
    QVERIFY(painted(target.w<QGroupBox>(layoutMissing ? "groupBox_QPControlAlloc" : "groupBox_CtrlAllocEx"),
                    KrPrivateWidget::unsyncedColor()));
}

QTEST_MAIN(TestQPControlLayoutForm)
#include "test_qpcontrollayoutform.moc"
