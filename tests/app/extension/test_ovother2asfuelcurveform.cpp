// The fixed-wing fuel curve page against the in-process controller: the
// seven blocks moved by one button pair as one sequence (a second per
// request, four sends per block), answered, silent, an acknowledgement lost,
// refused midway and refused before every block was read; the seven batch
// items; the curves through both file forms.

#include "apptestsupport.h"
#include "ovother2asfuelcurveform.h"
#include "pagebatchcheck.h"
#include "pagerig.h"
#include "pagetestsupport.h"
#include "ovtwinklelabel.h"

#include "krbytes.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtTest/QtTest>

namespace {

using namespace apptest;
using Page = OvOther2AsFuelCurveForm;

enum Fault { NoFault, Silent, AckLost, RefusedFrom, NeverRead, PartlyRead };

struct Rig : PageRig<Page>
{
    explicit Rig(quint32 seed = 1) : PageRig(2, 0, seed, QStringLiteral("Fuel")) {}

    // Runs the page's sequence to its end, answering every request, except
    // that the acknowledgement of the first request for `lostAck` never comes
    // and the controller refuses every upload from block `refuseFrom` on.
    bool run(uint lostAck = 0, uint refuseFrom = 0)
    {
        QElapsedTimer t;
        t.start();
        bool lost = false;
        while (page.walkRunning() && t.elapsed() < 5000) {
            const QByteArray request = link.looper.sendRing.pop();
            if (request.isEmpty()) {
                QTest::qWait(2);
                continue;
            }
            link.sent.append(request);
            const uint id = requestId(request);
            if (id == refuseFrom)
                link.sim.setUploadStatus(2);
            const QList<QByteArray> replies = link.sim.handleFrame(link.framer.wrap(request));
            if (id == lostAck && !lost) {
                lost = true;
                continue;
            }
            for (const QByteArray &reply : replies)
                link.looper.dispatchPackage(reply, true);
        }
        return !page.walkRunning();
    }
    QVector<uint> sentIds() const
    {
        QVector<uint> ids;
        for (const QByteArray &r : link.sent)
            ids << requestId(r);
        return ids;
    }
};

QString readLine(int block)
{
    return block == 0 ? QStringLiteral("Successful to download Enable AS Fuel Curve parameter[Manual]")
                      : QStringLiteral("Successful to download Enable AS Fuel Curve Speed[%1] parameter[Manual]")
                            .arg(block - 1);
}

QString writtenLine(int block, bool ok = true)
{
    const QString word = ok ? QStringLiteral("Successful") : QStringLiteral("Failed");
    return block == 0 ? word + " to upload AS Fuel Curve parameter [Manual]"
                      : word + QStringLiteral(" to upload AS Fuel Curve Speed[%1] parameter [Manual]").arg(block - 1);
}

QVector<uint> allIds()
{
    return {0x201, 0x202, 0x203, 0x204, 0x205, 0x206, 0x207};
}

// A curve record: four points of fuel and airspeed.
QByteArray curve(const QVector<float> &values)
{
    QByteArray b(32, '\0');
    for (int i = 0; i < 8; ++i)
        KrBytes::putF32(reinterpret_cast<uchar *>(b.data()) + 4 * i, values.value(i));
    return b;
}

} // namespace

class TestAsFuelCurvePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void sequence_data();
    void sequence();
    void batchItems();
    void editorsAndLimits();
    void files_data();
    void files();

private:
    SuiteFixture m_suite;
};

void TestAsFuelCurvePage::initTestCase()
{
    QVERIFY(m_suite.start(kQuickTimeouts));
}

