/*
 * Builds and runs the page that assigns a flight controller's outputs: PWM and SBUS control
 * matrices, per-channel actuator travel for PWM and SBUS, PWM output voltage, a PWM9 brake switch
 * and a hosted D-BUS tab. The block table declared here passes most reading, writing, file
 * import/export and batch work to the OvParamPage engine. This class adds a weight-sum check
 * before matrix uploads, a photo mode that rewrites PWM actuator records, and a common unload
 * value for PWM1-4. The brake is sent as a raw sub-frame through the looper's send ring and
 * settled in handleOwnSubframe. Every protocol, batch, answer, file and sync call is forwarded to
 * the D-BUS form, whose batch items are numbered after the page's own.
 */
#include "assigncontrolform.h"

#include "ui_assigncontrolform.h"

#include "actuatorblocks.h"
#include "msglooper.h"
#include "ovassignctroldbusctrlform.h"
#include "ovdialogservice.h"
#include "ovtwinklelabel.h"

#include "krbytes.h"

#include <QtCore/QJsonObject>
#include <QtCore/QPair>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>

#include <cstdlib>

using F = OvParamField;

namespace {

// Seven signed-byte weights per matrix row, so a matrix record is also seven bytes long.
constexpr int kMatrixSize = 7;
// An actuator record is nine bytes: three 16-bit pulse widths at offsets 0, 2 and 4, the direction
// byte at 6, and the 16-bit unload value at 7.
constexpr int kActuatorSize = 9;
// Columns of a matrix row, in record order (also their editor names).
const char *const kFunctions[kMatrixSize] = {"Roll", "Pitch", "Yaw", "Throttle",
                                             "Parachute", "Flap", "Photo"};
// A row whose weights add up to more than this (in magnitude) asks first.
constexpr int kMatrixSumLimit = 100;
// Painted on every spin box of an over-limit row; paintMatrixRow compares against this exact
// string, so it only clears the style it set itself.
const char *const kOverLimitStyle = "background-color:rgb(219, 83, 37)";

// Fields of an actuator record.
enum ActuatorField : int { PosMax = 0, PosMid = 1, PosMin = 2, Reverse = 3, Unload = 4 };
// Upper bound shown on the unload range while photo mode is on; the three pulse-width ranges show
// PhotoPosMax instead.
constexpr int kPhotoUnloadMax = 2000;

// PWM9 as brake: [80][21][32][0|1] and 19 zero bytes sets it; the
// controller acknowledges with [80][2][32][status] and reports on its own
// with [80][n][31]... while the brake is on.
constexpr uchar kBrakeId = 0x80;
// Command byte (index 2) of a report the controller sends unasked while the brake is on.
constexpr uchar kBrakeReport = 0x31;
// Command byte of the set request and of its acknowledgement.
constexpr uchar kBrakeSet = 0x32;
// Whole set frame: id, length byte (23 - 2 = 21), command, choice and 19 zero bytes.
constexpr int kBrakeSetLength = 23;

// XML element and JSON object holding the brake state, shared by export and import.
const QString kBrakeSection = QStringLiteral("Pwm9ToBrake");
const QString kBrakeField = QStringLiteral("EnablePwm9ToBrake");

// Inclusive at both ends: idRange(196, 199) gives 196, 197, 198, 199, and first > last gives an
// empty vector.
QVector<uint> idRange(uint first, uint last)
{
    QVector<uint> ids;
    for (uint id = first; id <= last; ++id)
        ids << id;
    return ids;
}

// What the output blocks share: the section "<section>_<kind>" (JSON
// "<what><kind>Info"), one entry per output named after it under one
// "VerNo", the group, lamp and buttons of "<what><kind>Info", and result
// lines naming the output ("PWM[3] Matrix").
OvParamBlock outputBlock(const QString &kind, const QString &what, const QString &section,
                         const QString &titleKey, uint firstId, int length, int records)
{
    // Each output block shares this layout. For example, kind "PWM" with what "Matrix" and section
    // "ControlMatrix" gives key "ControlMatrix_PWM" and jsonKey "MatrixPWMInfo".
    OvParamBlock b;
    b.key = section + QLatin1Char('_') + kind;
    b.jsonKey = what + kind + QStringLiteral("Info");
    b.titleKey = titleKey;
    // Offered to fixed-wing and quad-plane vehicles only.
    b.vehicles = OvFW | OvQP;
    b.id = firstId;
    b.length = length;
    b.records = records;
    b.recordName = kind + QStringLiteral("%1");
    // Every record is written under a single "VerNo", as the comment above says.
    b.setVerNo = true;
    // Names the group box "groupBox_MatrixPWMInfoCtrlPara"; textTable gives its title text under
    // the same name.
    b.group = QStringLiteral("groupBox_%1%2InfoCtrlPara").arg(what, kind);
    b.useWidgets(what + kind + QStringLiteral("Info"));
    // Two-argument arg() fills only %1 and %2, giving "PWM[%d] Matrix". The %d is left in place
    // for the log lines to fill with the output number.
    const QString output = QStringLiteral("%1[%d] %2").arg(kind, what);
    b.log = OvParamLogLines::named(output + QStringLiteral(" control"));
    return b;
}

// A control matrix: one grid row per output, seven weights each; the XML
// form reports it under `xmlReport`, the JSON form under its title.
OvParamBlock matrixBlock(const QString &kind, const QString &titleKey, const QString &xmlReport,
                         uint firstId)
{
    // Matrices start at ten records; blockTable raises the PWM one to 14 on family 4/5 boards.
    OvParamBlock b = outputBlock(kind, QStringLiteral("Matrix"), QStringLiteral("ControlMatrix"),
                                 titleKey, firstId, kMatrixSize, 10);
    b.grid = true;
    b.limitsPath = QStringLiteral("AssignControlForm");
    // The buttons move every row, one second per request, each row sent at
    // most four times; their lines name the matrix, one result line per row.
    b.log = OvParamLogLines::named(kind + QStringLiteral(" Matrix control"));
    // The walk settings below are used by the Download/Upload buttons. They also set the timeout
    // line, which keeps %d and %s for the log to fill.
    b.walk.allRecords = true;
    b.walk.timeoutMs = 1000;
    b.walk.tries = 4;
    b.walk.timeoutLine =
        QStringLiteral("Time out tranport %1[%d] Matrix control parameter[%s]").arg(kind);
    // The boxes name the output: "PWM3 <time-out>", "PWM4 <not read>,<read first>".
    const QString output = kind + QStringLiteral("%1 %2");
    b.walk.timeoutBox = OvParamBox::info(output, {OvParamBox::recordArg(), QStringLiteral("MsgTranportTimeOut")});
    b.unreadBox = OvParamBox::info(output + QStringLiteral(",%3"),
                                   {OvParamBox::recordArg(), QStringLiteral("MsgNotDownloaded"),
                                    QStringLiteral("MsgMustSyncDataFirst")});
    b.xmlReport.id = xmlReport;
    // Field c is the signed byte at offset c. arg(kind, "%1", name) runs in a single pass, so the
    // spin name comes out as "spinBox_PWM%1_RollValue", with %1 left for the row. The constructor
    // builds the same names with the row filled in, e.g. "spinBox_PWM3_RollValue".
    for (int c = 0; c < kMatrixSize; ++c)
        b.fields.append(F::i8(QLatin1String(kFunctions[c]), c)
                            .spin(QStringLiteral("spinBox_%1%2_%3Value")
                                      .arg(kind, QStringLiteral("%1"), QLatin1String(kFunctions[c])),
                                  QStringLiteral("ControlMatrix"),
                                  QStringLiteral("label_Matrix_%1Range").arg(kind)));
    // The ranges come from the "ControlMatrix" limits, and each kind has one range label, e.g.
    // "label_Matrix_PWMRange".
    return b;
}

// The travel of one kind of output, one channel at a time; `channels` (in
// the singular) names one channel, and the channels a file lacks in the
// import report.
OvParamBlock actuatorBlock(const QString &kind, const QString &titleKey, const QString &channels,
                           uint firstId, int records)
{
    // Actuator blocks give key "Actuator_PWM" and jsonKey "ActuatorPWMInfo". Each record is the
    // nine-byte layout described at kActuatorSize.
    OvParamBlock b = outputBlock(kind, QStringLiteral("Actuator"), QStringLiteral("Actuator"),
                                 titleKey, firstId, kActuatorSize, records);
    // This spin box picks the one channel the editors show. selectedRecord and selectRecord work
    // through it.
    b.selector = QStringLiteral("spinBox_Actuator_%1_NumValue").arg(kind);
    b.limitsPath = QStringLiteral("AssignControlForm/ActuatorControl");
    // The field list comes from actuatorFields. The offsets this file uses directly (0, 2, 4, 6,
    // 7) match the ActuatorField order.
    b.fields = actuatorFields(kind, QStringLiteral("Reverse"), kind);
    // An import names the channels a file lacks ("MsgActuatorPWM:MsgChannel3 ,7");
    // a missing XML section is reported as all channels, a JSON one that
    // failed after that line under the block's title.
    b.recordReport = channels;
    b.recordTitleKey = channels; // one channel: "PWM actuator 3"
    b.xmlReport = {channels, QStringLiteral("MsgAllChannel")};
    // The true flag belongs to the JSON report only; the XML report names the channels instead.
    b.jsonReport = {QString(), QStringLiteral("MsgAllChannel"), true};
    return b;
}

} // namespace

