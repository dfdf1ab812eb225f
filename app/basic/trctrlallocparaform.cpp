/*
 * Builds the tilt-rotor control allocation page from four quad-plane blocks, 0x0099 to 0x009C.
 * Each block is made by trBlock with direct JSON and a limits section of its own, and OvParamPage
 * handles the transfers, files and limits. The allocation block places per-rotor values by offset
 * formulas. Each rotor's flag byte is filed whole, while its two bits get editors of their own
 * that stay out of the files. The constructor applies the texts, which also fill the combos,
 * before setting the blocks. Two tab buttons switch a stacked widget between pages 0 and 1.
 */
#include "trctrlallocparaform.h"

#include "ui_trctrlallocparaform.h"

using F = OvParamField;

namespace {

// A block of the page: its file section, which also names its limits
// section, its title, id and length, its group box and widgets, and the name
// its log lines give it.
OvParamBlock trBlock(const char *key, const char *title, uint id, int length, const char *group,
                     const char *widgets, const char *logName)
{
    OvParamBlock b = OvParamBlock::inGroup(QLatin1String(key), QLatin1String(title), OvQP, id,
                                           length, QLatin1String(group), QLatin1String(widgets));
    b.jsonDirect = true;
    // The limits section nests under the page name. For example, the VTOLType block reads
    // TRCtrlAllocParaForm/VTOLType.
    b.limitsPath = QStringLiteral("TRCtrlAllocParaForm/") + b.key;
    b.log = OvParamLogLines::named(QLatin1String(logName));
    return b;
}

} // namespace