void TestAsFuelCurvePage::sequence_data()
{
    QTest::addColumn<bool>("download");
    QTest::addColumn<int>("fault");
    QTest::addColumn<uint>("faultId");
    QTest::addColumn<QVector<uint>>("ids");   // requests, in order
    QTest::addColumn<QStringList>("lines");   // operation log
    QTest::addColumn<bool>("ok");             // green lamp, every block on the controller
    QTest::addColumn<QString>("box");         // the box's text starts so; empty: none

    QStringList read = {"Download AS Fuel Curve parameter[Manual]"};
    QStringList written = {"Upload AS Fuel Curve parameter[Permit][Manual]"};
    for (int b = 0; b < 7; ++b) {
        read << readLine(b);
        written << writtenLine(b);
    }
    QTest::newRow("download") << true << int(NoFault) << 0u << allIds() << read << true << QString();
    // Sent at 0, 1, 2 and 3 time-outs; given up at the fourth.
    QTest::newRow("download, controller silent")
        << true << int(Silent) << 0u << QVector<uint>(4, 0x201)
        << QStringList({read.first(), "Failed to download download Enable AS Fuel Curve parameter[Manual]"}) << false
        << QString();
    QTest::newRow("upload") << false << int(NoFault) << 0u << allIds() << written << true << QString();
    QTest::newRow("upload, one acknowledgement lost")
        << false << int(AckLost) << 0x203u << QVector<uint>({0x201, 0x202, 0x203, 0x203, 0x204, 0x205, 0x206, 0x207})
        << written << true << QString();
    // The refused curve is sent again with the operator's values, never with
    // the restored ones, and nothing after it.
    QStringList refused = written.mid(0, 4);
    for (int i = 0; i < 4; ++i)
        refused << writtenLine(3, false);
    QTest::newRow("upload, refused midway")
        << false << int(RefusedFrom) << 0x204u << QVector<uint>({0x201, 0x202, 0x203, 0x204, 0x204, 0x204, 0x204})
        << refused << false << QString("MsgUploadingAsFuelCurveFailed(2)");
    const QStringList forbidden = {"Upload AS Fuel Curve parameter[Forbidden][Manual]"};
    QTest::newRow("upload, nothing read") << false << int(NeverRead) << 0u << QVector<uint>() << forbidden << false
                                          << QString("MsgMustSyncDataFirst");
    QTest::newRow("upload, landing curve never read") << false << int(PartlyRead) << 0x206u << QVector<uint>()
                                                      << forbidden << false << QString("MsgMustSyncDataFirst");
}

void TestAsFuelCurvePage::sequence()
{
    QFETCH(bool, download);
    QFETCH(int, fault);
    QFETCH(uint, faultId);
    QFETCH(QVector<uint>, ids);
    QFETCH(QStringList, lines);
    QFETCH(bool, ok);
    QFETCH(QString, box);
    Rig rig;
    QMap<uint, QByteArray> before;
    for (uint id : allIds())
        before.insert(id, rig.link.sim.block(id));

    if (!download && fault != NeverRead) {
        if (fault == PartlyRead)
            rig.link.sim.dropReplies(faultId, -1);
        rig.click("btnActuatorFwAfcpDownload");
        QVERIFY(rig.run());
        rig.link.sim.dropReplies(faultId, 0);
        rig.link.sent.clear();
        // Changed on the controller meanwhile: the upload must write the
        // page's values back, one of them edited.
        for (uint id : allIds()) {
            QByteArray other = before.value(id);
            for (char &c : other)
                c = char(c ^ 0x21);
            rig.link.sim.setBlock(id, other);
        }
        rig.w<QDoubleSpinBox>("spinBox_FeVelCruiseSpeedFuel2")->setValue(55);
    }
    if (fault == Silent)
        rig.link.sim.setSilent(true);

    LogTap log;
    DialogRecorder boxes;
    rig.click(download ? "btnActuatorFwAfcpDownload" : "btnActuatorFwAfcpUpload");
    QVERIFY(rig.run(fault == AckLost ? faultId : 0, fault == RefusedFrom ? faultId : 0));
    rig.link.sim.setUploadStatus(0);

    QCOMPARE(rig.sentIds(), ids);
    QCOMPARE(log.lines(), lines);
    QCOMPARE(boxes.boxes.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty())
        QVERIFY2(boxes.boxes.first().text.startsWith(box), qPrintable(boxes.boxes.first().text));
    QVERIFY(rig.w<QAbstractButton>("btnActuatorFwAfcpDownload")->isEnabled());
    QVERIFY(rig.w<QAbstractButton>("btnActuatorFwAfcpUpload")->isEnabled());
    if (!ids.isEmpty())
        QCOMPARE(rig.w<OvTwinkleLabel>("labFwAfcpActuatorRxDataIcon")->shownColor(), ok ? QColor(Qt::green) : QColor(Qt::red));
    if (!ok && !download && ids.isEmpty())
        return;
    // What the page holds is what the controller holds, wherever it went
    // through; a refused curve shows the controller's values again.
    for (int b = 0; b < 7; ++b) {
        const bool through = ok || (fault == RefusedFrom ? b < 3 : false);
        if (through)
            QCOMPARE(rig.page.unit(b).kept, rig.simBlock(b));
    }
    if (!download && ok) {
        const QByteArray cruise = rig.simBlock(OvOther2AsFuelCurveForm::Cruise);
        QCOMPARE(KrBytes::getF32(reinterpret_cast<const uchar *>(cruise.constData()) + 8), 55.0f);
    }
    if (fault == RefusedFrom) {
        QCOMPARE(rig.page.unit(OvOther2AsFuelCurveForm::TakeOff).working,
                 rig.page.unit(OvOther2AsFuelCurveForm::TakeOff).kept);
        QVERIFY(rig.simBlock(OvOther2AsFuelCurveForm::TakeOff) != rig.page.unit(OvOther2AsFuelCurveForm::TakeOff).kept);
    }
}