// Other code indexes this list with the block constants (blocks().at(ActuatorPWM), MatrixPWM, …).
// The return order therefore pairs each block with its constant: two matrices, two actuator
// blocks, then the voltage block.
QVector<OvParamBlock> AssignControlForm::blockTable(const OvParamPage *page)
{
    // PWM1-10 at 176..185; boards of family 4 or 5 add PWM11-14 at 196..199.
    OvParamBlock matrixPwm = matrixBlock(QStringLiteral("PWM"), QStringLiteral("MsgMatrixPWMInfo"),
                                         QStringLiteral("MsgControlMatrixPWM"), 176);
    // Record ids do not run on: row index 10 (PWM11) uses id 196, not 186, which belongs to the
    // SBUS matrix.
    matrixPwm.recordIds = idRange(176, 185) + idRange(196, 199);
    // Boards of hardware family 4 or 5 get 14 matrix rows; others keep the ten set in matrixBlock.
    matrixPwm.familyRecords = {{4, 14}, {5, 14}};
    // The acknowledgements of PWM11-14 name the external matrix.
    OvParamLogLines external = matrixPwm.log;
    // Only the upload acknowledgement line changes for the external outputs; the other log lines
    // stay as in matrixPwm.log.
    external.uploadResult = QStringLiteral("%s to upload External PWM Matrix control parameter[%s]");
    // From record index 10 on (PWM11-14), the external lines replace the block's own.
    matrixPwm.logFrom = {{10, external}};
    // SBUS matrix: ten rows starting at id 186, with no family extension.
    OvParamBlock matrixSbus = matrixBlock(QStringLiteral("SBUS"), QStringLiteral("MsgMatrixSBUSInfo"),
                                          QStringLiteral("MsgControlMatrixSBUS"), 186);

    // PWM1-10 at 208..217; family 4 or 5 adds PWM11-15 at 235..239.
    OvParamBlock actuatorPwm = actuatorBlock(QStringLiteral("PWM"), QStringLiteral("MsgActuatorPWMInfo"),
                                             QStringLiteral("MsgActuatorPWM"), 208, 10);
    // Ten ids at 208..217, then PWM11-15 at 235..239, fifteen in all.
    actuatorPwm.recordIds = idRange(208, 217) + idRange(235, 239);
    actuatorPwm.familyRecords = {{4, 15}, {5, 15}};
    // SBUS actuators: sixteen channels starting at id 218, the same on every board.
    OvParamBlock actuatorSbus = actuatorBlock(QStringLiteral("SBUS"), QStringLiteral("MsgActuatorSBUSInfo"),
                                              QStringLiteral("MsgActuatorSBUS"), 218, 16);

    // blockAvailable offers the voltage block only on family 4/5 boards.
    return {matrixPwm, matrixSbus, actuatorPwm, actuatorSbus,
            pwmVoltageBlock(page, OvFW | OvQP, QStringLiteral("MsgPWMVoltage"))};
}

