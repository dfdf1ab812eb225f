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

    OvParamBlock options = OvParamBlock::inGroup("Options", "MsgOptions", OvAllVehicles, 0x0F0D, 6,
                                                 "groupBox_Options", "Options");
    options.limitsPath = QStringLiteral("ExamplePageForm/Options");
    options.log = OvParamLogLines::named(QStringLiteral("Options"));
    options.jsonDirect = true; // a direct member of the page's object only
    options.refusedTexts = {{7, QStringLiteral("MsgOptionsLocked")}};
    options.fields = {
        // Byte 0 travels whole in the files; its bits 0..2 have editors of
        // their own, bits 3..7 are the controller's.
        F::u8("Flags", 0),
        F::u8("Hold", 0).bits(0x01).check("chk_Hold").notInFiles(),
        F::u8("Turn", 0).bits(0x06).combo("cmb_Turn").notInFiles(),
        // Multirotors keep the rate at byte 1, fixed wings at byte 3,
        // quad-planes not at all.
        F::u16("Rate", 1)
            .perVehicle({{1, 1}, {2, 3}})
            .scaled(0.1)
            .line("lineEdit_Rate", 'f', 1, "Rate", "label_RateRange")
            .fallbackLimits(0, 500)
            .in("Timing"),
        F::u8("Mode", 5)
            .radio({{"rBtn_ModeOff", 0}, {"rBtn_ModeOn", 1}})
            .jsonAs("ModeSel")
            .optional(),
    };

    OvParamBlock gain;
    gain.key = QStringLiteral("Gain");
    gain.titleKey = QStringLiteral("MsgGain");
    gain.id = 0x00DA;
    gain.length = 9;
    gain.records = 4;
    gain.grid = true;
    gain.recordName = QStringLiteral("SBUS%1");
    gain.group = QStringLiteral("groupBox_Gain");
    gain.useWidgets(QStringLiteral("Gain"));
    gain.limitsPath = QStringLiteral("ExamplePageForm");
    gain.log = OvParamLogLines::named(QStringLiteral("SBUS[%d] Gain"));
    gain.fields = {
        F::u16("PosMax", 0).spin("spinBox_Gain%1", "Gain/Max").fallbackLimits(800, 2200),
        F::u8("Reverse", 6).check("chk_GainRev%1"),
    };

    return {batProt, vertVel, actuator, options, gain};
}

QVector<OvBatchItem> ExamplePageForm::batchTable()
{
    // The grid before the channel set, the options last.
    return {{BatProt, -1}, {VertVel, -1}, {Gain, -1}, {Actuator, -1}, {Options, -1}};
}

QVector<OvText> ExamplePageForm::textTable()
{
    return {
        {"groupBox_Options", {"GpbOptions"}},
        {"label_chk_Hold", {"LabHoldMR"}, OvMR},
        {"label_chk_Hold", {"LabHold"}, OvFW | OvQP},
        {"cmb_Turn", {"LitTurnLeft", "LitTurnRight", "LitTurnBoth"}},
        {"btn_OptionsDownload", {"BtnDownload"}},
    };
}

ExamplePageForm::ExamplePageForm(QWidget *parent, MsgLooper *looper)
    : ExamplePageForm(parent, looper, blockTable())
{
    setBatchItems(batchTable());
    setTexts(textTable());
}

ExamplePageForm::ExamplePageForm(QWidget *parent, MsgLooper *looper,
                                 const QVector<OvParamBlock> &table)
    : OvParamPage(parent, looper), ui(new Ui::ExamplePageForm)
{
    ui->setupUi(this);
    setBlocks(table);
}

ExamplePageForm::~ExamplePageForm()
{
    delete ui;
}

void ExamplePageForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

void ExamplePageForm::on_btn_BatProtDownload_clicked() { downloadBlock(BatProt); }
void ExamplePageForm::on_btn_BatProtUpload_clicked() { uploadBlock(BatProt); }
void ExamplePageForm::on_btn_VertVelDownload_clicked() { downloadBlock(VertVel); }
void ExamplePageForm::on_btn_VertVelUpload_clicked() { uploadBlock(VertVel); }
void ExamplePageForm::on_btn_ActuatorDownload_clicked() { downloadBlock(Actuator); }
void ExamplePageForm::on_btn_ActuatorUpload_clicked() { uploadBlock(Actuator); }
void ExamplePageForm::on_btn_OptionsDownload_clicked() { downloadBlock(Options); }
void ExamplePageForm::on_btn_OptionsUpload_clicked() { uploadBlock(Options); }
void ExamplePageForm::on_btn_GainDownload_clicked() { downloadBlock(Gain); }
void ExamplePageForm::on_btn_GainUpload_clicked() { uploadBlock(Gain); }
