/*
 * Describes the fixed-wing launcher take-off block 0x2C as a table of nine fields over its 29
 * bytes. The page's two buttons are bound to the base's download and upload of that block. Log
 * lines are given one by one, and a refused upload reports its own message key.
 */
#include "guntakeoffform.h"

#include "ui_guntakeoffform.h"

using F = OvParamField;

QVector<OvParamBlock> GunTakeoffForm::blockTable()
{
    // The fields fill all 29 bytes without a gap. Five floats occupy 0..19, two u16 sit at 20 and
    // 22, a float at 24..27 and the one-byte filter length at 28, so 28+1 = 29.
    OvParamBlock b = OvParamBlock::inGroup("GunTakeoff", "MsgGunTakeOff", OvFW, 0x002C, 29,
                                           "groupBox_GunTOInfoCtrlPara", "GunTOInfo");
    b.limitsPath = QStringLiteral("GunTakeoffForm");
    b.log.download = QStringLiteral("Download Gun TakeOff parameter[%s]");
    b.log.downloadOk = QStringLiteral("Successful to download Gun TakeOff control parameter[%s]");
    b.log.downloadFailed = QStringLiteral("Failed to download Gun TakeOff control parameter[%s]");
    b.log.upload = QStringLiteral("Upload GunTO TakeOff parameter[%s][%s]");
    b.log.uploadResult = QStringLiteral("%s to upload Gun TakeOff parameter [%s]");
    // This is the message key reported when the controller refuses the written block.
    b.refusedText = QStringLiteral("MsgUploadingGunTakeOffParaFailed");
    b.fields = {
        F::f32("ClimbHeight", 0).doubleSpin("spinBox_ClimbHeightValue", "ClimbHeight",
                                            "label_ClimbHeightRange"),
        // The JSON member keeps the controller software's spelling.
        F::f32("ClimbPitch", 4).jsonAs("ClimbPicth")
            .doubleSpin("spinBox_ClimbPitchValue", "ClimbPitch", "label_ClimbPitchRange"),
        F::f32("ClimbThr", 8).doubleSpin("spinBox_ClimbThrValue", "ClimbThrottle",
                                         "label_ClimbThrRange"),
        F::f32("LiftOffCAS", 12).doubleSpin("spinBox_LiftOffCASValue", "LiftOffCAS",
                                            "label_LiftOffCASRange"),
        F::f32("LiftOffAcc", 16).doubleSpin("spinBox_LiftOffAccValue", "LiftOffAcc",
                                            "label_LiftOffAccRange"),
        // The control-output delay: the editor and label speak of the rudder.
        F::u16("CtrlOutDelay", 20).spin("spinBox_RudderDelayValue", "CtrlOutDelay",
                                        "label_RudderDelayRange"),
        F::u16("StartEngineDelay", 22).spin("spinBox_StartEngineDelayValue", "StartEngineDelay",
                                            "label_StartEngineDelayRange"),
        F::f32("LaunchVel", 24).doubleSpin("spinBox_LaunchVelValue", "LaunchVel",
                                           "label_LaunchVelRange"),
        F::u8("ThrFilterLength", 28).doubleSpin("spinBox_ThrFilterLengthValue", "ThrFilterLength",
                                                "label_ThrFilterLengthRange"),
    };
    return {b};
}

GunTakeoffForm::GunTakeoffForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::GunTakeoffForm)
{
    ui->setupUi(this);
    // No text table is registered, so the labels are only those of the designer form, renewed in
    // retranslate.
    setBlocks(blockTable());
}

GunTakeoffForm::~GunTakeoffForm()
{
    delete ui;
}

void GunTakeoffForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

// Both buttons act on the page's single block, index GunTakeoff.
void GunTakeoffForm::on_btn_GunTOInfoDownload_clicked() { downloadBlock(GunTakeoff); }
void GunTakeoffForm::on_btn_GunTOInfoUpload_clicked() { uploadBlock(GunTakeoff); }
