#include "runlandingform.h"

#include "ui_runlandingform.h"

#include "fwheightform.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QSpinBox>

using F = OvParamField;

namespace {

// A block of the page: its group box, lamp and buttons, its limits under
// "RunLandingForm/<limits>" and its lines "<words> parameter in FW Running
// Land" (the request's words, then the result's).
struct LandingRow
{
    const char *key;
    const char *titleKey;
    uint id;
    int length;
    const char *group;
    const char *widgets;
    const char *lampBase;
    const char *limits;
    const char *request;
    const char *result;
};

const LandingRow kRows[] = {
    {"LandingIntervene", "MsgLandingIntervene", 0x2E, 8, "groupBox_LandIntervPara", "LandIntervPara",
     "LandInterv", "LandingIntervene", "Landing intervene", "Landing intervene"},
    // Bytes 18-23 are the controller's: carried as read, in no file.
    {"Landing", "MsgLanding", 0x38, 24, "groupBox_LandCtrlPara", "LandCtrlPara", "Land", "LandingControl",
     "Land-Control", "Land-Control"},
    {"ExternalLanding", "MsgExternalLanding", 0x3D, 6, "groupBox_LandCtrlParaEx", "LandCtrlParaEx", "LandEx",
     "ExternalLandingControl", "External Land-Control", "External Land-Control"},
    {"GndVelCtrl", "MsgGndVelCtrl", 0x210, 16, "groupBox_GndVelCtrlPara", "GvcPara", "Gvc", "GndVelCtrl",
     "Gnd Vel Ctrl", "GND Vel Ctrl"},
};

OvParamBlock landingBlock(const LandingRow &row)
{
    OvParamBlock b = OvParamBlock::inGroup(row.key, row.titleKey, OvFW, row.id, row.length, row.group,
                                           row.widgets, row.lampBase);
    b.limitsPath = QStringLiteral("RunLandingForm/") + QLatin1String(row.limits);
    b.jsonDirect = true;
    const QString tail = QStringLiteral(" parameter in FW Running Land");
    b.log = OvParamLogLines::phrased(QLatin1String(row.request) + tail, QLatin1String(row.result) + tail,
                                     QLatin1String(row.result) + tail);
    return b;
}

} // namespace

QVector<OvParamBlock> RunLandingForm::blockTable()
{
    QVector<OvParamBlock> table;
    for (const LandingRow &row : kRows)
        table << landingBlock(row);

    table[LandingIntervene].fields = {
        F::u16("LineErrLimit", 0).spinRow("LipLineErrLimit", "LineErrLimit"),
        F::u16("TarHgtLimit", 2).spinRow("LipTarHgtLimit", "TargetHeightLimit"),
        F::f32("VelULimit", 4).doubleSpinRow("LipVelULimit", "VelULimit"),
    };
    table[Landing].fields = {
        F::f32("DropVel", 0).doubleSpinRow("LandVel", "Velocity"),
        F::f32("SlowDownHeightTh", 4).doubleSpinRow("LcpSdht", "SlowDownHeightTh"),
        F::f32("RollLevelHeightTh", 8).doubleSpinRow("RLHThrdLandCtrl", "RollLevelHeightThreshold"),
        // Milliseconds, edited in seconds.
        F::u16("BrakeDelayTime", 12).scaled(0.001).doubleSpinRow("BrakeDelayTime", "BrakeDelayTime"),
        // A float at an odd offset, edited in whole percent.
        F::f32("BrakeCtrl", 14).spinRow("BrakeCtrl", "BrakeCtrl"),
    };
    table[ExternalLanding].fields = {
        F::f32("SlopeToDropHeightThreshold", 0).doubleSpinRow("SlopeToDropHeightTh", "SlopeToDropHeightThreshold"),
        F::u16("RelativeAlttitudeSignalThreshold", 4)
            .spinRow("RelAltimeterSignalTh", "RelativeAlttitudeSignalThreshold"),
    };
    // Throttle and brake limits are floats edited in whole percent.
    table[GndVelCtrl].fields = {
        F::f32("KP", 0).doubleSpinRow("GvcKp", "KP"),
        F::f32("KI", 4).doubleSpinRow("GvcKi", "KI"),
        F::f32("MaxLimit", 8).spinRow("GvcMtl", "MaxThrettle"),
        F::f32("MinLimit", 12).spinRow("GvcMbl", "MaxBrake"),
    };
    return table;
}

