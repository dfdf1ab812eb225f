/*
 * Describes the gimbal-frame block 0xF02 (17 bytes) with its roll and pitch tilt angles and label
 * texts. The constructor hands both tables to the base. The two buttons move block 0 down or up.
 */
#include "ovpayloadparaform.h"

#include "ui_ovpayloadparaform.h"

using F = OvParamField;

QVector<OvParamBlock> OvPayLoadParaForm::blockTable()
{
    OvParamBlock b;
    b.key = QStringLiteral("GimbalFrame");
    b.titleKey = QStringLiteral("MsgGimbalFrame");
    b.id = 0xF02;
    b.length = 17;
    b.group = QStringLiteral("group_GF");
    b.useWidgets(QStringLiteral("GF"));
    b.limitsPath = QStringLiteral("PayloadParaForm/GimbalFrame");
    b.log.download = QStringLiteral("Download Pyaload Gimbal Frame parameter[%s]");
    b.log.downloadOk = QStringLiteral("Successful to download Payload Gimbal Frame parameter[%s]");
    b.log.downloadFailed = QStringLiteral("Failed to download Payload Gimbal Frame parameter[%s]");
    b.log.upload = QStringLiteral("Upload Pyaload Gimbal Frame parameter[%s][%s]");
    b.log.uploadResult = QStringLiteral("%s to upload Gimbal Frame parameter[%s]");
    // Offsets, not list order, place the fields: the gimbal type is byte 0, roll is bytes 1..4,
    // pitch is bytes 5..8, and bytes 9..16 stay unmapped. The type field has no widget yet is part
    // of the table.
    b.fields = {
        F::f32("TiltAngleRollFrame", 1).doubleSpinRow("GFRollTiltAng", "RollTiltAngle"),
        F::f32("TiltAnglePitchFrame", 5).doubleSpinRow("GFPitchTiltAng", "PitchTitltAngle"),
        F::u8("Type", 0), // the gimbal type: carried, never shown
        // bytes 9..16 are the controller's own: carried, never shown
    };
    return {b};
}

QVector<OvText> OvPayLoadParaForm::textTable()
{
    return {
        {"group_GF", {"GpbGimbalFrame"}},
        {"label_GFRollTiltAng", {"LabTiltAngRollFrame"}},
        {"label_GFPitchTiltAng", {"LabTiltAngPitchFrame"}},
        {"label_GFRollTiltAngUnit", {"LabDeg"}},
        {"label_GFPitchTiltAngUnit", {"LabDeg"}},
        {"btn_GFDownload", {"BtnDownload"}},
        {"btn_GFUpload", {"BtnUpload"}},
    };
}

OvPayLoadParaForm::OvPayLoadParaForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::OvPayLoadParaForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    // No applyTexts call follows here, unlike pages whose combos need entries at once.
    setTexts(textTable());
}

OvPayLoadParaForm::~OvPayLoadParaForm()
{
    delete ui;
}

// There is no block enum, so index 0 names the only block.
void OvPayLoadParaForm::on_btn_GFDownload_clicked() { downloadBlock(0); }
void OvPayLoadParaForm::on_btn_GFUpload_clicked() { uploadBlock(0); }
