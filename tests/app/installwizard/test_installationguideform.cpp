// The installation guide's GNC tab against the simulated controller
// in-process, on every vehicle type: the batch items and their requests,
// the antenna picked by its item, units and the bytes an upload sends, the
// controller's byte carried in the compass type and GPS redundancy, the
// exact log lines, and the guide's sections of the parameter files.

#include "apptestsupport.h"
#include "installationguideform.h"
#include "pagerig.h"
#include "pages/sim_installguide.h"

#include "ovlogger.h"

#include "krbytes.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtTest/QtTest>

namespace {

using namespace apptest;
using G = InstallationGuideForm;

struct Rig : PageRig<InstallationGuideForm>
{
    explicit Rig(int vehicle, quint32 seed = 1) : PageRig(vehicle, 0, seed, QStringLiteral("Guide")) {}

    QDoubleSpinBox *spin(const char *name) const { return w<QDoubleSpinBox>(name); }
    // An operator's choice in a combo box.
    void choose(const char *combo, int index)
    {
        QComboBox *box = w<QComboBox>(combo);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // One transfer of a block, answered (for the antenna: of antenna k).
    void transfer(int block, bool download, int antenna = 0)
    {
        if (block == G::Antenna)
            choose("cmb_IdGPSAerialPOSValue", antenna);
        if (download)
            page.downloadBlock(block);
        else
            page.uploadBlock(block);
        link.pump();
    }
};

QString hex(const QByteArray &b)
{
    return QString::fromLatin1(b.toHex(' '));
}

const QStringList kTitles = {"Guide: MsgAttitudeAngle", "Guide: MsgGPSAerialPostion",
                             "Guide: MsgExGNSSAerialPostion", "Guide: MsgMagneticDeclination",
                             "Guide: MsgCompassType", "Guide: MsgGPSRedundantManagement",
                             "Guide: ErrLeverArmCompPara"};

} // namespace

class TestInstallationGuide : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void batchOnEveryVehicle_data();
    void batchOnEveryVehicle();
    void antennaItemReadsItsAntenna();
    void unitsAndWhatAnUploadSends();
    void controllersByteCarried_data();
    void controllersByteCarried();
    void logLines_data();
    void logLines();
    void filesRoundTrip_data();
    void filesRoundTrip();
    void antennaSectionDecidesTheAntenna();

private:
    SuiteFixture m_suite;
};

void TestInstallationGuide::initTestCase()
{
    QVERIFY(m_suite.start());
}

void TestInstallationGuide::batchOnEveryVehicle_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QString>("leverRequest"); // empty: no lever arm
    QTest::newRow("MR") << 1 << "fd 02 2f 15";
    QTest::newRow("FW") << 2 << "";
    QTest::newRow("QP") << 3 << "fd 02 3f 15";
}

// Download all reads the five settings, both antennas and (not on fixed
// wings) the lever arm, in that order; upload all writes them back over a
// changed controller.
void TestInstallationGuide::batchOnEveryVehicle()
{
    QFETCH(int, vehicle);
    QFETCH(QString, leverRequest);
    Rig rig(vehicle);
    const bool lever = !leverRequest.isEmpty();
    QCOMPARE(rig.page.blockCount(true), lever ? 7 : 6);
    QCOMPARE(rig.page.blockCount(false), lever ? 7 : 6);
    QCOMPARE(rig.w<QGroupBox>("group_LeverArmCompPara")->isHidden(), !lever);

    rig.runBatch(true);
    QCOMPARE(rig.tasks.done, lever ? kTitles : QStringList(kTitles.mid(0, 6)));
    QStringList requests;
    for (const QByteArray &r : qAsConst(rig.link.sent))
        requests << hex(r);
    QStringList expected = {"f1 01 00", "f3 01 80", "f3 01 81", "c7 01 00", "c9 01 00", "d5 01 00"};
    if (lever)
        expected << leverRequest;
    QCOMPARE(requests, expected);
    QCOMPARE(rig.page.unit(G::Antenna, 1).kept, SimInstallGuide::antenna(rig.link.sim, 1));

    // A changed controller gets the page's values back.
    const QByteArray attitude = rig.link.sim.record(0xF1);
    QVERIFY(rig.link.sim.setRecord(0xF1, QByteArray(12, '\0')));
    QVERIFY(SimInstallGuide::setAntenna(rig.link.sim, 0, QByteArray(17, '\0')));
    rig.tasks.done.clear();
    rig.runBatch(false);
    QCOMPARE(rig.tasks.done.size(), lever ? 7 : 6);
    QVERIFY(rig.tasks.failed.isEmpty());
    QCOMPARE(rig.link.sim.record(0xF1), attitude);
    QCOMPARE(SimInstallGuide::antenna(rig.link.sim, 0), rig.page.unit(G::Antenna, 0).kept);
}

