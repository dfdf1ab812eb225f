/*
 * Builds the three camera blocks of the camera sub-page and adapts them to the connected board.
 * blockTable fixes vehicles, ids, lengths, widgets and limits, and the actuator block's id is
 * replaced per hardware family through familyIds. blockAvailable withholds the actuator block from
 * boards without PWM outputs and the yaw block from all but one device code, while
 * applyDeviceRules, rerun after setProtocol and refreshDeviceInfo, updates the shown output number
 * and keeps the yaw group hidden. The combos get their items in the constructor before the blocks
 * are set.
 */
#include "assigncameraform.h"

#include "ui_assigncameraform.h"


using F = OvParamField;

namespace {

// Boards of these hardware families drive the camera from PWM output 15.
constexpr int kFamilyPwm15A = 4;
constexpr int kFamilyPwm15B = 5;
// Boards without PWM outputs.
constexpr int kFamilyNoPwm = 7;
// The only controller that carries the camera yaw compensation.
constexpr uchar kYawDeviceCode = 35;

} // namespace

QVector<OvParamBlock> AssignCameraForm::blockTable()
{
    OvParamBlock trigger;
    trigger.key = QStringLiteral("CameraInfo");
    trigger.titleKey = QStringLiteral("MsgCameraInfo");
    trigger.vehicles = OvAllVehicles;
    trigger.id = 0x00F0;
    // Two 16-bit times at offsets 0 and 2 fill the 4 bytes.
    trigger.length = 4;
    trigger.group = QStringLiteral("groupBox_CameraInfoCtrlPara");
    trigger.useWidgets(QStringLiteral("CameraInfo"));
    trigger.limitsPath = QStringLiteral("AssignCameraForm/Camera");
    trigger.log.download = QStringLiteral("Download Assign Camera control parameter[%s]");
    trigger.log.downloadOk = QStringLiteral("Successful to download Assign Camera control parameter[%s]");
    trigger.log.downloadFailed = QStringLiteral("Failed to download Assign Camera control parameter[%s]");
    trigger.log.upload = QStringLiteral("Upload Assign Camera control parameter[%s][%s]");
    trigger.log.uploadResult = QStringLiteral("%s to upload Assign Camera control parameter [%s]");
    trigger.fields = {
        F::u16("FocusTime", 0).spin("spinBox_FocusTimeValue", "FocusTime", "label_FocusTimeRange"),
        F::u16("RetainTime", 2).spin("spinBox_RetainTimeValue", "RetainTime", "label_RetainTimeRange"),
    };

    OvParamBlock actuator;
    actuator.key = QStringLiteral("Actuator");
    actuator.titleKey = QStringLiteral("MsgActuator");
    actuator.vehicles = OvMR;
    actuator.id = 0x00D9; // PWM output 10
    // A board of family 4 or 5 uses 0x00EF instead of 0x00D9; any other family keeps 0x00D9.
    actuator.familyIds = {{kFamilyPwm15A, 0x00EF}, {kFamilyPwm15B, 0x00EF}}; // PWM output 15
    // 9 bytes: positions at 0, 2 and 4, the direction byte at 6 and the unload value at 7.
    actuator.length = 9;
    actuator.group = QStringLiteral("groupBox_ActuatorPWMInfoCtrlPara");
    actuator.useWidgets(QStringLiteral("ActuatorPWMInfo"));
    actuator.limitsPath = QStringLiteral("AssignCameraForm/Actuator");
    actuator.log = OvParamLogLines::named(QStringLiteral("Camera Actuator control"));
    actuator.fields = {
        F::u16("PosMax", 0).spin("spinBox_Actuator_PWM_MaxValue", "Max", "label_Actuator_PWM_MaxRange"),
        F::u16("PosMid", 2).spin("spinBox_Actuator_PWM_MidValue", "Mid", "label_Actuator_PWM_MidRange"),
        F::u16("PosMin", 4).spin("spinBox_Actuator_PWM_MinValue", "Min", "label_Actuator_PWM_MinRange"),
        F::u8("Direction", 6).combo("cmb_ActuatorDirationValue"),
        F::u16("Unload", 7).spin("spinBox_Actuator_PWM_UnloadValue", "Unload",
                                 "label_Actuator_PWM_UnloadRange"),
    };

    OvParamBlock yaw;
    yaw.key = QStringLiteral("CameraYOC");
    yaw.titleKey = QStringLiteral("MsgCameraYOC");
    yaw.vehicles = OvQP;
    yaw.id = 0x0F06;
    // 17 bytes: the switch at 0, floats at 1 and 5, and eight carried bytes from offset 9.
    yaw.length = 17;
    yaw.group = QStringLiteral("groupBox_CYOCInfoCtrlPara");
    yaw.useWidgets(QStringLiteral("CameraYOCInfo"));
    yaw.limitsPath = QStringLiteral("AssignCameraForm/CYOC");
    yaw.log.download = QStringLiteral("Download Camera YOC parameter[%s]");
    yaw.log.downloadOk = QStringLiteral("Successful to download Camera YOC parameter[%s]");
    yaw.log.downloadFailed = QStringLiteral("Failed to download Camera YOC parameter[%s]");
    yaw.log.upload = QStringLiteral("Upload Camera YOC parameter[%s][%s]");
    yaw.log.uploadResult = QStringLiteral("%s to upload Camera YOC parameter [%s]");
    yaw.fields = {
        F::u8("Enable", 0).combo("cmb_CYOCEnableValue"),
        F::f32("CtrlRange", 1).doubleSpin("spinBox_CYOCMaxAngleValue", "MaxAngle",
                                          "label_CYOCMaxAngleRange"),
        F::f32("MaxRate", 5).doubleSpin("spinBox_CYOCAngRateValue", "AngRate",
                                        "label_CYOCAngRateRange"),
        // bytes 9..16 are the controller's own: carried, never shown
    };
    yaw.inBatch = false; // no visible group, so no part of a full transfer

    // The order matches the Block enum, which the slots and blockAvailable use as indexes.
    return {trigger, actuator, yaw};
}

