/*
 * Puts four blocks on one page: parachute control 0x3A and attitude/angular-rate threshold
 * protection 0x24 for fixed wings and quad-planes, plus drift-down control 0xA3 and dynamic
 * recovery protection 0x0F11 for quad-planes. The first two share the page's own XML element. The
 * second is told apart there by the "AAP-" prefix on its field names and by its own version
 * attribute. The drift-down fields are taken from the catapult page so both pages read one layout.
 * Each button pair moves its own block through the base.
 */
#include "parachuteform.h"

#include "ui_parachuteform.h"

#include "ejecttakeoffform.h"

using F = OvParamField;

QVector<OvParamBlock> ParachuteForm::blockTable()
{
    // The page's element holds the parachute's fields itself.
    OvParamBlock parachute = OvParamBlock::inGroup(OvParamBlock::pageElement(), "MsgParachute", OvFW | OvQP,
                                                   0x003A, 14, "group_Parachute", "Prcht");
    parachute.jsonKey = QStringLiteral("ParachuteCtrlPara");
    parachute.limitsPath = QStringLiteral("ParachuteForm");
    parachute.log = OvParamLogLines::named(QStringLiteral("Parachute control"));
    // Offsets 0, 2, 6 and 10 end at 10+4 = 14 bytes. Scaling by 0.001 shows a stored 1500 ms as
    // 1.500 s, and the 16-bit store caps the delay at 65535 ms, shown as 65.535 s.
    parachute.fields = {
        // Milliseconds in 16 bits, shown in seconds.
        F::u16("DelayTime", 0).scaled(0.001)
            .doubleSpin("spinBox_DelayTimeValue", "DelayTime", "label_DelayTimeValueRange"),
        F::f32("CrashVeloctiyThreshold", 2)
            .doubleSpin("spinBox_CrashVelDThValue", "CrashVelocity", "label_CrashVelDThValueRange"),
        F::f32("CrashHeightThreshold", 6)
            .doubleSpin("spinBox_CrashHeightThValue", "CrashHeight", "label_CrashHeightThValueRange"),
        F::f32("CrashHeightErrThreshold", 10)
            .doubleSpin("spinBox_CrashHeightErrThValue", "CrashHeightErr", "label_CrashHeightErrThValueRange"),
    };

    // Beside them in the same element, named "AAP-...", its version the
    // attribute "AAP-VerNo".
    OvParamBlock att = OvParamBlock::inGroup(OvParamBlock::pageElement(), "MsgAttAngThrdProt", OvFW | OvQP,
                                             0x0024, 10, "groupBox_AttAngThrdProtect", "AttAngThrdProtect");
    // This block's JSON member is apart from the parachute's, though both share one XML element.
    att.jsonKey = QStringLiteral("ParachuteCtrlParaEx");
    att.xmlVerNo = QStringLiteral("AAP-VerNo");
    att.limitsPath = QStringLiteral("AttitudeAngleRateTrdProtectForm");
    att.log = OvParamLogLines::named(QStringLiteral("Attitude AnglarRate Threshold Protect"));
    // Offsets 0, 1, 2, 3, 5, 6 and 8 end at 8+2 = 10 bytes; each combo has the close/open pair
    // from textTable.
    att.fields = {
        F::u8("OpenAttProtect", 0).combo("cmb_AttThrdProtectValue"),
        F::u8("PitchThreshold", 1).spinRow("PitchThrd", "PitchThreshold"),
        F::u8("RollThreshold", 2).spinRow("RollThrd", "RollThreshold"),
        F::u16("AttitudeProtectDealy", 3).spinRow("AttProtectDelay", "AttitudeProtectDelay"),
        F::u8("OpenAngRateProtect", 5).combo("cmb_AngRateThrdProtectValue"),
        F::u16("AnglarRateThreshold", 6).spinRow("AngRateThrd", "AnglarRateTheshold"),
        F::u16("AnglarRateProtectDelay", 8).spinRow("AngRateProtectDelay", "AnglarRateDelay"),
    };
    // Each XML name becomes "AAP-" followed by the field name, e.g. "AAP-PitchThreshold". Only
    // xmlAs is set, so the JSON names keep the plain field names.
    for (OvParamField &f : att.fields)
        f = f.xmlAs(QStringLiteral("AAP-") + f.name);

    // The catapult page's drift-down block, in its layout and limits.
    OvParamBlock drift = OvParamBlock::inGroup("DriftDownControl", "MsgDriftDownControl", OvQP, 0x00A3, 20,
                                               "groupBox_DriftDownCtrlPara", "DriftDownCtrl");
    drift.limitsPath = QStringLiteral("EjectTakeoffForm");
    drift.log = OvParamLogLines::phrased(QStringLiteral("Drift Down Control parameter"),
                                         QStringLiteral("Drift Down Control parameter"),
                                         QStringLiteral("Drift Down Control parameter "));
    drift.fields = EjectTakeoffForm::driftDownFields();

    // With no widget stem, the lamp and both buttons are named explicitly below.
    OvParamBlock dyn = OvParamBlock::inGroup("DynRecoveryProtect", "MsgDynRecoveryProtect", OvQP, 0x0F11, 18,
                                             "gpbDynRecoveryProtectParam", QString());
    dyn.lamp = QStringLiteral("labFWDRPPActuatorRxDataIcon");
    dyn.downloadButton = QStringLiteral("btnActuatorFWDRPPDownload");
    dyn.uploadButton = QStringLiteral("btnActuatorFWDRPPUpload");
    dyn.limitsPath = QStringLiteral("FWDynRecoveryProtectForm");
    // This is the message key reported when the controller refuses a dynamic-recovery write.
    dyn.refusedText = QStringLiteral("MsgUploadingDynRecoveryProtectParaFailed");
    dyn.log = OvParamLogLines::phrased(QStringLiteral("Dyn Recovery Protect parameter"),
                                       QStringLiteral("Dyn Recovery Protect parameter"),
                                       QStringLiteral("Dyn Recovery Protect parameter "));
    // Only bytes 0 and 1 are mapped, each a one-byte threshold.
    dyn.fields = {
        F::u8("CHErrTh_Hover", 0).spin("sbCHErrTh_Hover", "DDCCHErrThHover", "labCHErrTh_HoverRange"),
        F::u8("CHErrTh_Target", 1).spin("sbCHErrTh_Target", "DDCCHErrThTarget", "labCHErrTh_TargetRange"),
        // bytes 2..17 are the controller's own
    };

    // The parachute's members are direct members of the file's object; the
    // dynamic recovery object is found at any depth.
    for (OvParamBlock *b : {&parachute, &att, &drift})
        b->jsonDirect = true;
    // Each block's place in this vector is the index the button slots pass to downloadBlock and
    // uploadBlock.
    return {parachute, att, drift, dyn};
}

