/*
 * Describes the camera parameter page as two blocks and binds each to its editors, buttons and log
 * wording. The installation block holds three i32 positions at offsets 0, 4 and 8 and three f32
 * angles at 12, 16 and 20, which fill its 24 bytes. The shutter block shows one u16 at offset 0.
 * The constructor hands blockTable() to the base page and lists both blocks for the batch. The
 * button slots and blockAvailable refer to blocks by Block value, so the order of the returned
 * vector must stay setup first, shutter second.
 */
#include "ovother2cameraparamform.h"

#include "ui_ovother2cameraparamform.h"

#include "ovother2paramcfgpageform.h"
#include "ovstratelinstance.h"

using F = OvParamField;
using Tab = OvOther2ParamCfgPageForm;

namespace {

// The lines name the block in words of their own; the upload result has no
// "upload" in it.
OvParamLogLines lines(const QString &name)
{
    // The same phrase fills all three slots. For example, "camera shutter" becomes "camera shutter
    // parameter".
    const QString words = name + QStringLiteral(" parameter");
    OvParamLogLines log = OvParamLogLines::phrased(words, words, words);
    // Only %1 is filled here; the two %s stay for later printf-style formatting. Example: "%s to
    // camera shutter parameter [%s]".
    log.uploadResult = QStringLiteral("%s to %1 [%s]").arg(words);
    return log;
}

} // namespace

bool OvOther2CameraParamForm::installationBoard()
{
    // Read on every call, so the answer follows whichever controller is connected now.
    const int family = OvStratelInstance::instance()->hardwareType();
    return family == 5 || family == 7;
}

QVector<OvParamBlock> OvOther2CameraParamForm::blockTable()
{
    // The titles are the controller's own: the installation block is
    // "MsgCameraSetup", the shutter block "MsgCameraInstall".
    OvParamBlock setup = Tab::actuatorBlock("CameraSetupPosPara", "MsgCameraSetup", OvAllVehicles, 0x0F03, 24,
                                            "gpbCameraInstallPosAttr", "Cipa");
    setup.log = lines(QStringLiteral("camera setup"));
    setup.fields = {
        F::i32("PosX", 0).line("leCamInstPosX").fallbackLimits(-100000, 100000),
        F::i32("PosY", 4).line("leCamInstPosY").fallbackLimits(-100000, 100000),
        F::i32("PosZ", 8).line("leCamInstPosZ").fallbackLimits(-100000, 100000),
        F::f32("Pitch", 12).line("leCaminstAttrPitch", 'f', 2).fallbackLimits(-100, 100, 2),
        F::f32("Roll", 16).line("leCaminstAttrRoll", 'f', 2).fallbackLimits(-100, 100, 2),
        F::f32("Yaw", 20).line("leCaminstAttrYaw", 'f', 2).fallbackLimits(-100, 100, 2),
    };

    OvParamBlock shutter = Tab::actuatorBlock("CameraCapPara2", "MsgCameraInstall", OvAllVehicles, 0x0F0D, 6,
                                              "gpbCameraShutter", "Cs");
    shutter.log = lines(QStringLiteral("camera shutter"));
    // The editor takes what the field holds, 0..65535 ms; bytes 2..5 are
    // the controller's.
    shutter.fields = {F::u16("MinShutterTime", 0).line("leShutterInterval")};
    // The vector index is the Block value: setup at 0 (SetupPos), shutter at 1 (Shutter).
    return {setup, shutter};
}

OvOther2CameraParamForm::OvOther2CameraParamForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::OvOther2CameraParamForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    setBatchItems({{Shutter, -1}, {SetupPos, -1}});
}

OvOther2CameraParamForm::~OvOther2CameraParamForm()
{
    // ui is created with new in the constructor and owned only by this page.
    delete ui;
}

bool OvOther2CameraParamForm::blockAvailable(int block) const
{
    // The base check must pass for every block; only SetupPos adds the board test, and Shutter
    // keeps the base result.
    return OvParamPage::blockAvailable(block) && (block != SetupPos || installationBoard());
}

void OvOther2CameraParamForm::retranslate()
{
    // The designer texts are reset first, so whatever the base page sets afterwards is not
    // overwritten by retranslateUi.
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

// Each slot passes its block's Block value to the base page's transfer.
void OvOther2CameraParamForm::on_btnActuatorCipaDownload_clicked() { downloadBlock(SetupPos); }
void OvOther2CameraParamForm::on_btnActuatorCipaUpload_clicked() { uploadBlock(SetupPos); }
void OvOther2CameraParamForm::on_btnActuatorCsDownload_clicked() { downloadBlock(Shutter); }
void OvOther2CameraParamForm::on_btnActuatorCsUpload_clicked() { uploadBlock(Shutter); }
