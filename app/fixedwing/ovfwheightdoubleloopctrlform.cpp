/*
 * Builds the double-loop height page from tables: three parameter blocks that the base page moves
 * and binds to widgets, and one live chart. The constructor registers the blocks and makes the
 * chart. Telemetry passes through onDispatchTelemetry with the current vehicle type, and only
 * fixed-wing records feed the chart. Each pair of buttons moves one block by its index in the
 * table.
 */
#include "ovfwheightdoubleloopctrlform.h"

#include "ui_ovfwheightdoubleloopctrlform.h"

using F = OvParamField;
using S = OvChartSeries;

// The vector's order must match the Block enum that the buttons use. Each length also covers bytes
// the page never shows, and those travel in the record as read.
QVector<OvParamBlock> OvFwHeightDoubleLoopCtrlForm::blockTable()
{
    // Bytes 1-4 are the controller's: carried, never shown.
    OvParamBlock mode = OvParamBlock::inGroup("HeightConfigMode", "MsgHeightConfig", OvFW | OvQP,
                                              0x182, 5, "groupBox_HgtCtrlMode", "Hcm");
    // Only byte 0 of the 5 is edited. Unlike the other two blocks, this one is given no limits
    // path.
    mode.jsonDirect = true;
    mode.log.download = QStringLiteral("Download FW Height Config parameter in FW Db Loop Ctrl Parameter[%s]");
    mode.log.downloadOk = QStringLiteral("Successful to download Height Config parameter in FW Db Loop Ctrl[%s]");
    mode.log.downloadFailed = QStringLiteral("Failed to download Height Config parameter in FW Db Loop Ctrl[%s]");
    mode.log.upload = QStringLiteral("Upload FW Height Config parameter in FW Db Loop Ctrl Parameter[%s][%s]");
    mode.log.uploadResult = QStringLiteral("%s to upload Height Config parameter in FW Db Loop Ctrl[%s]");
    // 0 single loop, 1 double loop; a text in JSON.
    mode.fields = {F::u8("Mode", 0).combo("cmb_HgtCtrlMode")};

    // Bytes 12-23 are the controller's: carried, never shown.
    OvParamBlock lift = OvParamBlock::inGroup("HeightToLiftSpeed", "MsgHeightToLiftSpeed",
                                              OvFW | OvQP, 0x183, 24, "groupBox_HgtToLiftingPara",
                                              "Htlp");
    // Three floats fill bytes 0 to 11 of the 24.
    lift.limitsPath = QStringLiteral("HeightDbLoopCtrlForm/HeightToLiftSpeed");
    lift.jsonDirect = true;
    lift.log.download = QStringLiteral("Download Height To Lifting Speed in FW Height Db Loop Ctrl[%s]");
    lift.log.downloadOk =
        QStringLiteral("Successful to download Height To Lifting Speed parameter in FW Height Db Loop[%s]");
    lift.log.downloadFailed =
        QStringLiteral("Failed to download Height To Lifting Speed parameter in FW Height Db Loop[%s]");
    lift.log.upload = QStringLiteral("Upload Height To Lifting Speed in FW Height Db Loop Ctrl[%s][%s]");
    lift.log.uploadResult =
        QStringLiteral("%s to upload Height To Lifting Speed parameter in FW Height Db Loop[%s]");
    lift.fields = {
        F::f32("KP", 0).doubleSpinRow("HtlpKp", "KP"),
        F::f32("DescLimit", 4).doubleSpinRow("DescSpeedLimit", "DescSpeedLimit"),
        F::f32("ClimbLimit", 8).doubleSpinRow("ClimbSpeedLimit", "ClimbSpeedLimit"),
    };

    // Six floats at 4-byte steps fill all 24 bytes, so this record carries nothing unseen.
    OvParamBlock vel = OvParamBlock::inGroup("VelocityPitch", "MsgVelocityPitch", OvFW | OvQP, 0x184,
                                             24, "groupBox_VelPitchPara", "VelPitchPara", "VelPitch");
    vel.limitsPath = QStringLiteral("HeightDbLoopCtrlForm/VelocityPitch");
    vel.jsonDirect = true;
    vel.log.download = QStringLiteral("Download Velocity parameter in FW Running Land[%s]");
    vel.log.downloadOk = QStringLiteral("Successful to download Velocity parameter in FW Running Land[%s]");
    vel.log.downloadFailed = QStringLiteral("Failed to download Velocity parameter in FW Running Land[%s]");
    vel.log.upload = QStringLiteral("Upload Velocity parameter in FW Running Land[%s][%s]");
    vel.log.uploadResult = QStringLiteral("%s to upload Veloctiy parameter in FW Running Land[%s]");
    vel.fields = {
        F::f32("KP", 0).doubleSpinRow("KpVelPitch", "KP"),
        F::f32("KD", 4).doubleSpinRow("KD", "KD"),
        F::f32("KI", 8).doubleSpinRow("KIVelPitch", "KI"),
        F::f32("Limit", 12).doubleSpinRow("LimitVelPitch", "Limit"),
        F::f32("DiveAngleLimit", 16).doubleSpinRow("DiveAngle", "DiveAngleLimit"),
        F::f32("ClimbAngleLimit", 20).doubleSpinRow("ClimbAngle", "ClimbAngleLimit"),
    };

    return {mode, lift, vel};
}