// Pairs widget object names with text ids, or with item texts for combo boxes. The constructor
// passes the result to both setTexts and applyTexts.
QVector<OvText> AssignControlForm::textTable() const
{
    QVector<OvText> t;
    // Each call appends one pair; the order has no other effect here.
    auto add = [&t](const QString &object, const QStringList &ids) { t.append({object, ids}); };
    const QStringList headers = {QStringLiteral("LabRoll"),     QStringLiteral("LabPitch"),
                                 QStringLiteral("LabYaw"),      QStringLiteral("LabThrottle"),
                                 QStringLiteral("LabParachute"), QStringLiteral("LabFlap"),
                                 QStringLiteral("LabPhoto")};
    // Short column names used in label object names, e.g. "label_PWM_Thr" takes "LabThrottle".
    // They run parallel to headers, index for index.
    const QStringList headerNames = {QStringLiteral("Roll"), QStringLiteral("Pitch"),
                                     QStringLiteral("Yaw"),  QStringLiteral("Thr"),
                                     QStringLiteral("Prcht"), QStringLiteral("Flap"),
                                     QStringLiteral("Photo")};
    const QStringList buttons = {QStringLiteral("BtnDownload"), QStringLiteral("BtnUpload")};
    // Every block's Download/Upload pair follows one pattern: "btn_<base>Download" and
    // "btn_<base>Upload".
    auto blockButtons = [&](const QString &base) {
        add(QStringLiteral("btn_%1Download").arg(base), {buttons.at(0)});
        add(QStringLiteral("btn_%1Upload").arg(base), {buttons.at(1)});
    };
    for (const QString &kind : {QStringLiteral("PWM"), QStringLiteral("SBUS")}) {
        add(QStringLiteral("groupBox_Matrix%1InfoCtrlPara").arg(kind),
            {QStringLiteral("GpbMatrix%1InfoPara").arg(kind)});
        for (int c = 0; c < kMatrixSize; ++c)
            add(QStringLiteral("label_%1_%2").arg(kind, headerNames.at(c)), {headers.at(c)});
        // Only rows 1-10 get labels here, e.g. "label_PWM3" takes "LabPWM3".
        for (int n = 1; n <= 10; ++n)
            add(QStringLiteral("label_%1%2").arg(kind).arg(n), {QStringLiteral("Lab%1%2").arg(kind).arg(n)});
        blockButtons(QStringLiteral("Matrix%1Info").arg(kind));
    }
    add(QStringLiteral("groupBox_ActuatorPWMInfoCtrlPara"), {QStringLiteral("GpbActuatorPWMInfoPara")});
    const QStringList rows = {QStringLiteral("Num"), QStringLiteral("Max"), QStringLiteral("Mid"),
                              QStringLiteral("Min"), QStringLiteral("Direction"),
                              QStringLiteral("Unload")};
    // Max, Mid, Min and Unload each have a microsecond unit label; Num and Direction have none.
    for (const QString &row : rows) {
        add(QStringLiteral("label_PWM_") + row, {QStringLiteral("Lab") + row});
        if (row != QLatin1String("Num") && row != QLatin1String("Direction"))
            add(QStringLiteral("label_PWM_%1Unit").arg(row), {QStringLiteral("LabUSec")});
    }
    blockButtons(QStringLiteral("ActuatorPWMInfo"));
    add(QStringLiteral("groupBox_ActuatorSBUSInfoCtrlPara"), {QStringLiteral("GpbActuatorSBUSInfoPara")});
    // The SBUS rows get no unit labels, only the row captions.
    for (const QString &row : rows)
        add(QStringLiteral("label_SBUS_") + row, {QStringLiteral("Lab") + row});
    blockButtons(QStringLiteral("ActuatorSBUSInfo"));
    add(QStringLiteral("label_PWM_ActuatorMode"), {QStringLiteral("LabMode")});
    // The common PWM1-4 unload control has an upload button but no download button.
    add(QStringLiteral("label_APWM14MT_Unload"), {QStringLiteral("LabUnload")});
    add(QStringLiteral("label_APWM14MT_UnloadUnit"), {QStringLiteral("LabUSec")});
    add(QStringLiteral("btn_APWM14MTUpload"), {buttons.at(1)});
    add(QStringLiteral("btnTabPWM"), {QStringLiteral("BtnTabPWM")});
    add(QStringLiteral("btnTabSBUS"), {QStringLiteral("BtnTabSBUS")});
    add(QStringLiteral("btnPWMVoltPara"), {QStringLiteral("BtnPWMVoltPara")});
    add(QStringLiteral("groupBox_PWMVOLT"), {QStringLiteral("GpbPWMVoltPara")});
    add(QStringLiteral("label_PWMVOLTPhoto"), {QStringLiteral("LabCameraPhoto")});
    blockButtons(QStringLiteral("PWMVOLT"));
    add(QStringLiteral("groupBox_ActuatorPWM9Tune"), {QStringLiteral("GpbActPWM9ManTunePara")});
    add(QStringLiteral("label_APWM9_Brake"), {QStringLiteral("LabConfigPwm9ToBrake")});
    blockButtons(QStringLiteral("APWM9Brake"));
    add(QStringLiteral("btnTabDBus"), {QStringLiteral("BtnTabDBus")});

    // The combo boxes filled by the page (the item index is the value).
    const QStringList directions = {QStringLiteral("LitDirtForward"), QStringLiteral("LitDirtReverse")};
    add(QStringLiteral("cmb_Actuator_PWM_DirectionValue"), directions);
    add(QStringLiteral("cmb_Actuator_SBUS_DirectionValue"), directions);
    add(QStringLiteral("cmb_Actuator_PWM_ActuatorModeValue"),
        {QStringLiteral("LitNormal"), QStringLiteral("LitPhotoMode")});
    // The signal levels read the same in every language.
    const QStringList levels = {QStringLiteral("3.3V"), QStringLiteral("5V")};
    add(QStringLiteral("cmb_PWMVOLTCH18Value"), levels);
    add(QStringLiteral("cmb_PWMVOLTCH914Value"), levels);
    add(QStringLiteral("cmb_PWMVOLTCHPhotoValue"), levels);
    // QT_TR_NOOP only marks the ids for translation extraction; the raw ids are what is stored.
    add(QStringLiteral("cmb_Actuator_PWM9_Brake"),
        {QLatin1String(QT_TR_NOOP("cmFuncDisable")), QLatin1String(QT_TR_NOOP("cmFuncEnable"))});
    return t;
}

