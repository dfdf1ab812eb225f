/*
 * Declares the second flight page as five blocks. The local flightBlock helper builds each block
 * with pageBlock, then adds its lamp and the jsonDirect flag. The attitude-rate block is assembled
 * from two 32-byte channels made by channel(). The airspeed and thrust-curve blocks name limits
 * paths for their spin boxes. The constructor installs the blocks and one combo list. The button
 * slots index blocks by Block value, which must match the order of the returned vector.
 */
#include "ovother2flight2paramform.h"

#include "ui_ovother2flight2paramform.h"

#include "ovother2flightlines.h"
#include "ovother2paramcfgpageform.h"

using F = OvParamField;
using Tab = OvOther2ParamCfgPageForm;

namespace {

// Every block on this page goes through this helper, so every one has jsonDirect set.
OvParamBlock flightBlock(const QString &key, const QString &title, uint vehicles, uint id, int length,
                         const QString &group, const QString &base, const QString &lamp)
{
    OvParamBlock b = Tab::pageBlock(key, title, vehicles, id, length, group, base);
    b.lamp = lamp;
    // Set after pageBlock, so it overrides whatever value pageBlock gave.
    b.jsonDirect = true;
    return b;
}

// One channel of the attitude rate control, `delta` bytes into the block.
QVector<OvParamField> channel(const QString &key, const QString &axis, int delta)
{
    // Builds the editor name from the axis and the stem; for example, "Pitch" with "KP" gives
    // "leFwPitchKP". When whole is true, the 'f' and 2 display arguments are dropped for the
    // integer fields. Each field is then given the channel start `delta` and placed under `key`.
    auto f = [&](const F &field, const QString &stem, bool whole = false) {
        const QString editor = QStringLiteral("leFw%1%2").arg(axis, stem);
        return (whole ? field.line(editor) : field.line(editor, 'f', 2)).at(delta).in(key);
    };
    // Five f32 at 0 to 19, a u16 at 20, an i16 at 22, and two f32 at 24 and 28 make 32 bytes. Two
    // channels therefore fill the 64-byte block.
    return {
        f(F::f32("KP_AttToRate", 0), "Attr2Rate"),
        f(F::f32("RateLimit", 4), "RateLimit"),
        f(F::f32("KP", 8), "KP"),
        f(F::f32("KD", 12), "KD"),
        f(F::f32("KI", 16), "KI"),
        f(F::u16("ILimit", 20), "ILimit", true),
        f(F::i16("CutoffFreq", 22), "CutoffFreq", true),
        f(F::f32("KMax_Adapt", 24), "KMaxAdapt"),
        f(F::f32("KMin_Adapt", 28), "KMinAdapt"),
    };
}

} // namespace

