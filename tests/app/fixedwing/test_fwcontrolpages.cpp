// The fixed-wing control pages (height, attitude with Dutch roll, airspeed,
// height double loop, lateral guidance, runway take-off and landing) against
// the simulated controller in-process, for fixed wings and quad-planes: their
// batch items, requests, log lines and file forms, the integrator choice, the
// hidden Dutch-roll block, the rudder pair moved as one item, the landing
// records and brake switch, the advanced-feature rows, and the live charts
// over the telemetry snapshot.

#include "apptestsupport.h"
#include "pagerig.h"

#include "acceleratorhudwidget.h"
#include "fwairspeedform.h"
#include "fwattitudeform.h"
#include "fwheightform.h"
#include "fwlocationform.h"
#include "fwparacfgpageform.h"
#include "fwtelemetrycfgpageform.h"
#include "ovfwheightdoubleloopctrlform.h"
#include "qptelemetrycfgpageform.h"
#include "runlandingform.h"
#include "runtakeoffform.h"
#include "simtelemetry.h"
#include "ovlogger.h"
#include "ovstratelinstance.h"
#include "ovtwinklelabel.h"

#include "krbytes.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtTest/QtTest>

#include <cstring>
#include <memory>

namespace {

using namespace apptest;

// Selects which page type a data-driven test builds. The switches map each value to a form class.
// DoubleLoop, and any value without its own case, falls to the default branch, which uses the
// double-loop form.
enum Kind { Height, Attitude, AirSpeed, DoubleLoop, Location, TakeOff, Landing };

// Vehicle codes handed to every rig and to downloadRequest. Take-off and landing rows use only FW;
// the other pages run under both codes.
constexpr int FW = 2;
constexpr int QP = 3;

// The controller's blocks of a page hold plain numbers in every field (a
// file keeps no NaN payload) and their seeded bytes elsewhere.
template <class Page> void plainValues(PageRig<Page> &rig)
{
    // Seeds every controller block of the page. Each present float field gets 0.5 + 0.25·k + b,
    // where k counts float fields within the block from 1. Every other present field gets 1. Block
    // 0's floats are therefore 0.75, 1.0, 1.25…, and block 1's start at 1.75, 2.0. Later tests
    // expect exactly these numbers.
    for (int b = 0; b < rig.page.blocks().size(); ++b) {
        QByteArray bytes = rig.simBlock(b);
        int k = 0;
        // Fields absent from the layout are skipped, and k does not advance for them. Their bytes
        // keep what the simulator held.
        for (const OvParamField &f : rig.page.blocks().at(b).fields)
            if (f.isPresent())
                QVERIFY(f.write(bytes, f.isFloat() ? 0.5 + 0.25 * ++k + b : 1));
        // The edited copy replaces the simulator's block under the id the rig maps block index b
        // to. A refused write fails the test here.
        QVERIFY(rig.link.sim.setBlock(rig.idOf(b), bytes));
    }
}

// The page's file form: its export under a section element, read back from
// text as a file would be.
template <class Page> QDomElement xmlOf(Page &page, QDomDocument &reread)
{
    // Exports into a throwaway document under a "Section" root. The result is then parsed again
    // into `reread`, so the caller gets the element as a file would deliver it. `reread` must
    // outlive the returned element.
    QDomDocument doc;
    QDomElement root = doc.createElement("Section");
    doc.appendChild(root);
    page.exportToXml(root, doc);
    // Parsing the text back drops anything that only existed as in-memory nodes. Imports are then
    // tested on what a saved file really contains.
    reread.setContent(doc.toString());
    return reread.documentElement();
}

template <class Page> QJsonObject jsonOf(Page &page)
{
    QJsonObject object;
    page.exportToJson(object);
    // The object goes through JSON text and back, just as a file would. QJsonObject keeps its keys
    // sorted, so keys() comes out alphabetical. That is why the expected JSON key lists are in
    // alphabetical order while the XML lists follow document order.
    return QJsonDocument::fromJson(QJsonDocument(object).toJson()).object();
}

QStringList childNames(const QDomElement &e)
{
    QStringList names;
    // Tag names of the direct child elements only, in document order. Text nodes and deeper
    // elements are not listed.
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        names << c.tagName();
    return names;
}

// The bytes of a float as a record holds it.
QByteArray f32(float v)
{
    // Copies the float's four bytes in host order. This lets a test build a record byte for byte,
    // next to wiretest::bytes for the integer parts.
    QByteArray b(4, '\0');
    std::memcpy(b.data(), &v, 4);
    return b;
}

// Download all, upload all over a changed controller, and both file forms
// into a fresh station. `ids` are the blocks in request order; a chained
// item moves several.
template <class Page>
void runPageCycle(int vehicle, int items, const QList<uint> &ids, const QList<int> &lengths,
                  const QStringList &lines, const QStringList &xmlKeys, const QStringList &jsonKeys)
{
    // Builds a fresh rig and seeds plain values. The page must report the same number of batch
    // items for download and for upload.
    PageRig<Page> rig(vehicle);
    plainValues(rig);
    QCOMPARE(rig.page.blockCount(true), items);
    QCOMPARE(rig.page.blockCount(false), items);

    LogTap log;
    // Download all. Each batch item must finish, and the link must carry one request per id in
    // `ids`. `sent` can be longer than the `done` list, because a chained item such as the rudder
    // pair sends two requests.
    rig.runBatch(true);
    QCOMPARE(rig.tasks.done.size(), items);
    QCOMPARE(rig.link.sent.size(), ids.size());
    for (int i = 0; i < ids.size(); ++i) {
        // Each request must match, byte for byte, the request the protocol builds for that id and
        // vehicle. It must also come in the listed order. The simulator's block length is checked
        // against the expected record size.
        QCOMPARE(rig.link.sent.at(i), downloadRequest(rig.link.protocol(), ids.at(i), vehicle));
        QCOMPARE(rig.link.sim.block(ids.at(i)).size(), lengths.at(i));
    }
    // Every block taken in the batch now keeps exactly the controller's bytes. Blocks outside the
    // batch are not compared.
    for (int b = 0; b < rig.page.blocks().size(); ++b)
        if (rig.page.blocks().at(b).inBatch)
            QCOMPARE(rig.page.unit(b).kept, rig.simBlock(b));

    // Upload all writes the page's blocks back over a changed controller.
    QList<QByteArray> held;
    // Each stored block is XORed with 0x5A. Every byte then differs from the original, since 0x5A
    // is non-zero. An upload that skipped any byte would leave a changed byte behind and fail the
    // comparison below.
    for (uint id : ids) {
        held << rig.link.sim.block(id);
        QByteArray changed = held.last();
        for (char &c : changed)
            c = char(uchar(c) ^ 0x5A);
        QVERIFY(rig.link.sim.setBlock(id, changed));
    }
    // Upload all must restore every block to the bytes held before the change. This shows the page
    // writes back what it downloaded, not values rebuilt from its editors.
    rig.runBatch(false);
    QVERIFY(rig.tasks.failed.isEmpty());
    for (int i = 0; i < ids.size(); ++i)
        QCOMPARE(rig.link.sim.block(ids.at(i)), held.at(i));
    // The log captured since the tap opened must equal the expected lines exactly, in order. The
    // download lines come first, then the upload lines.
    QCOMPARE(log.lines(), lines);

    // Runs once for XML and once for JSON. Each pass exports both forms but checks only the keys
    // of the form under test. That form is then imported into a second rig.
    for (bool json : {false, true}) {
        QDomDocument reread;
        const QDomElement section = xmlOf(rig.page, reread);
        const QJsonObject object = jsonOf(rig.page);
        if (json)
            QCOMPARE(object.keys(), jsonKeys);
        else
            QCOMPARE(childNames(section), xmlKeys);

        // A separate rig stands for a fresh station. clearSyncState wipes what it holds, so any
        // data found after import came from the file.
        PageRig<Page> target(vehicle, 0, 9);
        target.page.clearSyncState();
        QVERIFY2(json ? target.page.importFromJson(object) : target.page.importFromXml(section),
                 qPrintable(target.page.errorText));
        for (int b = 0; b < rig.page.blocks().size(); ++b) {
            // Only blocks the page marks as file-imported are compared. After import, every field
            // must read back the same as in the source page's kept bytes.
            if (!rig.page.blocks().at(b).fileImport)
                continue;
            QVERIFY(target.page.unit(b).hasData);
            for (const OvParamField &f : rig.page.blocks().at(b).fields)
                QCOMPARE(f.read(target.page.unit(b).kept), f.read(rig.page.unit(b).kept));
        }
    }
}

// A telemetry snapshot with the given values poked into the area of `source`
// (offset, width in bytes, raw value).
struct Poke
{
    // Byte offset into the chosen telemetry area.
    int offset;
    // Number of bytes written, least significant first.
    int width;
    // Signed raw value. Negative numbers are written in two's complement, truncated to `width`
    // bytes.
    qint64 raw;
};

DispatchedTelemetryData snapshot(int source, const QVector<Poke> &pokes)
{
    DispatchedTelemetryData d;
    d.source = source;
    // Only FWHighRate writes the fixed-wing area. Any other source, QPHighRate included, writes
    // the quad-plane area.
    quint8 *area = source == DispatchedTelemetryData::FWHighRate ? d.fwArea : d.qpArea;
    // Writes the raw value in little-endian order. For example, {60, 2, -15} stores 0xF1 at offset
    // 60 and 0xFF at offset 61. Later pokes to the same bytes overwrite earlier ones.
    for (const Poke &p : pokes)
        for (int i = 0; i < p.width; ++i)
            area[p.offset + i] = quint8((quint64(p.raw) >> (8 * i)) & 0xFF);
    return d;
}

using Values = QVector<QVector<double>>; // per chart, in series order
using Texts = QMap<QString, QString>;    // label -> text

template <class Page> QVector<OvLiveChart *> chartsOf(Page &page)
{
    return page.template findChildren<OvLiveChart *>().toVector();
}

template <class Page>
void chartCheck(int vehicle, const DispatchedTelemetryData &data, const Values &values, const Texts &texts)
{
    // Feeds one snapshot to a fresh page of the given vehicle. It then compares every live chart,
    // the named labels, and the accelerator gauge if the page has one.
    PageRig<Page> rig(vehicle);
    DispatchedTelemetryData d = data;
    rig.page.onDispatchTelemetry(d);
    // The page must hold exactly one chart per entry of `values`. Charts are matched to entries in
    // the order findChildren returns them.
    QVector<OvLiveChart *> charts = chartsOf(rig.page);
    QCOMPARE(charts.size(), values.size());
    for (int c = 0; c < charts.size(); ++c) {
        const QVector<double> &want = values.at(c);
        // Nothing fed leaves every series of the chart empty.
        QCOMPARE(charts.at(c)->chart()->series(1).size(), want.isEmpty() ? 0 : 1);
        if (want.isEmpty())
            continue;
        // A fed chart must report exactly as many last values as the row expects. Each must agree
        // within 1e-9, so the expected numbers are the exact scaled values.
        QCOMPARE(charts.at(c)->lastValues().size(), want.size());
        for (int i = 0; i < want.size(); ++i) {
            QVERIFY2(qAbs(charts.at(c)->lastValues().at(i) - want.at(i)) < 1e-9,
                     qPrintable(QStringLiteral("chart %1 series %2: %3").arg(c).arg(i + 1)
                                    .arg(charts.at(c)->lastValues().at(i))));
            // Each expected value's series is looked up by the index the chart's spec gives it.
            // That series must hold exactly one point after a single snapshot.
            const int series = charts.at(c)->spec().series.at(i).series;
            QCOMPARE(charts.at(c)->chart()->series(series).size(), 1);
        }
    }
    // Labels are compared as full text. Readouts with colour markup must match character for
    // character, decimals included.
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        QCOMPARE(rig.template w<QLabel>(qPrintable(it.key()))->text(), it.value());
    // Pages without an AcceleratorHUDWidget skip this check. Where one exists, it shows the first
    // chart's last expected value, or 0 when that chart got nothing.
    if (auto *gauge = rig.page.template findChild<AcceleratorHUDWidget *>())
        QCOMPARE(gauge->value(), values.first().isEmpty() ? 0.0 : values.first().last());
}

} // namespace