OvLiveChartSpec OvFwHeightDoubleLoopCtrlForm::chartSpec()
{
    // The range widgets here have no common stem (checkBox_HeightToVertSpeed,
    // lineEdit_HeightAngleMaxSet, label_H2vsMaxValue), so each is named one by one.
    OvLiveChartSpec c;
    c.layout = QStringLiteral("vlH2vsOscillogram");
    c.autoBox = QStringLiteral("checkBox_HeightToVertSpeed");
    c.maxEdit = QStringLiteral("lineEdit_HeightAngleMaxSet");
    c.minEdit = QStringLiteral("lineEdit_HeightAngleMinSet");
    c.setButton = QStringLiteral("btn_Height2VertSpeed_Set");
    c.maxLabel = QStringLiteral("label_H2vsMaxValue");
    c.minLabel = QStringLiteral("label_H2vsMinValue");
    c.valueLabel = QStringLiteral("label_HeightVelVecValue");
    c.legends = QStringList{"label_DiffHeight", "label_VerticalSpeed", "label_TargetVertSpeed"};
    // Fixed-wing records only. The fixed-wing record carries no target
    // vertical speed (bytes 82-83 hold the first engine speed), so series 3
    // stays unfed.
    const S heightDifference = S::i16(60, 0.1, 1).forVehicles(OvFW);
    // There are two series for three legends. With forVehicles(OvFW), a quad-plane record plots
    // nothing here.
    c.series = {heightDifference, S::i16(31, 0.01, 2).shown(2).forVehicles(OvFW)};
    // The heights are 32-bit values scaled by 0.001, so a raw 12345 shows as 12.345. Like the
    // series, they are read from fixed-wing records only.
    c.readouts = {
        {QStringLiteral("label_TargetHeightValue"), S::i32(68, 0.001, 0).forVehicles(OvFW)},
        {QStringLiteral("label_CurrentHeightValue"), S::i32(23, 0.001, 0).forVehicles(OvFW)},
        {QStringLiteral("label_DiffHeightValue"), heightDifference},
    };
    return c;
}

QStringList OvFwHeightDoubleLoopCtrlForm::advancedRows()
{
    // Only the velocity-to-pitch KI row sits behind the advanced-feature switch.
    return {"label_KIVelPitch", "spinBox_KIVelPitchValue", "label_KIVelPitchUnit", "label_KIVelPitchRange"};
}

OvFwHeightDoubleLoopCtrlForm::OvFwHeightDoubleLoopCtrlForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::OvFwHeightDoubleLoopCtrlForm)
{
    // The Designer widgets must exist before the blocks and the chart find them by name.
    ui->setupUi(this);
    setBlocks(blockTable());
    heightChart = new OvLiveChart(this, chartSpec());
}

OvFwHeightDoubleLoopCtrlForm::~OvFwHeightDoubleLoopCtrlForm()
{
    delete ui;
}

void OvFwHeightDoubleLoopCtrlForm::setProtocol(OVFcsProtocolBase *protocol)
{
    OvParamPage::setProtocol(protocol);
    // This is applied again on each protocol change, so the KI row follows advancedFeature.
    setWidgetsEnabled(advancedRows(), advancedFeature);
}

void OvFwHeightDoubleLoopCtrlForm::retranslate()
{
    ui->retranslateUi(this);
    // The Designer texts are restored first, so the base class's texts set afterwards stand.
    OvParamPage::retranslate();
}

void OvFwHeightDoubleLoopCtrlForm::onDispatchTelemetry(DispatchedTelemetryData &data)
{
    heightChart->feed(data, vehicleType());
}

// Hcm and Htlp are the widget stems given to inGroup for blocks 0 and 1, and these slot names
// follow them.
void OvFwHeightDoubleLoopCtrlForm::on_btn_HcmDownload_clicked() { downloadBlock(HeightConfigMode); }
void OvFwHeightDoubleLoopCtrlForm::on_btn_HcmUpload_clicked() { uploadBlock(HeightConfigMode); }
void OvFwHeightDoubleLoopCtrlForm::on_btn_HtlpDownload_clicked() { downloadBlock(HeightToLiftSpeed); }
void OvFwHeightDoubleLoopCtrlForm::on_btn_HtlpUpload_clicked() { uploadBlock(HeightToLiftSpeed); }
void OvFwHeightDoubleLoopCtrlForm::on_btn_VelPitchParaDownload_clicked() { downloadBlock(VelocityPitch); }
void OvFwHeightDoubleLoopCtrlForm::on_btn_VelPitchParaUpload_clicked() { uploadBlock(VelocityPitch); }