QVector<OvParamBlock> TRCtrlAllocParaForm::blockTable()
{
    // One byte at 0x0099 holds the VTOL type code, shown in a combo whose two items come from the
    // text table.
    OvParamBlock vtol = trBlock("VTOLType", "MsgVTOLType", 0x0099, 1, "groupBox_VTOLType", "VTOLType",
                                "VTOL Type");
    vtol.downloadButton = QStringLiteral("btn_VTOLTypeDownloand"); // the form's own spelling
    vtol.fields = {F::u8("Type", 0).combo("cmb_VTOLTypeValue")};

    // The 33 bytes are laid out as: mode at 0, rotor flags at 1..4, tilt ranges at 5..12, maximum
    // tilt floats at 13..28 and yaw allocation at 29..32.
    OvParamBlock alloc = trBlock("TRCtrlAllocPara", "MsgControlAllocation", 0x009A, 33,
                                 "groupBox_TRCtrlAlloc", "TRCA", "TiltRotor Control Allocation");
    alloc.fields = {F::u8("YawCtrlMode", 0).combo("cmb_TRCAYawCtrlModeValue")};
    // Rotor n (1..4): one byte of flags (bit 0 tilt allocation, bit 1 tilt
    // stall, the other bits kept) travelling whole in the files.
    for (int n = 1; n <= 4; ++n) {
        // Only the whole-byte field goes to files. The Alloc and Stall views share offset n with
        // it, each touching just its own bit.
        const QString name = QStringLiteral("TiltRotor%1Valid").arg(n);
        alloc.fields += {
            F::u8(name, n),
            F::u8(name + QLatin1String("Alloc"), n).bits(0x01)
                .combo(QStringLiteral("cmb_TRCATiltAlloc%1Value").arg(n)).notInFiles(),
            F::u8(name + QLatin1String("Stall"), n).bits(0x02)
                .check(QStringLiteral("cbxTrCaTiltStall%1").arg(n)).notInFiles(),
        };
    }
    // The tilt range in steps of half a percent: rotor n's two bytes at
    // 3 + 2n and 4 + 2n.
    for (int n = 1; n <= 4; ++n)
        alloc.fields.append(F::u8(QStringLiteral("RangeTilt0%1").arg(n), 3 + 2 * n)
                                .scaled(0.5)
                                .doubleSpin(QStringLiteral("spinBox_TRCATilt0%1Value").arg(n), "Tilt0"));
    // The convert range of rotor n sits at 4 + 2n, so bytes 6, 8, 10 and 12, interleaved with the
    // Tilt0 bytes at 5, 7, 9 and 11. For example, a wire byte of 90 shows as 45.0.
    for (int n = 1; n <= 4; ++n)
        alloc.fields.append(F::u8(QStringLiteral("RangeConvertTR%1").arg(n), 4 + 2 * n)
                                .scaled(0.5)
                                .doubleSpin(QStringLiteral("spinBox_TRCACTR%1Value").arg(n), "ConvertTR"));
    // The floats sit at 9 + 4n, so bytes 13, 17, 21 and 25; the last one ends at byte 28, just
    // before the yaw bytes at 28 + n (29..32).
    for (int n = 1; n <= 4; ++n)
        alloc.fields.append(F::f32(QStringLiteral("TiltAngleMax%1").arg(n), 9 + 4 * n)
                                .doubleSpin(QStringLiteral("spinBox_TRCAMaxTiltAng%1Value").arg(n),
                                            "MaxTiltAngle"));
    // Signed: without limits of their own the editors take the whole range.
    for (int n = 1; n <= 4; ++n)
        alloc.fields.append(F::i8(QStringLiteral("YawCtrlAllocMat%1").arg(n), 28 + n)
                                .spin(QStringLiteral("spinBox_TRCAYawCtrl%1Value").arg(n),
                                      "YawControlOutput")
                                .fallbackLimits(-128, 127));

    // Three u16 transition times at bytes 0, 2 and 4 fill all six bytes.
    OvParamBlock action = trBlock("TRTiltActionPara", "MsgTiltAction", 0x009B, 6,
                                  "groupBox_TRTiltAction", "TRTA", "TiltRotor Action");
    action.fields = {
        F::u16("Time_MRToConvert", 0).spin("spinBox_TRTAMRConvtTimeValue", "MRConvtTime",
                                           "label_TRTAMRConvtTimeRange"),
        F::u16("Time_ConvertToFW", 2).spin("spinBox_TRTAConvtFWTimeValue", "ConvtFWTime",
                                           "label_TRTAConvtFWTimeRange"),
        F::u16("Time_FWToMR", 4).spin("spinBox_TRTAFWToMRTimeValue", "FWToMRTime",
                                      "label_TRTAFWToMRTimeRange"),
    };

    // Five floats at bytes 0, 4, 8, 12 and 16 fill all 20 bytes.
    OvParamBlock opt = trBlock("ControlOptimization", "MsgControlOptimization", 0x009C, 20,
                               "groupBox_TRCAOpt", "TRCAOpt", "TiltRotor Control Optimization");
    opt.fields = {
        F::f32("CASTh", 0).doubleSpinRow("TRCAOptAirSpeed", "AirSpeed"),
        F::f32("TiltCtrlTh", 4).doubleSpinRow("TRCAOptTiltCtrl", "TiltControl"),
        F::f32("FrontArmLength", 8).doubleSpinRow("TRCAOptVertDis1", "FrontArmDistance"),
        F::f32("BackArmLength", 12).doubleSpinRow("TRCAOptVertDis2", "BackwardArmDistance"),
        F::f32("VerticalArmLength", 16).doubleSpinRow("TRCAOptHorzDis", "VerticalArmDistance"),
    };

    return {vtol, alloc, action, opt};
}

