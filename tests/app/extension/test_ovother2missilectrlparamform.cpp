// The terminal-guidance page of a fixed wing against the in-process
// controller: its six blocks with their requests, log lines and refusal
// texts, the tab building it only with the missile-control switch, its
// blocks through both file forms, the loop views and its oscillograms fed
// from the fixed-wing high-rate record.

#include "apptestsupport.h"
#include "ovother2missilectrlparamform.h"
#include "ovother2paramcfgpageform.h"
#include "pagerig.h"
#include "pagetestsupport.h"

#include "krbytes.h"
#include "simtelemetry.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtTest/QtTest>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

using namespace apptest;
using Page = OvOther2MissileCtrlParamForm;
using Bytes = QVector<QPair<int, QByteArray>>;

struct Rig : PageRig<Page>
{
    explicit Rig(quint32 seed = 1) : PageRig(2, 0, seed, QStringLiteral("TG")) {}
};

QByteArray i16(int v)
{
    QByteArray b(2, '\0');
    KrBytes::putI16(reinterpret_cast<uchar *>(b.data()), qint16(v));
    return b;
}

// A snapshot refreshed by the high-rate record of a fixed wing (or, not
// own, of a quad-plane), its area holding `bytes` at their offsets.
DispatchedTelemetryData fwSnapshot(const Bytes &bytes, bool own = true)
{
    DispatchedTelemetryData d;
    for (const auto &b : bytes) {
        std::memcpy(d.fwArea + b.first, b.second.constData(), size_t(b.second.size()));
        std::memcpy(d.qpArea + b.first, b.second.constData(), size_t(b.second.size()));
    }
    d.source = own ? DispatchedTelemetryData::FWHighRate : DispatchedTelemetryData::QPHighRate;
    return d;
}

void compareNear(const QVector<double> &got, const QVector<double> &want)
{
    QCOMPARE(got.size(), want.size());
    for (int i = 0; i < got.size(); ++i)
        QVERIFY2(std::fabs(got.at(i) - want.at(i)) < 1e-9,
                 qPrintable(QStringLiteral("series %1: %2").arg(i + 1).arg(got.at(i))));
}

} // namespace

class TestMissileCtrlPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void blocks_data();
    void blocks();
    void builtWithTheSwitch_data();
    void builtWithTheSwitch();
    void files_data();
    void files();
    void loopViews();
    void charts();

private:
    QTemporaryDir m_logDir;
};

void TestMissileCtrlPage::initTestCase()
{
    QVERIFY(m_logDir.isValid());
    OVLogger::instance()->setFileName(m_logDir.path() + "/log/Opr/test_Opr.log");
    registerDispatchedTelemetryData();
}

void TestMissileCtrlPage::blocks_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("request");    // the block in the request lines
    QTest::addColumn<QString>("downloaded"); // ... in the download result lines
    QTest::addColumn<QString>("uploaded");   // ... in the upload result line
    QTest::addColumn<QString>("refusal");
    QTest::newRow("TG") << int(Page::TG) << 31 << "FW Missile Ctrl parameter"
        << "FW Missile control parameter" << "FW Missile Control parameter "
        << "MsgUploadingFwMissileCtrlFailed";
    QTest::newRow("SLPG") << int(Page::SLPG) << 16 << "FW Single Looper PG parameter"
        << "FW Single Loop PG parameter" << "FW Single Looper PG parameter " << "MsgUploadingFwSLPGParaFailed";
    QTest::newRow("AVTR") << int(Page::AVTR) << 40 << "FW Angular Velocity To Rudder parameter"
        << "FW Angular Velocity To Rudder parameter" << "FW Angular Velocity To Rudder parameter "
        << "MsgUploadingFwAVTRParaFailed";
    QTest::newRow("SDLS") << int(Page::SDLS) << 13 << "FW Single Dual Looper Setting parameter"
        << "FW Single Dual Looper Setting parameter" << "FW Single Dual Looper Setting parameter "
        << "MsgUploadingFwSDLSParaFailed";
    QTest::newRow("DLPG") << int(Page::DLPG) << 16 << "FW Dual Looper PG parameter"
        << "FW Dual Looper PG parameter" << "FW Dual Looper PG parameter " << "MsgUploadingFwDLPGParaFailed";
    QTest::newRow("OLTAV") << int(Page::OLTAV) << 32 << "FW Overload To Angular Velocity parameter"
        << "FW Overload To Angular Velocity parameter" << "FW Overload To Angular Velocity parameter "
        << "MsgUploadingFwOLTAVParaFailed";
}

