// The angular-rate loop page against the simulated controller in-process:
// its three blocks, the firmware version deciding whether download and
// upload all move the gain schedule, the file names and field order of the
// rate gains, and its tabs.

#include "mrpagecheck.h"
#include "mranglevelocityform.h"

#include "ovlogger.h"
#include "simcontroller.h"

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>
#include <QtTest/QtTest>

namespace {

using namespace apptest;
using Rig = PageRig<MRAngleVelocityForm>;

// Id of the rate block; the cycle expects it at 48 bytes, which is the twelve floats
// rateGainsInTheFiles seeds in it (12 × 4).
constexpr uint kAngleVel = 0x10;
// Id of the block with the extended rate terms; the import report prints it as 0x001E after its
// message key.
constexpr uint kRateEx = 0x1E;
// Id of the gain schedule, which is in the batch only below firmware 2.19 yet is requested by its
// own download button in every version row.
constexpr uint kGainSch = 0x1C6;

// Builds two expected log lines per block, in the order of names: a request and a success. Any
// direction other than "down" builds upload lines, whose success line takes its name from
// ackNames, so ackNames must be at least as long as names; "MR Angle Velocity" then ends with
// "Successful to upload MR Angle Velocity control parameter[Batch]".
QStringList lines(const char *direction, const QStringList &names, const QStringList &ackNames)
{
    QStringList out;
    for (int i = 0; i < names.size(); ++i) {
        if (QLatin1String(direction) == QLatin1String("down")) {
            out << QStringLiteral("Download %1 parameter[Batch]").arg(names.at(i))
                << QStringLiteral("Successful to download %1 parameter[Batch]").arg(names.at(i));
        } else {
            out << QStringLiteral("Upload %1 parameter[Permit][Batch]").arg(names.at(i))
                << QStringLiteral("Successful to upload %1 parameter[Batch]").arg(ackNames.at(i));
        }
    }
    return out;
}

} // namespace

// Qt Test runs initTestCase once, then each slot once per row of its _data twin.
class TestMrAngleVelocityForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void cycle_data();
    void cycle();
    void firmwareGate_data();
    void firmwareGate();
    void rateGainsInTheFiles();
    void tabsNamedByIndex();

private:
    // Started once in initTestCase; if that fails, Qt Test runs none of the tests.
    SuiteFixture m_suite;
};

void TestMrAngleVelocityForm::initTestCase()
{
    QVERIFY(m_suite.start());
}

// Two vehicle types (1 named MR, 3 named QP) against minors 18 and 19, on either side of where the
// gain schedule leaves the batch.
void TestMrAngleVelocityForm::cycle_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("minor"); // of firmware 2.x.0
    QTest::newRow("MR, 2.18: gain schedule in the batch") << 1 << 18;
    QTest::newRow("QP, 2.18: gain schedule in the batch") << 3 << 18;
    QTest::newRow("MR, 2.19: by its buttons only") << 1 << 19;
    QTest::newRow("QP, 2.19: by its buttons only") << 3 << 19;
}

void TestMrAngleVelocityForm::cycle()
{
    QFETCH(int, vehicle);
    QFETCH(int, minor);
    Rig rig(vehicle);
    // The version is announced before checkCycle because the page picks its batch items from it.
    rig.announce(SimController::defaultDeviceCode(vehicle), 2, minor, 0);
    // 2.18 gives three items and three pairs of log lines each way; 2.19 gives two.
    const bool withGain = minor < 19;
    QStringList names{"MR Angle Velocity", "MR Angle Velocity Ex"};
    QStringList acks{"MR Angle Velocity control", "MR Angle Velocity Ex control"};
    MrCycle c;
    c.items = {{kAngleVel, 48}, {kRateEx, 36}};
    if (withGain) {
        c.items.append({kGainSch, 24});
        names << "MR Gain Schema";
        // Unlike the rate blocks, the gain schedule's upload success line repeats its request name
        // with no "control".
        acks << "MR Gain Schema";
    }
    c.downloadLines = lines("down", names, acks);
    c.uploadLines = lines("up", names, acks);
    c.xmlElement = "MRAngleVelocity";
    checkCycle(rig, c);
    // A failed QCOMPARE inside checkCycle returns only from that helper, so without this the
    // editors would still be read after a failure.
    if (QTest::currentTestFailed())
        return;
    // Block 0x10 keeps roll first; the editors are the fields' own.
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_KPRollMRAngleVelValue")->value(), 1.5);
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_KPPitchMRAngleVelValue")->value(), 2.5);
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_KSoftYawMRAngleVelValue")->value(), 4.25);
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_KDMRGainExValue")->value(), 22.75);
}

// Versions on both sides of 2.19 with the item count each should give: the patch never matters,
// and a major above 2 drops the gain schedule whatever the minor, so 12.18.0 gives two.
void TestMrAngleVelocityForm::firmwareGate_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("patch");
    QTest::addColumn<int>("items");
    QTest::newRow("2.18.9") << 2 << 18 << 9 << 3;
    QTest::newRow("2.18.0") << 2 << 18 << 0 << 3;
    QTest::newRow("2.19.0") << 2 << 19 << 0 << 2;
    QTest::newRow("3.0.0") << 3 << 0 << 0 << 2;
    QTest::newRow("12.0.0: the whole major counts") << 12 << 0 << 0 << 2;
    QTest::newRow("12.18.0") << 12 << 18 << 0 << 2;
}

