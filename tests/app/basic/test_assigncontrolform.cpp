// The fixed-wing and quad-plane actuator page and its D-BUS tab against the
// simulated controller in-process: the layouts by board, the matrix walks
// and the question about weights over 100, the PWM1-4 unload write, the PWM9
// brake, the D-BUS walks, and the parameter files. Time-outs run a hundred
// times faster.

#include "pagetestsupport.h"
#include "apptestsupport.h"
#include "assigncontrolform.h"
#include "ovassignctroldbusctrlform.h"
#include "pagerig.h"

#include "ovlogger.h"
#include "ovparamwalk.h"
#include "ovtwinklelabel.h"

#include "krbytes.h"
#include "ovfcsprotocolbase.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonArray>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>
#include <QtTest/QtTest>

#include <algorithm>

namespace {

using namespace apptest;

using Page = AssignControlForm;

constexpr int kStandardFW = 24;
constexpr int kFamily4FW = 48;
constexpr int kDBusFW = 81;
constexpr int kStandardQP = 25;
constexpr int kFamily4QP = 49;
constexpr int kDBusQP = 82;

constexpr uint kDBus = 0x0E00;

const char *const kLimits =
    "<config><AssignControlForm><ControlMatrix MAX=\"100\" MIN=\"-100\" SingleStep=\"1\"/>"
    "<ActuatorControl><PWMUnload MAX=\"2200\" MIN=\"800\" SingleStep=\"1\"/></ActuatorControl>"
    "</AssignControlForm></config>";

struct Rig : PageRig<Page>
{
    explicit Rig(int vehicle = 2, int deviceCode = kStandardFW, quint32 seed = 1)
        : PageRig(vehicle, deviceCode, seed, QStringLiteral("Basic"))
    {
    }

    OvAssignCtrolDBusCtrlForm &dbus() const { return *page.dbusPage(); }
    // Answers every request and lets the clock run until no walk is left.
    bool settle()
    {
        QElapsedTimer t;
        t.start();
        do {
            link.pump();
            if (!page.walkRunning() && !dbus().walkRunning())
                return true;
            QTest::qWait(2);
        } while (t.elapsed() < 5000);
        return false;
    }
    void choose(const char *combo, int index)
    {
        QComboBox *box = w<QComboBox>(combo);
        box->setCurrentIndex(index);
        emit box->activated(index); // as the operator's choice
    }
    QSpinBox *cell(const char *kind, int output, const char *function) const
    {
        return w<QSpinBox>(QStringLiteral("spinBox_%1%2_%3Value")
                               .arg(QLatin1String(kind)).arg(output).arg(QLatin1String(function))
                               .toLatin1()
                               .constData());
    }
    // Upload requests of one block sent so far.
    int uploadsOf(uint id) const
    {
        int n = 0;
        for (const QByteArray &m : link.sent)
            n += m.size() > 3 && uchar(m.at(0)) == 0xFC && (uchar(m.at(2)) & 0x0F) == ((id >> 8) & 0x0F)
                         && uchar(m.at(3)) == (id & 0xFF)
                     ? 1
                     : 0;
        return n;
    }
    // Records a controller holds: directions 0 or 1, D-BUS functions and
    // numbers within their lists and coefficients that are numbers.
    void plausibleController()
    {
        for (uint id = 208; id <= 239; ++id) {
            QByteArray b = link.sim.block(id);
            if (b.size() == 9) {
                b[6] = char(b.at(6) & 1);
                link.sim.setBlock(id, b);
            }
        }
        for (int k = 0; k < 32; ++k) {
            QByteArray r = link.sim.block(kDBus + uint(k));
            if (r.size() != 25)
                continue;
            r[0] = char(k % 9);
            r[1] = char((k + 4) % 9);
            for (int f = 0; f < 5; ++f)
                KrBytes::putF32(reinterpret_cast<uchar *>(r.data()) + 5 + 4 * f, 0.01f * float(k - 2 * f));
            link.sim.setBlock(kDBus + uint(k), r);
        }
    }
    QDomElement xmlExport(QDomDocument &doc)
    {
        QDomElement root = doc.createElement(QStringLiteral("AssignControl"));
        doc.appendChild(root);
        page.exportToXml(root, doc);
        return root;
    }
};

int count(const QStringList &lines, const QString &line)
{
    return int(std::count(lines.cbegin(), lines.cend(), line));
}

} // namespace

class TestAssignControlForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void formsAsBuilt();
    void layouts_data();
    void layouts();
    void matrixGroupSyncsOnTheLayoutsRows();
    void matrixWalkWithDroppedReply_data();
    void matrixWalkWithDroppedReply();
    void boxesInThePagesTexts_data();
    void boxesInThePagesTexts();
    void sumQuestion();
    void sumQuestionOncePerBatch();
    void photoMode();
    void pwm14WriteRefusedAtStep2();
    void brakeSetAndReport();
    void dbusWalks();
    void dbusGiveUpThenLateReply();
    void files_data();
    void files();
    void importReport_data();
    void importReport();
    void dbusFiles_data();
    void dbusFiles();

private:
    SuiteFixture m_suite;
};

void TestAssignControlForm::initTestCase()
{
    QVERIFY(m_suite.start(kQuickTimeouts));
}