// Item 2 selects the external antenna, reads it with 0x81 and shows it; a
// late reply for the built-in one changes nothing; there is no item 7.
void TestInstallationGuide::antennaItemReadsItsAntenna()
{
    Rig rig(1);
    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    QVERIFY(rig.page.execute(true, 2));
    QCOMPARE(rig.w<QComboBox>("cmb_IdGPSAerialPOSValue")->currentIndex(), 1);
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(hex(rig.link.sent.last()), QStringLiteral("f3 01 81"));
    QCOMPARE(rig.spin("spinBox_XFInstGPSAerialPOSValue")->value(), -0.4);
    QCOMPARE(rig.spin("spinBox_DirectionAerialPOSValue")->value(), -45.0);
    QCOMPARE(rig.spin("spinBox_PitchAerialPOSValue")->value(), 2.5);
    QCOMPARE(rig.tasks.done, QStringList({"Guide: MsgExGNSSAerialPostion"}));

    rig.receive(SimController::subframe(0xF3, SimInstallGuide::antenna(rig.link.sim, 0)));
    QVERIFY(!rig.page.unit(G::Antenna, 0).hasData);
    QCOMPARE(rig.tasks.done.size(), 1);
    QVERIFY(!rig.page.execute(true, 7));
    QCOMPARE(rig.link.pump(), 0);
}

// Metres, degrees and tenths of a degree as the operator types them; what
// is shown is what is sent, and a direction the field cannot hold cannot be
// typed.
void TestInstallationGuide::unitsAndWhatAnUploadSends()
{
    Rig rig(3);
    rig.transfer(G::MagDec, true);
    rig.spin("spinBox_MagDecValue")->setValue(12.3);
    rig.transfer(G::MagDec, false);
    QCOMPARE(hex(rig.link.sent.last()), QStringLiteral("c6 02 7b 00"));

    rig.transfer(G::Antenna, true, 1);
    rig.spin("spinBox_XFInstGPSAerialPOSValue")->setValue(1.234);
    rig.spin("spinBox_DirectionAerialPOSValue")->setValue(350);
    QVERIFY(rig.spin("spinBox_DirectionAerialPOSValue")->maximum() <= 327.67);
    rig.transfer(G::Antenna, false, 1);
    const QByteArray stored = SimInstallGuide::antenna(rig.link.sim, 1);
    QCOMPARE(int(uchar(stored.at(0))), 1);
    QCOMPARE(int(KrBytes::getI32(wiretest::u(stored) + 1)), 1234);
    QCOMPARE(KrBytes::getI16(wiretest::u(stored) + 13) / 100.0,
             rig.spin("spinBox_DirectionAerialPOSValue")->value());
}

void TestInstallationGuide::controllersByteCarried_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("combo");
    QTest::newRow("compass type") << int(G::MagType) << 0xC9 << "cmb_MagTypeValue";
    QTest::newRow("GPS redundancy") << int(G::GpsRed) << 0xD5 << "cmb_GPSRedMgrTypeValue";
}

// The mode is the operator's; the byte after it goes back as read.
void TestInstallationGuide::controllersByteCarried()
{
    QFETCH(int, block);
    QFETCH(int, command);
    QFETCH(QString, combo);
    Rig rig(2);
    const char own = rig.link.sim.record(command).at(1);
    rig.transfer(block, true);
    rig.choose(combo.toLatin1().constData(), 1);
    rig.transfer(block, false);
    QCOMPARE(rig.link.sim.record(command), QByteArray(1, '\1') + own);
}

