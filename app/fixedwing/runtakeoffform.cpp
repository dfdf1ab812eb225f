/*
 * Builds the runway take-off parameter page: one 36-byte block of nine floats shown as spin-box
 * rows, plus three live charts fed from telemetry. The static tables (blockTable, chartSpecs,
 * advancedRows) describe everything. The constructor hands the block table to OvParamPage through
 * setBlocks and creates one OvLiveChart per chart spec, in the order of the Chart enum. Each
 * protocol change reopens or locks the advanced rows, and both buttons pass block index RunTakeOff
 * to the base page's download and upload.
 */
#include "runtakeoffform.h"

#include "ui_runtakeoffform.h"

#include "fwcharts.h"

using F = OvParamField;
using namespace FwCharts;

QVector<OvParamBlock> RunTakeOffForm::blockTable()
{
    OvParamBlock b;
    b.key = QStringLiteral("RunTakeOff");
    b.titleKey = QStringLiteral("MsgRunTakeOff");
    b.vehicles = OvFW;
    b.id = 0x36;
    // Nine 4-byte floats at offsets 0, 4, … 32; the last one ends exactly at byte 36.
    b.length = 36;
    b.group = QStringLiteral("groupBox_LineErrCtrlPara");
    b.lamp = QStringLiteral("label_RxDataIcon");
    b.downloadButton = QStringLiteral("btn_ParaDownload");
    b.uploadButton = QStringLiteral("btn_ParaUpload");
    b.limitsPath = QStringLiteral("RunTakeOffForm");
    b.refusedText = QStringLiteral("MsgUploadingRunTakeOffParaFailed");
    b.log = OvParamLogLines::named(QStringLiteral("Taxiing TakeOff"));
    // Offsets step by 4 in field order; a new or moved field must still end within the block's 36
    // bytes.
    b.fields = {
        F::f32("YokeToLineErrLimit", 0).doubleSpinRow("YTLELimit", "YokeToLineErrorLimit"),
        F::f32("TaxiPitch", 4).doubleSpinRow("TaxiPitch", "TaxiPitch"),
        F::f32("PullCAS", 8).doubleSpinRow("PullCAS", "PullCAS"),
        F::f32("ClimbHeight", 12).doubleSpinRow("ClimbHeight", "ClimbHeight"),
        F::f32("ClimbPitch", 16).doubleSpinRow("ClimbPitch", "ClimbPitch"),
        F::f32("KP_L", 20).doubleSpinRow("LineKP", "LineKP"),
        F::f32("SteeringAngleLimit", 24).doubleSpinRow("SteerAngleLimit", "SteeringAngleLimit"),
        F::f32("KPRudder", 28).doubleSpinRow("KPRudder", "KPRudder"),
        F::f32("Wheelbase", 32).doubleSpinRow("WheelBase", "Wheelbase"),
    };
    return {b};
}

QVector<OvLiveChartSpec> RunTakeOffForm::chartSpecs()
{
    QVector<OvLiveChartSpec> specs = {
        panel("LineErr", "VLayout_LineErrOscillogram", "label_LineErrVecValue",
              {"label_LineErr", "label_DLineErr", "label_TargetTurnRate3"},
              {lateralOffset(1), lateralVelocity(2), targetTurnRate(3)}),
        panel("TurnRateRoll", "VLayout_TurnRateRollOscillogram", "label_TurnRateRollVecValue",
              {"label_TargetTurnRate", "label_CurrentTurnRate", "label_TargetRoll"},
              {targetTurnRate(1), turnRate(2), targetRoll(3)}),
        panel("TurnRateRUD", "VLayout_TurnRateRUDOscillogram", "label_TurnRateRUDVecValue",
              {"label_TargetTurnRate2", "label_CurrentTurnRate2", "label_RUD"},
              {targetTurnRate(1), turnRate(2), rudder(3)}),
    };
    // The form names its Auto boxes without the underscore.
    for (OvLiveChartSpec &spec : specs)
        spec.autoBox.remove(QLatin1Char('_'));
    return specs;
}

// The two advanced rows, the stick-to-line limit and the rudder gain, each as label, spin box,
// unit and range; setProtocol enables or disables all eight together.
QStringList RunTakeOffForm::advancedRows()
{
    return {"label_YTLELimit", "spinBox_YTLELimitValue", "label_YTLELimitUnit", "label_YTLELimitRange",
            "label_KPRudder", "spinBox_KPRudderValue", "label_KPRudderUnit", "label_KPRudderRange"};
}

RunTakeOffForm::RunTakeOffForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::RunTakeOffForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    // m_charts keeps the chartSpecs order, so chart(LineErrChart), chart(TurnRateRollChart) and
    // chart(TurnRateRudChart) find their panels; any other index gives a null pointer through
    // QVector::value.
    for (const OvLiveChartSpec &spec : chartSpecs())
        m_charts.append(new OvLiveChart(this, spec));
}

RunTakeOffForm::~RunTakeOffForm()
{
    delete ui;
}

void RunTakeOffForm::setProtocol(OVFcsProtocolBase *protocol)
{
    OvParamPage::setProtocol(protocol);
    // Runs on every protocol change, so the advanced rows follow advancedFeature as it stands
    // after the base page has taken the new protocol.
    setWidgetsEnabled(advancedRows(), advancedFeature);
}

void RunTakeOffForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

void RunTakeOffForm::onDispatchTelemetry(DispatchedTelemetryData &data)
{
    // Every chart is given the whole telemetry frame together with the current vehicle type.
    for (OvLiveChart *chart : qAsConst(m_charts))
        chart->feed(data, vehicleType());
}

void RunTakeOffForm::on_btn_ParaDownload_clicked() { downloadBlock(RunTakeOff); }
void RunTakeOffForm::on_btn_ParaUpload_clicked() { uploadBlock(RunTakeOff); }
