// The basic flight profile page against the simulated controller in-process:
// its blocks per vehicle type (ids, lengths, fields, batch items, texts and
// groups), the route merge value read, shown, set and saved whatever the
// controller holds (a malformed reply alone fails), the exact log lines of a
// batch, both file forms, and the profile-seen mark the installation wizard
// reads.

#include "basicprofileflightform.h"
#include "pagerig.h"

#include "ovtwinklelabel.h"

#include <QtCore/QJsonDocument>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtTest/QtTest>

#include <cstring>

namespace {

using namespace apptest;
using Page = BasicProfileFlightForm;

struct Rig : PageRig<Page>
{
    explicit Rig(int vehicle, quint32 seed = 1)
        : PageRig(vehicle, 0, seed, QStringLiteral("Profile"))
    {
    }
    QComboBox *merge() { return w<QComboBox>("cbxRMRouteMerge"); }
    OvTwinkleLabel *mergeLamp() { return w<OvTwinkleLabel>("label_RouteMergeRxDataIcon"); }
    void setMerge(int value)
    {
        QByteArray r(16, '\0');
        r[0] = char(value);
        QVERIFY(link.sim.setRecord(0xA5, r));
    }
};

QByteArray f32(float v)
{
    QByteArray b(4, '\0');
    std::memcpy(b.data(), &v, 4);
    return b;
}

// What an editor shows: a combo's index, a spin box's value.
double shown(QWidget *w)
{
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentIndex();
    if (auto *s = qobject_cast<QSpinBox *>(w))
        return s->value();
    if (auto *d = qobject_cast<QDoubleSpinBox *>(w))
        return d->value();
    return -1;
}

uint requestedId(const QByteArray &request)
{
    return (uint(uchar(request.at(2)) & 0x0F) << 8) | uchar(request.at(3));
}

QString xmlOf(Page &page)
{
    PageFile file(QStringLiteral("BasicProfileFlight"));
    file.write(page, false);
    return file.doc.toString();
}

} // namespace

using Shown = QMap<QString, double>;
Q_DECLARE_METATYPE(Shown)

class TestBasicProfileFlightForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void perVehicle_data();
    void perVehicle();
    void routeMergeValue_data();
    void routeMergeValue();
    void routeMergeMalformedReplyFails_data();
    void routeMergeMalformedReplyFails();
    void batchLogLines();
    void homePointFollowsItsMode();
    void fileRoundTrip_data();
    void fileRoundTrip();
    void profileSeenAndImportReport_data();
    void profileSeenAndImportReport();

private:
    SuiteFixture m_suite;
};

void TestBasicProfileFlightForm::initTestCase()
{
    QVERIFY(m_suite.start());
}

void TestBasicProfileFlightForm::perVehicle_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QList<uint>>("batchIds"); // parameter blocks in batch order
    QTest::addColumn<int>("profileLength");
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<Shown>("editors");
    QTest::addColumn<int>("parachuteItems");
    QTest::addColumn<QString>("landCaption");

    QByteArray mr(2, '\0');
    mr[0] = 1; // SBUS receiver
    mr[1] = 1; // parachute
    QTest::newRow("MR") << 1 << QList<uint>{0x00, 0x04, 0xF6} << 2 << mr
                        << Shown{{"cmb_UseSBUSValue", 1}, {"cmb_UseParachuteValue", 1}} << 2
                        << "LabLandMode";

    QByteArray fw(32, '\0');
    fw.replace(4, 4, f32(25.5f)); // cruise velocity
    fw[8] = 2;                    // engines
    fw[30] = 2;                   // take-off by gun
    QTest::newRow("FW") << 2 << QList<uint>{0x20, 0xA1, 0xF6} << 32 << fw
                        << Shown{{"spinBox_CruiseVelocityValue", 25.5}, {"spinBox_EngineNumberValue", 2},
                                 {"cmb_TakeOffModeValue", 2}}
                        << 2 << "LabDynLand";

    QByteArray qp(34, '\0');
    qp.replace(8, 4, f32(18.25f)); // transform velocity
    qp[12] = 3;                    // engines
    qp[33] = 2;                    // crash protection: land on top
    QTest::newRow("QP") << 3 << QList<uint>{0x80, 0x83, 0xF6, 0xAC} << 34 << qp
                        << Shown{{"spinBox_TransformVelocityValue", 18.25}, {"spinBox_EngineNumberValue", 3},
                                 {"cmb_UseParachuteValue", 2}}
                        << 3 << "LabRetrieveMode";
}

