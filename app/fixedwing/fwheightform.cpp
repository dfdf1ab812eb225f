/*
 * Builds the fixed-wing height page from tables. One parameter block is moved and bound to widgets
 * by the base page, and one live chart is fed from each telemetry record. The constructor hands
 * the block table to the base class and makes the chart. Telemetry then flows through
 * onDispatchTelemetry into the chart, and the two buttons move the block by its index.
 */
#include "fwheightform.h"

#include "ui_fwheightform.h"

using F = OvParamField;
using S = OvChartSeries;

// The vector's order must match the Block enum, because the buttons pick blocks by that index.
QVector<OvParamBlock> FWHeightForm::blockTable()
{
    // The 21-byte length is five floats at offsets 0 to 16, which take 20 bytes, plus the
    // integrator switch in byte 20.
    OvParamBlock height = OvParamBlock::inGroup("Height", "MsgFWHeight", OvFW | OvQP, 0x33, 21,
                                                "groupBox_FWHeightPara", "FWHeightPara", "FWHeight");
    height.jsonKey = QStringLiteral("FWHeight");
    height.limitsPath = QStringLiteral("FWHeightForm");
    height.log.download = QStringLiteral("Download FW Height parameter[%s]");
    height.log.downloadOk = QStringLiteral("Successful to download FW Height control parameter[%s]");
    height.log.downloadFailed = QStringLiteral("Failed to download FW Height control parameter[%s]");
    height.log.upload = QStringLiteral("Upload FW Height parameter[%s][%s]");
    height.log.uploadResult = QStringLiteral("%s to upload FW Height control parameter[%s]");
    height.fields = {
        F::f32("KP", 0).doubleSpinRow("KpFWHeight", "KP"),
        F::f32("KD", 4).doubleSpinRow("KdFWHeight", "KD"),
        F::f32("KI", 8).doubleSpinRow("KIFWHeight", "KI"),
        // The form spells this range label so.
        F::f32("MaxLimit", 12)
            .doubleSpin("spinBox_MaxLimitFWHeightValue", "MaxClimbingAngle", "label_MaxLimiFWHeightRange"),
        F::f32("MinLimit", 16).doubleSpinRow("MinLimitFWHeight", "MaxDiveAngle"),
        // 0 off, 1 on: the operator's choice goes up like any edit.
        F::u8("IsOpenIntegration", 20).combo("cmb_IntegratorValue").asJsonNumber(),
    };
    return {height};
}

OvLiveChartSpec FWHeightForm::chartSpec()
{
    const uint both = OvFW | OvQP;
    OvLiveChartSpec c;
    c.layout = QStringLiteral("VLayout_HeightInfoOscillogram");
    c.useWidgets(QStringLiteral("HeightAngle"));
    c.valueLabel = QStringLiteral("label_HeightVelVecValue");
    c.legends = QStringList{"label_DiffHeight", "label_VerticalSpeed", "label_TargetPitch"};
    // This reads offset 60 in a vehicle type 2 record and offset 66 in type 3, scaled by 0.1, so a
    // raw 250 plots as 25.0. It is held in one value so the curve and its readout read the same
    // bytes.
    const S heightDifference = S::i16(60, 0.1, 1).perVehicle({{2, 60}, {3, 66}});
    c.series = {
        heightDifference,
        S::i16(31, 0.01, 2).shown(2).forVehicles(both), // vertical speed
        S::i16(52, 0.1, 3).forVehicles(both),           // target pitch
    };
    // The two heights are 32-bit values scaled by 0.001, so a raw 12345 shows as 12.345. The
    // difference readout reuses the plotted series above.
    c.readouts = {
        {QStringLiteral("label_TargetHeightValue"), S::i32(68, 0.001, 0).perVehicle({{2, 68}, {3, 74}})},
        {QStringLiteral("label_CurrentHeightValue"), S::i32(23, 0.001, 0).forVehicles(both)},
        {QStringLiteral("label_DiffHeightValue"), heightDifference},
    };
    return c;
}

QStringList FWHeightForm::advancedRows()
{
    return {"label_KIFWHeight", "spinBox_KIFWHeightValue", "label_KIFWHeightUnit",
            "label_KIFWHeightRange", "label_Integrator", "cmb_IntegratorValue",
            "label_IntegratorUnit", "label_IntegratorValueRange"};
}

FWHeightForm::FWHeightForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::FWHeightForm)
{
    // setupUi must come first, because the block table and chart spec refer to widgets by object
    // name, and those widgets exist only after it.
    ui->setupUi(this);
    setBlocks(blockTable());
    heightAngleChart = new OvLiveChart(this, chartSpec());
}

FWHeightForm::~FWHeightForm()
{
    delete ui;
}

void FWHeightForm::setProtocol(OVFcsProtocolBase *protocol)
{
    OvParamPage::setProtocol(protocol);
    // Each time a protocol is set, the KI and integrator rows are opened or closed according to
    // advancedFeature.
    setWidgetsEnabled(advancedRows(), advancedFeature);
}

void FWHeightForm::retranslate()
{
    ui->retranslateUi(this);
    // The Designer texts are restored first, so whatever the base class sets afterwards is not
    // overwritten by them.
    OvParamPage::retranslate();
}

void FWHeightForm::onDispatchTelemetry(DispatchedTelemetryData &data)
{
    heightAngleChart->feed(data, vehicleType());
}

void FWHeightForm::on_btn_FWHeightParaDownload_clicked() { downloadBlock(Height); }
void FWHeightForm::on_btn_FWHeightParaUpload_clicked() { uploadBlock(Height); }
