#include "examplepageform.h"

#include "ui_examplepageform.h"

using F = OvParamField;

QVector<OvParamBlock> ExamplePageForm::blockTable()
{
    OvParamBlock batProt;
    batProt.key = QStringLiteral("BatteryProtection");
    batProt.titleKey = QStringLiteral("MsgBatProt");
    batProt.id = 0x00FE;
    batProt.length = 13;
    batProt.group = QStringLiteral("groupBox_BatProt");
    batProt.useWidgets(QStringLiteral("BatProt"));
    batProt.limitsPath = QStringLiteral("ExamplePageForm/BatProt");
    batProt.log = OvParamLogLines::named(QStringLiteral("Battery Protection"));
    batProt.fields = {
        F::u16("LowVolt", 0).scaled(0.01).doubleSpin("doubleSpinBox_LowVolt", "LowVolt",
                                                     "label_LowVoltRange"),
        F::u16("CritVolt", 2).scaled(0.01).doubleSpin("doubleSpinBox_CritVolt", "CritVolt"),
        F::u8("Action", 4).combo("cmb_Action", {0, 1, 3}),
        F::f32("Delay", 5).doubleSpin("doubleSpinBox_Delay", "Delay"),
        F::u8("Enable", 9).check("chk_Enable"),
        // bytes 10..12 are the controller's own: carried, never shown
    };

    OvParamBlock vertVel;
    vertVel.key = QStringLiteral("VerticalVelocity");
    vertVel.titleKey = QStringLiteral("MsgVertVel");
    vertVel.id = 0x0013;
    vertVel.vehicleIds = {{2, 0x0184}};
    vertVel.length = 28;
    vertVel.vehicleLengths = {{2, 24}};
    vertVel.group = QStringLiteral("groupBox_VertVel");
    vertVel.useWidgets(QStringLiteral("VertVel"));
    vertVel.limitsPath = QStringLiteral("ExamplePageForm/VertVel");
    vertVel.log = OvParamLogLines::named(QStringLiteral("Vertical Velocity"));
    vertVel.fields = {
        F::i16("KP", 0).spin("spinBox_KP", "KP", "label_KPRange"),
        F::i16("KI", 2).spin("spinBox_KI", "KI"),
        F::f32("Limit", 4).doubleSpin("doubleSpinBox_Limit", "Limit"),
    };

    OvParamBlock actuator;
    actuator.key = QStringLiteral("Actuator");
    actuator.jsonKey = QStringLiteral("ActuatorInfo");
    actuator.titleKey = QStringLiteral("MsgActuator");
    actuator.id = 0x00D0;
    actuator.length = 9;
    actuator.records = 4;
    actuator.selector = QStringLiteral("spinBox_Channel");
    actuator.recordName = QStringLiteral("PWM%1");
    actuator.group = QStringLiteral("groupBox_Actuator");
    actuator.useWidgets(QStringLiteral("Actuator"));
    actuator.limitsPath = QStringLiteral("ExamplePageForm/Actuator");
    actuator.log.download = QStringLiteral("Download PWM[%d] Actuator control parameter[%s]");
    actuator.log.downloadOk = QStringLiteral("Successful to download PWM[%d] Actuator control parameter[%s]");
    actuator.log.downloadFailed = QStringLiteral("Failed to download PWM[%d] Actuator control parameter[%s]");
    actuator.log.upload = QStringLiteral("Upload PWM[%d] Actuator control parameter[%s][%s]");
    actuator.log.uploadResult = QStringLiteral("%s to upload PWM[%d] Actuator control parameter[%s]");
    actuator.fields = {
        F::u16("PosMax", 0).spin("spinBox_PosMax", "Max"),
        F::u16("PosMid", 2).spin("spinBox_PosMid", "Mid"),
        F::u16("PosMin", 4).spin("spinBox_PosMin", "Min"),
        F::u8("Reverse", 6).combo("cmb_Reverse"),
        F::u16("Unload", 7).spin("spinBox_Unload", "Unload"),
    };

    return {batProt, vertVel, actuator};
}

ExamplePageForm::ExamplePageForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::ExamplePageForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
}

ExamplePageForm::~ExamplePageForm()
{
    delete ui;
}

void ExamplePageForm::retranslate()
{
    ui->retranslateUi(this);
}

void ExamplePageForm::on_btn_BatProtDownload_clicked() { downloadBlock(BatProt); }
void ExamplePageForm::on_btn_BatProtUpload_clicked() { uploadBlock(BatProt); }
void ExamplePageForm::on_btn_VertVelDownload_clicked() { downloadBlock(VertVel); }
void ExamplePageForm::on_btn_VertVelUpload_clicked() { uploadBlock(VertVel); }
void ExamplePageForm::on_btn_ActuatorDownload_clicked() { downloadBlock(Actuator); }
void ExamplePageForm::on_btn_ActuatorUpload_clicked() { uploadBlock(Actuator); }