// m_modeChoice and m_modeChoiceKept hold one slot for each of the up to 15 PWM actuator channels,
// and -1 means no operator choice. m_brakeSent of -1 means no brake frame is waiting for an
// answer.
AssignControlForm::AssignControlForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper),
      ui(new Ui::AssignControlForm),
      m_dbus(nullptr),
      m_modeChoice(15, -1),
      m_modeChoiceKept(15),
      m_sumAnswer(QMessageBox::NoButton),
      m_currentTab(TabPWM),
      m_brakeKept(false),
      m_brakeReportSeen(false),
      m_brakeLocalChange(false),
      m_brakeSent(-1)
{
    // setupUi must run first, because the child widgets are looked up by name below.
    ui->setupUi(this);
    // The D-BUS tab is the stack's fourth page; the page's layout decides
    // whether it is reachable.
    m_dbus = new OvAssignCtrolDBusCtrlForm(this, looper);
    ui->stackedWidget->addWidget(m_dbus);

    // Builds the editor grid: 14 PWM rows and 10 SBUS rows of seven spin boxes, in kFunctions
    // order. paintMatrixRow and setProtocol index it by row.
    for (int block : {MatrixPWM, MatrixSBUS}) {
        const QString kind = block == MatrixPWM ? QStringLiteral("PWM") : QStringLiteral("SBUS");
        const int outputs = block == MatrixPWM ? 14 : 10;
        for (int n = 1; n <= outputs; ++n) {
            QVector<QSpinBox *> row;
            for (const char *f : kFunctions)
                row << findChild<QSpinBox *>(
                    QStringLiteral("spinBox_%1%2_%3Value").arg(kind).arg(n).arg(QLatin1String(f)));
            m_matrixEditors[block].append(row);
        }
    }

    // Texts are applied before the blocks are set up from blockTable(this).
    setTexts(textTable());
    applyTexts(textTable());
    setBlocks(blockTable(this));

    // After the engine has taken an edit into the record.
    for (int block : {MatrixPWM, MatrixSBUS})
        for (int r = 0; r < m_matrixEditors[block].size(); ++r)
            for (QSpinBox *spin : m_matrixEditors[block].at(r))
                connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
                        [this, block, r] { paintMatrixRow(block, r); });
    // activated fires only on user choice; programmatic setCurrentIndex in showPwmMode does not
    // reach the handler.
    connect(ui->cmb_Actuator_PWM_ActuatorModeValue, QOverload<int>::of(&QComboBox::activated),
            this, &AssignControlForm::onUpdateActuatorPWMModeValue);

    // This order matters: the unload limits come first, then record 0's mode, and applyLayout
    // (which needs the blocks) before the first tab is chosen.
    loadTuneLimits();
    showPwmMode(0);
    applyLayout();
    selectTab(TabPWM);
}

AssignControlForm::~AssignControlForm()
{
    // No package may reach the D-BUS tab through a page that is going away.
    if (looper)
        looper->unregisterHandler(this);
    // ui is owned by the page; m_dbus is a child widget and goes with it.
    delete ui;
}

// ---- Set-up and layouts ---------------------------------------------------------

AssignControlForm::Layout AssignControlForm::layout() const
{
    // The device code is checked first, so a family 4/5 board with device code 81 or 82 still gets
    // the D-BUS layout.
    if (firmwareVersion.deviceCode == 81 || firmwareVersion.deviceCode == 82)
        return DBusLayout;
    if (hardwareType == 4 || hardwareType == 5)
        return Family45;
    return Standard;
}

bool AssignControlForm::blockAvailable(int block) const
{
    // The base class rules are checked first; this layout rule can only narrow them further.
    if (!OvParamPage::blockAvailable(block))
        return false;
    switch (block) {
    case ActuatorSBUS:
        return true;
    case Voltage:
        // The voltage block exists only on family 4/5 boards, which is why blockTable adds it but
        // it can still be left out.
        return layout() == Family45;
    default:
        // A board with D-BUS outputs has neither PWM outputs nor matrices.
        return layout() != DBusLayout;
    }
}

// The same protocol is passed on to the D-BUS tab. Matrix rows 0-3 are enabled or disabled again
// each time, because the vehicle type may have changed.
void AssignControlForm::setProtocol(OVFcsProtocolBase *protocol)
{
    OvParamPage::setProtocol(protocol);
    m_dbus->setProtocol(protocol);
    // A quad-plane's PWM1-4 drive its rotors: their matrix rows are the
    // controller's, not the operator's.
    for (int r = 0; r < 4; ++r)
        for (QSpinBox *spin : m_matrixEditors[MatrixPWM].at(r))
            spin->setEnabled(vehicleType() != 3);
    // The vehicle-specific tune groups depend on the new vehicle type as well.
    applyVehicleGroups();
}

void AssignControlForm::refreshDeviceInfo()
{
    // The base class runs first, so layout() sees the new firmware and hardware values before the
    // page is rearranged.
    OvParamPage::refreshDeviceInfo();
    applyLayout();
    m_dbus->refreshDeviceInfo();
}

// Re-applied whenever device info changes. It shows either the D-BUS tab or the PWM tab, shows PWM
// rows 11-14 only on family 4/5 boards, and updates the channel ranges.
void AssignControlForm::applyLayout()
{
    const Layout l = layout();
    const bool dbus = l == DBusLayout;
    const bool family45 = l == Family45;
    m_dbus->setInUse(dbus);
    ui->btnTabDBus->setVisible(dbus);
    ui->btnTabPWM->setVisible(!dbus);
    ui->btnPWMVoltPara->setVisible(family45);
    // Row n uses editor row n - 1, so n from 11 to 14 covers the grid's last four rows.
    for (int n = 11; n <= 14; ++n) {
        findChild<QWidget *>(QStringLiteral("label_PWM%1").arg(n))->setVisible(family45);
        for (QSpinBox *spin : m_matrixEditors[MatrixPWM].at(n - 1))
            spin->setVisible(family45);
    }
    // Shows "1..records" for the channel selector, e.g. 1..15 for PWM on a family 4/5 board and
    // 1..16 for SBUS.
    showRange(ui->label_Actuator_PWM_NumRange, 1, blocks().at(ActuatorPWM).records);
    showRange(ui->label_Actuator_SBUS_NumRange, 1, blocks().at(ActuatorSBUS).records);
    applyVehicleGroups();
    // A D-BUS board always goes to its tab. Otherwise the page leaves a tab that no longer exists
    // (D-BUS, or Voltage off family 4/5) and falls back to PWM.
    if (dbus)
        selectTab(TabDBus);
    else if (m_currentTab == TabDBus || (m_currentTab == TabVoltage && !family45))
        selectTab(TabPWM);
}

void AssignControlForm::applyVehicleGroups()
{
    const bool pwm = layout() != DBusLayout;
    // Vehicle type 2 gets the PWM9 group (brake, see brakeApplies), and type 3 gets the PWM1-4
    // common unload group.
    ui->groupBox_ActuatorPWM9Tune->setVisible(pwm && vehicleType() == 2);
    ui->groupBox_ActuatorPWM14Tune->setVisible(pwm && vehicleType() == 3);
}

