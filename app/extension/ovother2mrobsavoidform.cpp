/*
 * Describes the multirotor obstacle-avoidance page as three parameter blocks and binds its six
 * buttons to them; the transfers themselves are done by the inherited downloadBlock and
 * uploadBlock. blockTable gives each block's offsets, editor names and fallback limits. The mode
 * combo's texts depend on the connected firmware, so they are rebuilt from textTable at
 * construction, on retranslation and on each device-info refresh. The firmware version is asked
 * anew each time.
 */
#include "ovother2mrobsavoidform.h"

#include "ui_ovother2mrobsavoidform.h"

#include "ovother2paramcfgpageform.h"
#include "ovstratelinstance.h"

using F = OvParamField;
using Tab = OvOther2ParamCfgPageForm;

namespace {

// The three version parts passed to compareFirmwareVersion, shared by the mode-list check and the
// OmniMinDistance fromFirmware gate so that both use the same threshold.
constexpr int kGate[3] = {2, 19, 20};

} // namespace

bool OvOther2MrObsAvoidForm::topLoiterFirmware()
{
    // A result of zero counts as passing, so firmware equal to the gate already gets the extra
    // mode; the singleton is queried on every call, and nothing is cached.
    return OvStratelInstance::instance()->compareFirmwareVersion(kGate[0], kGate[1], kGate[2]) >= 0;
}

QVector<OvParamBlock> OvOther2MrObsAvoidForm::blockTable()
{
    // pageBlock derives labOdpRxDataIcon, btnOdpDownload and btnOdpUpload from the base "Odp", and
    // the last two are the buttons whose clicked slots close this file.
    OvParamBlock detect = Tab::pageBlock("ObsDetectPara", "MsgObsDetectPara", OvMR, 0x01CA, 36,
                                         "gpbAvoidObsDetectPara", "Odp");
    detect.limitsPath = QStringLiteral("MrObsAvoidForm/ObsDetectParam");
    detect.log = OvParamLogLines::phrased(QStringLiteral("MR Obs Detect parameter in MR Obs Avoid Parameter"),
                                          QStringLiteral("Obs Detect parameter in MR Obs Avoid"),
                                          QStringLiteral("Obs Detect parameter in MR Obs Avoid"));
    detect.refusedText = QStringLiteral("MsgUploadingMrObsAvoidParaFailed");
    // The f32 fields step by four: six of them fill bytes 0..23 and OmniMinDistance takes 24..27.
    detect.fields = {
        F::f32("CameraHorAngle", 0).doubleSpin("sbOdpChaValue", "CamHorAng", "labOdpChaRange").fallbackLimits(30, 150, 2, 1),
        F::f32("CameraVerAngle", 4).doubleSpin("sbOdpCvaValue", "CamVerAng", "labOdpCvaRange").fallbackLimits(30, 150, 2, 1),
        F::f32("CameraSetupPitch", 8).doubleSpin("sbOdpCspValue", "SetupPitch", "labOdpCspRange").fallbackLimits(0, 30, 2, 1),
        F::f32("PassWidth", 12).doubleSpin("sbOdpPwValue", "PassWidth", "labOdpPwRange").fallbackLimits(1, 10, 2, 1),
        F::f32("PassHeight", 16).doubleSpin("sbOdpPhValue", "PassHeight", "labOdpPhRange").fallbackLimits(1, 10, 2, 1),
        F::f32("ObsAvoidDistance", 20).doubleSpin("sbOdpOadValue", "ObsDis", "labOdpOadRange").fallbackLimits(5, 50, 2, 1),
        // Files written before the controller had it lack it: optional at
        // either firmware.
        F::f32("OmniMinDistance", 24)
            .doubleSpin("sbOdpMiniAvoidDistanceValue", "OmniMinDistance", "labOdpMiniAvoidDistanceRange")
            .fallbackLimits(0, 200, 2, 1)
            .fromFirmware(kGate[0], kGate[1], kGate[2], {"labOdpMiniAvoidDistance"})
            .optional(),
        // bytes 28..35 are the controller's own: carried, never shown
    };

    // Only Enable at byte 0 and Mode at byte 1 of the 13 bytes are edited, both in combos whose
    // items come from textTable.
    OvParamBlock config = Tab::pageBlock("ObsDetectCfg", "MsgObsDetectConfig", OvMR, 0x01CB, 13,
                                         "gpbAvoidObsDetectCfg", "Odc");
    config.log = OvParamLogLines::phrased(QStringLiteral("MR Obs Detect Config in MR Obs Avoid Parameter"),
                                          QStringLiteral("Obs Detect Config in MR Obs Avoid"),
                                          QStringLiteral("Obs Detect Config in MR Obs Avoid"));
    config.refusedText = QStringLiteral("MsgUploadingMrObsAvoidCfgFailed");
    config.fields = {
        F::u8("Enable", 0).combo("cmbAvoidObsEnable"),
        F::u8("Mode", 1).combo("cmbAvoidObsMode"),
        // bytes 2..12 are the controller's own
    };

    OvParamBlock control = Tab::pageBlock("AvoidCtrlPara", "MsgAvoidCtrlPara", OvMR, 0x01CC, 20,
                                          "gpbAvoidObsCtrlPara", "Ocp");
    control.limitsPath = QStringLiteral("MrObsAvoidForm/AvoidCtrlParam");
    control.log = OvParamLogLines::phrased(QStringLiteral("MR Obs Ctrl parameter in MR Obs Avoid Parameter"),
                                           QStringLiteral("Obs Avoid Ctrl Parameter in MR Obs Avoid"),
                                           QStringLiteral("Obs Avoid Ctrl Parameter in MR Obs Avoid"));
    control.refusedText = QStringLiteral("MsgUploadingMrObsAvoidCtrlParaFailed");
    // The u16 times are scaled by 0.001, so a stored 3000 ms shows as 3 in its spin box.
    control.fields = {
        F::f32("ClimbSpeed", 0).doubleSpin("dsbOcpCsValue", "ClimbSpeed", "labOcpCsRange").fallbackLimits(0.5, 5, 1, 0.1),
        // milliseconds, edited in whole seconds
        F::u16("WaitTime", 4).scaled(0.001).spin("sbOcpCstWaitValue", "WaitTime", "labOcpCstWaitRange").fallbackLimits(1, 10, -1, 1),
        F::u16("ClimbTime", 6).scaled(0.001).spin("sbOcpCstClimbValue", "ClimbTime", "labOcpCstClimbRange").fallbackLimits(1, 10, -1, 1),
        // bytes 8..19 are the controller's own
    };

    // The return order is the Block enum's order (detect 0, config 1, control 2), which the button
    // slots pass to downloadBlock and uploadBlock.
    return {detect, config, control};
}

