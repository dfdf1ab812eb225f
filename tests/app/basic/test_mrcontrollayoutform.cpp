// The multirotor layout page against the simulated controller in-process:
// the mixer layout and Y3R geometry blocks, the D-BUS group of device code
// 80 with its 32 records, the batch items per device code and the two file
// forms with their import report.

#include "apptestsupport.h"
#include "mrcontrollayoutform.h"
#include "pagerig.h"
#include "pagetestsupport.h"

#include "krbytes.h"
#include "ovtwinklelabel.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QTextStream>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QSpinBox>
#include <QtTest/QtTest>

namespace {

using namespace apptest;

// Block id of the mixer layout record; a download request carries its low byte 0x17 last.
constexpr uint kLayout = 0x0017;
// Block id of the 33-byte Y3R geometry record.
constexpr uint kY3R = 0x0008;
// Id of D-BUS output 1; output n (1-based) is block kDBus + n - 1, for 32 consecutive blocks.
constexpr uint kDBus = 0x0E00;
// Device code whose page adds the D-BUS group: 2 + 32 = 34 batch items.
constexpr int kDBusCode = 80;
// Device code without the D-BUS group; only the two block items.
constexpr int kPlainCode = 23;

// Page rig on vehicle 1 named "MR"; the device code picks which groups and items the page offers.
struct Rig : PageRig<MRControlLayoutForm>
{
    explicit Rig(int deviceCode = kDBusCode, quint32 seed = 1)
        : PageRig(1, deviceCode, seed, QStringLiteral("MR"))
    {
    }

    // Outputs are 1-based here, while page.unit(DBus, n) is 0-based, so func(n) belongs to unit n
    // - 1.
    QComboBox *func(int output) const
    {
        return w<QComboBox>(QStringLiteral("cmbDBus%1Func").arg(output).toLatin1().constData());
    }
    QComboBox *motor(int output) const
    {
        return w<QComboBox>(QStringLiteral("cmbDBus%1Motor").arg(output).toLatin1().constData());
    }
    // The operator picks an item.
    static void choose(QComboBox *combo, int index)
    {
        // setCurrentIndex alone does not emit activated, so the page's handlers for an operator's
        // pick would not run; emitting it by hand reproduces the pick.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
};

// Builds the 15-byte layout record: type byte at 0, floats at 1 and 5, three 16-bit pulse fields
// at 9, 11 and 13.
QByteArray layoutRecord(int type, float tilt, float yaw, int plusMax, int plusMin, int plusStop)
{
    // Zero-filled first, so every byte not written below is 0.
    QByteArray b(15, '\0');
    b[0] = char(type);
    KrBytes::putF32(reinterpret_cast<uchar *>(b.data()) + 1, tilt);
    KrBytes::putF32(reinterpret_cast<uchar *>(b.data()) + 5, yaw);
    wiretest::put16(b, 9, plusMax);
    wiretest::put16(b, 11, plusMin);
    wiretest::put16(b, 13, plusStop);
    return b;
}

// Motors 1..3 at (x, y); the direction byte; servo tilt and Kp, Kq, Kh, Ka.
QByteArray y3rRecord(const QVector<int> &xy, int dir, const QVector<float> &floats)
{
    // 6 coordinates x 2 bytes + 1 direction byte + 5 floats x 4 bytes = 33 bytes.
    QByteArray b(33, '\0');
    // xy holds pairs (x1, y1), (x2, y2), (x3, y3); kGeometry's -50 and 120 are X1 and Y1.
    for (int k = 0; k < 6; ++k)
        wiretest::put16(b, 2 * k, xy.at(k));
    // Bit 0 is motor 1 and bit 2 is motor 3; a set bit shows as index 1 in the motor's direction
    // box.
    b[12] = char(dir);
    for (int k = 0; k < 5; ++k)
        KrBytes::putF32(reinterpret_cast<uchar *>(b.data()) + 13 + 4 * k, floats.at(k));
    return b;
}

// Serialises one element so the test can compare it against a single literal string.
QString xmlOfElement(const QDomElement &e)
{
    QString text;
    QTextStream out(&text);
    // An indent of -1 adds no whitespace, so the text is one line with no newlines.
    e.save(out, -1);
    return text;
}

// Coordinates span both ends of the signed 16-bit range; the direction 0xF1 has motor 1's bit set,
// motor 3's bit clear and the upper four bits set.
const QByteArray kGeometry =
    y3rRecord({-50, 120, 300, -7, -32768, 32767}, 0xF1, {30.0f, 1.25f, 0.3f, -2.5f, 1e-7f});

} // namespace

class TestMRControlLayoutForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void itemsPerDeviceCode_data();
    void itemsPerDeviceCode();
    void layoutTransfer();
    void geometryEditors();
    void dbusRows();
    void dbusWalk_data();
    void dbusWalk();
    void dbusUploadRefusedMidway();
    void geometryFileForms_data();
    void geometryFileForms();
    void importReportsEveryMissingBlock_data();
    void importReportsEveryMissingBlock();

private:
    SuiteFixture m_suite;
};