// Qt Test suite for the fixed-wing control pages. Each slot builds its own PageRig, so no page
// state carries from one test to the next. Only the suite fixture and the advanced-feature switch
// outlive a test.
class TestFwControlPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void pageCycle_data();
    void pageCycle();
    void integratorChoiceIsUploaded();
    void attitudeFileFormsAndTheHiddenDutchRoll();
    void unreadableJsonBlockFailsWithItsLine_data();
    void unreadableJsonBlockFailsWithItsLine();
    void doubleLoopCarriesUnshownBytes();
    void rudderPairIsOneBatchItem();
    void rudderPairByHand_data();
    void rudderPairByHand();
    void rudderPairFiles();
    void landingRecordsExact();
    void brakeSwitchFollowsTheDelay();
    void takeOffFormKeysAndRangeLabels();
    void advancedSwitchOpensRows_data();
    void advancedSwitchOpensRows();
    void chartsFollowTheSnapshot_data();
    void chartsFollowTheSnapshot();
    void chartControlsAndLegends();
    void liveTelemetryReachesTheCharts_data();
    void liveTelemetryReachesTheCharts();

private:
    // Started once in initTestCase with the quick timeouts. It lives for the whole run.
    SuiteFixture m_suite;
};

void TestFwControlPages::initTestCase()
{
    // All later tests depend on the suite starting with kQuickTimeouts. If it fails, the run stops
    // here.
    QVERIFY(m_suite.start(kQuickTimeouts));
}

void TestFwControlPages::init()
{
    // The advanced-feature switch is global. It is reset before every test, so a row of
    // advancedSwitchOpensRows that turns it on cannot leak into later tests.
    OvStratelInstance::instance()->setAdvancedFeature(false);
}