// The version decides the batch only: every block keeps its buttons and its
// place in the files.
void TestMrAngleVelocityForm::firmwareGate()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, patch);
    QFETCH(int, items);
    Rig rig(1);
    // With no version announced the page offers the two rate blocks only.
    QCOMPARE(rig.page.blockCount(true), 2); // before the version is known
    rig.announce(SimController::defaultDeviceCode(1), major, minor, patch);
    QCOMPARE(rig.page.blockCount(true), items);
    QCOMPARE(rig.page.blockCount(false), items);
    QVERIFY(rig.page.isAvailable(MRAngleVelocityForm::RateGainSch));
    // Index 2 is the third item, so it runs only when the batch has three; index 3 is past every
    // batch.
    QCOMPARE(rig.page.execute(true, 2), items == 3);
    QVERIFY(!rig.page.execute(true, 3));

    rig.link.sent.clear();
    rig.link.drop();
    rig.click("btn_MRAREGainSchDownload");
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.link.sent.last(), downloadRequest(rig.link.protocol(), kGainSch, 1));
    QVERIFY(rig.page.unit(MRAngleVelocityForm::RateGainSch).hasData);
}

void TestMrAngleVelocityForm::rateGainsInTheFiles()
{
    Rig rig(1);
    QVERIFY(rig.link.sim.setBlock(kAngleVel, floatBlock(12, 1, 1))); // roll 1..4, pitch 5..8, yaw 9..12
    rig.click("btn_MRAngleVelParaDownload");
    QCOMPARE(rig.link.pump(), 1);

    // Pitch first; the integral limits are "ILimit..."; the gain schedule
    // never read goes out with VerNo 0.
    QDomDocument doc;
    QDomElement e = doc.createElement("MRAngleVelocity");
    doc.appendChild(e);
    QVERIFY(rig.page.exportToXml(e, doc));
    // Lists each child of the named block as tag=text in document order; an absent block gives an
    // empty list, since a null element has no children.
    auto children = [&](const char *block) {
        QStringList out;
        for (QDomElement f = e.firstChildElement(block).firstChildElement(); !f.isNull();
             f = f.nextSiblingElement())
            out << f.tagName() + QLatin1Char('=') + f.text();
        return out;
    };
    // Pitch values 5..8 come first although the block stores roll first, and each channel lists
    // KP, KI, ILimit, KSoft.
    QCOMPARE(children("MRAngleVel"),
             (QStringList{"KPPitch=5", "KIPitch=6", "ILimitPitch=7", "KSoftPitch=8", "KPRoll=1", "KIRoll=2",
                          "ILimitRoll=3", "KSoftRoll=4", "KPYaw=9", "KIYaw=10", "ILimitYaw=11", "KSoftYaw=12"}));
    QCOMPARE(e.firstChildElement("MRAngleVel").attribute("VerNo"), QStringLiteral("1"));
    QCOMPARE(e.firstChildElement("MRRateGainSch").attribute("VerNo"), QStringLiteral("0"));
    QCOMPARE(children("MRRateGainSch"), (QStringList{"RateLimit1=0", "RateLimit2=0", "KPGain=0",
                                                     "AccLimit1=0", "AccLimit2=0", "KdGain=0"}));

    // JSON: the blocks straight in the document; member names are exact.
    QJsonObject root;
    QVERIFY(rig.page.exportToJson(root));
    QCOMPARE(root.value("MRAngleVel").toObject().value("ILimitYaw").toString(), QStringLiteral("11"));
    QJsonObject gain = root.value("MRRateGainSch").toObject();
    // VerNo 1 plus KdGain renamed to KDGain makes the gain block claim to be read while lacking
    // one of its members.
    gain.insert("VerNo", 1);
    gain.insert("KDGain", gain.take("KdGain"));
    root.insert("MRRateGainSch", gain);
    Rig other(1, 0, 3);
    other.page.clearSyncState();
    // The import reports failure because one block failed, yet the rate block, whole in the file,
    // is still restored.
    QVERIFY(!other.page.importFromJson(root));
    // The extended terms were never read: written with VerNo 0, they
    // restore nothing and fail nothing; the renamed member fails its block.
    QCOMPARE(other.page.errorText, QStringLiteral("    MsgMRRateGainSch\n"));
    // The extended block is listed as absent from the file, prefixed by the page title.
    QCOMPARE(other.page.noValuesInFile(), QStringList{other.page.title + QStringLiteral(": MsgMRRateCtrlEx (0x001E)")});
    QCOMPARE(other.page.unit(MRAngleVelocityForm::AngleVel).kept, rig.page.unit(0).kept);
    QVERIFY(!other.page.unit(MRAngleVelocityForm::RateGainSch).hasData);
}

void TestMrAngleVelocityForm::tabsNamedByIndex()
{
    Rig rig(3);
    auto *tabs = rig.w<QTabWidget>("tabParaWidget");
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->currentIndex(), 0);
    // After retranslate each tab shows its translation key, so the texts follow the tab index; the
    // third tab's object name is tabGainPara.
    rig.page.retranslate();
    QCOMPARE(tabs->tabText(0), QStringLiteral("TabBaisc"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("TabAdvancedPara"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("TabGainPara"));
    QCOMPARE(tabs->widget(2)->objectName(), QStringLiteral("tabGainPara"));
    // The range labels keep the limits; the roll rate limit keeps its unit.
    QCOMPARE(rig.w<QLabel>("label_KPRollMRAngleVelRange")->text(), QStringLiteral("0~99.99"));
    QCOMPARE(rig.w<QLabel>("label_LimitRollMRARExUnit")->text(), QStringLiteral("LabDegPerSecTwo"));
}

QTEST_MAIN(TestMrAngleVelocityForm)
#include "test_mranglevelocityform.moc"