void AssignControlForm::loadTuneLimits()
{
    // The common PWM1-4 unload value takes the PWM unload limits.
    tIntSpinCfg cfg;
    // Without a limits root, cfg stays default-built and is still applied to the spin box and its
    // range label.
    const QDomElement root = loadLimitsRoot();
    if (!root.isNull())
        loadIntSpinCfg(limitsSection(root, QStringLiteral("AssignControlForm/ActuatorControl")),
                       cfg, QStringLiteral("PWMUnload"));
    applyIntSpinCfg(ui->spinBox_APWM14MT_UnloadValue, cfg);
    showRange(ui->label_APWM14MT_UnloadRange, cfg.min, cfg.max);
}

// ---- Tabs -----------------------------------------------------------------------

void AssignControlForm::selectTab(int tab)
{
    // The tab constant doubles as the stack index, so the tab order must match the stack's page
    // order.
    m_currentTab = tab;
    ui->stackedWidget->setCurrentIndex(tab);
    const QPair<QPushButton *, int> buttons[] = {{ui->btnTabDBus, TabDBus},
                                                 {ui->btnTabPWM, TabPWM},
                                                 {ui->btnTabSBUS, TabSBUS},
                                                 {ui->btnPWMVoltPara, TabVoltage}};
    // Only the button whose tab matches is styled as the selected one.
    for (const auto &b : buttons)
        setTabButtonStyle(b.first, b.second == tab);
}

void AssignControlForm::on_btnTabPWM_clicked() { selectTab(TabPWM); }
void AssignControlForm::on_btnTabSBUS_clicked() { selectTab(TabSBUS); }
void AssignControlForm::on_btnPWMVoltPara_clicked() { selectTab(TabVoltage); }
void AssignControlForm::on_btnTabDBus_clicked() { selectTab(TabDBus); }

// ---- Texts ------------------------------------------------------------------------

void AssignControlForm::retranslate()
{
    // The designer texts are reset before the page and the tab apply their own, so the table texts
    // win.
    ui->retranslateUi(this);
    OvParamPage::retranslate();
    m_dbus->retranslate();
}

void AssignControlForm::setTitle(const QString &title)
{
    // Passed on so the D-BUS tab's batch items carry this page's title.
    OvParamPage::setTitle(title);
    // The tab's batch items are this page's.
    m_dbus->setTitle(title);
}

// ---- Batch ------------------------------------------------------------------------

void AssignControlForm::setTaskHandler(IDownUpTaskHandler *handler)
{
    OvParamPage::setTaskHandler(handler);
    m_dbus->setTaskHandler(handler);
}

void AssignControlForm::setBatchMode(int mode)
{
    OvParamPage::setBatchMode(mode);
    m_dbus->setBatchMode(mode);
    m_sumAnswer = QMessageBox::NoButton; // asked at most once per batch
    // The common PWM1-4 unload upload is only offered in manual mode; batches move the actuator
    // records through their own items.
    ui->btn_APWM14MTUpload->setEnabled(mode == Manual);
}

int AssignControlForm::blockCount(bool download)
{
    // The D-BUS tab's items are counted after the page's own, which is the numbering execute()
    // relies on.
    return OvParamPage::blockCount(download) + m_dbus->blockCount(download);
}

bool AssignControlForm::execute(bool download, int index)
{
    // For example, with own = 24, index 26 runs D-BUS item 2, and the tab's title becomes the
    // batch item's title.
    const int own = OvParamPage::blockCount(download);
    if (index >= own) {
        // The D-BUS tab's records follow the page's own items.
        taskIndex = index;
        const bool ok = m_dbus->execute(download, index - own);
        blockTitle = m_dbus->blockTitle;
        return ok;
    }
    // Uploads number their items by matrix rows first, with skipped blocks left out. If PWM has 14
    // rows, index 15 is SBUS row 1. An index past both matrices leaves the loop with no check.
    if (!download && index >= 0) {
        // Matrix rows come first: an upload item asks about weights over 100.
        int rest = index;
        for (int block : {MatrixPWM, MatrixSBUS}) {
            if (!isAvailable(block))
                continue;
            const int rows = blocks().at(block).records;
            if (rest >= rows) {
                rest -= rows;
                continue;
            }
            // A refused row is reported as a failed item and nothing is sent. It still returns
            // true rather than the base class result.
            if (!confirmMatrixSums(block, rest)) {
                taskIndex = index;
                blockTitle = blockTitleText(block);
                reportBatch(false);
                return true;
            }
            break;
        }
    }
    return OvParamPage::execute(download, index);
}

void AssignControlForm::onReceiveAnswers(const tdu1 *pBuffer, int len, bool ok, quint32 answered)
{
    OvParamPage::onReceiveAnswers(pBuffer, len, ok, answered);
    // The D-BUS tab is no handler of the looper's: it gets the page's
    // packages (its replies among them) from here, with the same answers.
    m_dbus->onReceiveAnswers(pBuffer, len, ok, answered);
}

// ---- Control matrices -----------------------------------------------------------

int AssignControlForm::matrixRowSum(const QByteArray &row)
{
    // The absolute values of signed bytes are added up: {50, -60, 0, 0, 0, 0, 0} gives 110, which
    // is over the limit. A row shorter than seven bytes sums only what it holds.
    int sum = 0;
    for (int c = 0; c < kMatrixSize && c < row.size(); ++c)
        sum += std::abs(int(qint8(row.at(c))));
    return sum;
}

void AssignControlForm::paintMatrixRow(int block, int row)
{
    // Rows outside the editor grid, or non-matrix blocks, are ignored.
    if ((block != MatrixPWM && block != MatrixSBUS) || row < 0
        || row >= m_matrixEditors[block].size())
        return;
    // The engine's working record is checked, not the spin boxes, so the paint always matches what
    // would be uploaded.
    const bool over = matrixRowSum(unit(block, row).working) > kMatrixSumLimit;
    for (QSpinBox *spin : m_matrixEditors[block].at(row)) {
        if (over)
            spin->setStyleSheet(QString::fromLatin1(kOverLimitStyle));
        else if (spin->styleSheet() == QLatin1String(kOverLimitStyle))
            spin->setStyleSheet(QString());
    }
}

