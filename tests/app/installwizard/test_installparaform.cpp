// The installation wizard's installation step against the simulated
// controller in-process: each block read, edited, written and stored on
// the controller; the mounting presets with and without a limits file; a
// refused upload; replies sharing a package; an upload before a read; the
// guide's sections of station-written XML and JSON files.

#include "apptestsupport.h"
#include "installationguideform.h"
#include "installparaform.h"
#include "pagerig.h"
#include "pages/sim_installguide.h"

#include "ovlogger.h"
#include "ovresources.h"

#include "krbytes.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtTest/QtTest>

namespace {

using namespace apptest;
using P = InstallParaForm;

struct Rig : PageRig<InstallParaForm>
{
    explicit Rig(int vehicle = 1) : PageRig(vehicle, 0, 1, QStringLiteral("Install")) {}

    QDoubleSpinBox *spin(const char *name) const { return w<QDoubleSpinBox>(name); }
    void choose(const char *combo, int index)
    {
        QComboBox *box = w<QComboBox>(combo);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    void transfer(int block, bool download)
    {
        if (download)
            page.downloadBlock(block);
        else
            page.uploadBlock(block);
        link.pump();
    }
    // The block's record as the controller holds it.
    QByteArray stored(int block) const
    {
        if (block == P::Antenna)
            return SimInstallGuide::antenna(link.sim, 0);
        return link.sim.record(kReadIds[block]);
    }
    bool store(int block, const QByteArray &record)
    {
        if (block == P::Antenna)
            return SimInstallGuide::setAntenna(link.sim, 0, record);
        return link.sim.setRecord(kReadIds[block], record);
    }
    double raw(int block, int field, const QByteArray &record) const
    {
        return page.blocks().at(block).fields.at(field).read(record);
    }

    static constexpr int kReadIds[4] = {0xF1, 0xF3, 0xC9, 0xD5};
};

QString hex(const QByteArray &b)
{
    return QString::fromLatin1(b.toHex(' '));
}

QByteArray attitude(float pitch, float roll, float yaw)
{
    QByteArray r(12, '\0');
    auto *p = reinterpret_cast<uchar *>(r.data());
    KrBytes::putF32(p, pitch);
    KrBytes::putF32(p + 4, roll);
    KrBytes::putF32(p + 8, yaw);
    return r;
}

enum Attitude : int { Pitch = 0, Roll = 1, Yaw = 2 };

} // namespace

class TestInstallParaForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void blocksReadEditedAndStored_data();
    void blocksReadEditedAndStored();
    void stepDoneOnceEveryBlockIsRead();
    void presets_data();
    void presets();
    void presetMatchedAfterARead_data();
    void presetMatchedAfterARead();
    void transfersAndTheirLines_data();
    void transfersAndTheirLines();
    void refusedUploadGoesBack();
    void repliesSharingAPackage();
    void guideSectionsOfAStationFile_data();
    void guideSectionsOfAStationFile();
    void missingPartsReported_data();
    void missingPartsReported();
    void fitsTheWizard();

private:
    SuiteFixture m_suite;
    std::unique_ptr<TempWorkDir> m_work; // no limits file unless a test puts one
};

void TestInstallParaForm::initTestCase()
{
    QVERIFY(m_suite.start());
    ovInitResources();
    m_work.reset(new TempWorkDir);
}

void TestInstallParaForm::blocksReadEditedAndStored_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<QString>("readRequest");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<int>("field");
    QTest::addColumn<double>("shown"); // the simulator's value as the editor shows it
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("storedRaw");

    // Seeds: attitude 1.5 / -0.75 / 90; built-in antenna 120 mm ahead,
    // direction 90; compass type 2; GPS redundancy 3 (no item of the list).
    QTest::newRow("attitude roll") << int(P::Attitude) << "f1 01 00" << "spinBox_RollInstAttAgnleValue"
                                   << int(Roll) << -0.75 << 2.5 << 2.5;
    QTest::newRow("antenna offset in mm") << int(P::Antenna) << "f3 01 00" << "spinBox_XFInstGPSAerialPOSValue"
                                          << 1 << 120.0 << -80.0 << -80.0;
    QTest::newRow("antenna direction") << int(P::Antenna) << "f3 01 00" << "spinBox_DirectionAerialPOSValue"
                                       << 4 << 90.0 << 12.34 << 1234.0;
    QTest::newRow("compass type") << int(P::MagType) << "c9 01 00" << "cmb_MagRedMgrValue" << 0 << 2.0 << 1.0
                                  << 1.0;
    QTest::newRow("GPS redundancy") << int(P::GpsRed) << "d5 01 00" << "cmb_GPSRedMgrTypeValue" << 0 << -1.0
                                    << 2.0 << 2.0;
}

