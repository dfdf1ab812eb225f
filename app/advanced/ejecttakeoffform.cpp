/*
 * Describes the six parameter blocks of the fixed-wing catapult take-off page as tables and hands
 * them to the OvParamPage base, which carries out the transfers and the file work. blockTable
 * builds every block through ejectBlock, so all six share the fixed-wing vehicle mask, one limits
 * path and one way of phrasing the log. batchTable sets the order of a batch run, and textTable
 * gives the item texts of the five combo boxes. The constructor builds the designer form, then
 * registers the three tables. Each button slot passes a single Block value to downloadBlock or
 * uploadBlock.
 */
#include "ejecttakeoffform.h"

#include "ui_ejecttakeoffform.h"

using F = OvParamField;

namespace {

// Builds one fixed-wing block in its own group from the given id, byte length, group box, widget
// prefix and lamp, then adds the shared limits path and three log phrases derived from logWords.
// With "Parachute Landing" and controlWord true, the phrases are "Parachute Landing parameter",
// "Parachute Landing control parameter" and "Parachute Landing parameter " (ending in a blank).
OvParamBlock ejectBlock(const char *key, const char *title, uint id, int length,
                        const char *group, const char *widgets, const char *lamp,
                        const char *logWords, bool controlWord)
{
    OvParamBlock b = OvParamBlock::inGroup(key, title, OvFW, id, length, group, widgets, lamp);
    b.limitsPath = QStringLiteral("EjectTakeoffForm");
    // The results say "control parameter" where the block has a control
    // word; the upload result has a blank before its mode.
    const QString what = QLatin1String(logWords) + QStringLiteral(" parameter");
    b.log = OvParamLogLines::phrased(
        what, controlWord ? QLatin1String(logWords) + QStringLiteral(" control parameter") : what,
        what + QLatin1Char(' '));
    return b;
}

} // namespace

