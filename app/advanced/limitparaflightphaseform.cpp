/*
 * Builds the flight-phase threshold block field by field rather than through inGroup and registers
 * its label texts. Batch execution is narrowed to that one block. Only four floats at bytes 0..15
 * are mapped; the remaining 44 bytes have no field.
 */
#include "limitparaflightphaseform.h"

#include "ui_limitparaflightphaseform.h"

using F = OvParamField;

QVector<OvParamBlock> LimitParaFlightPhaseForm::blockTable()
{
    OvParamBlock b;
    b.key = QStringLiteral("FlightPhaseThreshold");
    b.titleKey = QStringLiteral("MsgFlightPhaseThreshold");
    b.vehicles = OvFW | OvQP;
    // Vehicle type 2 uses id 0x22 and type 3 uses 0x82; no common id is set, and b.vehicles admits
    // only those two kinds.
    b.vehicleIds = {{2, 0x22}, {3, 0x82}};
    // Four shown floats take 4×4 = 16 bytes, leaving 60−16 = 44 bytes unmapped.
    b.length = 60;
    b.group = QStringLiteral("groupBox_InfoCtrlPara");
    b.useWidgets(QStringLiteral("Info"));
    b.limitsPath = QStringLiteral("LimitParaFlightPhaseForm");
    b.log.download = QStringLiteral("Download Flight Phase Trheshold parameter[%s]");
    b.log.downloadOk = QStringLiteral("Successful to download Flight Phase Threshold control parameter[%s]");
    b.log.downloadFailed = QStringLiteral("Failed to download Flight Phase Threshold  control parameter[%s]");
    b.log.upload = QStringLiteral("Upload Flight Phase Trheshold parameter[%s][%s]");
    b.log.uploadResult = QStringLiteral("%s to upload Flight Phase Threshold parameter [%s]");
    // Each row helper takes the widget stem and the limits key, e.g. "G2FCAS" for the
    // ground-to-flight airspeed whose label is label_G2FCAS in the text table.
    b.fields = {
        F::f32("GroundToFlightCAS", 0).doubleSpinRow("G2FCAS", "GroundToFlightCAS"),
        F::f32("GroundToFlightVelocity", 4).doubleSpinRow("G2FVel", "GroundToFlightVelocity"),
        F::f32("FlightToGroundCAS", 8).doubleSpinRow("F2GCAS", "FlightToGroundCAS"),
        F::f32("FlightToGroundVelocity", 12).doubleSpinRow("F2GVel", "FlightToGroundVelocity"),
        // bytes 16..59 are the controller's own: carried, never shown
    };
    return {b};
}

QVector<OvText> LimitParaFlightPhaseForm::textTable()
{
    return {
        {"groupBox_InfoCtrlPara", {"GpbFlightPhaseControlPara"}},
        {"label_G2FCAS", {"LabGroundToFlightCAS"}},
        {"label_G2FVel", {"LabGroundToFlightVelocity"}},
        {"label_F2GCAS", {"LabFlightToGroundCAS"}},
        {"label_F2GVel", {"LabFlightToGroundVelocity"}},
        {"label_G2FCASUnit", {"LabMeterPerSec"}},
        {"label_G2FVelUnit", {"LabMeterPerSec"}},
        {"label_F2GCASUnit", {"LabMeterPerSec"}},
        {"label_F2GVelUnit", {"LabMeterPerSec"}},
        {"btn_InfoDownload", {"BtnDownload"}},
        {"btn_InfoUpload", {"BtnUpload"}},
    };
}

LimitParaFlightPhaseForm::LimitParaFlightPhaseForm(QWidget *parent, MsgLooper *looper)
    : OvParamPage(parent, looper), ui(new Ui::LimitParaFlightPhaseForm)
{
    ui->setupUi(this);
    // A garbled acknowledgement of a batch upload fails the item at once.
    badAckFailsBatchItem = true;
    setBlocks(blockTable());
    setTexts(textTable());
}

LimitParaFlightPhaseForm::~LimitParaFlightPhaseForm()
{
    delete ui;
}

bool LimitParaFlightPhaseForm::execute(bool download, int)
{
    // The index argument is ignored and block 0 always runs. Once taskIndex has moved off 0 the
    // call starts nothing and returns false.
    if (taskIndex != 0)
        return false;
    return OvParamPage::execute(download, 0);
}

// There is no block enum here, so both buttons pass index 0 directly.
void LimitParaFlightPhaseForm::on_btn_InfoDownload_clicked() { downloadBlock(0); }
void LimitParaFlightPhaseForm::on_btn_InfoUpload_clicked() { uploadBlock(0); }