AssignCameraForm::AssignCameraForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::AssignCameraForm)
{
    ui->setupUi(this);
    // A garbled acknowledgement of a batch upload fails the item at once.
    badAckFailsBatchItem = true;
    // The items are added before setBlocks, so both combos already hold their two entries when the
    // blocks are registered.
    ui->cmb_ActuatorDirationValue->addItem(tr("LitDirtForward"));
    ui->cmb_ActuatorDirationValue->addItem(tr("LitDirtReverse"));
    ui->cmb_CYOCEnableValue->addItem(tr("LitDisabled"));
    ui->cmb_CYOCEnableValue->addItem(tr("LitEnabled"));
    setBlocks(blockTable());
    setTexts(textTable());
    // Runs once here so the output number label is filled from the start, before any protocol is
    // set.
    applyDeviceRules();
}

AssignCameraForm::~AssignCameraForm()
{
    delete ui;
}

void AssignCameraForm::setProtocol(OVFcsProtocolBase *protocol)
{
    // The base handles the new protocol first, so the rules then see the state it leaves behind.
    OvParamPage::setProtocol(protocol);
    applyDeviceRules();
}

void AssignCameraForm::refreshDeviceInfo()
{
    // Same order as setProtocol: the base refresh first, then the label and the hidden group
    // again.
    OvParamPage::refreshDeviceInfo();
    applyDeviceRules();
}

bool AssignCameraForm::blockAvailable(int block) const
{
    // Only a block the base allows can pass; the cases below can only withdraw it.
    if (!OvParamPage::blockAvailable(block))
        return false;
    switch (block) {
    case Actuator:
        // Family 7 loses the actuator block; every other family keeps it, including families not
        // named in familyIds.
        return hardwareType != kFamilyNoPwm;
    case CameraYOC:
        // Device code 35 alone gets the yaw block, even though its group is never shown.
        return firmwareVersion.deviceCode == kYawDeviceCode;
    default:
        // CameraInfo and any other index keep the base's verdict.
        return true;
    }
}

