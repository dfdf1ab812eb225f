/*
 * Builds the fixed-wing terminal-guidance page from three static tables. blockTable gives six
 * parameter blocks with their commands, sizes, field offsets, editors, limit keys and log lines;
 * textTable gives the combo item texts; chartSpecs gives four oscillograms. The constructor passes
 * the tables to OvParamPage, creates one OvLiveChart per spec and opens on the single-loop view.
 * Button slots forward a Block value to downloadBlock or uploadBlock, showLoopView switches the
 * stack and tab styles, and onDispatchTelemetry feeds every chart each packet.
 */
#include "ovother2missilectrlparamform.h"

#include "ui_ovother2missilectrlparamform.h"

using F = OvParamField;
using S = OvChartSeries;

namespace {

// The log lines of a block: the request names it one way, the replies
// another, the upload result with a blank before its bracket.
OvParamLogLines lines(const char *request, const char *downloaded, const char *uploaded)
{
    // For example, lines("A", "B", "C") requests as "A", reports downloads as "B" and the upload
    // result as "C " with its trailing blank.
    return OvParamLogLines::phrased(QLatin1String(request), QLatin1String(downloaded),
                                    QLatin1String(uploaded) + QLatin1Char(' '));
}

// A float on its editor of a standard row ("spinBox_<row>_Value" with its
// range label "label_<row>_Range").
F gain(const char *name, int offset, const QString &row, const char *limit)
{
    // gain("HeightTh", 1, "TG_ProtHeight", "HeightTh") reads a float at byte 1 into
    // "spinBox_TG_ProtHeight_Value", with range label "label_TG_ProtHeight_Range" and limit key
    // "HeightTh".
    return F::f32(QLatin1String(name), offset)
        .doubleSpin(QStringLiteral("spinBox_%1_Value").arg(row), QLatin1String(limit),
                    QStringLiteral("label_%1_Range").arg(row));
}

// The four overload gains of the single-loop and dual-loop blocks.
QVector<F> overloadGains(const char *prefix, const QStringList &limits)
{
    // Four floats at 0, 4, 8 and 12 fill the 16 bytes of both SLPG and DLPG. limits must hold at
    // least four keys, given in that order, since at() is read for indices 0 to 3.
    const QString p = QLatin1String(prefix);
    return {gain("KP_Hor", 0, p + "_HorOverloadKP", qPrintable(limits.at(0))),
            gain("HorLimit", 4, p + "_HorOverloadLimit", qPrintable(limits.at(1))),
            gain("KP_Ver", 8, p + "_VerOverloadKP", qPrintable(limits.at(2))),
            gain("VerLimit", 12, p + "_VerOverloadLimit", qPrintable(limits.at(3)))};
}

// A chart panel of the form: its range controls and extremes ("checkBox_X",
// "lineEdit_XMaxSet", "btn_X_Set", "label_XMaxValue", ...), legends and
// readout.
OvLiveChartSpec panel(const QString &x, const QString &layout, const QString &readout,
                      const QStringList &legends, const QVector<OvChartSeries> &series)
{
    // setButton is assigned after useWidgets, so the "btn_X_Set" name holds whatever useWidgets
    // sets.
    OvLiveChartSpec c;
    c.useWidgets(x);
    c.setButton = QStringLiteral("btn_%1_Set").arg(x);
    c.layout = layout;
    c.valueLabel = readout;
    c.legends = legends;
    c.series = series;
    return c;
}

} // namespace