void TestMRControlLayoutForm::initTestCase()
{
    // Started once for the whole suite; the D-BUS retry counts below rely on its timeouts running
    // out.
    QVERIFY(m_suite.start(kQuickTimeouts));
}

void TestMRControlLayoutForm::init()
{
    // Each test starts from a default firmware version, so one test's version cannot change
    // another's page.
    OvStratelInstance::instance()->setFirmwareVersion(tVer{});
}

void TestMRControlLayoutForm::itemsPerDeviceCode_data()
{
    QTest::addColumn<int>("deviceCode");
    QTest::addColumn<int>("items");
    // With device code 0 (no controller read) the page offers only the two block items.
    QTest::newRow("no controller yet") << 0 << 2;
    QTest::newRow("D-BUS board") << kDBusCode << 34;
    QTest::newRow("another board") << kPlainCode << 2;
    QTest::newRow("family 5 board") << 41 << 2;
}

void TestMRControlLayoutForm::itemsPerDeviceCode()
{
    QFETCH(int, deviceCode);
    QFETCH(int, items);
    Rig rig(deviceCode);
    // Download and upload offer the same number of items.
    QCOMPARE(rig.page.blockCount(true), items);
    QCOMPARE(rig.page.blockCount(false), items);
    // The D-BUS group is shown only when the items go past the two blocks.
    QCOMPARE(rig.w<QGroupBox>("gpbDBusCtrlAssign")->isHidden(), items == 2);
    QVERIFY(rig.w<QProgressBar>("pbDBus")->isHidden());

    // Items 0 and 1 are the two blocks, then one per D-BUS output.
    rig.runBatch(true);
    // A batch walk records one done entry per item, named "MR: " plus the item.
    QCOMPARE(rig.tasks.done.size(), items);
    QVERIFY(rig.tasks.failed.isEmpty());
    QCOMPARE(rig.tasks.done.at(0), QStringLiteral("MR: MRControlAllocation"));
    QCOMPARE(rig.tasks.done.at(1), QStringLiteral("MR: MsgMRY3RCa"));
    // An index one past the last item starts nothing.
    QCOMPARE(rig.page.execute(true, items), false);
    if (items > 2) {
        QCOMPARE(rig.tasks.done.at(2), QStringLiteral("MR: MsgDBusCtrlAssign"));
        // After the batch, each of the 32 outputs keeps exactly the record the controller holds.
        for (int n = 0; n < 32; ++n)
            QCOMPARE(rig.page.unit(MRControlLayoutForm::DBus, n).kept, rig.link.sim.block(kDBus + n));
    }
}