QVector<OvText> ParachuteForm::textTable()
{
    return {
        {"cmb_AttThrdProtectValue", {"LitClose", "LitOpen"}},
        {"cmb_AngRateThrdProtectValue", {"LitClose", "LitOpen"}},
    };
}

ParachuteForm::ParachuteForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::ParachuteForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    setTexts(textTable());
    // The texts are stored and also applied once here, so the two combos have their entries from
    // the start.
    applyTexts(textTable());
}

ParachuteForm::~ParachuteForm()
{
    delete ui;
}

void ParachuteForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

// Each pair of slots below drives one block only, by that block's index.
void ParachuteForm::on_btn_PrchtDownload_clicked() { downloadBlock(Parachute); }
void ParachuteForm::on_btn_PrchtUpload_clicked() { uploadBlock(Parachute); }
void ParachuteForm::on_btn_AttAngThrdProtectDownload_clicked() { downloadBlock(AttAngThrd); }
void ParachuteForm::on_btn_AttAngThrdProtectUpload_clicked() { uploadBlock(AttAngThrd); }
void ParachuteForm::on_btn_DriftDownCtrlDownload_clicked() { downloadBlock(DriftDown); }
void ParachuteForm::on_btn_DriftDownCtrlUpload_clicked() { uploadBlock(DriftDown); }
void ParachuteForm::on_btnActuatorFWDRPPDownload_clicked() { downloadBlock(DynRecovery); }
void ParachuteForm::on_btnActuatorFWDRPPUpload_clicked() { uploadBlock(DynRecovery); }