QVector<OvParamBlock> OvOther2MissileCtrlParamForm::blockTable()
{
    // 31 bytes: the enable byte at 0, seven unaligned floats at 1, 5, ... 25 (ending at 29), then
    // the two filter lengths at 29 and 30.
    OvParamBlock tg = OvParamBlock::inGroup("MissileCtrlParam", "MsgFwMissileCtrl", OvFW, 0x00A5, 31,
                                            "group_TGCtrlPara", "TG");
    tg.limitsPath = QStringLiteral("MissileCtrlForm/MissileCtrlEx");
    tg.log = lines("FW Missile Ctrl parameter", "FW Missile control parameter", "FW Missile Control parameter");
    tg.refusedText = QStringLiteral("MsgUploadingFwMissileCtrlFailed");
    tg.fields = {
        F::u8("HeightProtect", 0).combo("cmd_TG_ProtHeightEnable"),
        gain("HeightTh", 1, "TG_ProtHeight", "HeightTh"),
        gain("TarHorRateTh", 5, "TG_STTEnableThrd", "STTEnableThrd"),
        gain("BTT_KP", 9, "TG_BTTSensitivity", "BTTSensitivity"),
        gain("GimbalRiseLimit", 13, "TG_GBHeadupLimit", "GBHeadupLimit"),
        gain("DTarAngRateZLimit", 17, "TG_HorAngAccLimit", "HorAngAccLimit"),
        gain("DTarAngRateYLimit", 21, "TG_VerAngAccLimit", "VerAngAccLimit"),
        gain("RollRateLimit", 25, "TG_RollRateLimit", "RollVelLimit"),
        F::u8("HorLosRateFilterLength", 29)
            .spin("spinBox_TG_HorFOVAngVelMeanLen_Value", "HorFOVVelMeanLen", "label_TG_HorFOVAngVelMeanLen_Range"),
        F::u8("VerLosRateFilterLength", 30)
            .spin("spinBox_TG_VerFOVAngVelMeanLen_Value", "VerFOVVelMeanLen", "label_TG_VerFOVAngVelMeanLen_Range"),
    };

    OvParamBlock slpg = OvParamBlock::inGroup("SingleLoopPGPara", "MsgFwSLPG", OvFW, 0x0029, 16,
                                              "group_SingleLoopPGParam", "SLPG");
    slpg.limitsPath = QStringLiteral("MissileCtrlForm/SingleLoopPGPara");
    slpg.log = lines("FW Single Looper PG parameter", "FW Single Loop PG parameter", "FW Single Looper PG parameter");
    slpg.refusedText = QStringLiteral("MsgUploadingFwSLPGParaFailed");
    // The JSON report id differs from the block name, here and in the four blocks below; TG sets
    // none.
    slpg.jsonReport.id = QStringLiteral("MsgSingleLoopPGPara");
    slpg.fields = overloadGains("SLPG", {"HorOverloadKP", "HorOverloadLimit", "VerOverloadKP", "VerOverloadLimit"});

    // Both channels share the limits and range label of their gain's column.
    OvParamBlock avtr = OvParamBlock::inGroup("AngularVelToRUDPara", "MsgFwAVTR", OvFW, 0x002B, 40,
                                              "group_AVTRPara", "AVTR");
    avtr.limitsPath = QStringLiteral("MissileCtrlForm/AngVelToRudPara");
    avtr.log = lines("FW Angular Velocity To Rudder parameter", "FW Angular Velocity To Rudder parameter",
                     "FW Angular Velocity To Rudder parameter");
    avtr.refusedText = QStringLiteral("MsgUploadingFwAVTRParaFailed");
    avtr.jsonReport.id = QStringLiteral("MsgAngularVelToRUDPara");
    // The first column is the field name suffix; the second names the editor, the limit key and
    // the range label.
    const char *gains[5][2] = {{"KP", "KP"}, {"KI", "KI"}, {"ILimit", "KILimit"},
                               {"KMax_Adapt", "MaxAdptCoeff"}, {"KMin_Adapt", "MinAdptCoeff"}};
    // Channel 0 is pitch ("P_", "Pitch"), channel 1 yaw ("Y_", "Yaw"). The offset is 20 * channel
    // + 4 * k, so Y_KI sits at 24 and Y_KMin_Adapt at 36, ending at 40, the block size.
    for (int channel = 0; channel < 2; ++channel) {
        for (int k = 0; k < 5; ++k) {
            const QString name = QLatin1String(channel ? "Y_" : "P_") + QLatin1String(gains[k][0]);
            QString editor = QStringLiteral("spinBox_AVTR_%1_%2_Value")
                                 .arg(QLatin1String(channel ? "Yaw" : "Pitch"), QLatin1String(gains[k][1]));
            // Only this editor breaks the pattern; a rename in the form must be matched here.
            if (channel == 0 && k == 2)
                editor = QStringLiteral("spinBox_AVTR_PItch_KILimit_Value"); // as the form spells it
            avtr.fields << F::f32(name, 20 * channel + 4 * k)
                               .doubleSpin(editor, QLatin1String(gains[k][1]),
                                           QStringLiteral("label_AVTR_%1_Range").arg(QLatin1String(gains[k][1])));
        }
    }

    // Bytes 1..12 are the controller's: carried, in no file.
    OvParamBlock sdls = OvParamBlock::inGroup("SingleDualLoopSetPara", "MsgFwSDLS", OvFW, 0x00AB, 13,
                                              "group_SDLSPara", "SDLS");
    // No limitsPath is set: the one shown field is a combo.
    sdls.log = lines("FW Single Dual Looper Setting parameter", "FW Single Dual Looper Setting parameter",
                     "FW Single Dual Looper Setting parameter");
    sdls.refusedText = QStringLiteral("MsgUploadingFwSDLSParaFailed");
    sdls.jsonReport.id = QStringLiteral("MsgSingleDualLoopSetPara");
    sdls.fields = {F::u8("Mode", 0).combo("cmb_SDLS_CtrlMode_Value")};

    OvParamBlock dlpg = OvParamBlock::inGroup("DualLoopPGPara", "MsgFwDLPG", OvFW, 0x00A7, 16,
                                              "group_DLPGCtrlPara", "DLPG");
    dlpg.limitsPath = QStringLiteral("MissileCtrlForm/DualLoopPGPara");
    dlpg.log = lines("FW Dual Looper PG parameter", "FW Dual Looper PG parameter", "FW Dual Looper PG parameter");
    dlpg.refusedText = QStringLiteral("MsgUploadingFwDLPGParaFailed");
    dlpg.jsonReport.id = QStringLiteral("MsgDualLoopPGPara");
    dlpg.fields = overloadGains("DLPG", {"HorOLKP", "HorOLLimit", "VerOLKP", "VerOLLimit"});

    OvParamBlock oltav = OvParamBlock::inGroup("OverloadToAngularVelPara", "MsgFwOLTAV", OvFW, 0x00A6, 32,
                                               "group_OLTAVPara", "OLTAV");
    oltav.limitsPath = QStringLiteral("MissileCtrlForm/OverloadToAngularVelcoityPara");
    oltav.log = lines("FW Overload To Angular Velocity parameter", "FW Overload To Angular Velocity parameter",
                      "FW Overload To Angular Velocity parameter");
    oltav.refusedText = QStringLiteral("MsgUploadingFwOLTAVParaFailed");
    oltav.jsonReport.id = QStringLiteral("MsgOverloadToAngularVelPara");
    const char *loop[8][2] = {{"Ver_KP", "VerKP"}, {"Ver_KI", "VerKI"}, {"Ver_ILimit", "VerKILimit"},
                              {"Ver_Limit", "VerAngVelLimit"}, {"Hor_KP", "HorKP"}, {"Hor_KI", "HorKI"},
                              {"Hor_ILimit", "HorKILimit"}, {"Hor_Limit", "HorAngVelLimit"}};
    // Offsets run 0 to 28 in steps of 4, ending at 32, the block size. The first row binds
    // "spinBox_OLTAVPara_VerKP_Value" with limit key "VerKP".
    for (int k = 0; k < 8; ++k)
        oltav.fields << gain(loop[k][0], 4 * k, QStringLiteral("OLTAVPara_") + QLatin1String(loop[k][1]), loop[k][1]);

    // The order matches the Block enum, TG = 0 to OLTAV = 5, which the button slots pass on.
    return {tg, slpg, avtr, sdls, dlpg, oltav};
}