QStringList RunLandingForm::advancedRows()
{
    return {"label_RLHThrdLandCtrl", "spinBox_RLHThrdLandCtrlValue", "label_RLHThrdLandCtrlUnit",
            "label_RLHThrdLandCtrlRange"};
}

RunLandingForm::RunLandingForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::RunLandingForm)
{
    ui->setupUi(this);
    setBlocks(blockTable());
    // Landing control first, the ground velocity controller last.
    setBatchItems({{Landing, -1}, {ExternalLanding, -1}, {LandingIntervene, -1}, {GndVelCtrl, -1}});
    // The height chart of the fixed-wing pages, on the same widgets.
    heightChart = new OvLiveChart(this, FWHeightForm::chartSpec());
    // After the engine's own connection: the working copy holds the edit.
    connect(ui->spinBox_BrakeDelayTimeValue, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &RunLandingForm::showBrakeSwitch);
    showBrakeSwitch();
}

RunLandingForm::~RunLandingForm()
{
    delete ui;
}

void RunLandingForm::setProtocol(OVFcsProtocolBase *protocol)
{
    OvParamPage::setProtocol(protocol);
    setWidgetsEnabled(advancedRows(), advancedFeature);
    showBrakeSwitch();
}

void RunLandingForm::retranslate()
{
    ui->retranslateUi(this);
    OvParamPage::retranslate();
}

void RunLandingForm::recordShown(int block, int)
{
    if (block == Landing)
        showBrakeSwitch();
}

void RunLandingForm::showBrakeSwitch()
{
    const OvParamField &delay = blocks().at(Landing).fields.at(BrakeDelayTime);
    const bool noBrake = delay.read(unit(Landing).working) == 0;
    ui->chkEnableBrake->setChecked(noBrake);
    ui->spinBox_BrakeDelayTimeValue->setEnabled(!noBrake);
    ui->spinBox_BrakeCtrlValue->setEnabled(!noBrake);
}

void RunLandingForm::on_chkEnableBrake_clicked()
{
    if (ui->chkEnableBrake->isChecked()) {
        // No brake: a delay of 0, shown at once (the switch follows it).
        editWorking(Landing, BrakeDelayTime, 0);
        selectRecord(Landing, 0);
        return;
    }
    // The brake in use again: the editors open with the delay still 0.
    ui->spinBox_BrakeDelayTimeValue->setEnabled(true);
    ui->spinBox_BrakeCtrlValue->setEnabled(true);
}

void RunLandingForm::onDispatchTelemetry(DispatchedTelemetryData &data)
{
    heightChart->feed(data, vehicleType());
}

void RunLandingForm::on_btn_LandIntervParaDownload_clicked() { downloadBlock(LandingIntervene); }
void RunLandingForm::on_btn_LandIntervParaUpload_clicked() { uploadBlock(LandingIntervene); }
void RunLandingForm::on_btn_LandCtrlParaDownload_clicked() { downloadBlock(Landing); }
void RunLandingForm::on_btn_LandCtrlParaUpload_clicked() { uploadBlock(Landing); }
void RunLandingForm::on_btn_LandCtrlParaExDownload_clicked() { downloadBlock(ExternalLanding); }
void RunLandingForm::on_btn_LandCtrlParaExUpload_clicked() { uploadBlock(ExternalLanding); }
void RunLandingForm::on_btn_GvcParaDownload_clicked() { downloadBlock(GndVelCtrl); }
void RunLandingForm::on_btn_GvcParaUpload_clicked() { uploadBlock(GndVelCtrl); }