// Download shows the controller's record, an edit goes into the upload, and
// the controller then holds exactly the page's record (bytes the operator
// does not edit carried as read, the controller's own compass byte too).
void TestInstallParaForm::blocksReadEditedAndStored()
{
    QFETCH(int, block);
    QFETCH(QString, readRequest);
    QFETCH(QString, editor);
    QFETCH(int, field);
    QFETCH(double, shown);
    QFETCH(double, typed);
    QFETCH(double, storedRaw);
    Rig rig;
    const QByteArray before = rig.stored(block);
    rig.transfer(block, true);
    QCOMPARE(hex(rig.link.sent.last()), readRequest);
    QCOMPARE(rig.page.unit(block).kept, before);

    const QByteArray name = editor.toLatin1();
    if (auto *combo = rig.page.findChild<QComboBox *>(editor)) {
        if (shown >= 0)
            QCOMPARE(combo->currentIndex(), int(shown));
        rig.choose(name.constData(), int(typed));
    } else {
        QCOMPARE(rig.spin(name.constData())->value(), shown);
        rig.spin(name.constData())->setValue(typed);
    }
    rig.transfer(block, false);
    const QByteArray after = rig.stored(block);
    QCOMPARE(after, rig.page.unit(block).working);
    QCOMPARE(rig.page.unit(block).kept, after);
    QCOMPARE(rig.raw(block, field, after), storedRaw);
    // Only the edited field changed.
    QByteArray expected = before;
    QVERIFY(rig.page.blocks().at(block).fields.at(field).write(expected, storedRaw));
    QCOMPARE(after, expected);
}

// The wizard's step is done once all four blocks were read, and stays so
// after a refused upload.
void TestInstallParaForm::stepDoneOnceEveryBlockIsRead()
{
    Rig rig;
    bool synced = true;
    for (int block : {P::Attitude, P::Antenna, P::MagType}) {
        rig.transfer(block, true);
        QVERIFY(!rig.page.isAllParaSynced(&synced));
        QVERIFY(!synced);
    }
    QCOMPARE(rig.page.syncMask(), quint16(0x7));
    rig.transfer(P::GpsRed, true);
    QVERIFY(rig.page.isAllParaSynced(&synced));
    QVERIFY(synced);
    DialogRecorder boxes;
    rig.link.sim.setUploadStatus(3);
    rig.transfer(P::MagType, false);
    QCOMPARE(boxes.boxes.size(), 1);
    QVERIFY(rig.page.isAllParaSynced(nullptr));
}

void TestInstallParaForm::presets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("yaw");
    QTest::addColumn<bool>("limitsFile");
    for (bool limits : {false, true}) {
        const char *file = limits ? "yaw limits -180..180" : "no limits file";
        QTest::addRow("mode 1, %s", file) << "RBtnMode1" << 0.0 << limits;
        QTest::addRow("mode 2, %s", file) << "RBtnMode2" << 90.0 << limits;
        QTest::addRow("mode 3, %s", file) << "RBtnMode3" << 180.0 << limits;
        QTest::addRow("mode 4, %s", file) << "RBtnMode4" << 270.0 << limits;
    }
}

