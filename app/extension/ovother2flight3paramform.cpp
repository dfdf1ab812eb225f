/*
 * Declares the third flight page as five blocks. They are built with OvParamBlock::inGroup rather
 * than pageBlock, so they carry no lamp or jsonDirect setting. Each block reads its editor limits
 * from its own entry in the page's "Other2Flight3ParamForm/" section of the limits file. Most
 * fields are spin boxes whose fallback ranges apply when no limits entry is found. The constructor
 * installs the blocks and two combo lists, then re-emits the base page's readyReadGNCMsg as this
 * page's sigReadyReadGNCMsg. The button slots index blocks by Block value, which must match the
 * order of the returned vector.
 */
#include "ovother2flight3paramform.h"

#include "ui_ovother2flight3paramform.h"

using F = OvParamField;

namespace {

// A block in its group box, its lamp and buttons named the usual way, its
// editor limits in the page's section of the limits file. `request` names it
// in the request lines, `reply` in the result lines.
OvParamBlock flightBlock(const QString &key, const QString &title, uint vehicles, uint id, int length,
                         const QString &group, const QString &widgets, const QString &limits,
                         const QString &request, const QString &reply)
{
    OvParamBlock b = OvParamBlock::inGroup(key, title, vehicles, id, length, group, widgets);
    // Example: "MrVelUCtrlPara3" becomes "Other2Flight3ParamForm/MrVelUCtrlPara3".
    b.limitsPath = QStringLiteral("Other2Flight3ParamForm/") + limits;
    // The request phrase goes to the first slot and the reply phrase to the other two. Example for
    // the throttle block: "FwThrRateLimit parameter" and "FW ThrRateLimit parameter".
    b.log = OvParamLogLines::phrased(request + QStringLiteral(" parameter"), reply + QStringLiteral(" parameter"),
                                     reply + QStringLiteral(" parameter"));
    return b;
}

// A float edited in whole numbers, -1..250 without limits of its own.
F wholeRate(const QString &name, int offset, const QString &editor, const QString &limit, const QString &label)
{
    // Every use of this helper gets the same fallback range, -1..250.
    return F::f32(name, offset).spin(editor, limit, label).fallbackLimits(-1, 250, -1, 1);
}

} // namespace

QVector<OvParamBlock> OvOther2Flight3ParamForm::blockTable()
{
    // QT_TR_NOOP only marks the title for translation; the untranslated key is what gets stored.
    OvParamBlock vel = flightBlock("MRVelUCtrlPara3", QT_TR_NOOP("ErrMrVelUCtrlPara3"), OvMR | OvQP, 0x1D3, 12,
                                   "group_MRVelUCtrlPara3", "MrVucp", "MrVelUCtrlPara3",
                                   "MRVelUCtrlPara3", "MRVelUCtrlPara3");
    vel.refusedText = QT_TR_NOOP("ErrMrVelUCtrlPara3Failed");
    // Three floats at 0, 4 and 8 fill the 12-byte block.
    vel.fields = {
        wholeRate("TarAccCutOffFreq", 0, "spinBox_MrVucpTarAccCutOffFreq", "TarAccCutOffFreq",
                  "label_TarAccCutOffFreqRange"),
        wholeRate("AccCutOffFreq", 4, "spinBox_MrVucpAccCutOffFreq", "AccCutOffFreq", "label_AccCutOffFreqRange"),
        wholeRate("ThrRateLimit", 8, "spinBox_MrVucpThrRateLimit", "ThrRateLimit", "label_ThrRateLimitRange"),
    };

    OvParamBlock rate2 = flightBlock("MRRateCtrlPara2", QT_TR_NOOP("ErrMrRateCtrlPara2"), OvMR | OvQP, 0x1D4, 12,
                                     "group_MRRateCtrlPara2", "MrRcp", "MrRateCtrlPara2",
                                     "MRRateCtrlPara2", "MrRateCtrlPara2");
    rate2.refusedText = QT_TR_NOOP("ErrUploadMrRateCtrlPara2Failed");
    // Of the five blocks, only rate2, rate3 and pitch set an xmlReport id.
    rate2.xmlReport.id = QT_TR_NOOP("MsgMrRateCtrlPara2");
    for (const char *axis : {"Pitch", "Roll", "Yaw"}) {
        const QString a = QLatin1String(axis);
        // The offset is computed from the field count before the append, giving Pitch 0, Roll 4
        // and Yaw 8, which fills 12 bytes. Example names: "spinBox_RateCtrlPara2Roll" and limit
        // "MrRateCtrlPara2Roll".
        rate2.fields << wholeRate(a, 4 * rate2.fields.size(), "spinBox_RateCtrlPara2" + a, "MrRateCtrlPara2" + a,
                                  "label_RateCtrlPara2" + a + "Range");
    }

    OvParamBlock rate3 = flightBlock("MRRateCtrlPara3", QT_TR_NOOP("ErrMrRateCtrlPara3"), OvMR | OvQP, 0x1D5, 5,
                                     "group_MRRateCtrlPara3", "MrRcp3", "MrRateCtrlPara3",
                                     "MRRateCtrlPara3", "MrRateCtrlPara3");
    rate3.refusedText = QT_TR_NOOP("ErrUploadMrRateCtrlPara3Failed");
    rate3.xmlReport.id = QT_TR_NOOP("MsgMrRateCtrlPara3");
    // A u8 at 0 and an unaligned f32 at bytes 1 through 4 make the 5-byte block.
    rate3.fields = {
        F::u8("Enable", 0).combo("cmb_MrRcp3Enable"),
        F::f32("VoltRef", 1)
            .doubleSpin("spinBox_MrRcp3VoltRef", "MrRateCtrlPara3VoltRef", "label_MrRcp3VoltRefRange")
            .fallbackLimits(0.1, 100, 1, 0.1),
    };

    OvParamBlock pitch = flightBlock("FWAirspeedToPitchCtrlPara", QT_TR_NOOP("ErrFWAirSpeedToPitchCtrl"), OvQP, 0x186,
                                     16, "group_FwAirspeedToPitchCtrlPara", "FwAs2Pc", "FwAirSpeedToPitchCtrl",
                                     "FW Air Speed To Pitch Ctrl", "FW Air Speed To Pitch Ctrl");
    pitch.refusedText = QT_TR_NOOP("ErrUploadFwAirSpeedToPitchCtrlFailed");
    pitch.xmlReport.id = QT_TR_NOOP("MsgFwAirSpeedToPitchCtrl");
    // Four floats at 0, 4, 8 and 12 fill 16 bytes. MinPitch alone has a negative fallback range,
    // -45..0.
    pitch.fields = {
        F::f32("KP", 0).doubleSpin("spinBox_FwAs2PcKp", "Kp", "label_FwAs2PcKpRange").fallbackLimits(0, 100, 1, 0.1),
        F::f32("KI", 4).doubleSpin("spinBox_FwAs2PcKi", "Ki", "label_FwAs2PcKiRange").fallbackLimits(0, 100, 1, 0.1),
        F::f32("MaxPitch", 8)
            .doubleSpin("spinBox_FwAs2PcLimitMax", "MaxPitch", "label_FwAs2PcLimitMaxRange")
            .fallbackLimits(0, 100, 1, 0.1),
        F::f32("MinPitch", 12)
            .doubleSpin("spinBox_FwAs2PcLimitMin", "MinPitch", "label_FwAs2PcLimitMinRange")
            .fallbackLimits(-45, 0, 1, 0.1),
    };

    // The block catalogue names this block "FwThrRateLimit", but the
    // background list does not carry it: only this page's own key is written
    // to a parameter file.
    OvParamBlock thr = flightBlock("FwThrRateLimitParam", QT_TR_NOOP("ErrFwThrRateLimitParam"), OvQP, 0xAF, 8,
                                   "group_FwThrRateLimitParam", "FwTrlp", "FwThrRateLimitPara",
                                   "FwThrRateLimit", "FW ThrRateLimit");
    thr.refusedText = QT_TR_NOOP("ErrUploadFwThrRateLimitParamFailed");
    // The f32 covers bytes 0 through 3 and the engine type is at byte 4.
    thr.fields = {
        F::f32("RateLimit", 0)
            .doubleSpin("spinBox_FwRateLimit", "RateLimit", "label_FwRateLimitRange")
            .fallbackLimits(20, 150, 1, 0.1),
        F::u8("EngineType", 4).combo("cmb_FwTrlpEngineType"),
        // bytes 5..7 are the controller's own
    };
    // The vector index is the Block value, from VelUCtrl 0 to ThrRateLimit 4.
    return {vel, rate2, rate3, pitch, thr};
}