// Both forms as their designers built them, and the hidden default-position
// group of the D-BUS tab, which the task servo page owns.
void TestAssignControlForm::formsAsBuilt()
{
    Rig rig(2, kDBusFW);
    QCOMPARE(rig.page.objectName(), QStringLiteral("AssignControlForm"));
    QCOMPARE(rig.page.minimumSize(), QSize(804, 562));
    QCOMPARE(rig.page.maximumSize(), QSize(1200, 800));
    QCOMPARE(rig.page.findChildren<QSpinBox *>().size(), 179 + 130);
    QCOMPARE(rig.dbus().objectName(), QStringLiteral("OvAssignCtrolDBusCtrlForm"));
    QVERIFY(rig.w<QGroupBox>("gbpDefStartPos")->isHidden());
    QCOMPARE(rig.w<QLabel>("LabDBus17")->text(), QStringLiteral("17"));
    QCOMPARE(rig.w<QLabel>("LabDBusRoll2")->text(), QStringLiteral("LabRoll%"));
    QCOMPARE(rig.w<QComboBox>("cmbDBus32Func")->count(), 9);
    QCOMPARE(rig.w<QComboBox>("cmbDBus1Motor")->itemText(8), QStringLiteral("8"));
    QCOMPARE(rig.w<QComboBox>("cmb_PWMVOLTCH18Value")->itemText(1), QStringLiteral("5V"));
    // The D-BUS tab is the stack's fourth page; its button the first.
    QCOMPARE(rig.w<QStackedWidget>("stackedWidget")->indexOf(&rig.dbus()), 3);
    rig.runBatch(true);
    QCOMPARE(rig.link.sim.downloadRequests(0x0EA2), 0);
}

// Per vehicle and board: the batch items, the tabs and groups shown, and the
// blocks of the first and the last item.
void TestAssignControlForm::layouts_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("items");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<uint>("first");
    QTest::addColumn<int>("last"); // -1: the voltage read (0x6D)

    const QStringList pwmGroups = {"groupBox_MatrixPWMInfoCtrlPara", "groupBox_ActuatorPWMInfoCtrlPara",
                                   "groupBox_MatrixSBUSInfoCtrlPara"};
    QTest::newRow("FW standard")
        << 2 << kStandardFW << 46
        << pwmGroups + QStringList{"btnTabPWM", "btnTabSBUS", "groupBox_ActuatorPWM9Tune"}
        << QStringList{"btnTabDBus", "btnPWMVoltPara", "groupBox_ActuatorPWM14Tune", "label_PWM11",
                       "spinBox_PWM14_PhotoValue"}
        << 176u << 233;
    QTest::newRow("FW family 4")
        << 2 << kFamily4FW << 56
        << pwmGroups + QStringList{"btnPWMVoltPara", "label_PWM11", "spinBox_PWM14_PhotoValue",
                                   "groupBox_PWMVOLT"}
        << QStringList{"btnTabDBus", "groupBox_ActuatorPWM14Tune"} << 176u << -1;
    QTest::newRow("FW D-BUS")
        << 2 << kDBusFW << 48 << QStringList{"btnTabDBus", "btnTabSBUS", "groupBox_ActuatorSBUSInfoCtrlPara"}
        << pwmGroups + QStringList{"btnTabPWM", "btnPWMVoltPara", "groupBox_ActuatorPWM9Tune"}
        << 218u << int(kDBus + 31);
    QTest::newRow("QP standard")
        << 3 << kStandardQP << 46 << pwmGroups + QStringList{"groupBox_ActuatorPWM14Tune"}
        << QStringList{"btnTabDBus", "groupBox_ActuatorPWM9Tune"} << 176u << 233;
    QTest::newRow("QP family 4")
        << 3 << kFamily4QP << 56 << pwmGroups + QStringList{"btnPWMVoltPara", "label_PWM14"}
        << QStringList{"btnTabDBus", "groupBox_ActuatorPWM9Tune"} << 176u << -1;
    QTest::newRow("QP D-BUS") << 3 << kDBusQP << 48 << QStringList{"btnTabDBus"}
                              << pwmGroups + QStringList{"groupBox_ActuatorPWM14Tune"} << 218u
                              << int(kDBus + 31);
}

void TestAssignControlForm::layouts()
{
    QFETCH(int, vehicle);
    QFETCH(int, code);
    QFETCH(int, items);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    QFETCH(uint, first);
    QFETCH(int, last);
    // A board of another kind first: the layout follows the last refresh.
    Rig rig(vehicle, code == kDBusFW || code == kDBusQP ? kFamily4FW : kDBusFW);
    rig.announce(code);
    QCOMPARE(rig.page.blockCount(true), items);
    QCOMPARE(rig.page.blockCount(false), items);
    for (const QString &name : shown)
        QVERIFY2(!rig.w<QWidget>(name.toLatin1().constData())->isHidden(), qPrintable(name));
    for (const QString &name : hidden)
        QVERIFY2(rig.w<QWidget>(name.toLatin1().constData())->isHidden(), qPrintable(name));
    const bool dbus = code == kDBusFW || code == kDBusQP;
    QCOMPARE(rig.w<QStackedWidget>("stackedWidget")->currentIndex(), dbus ? 3 : 0);
    // A quad-plane's PWM1-4 matrix rows are not the operator's.
    if (!dbus) {
        QCOMPARE(rig.cell("PWM", 4, "Yaw")->isEnabled(), vehicle == 2);
        QVERIFY(rig.cell("PWM", 5, "Yaw")->isEnabled());
    }

    rig.page.setBatchMode(DownUpTaskItem::DownloadAll);
    QVERIFY(rig.page.execute(true, 0));
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.link.sent.last(), downloadRequest(rig.link.protocol(), first, vehicle));
    QVERIFY(rig.page.execute(true, items - 1));
    QCOMPARE(rig.link.pump(), 1);
    if (last < 0)
        QCOMPARE(uchar(rig.link.sent.last().at(0)), uchar(OVFcsProtocolBase::ID_PWM_VOLTAGE_GET));
    else
        QCOMPARE(rig.link.sent.last(), downloadRequest(rig.link.protocol(), uint(last), vehicle));
    // Every item is reported under the title the container reads after it.
    QCOMPARE(rig.tasks.done.last(), rig.page.taskTitle());
    rig.page.setBatchMode(DownUpTaskItem::Manual);

    rig.runBatch(true);
    QCOMPARE(rig.tasks.done.size(), 2 + items);
    QVERIFY(rig.tasks.failed.isEmpty());
    bool synced = false;
    QVERIFY(rig.page.isAllParaSynced(&synced));
    QVERIFY(synced);
}