int AssignCameraForm::actuatorOutput() const
{
    // Family 4 or 5 gives 15, any other family 10; family 7 also gets 10 here, though
    // blockAvailable withholds its actuator block.
    return hardwareType == kFamilyPwm15A || hardwareType == kFamilyPwm15B ? 15 : 10;
}

void AssignCameraForm::applyDeviceRules()
{
    ui->label_Actuator_PWM_NumValue->setText(QString::number(actuatorOutput()));
    // The yaw group is hidden on every call, whatever the device reports.
    disableAndHide(ui->groupBox_CYOCInfoCtrlPara);
}

QVector<OvText> AssignCameraForm::textTable()
{
    // Each widget maps to one key, or a combo to its item keys in the order the constructor adds
    // them.
    return {
        {"groupBox_CameraInfoCtrlPara", {"GpbCameraInfoPara"}},
        {"groupBox_ActuatorPWMInfoCtrlPara", {"GpbActuatorPWMInfoPara"}},
        {"groupBox_CYOCInfoCtrlPara", {"GpbCameraYOCInfoPara"}},
        {"label_FocusTime", {"LabFocusTime"}},
        {"label_FocusTimeUnit", {"LabMilliSec"}},
        {"label_RetainTime", {"LabRetainTime"}},
        {"label_RetainTimeUnit", {"LabMilliSec"}},
        {"label_Actuator_PWM_Num", {"LabNum"}},
        {"label_Actuator_PWM_Max", {"LabMax"}},
        {"label_Actuator_PWM_Mid", {"LabMid"}},
        {"label_Actuator_PWM_Min", {"LabMin"}},
        {"label_Actuator_PWM_Unload", {"LabUnload"}},
        {"label_Actuator_PWM_MaxUnit", {"LabUSec"}},
        {"label_Actuator_PWM_MidUnit", {"LabUSec"}},
        {"label_Actuator_PWM_MinUnit", {"LabUSec"}},
        {"label_Actuator_PWM_UnloadUnit", {"LabUSec"}},
        {"label_ActuatorDiration", {"LabDirection"}},
        {"label_CYOCEnable", {"LabCYOCEnable"}},
        {"label_CYOCMaxAngle", {"LabMaxAngle"}},
        {"label_CYOCMaxAngleUnit", {"LabDeg"}},
        {"label_CYOCAngRate", {"LabMaxAnglarRate"}},
        {"label_CYOCAngRateUnit", {"LabDegPerSec"}},
        {"btn_CameraInfoDownload", {"BtnDownload"}},
        {"btn_ActuatorPWMInfoDownload", {"BtnDownload"}},
        {"btn_CameraYOCInfoDownload", {"BtnDownload"}},
        {"btn_CameraInfoUpload", {"BtnUpload"}},
        {"btn_ActuatorPWMInfoUpload", {"BtnUpload"}},
        {"btn_CameraYOCInfoUpload", {"BtnUpload"}},
        {"cmb_ActuatorDirationValue", {"LitDirtForward", "LitDirtReverse"}},
        {"cmb_CYOCEnableValue", {"LitDisabled", "LitEnabled"}},
    };
}

// Each slot passes the Block value of its own group.
void AssignCameraForm::on_btn_CameraInfoDownload_clicked() { downloadBlock(CameraInfo); }
void AssignCameraForm::on_btn_CameraInfoUpload_clicked() { uploadBlock(CameraInfo); }
void AssignCameraForm::on_btn_ActuatorPWMInfoDownload_clicked() { downloadBlock(Actuator); }
void AssignCameraForm::on_btn_ActuatorPWMInfoUpload_clicked() { uploadBlock(Actuator); }
void AssignCameraForm::on_btn_CameraYOCInfoDownload_clicked() { downloadBlock(CameraYOC); }
void AssignCameraForm::on_btn_CameraYOCInfoUpload_clicked() { uploadBlock(CameraYOC); }