// Each block: refused before a read, read as its batch item (ids as the
// table gives them) and by its button, a reply of the wrong length failed,
// written back, refused by the controller with its own text.
void TestMissileCtrlPage::blocks()
{
    QFETCH(int, block);
    QFETCH(int, length);
    QFETCH(QString, request);
    QFETCH(QString, downloaded);
    QFETCH(QString, uploaded);
    QFETCH(QString, refusal);
    const uint ids[] = {0xA5, 0x29, 0x2B, 0xAB, 0xA7, 0xA6};
    const uint id = ids[block];
    const QString base = QString::fromLatin1("btn_%1").arg(QLatin1String(
        (const char *[]){"TG", "SLPG", "AVTR", "SDLS", "DLPG", "OLTAV"}[block]));
    const QByteArray down = (base + "Download").toLatin1();
    const QByteArray up = (base + "Upload").toLatin1();
    Rig rig;
    QCOMPARE(rig.page.blockCount(true), 6);
    QCOMPARE(rig.page.blockCount(false), 6);
    QCOMPARE(rig.link.sim.block(id).size(), length);

    LogTap log;
    DialogRecorder boxes;
    rig.click(up.constData());
    QCOMPARE(rig.link.pump(), 0);
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    rig.page.execute(true, block);
    QCOMPARE(rig.link.pump(), 1);
    rig.page.setBatchMode(DownUpTaskItem::Manual);
    QCOMPARE(rig.link.sent.last(), downloadRequest(rig.link.protocol(), id, 2));
    QCOMPARE(rig.tasks.done, QStringList({"TG: " + rig.page.blocks().at(block).titleKey}));
    rig.link.sim.setReplyFault(0xFD, SimController::ReplyFault::wrongLength(-1));
    rig.click(down.constData());
    rig.link.pump();
    rig.link.sim.setReplyFault(0xFD, SimController::ReplyFault());
    rig.click(up.constData());
    QCOMPARE(rig.link.pump(), 1);
    rig.link.sim.setUploadStatus(2);
    rig.click(up.constData());
    rig.link.pump();

    QCOMPARE(log.lines(), QStringList({"Upload " + request + "[Forbidden][Manual]",
                                       "Download " + request + "[Batch]",
                                       "Successful to download " + downloaded + "[Batch]",
                                       "Download " + request + "[Manual]",
                                       "Failed to download " + downloaded + "[Manual]",
                                       "Upload " + request + "[Permit][Manual]",
                                       "Successful to upload " + uploaded + "[Manual]",
                                       "Upload " + request + "[Permit][Manual]",
                                       "Failed to upload " + uploaded + "[Manual]"}));
    QCOMPARE(boxes.boxes.size(), 2);
    QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgMustSyncDataFirst"));
    QVERIFY2(boxes.boxes.at(1).text.startsWith(refusal), qPrintable(boxes.boxes.at(1).text));
}

void TestMissileCtrlPage::builtWithTheSwitch_data()
{
    QTest::addColumn<bool>("missile");
    QTest::newRow("switch on") << true;
    QTest::newRow("switch off") << false;
}

// The extension tab of a fixed wing has the page, and its six items, only
// with the missile-control switch on.
void TestMissileCtrlPage::builtWithTheSwitch()
{
    QFETCH(bool, missile);
    struct Switch
    {
        bool before = OvStratelInstance::instance()->missileCtrlFeature;
        ~Switch() { OvStratelInstance::instance()->missileCtrlFeature = before; }
    } keep;
    OvStratelInstance::instance()->missileCtrlFeature = missile;
    FakeLink link(2);
    OvOther2ParamCfgPageForm tab(nullptr, &link.looper);
    tab.initPages(nullptr);
    Page *page = tab.findChild<Page *>();
    QCOMPARE(page != nullptr, missile);
    int others = 0;
    for (OvParamPage *p : tab.findChildren<OvParamPage *>())
        if (p != page)
            others += p->blockCount(true);
    QCOMPARE(tab.blockCount(true), others + (missile ? 6 : 0));
}

void TestMissileCtrlPage::files_data()
{
    addFileFormRows();
}