void TestMRControlLayoutForm::layoutTransfer()
{
    Rig rig;
    // The flight type list has 20 entries; type 18 shows as "X8CRP".
    QCOMPARE(rig.w<QComboBox>("cmb_FlightTypeValue")->count(), 20);
    // A pulse of 40000 is unsigned, shown whole although outside 0..100.
    const QByteArray record = layoutRecord(18, 0.5f, 0.25f, 40000, 1000, 900);
    QVERIFY(rig.link.sim.setBlock(kLayout, record));
    LogTap log;
    rig.click("btn_downloand");
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.link.sent.last(), wiretest::bytes({0xFD, 2, 0x20, 0x17}));
    QCOMPARE(rig.w<QComboBox>("cmb_FlightTypeValue")->currentText(), QStringLiteral("X8CRP"));
    QCOMPARE(rig.w<QSpinBox>("spinBox_PlusMaxValue")->value(), 40000);
    QCOMPARE(rig.w<QDoubleSpinBox>("spinBox_YawKValue")->value(), 0.25);
    QVERIFY(painted(rig.w<QGroupBox>("groupBox_MRControlAlloc"), KrPrivateWidget::syncedColor()));

    // The controller's block is zeroed, so the later compare proves that the upload wrote the kept
    // record.
    QVERIFY(rig.link.sim.setBlock(kLayout, QByteArray(15, '\0')));
    rig.click("btn_upload");
    rig.link.pump();
    QCOMPARE(rig.link.sim.block(kLayout), record);
    QCOMPARE(log.lines(),
             QStringList({"Download MR Control Layout control parameter[Manual]",
                          "Successful to download MR Control Layout control parameter[Manual]",
                          "Upload MR Control Layout control parameter[Permit][Manual]",
                          "Successful to upload MR Control Layout control parameter[Manual]"}));

    // A flight type the list lacks is shown as itself and kept.
    QVERIFY(rig.link.sim.setBlock(kLayout, layoutRecord(25, 0.5f, 0.25f, 1900, 1000, 900)));
    // Type 25 is not in the list: it shows as the text "25" and goes back as 25.
    rig.click("btn_downloand");
    rig.link.pump();
    QCOMPARE(rig.w<QComboBox>("cmb_FlightTypeValue")->currentText(), QStringLiteral("25"));
    rig.click("btn_upload");
    rig.link.pump();
    QCOMPARE(int(rig.link.sim.block(kLayout).at(0)), 25);
}

void TestMRControlLayoutForm::geometryEditors()
{
    // A device without D-BUS is enough, since only the geometry block is used.
    Rig rig(kPlainCode);
    auto *x1 = rig.w<QSpinBox>("sbMotorCoorX1");
    // Without limits of their own the coordinates take the signed range.
    QCOMPARE(x1->minimum(), -32768);
    QCOMPARE(x1->maximum(), 32767);
    QVERIFY(rig.link.sim.setBlock(kY3R, kGeometry));
    rig.click("btnY3CaDownloand");
    rig.link.pump();
    QCOMPARE(x1->value(), -50);
    // -50 is inside the limits, so no style sheet marks the editor.
    QVERIFY(x1->styleSheet().isEmpty()); // inside the limits: not marked
    QCOMPARE(rig.w<QSpinBox>("sbMotorCoorY3")->value(), 32767);
    // 0xF1 has bit 0 set, so motor 1 shows index 1; bit 2 is clear, so motor 3 shows index 0.
    QCOMPARE(rig.w<QComboBox>("cmbMotorDir1")->currentIndex(), 1);
    QCOMPARE(rig.w<QComboBox>("cmbMotorDir3")->currentIndex(), 0);
    QCOMPARE(rig.w<QSpinBox>("sbServoTiltAng")->value(), 30);

    // Directions: motor 3 counter-clockwise, motor 1 clockwise; the bits
    // of no motor stay.
    Rig::choose(rig.w<QComboBox>("cmbMotorDir3"), 1);
    // Traced: 0xF1 with bit 0 cleared and bit 2 set gives 0xF4; the upper 0xF0 bits pass through
    // unchanged.
    Rig::choose(rig.w<QComboBox>("cmbMotorDir1"), 0);
    rig.click("btnY3CaUpload");
    rig.link.pump();
    QCOMPARE(uchar(rig.link.sim.block(kY3R).at(12)), uchar(0xF4));
    // The tilt and the four gains go back byte for byte.
    QCOMPARE(rig.link.sim.block(kY3R).mid(13), kGeometry.mid(13));

    // Refused: the box names the geometry, the editors show the kept record.
    rig.link.sim.setUploadStatus(3);
    DialogRecorder boxes;
    // The edit to 77 is lost: after the refusal the editor shows the kept -50 again.
    x1->setValue(77);
    rig.click("btnY3CaUpload");
    rig.link.pump();
    QCOMPARE(x1->value(), -50);
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.at(0).text,
             QStringLiteral("MSgUploadingMRY3RParaFailed\nMsgControllerRefusedStatus 3"));
}

