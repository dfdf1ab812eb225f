/*
 * Builds the seven motor, servo and structure check blocks from the constant rows in kBlocks.
 * blockTable then attaches to each block, by Block value, the field layout that matches its byte
 * length. blockTable appends rows in array order and indexes the result with Block values, so
 * kBlocks and the enum must list the blocks in the same order. Availability combines the base
 * page's check with blockOnController, which reads the device code from the shared
 * OvStratelInstance on each call. The constructor installs the blocks, the combo texts and the
 * batch list. refreshDeviceInfo resizes the structure group for device codes 81 and 82.
 */
#include "ovother2checkparamform.h"

#include "ui_ovother2checkparamform.h"

#include "ovother2paramcfgpageform.h"
#include "ovstratelinstance.h"

#include <QtWidgets/QGroupBox>

using F = OvParamField;

namespace {

// One block's setup: the arguments for actuatorBlock plus the phrases used for its log lines and
// its refusal message.
struct BlockRow
{
    const char *key;
    const char *title;
    // A bit mask of vehicle types built from OvMR and OvQP.
    uint vehicles;
    uint id;
    // Byte length of the block; the field layout set in blockTable covers it.
    int length;
    const char *group;
    const char *widgets; // the lamp's and buttons' base name
    const char *request; // the block in the request lines
    const char *reply;   // in the reply lines
    // Used only for the "Upload ..." line. It differs from request only in the MotorTestTime row.
    const char *uploadRequest;
    // Message key shown when an upload is refused.
    const char *refused;
};

// In table (file) order.
const BlockRow kBlocks[] = {
    {"MRMotorTestPara", "MsgMrMotorTest", OvMR | OvQP, 0x0F08, 25, "gpbMrMotorTestParam", "MrMtp",
     "MR motor self check", "MR motor test", "MR motor self check", "MsgUploadingMrMotorTestParamFailed"},
    {"MRMotorMonitorPara", "MsgMrMotorMonitor", OvMR | OvQP, 0x0F0C, 15, "gpbMrMotorMonitorParam", "MrMmp",
     "MR motor monitor", "MR motor monitor", "MR motor monitor", "MsgUploadingMrMotorMonitorParamFailed"},
    {"FWMotorTestPara", "MsgFwMotorTest", OvQP, 0x0F09, 25, "gpbFwMotorTestParam", "FwMtp",
     "FW motor self check", "FW motor test", "FW motor self check", "MsgUploadingFwMotorTestParamFailed"},
    {"FWMotorMonitorPara", "MsgFwMotorMonitor", OvQP, 0x0F0B, 15, "gpbFwMotorMonitorParam", "FwMmp",
     "FW motor monitor", "FW motor monitor", "FW motor monitor", "MsgUploadingFwMotorMonitorParamFailed"},
    {"ServoMonitorPara", "MsgServoMonitor", OvQP, 0x0F0E, 18, "gpbServoMonitorParam", "Smp",
     "servo monitor", "servo monitor", "servo monitor", "MsgUploadingServoMonitorParamFailed"},
    {"StructMonitorPara", "MsgStructMonitor", OvMR | OvQP, 0x0F0F, 10, "gpbStructMonitorParam", "Stmp",
     "struct monitor", "struct monitor", "struct monitor", "MsgUploadingStructMonitorParamFailed"},
    {"MotorTestTime", "MsgMrMotorTestTime", OvQP, 0x0F12, 4, "gpbMrMotorTestTimeParam", "Mmttp",
     "MR Motor Test Time", "MR Motor Test Time", "MR Motor Test Time check", "MsgUploadingMrMotorTestTimeParamFailed"},
};

// The motor test of a kind ("Mr", "Fw"): switch, speed loop, standard
// voltage, throttle reference and threshold, speed reference and threshold
// (whole rev/min), voltage channel and threshold.
QVector<F> motorTest(const QString &v)
{
    // Offsets are 0, 1, 2, 6, 10, 14, 18, 20 and 21, so the last f32 ends at byte 24 and the
    // layout fills the 25-byte block. Most floats sit at unaligned offsets. Example: v = "Mr"
    // gives the editors "cmMrMtEnable" and "leMrStdVoltage".
    return {F::u8("Enable", 0).combo("cm" + v + "MtEnable"),
            F::u8("Type", 1).combo("cm" + v + "MtType"),
            F::f32("Volt_Std", 2).line("le" + v + "StdVoltage", 'f', 2),
            F::f32("Thr_Ref", 6).line("le" + v + "ThrRef", 'f', 2),
            F::f32("Thr_Th", 10).line("le" + v + "ThrTh", 'f', 2),
            F::i32("RPM_Ref", 14).line("le" + v + "RpmRef"),
            F::i16("RPM_Th", 18).line("le" + v + "RpmTh"),
            F::u8("Volt_RefCh", 20).combo("cm" + v + "RefChan"),
            F::f32("Volt_Th", 21).line("le" + v + "VolTh", 'f', 2)};
}

QVector<F> motorMonitor(const QString &v)
{
    // Offsets are 0, 4, 8, 10 and 11, ending at byte 14 of the 15-byte block. The "Mmp" in the RPM
    // and voltage editor names keeps them apart from the test block's editors, e.g. "leMrMmpRpmTh"
    // against "leMrRpmTh".
    return {F::f32("ThrError_Th", 0).line("le" + v + "ThrErrTh", 'f', 2),
            F::f32("RPM_ThrTh", 4).line("le" + v + "RpmThrTh", 'f', 2),
            F::i16("RPM_Th", 8).line("le" + v + "MmpRpmTh"),
            F::u8("Volt_RefCh", 10).combo("cm" + v + "VoltRefChan"),
            F::f32("Volt_Th", 11).line("le" + v + "MmpVoltTh", 'f', 2)};
}

} // namespace