// A record of -1 checks every row of the block; otherwise only that one row is checked. Each row
// it checks is also repainted.
bool AssignControlForm::confirmMatrixSums(int block, int record)
{
    bool over = false;
    for (int r = 0; r < blocks().at(block).records; ++r) {
        if (record >= 0 && r != record)
            continue;
        paintMatrixRow(block, r);
        over = over || matrixRowSum(unit(block, r).working) > kMatrixSumLimit;
    }
    if (!over)
        return true;
    // In a batch, the first answer stands for the rest of it until setBatchMode resets
    // m_sumAnswer. Manual uploads ask every time.
    if (batchMode != Manual && m_sumAnswer != QMessageBox::NoButton)
        return m_sumAnswer == QMessageBox::Yes;
    // The default button is Cancel, so dismissing the question does not upload.
    const QMessageBox::StandardButton answer = OvDialogService::question(
        nullptr, tr("MsgError"), tr("MsgSumParaOver100EachChannelContinue"),
        QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
    if (batchMode != Manual)
        m_sumAnswer = answer;
    return answer == QMessageBox::Yes;
}

void AssignControlForm::on_btn_MatrixPWMInfoDownload_clicked() { downloadBlock(MatrixPWM); }
void AssignControlForm::on_btn_MatrixSBUSInfoDownload_clicked() { downloadBlock(MatrixSBUS); }

void AssignControlForm::on_btn_MatrixPWMInfoUpload_clicked()
{
    // The whole matrix is checked; Cancel stops the upload before anything is sent.
    if (confirmMatrixSums(MatrixPWM, -1))
        uploadBlock(MatrixPWM);
}

void AssignControlForm::on_btn_MatrixSBUSInfoUpload_clicked()
{
    if (confirmMatrixSums(MatrixSBUS, -1))
        uploadBlock(MatrixSBUS);
}

// ---- Actuator travel ------------------------------------------------------------

bool AssignControlForm::isPhotoRecord(const QByteArray &record)
{
    // A photo record has max = PhotoPosMax and zero mid, min and unload. The direction byte at
    // offset 6 is not checked, so either direction qualifies.
    if (record.size() != kActuatorSize)
        return false;
    const auto *p = reinterpret_cast<const uchar *>(record.constData());
    return KrBytes::getU16(p) == PhotoPosMax && KrBytes::getU16(p + 2) == 0
           && KrBytes::getU16(p + 4) == 0 && KrBytes::getU16(p + 7) == 0;
}

// The operator's choice holds only while the confirmed record is the one it was made against. Once
// a new record is read, the mode is worked out again from the working bytes.
int AssignControlForm::pwmMode(int record) const
{
    const Unit &u = unit(ActuatorPWM, record);
    if (m_modeChoice.value(record, -1) >= 0 && m_modeChoiceKept.value(record) == u.kept)
        return m_modeChoice.at(record);
    return isPhotoRecord(u.working) ? 1 : 0;
}

void AssignControlForm::showPwmMode(int record)
{
    const bool photo = pwmMode(record) == 1;
    {
        // Signals are blocked so matching the combo to the record does not count as an edit.
        const QSignalBlocker blocker(ui->cmb_Actuator_PWM_ActuatorModeValue);
        ui->cmb_Actuator_PWM_ActuatorModeValue->setCurrentIndex(photo ? 1 : 0);
    }
    // A photo output's pulse widths are fixed: only its direction is edited.
    for (const char *row : {"Max", "Mid", "Min", "Unload"}) {
        const QString r = QLatin1String(row);
        auto *spin = findChild<QSpinBox *>(QStringLiteral("spinBox_Actuator_PWM_%1Value").arg(r));
        auto *range = findChild<QLabel *>(QStringLiteral("label_Actuator_PWM_%1Range").arg(r));
        for (QWidget *w : {static_cast<QWidget *>(spin), static_cast<QWidget *>(range),
                           findChild<QWidget *>(QStringLiteral("label_PWM_") + r),
                           findChild<QWidget *>(QStringLiteral("label_PWM_%1Unit").arg(r))})
            w->setEnabled(!photo);
        if (photo)
            showRange(range, 0, r == QLatin1String("Unload") ? kPhotoUnloadMax : PhotoPosMax);
        else
            showRange(range, spin->property("ovLimitMin").toDouble(),
                      spin->property("ovLimitMax").toDouble());
    }
}

void AssignControlForm::onUpdateActuatorPWMModeValue(int mode)
{
    // Only manual mode edits records this way; indexes other than 0 or 1 are ignored.
    if (batchMode != Manual || mode < 0 || mode > 1)
        return;
    const int r = selectedRecord(ActuatorPWM);
    const QByteArray kept = unit(ActuatorPWM, r).kept;
    // The snapshot of the confirmed record ties the choice to it; see pwmMode.
    m_modeChoice[r] = mode;
    m_modeChoiceKept[r] = kept;
    // Photo: 20000/0/0/0 with the channel's own direction; normal: the
    // channel's confirmed pulse widths again.
    const auto *p = reinterpret_cast<const uchar *>(kept.constData());
    const bool photo = mode == 1;
    // The direction (offset 6) is left alone either way. Normal mode restores the widths from the
    // confirmed record, not the last working one.
    editWorking(ActuatorPWM, PosMax, photo ? int(PhotoPosMax) : KrBytes::getU16(p));
    editWorking(ActuatorPWM, PosMid, photo ? 0 : KrBytes::getU16(p + 2));
    editWorking(ActuatorPWM, PosMin, photo ? 0 : KrBytes::getU16(p + 4));
    editWorking(ActuatorPWM, Unload, photo ? 0 : KrBytes::getU16(p + 7));
    // The record is selected again so the editors and the mode view show the rewritten values.
    selectRecord(ActuatorPWM, r);
}

void AssignControlForm::on_btn_ActuatorPWMInfoDownload_clicked() { downloadBlock(ActuatorPWM); }
void AssignControlForm::on_btn_ActuatorPWMInfoUpload_clicked() { uploadBlock(ActuatorPWM); }
void AssignControlForm::on_btn_ActuatorSBUSInfoDownload_clicked() { downloadBlock(ActuatorSBUS); }
void AssignControlForm::on_btn_ActuatorSBUSInfoUpload_clicked() { uploadBlock(ActuatorSBUS); }

void AssignControlForm::on_btn_APWM14MTUpload_clicked()
{
    // One unload value for the rotors on PWM1-4: each channel's confirmed
    // record with that unload value, written in turn; only what the
    // controller accepts becomes the confirmed record.
    if (walkRunning())
        return;
    OvParamRecordWalk walk;
    walk.block = ActuatorPWM;
    walk.records = {0, 1, 2, 3};
    walk.walk.timeoutMs = 1000;
    walk.walk.tries = 4;
    // No line of its own: each channel's result line says what happened.
    walk.walk.startLine = false;
    // The operator's action only; every channel must have been read; no
    // answer at all ends it with a critical box.
    walk.walk.batchBox = OvParamBox::info(QStringLiteral("MsgSyncAllParaNotUpload"));
    walk.walk.unreadBox = OvParamBox::info(QStringLiteral("MsgMustDownloadPara"));
    walk.walk.timeoutBox = OvParamBox::criticalBox(QStringLiteral("MsgInfomation"),
                                                   QStringLiteral("MsgUploadFailedTimeOut"));
    walk.lamp = QStringLiteral("label_APWM14MTRxDataIcon");
    walk.locks << QStringLiteral("groupBox_ActuatorPWM14Tune");
    const int unload = ui->spinBox_APWM14MT_UnloadValue->value();
    // A batch, or any of PWM1-4 never read, leaves allRead false. Then no record is changed, and
    // the walk itself shows the batch or unread box.
    bool allRead = batchMode == Manual;
    for (int r : qAsConst(walk.records))
        allRead = allRead && unit(ActuatorPWM, r).hasData;
    // A batch or a channel never read is refused by the walk, and nothing
    // is prepared.
    for (int r : allRead ? walk.records : QVector<int>()) {
        const QByteArray kept = unit(ActuatorPWM, r).kept;
        const auto *p = reinterpret_cast<const uchar *>(kept.constData());
        editWorking(ActuatorPWM, PosMax, KrBytes::getU16(p), r);
        editWorking(ActuatorPWM, PosMid, KrBytes::getU16(p + 2), r);
        editWorking(ActuatorPWM, PosMin, KrBytes::getU16(p + 4), r);
        editWorking(ActuatorPWM, Reverse, p[6], r);
        editWorking(ActuatorPWM, Unload, unload, r);
    }
    runRecordWalk(walk, false);
    // Editors are refreshed so the shown channel reflects the records changed above.
    refreshEditors();
}

// Called as a record is shown. Matrices repaint their limit marks; PWM actuators update the mode
// view only for the channel on screen.
void AssignControlForm::recordShown(int block, int record)
{
    if (block == MatrixPWM || block == MatrixSBUS)
        paintMatrixRow(block, record);
    else if (block == ActuatorPWM && record == selectedRecord(ActuatorPWM))
        showPwmMode(record);
}

// ---- PWM output voltage ---------------------------------------------------------

void AssignControlForm::on_btn_PWMVOLTDownload_clicked() { downloadBlock(Voltage); }
void AssignControlForm::on_btn_PWMVOLTUpload_clicked() { uploadBlock(Voltage); }

// ---- PWM9 brake -----------------------------------------------------------------

bool AssignControlForm::brakeApplies() const
{
    // The brake is offered only to vehicle type 2 with PWM outputs, the same condition that shows
    // its group.
    return vehicleType() == 2 && layout() != DBusLayout;
}

void AssignControlForm::setBrakeCombo(int index)
{
    const QSignalBlocker blocker(ui->cmb_Actuator_PWM9_Brake);
    // Any nonzero index shows "enable"; signals are blocked so reports and answers never count as
    // operator edits.
    ui->cmb_Actuator_PWM9_Brake->setCurrentIndex(index ? 1 : 0);
}

void AssignControlForm::flashBrakeLamp(bool ok)
{
    ui->label_APWM9BrakeRxDataIcon->setColor(ok ? Qt::green : Qt::red);
    ui->label_APWM9BrakeRxDataIcon->flash();
}

// Returns false only for sub-frames shorter than three bytes or not starting with 0x80, leaving
// them to other handlers. Every brake frame is consumed here.
bool AssignControlForm::handleOwnSubframe(const uchar *sub, int subLen)
{
    if (subLen < 3 || sub[0] != kBrakeId)
        return false;
    // A report is taken as proof the brake is on. It never turns the kept state off.
    if (sub[2] == kBrakeReport) {
        // The controller says the brake is on; the choice shown follows it
        // unless the operator (or a file) has set one of its own.
        m_brakeReportSeen = true;
        m_brakeKept = true;
        if (!m_brakeLocalChange)
            setBrakeCombo(1);
        return true;
    }
    // Only a four-byte acknowledgement with length byte 2 counts. It must also arrive while a
    // request is outstanding (m_brakeSent >= 0).
    if (sub[2] != kBrakeSet || subLen != 4 || sub[1] != 2 || m_brakeSent < 0)
        return true; // nothing of ours waits for it
    // Status 0 means the controller accepted it.
    const bool ok = sub[3] == 0;
    const QString mode = modeText();
    logLine(false, QStringLiteral("%s to upload PWM 9 To Brake parameter[%s]"),
            {ok ? QStringLiteral("Successful") : QStringLiteral("Failed"), mode});
    // On success the sent choice becomes the kept state. On failure the combo goes back to the
    // last kept state.
    if (ok)
        m_brakeKept = m_brakeSent == 1;
    else
        setBrakeCombo(m_brakeKept); // what the controller holds
    // The request is settled either way, so reports may move the combo again.
    m_brakeSent = -1;
    m_brakeLocalChange = false;
    flashBrakeLamp(ok);
    if (!ok)
        OvDialogService::information(
            nullptr, tr("MsgInfo"),
            QStringLiteral("%1: %2").arg(tr("MsgUploadingParaFailed"), tr("MsgPwm9ToBrake")),
            QMessageBox::Ok);
    return true;
}

void AssignControlForm::on_cmb_Actuator_PWM9_Brake_activated(int index)
{
    if (index < 0 || index > 1)
        return;
    // Reports no longer move the choice until it is sent or read again.
    m_brakeLocalChange = true;
}

// Download sends no request. It replays the last state learned from reports or a file, and flashes
// red if no report has arrived yet.
void AssignControlForm::on_btn_APWM9BrakeDownload_clicked()
{
    const QString mode = modeText();
    logLine(true, QStringLiteral("Download PWM 9 To Brake parameter[%s]"), {mode});
    // Nothing is requested: the controller reports the brake by itself.
    if (!m_brakeReportSeen) {
        flashBrakeLamp(false);
        return;
    }
    m_brakeLocalChange = false;
    setBrakeCombo(m_brakeKept);
    flashBrakeLamp(true);
}

void AssignControlForm::on_btn_APWM9BrakeUpload_clicked()
{
    const QString mode = modeText();
    logLine(true, QStringLiteral("Upload PWM 9 To Brake parameter[%s][%s]"),
            {QStringLiteral("Permit"), mode});
    // For example, choosing enable builds [0x80][21][0x32][1] followed by 19 zero bytes.
    const int choice = ui->cmb_Actuator_PWM9_Brake->currentIndex() == 1 ? 1 : 0;
    QByteArray set(kBrakeSetLength, '\0');
    set[0] = char(kBrakeId);
    set[1] = char(kBrakeSetLength - 2);
    set[2] = char(kBrakeSet);
    set[3] = char(choice);
    // m_brakeSent is set only after a successful push, so an acknowledgement with nothing sent is
    // ignored in handleOwnSubframe.
    if (!looper || !looper->sendRing.push(set)) {
        flashBrakeLamp(false);
        return;
    }
    m_brakeSent = choice;
}

void AssignControlForm::writeBrakeXml(QDomElement &parent, QDomDocument &doc) const
{
    // An existing section is reused, so exporting twice into one parent does not duplicate it.
    QDomElement section = parent.firstChildElement(kBrakeSection);
    if (section.isNull()) {
        section = doc.createElement(kBrakeSection);
        parent.appendChild(section);
    }
    // The kept state, not the combo, is exported, so an unsent choice is not written.
    writeElementNumber(section, doc, kBrakeField, m_brakeKept ? 1 : 0);
}

namespace {

// A brake state from a file: 0 or 1.
bool brakeValue(const QString &text, bool &on)
{
    // Only whole numbers 0 or 1 are taken: " 1 " passes after trimming, while "1.0" and "2" fail.
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok || (v != 0 && v != 1))
        return false;
    on = v == 1;
    return true;
}

} // namespace