// A batch moves the seven blocks as seven items, block 0x201 + k as item k,
// each reported on its own and without the sequence's request line.
void TestAsFuelCurvePage::batchItems()
{
    Rig rig;
    QCOMPARE(rig.page.blockCount(true), 7);
    QCOMPARE(rig.page.blockCount(false), 7);
    LogTap log;
    rig.runBatch(true);
    rig.runBatch(false);
    QCOMPARE(rig.sentIds(), allIds() + allIds());
    QStringList titles = QStringList() << "Fuel: MsgEnableAsFuelCurve";
    for (int k = 0; k < 6; ++k)
        titles << "Fuel: MsgAsFuelCurveSpeed";
    QCOMPARE(rig.tasks.done, titles + titles);
    QStringList lines;
    for (int b = 0; b < 7; ++b)
        lines << readLine(b).replace("[Manual]", "[Batch]");
    for (int b = 0; b < 7; ++b)
        lines << writtenLine(b).replace("[Manual]", "[Batch]");
    QCOMPARE(log.lines(), lines);

    // While a batch runs the operator edits nothing.
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    QVERIFY(!rig.w<QComboBox>("cmb_FwEacspValue")->isEnabled());
    QVERIFY(!rig.w<QDoubleSpinBox>("spinBox_FlapSpeedAsValue4")->isEnabled());
    QVERIFY(!rig.w<QAbstractButton>("btnActuatorFwAfcpUpload")->isEnabled());
    rig.page.setBatchMode(DownUpTaskItem::Manual);
    QVERIFY(rig.w<QDoubleSpinBox>("spinBox_FlapSpeedAsValue4")->isEnabled());
}