void TestMRControlLayoutForm::dbusRows()
{
    Rig rig;
    // Unread, every row holds what it shows: unused, no motor.
    for (int n = 1; n <= 32; ++n) {
        // Each D-BUS record is 5 bytes, function, motor and three carried bytes, all zero before
        // any read.
        QCOMPARE(rig.func(n)->currentIndex(), 0);
        QVERIFY(!rig.motor(n)->isEnabled());
        QCOMPARE(rig.page.unit(MRControlLayoutForm::DBus, n - 1).working, QByteArray(5, '\0'));
    }
    {
        // An upload walk sends nothing while any output is unread.
        DialogRecorder boxes;
        rig.click("btnDBusCaUpload");
        // Nothing is sent and one box asks for a sync first.
        QCOMPARE(rig.link.pump(), 0);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgMustSyncDataFirst"));
    }
    // Output 1: function 3 with motor 2; output 5: function 8, which the list lacks, with bytes 1,
    // 2, 3 carried.
    QVERIFY(rig.link.sim.setBlock(kDBus, wiretest::bytes({3, 2, 9, 9, 9})));
    QVERIFY(rig.link.sim.setBlock(kDBus + 4, wiretest::bytes({8, 0, 1, 2, 3})));
    rig.runBatch(true);
    QCOMPARE(rig.func(1)->currentText(), QStringLiteral("LabElectircRotor"));
    QCOMPARE(rig.func(1)->toolTip(), QStringLiteral("LabElectircRotor"));
    QCOMPARE(rig.motor(1)->currentIndex(), 2);
    QVERIFY(rig.motor(1)->isEnabled());
    // A function this page does not offer is shown as itself and kept.
    QCOMPARE(rig.func(5)->currentText(), QStringLiteral("8"));
    QVERIFY(!rig.motor(5)->isEnabled());
    QVERIFY(painted(rig.w<QGroupBox>("gpbDBusCtrlAssign"), KrPrivateWidget::syncedColor()));

    // Parachute closes the motor box; unused clears the tooltip.
    Rig::choose(rig.func(2), 2);
    QVERIFY(!rig.motor(2)->isEnabled());
    QCOMPARE(rig.func(2)->toolTip(), QStringLiteral("LabParachute"));
    Rig::choose(rig.func(3), 1);
    QVERIFY(rig.motor(3)->isEnabled());
    // Motor index 7 goes up as motor byte 7.
    Rig::choose(rig.motor(3), 7);
    Rig::choose(rig.func(4), 0);
    QCOMPARE(rig.func(4)->toolTip(), QString());

    // A language switch keeps every choice.
    rig.page.retranslate();
    QCOMPARE(rig.func(2)->currentIndex(), 2);
    QCOMPARE(rig.func(5)->currentText(), QStringLiteral("8"));
    QCOMPARE(rig.motor(3)->currentIndex(), 7);

    // Upload all: the rows as shown, the carried bytes as read.
    const QByteArray second = rig.link.sim.block(kDBus + 1);
    const QByteArray third = rig.link.sim.block(kDBus + 2);
    rig.runBatch(false);
    QVERIFY(rig.tasks.failed.isEmpty());
    QCOMPARE(rig.link.sim.block(kDBus), wiretest::bytes({3, 2, 9, 9, 9}));
    // Output 2 gets function 5 (parachute); its other four bytes are those read.
    QCOMPARE(rig.link.sim.block(kDBus + 1), QByteArray(1, char(5)) + second.mid(1));
    // Output 3 gets function 3 with motor 7 in its first two bytes; the rest are carried.
    QCOMPARE(rig.link.sim.block(kDBus + 2), wiretest::bytes({3, 7}) + third.mid(2));
    // The untouched output 5 with its unlisted function 8 goes back unchanged.
    QCOMPARE(rig.link.sim.block(kDBus + 4), wiretest::bytes({8, 0, 1, 2, 3}));
}

