/*
 * Declares the first flight page as three blocks: the inner-loop modes, battery protection and
 * quad-plane manual control. Each block is built by pageBlock and then given its lamp, its log
 * wording from ovFlightPageLines, its refusal key and its field layout. The constructor installs
 * the blocks and the combo lists. The button slots name blocks by Block value, so the returned
 * order must stay inner, battery, manual. With no blockAvailable override, availability here is
 * the base page's alone.
 */
#include "ovother2flight1paramform.h"

#include "ui_ovother2flight1paramform.h"

#include "ovother2flightlines.h"
#include "ovother2paramcfgpageform.h"

using F = OvParamField;
using Tab = OvOther2ParamCfgPageForm;

QVector<OvParamBlock> OvOther2Flight1ParamForm::blockTable()
{
    OvParamBlock inner = Tab::pageBlock("InnerLoopConfig", "MsgInnerLoop", OvMR | OvQP, 0xFA, 11,
                                        "gpbInnerLoopConfig", "ActuatorIlc");
    inner.lamp = QStringLiteral("labIlcActuatorRxDataIcon");
    inner.log = ovFlightPageLines(QStringLiteral("inner loop"), QStringLiteral("inner loop"));
    inner.refusedText = QStringLiteral("MsgUploadingInnerLoopParameterFailed");
    // The fields cover bytes 0 through 4. Byte 2 appears four times: once whole, and once for each
    // of the bit masks 0x01, 0x02 and 0x04. Marking the three bit views notInFiles means a file
    // carries byte 2 only once, as the whole value.
    inner.fields = {
        F::u8("MRMode", 0).combo("cmMrCtrlMode"),
        F::u8("FWMode", 1).combo("cmFwCtrlMode"),
        // Byte 2 travels whole in the files; three of its bits are switches.
        F::u8("FWAttRateFF", 2),
        F::u8("FWPitchAttRateFF", 2).bits(0x01).combo("cmFwPitchAttrRateFF").notInFiles(),
        F::u8("FWRollAttRateFF", 2).bits(0x02).combo("cmFwRollAttrRateFF").notInFiles(),
        F::u8("FWAngleRate", 2).bits(0x04).combo("cmFwAngleRate").notInFiles(),
        F::u8("MR_AttRateFF", 3).combo("cmMrInnerLoop").optionalInJson(),
        F::u8("HybCtrlMode", 4).combo("cmHybCtrlMode").optionalInJson(),
        // bytes 5..10 are the controller's own
    };

    OvParamBlock battery = Tab::pageBlock("BatteryProtectConfig", "MsgBatteryProtect", OvMR | OvQP, 0xFE,
                                          13, "gpbBatteryProtect", "ActuatorBp");
    battery.lamp = QStringLiteral("labBpActuatorRxDataIcon");
    // The two phrases differ ("protected" against "protect"); each goes to a different place in
    // ovFlightPageLines.
    battery.log = ovFlightPageLines(QStringLiteral("battery protected"), QStringLiteral("battery protect"));
    battery.refusedText = QStringLiteral("MsgUploadingBatteryProtectParameterFailed");
    // The mode is a u8 at 0, followed by a u16 at the unaligned offset 1, covering bytes 0 through
    // 2.
    battery.fields = {
        F::u8("mode", 0).combo("cmBatteryProtectMode"),
        F::u16("CruisePow", 1).line("leCruisePower"),
        // bytes 3..12 are the controller's own
    };

    OvParamBlock manual = Tab::pageBlock("QPManualCtrlPara2", "MsgQpManualCtrl", OvQP, 0x185, 37,
                                         "gpbQpManualCtrlParam", "ActuatorQpMcp");
    manual.lamp = QStringLiteral("labQpMcpActuatorRxDataIcon");
    manual.log = ovFlightPageLines(QStringLiteral("QP manual ctrl"), QStringLiteral("QP manual ctrl"));
    manual.refusedText = QStringLiteral("MsgUploadingQpManualCtrlParameterFailed");
    // Seven f32 values run from 0 to 27, the u8 at 28, then two f32 at 29 and 33. The last one
    // ends at byte 36, filling all 37 bytes.
    manual.fields = {
        F::f32("FW_YawRateLimit", 0).line("leFwYawRateLimit", 'f', 2),
        F::f32("FW_VelUp", 4).line("leFwVelUp", 'f', 2),
        F::f32("FW_VelDown", 8).line("leFwVelDown", 'f', 2),
        F::f32("FW_GlideCASMin", 12).line("leFwMinGlideCAS", 'f', 2),
        F::f32("FW_GlideCASMid", 16).line("leFwMidGlideCAS", 'f', 2),
        F::f32("FW_GlideCASMax", 20).line("leFwMaxGlideCAS", 'f', 2),
        F::f32("MR_VelXLimit", 24).line("leMrVelXLimit", 'f', 2),
        F::u8("MR_SaftyMode", 28).combo("cmMrSafetyMode"),
        F::f32("MR_HeightTh1", 29).line("leMrHeightThrehold1", 'f', 2),
        F::f32("MR_HeightTh2", 33).line("leMrHeightThrehold2", 'f', 2),
    };
    // The vector index is the Block value: InnerLoop 0, BatteryProtect 1, QpManualCtrl 2.
    return {inner, battery, manual};
}