OvOther2Flight3ParamForm::OvOther2Flight3ParamForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::OvOther2Flight3ParamForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    // Only the rate3 switch and the engine type use combos on this page.
    const QVector<OvText> texts = {
        {"cmb_MrRcp3Enable", {QT_TR_NOOP("cmFuncDisable"), QT_TR_NOOP("cmFuncEnable")}},
        {"cmb_FwTrlpEngineType", {QT_TR_NOOP("cmOilEngine"), QT_TR_NOOP("cmElecEngine")}},
    };
    setTexts(texts);
    applyTexts(texts);
    // Because the connection is direct, sigReadyReadGNCMsg is emitted inside the same call that
    // emits readyReadGNCMsg, in the emitter's thread.
    connect(this, &OvParamPage::readyReadGNCMsg, this, &OvOther2Flight3ParamForm::sigReadyReadGNCMsg,
            Qt::DirectConnection);
}

OvOther2Flight3ParamForm::~OvOther2Flight3ParamForm()
{
    // ui is owned only by this page.
    delete ui;
}

void OvOther2Flight3ParamForm::retranslate()
{
    // The base page runs after retranslateUi so that its texts are not overwritten.
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

// The slots map each button pair to its Block value.
void OvOther2Flight3ParamForm::on_btn_MrVucpDownload_clicked() { downloadBlock(VelUCtrl); }
void OvOther2Flight3ParamForm::on_btn_MrVucpUpload_clicked() { uploadBlock(VelUCtrl); }
void OvOther2Flight3ParamForm::on_btn_MrRcpDownload_clicked() { downloadBlock(RateCtrl2); }
void OvOther2Flight3ParamForm::on_btn_MrRcpUpload_clicked() { uploadBlock(RateCtrl2); }
void OvOther2Flight3ParamForm::on_btn_MrRcp3Download_clicked() { downloadBlock(RateCtrl3); }
void OvOther2Flight3ParamForm::on_btn_MrRcp3Upload_clicked() { uploadBlock(RateCtrl3); }
void OvOther2Flight3ParamForm::on_btn_FwAs2PcDownload_clicked() { downloadBlock(AirspeedToPitch); }
void OvOther2Flight3ParamForm::on_btn_FwAs2PcUpload_clicked() { uploadBlock(AirspeedToPitch); }
void OvOther2Flight3ParamForm::on_btn_FwTrlpDownload_clicked() { downloadBlock(ThrRateLimit); }
void OvOther2Flight3ParamForm::on_btn_FwTrlpUpload_clicked() { uploadBlock(ThrRateLimit); }