// The six blocks written by their keys and read back; of the loop setting
// only the mode travels, its other bytes stay the page's.
void TestMissileCtrlPage::files()
{
    QFETCH(bool, json);
    Rig source;
    source.runBatch(true);
    PageFile file(QStringLiteral("Parameter"));
    QVERIFY(file.write(source.page, json));
    const QStringList keys = {"MissileCtrlParam", "SingleLoopPGPara", "AngularVelToRUDPara",
                              "SingleDualLoopSetPara", "DualLoopPGPara", "OverloadToAngularVelPara"};
    if (json) {
        QStringList sorted = keys;
        sorted.sort();
        QCOMPARE(file.root.keys(), sorted);
        QCOMPARE(file.root.value("SingleDualLoopSetPara").toObject().keys(), QStringList({"Mode", "VerNo"}));
    } else {
        QStringList written;
        for (QDomElement e = file.element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            written << e.tagName();
        QCOMPARE(written, keys);
        const QDomElement sdls = file.element.firstChildElement("SingleDualLoopSetPara");
        QCOMPARE(sdls.firstChildElement().tagName(), QStringLiteral("Mode"));
        QVERIFY(sdls.firstChildElement().nextSiblingElement().isNull());
    }

    Rig target(7);
    target.page.clearSyncState();
    QVERIFY(json ? target.page.importFromJsonReport(file.root, true)
                 : target.page.importFromXmlReport(file.element, true));
    QCOMPARE(target.page.errorText, QString());
    for (int b = Page::TG; b <= Page::OLTAV; ++b) {
        const QByteArray want = b == Page::SDLS ? source.page.unit(b).kept.left(1) + QByteArray(12, '\0')
                                                : source.page.unit(b).kept;
        QCOMPARE(target.page.unit(b).kept, want);
    }
}

// The single-loop view first; the loop buttons switch the stack.
void TestMissileCtrlPage::loopViews()
{
    Rig rig;
    auto *stack = rig.w<QStackedWidget>("stackedWidget");
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("pageSingleLoop"));
    rig.click("btnDualLoop");
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("pageDualLoop"));
    QVERIFY(!rig.w<QWidget>("group_AVTRPara")->isHidden()); // outside the stack
    rig.click("btnSingleLoop");
    QCOMPARE(stack->currentIndex(), 0);
}

// The pitch and yaw loop charts take their bytes of the fixed-wing record
// (the output at 79 less 100); a quad-plane snapshot moves nothing; the
// field-of-view charts stay empty. The simulator's record moves them.
void TestMissileCtrlPage::charts()
{
    Rig rig;
    const Bytes bytes = {{52, i16(123)}, {13, i16(-45)}, {79, QByteArray(1, char(0x64))},
                         {56, i16(-7)}, {11, i16(300)}, {54, i16(-251)}};
    DispatchedTelemetryData other = fwSnapshot(bytes, false);
    rig.page.onDispatchTelemetry(other);
    for (int c = Page::VFOVAVOL; c <= Page::TY_AVPAVR; ++c)
        QVERIFY(rig.page.chart(c)->chart()->series(1).isEmpty());

    DispatchedTelemetryData d = fwSnapshot(bytes);
    rig.page.onDispatchTelemetry(d);
    compareNear(rig.page.chart(Page::TPAVPAVR)->lastValues(), {12.3, -4.5, 0});
    compareNear(rig.page.chart(Page::TY_AVPAVR)->lastValues(), {-0.7, 30, -25.1});
    QCOMPARE(rig.w<QLabel>("label_TPAVPAVRecValue")->text(),
             QStringLiteral(R"([<FONT COLOR="#FF0000">12.3</FONT>, <FONT COLOR="#00FF00">-4.5</FONT>, <FONT COLOR="#0055FF">0</FONT>])"));
    for (const char *readout : {"label_VFOVAVOL_ecValue", "label_HFOVAVOLecValue"})
        QCOMPARE(rig.w<QLabel>(readout)->text(),
                 QStringLiteral(R"([<FONT COLOR="#FF0000">0.0</FONT>, <FONT COLOR="#00FF00">0.0</FONT>, <FONT COLOR="#0055FF">0.0</FONT>])"));
    for (int c : {Page::VFOVAVOL, Page::HFOVAVOL})
        QVERIFY(rig.page.chart(c)->chart()->series(1).isEmpty());

    // The simulator's record moves every value the two charts read.
    const QDateTime start(QDate(2024, 5, 17), QTime(9, 30), Qt::UTC);
    QVector<double> seen[2];
    for (int i = 0; i < 2; ++i) {
        const QByteArray record = SimTelemetry::encode(2, SimTelemetry::sampleAt(2, i ? 107 : 0, start));
        DispatchedTelemetryData sim = fwSnapshot({{0, record}});
        rig.page.onDispatchTelemetry(sim);
        seen[i] = rig.page.chart(Page::TPAVPAVR)->lastValues() + rig.page.chart(Page::TY_AVPAVR)->lastValues();
    }
    for (int s = 0; s < seen[0].size(); ++s)
        QVERIFY2(seen[0].at(s) != seen[1].at(s), qPrintable(QStringLiteral("value %1 stands").arg(s)));
}

QTEST_MAIN(TestMissileCtrlPage)
#include "test_ovother2missilectrlparamform.moc"