bool OvOther2CheckParamForm::blockOnController(int block, int vehicleType, int deviceCode)
{
    // The device code is checked before the vehicle type: these codes hide every block, whatever
    // the vehicle.
    if ((deviceCode >= 23 && deviceCode <= 26) || deviceCode == 80)
        return false;
    // Example: code 81 on a quad-plane shows only Stmp.
    if (deviceCode == 81 || deviceCode == 82)
        return block == Stmp;
    // A multirotor gets only the two MR motor blocks here, even though the Stmp row's mask
    // includes OvMR.
    if (vehicleType == 1)
        return block == MrMtp || block == MrMmp;
    // A quad-plane gets all seven blocks; any other vehicle type gets none. Example: type 2 with
    // code 10 returns false.
    return vehicleType == 3;
}

QVector<OvParamBlock> OvOther2CheckParamForm::blockTable()
{
    QVector<OvParamBlock> table;
    // Appending in array order is what lets the Block values below index this vector.
    for (const BlockRow &row : kBlocks) {
        OvParamBlock b = OvOther2ParamCfgPageForm::actuatorBlock(
            QLatin1String(row.key), QLatin1String(row.title), row.vehicles, row.id, row.length,
            QLatin1String(row.group), QLatin1String(row.widgets));
        b.refusedText = QLatin1String(row.refused);
        // Requests and replies name the block apart; the upload result has
        // no "upload" in it.
        const QString reply = QLatin1String(row.reply) + QStringLiteral(" parameter");
        // The request phrase fills the first slot and the reply phrase the other two. Example: the
        // FW motor test row gives "FW motor self check parameter" and "FW motor test parameter".
        b.log = OvParamLogLines::phrased(QLatin1String(row.request) + QStringLiteral(" parameter"), reply, reply);
        // Example: "Upload MR Motor Test Time check parameter[%s][%s]".
        b.log.upload = QStringLiteral("Upload %1 parameter[%s][%s]").arg(QLatin1String(row.uploadRequest));
        // Only %1 is filled here. Example: "%s to FW motor monitor parameter [%s]".
        b.log.uploadResult = QStringLiteral("%s to %1 [%s]").arg(reply);
        table << b;
    }
    // The layouts are assigned by Block value, which relies on the enum matching the order of
    // kBlocks.
    table[MrMtp].fields = motorTest(QStringLiteral("Mr"));
    table[FwMtp].fields = motorTest(QStringLiteral("Fw"));
    table[MrMmp].fields = motorMonitor(QStringLiteral("Mr"));
    table[FwMmp].fields = motorMonitor(QStringLiteral("Fw"));
    // A u16 at 0, then four f32 at 2, 6, 10 and 14, filling all 18 bytes.
    table[Smp].fields = {F::u16("EnableMark", 0).line("leSmpEnableMark"),
                         F::f32("CtrlError_Th", 2).line("leSmpCtrlErrorTh", 'f', 2),
                         F::f32("Current_Th", 6).line("leSmpCurrentTh", 'f', 2),
                         F::f32("Volt_Th", 10).line("leSmpVoltTh", 'f', 2),
                         F::f32("Temp_Th", 14).line("leSmpTempTh", 'f', 2)};
    // Bytes 2..9 are the controller's: carried, in no file.
    table[Stmp].fields = {F::u16("EnableMark", 0).line("leStmpEnableMark")};
    // Two u16 values fill the 4-byte block.
    table[Mmttp].fields = {F::u16("WaitTime", 0).line("leMmttpWaitTimeValue"),
                           F::u16("ProcessTime", 2).line("leMmttpProcessTimeValue")};
    return table;
}