void TestMRControlLayoutForm::dbusWalk_data()
{
    QTest::addColumn<bool>("download");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("requests");
    QTest::addColumn<bool>("ok");
    QTest::newRow("download, all answered") << true << "" << 32 << true;
    // The dropped reply adds one retry: 32 + 1 = 33 requests.
    QTest::newRow("download, output 6 answered at the second try") << true << "dropOnce" << 33 << true;
    // Four tries of output 6, then nothing more.
    QTest::newRow("download, output 6 never answered") << true << "dropAll" << 9 << false;
    QTest::newRow("upload, all answered") << false << "" << 32 << true;
}

void TestMRControlLayoutForm::dbusWalk()
{
    QFETCH(bool, download);
    QFETCH(QString, fault);
    QFETCH(int, requests);
    QFETCH(bool, ok);
    Rig rig;
    // An upload walk needs every output read first (see dbusRows), so it downloads, then sets
    // output 6 to combo index 3.
    if (!download) {
        rig.click("btnDBusCaDownload");
        QVERIFY(rig.settle());
        Rig::choose(rig.func(6), 3);
        // Cleared so the count below holds only the walk's own requests.
        rig.link.sent.clear();
    }
    auto *bar = rig.w<QProgressBar>("pbDBus");
    auto *group = rig.w<QGroupBox>("gpbDBusCtrlAssign");
    LogTap log;
    DialogRecorder boxes;
    if (fault == "dropOnce")
        rig.link.sim.dropReplies(kDBus + 5, 1);
    if (fault == "dropAll")
        rig.link.sim.dropReplies(kDBus + 5, -1);

    rig.click(download ? "btnDBusCaDownload" : "btnDBusCaUpload");
    // One request at a time; the group is locked and the bar counts.
    QCOMPARE(rig.link.looper.sendRing.count(), 1);
    QVERIFY(!group->isEnabled());
    QVERIFY(!bar->isHidden());
    QCOMPARE(bar->maximum(), 32);
    QVERIFY(rig.settle());
    QCOMPARE(rig.link.sent.size(), requests);
    QVERIFY(group->isEnabled());
    QVERIFY(bar->isHidden());
    QCOMPARE(rig.w<OvTwinkleLabel>("labDBusCaRxDataIcon")->shownColor(), ok ? QColor(Qt::green) : QColor(Qt::red));
    const QStringList lines = log.lines();
    QCOMPARE(lines.first(), download ? QStringLiteral("Download DBUS Control Assign parameter[Manual]")
                                     : QStringLiteral("Upload DBUS Control Assign parameter[Permit][Manual]"));
    // The starting line is logged once, however many retries follow.
    QCOMPARE(lines.count(lines.first()), 1);
    for (int n = 0; n < 32; ++n) {
        // On failure only outputs 1..5, before output 6, were moved.
        const bool moved = ok || n < 5;
        if (download)
            QCOMPARE(rig.page.unit(MRControlLayoutForm::DBus, n).hasData, moved);
        if (moved)
            QCOMPARE(rig.page.unit(MRControlLayoutForm::DBus, n).kept, rig.link.sim.block(kDBus + n));
    }
    if (!download)
        QCOMPARE(int(rig.link.sim.block(kDBus + 5).at(0)), 6);
    QCOMPARE(boxes.boxes.size(), ok ? 0 : 1);
    if (!ok)
        QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("MsgDBusCtrlAssignTimeOut"));
}