// Ids, lengths, batch items, fields at their offsets, and the groups and
// texts the vehicle type shows.
void TestBasicProfileFlightForm::perVehicle()
{
    QFETCH(int, vehicle);
    QFETCH(QList<uint>, batchIds);
    QFETCH(int, profileLength);
    QFETCH(QByteArray, profile);
    QFETCH(Shown, editors);
    QFETCH(int, parachuteItems);
    QFETCH(QString, landCaption);

    Rig rig(vehicle);
    QVERIFY(rig.link.sim.setBlock(batchIds.first(), profile));
    // Every item, the route merge the third.
    QCOMPARE(rig.page.blockCount(true), batchIds.size() + 1);
    rig.runBatch(true);
    QCOMPARE(rig.tasks.done.size(), batchIds.size() + 1);
    QVERIFY(rig.tasks.failed.isEmpty());
    QList<uint> ids;
    for (const QByteArray &request : qAsConst(rig.link.sent))
        if (uchar(request.at(0)) == 0xFD)
            ids << requestedId(request);
    QCOMPARE(ids, batchIds);
    QCOMPARE(uchar(rig.link.sent.at(2).at(0)), uchar(0xA5));
    QCOMPARE(rig.page.unit(Page::Profile).kept.size(), profileLength);
    QCOMPARE(rig.page.unit(Page::Profile).kept, profile);
    for (auto it = editors.cbegin(); it != editors.cend(); ++it)
        QCOMPARE(shown(rig.w<QWidget>(qPrintable(it.key()))), it.value());

    rig.page.retranslate();
    QCOMPARE(rig.w<QComboBox>("cmb_UseParachuteValue")->count(), parachuteItems);
    QCOMPARE(rig.w<QLabel>("label_UseParachute")->text(),
             vehicle == 3 ? QStringLiteral("LabCrashProtectMode") : QStringLiteral("LabUseParachute"));
    QCOMPARE(rig.w<QLabel>("label_LandMode")->text(), landCaption);
    QCOMPARE(rig.w<QGroupBox>("groupBox_FlightDynPara")->title(), QStringLiteral("GpbFlightDynPara"));
    QCOMPARE(rig.w<QGroupBox>("goupbox_routemerge")->title(), QStringLiteral("GpbRouteMerge"));
    for (auto it = editors.cbegin(); it != editors.cend(); ++it)
        QCOMPARE(shown(rig.w<QWidget>(qPrintable(it.key()))), it.value());

    QCOMPARE(!rig.w<QGroupBox>("groupBox_GlidePara")->isHidden(), vehicle == 3);
    QVERIFY(rig.w<QGroupBox>("groupBox_FlightDynPara")->isHidden());
    // A multirotor's GNC group ends above the recovery-point row.
    QCOMPARE(rig.w<QLabel>("labRecoveryPointType")->isHidden(), vehicle != 3);
    QCOMPARE(rig.w<QComboBox>("cmbRecoveryPointType")->isHidden(), vehicle != 3);
    QCOMPARE(rig.w<QComboBox>("cmb_HPTHomeDirectionValue")->isHidden(), vehicle == 1);
}

void TestBasicProfileFlightForm::routeMergeValue_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("batch");
    for (bool batch : {false, true})
        for (int value : {0, 1, 9, 10, 255})
            QTest::addRow("%d, %s", value, batch ? "batch" : "manual") << value << batch;
}