QVector<OvText> OvOther2CheckParamForm::textTable()
{
    // The MR and FW combos share these lists. The four channel names serve both the test and the
    // monitor channel combos.
    const QStringList enable = {"CmMtDisable", "CmMtEnable"};
    const QStringList loop = {"CmRotSpdNotClosedLoop", "CmRotSpdClosedLoop"};
    const QStringList channels = {"CmRefChan0", "CmRefChan1", "CmRefChan2", "CmRefChan3"};
    return {
        {"cmMrMtEnable", enable},     {"cmFwMtEnable", enable},   {"cmMrMtType", loop},
        {"cmFwMtType", loop},         {"cmMrRefChan", channels},  {"cmFwRefChan", channels},
        {"cmMrVoltRefChan", channels}, {"cmFwVoltRefChan", channels},
    };
}

OvOther2CheckParamForm::OvOther2CheckParamForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::OvOther2CheckParamForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    setTexts(textTable());
    // textTable() is built again for this call; both calls receive the same list.
    applyTexts(textTable());
    // The batch runs both motor tests before both monitors, so it does not follow Block order
    // (MrMmp is 1, FwMtp is 2).
    setBatchItems({{MrMtp, -1}, {FwMtp, -1}, {MrMmp, -1}, {FwMmp, -1}, {Smp, -1}, {Stmp, -1}, {Mmttp, -1}});
}

OvOther2CheckParamForm::~OvOther2CheckParamForm()
{
    delete ui;
}

bool OvOther2CheckParamForm::blockAvailable(int block) const
{
    // The device code is read fresh from the shared instance, so a controller swap changes the
    // result without rebuilding the page.
    return OvParamPage::blockAvailable(block)
           && blockOnController(block, vehicleType(),
                                OvStratelInstance::instance()->firmwareVersion().deviceCode);
}

void OvOther2CheckParamForm::refreshDeviceInfo()
{
    OvParamPage::refreshDeviceInfo();
    const int code = OvStratelInstance::instance()->firmwareVersion().deviceCode;
    // The cap applies only to codes 81 and 82, where blockOnController leaves Stmp as the only
    // block. Other codes set QWIDGETSIZE_MAX, which lifts a cap left by an earlier controller.
    ui->gpbStructMonitorParam->setMaximumSize(code == 81 || code == 82 ? QSize(281, 251)
                                                                       : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

void OvOther2CheckParamForm::retranslate()
{
    // The base page runs after retranslateUi, so its texts win over the designer texts.
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

// Each slot passes its Block value; the value must match the block's position in blockTable.
void OvOther2CheckParamForm::on_btnActuatorMrMtpDownload_clicked() { downloadBlock(MrMtp); }
void OvOther2CheckParamForm::on_btnActuatorMrMtpUpload_clicked() { uploadBlock(MrMtp); }
void OvOther2CheckParamForm::on_btnActuatorFwMtpDownload_clicked() { downloadBlock(FwMtp); }
void OvOther2CheckParamForm::on_btnActuatorFwMtpUpload_clicked() { uploadBlock(FwMtp); }
void OvOther2CheckParamForm::on_btnActuatorMrMmpDownload_clicked() { downloadBlock(MrMmp); }
void OvOther2CheckParamForm::on_btnActuatorMrMmpUpload_clicked() { uploadBlock(MrMmp); }
void OvOther2CheckParamForm::on_btnActuatorFwMmpDownload_clicked() { downloadBlock(FwMmp); }
void OvOther2CheckParamForm::on_btnActuatorFwMmpUpload_clicked() { uploadBlock(FwMmp); }
void OvOther2CheckParamForm::on_btnActuatorSmpDownload_clicked() { downloadBlock(Smp); }
void OvOther2CheckParamForm::on_btnActuatorSmpUpload_clicked() { uploadBlock(Smp); }
void OvOther2CheckParamForm::on_btnActuatorStmpDownload_clicked() { downloadBlock(Stmp); }
void OvOther2CheckParamForm::on_btnActuatorStmpUpload_clicked() { uploadBlock(Stmp); }
void OvOther2CheckParamForm::on_btnActuatorMmttpDownload_clicked() { downloadBlock(Mmttp); }
void OvOther2CheckParamForm::on_btnActuatorMmttpUpload_clicked() { uploadBlock(Mmttp); }