// A preset writes yaw and zero pitch and roll (never clamped, whatever the
// limits), locks the attitude editors and is what an upload sends; the
// attitude read stays the kept copy, and "custom" shows it again.
void TestInstallParaForm::presets()
{
    QFETCH(QString, button);
    QFETCH(double, yaw);
    QFETCH(bool, limitsFile);
    TempWorkDir work;
    // The guide's yaw limits as shipped.
    if (limitsFile)
        QVERIFY(writeFile(work.path() + "/gncctrlparaformconfig.xml",
                          "<Config><InstallationGuideForm><AttitudeAngle>"
                          "<Yaw MAX=\"180\" MIN=\"-180\" Precision=\"2\" SingleStep=\"0.01\"/>"
                          "</AttitudeAngle></InstallationGuideForm></Config>"));
    Rig rig;
    QVERIFY(rig.store(P::Attitude, attitude(1.5f, -0.75f, 45)));
    rig.transfer(P::Attitude, true);
    QVERIFY(rig.w<QRadioButton>("RBtnCustomed")->isChecked());
    if (!limitsFile)
        QCOMPARE(rig.spin("spinBox_YawInstAttAngleValue")->maximum(), 360.0);

    rig.click(button.toLatin1().constData());
    QCOMPARE(rig.spin("spinBox_YawInstAttAngleValue")->value(), yaw);
    QCOMPARE(rig.spin("spinBox_PitchInstAttAgnleValue")->value(), 0.0);
    QVERIFY(!rig.spin("spinBox_YawInstAttAngleValue")->isEnabled());
    QVERIFY(!rig.w<QWidget>("label_RollInstAttAngle")->isEnabled());
    QCOMPARE(rig.page.unit(P::Attitude).working, attitude(0, 0, float(yaw)));
    QCOMPARE(rig.page.unit(P::Attitude).kept, attitude(1.5f, -0.75f, 45));
    // The mode's picture shows it selected.
    const QString mode = button.right(1);
    const QPixmap picture = rig.w<QLabel>(qPrintable("label_Mode" + mode))->pixmap(Qt::ReturnByValue);
    QVERIFY(!picture.isNull());
    const QImage selected(QStringLiteral(":/images/installwizard/InstallAngleMode%1_Selected.png").arg(mode));
    QVERIFY(!selected.isNull());
    QCOMPARE(picture.toImage().convertToFormat(QImage::Format_RGB32), selected.convertToFormat(QImage::Format_RGB32));

    rig.click("RBtnCustomed");
    QCOMPARE(rig.spin("spinBox_YawInstAttAngleValue")->value(), 45.0);
    QVERIFY(rig.spin("spinBox_YawInstAttAngleValue")->isEnabled());
    QCOMPARE(rig.page.unit(P::Attitude).working, attitude(1.5f, -0.75f, 45));

    rig.click(button.toLatin1().constData());
    rig.transfer(P::Attitude, false);
    QCOMPARE(rig.stored(P::Attitude), attitude(0, 0, float(yaw)));
    QVERIFY(rig.w<QRadioButton>(button.toLatin1().constData())->isChecked());
}

void TestInstallParaForm::presetMatchedAfterARead_data()
{
    QTest::addColumn<float>("pitch");
    QTest::addColumn<float>("roll");
    QTest::addColumn<float>("yaw");
    QTest::addColumn<QString>("button");
    QTest::newRow("yaw 90") << 0.f << 0.f << 90.f << "RBtnMode2";
    QTest::newRow("yaw 270") << 0.f << 0.f << 270.f << "RBtnMode4";
    QTest::newRow("yaw 90.5") << 0.f << 0.f << 90.5f << "RBtnCustomed";
    QTest::newRow("pitched") << 0.5f << 0.f << 0.f << "RBtnCustomed";
    QTest::newRow("not a number") << 0.f << 0.f << std::numeric_limits<float>::quiet_NaN() << "RBtnCustomed";
}

// The attitude read selects the preset it matches, even one the operator
// had left for another.
void TestInstallParaForm::presetMatchedAfterARead()
{
    QFETCH(float, pitch);
    QFETCH(float, roll);
    QFETCH(float, yaw);
    QFETCH(QString, button);
    Rig rig;
    rig.click("RBtnMode3");
    QVERIFY(rig.store(P::Attitude, attitude(pitch, roll, yaw)));
    rig.transfer(P::Attitude, true);
    QVERIFY(rig.w<QRadioButton>(button.toLatin1().constData())->isChecked());
    QCOMPARE(rig.spin("spinBox_YawInstAttAngleValue")->isEnabled(), button == "RBtnCustomed");
    QCOMPARE(rig.page.unit(P::Attitude).working, attitude(pitch, roll, yaw));
}