void TestFwControlPages::pageCycle_data()
{
    // One row per page and vehicle. It holds the batch items, the request ids with their record
    // lengths, the log lines, and the key lists of both file forms.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("items");
    QTest::addColumn<QList<uint>>("ids");
    QTest::addColumn<QList<int>>("lengths");
    QTest::addColumn<QStringList>("lines"); // download all, then upload all
    QTest::addColumn<QStringList>("xmlKeys");
    QTest::addColumn<QStringList>("jsonKeys");

    // Upload lines carry "[Permit]" and download lines do not. Each result line has its own
    // wording, which must be matched exactly as the page logs it.
    const QStringList height = {
        "Download FW Height parameter[Batch]",
        "Successful to download FW Height control parameter[Batch]",
        "Upload FW Height parameter[Permit][Batch]",
        "Successful to upload FW Height control parameter[Batch]"};
    const QStringList attitude = {
        "Download Control-Surface parameter in FW Attitude[Batch]",
        "Successful to download Control-Surface parameter in FW Attitude[Batch]",
        "Upload Control-Surface parameter in FW Attitude[Permit][Batch]",
        "Successful to upload Control-Surface control parameter in FW Attitude[Batch]"};
    const QStringList airspeed = {
        "Download FW AirSpeed control parameter[Batch]",
        "Successful to download FW AirSpeed control parameter[Batch]",
        "Upload FW AirSpeed control parameter[Permit][Batch]",
        "Successful to upload FW AirSpeed control parameter [Batch]"};
    // Three blocks, each its own batch item. Each gets its own request and result lines, first for
    // download, then for upload.
    const QStringList dbloop = {
        "Download FW Height Config parameter in FW Db Loop Ctrl Parameter[Batch]",
        "Successful to download Height Config parameter in FW Db Loop Ctrl[Batch]",
        "Download Height To Lifting Speed in FW Height Db Loop Ctrl[Batch]",
        "Successful to download Height To Lifting Speed parameter in FW Height Db Loop[Batch]",
        "Download Velocity parameter in FW Running Land[Batch]",
        "Successful to download Velocity parameter in FW Running Land[Batch]",
        "Upload FW Height Config parameter in FW Db Loop Ctrl Parameter[Permit][Batch]",
        "Successful to upload Height Config parameter in FW Db Loop Ctrl[Batch]",
        "Upload Height To Lifting Speed in FW Height Db Loop Ctrl[Permit][Batch]",
        "Successful to upload Height To Lifting Speed parameter in FW Height Db Loop[Batch]",
        "Upload Velocity parameter in FW Running Land[Permit][Batch]",
        "Successful to upload Veloctiy parameter in FW Running Land[Batch]"};
    // The same keys serve for XML child names and JSON keys. Here document order and alphabetical
    // order agree.
    const QStringList loopKeys = {"HeightConfigMode", "HeightToLiftSpeed", "VelocityPitch"};
    // The rudder pair: one request line, a result line per block.
    const QStringList location = {
        "Download Gui-Control control parameter in FW Location[Batch]",
        "Successful to download Gui-Control parameter in FW Location[Batch]",
        "Download Yaw-Rate control parameter in FW Location[Batch]",
        "Successful to download Yaw-Rate parameter in FW Location[Batch]",
        "Successful to download Yaw-Rate ILimit parameter in FW Location[Batch]",
        "Upload Gui-Control control parameter in FW Location[Permit][Batch]",
        "Successful to upload Gui-Control parameter in FW Location[Batch]",
        "Upload Yaw-Rate control parameter in FW Location[Permit][Batch]",
        "Successful to upload Yaw-Rate parameter in FW Location[Batch]",
        "Successful to upload Yaw-Rate ILimit parameter in FW Location[Batch]"};
    const QStringList takeoff = {
        "Download Taxiing TakeOff parameter[Batch]",
        "Successful to download Taxiing TakeOff parameter[Batch]",
        "Upload Taxiing TakeOff parameter[Permit][Batch]",
        "Successful to upload Taxiing TakeOff parameter[Batch]"};
    // Landing control first, the ground velocity controller last.
    QStringList landing;
    // Builds the eight landing lines in the order Land-Control, External, intervene, ground, for
    // each direction. For example, the last one is "Successful to upload GND Vel Ctrl parameter in
    // FW Running Land[Batch]". The request line uses the first word form and the result line the
    // second.
    for (const char *dir : {"Download", "Upload"})
        for (const auto &words : QVector<QPair<QString, QString>>{{"Land-Control", "Land-Control"},
                                                                  {"External Land-Control", "External Land-Control"},
                                                                  {"Landing intervene", "Landing intervene"},
                                                                  {"Gnd Vel Ctrl", "GND Vel Ctrl"}}) {
            // Download lines end in "[Batch]". Upload lines get "Permit][" inserted to end in
            // "[Permit][Batch]".
            const bool down = QLatin1String(dir) == QLatin1String("Download");
            landing << QStringLiteral("%1 %2 parameter in FW Running Land[%3Batch]")
                           .arg(dir, words.first, down ? "" : "Permit][")
                    << QStringLiteral("Successful to %1 %2 parameter in FW Running Land[Batch]")
                           .arg(down ? "download" : "upload", words.second);
        }

    // The five shared pages get a row for each vehicle. Row names carry the vehicle so failures
    // can be told apart.
    for (int vehicle : {FW, QP}) {
        const char *v = vehicle == FW ? "FW" : "QP";
        QTest::addRow("height %s", v) << int(Height) << vehicle << 1 << QList<uint>{0x33} << QList<int>{21} << height
                                      << QStringList{"Height"} << QStringList{"FWHeight"};
        QTest::addRow("attitude %s", v) << int(Attitude) << vehicle << 1 << QList<uint>{0x30} << QList<int>{48} << attitude
                                        << QStringList{"Attitude", "DutchRoll"}
                                        << QStringList{"FWAttitude", "FWDutchRoll"};
        QTest::addRow("airspeed %s", v) << int(AirSpeed) << vehicle << 1 << QList<uint>{0x32} << QList<int>{16} << airspeed
                                        << QStringList{"FWAirSpeed"} << QStringList{"FWAirSpeed"};
        QTest::addRow("double loop %s", v) << int(DoubleLoop) << vehicle << 3 << QList<uint>{0x182, 0x183, 0x184}
                                           << QList<int>{5, 24, 24} << dbloop << loopKeys << loopKeys;
        // Two batch items but three ids: the rudder pair 0x35 and 0x28 is one item sending two
        // requests. The lengths 48, 8 and 16 are checked per id.
        QTest::addRow("lateral guidance %s", v)
            << int(Location) << vehicle << 2 << QList<uint>{0x34, 0x35, 0x28} << QList<int>{48, 8, 16} << location
            << QStringList{"GuiCtrl", "FwYawRotate", "FwYawRotateILimit"}
            << QStringList{"FWGuiCtrl", "FwYawRotate", "FwYawRotateILimit"};
    }
    QTest::newRow("runway take-off FW") << int(TakeOff) << FW << 1 << QList<uint>{0x36} << QList<int>{36} << takeoff
                                        << QStringList{"RunTakeOff"} << QStringList{"RunTakeOff"};
    // Four landing blocks, each its own item. The lengths 24, 6, 8 and 16 match the records built
    // in landingRecordsExact. The XML keys follow export order; the JSON keys are alphabetical.
    QTest::newRow("runway landing FW")
        << int(Landing) << FW << 4 << QList<uint>{0x38, 0x3D, 0x2E, 0x210} << QList<int>{24, 6, 8, 16} << landing
        << QStringList{"LandingIntervene", "Landing", "ExternalLanding", "GndVelCtrl"}
        << QStringList{"ExternalLanding", "GndVelCtrl", "Landing", "LandingIntervene"};
}

void TestFwControlPages::pageCycle()
{
    QFETCH(int, kind);
    QFETCH(int, vehicle);
    QFETCH(int, items);
    QFETCH(QList<uint>, ids);
    QFETCH(QList<int>, lengths);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, xmlKeys);
    QFETCH(QStringList, jsonKeys);
    // Maps the row's kind to its form type. Every row then runs the same cycle.
    switch (kind) {
    case Height: runPageCycle<FWHeightForm>(vehicle, items, ids, lengths, lines, xmlKeys, jsonKeys); break;
    case Attitude: runPageCycle<FWAttitudeForm>(vehicle, items, ids, lengths, lines, xmlKeys, jsonKeys); break;
    case AirSpeed: runPageCycle<FWAirSpeedForm>(vehicle, items, ids, lengths, lines, xmlKeys, jsonKeys); break;
    case Location: runPageCycle<FWLocationForm>(vehicle, items, ids, lengths, lines, xmlKeys, jsonKeys); break;
    case TakeOff: runPageCycle<RunTakeOffForm>(vehicle, items, ids, lengths, lines, xmlKeys, jsonKeys); break;
    case Landing: runPageCycle<RunLandingForm>(vehicle, items, ids, lengths, lines, xmlKeys, jsonKeys); break;
    default:
        runPageCycle<OvFwHeightDoubleLoopCtrlForm>(vehicle, items, ids, lengths, lines, xmlKeys, jsonKeys);
        break;
    }
}

void TestFwControlPages::integratorChoiceIsUploaded()
{
    // Seeds plain values, then sets byte 20 of the 21-byte height block to 0. A download must then
    // show the integrator combo at index 0.
    PageRig<FWHeightForm> rig(FW);
    plainValues(rig);
    QByteArray block = rig.link.sim.block(0x33);
    block[20] = 0;
    QVERIFY(rig.link.sim.setBlock(0x33, block));
    rig.click("btn_FWHeightParaDownload");
    QCOMPARE(rig.link.pump(), 1);
    auto *combo = rig.w<QComboBox>("cmb_IntegratorValue");
    QCOMPARE(combo->currentIndex(), 0);

    // The operator switches the integrator on: the upload carries it.
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    rig.click("btn_FWHeightParaUpload");
    QCOMPARE(rig.link.pump(), 1);
    // After upload the integrator byte is 1. The twenty bytes before it are unchanged from the
    // block as set.
    QCOMPARE(int(rig.link.sim.block(0x33).at(20)), 1);
    QCOMPARE(rig.link.sim.block(0x33).left(20), block.left(20));

    // The file carries it as a number; a file's 0 shows Off again.
    QJsonObject object = jsonOf(rig.page);
    QJsonObject height = object.value("FWHeight").toObject();
    // In JSON the integrator switch is a number, while gain values such as KP are written as
    // strings.
    QCOMPARE(height.value("IsOpenIntegration"), QJsonValue(1));
    QVERIFY(height.value("KP").isString());
    height["IsOpenIntegration"] = 0;
    object["FWHeight"] = height;
    // Importing 0 moves the combo back to index 0. Its text is the untranslated key "CmbOff".
    QVERIFY(rig.page.importFromJson(object));
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->currentText(), QStringLiteral("CmbOff"));
}