QVector<OvParamBlock> OvOther2Flight2ParamForm::blockTable()
{
    OvParamBlock arc = flightBlock("FWAttRateTWLCtrl", "MsgAttrRateCtrl", OvQP, 0x27, 64, "gpbAttrRateCtrlParam",
                                   "ActuatorArc", "labArcpActuatorRxDataIcon");
    arc.log = ovFlightPageLines(QStringLiteral("attr rate ctrl"), QStringLiteral("attr rate ctrl"));
    arc.refusedText = QStringLiteral("MsgUploadingAttrRateCtrlParameterFailed");
    // The pitch fields come first and start at 0; the roll fields start at 32.
    arc.fields = channel(QStringLiteral("PitchChannel"), QStringLiteral("Pitch"), 0)
                 + channel(QStringLiteral("RollChannel"), QStringLiteral("Roll"), 32);

    OvParamBlock asc = flightBlock("QPAirspeedCtrlPara2", "MsgAirSpeedCtrl", OvQP, 0x18B, 14,
                                   "gpbFwAirSpeedCtrlParam", "ActuatorAsc", "labAscActuatorRxDataIcon");
    asc.log = ovFlightPageLines(QStringLiteral("airspeed ctrl"), QStringLiteral("air speed ctrl"));
    asc.refusedText = QStringLiteral("MsgUploadingAirSpeedCtrlParameterFailed");
    // A limits path for the K_NL spin box; the fallbackLimits below supply the range 0..1.
    asc.limitsPath = QStringLiteral("Flight2_AirSpeed2Th");
    // Offsets 0, 4, 8, 9 and 10, with the last f32 unaligned, end at byte 13 of the 14-byte block.
    // KD uses no 'f', 2 display arguments, unlike TarAccLimit.
    asc.fields = {
        F::f32("TarAccLimit", 0).line("leTarAccLimit", 'f', 2),
        F::f32("KD", 4).line("leAscKD"),
        F::u8("CutoffFreq", 8).line("leThrCutoffFreq"),
        F::u8("ThrMidPos", 9).line("leThrMidPos"),
        F::f32("K_NL", 10)
            .doubleSpin("sbAirSpeed2Th_KNL", "AirSpeed2Th_KNL", "labKNLRange")
            .fallbackLimits(0, 1, 2, 0.01),
    };

    OvParamBlock abc = flightBlock("MRHorBrakeCtrlPara", "MsgBrakeCtrlPara", OvQP, 0x188, 12, "gpbAutoBrakeCtrl",
                                   "ActuatorAbc", "labAbcActuatorRxDataIcon");
    abc.log = ovFlightPageLines(QStringLiteral("Auto Brake Ctrl"), QStringLiteral("auto brake ctrl"));
    abc.refusedText = QStringLiteral("MsgUploadingAutoBrakeCtrlParameterFailed");
    // Only bytes 0 through 3 have an editor.
    abc.fields = {
        F::f32("AccLimit", 0).line("leAutoBrakeRespone", 'f', 2),
        // bytes 4..11 are the controller's own
    };

    OvParamBlock tarl = flightBlock("MRTarAttRateLimitPara", "MsgMrTarAttRateLimitPara", OvMR | OvQP, 0x1D0, 20,
                                    "gpbMRTarAttRateLimitParam", "ActuatorMrTarl", "labMrTarlActuatorRxDataIcon");
    tarl.log = ovFlightPageLines(QStringLiteral("MR Tar Att Rate Limit"), QStringLiteral("MR Tar Att Rate Limit"));
    tarl.refusedText = QStringLiteral("MsgUploadingMrTarAttRateLimitParamFailed");
    // Pitch and roll limits cover bytes 0 through 7.
    tarl.fields = {
        F::f32("PitchRateLimit", 0).line("lePitchRateLimit", 'f', 2),
        F::f32("RollRateLimit", 4).line("leRollRateLimit", 'f', 2),
        // bytes 8..19 are the controller's own
    };

    OvParamBlock tcp = flightBlock("MRThrustCurvePara", "MsgMRThrustCurvePara", OvMR | OvQP, 0x05, 13,
                                   "gpbMrThrustCurveParam", "ActuatorMrTcp", "labMrTcpActuatorRxDataIcon");
    tcp.log = ovFlightPageLines(QStringLiteral("MR Thrust Curve"), QStringLiteral("MR Thrust Curve"));
    tcp.refusedText = QStringLiteral("MsgUploadingMrThrustCurveParamFailed");
    tcp.limitsPath = QStringLiteral("Flight2_MRThrustCurve");
    // The flag takes byte 0, and the f32 K sits unaligned at bytes 1 through 4. K's fallback range
    // starts at 0.01 rather than 0.
    tcp.fields = {
        F::u8("Enable", 0).combo("cmMrThrustCurveEnable").asFlag(),
        F::f32("K", 1)
            .doubleSpin("sbMrThrustCurveK", "MRThrustCurvePara_K", "labMrThrustCurveKRange")
            .fallbackLimits(0.01, 1, 2, 0.01),
        // bytes 5..12 are the controller's own
    };
    // The vector index is the Block value, from AttRateCtrl 0 to ThrustCurve 4.
    return {arc, asc, abc, tarl, tcp};
}

OvOther2Flight2ParamForm::OvOther2Flight2ParamForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::OvOther2Flight2ParamForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    // Only the thrust-curve switch has a combo on this page.
    const QVector<OvText> texts = {
        {"cmMrThrustCurveEnable", {QT_TR_NOOP("cmFuncDisable"), QT_TR_NOOP("cmFuncEnable")}},
    };
    setTexts(texts);
    // The texts are installed before they are applied, as on the other pages.
    applyTexts(texts);
}

OvOther2Flight2ParamForm::~OvOther2Flight2ParamForm()
{
    // ui is owned only by this page.
    delete ui;
}

void OvOther2Flight2ParamForm::retranslate()
{
    // The base page runs after retranslateUi so that its texts are not overwritten.
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

// The slots map each button pair to its Block value.
void OvOther2Flight2ParamForm::on_btnActuatorArcDownload_clicked() { downloadBlock(AttRateCtrl); }
void OvOther2Flight2ParamForm::on_btnActuatorArcUpload_clicked() { uploadBlock(AttRateCtrl); }
void OvOther2Flight2ParamForm::on_btnActuatorAscDownload_clicked() { downloadBlock(AirspeedCtrl); }
void OvOther2Flight2ParamForm::on_btnActuatorAscUpload_clicked() { uploadBlock(AirspeedCtrl); }
void OvOther2Flight2ParamForm::on_btnActuatorAbcDownload_clicked() { downloadBlock(HorBrake); }
void OvOther2Flight2ParamForm::on_btnActuatorAbcUpload_clicked() { uploadBlock(HorBrake); }
void OvOther2Flight2ParamForm::on_btnActuatorMrTarlDownload_clicked() { downloadBlock(TarAttRateLimit); }
void OvOther2Flight2ParamForm::on_btnActuatorMrTarlUpload_clicked() { uploadBlock(TarAttRateLimit); }
void OvOther2Flight2ParamForm::on_btnActuatorMrTcpDownload_clicked() { downloadBlock(ThrustCurve); }
void OvOther2Flight2ParamForm::on_btnActuatorMrTcpUpload_clicked() { uploadBlock(ThrustCurve); }