// The PWM groups turn white when the outputs of the board's own layout are
// in sync: matrix rows PWM1-10 and actuators PWM1-10, or PWM1-14 and
// PWM1-15 on family 4 or 5.
void TestAssignControlForm::matrixGroupSyncsOnTheLayoutsRows()
{
    for (int code : {kStandardFW, kFamily4FW}) {
        Rig rig(2, code);
        QGroupBox *matrix = rig.w<QGroupBox>("groupBox_MatrixPWMInfoCtrlPara");
        QGroupBox *travel = rig.w<QGroupBox>("groupBox_ActuatorPWMInfoCtrlPara");
        DialogRecorder boxes;
        for (uint id = 196; id <= 199; ++id)
            rig.link.sim.dropReplies(id, -1);
        rig.click("btn_MatrixPWMInfoDownload");
        QVERIFY(rig.settle());
        QVERIFY(rig.page.unit(Page::MatrixPWM, 9).inSync);
        QCOMPARE(painted(matrix, KrPrivateWidget::syncedColor()), code == kStandardFW);
        QCOMPARE(rig.link.sim.downloadRequests(196), code == kStandardFW ? 0 : 4);
        for (int c = 1; c <= 10; ++c) {
            rig.w<QSpinBox>("spinBox_Actuator_PWM_NumValue")->setValue(c);
            rig.click("btn_ActuatorPWMInfoDownload");
            rig.link.pump();
        }
        QCOMPARE(painted(travel, KrPrivateWidget::syncedColor()), code == kStandardFW);
        QVERIFY(!rig.page.isAllParaSynced());
    }
}

// The download walk resends a row whose reply was lost and logs one result
// line per row; the upload walk logs one per acknowledged row, those of
// PWM11-14 naming the external matrix.
void TestAssignControlForm::matrixWalkWithDroppedReply_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("rows");
    QTest::newRow("standard") << kStandardFW << 10;
    QTest::newRow("family 4") << kFamily4FW << 14;
}

void TestAssignControlForm::matrixWalkWithDroppedReply()
{
    QFETCH(int, code);
    QFETCH(int, rows);
    Rig rig(2, code);
    LogTap log;
    rig.link.sim.dropReplies(178, 1);
    rig.click("btn_MatrixPWMInfoDownload");
    QVERIFY(!rig.w<QGroupBox>("groupBox_MatrixPWMInfoCtrlPara")->isEnabled());
    QVERIFY(rig.settle());
    QCOMPARE(rig.link.sim.downloadRequests(178), 2);
    QCOMPARE(rig.link.sim.downloadRequests(179), 1);
    QCOMPARE(rig.link.sim.downloadRequests(186), 0); // the SBUS rows are not part of it
    for (int r = 0; r < 10; ++r)
        QCOMPARE(rig.page.unit(Page::MatrixPWM, r).kept, rig.link.sim.block(176 + uint(r)));
    QCOMPARE(rig.cell("PWM", 3, "Flap")->value(), int(qint8(rig.link.sim.block(178).at(5))));
    QStringList lines = log.lines();
    QCOMPARE(lines.first(), QStringLiteral("Download PWM Matrix control parameter[Manual]"));
    QCOMPARE(count(lines, QStringLiteral("Successful to download PWM Matrix control parameter[Manual]")), rows);
    QCOMPARE(rig.lamp("label_MatrixPWMInfoRxDataIcon"), QColor(Qt::green));
    QVERIFY(rig.w<QGroupBox>("groupBox_MatrixPWMInfoCtrlPara")->isEnabled());

    LogTap upload;
    rig.cell("PWM", 7, "Yaw")->setValue(12);
    rig.click("btn_MatrixPWMInfoUpload");
    QVERIFY(rig.settle());
    QCOMPARE(int(qint8(rig.link.sim.block(182).at(2))), 12);
    lines = upload.lines();
    QCOMPARE(lines.first(), QStringLiteral("Upload PWM Matrix control parameter[Permit][Manual]"));
    QCOMPARE(count(lines, QStringLiteral("Successful to upload PWM Matrix control parameter[Manual]")), 10);
    QCOMPARE(count(lines, QStringLiteral("Successful to upload External PWM Matrix control parameter[Manual]")),
             rows - 10);
}