void TestMRControlLayoutForm::dbusUploadRefusedMidway()
{
    Rig rig;
    // Output 11 holds function 7; after the refusal it shows as "LabMissionServo".
    const QByteArray eleventh = wiretest::bytes({7, 0, 1, 2, 3});
    // Taken before anything changes, to show later that output 20 was never written.
    const QByteArray twentieth = rig.link.sim.block(kDBus + 19);
    QVERIFY(rig.link.sim.setBlock(kDBus + 10, eleventh));
    rig.click("btnDBusCaDownload");
    QVERIFY(rig.settle());
    Rig::choose(rig.func(11), 2);
    Rig::choose(rig.func(20), 4);
    rig.link.sent.clear();

    // Outputs 1..10 go up; the controller refuses output 11 at every try.
    DialogRecorder boxes;
    rig.click("btnDBusCaUpload");
    // Ten requests are answered normally; only then does the controller start refusing.
    QCOMPARE(rig.link.pump(10), 10);
    rig.link.sim.setUploadStatus(3);
    QVERIFY(rig.settle());
    // 10 accepted + 4 tries of the refused output 11 = 14 requests.
    QCOMPARE(rig.link.sent.size(), 14);
    QCOMPARE(rig.link.sim.block(kDBus + 10), eleventh);
    // The walk stops at output 11, so output 20's change never leaves the station.
    QCOMPARE(rig.link.sim.block(kDBus + 19), twentieth); // never sent
    // The refused output shows what the controller holds again.
    QCOMPARE(rig.page.unit(MRControlLayoutForm::DBus, 10).working, eleventh);
    QCOMPARE(rig.func(11)->currentText(), QStringLiteral("LabMissionServo"));
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.at(0).text,
             QStringLiteral("MsgUploadingParaFailed: MsgDBusCtrlAssign\nMsgControllerRefusedStatus 3"));
    QCOMPARE(rig.w<OvTwinkleLabel>("labDBusCaRxDataIcon")->shownColor(), QColor(Qt::red));
}

void TestMRControlLayoutForm::geometryFileForms_data()
{
    addFileFormRows();
}

void TestMRControlLayoutForm::geometryFileForms()
{
    // The json column comes from addFileFormRows.
    QFETCH(bool, json);
    Rig source(kPlainCode);
    QVERIFY(source.link.sim.setBlock(kY3R, kGeometry));
    // Both downloads are queued first; one pump answers both.
    source.click("btnY3CaDownloand");
    source.click("btn_downloand");
    source.link.pump();

    const PageFiles files(source.page, QStringLiteral("MRControlAllocation"));
    // The coordinates in the XML by motor and axis; in JSON as one array,
    // the X coordinates first.
    QCOMPARE(xmlOfElement(files.xml.firstChildElement(QStringLiteral("MRY3RCa"))),
             QStringLiteral("<MRY3RCa VerNo=\"1\"><X1>-50</X1><X2>300</X2><X3>-32768</X3><Y1>120</Y1>"
                            "<Y2>-7</Y2><Y3>32767</Y3><MotorDir>241</MotorDir><ServoTiltAngle>30</ServoTiltAngle>"
                            "<Kp>1.25</Kp><Kq>0.3</Kq><Kh>-2.5</Kh><Ka>1e-07</Ka></MRY3RCa>"));
    const QJsonObject geometry = files.json.value(QStringLiteral("MRY3RCa")).toObject();
    // Traced from kGeometry's pairs: the X values -50, 300, -32768, then the Y values 120, -7,
    // 32767.
    QCOMPARE(geometry.value(QStringLiteral("Pos")).toArray(), QJsonArray({-50, 300, -32768, 120, -7, 32767}));
    // The JSON keeps the direction byte 0xF1 as the decimal string "241".
    QCOMPARE(geometry.value(QStringLiteral("Dir")).toString(), QStringLiteral("241"));

    // Read back, the file gives all 33 bytes.
    Rig target(kPlainCode, 9);
    QVERIFY(files.importInto(target.page, json));
    // The import rebuilds all 33 bytes, floats and direction included.
    QCOMPARE(target.page.unit(MRControlLayoutForm::Y3R).kept, kGeometry);
    QCOMPARE(target.w<QComboBox>("cmbMotorDir1")->currentIndex(), 1);
}