// Texts are listed in item order: index 0 disables, 1 enables; 0 single loop, 1 dual loop.
QVector<OvText> OvOther2MissileCtrlParamForm::textTable()
{
    return {
        {"cmd_TG_ProtHeightEnable", {"LitDisable", "LitEnable"}},
        {"cmb_SDLS_CtrlMode_Value", {"LitSingleLoop", "LitDualLoop"}},
    };
}

// forVehicles(0) leaves a series without a vehicle, forVehicles(fw) ties it to the fixed wing. The
// output byte has scale 1 and an offset of -100, so a raw 150 shows as 50.
QVector<OvLiveChartSpec> OvOther2MissileCtrlParamForm::chartSpecs()
{
    // The pitch and yaw loops from the fixed-wing high-rate record: targets
    // at 52 and 56, rates at 13 and 11, the output at 79 (less 100, whole)
    // and the roll target at 54. No record carries the field-of-view rates
    // and overloads yet: those charts keep their zeros.
    const uint fw = OvFW;
    // The same three unfed series back both field-of-view panels.
    const QVector<S> unfed = {S::i16(0, 0.1, 1).forVehicles(0), S::i16(0, 0.1, 2).forVehicles(0),
                              S::i16(0, 0.1, 3).forVehicles(0)};
    return {
        panel("VFOVAVOL", "VLayout_VFOVAVOL_Oscillogram", "label_VFOVAVOL_ecValue",
              {"label_VFOVAVOL_VerFOVVel", "label_VFOVAVOL_TarOverload", "label_VFOVAVOL_CurOverload"}, unfed),
        panel("HFOVAVOL", "VLayout_HFOVAVOL_Oscillogram", "label_HFOVAVOLecValue",
              {"label_HFOVAVOL_HorFOVVel", "label_HFOVAVOL_TarOverload", "label_HFOVAVOL_CurOverload"}, unfed),
        panel("TPAVPAVR", "VLayout_TPAVPAVROscillogram", "label_TPAVPAVRecValue",
              {"label_TPAVPAVR_TarPitchAngVel", "label_TPAVPAVR_CurPitchAngVel", "label_TPAVPAVR_ELERud"},
              {S::i16(52, 0.1, 1).forVehicles(fw), S::i16(13, 0.1, 2).forVehicles(fw),
               S::u8(79, 1, 3).plus(-100).asWhole().forVehicles(fw)}),
        panel("TY_AVPAVR", "VLayout_TY_AVPAVR_Oscillogram", "label_TY_AVPAVRecValue",
              {"label_TY_AVPAVR_TarYawAngVel", "label_TY_AVPAVR_CurYawAngVel", "label_TY_AVPAVR_TarRoll"},
              {S::i16(56, 0.1, 1).forVehicles(fw), S::i16(11, 0.1, 2).forVehicles(fw),
               S::i16(54, 0.1, 3).forVehicles(fw)}),
    };
}