// The boxes the page shows in its own texts, each naming what it is about:
// a matrix walk giving up on a row, a matrix upload with a row never read,
// and the PWM1-4 write in a batch, with a channel never read and without an
// answer.
void TestAssignControlForm::boxesInThePagesTexts_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("action");
    QTest::addColumn<uint>("lost"); // a block whose replies never come
    QTest::addColumn<bool>("critical");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    QTest::newRow("PWM matrix gives up on PWM3")
        << 2 << kStandardFW << "btn_MatrixPWMInfoDownload" << 178u << false << "MsgInfo"
        << "PWM3 MsgTranportTimeOut";
    QTest::newRow("PWM matrix gives up on PWM12")
        << 2 << kFamily4FW << "btn_MatrixPWMInfoDownload" << 197u << false << "MsgInfo"
        << "PWM12 MsgTranportTimeOut";
    QTest::newRow("SBUS matrix gives up on SBUS1")
        << 3 << kStandardQP << "btn_MatrixSBUSInfoDownload" << 186u << false << "MsgInfo"
        << "SBUS1 MsgTranportTimeOut";
    QTest::newRow("PWM matrix upload, PWM4 never read")
        << 2 << kStandardFW << "btn_MatrixPWMInfoUpload" << 179u << false << "MsgInfo"
        << "PWM4 MsgNotDownloaded,MsgMustSyncDataFirst";
    QTest::newRow("SBUS matrix upload, SBUS10 never read")
        << 2 << kStandardFW << "btn_MatrixSBUSInfoUpload" << 195u << false << "MsgInfo"
        << "SBUS10 MsgNotDownloaded,MsgMustSyncDataFirst";
    QTest::newRow("PWM1-4 write in a batch")
        << 3 << kStandardQP << "batch" << 0u << false << "MsgInfo" << "MsgSyncAllParaNotUpload";
    QTest::newRow("PWM1-4 write, PWM3 never read")
        << 3 << kStandardQP << "btn_APWM14MTUpload" << 210u << false << "MsgInfo" << "MsgMustDownloadPara";
    QTest::newRow("PWM1-4 write without an answer")
        << 3 << kStandardQP << "silent" << 0u << true << "MsgInfomation" << "MsgUploadFailedTimeOut";
}

void TestAssignControlForm::boxesInThePagesTexts()
{
    QFETCH(int, vehicle);
    QFETCH(int, code);
    QFETCH(QString, action);
    QFETCH(uint, lost);
    QFETCH(bool, critical);
    QFETCH(QString, title);
    QFETCH(QString, text);
    Rig rig(vehicle, code);
    // Rows whose weights ask nothing before an upload.
    for (uint id = 176; id <= 199; ++id)
        if (rig.link.sim.block(id).size() == 7)
            rig.link.sim.setBlock(id, QByteArray(7, '\0'));
    DialogRecorder boxes;
    if (lost)
        rig.link.sim.dropReplies(lost, -1);
    rig.runBatch(true);
    boxes.boxes.clear();
    rig.link.sent.clear();
    const bool upload = action != QLatin1String("btn_MatrixPWMInfoDownload")
                        && action != QLatin1String("btn_MatrixSBUSInfoDownload");

    if (action == QLatin1String("batch")) {
        // The button is off in a batch; a batch that asks is told.
        rig.page.setBatchMode(DownUpTaskItem::UploadAll);
        QVERIFY(QMetaObject::invokeMethod(&rig.page, "on_btn_APWM14MTUpload_clicked"));
        rig.page.setBatchMode(DownUpTaskItem::Manual);
    } else if (action == QLatin1String("silent")) {
        rig.link.sim.setSilent(true);
        rig.click("btn_APWM14MTUpload");
    } else {
        rig.click(action.toLatin1().constData());
    }
    QVERIFY(rig.settle());
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.at(0).kind,
             critical ? OvDialogService::Kind::Critical : OvDialogService::Kind::Information);
    QCOMPARE(boxes.boxes.at(0).title, title);
    QCOMPARE(boxes.boxes.at(0).text, text);
    // A refusal before the send sends nothing; a give-up sent its tries.
    if (upload && action != QLatin1String("silent"))
        QCOMPARE(rig.link.sent.size(), 0);
    if (action == QLatin1String("silent"))
        QVERIFY(rig.w<QPushButton>("btn_APWM14MTUpload")->isEnabled());
}

// One rule marks a row and asks before its upload: the weights' magnitudes
// adding up to more than 100 (60 and -50 do, though they add up to 10).
void TestAssignControlForm::sumQuestion()
{
    TempWorkDir work;
    QVERIFY(writeFile(work.path() + "/gncctrlparaformconfig.xml", kLimits));
    Rig rig;
    rig.click("btn_MatrixSBUSInfoDownload");
    QVERIFY(rig.settle());
    for (const char *f : {"Yaw", "Throttle", "Parachute", "Flap", "Photo"})
        rig.cell("SBUS", 2, f)->setValue(0);
    rig.cell("SBUS", 2, "Roll")->setValue(60);
    QVERIFY(rig.cell("SBUS", 2, "Roll")->styleSheet().isEmpty());
    rig.cell("SBUS", 2, "Pitch")->setValue(-50);
    QVERIFY(rig.cell("SBUS", 2, "Photo")->styleSheet().contains(QStringLiteral("219, 83, 37")));
    QVERIFY(rig.cell("SBUS", 3, "Photo")->styleSheet().isEmpty());
    rig.link.sent.clear();
    {
        DialogRecorder cancel(QMessageBox::Cancel);
        rig.click("btn_MatrixSBUSInfoUpload");
        QCOMPARE(cancel.boxes.size(), 1);
        QCOMPARE(cancel.boxes.at(0).kind, OvDialogService::Kind::Question);
        QCOMPARE(cancel.boxes.at(0).text, QStringLiteral("MsgSumParaOver100EachChannelContinue"));
        QCOMPARE(rig.link.pump(), 0);
    }
    DialogRecorder yes(QMessageBox::Yes);
    rig.click("btn_MatrixSBUSInfoUpload");
    QVERIFY(rig.settle());
    QCOMPARE(yes.boxes.size(), 1);
    QCOMPARE(rig.link.sent.size(), 10);
    QCOMPARE(rig.link.sim.block(187), QByteArray::fromHex("3cce0000000000"));
    // Back within 100: the mark goes.
    rig.cell("SBUS", 2, "Pitch")->setValue(-40);
    QVERIFY(rig.cell("SBUS", 2, "Photo")->styleSheet().isEmpty());
}