QVector<OvText> OvOther2MrObsAvoidForm::textTable(bool topLoiter)
{
    // Climb and land are offered at every firmware. The loiter text is appended only when
    // topLoiter is true, so older firmware leaves the mode combo with two items.
    QStringList modes = {QStringLiteral("LitAvoidObsClimb"), QStringLiteral("LitAvoidObsLand")};
    if (topLoiter)
        modes << QStringLiteral("LitTopLotier");
    return {
        {"cmbAvoidObsEnable", {"LitDisable", "LitEnable"}},
        {"cmbAvoidObsMode", modes},
    };
}

OvOther2MrObsAvoidForm::OvOther2MrObsAvoidForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::OvOther2MrObsAvoidForm)
{
    // The block table refers to widgets by object name, and those objects exist only after
    // setupUi.
    ui->setupUi(this);
    setBlocks(blockTable());
    // Fills the mode list once here, so the combo has items before any device information arrives.
    applyModeTexts();
}

OvOther2MrObsAvoidForm::~OvOther2MrObsAvoidForm()
{
    delete ui;
}

void OvOther2MrObsAvoidForm::applyModeTexts()
{
    // The list is both stored with setTexts and written to the combos at once with applyTexts.
    const QVector<OvText> texts = textTable(topLoiterFirmware());
    setTexts(texts);
    applyTexts(texts);
}

void OvOther2MrObsAvoidForm::retranslate()
{
    ui->retranslateUi(this);
    // The list is only stored here, and this happens before OvParamPage::retranslate runs, so the
    // base call works from the list for the current firmware.
    setTexts(textTable(topLoiterFirmware()));
    OvParamPage::retranslate();
}

void OvOther2MrObsAvoidForm::refreshDeviceInfo()
{
    OvParamPage::refreshDeviceInfo();
    applyModeTexts();
    // A refilled list shows what an upload sends, an unsent choice too.
    refreshEditors();
}

// Each button pair maps to one block index; the slots bind by Qt's on_<object>_<signal> naming to
// the button names pageBlock built.
void OvOther2MrObsAvoidForm::on_btnOdpDownload_clicked() { downloadBlock(DetectPara); }
void OvOther2MrObsAvoidForm::on_btnOdpUpload_clicked() { uploadBlock(DetectPara); }
void OvOther2MrObsAvoidForm::on_btnOdcDownload_clicked() { downloadBlock(DetectCfg); }
void OvOther2MrObsAvoidForm::on_btnOdcUpload_clicked() { uploadBlock(DetectCfg); }
void OvOther2MrObsAvoidForm::on_btnOcpDownload_clicked() { downloadBlock(CtrlPara); }
void OvOther2MrObsAvoidForm::on_btnOcpUpload_clicked() { uploadBlock(CtrlPara); }