OvOther2MissileCtrlParamForm::OvOther2MissileCtrlParamForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::OvOther2MissileCtrlParamForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    setTexts(textTable());
    applyTexts(textTable());
    for (const OvLiveChartSpec &spec : chartSpecs())
        m_charts.append(new OvLiveChart(this, spec));
    // Opening on view 0 makes the stack page and the tab button styles agree from the start.
    showLoopView(0);
}

OvOther2MissileCtrlParamForm::~OvOther2MissileCtrlParamForm()
{
    delete ui;
}

void OvOther2MissileCtrlParamForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

// Stack page 0 is the single-loop view and 1 the dual-loop view; exactly one tab button gets the
// selected style.
void OvOther2MissileCtrlParamForm::showLoopView(int index)
{
    ui->stackedWidget->setCurrentIndex(index);
    setTabButtonStyle(ui->btnSingleLoop, index == 0);
    setTabButtonStyle(ui->btnDualLoop, index == 1);
}

// Every chart is fed the packet; series tied to no vehicle stay at zero.
void OvOther2MissileCtrlParamForm::onDispatchTelemetry(DispatchedTelemetryData &data)
{
    for (OvLiveChart *chart : qAsConst(m_charts))
        chart->feed(data, vehicleType());
}

// The Block value selects the table entry that downloadBlock or uploadBlock works on.
void OvOther2MissileCtrlParamForm::on_btn_TGDownload_clicked() { downloadBlock(TG); }
void OvOther2MissileCtrlParamForm::on_btn_TGUpload_clicked() { uploadBlock(TG); }
void OvOther2MissileCtrlParamForm::on_btn_SLPGDownload_clicked() { downloadBlock(SLPG); }
void OvOther2MissileCtrlParamForm::on_btn_SLPGUpload_clicked() { uploadBlock(SLPG); }
void OvOther2MissileCtrlParamForm::on_btn_AVTRDownload_clicked() { downloadBlock(AVTR); }
void OvOther2MissileCtrlParamForm::on_btn_AVTRUpload_clicked() { uploadBlock(AVTR); }
void OvOther2MissileCtrlParamForm::on_btn_SDLSDownload_clicked() { downloadBlock(SDLS); }
void OvOther2MissileCtrlParamForm::on_btn_SDLSUpload_clicked() { uploadBlock(SDLS); }
void OvOther2MissileCtrlParamForm::on_btn_DLPGDownload_clicked() { downloadBlock(DLPG); }
void OvOther2MissileCtrlParamForm::on_btn_DLPGUpload_clicked() { uploadBlock(DLPG); }
void OvOther2MissileCtrlParamForm::on_btn_OLTAVDownload_clicked() { downloadBlock(OLTAV); }
void OvOther2MissileCtrlParamForm::on_btn_OLTAVUpload_clicked() { uploadBlock(OLTAV); }
// The two tab buttons only switch the view; no parameters move.
void OvOther2MissileCtrlParamForm::on_btnSingleLoop_clicked() { showLoopView(0); }
void OvOther2MissileCtrlParamForm::on_btnDualLoop_clicked() { showLoopView(1); }