// In an upload of all, the question comes at most once; a Cancel fails every
// row over 100 and leaves the others to go up.
void TestAssignControlForm::sumQuestionOncePerBatch()
{
    TempWorkDir work;
    QVERIFY(writeFile(work.path() + "/gncctrlparaformconfig.xml", kLimits));
    Rig rig;
    rig.runBatch(true);
    rig.cell("PWM", 2, "Roll")->setValue(100);
    rig.cell("PWM", 2, "Pitch")->setValue(-100);
    rig.cell("SBUS", 4, "Flap")->setValue(-100);
    rig.cell("SBUS", 4, "Photo")->setValue(100);
    const QByteArray before2 = rig.link.sim.block(177);
    DialogRecorder cancel(QMessageBox::Cancel);
    rig.tasks.done.clear();
    rig.runBatch(false);
    QCOMPARE(cancel.boxes.size(), 1);
    QCOMPARE(rig.tasks.failed, QStringList({"Basic: MsgMatrixPWMInfo", "Basic: MsgMatrixSBUSInfo"}));
    QCOMPARE(rig.tasks.done.size(), 46 - 2);
    QCOMPARE(rig.link.sim.block(177), before2);
    QCOMPARE(rig.uploadsOf(177), 0);
    QCOMPARE(rig.uploadsOf(176), 1);

    // The next batch asks again.
    DialogRecorder yes(QMessageBox::Yes);
    rig.runBatch(false);
    QCOMPARE(yes.boxes.size(), 1);
    QCOMPARE(rig.uploadsOf(177), 1);
}

// A PWM channel whose record is 20000/0/0/0 is a photo output; choosing the
// mode sets or clears those values and keeps the direction.
void TestAssignControlForm::photoMode()
{
    Rig rig;
    QByteArray photo = QByteArray::fromHex("204e000000000100" "00");
    rig.link.sim.setBlock(208 + 2, photo);
    rig.w<QSpinBox>("spinBox_Actuator_PWM_NumValue")->setValue(3);
    rig.click("btn_ActuatorPWMInfoDownload");
    rig.link.pump();
    QCOMPARE(rig.w<QComboBox>("cmb_Actuator_PWM_ActuatorModeValue")->currentIndex(), 1);
    QVERIFY(!rig.w<QSpinBox>("spinBox_Actuator_PWM_MaxValue")->isEnabled());
    QCOMPARE(rig.w<QLabel>("label_Actuator_PWM_MaxRange")->text(), QStringLiteral("0~20000"));
    QVERIFY(rig.w<QComboBox>("cmb_Actuator_PWM_DirectionValue")->isEnabled());

    // Channel 12 is on boards of family 4 or 5 only, at block 236.
    rig.announce(kFamily4FW);
    rig.w<QSpinBox>("spinBox_Actuator_PWM_NumValue")->setValue(12);
    LogTap log;
    rig.click("btn_ActuatorPWMInfoDownload");
    rig.link.pump();
    QCOMPARE(rig.link.sent.last(), downloadRequest(rig.link.protocol(), 236, 2));
    QCOMPARE(log.lines().last(), QStringLiteral("Successful to download PWM[12] Actuator control parameter[Manual]"));
    rig.choose("cmb_Actuator_PWM_ActuatorModeValue", 1);
    rig.click("btn_ActuatorPWMInfoUpload");
    rig.link.pump();
    QByteArray sent = rig.link.sim.block(236);
    QCOMPARE(u16At(sent, 0), 20000);
    QCOMPARE(u16At(sent, 2) + u16At(sent, 4) + u16At(sent, 7), 0);
    QVERIFY(!rig.w<QSpinBox>("spinBox_Actuator_PWM_UnloadValue")->isEnabled());

    // Back to channel 3 and to normal: its confirmed values, editable.
    rig.w<QSpinBox>("spinBox_Actuator_PWM_NumValue")->setValue(3);
    QCOMPARE(rig.w<QComboBox>("cmb_Actuator_PWM_ActuatorModeValue")->currentIndex(), 1);
    rig.choose("cmb_Actuator_PWM_ActuatorModeValue", 0);
    QVERIFY(rig.w<QSpinBox>("spinBox_Actuator_PWM_MaxValue")->isEnabled());
    QCOMPARE(rig.w<QComboBox>("cmb_Actuator_PWM_ActuatorModeValue")->currentIndex(), 0);
}