// Returns the blocks in the order of the Block enum, from climb at index 0 to drift at index 5.
// The slots pass these enum values to downloadBlock and uploadBlock, so the position of an entry
// in this vector must match its enum value.
QVector<OvParamBlock> EjectTakeoffForm::blockTable()
{
    // The 12 bytes are three floats at offsets 0, 4 and 8, which fill the block exactly.
    OvParamBlock climb = ejectBlock("EjectTakeoff", "MsgEjectTakeoff", 0x0039, 12,
                                    "groupBox_InfoCtrlPara", "Info", "Info", "Ejecting TakeOff", true);
    climb.fields = {
        // Whole-number editors over float fields: a fraction is shown marked.
        F::f32("ClimbHeight", 0).spin("spinBox_ClimbHeightValue", "ClimbHeight",
                                      "label_ClimbHeightRange"),
        F::f32("ClimbPicth", 4).doubleSpin("spinBox_ClimbAngleValue", "ClimbAngle",
                                           "label_ClimbAngleRange"),
        F::f32("Throttle", 8).spin("spinBox_ThrottleValue", "Throttle", "label_ThrottleRange"),
    };

    // Has the same layout as the climb block: three 4-byte floats at 0, 4 and 8 make up the 12
    // bytes.
    OvParamBlock decision = ejectBlock("ParachuteLandThreshold", "MsgParachuteLandThreshold", 0x003B,
                                       12, "groupBox_PrchtThrdInfoCtrlPara", "PrchtThrd",
                                       "PrchtThrdInfo", "Parachute Landing", true);
    decision.fields = {
        F::f32("LineErrorThreshold", 0).doubleSpin("spinBox_LineErrThrdValue", "LineErrorThreshold",
                                                   "label_LineErrThrdRange"),
        F::f32("HeightErrorThreshold", 4).doubleSpin("spinBox_HeightErrThrdValue",
                                                     "HeightErrorThreshold",
                                                     "label_HeightErrThrdRange"),
        F::f32("VelocityErrorThreshold", 8).doubleSpin("spinBox_VelErrThrdValue",
                                                       "VelocityErrorThreshold",
                                                       "label_VelErrThrdRange"),
    };

    // The fields are packed with no padding: u8 at 0, floats at 1..4 and 5..8, u16 at 9..10, for
    // 11 bytes in all.
    OvParamBlock engine = ejectBlock("CATOStartEngine", "MsgCATOStartEngine", 0x003C, 11,
                                     "groupBox_CATOStartEngineCtrlPara", "CATOStartEngine",
                                     "CATOStartEngineInfo", "CATO Start Engine", true);
    engine.fields = {
        F::u8("CATOStartEngine", 0).combo("cmb_LiftOffStartEngineValue"),
        F::f32("CATOCAS", 1).doubleSpin("spinBox_LiftOffCASValue", "CATOCAS", "label_LiftOffCASRange"),
        F::f32("CATOAccuracy", 5).doubleSpin("spinBox_LiftOffAccValue", "CATOAcceleration",
                                             "label_LiftOffAccRange"),
        F::u16("StartEngineDelayTime", 9).spin("spinBox_StartEngineDelayValue", "StartEngineDelay",
                                               "label_StartEngineDelayRange"),
    };

    // With controlWord false, the log uses the plain "parameter" wording in every phrase. The 17
    // bytes are a u8 at 0, floats at 1, 5 and 9 (ending at byte 12), then four single bytes at 13
    // to 16.
    OvParamBlock optimise = ejectBlock("EjectTakeOffEx", "MsgEjectTakeOffEx", 0x0026, 17,
                                       "groupBox_EjectTOExCtrlPara", "EjectTOEx", "EjectTOExInfo",
                                       "Eject TakeOff Ex", false);
    optimise.fields = {
        F::u8("StallOptimzeEnable", 0).combo("cmb_IfOptimzeValue"),
        F::f32("PullIncrement", 1).doubleSpin("spinBox_PullIncrtValue", "IncrementPull",
                                              "label_PullIncrtRange"),
        F::f32("PushIncrement", 5).doubleSpin("spinBox_PushIncrtValue", "IncrementPush",
                                              "label_PushIncrtRange"),
        F::f32("OptimzationHeight", 9).spin("spinBox_OptHeightValue", "OptimazationHeight",
                                            "label_OptHeightRange"),
        F::u8("RudderOptEnable", 13).combo("cmb_RudOptimzeValue"),
        F::u8("RollToRudderMix", 14).spin("spinBox_RollToRudMixValue", "RollToRudderMix",
                                          "label_RollToRudMixRange"),
        F::i8("RudderPreset", 15).spin("spinBox_RudPresetValue", "RudderPreset",
                                       "label_RudPresetRange"),
        F::u8("RudderOptCASTh", 16).spin("spinBox_RudOptCASValue", "RudderOptCASTh",
                                         "label_RudOptCASRange"),
    };

    // Its fields run only up to byte 9 (u8 at 0, float at 1..4, u8 at 5, float at 6..9), so 7 of
    // the 17 bytes have no field.
    OvParamBlock lock = ejectBlock("EjectTakeOffEx3", "MsgEjectTakeOffEx3", 0x00A8, 17,
                                   "groupBox_EjectEx3CtrlPara", "ECPEx3", "EjectEx2CtrlParaInfo",
                                   "Eject TakeOff Ex3", false);
    lock.fields = {
        F::u8("LockCAS", 0).combo("cmb_ECPEx3LockCASValue"),
        F::f32("TarCAS", 1).doubleSpin("spinBox_TarCASValue", "TargetCAS", "label_TarCASRange"),
        F::u8("LockYaw", 5).combo("cmb_ECPEx3LockYawValue"),
        F::f32("LowSpeed", 6)
            .doubleSpin("spinBox_CloseKiWhenLowCASValue", "LowSpeed", "label_CloseKiWhenLowCASRange")
            .fallbackLimits(0, 140, 1, 1),
        // bytes 10..16 are the controller's own: carried, never shown
    };

    // Takes its fields from driftDownFields, so any change to that layout applies to every caller
    // of that function as well.
    OvParamBlock drift = ejectBlock("DriftDownControl", "MsgDriftDownControl", 0x00A3, 20,
                                    "groupBox_DriftDownCtrlPara", "DriftDownCtrl", "DriftDownCtrl",
                                    "Drift Down Control", false);
    drift.fields = driftDownFields();

    // The order here must stay the same as the Block enum.
    return {climb, decision, engine, optimise, lock, drift};
}

