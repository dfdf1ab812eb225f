/*
 * Describes the multirotor crash-protection block 0x1CD (25 bytes) as twelve fields and four
 * switch combos that share one close/open text list. The constructor hands both tables to the base
 * page. The two buttons move the single block through the base's download and upload.
 */
#include "mrcrashprotectform.h"

#include "ui_mrcrashprotectform.h"

using F = OvParamField;

QVector<OvParamBlock> MrCrashProtectForm::blockTable()
{
    // Only multirotors carry this block.
    OvParamBlock b = OvParamBlock::inGroup("MRCrashProtect", "MsgMRCrashProtect", OvMR, 0x01CD, 25,
                                           "groupBox_CPCtrlPara", "CP", "CPInfo");
    b.limitsPath = QStringLiteral("MrCrashProtectForm");
    b.log = OvParamLogLines::phrased(QStringLiteral("MR Crash Protection parameter"),
                                     QStringLiteral("MR Crash Protection parameter"),
                                     QStringLiteral("MR Crash Protection parameter "));
    // Delays in milliseconds, thresholds in the units of their labels.
    b.fields = {
        F::u8("EnableParachute", 0).combo("cmb_CPOPenPrchtValue"),
        F::u16("OpenParachuteDelay", 1).spinRow("CPPrchtDelay", "OpenParachuteDelay"),
        F::u8("OpenVelDProtect", 3).combo("cmb_CPDescentRPrtValue"),
        F::f32("VelDTh", 4).doubleSpinRow("CPDescentRTh", "DescentRateThreshold"),
        F::u16("VelDDelay", 8).spinRow("CPDescentRDelay", "DescentRateDelay"),
        F::u8("OpenAttProtect", 10).combo("cmb_CPAttThPrtValue"),
        F::u8("PitchTh", 11).spinRow("CPPitchTh", "PitchThreshold"),
        F::u8("RollTh", 12).spinRow("CPRollTh", "RollThreshold"),
        F::u16("AttDelay", 13).spinRow("CPAttDelay", "AttitudeDelay"),
        F::u8("OpenAngRateProtect", 15).combo("cmb_CPAngRPrtValue"),
        F::u16("AngRateTh", 16).spinRow("CPAngRTh", "AngluarRateThreshold"),
        F::u16("AngRateDelay", 18).spinRow("CPAngRDelay", "AngluarRateDelay"),
        // bytes 20..24 are the controller's own: carried, never shown
    };
    return {b};
}

QVector<OvText> MrCrashProtectForm::textTable()
{
    // Every switch uses the same two entries in this order, close first and open second.
    const QStringList onOff = {QStringLiteral("LitClose"), QStringLiteral("LitOpen")};
    return {
        {"cmb_CPOPenPrchtValue", onOff},
        {"cmb_CPDescentRPrtValue", onOff},
        {"cmb_CPAttThPrtValue", onOff},
        {"cmb_CPAngRPrtValue", onOff},
    };
}

MrCrashProtectForm::MrCrashProtectForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::MrCrashProtectForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    setTexts(textTable());
    // The texts are stored with setTexts and also applied once here.
    applyTexts(textTable());
}

MrCrashProtectForm::~MrCrashProtectForm()
{
    delete ui;
}

void MrCrashProtectForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

// Both buttons act on the one block, index CrashProtect.
void MrCrashProtectForm::on_btn_CPDownload_clicked() { downloadBlock(CrashProtect); }
void MrCrashProtectForm::on_btn_CPUpload_clicked() { uploadBlock(CrashProtect); }