void TestFwControlPages::attitudeFileFormsAndTheHiddenDutchRoll()
{
    // Quad-plane attitude page: the Dutch-roll group is hidden while the control-surface group
    // shows.
    PageRig<FWAttitudeForm> rig(QP);
    plainValues(rig);
    QVERIFY(rig.w<QGroupBox>("groupBox_DutchRollInhibitionPara")->isHidden());
    QVERIFY(!rig.w<QGroupBox>("groupBox_AttitudeControlSurfacePara")->isHidden());

    // Never read, the Dutch-roll block is written with VerNo 0.
    QDomDocument reread;
    QDomElement section = xmlOf(rig.page, reread);
    QDomElement dutch = section.firstChildElement("DutchRoll");
    // A Dutch-roll block never read still appears in both file forms with version 0. In XML its
    // children are named Kp and Kd.
    QCOMPARE(dutch.attribute("VerNo"), QStringLiteral("0"));
    QCOMPARE(childNames(dutch), QStringList({"Kp", "Kd"}));
    QCOMPARE(jsonOf(rig.page).value("FWDutchRoll").toObject().value("VerNo").toInt(), 0);

    // Read from the controller, it is written with its values.
    rig.runBatch(true);
    // A batch download leaves the Dutch-roll block empty, because it is not a batch item. Only an
    // explicit downloadBlock fetches it.
    QVERIFY(!rig.page.unit(FWAttitudeForm::DutchRoll).hasData); // no batch item
    rig.page.downloadBlock(FWAttitudeForm::DutchRoll);
    QCOMPARE(rig.link.pump(), 1);
    section = xmlOf(rig.page, reread);
    dutch = section.firstChildElement("DutchRoll");
    QCOMPARE(dutch.attribute("VerNo"), QStringLiteral("1"));
    // These are the plainValues seeds for block 1: 0.5 + 0.25 + 1 = 1.75 and 0.5 + 0.5 + 1 = 2.
    // They are written as short decimal text. JSON uses the keys KP and KD, XML the names Kp and
    // Kd.
    QCOMPARE(dutch.firstChildElement("Kp").text(), QStringLiteral("1.75"));
    QCOMPARE(dutch.firstChildElement("Kd").text(), QStringLiteral("2"));
    const QJsonObject json = jsonOf(rig.page).value("FWDutchRoll").toObject();
    QCOMPARE(json.value("KP").toString(), QStringLiteral("1.75"));
    QCOMPARE(json.value("KD").toString(), QStringLiteral("2"));

    // The channels in their elements, KI before KD.
    const QDomElement attitude = section.firstChildElement("Attitude");
    QCOMPARE(attitude.attribute("VerNo"), QStringLiteral("1"));
    // Pitch before roll, each channel with six fields. Roll's KP is the seventh float of block 0:
    // 0.5 + 0.25·7 = 2.25.
    QCOMPARE(childNames(attitude), QStringList({"PitchChannel", "RollChannel"}));
    QCOMPARE(childNames(attitude.firstChildElement("RollChannel")),
             QStringList({"KP", "KI", "KD", "ILimit", "KMax_Adapt", "KMin_Adapt"}));
    QCOMPARE(attitude.firstChildElement("RollChannel").firstChildElement("KP").text(), QStringLiteral("2.25"));

    // An import takes the control surfaces only; the Dutch-roll block stays.
    PageRig<FWAttitudeForm> target(QP, 0, 9);
    target.page.clearSyncState();
    // Importing the XML fills the attitude block exactly. The Dutch-roll block is left without
    // data, and its spin box stays at 0.
    QVERIFY(target.page.importFromXml(section));
    target.page.highlightUnsyncedGroups();
    QCOMPARE(target.page.unit(FWAttitudeForm::Attitude).kept, rig.page.unit(FWAttitudeForm::Attitude).kept);
    QVERIFY(!target.page.unit(FWAttitudeForm::DutchRoll).hasData);
    QCOMPARE(target.w<QDoubleSpinBox>("spinBox_KpRollChannelValue")->value(), 2.25);
    QCOMPARE(target.w<QDoubleSpinBox>("spinBox_KpDutchRollInhibitionValue")->value(), 0.0);
}

void TestFwControlPages::unreadableJsonBlockFailsWithItsLine_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("field"); // removed from the block's object
    QTest::addColumn<QString>("line");
    // Column `field` names the key removed from the block's object; "*" empties the whole object.
    // `line` is the expected error text: four spaces, the block's message name, a newline.
    QTest::newRow("height without KD") << int(Height) << "FWHeight" << "KD" << "    MsgFWHeight\n";
    QTest::newRow("attitude empty") << int(Attitude) << "FWAttitude" << "*" << "    MsgFWAttitude\n";
    QTest::newRow("double loop without Mode") << int(DoubleLoop) << "HeightConfigMode" << "Mode"
                                              << "    MsgHeightConfig\n";
}

// A block found in a JSON file but not read whole is not taken and is
// reported, like a missing one.
void TestFwControlPages::unreadableJsonBlockFailsWithItsLine()
{
    QFETCH(int, kind);
    QFETCH(QString, key);
    QFETCH(QString, field);
    QFETCH(QString, line);
    // Shared body for the three page types. It downloads, exports JSON, breaks one block, and
    // imports into the same page. The import must fail with the block's line and leave block 0's
    // kept bytes as they were.
    const auto run = [&](auto &rig) {
        rig.runBatch(true);
        QJsonObject root = jsonOf(rig.page);
        QJsonObject block = root.value(key).toObject();
        if (field == "*")
            block = QJsonObject();
        else
            block.remove(field);
        root[key] = block;
        const QByteArray before = rig.page.unit(0).kept;
        rig.page.clearSyncState();
        QVERIFY(!rig.page.importFromJson(root));
        QCOMPARE(rig.page.errorText, line);
        QCOMPARE(rig.page.unit(0).kept, before);
    };
    if (kind == Height) {
        PageRig<FWHeightForm> rig(FW);
        run(rig);
    } else if (kind == Attitude) {
        PageRig<FWAttitudeForm> rig(FW);
        run(rig);
    } else {
        PageRig<OvFwHeightDoubleLoopCtrlForm> rig(QP);
        run(rig);
    }
}

void TestFwControlPages::doubleLoopCarriesUnshownBytes()
{
    PageRig<OvFwHeightDoubleLoopCtrlForm> rig(FW);
    // Mode byte 2 followed by four bytes the page has no editor for. The combo offers no entry for
    // 2.
    QByteArray mode = wiretest::bytes({2, 0x11, 0x22, 0x33, 0x44}); // no such mode
    QVERIFY(rig.link.sim.setBlock(0x182, mode));
    rig.runBatch(true);
    // A mode the list does not offer is shown as itself, also after a
    // language switch, and kept.
    auto *combo = rig.w<QComboBox>("cmb_HgtCtrlMode");
    // An unknown mode shows as its number. retranslate must not replace it with a listed entry.
    // The working block must still equal all five bytes.
    QCOMPARE(combo->currentText(), QStringLiteral("2"));
    rig.page.retranslate();
    QCOMPARE(combo->itemText(1), QStringLiteral("CmbFuncDoubleLoop"));
    QCOMPARE(combo->currentText(), QStringLiteral("2"));
    QCOMPARE(rig.page.unit(OvFwHeightDoubleLoopCtrlForm::HeightConfigMode).working, mode);

    // Double loop chosen: only the mode byte changes on the way up.
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    const QByteArray lift = rig.link.sim.block(0x183);
    rig.click("btn_HcmUpload");
    rig.click("btn_HtlpUpload");
    QCOMPARE(rig.link.pump(), 2);
    QCOMPARE(rig.link.sim.block(0x182), wiretest::bytes({1, 0x11, 0x22, 0x33, 0x44}));
    // The second block was uploaded as downloaded, so the controller ends up with its original
    // bytes.
    QCOMPARE(rig.link.sim.block(0x183), lift);
    // The JSON form writes the mode as the string "1", not a number.
    QCOMPARE(jsonOf(rig.page).value("HeightConfigMode").toObject().value("Mode"), QJsonValue("1"));
}