// Whatever byte the controller holds is read (a controller never set holds
// 0): the batch goes on, the combo shows the value (an item of its own,
// marked, past the list), and the byte goes back unchanged, from the page
// and through either file form, until the operator picks another item.
void TestBasicProfileFlightForm::routeMergeValue()
{
    QFETCH(int, value);
    QFETCH(bool, batch);
    const bool inList = value >= 1 && value <= 9;
    const QString mode = batch ? QStringLiteral("Batch") : QStringLiteral("Manual");
    const auto transfer = [batch](Rig &rig, bool download) {
        if (batch) {
            rig.page.setBatchMode(download ? DownUpTaskItem::DownloadAll : DownUpTaskItem::UploadAll);
            QVERIFY(rig.page.execute(download, 2));
        } else {
            rig.click(download ? "btnReadRouteMerge" : "btnSetRouteMerge");
        }
        QCOMPARE(rig.link.pump(), 1);
        rig.page.setBatchMode(DownUpTaskItem::Manual);
    };
    const auto shows = [&](Rig &rig) {
        QCOMPARE(rig.merge()->currentText(), QString::number(value));
        QCOMPARE(rig.merge()->styleSheet().contains(QLatin1String("background-color")), !inList);
        QCOMPARE(rig.merge()->count(), inList ? 9 : 10);
    };

    Rig rig(2);
    rig.setMerge(value);
    LogTap log;
    transfer(rig, true);
    QCOMPARE(log.lines(), QStringList{QStringLiteral("Successful to Read Route Merge parameter[%1]").arg(mode)});
    QCOMPARE(rig.mergeLamp()->shownColor(), QColor(Qt::green));
    shows(rig);
    QCOMPARE(rig.tasks.done.size(), batch ? 1 : 0);
    QVERIFY(rig.tasks.failed.isEmpty());

    // Set after the read: the byte as it came.
    rig.setMerge(value == 5 ? 6 : 5);
    transfer(rig, false);
    QCOMPARE(uchar(rig.link.sent.last().at(2)), uchar(value));
    QCOMPARE(uchar(rig.link.sim.record(0xA5).at(0)), uchar(value));
    QCOMPARE(log.lines().last(), QStringLiteral("Successful to Set Route Merge parameter[%1]").arg(mode));
    QCOMPARE(rig.tasks.done.size(), batch ? 2 : 0);
    QVERIFY(rig.tasks.failed.isEmpty());

    // A backup carries it: each file form writes the byte, an import takes
    // it, and Set writes it back.
    for (bool json : {false, true}) {
        PageFile file(QStringLiteral("BasicProfileFlight"));
        QVERIFY(file.write(rig.page, json));
        const QString range = json ? file.root.value("RouteMerge").toObject().value("Range").toString()
                                   : file.element.firstChildElement("RouteMerge").firstChildElement("Range").text();
        QCOMPARE(range, QString::number(value));
        Rig target(2, 7);
        target.page.clearSyncState();
        QVERIFY(file.read(target.page, json));
        QVERIFY2(target.page.errorText.isEmpty(), qPrintable(target.page.errorText));
        shows(target);
        target.setMerge(value == 5 ? 6 : 5);
        transfer(target, false);
        QCOMPARE(uchar(target.link.sim.record(0xA5).at(0)), uchar(value));
    }

    // The operator's choice of another item replaces it.
    rig.merge()->setCurrentIndex(7);
    emit rig.merge()->activated(7);
    QVERIFY(!rig.merge()->styleSheet().contains(QLatin1String("background-color")));
    transfer(rig, false);
    QCOMPARE(int(rig.link.sim.record(0xA5).at(0)), 8);
}

void TestBasicProfileFlightForm::routeMergeMalformedReplyFails_data()
{
    QTest::addColumn<QByteArray>("reply");
    QByteArray shortReply(17, '\0');
    shortReply[0] = char(0xA5);
    shortReply[1] = 15;
    QByteArray longReply(19, '\0');
    longReply[0] = char(0xA5);
    longReply[1] = 17;
    QTest::newRow("15 bytes") << shortReply;
    QTest::newRow("17 bytes") << longReply;
}

