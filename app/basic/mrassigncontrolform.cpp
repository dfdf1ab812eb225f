/*
 * Describes the three parameter blocks of the multirotor actuator page and wires its six buttons
 * to them. blockTable builds the SBUS block, which has sixteen records picked by the channel spin
 * box, the parachute block on PWM 9 and the PWM voltage block from pwmVoltageBlock. The
 * constructor installs these with setBlocks, so each Block enum value indexes the vector.
 * blockAvailable narrows the base class's answer by the board's hardwareType. Each button hands
 * its block's index to downloadBlock or uploadBlock.
 */
#include "mrassigncontrolform.h"

#include "ui_mrassigncontrolform.h"

#include "actuatorblocks.h"

using F = OvParamField;

QVector<OvParamBlock> MRAssignControlForm::blockTable() const
{
    OvParamBlock sbus;
    sbus.key = QStringLiteral("Actuator_SBUS_MR");
    sbus.jsonKey = QStringLiteral("MRActuatorSBUSInfo");
    sbus.titleKey = QStringLiteral("MsgMRActuatorSBUSInfo");
    sbus.vehicles = OvMR;
    sbus.id = 0xDA; // SBUS 1; channel c is 0xD9 + c
    sbus.length = 9;
    // Sixteen records, one per channel: by the 0xD9 + c rule, channel 1 is block 0xDA and channel
    // 16 is block 0xE9.
    sbus.records = SbusChannels;
    sbus.selector = QStringLiteral("spinBox_Actuator_SBUS_NumValue");
    sbus.recordName = QStringLiteral("SBUS%1");
    sbus.setVerNo = true; // one "VerNo" on the group, none in the channels
    sbus.group = QStringLiteral("groupBox_ActuatorSBUSInfoCtrlPara");
    sbus.useWidgets(QStringLiteral("ActuatorSBUSInfo"));
    sbus.limitsPath = QStringLiteral("MRAssignControlForm/ActuatorControl");
    sbus.log = OvParamLogLines::named(QStringLiteral("SBUS[%d] Actuator control"));
    sbus.fields = actuatorFields(QStringLiteral("SBUS"), QStringLiteral("Reverse"),
                                 QStringLiteral("SBUS"));
    // An import names the channels a file lacks ("MsgActuatorSBUS:MsgChannel3 ,7");
    // a missing XML section is reported as all channels, a JSON one that
    // failed after that line under the block's title.
    sbus.recordReport = QStringLiteral("MsgActuatorSBUS");
    sbus.recordTitleKey = sbus.recordReport; // one channel: "SBUS actuator 3"
    sbus.xmlReport = {QStringLiteral("MsgMRActuatorSBUS"), QStringLiteral("MsgAllChannel")};
    sbus.jsonReport = {QString(), QStringLiteral("MsgAllChannel"), true};

    OvParamBlock parachute;
    parachute.key = QStringLiteral("Actuator_PWM9_MR");
    parachute.titleKey = QStringLiteral("MsgActuatorPrcht");
    parachute.vehicles = OvMR;
    parachute.id = 0xD8; // PWM output 9
    parachute.length = 9;
    parachute.group = QStringLiteral("groupBox_ActuatorPWM9InfoCtrlPara");
    parachute.useWidgets(QStringLiteral("ActuatorPWM9Info"));
    parachute.limitsPath = QStringLiteral("MRAssignControlForm/ActuatorPrcht");
    // The parachute download logs its request only.
    parachute.log.download = QStringLiteral("Download Parachute Actuator control parameter[%s]");
    parachute.log.upload = QStringLiteral("Upload Parachute Actuator control parameter[%s][%s]");
    parachute.log.uploadResult = QStringLiteral("%s to upload PWM[9] Actuator control parameter[%s]");
    parachute.fields = actuatorFields(QStringLiteral("PWM9"), QStringLiteral("Direction"),
                                      QString());

    OvParamBlock voltage = pwmVoltageBlock(this, OvMR, QStringLiteral("MsgPWMVoltage"));

    // The order must match the Block enum: SbusActuator 0, ParachuteActuator 1, PwmVoltage 2.
    return {sbus, parachute, voltage};
}

MRAssignControlForm::MRAssignControlForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::MRAssignControlForm)
{
    ui->setupUi(this);
    // The blocks refer to their widgets by object name, such as spinBox_Actuator_SBUS_NumValue, so
    // they are installed only after setupUi has created those widgets.
    setBlocks(blockTable());
    // The selector offers the sixteen channels, whatever the limits file says.
    QSpinBox *channel = ui->spinBox_Actuator_SBUS_NumValue;
    showRange(ui->label_Actuator_SBUS_NumRange, channel->minimum(), channel->maximum());
}

MRAssignControlForm::~MRAssignControlForm()
{
    delete ui;
}

void MRAssignControlForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

// A refusal from the base class always wins, and then the hardware family decides. Hardware type 4
// or 5 gets all three blocks, type 7 gets only the SBUS block, and any other type gets the SBUS
// and parachute blocks.
bool MRAssignControlForm::blockAvailable(int block) const
{
    if (!OvParamPage::blockAvailable(block))
        return false;
    switch (block) {
    case ParachuteActuator:
        return hardwareType != 7; // family 7 boards have no parachute output
    case PwmVoltage:
        return hardwareType == 4 || hardwareType == 5;
    default:
        return true;
    }
}

// Each button pair passes its own block's index to the base class's transfer.
void MRAssignControlForm::on_btn_ActuatorSBUSInfoDownload_clicked() { downloadBlock(SbusActuator); }
void MRAssignControlForm::on_btn_ActuatorSBUSInfoUpload_clicked() { uploadBlock(SbusActuator); }
void MRAssignControlForm::on_btn_ActuatorPWM9InfoDownload_clicked() { downloadBlock(ParachuteActuator); }
void MRAssignControlForm::on_btn_ActuatorPWM9InfoUpload_clicked() { uploadBlock(ParachuteActuator); }
void MRAssignControlForm::on_btn_PWMVOLTDownload_clicked() { downloadBlock(PwmVoltage); }
void MRAssignControlForm::on_btn_PWMVOLTUpload_clicked() { uploadBlock(PwmVoltage); }