void TestInstallParaForm::transfersAndTheirLines_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<bool>("readFirst");
    QTest::addColumn<bool>("download");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("box"); // empty: none

    QTest::newRow("attitude download") << int(P::Attitude) << false << true
        << QStringList({"Download Install Attitude Angle control Parameter",
                        "Successful to download Install Attitude Angle control parameter"})
        << "";
    QTest::newRow("attitude upload before a read") << int(P::Attitude) << false << false
        << QStringList({"Upload Install Attitude Angle control parameter[Forbidden]"}) << "Must Sync Data First";
    QTest::newRow("antenna download") << int(P::Antenna) << false << true
        << QStringList({"Download Install GPS Aerial Position control Parameter",
                        "Successful to download Install GPS Aerial Postion control parameter"})
        << "";
    QTest::newRow("antenna upload") << int(P::Antenna) << true << false
        << QStringList({"Upload Install GPS Aerial Position control parameter[Permit]",
                        "Successful to upload Install GPS Aerial Postion control parameter"})
        << "";
    QTest::newRow("compass type upload before a read") << int(P::MagType) << false << false
        << QStringList({"Upload Compass Type control parameter[Forbidden]"}) << "Must Sync Data First";
    QTest::newRow("compass type download") << int(P::MagType) << false << true
        << QStringList({"Download Compass Type control parameter",
                        "Successful to download Install Compass Type control paramete"})
        << "";
    QTest::newRow("GPS redundancy upload") << int(P::GpsRed) << true << false
        << QStringList({"Upload GPS Redundancy Management control parameter[Permit]",
                        "Successful to upload Install GPS Redundancy Management control parameter"})
        << "";
    QTest::newRow("GPS redundancy upload before a read") << int(P::GpsRed) << false << false
        << QStringList({"Upload GPS Redundancy Management control parameter[Forbidden]"}) << "Must Sync Data First";
}

// Each transfer writes its lines as they stand (typos included, no mode);
// an upload of a block never read sends nothing and says so in the box
// titled "Info".
void TestInstallParaForm::transfersAndTheirLines()
{
    QFETCH(int, block);
    QFETCH(bool, readFirst);
    QFETCH(bool, download);
    QFETCH(QStringList, lines);
    QFETCH(QString, box);
    Rig rig;
    if (readFirst)
        rig.transfer(block, true);
    const QByteArray stored = rig.stored(block);
    rig.link.sent.clear();
    DialogRecorder boxes;
    LogTap log;
    rig.transfer(block, download);
    QCOMPARE(log.lines(), lines);
    QCOMPARE(boxes.boxes.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty()) {
        QCOMPARE(boxes.boxes.first().title, QStringLiteral("Info"));
        QCOMPARE(boxes.boxes.first().text, box);
        QVERIFY(rig.link.sent.isEmpty());
        QCOMPARE(rig.stored(block), stored);
    }
}

// A refused upload: the failure line, the block's own box, the editors back
// on the record the controller still holds.
void TestInstallParaForm::refusedUploadGoesBack()
{
    Rig rig;
    rig.transfer(P::Attitude, true);
    const QByteArray read = rig.page.unit(P::Attitude).kept;
    rig.spin("spinBox_YawInstAttAngleValue")->setValue(33.3);
    rig.link.sim.setUploadStatus(3);
    DialogRecorder boxes;
    LogTap log;
    rig.transfer(P::Attitude, false);
    QCOMPARE(log.lines().last(), QStringLiteral("Failed to upload Install Attitude Angle control parameter"));
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().title, QStringLiteral("Info"));
    QVERIFY(boxes.boxes.first().text.startsWith(QStringLiteral("Uploading Install Attitude Angle Failed")));
    QCOMPARE(rig.page.unit(P::Attitude).working, read);
    QCOMPARE(rig.spin("spinBox_YawInstAttAngleValue")->value(), 90.0);
    QCOMPARE(rig.stored(P::Attitude), read);
}

// Two replies in one package are both taken when both were asked for; one
// nobody asked for changes nothing.
void TestInstallParaForm::repliesSharingAPackage()
{
    Rig rig;
    rig.page.downloadBlock(P::MagType);
    rig.page.downloadBlock(P::GpsRed);
    QCOMPARE(rig.link.drop(), 2);
    rig.receive(SimController::subframe(0xC9, QByteArray::fromHex("0133"))
                + SimController::subframe(0xD5, QByteArray::fromHex("0244"))
                + SimController::subframe(0xF1, attitude(0, 0, 90)));
    QCOMPARE(rig.page.unit(P::MagType).kept, QByteArray::fromHex("0133"));
    QCOMPARE(rig.page.unit(P::GpsRed).kept, QByteArray::fromHex("0244"));
    QCOMPARE(rig.w<QComboBox>("cmb_MagRedMgrValue")->currentIndex(), 1);
    QCOMPARE(rig.w<QComboBox>("cmb_GPSRedMgrTypeValue")->currentIndex(), 2);
    QVERIFY(!rig.page.unit(P::Attitude).hasData);
    QCOMPARE(rig.page.syncMask(), quint16(0xC));
}