// A reply of the wrong length is no value: the read fails, and so does its
// batch item; the combo keeps what it showed.
void TestBasicProfileFlightForm::routeMergeMalformedReplyFails()
{
    QFETCH(QByteArray, reply);
    Rig rig(3);
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    LogTap log;
    QVERIFY(rig.page.execute(true, 2));
    QCOMPARE(rig.link.drop(), 1);
    rig.receive(reply);
    QCOMPARE(log.lines(), QStringList{QStringLiteral("Failed to Read Route Merge parameter[Batch]")});
    QCOMPARE(rig.mergeLamp()->shownColor(), QColor(Qt::red));
    QCOMPARE(rig.tasks.failed.size(), 1);
    QVERIFY(rig.tasks.done.isEmpty());
    QCOMPARE(rig.merge()->currentText(), QStringLiteral("1"));
    QVERIFY(!rig.page.unit(Page::RouteMerge).hasData);
}

// Download all, then upload all, of a quad-plane: the lines in order.
void TestBasicProfileFlightForm::batchLogLines()
{
    Rig rig(3);
    LogTap log;
    rig.runBatch(true);
    rig.runBatch(false);
    QCOMPARE(rig.tasks.done.size(), 10);
    QCOMPARE(log.lines(), QStringList({
        "Download Basic Profile of Flight control parameter[Batch]",
        "Successful to download Basic Profile of Flight control parameter[Batch]",
        "Download GNC Mode Configure parameter[Batch]",
        "Successful to download GNC Mode Configure parameter[Batch]",
        "Successful to Read Route Merge parameter[Batch]",
        "Download Home Point Default parameter[Batch]",
        "Successful to download Home Point Default parameter[Batch]",
        "Download Glide parameter[Batch]",
        "Successful to download Glide parameter[Batch]",
        "Upload Basic Profile of Flight control parameter[Permit][Batch]",
        "Successful to upload Basic Profile of Flight control parameter [Batch]",
        "Upload GNC Mode Configure parameter[Permit][Batch]",
        "Successful to upload GNC Mode Configure parameter [Batch]",
        "Successful to Set Route Merge parameter[Batch]",
        "Upload Home Point Default parameter[Permit][Batch]",
        "Successful to upload Home Point Default parameter [Batch]",
        "Upload Glide parameter[Permit][Batch]",
        "Successful to upload Glide parameter [Batch]",
    }));
}

// The home-point defaults are open while the home point is caught
// automatically or by beacon; the height travels in millimetres.
void TestBasicProfileFlightForm::homePointFollowsItsMode()
{
    Rig rig(2);
    QGroupBox *home = rig.w<QGroupBox>("groupBox_HPTDefPara");
    QVERIFY(!home->isEnabled());
    QByteArray gnc(18, '\0');
    QVERIFY(rig.link.sim.setBlock(0xA1, gnc));
    rig.click("btn_GNCModeDownload");
    rig.link.pump();
    QVERIFY(!home->isEnabled());

    QComboBox *mode = rig.w<QComboBox>("cmb_HomePointModeValue");
    mode->setCurrentIndex(2);
    emit mode->activated(2);
    QVERIFY(home->isEnabled());
    rig.page.retranslate();
    QVERIFY(home->isEnabled());
    QCOMPARE(mode->currentIndex(), 2);

    QByteArray point(16, '\0');
    wiretest::put32(point, 0, 2500);
    QVERIFY(rig.link.sim.setBlock(0xF6, point));
    rig.click("btn_HPTDefParaDownload");
    rig.link.pump();
    QSpinBox *height = rig.w<QSpinBox>("spinBox_HPTRelHeightValue");
    QCOMPARE(height->value(), 3); // 2.5 m cannot be shown: marked
    rig.click("btn_HPTDefParaUpload");
    rig.link.pump();
    QCOMPARE(KrBytes::getI32(wiretest::u(rig.link.sim.block(0xF6))), 2500);
    height->setValue(12);
    rig.click("btn_HPTDefParaUpload");
    rig.link.pump();
    QCOMPARE(KrBytes::getI32(wiretest::u(rig.link.sim.block(0xF6))), 12000);

    // The controller's mode closes the group again.
    rig.click("btn_GNCModeDownload");
    rig.link.pump();
    QVERIFY(!home->isEnabled());
}