// The quad-plane's common PWM1-4 unload value: channel 1 accepted, channel 2
// refused at every try. Only the accepted record is confirmed, the refusal is
// said, and the button comes back.
void TestAssignControlForm::pwm14WriteRefusedAtStep2()
{
    TempWorkDir work;
    QVERIFY(writeFile(work.path() + "/gncctrlparaformconfig.xml", kLimits));
    Rig rig(3, kStandardQP);
    rig.runBatch(true);
    const QByteArray second = rig.link.sim.block(209);
    rig.w<QSpinBox>("spinBox_APWM14MT_UnloadValue")->setValue(1234);
    rig.link.sent.clear();
    LogTap log;
    DialogRecorder boxes;
    rig.click("btn_APWM14MTUpload");
    QVERIFY(!rig.w<QPushButton>("btn_APWM14MTUpload")->isEnabled());
    QCOMPARE(rig.link.pump(1), 1);
    rig.link.sim.setUploadStatus(2);
    QVERIFY(rig.settle());

    QCOMPARE(rig.uploadsOf(208), 1);
    QCOMPARE(rig.uploadsOf(209), 4);
    QCOMPARE(rig.uploadsOf(210), 0);
    QCOMPARE(u16At(rig.link.sim.block(208), 7), 1234);
    QCOMPARE(rig.page.unit(Page::ActuatorPWM, 0).kept, rig.link.sim.block(208));
    QCOMPARE(rig.page.unit(Page::ActuatorPWM, 1).kept, second);
    QCOMPARE(rig.page.unit(Page::ActuatorPWM, 1).working, second);
    QCOMPARE(boxes.boxes.size(), 1);
    QVERIFY(boxes.boxes.at(0).text.startsWith(QStringLiteral("MsgUploadingParaFailed")));
    QCOMPARE(rig.lamp("label_APWM14MTRxDataIcon"), QColor(Qt::red));
    QVERIFY(rig.w<QPushButton>("btn_APWM14MTUpload")->isEnabled());
    QVERIFY(rig.w<QGroupBox>("groupBox_ActuatorPWMInfoCtrlPara")->isEnabled());
    // The write has no line of its own; each channel's result line stands.
    QCOMPARE(log.lines().first(), QStringLiteral("Successful to upload PWM[1] Actuator control parameter[Manual]"));
    QCOMPARE(log.lines().last(), QStringLiteral("Failed to upload PWM[2] Actuator control parameter[Manual]"));

    // Accepted: all four channels carry the value.
    rig.link.sim.setUploadStatus(0);
    rig.click("btn_APWM14MTUpload");
    QVERIFY(rig.settle());
    for (uint id = 208; id <= 211; ++id)
        QCOMPARE(u16At(rig.link.sim.block(id), 7), 1234);
    QCOMPARE(rig.lamp("label_APWM14MTRxDataIcon"), QColor(Qt::green));
}

// PWM9 as brake: the setting and its acknowledgement, the controller's own
// reports, and a refusal.
void TestAssignControlForm::brakeSetAndReport()
{
    Rig rig;
    // Nothing is requested for a download; before any report it says so.
    rig.click("btn_APWM9BrakeDownload");
    QCOMPARE(rig.link.pump(), 0);
    QCOMPARE(rig.lamp("label_APWM9BrakeRxDataIcon"), QColor(Qt::red));

    const QByteArray report = QByteArray::fromHex("800131");
    rig.receive(report);
    QCOMPARE(rig.w<QComboBox>("cmb_Actuator_PWM9_Brake")->currentIndex(), 1);
    // A choice of the operator's is not moved by a report.
    rig.choose("cmb_Actuator_PWM9_Brake", 0);
    rig.receive(report);
    QCOMPARE(rig.w<QComboBox>("cmb_Actuator_PWM9_Brake")->currentIndex(), 0);

    rig.choose("cmb_Actuator_PWM9_Brake", 1);
    rig.click("btn_APWM9BrakeUpload");
    QCOMPARE(rig.link.pump(), 1);
    QCOMPARE(rig.link.sent.last(), QByteArray::fromHex("80153201") + QByteArray(19, '\0'));
    QCOMPARE(rig.lamp("label_APWM9BrakeRxDataIcon"), QColor(Qt::green));
    QVERIFY(rig.page.brakeKept());
    // The controller now reports the brake on every second.
    bool reported = false;
    for (int t = 0; t < 10; ++t)
        for (const QByteArray &frame : rig.link.sim.telemetryFrames())
            reported = reported || frame.contains(report);
    QVERIFY(reported);

    // Refused: the choice shows what the controller holds again.
    rig.choose("cmb_Actuator_PWM9_Brake", 0);
    rig.link.sim.setUploadStatus(1);
    DialogRecorder boxes;
    rig.click("btn_APWM9BrakeUpload");
    rig.link.pump();
    QCOMPARE(rig.lamp("label_APWM9BrakeRxDataIcon"), QColor(Qt::red));
    QCOMPARE(rig.w<QComboBox>("cmb_Actuator_PWM9_Brake")->currentIndex(), 1);
    QCOMPARE(boxes.boxes.size(), 1);
    // An acknowledgement nobody waits for changes nothing.
    rig.receive(QByteArray::fromHex("80023200"));
    QVERIFY(rig.page.brakeKept());
}

// The D-BUS walks: every record downloaded with the bar counting, the
// function rule on the editors, coefficients in percent, every record
// uploaded.
void TestAssignControlForm::dbusWalks()
{
    Rig rig(2, kDBusFW);
    QByteArray servo(25, '\0');
    servo[0] = 1;
    servo[2] = 7; // reserved bytes travel unchanged
    KrBytes::putF32(reinterpret_cast<uchar *>(servo.data()) + 5, 0.29f);
    rig.link.sim.setBlock(kDBus, servo);
    QByteArray rotor(25, '\0');
    rotor[0] = 3;
    rotor[1] = 2;
    rig.link.sim.setBlock(kDBus + 1, rotor);
    rig.link.sim.setBlock(kDBus + 2, QByteArray(25, '\0'));

    LogTap log;
    rig.click("btnDBusCaDownload");
    QVERIFY(!rig.w<QProgressBar>("pbDBus")->isHidden());
    QVERIFY(rig.settle());
    QVERIFY(rig.w<QProgressBar>("pbDBus")->isHidden());
    for (int r = 0; r < 32; ++r)
        QCOMPARE(rig.dbus().unit(0, r).kept, rig.link.sim.block(kDBus + uint(r)));
    QCOMPARE(log.lines().first(), QStringLiteral("Download DBUS Control Assign parameter[Manual]"));
    QVERIFY(painted(rig.w<QGroupBox>("gpbDBusCtrlAssign"), KrPrivateWidget::syncedColor()));

    QSpinBox *roll = rig.w<QSpinBox>("sbDBus1Roll");
    QCOMPARE(roll->value(), 29);
    QVERIFY(roll->styleSheet().isEmpty()); // 0.29 is what 29 stands for
    QVERIFY(roll->isEnabled());
    QVERIFY(!rig.w<QComboBox>("cmbDBus1Motor")->isEnabled());
    QVERIFY(!rig.w<QSpinBox>("sbDBus2Roll")->isEnabled());
    QVERIFY(rig.w<QComboBox>("cmbDBus2Motor")->isEnabled());
    QCOMPARE(rig.w<QComboBox>("cmbDBus2Motor")->currentIndex(), 2);
    QVERIFY(rig.w<QComboBox>("cmbDBus3Func")->toolTip().isEmpty());
    rig.choose("cmbDBus3Func", OvAssignCtrolDBusCtrlForm::TrServo);
    QVERIFY(rig.w<QComboBox>("cmbDBus3Motor")->isEnabled());
    QVERIFY(!rig.w<QSpinBox>("sbDBus3Flap")->isEnabled());
    QCOMPARE(rig.w<QComboBox>("cmbDBus3Func")->toolTip(), QStringLiteral("LabTrServo"));

    roll->setValue(-37);
    rig.link.sent.clear();
    rig.click("btnDBusCaUpload");
    QVERIFY(rig.settle());
    QCOMPARE(rig.link.sent.size(), 32);
    const QByteArray up = rig.link.sim.block(kDBus);
    QCOMPARE(KrBytes::getF32(reinterpret_cast<const uchar *>(up.constData()) + 5), -0.37f);
    QCOMPARE(int(up.at(2)), 7);
    QCOMPARE(int(rig.link.sim.block(kDBus + 2).at(0)), int(OvAssignCtrolDBusCtrlForm::TrServo));
}