// Maps only the first 4 of the block's 20 bytes, as one float at offset 0.
QVector<OvParamField> EjectTakeoffForm::driftDownFields()
{
    return {
        F::f32("Pitch", 0).doubleSpin("spinBox_DDCPitchValue", "DDCPitch", "label_DDCPitchRange"),
        // bytes 4..19 are the controller's own
    };
}

// Names each of the six blocks once, with -1 as the second value in every item. The order matches
// blockTable except that DriftDownControl (5) comes before EjectTakeOffEx3 (4).
QVector<OvBatchItem> EjectTakeoffForm::batchTable()
{
    return {{EjectTakeoff, -1},     {ParachuteLandThreshold, -1}, {CATOStartEngine, -1},
            {EjectTakeOffEx, -1},   {DriftDownControl, -1},       {EjectTakeOffEx3, -1}};
}

// Each entry gives the text keys, in item order, for one combo that blockTable binds to a u8
// field. The two-item lists onOff and lock are each reused by two combos.
QVector<OvText> EjectTakeoffForm::textTable()
{
    const QStringList onOff = {QStringLiteral("LitDisable"), QStringLiteral("LitEnable")};
    const QStringList lock = {QStringLiteral("LitUnLock"), QStringLiteral("LitLock")};
    return {
        {"cmb_LiftOffStartEngineValue", {"LitStartEngineNo", "LitStartEngineYes"}},
        {"cmb_IfOptimzeValue", onOff},
        {"cmb_RudOptimzeValue", onOff},
        {"cmb_ECPEx3LockCASValue", lock},
        {"cmb_ECPEx3LockYawValue", lock},
    };
}

// Builds the designer form first, then registers blocks, batch items and texts with the base.
// textTable is built twice: once to store it and once to apply it at once.
EjectTakeoffForm::EjectTakeoffForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::EjectTakeoffForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    setBatchItems(batchTable());
    setTexts(textTable());
    applyTexts(textTable());
}

// ui is a raw pointer created in the constructor, so the form is deleted here.
EjectTakeoffForm::~EjectTakeoffForm()
{
    delete ui;
}

// Calls the base after retranslateUi, so any text the base sets is applied after the designer
// strings.
void EjectTakeoffForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

// Each Download/Upload pair calls the base with one Block value, which is also the block's index
// in blockTable.
void EjectTakeoffForm::on_btn_InfoDownload_clicked() { downloadBlock(EjectTakeoff); }
void EjectTakeoffForm::on_btn_InfoUpload_clicked() { uploadBlock(EjectTakeoff); }
void EjectTakeoffForm::on_btn_PrchtThrdDownload_clicked() { downloadBlock(ParachuteLandThreshold); }
void EjectTakeoffForm::on_btn_PrchtThrdUpload_clicked() { uploadBlock(ParachuteLandThreshold); }
void EjectTakeoffForm::on_btn_CATOStartEngineDownload_clicked() { downloadBlock(CATOStartEngine); }
void EjectTakeoffForm::on_btn_CATOStartEngineUpload_clicked() { uploadBlock(CATOStartEngine); }
void EjectTakeoffForm::on_btn_EjectTOExDownload_clicked() { downloadBlock(EjectTakeOffEx); }
void EjectTakeoffForm::on_btn_EjectTOExUpload_clicked() { uploadBlock(EjectTakeOffEx); }
void EjectTakeoffForm::on_btn_ECPEx3Download_clicked() { downloadBlock(EjectTakeOffEx3); }
void EjectTakeoffForm::on_btn_ECPEx3Upload_clicked() { uploadBlock(EjectTakeOffEx3); }
void EjectTakeoffForm::on_btn_DriftDownCtrlDownload_clicked() { downloadBlock(DriftDownControl); }
void EjectTakeoffForm::on_btn_DriftDownCtrlUpload_clicked() { uploadBlock(DriftDownControl); }
