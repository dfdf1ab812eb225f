// The terminal-guidance page of a fixed wing against the in-process
// controller: its six blocks with their requests, log lines and refusal
// texts, the tab building it only with the missile-control switch, its
// blocks through both file forms (a file lacking one named in the import
// report), the loop views and its oscillograms fed from the fixed-wing
// high-rate record.

#include "extensionpagecheck.h"
#include "ovother2missilectrlparamform.h"
#include "ovother2paramcfgpageform.h"
#include "pagerig.h"
#include "pagetestsupport.h"

#include "simtelemetry.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>
#include <QtTest/QtTest>


namespace {

using namespace apptest;
using Page = OvOther2MissileCtrlParamForm;

struct Rig : PageRig<Page>
{
    explicit Rig(quint32 seed = 1) : PageRig(2, 0, seed, QStringLiteral("TG")) {}

    // A block as a page fresh from the station takes it from a file this
    // page wrote: of the loop setting only the mode travels.
    QByteArray fromFile(int block) const
    {
        const QByteArray kept = page.unit(block).kept;
        return block == Page::SDLS ? kept.left(1) + QByteArray(12, '\0') : kept;
    }
};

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
    void missingBlock_data();
    void missingBlock();
    void loopViews();
    void charts();

private:
    SuiteFixture m_suite;
};

void TestMissileCtrlPage::initTestCase()
{
    QVERIFY(m_suite.start());
    registerDispatchedTelemetryData();
}

void TestMissileCtrlPage::blocks_data()
{
    QTest::addColumn<BlockCheck>("check");
    QTest::addColumn<uint>("id");
    QTest::addColumn<int>("length");
    // The upload result lines have a blank before their bracket.
    const auto row = [](int block, const char *base, const QString &request, const QString &downloaded,
                        const QString &uploaded, const char *refusal) {
        return BlockCheck{block, QByteArray("btn_") + base + "Download", QByteArray("btn_") + base + "Upload",
                          request, downloaded, uploaded + " ", refusal};
    };
    QTest::newRow("TG") << row(Page::TG, "TG", "FW Missile Ctrl parameter", "FW Missile control parameter",
                               "FW Missile Control parameter", "MsgUploadingFwMissileCtrlFailed")
                        << 0xA5u << 31;
    QTest::newRow("SLPG") << row(Page::SLPG, "SLPG", "FW Single Looper PG parameter", "FW Single Loop PG parameter",
                                 "FW Single Looper PG parameter", "MsgUploadingFwSLPGParaFailed")
                          << 0x29u << 16;
    const QString avtr = "FW Angular Velocity To Rudder parameter";
    QTest::newRow("AVTR") << row(Page::AVTR, "AVTR", avtr, avtr, avtr, "MsgUploadingFwAVTRParaFailed") << 0x2Bu << 40;
    const QString sdls = "FW Single Dual Looper Setting parameter";
    QTest::newRow("SDLS") << row(Page::SDLS, "SDLS", sdls, sdls, sdls, "MsgUploadingFwSDLSParaFailed") << 0xABu << 13;
    const QString dlpg = "FW Dual Looper PG parameter";
    QTest::newRow("DLPG") << row(Page::DLPG, "DLPG", dlpg, dlpg, dlpg, "MsgUploadingFwDLPGParaFailed") << 0xA7u << 16;
    const QString oltav = "FW Overload To Angular Velocity parameter";
    QTest::newRow("OLTAV") << row(Page::OLTAV, "OLTAV", oltav, oltav, oltav, "MsgUploadingFwOLTAVParaFailed")
                           << 0xA6u << 32;
}

// Six items; each block (its id and length) by hand and as its item, with
// its log lines and refusal text.
void TestMissileCtrlPage::blocks()
{
    QFETCH(BlockCheck, check);
    QFETCH(uint, id);
    QFETCH(int, length);
    Rig rig;
    QCOMPARE(rig.page.blockCount(true), 6);
    QCOMPARE(rig.page.blockCount(false), 6);
    QCOMPARE(rig.idOf(check.block), id);
    QCOMPARE(rig.page.blocks().at(check.block).lengthFor(2), length);
    checkBlock(rig, check);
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
    for (int b = Page::TG; b <= Page::OLTAV; ++b)
        QCOMPARE(target.page.unit(b).kept, source.fromFile(b));
}