// The points show where they belong; the landing curve takes the limits
// file's "LandAS", a curve without an element the page's own.
void TestAsFuelCurvePage::editorsAndLimits()
{
    TempWorkDir work;
    QVERIFY(writeFile(work.path() + "/gncctrlparaformconfig.xml",
                      "<config><Other2AsFuelCurveForm><LandAS>"
                      "<Fuel MAX=\"90\" MIN=\"5\" Precision=\"0\" SingleStep=\"5\"/>"
                      "<AS MAX=\"40\" MIN=\"12\" Precision=\"2\" SingleStep=\"0.5\"/>"
                      "</LandAS></Other2AsFuelCurveForm></config>"));
    Rig rig;
    QVERIFY(rig.link.sim.setBlock(0x206, curve({80, 20.5f, 60, 21, 40, 21.5f, 20, 22})));
    QVERIFY(rig.link.sim.setBlock(0x201, QByteArray(1, '\1')));
    rig.click("btnActuatorFwAfcpDownload");
    QVERIFY(rig.run());
    QCOMPARE(rig.w<QComboBox>("cmb_FwEacspValue")->currentIndex(), 1);
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_FeVelLandingSpeedFuel2")->value(), 60.0);
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_LandingSpeedAsValue4")->value(), 22.0);
    QCOMPARE(rig.w<QLabel>("label_FeVelLandingSpeedFuelRange")->text(), QStringLiteral("5~90"));
    QCOMPARE(rig.w<QLabel>("label_FeVelLandingSpeedAsRange")->text(), QStringLiteral("12~40"));
    QCOMPARE(rig.w<QLabel>("label_FeVelStallSpeedAsRange")->text(), QStringLiteral("10~50"));
    QCOMPARE(rig.w<QLabel>("labFeVelFlapSpeedAs3")->text(), QStringLiteral("LabAs3"));
    QVERIFY(painted(rig.w<QGroupBox>("gpbFwAsFuelCurveParam"), KrPrivateWidget::syncedColor()));
}

void TestAsFuelCurvePage::files_data()
{
    addFileFormRows();
}

// The seven blocks written (curves counted from 0 in XML, from 1 in JSON)
// and read back exactly; a file without the take-off curve names it by its
// number in both forms and restores the other six.
void TestAsFuelCurvePage::files()
{
    QFETCH(bool, json);
    Rig source;
    QVERIFY(source.link.sim.setBlock(0x204, curve({100, 18.25f, 70, 18.5f, 40, 19, 0.1f, 33.3f})));
    source.runBatch(true);
    PageFile file(QStringLiteral("Parameter"));
    QVERIFY(file.write(source.page, json));
    QStringList keys = {"EnableAsFuelCurvePara"};
    for (int k = 0; k < 6; ++k)
        keys << QStringLiteral("FeVelList_%1").arg(json ? k + 1 : k);
    const QString takeOff = keys.at(3);
    if (json) {
        QCOMPARE(file.root.keys(), keys);
        QCOMPARE(file.root.value(takeOff).toObject().value("AS_4").toString(), QStringLiteral("33.3"));
    } else {
        QCOMPARE(childNames(file.element), keys);
        QStringList points;
        const QDomElement e = file.element.firstChildElement(takeOff);
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            points << c.tagName() + "=" + c.text();
        QCOMPARE(points, QStringList({"Fuel_1=100", "AS_1=18.25", "Fuel_2=70", "AS_2=18.5", "Fuel_3=40", "AS_3=19",
                                      "Fuel_4=0.1", "AS_4=33.3"}));
    }

    Rig target(7);
    target.page.clearSyncState();
    QVERIFY(json ? target.page.importFromJsonReport(file.root, true)
                 : target.page.importFromXmlReport(file.element, true));
    for (int b = 0; b < 7; ++b)
        QCOMPARE(target.page.unit(b).kept, source.page.unit(b).kept);

    if (json)
        file.root.remove(takeOff);
    else
        file.element.removeChild(file.element.firstChildElement(takeOff));
    Rig third(9);
    third.page.clearSyncState();
    QVERIFY(!(json ? third.page.importFromJsonReport(file.root, true)
                   : third.page.importFromXmlReport(file.element, true)));
    QCOMPARE(third.page.errorText, QStringLiteral("    MsgAsFuelCurveSpeed 3\n"));
    for (int b = 0; b < 7; ++b)
        QCOMPARE(third.page.unit(b).hasData, b != OvOther2AsFuelCurveForm::TakeOff);
    // An upload still waits for the missing curve.
    LogTap log;
    DialogRecorder boxes;
    third.click("btnActuatorFwAfcpUpload");
    QCOMPARE(third.link.pump(), 0);
    QCOMPARE(log.lines(), QStringList({"Upload AS Fuel Curve parameter[Forbidden][Manual]"}));
    QCOMPARE(boxes.boxes.size(), 1);
}

QTEST_MAIN(TestAsFuelCurvePage)
#include "test_ovother2asfuelcurveform.moc"