void TestInstallParaForm::guideSectionsOfAStationFile_data()
{
    addFileFormRows();
}

// The guide's sections as a station writes them (XML under
// "InstallationGuide", JSON at the file's top level) fill all four blocks:
// the built-in antenna with its "HLAng", not the external one after it.
void TestInstallParaForm::guideSectionsOfAStationFile()
{
    QFETCH(bool, json);
    PageRig<InstallationGuideForm> guide(3);
    QVERIFY(SimInstallGuide::setAntenna(guide.link.sim, 0, QByteArray::fromHex("00" "10270000" "ecffffff"
                                                                                "00000000" "3412" "f4ff")));
    guide.runBatch(true);
    PageFiles files(guide.page, QStringLiteral("InstallationGuide"));

    Rig rig(3);
    QVERIFY(files.importInto(rig.page, json));
    QVERIFY(rig.page.errorText.isEmpty());
    QVERIFY(rig.page.isAllParaSynced(nullptr));
    QVERIFY(rig.link.sent.isEmpty());
    using G = InstallationGuideForm;
    QCOMPARE(rig.page.unit(P::Attitude).working, guide.page.unit(G::Attitude).kept);
    // The mode byte; the controller's byte after it is in no file.
    QCOMPARE(rig.page.unit(P::MagType).working.at(0), guide.page.unit(G::MagType).kept.at(0));
    QCOMPARE(rig.page.unit(P::GpsRed).working.at(0), guide.page.unit(G::GpsRed).kept.at(0));
    QCOMPARE(rig.page.unit(P::Antenna).working, guide.page.unit(G::Antenna, 0).kept);
    QCOMPARE(rig.spin("spinBox_XFInstGPSAerialPOSValue")->value(), 10000.0);
    QCOMPARE(rig.spin("spinBox_PitchAerialPOSValue")->value(), -0.12);
    QCOMPARE(rig.spin("spinBox_DirectionAerialPOSValue")->value(), 46.6);
    // Uploads are open now, and send the file's values.
    rig.transfer(P::Antenna, false);
    QCOMPARE(rig.stored(P::Antenna), guide.page.unit(G::Antenna, 0).kept);
}

void TestInstallParaForm::missingPartsReported_data()
{
    addFileFormRows();
}

// Sections or fields a file lacks leave their blocks as they were, each
// named in the report; the rest is read. A GPS pitch written "Pitch" (not
// "HLAng") is no antenna record.
void TestInstallParaForm::missingPartsReported()
{
    QFETCH(bool, json);
    PageRig<InstallationGuideForm> guide(1);
    guide.runBatch(true);
    PageFiles files(guide.page, QStringLiteral("InstallationGuide"));
    files.remove(QStringLiteral("CompassType"));
    files.removeEntries(QStringLiteral("GPSAerialPostion"), {QStringLiteral("HLAng")});
    if (json) {
        QJsonObject antenna = files.json.value("GPSAerialPostion").toObject();
        antenna.insert("Pitch", "0");
        files.json.insert("GPSAerialPostion", antenna);
    } else {
        QDomElement pitch = files.doc.createElement("Pitch");
        pitch.appendChild(files.doc.createTextNode("0"));
        files.xml.firstChildElement("GPSAerialPostion").appendChild(pitch);
    }

    Rig rig;
    QVERIFY(!files.importInto(rig.page, json));
    QCOMPARE(rig.page.syncMask(), quint16(0x9));
    QVERIFY(!rig.page.isAllParaSynced(nullptr));
    QCOMPARE(rig.page.importTally().missing,
             QStringList({"MsgGPSAerialPostion", "MsgCompassType"}));
    QCOMPARE(rig.page.errorText.count(QLatin1Char('\n')), 2);
    QVERIFY(rig.page.errorText.contains(QStringLiteral("MsgCompassType")));
}

// The page is as large as the wizard's stack and every group lies in it.
void TestInstallParaForm::fitsTheWizard()
{
    Rig rig;
    QCOMPARE(rig.page.minimumSize(), QSize(824, 562));
    QCOMPARE(rig.page.maximumSize(), QSize(824, 562));
    for (QWidget *w : rig.page.findChildren<QWidget *>()) {
        if (w->parentWidget() == &rig.page)
            QVERIFY2(QRect(QPoint(), QSize(824, 562)).contains(w->geometry()), qPrintable(w->objectName()));
    }
}

QTEST_MAIN(TestInstallParaForm)
#include "test_installparaform.moc"