// A controller that never answers: four requests a second apart, a red lamp,
// and a reply that comes after the walk gave up changes nothing.
void TestAssignControlForm::dbusGiveUpThenLateReply()
{
    Rig rig(2, kDBusFW);
    rig.link.sim.dropReplies(kDBus, -1);
    rig.click("btnDBusCaDownload");
    QVERIFY(rig.settle());
    QCOMPARE(rig.link.sim.downloadRequests(kDBus), 4);
    QCOMPARE(rig.link.sim.downloadRequests(kDBus + 1), 0);
    QCOMPARE(rig.lamp("labDBusCaRxDataIcon"), QColor(Qt::red));
    QVERIFY(rig.w<QPushButton>("btnDBusCaDownload")->isEnabled());
    QVERIFY(rig.w<QProgressBar>("pbDBus")->isHidden());

    QByteArray late(25, '\0');
    late[0] = 5;
    rig.receive(downloadReply(2, kDBus, late));
    QVERIFY(!rig.dbus().unit(0, 0).hasData);
    QCOMPARE(rig.w<QComboBox>("cmbDBus1Func")->currentIndex(), 0);
    QCOMPARE(rig.link.pump(), 0);
}

// One matrix, one actuator and the brake section through both file forms;
// each section keeps its own version number.
void TestAssignControlForm::files_data()
{
    QTest::addColumn<bool>("json");
    QTest::newRow("XML") << false;
    QTest::newRow("JSON") << true;
}

void TestAssignControlForm::files()
{
    QFETCH(bool, json);
    Rig first(2, kStandardFW, 3);
    first.plausibleController();
    first.runBatch(true);
    first.receive(QByteArray::fromHex("800131")); // the brake is on
    Rig second(2, kStandardFW, 4);

    if (json) {
        QJsonObject root;
        first.page.exportToJson(root);
        const QJsonObject row = root.value("MatrixPWMInfo").toObject().value("PWM3").toObject();
        QCOMPARE(row.value("Throttle").toString(), QString::number(qint8(first.link.sim.block(178).at(3))));
        QCOMPARE(root.value("Pwm9ToBrake").toObject().value("EnablePwm9ToBrake").toString(), QStringLiteral("1"));
        QJsonObject sbus = root.value("MatrixSBUSInfo").toObject();
        sbus.insert("VerNo", 2);
        root.insert("MatrixSBUSInfo", sbus);
        QJsonObject pwm = root.value("MatrixPWMInfo").toObject();
        pwm.insert("VerNo", 3);
        root.insert("MatrixPWMInfo", pwm);
        QVERIFY(second.page.importFromJson(root));
        QJsonObject again;
        second.page.exportToJson(again);
        QCOMPARE(again.value("MatrixPWMInfo").toObject().value("VerNo").toInt(), 3);
        QCOMPARE(again.value("MatrixSBUSInfo").toObject().value("VerNo").toInt(), 2);
    } else {
        QDomDocument doc;
        QDomElement root = first.xmlExport(doc);
        QCOMPARE(root.firstChildElement("Actuator_PWM").firstChildElement("PWM10")
                     .firstChildElement("PosMax").text().toInt(),
                 u16At(first.link.sim.block(217), 0));
        QVERIFY(root.firstChildElement("PWMVoltage").isNull());
        QCOMPARE(root.firstChildElement("Pwm9ToBrake").firstChildElement("EnablePwm9ToBrake").text(),
                 QStringLiteral("1"));
        root.firstChildElement("ControlMatrix_PWM").setAttribute("VerNo", 3);
        root.firstChildElement("ControlMatrix_SBUS").setAttribute("VerNo", 2);
        QVERIFY(second.page.importFromXml(root));
        QDomDocument doc2;
        const QDomElement again = second.xmlExport(doc2);
        QCOMPARE(again.firstChildElement("ControlMatrix_PWM").attribute("VerNo"), QStringLiteral("3"));
        QCOMPARE(again.firstChildElement("ControlMatrix_SBUS").attribute("VerNo"), QStringLiteral("2"));
    }
    QCOMPARE(second.page.errorText, QString());
    for (int r = 0; r < 10; ++r)
        QCOMPARE(second.page.unit(Page::MatrixPWM, r).kept, first.link.sim.block(176 + uint(r)));
    for (int r = 0; r < 10; ++r)
        QCOMPARE(second.page.unit(Page::ActuatorPWM, r).kept, first.link.sim.block(208 + uint(r)));
    QVERIFY(second.page.brakeKept());
    QCOMPARE(second.w<QComboBox>("cmb_Actuator_PWM9_Brake")->currentIndex(), 1);
    QVERIFY(second.page.isAllParaSynced());
}