// The rudder pair in a batch, driven by its reports: one item, reported once,
// under the block whose reply ended it.
void TestFwControlPages::rudderPairIsOneBatchItem()
{
    // BatchDriver runs the page's batch itself and records each finished item's title. This lets
    // the test see when the rudder item ends.
    PageRig<FWLocationForm> rig(FW);
    BatchDriver driver(&rig.page);
    rig.page.setTaskHandler(&driver);

    // 0x35 answered, 0x28 lost once: the item waits for the batch engine's
    // clock, whose retry moves the pair again.
    rig.link.sim.dropReplies(0x28, 1);
    driver.start(true);
    while (rig.link.pump() > 0) {
    }
    QVERIFY(!driver.finished());
    QCOMPARE(driver.done, QStringList{"Page: MsgFWGuiCtrl"});
    QVERIFY(driver.failed.isEmpty());
    // Executing the driver's current item again repeats the pair. This time 0x28 answers and the
    // item is reported once, under the ILimit title. The kept ILimit block then matches the
    // controller.
    QVERIFY(rig.page.execute(true, driver.index));
    while (rig.link.pump() > 0) {
    }
    QVERIFY(driver.succeeded());
    QCOMPARE(driver.done, (QStringList{"Page: MsgFWGuiCtrl", "Page: MsgFWYawRotateILimit"}));
    QVERIFY(driver.failed.isEmpty());
    QCOMPARE(rig.page.unit(FWLocationForm::YawRotateILimit).kept, rig.link.sim.block(0x28));

    // A refused 0x35 ends the item at once, under its own title; 0x28 is
    // not sent.
    rig.page.setTaskHandler(&rig.tasks);
    // Upload mode with the simulator refusing uploads. Item 1, the rudder pair, sends only 0x35;
    // its refusal ends the item at once under the YawRotate title.
    rig.page.setBatchMode(DownUpTaskItem::UploadAll);
    rig.link.sim.setUploadStatus(1);
    const QByteArray limit = rig.link.sim.block(0x28);
    rig.link.sent.clear();
    QVERIFY(rig.page.execute(false, 1));
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.tasks.failed, QStringList{"Page: MsgFWYawRotate"});
    QVERIFY(rig.tasks.done.isEmpty());
    QCOMPARE(rig.link.sim.block(0x28), limit);
    // Puts the simulator back to accepting uploads.
    rig.link.sim.setUploadStatus(0);
}

void TestFwControlPages::rudderPairByHand_data()
{
    // 0 lets every reply through. 100 drops more replies to 0x28 than the page's retries can use,
    // so that block never arrives.
    QTest::addColumn<int>("drops");        // replies of 0x28 lost
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("ok");
    const QString head = "Download Yaw-Rate control parameter in FW Location[Manual]";
    const QString yaw = "Successful to download Yaw-Rate parameter in FW Location[Manual]";
    QTest::newRow("answered") << 0
                              << QStringList{head, yaw, "Successful to download Yaw-Rate ILimit parameter in FW Location[Manual]"}
                              << true;
    QTest::newRow("0x28 never answered")
        << 100 << QStringList{head, yaw, "Failed to download Yaw-Rate ILimit parameter in FW Location[Manual]"} << false;
}

// The rudder buttons move the pair with the engine's clock: a 0x28 that
// never comes fails the pair once, on its lamp.
void TestFwControlPages::rudderPairByHand()
{
    QFETCH(int, drops);
    QFETCH(QStringList, lines);
    QFETCH(bool, ok);
    PageRig<FWLocationForm> rig(FW);
    rig.link.sim.dropReplies(0x28, drops);
    LogTap log;
    // A manual download logs "[Manual]" lines. They are not batch reports, so the rig's task lists
    // stay empty either way.
    rig.click("btn_FWYawRotateCtrlDownload");
    QVERIFY(rig.settle());
    // The extra 30 ms wait lets any late retry or duplicate line appear before the log is
    // compared.
    QTest::qWait(30); // nothing more comes of it
    QCOMPARE(log.lines(), lines);
    // The receive lamp ends green only when 0x28 arrived. ILimit's hasData follows the same
    // outcome.
    QCOMPARE(rig.w<OvTwinkleLabel>("label_FWYawRotateCtrlRxDataIcon")->shownColor(),
             QColor(ok ? Qt::green : Qt::red));
    QCOMPARE(rig.page.unit(FWLocationForm::YawRotateILimit).hasData, ok);
    QVERIFY(rig.tasks.done.isEmpty() && rig.tasks.failed.isEmpty());
}

// The rudder pair in the files: 0x28 gives its first value only and is taken
// from the document's top level; its other bytes stay the controller's.
// 0x35 and 0x28 carry one version between them.
void TestFwControlPages::rudderPairFiles()
{
    PageRig<FWLocationForm> rig(FW);
    plainValues(rig);
    rig.runBatch(true);

    QDomDocument reread;
    QDomElement section = xmlOf(rig.page, reread);
    const QDomElement limit = section.firstChildElement("FwYawRotateILimit");
    // The ILimit element holds a single child, ILimit, and carries the same version as
    // FwYawRotate.
    QCOMPARE(childNames(limit), QStringList{"ILimit"});
    QCOMPARE(limit.attribute("VerNo"), section.firstChildElement("FwYawRotate").attribute("VerNo"));

    // One version for the pair, as the file gives it.
    for (const char *tag : {"FwYawRotate", "FwYawRotateILimit"})
        section.firstChildElement(tag).setAttribute("VerNo", 7);
    section.firstChildElement("FwYawRotateILimit").firstChildElement("ILimit").firstChild().setNodeValue("12.5");
    PageRig<FWLocationForm> target(FW, 0, 9);
    target.page.clearSyncState();
    QVERIFY(target.page.importFromXml(section));
    QCOMPARE(target.page.unit(FWLocationForm::YawRotate).verNo, 7);
    QCOMPARE(target.page.unit(FWLocationForm::YawRotateILimit).verNo, 7);
    const QJsonObject exported = jsonOf(target.page);
    QCOMPARE(exported.value("FwYawRotate").toObject().value("VerNo").toInt(), 7);
    QCOMPARE(exported.value("FwYawRotateILimit").toObject().value("VerNo").toInt(), 7);

    // Uploaded from the file alone: the limit, then the controller's bytes.
    QByteArray sent = target.link.sim.block(0x28);
    target.click("btn_FWYawRotateCtrlUpload");
    QVERIFY(target.settle());
    const float value = 12.5f;
    std::memcpy(sent.data(), &value, 4);
    QCOMPARE(target.link.sim.block(0x28), sent);

    // Nested inside another object, the limit is not the document's: its
    // line, while the other two are found there.
    QJsonObject nested;
    nested["Nest"] = jsonOf(rig.page);
    PageRig<FWLocationForm> fromJson(QP, 0, 9);
    fromJson.page.clearSyncState();
    QVERIFY(!fromJson.page.importFromJson(nested));
    QCOMPARE(fromJson.page.errorText, QStringLiteral("    MsgFWYawRotateILimit\n"));
    // GuiCtrl and YawRotate are still found and taken. The failed import therefore does not roll
    // back blocks already read.
    QVERIFY(fromJson.page.unit(FWLocationForm::GuiCtrl).hasData);
    QVERIFY(fromJson.page.unit(FWLocationForm::YawRotate).hasData);
    QVERIFY(!fromJson.page.unit(FWLocationForm::YawRotateILimit).hasData);
}