void TestInstallationGuide::logLines_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("antenna");
    QTest::addColumn<bool>("readFirst");
    QTest::addColumn<bool>("download");
    QTest::addColumn<int>("downloadFault"); // payload bytes short of a block download reply
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("box");

    QTest::newRow("attitude download") << 1 << int(G::Attitude) << 0 << false << true << 0
        << QStringList({"Download Install Attitude Angle control Parameter[Manual]",
                        "Successful to download Install Attitude Angle control parameter[Manual]"})
        << "";
    QTest::newRow("attitude upload before a read") << 1 << int(G::Attitude) << 0 << false << false << 0
        << QStringList({"Upload Install Attitude Angle control parameter[Forbidden][Manual]"})
        << "MsgMustSyncDataFirst";
    QTest::newRow("external antenna download") << 2 << int(G::Antenna) << 1 << false << true << 0
        << QStringList({"Download Install Id[1] GPS Aerial Position Parameter[Manual]",
                        "Successful to download Id[1] Install GPS Aerial Postion control parameter[Manual]"})
        << "";
    QTest::newRow("built-in antenna upload") << 3 << int(G::Antenna) << 0 << true << false << 0
        << QStringList({"Upload Install Id[0] GPS Aerial Position parameter[Permit][Manual]",
                        "Successful to upload Install GPS Aerial Postion control parameter[Manual]"})
        << "";
    QTest::newRow("declination download") << 1 << int(G::MagDec) << 0 << false << true << 0
        << QStringList({"Download Intstall Magnetic Declination parameter[Manual]",
                        "Successful to download Install Magnetic Declination parameter[Manual]"})
        << "";
    QTest::newRow("declination upload") << 1 << int(G::MagDec) << 0 << true << false << 0
        << QStringList({"Upload Install Magnetic Declination parameter[Permit][Manual]",
                        "Successful to upload Install Magnetic Declination parameter[Manual]"})
        << "";
    QTest::newRow("compass type download") << 1 << int(G::MagType) << 0 << false << true << 0
        << QStringList({"Download Compass Type parameter[Manual]",
                        "Successful to download Install Compass Type paramete [Manual]"})
        << "";
    QTest::newRow("compass type upload") << 1 << int(G::MagType) << 0 << true << false << 0
        << QStringList({"Upload Compass Type parameter[Permit][Manual]",
                        "Successful to upload Install Compass Type control parameter [Manual]"})
        << "";
    QTest::newRow("GPS redundancy download") << 1 << int(G::GpsRed) << 0 << false << true << 0
        << QStringList({"Download GPS Redundancy Management parameter[Manual]",
                        "Successful to download Install GPS Redundancy Management paramete [Manual]"})
        << "";
    QTest::newRow("GPS redundancy upload") << 1 << int(G::GpsRed) << 0 << true << false << 0
        << QStringList({"Upload GPS Redundancy Management parameter[Permit][Manual]",
                        "Successful to upload Install GPS Redundancy Management parameter [Manual]"})
        << "";
    QTest::newRow("lever arm download") << 1 << int(G::LeverArm) << 0 << false << true << 0
        << QStringList({"Download level ARM Comp parameter[Manual]",
                        "Successful to download lever ARM Comp parameter[Manual]"})
        << "";
    QTest::newRow("lever arm reply of 8 bytes") << 3 << int(G::LeverArm) << 0 << false << true << 4
        << QStringList({"Download level ARM Comp parameter[Manual]",
                        "Failed to download lever ARM Comp parameter[Manual]"})
        << "";
    QTest::newRow("lever arm upload") << 1 << int(G::LeverArm) << 0 << true << false << 0
        << QStringList({"Upload level ARM Comp parameter[Permit][Manual]",
                        "Successful to upload lever ARM Comp parameter[Manual]"})
        << "";
}

// Each transfer writes its lines as they stand, typos and all.
void TestInstallationGuide::logLines()
{
    QFETCH(int, vehicle);
    QFETCH(int, block);
    QFETCH(int, antenna);
    QFETCH(bool, readFirst);
    QFETCH(bool, download);
    QFETCH(int, downloadFault);
    QFETCH(QStringList, lines);
    QFETCH(QString, box);
    Rig rig(vehicle);
    if (readFirst)
        rig.transfer(block, true, antenna);
    if (downloadFault)
        rig.link.sim.setReplyFault(0xFD, SimController::ReplyFault::wrongLength(-downloadFault));
    DialogRecorder boxes;
    LogTap log;
    rig.transfer(block, download, antenna);
    QCOMPARE(log.lines().mid(0, lines.size()), lines);
    QCOMPARE(boxes.boxes.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty())
        QCOMPARE(boxes.boxes.first().text, box);
}