QVector<OvText> TRCtrlAllocParaForm::textTable()
{
    // Fixed entries come first; the loops below add the repeated button and combo entries.
    QVector<OvText> texts = {
        {"btnTabBasicPara", {"BtnTabBasicPara"}},
        {"btnTabAdvPara", {"BtnTabAdvPara"}},
        {"groupBox_VTOLType", {"GpbVTOLType"}},
        {"label_VTOLType", {"LabType"}},
        {"groupBox_TRCtrlAlloc", {"GpbTRCtrlAlloc"}},
        {"label_TRCAYawCtrlMode", {"LabYawCtrlMode"}},
        {"label_TRCATiltAlloc", {"LabTiltAlloc"}},
        {"label_TRCATiltRange", {"LabTiltRange"}},
        {"label_TRCATilt0", {"LabTilt0"}},
        {"label_TRCAConvrtTR", {"LabConvertTR"}},
        {"label_TRCAMaxTiltAng", {"LabMaxTiltAng"}},
        {"label_TRCAYawCtrl", {"LabYawCtrl"}},
        {"label_TRCAMotor1", {"LabMotor1"}},
        {"label_TRCAMotor2", {"LabMotor2"}},
        {"label_TRCAMotor3", {"LabMotor3"}},
        {"label_TRCAMotor4", {"LabMotor4"}},
        {"groupBox_TRTiltAction", {"GpbTRTiltAction"}},
        {"label_TRTAMRConvtTime", {"LabMRConvertTime"}},
        {"label_TRTAConvtFWTime", {"LabConvertFWTime"}},
        {"label_TRTAFWToMRTime", {"LabFWToMRTime"}},
        {"groupBox_TRCAOpt", {"GpbTRCAOpt"}},
        {"label_TRCAOptDesc", {"LabDesc"}},
        {"label_TRCAOptAirSpeed", {"LabAirSpeed"}},
        {"label_TRCAOptTiltCtrl", {"LabTiltCtrl"}},
        {"label_TRCAOptVertDis1", {"LabVertDistance1"}},
        {"label_TRCAOptVertDis2", {"LabVertDistance2"}},
        {"label_TRCAOptHorzDis", {"LabHorzDistance"}},
        {"cmb_VTOLTypeValue", {"Lit4RotorComBineFW", "LitTiltRotor"}},
        {"cmb_TRCAYawCtrlModeValue", {"LitRotorRotateCtrl", "LitThrustVectorCtrl", "LitHyridCtrl"}},
    };
    // btn_VTOLTypeDownloand keeps the spelling given as vtol.downloadButton, so its text reaches
    // the same widget.
    for (const char *button : {"btn_VTOLTypeDownloand", "btn_TRCADownload", "btn_TRTADownload",
                               "btn_TRCAOptDownload"})
        texts.append(OvText{button, {"BtnDownload"}});
    for (const char *button : {"btn_VTOLTypeUpload", "btn_TRCAUpload", "btn_TRTAUpload",
                               "btn_TRCAOptUpload"})
        texts.append(OvText{button, {"BtnUpload"}});
    // Each rotor's tilt-allocation combo gets two items, disabled then enabled.
    for (int n = 1; n <= 4; ++n)
        texts.append(OvText{QStringLiteral("cmb_TRCATiltAlloc%1Value").arg(n),
                            {"LitTiltDisabled", "LitTiltEnabled"}});
    return texts;
}

TRCtrlAllocParaForm::TRCtrlAllocParaForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::TRCtrlAllocParaForm)
{
    // setupUi runs first because the text and block tables look up widgets by object name.
    ui->setupUi(this);
    // The combos take their items from the text table.
    setTexts(textTable());
    applyTexts(textTable());
    setBlocks(blockTable());
    // The page starts on the basic tab with both tab button styles set.
    on_btnTabBasicPara_clicked();
}

TRCtrlAllocParaForm::~TRCtrlAllocParaForm()
{
    delete ui;
}

void TRCtrlAllocParaForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

void TRCtrlAllocParaForm::on_btnTabBasicPara_clicked()
{
    // Only the picked button is checked here, but both styles are set so that the other button is
    // drawn unselected.
    ui->stackedWidget->setCurrentIndex(0);
    ui->btnTabBasicPara->setChecked(true);
    setTabButtonStyle(ui->btnTabBasicPara, true);
    setTabButtonStyle(ui->btnTabAdvPara, false);
}

void TRCtrlAllocParaForm::on_btnTabAdvPara_clicked()
{
    // Mirrors the basic tab for page 1 of the stacked widget.
    ui->stackedWidget->setCurrentIndex(1);
    ui->btnTabAdvPara->setChecked(true);
    setTabButtonStyle(ui->btnTabBasicPara, false);
    setTabButtonStyle(ui->btnTabAdvPara, true);
}

// The slot name keeps the Downloand spelling so Qt's autoconnection finds btn_VTOLTypeDownloand.
// Each slot hands its Block index to the base page.
void TRCtrlAllocParaForm::on_btn_VTOLTypeDownloand_clicked() { downloadBlock(VtolType); }
void TRCtrlAllocParaForm::on_btn_VTOLTypeUpload_clicked() { uploadBlock(VtolType); }
void TRCtrlAllocParaForm::on_btn_TRCADownload_clicked() { downloadBlock(CtrlAlloc); }
void TRCtrlAllocParaForm::on_btn_TRCAUpload_clicked() { uploadBlock(CtrlAlloc); }
void TRCtrlAllocParaForm::on_btn_TRTADownload_clicked() { downloadBlock(TiltAction); }
void TRCtrlAllocParaForm::on_btn_TRTAUpload_clicked() { uploadBlock(TiltAction); }
void TRCtrlAllocParaForm::on_btn_TRCAOptDownload_clicked() { downloadBlock(CtrlOpt); }
void TRCtrlAllocParaForm::on_btn_TRCAOptUpload_clicked() { uploadBlock(CtrlOpt); }