bool AssignControlForm::readBrakeXml(const QDomElement &parent)
{
    // A missing section gives a null element, so the field is null and the import fails.
    const QDomElement field = parent.firstChildElement(kBrakeSection).firstChildElement(kBrakeField);
    bool on = false;
    if (field.isNull() || !brakeValue(field.text(), on))
        return false;
    m_brakeKept = on;
    // A loaded state is treated like an operator edit, so brake reports do not overwrite it.
    m_brakeLocalChange = true;
    setBrakeCombo(on);
    return true;
}

void AssignControlForm::readBrakeJson(const QJsonObject &root, bool &ok)
{
    // A direct member only; a file without it (or with an empty one) says
    // nothing about the brake.
    const QJsonObject section = root.value(kBrakeSection).toObject();
    if (section.isEmpty())
        return;
    const QJsonValue value = section.value(kBrakeField);
    bool on = false;
    // A JSON number 1 becomes "1" and is accepted. A fraction such as 0.5 becomes "0.5" and fails,
    // and a missing field gives an empty string and fails.
    const QString text = value.isString() ? value.toString()
                         : value.isDouble() ? QString::number(value.toDouble())
                                            : QString();
    if (!brakeValue(text, on)) {
        ok = false;
        // The error is recorded under the page's error text, the same way importFromXml reports
        // it.
        errorText += indent + tr("MsgPwm9ToBrake") + QLatin1Char('\n');
        return;
    }
    m_brakeKept = on;
    m_brakeLocalChange = true;
    setBrakeCombo(on);
}