void TestMissileCtrlPage::missingBlock_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("line");
    // The JSON import names a block by its own id, the XML import by the
    // block's title.
    const struct
    {
        int block;
        const char *key;
        const char *jsonId;
    } blocks[] = {
        {Page::TG, "MissileCtrlParam", "MsgFwMissileCtrl"},
        {Page::SLPG, "SingleLoopPGPara", "MsgSingleLoopPGPara"},
        {Page::AVTR, "AngularVelToRUDPara", "MsgAngularVelToRUDPara"},
        {Page::SDLS, "SingleDualLoopSetPara", "MsgSingleDualLoopSetPara"},
        {Page::DLPG, "DualLoopPGPara", "MsgDualLoopPGPara"},
        {Page::OLTAV, "OverloadToAngularVelPara", "MsgOverloadToAngularVelPara"},
    };
    const QVector<OvParamBlock> table = Page::blockTable();
    for (const auto &b : blocks) {
        QTest::newRow(qPrintable(QStringLiteral("%1, XML").arg(QLatin1String(b.key))))
            << b.block << QString::fromLatin1(b.key) << false << table.at(b.block).titleKey;
        QTest::newRow(qPrintable(QStringLiteral("%1, JSON").arg(QLatin1String(b.key))))
            << b.block << QString::fromLatin1(b.key) << true << QString::fromLatin1(b.jsonId);
    }
}

// A file lacking one block: the page takes the other five, names the
// missing one in its import report, keeps it unread and refuses to upload it.
void TestMissileCtrlPage::missingBlock()
{
    QFETCH(int, block);
    QFETCH(QString, key);
    QFETCH(bool, json);
    QFETCH(QString, line);
    Rig source;
    source.runBatch(true);
    PageFiles files(source.page, QStringLiteral("Parameter"));
    files.remove(key);

    Rig target(7);
    target.page.clearSyncState();
    QVERIFY(!(json ? target.page.importFromJsonReport(files.json, true)
                   : target.page.importFromXmlReport(files.xml, true)));
    QCOMPARE(target.page.errorText, "    " + line + "\n");
    for (int b = Page::TG; b <= Page::OLTAV; ++b) {
        QCOMPARE(target.page.unit(b).hasData, b != block);
        if (b != block)
            QCOMPARE(target.page.unit(b).kept, source.fromFile(b));
    }
    DialogRecorder boxes;
    target.page.uploadBlock(block);
    QCOMPARE(target.link.pump(), 0);
    QCOMPARE(boxes.boxes.size(), 1);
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
    const TelemetryBytes bytes = {{52, i16Bytes(123)}, {13, i16Bytes(-45)}, {79, QByteArray(1, char(0x64))},
                                  {56, i16Bytes(-7)}, {11, i16Bytes(300)}, {54, i16Bytes(-251)}};
    DispatchedTelemetryData other = airframeSnapshot(2, bytes, false);
    rig.page.onDispatchTelemetry(other);
    for (int c = Page::VFOVAVOL; c <= Page::TY_AVPAVR; ++c)
        QVERIFY(rig.page.chart(c)->chart()->series(1).isEmpty());

    DispatchedTelemetryData d = airframeSnapshot(2, bytes);
    rig.page.onDispatchTelemetry(d);
    compareSeries(rig.page.chart(Page::TPAVPAVR)->lastValues(), {12.3, -4.5, 0}, "TPAVPAVR");
    compareSeries(rig.page.chart(Page::TY_AVPAVR)->lastValues(), {-0.7, 30, -25.1}, "TY_AVPAVR");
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
        DispatchedTelemetryData sim = airframeSnapshot(2, {{0, record}});
        rig.page.onDispatchTelemetry(sim);
        seen[i] = rig.page.chart(Page::TPAVPAVR)->lastValues() + rig.page.chart(Page::TY_AVPAVR)->lastValues();
    }
    for (int s = 0; s < seen[0].size(); ++s)
        QVERIFY2(seen[0].at(s) != seen[1].at(s), qPrintable(QStringLiteral("value %1 stands").arg(s)));
}

QTEST_MAIN(TestMissileCtrlPage)
#include "test_ovother2missilectrlparamform.moc"