QVector<OvText> OvOther2Flight1ParamForm::textTable()
{
    // One list shared by five two-state combos.
    const QStringList onOff = {QT_TR_NOOP("cmFuncDisable"), QT_TR_NOOP("cmFuncEnable")};
    return {
        {"cmMrCtrlMode",
         {"PID", "NLPID", QT_TR_NOOP("cmPidDistSupp"), QT_TR_NOOP("cmNlPidDistSupp"),
          QT_TR_NOOP("cmAttrDDDistSupp")}},
        {"cmFwCtrlMode", onOff},
        {"cmFwPitchAttrRateFF", onOff},
        {"cmFwRollAttrRateFF", onOff},
        {"cmFwAngleRate", onOff},
        {"cmMrInnerLoop", onOff},
        {"cmHybCtrlMode",
         {QT_TR_NOOP("cmFuncNormal"), QT_TR_NOOP("cmFuncWeakTo40Percent"), QT_TR_NOOP("cmFuncWeakTo30Percent"),
          QT_TR_NOOP("cmFuncWeakTo20Percent"), QT_TR_NOOP("cmFuncWeakTo10Percent"),
          QT_TR_NOOP("cmFuncWeakTo00Percent")}},
        {"cmBatteryProtectMode", {QT_TR_NOOP("cmUseBms"), QT_TR_NOOP("cmUseVolt"), QT_TR_NOOP("cmUseAI")}},
        {"cmMrSafetyMode", onOff},
    };
}

OvOther2Flight1ParamForm::OvOther2Flight1ParamForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::OvOther2Flight1ParamForm)
{
    ui->setupUi(this);
    // The blocks are installed before the texts, following the same order as the other pages.
    setBlocks(blockTable());
    setTexts(textTable());
    applyTexts(textTable());
}

OvOther2Flight1ParamForm::~OvOther2Flight1ParamForm()
{
    // ui is owned only by this page.
    delete ui;
}

void OvOther2Flight1ParamForm::retranslate()
{
    // The base page runs after retranslateUi so that its texts are not overwritten.
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

// The slots map each button pair to its Block value.
void OvOther2Flight1ParamForm::on_btnActuatorIlcDownload_clicked() { downloadBlock(InnerLoop); }
void OvOther2Flight1ParamForm::on_btnActuatorIlcUpload_clicked() { uploadBlock(InnerLoop); }
void OvOther2Flight1ParamForm::on_btnActuatorBpDownload_clicked() { downloadBlock(BatteryProtect); }
void OvOther2Flight1ParamForm::on_btnActuatorBpUpload_clicked() { uploadBlock(BatteryProtect); }
void OvOther2Flight1ParamForm::on_btnActuatorQpMcpDownload_clicked() { downloadBlock(QpManualCtrl); }
void OvOther2Flight1ParamForm::on_btnActuatorQpMcpUpload_clicked() { uploadBlock(QpManualCtrl); }