// The landing records as the controller holds them: 16-bit fields in full,
// the float at offset 14, whole-percent editors over floats; shown in the
// editors (nearest whole, marked where it is not the value), written to the
// files as decimal texts, and uploaded unchanged.
void TestFwControlPages::landingRecordsExact()
{
    PageRig<RunLandingForm> rig(FW);
    // Intervene record: a 16-bit 65535, a 16-bit 1234 (0x04D2), then a float. Eight bytes in all.
    const QByteArray intervene = wiretest::bytes({0xFF, 0xFF, 0xD2, 0x04}) + f32(2.5f);
    // Landing record: three floats, the 16-bit brake delay 1500 ms (0x05DC) at offset 12, and the
    // float 12.5 at offset 14. Six trailing bytes at 18-23 have no editor. Twenty-four bytes in
    // all.
    const QByteArray landing = f32(1.25f) + f32(10.5f) + f32(3.0f) + wiretest::bytes({0xDC, 0x05}) + f32(12.5f)
                               + wiretest::bytes({0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6});
    // External record: float 6.5, then the 16-bit 40000 (0x9C40).
    const QByteArray external = f32(6.5f) + wiretest::bytes({0x40, 0x9C});
    // Ground velocity record: four floats. 49.96 and 49.9 both round to 50 in whole-percent
    // editors.
    const QByteArray ground = f32(1.5f) + f32(0.25f) + f32(49.96f) + f32(49.9f);
    const QList<QPair<uint, QByteArray>> blocks = {
        {0x2E, intervene}, {0x38, landing}, {0x3D, external}, {0x210, ground}};
    for (const auto &b : blocks)
        QVERIFY(rig.link.sim.setBlock(b.first, b.second));
    rig.runBatch(true);

    QCOMPARE(rig.w<QSpinBox>("spinBox_LipLineErrLimitValue")->value(), 65535);
    QCOMPARE(rig.w<QSpinBox>("spinBox_LipTarHgtLimitValue")->value(), 1234);
    // The delay editor shows seconds, 1500 / 1000 = 1.5. The brake editor shows 12.5 rounded to
    // 13.
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_BrakeDelayTimeValue")->value(), 1.5);
    QCOMPARE(rig.w<QSpinBox>("spinBox_BrakeCtrlValue")->value(), 13);
    QCOMPARE(rig.w<QSpinBox>("spinBox_RelAltimeterSignalThValue")->value(), 40000);
    // One rounding for both limits: the nearest whole percent, marked where
    // the editor cannot hold the value itself.
    QCOMPARE(rig.w<QSpinBox>("spinBox_GvcMtlValue")->value(), 50);
    QCOMPARE(rig.w<QSpinBox>("spinBox_GvcMblValue")->value(), 50);
    // The rounded limit editor carries a style sheet, marking that 50 is not the stored value.
    QVERIFY(!rig.w<QSpinBox>("spinBox_GvcMblValue")->styleSheet().isEmpty());

    const QJsonObject json = jsonOf(rig.page);
    // The files keep the stored numbers as decimal text. The delay stays in milliseconds ("1500"),
    // and the brake value is the exact "12.5", not the shown 13.
    QCOMPARE(json.value("LandingIntervene").toObject().value("LineErrLimit"), QJsonValue("65535"));
    QCOMPARE(json.value("Landing").toObject().value("BrakeDelayTime"), QJsonValue("1500"));
    QCOMPARE(json.value("Landing").toObject().value("BrakeCtrl"), QJsonValue("12.5"));
    QCOMPARE(json.value("ExternalLanding").toObject().value("RelativeAlttitudeSignalThreshold"),
             QJsonValue("40000"));
    QCOMPARE(json.value("GndVelCtrl").toObject().value("MinLimit"), QJsonValue("49.9"));

    // Untouched, every byte goes back as read.
    for (const auto &b : blocks)
        QVERIFY(rig.link.sim.setBlock(b.first, QByteArray(b.second.size(), '\0')));
    rig.runBatch(false);
    QVERIFY(rig.tasks.failed.isEmpty());
    for (const auto &b : blocks)
        QCOMPARE(rig.link.sim.block(b.first), b.second);

    // Read from the file, the records are the same, the controller's bytes
    // 18-23 of the landing record fetched before it is written.
    PageRig<RunLandingForm> target(FW, 0, 9);
    for (const auto &b : blocks)
        QVERIFY(target.link.sim.setBlock(b.first, b.first == 0x38 ? landing : QByteArray(b.second.size(), '\0')));
    target.page.clearSyncState();
    QVERIFY2(target.page.importFromJson(json), qPrintable(target.page.errorText));
    target.runBatch(false);
    for (const auto &b : blocks)
        QCOMPARE(target.link.sim.block(b.first), b.second);
}

// "No brake" is a brake delay of 0: the switch follows the delay shown or
// edited, and setting it writes 0.
void TestFwControlPages::brakeSwitchFollowsTheDelay()
{
    PageRig<RunLandingForm> rig(FW);
    auto *noBrake = rig.w<QCheckBox>("chkEnableBrake");
    auto *delay = rig.w<QDoubleSpinBox>("spinBox_BrakeDelayTimeValue");
    auto *brake = rig.w<QSpinBox>("spinBox_BrakeCtrlValue");
    // Reads the 16-bit delay at offset 12 of the working landing block. This is the value an
    // upload would send.
    const auto delayMs = [&] { return u16At(rig.page.unit(RunLandingForm::Landing).working, 12); };
    // A fresh page starts with no brake checked and both editors disabled.
    QVERIFY(noBrake->isChecked() && !delay->isEnabled() && !brake->isEnabled());

    QByteArray landing = rig.link.sim.block(0x38);
    // Writes 1500 ms in little-endian order. After download the switch clears and both editors
    // open.
    landing[12] = char(0xDC); // 1500 ms
    landing[13] = char(0x05);
    QVERIFY(rig.link.sim.setBlock(0x38, landing));
    rig.click("btn_LandCtrlParaDownload");
    QCOMPARE(rig.link.pump(), 1);
    QVERIFY(!noBrake->isChecked() && delay->isEnabled() && brake->isEnabled());
    QCOMPARE(delay->value(), 1.5);

    // Seconds to milliseconds with the engine's one rounding: 0.29 s is
    // 290 ms.
    delay->setValue(0.29);
    // 0.29 × 1000 is slightly below 290 in binary floating point. Truncation would store 289; the
    // expected 290 requires rounding to nearest.
    QCOMPARE(delayMs(), 290);
    QCOMPARE(delay->value(), 0.29);

    // Switched to no brake: the delay is 0, shown and uploaded so.
    rig.click("chkEnableBrake");
    QCOMPARE(delayMs(), 0);
    QCOMPARE(delay->value(), 0.0);
    QVERIFY(!delay->isEnabled() && !brake->isEnabled());
    rig.click("btn_LandCtrlParaUpload");
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(u16At(rig.link.sim.block(0x38), 12), 0);

    // Switched back: both editors open, the delay still 0; a delay entered
    // and then 0 again sets the switch.
    rig.click("chkEnableBrake");
    QVERIFY(!noBrake->isChecked() && delay->isEnabled() && brake->isEnabled());
    QCOMPARE(delayMs(), 0);
    delay->setValue(2.0);
    QVERIFY(!noBrake->isChecked());
    delay->setValue(0.0);
    QVERIFY(noBrake->isChecked() && !delay->isEnabled() && !brake->isEnabled());
}

// The take-off form carries the right keys from the start, and its range
// labels can take the size they are given.
void TestFwControlPages::takeOffFormKeysAndRangeLabels()
{
    PageRig<RunTakeOffForm> rig(FW);
    // Labels show their untranslated keys from construction, before any retranslate.
    QCOMPARE(rig.w<QLabel>("label_YTLELimit")->text(), QStringLiteral("LabYokeTLELimit"));
    QCOMPARE(rig.w<QLabel>("label_ClimbHeightUnit")->text(), QStringLiteral("LabMeter"));
    // Every label named label_…Range must have a minimum width no larger than its maximum. It must
    // also currently be at least its minimum width.
    for (QLabel *label : rig.page.findChildren<QLabel *>(QRegularExpression("^label_.*Range$")))
        QVERIFY2(label->minimumWidth() <= label->maximumWidth()
                     && label->width() >= label->minimumWidth(),
                 qPrintable(label->objectName()));
}

void TestFwControlPages::advancedSwitchOpensRows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("advanced");
    // `open` is the expected enabled state of the page's advancedRows(). The airspeed row expects
    // them enabled even with the switch off.
    QTest::addColumn<bool>("open"); // the switched rows are enabled
    QTest::newRow("height off") << int(Height) << false << false;
    QTest::newRow("height on") << int(Height) << true << true;
    QTest::newRow("attitude off") << int(Attitude) << false << false;
    QTest::newRow("attitude on") << int(Attitude) << true << true;
    QTest::newRow("airspeed off: only opens") << int(AirSpeed) << false << true;
    QTest::newRow("double loop off") << int(DoubleLoop) << false << false;
    QTest::newRow("double loop on") << int(DoubleLoop) << true << true;
    QTest::newRow("lateral guidance off") << int(Location) << false << false;
    QTest::newRow("lateral guidance on") << int(Location) << true << true;
    QTest::newRow("runway take-off off") << int(TakeOff) << false << false;
    QTest::newRow("runway take-off on") << int(TakeOff) << true << true;
    QTest::newRow("runway landing off") << int(Landing) << false << false;
    QTest::newRow("runway landing on") << int(Landing) << true << true;
}

