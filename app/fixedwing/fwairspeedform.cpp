/*
 * Sets up the fixed-wing airspeed page: one parameter block, two live charts fed from telemetry,
 * and a throttle gauge that follows the first chart. Telemetry reaches the air chart first, and
 * only when that chart accepts the record are the rotate chart and the gauge updated. The gauge
 * takes the throttle the air chart has just computed. Chart positions in m_charts follow the Chart
 * enum, so chartSpecs must keep the air panel first.
 */
#include "fwairspeedform.h"

#include "ui_fwairspeedform.h"

#include "acceleratorhudwidget.h"
#include "fwcharts.h"

using F = OvParamField;
using S = OvChartSeries;
using FwCharts::panel;

namespace {

// Throttle in percent: the output byte halved, whole (201 gives 100).
S throttle(int series)
{
    // Both panels use this helper, so their throttle series read the same bytes with the same
    // scale.
    return S::u8(81, 0.5, series).asWhole().perVehicle({{2, 81}, {3, 94}});
}

} // namespace

QVector<OvParamBlock> FWAirSpeedForm::blockTable()
{
    OvParamBlock air = OvParamBlock::inGroup("FWAirSpeed", "MsgFWAirSpeed", OvFW | OvQP, 0x32, 16,
                                             "groupBox_AirSpeedPara", "AirSpeedPara", "AirSpeed");
    air.limitsPath = QStringLiteral("FWAirSpeedForm");
    air.log.download = QStringLiteral("Download FW AirSpeed control parameter[%s]");
    air.log.downloadOk = QStringLiteral("Successful to download FW AirSpeed control parameter[%s]");
    air.log.downloadFailed = QStringLiteral("Failed to download FW AirSpeed control parameter[%s]");
    air.log.upload = QStringLiteral("Upload FW AirSpeed control parameter[%s][%s]");
    air.log.uploadResult = QStringLiteral("%s to upload FW AirSpeed control parameter [%s]");
    // The four f32 fields fill the 16 bytes at offsets 0, 4, 8 and 12; the two limit rows are the
    // ones advancedRows lists.
    air.fields = {
        F::f32("KP", 0).doubleSpinRow("KpAirSpeed", "KP"),
        F::f32("KI", 4).doubleSpinRow("KIAirSpeed", "KI"),
        F::f32("MaxLimit", 8).doubleSpinRow("MaxThrAirSpeed", "MaxThrottle"),
        F::f32("MinLimit", 12).doubleSpinRow("MinThrAirSpeed", "MinThrottle"),
    };
    return {air};
}

QVector<OvLiveChartSpec> FWAirSpeedForm::chartSpecs()
{
    const uint both = OvFW | OvQP;
    // The u16 airspeeds are scaled by 0.01, so a raw 2550 charts as 25.5. The throttle is the
    // third series of each panel, which onDispatchTelemetry relies on when it reads index 2.
    return {
        panel("Air", "VLayout_AirSpeedThrOscillogram", "label_AirSpeedThrVecValue",
              {"label_TargetAirspeed", "label_CurrentAirSpeed", "label_Throttle"},
              {S::u16(72, 0.01, 1).shown(2).perVehicle({{2, 72}, {3, 78}}), // target airspeed
               S::u16(35, 0.01, 2).shown(2).forVehicles(both),              // airspeed
               throttle(3)}),
        // The engine speeds as the record carries them.
        panel("Rotate", "VLayout_RotateSpeedThrOscillogram", "label_RPMThrThrVecValue",
              {"label_RotateSpeed1", "label_RotateSpeed2", "label_Throttle2"},
              {S::u16(82, 1.0, 1).asWhole().perVehicle({{2, 82}, {3, 103}}),
               S::u16(84, 1.0, 2).asWhole().perVehicle({{2, 84}, {3, 105}}),
               throttle(3)}),
    };
}

QStringList FWAirSpeedForm::advancedRows()
{
    // The label, unit, spin box and range of the two throttle-limit rows, named after the
    // doubleSpinRow bases MaxThrAirSpeed and MinThrAirSpeed.
    return {"label_MaxThrAirSpeed", "label_MaxThrAirSpeedUnit", "spinBox_MaxThrAirSpeedValue",
            "label_MaxThrAirSpeedRange", "label_MinThrAirSpeed", "label_MinThrAirSpeedUnit",
            "spinBox_MinThrAirSpeedValue", "label_MinThrAirSpeedRange"};
}

FWAirSpeedForm::FWAirSpeedForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::FWAirSpeedForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    // One OvLiveChart per spec, appended in order so that at(AirChart) and at(RotateChart) find
    // the right panel.
    for (const OvLiveChartSpec &spec : chartSpecs())
        m_charts.append(new OvLiveChart(this, spec));

    throttleGauge = AcceleratorHUDWidget::throttleDial(this, ui->FwFcMeterWidgetLayout, tr("LabThrottle"));
}

FWAirSpeedForm::~FWAirSpeedForm()
{
    delete ui;
}

void FWAirSpeedForm::setProtocol(OVFcsProtocolBase *protocol)
{
    OvParamPage::setProtocol(protocol);
    // Opens only: without the switch the rows stay as they are.
    if (advancedFeature)
        setWidgetsEnabled(advancedRows(), true);
}

void FWAirSpeedForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
    throttleGauge->setTitle(tr("LabThrottle"));
}

void FWAirSpeedForm::onDispatchTelemetry(DispatchedTelemetryData &data)
{
    OvLiveChart *air = m_charts.at(AirChart);
    // When feed returns false, the record is not taken, and the rotate chart and the gauge keep
    // their previous values.
    if (!air->feed(data, vehicleType()))
        return;
    m_charts.at(RotateChart)->feed(data, vehicleType());
    throttleGauge->setValue(air->lastValues().at(2)); // the throttle just charted
}

void FWAirSpeedForm::on_btn_AirSpeedParaDownload_clicked() { downloadBlock(AirSpeed); }
void FWAirSpeedForm::on_btn_AirSpeedParaUpload_clicked() { uploadBlock(AirSpeed); }