// ---- Files and sync state -------------------------------------------------------

bool AssignControlForm::exportToXml(QDomElement &parent, QDomDocument &doc)
{
    OvParamPage::exportToXml(parent, doc);
    // The brake is written only where it applies; the D-BUS section is written only when that tab
    // is in use.
    if (brakeApplies())
        writeBrakeXml(parent, doc);
    if (m_dbus->inUse())
        m_dbus->exportToXml(parent, doc);
    return true;
}

bool AssignControlForm::exportToJson(QJsonObject &root)
{
    OvParamPage::exportToJson(root);
    if (brakeApplies()) {
        QJsonObject brake;
        // JSON stores the state as the string "0" or "1", which readBrakeJson accepts.
        brake.insert(kBrakeField, QString::number(m_brakeKept ? 1 : 0));
        root.insert(kBrakeSection, brake);
    }
    if (m_dbus->inUse())
        m_dbus->exportToJson(root);
    return true;
}

bool AssignControlForm::importFromXml(const QDomElement &parent)
{
    bool ok = OvParamPage::importFromXml(parent);
    // Where the brake applies, an XML file without a valid brake entry fails the import.
    if (brakeApplies() && !readBrakeXml(parent)) {
        ok = false;
        errorText += indent + tr("MsgPwm9ToBrake") + QLatin1Char('\n');
    }
    if (m_dbus->inUse()) {
        // The tab's result and report are the page's.
        m_dbus->clearSyncState();
        // The tab's import runs even after an earlier failure, and its errors are added to the
        // page's.
        ok = m_dbus->importFromXml(parent) && ok;
        errorText += m_dbus->errorText;
    }
    return ok;
}

bool AssignControlForm::importFromJson(const QJsonObject &root)
{
    bool ok = OvParamPage::importFromJson(root);
    // Unlike XML, a JSON file without the brake section is not an error; readBrakeJson returns
    // early.
    if (brakeApplies())
        readBrakeJson(root, ok);
    if (m_dbus->inUse()) {
        m_dbus->clearSyncState();
        ok = m_dbus->importFromJson(root) && ok;
        errorText += m_dbus->errorText;
    }
    return ok;
}

void AssignControlForm::clearSyncState()
{
    // Clears the page's sync state and the D-BUS tab's together, whether or not the tab is in use.
    OvParamPage::clearSyncState();
    m_dbus->clearSyncState();
}

void AssignControlForm::highlightUnsyncedGroups()
{
    OvParamPage::highlightUnsyncedGroups();
    if (m_dbus->inUse())
        m_dbus->highlightUnsyncedGroups();
}

// Only the matrix and actuator blocks that are available count. The voltage block, the brake and
// the D-BUS tab are not checked, and out may be null.
bool AssignControlForm::isAllParaSynced(bool *out)
{
    bool all = true;
    for (int block : {MatrixPWM, MatrixSBUS, ActuatorPWM, ActuatorSBUS}) {
        if (!isAvailable(block))
            continue;
        for (int r = 0; r < blocks().at(block).records; ++r)
            all = all && unit(block, r).inSync;
    }
    if (out)
        *out = all;
    return all;
}