void TestBasicProfileFlightForm::fileRoundTrip_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<bool>("json");
    for (int vehicle : {1, 2, 3}) {
        QTest::addRow("%s, XML", vehicle == 1 ? "MR" : vehicle == 2 ? "FW" : "QP") << vehicle << false;
        QTest::addRow("%s, JSON", vehicle == 1 ? "MR" : vehicle == 2 ? "FW" : "QP") << vehicle << true;
    }
}

// What one page writes another reads back whole, and writes again the same.
void TestBasicProfileFlightForm::fileRoundTrip()
{
    QFETCH(int, vehicle);
    QFETCH(bool, json);
    Rig source(vehicle);
    QByteArray gnc(18, '\0');
    for (int k = 0; k < 7; ++k)
        gnc[k] = char(k % 2); // byte 2 (take-off or parachuted action) 0, byte 5 1
    QVERIFY(source.link.sim.setBlock(source.page.blockId(Page::GncMode), gnc));
    source.runBatch(true);

    PageFile file(QStringLiteral("Basic"));
    QVERIFY(file.write(source.page, json));
    if (!json) {
        // The profile straight in the page's element, the other blocks below it.
        QStringList children;
        for (QDomElement c = file.element.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            if (c.firstChildElement().isElement())
                children << c.tagName();
        QCOMPARE(children, QStringList({"GNCModeConfigure", "HomePointDefaultParameter"})
                               + (vehicle == 3 ? QStringList{"FWGlideParameter"} : QStringList())
                               + QStringList{"RouteMerge"});
        // The take-off mode the quad-plane keeps in byte 5; the fixed wing's
        // name for byte 2.
        const QString takeOff =
            file.element.firstChildElement("GNCModeConfigure").firstChildElement("TakeOffMode").text();
        QCOMPARE(takeOff, vehicle == 3 ? QStringLiteral("1") : QStringLiteral("0"));
    } else {
        QVERIFY(file.root.value("BasicProfileFlight").isObject());
        QCOMPARE(file.root.contains("FWGlideParameter"), vehicle == 3);
    }

    Rig target(vehicle, 7);
    QVERIFY(file.read(target.page, json));
    QVERIFY(target.page.errorText.isEmpty());
    for (int b = 0; b < target.page.blocks().size(); ++b)
        if (target.page.isAvailable(b))
            QVERIFY2(target.page.unit(b).hasData, qPrintable(target.page.blocks().at(b).fileKey(json)));
    QCOMPARE(target.page.unit(Page::Profile).kept, source.page.unit(Page::Profile).kept);
    QCOMPARE(target.merge()->currentText(), QStringLiteral("3"));
    QCOMPARE(xmlOf(target.page), xmlOf(source.page));
}

void TestBasicProfileFlightForm::profileSeenAndImportReport_data()
{
    addFileFormRows();
}

// The mark the wizard reads: a profile from the controller or a file; a
// file without one says so in its report, in both forms, and still gives
// the other blocks.
void TestBasicProfileFlightForm::profileSeenAndImportReport()
{
    QFETCH(bool, json);
    Rig source(2);
    QVERIFY(!source.page.profileReplySeen());
    source.runBatch(true);
    QVERIFY(source.page.profileReplySeen());

    PageFile whole(QStringLiteral("Basic"));
    QVERIFY(whole.write(source.page, json));
    Rig withProfile(2, 7);
    QVERIFY(whole.read(withProfile.page, json));
    QVERIFY(withProfile.page.profileReplySeen());

    PageFile lacking(QStringLiteral("Basic"));
    QVERIFY(lacking.write(source.page, json));
    if (json) {
        lacking.root.remove("BasicProfileFlight");
    } else {
        lacking.element.removeChild(lacking.element.firstChildElement("FlightWeight"));
    }
    Rig without(2, 7);
    without.page.clearSyncState();
    QVERIFY(!lacking.read(without.page, json));
    QVERIFY(!without.page.profileReplySeen());
    QCOMPARE(without.page.errorText, QStringLiteral("    MsgBasicProfileFlight\n"));
    QVERIFY(without.page.unit(Page::GncMode).hasData);
    QVERIFY(without.page.unit(Page::RouteMerge).inSync);
}

QTEST_MAIN(TestBasicProfileFlightForm)
#include "test_basicprofileflightform.moc"