// What an import reports for each output section in each form: the
// matrices by the section's id in XML and their title in JSON, the actuator
// channels a file lacks on one line of their numbers (JSON: followed by the
// section's line), a missing actuator section as all channels.
void TestAssignControlForm::importReport_data()
{
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("entries"); // dropped from it; none: the whole section
    QTest::addColumn<QString>("report");

    QTest::newRow("XML actuators lack PWM3 and PWM7")
        << false << "Actuator_PWM" << QStringList{"PWM3", "PWM7"} << "    MsgActuatorPWM:MsgChannel3 ,7\n";
    QTest::newRow("JSON actuators lack PWM3 and PWM7")
        << true << "ActuatorPWMInfo" << QStringList{"PWM3", "PWM7"}
        << "    MsgActuatorPWM:MsgChannel3 ,7\n    MsgActuatorPWMInfoMsgAllChannel\n";
    QTest::newRow("XML SBUS actuators missing")
        << false << "Actuator_SBUS" << QStringList() << "    MsgActuatorSBUSMsgAllChannel\n";
    QTest::newRow("JSON SBUS actuators missing")
        << true << "ActuatorSBUSInfo" << QStringList() << "    MsgActuatorSBUSInfoMsgAllChannel\n";
    QTest::newRow("XML PWM matrix lacks PWM5")
        << false << "ControlMatrix_PWM" << QStringList{"PWM5"} << "    MsgControlMatrixPWM\n";
    QTest::newRow("XML SBUS matrix missing")
        << false << "ControlMatrix_SBUS" << QStringList() << "    MsgControlMatrixSBUS\n";
    QTest::newRow("JSON PWM matrix lacks PWM5")
        << true << "MatrixPWMInfo" << QStringList{"PWM5"} << "    MsgMatrixPWMInfo\n";
}

void TestAssignControlForm::importReport()
{
    QFETCH(bool, json);
    QFETCH(QString, section);
    QFETCH(QStringList, entries);
    QFETCH(QString, report);
    Rig first(2, kStandardFW, 3);
    first.plausibleController();
    first.runBatch(true);
    PageFiles files(first.page, QStringLiteral("AssignControl"));
    if (entries.isEmpty())
        files.remove(section);
    else
        files.removeEntries(section, entries);

    Rig second(2, kStandardFW, 4);
    second.page.clearSyncState();
    QVERIFY(!files.importInto(second.page, json));
    QCOMPARE(second.page.errorText, report);
    // The channels the file holds are taken all the same.
    if (section.startsWith(QLatin1String("Actuator")) && !entries.isEmpty()) {
        QCOMPARE(second.page.unit(Page::ActuatorPWM, 3).kept, first.link.sim.block(211));
        QVERIFY(!second.page.unit(Page::ActuatorPWM, 2).inSync);
    }
}

// The D-BUS sections beside the page's own, in both forms; a missing one is
// part of the page's result and report.
void TestAssignControlForm::dbusFiles_data()
{
    QTest::addColumn<bool>("json");
    QTest::newRow("XML") << false;
    QTest::newRow("JSON") << true;
}

void TestAssignControlForm::dbusFiles()
{
    QFETCH(bool, json);
    Rig first(2, kDBusFW, 3);
    first.plausibleController();
    first.runBatch(true);
    Rig second(2, kDBusFW, 4);
    Rig third(2, kDBusFW, 5);
    if (json) {
        QJsonObject root;
        first.page.exportToJson(root);
        const QJsonObject one = root.value("DBUS_1").toObject();
        QCOMPARE(one.value("Func").toString(), QString::number(uchar(first.link.sim.block(kDBus).at(0))));
        QCOMPARE(one.value("Mat").toArray().size(), 5);
        QCOMPARE(one.value("Para").toArray().at(0).toInt(), int(uchar(first.link.sim.block(kDBus).at(1))));
        QVERIFY(!root.contains("ControlMatrix_PWM") && !root.contains("MatrixPWMInfo"));
        QVERIFY(second.page.importFromJson(root));
        root.remove("DBUS_5");
        QVERIFY(!third.page.importFromJson(root));
    } else {
        QDomDocument doc;
        QDomElement root = first.xmlExport(doc);
        QCOMPARE(root.firstChildElement("DBUS_32").attribute("VerNo"), QStringLiteral("1"));
        QVERIFY(!root.firstChildElement("DBUS_1").firstChildElement("MatReserve").isNull());
        QVERIFY(second.page.importFromXml(root));
        root.removeChild(root.firstChildElement("DBUS_5"));
        QVERIFY(!third.page.importFromXml(root));
    }
    QCOMPARE(second.page.errorText, QString());
    for (int r = 0; r < 32; ++r)
        QCOMPARE(second.dbus().unit(0, r).kept, first.link.sim.block(kDBus + uint(r)));
    QCOMPARE(third.page.errorText, QStringLiteral("    MsgDBusCtrlAssign\n"));
    QVERIFY(!third.dbus().unit(0, 4).hasData);
    QVERIFY(third.dbus().unit(0, 5).hasData);
}

QTEST_MAIN(TestAssignControlForm)
#include "test_assigncontrolform.moc"