void TestInstallationGuide::filesRoundTrip_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<bool>("json");
    for (int vehicle : {1, 2, 3})
        for (bool json : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(vehicle).arg(json ? "JSON" : "XML")))
                << vehicle << json;
}

// What a station read comes back whole through either file form (but the
// controller's own byte of the compass type); a fixed wing's JSON has no
// lever arm, its XML the section without data, and reading either back
// reports nothing.
void TestInstallationGuide::filesRoundTrip()
{
    QFETCH(int, vehicle);
    QFETCH(bool, json);
    Rig source(vehicle);
    source.runBatch(true);
    PageFile file(QStringLiteral("InstallationGuide"));
    QVERIFY(file.write(source.page, json));
    const bool lever = vehicle != 2;
    if (json) {
        QCOMPARE(file.root.contains("LeverArmCompPara"), lever);
        QCOMPARE(file.root.value("ExGNSSAerialPostion").toObject().value("Id").toString(), QStringLiteral("1"));
    } else {
        QCOMPARE(file.element.firstChildElement("LeverArmCompPara").attribute("VerNo"),
                 QString::number(lever ? 1 : 0));
    }

    // Another station, on a controller whose compass type has a byte of
    // its own that no file carries: that byte stays as its controller gave
    // it, all else is the file's.
    Rig target(vehicle, 9);
    QVERIFY(target.link.sim.setRecord(0xC9, wiretest::bytes({0, 0x33})));
    target.runBatch(true);
    target.page.clearSyncState();
    QVERIFY(json ? target.page.importFromJsonReport(file.root, true)
                 : target.page.importFromXmlReport(file.element, true));
    QCOMPARE(target.page.errorText, QString());
    for (int b = 0; b < source.page.blocks().size(); ++b)
        for (int r = 0; r < source.page.blocks().at(b).records; ++r) {
            QByteArray expected = source.page.unit(b, r).kept;
            if (b == G::MagType)
                expected[1] = 0x33;
            QCOMPARE(target.page.unit(b, r).kept, expected);
        }
    QCOMPARE(target.page.unit(G::LeverArm).hasData, lever);
}

// The antenna comes from the section: an "ExGNSSAerialPostion" naming
// antenna 0 fills the external antenna, not the built-in one; an antenna
// never read is written as itself, without data, and named as holding no
// values (no failure).
void TestInstallationGuide::antennaSectionDecidesTheAntenna()
{
    Rig source(1);
    source.transfer(G::Antenna, true, 0);
    PageFile file(QStringLiteral("InstallationGuide"));
    QVERIFY(file.write(source.page, false));
    const QDomElement external = file.element.firstChildElement("ExGNSSAerialPostion");
    QCOMPARE(external.firstChildElement("Id").text(), QStringLiteral("1"));
    QCOMPARE(external.attribute("VerNo"), QStringLiteral("0"));

    Rig partial(1, 9);
    QVERIFY2(partial.page.importFromXmlReport(file.element, true), qPrintable(partial.page.errorText));
    QCOMPARE(partial.page.noValuesInFile().filter(QStringLiteral(": MsgExGNSSAerialPostion")).size(), 1);
    QVERIFY(!partial.page.unit(G::Antenna, 1).hasData);

    QJsonObject json;
    source.page.exportToJson(json);
    QJsonObject section = json.value("GPSAerialPostion").toObject();
    section.insert("XFront", "-700");
    json.insert("ExGNSSAerialPostion", section); // Id "0", as old files have it
    Rig target(1, 9);
    target.page.importFromJsonReport(json, true);
    QCOMPARE(target.page.unit(G::Antenna, 0).kept, source.page.unit(G::Antenna, 0).kept);
    const QByteArray external1 = target.page.unit(G::Antenna, 1).kept;
    QCOMPARE(int(uchar(external1.at(0))), 1);
    QCOMPARE(int(KrBytes::getI32(wiretest::u(external1) + 1)), -700);
    target.choose("cmb_IdGPSAerialPOSValue", 1);
    QCOMPARE(target.spin("spinBox_XFInstGPSAerialPOSValue")->value(), -0.7);
}

QTEST_MAIN(TestInstallationGuide)
#include "test_installationguideform.moc"
