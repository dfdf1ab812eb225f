// The flight-phase threshold page against the in-process controller: its
// block on fixed wings and quad-planes with the 44 bytes it does not show,
// its one batch item whatever the index, and both file forms.

#include "apptestsupport.h"
#include "limitparaflightphaseform.h"
#include "pagerig.h"
#include "pagetestsupport.h"

#include "krbytes.h"

#include <QtCore/QJsonDocument>
#include <QtWidgets/QDoubleSpinBox>
#include <QtTest/QtTest>

namespace {

using namespace apptest;
using Page = LimitParaFlightPhaseForm;

// Rig fixes the page type and tags its batch tasks "FP", as the task names in
// oneBatchItemWhateverTheIndex show ("FP: MsgFlightPhaseThreshold"); a test passes a different
// seed only to build a second, independent page.
struct Rig : PageRig<Page>
{
    explicit Rig(int vehicle, quint32 seed = 1) : PageRig(vehicle, 0, seed, QStringLiteral("FP")) {}
    // Reads what the page shows in a double spin box found by object name. This lets a test
    // compare the displayed threshold with the float that came in the record.
    double shown(const char *editor) { return w<QDoubleSpinBox>(editor)->value(); }
};

// Four thresholds, then 44 bytes of the controller's own.
QByteArray record(float g2fCas, float g2fVel, float f2gCas, float f2gVel)
{
    // The record is 60 bytes: four floats at offsets 0, 4, 8 and 12, then 44 filler bytes. Byte i
    // of the tail is 0xA0 + i, so byte 16 is 0xB0 and byte 59 is 0xDB. Every tail byte is non-zero
    // and distinct, so a lost, shifted or zeroed tail shows in a byte compare.
    QByteArray b(60, '\0');
    const float v[] = {g2fCas, g2fVel, f2gCas, f2gVel};
    for (int i = 0; i < 4; ++i)
        KrBytes::putF32(reinterpret_cast<uchar *>(b.data()) + 4 * i, v[i]);
    for (int i = 16; i < 60; ++i)
        b[i] = char(0xA0 + i);
    return b;
}

uint idFor(int vehicle)
{
    // A fixed wing (2) uses block 0x22 and every other vehicle 0x82. These are the same ids that
    // the request heads in transfersPerVehicle_data carry.
    return vehicle == 2 ? 0x22 : 0x82;
}

} // namespace

class TestLimitParaFlightPhaseForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void transfersPerVehicle_data();
    void transfersPerVehicle();
    void oneBatchItemWhateverTheIndex();
    void fileRoundTrip_data();
    void fileRoundTrip();

private:
    SuiteFixture m_suite;
};

void TestLimitParaFlightPhaseForm::initTestCase()
{
    QVERIFY(m_suite.start());
}

void TestLimitParaFlightPhaseForm::transfersPerVehicle_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QByteArray>("head"); // request head: type code and block id
    // The fixed wing's head is 0x10 0x22 and the quad-plane's 0x30 0x82. The second byte matches
    // idFor, so one row checks both the type code and the block id.
    QTest::newRow("FW") << 2 << wiretest::bytes({0x10, 0x22});
    QTest::newRow("QP") << 3 << wiretest::bytes({0x30, 0x82});
}

void TestLimitParaFlightPhaseForm::transfersPerVehicle()
{
    QFETCH(int, vehicle);
    QFETCH(QByteArray, head);
    const uint id = idFor(vehicle);
    Rig rig(vehicle);
    // 12.5, 14.25, 8.5 and 9.75 are exact in a float, so the spin boxes can be compared with plain
    // doubles below.
    QVERIFY(rig.link.sim.setBlock(id, record(12.5f, 14.25f, 8.5f, 9.75f)));

    LogTap log;
    rig.click("btn_InfoDownload");
    // One download click is expected to cost exactly one exchange with the simulated controller.
    QCOMPARE(rig.link.pump(), 1);
    // The whole request is compared: 0xFD and 2 first, then the row's head.
    QCOMPARE(rig.link.sent.last(), wiretest::bytes({0xFD, 2}) + head);
    QCOMPARE(rig.shown("spinBox_G2FCASValue"), 12.5);
    QCOMPARE(rig.shown("spinBox_F2GVelValue"), 9.75);

    // An edit goes up with the 44 bytes the controller gave.
    rig.w<QDoubleSpinBox>("spinBox_G2FVelValue")->setValue(15.5);
    rig.click("btn_InfoUpload");
    QCOMPARE(rig.link.pump(), 1);
    // The upload carries the same head at bytes 2 and 3 as the download did.
    QCOMPARE(rig.link.sent.last().mid(2, 2), head);
    // Only the second float changes (14.25 to 15.5). The 44 tail bytes reach the controller
    // exactly as they came down.
    QCOMPARE(rig.link.sim.block(id), record(12.5f, 15.5f, 8.5f, 9.75f));
    // After a good upload, the page's kept copy equals what the controller now holds.
    QCOMPARE(rig.page.unit(0).kept, record(12.5f, 15.5f, 8.5f, 9.75f));

    // A reply one byte short changes nothing.
    rig.click("btn_InfoDownload");
    // The pending request is dropped, so the handmade reply below is the one the page gets.
    rig.link.drop();
    // The reply holds 59 bytes, one short of the 60-byte record, so the page must refuse it.
    rig.receive(downloadReply(vehicle, id, record(1, 2, 3, 4).left(59)));
    // Neither the display nor the kept copy takes anything from the short reply.
    QCOMPARE(rig.shown("spinBox_G2FCASValue"), 12.5);
    QCOMPARE(rig.page.unit(0).kept, record(12.5f, 15.5f, 8.5f, 9.75f));

    // The log shows three manual actions, each a request line followed by its outcome. The last
    // outcome is the failure caused by the short reply.
    QCOMPARE(log.lines(),
             QStringList({"Download Flight Phase Trheshold parameter[Manual]",
                          "Successful to download Flight Phase Threshold control parameter[Manual]",
                          "Upload Flight Phase Trheshold parameter[Permit][Manual]",
                          "Successful to upload Flight Phase Threshold parameter [Manual]",
                          "Download Flight Phase Trheshold parameter[Manual]",
                          "Failed to download Flight Phase Threshold  control parameter[Manual]"}));
}