void TestFwControlPages::advancedSwitchOpensRows()
{
    QFETCH(int, kind);
    QFETCH(bool, advanced);
    QFETCH(bool, open);
    OvStratelInstance::instance()->setAdvancedFeature(advanced);
    // Seeds values, then checks each listed row's enabled state against `open`. A row outside the
    // list must be enabled either way. A batch download must still fill block 0.
    const auto check = [&](auto &rig, const QStringList &rows, const char *ungated) {
        plainValues(rig);
        for (const QString &name : rows)
            QVERIFY2(rig.template w<QWidget>(qPrintable(name))->isEnabled() == open, qPrintable(name));
        QVERIFY(rig.template w<QWidget>(ungated)->isEnabled());
        // A switched row still takes downloaded values.
        rig.runBatch(true);
        QVERIFY(rig.page.unit(0).hasData);
    };
    if (kind == Height) {
        PageRig<FWHeightForm> rig(FW);
        check(rig, FWHeightForm::advancedRows(), "spinBox_KpFWHeightValue");
        // 1.25 is the third float of block 0 as plainValues seeds it, 0.5 + 0.25·3. It reaches
        // this editor whatever its enabled state.
        QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_KIFWHeightValue")->value(), 1.25);
    } else if (kind == Attitude) {
        PageRig<FWAttitudeForm> rig(QP);
        check(rig, FWAttitudeForm::advancedRows(), "spinBox_KdRollChannelValue");
        // Turning the switch on does not show the Dutch-roll group on the quad-plane page.
        QVERIFY(rig.w<QGroupBox>("groupBox_DutchRollInhibitionPara")->isHidden());
    } else if (kind == AirSpeed) {
        PageRig<FWAirSpeedForm> rig(FW);
        check(rig, FWAirSpeedForm::advancedRows(), "spinBox_KpAirSpeedValue");
    } else if (kind == Location) {
        PageRig<FWLocationForm> rig(QP);
        check(rig, FWLocationForm::advancedRows(), "spinBox_KpFWYawRotateCtrlValue");
        // 2.0 matches plainValues' second float of block 1, 0.5 + 0.25·2 + 1.
        QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_KIFWYawRotateCtrlValue")->value(), 2.0);
    } else if (kind == TakeOff) {
        PageRig<RunTakeOffForm> rig(FW);
        check(rig, RunTakeOffForm::advancedRows(), "spinBox_WheelBaseValue");
    } else if (kind == Landing) {
        PageRig<RunLandingForm> rig(FW);
        check(rig, RunLandingForm::advancedRows(), "spinBox_LandVelValue");
    } else {
        PageRig<OvFwHeightDoubleLoopCtrlForm> rig(QP);
        check(rig, OvFwHeightDoubleLoopCtrlForm::advancedRows(), "spinBox_KDValue");
    }
}