void TestMRControlLayoutForm::importReportsEveryMissingBlock_data()
{
    QTest::addColumn<bool>("json");
    QTest::addColumn<int>("deviceCode");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("report");
    for (bool json : {false, true}) {
        const QByteArray form = json ? "JSON, " : "XML, ";
        QTest::newRow(form + "nothing missing") << json << kDBusCode << "" << "";
        // The layout section is reported under a different name in each form; the others use the
        // same message name.
        QTest::newRow(form + "layout missing")
            << json << kDBusCode << "MRControlAllocation"
            << (json ? "    MsgMRControlAllocation\n" : "    MRControlAllocation\n");
        QTest::newRow(form + "geometry missing")
            << json << kDBusCode << "MRY3RCa" << "    MsgMRY3RCa\n";
        // Keys are removed by prefix; "DBUS_7" takes only output 7, and "DBUS_" below takes all
        // 32.
        QTest::newRow(form + "output 7 missing")
            << json << kDBusCode << "DBUS_7" << "    MsgDBusCtrlAssign\n";
        // Without a D-BUS group no D-BUS section is asked for.
        QTest::newRow(form + "no D-BUS group, no D-BUS sections")
            << json << kPlainCode << "DBUS_" << "";
    }
}

void TestMRControlLayoutForm::importReportsEveryMissingBlock()
{
    QFETCH(bool, json);
    QFETCH(int, deviceCode);
    QFETCH(QString, missing);
    QFETCH(QString, report);
    // The file of a D-BUS board, less the sections named.
    Rig source(kDBusCode);
    source.runBatch(true);
    PageFiles files(source.page, QStringLiteral("MRControlAllocation"));
    // The source file holds a section for each output, DBUS_1 to DBUS_32.
    for (int n = 1; n <= 32; ++n)
        QVERIFY(files.json.contains(QStringLiteral("DBUS_%1").arg(n)));
    // The keys are taken as a list first, so removing sections does not disturb the loop.
    for (const QString &key : files.json.keys())
        if (!missing.isEmpty() && key.startsWith(missing))
            files.remove(key);

    OvStratelInstance::instance()->setFirmwareVersion(tVer{});
    Rig target(deviceCode, 5);
    // Sync state is cleared so the import's report covers only this file.
    target.page.clearSyncState();
    // The import succeeds exactly when nothing is reported missing.
    QCOMPARE(files.importInto(target.page, json), report.isEmpty());
    QCOMPARE(target.page.errorText, report);
    // What was there is taken.
    QCOMPARE(target.page.unit(MRControlLayoutForm::Layout).hasData, missing != "MRControlAllocation");
    // A target that lost the geometry section keeps its unread 33 zero bytes.
    QCOMPARE(target.page.unit(MRControlLayoutForm::Y3R).kept,
             missing == "MRY3RCa" ? QByteArray(33, '\0') : source.link.sim.block(kY3R));
    // Unit 6 is DBUS_7; for a device without D-BUS the test does not check the D-BUS units.
    if (deviceCode == kDBusCode)
        QCOMPARE(target.page.unit(MRControlLayoutForm::DBus, 6).hasData, missing != "DBUS_7");
}

QTEST_MAIN(TestMRControlLayoutForm)
#include "test_mrcontrollayoutform.moc"