void TestLimitParaFlightPhaseForm::oneBatchItemWhateverTheIndex()
{
    Rig rig(2);
    // In DownloadAll mode the page reports one batch item in each direction.
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    QCOMPARE(rig.page.blockCount(true), 1);
    QCOMPARE(rig.page.blockCount(false), 1);

    // A failed item may run again; the index does not matter.
    rig.link.sim.setReplyFault(0xFD, SimController::ReplyFault::wrongLength(-1));
    // Index 3 lies past the single block, but the item still runs: the index is not used to pick a
    // block.
    QVERIFY(rig.page.execute(true, 3));
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.tasks.failed, QStringList({"FP: MsgFlightPhaseThreshold"}));
    // A default ReplyFault clears the fault, so the retry below succeeds.
    rig.link.sim.setReplyFault(0xFD, SimController::ReplyFault());
    QVERIFY(rig.page.execute(true, 0));
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.tasks.done, QStringList({"FP: MsgFlightPhaseThreshold"}));

    // Done once in this batch: nothing more until the next batch.
    QVERIFY(!rig.page.execute(true, 0));
    QCOMPARE(rig.link.pump(), 0);
    // Going through Manual into UploadAll starts a new batch. The upload item then runs, and done
    // counts it next to the earlier download, giving 2.
    rig.page.setBatchMode(DownUpTaskItem::Manual);
    rig.page.setBatchMode(DownUpTaskItem::UploadAll);
    QVERIFY(rig.page.execute(false, 1));
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.tasks.done.size(), 2);
}

void TestLimitParaFlightPhaseForm::fileRoundTrip_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<bool>("json");
    QTest::newRow("FW XML") << 2 << false;
    QTest::newRow("FW JSON") << 2 << true;
    QTest::newRow("QP XML") << 3 << false;
    QTest::newRow("QP JSON") << 3 << true;
}

void TestLimitParaFlightPhaseForm::fileRoundTrip()
{
    QFETCH(int, vehicle);
    QFETCH(bool, json);
    // 0.1f is not exact in binary. The file texts "0.1" and "1234567" below show that the writer
    // prints each float in its short form, without a long expansion or an exponent.
    const QByteArray values = record(12.5f, 0.1f, 8.5f, 1234567.f);
    Rig source(vehicle);
    QVERIFY(source.link.sim.setBlock(idFor(vehicle), values));
    source.click("btn_InfoDownload");
    source.link.pump();

    // The container hands over an element of the block's own name.
    PageFile file(QStringLiteral("FlightPhaseThreshold"));
    QVERIFY(file.write(source.page, json));
    if (json) {
        const QJsonObject block = file.root.value("FlightPhaseThreshold").toObject();
        // The JSON object carries its version as a number and the thresholds as strings.
        QCOMPARE(block.value("VerNo").toInt(), 1);
        QCOMPARE(block.value("GroundToFlightVelocity").toString(), QStringLiteral("0.1"));
        QCOMPARE(block.value("FlightToGroundVelocity").toString(), QStringLiteral("1234567"));
    } else {
        // In XML the block is a child element holding VerNo as an attribute and each threshold as
        // a child element's text.
        const QDomElement block = file.element.firstChildElement("FlightPhaseThreshold");
        QCOMPARE(block.attribute("VerNo"), QStringLiteral("1"));
        QCOMPARE(block.firstChildElement("GroundToFlightCAS").text(), QStringLiteral("12.5"));
    }

    // Read back: the four thresholds; the other bytes stay the page's own.
    Rig target(vehicle, 99);
    target.page.clearSyncState();
    QVERIFY(file.read(target.page, json));
    // The file carries only the 16 bytes of thresholds. The 44 trailing bytes are the target's
    // own, which are zero here, not the source's 0xB0 to 0xDB.
    QCOMPARE(target.page.unit(0).kept, values.left(16) + QByteArray(44, '\0'));
    QCOMPARE(target.shown("spinBox_F2GCASValue"), 8.5);
}

QTEST_MAIN(TestLimitParaFlightPhaseForm)
#include "test_limitparaflightphaseform.moc"