void TestFwControlPages::chartsFollowTheSnapshot_data()
{
    using D = DispatchedTelemetryData;
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<D>("data");
    QTest::addColumn<Values>("values");
    QTest::addColumn<Texts>("texts");

    // Height: height difference, vertical speed, target pitch; target and
    // current height readouts.
    QTest::newRow("height FW")
        << int(Height) << FW
        << snapshot(D::FWHighRate, {{60, 2, -15}, {31, 2, 250}, {52, 2, 100}, {68, 4, 120000}, {23, 4, 119500}})
        << Values{{-1.5, 2.5, 10.0}}
        << Texts{{"label_HeightVelVecValue", R"([<FONT COLOR="#FF0000">-1.5</FONT>, <FONT COLOR="#00FF00">2.50</FONT>, <FONT COLOR="#0055FF">10.0</FONT>])"},
                 {"label_TargetHeightValue", "120"}, {"label_CurrentHeightValue", "119.5"},
                 {"label_DiffHeightValue", "-1.5"}};
    // Quad-plane height reads its own offsets. The 999 poked at offset 60 is ignored, and the
    // difference label shows 3 from offset 66, not 5 - 4.25.
    QTest::newRow("height QP")
        << int(Height) << QP
        << snapshot(D::QPHighRate, {{66, 2, 30}, {60, 2, 999}, {31, 2, -5}, {52, 2, -20}, {74, 4, 5000}, {23, 4, 4250}})
        << Values{{3.0, -0.05, -2.0}}
        << Texts{{"label_TargetHeightValue", "5"}, {"label_CurrentHeightValue", "4.25"},
                 {"label_DiffHeightValue", "3"}};
    // A fixed-wing record sent to a quad-plane page leaves the chart empty. The difference label
    // stays at 0.
    QTest::newRow("height QP, FW record") << int(Height) << QP << snapshot(D::FWHighRate, {{60, 2, 10}})
                                          << Values{{}} << Texts{{"label_DiffHeightValue", "0"}};

    // Attitude (roll, pitch, yaw charts): target, current, rate, deflection.
    const QVector<Poke> angles = {{54, 2, 150}, {5, 2, 140}, {9, 2, -30},  // roll
                                  {52, 2, 50},  {3, 2, 45},  {11, 2, 12},  // pitch
                                  {56, 2, 1800}, {7, 2, 1795}, {13, 2, 5}}; // yaw
    // Fixed-wing deflections sit at bytes 78-80: 110 → 10, 100 → 0, 0 → -100. Quad-plane ones sit
    // at 91-93: 90 → -10, 101 → 1, 200 → 100.
    QTest::newRow("attitude FW")
        << int(Attitude) << FW << snapshot(D::FWHighRate, angles + QVector<Poke>{{78, 1, 110}, {79, 1, 100}, {80, 1, 0}})
        << Values{{15.0, 14.0, -3.0, 10}, {5.0, 4.5, 1.2, 0}, {180.0, 179.5, 0.5, -100}}
        << Texts{{"label_YawAttitudeVecValue", R"([<FONT COLOR="#FF0000">180.0</FONT>, <FONT COLOR="#00FF00">179.5</FONT>, <FONT COLOR="#0055FF">0.5</FONT>, <FONT COLOR="#AA55FF">-100</FONT>])"}};
    QTest::newRow("attitude QP")
        << int(Attitude) << QP << snapshot(D::QPHighRate, angles + QVector<Poke>{{91, 1, 90}, {92, 1, 101}, {93, 1, 200}})
        << Values{{15.0, 14.0, -3.0, -10}, {5.0, 4.5, 1.2, 1}, {180.0, 179.5, 0.5, 100}} << Texts{};

    // Airspeed: target airspeed, airspeed, throttle; the engine speeds.
    QTest::newRow("airspeed FW")
        << int(AirSpeed) << FW
        << snapshot(D::FWHighRate, {{72, 2, 2250}, {35, 2, 2199}, {81, 1, 201}, {82, 2, 5230}, {84, 2, 17}})
        << Values{{22.5, 21.99, 100}, {5230, 17, 100}}
        << Texts{{"label_RPMThrThrVecValue", R"([<FONT COLOR="#FF0000">5230</FONT>, <FONT COLOR="#00FF00">17</FONT>, <FONT COLOR="#0055FF">100</FONT>])"}};
    // Quad-plane airspeed uses other offsets. Throttle byte 99 is expected as 49, and engine
    // speeds 4000 and 4100 are plotted as given.
    QTest::newRow("airspeed QP")
        << int(AirSpeed) << QP
        << snapshot(D::QPHighRate, {{78, 2, 2000}, {35, 2, 1950}, {94, 1, 99}, {103, 2, 4000}, {105, 2, 4100}})
        << Values{{20.0, 19.5, 49}, {4000, 4100, 49}} << Texts{};

    // Double loop: fixed-wing records only; the target vertical speed has
    // no source (bytes 82-83 are an engine speed).
    QTest::newRow("double loop FW")
        << int(DoubleLoop) << FW
        << snapshot(D::FWHighRate, {{60, 2, -42}, {31, 2, 75}, {82, 2, 5230}, {68, 4, 150000}, {23, 4, 145800}})
        << Values{{-4.2, 0.75}}
        << Texts{{"label_HeightVelVecValue", R"([<FONT COLOR="#FF0000">-4.2</FONT>, <FONT COLOR="#00FF00">0.75</FONT>])"},
                 {"label_TargetHeightValue", "150"}, {"label_CurrentHeightValue", "145.8"},
                 {"label_DiffHeightValue", "-4.2"}};
    // Lateral guidance and runway take-off: lateral offset, its rate (two
    // digits, plotted as shown), target turn rate; target and current turn
    // rate with target roll, then with the rudder (byte - 100, whole).
    const QVector<Poke> fwGuidance = {{62, 2, -15}, {64, 2, 25}, {66, 2, 30}, {33, 2, 28}, {54, 2, -100}, {80, 1, 90}};
    const Values guidance = {{-1.5, 0.25, 3.0}, {3.0, 2.8, -10.0}, {3.0, 2.8, -10}};
    const QString offsetReadout =
        R"([<FONT COLOR="#FF0000">-1.5</FONT>, <FONT COLOR="#00FF00">0.25</FONT>, <FONT COLOR="#0055FF">3.0</FONT>])";
    QTest::newRow("runway take-off FW")
        << int(TakeOff) << FW << snapshot(D::FWHighRate, fwGuidance) << guidance
        << Texts{{"label_LineErrVecValue", offsetReadout},
                 {"label_TurnRateRUDVecValue", R"([<FONT COLOR="#FF0000">3.0</FONT>, <FONT COLOR="#00FF00">2.8</FONT>, <FONT COLOR="#0055FF">-10</FONT>])"}};
    QTest::newRow("lateral guidance FW") << int(Location) << FW << snapshot(D::FWHighRate, fwGuidance) << guidance
                                         << Texts{{"label_LineAngleVelVecValue", offsetReadout}};
    // Quad-plane guidance reads offsets 68-72 and rudder byte 93. The 999s at 62 and 66 and the
    // 250 at byte 80 would change the result if the fixed-wing offsets were read.
    QTest::newRow("lateral guidance QP")
        << int(Location) << QP
        << snapshot(D::QPHighRate, {{68, 2, -15}, {70, 2, 25}, {72, 2, 30}, {33, 2, 28}, {54, 2, -100}, {93, 1, 90},
                                    {62, 2, 999}, {66, 2, 999}, {80, 1, 250}})
        << guidance << Texts{};
    // A quad-plane page fed a fixed-wing record charts nothing on any of its three charts.
    QTest::newRow("lateral guidance QP, FW record")
        << int(Location) << QP << snapshot(D::FWHighRate, fwGuidance) << Values{{}, {}, {}} << Texts{};

    // The quad-plane double-loop page takes no quad-plane record. Its readouts keep their zero
    // texts, even though 150000 is poked where the quad-plane height page reads target height.
    QTest::newRow("double loop QP")
        << int(DoubleLoop) << QP
        << snapshot(D::QPHighRate, {{66, 2, -42}, {60, 2, -42}, {31, 2, 75}, {74, 4, 150000}})
        << Values{{}}
        << Texts{{"label_HeightVelVecValue", R"([<FONT COLOR="#FF0000">0.0</FONT>, <FONT COLOR="#00FF00">0.00</FONT>])"},
                 {"label_TargetHeightValue", "0"}};
}

void TestFwControlPages::chartsFollowTheSnapshot()
{
    QFETCH(int, kind);
    QFETCH(int, vehicle);
    QFETCH(DispatchedTelemetryData, data);
    QFETCH(Values, values);
    QFETCH(Texts, texts);
    // Landing has no chart rows, so the default branch only ever sees double-loop rows.
    switch (kind) {
    case Height: chartCheck<FWHeightForm>(vehicle, data, values, texts); break;
    case Attitude: chartCheck<FWAttitudeForm>(vehicle, data, values, texts); break;
    case AirSpeed: chartCheck<FWAirSpeedForm>(vehicle, data, values, texts); break;
    case Location: chartCheck<FWLocationForm>(vehicle, data, values, texts); break;
    case TakeOff: chartCheck<RunTakeOffForm>(vehicle, data, values, texts); break;
    default: chartCheck<OvFwHeightDoubleLoopCtrlForm>(vehicle, data, values, texts); break;
    }
}

void TestFwControlPages::chartControlsAndLegends()
{
    // The manual ranges the forms start with.
    PageRig<FWAttitudeForm> attitude(FW);
    // Initial manual spans: 80 for the roll chart, 380 for yaw, 120 for the airspeed rotate chart.
    QCOMPARE(attitude.page.chart(FWAttitudeForm::RollChart)->span(), 80.0);
    QCOMPARE(attitude.page.chart(FWAttitudeForm::YawChart)->span(), 380.0);
    PageRig<FWAirSpeedForm> air(FW);
    QCOMPARE(air.page.chart(FWAirSpeedForm::RotateChart)->span(), 120.0);

    // Auto on the height chart rests its manual controls only.
    PageRig<FWHeightForm> height(QP);
    QCOMPARE(height.page.chart()->span(), 50.0);
    // Checking auto puts the chart in auto range. Its Set button and maximum field become
    // disabled.
    height.w<QCheckBox>("checkBox_HeightAngle")->setChecked(true);
    QVERIFY(height.page.chart()->chart()->isAutoRange());
    QVERIFY(!height.w<QWidget>("pushButton_HeightAngle_Set")->isEnabled());
    QVERIFY(!height.w<QWidget>("lineEdit_HeightAngleMaxSet")->isEnabled());

    // Every legend shows the colour its series is drawn in, the double
    // loop's third (unfed) one included.
    PageRig<OvFwHeightDoubleLoopCtrlForm> loop(FW);
    const QString third = loop.w<QLabel>("label_TargetVertSpeed")->styleSheet();
    // 0, 85, 255 is the #0055FF of the third series in the readouts. The double loop's legend
    // carries it although that series is never fed.
    QVERIFY2(third.contains("rgb(0, 85, 255)"), qPrintable(third));
    QCOMPARE(attitude.w<QLabel>("label_AIL")->styleSheet(), attitude.w<QLabel>("label_RUD")->styleSheet());
    // Aileron and rudder legends share one style, the fourth series' #AA55FF.
    QVERIFY(attitude.w<QLabel>("label_AIL")->styleSheet().contains("rgb(170, 85, 255)"));
}

void TestFwControlPages::liveTelemetryReachesTheCharts_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::newRow("FW") << FW;
    QTest::newRow("QP") << QP;
}

// The simulator's ticks through the live telemetry page and the fixed-wing
// tab, wired as the main window wires them: the charts follow the moving
// targets of the high-rate record.
void TestFwControlPages::liveTelemetryReachesTheCharts()
{
    QFETCH(int, vehicle);
    FakeLink link(vehicle);
    // The telemetry page matching the vehicle is created and registered on the link's looper. Its
    // dispatch signal is connected to the fixed-wing tab, so frames reach the control pages
    // through the tab.
    std::unique_ptr<OvTelemetryPage> telemetry;
    if (vehicle == FW)
        telemetry.reset(new FWTelemetryCfgPageForm(nullptr));
    else
        telemetry.reset(new QPTelemetryCfgPageForm(nullptr));
    telemetry->setProtocol(link.protocol());
    telemetry->registerWith(&link.looper);
    FWParaCfgPageForm tab(nullptr, &link.looper);
    connect(telemetry.get(), &OvTelemetryPage::readyDispatchTelemetry, &tab,
            &OvPageContainer::readyDispatchTelemetry);
    auto *height = tab.findChild<FWHeightForm *>();
    auto *attitude = tab.findChild<FWAttitudeForm *>();
    auto *air = tab.findChild<FWAirSpeedForm *>();
    auto *loop = tab.findChild<OvFwHeightDoubleLoopCtrlForm *>();
    auto *location = tab.findChild<FWLocationForm *>();
    // The tab must contain all five control pages. The checks below read their charts directly.
    QVERIFY(height && attitude && air && loop && location);

    QVector<double> targetPitch;
    QVector<double> targetTurnRate;
    // Forty ticks, each dispatching every frame the simulator produces. Checks run at ticks 19 and
    // 39 only.
    for (int tick = 0; tick < 40; ++tick) {
        for (const QByteArray &frame : link.sim.telemetryFrames())
            link.looper.dispatchPackage(frame, true);
        if (tick % 20 != 19)
            continue;
        // The sample at the simulator's last tick gives the targets the charts should now show.
        // The tolerance of 0.051 fits one-decimal readouts, and 0.006 fits the two-decimal
        // airspeed.
        const SimFlightSample s = SimTelemetry::sampleAt(vehicle, link.sim.tick() - 1, QDateTime());
        targetPitch << s.targetPitch;
        targetTurnRate << s.targetTurnRate;
        QVERIFY(qAbs(location->chart(FWLocationForm::RollChart)->lastValues().at(0) - s.targetTurnRate) <= 0.051);
        QVERIFY(qAbs(height->chart()->lastValues().at(2) - s.targetPitch) <= 0.051);
        QVERIFY(qAbs(attitude->chart(FWAttitudeForm::RollChart)->lastValues().at(0) - s.targetRoll) <= 0.051);
        QVERIFY(qAbs(air->chart(FWAirSpeedForm::AirChart)->lastValues().at(0) - s.targetAirspeed) <= 0.006);
        // The target height label is parsed back to a number. It must agree with the sample within
        // 0.001.
        const double shown = height->findChild<QLabel *>("label_TargetHeightValue")->text().toDouble();
        QVERIFY2(qAbs(shown - s.targetAltitude) <= 0.001, qPrintable(QString::number(shown)));
        // The double loop charts fixed-wing records only.
        QCOMPARE(loop->chart()->chart()->series(1).isEmpty(), vehicle == QP);
    }
    // The two samples' targets must differ by more than 0.1. Charts stuck at a constant would then
    // fail the checks above.
    QVERIFY(qAbs(targetPitch.at(0) - targetPitch.at(1)) > 0.1);
    QVERIFY(qAbs(targetTurnRate.at(0) - targetTurnRate.at(1)) > 0.1);
}

// QTEST_MAIN creates the application object and runs every private slot, with its data rows, in
// declaration order.
QTEST_MAIN(TestFwControlPages)
#include "test_fwcontrolpages.moc"
